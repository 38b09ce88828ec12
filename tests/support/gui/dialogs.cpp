#include "support/gui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

namespace {

constexpr int step = 10;

void close(QWidget& w)
{
    if (auto* dialog = qobject_cast<QDialog*>(&w))
        dialog->reject();
    else
        w.close();
}

} // namespace

DialogAction::DialogAction(std::function<void(QWidget&)> action, int timeoutMs)
    : m_action(std::move(action))
    , m_timeoutMs(timeoutMs)
{
    m_timer.setInterval(step);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

DialogAction::~DialogAction()
{
    m_timer.stop();
}

void DialogAction::poll()
{
    QWidget* const active = QApplication::activeModalWidget();
    if (!m_ran) {
        if (!active || !active->isVisible())
            return;
        if (m_selector && !m_selector(*active)) {
            m_closedUnseen << QString::fromLatin1(active->metaObject()->className());
            close(*active);
            return;
        }
        m_ran = true;
        m_dialogClass = QString::fromLatin1(active->metaObject()->className());
        m_dialog = active;
        m_action(*active);
        return;
    }
    // Watch the dialog the action ran on until it closes.
    if (!m_dialog || !m_dialog->isVisible()) {
        m_timer.stop();
        return;
    }
    m_waited += step;
    if (m_waited >= m_timeoutMs) {
        m_closedByForce = true;
        close(*m_dialog);
        m_timer.stop();
    }
}

MessageBoxAnswer::MessageBoxAnswer(QMessageBox::StandardButton answer)
    : m_dialog([this, answer](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        if (!box) {
            close(w);
            return;
        }
        m_wasMessageBox = true;
        m_text = box->text();
        m_title = box->windowTitle();
        m_icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            m_buttons << button->text();
        if (box->defaultButton())
            m_defaultButton = box->defaultButton()->text();
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else if (box->escapeButton())
            box->escapeButton()->click();
        else
            box->reject();
    })
{
}
