#pragma once

// Starts the program in the current directory; returns the exit code.
int runApplication(int argc, char* argv[]);

// Installs Qt's Czech translation (the standard buttons «Ano», «Ne», the
// menus of the edits) into the running application; false when not found.
bool installTranslation();
