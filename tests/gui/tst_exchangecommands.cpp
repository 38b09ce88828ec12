/*
 * Runs the import and export commands of the main window with file names set in advance, so no
 * file dialog has to be operated. Imports go from the chosen files through a preview, which is
 * confirmed or cancelled, to the message bar, the list and sometimes a summary window. Exports are
 * checked by reading the written file back. The handlers for dialogs and message boxes are created
 * before the trigger, because the command runs through its modal windows before it returns. Tests
 * in which nothing may change compare the data file with bytes read beforehand.
 */
#include "store/settings.h"
#include "exchange/gui/exchangecommands.h"
#include "exchange/gui/importpreviewdialog.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "support/gui/textwindowreader.h"
#include "widgets/filedialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace {

// Exports write these in the stored order Novák, Malá, Beran, while the list shows Beran, Malá,
// Novák; the difference lets a test tell the two orders apart.
const PersonSpec novak = person("Jan", "Novák", "12.3.1980", "24.6.");
const PersonSpec mala = person("Eva", "Malá", "17.5.1983");
const PersonSpec beran = person("Petr", "Beran", "2.2.1975");

// Builds a minimal vCard 3.0: Eva, Malá gives "N:Malá;Eva;;;" and "FN:Eva Malá". An empty birthday
// leaves out the BDAY line, and two empty names give a card the import refuses.
QByteArray card(const QByteArray& given, const QByteArray& family, const QByteArray& birthDay)
{
    QByteArray text
        = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + family + ';' + given + ";;;\r\nFN:" + given + ' ' + family + "\r\n";
    if (!birthDay.isEmpty())
        text += "BDAY:" + birthDay + "\r\n";
    return text + "END:VCARD\r\n";
}

// The full names of the cards of an exported file, in file order.
QStringList cardNames(const QByteArray& vCards)
{
    QStringList names;
    const QString text = QString::fromUtf8(vCards);
    // With the multiline option $ matches before the line feed, so the carriage return is matched
    // explicitly and stays out of the captured name.
    static const QRegularExpression fullName(QStringLiteral("^FN:(.*)\r$"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : fullName.globalMatch(text))
        names << match.captured(1);
    return names;
}

QString pathInFolder(const QString& name)
{
    return QDir::current().absoluteFilePath(name);
}

} // namespace

class TestExchangeCommands : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void import_data();
    void import();
    void importOfNothingReadable();
    void previewBeforeStoring();
    void exportVCard_data();
    void exportVCard();
    void exportCalendar();
    void cancelledDialog_data();
    void cancelledDialog();
};

void TestExchangeCommands::cleanup()
{
    // A command that failed before its dialog leaves no names for the next test.
    FileDialog::forgetNextFileNames();
    // Comes last because a failed QVERIFY returns at once and would skip the clearing above.
    QVERIFY(noWindowLeft());
}

void TestExchangeCommands::import_data()
{
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<QString>("line");
    // The first lines expected in the summary window; an empty list means that no such window may
    // open.
    QTest::addColumn<QStringList>("summary");
    QTest::addColumn<QStringList>("entries");
    // First name of the person who must be current after the import.
    QTest::addColumn<QString>("current");

    // The line says it all: no window.
    QTest::newRow("one new person") << QList<QByteArray> { card("Eva", "Malá", "1983-05-17") }
                                    << "Importována 1 osoba" << QStringList {}
                                    << QStringList { "Malá Eva", "Novák Jan" } << "Eva";
    // Both cards stand in one file, so the second is a duplicate of a person who was not in the
    // book when the import began.
    QTest::newRow("one card twice")
        << QList<QByteArray> { card("Petr", "Beran", "1975-02-02") + card("Petr", "Beran", "1975-02-02") }
        << "Importována 1 osoba, 1 duplicita přeskočena" << QStringList {}
        << QStringList { "Beran Petr", "Novák Jan" } << "Petr";
    // A refused card is named with its reason in the summary's window.
    QTest::newRow("several files, a refused card")
        << QList<QByteArray> { card("Eva", "Malá", "1983-05-17"), card("", "", "1975-02-02") }
        << "Importována 1 osoba, 1 vizitka odmítnuta"
        << QStringList { "Vizitky: přidáno 1, aktualizováno 0, beze změny 0, odmítnuto 1.", "Odmítnuta 1 vizitka:" }
        << QStringList { "Malá Eva", "Novák Jan" } << "Eva";
}

void TestExchangeCommands::import()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(QString, line);
    QFETCH(QStringList, summary);
    QFETCH(QStringList, entries);
    QFETCH(QString, current);

    MainWindowFixture program;
    writePersons({ novak });
    QStringList paths;
    for (const QByteArray& contents : files) {
        // The size is read before the path is appended, so the files are named karta1.vcf,
        // karta2.vcf and so on.
        paths << pathInFolder(QStringLiteral("karta%1.vcf").arg(paths.size() + 1));
        writeFileBytes(paths.last(), contents);
    }
    QVERIFY(program.start());
    QCOMPARE(program.entries(), QStringList { "Novák Jan" });

    // Created for every row, so that a summary window nobody expects is noticed as well.
    TextWindowReader window;
    DialogActionOf<ImportPreviewDialog> confirm(
        [](ImportPreviewDialog& d) { d.findChild<QPushButton*>(QStringLiteral("importButton"))->click(); });
    FileDialog::setNextFileNames(paths);
    QVERIFY(program.trigger("importvcard"));
    QVERIFY(confirm.ran());
    // Holds in both directions: the window must open when lines are expected and must not when
    // there are none.
    QCOMPARE(window.dialog.ran(), !summary.isEmpty());
    if (!summary.isEmpty()) {
        QCOMPARE(window.title, QStringLiteral("Import vCard"));
        // A refused card's line names it and its reason after the counts.
        QCOMPARE(window.lines.mid(0, summary.size()), summary);
    }
    const auto* bar = program->findChild<QFrame*>(QStringLiteral("zprava"));
    // The pointer is tested first, so a missing bar fails the test here and is not dereferenced
    // below.
    QVERIFY(bar && bar->isVisible());
    QVERIFY2(bar->findChild<QLabel*>()->text().contains(line), qPrintable(bar->findChild<QLabel*>()->text()));
    QCOMPARE(fieldText(program.session().currentPerson().record.firstName), current);
    QCOMPARE(program.entries(), entries);
    // The stored persons are counted apart from the visible entries, so one stored but not listed
    // would show up.
    QCOMPARE(program.personList().storedCount(), entries.size());
}

// The preview lists each card with what would become of it, a person of
// the book from another file as a duplicate; «Zrušit» stores nothing.
void TestExchangeCommands::previewBeforeStoring()
{
    MainWindowFixture program;
    writePersons({novak});
    const QString phone = pathInFolder(QStringLiteral("telefon.vcf"));
    // Same name and birthday as the person in the book, but with an e-mail address; confirming it
    // stores a second Jan Novák.
    writeFileBytes(phone, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Novák;Jan;;;\r\nBDAY:1980-03-12\r\nEMAIL:jan@example.cz\r\n"
                          "END:VCARD\r\n");
    const QString other = pathInFolder(QStringLiteral("jiny.vcf"));
    // Three cards for three outcomes: a new person, a card without a name, and the Jan just
    // imported, whose address differs only in the case of its letters and must still match.
    writeFileBytes(other, card("Eva", "Malá", "1983-05-17") + card("", "", "1975-02-02")
                              + "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Novák;Jan;;;\r\nBDAY:1980-03-12\r\n"
                                "EMAIL:JAN@example.cz\r\nEND:VCARD\r\n");
    QVERIFY(program.start());
    // The first file's card is a new person: the book's Jan has no e-mail.
    DialogActionOf<ImportPreviewDialog> confirm(
        [](ImportPreviewDialog& d) { d.findChild<QPushButton*>(QStringLiteral("importButton"))->click(); });
    TextWindowReader summary;
    FileDialog::setNextFileNames({phone});
    QVERIFY(program.trigger("importvcard"));
    QVERIFY(confirm.ran());
    // Taken after the first import, which did change the file; the cancelled second one is
    // measured against this state.
    const QByteArray stored = fileBytes(QStringLiteral("database.dat"));

    QStringList rows;
    DialogActionOf<ImportPreviewDialog> cancel([&](ImportPreviewDialog& d) {
        const auto* cards = d.findChild<QTreeWidget*>(QStringLiteral("importCards"));
        // The rows are read while the dialog is open, before the cancel button is pressed, and
        // joined as name and outcome, for example "Eva Malá|nová".
        for (int i = 0; i < cards->topLevelItemCount(); ++i)
            rows << cards->topLevelItem(i)->text(0) + u'|' + cards->topLevelItem(i)->text(1);
        d.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    DialogAction noSummary([](QWidget& w) { w.close(); });
    FileDialog::setNextFileNames({other});
    QVERIFY(program.trigger("importvcard"));
    QVERIFY(cancel.ran());
    // Cancelling the preview ends the command, so no other dialog may follow it.
    QVERIFY(!noSummary.ran());
    // A card without a name is identified by its place in the file, here the second in jiny.vcf.
    QCOMPARE(rows, (QStringList{"Eva Malá|nová", "2. vizitka v souboru jiny.vcf|odmítnuta: Pole se jménem nesmí být prázdné.",
                                "Jan Novák|duplicita"}));
    QCOMPARE(fileBytes(QStringLiteral("database.dat")), stored);
}

void TestExchangeCommands::importOfNothingReadable()
{
    MainWindowFixture program;
    writePersons({ novak });
    const QString path = pathInFolder(QStringLiteral("prazdny.vcf"));
    // The file exists and can be read but holds no card, so the failure comes from its contents.
    writeFileBytes(path, "no cards here\r\n");
    const QByteArray stored = fileBytes(QStringLiteral("database.dat"));
    QVERIFY(program.start());

    MessageBoxAnswer error;
    // Would catch a preview or summary; with no card to show, only the error box may appear.
    DialogAction anyDialog([](QWidget& w) { w.close(); });
    FileDialog::setNextFileNames({ path });
    QVERIFY(program.trigger("importvcard"));
    QVERIFY(error.ran());
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QVERIFY2(!anyDialog.ran(), qPrintable(anyDialog.dialogClass()));
    QCOMPARE(fileBytes(QStringLiteral("database.dat")), stored);
    QCOMPARE(program.entries(), QStringList { "Novák Jan" });
}

void TestExchangeCommands::exportVCard_data()
{
    // Lines to mark, counted from 0 in the list by name.
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("caption");
    // Position of the file type chosen in the save dialog; it decides the vCard version, 3.0 for
    // position 1 and 4.0 for positions 0 and 2.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QByteArray>("version");

    // The list is by name: Beran, Malá, Novák; the file keeps the stored order.
    QTest::newRow("none marked: everybody") << QList<int> {} << QStringList { "Jan Novák", "Eva Malá", "Petr Beran" }
        << "Exportovat všechny osoby (3)" << 0 << QByteArray("4.0");
    QTest::newRow("one marked, for a phone") << QList<int> { 1 } << QStringList { "Eva Malá" }
        << "Exportovat označené osoby (1)" << 1 << QByteArray("3.0");
    QTest::newRow("two marked, any file") << QList<int> { 0, 2 } << QStringList { "Jan Novák", "Petr Beran" }
        << "Exportovat označené osoby (2)" << 2 << QByteArray("4.0");
}

void TestExchangeCommands::exportVCard()
{
    QFETCH(QList<int>, marks);
    QFETCH(QStringList, names);
    QFETCH(QString, caption);
    QFETCH(int, filter);
    QFETCH(QByteArray, version);

    MainWindowFixture program;
    writePersons({ novak, mala, beran });
    QVERIFY(program.start());
    for (int row : marks)
        program.personList().mark(row);
    QCOMPARE(program.marked(), marks);

    // Typed without its suffix.
    const QString path = pathInFolder(QStringLiteral("kontakty"));
    QString line;
    // Connected before the trigger, since the text is reported while the command runs; a later
    // connection would miss it.
    connect(program->findChild<ExchangeCommands*>(), &ExchangeCommands::reported, this,
            [&line](const QString& text) { line = text; });
    FileDialog::setNextFileNames({ path }, filter);
    QVERIFY(program.trigger("exportvcard"));
    QCOMPARE(FileDialog::lastCaption(), caption);
    QCOMPARE(FileDialog::startFolder(), QDir::currentPath());
    // The suffix is added before anything is written, so no file may appear under the name as
    // typed.
    QVERIFY(!QFile::exists(path));
    const QByteArray written = fileBytes(path + QStringLiteral(".vcf"));
    // Counting the card starts and the version lines against the same number shows that each card
    // has the version of the chosen type.
    QCOMPARE(written.count("BEGIN:VCARD\r\n"), names.size());
    QCOMPARE(written.count("VERSION:" + version + "\r\n"), names.size());
    QCOMPARE(cardNames(written), names);
    // One person gives «1 osoba»; the other rows export two or three, which both take «osoby».
    QCOMPARE(line, QStringLiteral("Uloženo do %1.vcf (%2)")
                       .arg(path, names.size() == 1 ? QStringLiteral("1 osoba") : QStringLiteral("%1 osoby").arg(names.size())));
}

void TestExchangeCommands::exportCalendar()
{
    MainWindowFixture program;
    Settings settings;
    settings.birthdayReminderDays = 3;
    settings.nameDayReminderDays = 7;
    // Written before the start, so that the program already loads these reminder days: 3 for
    // birthdays, 7 for name days.
    writeFileBytes(settingsFileName, settingsToBytes(settings));
    // Alarms for the days the person's reminders are on only.
    writePersons(
        { person("Jan", "Novák", "12.3.1980", "24.6.", false, true), person("Eva", "Malá", "17.5.1983", {}, true) });
    QVERIFY(program.start());
    // Marks narrow the vCard export only: a calendar holds everybody.
    program.personList().mark(0);

    const QString path = pathInFolder(QStringLiteral("kalendar.ics"));
    FileDialog::setNextFileNames({ path });
    QVERIFY(program.trigger("exportics"));
    // Two persons are announced although one line is marked.
    QCOMPARE(FileDialog::lastCaption(), QStringLiteral("Exportovat do kalendáře (2 osoby)"));
    // Unfolded, so that a long line split by the writer reads as one.
    const QString text = QString::fromUtf8(fileBytes(path)).replace(QStringLiteral("\r\n "), QString());
    QVERIFY(text.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
    QVERIFY(text.trimmed().endsWith(QStringLiteral("END:VCALENDAR")));
    // Jan has a birthday and a name day, Eva only a birthday: 2 + 1 = 3 events, each repeated
    // yearly.
    QCOMPARE(text.count(QStringLiteral("BEGIN:VEVENT")), 3);
    QCOMPARE(text.count(QStringLiteral("RRULE:FREQ=YEARLY")), 3);
    for (const char* summary :
        { "SUMMARY:Narozeniny: Jan Novák (1980)\r\n", "SUMMARY:Svátek: Jan Novák\r\n",
            "SUMMARY:Narozeniny: Eva Malá (1983)\r\n" })
        QVERIFY2(text.contains(QString::fromUtf8(summary)), summary);
    // The events name their persons by the UIDs of the identity index.
    QCOMPARE(text.count(QStringLiteral("X-RODOKAL-PERSON:urn:uuid:")), 3);
    // Reminders are on for Eva's birthday and Jan's name day, so each lead time occurs once and
    // the event for Jan's birthday carries no alarm.
    QCOMPARE(text.count(QStringLiteral("TRIGGER:-P3D")), 1);
    QCOMPARE(text.count(QStringLiteral("TRIGGER:-P7D")), 1);
    QVERIFY(text.contains(QStringLiteral("DESCRIPTION:Eva Malá má za 3 dny narozeniny")));
}

void TestExchangeCommands::cancelledDialog_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::newRow("import") << QByteArray("importvcard");
    QTest::newRow("vCard export") << QByteArray("exportvcard");
    QTest::newRow("calendar export") << QByteArray("exportics");
}

void TestExchangeCommands::cancelledDialog()
{
    QFETCH(QByteArray, action);

    MainWindowFixture program;
    writePersons({ novak });
    const QByteArray stored = fileBytes(QStringLiteral("database.dat"));
    QVERIFY(program.start());
    // Hidden files are listed too, and only after the start, so a leftover of the command is
    // noticed and files made by the start are not blamed on it.
    const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden);

    // No answers are prepared, because cancelling must not bring up a message.
    MessageBoxes boxes;
    DialogAction anyDialog([](QWidget& w) { w.close(); });
    // An empty list of names stands for a file dialog the user cancelled.
    FileDialog::setNextFileNames({});
    QVERIFY(program.trigger(action.constData()));
    QVERIFY2(!anyDialog.ran(), qPrintable(anyDialog.dialogClass()));
    QVERIFY(boxes.shown().isEmpty());
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(fileBytes(QStringLiteral("database.dat")), stored);
}

QTEST_MAIN(TestExchangeCommands)
#include "tst_exchangecommands.moc"
