/*
 * Starts the window program: it checks that a display exists, creates the QApplication, installs
 * Qt's Czech texts and runs TForm1 until the event loop ends. The window receives the command-line
 * arguments without the program name.
 */
#include "mainwindow/aplikace.h"

#include "help/icon.h"
#include "mainwindow/form1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

bool nainstalujpreklad()
{
    // installTranslator keeps only the pointer, so the translator must outlive this call. Its
    // loaded content also marks a repeated call, which then installs nothing twice.
    static QTranslator preklad;
    if (!preklad.isEmpty())
        return true;
    if (!preklad.load(QLocale(QLocale::Czech, QLocale::Czechia), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&preklad);
}

int spustaplikaci(int argc, char* argv[])
{
    const char* platforma = std::getenv("QT_QPA_PLATFORM");
    if (!platforma && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("rodokal: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set).\n", stderr);
        return 1;
    }
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rodokal"));
    QApplication::setWindowIcon(QIcon(applicationIcon()));

    nainstalujpreklad();

    QStringList argumenty = QApplication::arguments();
    if (!argumenty.isEmpty())
        argumenty.removeFirst();
    TForm1 okno(argumenty);
    okno.show();
    return aplikace.exec();
}
