#include "tools/gui/textwindow.h"
#include "mainwindow/mainwindow.h"
#include "store/settings.h"
#include "support/priklady.h"
#include "support/gui/cteniokna3.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(std::vector<tpopisosoby>)

namespace {

const tpopisosoby novak = person("Jan", "Novák", "12.3.1980");
const tpopisosoby mala = person("Eva", "Malá", "17.5.1983");
const tpopisosoby noBirthDate = person("Petr", "Beran", "");

void zapisnastaveni(bool oldestFirst, bool firstNameFirst)
{
    Settings n;
    n.oldestFirst = oldestFirst;
    n.firstNameFirst = firstNameFirst;
    n.soundForSelected = false;
    zapissoubor(settingsFileName, settingsToBytes(n));
}

} // namespace

class tst_reports : public QObject {
    Q_OBJECT

private slots:
    void informaceenterem();
    void informacejmenoprvni();
    void dvojklik();
    void okno3zavira_data();
    void okno3zavira();
    void porovnani_data();
    void comparison();
    void porovnaninemenisoucasnouosobu();
};

void tst_reports::informaceenterem()
{
    tzkusebniokno z;
    zapisnastaveni(true, false);
    zapisosoby({ mala, novak });
    z.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    QVERIFY(z.spust());
    z.klikni(1);
    QCOMPARE(z.entries().at(1), QStringLiteral("Novák Jan"));

    tcteniokna3 window;
    QTest::keyClick(z->personList, Qt::Key_Return);
    QVERIFY(window.dialog.probehlo());
    QCOMPARE(window.title, QStringLiteral("Novák Jan (12.3.1980)"));
    QCOMPARE(window.lines, prikladnovak);
    QVERIFY(!z->textWindow->isVisible());
}

void tst_reports::informacejmenoprvni()
{
    tzkusebniokno z;
    zapisnastaveni(true, true);
    zapisosoby({ novak });
    z.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    QVERIFY(z.spust());

    tcteniokna3 window;
    z->informationAction->trigger();
    QVERIFY(window.dialog.probehlo());
    QCOMPARE(window.title, QStringLiteral("Jan Novák (12.3.1980)"));
    QCOMPARE(window.lines.size(), 8);
}

void tst_reports::dvojklik()
{
    tzkusebniokno z;
    zapisnastaveni(true, false);
    zapisosoby({ noBirthDate, novak });
    z.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    QVERIFY(z.spust());
    QCOMPARE(z.entries(), (QStringList { "Beran Petr", "Novák Jan" }));
    QListView* list = z->personList;
    const auto dvojklik = [list](int line) {
        // As a mouse sends it: the first click, then the second press as a double click.
        const QPoint misto = list->visualRect(list->model()->index(line, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, misto);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, misto);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, misto);
    };

    {
        // Whatever would open is recorded; nothing may.
        tnadialog cokoli([](QWidget& w) { w.close(); });
        const QSignalSpy dvojkliky(list, &QAbstractItemView::doubleClicked);
        dvojklik(0);
        QTest::qWait(100);
        QCOMPARE(dvojkliky.count(), 1);
        QCOMPARE(fieldText(z->currentPerson.record.lastName), QStringLiteral("Beran"));
        QVERIFY2(!cokoli.probehlo(), qPrintable(cokoli.trida()));
    }

    tcteniokna3 window;
    dvojklik(1);
    QVERIFY(window.dialog.probehlo());
    QCOMPARE(window.title, QStringLiteral("Novák Jan (12.3.1980)"));
}

void tst_reports::okno3zavira_data()
{
    QTest::addColumn<int>("jak");
    QTest::newRow("Enter on the text") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("the button") << 2;
    QTest::newRow("the close box") << 3;
}

void tst_reports::okno3zavira()
{
    QFETCH(int, jak);
    tzkusebniokno z;
    zapisnastaveni(true, false);
    zapisosoby({ novak });
    z.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    QVERIFY(z.spust());
    QPointer<TextWindow> form3 = z->textWindow;

    bool textmafokus = false;
    bool jenprocteni = false;
    tnadialogtypu<TextWindow> dialog([&](TextWindow& window) {
        textmafokus = window.textView->hasFocus();
        jenprocteni = window.textView->isReadOnly();
        switch (jak) {
        case 0:
            QTest::keyClick(window.textView, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(window.textView, Qt::Key_Escape);
            break;
        case 2:
            QTest::mouseClick(window.okButton, Qt::LeftButton);
            break;
        default:
            window.close();
        }
    });
    z->informationAction->trigger();
    QVERIFY(dialog.probehlo());
    QVERIFY(!dialog.zavrenonasilim());
    QVERIFY(textmafokus);
    QVERIFY(jenprocteni);
    QVERIFY(form3);
    QVERIFY(!form3->isVisible());
    QCOMPARE(form3->textView->toPlainText().split(u'\n'), prikladnovak);
}

void tst_reports::porovnani_data()
{
    QTest::addColumn<std::vector<tpopisosoby>>("persons");
    QTest::addColumn<QList<int>>("mark");
    QTest::addColumn<bool>("oldestFirst");
    QTest::addColumn<bool>("firstNameFirst");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("lines");

    const std::vector<tpopisosoby> pair { novak, mala };
    QTest::newRow("from the oldest") << pair << QList<int> { 0, 1 } << true << false << QString()
                                     << QStringList { "Novák Jan je starší než Malá Eva o 3 roky, 2 měsíce a 5 dnů.",
                                            "Je tedy starší o 1161 dnů." };
    QTest::newRow("from the youngest") << pair << QList<int> { 1, 0 } << false << false << QString()
                                       << QStringList { "Malá Eva je mladší než Novák Jan o 3 roky, 2 měsíce a 5 dnů.",
                                              "Je tedy mladší o 1161 dnů." };
    tpopisosoby mala1980 = mala;
    mala1980.birthDate = QStringLiteral("12.3.1980");
    QTest::newRow("same date, first name first")
        << std::vector<tpopisosoby> { novak, mala1980 } << QList<int> { 0, 1 } << true << true << QString()
        << QStringList { "Eva Malá a Jan Novák jsou stejně staří." };
    QTest::newRow("no date of birth") << std::vector<tpopisosoby> { novak, noBirthDate } << QList<int> { 0, 1 } << true
                                      << false << QString() << QStringList { "Beran Petr nemá zadané datum narození." };
    QTest::newRow("one marked") << pair << QList<int> { 1 } << true << false << "Musíte vybrat DVĚ osoby!"
                                << QStringList();
    QTest::newRow("three marked") << std::vector<tpopisosoby> { novak, mala, noBirthDate } << QList<int> { 0, 1, 2 } << true
                                  << false << "Musíte vybrat DVĚ osoby!" << QStringList();
}

void tst_reports::comparison()
{
    QFETCH(std::vector<tpopisosoby>, persons);
    QFETCH(QList<int>, mark);
    QFETCH(bool, oldestFirst);
    QFETCH(bool, firstNameFirst);
    QFETCH(QString, message);
    QFETCH(QStringList, lines);

    tzkusebniokno z;
    zapisnastaveni(oldestFirst, firstNameFirst);
    zapisosoby(persons);
    QVERIFY(z.spust());
    for (const int line : mark)
        z.klikni(line);
    QCOMPARE(z.marked().size(), mark.size());

    if (message.isEmpty()) {
        tcteniokna3 window;
        QTest::keyClick(z->personList, Qt::Key_F7);
        QVERIFY(window.dialog.probehlo());
        QCOMPARE(window.title, QStringLiteral("Porovnání osob"));
        QCOMPARE(window.lines, lines);
    } else {
        tnazpravu box;
        QTest::keyClick(z->personList, Qt::Key_F7);
        QVERIFY(box.probehlo());
        QCOMPARE(box.text(), message);
        QCOMPARE(box.title(), QStringLiteral("rodokal"));
    }
}

void tst_reports::porovnaninemenisoucasnouosobu()
{
    tzkusebniokno z;
    zapisnastaveni(true, false);
    zapisosoby({ novak, mala, noBirthDate });
    z.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    QVERIFY(z.spust());
    // Beran Petr, Malá Eva, Novák Jan: mark the last two, then focus the first.
    z.klikni(1);
    z.klikni(2);
    z.klikni(0);
    z.klikni(0);
    QCOMPARE(z.marked(), (QList<int> { 1, 2 }));
    QCOMPARE(fieldText(z->currentPerson.record.lastName), QStringLiteral("Beran"));

    {
        tcteniokna3 window;
        z->compareAction->trigger();
        QVERIFY(window.dialog.probehlo());
    }
    QCOMPARE(fieldText(z->currentPerson.record.lastName), QStringLiteral("Beran"));
    QCOMPARE(z->birthDateEdit->text(), QString());
}

QTEST_MAIN(tst_reports)
#include "tst_reports.moc"
