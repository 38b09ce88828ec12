/*
 * Lets a test deal with modal dialogs that would otherwise block it. DialogAction objects register
 * with one DialogWatcher, which filters the application's events and, once a modal window is
 * active, hands it to the first waiting helper that accepts it. Message boxes take another path:
 * MessageBoxes installs an answerer in MessageBox, which notes what the box says and returns the
 * next prepared answer. Both helpers undo their registration in their destructors.
 */
#include "support/gui/dialogs.h"

#include "widgets/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// A QDialog is rejected, so the code that opened it sees a cancel; other windows are simply
// closed.
void close(QWidget& w)
{
    if (auto* dialog = qobject_cast<QDialog*>(&w))
        dialog->reject();
    else
        w.close();
}

} // namespace

// Watches the application for modal dialogs becoming the active window and
// offers each to the armed helpers.
class DialogWatcher : public QObject {
public:
    static DialogWatcher& instance()
    {
        // The watcher is a child of qApp and dies with it. The QPointer then turns null, and the
        // next application object gets a fresh watcher.
        static QPointer<DialogWatcher> watcher;
        if (!watcher)
            watcher = new DialogWatcher(qApp);
        return *watcher;
    }

    // Runs from the DialogAction constructor, before DialogActionOf has set its selector. Offering
    // the dialog through the queue, not at once, lets the selector be in place first.
    void arm(DialogAction* action)
    {
        m_armed.push_back(action);
        // A dialog that is active already is offered too.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal == QApplication::activeWindow())
            offerLater(modal);
    }

    void disarm(DialogAction* action) { std::erase(m_armed, action); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Child widgets receive WindowActivate too, hence the isWindow check below.
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow())
                offerLater(window);
        }
        return false;
    }

private:
    explicit DialogWatcher(QObject* parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

    // After the activation has run its course: the focus is in place then.
    void offerLater(QWidget* window)
    {
        // The window may be destroyed before the queued call runs; the QPointer then passes null,
        // which offer() ignores.
        QMetaObject::invokeMethod(
            this, [this, window = QPointer<QWidget>(window)] { offer(window); }, Qt::QueuedConnection);
    }

    void offer(QWidget* dialog)
    {
        // The state is checked again because the dialog may have closed or lost its activation
        // while the call was queued.
        if (!dialog || !dialog->isVisible() || QApplication::activeModalWidget() != dialog
            || QApplication::activeWindow() != dialog)
            return;
        // An action may arm and disarm helpers of its own.
        const std::vector<DialogAction*> armed = m_armed;
        // Helpers are tried in the order they were armed, and one dialog gets one action at most.
        for (DialogAction* action : armed)
            if (action->isWaiting() && action->wants(*dialog)) {
                action->run(*dialog);
                return;
            }
        bool dismissed = false;
        // Nobody wanted the dialog. It is closed only if some helper waits for another kind;
        // otherwise it stays open.
        for (DialogAction* action : armed)
            if (action->waitsForOwnKind()) {
                action->dismiss(*dialog);
                dismissed = true;
            }
        if (dismissed)
            close(*dialog);
    }

    std::vector<DialogAction*> m_armed;
};

DialogAction::DialogAction(std::function<void(QWidget&)> action)
    : m_action(std::move(action))
{
    DialogWatcher::instance().arm(this);
}

DialogAction::~DialogAction()
{
    DialogWatcher::instance().disarm(this);
}

void DialogAction::run(QWidget& dialog)
{
    // Set before the action, so a second dialog opened by the action goes to another helper.
    m_ran = true;
    m_dialogClass = QString::fromLatin1(dialog.metaObject()->className());
    // The action may destroy the dialog, so it is looked at again only through this pointer.
    const QPointer<QWidget> acted(&dialog);
    m_action(dialog);
    // A broken test fails instead of hanging in the dialog's loop.
    if (acted && acted->isVisible()) {
        m_closedByForce = true;
        close(*acted);
    }
}

void DialogAction::dismiss(const QWidget& dialog)
{
    m_dismissed << QString::fromLatin1(dialog.metaObject()->className());
}

namespace {

MessageBoxes* answering = nullptr;

} // namespace

MessageBoxes::MessageBoxes(QList<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers))
    , m_previous(answering)
{
    answer();
}

MessageBoxes::~MessageBoxes()
{
    // Puts the previous object back in charge, so nested ones must end in reverse order of
    // creation.
    answering = m_previous;
    if (m_previous)
        m_previous->answer();
    else
        MessageBox::setAnswerer({});
}

void MessageBoxes::answer()
{
    answering = this;
    MessageBox::setAnswerer([this](const QMessageBox& box) {
        ShownMessage message;
        message.title = box.windowTitle();
        message.text = box.text();
        message.icon = box.icon();
        for (const QAbstractButton* button : box.buttons())
            message.buttons << button->text();
        if (const QAbstractButton* button = box.defaultButton())
            message.defaultButton = button->text();
        m_shown << message;
        // Each box uses up one answer; with { Yes }, the first gets Yes and the second Cancel.
        return m_answers.isEmpty() ? QMessageBox::Cancel : m_answers.takeFirst();
    });
}

QStringList MessageBoxes::texts() const
{
    QStringList texts;
    for (const ShownMessage& message : m_shown)
        texts << message.text;
    return texts;
}

QList<QMessageBox::Icon> MessageBoxes::icons() const
{
    QList<QMessageBox::Icon> icons;
    for (const ShownMessage& message : m_shown)
        icons << message.icon;
    return icons;
}

MessageBoxAnswer::MessageBoxAnswer(QMessageBox::StandardButton answer)
    : m_boxes({ answer })
{
}

bool noWindowLeft()
{
    // Hidden windows are in this list as well, so a dialog that was merely hidden counts as left
    // over.
    return QApplication::topLevelWidgets().isEmpty();
}
