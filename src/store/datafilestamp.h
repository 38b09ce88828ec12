#pragma once

#include "base/filesystem.h"

#include <QString>

// What a look at database.dat on disk shows: which file it is, its size and
// the time of its last write. A write by anyone changes it; reading does not.
struct DataFileStamp {
    bool exists = false;
    FileIdentity identity;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch

    friend bool operator==(const DataFileStamp&, const DataFileStamp&) = default;
};

[[nodiscard]] DataFileStamp stampOf(const QString& path);
