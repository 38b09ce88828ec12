#include "help/helpcommands.h"

#include "help/aboutdialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

HelpCommands::HelpCommands(Session& /*session*/, PersonListModel& /*personList*/, QWidget* parent)
    : QObject(parent)
    , m_parent(parent)
{
}

void HelpCommands::openHelpText()
{
    // The result is not looked at: whatever the desktop says about a missing
    // file or viewer is its own business, and the program does not wait.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(QString::fromLatin1(helpFileName))));
}

void HelpCommands::showAboutBox()
{
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(m_parent);
    m_aboutDialog->exec();
}
