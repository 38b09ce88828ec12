#include "store/database.h"
#include "support/currentbook.h"
#include "store/datacheck.h"
#include "base/fileerror.h"
#include "store/writelock.h"
#include "store/journal.h"
#include "store/settings.h"
#include "support/workingdirectory.h"

#include <QtTest>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

Record person(std::int32_t id, QStringView town = {})
{
    Record r;
    setFieldText(QStringLiteral("Osoba%1").arg(id), r.firstName);
    setFieldText(town, r.town);
    r.id = id;
    return r;
}

QByteArray bytes(const std::vector<Record>& records)
{
    QByteArray b;
    for (const Record& r : records)
        b.append(reinterpret_cast<const char*>(&r), recordSize);
    return b;
}

FileIdentity identityOf(const QString& name)
{
    return diskFileSystem().open(name, OpenMode::ReadOnly)->identity();
}

// What an interrupted write leaves: its journal, and database.dat as far as it got.
struct Leftover {
    QByteArray data;   // null: no database.dat
    bool journalCutShort = false;
    bool journalOfAnotherFile = false;
    bool inLog = false; // in the lock file, where this version keeps it, not in database.jnl
};

} // namespace

Q_DECLARE_METATYPE(Leftover)

class TestJournal : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<WorkingDirectory>(); }
    void cleanup() { m_folder.reset(); }

    void bytesReadBack()
    {
        Journal journal;
        journal.dataFile = {7, 42};
        journal.sizeBefore = 3 * recordSize;
        journal.entries = {{recordSize, person(2, u"Brno")}, {3 * recordSize, person(4)}};
        const std::optional<Journal> back = parseJournal(journalBytes(journal));
        QVERIFY(back);
        QCOMPARE(back->dataFile, journal.dataFile);
        QCOMPARE(back->sizeBefore, journal.sizeBefore);
        QCOMPARE(back->createsFile, false);
        QCOMPARE(back->entries.size(), size_t(2));
        QCOMPARE(back->entries[1].position, 3 * recordSize);
        QCOMPARE(bytes({back->entries[0].record}), bytes({journal.entries[0].record}));
        QCOMPARE(back->sizeAfter(), 4 * recordSize);
    }

    // A crash can cut the journal anywhere and a bad disk can change any byte:
    // neither may ever be taken for a change to make.
    void onlyAWholeJournalCounts()
    {
        Journal journal;
        journal.sizeBefore = recordSize;
        journal.entries = {{0, person(1)}};
        const QByteArray whole = journalBytes(journal);
        for (qsizetype length = 0; length < whole.size(); ++length)
            QVERIFY2(!parseJournal(whole.first(length)), qPrintable(QString::number(length)));
        for (qsizetype i = 0; i < whole.size(); ++i) {
            QByteArray changed = whole;
            changed[i] = char(changed[i] ^ 0x10);
            QVERIFY2(!parseJournal(changed), qPrintable(QString::number(i)));
        }
        QVERIFY(!parseJournal(whole + '\0'));
    }

    void leftoverIsFinishedAtTheNextStart_data()
    {
        QTest::addColumn<Leftover>("leftover");
        QTest::addColumn<QByteArray>("finished");

        const QByteArray before = bytes({person(1), person(2), person(3)});
        const QByteArray saved = bytes({person(1), person(2, u"Brno"), person(3)});
        const QByteArray appended = bytes({person(1), person(2), person(3), person(4)});
        QByteArray torn = before;
        torn.replace(recordSize + 150, 2, "Br");

        QTest::newRow("save, nothing written yet") << Leftover{before} << saved;
        QTest::newRow("save, torn record") << Leftover{torn} << saved;
        QTest::newRow("save, written") << Leftover{saved} << saved;
        QTest::newRow("append, nothing written yet") << Leftover{before} << appended;
        QTest::newRow("append, cut short") << Leftover{appended.first(before.size() + 100)} << appended;
        QTest::newRow("first person, no file yet") << Leftover{QByteArray()} << bytes({person(1)});
        QTest::newRow("first person, file begun") << Leftover{QByteArray("Os", 2)} << bytes({person(1)});
        QTest::newRow("journal cut short") << Leftover{before, true} << before;
        QTest::newRow("journal of a file since replaced") << Leftover{before, false, true} << before;
        QTest::newRow("file longer than the change") << Leftover{appended + appended.first(recordSize)}
                                                     << appended + appended.first(recordSize);
        QTest::newRow("log: save, torn record") << Leftover{torn, false, false, true} << saved;
        QTest::newRow("log: append, cut short") << Leftover{appended.first(before.size() + 100), false, false, true}
                                                << appended;
        QTest::newRow("log: first person, no file yet") << Leftover{QByteArray(), false, false, true}
                                                        << bytes({person(1)});
        QTest::newRow("log: cut short") << Leftover{before, true, false, true} << before;
        QTest::newRow("log: of a file since replaced") << Leftover{before, false, true, true} << before;
    }

    void leftoverIsFinishedAtTheNextStart()
    {
        QFETCH(Leftover, leftover);
        QFETCH(QByteArray, finished);
        QString row = QString::fromLatin1(QTest::currentDataTag());
        row.remove(QStringLiteral("log: "));

        Journal journal;
        if (row.startsWith(u"first")) {
            journal.createsFile = true;
            journal.entries = {{0, person(1)}};
        } else {
            writeFileBytes(dataFileName, {});
            journal.dataFile = identityOf(dataFileName);
            journal.sizeBefore = 3 * recordSize;
            if (row.startsWith(u"append") || row.startsWith(u"file longer"))
                journal.entries = {{3 * recordSize, person(4)}};
            else
                journal.entries = {{recordSize, person(2, u"Brno")}};
        }
        if (leftover.journalOfAnotherFile)
            journal.dataFile.inode += 1;
        QByteArray journalContents = journalBytes(journal);
        if (leftover.journalCutShort)
            journalContents.chop(1);
        writeFileBytes(leftover.inLog ? lockFileName : journalFileName, journalContents);
        if (!leftover.data.isNull())
            writeFileBytes(dataFileName, leftover.data);

        (void)currentBook().checkDataFile();
        QCOMPARE(fileBytes(dataFileName), finished);
        QVERIFY(!QFile::exists(journalFileName));
        if (leftover.inLog)
            QCOMPARE(fileBytes(lockFileName), QByteArray());
    }

    // A save syncs only the log: the records it wrote into database.dat may
    // be lost with the page cache in a power cut, and the next start puts
    // them back from the log. A log block cut short is a save that had not
    // begun to write database.dat.
    void savesLostFromDataAreReplayedFromTheLog_data()
    {
        QTest::addColumn<bool>("lastBlockCutShort");
        QTest::newRow("all saves reported done") << false;
        QTest::newRow("crash while the last save wrote the log") << true;
    }
    void savesLostFromDataAreReplayedFromTheLog()
    {
        QFETCH(bool, lastBlockCutShort);
        const QByteArray synced = bytes({person(1), person(2), person(3)});
        writeFileBytes(dataFileName, synced);
        (void)currentBook().checkDataFile();

        const auto save = [](const Record& record) {
            Person p;
            p.record = record;
            currentBook().savePerson(p);
        };
        save(person(2, u"Brno"));
        Record fourth = person(4, u"Ostrava");
        fourth.id = 0; // appended, as 4
        save(fourth);
        save(person(1, u"Plzeň"));
        const QByteArray beforeLast = fileBytes(dataFileName);
        save(person(3, u"Kolín"));
        const QByteArray all = bytes({person(1, u"Plzeň"), person(2, u"Brno"), person(3, u"Kolín"), person(4, u"Ostrava")});
        QCOMPARE(fileBytes(dataFileName), all);

        QByteArray log = fileBytes(lockFileName);
        QCOMPARE(parseLog(log).changes.size(), size_t(4));
        if (lastBlockCutShort)
            log.chop(1);
        QByteArray torn = synced;
        torn.replace(150, 3, "Ost");
        writeFileBytes(dataFileName, torn);
        writeFileBytes(lockFileName, log);

        QVERIFY(!currentBook().checkDataFile().damaged);
        QCOMPARE(fileBytes(dataFileName), lastBlockCutShort ? beforeLast : all);
        QCOMPARE(fileBytes(lockFileName), QByteArray());
    }

    // Once database.dat is synced the log begins anew at the lock file's
    // start, over the blocks before: none of those may ever be replayed.
    void blocksOfAnEarlierLogAreNeverReplayed()
    {
        std::vector<Record> records;
        for (std::int32_t id = 1; id <= std::int32_t(largestJournaledChange); ++id)
            records.push_back(person(id));
        writeFileBytes(dataFileName, bytes(records));
        (void)currentBook().checkDataFile();
        // Three of the largest changes do not fit into one log: the third
        // begins it anew over the first, and the second lies whole after it.
        for (const QStringView town : {u"Staré", u"Starší", u"Nové"}) {
            for (Record& r : records)
                setFieldText(town, r.town);
            QVERIFY(!currentBook().saveStoredRecords(records).hasWarning());
        }
        const QByteArray log = fileBytes(lockFileName);
        const LogContents contents = parseLog(log);
        QCOMPARE(contents.changes.size(), size_t(1));
        QVERIFY(parseJournal(log.sliced(contents.end, contents.end)));

        QByteArray torn = fileBytes(dataFileName);
        torn.replace(recordSize + 150, 4, "Star");
        writeFileBytes(dataFileName, torn);
        const DataFileCheck check = currentBook().checkDataFile();
        QVERIFY2(!check.damaged, qPrintable(check.problem));
        QCOMPARE(fileBytes(dataFileName), bytes(records));
    }

    // A whole-file rewrite first completes the log and empties it durably, so
    // that no change of the old file is ever replayed into the new one.
    void aRewriteEmptiesTheLogFirst()
    {
        writeFileBytes(dataFileName, bytes({person(1), person(2), person(3)}));
        (void)currentBook().checkDataFile();
        Person p;
        p.record = person(2, u"Brno");
        currentBook().savePerson(p);
        QVERIFY(!parseLog(fileBytes(lockFileName)).changes.empty());
        (void)currentBook().rewriteAllRecords({person(2, u"Brno"), person(3)});
        QCOMPARE(fileBytes(lockFileName), QByteArray());
        const QByteArray rewritten = fileBytes(dataFileName);
        QVERIFY(!currentBook().checkDataFile().damaged);
        QCOMPARE(fileBytes(dataFileName), rewritten);
    }

    // The help says: close the program, put database.bak in database.dat's
    // place. Written into the same file, the backup must not receive the
    // changes the log held for the file it replaced.
    void aBackupPutBackAfterTheProgramClosedStaysAsItIs()
    {
        writeFileBytes(dataFileName, bytes({person(1), person(2), person(3)}));
        (void)currentBook().checkDataFile();
        (void)currentBook().rewriteRecords([](const std::vector<Record>& records) {
            return std::optional(std::vector<Record>{records[0], records[2]});
        });
        Record newcomer = person(9, u"Tábor");
        newcomer.id = 0;
        Person p;
        p.record = newcomer;
        currentBook().savePerson(p);
        closeCurrentBook();
        QCOMPARE(fileBytes(lockFileName), QByteArray());

        const QByteArray backup = fileBytes(backupFileName);
        writeFileBytes(dataFileName, backup);
        QVERIFY(!currentBook().checkDataFile().damaged);
        QCOMPARE(fileBytes(dataFileName), backup);
    }

    // Another copy of the program wrote the log's last change, or stopped
    // before it reached database.dat: the next write completes it first.
    void changesOfAnotherCopyAreCompletedBeforeTheNextWrite()
    {
        writeFileBytes(dataFileName, bytes({person(1), person(2)}));
        (void)currentBook().checkDataFile();
        Journal theirs;
        theirs.dataFile = identityOf(dataFileName);
        theirs.sizeBefore = 2 * recordSize;
        theirs.logId = 77;
        theirs.sequence = 1;
        theirs.entries = {{0, person(1, u"Brno")}};
        writeFileBytes(lockFileName, journalBytes(theirs));

        Person p;
        p.record = person(2, u"Jihlava");
        currentBook().savePerson(p);
        QCOMPARE(fileBytes(dataFileName), bytes({person(1, u"Brno"), person(2, u"Jihlava")}));
        QCOMPARE(parseLog(fileBytes(lockFileName)).changes.size(), size_t(2));
    }

    void leftoverIsFinishedBeforeTheNextWrite()
    {
        writeFileBytes(dataFileName, bytes({person(1), person(2)}));
        Journal journal;
        journal.dataFile = identityOf(dataFileName);
        journal.sizeBefore = 2 * recordSize;
        journal.entries = {{0, person(1, u"Brno")}};
        writeFileBytes(journalFileName, journalBytes(journal));

        Person newPerson;
        newPerson.record = person(0);
        currentBook().savePerson(newPerson);
        QCOMPARE(newPerson.record.id, 3);
        Record third = newPerson.record;
        QCOMPARE(fileBytes(dataFileName), bytes({person(1, u"Brno"), person(2), third}));
        QVERIFY(!QFile::exists(journalFileName));
    }

    void temporaryFilesAreRemovedAtTheNextStart()
    {
        const QByteArray data = bytes({person(1)});
        writeFileBytes(dataFileName, data);
        writeFileBytes(temporaryFileName, "half a new database");
        writeFileBytes(settingsTemporaryFileName, "\1\2");
        QVERIFY(!currentBook().checkDataFile().damaged);
        QVERIFY(!QFile::exists(temporaryFileName));
        QVERIFY(!QFile::exists(settingsTemporaryFileName));
        QCOMPARE(fileBytes(dataFileName), data);
    }

    // A save keeps the old file under a name of its own until the new one is
    // in place; killed on the way, the next start puts it where it belongs.
    void interruptedBackupIsFinishedAtTheNextStart_data()
    {
        QTest::addColumn<bool>("renamedOver");
        QTest::newRow("killed before the new file was in place") << false;
        QTest::newRow("killed after") << true;
    }

    void interruptedBackupIsFinishedAtTheNextStart()
    {
        QFETCH(bool, renamedOver);
        const QByteArray earlierBackup = bytes({person(7)});
        const QByteArray old = bytes({person(1)});
        const QByteArray saved = bytes({person(1, u"Brno")});
        const QString pending = pendingBackupName(backupFileName);
        writeFileBytes(backupFileName, earlierBackup);
        writeFileBytes(dataFileName, old);
        // A hard link, as the save makes it; QFile::link makes a symbolic one.
        QCOMPARE(::link(QFile::encodeName(dataFileName).constData(), QFile::encodeName(pending).constData()), 0);
        if (renamedOver) {
            writeFileBytes(temporaryFileName, saved);
            QCOMPARE(::rename(QFile::encodeName(temporaryFileName).constData(), QFile::encodeName(dataFileName).constData()), 0);
        }
        QVERIFY(!currentBook().checkDataFile().damaged);
        QVERIFY(!QFile::exists(pending));
        QCOMPARE(fileBytes(dataFileName), renamedOver ? saved : old);
        QCOMPARE(fileBytes(backupFileName), renamedOver ? old : earlierBackup);
    }

    // Created exclusively, a temporary file never reuses one that is there;
    // a save first removes what an interrupted one left.
    void saveAfterAnInterruptedOne()
    {
        writeFileBytes(settingsTemporaryFileName, "stale");
        (void)currentBook().saveSettings(Settings{});
        QCOMPARE(fileBytes(settingsFileName), QByteArray::fromHex("000505000100"));
        QVERIFY(!QFile::exists(settingsTemporaryFileName));

        writeFileBytes(dataFileName, bytes({person(1), person(2)}));
        writeFileBytes(temporaryFileName, "stale");
        (void)currentBook().readAllRecords();
        (void)currentBook().rewriteAllRecords({person(2)});
        QCOMPARE(fileBytes(dataFileName), bytes({person(2)}).replace(408, 1, "\1"));
        QVERIFY(!QFile::exists(temporaryFileName));
    }

    // While another copy of the program writes, its journal is not a leftover.
    void journalOfARunningWriteIsLeftAlone()
    {
        writeFileBytes(dataFileName, bytes({person(1)}));
        Journal journal;
        journal.dataFile = identityOf(dataFileName);
        journal.sizeBefore = recordSize;
        journal.entries = {{0, person(1, u"Brno")}};
        writeFileBytes(journalFileName, journalBytes(journal));
        const auto held = diskFileSystem().lock(lockFileName);
        const auto wait = lockWait();
        setLockWait(std::chrono::milliseconds(0));
        const DataFileCheck check = currentBook().checkDataFile();
        setLockWait(wait);
        QVERIFY(!check.damaged);
        QVERIFY(QFile::exists(journalFileName));
        QCOMPARE(fileBytes(dataFileName), bytes({person(1)}));
    }

private:
    std::unique_ptr<WorkingDirectory> m_folder;
};

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
