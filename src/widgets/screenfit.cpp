/*
 * Keeps windows inside the usable screen area through an event filter on the application object.
 * Showing a main window or dialog fits it, after centring a dialog the first time, and the next
 * activation fits it once more. The state of each window lives in dynamic properties on the window
 * itself, so it goes away with the window. The two placement functions can also be called on their
 * own.
 */
#include "widgets/screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>

namespace {

class ScreenFit final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the events of all the application's objects, so the cheap type test
        // comes before the casts.
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowActivate)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        // Menus, tooltips and popups place themselves.
        if (!window || !window->isWindow() || !(qobject_cast<QDialog*>(window) || qobject_cast<QMainWindow*>(window)))
            return false;
        if (type == QEvent::Show) {
            // The mark stays on the dialog, so one the user has moved is not centred again at its
            // next showing; an unset property reads as false.
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && !window->property(centred).toBool()) {
                window->setProperty(centred, true);
                centreOnOwner(*dialog);
            }
            // Fitting follows centring, because an owner near the screen's edge can bring the
            // centred dialog partly off it.
            fitOntoScreen(*window);
            // A layout may still grow the window once its contents are
            // polished, and a window manager adds its frame only later: the
            // first activation after showing fits it again.
            window->setProperty(fitPending, true);
        } else if (window->property(fitPending).toBool()) {
            window->setProperty(fitPending, false);
            fitOntoScreen(*window);
        }
        return false;
    }

private:
    static constexpr const char* fitPending = "rodokalFitPending";
    static constexpr const char* centred = "rodokalCentred";
};

} // namespace

void centreOnOwner(QDialog& dialog)
{
    // The file dialogs are the desktop's own.
    if (qobject_cast<QFileDialog*>(&dialog))
        return;
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = dialog.screen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(area.center());
    dialog.move(frame.topLeft());
}

void fitOntoScreen(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The window manager's frame, known once the window has been mapped.
    const QSize decoration = frame.size() - window.size();
    // The frame needs room too: with 1024x728 free and a frame adding 10x40, a window of 1200x600
    // becomes 1014x600.
    const QSize size = window.size().boundedTo(available.size() - decoration);
    if (size != window.size())
        window.resize(size);

    QRect placed(frame.topLeft(), size + decoration);
    // With 0 to 1919 free across, a frame spanning 1800 to 2199 moves to 1520 to 1919.
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    if (placed.topLeft() != frame.topLeft())
        window.move(placed.topLeft());
}

void keepWindowsOnScreen()
{
    // Once per application object.
    static QPointer<ScreenFit> filter;
    // The filter is a child of the application and dies with it, which clears the QPointer, so a
    // later application object gets a filter of its own.
    if (filter)
        return;
    filter = new ScreenFit(qApp);
    qApp->installEventFilter(filter);
}
