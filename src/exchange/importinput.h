#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

// The bytes of one file to import. A regular file is mapped: a large one costs
// no memory of its own. Anything else — standard input («-»), a pipe, a process
// substitution (/dev/fd/N), a FIFO, a device — is opened once and read as it
// comes until its end, never by a size it claims: a pipe tells none, and a
// second open of a FIFO would wait for a writer who has gone.
// For now such an input is held whole; the reader takes one view of it.
class ImportInput {
public:
    // Throws FileError with the system's reason.
    explicit ImportInput(const QString& path);
    ImportInput(const ImportInput&) = delete;
    ImportInput& operator=(const ImportInput&) = delete;

    [[nodiscard]] QByteArrayView bytes() const { return m_bytes; }

private:
    void readToEnd(int descriptor);

    QFile m_file;
    QByteArray m_read;
    QByteArrayView m_bytes;
};

// The path that stands for standard input.
inline const QString standardInputPath = QStringLiteral("-");
