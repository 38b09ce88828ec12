/*
 * Opens the help text and the about box, each in a window made at first use and then reused. A
 * help text that can't be read leaves openHelpText as a FileError for its caller, while a request
 * from the about box has it caught and shown as a message.
 */
#include "help/helpcommands.h"

#include "base/fileerror.h"
#include "desktop/datafolder.h"
#include "help/aboutdialog.h"
#include "help/helpwindow.h"
#include "session/session.h"
#include "store/addressbook.h"
#include "widgets/messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// The first of the places that can be read; nullopt when none can.
std::optional<QString> readHelpText(const QStringList& candidates)
{
    for (const QString& path : candidates) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // A read that fails midway moves on to the next place instead of returning partial text;
        // an empty file still counts as found.
        if (file.error() == QFileDevice::NoError)
            return QString::fromUtf8(bytes);
    }
    return std::nullopt;
}

} // namespace

HelpCommands::HelpCommands(Session& session, PersonListModel& /*personList*/, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_parent(parent)
{
}

void HelpCommands::openHelpText()
{
    const QString name = QString::fromLatin1(helpFileName);
    const QString own = m_session.addressBook().filePath(name);
    // The address book's own path comes first, so a readable copy there wins over the delivered
    // ones.
    QStringList candidates{own};
    candidates.append(deliveredFileCandidates(name, QCoreApplication::applicationDirPath()));
    const std::optional<QString> text = readHelpText(candidates);
    if (!text)
        throw FileError(QStringLiteral("Nápovědu „%1“ nelze otevřít.").arg(QDir::toNativeSeparators(own)));
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(m_parent);
    m_helpWindow->showHelp(*text);
}

void HelpCommands::showAboutBox()
{
    if (!m_aboutDialog) {
        m_aboutDialog = new AboutDialog(m_session.addressBook().folder(), m_parent);
        // Connected only on creation, or each showing would add another handler and repeat the
        // request.
        connect(m_aboutDialog, &AboutDialog::helpRequested, this, [this] {
            try {
                openHelpText();
            } catch (const FileError& error) {
                MessageBox::error(m_parent, error.message());
            }
        });
    }
    m_aboutDialog->exec();
}
