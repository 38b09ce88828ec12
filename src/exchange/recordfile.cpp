#include "exchange/recordfile.h"

#include "editing/deletion.h"
#include "store/database.h"
#include "store/filesystem.h"

#include <QByteArray>

void replaceAllRecords(const std::vector<Record>& records)
{
    // The records' own memory, not a copy of tens of megabytes.
    const QByteArray bytes = QByteArray::fromRawData(
        reinterpret_cast<const char*>(records.data()), static_cast<qsizetype>(records.size()) * recordSize);
    saveSafely(dataFileName, temporaryFileName, bytes);
}
