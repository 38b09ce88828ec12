// One store operation on the data folder in the current directory, for
// watching its system calls:
//   strace -f -e trace=fsync,fdatasync,rename,renameat,renameat2 storedriver append
//   storedriver prepare N | append | save ID | delete ID | settings

#include "editing/deletion.h"
#include "support/currentbook.h"
#include "store/database.h"
#include "base/fileerror.h"
#include "store/settings.h"

#include <cstdio>
#include <cstring>

// The exit status tells the calling script what happened: 0 when the operation went through, 1
// when the store threw a FileError, 2 when the command is missing or unknown. The store calls sit
// inside the try block, so a FileError ends up as a message on stderr.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: storedriver prepare N | append | save ID | delete ID | settings\n");
        return 2;
    }
    const QByteArray command = argv[1];
    // An omitted N or ID counts as 1, so a bare save or delete works on person 1. Text that is not
    // a number becomes 0 through atoi, and prepare then writes an empty list.
    const int number = argc > 2 ? std::atoi(argv[2]) : 1;
    try {
        Person person;
        if (command == "prepare") {
            std::vector<Record> records(static_cast<size_t>(number));
            for (Record& record : records)
                setFieldText(u"Osoba", record.firstName);
            (void)currentBook().rewriteAllRecords(records);
        } else if (command == "append") {
            setFieldText(u"Nová", person.record.firstName);
            currentBook().savePerson(person);
        } else if (command == "save") {
            // Loading first makes the savePerson below work on an existing record instead of the
            // blank Person that append passes.
            currentBook().loadPerson(person, number);
            setFieldText(u"Brno", person.record.town);
            currentBook().savePerson(person);
        } else if (command == "delete") {
            (void)currentBook().readAllRecords();
            const Deletion deletion = deletePersons(currentBook(), {number});
            if (!deletion.warning.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(deletion.warning));
        } else if (command == "settings") {
            (void)currentBook().saveSettings(Settings{});
        } else {
            std::fprintf(stderr, "unknown command %s\n", argv[1]);
            return 2;
        }
    } catch (const FileError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
