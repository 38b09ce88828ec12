#include "store/poradi.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <cmath>
#include <numeric>

QString textpolozky(const tzaznam& zaznam, bool jmenoprvni)
{
    const QString jmeno = poletext(zaznam.jmeno);
    const QString prijmeni = poletext(zaznam.prijmeni);
    return jmenoprvni ? jmeno + u' ' + prijmeni : prijmeni + u' ' + jmeno;
}

QLocale jazykrazeni(const QLocale& uzivatelsky)
{
    if (uzivatelsky.language() == QLocale::C)
        return QLocale(QLocale::Czech, QLocale::Czechia);
    return uzivatelsky;
}

std::vector<int> poradiabecedne(const std::vector<QString>& texty, const QLocale& jazyk)
{
    QCollator razeni(jazyk);
    razeni.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> klice;
    klice.reserve(texty.size());
    for (const QString& text : texty)
        klice.push_back(razeni.sortKey(text));
    std::vector<int> poradi(texty.size());
    std::iota(poradi.begin(), poradi.end(), 0);
    std::stable_sort(
        poradi.begin(), poradi.end(), [&](int a, int b) { return klice[size_t(a)].compare(klice[size_t(b)]) < 0; });
    return poradi;
}

namespace {

// A tournament over the positions of the table: each inner node holds the
// position that wins its range, a smaller key winning and a tie going to the
// lower position, which is what the selection sort's strict comparison does.
class tturnaj
{
public:
    explicit tturnaj(std::vector<double> klice)
        : m_klice(std::move(klice))
    {
        m_listy = 1;
        while (m_listy < m_klice.size())
            m_listy *= 2;
        m_strom.assign(2 * m_listy, nikdo);
        for (size_t i = 0; i < m_klice.size(); ++i)
            m_strom[m_listy + i] = i;
        for (size_t uzel = m_listy - 1; uzel >= 1; --uzel)
            m_strom[uzel] = vitez(m_strom[2 * uzel], m_strom[2 * uzel + 1]);
    }

    // The winner of the positions from `od` to the end. A win is decided by
    // (key, position), which does not depend on the order of the pieces.
    [[nodiscard]] size_t vitezod(size_t od) const
    {
        size_t nejlepsi = nikdo;
        for (size_t l = od + m_listy, r = m_klice.size() + m_listy; l < r; l /= 2, r /= 2) {
            if (l & 1)
                nejlepsi = vitez(nejlepsi, m_strom[l++]);
            if (r & 1)
                nejlepsi = vitez(nejlepsi, m_strom[--r]);
        }
        return nejlepsi;
    }

    void vymen(size_t a, size_t b)
    {
        std::swap(m_klice[a], m_klice[b]);
        obnov(a);
        obnov(b);
    }

private:
    static constexpr size_t nikdo = size_t(-1);

    [[nodiscard]] size_t vitez(size_t a, size_t b) const
    {
        if (a == nikdo)
            return b;
        if (b == nikdo)
            return a;
        if (m_klice[b] < m_klice[a] || (m_klice[b] == m_klice[a] && b < a))
            return b;
        return a;
    }

    void obnov(size_t pozice)
    {
        for (size_t uzel = (pozice + m_listy) / 2; uzel >= 1; uzel /= 2)
            m_strom[uzel] = vitez(m_strom[2 * uzel], m_strom[2 * uzel + 1]);
    }

    std::vector<double> m_klice;
    size_t m_listy = 1;
    std::vector<size_t> m_strom;
};

} // namespace

std::vector<int> poradipodleveku(const std::vector<double>& data, bool odnejstarsiho)
{
    const size_t n = data.size();
    std::vector<double> klice(n);
    for (size_t i = 0; i < n; ++i) {
        const double datum = std::isnan(data[i]) ? 0.0 : data[i];
        // From the youngest the greatest date wins: negate, so one tree serves both.
        klice[i] = odnejstarsiho ? datum : -datum;
    }
    std::vector<int> tabulka(n);
    std::iota(tabulka.begin(), tabulka.end(), 0);
    if (n < 2)
        return tabulka;
    tturnaj turnaj(std::move(klice));
    for (size_t i = 0; i + 1 < n; ++i) {
        const size_t m = turnaj.vitezod(i);
        if (m != i) {
            turnaj.vymen(i, m);
            std::swap(tabulka[i], tabulka[m]);
        }
    }
    return tabulka;
}
