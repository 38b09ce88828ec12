/*
 * Checks the text and buttons that replace the person list, first for an empty book and then for a
 * search without a match. Both cases share one label, and the list returns as soon as there is an
 * entry to show.
 */
#include "editing/gui/persondialog.h"
#include "exchange/gui/importpreviewdialog.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "support/gui/textwindowreader.h"
#include "widgets/filedialog.h"

#include <QDir>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

// What stands in place of the person list when it has nothing to show.
class TestEmptyList : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeft()); }

    // A first start: a hint and the two ways to fill the book, each the menu's command.
    void firstStart()
    {
        MainWindowFixture window;
        // No persons are written before the start, which makes this a first start.
        QVERIFY(window.start());
        QVERIFY(!window.list()->isVisible());
        QCOMPARE(
            window->findChild<QLabel*>(QStringLiteral("prazdnytext"))->text(), QStringLiteral("Zatím tu nikdo není."));

        // Rejecting the dialog stores nobody, so the book is still empty when the import button is
        // tried next.
        DialogActionOf<PersonDialog> cancel([](PersonDialog& dialog) { dialog.reject(); });
        window->findChild<QPushButton*>(QStringLiteral("pridatosobu"))->click();
        QVERIFY(cancel.ran());

        const QString path = QDir::current().absoluteFilePath(QStringLiteral("kontakty.vcf"));
        writeFileBytes(path, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Adam;Jan;;;\r\nFN:Jan Adam\r\nEND:VCARD\r\n");
        DialogActionOf<ImportPreviewDialog> confirm(
            [](ImportPreviewDialog& d) { d.findChild<QPushButton*>(QStringLiteral("importButton"))->click(); });
        // Hands the import its file in place of a user's choice. The names are static state of
        // FileDialog, so they are cleared at the end of the test.
        FileDialog::setNextFileNames({ path });
        window->findChild<QPushButton*>(QStringLiteral("importovatvcard"))->click();
        QVERIFY(confirm.ran());
        QVERIFY(window.list()->isVisible());
        // The N field of a vCard puts the family name first, hence "Adam Jan" for Jan Adam.
        QCOMPARE(window.entries(), QStringList { "Adam Jan" });
        FileDialog::forgetNextFileNames();
    }

    void noMatch()
    {
        MainWindowFixture window;
        writePersons({ person("Jan", "Adam") });
        QVERIFY(window.start());
        QVERIFY(window.list()->isVisible());
        QLineEdit* search = window.field("hledani");
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("xyz"));
        // The typed text need not filter the list at once, so the checks wait until the search has
        // settled.
        window.settleSearch();
        QVERIFY(!window.list()->isVisible());
        const auto* text = window->findChild<QLabel*>(QStringLiteral("prazdnytext"));
        QVERIFY(text->isVisible());
        QCOMPARE(text->text(), QStringLiteral("Nikdo neodpovídá „xyz“. Esc zruší hledání."));
        // The book has a person here, so the offer to fill it must stay hidden although the label
        // is shown.
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("pridatosobu"))->isVisible());
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(window.list()->isVisible());
        QVERIFY(!text->isVisible());
        QCOMPARE(window.entries(), QStringList { "Adam Jan" });
    }
};

QTEST_MAIN(TestEmptyList)
#include "tst_emptylist.moc"
