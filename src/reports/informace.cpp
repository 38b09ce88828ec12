/*
 * Composes the sentences that tell a person about their age, birthday, weekday of birth, name day
 * and zodiac sign. The entry function settles the sex first, because the verb forms depend on it,
 * and then chooses between two sets of lines according to whether the birth lies after the working
 * date. The name day and the sign depend on the birth date alone and close both sets. The helpers
 * return finished sentences, and the order in which they are appended is the order shown.
 */
#include "reports/informace.h"

#include "calendar/date.h"
#include "calendar/facts.h"
#include "calendar/wordforms.h"
#include "calendar/nameday.h"
#include "tools/datumtext.h"
#include "tools/hledanisvatku.h"

namespace {

// "V pondělí", but "Ve středu" and "Ve čtvrtek"; `v` is "V" or "v".
QString vdne(const QString& v, double date)
{
    // The literals below are compared with what dayName returns, so they have to keep exactly its
    // spelling and case ending.
    const QString day = dayName(date);
    const bool ve = day == u"středu" || day == u"čtvrtek";
    return v + (ve ? QStringLiteral("e ") : QStringLiteral(" ")) + day;
}

// «14. prosince 2026»
QString datumslovy(double date)
{
    const DateParts c = splitDate(date);
    return QStringLiteral("%1. %2 %3").arg(c.day).arg(monthName(c.month)).arg(c.year);
}

// On the day of birth it returns before computeAge, so the person's years, months and days keep
// their earlier values. Otherwise computeAge fills those three fields, and both the verb and the
// period text read them.
QString vek(Person& person, double dnes)
{
    if (wholeDays(person.record.birthDate) == wholeDays(dnes))
        return QStringLiteral("Dnes jsi se ")
            + bySex(QStringLiteral("narodil."), QStringLiteral("narodila."), person.sex);
    computeAge(person, dnes);
    // The verb agrees with the first number that the period text names.
    const int prvni = person.years != 0 ? person.years : person.months != 0 ? person.months : person.days;
    // With 0 years, 2 months and 5 days the deciding number is 2, which gives «jsou»; with 43
    // years it is 43, which gives «je».
    const QString sloveso = pluralForm(prvni, QStringLiteral("je"), QStringLiteral("jsou"), QStringLiteral("je"), true);
    return vdne(QStringLiteral("V"), dnes) + u' ' + datumslovy(dnes) + u' ' + sloveso + QStringLiteral(" ti ")
        + periodText(person.years, person.months, person.days);
}

// Zero has a sentence of its own, since the negative is carried by the verb and not by a number.
QString prestupne(const Person& person, double dnes)
{
    const int count = leapYearsSinceBirth(person, dnes);
    if (count == 0)
        return bySex(QStringLiteral("Nezažil"), QStringLiteral("Nezažila"), person.sex)
            + QStringLiteral(" jsi ani jeden přestupný rok.");
    return bySex(QStringLiteral("Zažil"), QStringLiteral("Zažila"), person.sex) + QStringLiteral(" jsi ")
        + pluralForm(count, QStringLiteral("přestupný rok."), QStringLiteral("přestupné roky."),
            QStringLiteral("přestupných let."));
}

QString narozeniny(double birthDate, double dnes)
{
    const QString zbyva = timeUntilBirthday(birthDate, dnes);
    // timeUntilBirthday gives either a complete sentence starting with «Dnes» or just a length of
    // time that needs the introduction below. The prefix is all that tells them apart, so a change
    // of that wording has to be made in both places.
    if (zbyva.startsWith(u"Dnes"))
        return zbyva;
    return QStringLiteral("Narozeniny budeš mít za ") + zbyva;
}

// How often the birthday has fallen on the weekday of birth, counting the
// day of birth itself, and when it did so last.
QString stejnyden(const Person& person, double dnes)
{
    const double birthDate = person.record.birthDate;
    const int day = dayOfWeek(birthDate);
    int count = 0;
    double naposledy = birthDate;
    // The first pass is the day of birth itself, which matches its own weekday, so the count is at
    // least 1 as long as the birth is not after `dnes`; the caller sees to that. For a birth on
    // Wednesday 12 March 1980 the next match is 1986, so in 1987 the result is 2 and the year
    // 1986.
    for (double d = birthDate; wholeDays(d) <= wholeDays(dnes); d = yearLater(d)) {
        if (dayOfWeek(d) == day) {
            ++count;
            naposledy = d;
        }
    }
    const QString kolikrat = count == 1 ? QStringLiteral("jednou, ") : QStringLiteral("%1krát, ").arg(count);
    const int year = splitDate(naposledy).year;
    const QString kdy = year == splitDate(dnes).year ? QStringLiteral("letos.") : QStringLiteral("v roce %1.").arg(year);
    return QStringLiteral("V tento den jsi ")
        + bySex(QStringLiteral("oslavil"), QStringLiteral("oslavila"), person.sex)
        + QStringLiteral(" narozeniny ") + kolikrat + QStringLiteral("naposledy ") + kdy;
}

// Looks up the day of birth, not the working date, so the sentence does not change with the day it
// is asked for.
QString nameDay(double birthDate)
{
    return QStringLiteral("V den tvých narozenin má svátek ") + sespeckou(nameDayOf(birthDate));
}

QString znamenitext(double birthDate)
{
    const QString s = zodiacSign(birthDate);
    // These three signs have plural names in Czech and need «jsou».
    const bool mnozne = s == u"Blíženci" || s == u"Váhy" || s == u"Ryby";
    return QStringLiteral("Tvé znamení ") + (mnozne ? QStringLiteral("jsou ") : QStringLiteral("je ")) + s + u'.';
}

// Before birth there is no age, no days or leap years lived and no birthday
// yet; what can be told is when the person comes into the world.
QStringList prednarozenim(double birthDate, double dnes)
{
    int years = 0;
    int months = 0;
    int days = 0;
    // The earlier date goes first; here that is `dnes`, as this helper is called only for a birth
    // still ahead.
    dateDifference(dnes, birthDate, years, months, days);
    QStringList lines;
    lines << vdne(QStringLiteral("V"), dnes) + u' ' + datumslovy(dnes) + QStringLiteral(" ještě nejsi na světě.");
    lines << QStringLiteral("Narodíš se ") + vdne(QStringLiteral("v"), birthDate) + QStringLiteral(" za ")
            + periodText(years, months, days);
    // Within a month the previous line already gives the days. From 1 March to 15 April it says
    // one month and 14 days, and this line adds the 45 days.
    if (years > 0 || months > 0)
        lines << QStringLiteral("To je za ")
                + pluralForm(wholeDays(birthDate) - wholeDays(dnes), QStringLiteral("den."), QStringLiteral("dny."),
                    QStringLiteral("dnů."));
    return lines;
}

} // namespace

std::optional<todpoved> informace(Person& person, double workingDate, const QString& name)
{
    const double birthDate = person.record.birthDate;
    // Leaves before determineSex, so a person without a birth date is returned unchanged.
    if (wholeDays(birthDate) == 0)
        return std::nullopt;
    determineSex(person);

    todpoved odpoved;
    odpoved.titulek = name + QStringLiteral(" (") + datumtext(birthDate) + u')';
    if (wholeDays(birthDate) > wholeDays(workingDate)) {
        // The lines below do not use this result; the call sets the years, months and days in the
        // caller's person.
        computeAge(person, workingDate);
        odpoved.lines = prednarozenim(birthDate, workingDate);
    } else {
        odpoved.lines << vek(person, workingDate);
        odpoved.lines << QStringLiteral("Celkem jsi už na světě ")
                + pluralForm(daysLived(person, workingDate), QStringLiteral("den."), QStringLiteral("dny."),
                    QStringLiteral("dnů."));
        odpoved.lines << prestupne(person, workingDate);
        odpoved.lines << narozeniny(birthDate, workingDate);
        odpoved.lines << bySex(QStringLiteral("Narodil"), QStringLiteral("Narodila"), person.sex)
                + QStringLiteral(" jsi se ") + vdne(QStringLiteral("v"), birthDate) + u'.';
        odpoved.lines << stejnyden(person, workingDate);
    }
    odpoved.lines << nameDay(birthDate);
    odpoved.lines << znamenitext(birthDate);
    return odpoved;
}
