// The filter over 100,000 persons with every criterion on, the data file
// read from disk in each run as the program does.

#include "calendar/datum.h"
#include "filter/filtr.h"
#include "store/databaze.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <stdexcept>

namespace {

constexpr int pocetosob = 100'000;
const double pracovnidatum = slozdatum(2026, 12, 14);

// Women of Praha born on a Monday in the sign Beran, reminded of the
// birthday only: they pass every criterion below, so every criterion is
// evaluated for each of them.
tkriteriafiltru vsechnakriteria()
{
    tkriteriafiltru k;
    k.pohlavi = tpohlavifiltru::zena;
    k.vekvolba = tporovnani::alespon;
    k.let = 18;
    k.celkemdnuvolba = tporovnani::alespon;
    k.celkemdnupocet = 0;
    k.prestupvolba = tporovnani::alespon;
    k.prestuppocet = 1;
    k.datumvolba = tporovnani::alespon;
    k.datumrok = 1930;
    k.denvtydnu = 1; // Pondělí
    k.znameni = 1; // Beran
    k.hljmeno = QStringLiteral("ová");
    k.adresa = QStringLiteral(" Praha");
    k.pripnar = tpripominani::pripominat;
    k.pripsvat = tpripominani::nepripominat;
    return k;
}

tzaznam prochazejici(std::mt19937& nahoda, std::int32_t id)
{
    static const std::array<const char*, 4> jmena = { "Jana", "Marie", "Eva", "Ingrid" };
    tzaznam z;
    z.id = id;
    textpole(QString::fromUtf8(jmena[nahoda() % jmena.size()]), z.jmeno);
    textpole(QStringLiteral("Nováková %1").arg(id), z.prijmeni);
    textpole(QStringLiteral("Dlouhá %1").arg(id % 200), z.ulice);
    textpole(QStringLiteral("Praha %1").arg(id % 10), z.mesto);
    textpole(QStringLiteral("110 00"), z.psc);
    double datum = slozdatum(1930 + static_cast<int>(nahoda() % 70), 3, 21);
    while (dentydne(datum) != 2)
        ++datum;
    z.datum = datum;
    z.prnaroz = 1;
    return z;
}

tzaznam nahodna(std::mt19937& nahoda, std::int32_t id)
{
    static const std::array<const char*, 6> jmena = { "Jana", "Petr", "Marie", "Karel", "Eva", "Jan" };
    static const std::array<const char*, 4> mesta = { "Praha 4", "Brno", "Ostrava", "Plzeň" };
    tzaznam z;
    z.id = id;
    textpole(QString::fromUtf8(jmena[nahoda() % jmena.size()]), z.jmeno);
    textpole(QStringLiteral("Novák %1").arg(id), z.prijmeni);
    textpole(QString::fromUtf8(mesta[nahoda() % mesta.size()]), z.mesto);
    z.datum = nahoda() % 10 == 0 ? 0 : slozdatum(1920, 1, 1) + static_cast<double>(nahoda() % 38'000);
    z.prnaroz = static_cast<std::uint8_t>(nahoda() % 2);
    z.prsvat = static_cast<std::uint8_t>(nahoda() % 2);
    return z;
}

// database.dat in a temporary folder that the process works in.
class tdatovysoubor {
public:
    explicit tdatovysoubor(bool vsichniprojdou)
    {
        if (!m_slozka.isValid() || !QDir::setCurrent(m_slozka.path()))
            throw std::runtime_error("cannot enter a temporary directory");
        std::mt19937 nahoda(20261214);
        std::vector<tzaznam> zaznamy;
        zaznamy.reserve(pocetosob);
        for (std::int32_t id = 1; id <= pocetosob; ++id)
            zaznamy.push_back(vsichniprojdou ? prochazejici(nahoda, id) : nahodna(nahoda, id));
        QFile soubor(datovysoubor);
        const qint64 velikost = qint64(zaznamy.size()) * velikostzaznamu;
        if (!soubor.open(QIODevice::WriteOnly)
            || soubor.write(reinterpret_cast<const char*>(zaznamy.data()), velikost) != velikost)
            throw std::runtime_error("cannot write database.dat");
        for (std::int32_t id = 1; id <= pocetosob; ++id)
            idcka.push_back(id);
    }

    typpole idcka;

private:
    QTemporaryDir m_slozka;
};

void filtruj(benchmark::State& stav, bool vsichniprojdou)
{
    const tdatovysoubor soubor(vsichniprojdou);
    std::size_t zbylo = 0;
    for (auto _ : stav) {
        tkriteriafiltru kriteria = vsechnakriteria();
        const std::vector<bool> vyhovuji = filtrujosoby(soubor.idcka, kriteria, pracovnidatum);
        zbylo = static_cast<std::size_t>(std::count(vyhovuji.begin(), vyhovuji.end(), true));
        benchmark::DoNotOptimize(zbylo);
    }
    stav.counters["zbylo"] = static_cast<double>(zbylo);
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
