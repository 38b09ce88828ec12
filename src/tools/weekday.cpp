#include "tools/weekday.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "calendar/datetext.h"
#include "tools/input.h"

#include <array>

namespace {

const QString title = QStringLiteral("Den v týdnu");

// The tense against the working date; in the past the verb takes the gender
// of the weekday's name.
QString verb(Day date, Day workingDate, const QString& day)
{
    const int difference = calendarDay(date) - calendarDay(workingDate);
    if (difference == 0)
        return QStringLiteral("je");
    if (difference > 0)
        return QStringLiteral("bude");
    if (day == u"středa" || day == u"sobota" || day == u"neděle")
        return QStringLiteral("byla");
    if (day == u"pondělí" || day == u"úterý")
        return QStringLiteral("bylo");
    return QStringLiteral("byl");
}

// The weekday a shortcut names, in dayOfWeek()'s numbers (1 = Sunday), or 0.
// The shortcuts are the first two letters of dayName()'s names.
int weekdayOfShortcut(QStringView shortcut)
{
    static const std::array<QString, 7> shortcuts = {
        QStringLiteral("ne"),
        QStringLiteral("po"),
        QStringLiteral("út"),
        QStringLiteral("st"),
        QStringLiteral("čt"),
        QStringLiteral("pá"),
        QStringLiteral("so"),
    };
    for (size_t i = 0; i < shortcuts.size(); ++i)
        if (shortcut == shortcuts[i])
            return int(i) + 1;
    return 0;
}

// Each lower-case "t" after the first blank asks for one more week, so that
// «st t» is the Wednesday after next; a blank at the very end asks for none.
qsizetype extraWeeks(QStringView text)
{
    const qsizetype space = text.indexOf(u' ');
    if (space < 0 || space == text.size() - 1)
        return 0;
    return text.sliced(space + 1).count(u't');
}

Answer answerForDate(const QString& text, Day workingDate)
{
    const auto date = parseDate(text);
    if (!date)
        throw InvalidDateError(text);
    const DateParts c = splitDate(*date);
    const QString day = weekdayNominative(*date);
    return { {}, title,
        { QStringLiteral("%1. %2 %3 %4 %5.")
                .arg(c.day)
                .arg(monthName(c.month))
                .arg(c.year)
                .arg(verb(*date, workingDate, day), day) } };
}

Answer answerForDayName(const QString& text, Day workingDate)
{
    const bool back = text.startsWith(u'-');
    const QStringView shortcut = QStringView(text).mid(back ? 1 : 0, 2);
    const int wanted = weekdayOfShortcut(shortcut);
    if (wanted == 0)
        return { { text + QStringLiteral(" není jméno dne v týdnu!") }, {}, {} };

    // Counted, not searched for day by day: past either end of the calendar
    // every day reads as the same Saturday, and a search for another weekday
    // would never end there. The working date itself is never the answer:
    // «po» on a Monday is the Monday a week later.
    const int current = dayOfWeek(workingDate);
    int days = back ? (current - wanted + 7) % 7 : (wanted - current + 7) % 7;
    if (days == 0)
        days = 7;
    // A long run of "t" may ask for more days than 32 bits hold.
    const std::int64_t distance = days + 7 * std::int64_t(extraWeeks(text));
    const std::int64_t count = workingDate.count() + (back ? -distance : distance);
    if (count < Day::first().count() || count > Day::last().count())
        return { { QStringLiteral("Takový den v kalendáři není.") }, {}, {} };
    const Day date(static_cast<std::int32_t>(count));

    const DateParts c = splitDate(date);
    const QString day = weekdayNominative(date);
    return { {}, title,
        { QStringLiteral("%1 %2 %3. %4.")
                .arg(withCapital(day), verb(date, workingDate, day))
                .arg(c.day)
                .arg(monthName(c.month)) } };
}

} // namespace

InvalidDateError::InvalidDateError(const QString& text)
    : std::runtime_error(QStringLiteral("'%1' není platné datum.").arg(text).toStdString())
{
}

QString weekdayNominative(Day date)
{
    const QString day = dayName(date);
    if (day == u"středu")
        return QStringLiteral("středa");
    if (day == u"sobotu")
        return QStringLiteral("sobota");
    if (day == u"neděli")
        return QStringLiteral("neděle");
    return day;
}

Answer weekday(const QString& text, Day workingDate)
{
    const QString question = text.isEmpty() ? dateText(workingDate) : text;
    return startsWithDigit(question) ? answerForDate(question, workingDate) : answerForDayName(question, workingDate);
}
