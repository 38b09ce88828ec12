#include "help/helpcommands.h"

#include "forms/unit7.h"
#include "mainwindow/form1.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void openHelpText(TForm1& form)
{
    (void)form;
    // The result is not looked at: whatever the desktop says about a missing
    // file or viewer is its own business, and the program does not wait.
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QDir::current().absoluteFilePath(QString::fromLatin1(helpFileName))));
}

void showAboutBox(TForm1& form)
{
    form.AboutBox->exec();
}
