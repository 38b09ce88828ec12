// Building the person list of 100,000 persons in both orders: the entry
// texts, then the alphabetical or the age order; and the list model reading
// database.dat and narrowing its view in one step.

#include "session/personlistmodel.h"
#include "support/currentbook.h"
#include "session/session.h"
#include "store/database.h"
#include "session/listorder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Measures list building at two levels: the ordering functions on texts and dates in memory, and
// the PersonListModel on a database.dat that DataFolder writes. Both use the records made here
// once, on the first call, from a fixed seed; the callers make that call before their timed loops.
// The 12,000 possible surnames and 8 first names give 96,000 combinations, so some of the 100,000
// persons must share a name. In the model benchmarks the folder has to exist before the session,
// and the session before the list.
const std::vector<Record>& hundredThousandRecords()
{
    static const std::vector<Record> records = [] {
        static const char* const lastName[] = { "Novák", "Svoboda", "Novotný", "Dvořák", "Černý", "Procházka", "Kučera",
            "Veselý", "Horák", "Chalupa", "Němec", "Marek" };
        static const char* const names[] = { "Jan", "Petr", "Jana", "Marie", "Tomáš", "Eva", "Jiří", "Lucie" };
        QRandomGenerator rng(2026);
        std::vector<Record> generated(100000);
        for (size_t i = 0; i < generated.size(); ++i) {
            setFieldText(
                QString::fromUtf8(lastName[rng.bounded(12)]) + QString::number(rng.bounded(1000)), generated[i].lastName);
            setFieldText(QString::fromUtf8(names[rng.bounded(8)]), generated[i].firstName);
            // A few without a date, many sharing one: the ties the order must replay.
            generated[i].birthDate = rng.bounded(20) == 0 ? 0.0 : 10000.0 + rng.bounded(30000);
            // Ids run from 1 in file order, so the record at index 0 has id 1.
            generated[i].id = std::int32_t(i + 1);
        }
        return generated;
    }();
    return records;
}

void BM_alphabetical(benchmark::State& state)
{
    const std::vector<Record>& records = hundredThousandRecords();
    for (auto _ : state) {
        // Built anew in each iteration, so allocation and text building count along with the sort.
        std::vector<QString> texts;
        texts.reserve(records.size());
        for (const Record& record : records)
            texts.push_back(entryText(record, false));
        benchmark::DoNotOptimize(alphabeticalOrder(texts));
    }
}

void BM_byAge(benchmark::State& state)
{
    const std::vector<Record>& records = hundredThousandRecords();
    // Argument 1 puts the oldest first, 0 the youngest.
    const bool oldestFirst = state.range(0) != 0;
    for (auto _ : state) {
        std::vector<QString> texts;
        std::vector<double> data;
        texts.reserve(records.size());
        data.reserve(records.size());
        for (const Record& record : records) {
            texts.push_back(entryText(record, false));
            data.push_back(record.birthDate);
        }
        benchmark::DoNotOptimize(orderByAge(data, oldestFirst));
        // The age order needs only the dates; this keeps the compiler from dropping the texts,
        // whose cost belongs to the row.
        benchmark::DoNotOptimize(texts);
    }
}

// database.dat with the hundred thousand records, in a folder of its own
// that is the current directory while it lives.
class DataFolder {
public:
    DataFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_folder.path());
        const std::vector<Record>& records = hundredThousandRecords();
        QFile file(dataFileName);
        if (!file.open(QIODevice::WriteOnly))
            return;
        // The records go out as their bytes in memory, so the file's layout is that of Record.
        file.write(reinterpret_cast<const char*>(records.data()), qint64(records.size() * sizeof(Record)));
    }
    // Members are destroyed after this body, so the process has left the folder when m_folder
    // deletes it.
    ~DataFolder() { QDir::setCurrent(m_previous); }

private:
    // Declared before m_folder and set in the initializer list, so it holds the directory from
    // before the constructor's change.
    QString m_previous;
    QTemporaryDir m_folder;
};

void BM_reloadList(benchmark::State& state)
{
    // Declared first and so destroyed last: the list and the session are gone before the folder
    // is.
    const DataFolder folder;
    Session session(currentBook());
    PersonListModel list(session);
    if (state.range(0) != 0)
        list.setOrder(PersonListModel::Order::ByAge);
    for (auto _ : state)
        list.reload();
}

void BM_markAllAndNarrow(benchmark::State& state)
{
    const DataFolder folder;
    Session session(currentBook());
    PersonListModel list(session);
    // One flag per record, true at 0, 2, 4 and so on, so 50,000 rows are kept.
    std::vector<bool> everySecond(hundredThousandRecords().size());
    for (size_t i = 0; i < everySecond.size(); i += 2)
        everySecond[i] = true;
    for (auto _ : state) {
        // Each iteration leaves a narrowed view; the full list is put back outside the measured
        // time.
        state.PauseTiming();
        list.showAll();
        list.reload();
        state.ResumeTiming();
        // Marking everyone first lets the marked-only view keep all rows, so the mask still
        // matches them one to one.
        list.markAll();
        list.showMarkedOnly();
        list.keepRows(everySecond);
    }
}

} // namespace

BENCHMARK(BM_alphabetical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_byAge)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
// Argument 0 leaves the model's initial order, 1 switches to the age order before the first
// reload.
BENCHMARK(BM_reloadList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_markAllAndNarrow)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
