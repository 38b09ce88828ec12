#include "mainwindow/aplikace.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>

int spustaplikaci(int argc, char* argv[])
{
    const char* platforma = std::getenv("QT_QPA_PLATFORM");
    if (!platforma && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("rodokal: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set).\n", stderr);
        return 1;
    }
    QApplication aplikace(argc, argv);
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Rodokal"));
    okno.show();
    return aplikace.exec();
}
