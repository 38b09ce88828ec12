#include "editing/gui/persondialog.h"
#include "support/gui/dialogcontrols.h"
#include "exchange/gui/importpreviewdialog.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "support/gui/textwindowreader.h"
#include "widgets/filedialog.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QByteArray cyrillicCard = "BEGIN:VCARD\r\n"
                                "VERSION:4.0\r\n"
                                "N:Чайковский;Пётр Ильич;;;\r\n"
                                "FN:Пётр Ильич Чайковский\r\n"
                                "BDAY:18400507\r\n"
                                "END:VCARD\r\n";

// Letters no key of a Czech keyboard gives, as a Russian layout types them.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

} // namespace

// A person imported from a card in Cyrillic: the details show the name as
// the card wrote it beside the Latin one the list shows, and the search
// finds the person by it.
class TestOriginalName : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        FileDialog::forgetNextFileNames();
        QVERIFY(noWindowLeft());
    }

    void detailsShowTheOriginal()
    {
        MainWindowFixture window;
        writePersons({ person("Jan", "Novák", "12.3.1980") });
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("cajkovskij.vcf"));
        writeFileBytes(path, cyrillicCard);
        QVERIFY(window.start());
        const auto* original = window->findChild<QLabel*>(QStringLiteral("puvodniedit"));
        QVERIFY(original);
        const auto caption = window->findChild<QLabel*>(QStringLiteral("puvodnistatic"));
        QVERIFY(caption);
        QCOMPARE(caption->buddy(), original);
        QVERIFY(!original->isVisible());

        TextWindowReader summary;
        DialogActionOf<ImportPreviewDialog> confirm(
            [](ImportPreviewDialog& d) { d.findChild<QPushButton*>(QStringLiteral("importButton"))->click(); });
        FileDialog::setNextFileNames({ path });
        QVERIFY(window.trigger("importvcard"));
        QVERIFY(confirm.ran());
        QVERIFY(summary.dialog.ran());
        QCOMPARE(window.entries(), (QStringList { "Čajkovskij Pjotr Iljič", "Novák Jan" }));

        window.click(0);
        QCOMPARE(window.currentRecord().id, 2);
        QVERIFY(original->isVisible());
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("&Původní zápis"));
        QCOMPARE(original->text(), QStringLiteral("Пётр Ильич Чайковский"));
        QVERIFY(original->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        window.click(1);
        QVERIFY(!original->isVisible());
        QVERIFY(!caption->isVisible());

        // Typed in the original script, the search moves the details to the person it finds.
        typeText(window.field("hledani"), QStringLiteral("чайк"));
        window.settleSearch();
        QCOMPARE(window.entries(), QStringList { "Čajkovskij Pjotr Iljič" });
        QCOMPARE(window.currentRecord().id, 2);
        QCOMPARE(original->text(), QStringLiteral("Пётр Ильич Чайковский"));
        window.field("hledani")->clear();

        // Renamed in Rodokal, the person is no longer the card's transcription.
        window.click(0);
        DialogActionOf<PersonDialog> rename([](PersonDialog& dialog) {
            const PersonDialogControls d(dialog);
            d.firstNameEdit->setText(QStringLiteral("Petr"));
            QTest::mouseClick(d.okButton, Qt::LeftButton);
        });
        QVERIFY(window.trigger("Upravitdaje1"));
        QVERIFY(rename.ran());
        QCOMPARE(window.entries(), (QStringList { "Čajkovskij Petr", "Novák Jan" }));
        QCOMPARE(window.currentRecord().id, 2);
        QVERIFY(!original->isVisible());
        typeText(window.field("hledani"), QStringLiteral("чайк"));
        window.settleSearch();
        QCOMPARE(window.entries(), QStringList {});
    }
};

QTEST_MAIN(TestOriginalName)
#include "tst_originalname.moc"
