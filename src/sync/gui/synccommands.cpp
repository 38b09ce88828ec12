/*
 * Runs the CardDAV sync from the window's menu and from a timer, and reports it in the status bar.
 * Both ways meet in begin(), which reads the account, gets the password and hands both to
 * startWith(), where a SyncEngine is made for that one run. The outcome goes through end(), which
 * drops the engine, enables the menu item and emits the line shown. m_engine doubles as the
 * running flag, so it must be cleared before another run can start.
 */
#include "sync/gui/synccommands.h"

#include "sync/gui/carddavaccountdialog.h"

#include "base/fileerror.h"
#include "session/session.h"
#include "store/addressbook.h"
#include "sync/passwordstore.h"
#include "sync/syncengine.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include <chrono>

SyncCommands::SyncCommands(Session& session, QMenu* menu, QStatusBar* statusBar, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_statusBar(statusBar)
    , m_parent(parent)
    , m_action(new QAction(QStringLiteral("S&ynchronizovat"), parent))
    , m_timer(new QTimer(this))
{
    m_action->setObjectName(QStringLiteral("Synchronizovat1"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    auto* accounts = new QAction(QStringLiteral("Úč&ty CardDAV..."), parent);
    accounts->setObjectName(QStringLiteral("UctyCardDAV1"));
    connect(accounts, &QAction::triggered, this, &SyncCommands::editAccount);
    if (menu) {
        menu->addAction(accounts);
        menu->addAction(m_action);
    }
    connect(m_action, &QAction::triggered, this, &SyncCommands::synchronize);
    m_timer->setObjectName(QStringLiteral("automatickaSynchronizace"));
    connect(m_timer, &QTimer::timeout, this, [this] { begin(false); });
    schedule(true);
}

void SyncCommands::editAccount()
{
    CardDavAccountDialog dialog(m_session.addressBook(), m_parent);
    dialog.exec();
    // Runs however the dialog was closed, since the account may have been changed or removed in
    // it; the new interval then counts from now, with no sync at once.
    schedule(false);
}

void SyncCommands::schedule(bool atStart)
{
    std::optional<SyncAccountRow> account;
    try {
        account = m_session.addressBook().syncAccount();
    } catch (const FileError&) {
        // Said by the first sync that reads the account.
    }
    // No account, an unreadable one and an interval of 0 all end the same way: the timer is
    // stopped.
    const int minutes = account ? account->autoSyncMinutes : 0;
    if (minutes <= 0) {
        m_timer->stop();
        return;
    }
    m_timer->start(std::chrono::minutes(minutes));
    // Put off to the event loop, so the constructor has returned and its caller can connect to
    // finished() first.
    if (atStart)
        QTimer::singleShot(0, this, [this] { begin(false); });
}

void SyncCommands::begin(bool byUser)
{
    if (running())
        return;
    std::optional<SyncAccountRow> account;
    try {
        account = m_session.addressBook().syncAccount();
    } catch (const FileError& error) {
        return end(error.message());
    }
    if (!account)
        return end(QStringLiteral("Účet CardDAV není nastaven (rodokal --add-carddav)."));
    // Disabled until end() enables it again, so each path from here on has to reach end().
    m_action->setEnabled(false);
    m_statusBar->showMessage(QStringLiteral("Synchronizace: čte se heslo…"));
    // The answer comes after this method has returned, so the callback holds its own copy of the
    // account, `row`.
    PasswordStore::read(PasswordStore::keyOf(account->serverUrl, account->userName), this,
        [this, byUser, row = *account](const std::optional<QString>& password, const QString& error) {
            if (password)
                return startWith(row, *password, byUser);
            // An empty error here means that the keyring has no entry; the line then holds just
            // the hint to use the menu.
            if (!byUser)
                return end((error.isEmpty() ? QString() : error + u' ')
                    + QStringLiteral("Heslo se zadá při synchronizaci z nabídky."));
            // Without a keyring, the password is asked for each time.
            bool given = false;
            const QString typed = QInputDialog::getText(m_parent, QStringLiteral("Synchronizovat"),
                error.isEmpty() ? QStringLiteral("Heslo účtu CardDAV:")
                                : error + QStringLiteral("\nHeslo účtu CardDAV:"),
                QLineEdit::Password, {}, &given);
            // `given` tells a cancelled dialog from a blank password, which is still tried.
            if (given)
                startWith(row, typed, byUser);
            else
                end(QStringLiteral("Synchronizace zrušena."));
        });
}

void SyncCommands::startWith(const SyncAccountRow& row, const QString& password, bool byUser, bool force)
{
    const CardDavAccount account { QUrl(row.serverUrl), row.userName, password, QUrl(row.addressBook),
        row.certificate };
    m_engine = new SyncEngine(m_session.addressBook(), account, m_session.workingDate(), nullptr, this);
    connect(m_engine, &SyncEngine::progress, m_statusBar,
        [this](const QString& step) { m_statusBar->showMessage(QStringLiteral("Synchronizace: ") + step); });
    // Problems follow the summary on the same line: "A" and "B" add "; A; B".
    connect(m_engine, &SyncEngine::finished, this, [this](const SyncSummary& summary) {
        QString line = summary.text();
        for (const QString& problem : summary.problems)
            line += QStringLiteral("; ") + problem;
        end(line);
    });
    connect(m_engine, &SyncEngine::failed, this, [this, row, password, byUser, force](const SyncError& error) {
        // The engine is let go before the question, so that a repeat can set m_engine anew.
        end(error.message);
        // The sync has stopped before deleting anything: the user decides.
        if (error.kind == SyncError::Kind::MassDeletion && byUser && !force
            && MessageBox::question(
                m_parent, error.message + QStringLiteral("\nPřesto synchronizovat a osoby smazat?"), false)) {
            // end() has just enabled the item, and the forced run needs it disabled again. With
            // `force` set, the question cannot come a second time.
            m_action->setEnabled(false);
            startWith(row, password, byUser, true);
        }
    });
    m_engine->setForce(force);
    m_engine->start();
}

void SyncCommands::end(const QString& line)
{
    if (m_engine) {
        // Deleted later, because end() is called from the engine's own signals. The pointer is
        // cleared at once, so running() is already false for the slots of finished().
        m_engine->deleteLater();
        m_engine = nullptr;
    }
    m_action->setEnabled(true);
    m_statusBar->showMessage(line);
    emit finished(line);
}
