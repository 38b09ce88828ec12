#include "tools/namedaylookup.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "calendar/nameday.h"
#include "tools/input.h"

namespace {

const QString title = QStringLiteral("Svátky");

Answer nameDaysByName(const QString& name)
{
    Answer answer;
    const auto lines = ::nameDaysOfName(name);
    if (!lines)
        answer.messages << nameDayFileMissingText;
    if (!lines || lines->isEmpty()) {
        answer.messages << QStringLiteral("Jméno %1 nebylo nalezeno!").arg(name);
        return answer;
    }
    answer.title = title;
    answer.lines = *lines;
    return answer;
}

Answer nameDaysByDate(double date)
{
    const DateParts c = splitDate(date);
    Answer answer;
    answer.title = title;
    answer.lines << dayAndMonth(c.day, c.month) + QStringLiteral(" má svátek");
    answer.lines << withPeriod(::nameDayOf(date));
    return answer;
}

} // namespace

QString withPeriod(const QString& text)
{
    return text.endsWith(u'.') ? text : text + u'.';
}

Answer lookUpNameDay(const QString& text, double workingDate)
{
    if (!text.isEmpty() && !startsWithDigit(text))
        return nameDaysByName(text);
    if (text.isEmpty())
        return nameDaysByDate(workingDate);
    // Only the day and the month count, so «24.12.» asks for 24 December.
    const auto date = parseLookupDate(text);
    if (!date)
        return { { QStringLiteral("Chybně zadané datum.") }, {}, {} };
    return nameDaysByDate(*date);
}
