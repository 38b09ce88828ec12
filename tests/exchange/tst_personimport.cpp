/*
 * Checks what an import of vCards leaves in the address book and what it tells the user. Cards go
 * in through importVCardFiles or through a PersonImport, which first collects them and then either
 * previews or commits them; the stored records are compared as text rows and the data file as
 * bytes. One group of tests covers which person a card belongs to, another makes the file layer
 * fail and expects the book as it was before or, past a certain point, the whole import. The rest
 * is about the wording of errors and summaries.
 */
#include "calendar/date.h"
#include "support/currentbook.h"
#include "exchange/personimport.h"
#include "recordtable.h"
#include "store/addressbook.h"
#include "store/database.h"
#include "base/fileerror.h"
#include "support/failingfilesystem.h"
#include "support/workingdirectory.h"

#include <QDir>
#include <QTest>

namespace {
// Dates of birth are judged against this day, not against the clock: one fixture card holds a
// birth date still to come, which would stop being one as time went on.
const Day workingDate = makeDate(2026, 12, 14);

// Sorted by name because persons are numbered in the order in which their cards are read; any
// other order would shift the ids in the expected rows. A new fixture file in the middle of the
// alphabet shifts them as well.
QStringList fixtureFiles()
{
    const QDir folder(QStringLiteral(EXCHANGE_FIXTURES_DIR));
    QStringList paths;
    for (const QString& name : folder.entryList({ QStringLiteral("*.vcf") }, QDir::Files, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

// Puts persons into the book without an import, so they have no card or UID attached. The file is
// the plain sequence of records, recordSize bytes each.
void writeRecords(const std::vector<Record>& records)
{
    writeFileBytes(dataFileName,
        QByteArray(reinterpret_cast<const char*>(records.data()), static_cast<qsizetype>(records.size()) * recordSize));
}

// The 25 added persons and the one unchanged card make up the 26 cards read. A person has one line
// however many fields were touched, with the notes joined by semicolons, and is named as on the
// card, not as rewritten for the record.
const QString fixtureSummary = QStringLiteral(
    "Vizitky: přidáno 25, aktualizováno 0, beze změny 1, odmítnuto 0.\n"
    "Při převzetí upraveno 9 osob:\n"
    "  Praděd Ignác: datum narození nelze přečíst, vynecháno.\n"
    "  Květoslava Šťastná: datum narození nelze přečíst, vynecháno.\n"
    "  Пётр Ильич Чайковский: pole Jméno přepsáno do latinky; pole Příjmení přepsáno do latinky.\n"
    "  José Ñúñez: v poli Příjmení nahrazeny znaky, které nelze uložit.\n"
    "  Thị Ánh Nguyễn: v poli Jméno nahrazeny znaky, které nelze uložit; v poli Příjmení nahrazeny znaky, které nelze uložit.\n"
    "  Anna Dlouhá: pole Ulice a číslo domu zkráceno na 50 znaků.\n"
    "  Eva Chybná: pole E-mail vynecháno (chybná e-mailová adresa).\n"
    "  Dítě Budoucí: pole Datum narození vynecháno (zadané datum narození se vztahuje k budoucnosti).\n"
    "  Σωκράτης: pole Jméno přepsáno do latinky.\n");
} // namespace

// The slots with names ending in _data only fill tables; each of their rows is a separate run of
// the test that follows, which starts with an empty folder of its own.
class tst_PersonImport : public QObject {
    Q_OBJECT

private slots:
    void fixtureFolder_data();
    void fixtureFolder();
    void fixtureFolderSummary();
    void importingTwiceChangesNothing();
    void identityIsTheUidNotTheName();
    void newPersonGetsTheNameDayOfTheCalendar();
    void samePersonFromAnotherFile_data();
    void samePersonFromAnotherFile();
    void previewStoresNothing();
    void failedStoreLeavesTheFileWhole_data();
    void failedStoreLeavesTheFileWhole();
    void everyFailureAmidManyCardsLeavesBeforeOrAfter();
    void nothingRead_data();
    void nothingRead();
    void unreadableFileAmongReadableOnes();
    void summaryText_data();
    void summaryText();
};

// Gives one row per person, so a failure names the person concerned. Several rows show what became
// of values that did not fit: the street of person 17 is cut to exactly 50 characters, and person
// 15 keeps the ú but has ñ replaced by n.
void tst_PersonImport::fixtureFolder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("row");

    // id|given|family|born|name day|street|town|postal code|phone|mobile|e-mail|switches
    const char* const expected[] = {
        "1|Jiří|Dvořák|24.12.||Náměstí Míru 12, 2. patro|Žďár nad Sázavou|591 01||+420-603-123-456|jiri.dvorak@example.cz|0000",
        "2|Ignác||||||||||0000",
        "3|Květoslava|Šťastná|||Žižkova 7|Ústí nad Labem|400 01||603 222 333||0000",
        "4|Karel|Čapek|||||||||0000",
        "5|Josef|Lada|||||||||0000",
        "6|Božena|Němcová|||||||||0000",
        "7|Tomáš|Procházka|15.8.||||||+420 602 000 111|tomas@example.cz|0000",
        "8|Babička||||||||||0000",
        "9|Pjotr|Čajkovskij|7.5.1840||||||||0000",
        "10|Leona|Přestupná|29.2.1984||||||||0000",
        "11|Ludvík|Šťovíček|||||||||0000",
        "12|Jürgen|Müller|||||||||0000",
        "13|Oldřich|Šedivý|||Ke Hradu 5|České Budějovice|370 01||||0000",
        "14|Žofie|Nováková|5.11.1978||Dlouhá 1234/56, vchod ze dvora|Příbram|261 01|+420 321 765 432|+420 777 111 222||0000",
        "15|José|Núnez|1.6.1975||||||||0000",
        "16|Thi Ánh|Nguyen|||||||||0000",
        "17|Anna|Dlouhá|24.12.||Nábřeží Kapitána Jaroše 1000/7, vchod z ulice Duke|Praha|170 00||||0000",
        "18|Bezejmenný||||||||||0000",
        "19|Eva|Chybná|||||||||0000",
        "20|Dítě|Budoucí|||||||||0000",
        "21|Sokratis||||||||||0000",
        "22|Marie|Vybraná|12.3.1980|15.9.|Domácí 2|Olomouc|779 00|+420 541 000 001|+420 731 000 002|marie@doma.cz|1101",
        "23|Petr|Časový|4.7.1965||||||||0000",
        "24|+420 222 333 444|||||||+420 222 333 444|||0000",
        "25|Žofie|Nováková|5.11.1978||||||||0000",
    };
    int index = 0;
    // The index counts from 0 while the ids in the rows start at 1. The name of the row is its
    // second and third field, such as "Jiří|Dvořák".
    for (const char* row : expected) {
        const QString text = QString::fromUtf8(row);
        QTest::newRow(qPrintable(text.section(u'|', 1, 2))) << index++ << text;
    }
}

// The whole folder is imported anew for every row and only one person is looked at. The count is
// compared first, so that a person too many or too few is noticed in each run.
void tst_PersonImport::fixtureFolder()
{
    QFETCH(int, index);
    QFETCH(QString, row);

    const WorkingDirectory folder;
    const ImportSummary summary = importVCardFiles(currentBook(), fixtureFiles(), workingDate);
    const std::vector<Record> records = currentBook().readAllRecords();
    QCOMPARE(qsizetype(records.size()), summary.added);
    // value() gives an empty string past the end, so a missing person fails the comparison instead
    // of reading beyond the list.
    QCOMPARE(rows(records).value(index), row);
}

void tst_PersonImport::fixtureFolderSummary()
{
    const WorkingDirectory folder;
    const ImportSummary summary = importVCardFiles(currentBook(), fixtureFiles(), workingDate);
    QCOMPARE(summary.cardsRead, 26);
    // The leading :: is needed because the class has a slot of the same name, which would hide the
    // free function.
    QCOMPARE(::summaryText(summary), fixtureSummary);
    QCOMPARE(summary.added, 25);
    QVERIFY(!QFile::exists(QStringLiteral("database.tmp")));
}

void tst_PersonImport::importingTwiceChangesNothing()
{
    const WorkingDirectory folder;
    const ImportSummary first = importVCardFiles(currentBook(), fixtureFiles(), workingDate);
    // Both the data file and the rows of the index are noted, since an import writes to the two of
    // them and either could change alone.
    const QByteArray before = fileBytes(dataFileName);
    const auto rowsBefore = currentBook().indexRows();

    const ImportSummary again = importVCardFiles(currentBook(), fixtureFiles(), workingDate);
    QCOMPARE(again.added, 0);
    // No card may count as updated either, not even those whose fields were shortened or rewritten
    // at the first import: the card must be compared in a way that does not take such an
    // adjustment for a change.
    QCOMPARE(again.updated, 0);
    // Every card that was taken finds its person, also the two copies of one card.
    QCOMPARE(again.unchanged, first.added + first.unchanged);
    // With the fixtures the line above means 25 + 1 = 26 unchanged cards. Refused cards leave no
    // person behind, so they are turned down again in the same number.
    QCOMPARE(again.refused.size(), first.refused.size());
    QVERIFY(again.changed.isEmpty());
    QCOMPARE(fileBytes(dataFileName), before);
    QCOMPARE(currentBook().indexRows(), rowsBefore);
}

void tst_PersonImport::identityIsTheUidNotTheName()
{
    const WorkingDirectory folder;
    // This Jan Novák was not made from a card. The cards of the same name below must not be
    // attached to him, so he stays person 1 and the new ones get the ids from 2 on.
    writeRecords({recordOf({.firstName = QStringLiteral("Jan"), .lastName = QStringLiteral("Novák")}, 1)});
    // Wraps the given lines into a card. Each of them has to bring its own CRLF, as END:VCARD is
    // appended directly.
    const auto card = [](const char* lines) {
        return QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\n") + lines + "END:VCARD\r\n";
    };
    PersonImport first(currentBook(), workingDate);
    first.addCards(card("N:Novák;Jan;;;\r\n")                                    // the same card twice
                       + card("N:Novák;Jan;;;\r\n")                              // is one person,
                       + card("N:Novák;Jan;;;\r\nTEL:111\r\n")                   // another card another one,
                       + card("UID:jan-2\r\nN:Novák;Jan;;;\r\nTEL;TYPE=CELL:222\r\n"), // a UID a third one
                   QStringLiteral("karty.vcf"));
    // Four cards make three persons: the second is word for word the first and counts as
    // unchanged, the third differs by a number, and the fourth has a UID.
    const ImportSummary added = first.commit();
    QCOMPARE(added.added, 3);
    QCOMPARE(added.unchanged, 1);
    QCOMPARE(currentBook().identityOf(4)->uid, QStringLiteral("jan-2"));

    // The card of that UID, renamed, with a year and a new number: the same person.
    PersonImport second(currentBook(), workingDate);
    // Nothing but the UID still agrees with the stored person: the first name, the date of birth
    // and the number are all different.
    second.addCards(card("UID:jan-2\r\nN:Novák;Jan Pavel;;;\r\nBDAY:1980-03-12\r\nTEL;TYPE=CELL:333\r\n"),
                    QStringLiteral("karty.vcf"));
    const ImportSummary updated = second.commit();
    QCOMPARE(updated.added, 0);
    QCOMPARE(updated.updated, 1);
    // Only person 4 has changed, and kept the id. The three others of the same surname stay as
    // they were, so the update went by the UID.
    QCOMPARE(rows(currentBook().readAllRecords()),
             QStringList({QStringLiteral("1|Jan|Novák|||||||||0000"), QStringLiteral("2|Jan|Novák|||||||||0000"),
                          QStringLiteral("3|Jan|Novák||||||111|||0000"),
                          QStringLiteral("4|Jan Pavel|Novák|12.3.1980||||||333||0000")}));
    QCOMPARE(currentBook().identityOf(4)->uid, QStringLiteral("jan-2"));
    // The stored card is replaced together with the record. An old card kept beside new fields
    // would bring the former number back at the next export.
    QVERIFY(currentBook().identityOf(4)->card.contains("TEL;TYPE=CELL:333"));
    QCOMPARE(::summaryText(updated).section(u'\n', 0, 0),
             QStringLiteral("Vizitky: přidáno 0, aktualizováno 1, beze změny 0, odmítnuto 0."));
}

void tst_PersonImport::newPersonGetsTheNameDayOfTheCalendar()
{
    const WorkingDirectory folder;
    // The calendar has to be in the folder before the import, which looks the name up there.
    // Without this file a card that names no name day leaves the field empty, as in most of the
    // fixture rows.
    folder.addDataFile(QStringLiteral("svatky.txt"));
    PersonImport import(currentBook(), workingDate);
    import.addCards("BEGIN:VCARD\r\nVERSION:4.0\r\nN:Nová;Jana;;;\r\nEND:VCARD\r\n"
                    "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Nová;Eva;;;\r\nX-RODOKAL-NAMEDAY:--0101\r\nEND:VCARD\r\n",
                    QStringLiteral("karty.vcf"));
    (void)import.commit();
    const QStringList stored = rows(currentBook().readAllRecords());
    // Fields 1 to 4 are the given name, surname, birth date and name day. Jana's day comes from
    // the calendar, while Eva keeps the 1 January written on her card, so the card's own value
    // goes first.
    QCOMPARE(stored.value(0).section(u'|', 1, 4), QStringLiteral("Jana|Nová||24.5."));
    QCOMPARE(stored.value(1).section(u'|', 1, 4), QStringLiteral("Eva|Nová||1.1."));
}

// A card of a person the book holds under no identity of that card: the
// same name (case and diacritics aside) and date of birth and one phone
// (its last nine digits) or e-mail in common make it a duplicate.
void tst_PersonImport::samePersonFromAnotherFile_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("duplicate");
    // The last nine digits of 00420777123456 and of +420 777 123 456 are both 777123456, so the
    // two ways of writing the country code do not matter.
    QTest::newRow("same mobile, written otherwise") << QByteArray("N:NOVAK;jan;;;\r\nBDAY:1980-02-01\r\nTEL:00420777123456\r\n") << true;
    QTest::newRow("same e-mail only") << QByteArray("N:Novák;Jan;;;\r\nBDAY:1980-02-01\r\nEMAIL:Jan.Novak@Example.cz\r\n") << true;
    // From here on each row takes away one of the conditions: the contact, the date, and finally
    // the presence of a date. The rule errs on the side of a second entry, since a person wrongly
    // skipped would be lost without trace.
    QTest::newRow("same name and date, other contacts") << QByteArray("N:Novák;Jan;;;\r\nBDAY:1980-02-01\r\nTEL:602000111\r\n") << false;
    QTest::newRow("same name and contacts, other date") << QByteArray("N:Novák;Jan;;;\r\nBDAY:1981-02-01\r\nTEL:777123456\r\n") << false;
    QTest::newRow("no date of birth") << QByteArray("N:Novák;Jan;;;\r\nTEL:777123456\r\n") << false;
}

void tst_PersonImport::samePersonFromAnotherFile()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, duplicate);
    const WorkingDirectory folder;
    const auto card = [](const QByteArray& lines) { return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n"; };
    PersonImport first(currentBook(), workingDate);
    first.addCards(card("UID:phone-1\r\nN:Novák;Jan;;;\r\nBDAY:1980-02-01\r\nTEL;TYPE=CELL:+420 777 123 456\r\n"
                        "EMAIL:jan.novak@example.cz\r\nEND:VCARD\r\n"),
                   QStringLiteral("telefon.vcf"));
    QCOMPARE(first.commit().added, 1);
    PersonImport second(currentBook(), workingDate);
    // These cards have no UID and differ from the stored one, so they cannot be recognised by
    // identity and the comparison of name, date and contacts has to decide.
    second.addCards(card(lines), QStringLiteral("jiný.vcf"));
    const ImportSummary summary = second.commit();
    // A duplicate is counted apart from the added and the unchanged, and the stored person is not
    // touched by it.
    QCOMPARE(summary.duplicates, duplicate ? 1 : 0);
    QCOMPARE(summary.added, duplicate ? 0 : 1);
    QCOMPARE(currentBook().readAllRecords().size(), duplicate ? size_t(1) : size_t(2));
    // The line about skipped cards follows the line of counts and is expected only where there was
    // a duplicate.
    if (duplicate)
        QCOMPARE(::summaryText(summary).section(u'\n', 1, 1),
                 QStringLiteral("Přeskočena 1 vizitka osob, které už v seznamu jsou (stejné jméno, datum narození a "
                                "telefon nebo e-mail)."));
}

// The preview says what each card would become and stores nothing.
void tst_PersonImport::previewStoresNothing()
{
    const WorkingDirectory folder;
    const auto card = [](const QByteArray& lines) { return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n"; };
    PersonImport first(currentBook(), workingDate);
    first.addCards(card("UID:a\r\nN:Stará;Ema;;;\r\n") + card("N:Malý;Jan;;;\r\nBDAY:1990-05-05\r\nTEL:777000111\r\n"),
                   QStringLiteral("první.vcf"));
    (void)first.commit();
    // Taken after the first import is stored, so that only the preview lies between this and the
    // comparison at the end.
    const QByteArray before = fileBytes(dataFileName);

    PersonImport second(currentBook(), workingDate);
    // One card for each possible outcome. The Malý card has no UID and its number is spaced
    // differently from the stored one, so it is not the same card again but a duplicate of the
    // person.
    second.addCards(card("UID:a\r\nN:Stará;Ema;;;\r\n")                              // as it was
                        + card("UID:a\r\nN:Stará;Emílie;;;\r\n")                     // the same UID, changed
                        + card("N:Malý;Jan;;;\r\nBDAY:1990-05-05\r\nTEL:777 000 111\r\n") // another file's card
                        + card("N:Nový;Petr;;;\r\n")                                  // new
                        + card("FN: \r\nN:;;;;\r\nNOTE:nic\r\n"),                      // no name
                    QStringLiteral("druhý.vcf"));
    // preview() stands in the place of commit(): it has to come to the same decisions about the
    // cards without writing them.
    const ImportSummary preview = second.preview();
    QList<CardOutcome::Kind> kinds;
    for (const CardOutcome& outcome : preview.outcomes)
        kinds.append(outcome.kind);
    using Kind = CardOutcome::Kind;
    // The outcomes keep the order of the cards in the file, which is how a reader of the preview
    // can match them. The indexes 3 and 4 below rely on it.
    QCOMPARE(kinds, (QList<Kind>{Kind::Unchanged, Kind::Updated, Kind::Duplicate, Kind::Added, Kind::Refused}));
    QCOMPARE(preview.outcomes.at(3).name, QStringLiteral("Petr Nový"));
    QVERIFY(!preview.outcomes.at(4).reason.isEmpty());
    QCOMPARE(fileBytes(dataFileName), before);
}

void tst_PersonImport::failedStoreLeavesTheFileWhole_data()
{
    QTest::addColumn<bool>("failRename");
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<QString>("error");

    // Either failure ends in the same message: whether the new file could not be written or could
    // not take the place of the old one, the user still has the former list.
    QTest::newRow("killed before the rename")
        << true << 0 << "Osoby z vizitek nelze uložit (disk je plný), seznam osob zůstal beze změny.";
    QTest::newRow("disk full while writing")
        << false << 1 << "Osoby z vizitek nelze uložit (disk je plný), seznam osob zůstal beze změny.";
}

void tst_PersonImport::failedStoreLeavesTheFileWhole()
{
    QFETCH(bool, failRename);
    QFETCH(int, failingWrite);
    QFETCH(QString, error);

    const WorkingDirectory folder;
    // A person is stored beforehand so that there is something to lose; with an empty book a
    // destroyed file could not be told from an untouched one.
    writeRecords({ recordOf({ .firstName = QStringLiteral("Jan"), .lastName = QStringLiteral("Novák") }, 1) });
    const QByteArray before = fileBytes(dataFileName);

    // Created only now, so that storing the first person and reading the file back are not
    // affected by the failures.
    FailingFileSystem failing;
    failing.failRenames(failRename);
    failing.failAtWrite(failingWrite);
    try {
        (void)importVCardFiles(currentBook(), fixtureFiles(), workingDate);
        // Reached only if nothing was thrown. Without it, an import that swallowed the error would
        // pass.
        QFAIL("the import reported success");
    } catch (const FileError& thrown) {
        QCOMPARE(thrown.message(), error);
    }
    QCOMPARE(fileBytes(dataFileName), before);
    // No temporary file is left; the lock and a backup of the unchanged file may stay.
    QStringList left = QDir().entryList(QDir::Files | QDir::Hidden);
    left.removeAll(lockFileName);
    left.removeAll(backupFileName);
    // Goes by the beginning of the name, because the index may have further files beside it that
    // carry its name with something appended.
    left.removeIf([](const QString& name) { return name.startsWith(indexFileName); });
    QCOMPARE(left, QStringList { dataFileName });
}

namespace {
// More cards than one batch of the new file's writes, each with a UID of its own.
QByteArray manyCards(int count, const QString& prefix)
{
    QByteArray bytes;
    // For the prefix "many" and card 7 this gives the UID "many-7" and the name "many K7". The
    // arg() calls are chained, so the prefix must not contain a place marker itself.
    for (int card = 1; card <= count; ++card)
        bytes += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1-%2\r\nN:K%2;%1;;;\r\nEND:VCARD\r\n")
                     .arg(prefix)
                     .arg(card)
                     .toUtf8();
    return bytes;
}
} // namespace

// The new persons of a large import stream into the new file and their
// identities into the index: a failure at any call of the file layer on
// the way leaves the records and the identities as they were, and a
// failure after the rename all of the import stored.
void tst_PersonImport::everyFailureAmidManyCardsLeavesBeforeOrAfter()
{
    constexpr int stored = 3;
    constexpr int added = 2500;
    // Fails the first call of the file layer, then the second, and so on, with the entire scenario
    // set up again each time. The loop has no upper limit; it ends when an import gets through
    // before reaching the call that is to fail.
    for (int call = 1;; ++call) {
        const WorkingDirectory folder;
        // The first persons also come from cards, so they have identities whose rows in the index
        // can be compared, not just records.
        writeFileBytes(QStringLiteral("stored.vcf"), manyCards(stored, QStringLiteral("stored")));
        (void)importVCardFiles(currentBook(), {QStringLiteral("stored.vcf")}, workingDate);
        writeFileBytes(QStringLiteral("many.vcf"), manyCards(added, QStringLiteral("many")));
        // Both snapshots are taken before failures are switched on; they are what a failed import
        // has to leave behind.
        const QByteArray before = fileBytes(dataFileName);
        const auto rowsBefore = currentBook().indexRows();

        bool failed = false;
        QString failedCall;
        {
            // Lives only in this inner block, so that the recovery and the repeated import below
            // work with a file layer that no longer fails.
            FailingFileSystem failing;
            failing.failAtCall(call, ENOSPC);
            try {
                (void)importVCardFiles(currentBook(), {QStringLiteral("many.vcf")}, workingDate);
            } catch (const FileError& error) {
                failed = true;
                // Two texts are possible, because the failing call may lie in the reading of the
                // cards, where nothing was taken at all, or in the storing of the persons.
                QVERIFY2(error.message().contains(QStringLiteral("seznam osob zůstal beze změny."))
                             || error.message().contains(QStringLiteral("nic nebylo uloženo.")),
                         qPrintable(error.message()));
            }
            // Has to be fetched while the object still exists. It serves as the end condition of
            // the loop and as the text shown when a check fails.
            failedCall = failing.failedCall();
        }
        // An empty name means that the import made fewer calls than the current number, so every
        // call on the way has had its turn.
        if (failedCall.isEmpty())
            break;
        // As the next start finds it.
        closeCurrentBook();
        // The book was closed first, so this starts from what is on the disk and not from anything
        // still held in memory.
        currentBook().recover();
        const auto rows = currentBook().indexRows();
        if (failed) {
            QVERIFY2(fileBytes(dataFileName) == before, qPrintable(failedCall));
            QVERIFY2(rows == rowsBefore, qPrintable(failedCall));
            QVERIFY(!QFile::exists(temporaryFileName));
            // Nothing of the failed import is left to confuse the next one.
            const ImportSummary again = importVCardFiles(currentBook(), {QStringLiteral("many.vcf")}, workingDate);
            // A half-stored identity would show here: its card would be found again and counted as
            // unchanged or updated, and fewer than 2500 would be added.
            QCOMPARE(again.added, added);
            QCOMPARE(currentBook().indexRows().size(), size_t(stored + added));
        } else {
            // A call failed and yet no error was reported, so the new file was already in place.
            // Then nothing may be missing: 3 + 2500 = 2503 identities.
            QVERIFY2(rows.size() == size_t(stored + added), qPrintable(failedCall));
            // The last row pairs the UID "many-2500" with the id 2503, which shows that the
            // numbering goes on from the three stored persons without a gap or a shift.
            QCOMPARE(rows.back(), std::pair(QStringLiteral("many-%1").arg(added), stored + added));
        }
    }
}

void tst_PersonImport::nothingRead_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("problem");

    // A null byte array, as here, means that the test creates no file, while QByteArray("") in the
    // row of the empty file is empty but not null and so does create one.
    QTest::newRow("missing file") << "chybí.vcf" << QByteArray() << "Soubor %1 nelze přečíst: soubor neexistuje.";
    QTest::newRow("a folder") << "složka.vcf" << QByteArray() << "Soubor %1 nelze přečíst: je to složka.";
    QTest::newRow("empty file") << "prázdný.vcf" << QByteArray("") << "V souboru %1 není žádná vizitka.";
    // The closing line of a card without its beginning does not make a card.
    QTest::newRow("no vCard") << "dopis.txt" << QByteArray("Milá Evo,\r\nEND:VCARD\r\n")
                              << "V souboru %1 není žádná vizitka.";
}

void tst_PersonImport::nothingRead()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    QFETCH(QString, problem);

    const WorkingDirectory folder;
    const QString path = QDir(folder.path()).filePath(fileName);
    // The kind of target is read from the name of the row's file: a name starting with "složka"
    // becomes a folder, contents that are not null become a file, and otherwise the path stays
    // missing.
    if (fileName.startsWith(u"složka"))
        QVERIFY(QDir().mkdir(fileName));
    else if (!contents.isNull())
        writeFileBytes(fileName, contents);
    try {
        (void)importVCardFiles(currentBook(), { path }, workingDate);
        QFAIL("the import reported success");
    } catch (const FileError& error) {
        // The message starts with the outcome for the whole import, followed by the problem of the
        // single file with its full path.
        QCOMPARE(error.message(),
            QStringLiteral("Nepodařilo se načíst žádnou vizitku, nic nebylo uloženo.\n") + problem.arg(path));
    }
    // An import that read nothing must not create an empty list either, or a first start could no
    // longer be told from a book without persons.
    QVERIFY(!currentBook().dataFileExists());
}

void tst_PersonImport::unreadableFileAmongReadableOnes()
{
    const WorkingDirectory folder;
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("chybí.vcf"));
    // The missing file comes first, to show that the reading goes on after it. As long as one card
    // is read there is no exception; the problem only appears in the summary.
    const ImportSummary summary
        = importVCardFiles(currentBook(), { missing, QStringLiteral(EXCHANGE_FIXTURES_DIR "/latin2-30.vcf") }, workingDate);
    QCOMPARE(::summaryText(summary),
        QStringLiteral("Vizitky: přidáno 2, aktualizováno 0, beze změny 0, odmítnuto 0.\n"
                       "Soubor %1 nelze přečíst: soubor neexistuje.\n").arg(missing));
    // The count is checked in the book as well, since the summary alone would not prove that the
    // two persons were stored.
    QCOMPARE(currentBook().readAllRecords().size(), size_t(2));
}

void tst_PersonImport::summaryText_data()
{
    QTest::addColumn<ImportSummary>("summary");
    QTest::addColumn<QString>("text");

    // cardsRead is kept equal to the sum of the counts, so that the made-up summary is consistent
    // in itself.
    const auto summary = [](qsizetype added, qsizetype updated, qsizetype unchanged) {
        ImportSummary result;
        result.cardsRead = added + updated + unchanged;
        result.added = added;
        result.updated = updated;
        result.unchanged = unchanged;
        return result;
    };
    QTest::newRow("nothing") << ImportSummary {} << "Vizitky: přidáno 0, aktualizováno 0, beze změny 0, odmítnuto 0.\n";
    QTest::newRow("counts") << summary(3, 1, 5) << "Vizitky: přidáno 3, aktualizováno 1, beze změny 5, odmítnuto 0.\n";
    // The refused cards are added only as notes, with no count set for them; the "odmítnuto 2" in
    // the expected text therefore comes from the length of the list.
    ImportSummary notes = summary(2, 1, 0);
    notes.refused = { { QStringLiteral("Pan X"), QStringLiteral("Vizitka je větší než 10 MB.") },
        { QStringLiteral("2. vizitka v souboru a.vcf"), QStringLiteral("Pole se jménem nesmí být prázdné.") } };
    notes.changed = { { QStringLiteral("Jan"), QStringLiteral("pole E-mail vynecháno (chybná e-mailová adresa).") } };
    // The changed persons come before the refused cards. The Czech wording follows the number:
    // "upravena 1 osoba" here against "upraveno 9 osob" for the fixtures.
    QTest::newRow("refused and changed") << notes
                                         << "Vizitky: přidáno 2, aktualizováno 1, beze změny 0, odmítnuto 2.\n"
                                            "Při převzetí upravena 1 osoba:\n"
                                            "  Jan: pole E-mail vynecháno (chybná e-mailová adresa).\n"
                                            "Odmítnuty 2 vizitky:\n"
                                            "  Pan X: Vizitka je větší než 10 MB.\n"
                                            "  2. vizitka v souboru a.vcf: Pole se jménem nesmí být prázdné.\n";
    ImportSummary unreadable = summary(1, 0, 0);
    // Problems with files are complete sentences already and appear word for word, each on its own
    // line after the counts and without a heading.
    unreadable.fileProblems = { QStringLiteral("Soubor a.vcf nelze přečíst: soubor neexistuje.") };
    QTest::newRow("a file that cannot be read")
        << unreadable << "Vizitky: přidáno 1, aktualizováno 0, beze změny 0, odmítnuto 0.\n"
                         "Soubor a.vcf nelze přečíst: soubor neexistuje.\n";
}

void tst_PersonImport::summaryText()
{
    QFETCH(ImportSummary, summary);
    QFETCH(QString, text);

    QCOMPARE(::summaryText(summary), text);
}

QTEST_GUILESS_MAIN(tst_PersonImport)
#include "tst_personimport.moc"
