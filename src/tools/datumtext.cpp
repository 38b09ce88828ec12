#include "tools/datumtext.h"

#include "calendar/datum.h"
#include "calendar/hodiny.h"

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

    bool vezmi(char16_t znak)
    {
        preskocmezery();
        if (nakonci() || m_text[m_pozice] != znak)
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
    std::optional<tcislo> cislo()
    {
        preskocmezery();
        tcislo c;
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

int rokvokne(int rok, int systemovyrok)
{
    const int zacatek = systemovyrok - 50;
    int vysledek = zacatek - zacatek % 100 + rok;
    if (vysledek < zacatek)
        vysledek += 100;
    return vysledek;
}

} // namespace

QString datumtext(double datum)
{
    const tcastidata c = rozlozdatum(datum);
    return QStringLiteral("%1.%2.%3").arg(c.den).arg(c.mesic).arg(c.rok, 4, 10, QLatin1Char('0'));
}

std::optional<double> ctidatum(QStringView text)
{
    tctenar ctenar(text);
    const auto den = ctenar.cislo();
    if (!den || !ctenar.vezmi(u'.'))
        return std::nullopt;
    const auto mesic = ctenar.cislo();
    if (!mesic)
        return std::nullopt;

    const int systemovyrok = systemovedatum().year();
    int rok = systemovyrok;
    if (ctenar.vezmi(u'.')) {
        const auto psany = ctenar.cislo();
        if (!psany)
            return std::nullopt;
        rok = psany->cislic <= 2 ? rokvokne(psany->hodnota, systemovyrok) : psany->hodnota;
        ctenar.vezmi(u'.');
    }
    ctenar.preskocmezery();
    if (!ctenar.nakonci())
        return std::nullopt;
    if (!jeplatnedatum(rok, mesic->hodnota, den->hodnota))
        return std::nullopt;
    return slozdatum(rok, mesic->hodnota, den->hodnota);
}
