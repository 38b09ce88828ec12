#pragma once

#include "filter/criteria.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class RadioGroup;

// The filter dialog: it shows criteria in its controls and reads them back;
// the filter command keeps them between showings.
class FilterDialog : public QDialog {
    Q_OBJECT

public:
    explicit FilterDialog(QWidget* parent = nullptr);

    // Sets the controls before a showing, an unchosen combo on its first
    // item, and puts the focus on the chosen sex.
    void prepare(const FilterCriteria& criteria);
    // The one place the controls are read. A number field that holds no
    // whole number counts as its minimum, one out of range as its bound.
    [[nodiscard]] FilterCriteria criteria() const;

    void done(int result) override;

private:
    void createControls();
    void arrangeTabOrder();
    void setCriteria(const FilterCriteria& criteria);
    // The radio groups with number fields enable them (and their labels)
    // while their item is not "Bez určení"; a disabled field keeps its value.
    void updateAgeFields();
    void updateTotalDaysFields();
    void updateLeapYearFields();
    void updateBirthDateFields();
    // Every criterion off; the dialog stays open.
    void resetControls();

    RadioGroup* m_sexGroup = nullptr;
    RadioGroup* m_ageGroup = nullptr;
    QLabel* m_yearsLabel = nullptr;
    QSpinBox* m_yearsSpin = nullptr;
    QLabel* m_monthsLabel = nullptr;
    QSpinBox* m_monthsSpin = nullptr;
    QLabel* m_daysLabel = nullptr;
    QSpinBox* m_daysSpin = nullptr;
    RadioGroup* m_totalDaysGroup = nullptr;
    QLabel* m_totalDaysLabel = nullptr;
    QSpinBox* m_totalDaysSpin = nullptr;
    RadioGroup* m_leapYearsGroup = nullptr;
    QLabel* m_leapYearsLabel = nullptr;
    QSpinBox* m_leapYearsSpin = nullptr;
    RadioGroup* m_birthDateGroup = nullptr;
    QLabel* m_birthDateDayLabel = nullptr;
    QSpinBox* m_birthDateDaySpin = nullptr;
    QLabel* m_birthDateMonthLabel = nullptr;
    QSpinBox* m_birthDateMonthSpin = nullptr;
    QLabel* m_birthDateYearLabel = nullptr;
    QSpinBox* m_birthDateYearSpin = nullptr;
    QLabel* m_weekdayLabel = nullptr;
    QComboBox* m_weekdayCombo = nullptr;
    QLabel* m_zodiacLabel = nullptr;
    QComboBox* m_zodiacCombo = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_addressLabel = nullptr;
    QLineEdit* m_addressEdit = nullptr;
    RadioGroup* m_birthdayReminderGroup = nullptr;
    RadioGroup* m_nameDayReminderGroup = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_resetButton = nullptr;
};
