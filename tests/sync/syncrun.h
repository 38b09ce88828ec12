/*
 * Runs one SyncEngine pass as if it were a plain function call: runSync starts the engine, spins
 * the event loop until a summary or an error has arrived, and returns that as a SyncOutcome.
 */
#pragma once

#include "sync/syncengine.h"

#include <QCoreApplication>

#include <optional>

struct SyncOutcome {
    std::optional<SyncSummary> summary;
    std::optional<SyncError> error;

    [[nodiscard]] QByteArray problem() const { return error ? error->message.toUtf8() : QByteArrayLiteral("none"); }
    [[nodiscard]] QString text() const { return summary ? summary->text() : QString(); }
};

// One sync run to its end, however long the server takes; `onProgress` sees each step as it begins.
inline SyncOutcome runSync(AddressBook& book, const CardDavAccount& account, bool force = false,
    const std::function<void(const QString&)>& onProgress = {})
{
    SyncEngine engine(book, account, Day::fromQDate(QDate(2026, 6, 1)));
    engine.setForce(force);
    if (onProgress)
        QObject::connect(&engine, &SyncEngine::progress, onProgress);
    SyncOutcome outcome;
    // Both end signals are connected before start(), so an outcome reported from within start()
    // itself is caught too; otherwise the loop below would wait for it forever.
    QObject::connect(&engine, &SyncEngine::finished, [&](const SyncSummary& summary) { outcome.summary = summary; });
    QObject::connect(&engine, &SyncEngine::failed, [&](const SyncError& error) { outcome.error = error; });
    engine.start();
    while (!outcome.summary && !outcome.error)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return outcome;
}
