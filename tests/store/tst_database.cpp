/*
 * Checks the data file at byte level: how text and records are laid out, how persons are appended
 * or overwritten, and what is refused. The tests build a file in a temporary folder, either
 * through savePerson or from raw bytes, act through currentBook(), then compare the file with the
 * bytes expected. A refused write must leave the file exactly as it was, so these tests compare it
 * before and after. FailingFileSystem stands in for the disk where calls are counted or a write
 * has to fail.
 */
#include "base/fileerror.h"
#include "support/currentbook.h"
#include "store/database.h"
#include "support/workingdirectory.h"
#include "support/failingfilesystem.h"

#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {

// The id stays 0, which makes savePerson append the person as a new one.
Person person(const QString& name, const QString& lastName, double date = 0)
{
    Person subject;
    setFieldText(name, subject.record.firstName);
    setFieldText(lastName, subject.record.lastName);
    subject.record.birthDate = date;
    return subject;
}

// Stores `count` persons named P1, P2, … and gives back the file's bytes.
QByteArray storeNumbered(int count)
{
    for (int i = 1; i <= count; ++i) {
        // The birth date carries the number as well: P3 gets 30003, which shows later whose record
        // was read.
        Person subject = person(QStringLiteral("P%1").arg(i), QStringLiteral("Prijmeni"), 30000 + i);
        currentBook().savePerson(subject);
    }
    return fileBytes(dataFileName);
}

// A file of `count` persons, read back as the reminder list would.
std::vector<Record> readAllRecordsOf(int count)
{
    // The bytes are put together here and written in one go, since saving 1200 persons one by one
    // would be slow. The read at the end also shows the book the new file before a test saves into
    // it.
    QByteArray b;
    for (int i = 1; i <= count; ++i) {
        Record r = person(QStringLiteral("P%1").arg(i), QStringLiteral("Prijmeni"), 30000 + i).record;
        r.id = i;
        b.append(reinterpret_cast<const char*>(&r), recordSize);
    }
    writeFileBytes(dataFileName, b);
    return currentBook().readAllRecords();
}

QByteArray recordBytes(const std::vector<Record>& records)
{
    QByteArray b;
    for (const Record& r : records)
        b.append(reinterpret_cast<const char*>(&r), recordSize);
    return b;
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void textFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("back");
        QTest::addColumn<int>("nul"); // zero bytes at the end of the field
        QTest::newRow("empty") << QString() << QString() << 50;
        QTest::newRow("49 characters") << QString(49, u'x') << QString(49, u'x') << 1;
        // Each character takes one byte of the 50-byte field, so 50 of them leave no room for a
        // zero, and reading must stop at the field's end by itself.
        QTest::newRow("50 characters, no terminator") << QString(50, u'ž') << QString(50, u'ž') << 0;
        QTest::newRow("longer text is cut at 50") << QString(60, u'y') << QString(50, u'y') << 0;
    }
    void textFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, back);
        QFETCH(int, nul);
        TextField field;
        // Filled with a nonzero byte first, so the count below shows that the rest of the field
        // was cleared and not left with old content.
        std::memset(field, 0x55, fieldLength);
        setFieldText(text, field);
        QCOMPARE(fieldText(field), back);
        int found = 0;
        // Counts back from the end to the first nonzero byte: 49 letters give 1, 60 letters cut to
        // 50 give 0.
        for (int i = fieldLength - 1; i >= 0 && field[i] == 0; --i)
            ++found;
        QCOMPARE(found, nul);
    }

    void textThatCannotBeStoredIsRefused()
    {
        TextField field{};
        // The letter ø has no place in the stored character set. The call throws rather than
        // storing some other character for it.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, setFieldText(QStringLiteral("Bjørn"), field));
    }

    // Fixes the offsets existing files depend on: first name at 0, last name at 50, town at 150,
    // birth date at 400, id at 408, four flag bytes from 412 and name day at 416, 424 bytes in
    // all. Moving or resizing a field of Record would make those files unreadable.
    void recordLayout()
    {
        WorkingDirectory folder;
        Person subject = person(QStringLiteral("Jan"), QStringLiteral("Novák"), 29292);
        setFieldText(QStringLiteral("Praha"), subject.record.town);
        subject.record.remindBirthday = 1;
        subject.record.nameDayReminded = 1;
        // Days are counted from 30.12.1899: 1.1.1900 is 2, and 24.6. comes 174 days later, which
        // gives 176.
        subject.record.nameDay = 176; // 24.6.1900
        currentBook().savePerson(subject);
        const QByteArray b = fileBytes(dataFileName);
        QCOMPARE(b.size(), 424);
        QCOMPARE(b.mid(0, 4), QByteArray("Jan\0", 4));
        QCOMPARE(b.mid(50, 6), QByteArray("Nov\xE1k\0", 6));
        QCOMPARE(b.mid(150, 5), QByteArray("Praha"));
        double date;
        // Copied out because a byte array promises no alignment for a double.
        std::memcpy(&date, b.constData() + 400, 8);
        QCOMPARE(date, 29292.0);
        QCOMPARE(b.mid(408, 4), QByteArray("\x01\0\0\0", 4));
        // The first flag byte is remindBirthday and the last is nameDayReminded; the two between
        // them stay 0.
        QCOMPARE(b.mid(412, 4), QByteArray("\x01\0\0\x01", 4));
        double nameDay;
        std::memcpy(&nameDay, b.constData() + 416, 8);
        QCOMPARE(nameDay, 176.0);
    }

    void newPersonsGetTheNextId()
    {
        WorkingDirectory folder;
        const QByteArray b = storeNumbered(3);
        QCOMPARE(b.size(), 3 * 424);
        Person subject;
        for (int id = 1; id <= 3; ++id) {
            currentBook().loadPerson(subject, id);
            QCOMPARE(subject.record.id, id);
            QCOMPARE(fieldText(subject.record.firstName), QStringLiteral("P%1").arg(id));
        }
    }

    // With no records in the file the id 7 the person brings along is not looked up. It is
    // replaced by 1 and the person is appended.
    void personIntoEmptyFileBecomesIdOne()
    {
        WorkingDirectory folder;
        writeFileBytes(dataFileName, {});
        Person subject = person(QStringLiteral("Eva"), QStringLiteral("Malá"));
        subject.record.id = 7;
        currentBook().savePerson(subject);
        QCOMPARE(subject.record.id, 1);
        QCOMPARE(fileBytes(dataFileName).size(), 424);
    }

    void storedPersonIsOverwrittenInPlace()
    {
        WorkingDirectory folder;
        const QByteArray before = storeNumbered(3);
        Person subject;
        currentBook().loadPerson(subject, 2);
        setFieldText(QStringLiteral("Zmena"), subject.record.firstName);
        currentBook().savePerson(subject);
        const QByteArray after = fileBytes(dataFileName);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(424), before.left(424));
        // Record 2 takes bytes 424 to 847, so the comparison before it and this one from 848 on
        // cover its neighbours.
        QCOMPARE(after.mid(848), before.mid(848));
        QCOMPARE(after.mid(424, 5), QByteArray("Zmena"));
    }

    // Unlike in an empty file, an id that is set but not stored is an error here, not a new
    // person.
    void unknownIdIsNotWritten()
    {
        WorkingDirectory folder;
        const QByteArray before = storeNumbered(2);
        Person subject = person(QStringLiteral("X"), QStringLiteral("Y"));
        subject.record.id = 9;
        QVERIFY(!fileErrorMessage([&] { currentBook().savePerson(subject); }).isEmpty());
        QCOMPARE(fileBytes(dataFileName), before);
    }

    // A missing id raises no error. The buffer keeps the last record read, here id 3 with birth
    // date 30003, with both names emptied. A caller must therefore look at the names, or ask
    // recordIndexOf for -1, before using the person.
    void missingIdLeavesLastRecordWithoutName()
    {
        WorkingDirectory folder;
        storeNumbered(3);
        Person subject;
        currentBook().loadPerson(subject, 42);
        QVERIFY(fieldText(subject.record.firstName).isEmpty());
        QVERIFY(fieldText(subject.record.lastName).isEmpty());
        QCOMPARE(subject.record.id, 3);
        QCOMPARE(subject.record.birthDate, 30003.0);
        QCOMPARE(currentBook().recordIndexOf(42), -1);
        QCOMPARE(currentBook().recordIndexOf(3), 2);
    }

    void readingAll()
    {
        WorkingDirectory folder;
        storeNumbered(4);
        Person buffer;
        QList<int> ids;
        // The callback gets no argument: each record is read into the same buffer, so whatever
        // must outlast the call has to be copied.
        currentBook().forEachRecord(buffer, [&] { ids << buffer.record.id; });
        QCOMPARE(ids, QList<int>({1, 2, 3, 4}));
        QCOMPARE(currentBook().readAllRecords().size(), size_t(4));
    }

    // An empty file is a valid list of nobody, whereas a missing one is reported as an error.
    void emptyFileHasNoRecords()
    {
        WorkingDirectory folder;
        writeFileBytes(dataFileName, {});
        Person buffer;
        int calls = 0;
        currentBook().forEachRecord(buffer, [&] { ++calls; });
        QCOMPARE(calls, 0);
        QVERIFY(currentBook().readAllRecords().empty());
    }

    void cutShortFileIsReadAsFarAsItGoesAndNotWritten()
    {
        WorkingDirectory folder;
        const QByteArray b = storeNumbered(2);
        // 948 bytes are two whole records and 100 bytes over. Reading stops after the second
        // record, and an append is refused, since it would start at an offset that is no multiple
        // of 424.
        writeFileBytes(dataFileName, b + QByteArray(100, 'x'));
        Person buffer;
        int calls = 0;
        currentBook().forEachRecord(buffer, [&] { ++calls; });
        QCOMPARE(calls, 2);
        QCOMPARE(currentBook().readAllRecords().size(), size_t(2));
        Person newPerson = person(QStringLiteral("Nový"), QString());
        QCOMPARE(fileErrorMessage([&] { currentBook().savePerson(newPerson); }), FileError::damaged().message());
        QCOMPARE(fileBytes(dataFileName).size(), 2 * 424 + 100);
    }

    // The ids are 1..N in file order, so the record of an id is read
    // directly: saving the last person costs what saving the first does.
    void inPlaceSaveReadsOnlyItsOwnRecord()
    {
        WorkingDirectory folder;
        storeNumbered(50);
        QList<int> calls;
        for (const int id : {1, 50}) {
            Person subject;
            currentBook().loadPerson(subject, id);
            // Created after the load and anew for each id, so it counts the calls of one save. If
            // the save walked through the file, id 50 would need more calls than id 1.
            FailingFileSystem disk;
            currentBook().savePerson(subject);
            calls << disk.callCount();
        }
        QCOMPARE(calls.at(1), calls.at(0));
    }

    // P3 is loaded as id 3, then the file is replaced by one in which P3 is id 2. The id then fits
    // the new file, so a look at the ids would find nothing wrong; the save must be refused
    // because the file is not the one last read.
    void personRenumberedByAnotherCopyIsNotOverwritten()
    {
        WorkingDirectory folder;
        storeNumbered(3);
        Person subject;
        currentBook().loadPerson(subject, 3);
        // Another copy deletes person 1: its rewrite renames a new file into place.
        const QByteArray renumbered = [] {
            // Dropping the first 424 bytes removes P1. The loop then writes ids 1 and 2 at offset
            // 408 of the records left.
            QByteArray b = fileBytes(dataFileName).mid(424);
            for (int i = 0; i < 2; ++i) {
                const std::int32_t id = i + 1;
                std::memcpy(b.data() + i * 424 + 408, &id, 4);
            }
            return b;
        }();
        writeFileBytes(QStringLiteral("other.tmp"), renumbered);
        // The rename puts a different file under the old name, unlike a write into the existing
        // one.
        QCOMPARE(std::rename("other.tmp", "database.dat"), 0);
        setFieldText(QStringLiteral("Zmena"), subject.record.firstName);
        subject.record.id = 2; // what the stale list would now call the person
        QCOMPARE(fileErrorMessage([&] { currentBook().savePerson(subject); }), FileError::changedMeanwhile().message());
        QCOMPARE(fileBytes(dataFileName), renumbered);
        // Once the list has been read again, saving works.
        QCOMPARE(currentBook().readAllRecords().size(), size_t(2));
        currentBook().savePerson(subject);
        QCOMPARE(fileBytes(dataFileName).mid(424, 5), QByteArray("Zmena"));
    }

    void secondWriterWaitsForTheFirst()
    {
        WorkingDirectory folder;
        const QByteArray before = storeNumbered(2);
        const auto held = diskFileSystem().lock(lockFileName);
        // The wait is set to zero so that the held lock is reported at once. It is put back before
        // the first comparison, because a failing QCOMPARE leaves the function and later tests
        // would run with no wait.
        const auto wait = lockWait();
        setLockWait(std::chrono::milliseconds(0));
        Person newPerson = person(QStringLiteral("Nový"), QString());
        const QString text = fileErrorMessage([&] { currentBook().savePerson(newPerson); });
        setLockWait(wait);
        QCOMPARE(text, FileError::busy().message());
        QCOMPARE(fileBytes(dataFileName), before);
        QCOMPARE(currentBook().readAllRecords().size(), size_t(2)); // reading needs no lock
    }

    // The two rows take the two ways of writing: a few records go in place under a journal, a
    // large share of them goes through a rewrite of the whole file. The ids 4 and 2 are out of
    // file order on purpose.
    void storedRecordsAreWrittenAtTheirPlaces_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("two of five, journaled") << 5 << QList<int>{4, 2};
        QTest::newRow("all of 1200, rewritten") << 1200 << [] {
            QList<int> all;
            for (int id = 1; id <= 1200; ++id)
                all << id;
            return all;
        }();
    }
    void storedRecordsAreWrittenAtTheirPlaces()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, ids);
        WorkingDirectory folder;
        std::vector<Record> records = readAllRecordsOf(count);
        std::vector<Record> changed;
        for (const int id : ids) {
            // Id n sits at index n - 1. The change goes into both the list to save and the full
            // list, and the latter then gives the bytes expected on disk.
            Record r = records.at(size_t(id - 1));
            r.birthdayReminded = 1;
            setFieldText(QStringLiteral("Změna%1").arg(id), r.town);
            changed.push_back(r);
            records[size_t(id - 1)] = r;
        }
        const WriteResult result = currentBook().saveStoredRecords(changed);
        QVERIFY(!result.hasWarning());
        QCOMPARE(fileBytes(dataFileName), recordBytes(records));
        // Both ways use a helper file, the journal or the temporary one, and neither may remain
        // after success.
        QVERIFY(!QFile::exists(journalFileName));
        QVERIFY(!QFile::exists(temporaryFileName));
        // Flags are no reason to replace the backup of the last deletion.
        QVERIFY(!QFile::exists(backupFileName));
    }

    // One bad id refuses the whole call. In the first row id 2 is fine and 9 is not, yet record 2
    // must stay unwritten as well.
    void storedRecordsMustBeStoredOnce_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("an id beyond the file") << QList<int>{2, 9};
        QTest::newRow("an id twice") << QList<int>{2, 3, 2};
        QTest::newRow("id 0") << QList<int>{0};
    }
    void storedRecordsMustBeStoredOnce()
    {
        QFETCH(QList<int>, ids);
        WorkingDirectory folder;
        const std::vector<Record> records = readAllRecordsOf(3);
        const QByteArray before = fileBytes(dataFileName);
        std::vector<Record> changed;
        for (const int id : ids) {
            // Ids 0 and 9 have no record to copy, and at() would throw for them, so they get an
            // empty one with the id set.
            Record r = id >= 1 && id <= 3 ? records.at(size_t(id - 1)) : Record{};
            r.id = id;
            r.nameDayReminded = 1;
            changed.push_back(r);
        }
        QVERIFY(!fileErrorMessage([&] { (void)currentBook().saveStoredRecords(changed); }).isEmpty());
        QCOMPARE(fileBytes(dataFileName), before);
    }

    void failedAppendLeavesTheFileAsItWas()
    {
        WorkingDirectory folder;
        const QByteArray before = storeNumbered(2);
        FailingFileSystem disk;
        // Set up after the two persons are stored, so the first write to fail is that of the new
        // one.
        disk.failAtWrite(1);
        Person newPerson = person(QStringLiteral("Nový"), QString());
        QCOMPARE(fileErrorMessage([&] { currentBook().savePerson(newPerson); }), QStringLiteral("disk je plný"));
        QCOMPARE(fileBytes(dataFileName), before);
    }

    void missingFileIsReported()
    {
        WorkingDirectory folder;
        Person subject;
        QVERIFY(!currentBook().dataFileExists());
        QCOMPARE(fileErrorMessage([&] { currentBook().loadPerson(subject, 1); }), QStringLiteral("soubor neexistuje"));
        QCOMPARE(fileErrorMessage([&] { (void)currentBook().readAllRecords(); }), QStringLiteral("soubor neexistuje"));
    }

    void unreadableFileIsAccessDenied()
    {
        // File permissions do not stop root, so the read would succeed and the test would fail for
        // no reason.
        if (geteuid() == 0)
            QSKIP("root reads any file");
        WorkingDirectory folder;
        storeNumbered(1);
        // Taken away after the save, which needs to read the file itself.
        QFile::setPermissions(dataFileName, QFileDevice::WriteOwner);
        QCOMPARE(fileErrorMessage([&] { (void)currentBook().readAllRecords(); }), QStringLiteral("přístup odepřen"));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
