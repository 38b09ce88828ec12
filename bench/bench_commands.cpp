// Every command that works through the whole file or the whole list, at
// 10,000 and 100,000 generated persons, and at 1,000,000 with
// RODOKAL_BENCH_1M=1. Each command stands beside its floor, the least any
// program must spend on the same work, measured on the same file in the same
// run: one streamed read, the collation sort of the names, std::sort by date,
// one positioned write with fsync (or the records a command must write, each
// at its place, and one fsync), one durable rewrite. The floor is measured
// right before each run of the command (after putting back the file an
// earlier run changed), so that a machine shared with other
// work slows both alike; the medians of the runs (three, or up to 31 of a
// short command) are reported. With 1,000,000 persons each command's growth
// from 100,000 follows, both sizes run in turn. The two sorts of the list
// that are not plain each stand beside the plain sort giving the same order.
// bench/run.sh turns the output into tables.

#include "generated.h"
#include "plainageorder.h"
#include "store/addressbook.h"

#include "calendar/date.h"
#include "editing/deletion.h"
#include "filter/filter.h"
#include "reminders/reminders.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "store/database.h"
#include "store/writelock.h"
#include "session/listorder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void check(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(what);
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What the floors work on, prepared once for the file of one size.
struct Stage {
    std::unique_ptr<GeneratedDataFile> file;
    // The folder's book, which the list below follows.
    std::unique_ptr<AddressBook> book;
    std::vector<QString> texts;
    std::vector<double> dates;
    Record middle;
    std::vector<ReminderLine> dismissed; // 100 lines of the reminder list, dismissed
    std::vector<Record> dismissedRecords; // the records closing the window must write
    PersonEntries alphabetical; // the list as a start-up loads it
    PersonEntries entries; // a copy to sort
    PersonEntries rebuilt; // the list read anew by each rebuild, in the memory of the last
    // The window's list, loaded once; the commands below change it in place.
    std::unique_ptr<Session> session;
    std::unique_ptr<PersonListModel> list;
    bool movedToEnd = false; // where the edited person's name puts it now
    std::set<std::string> alternativesChecked; // the other sorts found to give the list's orders
};

void loadList(Stage& stage)
{
    if (stage.list)
        return;
    stage.session = std::make_unique<Session>(*stage.book);
    stage.list = std::make_unique<PersonListModel>(*stage.session);
    stage.list->reload();
}

Stage& stageFor(std::int64_t count)
{
    // Every size stays ready, each in its own folder: the growth rows below
    // take turns between two sizes. Leaving a folder, the process closes it
    // as the program does on quitting (the log completed): otherwise the
    // next write there would meet a log this process did not leave last,
    // and read and replay it first, as after another copy of the program.
    static std::map<std::int64_t, Stage> stages;
    static std::int64_t current = 0;
    if (count != current && current != 0)
        stages[current].book->recover();
    current = count;
    if (const auto found = stages.find(count); found != stages.end()) {
        found->second.file->enter();
        return found->second;
    }
    Stage& stage = stages[count];
    stage.file = std::make_unique<GeneratedDataFile>(count);
    stage.book = std::make_unique<AddressBook>(QDir::currentPath());
    std::vector<Record> records = stage.book->readAllRecords();
    stage.texts.reserve(records.size());
    stage.dates.reserve(records.size());
    for (const Record& record : records) {
        stage.texts.push_back(entryText(record, false));
        stage.dates.push_back(record.birthDate);
    }
    stage.middle = records[records.size() / 2];
    Settings settings;
    settings.birthdayReminderDays = benchReminderDays;
    settings.nameDayReminderDays = benchReminderDays;
    stage.dismissed = buildReminders(records, benchWorkingDate(), settings).lines;
    stage.dismissed.resize(std::min<size_t>(stage.dismissed.size(), 100));
    std::set<std::int32_t> dismissedIds;
    for (ReminderLine& line : stage.dismissed) {
        line.tag.person.reminded = 1;
        dismissedIds.insert(line.tag.person.id);
    }
    // As they are stored: the floor writes as many bytes at the same places
    // and leaves the file as the command finds it.
    for (const std::int32_t id : dismissedIds)
        stage.dismissedRecords.push_back(records[size_t(id - 1)]);
    for (const Record& record : records)
        stage.alphabetical.append(record, false);
    stage.alphabetical.sortAlphabetically();
    return stage;
}

// The floors.

void streamedRead()
{
    const int fd = ::open("database.dat", O_RDONLY);
    check(fd >= 0, "cannot open database.dat");
    std::vector<Record> batch(512);
    std::int64_t sum = 0;
    for (;;) {
        const ssize_t got = ::read(fd, batch.data(), batch.size() * sizeof(Record));
        check(got >= 0, "cannot read database.dat");
        if (got == 0)
            break;
        for (size_t i = 0; i < size_t(got) / sizeof(Record); ++i)
            sum += batch[i].id;
    }
    ::close(fd);
    benchmark::DoNotOptimize(sum);
}

// A QCollatorSortKey of each text, as the list's collation orders them.
std::vector<QCollatorSortKey> sortKeysOf(const std::vector<QString>& texts)
{
    QCollator collator(collationLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.push_back(collator.sortKey(text));
    return keys;
}

void collationSort(const std::vector<QString>& texts)
{
    std::vector<QCollatorSortKey> keys = sortKeysOf(texts);
    std::sort(keys.begin(), keys.end(), [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
    benchmark::DoNotOptimize(keys.data());
}

// alphabeticalOrder() of `texts` by a collation key of each.
std::vector<int> orderByKeyPerText(const std::vector<QString>& texts)
{
    const std::vector<QCollatorSortKey> keys = sortKeysOf(texts);
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(
        order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    return order;
}

double dateSort(const std::vector<double>& dates)
{
    std::vector<double> sorted = dates;
    return secondsOf([&] { std::sort(sorted.begin(), sorted.end()); });
}

// Into a file of database.dat's size beside it: a write into database.dat
// itself would be another program's change, which the book's identity index
// then matches anew at the next command.
void positionedWrites(const std::vector<Record>& records)
{
    const int fd = ::open("floor.dat", O_WRONLY | O_CREAT, 0644);
    check(fd >= 0, "cannot open floor.dat");
    struct stat data {};
    check(::stat("database.dat", &data) == 0 && ::ftruncate(fd, data.st_size) == 0, "cannot size floor.dat");
    for (const Record& record : records)
        check(::pwrite(fd, &record, sizeof record, off_t(record.id - 1) * recordSize) == ssize_t(sizeof record),
              "cannot write");
    check(::fsync(fd) == 0, "cannot sync");
    ::close(fd);
}

// Writes as many bytes as the file holds to a new file, syncs it, renames it
// into place and syncs the folder.
void durableRewrite(std::int64_t count)
{
    static const std::vector<char> block(4 << 20, 'x');
    const int fd = ::open("rewrite.tmp", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    check(fd >= 0, "cannot create rewrite.tmp");
    for (std::int64_t left = count * recordSize; left > 0;) {
        const ssize_t wrote = ::write(fd, block.data(), size_t(std::min<std::int64_t>(left, std::int64_t(block.size()))));
        check(wrote > 0, "cannot write rewrite.tmp");
        left -= wrote;
    }
    check(::fsync(fd) == 0, "cannot sync");
    ::close(fd);
    check(::rename("rewrite.tmp", "rewrite.dat") == 0, "cannot rename");
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
    check(folder >= 0 && ::fsync(folder) == 0, "cannot sync the folder");
    ::close(folder);
    ::unlink("rewrite.dat");
}

enum Floor {
    Read = 1,
    CollationSort = 2,
    DateSort = 4,
    PositionedWrite = 8,
    DurableRewrite = 16,
    DismissedWrites = 32,
    ManyPositionedWrites = 64,
};

// Runs of each command, each beside its floor: three of a long one; a short
// one, whose time one slow fsync or a busy moment of the machine can double,
// as often as two seconds allow, so that its median is not one such moment.
constexpr int minRuns = 3;
constexpr int maxRuns = 31;

// Saves in a row: more than the log holds between two syncs of database.dat,
// so that the time includes a checkpoint.
constexpr int savesInARow = 2500;

// A save syncs its log and leaves its record in database.dat for a later
// checkpoint; the floor's fsync must not write those pages.
void syncDataFile()
{
    const int fd = ::open("database.dat", O_RDONLY);
    check(fd >= 0 && ::fdatasync(fd) == 0, "cannot sync database.dat");
    ::close(fd);
}

std::string floorName(int floors)
{
    std::string name;
    for (const auto& [part, text] : { std::pair { Read, "read" }, std::pair { CollationSort, "collation sort" },
             std::pair { DateSort, "date sort" }, std::pair { PositionedWrite, "positioned write+fsync" },
             std::pair { DurableRewrite, "durable rewrite" },
             std::pair { DismissedWrites, "its positioned writes+fsync" },
             std::pair { ManyPositionedWrites, "as many positioned writes+fsync" } })
        if (floors & part)
            name += (name.empty() ? "" : " + ") + std::string(text);
    return name;
}

// Fills the processor's caches with other data. Right after its floor a
// command would find much of the file's bytes there when the file is small
// (a good part of 42 MB for 100,000 persons stays in the last-level cache,
// next to nothing of 424 MB), as no command of the program does when a user
// starts it: floor and command each start with caches that hold something
// else, at every size alike.
void evictProcessorCaches()
{
    static std::vector<std::uint64_t> other((std::size_t(128) << 20) / sizeof(std::uint64_t), 1);
    for (std::size_t i = 0; i < other.size(); i += 64 / sizeof(std::uint64_t))
        ++other[i];
    benchmark::DoNotOptimize(other.data());
}

double measureFloor(int floors, Stage& s)
{
    syncDataFile();
    evictProcessorCaches();
    double seconds = 0;
    if (floors & Read)
        seconds += secondsOf(streamedRead);
    if (floors & CollationSort)
        seconds += secondsOf([&] { collationSort(s.texts); });
    if (floors & DateSort)
        seconds += dateSort(s.dates);
    if (floors & PositionedWrite)
        seconds += secondsOf([&] { positionedWrites({ s.middle }); });
    if (floors & ManyPositionedWrites)
        seconds += secondsOf([&] {
            for (int i = 0; i < savesInARow; ++i)
                positionedWrites({ s.middle });
        });
    if (floors & DismissedWrites)
        seconds += secondsOf([&] { positionedWrites(s.dismissedRecords); });
    if (floors & DurableRewrite)
        seconds += secondsOf([&] { durableRewrite(s.file->count()); });
    return seconds;
}

// The commands.

Settings benchSettings()
{
    Settings settings;
    settings.birthdayReminderDays = benchReminderDays;
    settings.nameDayReminderDays = benchReminderDays;
    return settings;
}

// Women born on a Monday in the sign Beran, and so on: every criterion is on.
FilterCriteria everyCriterion()
{
    FilterCriteria criteria;
    criteria.sex = SexChoice::female;
    criteria.ageComparison = Comparison::AtLeast;
    criteria.years = 18;
    criteria.totalDaysComparison = Comparison::AtLeast;
    criteria.leapYearsComparison = Comparison::AtLeast;
    criteria.leapYears = 1;
    criteria.birthDateComparison = Comparison::AtLeast;
    criteria.birthDateYear = 1930;
    criteria.weekday = 1;
    criteria.zodiacSign = 1;
    criteria.searchedName = QStringLiteral("ová");
    criteria.address = QStringLiteral(" Praha");
    criteria.birthdayReminder = ReminderChoice::Remind;
    criteria.nameDayReminder = ReminderChoice::DoNotRemind;
    return criteria;
}

// The list's entries read from the file, as a rebuild of the list reads them:
// anew, in the memory they hold.
void readEntries(AddressBook& book, PersonEntries& entries, std::int64_t count)
{
    entries.clear();
    entries.reserve(size_t(count));
    book.forEachRecordBatch([&](std::span<const Record> batch) {
        for (const Record& record : batch)
            entries.append(record, false);
    });
}

struct Command {
    const char* name;
    int floors;
    std::function<void(Stage&)> work;
    // Untimed, before each run: puts back what an earlier run changed.
    bool restoresFile = false;
    std::function<void(Stage&)> prepare = {};
};

// Untimed, before the first run of an alternative of the list's age order:
// it must give the same order.
std::function<void(Stage&)> checkAgeOrder(
    std::string name, std::vector<int> (*alternative)(const std::vector<double>&, bool))
{
    return [name, alternative](Stage& s) {
        if (s.alternativesChecked.insert(name).second)
            for (const bool oldestFirst : { true, false })
                check(alternative(s.dates, oldestFirst) == orderByAge(s.dates, oldestFirst), "another age order");
    };
}

std::vector<Command> commands()
{
    return {
        { "reminder list, first run after a pause (flags released)", Read | DurableRewrite,
            [](Stage& s) { benchmark::DoNotOptimize(loadReminders(*s.book, benchWorkingDate(), benchSettings())); }, true },
        { "reminder list, a run on the day of the last one (nothing released)", Read,
            [](Stage& s) { benchmark::DoNotOptimize(loadReminders(*s.book, benchWorkingDate() - 30, benchSettings())); } },
        { "closing the reminder window with 100 lines dismissed", DismissedWrites,
            [](Stage& s) { static_cast<void>(saveDismissals(*s.book, s.dismissed)); }, true },
        { "filter, every criterion on", Read,
            [](Stage& s) {
                IdList ids(size_t(s.file->count()));
                std::iota(ids.begin(), ids.end(), 1);
                FilterCriteria criteria = everyCriterion();
                benchmark::DoNotOptimize(filterPersons(*s.book, ids, criteria, benchWorkingDate()));
            } },
        { "age order (menu)", Read | DateSort,
            [](Stage& s) {
                readEntries(*s.book, s.rebuilt, s.file->count());
                s.rebuilt.sortByAge(true);
                benchmark::DoNotOptimize(s.rebuilt.size());
            } },
        // The list holds its entries: a view of them in the other order
        // needs no file read.
        { "age order of the loaded list", DateSort,
            [](Stage& s) {
                s.entries.sortByAge(true);
                benchmark::DoNotOptimize(s.entries.size());
            },
            false, [](Stage& s) { s.entries = s.alphabetical; } },
        // The counting sort of whole days beside the comparison sort it
        // replaces for them: the same order, from the same dates.
        { "age order of the dates, counting sort (the list's)", DateSort,
            [](Stage& s) { benchmark::DoNotOptimize(orderByAge(s.dates, true)); } },
        { "age order of the dates, comparison sort", DateSort,
            [](Stage& s) { benchmark::DoNotOptimize(orderByAgeComparing(s.dates, true)); }, false,
            checkAgeOrder("comparison sort", orderByAgeComparing) },
        { "age order of the dates, comparison sort, plain replay of the swaps", DateSort,
            [](Stage& s) { benchmark::DoNotOptimize(plainOrderByAge(s.dates, true)); }, false,
            checkAgeOrder("plain", plainOrderByAge) },
        // One collation key per distinct text beside one per person: the
        // same order, from the same texts.
        { "alphabetical order of the texts, a key per distinct text (the list's)", CollationSort,
            [](Stage& s) { benchmark::DoNotOptimize(alphabeticalOrder(s.texts)); } },
        { "alphabetical order of the texts, a QCollatorSortKey per person", CollationSort,
            [](Stage& s) { benchmark::DoNotOptimize(orderByKeyPerText(s.texts)); }, false,
            [](Stage& s) {
                if (s.alternativesChecked.insert("key per person").second)
                    check(orderByKeyPerText(s.texts) == alphabeticalOrder(s.texts), "another alphabetical order");
            } },
        // The core of start-up to a filled window and of every full rebuild
        // of the list; the window's own part is timed in its phase (run.sh).
        { "alphabetical order (list rebuild, core)", Read | CollationSort,
            [](Stage& s) {
                readEntries(*s.book, s.rebuilt, s.file->count());
                s.rebuilt.sortAlphabetically();
                benchmark::DoNotOptimize(s.rebuilt.size());
            } },
        { "saving one existing person (savePerson)", PositionedWrite,
            [](Stage& s) {
                Person person;
                person.record = s.middle;
                s.book->savePerson(person);
            } },
        { "saving one existing person 2,500 times (checkpoints included)", ManyPositionedWrites,
            [](Stage& s) {
                for (int i = 0; i < savesInARow; ++i) {
                    Person person;
                    person.record = s.middle;
                    s.book->savePerson(person);
                }
            } },
        // Edit, append and delete as the store does them now; the list's
        // update of its rows in place is timed in the window phase (run.sh).
        { "edit one (store: load, save)", PositionedWrite,
            [](Stage& s) {
                Person person;
                s.book->loadPerson(person, s.middle.id);
                s.book->savePerson(person);
            } },
        { "append one (store)", PositionedWrite,
            [](Stage& s) {
                Person person;
                person.record = s.middle;
                person.record.id = 0;
                s.book->savePerson(person);
            },
            true },
        { "delete one (store)", DurableRewrite,
            [](Stage& s) { benchmark::DoNotOptimize(deletePersons(*s.book, { s.middle.id })); }, true },
        // The window's list: a full rebuild, as at start-up, and the three
        // changes that update its rows in place, as the address book tells it.
        { "list model rebuild (start-up, settings change)", Read | CollationSort,
            [](Stage& s) {
                Session session(*s.book);
                PersonListModel list(session);
                list.reload();
                benchmark::DoNotOptimize(list.count());
            } },
        // The name goes from one end of the list to the other and back: the
        // row moves across the whole list.
        { "edit one (store and list in place)", PositionedWrite,
            [](Stage& s) {
                Person person;
                s.book->loadPerson(person, s.middle.id);
                setFieldText(s.movedToEnd ? QStringLiteral("Aaron") : QStringLiteral("Žofie"), person.record.lastName);
                s.movedToEnd = !s.movedToEnd;
                s.book->savePerson(person); // the list follows the book
            },
            false, loadList },
        { "append one (store and list in place)", PositionedWrite,
            [](Stage& s) {
                Person person;
                person.record = s.middle;
                person.record.id = 0;
                s.book->savePerson(person); // the list follows the book
            },
            true, loadList },
        { "delete one (store and list in place)", DurableRewrite,
            [](Stage& s) { benchmark::DoNotOptimize(deletePersons(*s.book, { s.middle.id })); }, true,
            [](Stage& s) {
                // The restored file holds the person again: so does the list.
                s.list.reset();
                loadList(s);
            } },
    };
}

// The file as generated again, written from outside the book: its index
// matches itself to it here, not in the next command's time.
void restore(Stage& stage)
{
    stage.file->restore();
    (void)stage.book->openIndex();
}

// One run of a command beside its floor.
void runBesideFloor(const Command& command, Stage& stage, std::vector<double>& floors, std::vector<double>& times)
{
    // After the restore: writing back the whole file keeps the disk busy for
    // a moment after its fsync, which both are to meet alike.
    if (command.restoresFile)
        restore(stage);
    floors.push_back(measureFloor(command.floors, stage));
    if (command.prepare)
        command.prepare(stage);
    evictProcessorCaches();
    times.push_back(secondsOf([&] { command.work(stage); }));
}

// Runs `run` until `budget` is spent, at least minRuns times and at most
// maxRuns, and not again after a run of a minute: such a command is far
// from its floor and once shows by how much.
void runForAWhile(std::chrono::seconds budget, const std::function<void()>& run, const std::function<double()>& lastTime)
{
    const auto start = std::chrono::steady_clock::now();
    for (int count = 1; count <= maxRuns; ++count) {
        run();
        if (lastTime() > 60)
            break;
        if (count >= minRuns && std::chrono::steady_clock::now() - start > budget)
            break;
    }
}

void registerRow(const Command& command, std::int64_t count)
{
    const std::string name = std::string(command.name) + "/" + std::to_string(count);
    benchmark::RegisterBenchmark(name.c_str(), [command, count](benchmark::State& state) {
        Stage& stage = stageFor(count);
        std::vector<double> floors;
        std::vector<double> times;
        for (auto _ : state) {
            runForAWhile(
                std::chrono::seconds(2), [&] { runBesideFloor(command, stage, floors, times); },
                [&] { return times.back(); });
            state.SetIterationTime(median(times));
        }
        if (command.restoresFile)
            restore(stage);
        state.counters["floor_s"] = median(floors);
        state.counters["ratio"] = median(times) / median(floors);
        state.counters["runs"] = double(times.size());
        state.SetLabel(floorName(command.floors));
    })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// The growth of a command from one size to a ten times larger one: the two
// sizes in turn, run by run, each beside its floor. Rows of the table above
// are minutes apart, and a machine shared with other work can be busier in
// one minute than in another; taken in turn, both sizes meet the same.
void registerGrowth(const Command& command, std::int64_t small, std::int64_t large)
{
    const std::string name = std::string(command.name) + "/growth";
    benchmark::RegisterBenchmark(name.c_str(), [command, small, large](benchmark::State& state) {
        std::vector<double> floors[2];
        std::vector<double> times[2];
        for (auto _ : state) {
            runForAWhile(
                std::chrono::seconds(4),
                [&] {
                    runBesideFloor(command, stageFor(small), floors[0], times[0]);
                    runBesideFloor(command, stageFor(large), floors[1], times[1]);
                },
                [&] { return times[1].back(); });
            state.SetIterationTime(median(times[1]));
        }
        for (const std::int64_t count : { small, large })
            if (command.restoresFile)
                restore(stageFor(count));
        state.counters["small"] = double(small);
        state.counters["large"] = double(large);
        state.counters["small_s"] = median(times[0]);
        state.counters["large_s"] = median(times[1]);
        state.counters["growth"] = median(times[1]) / median(times[0]);
        state.counters["floor_growth"] = median(floors[1]) / median(floors[0]);
        state.counters["runs"] = double(times[1].size());
    })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void registerAll()
{
    std::vector<std::int64_t> sizes { 10'000, 100'000 };
    const char* big = std::getenv("RODOKAL_BENCH_1M");
    const bool million = big && std::string(big) == "1";
    if (million)
        sizes.push_back(1'000'000);
    for (const std::int64_t count : sizes)
        for (const Command& command : commands())
            registerRow(command, count);
    if (million)
        for (const Command& command : commands())
            registerGrowth(command, 100'000, 1'000'000);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
