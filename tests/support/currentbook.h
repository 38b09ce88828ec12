#pragma once

#include "store/addressbook.h"

// The address book on the current directory, which every test makes a fresh
// temporary folder (WorkingDirectory): the store's operations as the
// program's commands call them. A new book is opened when the current
// directory has changed since the last call.
[[nodiscard]] AddressBook& currentBook();

// Closes the current directory's book, as the program does when it ends;
// the next currentBook() opens it anew, as the next start does.
void closeCurrentBook();
