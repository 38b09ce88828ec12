#pragma once

// Starts the program in the current directory; returns the exit code.
int spustaplikaci(int argc, char* argv[]);
