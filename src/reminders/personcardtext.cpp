/*
 * Builds the three texts of a person card from one record and the working date, storing nothing.
 * personCardText() decodes the birth date once and hands it to both line builders. They gather
 * their parts in a list and join them at the end, so a part left out leaves no stray separator.
 */
#include "reminders/personcardtext.h"

#include "calendar/date.h"
#include "calendar/facts.h"
#include "calendar/spaceddate.h"
#include "calendar/wordforms.h"
#include "reminders/anniversary.h"

#include <QStringList>

namespace {

const QString separator = QStringLiteral(" · ");

QString yearsText(int years)
{
    return pluralForm(years, QStringLiteral("rok"), QStringLiteral("roky"), QStringLiteral("let"));
}

QString birthdayLine(Day birthDate, Day today)
{
    if (birthDate.isNone())
        return {};
    const bool knownYear = !hasUnknownYear(birthDate);
    const int days = daysToAnniversary(birthDate, today);
    const Day next = nextBirthday(birthDate, today);
    const int birthYear = splitDate(birthDate).year;
    // Before the birth itself there is no age and no birthday to count.
    const int comingAge = knownYear ? splitDate(next).year - birthYear : 0;
    // Born 2. 1. 2030 and seen on 31. 12. 2026, the next birthday falls in 2027 and gives -3, so
    // the line stays empty.
    if (knownYear && comingAge < 1)
        return {};
    // The coming age counts only once its day arrives: born in 1962 with the next birthday in
    // 2027, 65 is coming and 64 is shown. For an unknown year the result is meaningless, and no
    // branch prints it.
    const int age = comingAge - (days == 0 ? 0 : 1);
    if (knownYear && days == 0)
        return QStringLiteral("dnes má %1. narozeniny").arg(comingAge);
    if (!knownYear && days == 0)
        return QStringLiteral("dnes má narozeniny");
    QStringList parts;
    if (knownYear)
        parts << yearsText(age);
    if (days == 1) {
        parts << (knownYear ? QStringLiteral("zítra má %1. narozeniny").arg(comingAge)
                            : QStringLiteral("zítra má narozeniny"));
    } else {
        QString when = weekdayAbbreviation(next) + u' ' + spacedDateText(next);
        if (knownYear)
            when += QStringLiteral(", bude %1").arg(comingAge);
        parts << QStringLiteral("narozeniny %1 (%2)").arg(countdownText(days), when);
    }
    return parts.join(separator);
}

QString weekdayOfBirth(const Record& record, Day birthDate)
{
    if (birthDate.isNone() || hasUnknownYear(birthDate))
        return {};
    // The weekday comes in the form that follows the preposition, as «středu». The numbers 4 and 5
    // tested below are Wednesday and Thursday, counting from Sunday as 1.
    const QString day = dayName(birthDate);
    // «ve středu», «ve čtvrtek»: the preposition takes a vowel before these two.
    const QString preposition
        = dayOfWeek(birthDate) == 4 || dayOfWeek(birthDate) == 5 ? QStringLiteral("ve") : QStringLiteral("v");
    return bySex(QStringLiteral("narozen"), QStringLiteral("narozena"), sexOfFirstName(record.firstName)) + u' '
        + preposition + u' ' + day;
}

QString nameDayLine(const Record& record, Day birthDate, Day today)
{
    QStringList parts;
    if (const Day nameDay = Day::fromStored(record.nameDay); !nameDay.isNone())
        parts << QStringLiteral("svátek %1 (%2)")
                     .arg(spacedDayMonthText(nameDay), countdownText(daysToAnniversary(nameDay, today)));
    // The sign needs only the day and month, so an unknown year still gives one, while the weekday
    // below drops out.
    if (!birthDate.isNone())
        parts << zodiacSign(birthDate);
    if (const QString weekday = weekdayOfBirth(record, birthDate); !weekday.isEmpty())
        parts << weekday;
    return parts.join(separator);
}

} // namespace

PersonCardText personCardText(const Record& record, Day workingDate, bool firstNameFirst)
{
    const Record shown = readable(record);
    const Day birthDate = Day::fromStored(shown.birthDate);
    // The order must follow the fields of PersonCardText: all three are strings, so a swap would
    // still compile.
    return { entryText(shown, firstNameFirst), birthdayLine(birthDate, workingDate),
        nameDayLine(shown, birthDate, workingDate) };
}
