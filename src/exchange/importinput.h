#pragma once

#include <QFile>
#include <QString>

// One file to import, opened to be read as it comes, in chunks: a regular
// file, standard input («-»), a pipe, a process substitution (/dev/fd/N), a
// FIFO or a device, never judged by a size it claims (a pipe tells none), and
// opened once (a second open of a FIFO would wait for a writer who has gone).
class ImportInput {
public:
    // Throws FileError with the system's reason.
    explicit ImportInput(const QString& path);
    ImportInput(const ImportInput&) = delete;
    ImportInput& operator=(const ImportInput&) = delete;
    ~ImportInput();

    [[nodiscard]] QFile& device() { return m_file; }

private:
    void openDescriptor(int descriptor);

    QFile m_file;
    int m_ownDescriptor = -1;
};

// The path that stands for standard input.
inline const QString standardInputPath = QStringLiteral("-");
