// The filter over 100,000 persons with every criterion on, the data file
// read from disk in each run as the program does.

#include "calendar/date.h"
#include "filter/filtr.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <stdexcept>

namespace {

// Measures filtrujosoby over a data file made beforehand, once with records that satisfy
// vsechnakriteria and once with a random mixture. The constructor of tdatovysoubor does the
// untimed part: it enters a temporary folder, writes the records there and fills the list of ids.
// filtruj keeps that object alive while the timed loop filters the whole list, then reports how
// many persons were left and how many were handled per second.
constexpr int pocetosob = 100'000;
const double pracovnidatum = makeDate(2026, 12, 14);

// Women of Praha born on a Monday in the sign Beran, reminded of the
// birthday only: they pass every criterion below, so every criterion is
// evaluated for each of them.
tkriteriafiltru vsechnakriteria()
{
    tkriteriafiltru k;
    k.sex = tpohlavifiltru::female;
    k.vekvolba = tporovnani::alespon;
    k.let = 18;
    k.celkemdnuvolba = tporovnani::alespon;
    // With "at least 0" the day count is still compared, yet it turns away nobody born before the
    // working date.
    k.celkemdnupocet = 0;
    k.prestupvolba = tporovnani::alespon;
    k.prestuppocet = 1;
    k.datumvolba = tporovnani::alespon;
    k.datumrok = 1930;
    k.denvtydnu = 1; // Pondělí
    k.zodiacSign = 1; // Beran
    k.hljmeno = QStringLiteral("ová");
    k.adresa = QStringLiteral(" Praha");
    k.pripnar = tpripominani::pripominat;
    k.pripsvat = tpripominani::nepripominat;
    return k;
}

Record prochazejici(std::mt19937& nahoda, std::int32_t id)
{
    static const std::array<const char*, 4> jmena = { "Jana", "Marie", "Eva", "Ingrid" };
    Record z;
    z.id = id;
    setFieldText(QString::fromUtf8(jmena[nahoda() % jmena.size()]), z.firstName);
    setFieldText(QStringLiteral("Nováková %1").arg(id), z.lastName);
    setFieldText(QStringLiteral("Dlouhá %1").arg(id % 200), z.street);
    setFieldText(QStringLiteral("Praha %1").arg(id % 10), z.town);
    setFieldText(QStringLiteral("110 00"), z.postCode);
    double date = makeDate(1930 + static_cast<int>(nahoda() % 70), 3, 21);
    // The Monday numbered 1 in the criteria is 2 for dayOfWeek. Starting on a Tuesday is the
    // longest way, six steps to March 27; a start later than March 21 could carry the date out of
    // the sign.
    while (dayOfWeek(date) != 2)
        ++date;
    z.birthDate = date;
    // remindNameDay is left as a new Record has it, to agree with nepripominat in the criteria.
    z.remindBirthday = 1;
    return z;
}

// Fills no street or post code. The surname Novák contains the searched "ová" too, so the towns,
// dates and flags are what tell these records apart for the filter.
Record nahodna(std::mt19937& nahoda, std::int32_t id)
{
    static const std::array<const char*, 6> jmena = { "Jana", "Petr", "Marie", "Karel", "Eva", "Jan" };
    static const std::array<const char*, 4> mesta = { "Praha 4", "Brno", "Ostrava", "Plzeň" };
    Record z;
    z.id = id;
    setFieldText(QString::fromUtf8(jmena[nahoda() % jmena.size()]), z.firstName);
    setFieldText(QStringLiteral("Novák %1").arg(id), z.lastName);
    setFieldText(QString::fromUtf8(mesta[nahoda() % mesta.size()]), z.town);
    // The second number is drawn only when the first does not choose 0, so records use up
    // different amounts of the random sequence. Adding or dropping a draw changes the records that
    // follow.
    z.birthDate = nahoda() % 10 == 0 ? 0 : makeDate(1920, 1, 1) + static_cast<double>(nahoda() % 38'000);
    z.remindBirthday = static_cast<std::uint8_t>(nahoda() % 2);
    z.remindNameDay = static_cast<std::uint8_t>(nahoda() % 2);
    return z;
}

// database.dat in a temporary folder that the process works in.
class tdatovysoubor {
public:
    explicit tdatovysoubor(bool vsichniprojdou)
    {
        // Must come before the file is opened: dataFileName is resolved against the working
        // directory, and the filter looks for it there later.
        if (!m_slozka.isValid() || !QDir::setCurrent(m_slozka.path()))
            throw std::runtime_error("cannot enter a temporary directory");
        std::mt19937 nahoda(20261214);
        std::vector<Record> records;
        records.reserve(pocetosob);
        for (std::int32_t id = 1; id <= pocetosob; ++id)
            records.push_back(vsichniprojdou ? prochazejici(nahoda, id) : nahodna(nahoda, id));
        QFile file(dataFileName);
        const qint64 size = qint64(records.size()) * recordSize;
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(records.data()), size) != size)
            throw std::runtime_error("cannot write database.dat");
        // Ids run from 1 without gaps, in the order of the records in the file, so the filter is
        // asked about the whole file.
        for (std::int32_t id = 1; id <= pocetosob; ++id)
            idcka.push_back(id);
    }

    IdList idcka;

private:
    // Removes the folder with the data file when the object goes, so the object must stay alive as
    // long as the filter runs.
    QTemporaryDir m_slozka;
};

void filtruj(benchmark::State& stav, bool vsichniprojdou)
{
    // Made outside the loop, so generating and writing the file is not timed. The library may call
    // this function several times to settle the number of iterations, and each call writes the
    // file again.
    const tdatovysoubor file(vsichniprojdou);
    std::size_t zbylo = 0;
    for (auto _ : stav) {
        tkriteriafiltru kriteria = vsechnakriteria();
        const std::vector<bool> vyhovuji = filtrujosoby(file.idcka, kriteria, pracovnidatum);
        zbylo = static_cast<std::size_t>(std::count(vyhovuji.begin(), vyhovuji.end(), true));
        benchmark::DoNotOptimize(zbylo);
    }
    stav.counters["zbylo"] = static_cast<double>(zbylo);
    // Counts persons given to the filter, not those that passed, so both benchmarks report
    // comparable rates.
    stav.SetItemsProcessed(stav.iterations() * pocetosob);
}

void BM_filtr_vsichniprojdou(benchmark::State& stav)
{
    filtruj(stav, true);
}

void BM_filtr_smes(benchmark::State& stav)
{
    filtruj(stav, false);
}

} // namespace

BENCHMARK(BM_filtr_vsichniprojdou)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_filtr_smes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
