/*
 * Handles modal dialogs by polling: a timer looks for the active modal widget every few
 * milliseconds, even while the dialog's own event loop blocks the test. Once an accepted dialog is
 * found, the action runs on it once, and later ticks only watch that it closes in time. tnazpravu
 * builds on this to record a message box and press a button in it.
 */
#include "support/gui/dialogy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

namespace {

// Serves as both the timer interval in milliseconds and the amount added to the waiting time per
// tick, so the two stay in step.
constexpr int step = 10;

void close(QWidget& w)
{
    if (auto* dialog = qobject_cast<QDialog*>(&w))
        dialog->reject();
    else
        w.close();
}

} // namespace

tnadialog::tnadialog(std::function<void(QWidget&)> action, int lhuta)
    : m_akce(std::move(action))
    , m_lhuta(lhuta)
{
    m_casovac.setInterval(step);
    QObject::connect(&m_casovac, &QTimer::timeout, [this] { zkontroluj(); });
    m_casovac.start();
}

tnadialog::~tnadialog()
{
    m_casovac.stop();
}

void tnadialog::zkontroluj()
{
    QWidget* const otevreny = QApplication::activeModalWidget();
    if (!m_probehlo) {
        if (!otevreny || !otevreny->isVisible())
            return;
        // A dialog of the wrong kind is noted and closed, and the timer goes on looking for the
        // right one.
        if (m_vyber && !m_vyber(*otevreny)) {
            m_odmitnute << QString::fromLatin1(otevreny->metaObject()->className());
            close(*otevreny);
            return;
        }
        // Must be set before the action: if that runs an event loop, the timer fires again and
        // would start the action a second time.
        m_probehlo = true;
        m_trida = QString::fromLatin1(otevreny->metaObject()->className());
        m_dialog = otevreny;
        m_akce(*otevreny);
        return;
    }
    // Watch the dialog the action ran on until it closes.
    if (!m_dialog || !m_dialog->isVisible()) {
        m_casovac.stop();
        return;
    }
    // With m_lhuta = 50, a dialog still open at the fifth such tick is closed by force.
    m_cekani += step;
    if (m_cekani >= m_lhuta) {
        m_zavrenonasilim = true;
        close(*m_dialog);
        m_casovac.stop();
    }
}

tnazpravu::tnazpravu(QMessageBox::StandardButton answer)
    : m_dialog([this, answer](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        if (!box) {
            close(w);
            return;
        }
        m_bylazprava = true;
        m_text = box->text();
        m_titulek = box->windowTitle();
        m_ikona = box->icon();
        for (QAbstractButton* button : box->buttons())
            m_buttons << button->text();
        if (box->defaultButton())
            m_vychozi = box->defaultButton()->text();
        // If the box lacks the wanted button, its escape button is pressed, and without one the
        // box is rejected, so it does not stay open.
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else if (box->escapeButton())
            box->escapeButton()->click();
        else
            box->reject();
    })
{
}
