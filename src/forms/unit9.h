#pragma once

#include "reminders/reminders.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

// The reminder list. The lines come sorted with their tags; the window lets
// the user dismiss lines and gives them back for the dismissed flags to be stored.
class TForm9 : public QDialog {
    Q_OBJECT

public:
    explicit TForm9(QWidget* parent = nullptr);

    // Shows the lines in the given order, selects the top one and puts the focus on the list.
    void nastavradky(std::vector<ReminderLine> lines);
    // The lines with their tags as the user left them.
    [[nodiscard]] const std::vector<ReminderLine>& lines() const { return m_radky; }

    QListWidget* priposobylist = nullptr;
    QCheckBox* jestecheck = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    // Esc presses the close button like Enter does.
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    void priposobylistClick();
    void jestecheckClick(bool zaskrtnuto);

    std::vector<ReminderLine> m_radky;
};
