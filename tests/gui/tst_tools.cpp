#include "calendar/date.h"
#include "tools/gui/textwindow.h"
#include "tools/gui/inputdialog.h"
#include "mainwindow/mainwindow.h"
#include "store/settings.h"
#include "support/priklady.h"
#include "support/gui/cteniokna3.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"
#include "tools/datetext.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// Answers every message box that opens while it lives, and keeps what they said.
class tvsechnyzpravy {
public:
    tvsechnyzpravy()
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            ikony << box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        m_casovac.start();
    }

    QStringList texts;
    QList<QMessageBox::Icon> ikony;

private:
    QTimer m_casovac;
};

// Types `text` into the input dialog and presses OK; what the dialog proposed
// and asked is kept.
struct tvstup6 {
    explicit tvstup6(const QString& text)
        : dialog([this, text](InputDialog& window) {
            prompt = window.windowTitle();
            suggestion = window.textEdit->text();
            mafokus = window.textEdit->hasFocus();
            window.textEdit->setText(text);
            QTest::keyClick(window.textEdit, Qt::Key_Return);
        })
    {
    }
    QString prompt;
    QString suggestion;
    bool mafokus = false;
    tnadialogtypu<InputDialog> dialog;
};

tpopisosoby novak()
{
    tpopisosoby p;
    p.firstName = QStringLiteral("Jan");
    p.lastName = QStringLiteral("Novák");
    p.birthDate = QStringLiteral("12.3.1980");
    return p;
}

// The main window with the example person and the delivered calendar.
bool spust(tzkusebniokno& z, bool svatky = true)
{
    Settings n;
    n.soundForSelected = false;
    zapissoubor(settingsFileName, settingsToBytes(n));
    zapisosoby({ novak() });
    if (svatky)
        z.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    return z.spust();
}

} // namespace

class tst_tools : public QObject {
    Q_OBJECT

private slots:
    void aktualnidatum_data();
    void workingDate();
    void aktualnidatumodmitnuti_data();
    void aktualnidatumodmitnuti();
    void aktualnidatumzruseni();
    void pracovnidatumplativsude();
    void svatek_data();
    void nameDay();
    void svatekbezkalendare();
    void dentydnu_data();
    void dentydnu();
    void dentydnuneplatnedatum();
};

void tst_tools::aktualnidatum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("date");

    QTest::newRow("a full date") << "14.12.2026"
                                 << "14.12.2026";
    QTest::newRow("the proposal unchanged") << "1.6.2030"
                                            << "1.6.2030";
    QTest::newRow("empty: the system date") << ""
                                            << "1.6.2030";
    QTest::newRow("no year: the system year") << "24.12"
                                              << "24.12.2030";
    QTest::newRow("two-digit year") << "24.12.99"
                                    << "24.12.1999";
    QTest::newRow("blanks around the numbers") << " 24 . 12 . 2001 "
                                               << "24.12.2001";
}

void tst_tools::workingDate()
{
    QFETCH(QString, text);
    QFETCH(QString, date);
    tzkusebniokno z(QDate(2030, 6, 1));
    QVERIFY(spust(z));
    if (text.isEmpty())
        z->workingDate = makeDate(2000, 1, 1);

    tvstup6 vstup(text);
    QTest::keyClick(z->personList, Qt::Key_F3);
    QVERIFY(vstup.dialog.probehlo());
    QVERIFY(!vstup.dialog.zavrenonasilim());
    QCOMPARE(vstup.prompt, QStringLiteral("Zadej nové aktuální datum"));
    QCOMPARE(vstup.suggestion, text.isEmpty() ? QStringLiteral("1.1.2000") : QStringLiteral("1.6.2030"));
    QVERIFY(vstup.mafokus);
    QCOMPARE(dateText(z->workingDate), date);
    QCOMPARE(z->windowTitle(), QStringLiteral("rodokal (%1)").arg(date));
}

void tst_tools::aktualnidatumodmitnuti_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a period without a year") << "24.12.";
    QTest::newRow("31 April") << "31.4.2001";
    QTest::newRow("29 February of a common year") << "29.2.2001";
    QTest::newRow("a word") << "zítra";
}

void tst_tools::aktualnidatumodmitnuti()
{
    QFETCH(QString, text);
    tzkusebniokno z;
    QVERIFY(spust(z));

    QStringList messages;
    QString poodmitnuti;
    bool zustalootevreny = false;
    bool fokusvpoli = false;
    tnadialogtypu<InputDialog> dialog([&](InputDialog& window) {
        window.textEdit->setText(text);
        {
            tvsechnyzpravy boxy;
            window.okButton->click();
            messages = boxy.texts;
        }
        zustalootevreny = window.isVisible();
        poodmitnuti = window.textEdit->text();
        fokusvpoli = window.focusWidget() == window.textEdit;
        window.textEdit->setText(QStringLiteral("29.2.2000"));
        window.okButton->click();
    });
    QTest::keyClick(z->personList, Qt::Key_F3);
    QVERIFY(dialog.probehlo());
    QCOMPARE(messages, QStringList { "Chybně zadané datum." });
    QVERIFY(zustalootevreny);
    QCOMPARE(poodmitnuti, text);
    QVERIFY(fokusvpoli);
    QVERIFY(!dialog.zavrenonasilim());
    QCOMPARE(z->windowTitle(), QStringLiteral("rodokal (29.2.2000)"));
}

void tst_tools::aktualnidatumzruseni()
{
    tzkusebniokno z;
    QVERIFY(spust(z));
    const QString title = z->windowTitle();
    const double date = z->workingDate;

    enum tzpusob { button, esc, enternazrusit };
    for (const tzpusob zpusob : { button, esc, enternazrusit }) {
        tnadialogtypu<InputDialog> dialog([zpusob](InputDialog& window) {
            window.textEdit->setText(QStringLiteral("1.1.2000"));
            if (zpusob == esc) {
                QTest::keyClick(window.textEdit, Qt::Key_Escape);
            } else if (zpusob == enternazrusit) {
                // Enter presses the focused button, not the default one.
                window.cancelButton->setFocus();
                QTest::keyClick(window.cancelButton, Qt::Key_Return);
            } else {
                window.cancelButton->click();
            }
        });
        z->changeWorkingDateAction->trigger();
        QVERIFY(dialog.probehlo());
        QVERIFY(!dialog.zavrenonasilim());
        QCOMPARE(z->workingDate, date);
        QCOMPARE(z->windowTitle(), title);
    }
}

// The working date set through F3 is the "today" of every later command.
void tst_tools::pracovnidatumplativsude()
{
    tzkusebniokno z(QDate(2030, 6, 1));
    QVERIFY(spust(z));
    {
        tvstup6 vstup(QStringLiteral("14.12.2026"));
        QTest::keyClick(z->personList, Qt::Key_F3);
        QVERIFY(vstup.dialog.probehlo());
    }
    QCOMPARE(z->windowTitle(), QStringLiteral("rodokal (14.12.2026)"));
    // The shortcuts reach the main window once it is active again.
    const auto aktivuj = [&z] {
        z->activateWindow();
        return QTest::qWaitForWindowActive(&z.window());
    };
    QVERIFY(aktivuj());
    {
        tcteniokna3 window;
        QTest::keyClick(z->personList, Qt::Key_Return);
        QVERIFY(window.dialog.probehlo());
        QCOMPARE(window.title, QStringLiteral("Novák Jan (12.3.1980)"));
        QCOMPARE(window.lines,
            prikladnovak);
    }
    QVERIFY(aktivuj());
    {
        tvstup6 vstup(QStringLiteral("po"));
        tcteniokna3 window;
        QTest::keyClick(z->personList, Qt::Key_F6);
        QVERIFY(vstup.dialog.probehlo());
        QVERIFY(window.dialog.probehlo());
        QCOMPARE(window.lines, QStringList { "pondělí bude 21. prosince." });
    }
    QVERIFY(aktivuj());
    {
        tvstup6 vstup { QString() };
        tcteniokna3 window;
        QTest::keyClick(z->personList, Qt::Key_F4);
        QVERIFY(vstup.dialog.probehlo());
        QVERIFY(window.dialog.probehlo());
        QCOMPARE(window.lines, (QStringList { "14. prosince má svátek", "Lýdie." }));
    }
}

void tst_tools::svatek_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty: the working date")
        << "" << QStringList() << QStringList { "14. prosince má svátek", "Lýdie." };
    QTest::newRow("day and month") << "24.12." << QStringList()
                                   << QStringList { "24. prosince má svátek", "Adam, Eva." };
    QTest::newRow("29 February of a leap year")
        << "29.2.2000" << QStringList()
        << QStringList { "29. února má svátek",
               "Bohužel máš narozeniny jen jednou za 4 roky, tak to vždycky pořádně oslav." };
    QTest::newRow("a name") << "Řehoř" << QStringList() << QStringList { "12. března Řehoř" };
    QTest::newRow("a name in lower case") << "jan" << QStringList { "Jméno jan nebylo nalezeno!" } << QStringList();
}

void tst_tools::nameDay()
{
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, lines);
    tzkusebniokno z;
    QVERIFY(spust(z));

    // A reader of the text window would close any message box it meets.
    tvstup6 vstup(text);
    std::optional<tcteniokna3> window;
    if (!lines.isEmpty())
        window.emplace();
    tvsechnyzpravy boxy;
    QTest::keyClick(z->personList, Qt::Key_F4);
    QVERIFY(vstup.dialog.probehlo());
    QCOMPARE(vstup.prompt, QStringLiteral("Vlož datum nebo jméno"));
    QCOMPARE(vstup.suggestion, QString());
    QCOMPARE(boxy.texts, messages);
    if (window) {
        QVERIFY(window->dialog.probehlo());
        QCOMPARE(window->title, QStringLiteral("Svátky"));
        QCOMPARE(window->lines, lines);
    } else {
        QVERIFY(!z->textWindow->isVisible());
    }
}

void tst_tools::svatekbezkalendare()
{
    tzkusebniokno z;
    QVERIFY(spust(z, false));
    {
        tvstup6 vstup(QStringLiteral("Jan"));
        tvsechnyzpravy boxy;
        z->nameDayAction->trigger();
        QVERIFY(vstup.dialog.probehlo());
        QCOMPARE(boxy.texts, (QStringList { "Nemohu najít datový soubor se jmény.", "Jméno Jan nebylo nalezeno!" }));
    }
    {
        tvstup6 vstup { QString() };
        tcteniokna3 window;
        z->nameDayAction->trigger();
        QVERIFY(window.dialog.probehlo());
        QCOMPARE(window.lines, (QStringList { "14. prosince má svátek", "Nemohu najít datový soubor se jmény." }));
    }
}

void tst_tools::dentydnu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");

    QTest::newRow("empty: the working date") << ""
                                             << "14. prosince 2026 je pondělí.";
    QTest::newRow("a past date") << "24.12.2001"
                                 << "24. prosince 2001 bylo pondělí.";
    QTest::newRow("a coming date") << "24.12.2026"
                                   << "24. prosince 2026 bude čtvrtek.";
    QTest::newRow("a past Thursday") << "10.12.2026"
                                     << "10. prosince 2026 byl čtvrtek.";
    QTest::newRow("po") << "po"
                        << "pondělí bude 21. prosince.";
    QTest::newRow("-po") << "-po"
                         << "pondělí bylo 7. prosince.";
    QTest::newRow("st t") << "st t"
                          << "středa bude 23. prosince.";
    QTest::newRow("pátek") << "pátek"
                           << "pátek bude 18. prosince.";
    QTest::newRow("a refused abbreviation") << "Po"
                                            << "";
}

void tst_tools::dentydnu()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    tzkusebniokno z;
    QVERIFY(spust(z));

    tvstup6 vstup(text);
    std::optional<tcteniokna3> window;
    if (!answer.isEmpty())
        window.emplace();
    tvsechnyzpravy boxy;
    QTest::keyClick(z->personList, Qt::Key_F6);
    QVERIFY(vstup.dialog.probehlo());
    QCOMPARE(vstup.prompt, QStringLiteral("Vlož datum nebo název dne"));
    if (window) {
        QVERIFY(boxy.texts.isEmpty());
        QVERIFY(window->dialog.probehlo());
        QCOMPARE(window->title, QStringLiteral("Den v týdnu"));
        QCOMPARE(window->lines, QStringList { answer });
    } else {
        QCOMPARE(boxy.texts, QStringList { text + " není jméno dne v týdnu!" });
        QCOMPARE(boxy.ikony, QList<QMessageBox::Icon> { QMessageBox::NoIcon });
        QVERIFY(!z->textWindow->isVisible());
    }
}

// «24.12.» passes the dialog as a day of 1900, but the tool reads it as typed.
void tst_tools::dentydnuneplatnedatum()
{
    tzkusebniokno z;
    QVERIFY(spust(z));

    tvstup6 vstup(QStringLiteral("24.12."));
    tvsechnyzpravy boxy;
    z->dayOfWeekAction->trigger();
    QVERIFY(vstup.dialog.probehlo());
    QVERIFY(!vstup.dialog.zavrenonasilim());
    QCOMPARE(boxy.texts, QStringList { "'24.12.' není platné datum." });
    QCOMPARE(boxy.ikony, QList<QMessageBox::Icon> { QMessageBox::Critical });
    QVERIFY(!z->textWindow->isVisible());
}

QTEST_MAIN(tst_tools)
#include "tst_tools.moc"
