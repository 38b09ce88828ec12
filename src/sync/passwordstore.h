#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The passwords of CardDAV accounts in the desktop's keyring (Secret
// Service, through QtKeychain), never in a file of the data folder. Each
// call returns at once; its result comes to `done` in the event loop, the
// error as a Czech line (empty on success).
namespace PasswordStore {

// What finds the password of a user on a server.
[[nodiscard]] QString keyOf(const QString& serverUrl, const QString& userName);

using Read = std::function<void(const std::optional<QString>& password, const QString& error)>;
using Done = std::function<void(const QString& error)>;

// nullopt with an empty error: the keyring has no password for the key.
void read(const QString& key, QObject* context, Read done);
void write(const QString& key, const QString& password, QObject* context, Done done);
// A password that is not there is no error.
void remove(const QString& key, QObject* context, Done done);

} // namespace PasswordStore
