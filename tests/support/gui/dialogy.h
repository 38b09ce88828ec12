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
class tnadialog
{
public:
    explicit tnadialog(std::function<void(QWidget&)> action, int lhuta = 10000);
    ~tnadialog();
    tnadialog(const tnadialog&) = delete;
    tnadialog& operator=(const tnadialog&) = delete;

    // The action ran on a dialog.
    [[nodiscard]] bool probehlo() const { return m_probehlo; }
    // The dialog was still open after the action and had to be rejected.
    [[nodiscard]] bool zavrenonasilim() const { return m_zavrenonasilim; }
    // The class name of the widget the action ran on.
    [[nodiscard]] QString trida() const { return m_trida; }
    // The class names of the modal widgets closed unseen because they were
    // not the awaited kind (see tnadialogtypu).
    [[nodiscard]] QStringList dismissed() const { return m_odmitnute; }

protected:
    // Only widgets it accepts get the action; the others are closed at once.
    void nastavvyber(std::function<bool(QWidget&)> selection) { m_vyber = std::move(selection); }

private:
    void zkontroluj();

    std::function<void(QWidget&)> m_akce;
    std::function<bool(QWidget&)> m_vyber;
    QTimer m_casovac;
    QPointer<QWidget> m_dialog;
    int m_lhuta;
    int m_cekani = 0;
    bool m_probehlo = false;
    bool m_zavrenonasilim = false;
    QString m_trida;
    QStringList m_odmitnute;
};

// Runs `akce` on the next modal dialog of type T; a modal widget of another
// type that opens first is closed and listed in odmitnute().
template <typename T> class tnadialogtypu : public tnadialog {
public:
    explicit tnadialogtypu(std::function<void(T&)> action, int lhuta = 10000)
        : tnadialog([action = std::move(action)](QWidget& w) { action(static_cast<T&>(w)); }, lhuta)
    {
        nastavvyber([](QWidget& w) { return qobject_cast<T*>(&w) != nullptr; });
    }
};

// Reads the next message box and answers it with `odpoved` (or, when the box
// has no such button, with its default/escape button).
class tnazpravu
{
public:
    explicit tnazpravu(QMessageBox::StandardButton answer = QMessageBox::Ok);

    [[nodiscard]] bool probehlo() const { return m_dialog.probehlo() && m_bylazprava; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString title() const { return m_titulek; }
    [[nodiscard]] QMessageBox::Icon icon() const { return m_ikona; }
    // The texts of the buttons as shown, left to right as the box lists them.
    [[nodiscard]] QStringList buttons() const { return m_buttons; }
    // The text of the default button.
    [[nodiscard]] QString defaultButton() const { return m_vychozi; }

private:
    QString m_text;
    QString m_titulek;
    QMessageBox::Icon m_ikona = QMessageBox::NoIcon;
    QStringList m_buttons;
    QString m_vychozi;
    bool m_bylazprava = false;
    tnadialog m_dialog;
};
