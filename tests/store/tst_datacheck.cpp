/*
 * Writes database.dat files that are whole or damaged in a chosen way, and tests that the store
 * names the damage, still reads the whole records, refuses to write and can repair the file. Small
 * builders turn records into file bytes, and one table of damaged files with the expected message
 * and names feeds the tests of checking, reading, refusing and repairing. A test puts the file in
 * place first and only then calls the current book, whose remembered verdict on the file is part
 * of what is tested. Test rows run in a new working folder of their own, so no file carries over
 * from one to the next.
 */
#include "base/cp1250.h"
#include "support/currentbook.h"
#include "store/database.h"
#include "store/datacheck.h"
#include "base/fileerror.h"
#include "support/failingfilesystem.h"
#include "support/workingdirectory.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The id goes into the first name and both dates, so a record that is lost, swapped or read from
// the wrong place shows in a comparison.
Record person(std::int32_t id)
{
    Record r;
    setFieldText(QStringLiteral("Osoba%1").arg(id), r.firstName);
    setFieldText(u"Malá", r.lastName);
    r.birthDate = 30000 + id;
    r.nameDay = 100 + id;
    r.id = id;
    r.remindBirthday = 1;
    return r;
}

// The file is the records' memory laid end to end with no header, so record n, counted from 1,
// starts at (n - 1) * recordSize and a file's size divided by recordSize gives its record count.
QByteArray bytes(const std::vector<Record>& records)
{
    QByteArray b;
    for (const Record& r : records)
        b.append(reinterpret_cast<const char*>(&r), recordSize);
    return b;
}

// Ids run from 1 without gaps, so each equals its record's place in the file. That is the
// numbering the check demands, and the tests make faults by breaking it.
std::vector<Record> persons(int count)
{
    std::vector<Record> records;
    for (int id = 1; id <= count; ++id)
        records.push_back(person(id));
    return records;
}

// Three persons with one change to the record at `index`.
template<typename Change>
QByteArray threeWith(size_t index, Change change)
{
    std::vector<Record> records = persons(3);
    // The index counts from 0 while the expected messages count from 1: a change at index 1 is
    // reported as the 2nd record. An index above 2 makes at() throw.
    change(records.at(index));
    return bytes(records);
}

QString firstNames(const std::vector<Record>& records)
{
    QStringList names;
    for (const Record& r : records)
        names << fieldText(r.firstName);
    return names.join(u',');
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

class TestDataCheck : public QObject
{
    Q_OBJECT

private:
    // QtTest matches a row's values to the columns by position. The last two columns are both
    // strings, so swapping them would raise no type error and only make the comparisons wrong.
    static void addColumns()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("problem"); // empty for a whole file
        QTest::addColumn<QString>("readable"); // the first names read, in order
    }

    // Each row here must be a damaged file with a problem text: damagedFileIsNotWritten takes
    // these rows alone and requires the check to find damage in each.
    static void addDamagedRows()
    {
        // The 100 extra bytes are less than one record, so two whole records stay readable and
        // only the tail is reported.
        QTest::newRow("cut short") << bytes(persons(2)) + QByteArray(100, 'x')
                                   << "Soubor končí neúplným záznamem." << "Osoba1,Osoba2";
        QTest::newRow("shorter than a record") << QByteArray(300, '\0') << "Soubor končí neúplným záznamem." << "";
        // Only the 2nd record is at fault. The 3rd rightly has id 3, so a single fault is expected
        // and the message carries no total.
        QTest::newRow("ids out of order") << threeWith(1, [](Record& r) { r.id = 3; })
                                          << "2. záznam má číslo osoby 3 místo 2." << "Osoba1,Osoba2,Osoba3";
        QTest::newRow("one id twice") << threeWith(2, [](Record& r) { r.id = 2; })
                                      << "3. záznam má číslo osoby 2 místo 3." << "Osoba1,Osoba2,Osoba3";
        QTest::newRow("last id at the limit")
            << threeWith(2, [](Record& r) { r.id = std::numeric_limits<std::int32_t>::max(); })
            << "3. záznam má číslo osoby 2147483647 místo 3." << "Osoba1,Osoba2,Osoba3";
        QTest::newRow("flag 2") << threeWith(0, [](Record& r) { r.nameDayReminded = 2; })
                                << "1. záznam má v údajích o připomínání hodnotu 2, povolena je jen 0 nebo 1."
                                << "Osoba1,Osoba2,Osoba3";
        QTest::newRow("birth date not a number") << threeWith(1, [](Record& r) { r.birthDate = notANumber; })
                                                 << "2. záznam má neplatné datum narození." << "Osoba1,Osoba2,Osoba3";
        QTest::newRow("name day infinite") << threeWith(2, [](Record& r) { r.nameDay = -infinity; })
                                           << "3. záznam má neplatné datum svátku." << "Osoba1,Osoba2,Osoba3";
        QTest::newRow("birth date after 9999") << threeWith(0, [](Record& r) { r.birthDate = lastDateValue + 1; })
                                               << "1. záznam má neplatné datum narození." << "Osoba1,Osoba2,Osoba3";
        // Beyond the first batch the check reads: the file is judged a batch at a time.
        const auto manyWith = [](auto change) {
            // With 1300 records, index 700 is record 701 and index 1299 is the last one. The
            // message must describe the first fault and count both, so the record number and the
            // total have to carry on from batch to batch.
            std::vector<Record> records = persons(1300);
            change(records);
            return bytes(records);
        };
        QTest::newRow("faults in later batches")
            << manyWith([](std::vector<Record>& records) {
                   records[700].id = 5;
                   records[1299].remindNameDay = 7;
               })
            << "701. záznam má číslo osoby 5 místo 701. Vadných záznamů je celkem 2." << firstNames(persons(1300));
        QTest::newRow("cut short after many batches")
            << manyWith([](std::vector<Record>&) {}) + QByteArray(10, 'x') << "Soubor končí neúplným záznamem."
            << firstNames(persons(1300));
        // Four bytes 0xFF read as the signed id -1. Other fields of these records are invalid too,
        // yet the total is 2: bad records are counted, not bad fields, and a wrong id is named
        // first.
        QTest::newRow("bytes 0xFF") << QByteArray(2 * recordSize, '\xff')
                                    << "1. záznam má číslo osoby -1 místo 1. Vadných záznamů je celkem 2."
                                    << [] {
                                           // The field holds no zero byte, so the name expected is
                                           // the full field length, decoded with the same
                                           // conversion the program uses.
                                           const QString name = fromCp1250(QByteArray(fieldLength, '\xff'));
                                           return name + u',' + name;
                                       }();
    }

private slots:
    // QtTest calls init and cleanup around each data row, not just once for each test function.
    void init() { m_folder = std::make_unique<WorkingDirectory>(); }
    void cleanup() { m_folder.reset(); }

    void checkFindsTheProblem_data()
    {
        addColumns();
        QTest::newRow("whole") << bytes(persons(3)) << QString() << "Osoba1,Osoba2,Osoba3";
        QTest::newRow("empty") << QByteArray() << QString() << "";
        addDamagedRows();
    }

    void checkFindsTheProblem()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        QFETCH(QString, readable);
        writeFileBytes(dataFileName, contents);

        const DataFileCheck check = currentBook().checkDataFile();
        QCOMPARE(check.damaged, !problem.isEmpty());
        // The book must remember the verdict, since later writes are refused because of it.
        QCOMPARE(currentBook().dataFileDamaged(), check.damaged);
        if (check.damaged) {
            QCOMPARE(check.problem, QStringLiteral("Soubor database.dat je poškozený. ") + problem);
            QVERIFY(check.message().startsWith(check.problem));
            QVERIFY(check.message().contains(QStringLiteral("database.poskozeny")));
        } else {
            QVERIFY(check.problem.isEmpty());
        }
        // What can be read is read, without an error.
        QCOMPARE(firstNames(currentBook().readAllRecords()), readable);
        // Integer division drops an incomplete tail: two records and 100 bytes count as 2, and 300
        // bytes count as 0.
        QCOMPARE(check.readableRecords, qint64(contents.size() / recordSize));
    }

    // The start reads the file once, for the list, and takes the check from
    // that read.
    void readingForTheListChecksTheFile_data() { checkFindsTheProblem_data(); }

    void readingForTheListChecksTheFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        writeFileBytes(dataFileName, contents);

        QStringList names;
        currentBook().forEachRecordBatch([&](std::span<const Record> batch) {
            for (const Record& record : batch)
                names << fieldText(record.firstName);
        });
        // No check is asked for before this line, so the verdict can come only from the batch read
        // above. The separate check that follows must then agree with it in text and count.
        const DataFileCheck check = currentBook().lastCheck();
        QCOMPARE(check.damaged, !problem.isEmpty());
        QCOMPARE(check.problem, problem.isEmpty() ? QString() : QStringLiteral("Soubor database.dat je poškozený. ") + problem);
        QCOMPARE(check.readableRecords, qint64(names.size()));
        const DataFileCheck again = currentBook().checkDataFile();
        QCOMPARE(again.problem, check.problem);
        QCOMPARE(again.readableRecords, check.readableRecords);
    }

    void damagedFileIsNotWritten_data()
    {
        addColumns();
        addDamagedRows();
    }

    void damagedFileIsNotWritten()
    {
        QFETCH(QByteArray, contents);
        writeFileBytes(dataFileName, contents);
        // This comes before the writes, so the refusals below are tested with the damage already
        // known. The writes are an append, an overwrite, a save of stored records and a whole-file
        // rewrite, and after all four the file must be unchanged byte for byte.
        QVERIFY(currentBook().checkDataFile().damaged);

        const QString refused = FileError::damaged().message();
        Person newPerson;
        setFieldText(u"Nová", newPerson.record.firstName);
        QCOMPARE(fileErrorMessage([&] { currentBook().savePerson(newPerson); }), refused);
        Person first;
        first.record = person(1);
        QCOMPARE(fileErrorMessage([&] { currentBook().savePerson(first); }), refused);
        QCOMPARE(fileErrorMessage([&] { (void)currentBook().saveStoredRecords({person(1)}); }), refused);
        QCOMPARE(fileErrorMessage([&] { (void)currentBook().rewriteAllRecords(persons(1)); }), refused);
        QCOMPARE(fileBytes(dataFileName), contents);
    }

    // Found by reading alone, as the reminder at login does, without a check at start.
    void damageFoundByReadingStopsWrites()
    {
        const QByteArray contents = threeWith(2, [](Record& r) { r.id = 2; });
        writeFileBytes(dataFileName, contents);
        const std::vector<Record> records = currentBook().readAllRecords();
        // It stands third but carries id 2, so a save that goes by id would land on the second
        // person's record and overwrite someone else.
        Record second = records.at(2); // the second person with id 2
        second.birthdayReminded = 1;
        QCOMPARE(fileErrorMessage([&] { (void)currentBook().saveStoredRecords({second}); }), FileError::damaged().message());
        Person p;
        p.record = second;
        QCOMPARE(fileErrorMessage([&] { currentBook().savePerson(p); }), FileError::damaged().message());
        QCOMPARE(fileBytes(dataFileName), contents);
    }

    // Without a read first, a write looks at the records it relies on.
    void writeFindsTheDamageItReliesOn_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("id"); // 0 appends
        // An append numbers the new person after the last record. Here the last id is the largest
        // a 32-bit integer holds, so adding 1 to it would overflow.
        QTest::newRow("append behind a wrong last id")
            << threeWith(2, [](Record& r) { r.id = std::numeric_limits<std::int32_t>::max(); }) << 0;
        QTest::newRow("append to a cut-short file") << bytes(persons(2)) + QByteArray(10, 'x') << 0;
        // Id 2 belongs in the second place, where the file has a record with id 3. Saving there
        // would replace a different person.
        QTest::newRow("overwrite where another id stands") << threeWith(1, [](Record& r) { r.id = 3; }) << 2;
        QTest::newRow("overwrite a record with a flag 9") << threeWith(1, [](Record& r) { r.remindNameDay = 9; }) << 2;
    }

    void writeFindsTheDamageItReliesOn()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, id);
        writeFileBytes(dataFileName, contents);
        Person p;
        p.record = person(id);
        QCOMPARE(fileErrorMessage([&] { currentBook().savePerson(p); }), FileError::damaged().message());
        QCOMPARE(fileBytes(dataFileName), contents);
        // The refused save must also leave the book knowing of the damage, though nobody asked for
        // a check.
        QVERIFY(currentBook().dataFileDamaged());
    }

    void repairKeepsTheDamagedFileAndRenumbers_data()
    {
        checkFindsTheProblem_data();
    }

    void repairKeepsTheDamagedFileAndRenumbers()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        QFETCH(QString, readable);
        writeFileBytes(dataFileName, contents);
        QCOMPARE(currentBook().checkDataFile().damaged, !problem.isEmpty());

        const WriteResult result = currentBook().repairDataFile();
        QVERIFY(!result.hasWarning());
        // Repairing a whole file must change nothing: the bytes stay the same and no damaged copy
        // appears.
        if (problem.isEmpty()) {
            QCOMPARE(fileBytes(dataFileName), contents);
            QVERIFY(!QFile::exists(damagedCopyFileName));
            return;
        }
        QCOMPARE(fileBytes(damagedCopyFileName), contents);
        QVERIFY(!currentBook().dataFileDamaged());
        QVERIFY(!currentBook().checkDataFile().damaged);
        // A file shorter than one record has nothing to keep, so the test allows for a repair that
        // leaves no database.dat and takes that as an empty list.
        const std::vector<Record> records = currentBook().dataFileExists() ? currentBook().readAllRecords() : std::vector<Record>{};
        QCOMPARE(firstNames(records), readable);
        // Writable again: a new person follows the readable ones.
        Person newPerson;
        setFieldText(u"Nová", newPerson.record.firstName);
        currentBook().savePerson(newPerson);
        // The new id shows that the repair renumbered: three kept records give 4 even where the
        // last id had been 2147483647, and none give 1.
        QCOMPARE(newPerson.record.id, std::int32_t(records.size() + 1));
    }

    void repairMakesFlagsAndDatesValid()
    {
        std::vector<Record> records = persons(2);
        records[0].birthDate = notANumber;
        // A flag that is neither 0 nor 1 becomes 1, so the reminder stays on. Invalid dates become
        // 0, while the valid date beside each of them must survive unchanged.
        records[0].remindNameDay = 0xff;
        records[1].nameDay = 1e300;
        writeFileBytes(dataFileName, bytes(records));
        (void)currentBook().repairDataFile();
        const std::vector<Record> repaired = currentBook().readAllRecords();
        QCOMPARE(repaired.at(0).birthDate, 0.0);
        QCOMPARE(repaired.at(0).remindNameDay, 1);
        QCOMPARE(repaired.at(0).nameDay, records[0].nameDay);
        QCOMPARE(repaired.at(1).nameDay, 0.0);
        QCOMPARE(repaired.at(1).birthDate, records[1].birthDate);
    }

    void datesThatAreNoDatesReadAsNone_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("read");
        QTest::newRow("not a number") << notANumber << 0.0;
        QTest::newRow("infinite") << infinity << 0.0;
        QTest::newRow("minus infinite") << -infinity << 0.0;
        QTest::newRow("huge") << 1e300 << 0.0;
        // Both limits are themselves valid dates: one day outside reads as 0, and the limit itself
        // comes back as it was stored.
        QTest::newRow("before 1.1.0001") << firstDateValue - 1 << 0.0;
        QTest::newRow("after 31.12.9999") << lastDateValue + 1 << 0.0;
        QTest::newRow("1.1.0001") << firstDateValue << firstDateValue;
        QTest::newRow("31.12.9999") << lastDateValue << lastDateValue;
    }

    void datesThatAreNoDatesReadAsNone()
    {
        QFETCH(double, value);
        QFETCH(double, read);
        std::vector<Record> records = persons(1);
        records[0].birthDate = value;
        records[0].nameDay = value;
        writeFileBytes(dataFileName, bytes(records));

        // The same record is read in three ways, as a list, by id and by walking the file, and
        // each must turn an impossible date into 0. The file has one record, so the walk leaves
        // that one in its person.
        const Record all = currentBook().readAllRecords().at(0);
        Person loaded;
        currentBook().loadPerson(loaded, 1);
        Person walked;
        currentBook().forEachRecord(walked, [] {});
        for (const Record& r : {all, loaded.record, walked.record}) {
            QCOMPARE(r.birthDate, read);
            QCOMPARE(r.nameDay, read);
        }
    }

    // Another copy of the program repaired the file meanwhile.
    void repairedFileIsWritableAgain()
    {
        writeFileBytes(dataFileName, bytes(persons(2)) + "xx");
        QVERIFY(currentBook().checkDataFile().damaged);
        // The book still remembers the damage when the file is replaced, and no check is made
        // before the save. The save must therefore judge the file anew, and appending after two
        // persons gives id 3.
        writeFileBytes(dataFileName, bytes(persons(2)));
        Person newPerson;
        setFieldText(u"Nová", newPerson.record.firstName);
        currentBook().savePerson(newPerson);
        QCOMPARE(newPerson.record.id, 3);
    }

private:
    std::unique_ptr<WorkingDirectory> m_folder;
};

// The tests need no window system. The moc file is included below because the class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDataCheck)
#include "tst_datacheck.moc"
