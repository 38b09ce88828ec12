#include "calendar/fakta.h"

#include "calendar/datum.h"

#include <array>

namespace {

struct tmeznamameni {
    int posledniden; // the last day of the month that still belongs to `dosud`
    const char16_t* dosud;
    const char16_t* potom;
};

// Indexed by month − 1.
constexpr std::array<tmeznamameni, 12> meze = {{
    {20, u"Kozoroh", u"Vodnář"},
    {19, u"Vodnář", u"Ryby"},
    {20, u"Ryby", u"Beran"},
    {21, u"Beran", u"Býk"},
    {20, u"Býk", u"Blíženci"},
    {21, u"Blíženci", u"Rak"},
    {22, u"Rak", u"Lev"},
    {23, u"Lev", u"Panna"},
    {23, u"Panna", u"Váhy"},
    {23, u"Váhy", u"Štír"},
    {22, u"Štír", u"Střelec"},
    {21, u"Střelec", u"Kozoroh"},
}};

// Female first names that do not end in "a" or "e".
constexpr std::array<const char16_t*, 33> zenskavyjimky = {
    u"Ingrid", u"Marin",   u"Merlin",  u"Mervin",   u"Rút",     u"Maud",   u"Iris",    u"Ariel",    u"Irenej",
    u"Mabel",  u"Margit",  u"Mildred", u"Karmen",   u"Beatrice", u"Virgin", u"Marilin", u"Muriel",  u"Miriam",
    u"Manon",  u"Marion",  u"Joel",    u"Mercedes", u"Ráchel",  u"Brit",   u"Bret",    u"Birgit",   u"Skarlet",
    u"Astrid", u"Katrin",  u"Dagmar",  u"Dag",      u"Niké",    u"Natanael",
};

// Leap years among 1 … rok (floor division keeps the difference right for any pair of years).
qint64 prestupnychdo(qint64 rok)
{
    const auto podil = [](qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    return podil(rok, 4) - podil(rok, 100) + podil(rok, 400);
}

} // namespace

QString znameni(double datum)
{
    const tcastidata d = rozlozdatum(datum);
    // A value beyond the calendar (a damaged record) has no month to look up.
    if (d.mesic < 1 || d.mesic > 12)
        return {};
    const tmeznamameni& mez = meze[static_cast<size_t>(d.mesic - 1)];
    return QString::fromUtf16(d.den <= mez.posledniden ? mez.dosud : mez.potom);
}

void urcipohlavi(tosoba& osoba)
{
    const QString jmeno = poletext(osoba.zaznam.jmeno);
    // Only the lower-case endings count: «JANA» and «René» come out male.
    const bool zenskakoncovka = jmeno.endsWith(QLatin1Char('a')) || jmeno.endsWith(QLatin1Char('e'));
    osoba.pohlavi = zenskakoncovka ? 2 : 1;
    for (const char16_t* vyjimka : zenskavyjimky) {
        if (jmeno == QStringView(vyjimka)) {
            osoba.pohlavi = 2;
            break;
        }
    }
}

int prestupneroky(const tosoba& osoba, double aktualnidatum)
{
    const int odroku = rozlozdatum(osoba.zaznam.datum).rok;
    const int dorku = rozlozdatum(aktualnidatum).rok;
    if (dorku < odroku)
        return 0;
    // Whole calendar years count, whether or not their 29 February was lived through.
    return static_cast<int>(prestupnychdo(dorku) - prestupnychdo(odroku - 1));
}

int celkemdnu(const tosoba& osoba, double aktualnidatum)
{
    return celednydata(aktualnidatum - osoba.zaznam.datum);
}
