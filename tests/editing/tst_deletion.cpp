/*
 * Checks which persons a deletion applies to, how the question names them and what the deletion
 * leaves on disk. Each test runs in its own working directory, where writePersons() builds a data
 * file with ids 1 to N and deletePersons() then works on currentBook(). The files left behind are
 * compared byte for byte with expected() or with the data file as it was before. Failures come
 * from a FailingFileSystem that lives only in an inner block: a failed write or rename must leave
 * the old file whole, while a failed folder sync only adds a warning.
 */
#include "editing/deletion.h"
#include "support/currentbook.h"
#include "store/database.h"
#include "base/fileerror.h"
#include "support/failingfilesystem.h"
#include "support/workingdirectory.h"

#include <QtTest>

#include <cerrno>

namespace {

// Name, birth date and nameDayReminded all depend on the id, so a record that ends up in the wrong
// place shows even after renumbering. Person 3, for example, is Osoba3 with birth date 27003 and
// nameDayReminded 1.
Record person(std::int32_t id)
{
    Record record;
    setFieldText(QStringLiteral("Osoba%1").arg(id), record.firstName);
    setFieldText(u"Nováková", record.lastName);
    record.birthDate = 27000 + id;
    record.id = id;
    record.remindBirthday = 1;
    record.nameDayReminded = id % 2;
    return record;
}

// The record's memory is taken as its form in the file, so the comparisons cover its raw bytes and
// not just the readable fields.
QByteArray bytes(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), recordSize);
}

// N persons with ids 1..N.
void writePersons(int count)
{
    QByteArray contents;
    for (int id = 1; id <= count; ++id)
        contents += bytes(person(id));
    writeFileBytes(dataFileName, contents);
}

// The file as the survivors must leave it: the former persons in this order,
// numbered 1, 2, … and otherwise unchanged.
QByteArray expected(std::initializer_list<std::int32_t> originalIds)
{
    QByteArray contents;
    std::int32_t newId = 0;
    for (const std::int32_t id : originalIds) {
        // expected({ 1, 3 }) gives Osoba1 with id 1 and Osoba3 with id 2: person() must get the
        // old id, and only the id field is then replaced.
        Record record = person(id);
        record.id = ++newId;
        contents += bytes(record);
    }
    return contents;
}

} // namespace

class TestDeletion : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, so no row sees the files of
    // another.
    void init() { m_folder = std::make_unique<WorkingDirectory>(); }
    void cleanup() { m_folder.reset(); }

    void whoIsDeleted_data();
    void whoIsDeleted();
    void question_data();
    void question();

    void deletion_data();
    void deletion();
    void deletingOnlyPersonRemovesFile();
    void deletingEveryoneRemovesFile();
    void unknownIdLeavesFileAlone();
    void failureLeavesFileWhole_data();
    void failureLeavesFileWhole();
    void unsyncedFolderIsAWarning_data();
    void unsyncedFolderIsAWarning();
    void folderWithoutHardLinks();
    void damagedFileIsNotRewritten();

private:
    std::unique_ptr<WorkingDirectory> m_folder;
};

void TestDeletion::whoIsDeleted_data()
{
    QTest::addColumn<IdList>("marked");
    QTest::addColumn<IdList>("toDelete");

    QTest::newRow("nic označeno: aktuální") << IdList {} << IdList { 3 };
    // The question names the current person, so the current person goes.
    QTest::newRow("jedna označená jiná") << IdList { 5 } << IdList { 3 };
    // With two marks the current person 3 is left out and the marks keep their order; the
    // ascending order comes only in the result of deletePersons().
    QTest::newRow("dvě označené") << IdList { 5, 2 } << IdList { 5, 2 };
}

void TestDeletion::whoIsDeleted()
{
    QFETCH(IdList, marked);
    QFETCH(IdList, toDelete);
    QCOMPARE(personsToDelete(marked, 3), toDelete);
}

void TestDeletion::question_data()
{
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<bool>("firstNameFirst");
    QTest::addColumn<QString>("text");

    const QStringList seven { "Adam Jan", "Bílý Karel", "Cibulka Petr", "Dvořák Ota", "Erben Max", "Fiala Eva",
        "Gott Ivo" };
    QTest::newRow("příjmení první") << QStringList {} << false << "Vymazat osobu Nováková Jana?";
    QTest::newRow("jméno první") << QStringList {} << true << "Vymazat osobu Jana Nováková?";
    QTest::newRow("jedna označená") << QStringList { "Adam Jan" } << false << "Vymazat osobu Nováková Jana?";
    // Czech uses one plural for two to four and another for five or more, hence "označené osoby"
    // here and "označených osob" below.
    QTest::newRow("dvě označené") << seven.first(2) << false << "Vymazat 2 označené osoby?\n\nAdam Jan\nBílý Karel";
    QTest::newRow("čtyři") << seven.first(4) << false
                           << "Vymazat 4 označené osoby?\n\nAdam Jan\nBílý Karel\nCibulka Petr\nDvořák Ota";
    QTest::newRow("pět, všechny jménem") << seven.first(
        5) << false << "Vymazat 5 označených osob?\n\nAdam Jan\nBílý Karel\nCibulka Petr\nDvořák Ota\nErben Max";
    // Five names are the limit: 7 marked persons give five lines and the remaining 7 - 5 = 2 as a
    // count. The name order flag is on here but does not touch the marked names, which arrive as
    // finished text.
    QTest::newRow("sedm, pět jménem")
        << seven << true
        << "Vymazat 7 označených osob?\n\nAdam Jan\nBílý Karel\nCibulka Petr\nDvořák Ota\nErben Max\n… a další 2";
}

void TestDeletion::question()
{
    QFETCH(QStringList, marked);
    QFETCH(bool, firstNameFirst);
    QFETCH(QString, text);

    Record jana;
    setFieldText(u"Jana", jana.firstName);
    setFieldText(u"Nováková", jana.lastName);
    QCOMPARE(deleteQuestion(marked, jana, firstNameFirst), text);
}

void TestDeletion::deletion_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<IdList>("toDelete");
    QTest::addColumn<QByteArray>("remaining");
    QTest::addColumn<IdList>("deleted");

    QTest::newRow("prostřední z pěti") << 5 << IdList { 3 } << expected({ 1, 2, 4, 5 }) << IdList { 3 };
    // The deleted list holds the old ids in ascending order, whatever order was asked for. The
    // survivors 1, 3, 4 and 6 are renumbered 1 to 4.
    QTest::newRow("označené 5 a 2 ze šesti") << 6 << IdList { 5, 2 } << expected({ 1, 3, 4, 6 }) << IdList { 2, 5 };
    QTest::newRow("poslední") << 4 << IdList { 4 } << expected({ 1, 2, 3 }) << IdList { 4 };
    QTest::newRow("první") << 3 << IdList { 1 } << expected({ 2, 3 }) << IdList { 1 };
    QTest::newRow("všichni až na jednoho") << 4 << IdList { 4, 1, 2 } << expected({ 3 }) << IdList { 1, 2, 4 };
}

void TestDeletion::deletion()
{
    QFETCH(int, count);
    QFETCH(IdList, toDelete);
    QFETCH(QByteArray, remaining);
    QFETCH(IdList, deleted);

    writePersons(count);
    const QByteArray original = fileBytes(dataFileName);
    const Deletion deletion = deletePersons(currentBook(), toDelete);
    QCOMPARE(deletion.deleted, deleted);
    QVERIFY(deletion.warning.isEmpty());
    QCOMPARE(fileBytes(dataFileName), remaining);
    QCOMPARE(fileBytes(backupFileName), original);
    QVERIFY(!QFile::exists(temporaryFileName));
}

void TestDeletion::deletingOnlyPersonRemovesFile()
{
    writePersons(1);
    const QByteArray original = fileBytes(dataFileName);
    QCOMPARE(deletePersons(currentBook(), { 1 }).deleted, IdList { 1 });
    // With nobody left the file is removed instead of being left empty; the backup still holds the
    // deleted person.
    QVERIFY(!QFile::exists(dataFileName));
    QCOMPARE(fileBytes(backupFileName), original);
    QVERIFY(!QFile::exists(temporaryFileName));
}

void TestDeletion::deletingEveryoneRemovesFile()
{
    writePersons(3);
    QCOMPARE(deletePersons(currentBook(), { 2, 3, 1 }).deleted, (IdList { 1, 2, 3 }));
    QVERIFY(!QFile::exists(dataFileName));
    QVERIFY(!QFile::exists(temporaryFileName));
}

void TestDeletion::unknownIdLeavesFileAlone()
{
    writePersons(2);
    const QByteArray original = fileBytes(dataFileName);
    // Nothing matches id 9, so there must be no rewrite at all: neither a temporary file nor a
    // backup appears.
    QCOMPARE(deletePersons(currentBook(), { 9 }).deleted, IdList {});
    QCOMPARE(fileBytes(dataFileName), original);
    QVERIFY(!QFile::exists(temporaryFileName));
    QVERIFY(!QFile::exists(backupFileName));
}

void TestDeletion::failureLeavesFileWhole_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("disk plný uprostřed zápisu") << 0 << "disk je plný";
    QTest::newRow("přejmenování selže") << 1 << "disk je plný";
    // Once, a failed look at the file made the deletion silently do nothing.
    QTest::newRow("zjištění souboru selže") << 2 << "chyba čtení nebo zápisu (EIO)";
}

void TestDeletion::failureLeavesFileWhole()
{
    QFETCH(int, failure);
    QFETCH(QString, text);

    writePersons(5);
    const QByteArray original = fileBytes(dataFileName);
    (void)currentBook().readAllRecords();
    {
        // The records were read before this point, so the first counted call belongs to the
        // deletion. The block ends the injected failure before the file is read again for the
        // checks.
        FailingFileSystem disk;
        if (failure == 0)
            disk.failAtWrite(1);
        else if (failure == 1)
            disk.failRenames(true);
        else
            disk.failAtCall(1, EIO);
        try {
            (void)deletePersons(currentBook(), { 2 });
            QFAIL("the failure was not reported");
        } catch (const FileError& error) {
            QCOMPARE(error.message(), text);
        }
    }
    QCOMPARE(fileBytes(dataFileName), original);
    QVERIFY(!QFile::exists(temporaryFileName));
}

// After the rename the persons are gone: a folder that cannot be synced
// makes a warning, never an error that would leave the list showing them.
void TestDeletion::unsyncedFolderIsAWarning_data()
{
    QTest::addColumn<IdList>("ids");
    QTest::addColumn<QByteArray>("remaining");
    QTest::newRow("jedna z pěti") << IdList { 2 } << expected({ 1, 3, 4, 5 });
    QTest::newRow("všechny") << IdList { 1, 2, 3, 4, 5 } << QByteArray();
}

void TestDeletion::unsyncedFolderIsAWarning()
{
    QFETCH(IdList, ids);
    QFETCH(QByteArray, remaining);

    writePersons(5);
    (void)currentBook().readAllRecords();
    Deletion deletion;
    {
        FailingFileSystem disk;
        disk.failEveryCall(QStringLiteral("syncFolder"), EIO);
        deletion = deletePersons(currentBook(), ids);
    }
    QCOMPARE(deletion.deleted, ids);
    QVERIFY(deletion.warning.contains(QStringLiteral("chyba čtení nebo zápisu (EIO)")));
    QCOMPARE(fileBytes(dataFileName), remaining);
}

// A FAT memory stick has no hard links: the backup is a copy.
void TestDeletion::folderWithoutHardLinks()
{
    writePersons(3);
    const QByteArray original = fileBytes(dataFileName);
    (void)currentBook().readAllRecords();
    Deletion deletion;
    {
        FailingFileSystem disk;
        // EPERM is the error link() gives on a file system that does not support hard links. It
        // must not reach the user as an error or a warning.
        disk.failEveryCall(QStringLiteral("link"), EPERM);
        deletion = deletePersons(currentBook(), { 1 });
    }
    QCOMPARE(deletion.deleted, IdList { 1 });
    QVERIFY(deletion.warning.isEmpty());
    QCOMPARE(fileBytes(dataFileName), expected({ 2, 3 }));
    QCOMPARE(fileBytes(backupFileName), original);
}

void TestDeletion::damagedFileIsNotRewritten()
{
    writePersons(3);
    QByteArray damaged = fileBytes(dataFileName);
    // Ids have to match the positions in the file. One byte is changed so that the record at
    // position 3 no longer does.
    damaged[2 * recordSize + 408] = 7; // the third record claims id 7
    writeFileBytes(dataFileName, damaged);
    // The person asked for is record 1, which is intact. The deletion must refuse all the same,
    // since rewriting the file would renumber the damaged record and hide the mismatch.
    QVERIFY_THROWS_EXCEPTION(FileError, (void)deletePersons(currentBook(), { 1 }));
    QCOMPARE(fileBytes(dataFileName), damaged);
}

QTEST_GUILESS_MAIN(TestDeletion)
#include "tst_deletion.moc"
