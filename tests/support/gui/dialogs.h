#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Modal dialogs block the test in their own event loop, so a test arms one of
// these helpers BEFORE the action that opens the dialog. A timer then finds
// the dialog that is actually open, acts on it once and records that it did;
// the test checks probehlo() afterwards, because a failed QVERIFY inside the
// timer would go unnoticed.

// Runs `akce` on the next modal widget that opens. If nothing has acted on
// the dialog `lhuta` ms after it opened (or the action left it open), the
// dialog is rejected so that a broken test fails instead of hanging.
class DialogAction
{
public:
    explicit DialogAction(std::function<void(QWidget&)> action, int timeoutMs = 10000);
    ~DialogAction();
    DialogAction(const DialogAction&) = delete;
    DialogAction& operator=(const DialogAction&) = delete;

    // The action ran on a dialog.
    [[nodiscard]] bool ran() const { return m_ran; }
    // The dialog was still open after the action and had to be rejected.
    [[nodiscard]] bool closedByForce() const { return m_closedByForce; }
    // The class name of the widget the action ran on.
    [[nodiscard]] QString dialogClass() const { return m_dialogClass; }
    // The class names of the modal widgets closed unseen because they were
    // not the awaited kind (see tnadialogtypu).
    [[nodiscard]] QStringList dismissed() const { return m_closedUnseen; }

protected:
    // Only widgets it accepts get the action; the others are closed at once.
    void setSelector(std::function<bool(QWidget&)> selection) { m_selector = std::move(selection); }

private:
    void poll();

    std::function<void(QWidget&)> m_action;
    std::function<bool(QWidget&)> m_selector;
    QTimer m_timer;
    QPointer<QWidget> m_dialog;
    int m_timeoutMs;
    int m_waited = 0;
    bool m_ran = false;
    bool m_closedByForce = false;
    QString m_dialogClass;
    QStringList m_closedUnseen;
};

// Runs `akce` on the next modal dialog of type T; a modal widget of another
// type that opens first is closed and listed in odmitnute().
template <typename T> class DialogActionOf : public DialogAction {
public:
    explicit DialogActionOf(std::function<void(T&)> action, int timeoutMs = 10000)
        : DialogAction([action = std::move(action)](QWidget& w) { action(static_cast<T&>(w)); }, timeoutMs)
    {
        setSelector([](QWidget& w) { return qobject_cast<T*>(&w) != nullptr; });
    }
};

// Reads the next message box and answers it with `odpoved` (or, when the box
// has no such button, with its default/escape button).
class MessageBoxAnswer
{
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton answer = QMessageBox::Ok);

    [[nodiscard]] bool ran() const { return m_dialog.ran() && m_wasMessageBox; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QMessageBox::Icon icon() const { return m_icon; }
    // The texts of the buttons as shown, left to right as the box lists them.
    [[nodiscard]] QStringList buttons() const { return m_buttons; }
    // The text of the default button.
    [[nodiscard]] QString defaultButton() const { return m_defaultButton; }

private:
    QString m_text;
    QString m_title;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
    QStringList m_buttons;
    QString m_defaultButton;
    bool m_wasMessageBox = false;
    DialogAction m_dialog;
};
