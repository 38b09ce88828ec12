#include "filter/filtr.h"

#include "calendar/datum.h"
#include "calendar/fakta.h"
#include "calendar/slova.h"
#include "store/chyba.h"
#include "store/cp1250.h"
#include "store/databaze.h"

#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// The signs in the order of znamenicombo's items 1..12 (the combo shows
// "Střelec°", znameni() says "Střelec").
const std::array<QString, 12> znamenipolozek = {
    QStringLiteral("Beran"),
    QStringLiteral("Blíženci"),
    QStringLiteral("Býk"),
    QStringLiteral("Kozoroh"),
    QStringLiteral("Lev"),
    QStringLiteral("Panna"),
    QStringLiteral("Rak"),
    QStringLiteral("Ryby"),
    QStringLiteral("Střelec"),
    QStringLiteral("Štír"),
    QStringLiteral("Váhy"),
    QStringLiteral("Vodnář"),
};

constexpr int polozektydne = 7;

// -1, 0 or 1: the person's parts against the criterion's, the most
// significant first; a criterion part for which `libovolna` holds counts as
// equal to the person's.
template <typename Libovolna>
int porovnej(const std::array<int, 3>& osoby, const std::array<int, 3>& meze, Libovolna libovolna)
{
    for (size_t i = 0; i < osoby.size(); ++i) {
        if (libovolna(meze[i]) || osoby[i] == meze[i])
            continue;
        return osoby[i] < meze[i] ? -1 : 1;
    }
    return 0;
}

[[nodiscard]] int porovnej(int hodnota, int mez)
{
    return hodnota < mez ? -1 : (hodnota > mez ? 1 : 0);
}

[[nodiscard]] bool splnuje(tporovnani volba, int porovnani)
{
    switch (volba) {
    case tporovnani::alespon:
        return porovnani >= 0;
    case tporovnani::nejvyse:
        return porovnani <= 0;
    case tporovnani::presne:
        return porovnani == 0;
    case tporovnani::bezurceni:
        break;
    }
    return true;
}

[[nodiscard]] bool splnuje(tpripominani volba, std::uint8_t priznak)
{
    switch (volba) {
    case tpripominani::pripominat:
        return priznak != 0;
    case tpripominani::nepripominat:
        return priznak == 0;
    case tpripominani::bezurceni:
        break;
    }
    return true;
}

// Searches the raw field bytes, zero fill included, joined by blanks: a
// text never matches across a field's zero fill into the next field.
template <size_t N>
[[nodiscard]] bool obsahuje(const std::array<const ttextpole*, N>& pole, const std::optional<QByteArray>& hledany)
{
    if (!hledany)
        return false;
    std::array<char, N * delkapole + N - 1> text {};
    char* kam = text.data();
    for (size_t i = 0; i < N; ++i) {
        if (i > 0)
            *kam++ = ' ';
        std::memcpy(kam, *pole[i], delkapole);
        kam += delkapole;
    }
    const std::string_view kde(text.data(), text.size());
    return kde.find(std::string_view(hledany->constData(), static_cast<size_t>(hledany->size())))
        != std::string_view::npos;
}

[[nodiscard]] std::optional<QByteArray> zakodujhledany(const QString& text)
{
    return text.isEmpty() ? std::optional<QByteArray>(QByteArray()) : docp1250(text);
}

} // namespace

tfiltr::tfiltr(const tkriteriafiltru& kriteria, double aktualnidatum)
    : m_kriteria(kriteria)
    , m_aktualnidatum(aktualnidatum)
    , m_jmeno(zakodujhledany(kriteria.hljmeno))
    , m_adresa(zakodujhledany(kriteria.adresa))
{
}

bool tfiltr::vyhovuje(tosoba& osoba) const
{
    urcipohlavi(osoba);
    spocitejvek(osoba, m_aktualnidatum);
    const tkriteriafiltru& k = m_kriteria;

    if (k.pohlavi != tpohlavifiltru::bezurceni && osoba.pohlavi != static_cast<int>(k.pohlavi))
        return false;
    if (!splnuje(k.vekvolba, porovnej({ osoba.roky, osoba.mesice, osoba.dny }, { k.let, k.mesicu, k.dnu }, [](int mez) {
            return mez == libovolnyvek;
        })))
        return false;
    // Signed counts: someone born after the working date has lived fewer
    // than 0 days, not some 65,000.
    if (k.celkemdnuvolba != tporovnani::bezurceni
        && !splnuje(k.celkemdnuvolba, porovnej(celkemdnu(osoba, m_aktualnidatum), k.celkemdnupocet)))
        return false;
    if (k.prestupvolba != tporovnani::bezurceni
        && !splnuje(k.prestupvolba, porovnej(prestupneroky(osoba, m_aktualnidatum), k.prestuppocet)))
        return false;
    return vyhovujedatum(osoba) && vyhovujetexty(osoba.zaznam) && splnuje(k.pripnar, osoba.zaznam.prnaroz)
        && splnuje(k.pripsvat, osoba.zaznam.prsvat);
}

bool tfiltr::vyhovujedatum(const tosoba& osoba) const
{
    const tkriteriafiltru& k = m_kriteria;
    const double datum = osoba.zaznam.datum;
    if (k.datumvolba != tporovnani::bezurceni) {
        const tcastidata c = rozlozdatum(datum);
        if (!splnuje(k.datumvolba,
                porovnej({ c.rok, c.mesic, c.den }, { k.datumrok, k.datummes, k.datumden },
                    [](int mez) { return mez < 1; })))
            return false;
    }
    // Item 1 is Monday … item 7 Sunday; dentydne counts 1 = Sunday.
    if (k.denvtydnu > 0 && (k.denvtydnu > polozektydne || dentydne(datum) != k.denvtydnu % polozektydne + 1))
        return false;
    if (k.znameni > 0
        && (k.znameni > static_cast<int>(znamenipolozek.size())
            || znameni(datum) != znamenipolozek[static_cast<size_t>(k.znameni - 1)]))
        return false;
    return true;
}

bool tfiltr::vyhovujetexty(const tzaznam& z) const
{
    if (!m_kriteria.hljmeno.isEmpty() && !obsahuje<2>({ &z.jmeno, &z.prijmeni }, m_jmeno))
        return false;
    if (!m_kriteria.adresa.isEmpty() && !obsahuje<3>({ &z.ulice, &z.mesto, &z.psc }, m_adresa))
        return false;
    return true;
}

bool vyhovujefiltru(tosoba& osoba, const tkriteriafiltru& kriteria, double aktualnidatum)
{
    return tfiltr(kriteria, aktualnidatum).vyhovuje(osoba);
}

std::vector<bool> filtrujosoby(const typpole& idcka, tkriteriafiltru& kriteria, double aktualnidatum)
{
    std::vector<bool> vyhovuji(idcka.size());
    if (idcka.empty())
        return vyhovuji;

    const std::vector<tzaznam> zaznamy = nactizaznamy();
    std::unordered_map<std::int32_t, size_t> pozice;
    pozice.reserve(zaznamy.size());
    for (size_t i = 0; i < zaznamy.size(); ++i)
        pozice.try_emplace(zaznamy[i].id, i); // the first of equal ids, as nactiosobu finds it

    const tfiltr filtr(kriteria, aktualnidatum);
    tosoba osoba;
    for (size_t i = 0; i < idcka.size(); ++i) {
        const auto nalezena = pozice.find(idcka[i]);
        if (nalezena != pozice.end()) {
            osoba.zaznam = zaznamy[nalezena->second];
        } else {
            if (zaznamy.empty())
                throw tchybasouboru::zakonecsouboru();
            osoba.zaznam = zaznamy.back();
            std::memset(osoba.zaznam.jmeno, 0, delkapole);
            std::memset(osoba.zaznam.prijmeni, 0, delkapole);
        }
        vyhovuji[i] = filtr.vyhovuje(osoba);
    }

    if (kriteria.datumvolba != tporovnani::bezurceni) {
        for (int* cast : { &kriteria.datumden, &kriteria.datummes, &kriteria.datumrok })
            if (*cast < 1)
                *cast = -1;
    }
    return vyhovuji;
}
