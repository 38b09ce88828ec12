#pragma once

#include <QString>
#include <QVariant>

class QWidget;

// The main window's size and place between runs, and the state of its parts
// (the splitter, the list's columns, the current person). They belong to this
// screen and desktop, not to the data: they are kept with QSettings in the
// XDG config folder, never in rodokal.kfg.

// Gives the window its remembered geometry; false when none is remembered
// (or it cannot be read), and the window keeps the one it has.
bool restoreWindowGeometry(QWidget& window);
void saveWindowGeometry(const QWidget& window);

// Without a remembered geometry: about 60 % of the available width and
// height of the window's screen, at least 900×600 where the screen allows, centred.
void placeByDefault(QWidget& window);

// A value of the window kept under `key` («MainWindow/splitter» …); an
// invalid QVariant when none is kept.
[[nodiscard]] QVariant rememberedValue(const QString& key);
void rememberValue(const QString& key, const QVariant& value);
