#pragma once

#include <QObject>

class QAction;
class QMenu;
class QStatusBar;
class QWidget;
class Session;
class SyncEngine;
struct SyncAccountRow;

// The window's sync with the CardDAV account («Účty CardDAV…» or `rodokal
// --add-carddav`): «Synchronizovat» (Ctrl+Shift+S) runs in the background,
// nothing modal while it runs; its steps, the summary and any error show in
// the status bar. The person list follows the book's signals.
class SyncCommands : public QObject {
    Q_OBJECT

public:
    // Adds its items to `menu`.
    SyncCommands(Session& session, QMenu* menu, QStatusBar* statusBar, QWidget* parent);

    void synchronize();
    // «Účty CardDAV…»: set up, test, choose the address book, remove.
    void editAccount();
    [[nodiscard]] bool running() const { return m_engine != nullptr; }

signals:
    // The summary, or the error, as the status bar shows it.
    void finished(const QString& line);

private:
    void startWith(const SyncAccountRow& account, const QString& password, bool force = false);
    void end(const QString& line);

    Session& m_session;
    QStatusBar* m_statusBar;
    QWidget* m_parent;
    QAction* m_action;
    SyncEngine* m_engine = nullptr;
};
