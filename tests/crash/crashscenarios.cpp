/*
 * Supplies the workloads of a crash test and judges what a killed process left on disk. For a
 * scenario, prepare() writes the starting files, runChild() changes them in an endless loop and
 * sends a Begin and a Done report around each change, and check() compares the files with the
 * reports received. A finished change that is missing counts as lost, a half-written or
 * unannounced one as torn. What check() finds becomes the known state for the next run, so the
 * order of calls matters. File names are relative to the current folder. A separate check lets two
 * processes append at once.
 */
#include "crashscenarios.h"
#include "support/currentbook.h"

#include "editing/deletion.h"
#include "exchange/personimport.h"
#include "store/database.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Sends the report as its raw bytes, so Report has to stay trivially copyable, without pointers or
// Qt strings. A write may take only a part, hence the loop; one broken off by a signal is tried
// again.
void Channel::send(const Report& report)
{
    const char* bytes = reinterpret_cast<const char*>(&report);
    size_t left = sizeof report;
    while (left > 0) {
        const ssize_t n = ::write(m_fd, bytes, left);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero ends the process too, as the loop would otherwise make no progress. _exit() skips
        // destructors and exit handlers, so nothing more is written to the data files on the way
        // out.
        if (n <= 0)
            ::_exit(4);
        bytes += n;
        left -= size_t(n);
    }
}

namespace {

// Every record the scenarios write is a function of its id, name and
// version, and the version stands at both ends of the record: a record torn
// between two versions is never one of these.
Record canonical(std::int32_t id, const QString& name, int version)
{
    Record r;
    setFieldText(name, r.firstName);
    setFieldText(u"Crash", r.lastName);
    setFieldText(QStringLiteral("v%1").arg(version), r.town);
    setFieldText(QStringLiteral("v%1@example.cz").arg(version), r.email);
    // The remainders keep the values in range: birthDate from 10000 to 49999, nameDay from 1 to
    // 365. Version 5 gives the town "v5", birthDate 10005, nameDay 6, birthdayReminded 1 and
    // nameDayReminded 0 (5 / 2 = 2, which is even).
    r.birthDate = 10000 + version % 40000;
    r.nameDay = 1 + version % 365;
    r.id = id;
    r.remindBirthday = 1;
    r.birthdayReminded = std::uint8_t(version % 2);
    r.nameDayReminded = std::uint8_t(version / 2 % 2);
    return r;
}

QString nameOf(const Record& r)
{
    return fieldText(r.firstName);
}

// Drops the leading "v", so "v12" gives 12. A damaged text gives 0, and isCanonical() then finds
// the difference from "v0".
int versionOf(const Record& r)
{
    return fieldText(r.town).mid(1).toInt();
}

// Rebuilds the record from its own id, name and version and compares all the bytes, those behind
// the end of a text included. It cannot tell whether that id, name or version belongs in this
// place; the callers check that themselves.
bool isCanonical(const Record& r)
{
    const Record expected = canonical(r.id, nameOf(r), versionOf(r));
    return std::memcmp(&expected, &r, recordSize) == 0;
}

// The file as it is on disk, whole records only; the start-up check has
// already said whether it is whole.
std::vector<Record> recordsOf(const QString& name)
{
    QFile file(name);
    // A file that is missing reads as no records, so the checks of a backup accept that there is
    // none yet.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The division drops an incomplete record at the end.
    std::vector<Record> records(size_t(bytes.size() / recordSize));
    std::memcpy(records.data(), bytes.constData(), records.size() * recordSize);
    return records;
}

// Removes every file of the current folder, hidden ones included, so the caller must already be in
// a folder made for the test. The book is closed first.
void emptyFolder()
{
    // Its index is among the files.
    closeCurrentBook();
    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
        QFile::remove(name);
}

// Writes the data file directly, without the book, so a scenario starts with records only and no
// index, backup or settings beside them.
void writeRecords(const std::vector<Record>& records)
{
    emptyFolder();
    QFile file(dataFileName);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(records.data()), qint64(records.size()) * recordSize)
            != qint64(records.size()) * recordSize)
        throw std::runtime_error("cannot write database.dat");
}

// The ids run from 1 without gaps and the name repeats the id: numbered(2, "P") gives P1 and P2,
// both of version 0. The checks recognise a person by this name.
std::vector<Record> numbered(int count, const QString& prefix)
{
    std::vector<Record> records;
    for (int id = 1; id <= count; ++id)
        records.push_back(canonical(id, prefix + QString::number(id), 0));
    return records;
}

// The Begin without a Done: the write the kill interrupted.
const Report* interrupted(const std::vector<Report>& reports)
{
    // Stays null when every Begin has its Done. One pointer is enough, because the child finishes
    // a change before it begins the next. The result points into the given list and lives no
    // longer than it.
    const Report* begun = nullptr;
    for (const Report& r : reports) {
        if (r.kind == Report::Begin)
            begun = &r;
        else if (r.kind == Report::Done)
            begun = nullptr;
    }
    return begun;
}

// Adds one person after another at the end of the file. Apart from an interrupted append, the
// number of records must equal the id in the last Done.
class Append final : public Scenario
{
public:
    const char* name() const override { return "append"; }

    void prepare(int persons) override
    {
        m_initial = persons;
        m_known = persons;
        writeRecords(numbered(persons, QStringLiteral("P")));
    }

    // Every run leaves the file longer, so the scenario starts over after more than 3000 added
    // persons.
    bool wantsFreshStart() const override { return m_known > m_initial + 3000; }

    void runChild(Channel& channel, std::mt19937&) override
    {
        channel.send({Report::Ready});
        for (;;) {
            Person p;
            // The record goes in with id 0; the id it has after savePerson() is sent with Done,
            // and check() takes it for the number of records.
            p.record = canonical(0, QStringLiteral("Nová"), 1);
            channel.send({Report::Begin});
            currentBook().savePerson(p);
            channel.send({Report::Done, {p.record.id}});
        }
    }

    Verdict check(const std::vector<Report>& reports) override
    {
        Verdict verdict;
        const std::vector<Record> records = recordsOf(dataFileName);
        for (const Record& r : records) {
            // Ids up to m_initial belong to the persons of prepare(), called P1, P2 and so on; all
            // later ones must be called Nová.
            const bool initial = r.id <= m_initial;
            if (!isCanonical(r) || nameOf(r) != (initial ? QStringLiteral("P%1").arg(r.id) : QStringLiteral("Nová"))) {
                ++verdict.torn;
                verdict.note = QStringLiteral("record %1 is not whole").arg(r.id);
            }
        }
        int lastDone = m_known;
        for (const Report& r : reports)
            if (r.kind == Report::Done)
                lastDone = r.values[0];
        // With Done for 103 and another Begin open, 103 and 104 records are both right. 102 means
        // one lost person, 105 a record nobody announced.
        const int count = int(records.size());
        if (count < lastDone) {
            verdict.lost += lastDone - count;
            verdict.note = QStringLiteral("%1 records, %2 appended").arg(count).arg(lastDone);
        } else if (count > lastDone + (interrupted(reports) ? 1 : 0)) {
            verdict.note = QStringLiteral("%1 records, only %2 appended").arg(count).arg(lastDone);
            ++verdict.torn;
        }
        // Takes the number found, not the number reported: an interrupted append that did reach
        // the file must still be there after the next run.
        m_known = count;
        return verdict;
    }

private:
    int m_initial = 0;
    int m_known = 0;
};

// Saving one person in place, as the person dialog and the reminder switches do.
class InPlaceSave final : public Scenario
{
public:
    const char* name() const override { return "in-place save"; }

    void prepare(int persons) override
    {
        writeRecords(numbered(persons, QStringLiteral("P")));
        // Holds the known version of each person, indexed by id, so place 0 stays unused.
        m_known.assign(size_t(persons) + 1, 0);
    }

    void runChild(Channel& channel, std::mt19937& random) override
    {
        const int count = int(currentBook().readAllRecords().size());
        std::uniform_int_distribution<int> anyone(1, count);
        channel.send({Report::Ready});
        for (;;) {
            const int id = anyone(random);
            Person p;
            // The version is read back from the book, so a child started after a kill goes on from
            // what is on disk.
            currentBook().loadPerson(p, id);
            const int version = versionOf(p.record) + 1;
            p.record = canonical(id, QStringLiteral("P%1").arg(id), version);
            // Id and version are announced before the save, so that check() can accept this one
            // version as possibly stored.
            channel.send({Report::Begin, {id, version}});
            currentBook().savePerson(p);
            channel.send({Report::Done, {id, version}});
        }
    }

    Verdict check(const std::vector<Report>& reports) override
    {
        Verdict verdict;
        // A later Done of the same person replaces the earlier one, which leaves the newest
        // finished version.
        std::map<int, int> done;
        for (const Report& r : reports)
            if (r.kind == Report::Done)
                done[r.values[0]] = r.values[1];
        const Report* open = interrupted(reports);
        const std::vector<Record> records = recordsOf(dataFileName);
        // The one extra is the unused place 0. Saving in place must not change the number of
        // records, and without the right number the comparison by person makes no sense.
        if (records.size() + 1 != m_known.size()) {
            ++verdict.lost;
            verdict.note = QStringLiteral("%1 records").arg(records.size());
            return verdict;
        }
        for (const Record& r : records) {
            const int id = r.id;
            if (!isCanonical(r) || nameOf(r) != QStringLiteral("P%1").arg(id)) {
                ++verdict.torn;
                verdict.note = QStringLiteral("record %1 is not whole").arg(id);
                continue;
            }
            const int version = versionOf(r);
            const int expected = done.contains(id) ? done[id] : m_known[size_t(id)];
            // If person 5 was known at version 3, with Done for 4 and an open Begin for 5, then
            // versions 4 and 5 pass, 3 is lost and 6 is torn.
            const bool mayBeNewer = open && open->values[0] == id && open->values[1] == version;
            if (version < expected) {
                ++verdict.lost;
                verdict.note = QStringLiteral("person %1 is version %2, saved %3").arg(id).arg(version).arg(expected);
            } else if (version > expected && !mayBeNewer) {
                ++verdict.torn;
                verdict.note = QStringLiteral("person %1 is version %2, never saved").arg(id).arg(version);
            }
            // An interrupted save that reached the file counts as stored from now on. A damaged
            // record leaves the loop earlier and keeps its old known version.
            m_known[size_t(id)] = version;
        }
        return verdict;
    }

private:
    std::vector<int> m_known;
};

// The reminder list storing the flags of several persons as one change.
class ReleasedFlags final : public Scenario
{
public:
    const char* name() const override { return "released flags"; }

    void prepare(int persons) override { writeRecords(numbered(persons, QStringLiteral("P"))); }

    void runChild(Channel& channel, std::mt19937& random) override
    {
        channel.send({Report::Ready});
        for (;;) {
            // The new batch number is one above the highest version in the file, so no record can
            // hold it before this batch is saved.
            const std::vector<Record> records = currentBook().readAllRecords();
            int batch = 0;
            for (const Record& r : records)
                batch = std::max(batch, versionOf(r));
            ++batch;
            std::uniform_int_distribution<int> anyone(1, int(records.size()));
            std::set<int> ids;
            // The set drops repeated ids, so the loop ends only if the folder has at least three
            // persons.
            while (ids.size() < 3)
                ids.insert(anyone(random));
            std::vector<Record> changed;
            Report begin{Report::Begin, {batch}};
            for (const int id : ids) {
                changed.push_back(canonical(id, QStringLiteral("P%1").arg(id), batch));
                // values[0] holds the batch, and the ids follow in values[1] to values[3]: after
                // the first push_back() the size is 1.
                begin.values[changed.size()] = id;
            }
            channel.send(begin);
            (void)currentBook().saveStoredRecords(changed);
            channel.send({Report::Done, {batch}});
        }
    }

    Verdict check(const std::vector<Report>& reports) override
    {
        Verdict verdict;
        const std::vector<Record> records = recordsOf(dataFileName);
        const auto versionOfId = [&](int id) {
            // Person n stands at index n - 1. The result -1 for an id outside the file is below
            // any batch number, so check() counts it as lost.
            return id >= 1 && size_t(id) <= records.size() ? versionOf(records[size_t(id - 1)]) : -1;
        };
        for (const Record& r : records) {
            if (!isCanonical(r) || nameOf(r) != QStringLiteral("P%1").arg(r.id)) {
                ++verdict.torn;
                verdict.note = QStringLiteral("record %1 is not whole").arg(r.id);
            }
        }
        std::map<int, const Report*> begun;
        for (const Report& r : reports) {
            // The child sends Begin before Done, so the ids of a finished batch are in the map by
            // the time its Done is looked up.
            if (r.kind == Report::Begin)
                begun[r.values[0]] = &r;
            if (r.kind != Report::Done)
                continue;
            for (int i = 1; i <= 3; ++i) {
                // Compares with "less than", because a later batch may have taken the same person:
                // one changed in batches 4 and 6 has version 6, and batch 4 is still not lost.
                if (versionOfId(begun[r.values[0]]->values[i]) < r.values[0]) {
                    ++verdict.lost;
                    verdict.note = QStringLiteral("batch %1 is not stored").arg(r.values[0]);
                }
            }
        }
        // The interrupted batch is the newest, so only its own records can carry its number. None
        // or all three of them are right; one or two mean that the change was stored in part.
        if (const Report* open = interrupted(reports)) {
            int written = 0;
            for (int i = 1; i <= 3; ++i)
                written += versionOfId(open->values[i]) == open->values[0] ? 1 : 0;
            if (written != 0 && written != 3) {
                ++verdict.torn;
                verdict.note = QStringLiteral("batch %1 is stored for %2 of 3 persons").arg(open->values[0]).arg(written);
            }
        }
        return verdict;
    }
};

// Deletes random persons one at a time. Deleting renumbers the others, so a person is followed by
// the number in the name: once O2 is gone from O1, O2, O3, the person O3 has id 2.
class Delete final : public Scenario
{
public:
    const char* name() const override { return "delete"; }

    void prepare(int persons) override
    {
        m_persons = persons;
        writeRecords(numbered(persons, QStringLiteral("O")));
        m_known.clear();
        for (int i = 1; i <= persons; ++i)
            m_known.insert(i);
    }

    // Each deletion shrinks the file, so the scenario starts over when fewer than half of the
    // persons are left.
    bool wantsFreshStart() const override { return int(m_known.size()) < m_persons / 2; }

    void runChild(Channel& channel, std::mt19937& random) override
    {
        channel.send({Report::Ready});
        for (;;) {
            // Read anew for every deletion, since the previous one changed the ids.
            const std::vector<Record> records = currentBook().readAllRecords();
            const Record& victim = records.at(std::uniform_int_distribution<size_t>(0, records.size() - 1)(random));
            const int original = nameOf(victim).mid(1).toInt();
            channel.send({Report::Begin, {original}});
            (void)deletePersons(currentBook(), {victim.id});
            channel.send({Report::Done, {original}});
        }
    }

    Verdict check(const std::vector<Report>& reports) override
    {
        Verdict verdict;
        // Begins with the persons found after the last run and takes away each one whose deletion
        // was finished.
        std::set<int> expected = m_known;
        for (const Report& r : reports)
            if (r.kind == Report::Done)
                expected.erase(r.values[0]);
        const Report* open = interrupted(reports);

        std::set<int> present;
        checkOrder(recordsOf(dataFileName), verdict, &present);
        // Of the backup only the order and the wholeness of the records are checked, not which
        // persons it holds.
        checkOrder(recordsOf(backupFileName), verdict, nullptr);
        for (const int original : expected) {
            // The person of an interrupted deletion may be there or gone, so being gone is no
            // loss. If still there, the next loop accepts it too, as only a Done removes it from
            // the expected ones.
            if (!present.contains(original) && !(open && open->values[0] == original)) {
                ++verdict.lost;
                verdict.note = QStringLiteral("person O%1 is gone").arg(original);
            }
        }
        for (const int original : present) {
            if (!expected.contains(original)) {
                // A finished deletion that came undone is a lost change as well.
                ++verdict.lost;
                verdict.note = QStringLiteral("deleted person O%1 is back").arg(original);
            }
        }
        m_known = present;
        return verdict;
    }

private:
    // Survivors keep their order and are renumbered 1..N; so is a backup.
    static void checkOrder(const std::vector<Record>& records, Verdict& verdict, std::set<int>* originals)
    {
        int last = 0;
        std::int32_t id = 0;
        for (const Record& r : records) {
            const int original = nameOf(r).mid(1).toInt();
            // Valid are, for example, O1, O3, O4 with the ids 1, 2, 3: the ids have no gaps, and
            // the original numbers only have to rise.
            if (!isCanonical(r) || r.id != ++id || original <= last) {
                ++verdict.torn;
                verdict.note = QStringLiteral("record %1 is out of place").arg(id);
            }
            last = original;
            if (originals)
                originals->insert(original);
        }
    }

    int m_persons = 0;
    std::set<int> m_known;
};

// Spreads a 16-bit counter over the settings: the low byte goes to the days of the birthday
// reminder, the high byte to those of the name day. 770 is 3 * 256 + 2 and gives 2 and 3. Two of
// the switches repeat the lowest two bits, so bytes mixed from two saves are likely to contradict
// each other.
Settings settingsFor(int counter)
{
    return Settings{true, std::uint8_t(counter & 0xff), std::uint8_t((counter >> 8) & 0xff), counter % 2 == 1,
                    true, counter / 2 % 2 == 1};
}

// Reverses settingsFor(). The shift binds more tightly than the "or", so only the name day's value
// is moved up by eight bits.
int counterOf(const Settings& settings)
{
    return settings.birthdayReminderDays | settings.nameDayReminderDays << 8;
}

class SaveSettings final : public Scenario
{
public:
    const char* name() const override { return "settings"; }

    // The number of persons plays no part here. The first settings are saved through the book, so
    // that check() finds a file even if the kill comes before the first change.
    void prepare(int) override
    {
        emptyFolder();
        m_known = 0;
        (void)currentBook().saveSettings(settingsFor(0));
    }

    // The counter would wrap to 0 after 65535 and then look like a lost save. Starting over above
    // 60000 keeps a run well away from that.
    bool wantsFreshStart() const override { return m_known > 60000; }

    void runChild(Channel& channel, std::mt19937&) override
    {
        // Goes on from the stored counter, so the numbers keep rising from one child to the next.
        int counter = counterOf(currentBook().loadSettings());
        channel.send({Report::Ready});
        for (;;) {
            ++counter;
            channel.send({Report::Begin, {counter}});
            (void)currentBook().saveSettings(settingsFor(counter));
            channel.send({Report::Done, {counter}});
        }
    }

    Verdict check(const std::vector<Report>& reports) override
    {
        Verdict verdict;
        QFile file(settingsFileName);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const int counter = counterOf(settingsFromBytes(bytes));
        // The counter is read from the file and turned back into bytes, which must be the same
        // ones. A file that is cut short or mixed from two saves fails here.
        if (bytes != settingsToBytes(settingsFor(counter))) {
            ++verdict.torn;
            verdict.note = QStringLiteral("rodokal.kfg is %1").arg(QString::fromLatin1(bytes.toHex()));
            return verdict;
        }
        int done = m_known;
        for (const Report& r : reports)
            if (r.kind == Report::Done)
                done = r.values[0];
        const Report* open = interrupted(reports);
        if (counter < done) {
            ++verdict.lost;
            verdict.note = QStringLiteral("settings %1, saved %2").arg(counter).arg(done);
        } else if (counter > done && !(open && open->values[0] == counter)) {
            // A higher counter than the last finished one is right only for the save that the kill
            // interrupted.
            ++verdict.torn;
            verdict.note = QStringLiteral("settings %1 never saved").arg(counter);
        }
        m_known = counter;
        return verdict;
    }

private:
    int m_known = 0;
};

// A whole-file rewrite with a new version of every record, as an import makes.
class Rewrite final : public Scenario
{
public:
    const char* name() const override { return "whole-file rewrite"; }

    void prepare(int persons) override
    {
        m_persons = persons;
        m_known = 0;
        writeRecords(numbered(persons, QStringLiteral("P")));
    }

    void runChild(Channel& channel, std::mt19937&) override
    {
        channel.send({Report::Ready});
        for (;;) {
            std::vector<Record> records = currentBook().readAllRecords();
            // All records share one version, so the first one speaks for the file.
            const int version = versionOf(records.front()) + 1;
            for (Record& r : records)
                r = canonical(r.id, nameOf(r), version);
            channel.send({Report::Begin, {version}});
            (void)currentBook().rewriteAllRecords(records);
            channel.send({Report::Done, {version}});
        }
    }

    Verdict check(const std::vector<Report>& reports) override
    {
        Verdict verdict;
        // Both files must be of one version throughout. The backup's version is not compared, as
        // it holds an earlier state.
        const int version = uniformVersion(recordsOf(dataFileName), verdict);
        (void)uniformVersion(recordsOf(backupFileName), verdict);
        if (int(recordsOf(dataFileName).size()) != m_persons) {
            ++verdict.lost;
            verdict.note = QStringLiteral("%1 records").arg(recordsOf(dataFileName).size());
        }
        int done = m_known;
        for (const Report& r : reports)
            if (r.kind == Report::Done)
                done = r.values[0];
        const Report* open = interrupted(reports);
        if (version < done) {
            ++verdict.lost;
            verdict.note = QStringLiteral("version %1, rewritten %2").arg(version).arg(done);
        } else if (version > done && !(open && open->values[0] == version)) {
            ++verdict.torn;
            verdict.note = QStringLiteral("version %1 never written").arg(version);
        }
        m_known = version;
        return verdict;
    }

private:
    static int uniformVersion(const std::vector<Record>& records, Verdict& verdict)
    {
        // No records give version 0 and no complaint, which suits a missing backup; an empty data
        // file shows in the comparison with m_persons.
        const int version = records.empty() ? 0 : versionOf(records.front());
        std::int32_t id = 0;
        for (const Record& r : records) {
            if (!isCanonical(r) || r.id != ++id || nameOf(r) != QStringLiteral("P%1").arg(id)
                || versionOf(r) != version) {
                ++verdict.torn;
                verdict.note = QStringLiteral("record %1 is of another version").arg(id);
            }
        }
        return version;
    }

    int m_persons = 0;
    int m_known = 0;
};

// Imports, a round at a time: round r stores the cards of cards(r), and
// storedRound() tells the latest round the files hold.
class ImportRounds : public Scenario
{
public:
    void prepare(int persons) override
    {
        // Takes a tenth of the persons asked for, so 200 make 20; the imports add the others.
        m_persons = persons / 10;
        m_known = 0;
        writeRecords(numbered(m_persons, QStringLiteral("P")));
    }

    void runChild(Channel& channel, std::mt19937&) override
    {
        channel.send({Report::Ready});
        // Starts with the round after the latest one check() found, so the child has to see the
        // m_known of that moment.
        for (int round = m_known + 1;; ++round) {
            // A fixed day keeps the result of a round independent of the day the test runs.
            PersonImport import(currentBook(), Day(45000));
            import.addCards(cards(round), QStringLiteral("karta.vcf"));
            // Sent only after the cards are read: until commit() nothing may reach the files, so a
            // kill during addCards() must leave the previous round.
            channel.send({Report::Begin, {round}});
            (void)import.commit();
            channel.send({Report::Done, {round}});
        }
    }

    Verdict check(const std::vector<Report>& reports) override
    {
        Verdict verdict;
        int done = m_known;
        for (const Report& r : reports)
            if (r.kind == Report::Done)
                done = r.values[0];
        const Report* open = interrupted(reports);
        // storedRound() adds damage inside the files to the verdict itself; here only the round
        // number is compared with the reports.
        const int stored = storedRound(verdict);
        if (stored < done) {
            ++verdict.lost;
            verdict.note = QStringLiteral("round %1 stored, %2 done").arg(stored).arg(done);
        } else if (stored > done && !(open && open->values[0] == stored)) {
            ++verdict.torn;
            verdict.note = QStringLiteral("round %1 never imported").arg(stored);
        }
        m_known = stored;
        return verdict;
    }

protected:
    // Must depend on the round alone, because storedRound() recognises a round by the content made
    // here.
    [[nodiscard]] virtual QByteArray cards(int round) const = 0;
    [[nodiscard]] virtual int storedRound(Verdict& verdict) const = 0;

    int m_persons = 0;
    int m_known = 0;
};

// A vCard import that adds a person or updates one by its UID: the index
// takes the card and the UID in the same change as the records.
class CardImport final : public ImportRounds
{
public:
    const char* name() const override { return "vCard import"; }

private:
    // With seven UIDs, rounds 1 to 7 add persons and later ones update them: round 8 comes back to
    // card-1 and sets its mobile number to 8.
    static constexpr int cardsInTurn = 7;

    // Round r adds or updates the person of UID card-(r mod 7): its mobile
    // number is the round.
    QByteArray cards(int round) const override
    {
        // The first arg() fills both places marked %1, so the first name repeats the number in the
        // UID. storedRound() uses that to match index rows with records.
        return QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:card-%1\r\nN:Karta;%1;;;\r\n"
                              "TEL;TYPE=cell:%2\r\nEND:VCARD\r\n")
            .arg(round % cardsInTurn)
            .arg(round)
            .toUtf8();
    }

    // The latest round the file holds, from the mobile numbers of the cards' persons.
    int storedRound(Verdict& verdict) const override
    {
        const std::vector<Record> records = recordsOf(dataFileName);
        int latest = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            // The persons of the start stand first, and no card refers to them, so they must be
            // unchanged.
            if (int(i) < m_persons) {
                if (!isCanonical(records[i])) {
                    ++verdict.torn;
                    verdict.note = QStringLiteral("record %1 changed").arg(i + 1);
                }
                continue;
            }
            // Each round writes its number to one person only, so the highest one is the latest
            // round stored.
            latest = std::max(latest, fieldText(records[i].mobile).toInt());
        }
        // More than seven added persons mean that an update was stored as a new person.
        if (records.size() > size_t(m_persons + cardsInTurn)) {
            ++verdict.torn;
            verdict.note = QStringLiteral("%1 records").arg(records.size());
        }
        // Each card's person keeps the card's UID.
        for (const auto& [uid, id] : currentBook().indexRows()) {
            // The person's first name tells which UID the row must have, for example "3" and
            // card-3. Rows of the starting persons are passed over.
            if (id > m_persons && size_t(id) <= records.size()
                && uid != QStringLiteral("card-") + fieldText(records[size_t(id) - 1].firstName)) {
                ++verdict.torn;
                verdict.note = QStringLiteral("person %1 has the UID %2").arg(id).arg(uid);
            }
        }
        return latest;
    }
};

// An import of many new cards at once: their records stream into the new
// file and their identities into the index's pending rows, and a kill at
// any instant leaves all of a round's persons with their UIDs or none.
class StreamedImport final : public ImportRounds
{
public:
    const char* name() const override { return "import of many cards"; }

    // Six rounds make 9000 added persons; then the scenario starts over.
    bool wantsFreshStart() const override { return m_known >= 6; }

private:
    // More than one batch of the new file's writes.
    static constexpr int cardsInRound = 1500;

    static QString uidOf(int round, int card) { return QStringLiteral("round-%1-%2").arg(round).arg(card); }

    // Card 7 of round 2 has the last name K7, the first name R2 and the UID round-2-7, so record
    // and index row each tell where they belong.
    QByteArray cards(int round) const override
    {
        QByteArray bytes;
        for (int card = 1; card <= cardsInRound; ++card)
            bytes += QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:%1\r\nN:K%2;R%3;;;\r\nEND:VCARD\r\n")
                         .arg(uidOf(round, card))
                         .arg(card)
                         .arg(round)
                         .toUtf8();
        return bytes;
    }

    // The whole rounds behind the persons of the start, each person with its card's UID.
    int storedRound(Verdict& verdict) const override
    {
        const std::vector<Record> records = recordsOf(dataFileName);
        for (int i = 0; i < m_persons && size_t(i) < records.size(); ++i) {
            if (!isCanonical(records[size_t(i)])) {
                ++verdict.torn;
                verdict.note = QStringLiteral("record %1 changed").arg(i + 1);
            }
        }
        // Signed, so that a file with fewer persons than at the start gives a negative number
        // instead of a huge one.
        const qint64 added = qint64(records.size()) - m_persons;
        // A remainder means that a round was stored in part. The places of the records then say
        // nothing about rounds, so no round is reported.
        if (added < 0 || added % cardsInRound != 0) {
            ++verdict.torn;
            verdict.note = QStringLiteral("%1 records").arg(records.size());
            return 0;
        }
        // Puts each UID at the place of its person. A person without an index row keeps an empty
        // text and fails the comparison below.
        std::vector<QString> uids(records.size());
        for (const auto& [uid, id] : currentBook().indexRows())
            if (id >= 1 && size_t(id) <= uids.size())
                uids[size_t(id) - 1] = uid;
        for (qint64 i = 0; i < added; ++i) {
            const Record& record = records[size_t(m_persons + i)];
            // With 20 persons at the start, the record at index 1520 has i = 1500 and must be card
            // 1 of round 2.
            const int round = int(i / cardsInRound) + 1;
            const int card = int(i % cardsInRound) + 1;
            if (fieldText(record.firstName) != QStringLiteral("R%1").arg(round)
                || fieldText(record.lastName) != QStringLiteral("K%1").arg(card)
                || uids[size_t(m_persons + i)] != uidOf(round, card)) {
                ++verdict.torn;
                verdict.note = QStringLiteral("person %1 is not card %2 of round %3 (UID %4)")
                                   .arg(m_persons + i + 1)
                                   .arg(card)
                                   .arg(round)
                                   .arg(uids[size_t(m_persons + i)]);
                // One missing or extra record shifts all that follow, so only the first difference
                // is counted.
                break;
            }
        }
        return int(added / cardsInRound);
    }
};

} // namespace

// The classes are local to the unnamed namespace, so this list is the only way a caller gets at
// them; a new scenario has to be added here.
std::vector<std::unique_ptr<Scenario>> allScenarios()
{
    std::vector<std::unique_ptr<Scenario>> all;
    all.push_back(std::make_unique<Append>());
    all.push_back(std::make_unique<InPlaceSave>());
    all.push_back(std::make_unique<ReleasedFlags>());
    all.push_back(std::make_unique<Delete>());
    all.push_back(std::make_unique<SaveSettings>());
    all.push_back(std::make_unique<Rewrite>());
    all.push_back(std::make_unique<CardImport>());
    all.push_back(std::make_unique<StreamedImport>());
    return all;
}

// Lets two processes append to one new folder at the same time and returns an empty text if every
// person arrived, otherwise a description of a problem. With each = 50 there must be 100 records
// with the ids 1 to 100, 100 different names and 100 index rows. A later finding replaces an
// earlier one.
QString checkTwoCopiesAppending(int each)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        throw std::runtime_error("cannot enter a temporary folder");
    // Closed before the fork, so that each copy opens the book for itself instead of sharing
    // descriptors inherited from the parent.
    closeCurrentBook();
    pid_t copies[2];
    for (int copy = 0; copy < 2; ++copy) {
        copies[copy] = ::fork();
        // The child leaves through _exit() on both paths: a return would run the destructor of
        // QTemporaryDir and delete the folder under the other copy.
        if (copies[copy] == 0) {
            try {
                for (int k = 1; k <= each; ++k) {
                    Person p;
                    // The names, from W0-1 and W1-1 upwards, all differ, so an append that
                    // overwrote another shows as a missing name.
                    p.record = canonical(0, QStringLiteral("W%1-%2").arg(copy).arg(k), 0);
                    currentBook().savePerson(p);
                }
            } catch (const std::exception& error) {
                std::fprintf(stderr, "copy %d: %s\n", copy, error.what());
                ::_exit(1);
            }
            ::_exit(0);
        }
    }
    QString problem;
    // Both copies are waited for before the files are read, as a running one could still change
    // them.
    for (const pid_t pid : copies) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A copy ended by a signal has no exit code, so WIFEXITED() is asked first.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            problem = QStringLiteral("a copy failed");
    }
    std::set<QString> names;
    std::int32_t id = 0;
    for (const Record& r : recordsOf(dataFileName)) {
        if (r.id != ++id)
            problem = QStringLiteral("record %1 has id %2").arg(id).arg(r.id);
        names.insert(nameOf(r));
    }
    if (const auto rows = currentBook().indexRows(); rows.size() != size_t(2 * each))
        problem = QStringLiteral("%1 index rows for %2 persons").arg(rows.size()).arg(2 * each);
    if (id != 2 * each || int(names.size()) != 2 * each)
        problem = QStringLiteral("%1 records, %2 names, %3 appended").arg(id).arg(names.size()).arg(2 * each);
    // Leaves the temporary folder before its object removes it at the end of the function.
    QDir::setCurrent(previous);
    return problem;
}
