#pragma once

#include <QStringList>

class AddressBook;

// Appends the lines to the book's sync.log, each after the time in UTC, and
// makes them durable; a failed write throws FileError.
void appendSyncLog(AddressBook& book, const QStringList& lines);
