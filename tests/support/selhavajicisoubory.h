#pragma once

#include "store/soubory.h"

// A file layer that fails on demand with "Disk full" (ENOSPC), for checking
// that a failed save leaves the old file whole. While it lives it is the
// program's file layer; everything it does not fail goes to the real disk.
class tselhavajicisoubory final : public tsouborovysystem {
public:
    tselhavajicisoubory();
    ~tselhavajicisoubory() override;
    tselhavajicisoubory(const tselhavajicisoubory&) = delete;
    tselhavajicisoubory& operator=(const tselhavajicisoubory&) = delete;

    // The n-th write from now on (counted from 1 over all files) writes the
    // first half of its bytes and then fails, as a full disk would; 0 = never.
    void selhatprizapisu(int n);
    void selhatprejmenovani(bool selhat) { m_prejmenovani = selhat; }

    [[nodiscard]] int zapisu() const { return m_zapisu; }

    std::unique_ptr<tsoubor> otevri(const QString& jmeno, totevreni rezim) override;
    bool existuje(const QString& jmeno) override;
    void prejmenuj(const QString& z, const QString& na) override;
    void smaz(const QString& jmeno) override;
    void synchronizujslozku(const QString& jmeno) override;

    // For the files it opens.
    void zapisuje(tsoubor& soubor, qint64 pozice, const char* data, qint64 pocet);

private:
    tsouborovysystem& m_skutecny;
    int m_selhatpri = 0;
    int m_zapisu = 0;
    bool m_prejmenovani = false;
};
