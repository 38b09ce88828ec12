#pragma once

#include "store/filesystem.h"

// A file layer that fails on demand with "Disk full" (ENOSPC), for checking
// that a failed save leaves the old file whole. While it lives it is the
// program's file layer; everything it does not fail goes to the real disk.
class tselhavajicisoubory final : public FileSystem {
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

    std::unique_ptr<File> open(const QString& name, OpenMode mode) override;
    bool exists(const QString& name) override;
    void rename(const QString& z, const QString& to) override;
    void remove(const QString& name) override;
    void syncFolder(const QString& name) override;

    // For the files it opens.
    void zapisuje(File& file, qint64 position, const char* data, qint64 count);

private:
    FileSystem& m_skutecny;
    int m_selhatpri = 0;
    int m_zapisu = 0;
    bool m_prejmenovani = false;
};
