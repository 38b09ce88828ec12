#pragma once

#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;

// A line above the list that tells what a command did and offers the one
// step back (KDE's message widget): a text, a button for the step, a
// button to close it; Esc closes it while it has the focus.
class MessageBar : public QFrame {
    Q_OBJECT

public:
    explicit MessageBar(QWidget* parent = nullptr);

    // Without `buttonText` the bar only tells.
    void showMessage(const QString& text, const QString& buttonText = {}, std::function<void()> action = {});
    void dismiss();

private:
    QLabel* m_text;
    QPushButton* m_button;
    std::function<void()> m_action;
};
