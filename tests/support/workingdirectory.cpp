/*
 * Gives a test a temporary current directory and XDG folders inside it, and puts the old values
 * back at the end. The file helpers work on names relative to that directory. Problems in
 * entering, copying or writing throw, but a file that cannot be opened for reading gives empty
 * bytes.
 */
#include "support/workingdirectory.h"

#include <QFile>

#include <stdexcept>

namespace {
// A null value unsets the variable, as it was before.
void restore(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}
} // namespace

WorkingDirectory::WorkingDirectory()
    : m_original(QDir::currentPath())
    , m_originalDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME") ? qgetenv("XDG_DATA_HOME") : QByteArray())
    , m_originalConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME") ? qgetenv("XDG_CONFIG_HOME") : QByteArray())
{
    if (!m_folder.isValid() || !QDir::setCurrent(m_folder.path()))
        throw std::runtime_error("cannot enter a temporary directory");
    // Set after the check above, because a constructor that throws gets no destructor call and the
    // variables would stay changed.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
}

WorkingDirectory::~WorkingDirectory()
{
    restore("XDG_DATA_HOME", m_originalDataHome);
    restore("XDG_CONFIG_HOME", m_originalConfigHome);
    // The destructor body runs before the members are destroyed, so the process has left the
    // directory by the time m_folder removes it.
    QDir::setCurrent(m_original);
}

void WorkingDirectory::addDataFile(const QString& name) const
{
    const QString source = QStringLiteral(RODOKAL_DATA_DIR "/") + name;
    // QFile::copy() does not replace an existing file.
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
