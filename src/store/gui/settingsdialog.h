#pragma once

#include "store/settings.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The settings dialog. It only moves the values of `tnastaveni` in and out of
// its controls; the command (Nastaven1Click) decides what they change.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    // Fills the controls and puts the focus on the name order.
    void fill(const Settings& settings);
    // The values of the controls. A day count left emptied or out of range
    // counts as its nearest bound (the minimum when it holds no number).
    [[nodiscard]] Settings values() const;

    QGroupBox* nameOrderGroup = nullptr;
    QRadioButton* firstNameFirstRadio = nullptr; // item 0, "Jméno a příjmení"
    QRadioButton* lastNameFirstRadio = nullptr; // item 1, "Příjmení a jméno"
    QGroupBox* sortOrderGroup = nullptr;
    QRadioButton* oldestFirstRadio = nullptr; // item 0, "Od nejstaršího"
    QRadioButton* youngestFirstRadio = nullptr; // item 1, "Od nejmladšího"
    QLabel* birthdayDaysAheadLabel = nullptr;
    QSpinBox* birthdayDaysAheadSpin = nullptr;
    QLabel* nameDayDaysAheadLabel = nullptr;
    QSpinBox* nameDayDaysAheadSpin = nullptr;
    QCheckBox* remindOnStartCheck = nullptr;
    QCheckBox* soundForMarkedCheck = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
