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

bool isWeekdayShortcut(QStringView shortcut)
{
    static const std::array<QString, 7> shortcuts = {
        QStringLiteral("po"),
        QStringLiteral("út"),
        QStringLiteral("st"),
        QStringLiteral("čt"),
        QStringLiteral("pá"),
        QStringLiteral("so"),
        QStringLiteral("ne"),
    };
    for (const QString& known : shortcuts)
        if (shortcut == known)
            return true;
    return false;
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
    if (!isWeekdayShortcut(shortcut))
        return { { text + QStringLiteral(" není jméno dne v týdnu!") }, {}, {} };

    // The working date itself is never the answer: «po» on a Monday is the
    // Monday a week later.
    const int step = back ? -1 : 1;
    Day date = workingDate + step;
    while (QStringView(dayName(date)).left(2) != shortcut)
        date += step;
    date += static_cast<std::int32_t>(7 * step * extraWeeks(text));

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
