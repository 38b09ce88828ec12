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
// dates found and gives back the chosen one; what the choice changes is the
// reminder command's business.
class NameDayChoiceDialog : public QDialog {
    Q_OBJECT

public:
    explicit NameDayChoiceDialog(QWidget* parent = nullptr);

    void clearDates();
    // Lists the dates, selects the first with its calendar line and puts the focus on the list.
    void setDates(std::vector<FoundDate> data);
    // The date of the selected entry; nullopt when none is selected.
    [[nodiscard]] std::optional<double> selectedDate() const;

    QLabel* dateLabel = nullptr;
    QListWidget* dateList = nullptr;
    QLabel* nameDayLabel = nullptr;
    QLineEdit* nameDayEdit = nullptr;
    QPushButton* okButton = nullptr;

protected:
    // The window has no cancel button: Esc does nothing, only the close box leaves without a date.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showCalendarLine();

    std::vector<FoundDate> foundDates;
};
