#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Every test works in a fresh temporary directory, because the program opens
// its files by their bare names in the current directory.
class WorkingDirectory
{
public:
    WorkingDirectory();
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    [[nodiscard]] QString path() const { return m_folder.path(); }
    // Copies a delivered file (data/…) into the directory.
    void addDataFile(const QString& name) const;

private:
    QString m_original;
    QTemporaryDir m_folder;
};

[[nodiscard]] QByteArray fileBytes(const QString& name);
void writeFileBytes(const QString& name, const QByteArray& contents);
