/*
 * Checks the settings dialog, first by itself (captions, limits, values in and out) and then as
 * the main window opens it from its menu. For the second kind a tnadialogtypu<TForm8> helper with
 * a lambda is set up before Nastaven1 is triggered, because the lambda has to work the dialog
 * while it is open. What counts afterwards is the six byte settings file, the settings held by the
 * window and the list: OK writes the file and takes over the settings, while Cancel, Esc and the
 * close box change nothing.
 */
#include "forms/unit8.h"
#include "store/settings.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Petr comes first by surname and is also the older one, so the default list looks the same sorted
// by name or from the oldest. Youngest first or first name first puts Jana on top.
const std::vector<tpopisosoby> janapetr = {
    { .firstName = "Jana", .lastName = "Nováková", .birthDate = "5.3.1980" },
    { .firstName = "Petr", .lastName = "Adam", .birthDate = "1.1.1975" },
};

// Spells out a settings file byte by byte. As the tests below show, byte 0 is the age order, bytes
// 1 and 2 the days of notice for birthdays and name days, byte 4 the sound and byte 5 first name
// first.
QByteArray bytes(std::initializer_list<int> hodnoty)
{
    QByteArray b;
    for (const int h : hodnoty)
        b.append(char(h));
    return b;
}

// Types into a spin field as the user does: select all, type, then a key.
void napis(QSpinBox* spin, const QString& text)
{
    auto* field = spin->findChild<QLineEdit*>();
    spin->setFocus();
    field->selectAll();
    // Backspace removes the selected text, so an empty text leaves the field blank, a state that
    // setValue() could not produce.
    QTest::keyClick(field, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
}

} // namespace

class tst_form8 : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void ovladace()
    {
        TForm8 dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Nastavení"));
        QCOMPARE(dialog.zobrazenirgroup->title(), QStringLiteral("&Zobrazovat"));
        QCOMPARE(dialog.tridenirgroup->title(), QStringLiteral("Třídit"));
        QCOMPARE(dialog.zobrazenijmeno->text(), QStringLiteral("Jméno a příjmení"));
        QCOMPARE(dialog.zobrazeniprijmeni->text(), QStringLiteral("Příjmení a jméno"));
        QCOMPARE(dialog.tridenistarsi->text(), QStringLiteral("Od nejstaršího"));
        QCOMPARE(dialog.tridenimladsi->text(), QStringLiteral("Od nejmladšího"));
        QCOMPARE(dialog.pocetdnunarstatic->text(), QStringLiteral("Připomínat &narozeniny předem dnů"));
        QCOMPARE(dialog.pocetdnunarstatic->buddy(), dialog.pocetdnunarspin);
        QCOMPARE(dialog.pocetdnusvstatic->text(), QStringLiteral("Připomínat &svátek předem dnů"));
        QCOMPARE(dialog.pocetdnusvstatic->buddy(), dialog.pocetdnusvspin);
        QCOMPARE(dialog.pocetdnunarspin->minimum(), 1);
        QCOMPARE(dialog.pocetdnunarspin->maximum(), 10);
        // The name day limit begins at 2, not at 1 like the birthday one; pocetdnu_data() relies
        // on both.
        QCOMPARE(dialog.pocetdnusvspin->minimum(), 2);
        QCOMPARE(dialog.pocetdnusvspin->maximum(), 10);
        QCOMPARE(
            dialog.pospustenipripcheck->text(), QStringLiteral("Po spuštění programu &připomínat narozeniny a svátky"));
        QCOMPARE(dialog.zvukprovybranecheck->text(), QStringLiteral("&Zvuk pro vybrané položky"));
        QCOMPARE(dialog.BitBtn1->text(), QStringLiteral("OK"));
        QVERIFY(dialog.BitBtn1->isDefault());
        QCOMPARE(dialog.BitBtn2->text(), QStringLiteral("Zrušit"));
        for (const char* name :
            { "zobrazenirgroup", "tridenirgroup", "pocetdnunarstatic", "pocetdnunarspin", "pocetdnusvstatic",
                "pocetdnusvspin", "pospustenipripcheck", "zvukprovybranecheck", "BitBtn1", "BitBtn2" })
            QVERIFY2(dialog.findChild<QWidget*>(QString::fromLatin1(name)), name);
    }

    void hodnotytamazpet_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("defaults") << bytes({ 0, 5, 5, 0, 1, 0 });
        QTest::newRow("all the other way") << bytes({ 1, 10, 2, 1, 0, 1 });
        QTest::newRow("bounds") << bytes({ 0, 1, 10, 1, 1, 1 });
    }

    // A round trip through the controls with no main window or file involved. The rows must stay
    // within the spin limits, since a spin box clamps what it is given and the comparison would
    // then fail.
    void hodnotytamazpet()
    {
        QFETCH(QByteArray, file);
        TForm8 dialog;
        const Settings n = settingsFromBytes(file);
        dialog.nastav(n);
        QCOMPARE(dialog.hodnoty(), n);
    }

    // OK writes the file even when nothing was changed: there is none at the start, and afterwards
    // it holds the defaults.
    void okzapisuje()
    {
        tzkusebniokno okno;
        QVERIFY(okno.spust());
        tnadialogtypu<TForm8> ok([](TForm8& d) { d.BitBtn1->click(); });
        okno->Nastaven1->trigger();
        QVERIFY(ok.probehlo());
        QCOMPARE(obsahsouboru(settingsFileName), bytes({ 0, 5, 5, 0, 1, 0 }));
    }

    void zrusitnemeni_data()
    {
        QTest::addColumn<int>("zpusob");
        QTest::newRow("Zrušit") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }

    void zrusitnemeni()
    {
        QFETCH(int, zpusob);
        tzkusebniokno okno;
        zapisosoby(janapetr);
        QVERIFY(okno.spust());
        // Two values are changed before leaving, so a change wrongly kept would show: 9 instead of
        // 5 days in the settings, and Jana on top of the list.
        tnadialogtypu<TForm8> zrus([zpusob](TForm8& d) {
            d.zobrazenijmeno->setChecked(true);
            d.pocetdnunarspin->setValue(9);
            if (zpusob == 0)
                d.BitBtn2->click();
            else if (zpusob == 1)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.close();
        });
        okno->Nastaven1->trigger();
        QVERIFY(zrus.probehlo());
        QVERIFY(!zrus.zavrenonasilim());
        QVERIFY(!QFile::exists(settingsFileName));
        QCOMPARE(okno->settings, Settings {});
        QCOMPARE(okno.polozky(), (QStringList { "Adam Petr", "Nováková Jana" }));
    }

    void poradijmenobnovi()
    {
        tzkusebniokno okno;
        zapisosoby(janapetr);
        QVERIFY(okno.spust());
        tnadialogtypu<TForm8> ok([](TForm8& d) {
            d.zobrazenijmeno->setChecked(true);
            d.BitBtn1->click();
        });
        okno->Nastaven1->trigger();
        QVERIFY(ok.probehlo());
        QVERIFY(okno->settings.firstNameFirst);
        QCOMPARE(okno.polozky(), (QStringList { "Jana Nováková", "Petr Adam" }));
        QCOMPARE(obsahsouboru(settingsFileName), bytes({ 0, 5, 5, 0, 1, 1 }));
    }

    // The sort order alone does not re-order a list that is sorted by age.
    void poradivekuneobnovi()
    {
        tzkusebniokno okno;
        zapisosoby(janapetr);
        QVERIFY(okno.spust());
        okno->Podlevku1->trigger();
        QCOMPARE(okno.polozky(), (QStringList { "Adam Petr", "Nováková Jana" }));
        // The mark is a probe next to the order: it must still stand at 1 after the dialog. The
        // new setting reaches the list with the obnovseznam() call at the end.
        okno->oznacpolozku(1);
        tnadialogtypu<TForm8> ok([](TForm8& d) {
            d.tridenimladsi->setChecked(true);
            d.BitBtn1->click();
        });
        okno->Nastaven1->trigger();
        QVERIFY(ok.probehlo());
        QVERIFY(!okno->settings.oldestFirst);
        QCOMPARE(okno.polozky(), (QStringList { "Adam Petr", "Nováková Jana" }));
        QCOMPARE(okno.marked(), QList<int> { 1 });
        okno->obnovseznam();
        QCOMPARE(okno.polozky(), (QStringList { "Nováková Jana", "Adam Petr" }));
    }

    void nacteneukazuje_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("younger");
        QTest::addColumn<bool>("zvuk");
        // 7 in byte 0 is read as set, whereas 2 in byte 4 is read as off, although 1 there means
        // sound on. The two flags follow different rules for odd values.
        QTest::newRow("byte 0 = 7 is from the youngest") << bytes({ 7, 5, 5, 0, 1, 0 }) << true << true;
        QTest::newRow("byte 4 = 2 is no sound") << bytes({ 0, 5, 5, 0, 2, 0 }) << false << false;
    }

    void nacteneukazuje()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, younger);
        QFETCH(bool, zvuk);
        tzkusebniokno okno;
        zapissoubor(settingsFileName, file);
        QVERIFY(okno.spust());
        bool vdialogu = false;
        tnadialogtypu<TForm8> read([&](TForm8& d) {
            // The findings are collected in a flag and verified outside, because a failing QVERIFY
            // would only return from the lambda, before the click that closes the dialog.
            vdialogu = d.tridenimladsi->isChecked() == younger && d.zvukprovybranecheck->isChecked() == zvuk
                && d.zobrazeniprijmeni->isChecked() && d.zobrazeniprijmeni->hasFocus();
            d.BitBtn2->click();
        });
        okno->Nastaven1->trigger();
        QVERIFY(read.probehlo());
        QVERIFY(vdialogu);
        // Reading does not tidy the file: after Cancel the odd bytes 7 and 2 are still there.
        QCOMPARE(obsahsouboru(settingsFileName), file);
    }

    void pocetdnu_data()
    {
        QTest::addColumn<QString>("nar");
        QTest::addColumn<QString>("sv");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("emptied, OK clicked") << ""
                                             << "" << false << bytes({ 0, 1, 2, 0, 1, 0 });
        QTest::newRow("emptied, Enter") << ""
                                        << "" << true << bytes({ 0, 1, 2, 0, 1, 0 });
        // Numbers above the limit end at 10. A field that refused the second digit of 15 would be
        // left with 1, so the expected file also shows that the typed number counts as a whole.
        QTest::newRow("too big, Enter") << "15"
                                        << "99" << true << bytes({ 0, 10, 10, 0, 1, 0 });
        QTest::newRow("too small, OK clicked") << "0"
                                               << "1" << false << bytes({ 0, 1, 2, 0, 1, 0 });
        QTest::newRow("not a number, Enter") << "x"
                                             << "a1" << true << bytes({ 0, 1, 2, 0, 1, 0 });
        QTest::newRow("in range, Enter") << "7"
                                         << "3" << true << bytes({ 0, 7, 3, 0, 1, 0 });
    }

    void pocetdnu()
    {
        QFETCH(QString, nar);
        QFETCH(QString, sv);
        QFETCH(bool, enter);
        QFETCH(QByteArray, file);
        tzkusebniokno okno;
        QVERIFY(okno.spust());
        tnadialogtypu<TForm8> pis([&](TForm8& d) {
            napis(d.pocetdnunarspin, nar);
            napis(d.pocetdnusvspin, sv);
            // The first field loses the focus when the second one gets it, but the second is still
            // being edited here. Its text must be taken over on the Enter key or on click(), which
            // does not move the focus.
            if (enter)
                QTest::keyClick(d.pocetdnusvspin, Qt::Key_Return);
            else
                d.BitBtn1->click();
        });
        okno->Nastaven1->trigger();
        QVERIFY(pis.probehlo());
        QVERIFY(!pis.zavrenonasilim());
        QCOMPARE(obsahsouboru(settingsFileName), file);
    }
};

QTEST_MAIN(tst_form8)
#include "tst_form8.moc"
