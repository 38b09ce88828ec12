#pragma once

#include "cli/commandline.h"

#include <QByteArray>

#include <QString>
#include <QTextStream>

#include <functional>

class AddressBook;

// What runCommandLine gives when the window is to start.
inline constexpr int startWindow = -1;

// Runs a command that needs no window and gives its exit code: the result on
// `out`, a Czech error on `err`. For the window it only prepares the process
// (chooses the folder, which it gives in `windowFolder`, and sets the clock
// to --date) and gives startWindow.
// Commands and window alike work in the folder startDataFolder chooses:
// --folder, else the current directory when it holds the program's data,
// else the user's data folder.
// --reminders prints the lines the reminder window would show on the working
// date, in its order, and, unlike the window, changes no file.
// --calendar-pdf and --list-pdf write the PDF `drawDocument` gives, which
// the caller paints (this layer has no painting); without it they fail.
using DocumentDrawer = std::function<QByteArray(AddressBook& book, const CommandLine& commandLine, Day workingDate)>;
[[nodiscard]] int runCommandLine(const CommandLine& commandLine, QTextStream& out, QTextStream& err,
                                 QString* windowFolder = nullptr, const DocumentDrawer& drawDocument = {});

// Whether the command writes a document that must be painted.
[[nodiscard]] bool drawsDocument(const CommandLine& commandLine);

// The same for the process's arguments, before any application object
// exists: a command runs under a QCoreApplication, so no display is needed.
[[nodiscard]] int runCommandLine(int argc, char* argv[], QString* windowFolder = nullptr);
// The arguments of the process as runCommandLine reads them.
[[nodiscard]] CommandLine parseProcessArguments(int argc, char* argv[]);
