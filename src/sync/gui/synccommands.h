#pragma once

#include <QObject>

class QAction;
class QMenu;
class QStatusBar;
class QTimer;
class QWidget;
class Session;
class SyncEngine;
struct SyncAccountRow;

// The window's sync with the CardDAV account («Účty CardDAV…» or `rodokal
// --add-carddav`): «Synchronizovat» (Ctrl+Shift+S) runs in the background,
// nothing modal while it runs; its steps, the summary and any error show in
// the status bar. The person list follows the book's signals. When the
// account says so, it syncs at the start and every so many minutes; such a
// sync asks nothing: what would need the user is said in the status bar.
class SyncCommands : public QObject {
    Q_OBJECT

public:
    // Adds its items to `menu`.
    SyncCommands(Session& session, QMenu* menu, QStatusBar* statusBar, QWidget* parent);

    void synchronize() { begin(true); }
    // «Účty CardDAV…»: set up, test, choose the address book, remove.
    void editAccount();
    [[nodiscard]] bool running() const { return m_engine != nullptr; }
    // Its timeout starts the automatic sync; active when the account has one.
    [[nodiscard]] QTimer* autoSyncTimer() const { return m_timer; }

signals:
    // The summary, or the error, as the status bar shows it.
    void finished(const QString& line);

private:
    // `byUser`: the user asked and may be asked in turn.
    void begin(bool byUser);
    // Follows the account's automatic sync; `atStart` syncs now too when it has one.
    void schedule(bool atStart);
    void startWith(const SyncAccountRow& account, const QString& password, bool byUser, bool force = false);
    void end(const QString& line);

    Session& m_session;
    QStatusBar* m_statusBar;
    QWidget* m_parent;
    QAction* m_action;
    QTimer* m_timer;
    SyncEngine* m_engine = nullptr;
};
