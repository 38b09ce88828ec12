#include "mainwindow/application.h"
#include "mainwindow/messages.h"
#include "support/gui/dialogs.h"

#include <QApplication>
#include <QTest>

class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installTranslation()); }

    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget()); }

    void plainMessage()
    {
        MessageBoxAnswer box;
        message(nullptr, QStringLiteral("Chybně zadané datum."));
        QVERIFY(box.ran());
        QCOMPARE(box.title(), QStringLiteral("rodokal"));
        QCOMPARE(box.text(), QStringLiteral("Chybně zadané datum."));
        QCOMPARE(box.icon(), QMessageBox::NoIcon);
        QCOMPARE(box.buttons(), QStringList { QStringLiteral("OK") });
    }

    void showError_data()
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
        MessageBoxAnswer box;
        ::showError(nullptr, text);
        QVERIFY(box.ran());
        QCOMPARE(box.title(), QStringLiteral("rodokal"));
        QCOMPARE(box.text(), zobrazeno);
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QCOMPARE(box.buttons(), QStringList { QStringLiteral("OK") });
    }

    void question_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("ano");
        QTest::newRow("Ano") << QMessageBox::Yes << true;
        QTest::newRow("Ne") << QMessageBox::No << false;
        QTest::newRow("Esc or the close box") << QMessageBox::Cancel << false;
    }

    void question()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, ano);
        MessageBoxAnswer box(answer);
        QCOMPARE(::question(nullptr, QStringLiteral("Vymazat označené záznamy?")), ano);
        QVERIFY(box.ran());
        QCOMPARE(box.title(), QStringLiteral("Rodokal"));
        QCOMPARE(box.icon(), QMessageBox::Question);
        QCOMPARE(box.buttons(), (QStringList { QStringLiteral("&Ano"), QStringLiteral("&Ne") }));
        QCOMPARE(box.defaultButton(), QStringLiteral("&Ano"));
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
