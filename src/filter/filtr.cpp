/*
 * Judges whether a person meets the filter's criteria, singly or for a list of ids. filtrujosoby
 * reads the whole file, finds the record of each id through a hash map and hands it to one shared
 * tfiltr, whose vyhovuje works out sex and age and then goes through the criteria until one fails.
 * Comparisons take two steps: porovnej reduces two values to -1, 0 or 1, and splnuje turns that
 * into a verdict for the chosen kind of comparison. Searched texts are encoded once, in the
 * constructor, and looked for in the raw record bytes.
 */
#include "filter/filtr.h"

#include "calendar/date.h"
#include "calendar/facts.h"
#include "calendar/wordforms.h"
#include "store/fileerror.h"
#include "store/cp1250.h"
#include "store/database.h"

#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// The signs in the order of znamenicombo's items 1..12 (the combo shows
// "Střelec°", znameni() says "Střelec").
const std::array<QString, 12> znamenipolozek = {
    QStringLiteral("Beran"),
    QStringLiteral("Blíženci"),
    QStringLiteral("Býk"),
    QStringLiteral("Kozoroh"),
    QStringLiteral("Lev"),
    QStringLiteral("Panna"),
    QStringLiteral("Rak"),
    QStringLiteral("Ryby"),
    QStringLiteral("Střelec"),
    QStringLiteral("Štír"),
    QStringLiteral("Váhy"),
    QStringLiteral("Vodnář"),
};

// Also the modulus that turns a combo item into dayOfWeek's number: item 1 gives 1 % 7 + 1 = 2,
// item 7 gives 0 + 1 = 1. A larger item matches nobody.
constexpr int polozektydne = 7;

// -1, 0 or 1: the person's parts against the criterion's, the most
// significant first; a criterion part for which `libovolna` holds counts as
// equal to the person's.
template <typename Libovolna>
int porovnej(const std::array<int, 3>& osoby, const std::array<int, 3>& bounds, Libovolna libovolna)
{
    // For a person of 30, 5, 10 against 30, -1, 12, with -1 as "any", the years tie, the months
    // are skipped and 10 < 12 gives -1.
    for (size_t i = 0; i < osoby.size(); ++i) {
        if (libovolna(bounds[i]) || osoby[i] == bounds[i])
            continue;
        return osoby[i] < bounds[i] ? -1 : 1;
    }
    return 0;
}

[[nodiscard]] int porovnej(int hodnota, int bound)
{
    return hodnota < bound ? -1 : (hodnota > bound ? 1 : 0);
}

// An unspecified choice passes whatever the comparison gave, so the age test can call this without
// asking first whether it is active.
[[nodiscard]] bool splnuje(tporovnani volba, int porovnani)
{
    switch (volba) {
    case tporovnani::alespon:
        return porovnani >= 0;
    case tporovnani::nejvyse:
        return porovnani <= 0;
    case tporovnani::presne:
        return porovnani == 0;
    case tporovnani::bezurceni:
        break;
    }
    return true;
}

// Any nonzero flag byte counts as set, not just 1.
[[nodiscard]] bool splnuje(tpripominani volba, std::uint8_t priznak)
{
    switch (volba) {
    case tpripominani::pripominat:
        return priznak != 0;
    case tpripominani::nepripominat:
        return priznak == 0;
    case tpripominani::bezurceni:
        break;
    }
    return true;
}

// Searches the raw field bytes, zero fill included, joined by blanks: a
// text never matches across a field's zero fill into the next field.
template <size_t N>
[[nodiscard]] bool obsahuje(const std::array<const TextField*, N>& field, const std::optional<QByteArray>& hledany)
{
    if (!hledany)
        return false;
    // Room for N fields and the N - 1 blanks between them: two fields take 2 * fieldLength + 1
    // bytes.
    std::array<char, N * fieldLength + N - 1> text {};
    char* kam = text.data();
    for (size_t i = 0; i < N; ++i) {
        if (i > 0)
            *kam++ = ' ';
        std::memcpy(kam, *field[i], fieldLength);
        kam += fieldLength;
    }
    const std::string_view kde(text.data(), text.size());
    return kde.find(std::string_view(hledany->constData(), static_cast<size_t>(hledany->size())))
        != std::string_view::npos;
}

[[nodiscard]] std::optional<QByteArray> zakodujhledany(const QString& text)
{
    return text.isEmpty() ? std::optional<QByteArray>(QByteArray()) : toCp1250(text);
}

} // namespace

tfiltr::tfiltr(const tkriteriafiltru& kriteria, double workingDate)
    : m_kriteria(kriteria)
    , m_aktualnidatum(workingDate)
    , m_jmeno(zakodujhledany(kriteria.hljmeno))
    , m_adresa(zakodujhledany(kriteria.adresa))
{
}

bool tfiltr::vyhovuje(Person& person) const
{
    determineSex(person);
    computeAge(person, m_aktualnidatum);
    const tkriteriafiltru& k = m_kriteria;

    // The cast compares the choice's number with person.sex directly, so the two numberings have
    // to agree; determineSex must have run by now.
    if (k.sex != tpohlavifiltru::bezurceni && person.sex != static_cast<int>(k.sex))
        return false;
    if (!splnuje(k.vekvolba, porovnej({ person.years, person.months, person.days }, { k.let, k.mesicu, k.dnu }, [](int bound) {
            return bound == libovolnyvek;
        })))
        return false;
    // Signed counts: someone born after the working date has lived fewer
    // than 0 days, not some 65,000.
    if (k.celkemdnuvolba != tporovnani::bezurceni
        && !splnuje(k.celkemdnuvolba, porovnej(daysLived(person, m_aktualnidatum), k.celkemdnupocet)))
        return false;
    // The leap years are counted only when this criterion is on, as the days lived are above.
    if (k.prestupvolba != tporovnani::bezurceni
        && !splnuje(k.prestupvolba, porovnej(leapYearsSinceBirth(person, m_aktualnidatum), k.prestuppocet)))
        return false;
    return vyhovujedatum(person) && vyhovujetexty(person.record) && splnuje(k.pripnar, person.record.remindBirthday)
        && splnuje(k.pripsvat, person.record.remindNameDay);
}

// Date parts below 1 match anything: day 0, month 5, year 0 with the exact comparison passes
// everyone born in May, whatever the year.
bool tfiltr::vyhovujedatum(const Person& person) const
{
    const tkriteriafiltru& k = m_kriteria;
    const double date = person.record.birthDate;
    if (k.datumvolba != tporovnani::bezurceni) {
        const DateParts c = splitDate(date);
        if (!splnuje(k.datumvolba,
                porovnej({ c.year, c.month, c.day }, { k.datumrok, k.datummes, k.datumden },
                    [](int bound) { return bound < 1; })))
            return false;
    }
    // Item 1 is Monday … item 7 Sunday; dentydne counts 1 = Sunday.
    if (k.denvtydnu > 0 && (k.denvtydnu > polozektydne || dayOfWeek(date) != k.denvtydnu % polozektydne + 1))
        return false;
    // Item 0 means no sign is wanted. The others are shifted by one into the table, so item 9
    // reads index 8, "Střelec"; an item past the table fails everyone instead of reading beyond
    // it.
    if (k.zodiacSign > 0
        && (k.zodiacSign > static_cast<int>(znamenipolozek.size())
            || zodiacSign(date) != znamenipolozek[static_cast<size_t>(k.zodiacSign - 1)]))
        return false;
    return true;
}

// The search compares bytes, so upper and lower case differ. Whether a text is wanted is asked of
// the criterion itself, because an empty m_jmeno or m_adresa does not say that it could not be
// encoded.
bool tfiltr::vyhovujetexty(const Record& z) const
{
    if (!m_kriteria.hljmeno.isEmpty() && !obsahuje<2>({ &z.firstName, &z.lastName }, m_jmeno))
        return false;
    if (!m_kriteria.adresa.isEmpty() && !obsahuje<3>({ &z.street, &z.town, &z.postCode }, m_adresa))
        return false;
    return true;
}

bool vyhovujefiltru(Person& person, const tkriteriafiltru& kriteria, double workingDate)
{
    return tfiltr(kriteria, workingDate).vyhovuje(person);
}

std::vector<bool> filtrujosoby(const IdList& idcka, tkriteriafiltru& kriteria, double workingDate)
{
    std::vector<bool> vyhovuji(idcka.size());
    if (idcka.empty())
        return vyhovuji;

    const std::vector<Record> records = readAllRecords();
    std::unordered_map<std::int32_t, size_t> position;
    position.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        position.try_emplace(records[i].id, i); // the first of equal ids, as nactiosobu finds it

    // Built before the date parts are rewritten below; the verdicts do not depend on that, since 0
    // and -1 both count as "any".
    const tfiltr filtr(kriteria, workingDate);
    // One Person serves all turns: only its record is replaced, and vyhovuje works out sex and age
    // afresh each time.
    Person person;
    for (size_t i = 0; i < idcka.size(); ++i) {
        const auto found = position.find(idcka[i]);
        if (found != position.end()) {
            person.record = records[found->second];
        } else {
            // back() on an empty vector is undefined, so a file without records ends the run with
            // an exception, and kriteria stays unchanged.
            if (records.empty())
                throw FileError::readBeyondEnd();
            person.record = records.back();
            std::memset(person.record.firstName, 0, fieldLength);
            std::memset(person.record.lastName, 0, fieldLength);
        }
        vyhovuji[i] = filtr.vyhovuje(person);
    }

    if (kriteria.datumvolba != tporovnani::bezurceni) {
        for (int* cast : { &kriteria.datumden, &kriteria.datummes, &kriteria.datumrok })
            if (*cast < 1)
                *cast = -1;
    }
    return vyhovuji;
}
