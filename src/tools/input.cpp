/*
 * Decides which typed texts count as dates, for the input dialog's check and for the tools that
 * read the text afterwards. The check and the name-day lookup share parseLookupDate and
 * startsWithDigit, so a change to either shifts both.
 */
#include "tools/input.h"

#include "calendar/date.h"
#include "calendar/clock.h"
#include "calendar/datetext.h"

#include <QString>

bool startsWithDigit(QStringView text)
{
    return !text.isEmpty() && text.front() >= u'0' && text.front() <= u'9';
}

bool isValidInput(QStringView title, QStringView text)
{
    // Empty passes under every prompt since it has a meaning of its own: the system date or the
    // working date.
    if (text.isEmpty())
        return true;
    if (title.startsWith(u"Zadej"))
        return parseDate(text).has_value();
    if (title.startsWith(u"Vlož") && startsWithDigit(text))
        return parseLookupDate(text).has_value();
    return true;
}

std::optional<Day> parseLookupDate(QStringView text)
{
    if (const auto date = parseDate(text))
        return date;
    // 1900 stands in for the missing year; as it is not a leap year, «29.2.»
    // stays refused.
    if (text.endsWith(u'.'))
        return parseDate(text.toString() + QStringLiteral("1900"));
    return std::nullopt;
}

std::optional<Day> newWorkingDate(QStringView text)
{
    if (text.isEmpty())
        return Day::fromQDate(systemDate());
    return parseDate(text);
}
