/*
 * Checks the message boxes declared in messages.h by what they show: title, text, icon and
 * buttons. A tnazpravu object is made before the call under test, and after the call it is asked
 * whether a box ran and what it held. For the yes/no question it is also given the button to
 * answer with.
 */
#include "mainwindow/application.h"
#include "mainwindow/messages.h"
#include "support/gui/dialogy.h"

#include <QApplication>
#include <QTest>

class tst_zpravy : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; if it fails, Qt Test runs none of them.
    void initTestCase() { QVERIFY(installTranslation()); }

    // Runs after each test and data row. Leftover top-level widgets are tolerated, but not one
    // that is still modal.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget()); }

    void zprava_prosta()
    {
        tnazpravu box;
        message(nullptr, QStringLiteral("Chybně zadané datum."));
        QVERIFY(box.probehlo());
        QCOMPARE(box.title(), QStringLiteral("rodokal"));
        QCOMPARE(box.text(), QStringLiteral("Chybně zadané datum."));
        QCOMPARE(box.icon(), QMessageBox::NoIcon);
        QCOMPARE(box.buttons(), QStringList { QStringLiteral("OK") });
    }

    void chybovazprava_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zobrazeno");
        QTest::newRow("full stop added") << "Read beyond end of file"
                                         << "Read beyond end of file.";
        QTest::newRow("full stop kept") << "No space left on device."
                                        << "No space left on device.";
    }

    void showError()
    {
        QFETCH(QString, text);
        QFETCH(QString, zobrazeno);
        tnazpravu box;
        ::showError(nullptr, text);
        QVERIFY(box.probehlo());
        QCOMPARE(box.title(), QStringLiteral("rodokal"));
        QCOMPARE(box.text(), zobrazeno);
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QCOMPARE(box.buttons(), QStringList { QStringLiteral("OK") });
    }

    void otazka_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("ano");
        QTest::newRow("Ano") << QMessageBox::Yes << true;
        QTest::newRow("Ne") << QMessageBox::No << false;
        // Cancel is not one of the two buttons offered, so this row fixes that leaving the box
        // without a choice counts as no.
        QTest::newRow("Esc or the close box") << QMessageBox::Cancel << false;
    }

    void question()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, ano);
        tnazpravu box(answer);
        // The leading :: is needed, as the slot of the same name hides the global function.
        QCOMPARE(::question(nullptr, QStringLiteral("Vymazat označené záznamy?")), ano);
        QVERIFY(box.probehlo());
        QCOMPARE(box.title(), QStringLiteral("Rodokal"));
        QCOMPARE(box.icon(), QMessageBox::Question);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(box.buttons(), (QStringList { QStringLiteral("&Ano"), QStringLiteral("&Ne") }));
        QCOMPARE(box.defaultButton(), QStringLiteral("&Ano"));
    }
};

QTEST_MAIN(tst_zpravy)
#include "tst_zpravy.moc"
