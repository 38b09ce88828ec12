/*
 * Takes a snapshot of a file's identity, size and modification time, for comparing two looks at it
 * without reading its contents.
 */
#include "store/datafilestamp.h"

#include <QFile>

#include <sys/stat.h>

DataFileStamp stampOf(const QString& path)
{
    struct stat status {};
    // Any failure of stat, not just a missing file, gives the default stamp with `exists` false.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    // Seconds and nanoseconds are joined into one number: 5 s and 7 ns give 5000000007.
    return {true,
            {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)},
            qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}
