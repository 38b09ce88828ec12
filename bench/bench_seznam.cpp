// Building the person list of 100,000 persons in both orders: the entry
// texts, then the alphabetical or the age order.

#include "store/poradi.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks fetch the records ahead of their loops. The first call builds them, later ones
// return the same vector, and the measured time stays free of the building.
const std::vector<tzaznam>& stotisicosob()
{
    static const std::vector<tzaznam> zaznamy = [] {
        static const char* const prijmeni[] = { "Novák", "Svoboda", "Novotný", "Dvořák", "Černý", "Procházka", "Kučera",
            "Veselý", "Horák", "Chalupa", "Němec", "Marek" };
        static const char* const jmena[] = { "Jan", "Petr", "Jana", "Marie", "Tomáš", "Eva", "Jiří", "Lucie" };
        // Seeded with a constant: each run of the same program gets the same names and dates.
        QRandomGenerator nahoda(2026);
        std::vector<tzaznam> z(100000);
        for (size_t i = 0; i < z.size(); ++i) {
            // At most 12 * 1,000 = 12,000 different surnames for 100,000 records, so equal ones
            // are frequent.
            textpole(
                QString::fromUtf8(prijmeni[nahoda.bounded(12)]) + QString::number(nahoda.bounded(1000)), z[i].prijmeni);
            textpole(QString::fromUtf8(jmena[nahoda.bounded(8)]), z[i].jmeno);
            // A few without a date, many sharing one: the ties the order must replay.
            z[i].datum = nahoda.bounded(20) == 0 ? 0.0 : 10000.0 + nahoda.bounded(30000);
            z[i].id = std::int32_t(i + 1);
        }
        return z;
    }();
    return zaznamy;
}

void BM_abecedne(benchmark::State& stav)
{
    const std::vector<tzaznam>& zaznamy = stotisicosob();
    for (auto _ : stav) {
        // The vector starts empty in each pass, which makes the building of the texts part of the
        // result.
        std::vector<QString> texty;
        texty.reserve(zaznamy.size());
        for (const tzaznam& z : zaznamy)
            texty.push_back(textpolozky(z, false));
        benchmark::DoNotOptimize(poradiabecedne(texty));
    }
}

void BM_podleveku(benchmark::State& stav)
{
    const std::vector<tzaznam>& zaznamy = stotisicosob();
    // The number given by Arg() at the registration picks the direction: 1 for the oldest first, 0
    // for the reverse.
    const bool odnejstarsiho = stav.range(0) != 0;
    for (auto _ : stav) {
        std::vector<QString> texty;
        std::vector<double> data;
        texty.reserve(zaznamy.size());
        data.reserve(zaznamy.size());
        for (const tzaznam& z : zaznamy) {
            texty.push_back(textpolozky(z, false));
            data.push_back(z.datum);
        }
        benchmark::DoNotOptimize(poradipodleveku(data, odnejstarsiho));
        // Only the dates go into the sort; this use of the texts keeps their building from being
        // optimized away.
        benchmark::DoNotOptimize(texty);
    }
}

} // namespace

BENCHMARK(BM_abecedne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_podleveku)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
