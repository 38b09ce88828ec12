#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Every test works in a fresh temporary directory, because the program opens
// its files by their bare names in the current directory.
class tpracovnislozka
{
public:
    tpracovnislozka();
    ~tpracovnislozka();
    tpracovnislozka(const tpracovnislozka&) = delete;
    tpracovnislozka& operator=(const tpracovnislozka&) = delete;

    [[nodiscard]] QString cesta() const { return m_folder.path(); }
    // Copies a delivered file (data/…) into the directory.
    void pridejdatovysoubor(const QString& name) const;

private:
    QString m_puvodni;
    QTemporaryDir m_folder;
};

[[nodiscard]] QByteArray obsahsouboru(const QString& name);
void zapissoubor(const QString& name, const QByteArray& contents);
