/*
 * Words the Czech answer comparing the ages of two persons. Missing birth dates end the comparison
 * first and equal days of birth second; what remains is ordered by date and given to a helper that
 * writes one or two sentences. The setting `oldestFirst` decides from whose side they are told.
 */
#include "reports/porovnani.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"

namespace {

bool madatum(const tporovnavana& person)
{
    return wholeDays(person.birthDate) != 0;
}

QString bezdata(const tporovnavana& person)
{
    return person.firstName + QStringLiteral(" nemá zadané datum narození.");
}

// Expects the earlier birth in `starsi`; the period and the number of days are both counted from
// it to `mladsi`. Turning `oldestFirst` swaps the names and the adjective but not the amounts.
QStringList rozdil(const tporovnavana& starsi, const tporovnavana& mladsi, bool oldestFirst)
{
    int years = 0;
    int months = 0;
    int days = 0;
    dateDifference(starsi.birthDate, mladsi.birthDate, years, months, days);
    const QString obdobi = periodText(years, months, days);
    const QString porovnani = oldestFirst ? QStringLiteral("starší") : QStringLiteral("mladší");
    const tporovnavana& podmet = oldestFirst ? starsi : mladsi;
    const tporovnavana& druha = oldestFirst ? mladsi : starsi;

    QStringList lines;
    lines << podmet.firstName + QStringLiteral(" je ") + porovnani + QStringLiteral(" než ") + druha.firstName
            + QStringLiteral(" o ") + obdobi;
    // Under a month the days are all the first line has to say.
    if (years > 0 || months > 0)
        lines << QStringLiteral("Je tedy ") + porovnani + QStringLiteral(" o ")
                + pluralForm(wholeDays(mladsi.birthDate) - wholeDays(starsi.birthDate), QStringLiteral("den"),
                    QStringLiteral("dny"), QStringLiteral("dnů"))
                + u'.';
    return lines;
}

} // namespace

todpoved porovnej(const tporovnavana& a, const tporovnavana& b, bool oldestFirst)
{
    todpoved odpoved;
    odpoved.titulek = QStringLiteral("Porovnání osob");
    if (!madatum(a) || !madatum(b)) {
        // Goes through both persons, so two missing dates give two lines, a's first.
        for (const tporovnavana* person : { &a, &b })
            if (!madatum(*person))
                odpoved.lines << bezdata(*person);
        return odpoved;
    }
    // Equal days must be caught here, since the strict comparison below would otherwise make b the
    // older one.
    if (wholeDays(a.birthDate) == wholeDays(b.birthDate)) {
        odpoved.lines << a.firstName + QStringLiteral(" a ") + b.firstName + QStringLiteral(" jsou stejně staří.");
        return odpoved;
    }
    const bool astarsi = wholeDays(a.birthDate) < wholeDays(b.birthDate);
    odpoved.lines = rozdil(astarsi ? a : b, astarsi ? b : a, oldestFirst);
    return odpoved;
}
