/*
 * Answers a name-day question typed as a name, a date or nothing. hledejsvatek picks the way:
 * podlejmena gives either messages alone or titled lines, while podledata gives two titled lines,
 * the second closed by sespeckou.
 */
#include "tools/hledanisvatku.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "calendar/nameday.h"
#include "tools/vstup.h"

namespace {

const QString titulek = QStringLiteral("Svátky");

todpoved podlejmena(const QString& name)
{
    todpoved odpoved;
    const auto lines = ::nameDaysOfName(name);
    if (!lines)
        odpoved.zpravy << nameDayFileMissingText;
    // The test for no value has to stand first, because isEmpty is reached through the optional.
    if (!lines || lines->isEmpty()) {
        odpoved.zpravy << QStringLiteral("Jméno %1 nebylo nalezeno!").arg(name);
        return odpoved;
    }
    odpoved.titulek = titulek;
    odpoved.lines = *lines;
    return odpoved;
}

todpoved podledata(double date)
{
    const DateParts c = splitDate(date);
    todpoved odpoved;
    odpoved.titulek = titulek;
    odpoved.lines << dayAndMonth(c.day, c.month) + QStringLiteral(" má svátek");
    odpoved.lines << sespeckou(::nameDayOf(date));
    return odpoved;
}

} // namespace

QString sespeckou(const QString& text)
{
    return text.endsWith(u'.') ? text : text + u'.';
}

todpoved hledejsvatek(const QString& text, double workingDate)
{
    // An empty text does not begin with a digit either, so without the first test it would be
    // looked up as a name.
    if (!text.isEmpty() && !zacinacislici(text))
        return podlejmena(text);
    if (text.isEmpty())
        return podledata(workingDate);
    // Only the day and the month count, so «24.12.» asks for 24 December.
    const auto date = ctivlozenedatum(text);
    if (!date)
        return { { QStringLiteral("Chybně zadané datum.") }, {}, {} };
    return podledata(*date);
}
