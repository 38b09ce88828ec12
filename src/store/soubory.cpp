/*
 * Puts file access behind a replaceable layer and builds a safe whole-file save on top of it.
 * soubory() hands out the active layer, which opens files as tsoubor objects; on the real disk
 * these wrap one POSIX descriptor each. System call errors become tchybasouboru exceptions
 * carrying errno, so callers check no return codes. ulozbezpecne goes through soubory() as well,
 * so a layer set with nastavsoubory sees each of its steps.
 */
#include "store/soubory.h"

#include "store/chyba.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns its descriptor: the destructor closes it unless zavri() has already done so. Only zavri()
// reports a failed close, since the destructor ignores the result.
class tdiskovysoubor final : public tsoubor
{
public:
    explicit tdiskovysoubor(int fd)
        : m_fd(fd)
    {
    }
    ~tdiskovysoubor() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    qint64 velikost() override
    {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            throw tchybasouboru::zerrno(errno);
        return st.st_size;
    }

    void cti(qint64 pozice, char* cil, qint64 pocet) override
    {
        while (pocet > 0) {
            // pread may return fewer bytes than asked for, so the loop advances buffer and
            // position until the count is used up. If 100 bytes are wanted and 60 arrive, the next
            // round asks for 40 at pozice + 60.
            const ssize_t n = ::pread(m_fd, cil, static_cast<size_t>(pocet), pozice);
            if (n < 0) {
                // A signal interrupted the call before anything was transferred, so the same
                // request is simply repeated.
                if (errno == EINTR)
                    continue;
                throw tchybasouboru::zerrno(errno);
            }
            if (n == 0)
                throw tchybasouboru::zakonecsouboru();
            cil += n;
            pozice += n;
            pocet -= n;
        }
    }

    void zapis(qint64 pozice, const char* data, qint64 pocet) override
    {
        while (pocet > 0) {
            // A short write is no error either; the rest is written from where it stopped.
            const ssize_t n = ::pwrite(m_fd, data, static_cast<size_t>(pocet), pozice);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw tchybasouboru::zerrno(errno);
            }
            data += n;
            pozice += n;
            pocet -= n;
        }
    }

    void zkrat(qint64 velikost) override
    {
        // ftruncate sets the length in both directions: a file shorter than velikost grows, and
        // the added part reads as zeros.
        if (::ftruncate(m_fd, velikost) != 0)
            throw tchybasouboru::zerrno(errno);
    }

    void synchronizuj() override
    {
        if (::fsync(m_fd) != 0)
            throw tchybasouboru::zerrno(errno);
    }

    void zavri() override
    {
        const int fd = m_fd;
        // Cleared before the close, so that even when close fails and this throws, the destructor
        // does not close a number the system may have given to another file.
        m_fd = -1;
        if (::close(fd) != 0)
            throw tchybasouboru::zerrno(errno);
    }

private:
    int m_fd;
};

class tdisk final : public tsouborovysystem
{
public:
    std::unique_ptr<tsoubor> otevri(const QString& jmeno, totevreni rezim) override
    {
        int priznaky = O_CLOEXEC;
        switch (rezim) {
        case totevreni::cteni:
            priznaky |= O_RDONLY;
            break;
        case totevreni::ctenizapis:
            priznaky |= O_RDWR;
            break;
        case totevreni::vytvorit:
            priznaky |= O_RDWR | O_CREAT;
            break;
        case totevreni::prepsat:
            priznaky |= O_WRONLY | O_CREAT | O_TRUNC;
            break;
        }
        int fd;
        do
            fd = ::open(QFile::encodeName(jmeno).constData(), priznaky, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            throw tchybasouboru::zerrno(errno);
        return std::make_unique<tdiskovysoubor>(fd);
    }

    bool existuje(const QString& jmeno) override
    {
        struct stat st {};
        // False for a folder and also when stat itself fails, for whatever reason.
        return ::stat(QFile::encodeName(jmeno).constData(), &st) == 0 && S_ISREG(st.st_mode);
    }

    void prejmenuj(const QString& z, const QString& na) override
    {
        if (::rename(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) != 0)
            throw tchybasouboru::zerrno(errno);
    }

    void smaz(const QString& jmeno) override
    {
        if (::unlink(QFile::encodeName(jmeno).constData()) != 0)
            throw tchybasouboru::zerrno(errno);
    }

    void synchronizujslozku(const QString& jmeno) override
    {
        const QByteArray slozka = QFile::encodeName(QFileInfo(jmeno).absolutePath());
        const int fd = ::open(slozka.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            throw tchybasouboru::zerrno(errno);
        const int vysledek = ::fsync(fd);
        // Saved at once, because the close that follows may overwrite errno.
        const int chyba = errno;
        ::close(fd);
        // Some file systems cannot sync a folder; the rename itself has happened.
        if (vysledek != 0 && chyba != EINVAL && chyba != EROFS)
            throw tchybasouboru::zerrno(chyba);
    }
};

tdisk skutecnydisk;
// Never null, as nastavsoubory turns nullptr into the real disk. The layer is not owned, so a
// replacement must outlive its use here.
tsouborovysystem* aktivni = &skutecnydisk;

} // namespace

tsouborovysystem& soubory()
{
    return *aktivni;
}

void nastavsoubory(tsouborovysystem* system)
{
    aktivni = system ? system : &skutecnydisk;
}

void ulozbezpecne(const QString& jmeno, const QString& docasne, const QByteArray& obsah)
{
    tsouborovysystem& fs = soubory();
    try {
        auto soubor = fs.otevri(docasne, totevreni::prepsat);
        soubor->zapis(0, obsah.constData(), obsah.size());
        soubor->synchronizuj();
        // Closed explicitly before the rename, so that a close error still lands in the handler
        // while the old file is in place.
        soubor->zavri();
        fs.prejmenuj(docasne, jmeno);
    } catch (const tchybasouboru&) {
        try {
            if (fs.existuje(docasne))
                fs.smaz(docasne);
        } catch (const tchybasouboru&) {
            // The first error is the one worth reporting.
        }
        throw;
    }
    // Outside the try block because the rename is done and docasne no longer exists; an error here
    // reaches the caller with the new content already under jmeno.
    fs.synchronizujslozku(jmeno);
}
