/*
 * Hands the command line to spustaplikaci, whose result becomes the exit code.
 */
#include "mainwindow/aplikace.h"

int main(int argc, char* argv[])
{
    return spustaplikaci(argc, argv);
}
