#pragma once

#include <QString>
#include <QVariant>

// What this user chose on this desktop (the window's place, its parts, how
// far the coming days look ahead): kept with QSettings in the XDG config
// folder, $XDG_CONFIG_HOME/rodokal/rodokal.conf. It belongs to the screen and
// the user, not to the data, and rodokal.kfg's few bytes are fixed.

// The value kept under `key` («MainWindow/splitter» …); an invalid QVariant when none is kept.
[[nodiscard]] QVariant userValue(const QString& key);
void setUserValue(const QString& key, const QVariant& value);

// How many days after the working date the pane of the coming days lists.
inline constexpr int comingDaysSpanFrom = 1;
inline constexpr int comingDaysSpanTo = 365;
inline constexpr int defaultComingDaysSpan = 30;
// The kept span, or the default when none is kept or it lies outside the range.
[[nodiscard]] int comingDaysSpan();
void setComingDaysSpan(int days);
