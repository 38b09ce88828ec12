#pragma once

#include "base/filesystem.h"
#include "store/filenames.h"
#include "store/folderstate.h"
#include "store/person.h"
#include "store/recordchange.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

// database.dat of a data folder: a plain sequence of 424-byte records with
// ids 1..N in file order. Each operation opens the file, works and closes it;
// nothing is cached but what FolderState keeps. Every failure throws
// FileError. The address book (addressbook.h) is the program's way in.
//
// Reading takes no lock and gives what can be read: the whole records, with
// date values that are no dates read as 0. Every write takes the data
// folder's lock, is synced before it returns, and leaves database.dat as
// before or as after at any instant of a crash. While the file is damaged
// (see datacheck.h) every write is refused with FileError::damaged().

[[nodiscard]] bool hasDataFile(const FolderState& folder);

// Reads every record in file order into `buffer` and runs `step` after each.
// A cut-short last record is left out.
void walkPersons(FolderState& folder, Person& buffer, const std::function<void()>& step);

// The same records, a batch at a time: for the walks over every person,
// where a copy and a call per record would cost more than reading the file.
void walkDataFile(FolderState& folder, const std::function<void(std::span<const Record>)>& step);

// All records at once, for the commands that look at every person.
[[nodiscard]] std::vector<Record> readDataFile(FolderState& folder);

// Loads the person with `id` into `person`: the record at id - 1 when it
// holds that id, otherwise the first record with it. When no record has
// that id, the record holds the file's last record with firstName and
// lastName emptied; in a file that ends in a cut-short record the person
// may be that record, and FileError::readBeyondEnd() is thrown instead.
// A file without a whole record throws FileError::readBeyondEnd().
void readPerson(FolderState& folder, Person& person, std::int32_t id);

// The stored records of `ids`, in their order, read as readPerson reads
// them; an id no whole record holds is left out.
[[nodiscard]] std::vector<Record> readRecordsOf(FolderState& folder, const IdList& ids);

// Where the records of `ids` stand in an open data file: the record at
// id - 1 when it holds that id (as in a whole file, whose ids are 1..N),
// otherwise the first record that holds it; -1 for an id no whole record
// holds. Every look-up by id goes through here.
// `records`, when given, receives the record at each place found, as read on the way.
[[nodiscard]] std::vector<qint64> placesOf(File& file, const IdList& ids, std::vector<Record>* records = nullptr);

// The index of the record with `id`, or -1; like readPerson, a cut-short
// last record throws when the id is not among the whole ones.
[[nodiscard]] int indexOfId(FolderState& folder, std::int32_t id);

// Appends a person with id 0 under a new id (last id + 1, or 1 into a missing
// or empty file) and writes the id back; overwrites a stored id in place,
// refusing when the file was renumbered by another copy of the program
// since this one last read it (FileError::changedMeanwhile()).
// `previous` receives the stored record it replaces (nothing for a new one).
void writePerson(FolderState& folder, Person& person, std::optional<Record>& previous);

// Overwrites several stored persons (ids in the file, each once) at their
// places as one change: the reminder list releases and dismisses flags of
// many persons at once. Refused like writePerson when the ids are stale.
// Very many are written by one rewrite, which may end with a warning.
// `previous` receives the records they replace.
[[nodiscard]] WriteResult writeStoredRecords(FolderState& folder, const std::vector<Record>& records,
                                            std::vector<Record>& previous);

// A whole-file rewrite by a RecordChange. The new records are renumbered
// 1..N; an empty list erases the file. The previous file stays as
// database.bak. Refused when the file was renumbered by another copy since
// this one last read it, so that no ids read earlier pick the wrong persons.
[[nodiscard]] WriteResult rewriteDataFile(FolderState& folder, const RecordChange& change);

// A whole-file rewrite that leaves out the records whose ids are in `ids`
// (ascending) and keeps the others in their order, renumbered 1..N, with
// the same backup, refusals and end as rewriteDataFile(). The records stream
// from the file into the new one a batch at a time, so that a deletion from
// a large file holds no copy of it. `dropped` receives the ids that were in
// the file; when none was, the file is not touched.
[[nodiscard]] WriteResult rewriteWithout(FolderState& folder, const IdList& ids, IdList& dropped);

// A whole-file rewrite by an AppendingChange, with the backup and refusals
// of rewriteDataFile(): the new records are written into the temporary file
// as the change appends them and the stored ones after it, before the one
// rename over database.dat. Nothing is written when the change gives false.
[[nodiscard]] WriteResult rewriteAppending(FolderState& folder, const AppendingChange& change);

// Replaces every record with `records` (renumbered 1..N), keeping the previous
// file as database.bak: for an import that builds the whole list itself.
[[nodiscard]] WriteResult replaceDataFile(FolderState& folder, const std::vector<Record>& records);
