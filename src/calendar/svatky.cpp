#include "calendar/svatky.h"

#include "calendar/datum.h"
#include "calendar/slova.h"
#include "store/chyba.h"
#include "store/cp1250.h"
#include "store/soubory.h"

namespace {

constexpr int dnuvbloku = 31;
constexpr int radkukalendare = 12 * dnuvbloku;
constexpr char konecsouboru = 26; // Ctrl-Z

QByteArray prectisoubor()
{
    auto soubor = soubory().otevri(souborsvatku, totevreni::cteni);
    QByteArray obsah(soubor->velikost(), Qt::Uninitialized);
    soubor->cti(0, obsah.data(), obsah.size());
    soubor->zavri();
    return obsah;
}

// A line ends at CR, LF, or CR LF taken together; a line end at the very end
// of the text opens no further line.
QStringList rozdelradky(const QString& text)
{
    QStringList radky;
    qsizetype zacatek = 0;
    const qsizetype delka = text.size();
    for (qsizetype i = 0; i < delka; ++i) {
        const QChar znak = text.at(i);
        if (znak != QLatin1Char('\r') && znak != QLatin1Char('\n'))
            continue;
        radky.append(text.mid(zacatek, i - zacatek));
        if (znak == QLatin1Char('\r') && i + 1 < delka && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        zacatek = i + 1;
    }
    if (zacatek < delka)
        radky.append(text.mid(zacatek));
    return radky;
}

} // namespace

std::optional<QStringList> nactisvatky()
{
    QByteArray obsah;
    try {
        obsah = prectisoubor();
    } catch (const tchybasouboru&) {
        return std::nullopt;
    }
    const qsizetype konec = obsah.indexOf(konecsouboru);
    if (konec >= 0)
        obsah.truncate(konec);
    return rozdelradky(zcp1250(obsah));
}

QString svatekdne(double datum)
{
    const std::optional<QStringList> radky = nactisvatky();
    if (!radky)
        return chybisvatky;
    const tcastidata d = rozlozdatum(datum);
    if (d.mesic == 2 && d.den == 29)
        return QStringLiteral("Bohužel máš narozeniny jen jednou za 4 roky, tak to vždycky pořádně oslav.");
    // Every month has a block of 31 lines, whatever its length; a file that is
    // too short reads as empty lines.
    const qsizetype radek = qsizetype(d.mesic - 1) * dnuvbloku + d.den - 1;
    return radek < radky->size() ? radky->at(radek) : QString();
}

std::vector<tdensejmenem> dnysejmenem(const QStringList& radky, QStringView jmeno)
{
    std::vector<tdensejmenem> dny;
    const qsizetype pocet = std::min<qsizetype>(radky.size(), radkukalendare);
    for (qsizetype i = 0; i < pocet; ++i)
        if (jmenovradku(jmeno, radky.at(i)))
            dny.push_back({ int(i % dnuvbloku) + 1, int(i / dnuvbloku) + 1, radky.at(i) });
    return dny;
}

std::optional<QStringList> svatkyjmena(const QString& jmeno)
{
    const std::optional<QStringList> radky = nactisvatky();
    if (!radky)
        return std::nullopt;
    QStringList nalezene;
    for (const tdensejmenem& d : dnysejmenem(*radky, jmeno))
        nalezene.append(denamesic(d.den, d.mesic) + QLatin1Char(' ') + d.radek);
    return nalezene;
}

bool jmenovradku(QStringView jmeno, QStringView radek)
{
    // Only 30 characters are ever compared, so a longer name is never found.
    constexpr qsizetype nejvicznaku = 30;
    const qsizetype n = jmeno.size();
    for (qsizetype zacatek = 0; radek.size() - zacatek >= n; ++zacatek) {
        const QStringView zbytek = radek.sliced(zacatek);
        if (zbytek.first(std::min(n, nejvicznaku)) != jmeno)
            continue;
        // Nothing is asked of the character before the name, only of the one after it.
        if (zbytek.size() == n || zbytek.at(n) == QLatin1Char(',') || zbytek.at(n) == QLatin1Char(' '))
            return true;
    }
    return false;
}
