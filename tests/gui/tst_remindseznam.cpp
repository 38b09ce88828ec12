#include "forms/unit9.h"
#include "store/database.h"
#include "store/settings.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// The reminder list: F5, the window "Narozeniny a svátky", the start-up reminder and "/p".
class tst_remindseznam : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void narozeninyzadvadny();
    void zaskrtnutisledujeradek();
    void nicknepripomenuti();
    void popusteni();
    void parametrp_data();
    void parametrp();
};

namespace {

QStringList lines(const TForm9& f)
{
    QStringList texts;
    for (int i = 0; i < f.priposobylist->count(); ++i)
        texts << f.priposobylist->item(i)->text();
    return texts;
}

void vyber(TForm9& f, int line)
{
    const QRect misto = f.priposobylist->visualItemRect(f.priposobylist->item(line));
    QTest::mouseClick(f.priposobylist->viewport(), Qt::LeftButton, {}, misto.center());
}

Record ulozeny(int index)
{
    return readAllRecords().at(size_t(index));
}

} // namespace

void tst_remindseznam::cleanup()
{
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_remindseznam::narozeninyzadvadny()
{
    tzkusebniokno w;
    zapisosoby(
        { person("Jan", "Novák", "1.1.1970", "", true, false), person("Eva", "Malá", "16.12.1983", "", true, false) });
    QVERIFY(w.spust());

    QString title;
    QStringList texts;
    bool horniradek = false;
    bool zaskrtnuto = false;
    tnadialogtypu<TForm9> seznam([&](TForm9& f) {
        title = f.windowTitle();
        texts = lines(f);
        horniradek = f.priposobylist->currentRow() == 0 && QApplication::focusWidget() == f.priposobylist;
        zaskrtnuto = f.jestecheck->isChecked();
        QTest::mouseClick(f.jestecheck, Qt::LeftButton);
        QTest::keyClick(f.priposobylist, Qt::Key_Return);
    });
    QTest::keyClick(&w.okno(), Qt::Key_F5);

    QVERIFY(seznam.probehlo());
    QVERIFY(!seznam.zavrenonasilim());
    QCOMPARE(title, QStringLiteral("Narozeniny a svátky"));
    QCOMPARE(texts, QStringList { "16. prosince Malá Eva 43 let" });
    QVERIFY(horniradek);
    QVERIFY(zaskrtnuto);
    QCOMPARE(ulozeny(1).birthdayReminded, 1);
    QCOMPARE(ulozeny(0).birthdayReminded, 0);

    // Dismissed: the next run has nothing to show.
    const tnadialog zadnydialog([](QWidget& okno) { okno.close(); });
    QTest::keyClick(&w.okno(), Qt::Key_F5);
    QVERIFY(!zadnydialog.probehlo());
}

void tst_remindseznam::zaskrtnutisledujeradek()
{
    tzkusebniokno w;
    zapisosoby({ person("Eva", "Malá", "16.12.1983", "18.12.", true, true),
        person("Jan", "Novák", "15.12.1970", "", true, false) });
    QVERIFY(w.spust());

    QStringList texts;
    QList<bool> stavy;
    tnadialogtypu<TForm9> seznam([&](TForm9& f) {
        texts = lines(f);
        QTest::mouseClick(f.jestecheck, Qt::LeftButton); // dismiss the top line
        vyber(f, 1);
        stavy << f.jestecheck->isChecked();
        QTest::mouseClick(f.jestecheck, Qt::LeftButton); // unchecked and checked again: not dismissed
        QTest::mouseClick(f.jestecheck, Qt::LeftButton);
        vyber(f, 2);
        QTest::mouseClick(f.jestecheck, Qt::LeftButton); // dismiss the name day
        vyber(f, 0);
        stavy << f.jestecheck->isChecked();
        vyber(f, 1);
        stavy << f.jestecheck->isChecked();
        QTest::keyClick(f.priposobylist, Qt::Key_Escape);
    });
    w->Pipomenutnarozeninasvtk1->trigger();

    QVERIFY(seznam.probehlo());
    QVERIFY(!seznam.zavrenonasilim());
    QCOMPARE(texts,
        (QStringList {
            "15. prosince Novák Jan 56 let", "16. prosince Malá Eva 43 let", "18. prosince Malá Eva svátek" }));
    QCOMPARE(stavy, (QList<bool> { true, false, true }));
    QCOMPARE(ulozeny(0).birthdayReminded, 0);
    QCOMPARE(ulozeny(0).nameDayReminded, 1);
    QCOMPARE(ulozeny(1).birthdayReminded, 1);
    QCOMPARE(ulozeny(1).nameDayReminded, 0);
}

void tst_remindseznam::nicknepripomenuti()
{
    tzkusebniokno w;
    // Reminders off, or on but outside the window.
    zapisosoby({ person("Eva", "Malá", "14.12.1983", "14.12.", false, false),
        person("Jan", "Novák", "20.12.1970", "25.12.", true, true) });
    const QByteArray pred = obsahsouboru(dataFileName);
    QVERIFY(w.spust());

    const tnadialog zadnydialog([](QWidget& okno) { okno.close(); });
    w->Pipomenutnarozeninasvtk1->trigger();
    QVERIFY(!zadnydialog.probehlo());
    QCOMPARE(obsahsouboru(dataFileName), pred);
}

void tst_remindseznam::popusteni()
{
    tzkusebniokno w;
    zapisosoby({ person("Eva", "Malá", "14.12.1983", "", true, false) });
    Settings settings;
    settings.remindOnStart = true;
    zapissoubor(settingsFileName, settingsToBytes(settings));

    QStringList texts;
    tnadialogtypu<TForm9> seznam([&](TForm9& f) {
        texts = lines(f);
        f.BitBtn1->click();
    });
    QVERIFY(w.spust());
    QVERIFY(seznam.probehlo());
    QCOMPARE(texts, QStringList { "Dnes Malá Eva 43 let" });
    QVERIFY(w->isVisible());

    // Once only: the window's activation after the list has closed does not bring it back.
    const tnadialog znovu([](QWidget& okno) { okno.close(); });
    QApplication::processEvents();
    QVERIFY(!znovu.probehlo());
}

void tst_remindseznam::parametrp_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("cosepripomina");
    QTest::addColumn<bool>("seznamzobrazen");
    QTest::addColumn<bool>("oknozustava");

    QTest::newRow("/p with nothing: ends at once") << "/p" << false << false << false;
    QTest::newRow("/p: the list, then the end") << "/p" << true << true << false;
    QTest::newRow("/P starts normally") << "/P" << true << false << true;
}

void tst_remindseznam::parametrp()
{
    QFETCH(QString, argument);
    QFETCH(bool, cosepripomina);
    QFETCH(bool, seznamzobrazen);
    QFETCH(bool, oknozustava);

    tzkusebniokno w;
    zapisosoby({ person("Eva", "Malá", "15.12.1983", "", cosepripomina, false) });
    tnadialog seznam([](QWidget& okno) { okno.close(); });
    QVERIFY(w.spust({ argument }));
    QCOMPARE(seznam.probehlo(), seznamzobrazen);
    if (seznamzobrazen)
        QCOMPARE(seznam.trida(), QStringLiteral("TForm9"));
    QCOMPARE(w->isVisible(), oknozustava);
}

QTEST_MAIN(tst_remindseznam)
#include "tst_remindseznam.moc"
