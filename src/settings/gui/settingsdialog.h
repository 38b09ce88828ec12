#pragma once

#include "store/settings.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class DayCountSpinBox;

// The settings dialog. It only moves the values of Settings in and out of
// its controls; the command decides what they change.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    // Fills the controls and puts the focus on the name order.
    void fill(const Settings& settings);
    // The values of the controls.
    [[nodiscard]] Settings values() const;

    // The login reminder is no part of Settings: the autostart entry's
    // existence is its only record.
    void setRemindAtLogin(bool enabled);
    [[nodiscard]] bool remindsAtLogin() const;

    // Nor is the span of the pane of the coming days, a choice of this desktop.
    void setComingDaysSpan(int days);
    [[nodiscard]] int comingDaysSpan() const;

    // Closes the dialog only when every day count lies in its range; else
    // the line beside the box says why and the box gets the focus.
    void accept() override;

private:
    struct DayCount {
        DayCountSpinBox* spin;
        QLabel* range;
        QLabel* problem;
    };
    std::vector<DayCount> m_dayCounts;
    QGroupBox* m_nameOrderGroup = nullptr;
    QRadioButton* m_firstNameFirstRadio = nullptr; // item 0, "Jméno a příjmení"
    QRadioButton* m_lastNameFirstRadio = nullptr; // item 1, "Příjmení a jméno"
    QGroupBox* m_sortOrderGroup = nullptr;
    QRadioButton* m_oldestFirstRadio = nullptr; // item 0, "Od nejstaršího"
    QRadioButton* m_youngestFirstRadio = nullptr; // item 1, "Od nejmladšího"
    QLabel* m_birthdayDaysAheadLabel = nullptr;
    DayCountSpinBox* m_birthdayDaysAheadSpin = nullptr;
    QLabel* m_nameDayDaysAheadLabel = nullptr;
    DayCountSpinBox* m_nameDayDaysAheadSpin = nullptr;
    QLabel* m_comingDaysLabel = nullptr;
    DayCountSpinBox* m_comingDaysSpin = nullptr;
    QCheckBox* m_remindOnStartCheck = nullptr;
    QCheckBox* m_soundForMarkedCheck = nullptr;
    QCheckBox* m_remindAtLoginCheck = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
