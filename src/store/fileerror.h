#pragma once

#include <QString>

#include <stdexcept>

// The one error type of the file layer. Every failed open, read, seek, write,
// sync, rename or close becomes one of these; the window layer shows its text
// in one place and the command ends there.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }

    [[nodiscard]] const QString& message() const { return m_message; }

    static FileError fromErrno(int number);
    static FileError readBeyondEnd() { return FileError(QStringLiteral("Read beyond end of file")); }

private:
    QString m_message;
};
