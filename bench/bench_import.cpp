// The vCard import of 100,000 cards as the command line runs it: the file
// read from disk, every card mapped and checked, its identity looked up, and
// one safe rewrite of database.dat with its syncs and the identity index's
// rows. Beside it the floor: the same cards only read, and read and mapped.

#include "calendar/date.h"
#include "support/currentbook.h"
#include "exchange/personexport.h"
#include "exchange/personcard.h"
#include "exchange/personimport.h"
#include "exchange/vcardreader.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <stdexcept>

namespace {

// Times reading, mapping and importing over the same generated contacts, so that rows can be
// compared step by step. Each benchmark first builds its own CardFile, which leaves the process in
// a fresh temporary folder where the relative path of the cards resolves. The two reading rows
// work on bytes loaded before the timed loop; the two import rows hand over the file and share the
// current book, which emptyFolder() closes. After the loop, the count from the last iteration must
// equal cardCount, or the row is reported as an error.
constexpr int cardCount = 100'000;
// Pinned, so that the day of the run does not change the results. It lies after the latest birth
// date randomRecord() can give, 14 January 2024.
const Day fixedWorkingDate = makeDate(2026, 12, 14);

// Takes remainders of raw generator output, so one seed gives the same people on any platform. An
// added or removed draw changes all the data that follows it.
Record randomRecord(std::mt19937& rng, std::int32_t id)
{
    static const std::array<const char*, 6> names = { "Jana", "Petr", "Marie", "Karel", "Eva", "Jiří" };
    static const std::array<const char*, 4> towns = { "Praha 4", "Brno", "Ostrava", "Plzeň" };
    Record record;
    record.id = id;
    setFieldText(QString::fromUtf8(names[rng() % names.size()]), record.firstName);
    // The id here and in the e-mail keeps all records distinct, though first names and towns
    // repeat.
    setFieldText(QStringLiteral("Nováková %1").arg(id), record.lastName);
    setFieldText(QStringLiteral("Dlouhá %1").arg(rng() % 500), record.street);
    setFieldText(QString::fromUtf8(towns[rng() % towns.size()]), record.town);
    setFieldText(QStringLiteral("110 00"), record.postCode);
    // Padded with zeros to six digits: a draw of 42 gives 000042.
    setFieldText(QStringLiteral("+420 603 %1").arg(rng() % 1'000'000, 6, 10, QLatin1Char('0')), record.mobile);
    setFieldText(QStringLiteral("jana.%1@example.cz").arg(id), record.email);
    // About one in ten gets 0, no date; the others fall within 38,000 days from 1 January 1920.
    record.birthDate = rng() % 10 == 0 ? 0 : (makeDate(1920, 1, 1) + static_cast<std::int32_t>(rng() % 38'000)).toStored();
    // 1900 had 365 days, so offsets 0 to 364 reach from 1 January to 31 December, without a 29
    // February.
    record.nameDay = rng() % 3 == 0 ? 0 : (makeDate(1900, 1, 1) + static_cast<std::int32_t>(rng() % 365)).toStored();
    // The condition before the question mark is the whole conjunction: without a birth date
    // nothing is drawn and the reminder stays 0.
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
        // Closed, and so flushed, when the constructor returns, before a benchmark reads the
        // cards.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(cards) != cards.size())
            throw std::runtime_error("cannot write the cards");
        bytes = cards.size();
    }

    // emptyFolder() spares this name by its own literal, so both must change together.
    const QString path = QStringLiteral("kontakty.vcf");
    qint64 bytes = 0;

private:
    QTemporaryDir m_folder;
};

// The book is closed before its files are removed, so that the next import starts with neither.
void emptyFolder()
{
    closeCurrentBook();
    for (const QString& name : QDir::current().entryList(QDir::Files))
        if (name != QStringLiteral("kontakty.vcf"))
            QFile::remove(name);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the cards");
    return file.readAll();
}

void counters(benchmark::State& state, const CardFile& cards)
{
    state.SetItemsProcessed(state.iterations() * cardCount);
    state.SetBytesProcessed(state.iterations() * cards.bytes);
}

void BM_readVCards(benchmark::State& state)
{
    const CardFile cards;
    // Loaded here to keep the disk out of the timed loop.
    const QByteArray bytes = fileBytes(cards.path);
    qsizetype read = 0;
    for (auto _ : state) {
        read = 0;
        VCardReader().readEach(bytes, [&](VCard&& card) { read += card.properties.isEmpty() ? 0 : 1; });
    }
    if (read != cardCount)
        state.SkipWithError("not every card was read");
    counters(state, cards);
}

void BM_readAndMapVCards(benchmark::State& state)
{
    const CardFile cards;
    const QByteArray bytes = fileBytes(cards.path);
    qsizetype mapped = 0;
    for (auto _ : state) {
        mapped = 0;
        VCardReader().readEach(bytes, [&](VCard&& card) {
            mapped += recordFromCard(card, fixedWorkingDate).record ? 1 : 0;
        });
    }
    if (mapped != cardCount)
        state.SkipWithError("not every card was mapped");
    counters(state, cards);
}

void BM_importVCards(benchmark::State& state)
{
    const CardFile cards;
    qsizetype added = 0;
    for (auto _ : state) {
        // Without this untimed reset, the second iteration would meet the persons of the first and
        // add none.
        state.PauseTiming();
        emptyFolder();
        state.ResumeTiming();
        added = importVCardFiles(currentBook(), {cards.path}, fixedWorkingDate).added;
    }
    if (added != cardCount)
        state.SkipWithError("not every card was added");
    counters(state, cards);
}

void BM_importVCardsAgain(benchmark::State& state)
{
    const CardFile cards;
    // The new folder holds only the cards; what counts here is closing a book left open by an
    // earlier benchmark.
    emptyFolder();
    (void)importVCardFiles(currentBook(), {cards.path}, fixedWorkingDate);
    qsizetype unchanged = 0;
    for (auto _ : state)
        unchanged = importVCardFiles(currentBook(), {cards.path}, fixedWorkingDate).unchanged;
    if (unchanged != cardCount)
        state.SkipWithError("the cards did not find their persons");
    counters(state, cards);
}

} // namespace

BENCHMARK(BM_readVCards)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_readAndMapVCards)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_importVCards)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_importVCardsAgain)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
