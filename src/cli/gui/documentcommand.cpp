/*
 * Decides from the arguments whether a command paints a PDF; if not, runCommandLine() takes over
 * with nothing changed. Otherwise a QGuiApplication is made on the offscreen platform, and
 * drawnDocument() is passed along as the callback that runCommandLine() calls once the address
 * book is open.
 */
#include "cli/gui/documentcommand.h"

#include "calendar/date.h"
#include "cli/descriptoroutput.h"
#include "cli/runcommandline.h"
#include "store/addressbook.h"
#include "version.h"
#include "yearcalendar/gui/calendarpages.h"
#include "yearcalendar/gui/listpages.h"
#include "yearcalendar/listtable.h"
#include "yearcalendar/yearcalendar.h"

#include <QGuiApplication>

#include <unistd.h>

namespace {
QByteArray drawnDocument(AddressBook& book, const CommandLine& commandLine, Day workingDate)
{
    const bool firstNameFirst = book.loadSettings().firstNameFirst;
    if (commandLine.command == CommandLine::Command::ListPdf) {
        const std::vector<ListRow> rows
            = listRows(book, idsInNameOrder(book, firstNameFirst), workingDate, firstNameFirst);
        return listPdf(rows, listTitle(int(rows.size()), workingDate));
    }
    CalendarPrintOptions options;
    if (commandLine.monthPages)
        options.layout = CalendarPrintOptions::Layout::MonthPages;
    // With --year 2030 the calendar is for 2030; without it, a working date of 17 May 2024 gives
    // 2024.
    const int year = commandLine.year.value_or(splitDate(workingDate).year);
    return calendarPdf(YearCalendar::ofBook(book, year, firstNameFirst), options);
}
} // namespace

int runProgramCommand(int argc, char* argv[], QString* windowFolder)
{
    const CommandLine commandLine = parseProcessArguments(argc, argv);
    if (!drawsDocument(commandLine))
        return runCommandLine(argc, argv, windowFolder);
    // Before the application is made, and for these commands alone: the
    // window of the program keeps the platform of the desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("rodokal"));
    QGuiApplication::setApplicationVersion(QStringLiteral(RODOKAL_VERSION));
    // Declared before the text stream: locals are destroyed in reverse order, and the stream may
    // still flush into this device as it goes.
    DescriptorOutput standardOutput(STDOUT_FILENO);
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    return runCommandLine(commandLine, out, err, nullptr, drawnDocument);
}
