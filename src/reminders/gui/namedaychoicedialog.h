#pragma once

#include "reminders/namedaysearch.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The choice of a name-day date when a first name has several. It shows the
// dates found with their calendar lines and gives back the chosen one.
class NameDayChoiceDialog : public QDialog {
    Q_OBJECT

public:
    explicit NameDayChoiceDialog(QWidget* parent = nullptr);

    // Lists the dates with the first selected and its calendar line shown,
    // the focus on the list, and lets the user choose. The date chosen with
    // OK; nothing when the window was closed or no date is selected.
    [[nodiscard]] std::optional<Day> choose(std::vector<FoundDate> dates);

protected:
private:
    void setDates(std::vector<FoundDate> dates);
    [[nodiscard]] std::optional<Day> selectedDate() const;
    void showCalendarLine();

    QLabel* m_dateLabel = nullptr;
    QListWidget* m_dateList = nullptr;
    QLabel* m_nameDayLabel = nullptr;
    QLineEdit* m_nameDayEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    std::vector<FoundDate> m_foundDates;
};
