#include "support/selhavajicisoubory.h"

#include "store/chyba.h"

#include <cerrno>

namespace {

class tselhavajicisoubor final : public tsoubor {
public:
    tselhavajicisoubor(std::unique_ptr<tsoubor> skutecny, tselhavajicisoubory& system)
        : m_skutecny(std::move(skutecny))
        , m_system(system)
    {
    }

    qint64 velikost() override { return m_skutecny->velikost(); }
    void cti(qint64 pozice, char* cil, qint64 pocet) override { m_skutecny->cti(pozice, cil, pocet); }
    void zapis(qint64 pozice, const char* data, qint64 pocet) override
    {
        m_system.zapisuje(*m_skutecny, pozice, data, pocet);
    }
    void zkrat(qint64 velikost) override { m_skutecny->zkrat(velikost); }
    void synchronizuj() override { m_skutecny->synchronizuj(); }
    void zavri() override { m_skutecny->zavri(); }

private:
    std::unique_ptr<tsoubor> m_skutecny;
    tselhavajicisoubory& m_system;
};

} // namespace

tselhavajicisoubory::tselhavajicisoubory()
    : m_skutecny(soubory())
{
    nastavsoubory(this);
}

tselhavajicisoubory::~tselhavajicisoubory()
{
    nastavsoubory(nullptr);
}

void tselhavajicisoubory::selhatprizapisu(int n)
{
    m_selhatpri = n <= 0 ? 0 : m_zapisu + n;
}

std::unique_ptr<tsoubor> tselhavajicisoubory::otevri(const QString& jmeno, totevreni rezim)
{
    return std::make_unique<tselhavajicisoubor>(m_skutecny.otevri(jmeno, rezim), *this);
}

bool tselhavajicisoubory::existuje(const QString& jmeno)
{
    return m_skutecny.existuje(jmeno);
}

void tselhavajicisoubory::prejmenuj(const QString& z, const QString& na)
{
    if (m_prejmenovani)
        throw tchybasouboru::zerrno(ENOSPC);
    m_skutecny.prejmenuj(z, na);
}

void tselhavajicisoubory::smaz(const QString& jmeno)
{
    m_skutecny.smaz(jmeno);
}

void tselhavajicisoubory::synchronizujslozku(const QString& jmeno)
{
    m_skutecny.synchronizujslozku(jmeno);
}

void tselhavajicisoubory::zapisuje(tsoubor& soubor, qint64 pozice, const char* data, qint64 pocet)
{
    ++m_zapisu;
    if (m_zapisu != m_selhatpri) {
        soubor.zapis(pozice, data, pocet);
        return;
    }
    // Cut short in the middle, the way a disk fills up.
    if (pocet / 2 > 0)
        soubor.zapis(pozice, data, pocet / 2);
    throw tchybasouboru::zerrno(ENOSPC);
}
