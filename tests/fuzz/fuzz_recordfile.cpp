// database.dat as any bytes: the start-up check, every reader, the date
// conversions of what they read, and the repair, which must always leave a
// whole file that takes the next person.

#include "memoryfilesystem.h"

#include "store/addressbook.h"

#include "calendar/date.h"
#include "store/database.h"
#include "store/datacheck.h"
#include "base/fileerror.h"
#include "session/listorder.h"

#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void useDates(const Record& record)
{
    for (const double stored : {record.birthDate, record.nameDay}) {
        const Day date = Day::fromStored(stored);
        const DateParts parts = splitDate(date);
        require(date.isNone() || isValidDate(parts.year, parts.month, parts.day));
        (void)dayOfWeek(date);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    MemoryFileSystem disk;
    // A folder of the memory file system; every input gets a new book.
    AddressBook book(QStringLiteral("/memory"));
    disk.setFile(dataFileName, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    const DataFileCheck check = book.checkDataFile();
    require(check.readableRecords == qint64(size) / recordSize);
    const std::vector<Record> records = book.readAllRecords();
    require(records.size() == size_t(check.readableRecords));
    for (const Record& record : records) {
        useDates(record);
        (void)entryText(record, true);
    }
    if (!records.empty()) {
        Person person;
        for (const std::int32_t id : {records.front().id, records.back().id, std::int32_t(records.size())}) {
            // An id no whole record holds may be the cut-short one: that is
            // an error, not a person missing, and only then.
            try {
                book.loadPerson(person, id);
                useDates(person.record);
                (void)book.recordIndexOf(id);
            } catch (const FileError&) {
                require(size % recordSize != 0);
            }
        }
    }

    (void)book.repairDataFile();
    require(!book.checkDataFile().damaged);
    require(!book.dataFileExists() || book.readAllRecords().size() == records.size());
    Person newPerson;
    book.savePerson(newPerson);
    require(newPerson.record.id == std::int32_t(records.size() + 1));
    return 0;
}
