#pragma once

#include "base/day.h"

#include <QString>

#include <optional>

class NameDayChoiceDialog;
class QWidget;

// The name-day step of the reminder switch and of the person commands: finds
// the name day of a first name when the person has none.
class NameDayChooser {
public:
    // Looks in the name-day calendar of the data folder `folder`; the choice
    // dialog, when one is needed, belongs to `parent`.
    NameDayChooser(QString folder, QWidget* parent);

    // Looks the name up in svatky.txt word by word: one date is taken at
    // once, several are offered in the choice dialog. Nothing when the file
    // is missing or the name not in it (the user is told so), or when the
    // choice is closed without a date.
    [[nodiscard]] std::optional<Day> choose(const QString& firstName);

private:
    QString m_folder;
    QWidget* m_parent;
    NameDayChoiceDialog* m_dialog = nullptr;
};
