// The vCard import of 100,000 cards into an empty list, as the command line
// runs it: the file read from disk, every card mapped and checked, the
// duplicates looked up, and one safe rewrite of database.dat with its syncs.

#include "calendar/date.h"
#include "support/currentbook.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <stdexcept>

namespace {

constexpr int cardCount = 100'000;
const Day fixedWorkingDate = makeDate(2026, 12, 14);

Record randomRecord(std::mt19937& rng, std::int32_t id)
{
    static const std::array<const char*, 6> names = { "Jana", "Petr", "Marie", "Karel", "Eva", "Jiří" };
    static const std::array<const char*, 4> towns = { "Praha 4", "Brno", "Ostrava", "Plzeň" };
    Record record;
    record.id = id;
    setFieldText(QString::fromUtf8(names[rng() % names.size()]), record.firstName);
    setFieldText(QStringLiteral("Nováková %1").arg(id), record.lastName);
    setFieldText(QStringLiteral("Dlouhá %1").arg(rng() % 500), record.street);
    setFieldText(QString::fromUtf8(towns[rng() % towns.size()]), record.town);
    setFieldText(QStringLiteral("110 00"), record.postCode);
    setFieldText(QStringLiteral("+420 603 %1").arg(rng() % 1'000'000, 6, 10, QLatin1Char('0')), record.mobile);
    setFieldText(QStringLiteral("jana.%1@example.cz").arg(id), record.email);
    record.birthDate = rng() % 10 == 0 ? 0 : (makeDate(1920, 1, 1) + static_cast<std::int32_t>(rng() % 38'000)).toStored();
    record.nameDay = rng() % 3 == 0 ? 0 : (makeDate(1900, 1, 1) + static_cast<std::int32_t>(rng() % 365)).toStored();
    record.remindBirthday = record.birthDate != 0 && rng() % 2 ? 1 : 0;
    return record;
}

// The cards, written as our export writes them, in a temporary folder that
// the process works in.
class CardFile {
public:
    CardFile()
    {
        if (!m_folder.isValid() || !QDir::setCurrent(m_folder.path()))
            throw std::runtime_error("cannot enter a temporary directory");
        std::mt19937 rng(20261214);
        std::vector<Record> records;
        records.reserve(cardCount);
        for (std::int32_t id = 1; id <= cardCount; ++id)
            records.push_back(randomRecord(rng, id));
        const QByteArray cards = vCardsFromRecords(records, {});
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(cards) != cards.size())
            throw std::runtime_error("cannot write the cards");
        bytes = cards.size();
    }

    const QString path = QStringLiteral("kontakty.vcf");
    qint64 bytes = 0;

private:
    QTemporaryDir m_folder;
};

void BM_importVCards(benchmark::State& state)
{
    const CardFile cards;
    qsizetype imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(dataFileName);
        state.ResumeTiming();
        imported = importVCardFiles(currentBook(), { cards.path }, fixedWorkingDate).imported;
    }
    if (imported != cardCount)
        state.SkipWithError("not every card was imported");
    state.counters["karet"] = static_cast<double>(imported);
    state.SetItemsProcessed(state.iterations() * cardCount);
    state.SetBytesProcessed(state.iterations() * cards.bytes);
}

} // namespace

BENCHMARK(BM_importVCards)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
