#pragma once

#include "base/filesystem.h"

#include <QByteArray>
#include <QString>

// Writes a finished document (a PDF) whole or not at all: into a temporary
// file beside `path`, synced, renamed over it, the folder synced, so that a
// failed write leaves no half-written file and an older file of the name as
// it was. Throws FileError «Soubor „…“ nelze zapsat: …» with the Czech reason.
[[nodiscard]] WriteResult writeDocumentFile(const QString& path, const QByteArray& bytes);
