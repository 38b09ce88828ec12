/*
 * Tells in Czech sentences which of two persons is older and by how much. comparePersons() first
 * turns away persons who cannot be compared, then equal dates, and passes the rest to difference()
 * with the older one first. The oldestFirst choice only decides from whose side the sentence is
 * told, never how the dates are subtracted.
 */
#include "reports/comparison.h"

#include "calendar/date.h"
#include "calendar/facts.h"
#include "calendar/wordforms.h"

namespace {

// Why a person cannot be compared, or nothing when it can: the age needs a
// whole date of birth.
QString notComparable(const ComparedPerson& person)
{
    if (person.birthDate.isNone())
        return person.name + QStringLiteral(" nemá zadané datum narození.");
    if (hasUnknownYear(person.birthDate))
        return person.name + QStringLiteral(" nemá zadaný rok narození.");
    return {};
}

// Expects older to be born strictly before younger, which the caller ensures.
QStringList difference(const ComparedPerson& older, const ComparedPerson& younger, bool oldestFirst)
{
    int years = 0;
    int months = 0;
    int days = 0;
    dateDifference(older.birthDate, younger.birthDate, years, months, days);
    const QString period = periodText(years, months, days);
    const QString comparison = oldestFirst ? QStringLiteral("starší") : QStringLiteral("mladší");
    const ComparedPerson& subject = oldestFirst ? older : younger;
    const ComparedPerson& other = oldestFirst ? younger : older;

    // Births on 1. 1. 1960 and 1. 1. 1962 are 731 days apart, so the second line reads «Je tedy
    // starší o 731 dnů.» when told from the older side.
    QStringList lines;
    lines << subject.name + QStringLiteral(" je ") + comparison + QStringLiteral(" než ") + other.name
            + QStringLiteral(" o ") + period;
    // Under a month the days are all the first line has to say.
    if (years > 0 || months > 0)
        lines << QStringLiteral("Je tedy ") + comparison + QStringLiteral(" o ")
                + pluralForm(younger.birthDate - older.birthDate, QStringLiteral("den"), QStringLiteral("dny"),
                    QStringLiteral("dnů"))
                + u'.';
    return lines;
}

} // namespace

ComparedPerson comparedPerson(const Record& record, const QString& name)
{
    // determineSex() works on a whole Person, so the record is copied into a local one and the
    // caller's stays untouched.
    Person person;
    person.record = record;
    determineSex(person);
    return { name, Day::fromStored(record.birthDate), person.sex };
}

Answer comparePersons(const ComparedPerson& a, const ComparedPerson& b, bool oldestFirst)
{
    Answer answer;
    answer.title = QStringLiteral("Porovnání osob");
    // Both persons are checked before returning, so two missing dates give two lines, each with
    // its own name.
    for (const ComparedPerson* person : { &a, &b })
        if (const QString reason = notComparable(*person); !reason.isEmpty())
            answer.lines << reason;
    if (!answer.lines.isEmpty())
        return answer;
    // Equal dates have to leave here, since the comparison below would otherwise take b for the
    // older one.
    if (a.birthDate == b.birthDate) {
        const bool twoWomen = a.sex == 2 && b.sex == 2;
        answer.lines << a.name + QStringLiteral(" a ") + b.name + QStringLiteral(" jsou stejně ")
                + (twoWomen ? QStringLiteral("staré.") : QStringLiteral("staří."));
        return answer;
    }
    const bool aIsOlder = a.birthDate < b.birthDate;
    answer.lines = difference(aIsOlder ? a : b, aIsOlder ? b : a, oldestFirst);
    return answer;
}
