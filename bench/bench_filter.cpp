// The filter over 100,000 persons with every criterion on, the data file
// read from disk in each run as the program does.

#include "calendar/date.h"
#include "filter/filter.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <stdexcept>

namespace {

// Times filterPersons on two generated data files: one whose records are built to meet the whole
// set of criteria, and one with random towns, birth dates and reminder flags. A TemporaryDataFile
// writes the records, moves the process into its folder and lists the ids; runFilter then passes
// that list and the criteria to the filter again and again and counts the flags that come back
// true. The object has to outlive the timed loop, since its folder holds the file being filtered.
constexpr int personCount = 100'000;
// Fixed, so that ages and day counts come out the same on whatever day the benchmark runs.
const double fixedWorkingDate = makeDate(2026, 12, 14);

// Women of Praha born on a Monday in the sign Beran, reminded of the
// birthday only: they pass every criterion below, so every criterion is
// evaluated for each of them.
FilterCriteria allCriteria()
{
    FilterCriteria k;
    k.sex = SexChoice::female;
    k.ageComparison = Comparison::AtLeast;
    k.years = 18;
    k.totalDaysComparison = Comparison::AtLeast;
    // A lower bound of zero days turns the criterion on without dropping a person already born.
    k.totalDays = 0;
    k.leapYearsComparison = Comparison::AtLeast;
    k.leapYears = 1;
    k.birthDateComparison = Comparison::AtLeast;
    k.birthDateYear = 1930;
    k.weekday = 1; // Pondělí
    k.zodiacSign = 1; // Beran
    k.searchedName = QStringLiteral("ová");
    k.address = QStringLiteral(" Praha");
    k.birthdayReminder = ReminderChoice::Remind;
    k.nameDayReminder = ReminderChoice::DoNotRemind;
    return k;
}

// Draws twice from rng per record, for the first name and the year. Years run from 1930 to 1999,
// so even the youngest is 27 on the working date, above the limit of 18.
Record passingRecord(std::mt19937& rng, std::int32_t id)
{
    static const std::array<const char*, 4> names = { "Jana", "Marie", "Eva", "Ingrid" };
    Record z;
    z.id = id;
    setFieldText(QString::fromUtf8(names[rng() % names.size()]), z.firstName);
    setFieldText(QStringLiteral("Nováková %1").arg(id), z.lastName);
    setFieldText(QStringLiteral("Dlouhá %1").arg(id % 200), z.street);
    setFieldText(QStringLiteral("Praha %1").arg(id % 10), z.town);
    setFieldText(QStringLiteral("110 00"), z.postCode);
    double date = makeDate(1930 + static_cast<int>(rng() % 70), 3, 21);
    // dayOfWeek gives 2 for the Monday that the criteria call 1. At most six steps lead to March
    // 27, still in the sign: March 21, 1930 is a Friday, so the date moves three days to the 24th.
    while (dayOfWeek(date) != 2)
        ++date;
    z.birthDate = date;
    z.remindBirthday = 1;
    return z;
}

Record randomRecord(std::mt19937& rng, std::int32_t id)
{
    static const std::array<const char*, 6> names = { "Jana", "Petr", "Marie", "Karel", "Eva", "Jan" };
    static const std::array<const char*, 4> towns = { "Praha 4", "Brno", "Ostrava", "Plzeň" };
    Record z;
    z.id = id;
    setFieldText(QString::fromUtf8(names[rng() % names.size()]), z.firstName);
    setFieldText(QStringLiteral("Novák %1").arg(id), z.lastName);
    setFieldText(QString::fromUtf8(towns[rng() % towns.size()]), z.town);
    // One record in ten gets 0 instead of a birth date. The others spread over 38,000 days from
    // the start of 1920, which ends in January 2024, before the working date.
    z.birthDate = rng() % 10 == 0 ? 0 : makeDate(1920, 1, 1) + static_cast<double>(rng() % 38'000);
    z.remindBirthday = static_cast<std::uint8_t>(rng() % 2);
    z.remindNameDay = static_cast<std::uint8_t>(rng() % 2);
    return z;
}

// database.dat in a temporary folder that the process works in.
class TemporaryDataFile {
public:
    explicit TemporaryDataFile(bool allPass)
    {
        if (!m_folder.isValid() || !QDir::setCurrent(m_folder.path()))
            throw std::runtime_error("cannot enter a temporary directory");
        // The constant seed gives the same records in every run, so times can be compared.
        std::mt19937 rng(20261214);
        std::vector<Record> records;
        records.reserve(personCount);
        for (std::int32_t id = 1; id <= personCount; ++id)
            records.push_back(allPass ? passingRecord(rng, id) : randomRecord(rng, id));
        QFile file(dataFileName);
        // The records go out as one block of memory, which needs sizeof(Record) to equal
        // recordSize. Written in id order from 1, record id starts at byte (id - 1) * recordSize.
        const qint64 size = qint64(records.size()) * recordSize;
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(records.data()), size) != size)
            throw std::runtime_error("cannot write database.dat");
        for (std::int32_t id = 1; id <= personCount; ++id)
            ids.push_back(id);
    }

    IdList ids;

private:
    QTemporaryDir m_folder;
};

void runFilter(benchmark::State& state, bool allPass)
{
    const TemporaryDataFile file(allPass);
    std::size_t remaining = 0;
    for (auto _ : state) {
        // Built anew for each pass, so that no pass depends on what an earlier one did to the
        // criteria.
        FilterCriteria criteria = allCriteria();
        const std::vector<bool> matching = filterPersons(file.ids, criteria, fixedWorkingDate);
        remaining = static_cast<std::size_t>(std::count(matching.begin(), matching.end(), true));
        benchmark::DoNotOptimize(remaining);
    }
    state.counters["zbylo"] = static_cast<double>(remaining);
    state.SetItemsProcessed(state.iterations() * personCount);
}

void BM_filterAllPass(benchmark::State& state)
{
    runFilter(state, true);
}

void BM_filterMixed(benchmark::State& state)
{
    runFilter(state, false);
}

} // namespace

BENCHMARK(BM_filterAllPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_filterMixed)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
