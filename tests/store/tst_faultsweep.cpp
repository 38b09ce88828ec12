// Every write of the store, failed at each of its calls to the file layer in
// turn, and with each of its writes stopping halfway as on a full disk.
// Whatever fails, the error is reported, the file is exactly as before or as
// after, database.bak is a file of its own with the data of a moment before,
// nothing temporary is left behind, and the next operation succeeds.

#include "calendar/date.h"
#include "support/currentbook.h"
#include "editing/deletion.h"
#include "exchange/personimport.h"
#include "store/database.h"
#include "store/datacheck.h"
#include "base/fileerror.h"
#include "store/settings.h"
#include "support/failingfilesystem.h"
#include "support/workingdirectory.h"

#include <QtTest>

#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

// The flags for reminders already given stay at their defaults, so withFlagsReleased() has
// something to change.
Record person(std::int32_t id)
{
    Record r;
    setFieldText(QStringLiteral("Osoba%1").arg(id), r.firstName);
    setFieldText(u"Svobodová", r.lastName);
    r.birthDate = 25000 + id;
    r.id = id;
    r.remindBirthday = 1;
    return r;
}

// Writes raw bytes instead of calling savePerson(), so the starting point does not rest on the
// code under test.
void writePersons(int count)
{
    QByteArray b;
    for (int id = 1; id <= count; ++id) {
        const Record r = person(id);
        b.append(reinterpret_cast<const char*>(&r), recordSize);
    }
    writeFileBytes(dataFileName, b);
}

// Gives back the changed records, not the whole list. Ids serve as positions, id 2 being at index
// 1, which holds because writePersons() numbers without gaps.
std::vector<Record> withFlagsReleased(std::vector<Record> records, const QList<int>& ids)
{
    std::vector<Record> changed;
    for (const int id : ids) {
        Record r = records.at(size_t(id - 1));
        r.birthdayReminded = 1;
        r.nameDayReminded = 1;
        changed.push_back(r);
    }
    return changed;
}

// One way of changing a file, described so that the sweep can replay it many times. From the same
// start, run must produce the same bytes, and it must also work a second time on its own result.
struct Operation {
    QString file;                    // the file it changes
    bool writes = true;              // whether it writes bytes at all, or only renames
    std::function<void()> prepare;   // the files before
    std::function<QString()> run;    // gives its warning, if any
};

const std::map<QString, Operation>& operations()
{
    static const std::map<QString, Operation> all = {
        {QStringLiteral("append"),
         {dataFileName, true, [] { writePersons(3); },
          [] {
              Person p;
              setFieldText(u"Nová", p.record.firstName);
              currentBook().savePerson(p);
              return QString();
          }}},
        {QStringLiteral("first person"),
         {dataFileName, true, [] {},
          [] {
              Person p;
              setFieldText(u"První", p.record.firstName);
              currentBook().savePerson(p);
              return QString();
          }}},
        {QStringLiteral("in-place save"),
         {dataFileName, true, [] { writePersons(3); },
          [] {
              Person p;
              currentBook().loadPerson(p, 2);
              setFieldText(u"Brno", p.record.town);
              currentBook().savePerson(p);
              return QString();
          }}},
        {QStringLiteral("released flags"),
         {dataFileName, true, [] { writePersons(5); },
          [] { return currentBook().saveStoredRecords(withFlagsReleased(currentBook().readAllRecords(), {2, 4, 5})).warning; }}},
        {QStringLiteral("many released flags"),
         {dataFileName, true, [] { writePersons(1010); },
          [] {
              QList<int> ids;
              for (int id = 1; id <= 1005; ++id)
                  ids << id;
              return currentBook().saveStoredRecords(withFlagsReleased(currentBook().readAllRecords(), ids)).warning;
          }}},
        {QStringLiteral("delete"),
         {dataFileName, true, [] { writePersons(5); },
          [] {
              (void)currentBook().readAllRecords();
              return deletePersons(currentBook(), {2, 4}).warning;
          }}},
        {QStringLiteral("delete everyone"),
         {dataFileName, false, [] { writePersons(2); },
          [] {
              if (currentBook().dataFileExists())
                  (void)currentBook().readAllRecords();
              return deletePersons(currentBook(), {1, 2}).warning;
          }}},
        {QStringLiteral("whole-file rewrite"),
         {dataFileName, true, [] { writePersons(3); },
          [] { return currentBook().rewriteAllRecords({person(7), person(8), person(9), person(10)}).warning; }}},
        {QStringLiteral("import"),
         {dataFileName, true,
          [] {
              writePersons(3);
              // Outside the data folder's own files.
              QDir().mkdir(QStringLiteral("cards"));
              writeFileBytes(QStringLiteral("cards/import.vcf"),
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Malá;Eva\r\nBDAY:1980-03-12\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Novák;Jan\r\nEND:VCARD\r\n");
          },
          [] { return importVCardFiles(currentBook(), {QStringLiteral("cards/import.vcf")}, makeDate(2026, 12, 16)).warning; }}},
        {QStringLiteral("repair"),
         {dataFileName, true,
          [] {
              writePersons(3);
              writeFileBytes(dataFileName, fileBytes(dataFileName) + "cut short");
          },
          [] { return currentBook().repairDataFile().warning; }}},
        {QStringLiteral("settings"),
         {settingsFileName, true, [] { writeFileBytes(settingsFileName, QByteArray::fromHex("000505000100")); },
          [] { return currentBook().saveSettings(Settings{false, 9, 8, true, false, true}).warning; }}},
    };
    return all;
}

// A missing file differs from an empty one: a crash must not leave an empty database.dat.
std::optional<QByteArray> contentsOf(const QString& name)
{
    if (!QFile::exists(name))
        return std::nullopt;
    return fileBytes(name);
}

// The backup of some earlier change, there before each operation.
const QByteArray olderBackup = [] {
    const Record r = person(99);
    return QByteArray(reinterpret_cast<const char*>(&r), recordSize);
}();

bool sameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

// database.bak is a file of its own holding the data of a moment before: the
// backup of the earlier change, or what the failed operation found.
QString backupProblem(const std::optional<QByteArray>& before)
{
    if (!QFile::exists(backupFileName))
        return {};
    if (sameFile(backupFileName, dataFileName))
        return QStringLiteral("database.bak is a second name of database.dat");
    const QByteArray backup = fileBytes(backupFileName);
    if (backup != olderBackup && backup != before)
        return QStringLiteral("database.bak holds neither the earlier backup nor the data before");
    return {};
}

void prepare(const Operation& op)
{
    op.prepare();
    writeFileBytes(backupFileName, olderBackup);
}

// Names that are data, not leftovers.
bool isKept(const QString& name)
{
    static const QStringList kept = {dataFileName, backupFileName, lockFileName, damagedCopyFileName,
                                     settingsFileName};
    // The identity index with SQLite's files beside it while it is open.
    return kept.contains(name) || name.startsWith(indexFileName);
}

QStringList leftovers()
{
    QStringList names;
    // Hidden files are listed too, otherwise a temporary file with a leading dot would go unseen.
    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
        if (!isKept(name))
            names << name;
    return names;
}

void emptyFolder()
{
    // Its index is among the files.
    closeCurrentBook();
    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
        QFile::remove(name);
}

enum class Fault {
    CallFails,       // the n-th call of the file layer fails with EIO
    WriteStopsHalfway, // the n-th write writes half its bytes, then ENOSPC
};

} // namespace

// Lets a Fault travel through the data table, which stores its values by meta type.
Q_DECLARE_METATYPE(Fault)

class TestFaultSweep : public QObject
{
    Q_OBJECT

private slots:
    void everyFailureLeavesBeforeOrAfter_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Fault>("fault");
        for (const auto& [name, operation] : operations()) {
            QTest::addRow("%s, each call fails", qPrintable(name)) << name << Fault::CallFails;
            // An operation that only renames has no write to stop; its sweep would count no
            // failures and fail the check at the end of the test.
            if (operation.writes)
                QTest::addRow("%s, each write stops halfway", qPrintable(name)) << name << Fault::WriteStopsHalfway;
        }
    }

    void everyFailureLeavesBeforeOrAfter()
    {
        QFETCH(QString, operation);
        QFETCH(Fault, fault);
        const Operation& op = operations().at(operation);
        WorkingDirectory folder;

        prepare(op);
        const std::optional<QByteArray> before = contentsOf(op.file);
        QVERIFY(op.run().isEmpty());
        const std::optional<QByteArray> after = contentsOf(op.file);
        QVERIFY(after != before);
        const QByteArray backupAfter = fileBytes(backupFileName);
        QCOMPARE(backupProblem(before), QString());

        int failures = 0;
        for (int n = 1;; ++n) {
            emptyFolder();
            prepare(op);
            bool reported = false;
            QString warning;
            QString failedCall;
            {
                FailingFileSystem disk;
                if (fault == Fault::CallFails)
                    disk.failAtCall(n, EIO);
                else
                    disk.failAtWrite(n);
                try {
                    warning = op.run();
                } catch (const FileError&) {
                    reported = true;
                }
                failedCall = disk.failedCall();
            }
            if (failedCall.isEmpty())
                break; // n is past the operation's last call
            ++failures;
            const QString where = QStringLiteral("failed: %1 (call %2)").arg(failedCall).arg(n);
            const std::optional<QByteArray> now = contentsOf(op.file);

            QVERIFY2(now == before || now == after, qPrintable(where));
            if (!reported)
                QVERIFY2(now == after, qPrintable(where + QStringLiteral(", reported as done")));
            if (now == before)
                QVERIFY2(reported, qPrintable(where + QStringLiteral(", nothing changed and no error")));
            const QString backupFault = backupProblem(before);
            QVERIFY2(backupFault.isEmpty(), qPrintable(where + u' ' + backupFault));
            if (now == before)
                QVERIFY2(fileBytes(backupFileName) == olderBackup,
                         qPrintable(where + QStringLiteral(", nothing stored but the backup changed")));
            else if (fileBytes(backupFileName) != backupAfter)
                QVERIFY2(warning.contains(backupFileName),
                         qPrintable(where + QStringLiteral(", the backup is not renewed and the warning does not say so")));
            if (reported || !warning.isEmpty()) {
                QVERIFY2(leftovers().isEmpty(), qPrintable(where + u' ' + leftovers().join(u',')));
            } else {
                // The change is stored and synced; only its journal could not be removed,
                // and finishing it again writes the same bytes.
                QVERIFY2(leftovers().isEmpty() || leftovers() == QStringList{journalFileName},
                         qPrintable(where + u' ' + leftovers().join(u',')));
            }

            // The next start and the next operation.
            const DataFileCheck check = currentBook().checkDataFile();
            QVERIFY2(!check.damaged || (operation == u"repair" && now == before), qPrintable(where));
            QVERIFY(contentsOf(op.file) == now);
            try {
                (void)op.run();
            } catch (const FileError& error) {
                QFAIL(qPrintable(where + QStringLiteral(", next operation: ") + error.message()));
            }
            QVERIFY2(leftovers().isEmpty(), qPrintable(where + u' ' + leftovers().join(u',')));
            QVERIFY2(!currentBook().checkDataFile().damaged, qPrintable(where));
            QVERIFY2(!sameFile(backupFileName, dataFileName), qPrintable(where + QStringLiteral(", next operation")));
        }
        QVERIFY(failures > 0);
        qInfo("%d failures in turn", failures);
    }
};

QTEST_GUILESS_MAIN(TestFaultSweep)
#include "tst_faultsweep.moc"
