/*
 * Checks what was typed under a prompt and reads dates from it. platnyvstup goes by the prompt's
 * first word and uses ctidatum or ctivlozenedatum, the latter adding a year when the text ends in
 * a full stop.
 */
#include "tools/vstup.h"

#include "calendar/date.h"
#include "calendar/clock.h"
#include "tools/datumtext.h"

#include <QString>

// Emptiness is tested first because front() needs a character; only the digits 0 to 9 count.
bool zacinacislici(QStringView text)
{
    return !text.isEmpty() && text.front() >= u'0' && text.front() <= u'9';
}

bool platnyvstup(QStringView titulek, QStringView text)
{
    if (text.isEmpty())
        return true;
    if (titulek.startsWith(u"Zadej"))
        return ctidatum(text).has_value();
    // A text without a leading digit passes unread, since it may be a name.
    if (titulek.startsWith(u"Vlož") && zacinacislici(text))
        return ctivlozenedatum(text).has_value();
    return true;
}

std::optional<double> ctivlozenedatum(QStringView text)
{
    if (const auto date = ctidatum(text))
        return date;
    // 1900 stands in for the missing year; as it is not a leap year, «29.2.»
    // stays refused.
    if (text.endsWith(u'.'))
        return ctidatum(text.toString() + QStringLiteral("1900"));
    return std::nullopt;
}

std::optional<double> novedatum(QStringView text)
{
    if (text.isEmpty())
        return fromQDate(systemDate());
    return ctidatum(text);
}
