#include "reminders/vyroci.h"

#include "calendar/datum.h"

#include <algorithm>

namespace {

// The anniversary in `rok`; a day the month lacks that year becomes its last day.
double vyrocivroce(const tcastidata& vyroci, int rok)
{
    return slozdatum(rok, vyroci.mesic, std::min(vyroci.den, delkamesice(rok, vyroci.mesic)));
}

} // namespace

int dnydovyroci(double datum, double reference)
{
    const tcastidata vyroci = rozlozdatum(datum);
    const int rok = rozlozdatum(reference).rok;
    const int dnes = celednydata(reference);
    int den = celednydata(vyrocivroce(vyroci, rok));
    if (den < dnes)
        den = celednydata(vyrocivroce(vyroci, rok + 1));
    return den - dnes;
}
