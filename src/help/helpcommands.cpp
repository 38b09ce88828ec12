#include "help/helpcommands.h"

#include "help/aboutdialog.h"
#include "mainwindow/mainwindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void openHelpText(MainWindow& form)
{
    (void)form;
    // The result is not looked at: whatever the desktop says about a missing
    // file or viewer is its own business, and the program does not wait.
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QDir::current().absoluteFilePath(QString::fromLatin1(helpFileName))));
}

void showAboutBox(MainWindow& form)
{
    form.aboutDialog->exec();
}
