#pragma once

#include "base/day.h"
#include "exchange/vcardwriter.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the program is asked to do by its arguments.
struct CommandLine {
    enum class Command {
        // The window, "/p" included, which the window itself looks for.
        StartWindow,
        Help,
        Version,
        Reminders,
        ImportVCard,
        ExportVCard,
        ExportIcs,
        CalendarPdf,
        ListPdf,
        AddCardDav,
        Sync,
        RemoveCardDav,
        // The arguments cannot be followed; see error.
        Invalid,
    };

    Command command = Command::StartWindow;
    // --folder as written; empty when not given.
    QString folder {};
    // --date, the working date of the command or the window.
    std::optional<Day> workingDate {};
    // --import-vcard, as written.
    QStringList inputFiles {};
    // --export-vcard, --export-ics: a path as written, or "-" for standard output;
    // --calendar-pdf, --list-pdf: a path as written.
    QString output {};
    VCardWriter::Version vcardVersion = VCardWriter::Version::Version40;
    // --year of --calendar-pdf, 1 to 9999; the working date's year when not given.
    std::optional<int> year {};
    // --month-pages of --calendar-pdf: a page per month instead of the year on one page.
    bool monthPages = false;
    // --add-carddav URL --user NAME [--address-book HREF] [--accept-certificate SHA256]
    QString serverUrl {};
    QString userName {};
    QString addressBook {};
    // The fingerprint of a certificate no authority signed that the user accepts.
    QString acceptedCertificate {};
    // --sync --force: also a sync that deletes more than half of one side.
    bool force = false;
    // --publish-calendar[=HREF] (true) or --no-publish-calendar (false), each
    // a --sync also when written alone; nullopt: the account's switch stays.
    std::optional<bool> publishCalendar {};
    // --publish-calendar=HREF: an existing calendar to publish into.
    QString calendarHref {};

    // For Invalid: a Czech message without the program's name, and the exit
    // code: 2 for options used wrongly (the usage follows the message), 1 for
    // a value that is no date, version or year.
    QString error {};
    int errorExitCode = 2;
};

// Reads the arguments after the program's name. "/p" counts only as the very
// first argument; other words that are no option are left to the window, as
// are the options of Qt's own (-style, -platform, …). A long option takes its
// value as the next argument or after "=" (--folder=DIR); --import-vcard
// takes every following argument up to the next option, and everything after
// "--". Options may repeat; the last value counts. Two different commands, or
// a command with "/p", are invalid. --sync is the program's own command,
// never Qt's X11 switch of that name.
[[nodiscard]] CommandLine parseCommandLine(const QStringList& arguments);

// The Czech usage printed by --help, ending in a line break.
[[nodiscard]] QString usageText();
// «rodokal 1.0»
[[nodiscard]] QString versionText();
