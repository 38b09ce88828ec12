// Every command that works through the whole file or the whole list, at
// 10,000 and 100,000 generated persons, and at 1,000,000 with
// RODOKAL_BENCH_1M=1. Each time is the median of three runs and stands
// beside its floor, the least any program must spend on the same work,
// measured in the same run on the same file: one streamed read, the
// collation sort of the names, std::sort by date, one positioned write with
// fsync, one durable rewrite. bench/run.sh turns the output into a table.

#include "generated.h"

#include "calendar/date.h"
#include "editing/deletion.h"
#include "filter/filter.h"
#include "reminders/reminders.h"
#include "store/database.h"
#include "store/listorder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The median of three runs, `prepare` untimed before each. A run that takes
// longer than a minute is not repeated: the command is far from its floor
// anyway, and the table still shows by how much.
struct Timing {
    double seconds = 0;
    int runs = 0;
};

Timing medianOfThree(const std::function<void()>& work, const std::function<void()>& prepare = {})
{
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        if (prepare)
            prepare();
        times.push_back(secondsOf(work));
        if (times.back() > 60)
            break;
    }
    std::sort(times.begin(), times.end());
    return { times[times.size() / 2], int(times.size()) };
}

void check(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(what);
}

// The floors, each the median of three, measured on the file of one size.
struct Floors {
    double read = 0;
    double collationSort = 0;
    double dateSort = 0;
    double positionedWrite = 0;
    double durableRewrite = 0;
};

std::int64_t streamedRead()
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
    return sum;
}

void positionedWrite(const Record& record, std::int64_t index)
{
    const int fd = ::open("database.dat", O_WRONLY);
    check(fd >= 0, "cannot open database.dat");
    check(::pwrite(fd, &record, sizeof record, off_t(index) * recordSize) == ssize_t(sizeof record), "cannot write");
    check(::fsync(fd) == 0, "cannot sync");
    ::close(fd);
}

void durableRewrite(const std::vector<char>& contents)
{
    const int fd = ::open("rewrite.tmp", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    check(fd >= 0, "cannot create rewrite.tmp");
    for (size_t done = 0; done < contents.size();) {
        const ssize_t wrote = ::write(fd, contents.data() + done, contents.size() - done);
        check(wrote > 0, "cannot write rewrite.tmp");
        done += size_t(wrote);
    }
    check(::fsync(fd) == 0, "cannot sync");
    ::close(fd);
    check(::rename("rewrite.tmp", "rewrite.dat") == 0, "cannot rename");
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
    check(folder >= 0 && ::fsync(folder) == 0, "cannot sync the folder");
    ::close(folder);
}

Floors measureFloors(std::int64_t count)
{
    Floors f;
    f.read = medianOfThree([] { benchmark::DoNotOptimize(streamedRead()); }).seconds;

    const std::vector<Record> records = readAllRecords();
    std::vector<QString> texts;
    std::vector<double> dates;
    texts.reserve(records.size());
    dates.reserve(records.size());
    for (const Record& z : records) {
        texts.push_back(entryText(z, false));
        dates.push_back(z.birthDate);
    }
    f.collationSort = medianOfThree([&] {
        QCollator collator(collationLocale());
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(texts.size());
        for (const QString& text : texts)
            keys.push_back(collator.sortKey(text));
        std::sort(keys.begin(), keys.end(), [](const QCollatorSortKey& a, const QCollatorSortKey& b) {
            return a.compare(b) < 0;
        });
        benchmark::DoNotOptimize(keys.data());
    }).seconds;
    std::vector<double> unsorted = dates;
    f.dateSort = medianOfThree([&] { std::sort(dates.begin(), dates.end()); }, [&] { dates = unsorted; }).seconds;

    const std::int64_t middle = count / 2;
    f.positionedWrite = medianOfThree([&] { positionedWrite(records[size_t(middle)], middle); }).seconds;

    std::vector<char> contents(records.size() * sizeof(Record));
    std::memcpy(contents.data(), records.data(), contents.size());
    f.durableRewrite = medianOfThree([&] { durableRewrite(contents); }).seconds;
    ::unlink("rewrite.dat");
    return f;
}

// The file and floors of the size being measured; a new size replaces them.
struct Stage {
    std::unique_ptr<GeneratedDataFile> file;
    Floors floors;
};

Stage& stageFor(std::int64_t count)
{
    static Stage stage;
    if (!stage.file || stage.file->count() != count) {
        stage.file.reset();
        stage.file = std::make_unique<GeneratedDataFile>(count);
        stage.floors = measureFloors(count);
    }
    return stage;
}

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
    FilterCriteria k;
    k.sex = SexChoice::female;
    k.ageComparison = Comparison::AtLeast;
    k.years = 18;
    k.totalDaysComparison = Comparison::AtLeast;
    k.leapYearsComparison = Comparison::AtLeast;
    k.leapYears = 1;
    k.birthDateComparison = Comparison::AtLeast;
    k.birthDateYear = 1930;
    k.weekday = 1;
    k.zodiacSign = 1;
    k.searchedName = QStringLiteral("ová");
    k.address = QStringLiteral(" Praha");
    k.birthdayReminder = ReminderChoice::Remind;
    k.nameDayReminder = ReminderChoice::DoNotRemind;
    return k;
}

std::vector<PersonEntry> readEntries(std::int64_t count)
{
    std::vector<PersonEntry> entries;
    entries.reserve(size_t(count));
    Person buffer;
    forEachRecord(buffer, [&] { entries.push_back(personEntry(buffer.record, false)); });
    return entries;
}

struct Command {
    const char* name;
    const char* floorName;
    std::function<double(const Floors&)> floor;
    // Times the command on the stage's file and gives the timing.
    std::function<Timing(Stage&)> run;
};

std::vector<Command> commands()
{
    return {
        { "reminder list, first run after a pause (flags released)", "read + rewrite",
            [](const Floors& f) { return f.read + f.durableRewrite; },
            [](Stage& s) {
                return medianOfThree(
                    [] { benchmark::DoNotOptimize(loadReminders(benchWorkingDate(), benchSettings())); },
                    [&] { s.file->restore(); });
            } },
        { "closing the reminder window with 100 lines dismissed", "positioned write",
            [](const Floors& f) { return f.positionedWrite; },
            [](Stage& s) {
                s.file->restore();
                std::vector<ReminderLine> lines = loadReminders(benchWorkingDate(), benchSettings());
                lines.resize(std::min<size_t>(lines.size(), 100));
                for (ReminderLine& line : lines)
                    line.tag.person.reminded = 1;
                const Timing t = medianOfThree([&] { saveDismissals(lines); },
                    [&] {
                        s.file->restore();
                        (void)loadReminders(benchWorkingDate(), benchSettings());
                    });
                s.file->restore();
                return t;
            } },
        { "filter, every criterion on", "read", [](const Floors& f) { return f.read; },
            [](Stage& s) {
                IdList ids(size_t(s.file->count()));
                std::iota(ids.begin(), ids.end(), 1);
                return medianOfThree([&] {
                    FilterCriteria k = everyCriterion();
                    benchmark::DoNotOptimize(filterPersons(ids, k, benchWorkingDate()));
                });
            } },
        { "age order (menu)", "read + date sort", [](const Floors& f) { return f.read + f.dateSort; },
            [](Stage& s) {
                return medianOfThree([&] {
                    std::vector<PersonEntry> entries = readEntries(s.file->count());
                    sortByAge(entries, true);
                    benchmark::DoNotOptimize(entries.data());
                });
            } },
        // Start-up to a filled window and every full rebuild of the list do
        // this first; the window's own part is timed in its phase (see run.sh).
        { "alphabetical order (list rebuild, core)", "read + collation sort",
            [](const Floors& f) { return f.read + f.collationSort; },
            [](Stage& s) {
                return medianOfThree([&] {
                    std::vector<PersonEntry> entries = readEntries(s.file->count());
                    sortAlphabetically(entries);
                    benchmark::DoNotOptimize(entries.data());
                });
            } },
        { "saving one existing person (savePerson)", "positioned write",
            [](const Floors& f) { return f.positionedWrite; },
            [](Stage& s) {
                Person person;
                person.record = generatedPerson(std::int32_t(s.file->count() / 2));
                return medianOfThree([&] { savePerson(person); });
            } },
        // Edit, append and delete as the store does them now; the list's
        // update of its rows in place is timed in the window phase.
        { "edit one (store: load, save)", "positioned write", [](const Floors& f) { return f.positionedWrite; },
            [](Stage& s) {
                const auto id = std::int32_t(s.file->count() / 2);
                return medianOfThree([&] {
                    Person person;
                    loadPerson(person, id);
                    savePerson(person);
                });
            } },
        { "append one (store)", "positioned write", [](const Floors& f) { return f.positionedWrite; },
            [](Stage& s) {
                const Timing t = medianOfThree(
                    [] {
                        Person person;
                        person.record = generatedPerson(1);
                        person.record.id = 0;
                        savePerson(person);
                    },
                    [&] { s.file->restore(); });
                s.file->restore();
                return t;
            } },
        { "delete one (store)", "rewrite", [](const Floors& f) { return f.durableRewrite; },
            [](Stage& s) {
                const auto id = std::int32_t(s.file->count() / 2);
                const Timing t = medianOfThree(
                    [&] { benchmark::DoNotOptimize(deletePersons({ id })); }, [&] { s.file->restore(); });
                s.file->restore();
                return t;
            } },
    };
}

void registerAll()
{
    std::vector<std::int64_t> sizes { 10'000, 100'000 };
    if (const char* big = std::getenv("RODOKAL_BENCH_1M"); big && std::string(big) == "1")
        sizes.push_back(1'000'000);
    for (const std::int64_t count : sizes) {
        for (const Command& command : commands()) {
            const std::string name = std::string(command.name) + "/" + std::to_string(count);
            benchmark::RegisterBenchmark(name.c_str(), [command, count](benchmark::State& state) {
                Stage& stage = stageFor(count);
                const double floor = command.floor(stage.floors);
                Timing timing;
                for (auto _ : state) {
                    timing = command.run(stage);
                    state.SetIterationTime(timing.seconds);
                }
                state.counters["floor_s"] = floor;
                state.counters["ratio"] = timing.seconds / floor;
                state.counters["runs"] = timing.runs;
                state.counters["persons"] = double(count);
                state.SetLabel(command.floorName);
            })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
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
