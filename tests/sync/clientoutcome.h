#pragma once

#include "sync/carddavclient.h"

#include <QCoreApplication>

#include <optional>

// How one request of a CardDavClient ended: its result or its error.
template <typename Result> struct Outcome {
    std::optional<Result> result;
    std::optional<SyncError> error;

    [[nodiscard]] QByteArray problem() const { return error ? error->message.toUtf8() : QByteArrayLiteral("none"); }
};

// Runs the event loop until the request ends, however long the server takes.
template <typename Result>
Outcome<Result> outcomeOf(CardDavClient& client, quint64 request, void (CardDavClient::*signal)(quint64, const Result&))
{
    Outcome<Result> outcome;
    QObject context;
    QObject::connect(&client, signal, &context, [&](quint64 id, const Result& result) {
        if (id == request)
            outcome.result = result;
    });
    QObject::connect(&client, &CardDavClient::failed, &context, [&](quint64 id, const SyncError& error) {
        if (id == request)
            outcome.error = error;
    });
    while (!outcome.result && !outcome.error)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return outcome;
}
