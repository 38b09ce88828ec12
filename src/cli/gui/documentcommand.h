#pragma once

#include <QString>

// runCommandLine() of the process's arguments, with --calendar-pdf and
// --list-pdf painted here: under a QGuiApplication on the offscreen
// platform, so that they need no display either.
[[nodiscard]] int runProgramCommand(int argc, char* argv[], QString* windowFolder);
