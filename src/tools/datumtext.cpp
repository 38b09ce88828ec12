/*
 * Formats a date as day.month.year and reads such text back. ctidatum takes its parts in order
 * from a tctenar, whose position only moves forward, and falls back on the system clock for a
 * missing or short year. The text must be used up completely and pass isValidDate before makeDate
 * is called.
 */
#include "tools/datumtext.h"

#include "calendar/date.h"
#include "calendar/clock.h"

namespace {

class tctenar
{
public:
    explicit tctenar(QStringView text)
        : m_text(text)
    {
    }

    void preskocmezery()
    {
        while (m_pozice < m_text.size() && m_text[m_pozice] == u' ')
            ++m_pozice;
    }

    [[nodiscard]] bool nakonci() const { return m_pozice >= m_text.size(); }

    bool vezmi(char16_t character)
    {
        preskocmezery();
        if (nakonci() || m_text[m_pozice] != character)
            return false;
        ++m_pozice;
        return true;
    }

    [[nodiscard]] bool nasledujecislo()
    {
        preskocmezery();
        return !nakonci() && jecislice(m_text[m_pozice]);
    }

    // Digits are taken one by one until the value reaches 1000.
    struct tcislo {
        int hodnota = 0;
        int cislic = 0;
    };
    std::optional<tcislo> number()
    {
        preskocmezery();
        tcislo c;
        // Stops after the digit that brings the value to 1000 or more, so hodnota stays below
        // 10000. Leading zeros do not count towards the limit but do raise cislic.
        while (!nakonci() && jecislice(m_text[m_pozice]) && c.hodnota < 1000) {
            c.hodnota = c.hodnota * 10 + (m_text[m_pozice].unicode() - u'0');
            ++c.cislic;
            ++m_pozice;
        }
        if (c.cislic == 0)
            return std::nullopt;
        return c;
    }

private:
    static bool jecislice(QChar z) { return z >= u'0' && z <= u'9'; }

    QStringView m_text;
    qsizetype m_pozice = 0;
};

int rokvokne(int year, int systemovyrok)
{
    const int start = systemovyrok - 50;
    // For systemovyrok 2030 the start is 1980 and the century 1900: 85 becomes 1985, and 12 first
    // becomes 1912, then 2012.
    int result = start - start % 100 + year;
    if (result < start)
        result += 100;
    return result;
}

} // namespace

QString datumtext(double date)
{
    const DateParts c = splitDate(date);
    return QStringLiteral("%1.%2.%3").arg(c.day).arg(c.month).arg(c.year, 4, 10, QLatin1Char('0'));
}

std::optional<double> ctidatum(QStringView text)
{
    tctenar ctenar(text);
    const auto day = ctenar.number();
    if (!day || !ctenar.vezmi(u'.'))
        return std::nullopt;
    const auto month = ctenar.number();
    if (!month)
        return std::nullopt;

    // One reading of the clock serves both as the year when none is typed and as the base of the
    // window for short years.
    const int systemovyrok = systemDate().year();
    int year = systemovyrok;
    // Once this period is taken a year must follow, which is why «24.12.» fails while «24.12» gets
    // the system year.
    if (ctenar.vezmi(u'.')) {
        const auto psany = ctenar.number();
        if (!psany)
            return std::nullopt;
        year = psany->cislic <= 2 ? rokvokne(psany->hodnota, systemovyrok) : psany->hodnota;
        ctenar.vezmi(u'.');
    }
    ctenar.preskocmezery();
    // Catches trailing text, including the digits that number() left behind in a year that is too
    // long.
    if (!ctenar.nakonci())
        return std::nullopt;
    if (!isValidDate(year, month->hodnota, day->hodnota))
        return std::nullopt;
    return makeDate(year, month->hodnota, day->hodnota);
}
