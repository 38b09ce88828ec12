#include "exchange/recordfile.h"

#include "editing/deletion.h"
#include "store/database.h"
#include "store/filesystem.h"

#include <QByteArray>

void replaceAllRecords(const std::vector<Record>& records)
{
    const QByteArray bytes(reinterpret_cast<const char*>(records.data()),
        static_cast<qsizetype>(records.size()) * recordSize);
    saveSafely(dataFileName, temporaryFileName, bytes);
}
