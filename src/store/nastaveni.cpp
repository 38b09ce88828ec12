/*
 * Converts the settings to a six-byte block and back, and moves that block to and from the
 * settings file. The position of a byte alone tells which setting it holds, so encoder and decoder
 * must keep the same order.
 */
#include "store/nastaveni.h"

#include "store/soubory.h"

QByteArray nastavenidobajtu(const tnastaveni& n)
{
    // Byte 0 is the index of the chosen sort item, so 0 means "from the oldest".
    const char bajty[6] = {
        char(n.odnejstarsiho ? 0 : 1), char(n.pocetdnunar), char(n.pocetdnusv),
        char(n.pripominatpospusteni ? 1 : 0), char(n.zvukprovybrane ? 1 : 0), char(n.jmenoprvni ? 1 : 0),
    };
    return QByteArray(bajty, sizeof bajty);
}

tnastaveni nastavenizbajtu(QByteArrayView bajty)
{
    tnastaveni n;
    const auto bajt = [&](int i) { return static_cast<std::uint8_t>(bajty[i]); };
    const qsizetype pocet = bajty.size();
    // Each byte is read only if the input reaches it: three bytes set the order and both day
    // counts, while the three flags after them keep their defaults.
    if (pocet > 0)
        n.odnejstarsiho = bajt(0) == 0;
    if (pocet > 1)
        n.pocetdnunar = bajt(1);
    if (pocet > 2)
        n.pocetdnusv = bajt(2);
    // Only 1 switches this on; a stored 2 reads as false.
    if (pocet > 3)
        n.pripominatpospusteni = bajt(3) == 1;
    if (pocet > 4)
        n.zvukprovybrane = bajt(4) == 1;
    if (pocet > 5)
        n.jmenoprvni = bajt(5) == 1;
    return n;
}

tnastaveni nactinastaveni()
{
    tsouborovysystem& fs = soubory();
    if (!fs.existuje(souborsnastavenim))
        return {};
    auto soubor = fs.otevri(souborsnastavenim, totevreni::cteni);
    const qint64 pocet = std::min<qint64>(soubor->velikost(), 6);
    QByteArray bajty(pocet, '\0');
    soubor->cti(0, bajty.data(), pocet);
    soubor->zavri();
    return nastavenizbajtu(bajty);
}

void ulozinastaveni(const tnastaveni& nastaveni)
{
    ulozbezpecne(souborsnastavenim, souborsnastavenim + QStringLiteral(".tmp"), nastavenidobajtu(nastaveni));
}
