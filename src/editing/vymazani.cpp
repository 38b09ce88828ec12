#include "editing/vymazani.h"

#include "store/databaze.h"
#include "store/poradi.h"
#include "store/soubory.h"

#include <QByteArray>

#include <algorithm>

void seradid(typpole& id, int pocet)
{
    pocet = std::clamp(pocet, 0, static_cast<int>(id.size()));
    std::sort(id.begin(), id.begin() + pocet);
}

typpole osobykvymazani(const typpole& oznacene, std::int32_t aktualniid)
{
    if (oznacene.size() >= 2)
        return oznacene;
    return { aktualniid };
}

QString otazkavymazani(const typpole& oznacene, const tzaznam& aktualni, bool jmenoprvni)
{
    if (oznacene.size() >= 2)
        return QStringLiteral("Vymazat označené záznamy?");
    return QStringLiteral("Vymazat osobu ") + textpolozky(aktualni, jmenoprvni) + u'?';
}

typpole vymazosoby(typpole id)
{
    if (id.empty() || !databazeexistuje())
        return {};
    seradid(id, static_cast<int>(id.size()));
    const std::vector<tzaznam> zaznamy = nactizaznamy();

    QByteArray zbyvajici;
    zbyvajici.reserve(static_cast<qsizetype>(zaznamy.size()) * velikostzaznamu);
    typpole vymazane;
    std::int32_t noveid = 0;
    for (const tzaznam& zaznam : zaznamy) {
        if (std::binary_search(id.begin(), id.end(), zaznam.id)) {
            vymazane.push_back(zaznam.id);
            continue;
        }
        tzaznam kopie = zaznam;
        kopie.id = ++noveid;
        zbyvajici.append(reinterpret_cast<const char*>(&kopie), velikostzaznamu);
    }

    if (vymazane.empty())
        return {};
    if (noveid == 0)
        soubory().smaz(datovysoubor);
    else
        ulozbezpecne(datovysoubor, docasnysoubor, zbyvajici);
    std::sort(vymazane.begin(), vymazane.end());
    return vymazane;
}
