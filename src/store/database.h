#pragma once

#include "store/person.h"

#include <QString>

#include <functional>

// database.dat in the current directory: a plain sequence of 424-byte
// records with ids 1..N in file order. Each operation opens the file, works
// and closes it; nothing is cached. Every failure throws tchybasouboru.

inline const QString dataFileName = QStringLiteral("database.dat");

[[nodiscard]] bool dataFileExists();

// Reads every record in file order into `buffer` and runs `krok` after each.
// A file whose size is not a whole number of records yields its whole
// records and then throws "Read beyond end of file".
void forEachRecord(Person& buffer, const std::function<void()>& step);

// All records at once, for the commands that look at every person.
[[nodiscard]] std::vector<Record> readAllRecords();

// Loads the person with `id` into `osoba`. When no record has that id, the
// record holds the file's last record with jmeno and prijmeni emptied.
void loadPerson(Person& person, std::int32_t id);

// The index of the record with `id`, or -1.
[[nodiscard]] int recordIndexOf(std::int32_t id);

// Appends a person with id 0 under a new id (last id + 1, or 1 into a missing
// or empty file) and writes the id back; overwrites a stored id in place.
void savePerson(Person& person);

// Overwrites several stored persons (ids already in the file), each at its
// own place, as one change: the reminder list releases and dismisses flags
// of many persons at once.
void saveStoredRecords(const std::vector<Record>& records);
