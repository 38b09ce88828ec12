#include "support/workingdirectory.h"

#include <QFile>

#include <stdexcept>

WorkingDirectory::WorkingDirectory()
    : m_original(QDir::currentPath())
{
    if (!m_folder.isValid() || !QDir::setCurrent(m_folder.path()))
        throw std::runtime_error("cannot enter a temporary directory");
}

WorkingDirectory::~WorkingDirectory()
{
    QDir::setCurrent(m_original);
}

void WorkingDirectory::addDataFile(const QString& name) const
{
    const QString source = QStringLiteral(RODOKAL_DATA_DIR "/") + name;
    QFile::remove(name);
    if (!QFile::copy(source, name))
        throw std::runtime_error("cannot copy a delivered data file");
}

QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFileBytes(const QString& name, const QByteArray& contents)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contents) != contents.size())
        throw std::runtime_error("cannot write a test file");
}
