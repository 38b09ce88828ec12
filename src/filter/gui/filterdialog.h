#pragma once

#include "filter/criteria.h"

#include <QDialog>
#include <QGroupBox>

#include <initializer_list>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// A titled column of radio buttons with one item index, as the filter's
// criteria are chosen. `kliknuto` follows every change of the index, the
// user's and the program's alike.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& title, std::initializer_list<QString> entries, QWidget* parent);

    [[nodiscard]] int entry() const;
    void setEntry(int entry);
    // Focuses the chosen item, as the keyboard enters the group.
    void focusChosen();

signals:
    void entryChosen();

private:
    QButtonGroup* m_buttons;
};

// The filter dialog. Its controls are the filter's only state: they keep
// their values for the whole run, and every application of the filter reads
// them afresh through kriteria().
class FilterDialog : public QDialog {
    Q_OBJECT

public:
    explicit FilterDialog(QWidget* parent = nullptr);

    // The one place the controls are read. A number field that holds no
    // whole number counts as its minimum, one out of range as its bound.
    [[nodiscard]] FilterCriteria criteria() const;
    void setCriteria(const FilterCriteria& criteria);

    // The radio groups with number fields enable them (and their labels)
    // while their item is not "Bez určení"; a disabled field keeps its value.
    void updateAgeFields();
    void updateTotalDaysFields();
    void updateLeapYearFields();
    void updateBirthDateFields();
    // Every criterion off; the dialog stays open.
    void resetControls();

    void done(int result) override;

    RadioGroup* sexGroup = nullptr;
    RadioGroup* ageGroup = nullptr;
    QLabel* yearsLabel = nullptr;
    QSpinBox* yearsSpin = nullptr;
    QLabel* monthsLabel = nullptr;
    QSpinBox* monthsSpin = nullptr;
    QLabel* daysLabel = nullptr;
    QSpinBox* daysSpin = nullptr;
    RadioGroup* totalDaysGroup = nullptr;
    QLabel* totalDaysLabel = nullptr;
    QSpinBox* totalDaysSpin = nullptr;
    RadioGroup* leapYearsGroup = nullptr;
    QLabel* leapYearsLabel = nullptr;
    QSpinBox* leapYearsSpin = nullptr;
    RadioGroup* birthDateGroup = nullptr;
    QLabel* birthDateDayLabel = nullptr;
    QSpinBox* birthDateDaySpin = nullptr;
    QLabel* birthDateMonthLabel = nullptr;
    QSpinBox* birthDateMonthSpin = nullptr;
    QLabel* birthDateYearLabel = nullptr;
    QSpinBox* birthDateYearSpin = nullptr;
    QLabel* weekdayLabel = nullptr;
    QComboBox* weekdayCombo = nullptr;
    QLabel* zodiacLabel = nullptr;
    QComboBox* zodiacCombo = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* addressLabel = nullptr;
    QLineEdit* addressEdit = nullptr;
    RadioGroup* birthdayReminderGroup = nullptr;
    RadioGroup* nameDayReminderGroup = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* resetButton = nullptr;

private:
    void createControls();
    void arrangeTabOrder();
};
