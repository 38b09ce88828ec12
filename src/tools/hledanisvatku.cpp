#include "tools/hledanisvatku.h"

#include "calendar/datum.h"
#include "calendar/slova.h"
#include "calendar/svatky.h"
#include "tools/vstup.h"

namespace {

const QString titulek = QStringLiteral("Svátky");

todpoved podlejmena(const QString& jmeno)
{
    todpoved odpoved;
    const auto radky = ::svatkyjmena(jmeno);
    if (!radky)
        odpoved.zpravy << chybisvatky;
    if (!radky || radky->isEmpty()) {
        odpoved.zpravy << QStringLiteral("Jméno %1 nebylo nalezeno!").arg(jmeno);
        return odpoved;
    }
    odpoved.titulek = titulek;
    odpoved.radky = *radky;
    return odpoved;
}

todpoved podledata(double datum)
{
    const tcastidata c = rozlozdatum(datum);
    todpoved odpoved;
    odpoved.titulek = titulek;
    odpoved.radky << denamesic(c.den, c.mesic) + QStringLiteral(" má svátek");
    odpoved.radky << sespeckou(::svatekdne(datum));
    return odpoved;
}

} // namespace

QString sespeckou(const QString& text)
{
    return text.endsWith(u'.') ? text : text + u'.';
}

todpoved hledejsvatek(const QString& text, double aktualnidatum)
{
    if (!text.isEmpty() && !zacinacislici(text))
        return podlejmena(text);
    if (text.isEmpty())
        return podledata(aktualnidatum);
    // Only the day and the month count, so «24.12.» asks for 24 December.
    const auto datum = ctivlozenedatum(text);
    if (!datum)
        return { { QStringLiteral("Chybně zadané datum.") }, {}, {} };
    return podledata(*datum);
}
