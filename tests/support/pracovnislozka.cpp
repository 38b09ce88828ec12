/*
 * Moves a test into its own temporary directory and back, and reads and writes small files there
 * by bare name. Failures to enter, copy or write throw, so a test stops before it runs on wrong
 * data.
 */
#include "support/pracovnislozka.h"

#include <QFile>

#include <stdexcept>

tpracovnislozka::tpracovnislozka()
    : m_puvodni(QDir::currentPath())
{
    if (!m_slozka.isValid() || !QDir::setCurrent(m_slozka.path()))
        throw std::runtime_error("cannot enter a temporary directory");
}

tpracovnislozka::~tpracovnislozka()
{
    QDir::setCurrent(m_puvodni);
}

void tpracovnislozka::pridejdatovysoubor(const QString& jmeno) const
{
    const QString zdroj = QStringLiteral(RODOKAL_DATA_DIR "/") + jmeno;
    // QFile::copy() refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(jmeno);
    if (!QFile::copy(zdroj, jmeno))
        throw std::runtime_error("cannot copy a delivered data file");
}

QByteArray obsahsouboru(const QString& jmeno)
{
    QFile f(jmeno);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void zapissoubor(const QString& jmeno, const QByteArray& obsah)
{
    QFile f(jmeno);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size())
        throw std::runtime_error("cannot write a test file");
}
