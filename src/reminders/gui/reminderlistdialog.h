#pragma once

#include "reminders/reminders.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

// The reminder list. The lines come sorted with their tags; the window lets
// the user dismiss lines and gives them back for the dismissed flags to be
// stored. «Zobrazit osobu» or a double-click closes it asking for the row's person.
class ReminderListDialog : public QDialog {
    Q_OBJECT

public:
    explicit ReminderListDialog(QWidget* parent = nullptr);

    // Shows the lines in the given order, selects the top one and puts the focus on the list.
    void setLines(std::vector<ReminderLine> lines);
    // The lines with their tags as the user left them.
    [[nodiscard]] const std::vector<ReminderLine>& lines() const { return m_lines; }
    // The id of the person the user asked to see on closing; 0 when the window was just closed.
    [[nodiscard]] std::int32_t requestedPerson() const { return m_requestedPerson; }

protected:
    // Esc presses the close button like Enter does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showRemindAgain();
    void setRemindAgain(bool checked);
    void showPerson();

    QListWidget* m_reminderList = nullptr;
    QCheckBox* m_remindAgainCheck = nullptr;
    QPushButton* m_showPersonButton = nullptr;
    QPushButton* m_okButton = nullptr;
    std::vector<ReminderLine> m_lines;
    std::int32_t m_requestedPerson = 0;
};
