#pragma once

#include <QFileDevice>
#include <QString>

#include <stdexcept>

// The one error type of the file layer. Every failed open, read, seek, write,
// sync, rename or close becomes one of these, and so does every write the
// store refuses; the window layer shows its text in one place and the
// command ends there.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }

    [[nodiscard]] const QString& message() const { return m_message; }
    // The system's error number behind it, or 0.
    [[nodiscard]] int errorNumber() const { return m_errorNumber; }

    // The Czech text of a system error number: «soubor neexistuje», «disk je plný», …
    static FileError fromErrno(int number);
    // A failed QFile or QSaveFile, never by its English errorString(): by the
    // error number that the failed call left (`number`, taken from errno right
    // after it, with errno cleared before) or, when it left none, by Qt's kind of error.
    static FileError fromFileDevice(const QFileDevice& file, int number);
    // A file shorter than its reader was promised.
    static FileError readBeyondEnd();
    // Another copy of the program kept the data folder's lock for longer than lockWait().
    static FileError busy();
    // A write refused because database.dat breaks the rules of the record file.
    static FileError damaged();
    // A write by ids read before another copy of the program renumbered the file.
    static FileError changedMeanwhile();

    // The warning of a change that is stored but whose folder sync failed.
    [[nodiscard]] static QString unconfirmedWarning(const FileError& cause);

    [[nodiscard]] static QString errnoText(int number);
    [[nodiscard]] static QString fileDeviceText(QFileDevice::FileError error);

private:
    QString m_message;
    int m_errorNumber = 0;
};
