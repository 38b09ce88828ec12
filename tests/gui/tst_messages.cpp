/*
 * Checks the title, text, icon and buttons of the application's message boxes, and the answer that
 * a question returns. Such a box blocks its caller until it is closed, so each test creates its
 * MessageBoxAnswer or DialogActionOf helper first, then makes the call, and afterwards reads what
 * the helper recorded. The rows of error_data() and question_data() feed error() and question().
 */
#include "mainwindow/application.h"
#include "support/gui/dialogs.h"
#include "widgets/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installTranslation()); }

    void cleanup() { QVERIFY(noWindowLeft()); }

    void plainMessage()
    {
        MessageBoxAnswer box;
        MessageBox::message(nullptr, QStringLiteral("Chybně zadané datum."));
        QVERIFY(box.ran());
        QCOMPARE(box.title(), QStringLiteral("rodokal"));
        QCOMPARE(box.text(), QStringLiteral("Chybně zadané datum."));
        QCOMPARE(box.icon(), QMessageBox::NoIcon);
        QCOMPARE(box.buttons(), QStringList { QStringLiteral("OK") });
    }

    // A row gives the text passed in and the text the box must show. "disk je plný" needs both
    // repairs and becomes "Disk je plný.", while a text that already ends in a full stop must not
    // get a second one.
    void error_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full stop added") << "Soubor je kratší, než má být"
                                         << "Soubor je kratší, než má být.";
        QTest::newRow("full stop kept") << "Na disku není místo."
                                        << "Na disku není místo.";
        // A bare text of the file layer is the whole message.
        QTest::newRow("capital letter") << "disk je plný"
                                        << "Disk je plný.";
    }

    void error()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        MessageBoxAnswer box;
        MessageBox::error(nullptr, text);
        QVERIFY(box.ran());
        QCOMPARE(box.title(), QStringLiteral("rodokal"));
        QCOMPARE(box.text(), shown);
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QCOMPARE(box.buttons(), QStringList { QStringLiteral("OK") });
    }

    void question_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ano") << QMessageBox::Yes << true;
        QTest::newRow("Ne") << QMessageBox::No << false;
        // Closing the box without choosing must count as no, or Esc would confirm a deletion.
        QTest::newRow("Esc or the close box") << QMessageBox::Cancel << false;
    }

    void question()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, yes);
        MessageBoxAnswer box(answer);
        QCOMPARE(MessageBox::question(nullptr, QStringLiteral("Vymazat označené záznamy?")), yes);
        QVERIFY(box.ran());
        // The comparison is case-sensitive: a question's title has a capital letter, unlike the
        // "rodokal" of message() and error().
        QCOMPARE(box.title(), QStringLiteral("Rodokal"));
        QCOMPARE(box.icon(), QMessageBox::Question);
        QCOMPARE(box.buttons(), (QStringList { QStringLiteral("&Ano"), QStringLiteral("&Ne") }));
        QCOMPARE(box.defaultButton(), QStringLiteral("&Ano"));
    }

    // Without a test's answers the box is shown and waits for the user.
    void shownUntilAnswered()
    {
        // Copied out inside the callback, because the box is finished with by the time question()
        // returns.
        QString text;
        bool modal = false;
        DialogActionOf<QMessageBox> user([&](QMessageBox& box) {
            text = box.text();
            modal = box.isModal();
            box.button(QMessageBox::No)->click();
        });
        QVERIFY(!MessageBox::question(nullptr, QStringLiteral("Vymazat osobu Nováková Jana?")));
        QVERIFY(user.ran());
        QVERIFY(!user.closedByForce());
        QCOMPARE(text, QStringLiteral("Vymazat osobu Nováková Jana?"));
        QVERIFY(modal);
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
