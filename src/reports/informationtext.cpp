#include "reports/informationtext.h"

#include "calendar/date.h"
#include "calendar/facts.h"
#include "calendar/wordforms.h"
#include "calendar/nameday.h"
#include "calendar/datetext.h"
#include "tools/namedaylookup.h"

namespace {

// "V pondělí", but "Ve středu" and "Ve čtvrtek"; `v` is "V" or "v".
QString onWeekday(const QString& v, Day date)
{
    const QString day = dayName(date);
    const bool vocalized = day == u"středu" || day == u"čtvrtek";
    return v + (vocalized ? QStringLiteral("e ") : QStringLiteral(" ")) + day;
}

// «14. prosince 2026»
QString dateInWords(Day date)
{
    const DateParts c = splitDate(date);
    return QStringLiteral("%1. %2 %3").arg(c.day).arg(monthName(c.month)).arg(c.year);
}

QString agePart(Person& person, Day today)
{
    if (Day::fromStored(person.record.birthDate) == today)
        return QStringLiteral("Dnes jsi se ")
            + bySex(QStringLiteral("narodil."), QStringLiteral("narodila."), person.sex);
    computeAge(person, today);
    // The verb agrees with the first number that the period text names.
    const int first = person.years != 0 ? person.years : person.months != 0 ? person.months : person.days;
    const QString verb = pluralForm(first, QStringLiteral("je"), QStringLiteral("jsou"), QStringLiteral("je"), true);
    return onWeekday(QStringLiteral("V"), today) + u' ' + dateInWords(today) + u' ' + verb + QStringLiteral(" ti ")
        + periodText(person.years, person.months, person.days);
}

QString leapYearsPart(const Person& person, Day today)
{
    const int count = leapYearsSinceBirth(person, today);
    if (count == 0)
        return bySex(QStringLiteral("Nezažil"), QStringLiteral("Nezažila"), person.sex)
            + QStringLiteral(" jsi ani jeden přestupný rok.");
    return bySex(QStringLiteral("Zažil"), QStringLiteral("Zažila"), person.sex) + QStringLiteral(" jsi ")
        + pluralForm(count, QStringLiteral("přestupný rok."), QStringLiteral("přestupné roky."),
            QStringLiteral("přestupných let."));
}

QString birthday(Day birthDate, Day today)
{
    const QString remaining = timeUntilBirthday(birthDate, today);
    if (remaining.startsWith(u"Dnes"))
        return remaining;
    return QStringLiteral("Narozeniny budeš mít za ") + remaining;
}

// How often the birthday has fallen on the weekday of birth, counting the
// day of birth itself, and when it did so last.
QString birthdaysOnBirthWeekday(const Person& person, Day today)
{
    const Day birthDate = Day::fromStored(person.record.birthDate);
    const int day = dayOfWeek(birthDate);
    int count = 0;
    Day lastTime = birthDate;
    // A year after a birthday in 9999 is no day of the calendar, which would
    // read as 30.12.1899 and start the walk over: the walk ends there.
    for (Day d = birthDate; d.inCalendar() && d <= today; d = yearLater(d)) {
        if (dayOfWeek(d) == day) {
            ++count;
            lastTime = d;
        }
    }
    const QString howOften = count == 1 ? QStringLiteral("jednou, ") : QStringLiteral("%1krát, ").arg(count);
    const int year = splitDate(lastTime).year;
    const QString when = year == splitDate(today).year ? QStringLiteral("letos.") : QStringLiteral("v roce %1.").arg(year);
    return QStringLiteral("V tento den jsi ")
        + bySex(QStringLiteral("oslavil"), QStringLiteral("oslavila"), person.sex)
        + QStringLiteral(" narozeniny ") + howOften + QStringLiteral("naposledy ") + when;
}

QString nameDay(const QString& folder, Day birthDate)
{
    return nameDaySentence(QStringLiteral("V den tvých narozenin"), nameDayOf(folder, birthDate));
}

QString zodiacSignText(Day birthDate)
{
    const QString s = zodiacSign(birthDate);
    const bool plural = s == u"Blíženci" || s == u"Váhy" || s == u"Ryby";
    return QStringLiteral("Tvé znamení ") + (plural ? QStringLiteral("jsou ") : QStringLiteral("je ")) + s + u'.';
}

// Before birth there is no age, no days or leap years lived and no birthday
// yet; what can be told is when the person comes into the world.
QStringList beforeBirth(Day birthDate, Day today)
{
    int years = 0;
    int months = 0;
    int days = 0;
    dateDifference(today, birthDate, years, months, days);
    QStringList lines;
    lines << onWeekday(QStringLiteral("V"), today) + u' ' + dateInWords(today) + QStringLiteral(" ještě nejsi na světě.");
    lines << QStringLiteral("Narodíš se ") + onWeekday(QStringLiteral("v"), birthDate) + QStringLiteral(" za ")
            + periodText(years, months, days);
    if (years > 0 || months > 0)
        lines << QStringLiteral("To je za ")
                + pluralForm(birthDate - today, QStringLiteral("den."), QStringLiteral("dny."), QStringLiteral("dnů."));
    return lines;
}

} // namespace

std::optional<Answer> informationText(const QString& folder, Person& person, Day workingDate, const QString& name)
{
    const Day birthDate = Day::fromStored(person.record.birthDate);
    if (birthDate.isNone())
        return std::nullopt;
    determineSex(person);

    Answer answer;
    answer.title = name + QStringLiteral(" (") + birthDateText(birthDate) + u')';
    if (hasUnknownYear(birthDate)) {
        // Without the year there is no age and nothing counted from it;
        // the day and month still tell the birthday.
        answer.lines << birthday(birthDate, workingDate);
    } else if (birthDate > workingDate) {
        computeAge(person, workingDate);
        answer.lines = beforeBirth(birthDate, workingDate);
    } else {
        answer.lines << agePart(person, workingDate);
        answer.lines << QStringLiteral("Celkem jsi už na světě ")
                + pluralForm(daysLived(person, workingDate), QStringLiteral("den."), QStringLiteral("dny."),
                    QStringLiteral("dnů."));
        answer.lines << leapYearsPart(person, workingDate);
        answer.lines << birthday(birthDate, workingDate);
        answer.lines << bySex(QStringLiteral("Narodil"), QStringLiteral("Narodila"), person.sex)
                + QStringLiteral(" jsi se ") + onWeekday(QStringLiteral("v"), birthDate) + u'.';
        answer.lines << birthdaysOnBirthWeekday(person, workingDate);
    }
    answer.lines << nameDay(folder, birthDate);
    answer.lines << zodiacSignText(birthDate);
    return answer;
}
