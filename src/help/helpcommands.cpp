#include "help/helpcommands.h"

#include "help/aboutdialog.h"
#include "base/fileerror.h"
#include "session/session.h"
#include "store/addressbook.h"
#include "widgets/textwindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {
HelpCommands::UrlOpener& urlOpener()
{
    static HelpCommands::UrlOpener opener;
    return opener;
}
} // namespace

HelpCommands::HelpCommands(Session& session, PersonListModel& /*personList*/, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_parent(parent)
{
}

void HelpCommands::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

void HelpCommands::openHelpText()
{
    const QString path = m_session.addressBook().filePath(QString::fromLatin1(helpFileName));
    const UrlOpener& opener = urlOpener();
    if (opener ? opener(QUrl::fromLocalFile(path)) : QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    // No viewer registered for .txt: the text is read-only plain text, so
    // the program's own window shows it as well.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw FileError(QStringLiteral("Nápovědu „%1“ nelze otevřít.").arg(QDir::toNativeSeparators(path)));
    QString text = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Nápovědu „%1“ nelze přečíst.").arg(QDir::toNativeSeparators(path)));
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (!m_textWindow)
        m_textWindow = new TextWindow(m_parent);
    m_textWindow->showText(QStringLiteral("Pár rad a pokynů"), text.split(u'\n'));
}

void HelpCommands::showAboutBox()
{
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(m_parent);
    m_aboutDialog->exec();
}
