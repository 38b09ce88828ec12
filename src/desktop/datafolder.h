#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its files: a folder named on the command line, else
// the folder it was started in when that already holds its data, else the
// user's data folder, which a first start creates and fills with the
// delivered files. The address book is then opened on that folder.
//
// Every failure throws FileError with a Czech message fit to show as it is.

// svatky.txt, rodokal.txt and selected.wav.
[[nodiscard]] QStringList deliveredFileNames();

// A folder the program has worked in holds database.dat or svatky.txt.
[[nodiscard]] bool holdsProgramData(const QString& folder);

// $XDG_DATA_HOME/rodokal, by default ~/.local/share/rodokal.
[[nodiscard]] QString userDataFolder();

// The folder to work in, as an absolute path; a relative `explicitFolder` is
// taken from `currentDir`.
[[nodiscard]] QString chooseDataFolder(const QString& currentDir, const QString& explicitFolder = {});

// Where the delivered files lie for the executable in `applicationDir`:
// <prefix>/share/rodokal beside an installed <prefix>/bin, else data/ of the
// source tree for a binary still in the build tree; empty when neither holds
// them.
[[nodiscard]] QString deliveredDataFolder(const QString& applicationDir);

// Where a delivered file may lie, in this order: the installed
// <prefix>/share/rodokal beside <prefix>/bin, the source tree's data/ for a
// program run from its build folder, wherever that folder is.
[[nodiscard]] QStringList deliveredFileCandidates(const QString& name, const QString& applicationDir);

// Creates `folder` when it is missing and copies into it each delivered file
// it lacks from `deliveredDir`. A file already there is never overwritten,
// whatever it holds.
void prepareDataFolder(const QString& folder, const QString& deliveredDir);

// The whole start-up step: chooses the folder and prepares it unless it
// already holds data (the user's data folder is prepared always). Returns
// the folder's absolute path; FileError when it is no folder.
[[nodiscard]] QString startDataFolder(const QString& explicitFolder, const QString& applicationDir);
