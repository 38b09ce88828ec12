/*
 * Keeps persons as fixed-size records in one data file, which every operation opens for itself.
 * The reads share projdi, which fetches the file in batches and hands each whole record to a
 * callback that decides when to stop. Saving works out a byte position first, from the end of the
 * file or from a search by id, and then writes exactly one record there.
 */
#include "store/databaze.h"

#include "store/chyba.h"
#include "store/soubory.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 zaznamunadavku = 512;

// Walks the whole records of an open file in order; `krok` returns true to
// stop. Returns the index of the record it stopped at, or -1. A cut-short
// last record throws after the whole ones have been walked.
template<typename Krok>
qint64 projdi(tsoubor& soubor, Krok&& krok)
{
    const qint64 velikost = soubor.velikost();
    // The division drops a cut-short tail, so a file of two and a half records is walked as two.
    const qint64 celych = velikost / velikostzaznamu;
    std::vector<tzaznam> davka(static_cast<size_t>(std::min(celych, zaznamunadavku)));
    for (qint64 zacatek = 0; zacatek < celych; zacatek += zaznamunadavku) {
        // The last batch takes what is left: 1200 records are read as 512, 512 and 176.
        const qint64 pocet = std::min(zaznamunadavku, celych - zacatek);
        soubor.cti(zacatek * velikostzaznamu, reinterpret_cast<char*>(davka.data()), pocet * velikostzaznamu);
        for (qint64 i = 0; i < pocet; ++i)
            if (krok(davka[static_cast<size_t>(i)]))
                return zacatek + i;
    }
    // Reached only when no callback stopped the walk, so a record found among the whole ones is
    // returned even if the tail is broken.
    if (velikost % velikostzaznamu != 0)
        throw tchybasouboru::zakonecsouboru();
    return -1;
}

} // namespace

bool databazeexistuje()
{
    return soubory().existuje(datovysoubor);
}

// Each record overwrites the previous one in `buffer`, so `krok` must use or copy it before
// returning. An empty file runs no step; a cut-short tail throws after the steps for the whole
// records.
void nactivsechny(tosoba& buffer, const std::function<void()>& krok)
{
    auto soubor = soubory().otevri(datovysoubor, totevreni::cteni);
    projdi(*soubor, [&](const tzaznam& z) {
        buffer.zaznam = z;
        krok();
        return false;
    });
    soubor->zavri();
}

std::vector<tzaznam> nactizaznamy()
{
    auto soubor = soubory().otevri(datovysoubor, totevreni::cteni);
    std::vector<tzaznam> zaznamy;
    zaznamy.reserve(static_cast<size_t>(soubor->velikost() / velikostzaznamu));
    projdi(*soubor, [&](const tzaznam& z) {
        zaznamy.push_back(z);
        return false;
    });
    soubor->zavri();
    return zaznamy;
}

// Every record passed on the way is copied into `osoba`, so a hit leaves the first record with
// that id. A miss leaves the last record of the file, its id included, with only the two name
// fields zeroed.
void nactiosobu(tosoba& osoba, std::int32_t id)
{
    auto soubor = soubory().otevri(datovysoubor, totevreni::cteni);
    // Without a whole record the walk would never touch `osoba`, and the caller's old data would
    // pass for a loaded person.
    if (soubor->velikost() < velikostzaznamu)
        throw tchybasouboru::zakonecsouboru();
    bool nalezena = false;
    projdi(*soubor, [&](const tzaznam& z) {
        osoba.zaznam = z;
        nalezena = z.id == id;
        return nalezena;
    });
    soubor->zavri();
    if (!nalezena) {
        std::memset(osoba.zaznam.jmeno, 0, delkapole);
        std::memset(osoba.zaznam.prijmeni, 0, delkapole);
    }
}

int poziceosoby(std::int32_t id)
{
    auto soubor = soubory().otevri(datovysoubor, totevreni::cteni);
    const qint64 pozice = projdi(*soubor, [&](const tzaznam& z) { return z.id == id; });
    soubor->zavri();
    return static_cast<int>(pozice);
}

// An empty file gives the person id 1 at position 0, whatever id came in. Otherwise id 0 means
// append and another id means overwrite in place.
void ulozosobu(tosoba& osoba)
{
    qint64 pozice = 0;
    {
        auto soubor = soubory().otevri(datovysoubor, totevreni::vytvorit);
        const qint64 velikost = soubor->velikost();
        // Never append behind a cut-short record: that would shift every later record.
        if (velikost % velikostzaznamu != 0)
            throw tchybasouboru::zakonecsouboru();
        if (velikost == 0) {
            osoba.zaznam.id = 1;
        } else if (osoba.zaznam.id == 0) {
            tzaznam posledni;
            soubor->cti(velikost - velikostzaznamu, reinterpret_cast<char*>(&posledni), velikostzaznamu);
            // The new id follows the last record's id, not the record count: behind a last id of 7
            // the person gets 8.
            osoba.zaznam.id = posledni.id + 1;
            pozice = velikost;
        } else {
            soubor->zavri();
            const int index = poziceosoby(osoba.zaznam.id);
            // An id that is not in the file is refused, not appended.
            if (index < 0)
                throw tchybasouboru::zerrno(EINVAL);
            pozice = qint64(index) * velikostzaznamu;
            soubor = soubory().otevri(datovysoubor, totevreni::ctenizapis);
        }
        try {
            soubor->zapis(pozice, reinterpret_cast<const char*>(&osoba.zaznam), velikostzaznamu);
        } catch (const tchybasouboru&) {
            // A cut-short appended record would make the whole file unreadable
            // as records; take it back off, the error is reported all the same.
            if (pozice == velikost) {
                try {
                    soubor->zkrat(velikost);
                } catch (const tchybasouboru&) {
                }
            }
            // Passes on the write error, not one from the truncation. A failed overwrite comes
            // here directly, because its position lies before `velikost`.
            throw;
        }
        soubor->zavri();
    }
}
