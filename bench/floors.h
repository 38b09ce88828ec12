#pragma once

#include <QByteArray>

// The floors of the program's rows, each a whole process doing the least
// any program must do for the same result on the same file:
//   floor-read     a streamed read of database.dat (--reminders)
//   floor-reminder a bare window and that read (/p)
//   floor-start    a bare window listing the entries read and sorted as the
//                  list sorts them (start to the filled window)
//   floor-search   on such entries folded beforehand, one pass per typed
//                  text and the list painted (a search keystroke)
// They print what programprobe.cpp prints.
int runFloor(const QByteArray& which, int argc, char* argv[]);
