#pragma once

#include "davserver.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// A test's fresh folder: server/ holds a Radicale (or Xandikos) serving an
// address book at `bookPath` (Xandikos: at its own), data/ is the program's
// data folder, empty. The reason when either cannot be made.
[[nodiscard]] inline QString startServerFolder(std::unique_ptr<QTemporaryDir>& dir, std::unique_ptr<DavServer>& server,
    const QString& bookPath, DavServer::Program program = DavServer::Program::Radicale)
{
    dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid() || !QDir(dir->path()).mkdir(QStringLiteral("server"))
        || !QDir(dir->path()).mkdir(QStringLiteral("data")))
        return QStringLiteral("no temporary folder");
    server = std::make_unique<DavServer>(program);
    return server->startWithAddressBook(dir->filePath(QStringLiteral("server")), server->bookPath(bookPath));
}
