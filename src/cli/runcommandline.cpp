#include "cli/runcommandline.h"

#include "calendar/clock.h"
#include "calendar/date.h"
#include "desktop/datafolder.h"
#include "exchange/personcalendar.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "reminders/reminders.h"
#include "base/fileerror.h"
#include "store/addressbook.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {
using Command = CommandLine::Command;

// A command's file names count from the directory the program was started
// in, not from the data folder, and are named whole in its messages.
QString fromStartingDirectory(const QString& path)
{
    return path == u"-" ? path : QFileInfo(path).absoluteFilePath();
}

void writeOutput(const QString& path, const QByteArray& bytes, QTextStream& out)
{
    if (path == u"-") {
        out << QString::fromUtf8(bytes);
        out.flush();
        return;
    }
    writeExportFile(path, bytes);
}

// Event by event, so that a calendar of a million persons is never held whole.
void writeCalendarOutput(AddressBook& book, const QString& path, Day workingDate, QTextStream& out)
{
    const Settings settings = book.loadSettings();
    const auto write = [&](QIODevice& device) { return writeCalendarOf(book, device, settings, workingDate); };
    if (path != u"-") {
        writeExportFile(path, write);
        return;
    }
    out.flush();
    if (QIODevice* device = out.device()) {
        (void)write(*device);
        return;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    (void)write(buffer);
    out << QString::fromUtf8(bytes);
    out.flush();
}

// The window's preparation runs before any application object exists, when
// QCoreApplication cannot yet say where the program lies.
QString applicationDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

void printReminders(AddressBook& book, Day workingDate, QTextStream& out)
{
    if (!book.dataFileExists())
        return;
    // buildReminders, not loadReminders: the released flags are not stored.
    const Reminders reminders = buildReminders(book.readAllRecords(), workingDate, book.loadSettings());
    for (const ReminderLine& line : reminders.lines)
        out << line.text << u'\n';
}

void runCommand(AddressBook& book, const CommandLine& commandLine, Day workingDate, const QStringList& inputFiles,
    const QString& output, QTextStream& out)
{
    switch (commandLine.command) {
    case Command::Reminders:
        printReminders(book, workingDate, out);
        break;
    case Command::ImportVCard:
        out << summaryText(importVCardFiles(book, inputFiles, workingDate));
        break;
    case Command::ExportVCard:
        writeOutput(output, vCardsOf(personsToExport(book), commandLine.vcardVersion), out);
        break;
    case Command::ExportIcs:
        writeCalendarOutput(book, output, workingDate, out);
        break;
    default:
        break;
    }
}
} // namespace

int runCommandLine(const CommandLine& commandLine, QTextStream& out, QTextStream& err, QString* windowFolder)
{
    switch (commandLine.command) {
    case Command::Invalid:
        err << QStringLiteral("rodokal: %1\n").arg(commandLine.error);
        if (commandLine.errorExitCode == 2)
            err << u'\n' << usageText();
        return commandLine.errorExitCode;
    case Command::Help:
        out << usageText();
        return 0;
    case Command::Version:
        out << versionText() << u'\n';
        return 0;
    default:
        break;
    }

    QStringList inputFiles;
    for (const QString& file : commandLine.inputFiles)
        inputFiles.append(fromStartingDirectory(file));
    const QString output = fromStartingDirectory(commandLine.output);
    QString folder;
    try {
        folder = startDataFolder(commandLine.folder, applicationDir());
    } catch (const FileError& error) {
        err << QStringLiteral("rodokal: %1\n").arg(error.message());
        return 1;
    }
    if (commandLine.command == Command::StartWindow) {
        if (const std::optional<Day> date = commandLine.workingDate)
            setSystemDateSource([today = date->toQDate()] { return today; });
        if (windowFolder)
            *windowFolder = folder;
        return startWindow;
    }
    try {
        AddressBook book(folder);
        // As at the window's start: what a crash left unfinished is
        // completed before anything is read.
        book.recover();
        QObject::connect(&book, &AddressBook::indexProblem,
                         [&err](const QString& line) { err << QStringLiteral("rodokal: %1\n").arg(line); });
        // The commands that exchange persons need their identities; the
        // reminder at login writes nothing.
        if (commandLine.command != Command::Reminders)
            if (const QString line = book.openIndex(); !line.isEmpty())
                err << QStringLiteral("rodokal: %1\n").arg(line);
        runCommand(book, commandLine, commandLine.workingDate.value_or(Day::fromQDate(systemDate())), inputFiles,
                   output, out);
        return 0;
    } catch (const FileError& error) {
        out.flush();
        err << QStringLiteral("rodokal: %1\n").arg(error.message());
        return 1;
    }
}

int runCommandLine(int argc, char* argv[], QString* windowFolder)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = parseCommandLine(arguments);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (commandLine.command == Command::StartWindow)
        return runCommandLine(commandLine, out, err, windowFolder);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rodokal"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RODOKAL_VERSION));
    return runCommandLine(commandLine, out, err, windowFolder);
}
