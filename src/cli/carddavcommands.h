#pragma once

#include "base/day.h"
#include "cli/commandline.h"

#include <QTextStream>

class AddressBook;

// --add-carddav, --sync and --remove-carddav: each runs the event loop until
// its requests end and gives the exit code, 0 or 1. The password is read
// from standard input when it is no terminal, else asked for without echo;
// it is kept in the desktop's keyring only, the account in the identity index.
[[nodiscard]] int runCardDavCommand(
    AddressBook& book, const CommandLine& commandLine, Day workingDate, QTextStream& out, QTextStream& err);
