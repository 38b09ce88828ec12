#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// Modal dialogs block the test in their own event loop, so a test arms one of
// these helpers BEFORE the step that opens the dialog. Once a modal dialog is
// the active window (and so holds its focus), the first armed helper that
// wants it acts on it, once, and records that it did; the test checks ran()
// afterwards, because a failed QVERIFY inside the action would go unnoticed.
// Nothing waits for a time: the helpers follow the window activations.
class DialogAction {
public:
    explicit DialogAction(std::function<void(QWidget&)> action);
    ~DialogAction();
    DialogAction(const DialogAction&) = delete;
    DialogAction& operator=(const DialogAction&) = delete;

    // The action ran on a dialog.
    [[nodiscard]] bool ran() const { return m_ran; }
    // The dialog was still open after the action and had to be rejected.
    [[nodiscard]] bool closedByForce() const { return m_closedByForce; }
    // The class name of the widget the action ran on.
    [[nodiscard]] QString dialogClass() const { return m_dialogClass; }
    // The class names of the modal dialogs closed unseen because no armed
    // helper wanted them while this one waited for its own kind.
    [[nodiscard]] QStringList dismissed() const { return m_dismissed; }

protected:
    // Only dialogs it accepts get the action.
    void setSelector(std::function<bool(QWidget&)> selector) { m_selector = std::move(selector); }

private:
    friend class DialogWatcher;

    [[nodiscard]] bool isWaiting() const { return !m_ran; }
    [[nodiscard]] bool wants(QWidget& dialog) const { return !m_selector || m_selector(dialog); }
    [[nodiscard]] bool waitsForOwnKind() const { return !m_ran && m_selector; }
    void run(QWidget& dialog);
    void dismiss(const QWidget& dialog);

    std::function<void(QWidget&)> m_action;
    std::function<bool(QWidget&)> m_selector;
    bool m_ran = false;
    bool m_closedByForce = false;
    QString m_dialogClass;
    QStringList m_dismissed;
};

// Runs `action` on the next modal dialog of type T.
template <typename T> class DialogActionOf : public DialogAction {
public:
    explicit DialogActionOf(std::function<void(T&)> action)
        : DialogAction([action = std::move(action)](QWidget& w) { action(static_cast<T&>(w)); })
    {
        setSelector([](QWidget& w) { return qobject_cast<T*>(&w) != nullptr; });
    }
};

// What a message box said, as the program made it ready.
struct ShownMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The texts of the buttons as shown, in the order the box lists them.
    QStringList buttons;
    // The text of the default button.
    QString defaultButton;
};

// Answers the program's message boxes in place of the user while it lives:
// no box is shown, each takes the next of `answers` (Esc once they have run
// out), and what each said is kept. The one made last answers; when it ends,
// the one before answers again.
class MessageBoxes {
public:
    explicit MessageBoxes(QList<QMessageBox::StandardButton> answers = {});
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    [[nodiscard]] const QList<ShownMessage>& shown() const { return m_shown; }
    [[nodiscard]] QStringList texts() const;
    [[nodiscard]] QList<QMessageBox::Icon> icons() const;

private:
    void answer();

    QList<QMessageBox::StandardButton> m_answers;
    QList<ShownMessage> m_shown;
    MessageBoxes* m_previous;
};

// Answers the next message box with `answer`, and tells what it said.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton answer = QMessageBox::Ok);

    [[nodiscard]] bool ran() const { return !m_boxes.shown().isEmpty(); }
    [[nodiscard]] QString text() const { return first().text; }
    [[nodiscard]] QString title() const { return first().title; }
    [[nodiscard]] QMessageBox::Icon icon() const { return first().icon; }
    [[nodiscard]] QStringList buttons() const { return first().buttons; }
    [[nodiscard]] QString defaultButton() const { return first().defaultButton; }

private:
    [[nodiscard]] ShownMessage first() const { return m_boxes.shown().value(0); }

    MessageBoxes m_boxes;
};

// How long a wait for a window may take before the test counts as hung: only
// a guard, every wait ends as soon as its condition holds.
inline constexpr int hangGuardMs = 120000;

// What every GUI test's cleanup checks: no window of the test is left, open or hidden.
[[nodiscard]] bool noWindowLeft();

// A control by its object name, as tests, screen readers and the design know
// it; a missing one ends the test run at once.
template <typename T = QWidget> [[nodiscard]] T* control(const QObject& parent, const char* objectName)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(objectName));
    if (!child)
        qFatal("%s has no %s named %s", qPrintable(parent.objectName()), T::staticMetaObject.className(), objectName);
    return child;
}
