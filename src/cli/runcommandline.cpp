/*
 * Carries a parsed command line through to an exit code. Help, version and invalid arguments are
 * answered without touching a data folder; for the window only the folder and the clock are set
 * before control returns to the caller. Other commands open an AddressBook, recover it and go to
 * runCommand() or runCardDavCommand(). A FileError on the way becomes a message on the error
 * stream and exit code 1, and 0 is given only after the output has been flushed without error.
 */
#include "cli/runcommandline.h"

#include "base/filesystem.h"

#include "calendar/clock.h"
#include "calendar/date.h"
#include "cli/carddavcommands.h"
#include "cli/descriptoroutput.h"
#include "desktop/datafolder.h"
#include "exchange/controlcharacters.h"
#include "exchange/personcalendar.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "reminders/reminders.h"
#include "base/fileerror.h"
#include "store/addressbook.h"
#include "version.h"
#include "yearcalendar/documentfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {
using Command = CommandLine::Command;

// A command's file names count from the directory the program was started
// in, not from the data folder, and are named whole in its messages.
QString fromStartingDirectory(const QString& path)
{
    return path == u"-" ? path : QFileInfo(path).absoluteFilePath();
}

// The bytes are UTF-8 and pass through the text stream for "-", so a failed write there shows up
// only in finishOutput(); a file that cannot be written is reported by writeExportFile() itself.
void writeOutput(const QString& path, const QByteArray& bytes, QTextStream& out)
{
    if (path == u"-") {
        out << QString::fromUtf8(bytes);
        return;
    }
    writeExportFile(path, bytes);
}

// Once at the end: a stream that failed keeps its status, so one check after
// the final flush catches every write before it.
void finishOutput(QTextStream& out)
{
    out.flush();
    if (out.status() == QTextStream::Ok)
        return;
    // A stream over a string has no device to ask, hence the general wording as a fallback.
    const QString reason = out.device() && !out.device()->errorString().isEmpty() ? out.device()->errorString()
                                                                                   : QStringLiteral("chyba zápisu");
    throw FileError(QStringLiteral("Standardní výstup nelze zapsat: %1.").arg(reason));
}

// A message may name what the user gave, a file name of any bytes.
void printError(QTextStream& err, const QString& message)
{
    // Escaped line by line, so that the line breaks of the message itself survive.
    QStringList lines = message.split(u'\n');
    for (QString& line : lines)
        line = escapedControlCharacters(line);
    err << QStringLiteral("rodokal: %1\n").arg(lines.join(u'\n'));
    err.flush();
}

// Help and version return before the try block of runCommandLine(), so a failed flush has to
// become exit code 1 here.
int finished(QTextStream& out, QTextStream& err)
{
    try {
        finishOutput(out);
        return 0;
    } catch (const FileError& error) {
        printError(err, error.message());
        return 1;
    }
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
    // The calendar goes to the device past the stream's own buffer, so text still waiting in that
    // buffer must leave first to keep the order.
    out.flush();
    if (QIODevice* device = out.device()) {
        // A direct write leaves the stream's status as it was, so finishOutput() could not notice
        // this failure; it has to be checked here.
        if (!write(*device))
            throw FileError(QStringLiteral("Standardní výstup nelze zapsat: %1.").arg(device->errorString()));
        return;
    }
    // Without a device, as with a stream over a string, the calendar is gathered in memory and
    // handed to the stream as text.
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
    // The link leads to the running executable: /usr/bin/rodokal gives /usr/bin.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

void printReminders(AddressBook& book, Day workingDate, QTextStream& out)
{
    // Without a data file there is nobody to remind of; the command prints nothing and still ends
    // with 0.
    if (!book.dataFileExists())
        return;
    // readReminders, not loadReminders: the released flags are not stored.
    const Reminders reminders = readReminders(book, workingDate, book.loadSettings());
    // A record an older import stored may hold control characters.
    for (const ReminderLine& line : reminders.lines)
        out << escapedControlCharacters(line.text) << u'\n';
}

// While a command runs, a wait for another copy's lock says so on its stderr.
class LockWaitNotice {
public:
    // The callback keeps a reference to the stream, so the stream must outlive this object.
    explicit LockWaitNotice(QTextStream& err)
    {
        setLockWaitNotice([&err] {
            err << QStringLiteral("rodokal: čekám na jiný Rodokal…\n");
            err.flush();
        });
    }
    // Takes the callback away again, also when an exception ends the command; otherwise a later
    // wait would write to a stream that may be gone.
    ~LockWaitNotice() { setLockWaitNotice({}); }
    LockWaitNotice(const LockWaitNotice&) = delete;
    LockWaitNotice& operator=(const LockWaitNotice&) = delete;
};

void writeDocument(const QString& path, const QByteArray& bytes, QTextStream& err)
{
    // A warning goes to the error stream but does not change the exit code.
    if (const WriteResult result = writeDocumentFile(path, bytes); result.hasWarning())
        printError(err, result.warning);
}

void runCommand(AddressBook& book, const CommandLine& commandLine, Day workingDate, const QStringList& inputFiles,
    const QString& output, QTextStream& out, QTextStream& err, const DocumentDrawer& drawDocument)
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
    case Command::CalendarPdf:
    case Command::ListPdf:
        // Calling an empty std::function would throw std::bad_function_call, which the FileError
        // handler in runCommandLine() does not catch.
        if (!drawDocument)
            throw FileError(QStringLiteral("Dokument PDF zde nelze vykreslit."));
        writeDocument(output, drawDocument(book, commandLine, workingDate), err);
        break;
    // The remaining commands have been dealt with in runCommandLine() before this point.
    default:
        break;
    }
}
} // namespace

bool drawsDocument(const CommandLine& commandLine)
{
    return commandLine.command == Command::CalendarPdf || commandLine.command == Command::ListPdf;
}

int runCommandLine(const CommandLine& commandLine, QTextStream& out, QTextStream& err, QString* windowFolder,
    const DocumentDrawer& drawDocument)
{
    switch (commandLine.command) {
    case Command::Invalid:
        printError(err, commandLine.error);
        if (commandLine.errorExitCode == 2)
            err << u'\n' << usageText();
        return commandLine.errorExitCode;
    case Command::Help:
        out << usageText();
        return finished(out, err);
    case Command::Version:
        out << versionText() << u'\n';
        return finished(out, err);
    default:
        break;
    }

    // Made absolute before the data folder is chosen and opened: started in /home/a, "x.vcf"
    // becomes /home/a/x.vcf whatever --folder says.
    QStringList inputFiles;
    for (const QString& file : commandLine.inputFiles)
        inputFiles.append(fromStartingDirectory(file));
    const QString output = fromStartingDirectory(commandLine.output);
    QString folder;
    try {
        folder = startDataFolder(commandLine.folder, applicationDir());
    } catch (const FileError& error) {
        printError(err, error.message());
        return 1;
    }
    if (commandLine.command == Command::StartWindow) {
        // The date is captured by value, because the source is still asked after this function has
        // returned. Commands get their working date as a parameter instead.
        if (const std::optional<Day> date = commandLine.workingDate)
            setSystemDateSource([today = date->toQDate()] { return today; });
        if (windowFolder)
            *windowFolder = folder;
        // The window's path ends here, before an AddressBook is opened.
        return startWindow;
    }
    try {
        AddressBook book(folder);
        // As at the window's start: what a crash left unfinished is
        // completed before anything is read.
        const LockWaitNotice notice(err);
        book.recover();
        // Connected ahead of openIndex() and the command, so that a problem signalled during
        // either is printed. Such a line, like the one openIndex() returns, is only a notice: the
        // command goes on.
        QObject::connect(&book, &AddressBook::indexProblem,
                         [&err](const QString& line) { printError(err, line); });
        // The commands that exchange persons need their identities; the
        // reminder at login writes nothing.
        if (commandLine.command != Command::Reminders && !drawsDocument(commandLine))
            if (const QString line = book.openIndex(); !line.isEmpty())
                printError(err, line);
        const Day workingDate = commandLine.workingDate.value_or(Day::fromQDate(systemDate()));
        if (commandLine.command == Command::AddCardDav || commandLine.command == Command::Sync
            || commandLine.command == Command::RemoveCardDav) {
            // These commands choose their own exit code. It is returned only if the output could
            // be written; otherwise finishOutput() throws and the code becomes 1.
            const int code = runCardDavCommand(book, commandLine, workingDate, out, err);
            finishOutput(out);
            return code;
        }
        runCommand(book, commandLine, workingDate, inputFiles, output, out, err, drawDocument);
        finishOutput(out);
        return 0;
    } catch (const FileError& error) {
        // What the command has already printed goes out before the error, so the two keep their
        // order on a terminal.
        out.flush();
        printError(err, error.message());
        return 1;
    }
}

CommandLine parseProcessArguments(int argc, char* argv[])
{
    QStringList arguments;
    // Starts at 1, since argv[0] is the program's name and parseCommandLine() expects only what
    // follows it.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parseCommandLine(arguments);
}

int runCommandLine(int argc, char* argv[], QString* windowFolder)
{
    const CommandLine commandLine = parseProcessArguments(argc, argv);
    DescriptorOutput standardOutput(STDOUT_FILENO);
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    // The window's path must not make a QCoreApplication here: a process can have only one
    // application object, and a window needs a graphical one.
    if (commandLine.command == Command::StartWindow)
        return runCommandLine(commandLine, out, err, windowFolder);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rodokal"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RODOKAL_VERSION));
    return runCommandLine(commandLine, out, err, windowFolder);
}
