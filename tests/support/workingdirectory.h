#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Every test works in a fresh temporary directory, because the program opens
// its files by their bare names in the current directory. The user's XDG
// data and config folders point into it as well (not created), so that no
// test finds or changes the real ~/.local/share/rodokal or autostart entry.
class WorkingDirectory
{
public:
    WorkingDirectory();
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    [[nodiscard]] QString path() const { return m_folder.path(); }
    // $XDG_DATA_HOME and $XDG_CONFIG_HOME while the directory lives.
    [[nodiscard]] QString dataHome() const { return m_folder.filePath(QStringLiteral("xdg-data")); }
    [[nodiscard]] QString configHome() const { return m_folder.filePath(QStringLiteral("xdg-config")); }
    // Copies a delivered file (data/…) into the directory.
    void addDataFile(const QString& name) const;

private:
    QString m_original;
    QTemporaryDir m_folder;
    QByteArray m_originalDataHome;
    QByteArray m_originalConfigHome;
};

[[nodiscard]] QByteArray fileBytes(const QString& name);
void writeFileBytes(const QString& name, const QByteArray& contents);
