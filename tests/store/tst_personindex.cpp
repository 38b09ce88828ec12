/*
 * Tests that drive an AddressBook in a folder of its own and check that the UIDs in its index stay
 * with the right persons while database.dat changes. A test typically writes records or saves
 * persons, notes the UIDs by first name, then edits, removes, rewrites or swaps the file and
 * compares the UIDs again. uidsByName is the shared probe: it ties index rows to records by id and
 * checks that the two agree. Tests that need an existing or altered index close the first book, or
 * use a separate SQLite connection, before they open the book under test.
 */
#include "base/fileerror.h"
#include "store/addressbook.h"
#include "store/datafilestamp.h"
#include "store/filenames.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <map>

namespace {

// The cast copies the records as they lie in memory, so the file layout is exactly that of Record:
// three records give 3 * sizeof(Record) bytes, with no header or separator between them. The
// returned array owns its copy and does not depend on the vector.
QByteArray recordBytes(const std::vector<Record>& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.data()), qsizetype(records.size() * sizeof(Record)));
}

// database.dat as another program writes it, ids 1..N.
void writeRecords(std::vector<Record> records)
{
    // Ids come from the position alone, and the by-value parameter keeps the caller's records
    // untouched. A person written third one time and first the next therefore turns up as id 3 and
    // then as id 1, which is what the renumbering tests rely on.
    for (size_t i = 0; i < records.size(); ++i)
        records[i].id = std::int32_t(i + 1);
    // The name carries no folder, so a test has to create its WorkingDirectory before it calls
    // this.
    writeFileBytes(dataFileName, recordBytes(records));
}

// With the last name the same by default, the first name is what tells the test persons apart, and
// uidsByName can use it as the key.
Record named(const QString& firstName, const QString& lastName = QStringLiteral("Novák"))
{
    return makeRecord(person(firstName, lastName), 0);
}

// first name → UID of the live rows, checking on the way that every record
// has exactly one row and no UID is given twice.
std::map<QString, QString> uidsByName(AddressBook& book)
{
    // Without a data file there is nothing to read, and the empty list then demands an index
    // without rows.
    const std::vector<Record> records = book.dataFileExists() ? book.readAllRecords() : std::vector<Record>{};
    const auto rows = book.indexRows();
    // Keyed by first name, so two persons of one name would share an entry and the later row would
    // win. Tests that count or compare through this map give distinct first names.
    std::map<QString, QString> byName;
    QSet<QString> uids;
    QSet<std::int32_t> ids;
    for (const auto& [uid, id] : rows) {
        // The QVERIFY macros leave the enclosing function with a plain return, which does not
        // compile in a function that returns a map. The lambda takes that return; a failed check
        // still marks the test as failed.
        [&] {
            QVERIFY2(!uids.contains(uid), qPrintable(uid));
            QVERIFY2(!ids.contains(id), qPrintable(QString::number(id)));
            QVERIFY(id >= 1 && size_t(id) <= records.size());
        }();
        uids.insert(uid);
        ids.insert(id);
        // Ids start at 1 and the vector at 0, so the row with id 3 belongs to records[2].
        byName[fieldText(records[size_t(id) - 1].firstName)] = uid;
    }
    // Together with the checks in the loop this gives the one-to-one match: three different ids,
    // each within 1..3, against three records can only be 1, 2 and 3.
    [&] { QCOMPARE(rows.size(), records.size()); }();
    return byName;
}

} // namespace

// Every person has one identity that survives edits, renumbering and other
// programs' changes of database.dat.
class TestPersonIndex : public QObject {
    Q_OBJECT

private slots:
    // The log the book's writes went through is completed at its end
    // without writing database.dat again: the index stays in step with the
    // file, and the next start matches nothing anew.
    void closingLeavesTheFileAsTheIndexKnowsIt()
    {
        const WorkingDirectory directory;
        DataFileStamp written;
        {
            // The inner scope ends the book's life before the stamps are compared, so whatever its
            // destructor does to the file would show.
            AddressBook book(directory.path());
            Person added;
            added.record = named(QStringLiteral("Adam"));
            book.savePerson(added);
            Person edited;
            book.loadPerson(edited, 1);
            setFieldText(u"Adam Jan", edited.record.firstName);
            book.savePerson(edited);
            // Taken after the last save but with the book still open; a difference found later can
            // come only from closing.
            written = stampOf(QDir(directory.path()).filePath(dataFileName));
        }
        QCOMPARE(stampOf(QDir(directory.path()).filePath(dataFileName)), written);
        // A connection of the test's own reads what is stored in the index file, without going
        // through AddressBook, which might bring the index up to date first.
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"))
            .setDatabaseName(QDir(directory.path()).filePath(indexFileName));
        {
            // addDatabase only registered the connection; database() opens it. The handle and the
            // query live in this block because removeDatabase must find no copy of the connection
            // still in use.
            QSqlDatabase check = QSqlDatabase::database(QStringLiteral("check"));
            QSqlQuery query(QStringLiteral("SELECT size, modified FROM data_file"), check);
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toLongLong(), written.size);
            QCOMPARE(query.value(1).toLongLong(), written.modified);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }

    void folderWithoutIndexGetsOne()
    {
        const WorkingDirectory directory;
        // Two persons of the same name and no date are two persons.
        writeRecords({named("Jan"), named("Jan"), named("Eva")});
        AddressBook book(directory.path());
        QCOMPARE(book.openIndex(), QString());
        QVERIFY(QFile::exists(indexFileName));
        // The rows are taken directly here, as uidsByName would fold the two persons named Jan
        // into one entry.
        const auto rows = book.indexRows();
        QCOMPARE(rows.size(), size_t(3));
        QVERIFY(rows[0].first != rows[1].first);
        QVERIFY(rows[0].first.startsWith(u"urn:uuid:"));
        // The record file is left as it was.
        QCOMPARE(fileBytes(dataFileName).size(), qsizetype(3 * recordSize));
    }

    // Four persons get ids 1 to 4. After the removal of 1 and 2, Cyril moves from 3 to 1 and Dana
    // from 4 to 2, and both must still have the UIDs they had before.
    void identitiesFollowTheBooksWrites()
    {
        const WorkingDirectory directory;
        AddressBook book(directory.path());
        std::map<QString, QString> uids;
        for (const char* name : {"Adam", "Bára", "Cyril", "Dana"}) {
            Person added;
            added.record = named(QString::fromUtf8(name));
            book.savePerson(added);
        }
        uids = uidsByName(book);
        QCOMPARE(uids.size(), size_t(4));

        Person edited;
        // The edit comes before the removal, while id 3 still means Cyril. His name and his id
        // thus both change before the UIDs are compared.
        book.loadPerson(edited, 3);
        setFieldText(u"Cyril Jan", edited.record.firstName);
        book.savePerson(edited);
        IdList removed;
        (void)book.removePersons({1, 2}, removed);
        const auto after = uidsByName(book);
        QCOMPARE(after.at(QStringLiteral("Cyril Jan")), uids.at(QStringLiteral("Cyril")));
        QCOMPARE(after.at(QStringLiteral("Dana")), uids.at(QStringLiteral("Dana")));
        QCOMPARE(book.identityOf(1)->uid, uids.at(QStringLiteral("Cyril")));
        // An edit by this program dates the person; a deleted one is kept.
        QVERIFY(book.identityOf(1)->changed.isValid());
        // Dana was only moved from 4 to 2, and a new number alone must not date a person.
        QVERIFY(!book.identityOf(2)->changed.isValid());
        QCOMPARE(book.deletedIdentities().size(), size_t(2));

        // Dismissing a reminder is no change of the person.
        std::vector<Record> flags = book.recordsOf({2});
        // Only the reminder flag differs from the stored record, so Dana at id 2 must still have
        // no date of change after the save.
        flags[0].birthdayReminded = 1;
        (void)book.saveStoredRecords(flags);
        QVERIFY(!book.identityOf(2)->changed.isValid());
        // Called for its checks alone: rows and records must still match one to one.
        uidsByName(book);
    }

    void outsideChangesWhileClosed_data()
    {
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("keeping"); // "name now:name before" of the UIDs kept
        QTest::addColumn<int>("deleted");
        QTest::newRow("edited in place") << QStringList{"Adam", "Bára", "Cyrilek"}
                                         << QStringList{"Adam:Adam", "Bára:Bára", "Cyrilek:Cyril"} << 0;
        // Each old person moves down by one, Adam from id 1 to 2. Matching by position alone would
        // hand Adam's UID to Nový.
        QTest::newRow("one put in front") << QStringList{"Nový", "Adam", "Bára", "Cyril"}
                                          << QStringList{"Adam:Adam", "Bára:Bára", "Cyril:Cyril"} << 0;
        QTest::newRow("the first deleted") << QStringList{"Bára", "Cyril"} << QStringList{"Bára:Bára", "Cyril:Cyril"}
                                           << 1;
        // The record count is the same as before and Bára keeps id 2, while Adam and Cyril swap 1
        // and 3. The UIDs have to follow the names here, not the places.
        QTest::newRow("reversed") << QStringList{"Cyril", "Bára", "Adam"}
                                  << QStringList{"Adam:Adam", "Bára:Bára", "Cyril:Cyril"} << 0;
        QTest::newRow("emptied") << QStringList{} << QStringList{} << 3;
    }

    // One book makes the index and is closed, the file is replaced behind its back, and a second
    // book has to match the old rows with the new records. The data row says which UIDs must
    // survive and how many persons must count as deleted.
    void outsideChangesWhileClosed()
    {
        QFETCH(QStringList, after);
        QFETCH(QStringList, keeping);
        QFETCH(int, deleted);
        const WorkingDirectory directory;
        writeRecords({named("Adam"), named("Bára"), named("Cyril")});
        std::map<QString, QString> before;
        {
            // Closed at the end of the block, so the change below happens while no book is open.
            AddressBook book(directory.path());
            before = uidsByName(book);
        }
        std::vector<Record> records;
        for (const QString& name : after)
            records.push_back(named(name));
        // Another tool rewrites the file; the change of size or time tells.
        QFile::remove(dataFileName);
        // An empty list writes nothing, so the "emptied" row is tested with a missing file, not
        // with one of zero length.
        if (!records.empty())
            writeRecords(records);

        AddressBook book(directory.path());
        const auto now = uidsByName(book);
        QSet<QString> kept;
        for (const QString& pair : keeping) {
            const QStringList names = pair.split(u':');
            // For "Cyrilek:Cyril", the UID found now under Cyrilek must be the one Cyril had
            // before.
            QCOMPARE(now.at(names[0]), before.at(names[1]));
            kept.insert(names[0]);
        }
        // A person not listed as kept, such as Nový, must have a fresh UID: taking over one from
        // any earlier person, even a vanished one, would pass for an edit of that person.
        for (const auto& [name, uid] : now)
            if (!kept.contains(name))
                QVERIFY2(std::none_of(before.begin(), before.end(), [&](const auto& old) { return old.second == uid; }),
                         qPrintable(name));
        QCOMPARE(book.deletedIdentities().size(), size_t(deleted));
    }

    void damagedOrForeignIndexIsKeptAsideAndRebuilt_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::newRow("damaged") << false;
        QTest::newRow("another program's database") << true;
    }

    void damagedOrForeignIndexIsKeptAsideAndRebuilt()
    {
        QFETCH(bool, foreign);
        const WorkingDirectory directory;
        writeRecords({named("Adam"), named("Bára")});
        QByteArray original;
        if (foreign) {
            {
                // The block destroys the handle before removeDatabase, which expects the
                // connection to be unused.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
                db.setDatabaseName(indexFileName);
                QVERIFY(db.open());
                QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes (text TEXT)"));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
        } else {
            // The file begins with the text SQLite files begin with and goes on with filler, so
            // its first bytes look right while it holds no usable database.
            writeFileBytes(indexFileName, QByteArray("SQLite format 3") + QByteArray(4096, '\x7f'));
        }
        // Read once the other connection is closed and before the book opens, so that the copy
        // kept aside can be compared byte for byte.
        original = fileBytes(indexFileName);

        AddressBook book(directory.path());
        const QString line = book.openIndex();
        QVERIFY2(line.contains(damagedIndexFileName), qPrintable(line));
        QCOMPARE(fileBytes(damagedIndexFileName), original);
        QCOMPARE(uidsByName(book).size(), size_t(2));
        // The records are what they were, and the book still writes.
        Person added;
        added.record = named("Cyril");
        book.savePerson(added);
        QCOMPARE(uidsByName(book).size(), size_t(3));
    }

    void indexWhoseMakingWasCutShortIsMadeAgainSilently()
    {
        const WorkingDirectory directory;
        writeRecords({named("Adam")});
        {
            // What a kill leaves after SQLite made the file and before the
            // first transaction: a database without a table.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cut"));
            db.setDatabaseName(indexFileName);
            QVERIFY(db.open());
            // The journal mode is stored in the database file itself, so this statement makes
            // SQLite write the file without creating a table.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cut"));
        AddressBook book(directory.path());
        // Unlike the foreign database with its notes table, a database without tables holds
        // nothing worth keeping: no message and no file set aside.
        QCOMPARE(book.openIndex(), QString());
        QVERIFY(!QFile::exists(damagedIndexFileName));
        QCOMPARE(uidsByName(book).size(), size_t(1));
    }

    void rewriteGivesTheIdentitiesItNames()
    {
        const WorkingDirectory directory;
        writeRecords({named("Adam")});
        AddressBook book(directory.path());
        const QString adam = uidsByName(book).at(QStringLiteral("Adam"));
        (void)book.rewriteRecords([&](const std::vector<Record>& stored, IdentityChanges& identities) {
            // The callback gets the stored records and returns the complete new list. The
            // identities are keyed by the ids of that new list, so Bára, appended after Adam, is
            // named under 2.
            std::vector<Record> records = stored;
            records.push_back(named("Bára"));
            identities[2].uid = QStringLiteral("bara@example.org");
            identities[2].card = "BEGIN:VCARD";
            // A person taken over from a card keeps its identity and gets the card.
            identities[1].uid = adam;
            identities[1].card = "BEGIN:VCARD adam";
            return std::optional(records);
        });
        QCOMPARE(book.identityOf(1)->uid, adam);
        QCOMPARE(book.identityOf(1)->card, QByteArray("BEGIN:VCARD adam"));
        QCOMPARE(book.identityOf(2)->uid, QStringLiteral("bara@example.org"));
        // The lookup the other way round: from the UID given in the callback back to the id.
        QCOMPARE(book.idOfUid(QStringLiteral("bara@example.org")), 2);
        uidsByName(book);
    }

    void olderIndexKeepsItsRowsAndLearnsTheSyncState_data()
    {
        // Each row lists the statements that turn an index made by the current code into an older
        // one. user_version is set last and tells the book which version it meets.
        QTest::addColumn<QStringList>("downgrade");
        // The first version's tables: no sync columns, no account.
        QTest::newRow("first version") << QStringList{
            QStringLiteral("ALTER TABLE person DROP COLUMN href"), QStringLiteral("ALTER TABLE person DROP COLUMN etag"),
            QStringLiteral("ALTER TABLE pending DROP COLUMN href"), QStringLiteral("ALTER TABLE pending DROP COLUMN etag"),
            QStringLiteral("DROP TABLE sync_account"), QStringLiteral("DROP TABLE calendar_event"),
            QStringLiteral("DROP INDEX person_original"), QStringLiteral("PRAGMA user_version=1")};
        const QStringList noCalendar{QStringLiteral("ALTER TABLE sync_account DROP COLUMN publish_calendar"),
                                     QStringLiteral("ALTER TABLE sync_account DROP COLUMN calendar_url"),
                                     QStringLiteral("ALTER TABLE sync_account DROP COLUMN calendar_created"),
                                     QStringLiteral("DROP TABLE calendar_event"),
                                     QStringLiteral("DROP INDEX person_original")};
        // The second version's: no automatic sync.
        QTest::newRow("second version")
            << noCalendar + QStringList{QStringLiteral("ALTER TABLE sync_account DROP COLUMN auto_minutes"),
                                        QStringLiteral("PRAGMA user_version=2")};
        // The third version's: no published calendar.
        QTest::newRow("third version") << noCalendar + QStringList{QStringLiteral("PRAGMA user_version=3")};
        // The same version from before the index of the original names.
        QTest::newRow("without the index of original names") << QStringList{
            QStringLiteral("DROP INDEX person_original")};
    }

    // The index is made by a book, taken back by the row's statements and opened again. Reading
    // and writing the account and the events afterwards shows that the dropped columns and tables
    // are there again.
    void olderIndexKeepsItsRowsAndLearnsTheSyncState()
    {
        QFETCH(QStringList, downgrade);
        const WorkingDirectory directory;
        writeRecords({named("Adam"), named("Bára")});
        std::map<QString, QString> before;
        {
            AddressBook book(directory.path());
            before = uidsByName(book);
        }
        {
            // The book above is closed by now, so the statements change an index nobody else holds
            // open.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            db.setDatabaseName(indexFileName);
            QVERIFY(db.open());
            for (const QString& text : downgrade)
                QVERIFY2(QSqlQuery(db).exec(text), qPrintable(text));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        AddressBook book(directory.path());
        QCOMPARE(book.openIndex(), QString());
        // Compares the whole map, so both persons must keep the UIDs given before the downgrade.
        QCOMPARE(uidsByName(book), before);
        QCOMPARE(book.syncAccount(), std::nullopt);
        book.setSyncAccount(SyncAccountRow{QStringLiteral("http://127.0.0.1/"), QStringLiteral("anna"),
                                           QStringLiteral("/anna/kontakty/"), {}, {}, 15});
        book.setSyncToken(QStringLiteral("token-1"));
        QCOMPARE(book.syncAccount()->syncToken, QStringLiteral("token-1"));
        QCOMPARE(book.syncAccount()->autoSyncMinutes, 15);
        // Starts from the stored account, so the comparison below also covers the token and the 15
        // minutes written before the calendar fields were set.
        SyncAccountRow publishing = *book.syncAccount();
        publishing.publishCalendar = true;
        publishing.calendarUrl = QStringLiteral("http://127.0.0.1/anna/narozeniny/");
        publishing.calendarCreated = true;
        book.setSyncAccount(publishing);
        QCOMPARE(book.syncAccount(), publishing);
        // The event refers to its person by UID, not by id, and so does not depend on the record's
        // place in the file.
        const PublishedEvent event{QStringLiteral("e1"), before.at(QStringLiteral("Adam")),
                                   QStringLiteral("/anna/narozeniny/e1.ics"), QStringLiteral("\"1\""), "hash"};
        book.notePublished({event});
        QCOMPARE(book.publishedEvents(), std::vector<PublishedEvent>{event});
        // A forgotten account takes its calendar's state along.
        book.setSyncAccount(std::nullopt);
        QCOMPARE(book.publishedEvents(), std::vector<PublishedEvent>{});
    }

    void syncStateFollowsThePersonThroughWrites()
    {
        const WorkingDirectory directory;
        writeRecords({named("Adam"), named("Bára"), named("Cyril")});
        AddressBook book(directory.path());
        const auto uids = uidsByName(book);
        const QString bara = uids.at(QStringLiteral("Bára"));
        const QString cyril = uids.at(QStringLiteral("Cyril"));
        // The state is noted by UID. When Adam at id 1 goes, Bára moves from 2 to 1 and Cyril from
        // 3 to 2, and each must be found there with the href, etag and card noted here.
        book.noteSynced({{bara, QStringLiteral("/k/b.vcf"), QStringLiteral("\"1\""), "BEGIN:VCARD b"},
                         {cyril, QStringLiteral("/k/c.vcf"), QStringLiteral("\"2\""), "BEGIN:VCARD c"}});
        // Adam deleted: Bára and Cyril move down and keep their state.
        IdList removed;
        (void)book.removePersons({1}, removed);
        QCOMPARE(book.identityOf(1)->href, QStringLiteral("/k/b.vcf"));
        QCOMPARE(book.identityOf(1)->syncedCard, QByteArray("BEGIN:VCARD b"));
        QCOMPARE(book.identityOf(2)->etag, QStringLiteral("\"2\""));
        // A rewrite giving a new state; a deleted person's state stays with its row.
        (void)book.removePersons({2}, removed);
        // Adam was deleted first and Cyril second, so the last entry is Cyril's.
        QCOMPARE(book.deletedIdentities().back().href, QStringLiteral("/k/c.vcf"));
        (void)book.rewriteRecords([&](const std::vector<Record>& stored, IdentityChanges& identities) {
            std::vector<Record> records = stored;
            setFieldText(u"Barbora", records[0].firstName);
            // Copying the whole current identity first carries the UID and href over; only the
            // etag is then replaced. The UID check below shows that Barbora is still the same
            // person as Bára.
            identities[1] = *book.identityOf(1);
            identities[1].etag = QStringLiteral("\"3\"");
            return std::optional(records);
        });
        QCOMPARE(book.identityOf(1)->uid, bara);
        QCOMPARE(book.identityOf(1)->etag, QStringLiteral("\"3\""));
        book.forgetDeleted({cyril});
        for (const PersonIdentity& deleted : book.deletedIdentities())
            QVERIFY(deleted.uid != cyril);
        // Forgetting the account forgets what the rows knew of it.
        book.setSyncAccount(std::nullopt);
        QCOMPARE(book.identityOf(1)->href, QString());
        QCOMPARE(book.identityOf(1)->syncedCard, QByteArray());
    }

    void anotherBookSeesTheSameIdentities()
    {
        const WorkingDirectory directory;
        AddressBook first(directory.path());
        // Both books are open on the folder before anything is written, so each has to notice the
        // other's writes while running, not just at its start.
        AddressBook second(directory.path());
        Person added;
        added.record = named("Adam");
        first.savePerson(added);
        QCOMPARE(second.identityOf(1)->uid, first.identityOf(1)->uid);
        // A write of the second one follows the first one's.
        Person other;
        other.record = named("Bára");
        second.savePerson(other);
        // The first book has to take in Bára, saved by the second one, and must not give her a UID
        // of its own.
        QCOMPARE(uidsByName(first).size(), size_t(2));
        QCOMPARE(first.identityOf(2)->uid, second.identityOf(2)->uid);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPersonIndex)
#include "tst_personindex.moc"
