#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The thin layer through which the store and the settings touch the disk.
// Every failure throws tchybasouboru. Tests swap in a layer that fails on
// demand (nastavsoubory).

class tsoubor
{
public:
    virtual ~tsoubor() = default;
    [[nodiscard]] virtual qint64 velikost() = 0;
    // Reads exactly `pocet` bytes at `pozice`; a short read is "Read beyond end of file".
    virtual void cti(qint64 pozice, char* cil, qint64 pocet) = 0;
    virtual void zapis(qint64 pozice, const char* data, qint64 pocet) = 0;
    virtual void zkrat(qint64 velikost) = 0;
    virtual void synchronizuj() = 0;
    virtual void zavri() = 0;
};

enum class totevreni {
    cteni,       // existing file, read only
    ctenizapis,  // existing file, read and write
    vytvorit,    // read and write, created empty when missing
    prepsat,     // created anew or truncated, write only
};

class tsouborovysystem
{
public:
    virtual ~tsouborovysystem() = default;
    [[nodiscard]] virtual std::unique_ptr<tsoubor> otevri(const QString& jmeno, totevreni rezim) = 0;
    [[nodiscard]] virtual bool existuje(const QString& jmeno) = 0;
    virtual void prejmenuj(const QString& z, const QString& na) = 0;
    virtual void smaz(const QString& jmeno) = 0;
    // Makes a finished rename durable: syncs the folder that holds `jmeno`.
    virtual void synchronizujslozku(const QString& jmeno) = 0;
};

[[nodiscard]] tsouborovysystem& soubory();
// nullptr restores the real disk.
void nastavsoubory(tsouborovysystem* system);

// Replaces `jmeno` with `obsah` without a moment in which neither the old nor
// the new content is whole on disk: writes `docasne`, syncs it, renames it over
// `jmeno` and syncs the folder. On failure `jmeno` is untouched and `docasne`
// is removed; the error is thrown on.
void ulozbezpecne(const QString& jmeno, const QString& docasne, const QByteArray& obsah);
