/*
 * Takes the program from the command line to the event loop. A command among the arguments is
 * carried out first and may end the program with its exit code; otherwise the display is checked,
 * the Qt application set up and the main window opened on the address book. A start for the login
 * reminder shows the reminders before that and may end there. The window is declared after the
 * book it refers to and so is destroyed before it.
 */
#include "mainwindow/application.h"

#include "desktop/applicationid.h"

#include "cli/gui/documentcommand.h"
#include "cli/runcommandline.h"
#include "help/icon.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/rememberedperson.h"
#include "reminders/gui/loginreminder.h"
#include "store/addressbook.h"
#include "widgets/screenfit.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

bool installTranslation()
{
    // Static, because Qt keeps a pointer to the translator without owning it; a second call finds
    // it loaded and installs nothing again.
    static QTranslator translator;
    if (!translator.isEmpty())
        return true;
    if (!translator.load(QLocale(QLocale::Czech, QLocale::Czechia), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

int runApplication(int argc, char* argv[])
{
    QString folder;
    if (const int exitCode = runProgramCommand(argc, argv, &folder); exitCode != startWindow)
        return exitCode;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // QApplication ends the process when it cannot reach a display, so this is tested before it is
    // created. A platform named in QT_QPA_PLATFORM may need no display and skips the test.
    if (!platform && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("rodokal: chybí grafický displej (proměnné DISPLAY a WAYLAND_DISPLAY nejsou nastavené).\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rodokal"));
    QGuiApplication::setDesktopFileName(QString(applicationId));
    QApplication::setWindowIcon(QIcon(applicationIcon()));

    installTranslation();
    keepWindowsOnScreen();

    QStringList arguments = QApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    // Closing the book at the end completes and empties its log.
    AddressBook book(folder);
    if (isLoginReminderStart(arguments)) {
        const std::int32_t requested = remindAtLogin(book);
        if (requested == 0)
            return 0;
        // The window opens on the person the user asked for, as on the one current at the last close.
        rememberCurrentPerson(book, requested);
    }
    MainWindow window(book, arguments);
    window.show();
    return application.exec();
}
