/*
 * Drives AddressBook on real files in a temporary folder and compares three things after each
 * call: the signals sent, the bytes or records on disk, and what the book reads back. Several
 * tests open a second book on the same folder to play another running copy, while one opens two
 * folders to show that books share no state. Ids are places in the file counted from 1, so a
 * delete renumbers those behind it, and much of the checking is about ids that have gone stale
 * that way.
 */
#include "base/fileerror.h"
#include "store/addressbook.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>

// QVariant needs these declarations to carry the types, both for the value<Record>() calls on spy
// arguments and for the IdList columns of the test data.
Q_DECLARE_METATYPE(Record)
Q_DECLARE_METATYPE(IdList)

namespace {

Person named(const QString& firstName, const QString& lastName)
{
    Person person;
    setFieldText(firstName, person.record.firstName);
    setFieldText(lastName, person.record.lastName);
    return person;
}

QStringList firstNames(const std::vector<Record>& records)
{
    QStringList names;
    for (const Record& record : records)
        names << fieldText(record.firstName);
    return names;
}

// The data file is the records back to back with no header, so the vector's memory is already the
// file's content.
QByteArray recordBytes(const std::vector<Record>& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.data()), qsizetype(records.size() * sizeof(Record)));
}

// Waits for the folder watch to report, without a time limit of its own.
void waitFor(const QSignalSpy& spy)
{
    // Sleeps between events instead of spinning. A signal the spy already holds ends the wait at
    // once.
    while (spy.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

// The address book owns one folder and says what changed in it.
class TestAddressBook : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The spies store signal arguments by their registered type, so
    // this has to come before the first spy.
    void initTestCase()
    {
        qRegisterMetaType<Record>();
        qRegisterMetaType<std::vector<Record>>();
        qRegisterMetaType<IdList>();
    }

    void twoFoldersSideBySide()
    {
        const WorkingDirectory home;
        QVERIFY(QDir().mkdir(QStringLiteral("a")) && QDir().mkdir(QStringLiteral("b")));
        // One folder is given relative and one absolute; the relative one must come back as a full
        // path.
        AddressBook first(QStringLiteral("a"));
        AddressBook second(QDir(home.path()).filePath(QStringLiteral("b")));
        QCOMPARE(first.folder(), QDir(home.path()).filePath(QStringLiteral("a")));

        Person jana = named(QStringLiteral("Jana"), QStringLiteral("Nová"));
        Person petr = named(QStringLiteral("Petr"), QStringLiteral("Malý"));
        Person eva = named(QStringLiteral("Eva"), QStringLiteral("Stará"));
        first.savePerson(jana);
        second.savePerson(petr);
        second.savePerson(eva);
        QCOMPARE(firstNames(first.readAllRecords()), QStringList { "Jana" });
        QCOMPARE(firstNames(second.readAllRecords()), (QStringList { "Petr", "Eva" }));
        // Each book knows its own file: a rewrite of one leaves the other
        // writing by its ids, and a damaged file in one refuses only there.
        IdList removed;
        // Petr goes and Eva moves from id 2 to id 1 in folder b, while Jana keeps id 1 in folder
        // a.
        QVERIFY(!second.removePersons({ 1 }, removed).hasWarning());
        // Jana received her id in the first save, so this one overwrites her record instead of
        // adding another.
        jana.record.town[0] = 'X';
        first.savePerson(jana);
        // 100 bytes are no whole number of 424-byte records, which is what marks the file as
        // damaged.
        writeFileBytes(QStringLiteral("b/database.dat"), QByteArray(100, 'x'));
        QVERIFY(second.checkDataFile().damaged);
        QVERIFY(!first.checkDataFile().damaged);
        QVERIFY(second.dataFileDamaged() && !first.dataFileDamaged());
        // A repair is a new file to read, also for a book that had not yet
        // found the damage; a whole file stays as it is.
        AddressBook repairing(QStringLiteral("b"));
        // The spies are attached after the damage was made and found, so they count what the
        // repairs alone announce.
        QSignalSpy firstReset(&first, &AddressBook::reset);
        QSignalSpy repairedReset(&repairing, &AddressBook::reset);
        QVERIFY(!first.repairDataFile().hasWarning());
        QVERIFY(!repairing.repairDataFile().hasWarning());
        QCOMPARE(firstReset.count(), 0);
        QCOMPARE(repairedReset.count(), 1);
        // The repair leaves a file of this name beside the new data file.
        QVERIFY(QFile::exists(QStringLiteral("b/database.poskozeny")));
        Settings changed;
        changed.firstNameFirst = true;
        QVERIFY(!first.saveSettings(changed).hasWarning());
        QCOMPARE(first.loadSettings(), changed);
        QCOMPARE(second.loadSettings(), Settings {});
        QVERIFY(QFile::exists(QStringLiteral("a/rodokal.kfg")));
        // Settings go to the book's own folder, not to the directory the program runs in.
        QVERIFY(!QFile::exists(QStringLiteral("rodokal.kfg")));
    }

    void writesSayWhatChanged()
    {
        const WorkingDirectory folder;
        AddressBook book(folder.path());
        QSignalSpy added(&book, &AddressBook::personsAdded);
        QSignalSpy changed(&book, &AddressBook::personChanged);
        QSignalSpy removed(&book, &AddressBook::personsRemoved);
        QSignalSpy reset(&book, &AddressBook::reset);

        Person jana = named(QStringLiteral("Jana"), QStringLiteral("Nová"));
        Person petr = named(QStringLiteral("Petr"), QStringLiteral("Malý"));
        book.savePerson(jana);
        book.savePerson(petr);
        QCOMPARE(added.count(), 2);
        // The announced record already carries its new id: Petr is the second person saved, so 2.
        QCOMPARE(added.at(1).at(0).value<std::vector<Record>>().front().id, 2);

        // Copied after the save, so it holds id 2 and equals what is on disk. The signal carries
        // the new record first and the previous one second, and the latter must match this copy in
        // all bytes.
        const Record before = petr.record;
        setFieldText(QStringLiteral("Pavel"), petr.record.firstName);
        book.savePerson(petr);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fieldText(changed.at(0).at(0).value<Record>().firstName), QStringLiteral("Pavel"));
        const Record previous = changed.at(0).at(1).value<Record>();
        QCOMPARE(std::memcmp(&previous, &before, sizeof before), 0);

        Record flagged = jana.record;
        flagged.remindBirthday = 1;
        QVERIFY(!book.saveStoredRecords({ flagged }).hasWarning());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).value<Record>().remindBirthday, 1);

        // Given out of file order, each change still names its own person.
        Record janaAgain = flagged;
        Record petrFlagged = petr.record;
        petrFlagged.remindNameDay = 1;
        // Petr (2) comes before Jana (1), against file order. Jana's record equals the stored one
        // and is announced all the same, so the count goes from 2 to 4.
        QVERIFY(!book.saveStoredRecords({ petrFlagged, janaAgain }).hasWarning());
        QCOMPARE(changed.count(), 4);
        for (int i = 2; i < 4; ++i)
            QCOMPARE(changed.at(i).at(0).value<Record>().id, changed.at(i).at(1).value<Record>().id);

        IdList gone;
        // Nobody has id 7. It is passed over without a warning, and both the out list and the
        // signal name just the ids that were really removed.
        QVERIFY(!book.removePersons({ 1, 7 }, gone).hasWarning());
        QCOMPARE(gone, IdList { 1 });
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).value<IdList>(), IdList { 1 });
        // A delete is followed through personsRemoved, so listeners get no reset for it although
        // Petr's id drops from 2 to 1.
        QCOMPARE(reset.count(), 0);

        QVERIFY(!book.rewriteAllRecords({ jana.record, petr.record }).hasWarning());
        QCOMPARE(reset.count(), 1);
        // A rewrite that leaves the file alone changes nothing to follow.
        QVERIFY(!book.rewriteRecords([](const std::vector<Record>&) { return std::nullopt; }).hasWarning());
        QCOMPARE(reset.count(), 1);
        // The two rewrites added nothing here: 2 added, 4 changed and 1 removed make 7.
        QCOMPARE(added.count() + changed.count() + removed.count(), 7);
    }

    // An undone delete leaves the file byte for byte and the index row for
    // row as before it, wherever the deleted persons stood.
    void restoreUndoesRemove_data()
    {
        QTest::addColumn<IdList>("ids");
        QTest::newRow("the first") << IdList { 1 };
        QTest::newRow("one in the middle") << IdList { 3 };
        QTest::newRow("the last") << IdList { 5 };
        QTest::newRow("two apart") << IdList { 2, 4 };
        QTest::newRow("both ends and a neighbour") << IdList { 1, 2, 5 };
    }
    void restoreUndoesRemove()
    {
        QFETCH(IdList, ids);
        const WorkingDirectory folder;
        writePersons({ person("Adam", "Zelený", "1.1.1950"), person("Petr", "Černý", "2.2.1960", "29.6."),
            person("Eva", "Malá"), person("Jan", "Novák", "3.3.1970"), person("Olga", "Sýkorová") });
        AddressBook book(folder.path());
        QVERIFY(book.openIndex().isEmpty());
        const QByteArray before = fileBytes(QStringLiteral("database.dat"));
        auto rowsBefore = book.indexRows();
        // The order of the index rows is not part of the check, so both sides are sorted before
        // they are compared.
        std::sort(rowsBefore.begin(), rowsBefore.end());
        // Records and identities have to be fetched before the delete, while the ids still fit.
        // Deleting 2 and 4 of five leaves Adam, Eva and Olga as 1, 2 and 3, and the old ids kept
        // in the records show that Petr belongs at 2 and Jan at 4 again.
        const std::vector<Record> records = book.recordsOf(ids);
        std::vector<PersonIdentity> identities;
        for (const std::int32_t id : ids)
            identities.push_back(book.identityOf(id).value());

        IdList removed;
        QVERIFY(!book.removePersons(ids, removed).hasWarning());
        // The book remembers one identity for each deleted person, and a restore must take them
        // off that list again.
        QCOMPARE(book.deletedIdentities().size(), ids.size());
        // Attached after the delete, so the single reset counted below comes from the restore.
        QSignalSpy reset(&book, &AddressBook::reset);
        QVERIFY(!book.restorePersons(records, identities).hasWarning());
        QCOMPARE(reset.count(), 1);
        QCOMPARE(fileBytes(QStringLiteral("database.dat")), before);
        auto rowsAfter = book.indexRows();
        std::sort(rowsAfter.begin(), rowsAfter.end());
        QCOMPARE(rowsAfter, rowsBefore);
        QVERIFY(book.deletedIdentities().empty());
    }

    // A second copy of the program (a command-line import while the window
    // is open) changes the file behind the book's back.
    void outsideChangesReset_data()
    {
        QTest::addColumn<bool>("replaced"); // a whole-file rewrite, or an append in place
        QTest::newRow("import replaces the file") << true;
        QTest::newRow("another copy appends") << false;
    }
    void outsideChangesReset()
    {
        QFETCH(bool, replaced);
        const WorkingDirectory folder;
        AddressBook window(folder.path());
        Person jana = named(QStringLiteral("Jana"), QStringLiteral("Nová"));
        window.savePerson(jana);
        QSignalSpy reset(&window, &AddressBook::reset);
        // The book's own save is no outside change, so a check right after it stays silent.
        window.checkForOutsideChange();
        QCOMPARE(reset.count(), 0);

        {
            // The inner scope closes the second book before the wait begins, so the window's book
            // alone is left to notice the change.
            AddressBook other(folder.path());
            Person petr = named(QStringLiteral("Petr"), QStringLiteral("Malý"));
            if (replaced) {
                QVERIFY(!other.rewriteAllRecords({ petr.record, jana.record }).hasWarning());
            } else {
                other.savePerson(petr);
            }
        }
        // The folder's watch reports it on its own; coming back to the
        // window checks again, without a second reset.
        waitFor(reset);
        // The watch has already reported the change, and the book now knows the new file, so the
        // count must stay at 1.
        window.checkForOutsideChange();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(window.readAllRecords().size(), size_t(2));
    }

    // The window's book knows Jana as 1 and Petr as 2. The other book deletes Jana, which makes
    // Petr 1, so a delete of id 2 from the window rests on a list that no longer fits. It must be
    // refused, and the reset tells listeners to read the list again.
    void refusedWriteOfAStaleListResets()
    {
        const WorkingDirectory folder;
        AddressBook window(folder.path());
        Person jana = named(QStringLiteral("Jana"), QStringLiteral("Nová"));
        Person petr = named(QStringLiteral("Petr"), QStringLiteral("Malý"));
        window.savePerson(jana);
        window.savePerson(petr);
        {
            AddressBook other(folder.path());
            IdList removed;
            QVERIFY(!other.removePersons({ 1 }, removed).hasWarning());
        }
        QSignalSpy reset(&window, &AddressBook::reset);
        IdList removed;
        // Caught by hand rather than with QVERIFY_THROWS_EXCEPTION, so that the message can be
        // compared too.
        try {
            static_cast<void>(window.removePersons({ 2 }, removed));
            QFAIL("a deletion by ids read before the file was renumbered went through");
        } catch (const FileError& error) {
            QCOMPARE(error.message(), FileError::changedMeanwhile().message());
        }
        QCOMPARE(reset.count(), 1);
        QCOMPARE(firstNames(window.readAllRecords()), QStringList { "Petr" });
    }

    // Every look-up by id: at id - 1 in a whole file, else the first record
    // holding the id; an id no record holds is left out.
    void recordsOfIds_data()
    {
        QTest::addColumn<QList<int>>("storedIds");
        QTest::addColumn<IdList>("asked");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("whole file") << QList<int> { 1, 2, 3 } << IdList { 3, 1 } << QStringList { "C", "A" };
        // The file holds ids 1 to 3, so 0, 4 and -1 are dropped and B alone remains.
        QTest::newRow("missing ids left out") << QList<int> { 1, 2, 3 } << IdList { 0, 2, 4, -1 } << QStringList { "B" };
        // A holds 3, B holds 1 and C holds 2. The places do not match the ids, so asking for 1, 2,
        // 3 gives B, C, A: the order asked, not the order stored.
        QTest::newRow("shuffled ids found by a walk") << QList<int> { 3, 1, 2 } << IdList { 1, 2, 3 }
                                                       << QStringList { "B", "C", "A" };
        // A and B both hold id 2. B stands at place id - 1 = 1 and matches there, so B is the
        // answer; id 9 has no such place and is found by the walk, in C.
        QTest::newRow("the first of a doubled id") << QList<int> { 2, 2, 9 } << IdList { 2, 9 } << QStringList { "B", "C" };
    }
    void recordsOfIds()
    {
        QFETCH(QList<int>, storedIds);
        QFETCH(IdList, asked);
        QFETCH(QStringList, found);
        const WorkingDirectory folder;
        std::vector<Record> records;
        // The first name tells the place in the file (A, B, C) apart from the id stored there.
        for (qsizetype i = 0; i < storedIds.size(); ++i)
            records.push_back(makeRecord(person(QString(QChar(char16_t(u'A' + i))), QStringLiteral("X")), storedIds[i]));
        writeFileBytes(QStringLiteral("database.dat"), recordBytes(records));
        AddressBook book(folder.path());
        QCOMPARE(firstNames(book.recordsOf(asked)), found);
        for (size_t i = 0; i < asked.size(); ++i) {
            Person loaded;
            // loadPerson does not throw for an unknown id, so ids without a record are skipped
            // before it is called.
            if (book.recordIndexOf(asked[i]) < 0)
                continue;
            book.loadPerson(loaded, asked[i]);
            QVERIFY(found.contains(fieldText(loaded.record.firstName)));
        }
    }
};

QTEST_GUILESS_MAIN(TestAddressBook)
#include "tst_addressbook.moc"
