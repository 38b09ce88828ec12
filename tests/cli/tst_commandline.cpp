/*
 * Checks the command line inside the test process, in two stages. Tables of argument lists go
 * through parseCommandLine(), and the fields of the result are compared. Whole commands go through
 * run(), which hands the parsed result to runCommandLine() and collects the exit code, both output
 * texts and the window's folder. Tests that read or write an address book first create a
 * WorkingDirectory, because relative file names are resolved against the current directory. The
 * working date is state shared by the whole process, so cleanup() resets it after each test.
 */
#include "calendar/clock.h"
#include "support/currentbook.h"
#include "calendar/date.h"
#include "calendar/nameday.h"
#include "cli/commandline.h"
#include "cli/runcommandline.h"
#include "exchange/personcalendar.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "reminderpersons.h"
#include "reminders/reminders.h"
#include "store/database.h"
#include "store/settings.h"
#include "calendar/datetext.h"
#include "version.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// Lets addColumn() and QFETCH carry the enum as a table value. The macro has to stand at global
// scope, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(CommandLine::Command)

namespace {
using Command = CommandLine::Command;

// What one call of run() leaves behind. windowFolder stays empty unless runCommandLine() writes to
// it.
struct Run {
    int exitCode = 0;
    QString out;
    QString err;
    // Where the window is to open its address book.
    QString windowFolder;
};

// Parses and executes in this process, so a test can afterwards look at process state such as
// systemDate() and the current directory.
Run run(const QStringList& arguments)
{
    // Declared before the streams because they keep pointers to its strings, which must outlive
    // them.
    Run result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.exitCode = runCommandLine(parseCommandLine(arguments), out, err, &result.windowFolder);
    out.flush();
    err.flush();
    return result;
}

// Ends each text with a line feed, the last one too. An empty list gives an empty string, which is
// what a command with nothing to report must print.
QString lines(const QStringList& texts)
{
    QString result;
    for (const QString& text : texts)
        result += text + u'\n';
    return result;
}

// Builds the expected lines directly from the records with default settings, without the command
// line, so reminders() has a second source to compare the printed text with.
QStringList reminderTexts(const std::vector<Record>& records, Day workingDate)
{
    QStringList texts;
    for (const ReminderLine& line : buildReminders(records, workingDate, Settings {}).lines)
        texts.append(line.text);
    return texts;
}
} // namespace

// Qt Test calls the private slots as tests. A slot named like another with _data added fills the
// table for it, and the test then runs once per row; a renamed test must take its _data slot
// along.
class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each row. A run with --date changes
    // the date systemDate() returns, so without the reset a later test could start with a foreign
    // date.
    void cleanup() { setSystemDateSource({}); }

    void parse_data();
    void parse();
    void calendarSwitch_data();
    void calendarSwitch();
    void calendarPdf_data();
    void calendarPdf();
    void invalid_data();
    void invalid();
    void helpAndVersion();
    void reminders_data();
    void reminders();
    void remindersShowNoControls();
    void importPrintsTheSummary();
    void importOfNothingFails();
    void exportToStandardOutput();
    void filesCountFromTheStartingDirectory();
    void folderChoice_data();
    void folderChoice();
    void folderCannotBeMade();
    void windowIsPrepared();
};

// Argument lists that must be accepted. The values of a row have to follow the order and types of
// the addColumn() calls, since Qt Test checks them only at run time. An empty folder, date or
// output means that the option was not given.
void tst_CommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("inputFiles");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("version30");

    const QStringList none;
    QTest::newRow("nothing") << none << Command::StartWindow << ""
                             << "" << none << "" << false;
    QTest::newRow("/p") << QStringList { "/p" } << Command::StartWindow << ""
                        << "" << none << "" << false;
    QTest::newRow("/p with folder and date")
        << QStringList { "/p", "--folder", "data", "--date", "24.12.2026" } << Command::StartWindow << "data"
        << "24.12.2026" << none << "" << false;
    // Plain words are tolerated as long as no command is given; the rows with "dnes" in
    // invalid_data() show the same kind of word refused beside a command.
    QTest::newRow("/P is a word for the window") << QStringList { "/P" } << Command::StartWindow << ""
                                                 << "" << none << "" << false;
    // Covers a value in the next word, a value after = and a switch without one. All of them must
    // leave the result as if nothing had been given, whereas an unknown -x is an error.
    QTest::newRow("Qt's own options") << QStringList { "-style", "fusion", "--platform=offscreen", "-reverse" }
                                      << Command::StartWindow << ""
                                      << "" << none << "" << false;
    QTest::newRow("reminders") << QStringList { "--reminders", "--date", "24.12.2026" } << Command::Reminders << ""
                               << "24.12.2026" << none << "" << false;
    QTest::newRow("values after =") << QStringList { "--date=1.2.2026", "--folder=/tmp/a b", "--reminders" }
                                    << Command::Reminders << "/tmp/a b"
                                    << "1.2.2026" << none << "" << false;
    // Repeating an option is no error: 1.1.2026 is replaced by 2.1.2026.
    QTest::newRow("the last value counts")
        << QStringList { "--date", "1.1.2026", "--reminders", "--date", "2.1.2026" } << Command::Reminders << ""
        << "2.1.2026" << none << "" << false;
    // The list of files is interrupted by --date, which takes 1.1.2026 for itself. Repeating the
    // same command is not a conflict but continues the list, so four files come out in the order
    // they were written.
    QTest::newRow("import of several files")
        << QStringList { "--import-vcard", "a.vcf", "b.vcf", "--date", "1.1.2026", "--import-vcard=c.vcf", "d.vcf" }
        << Command::ImportVCard << ""
        << "1.1.2026" << QStringList { "a.vcf", "b.vcf", "c.vcf", "d.vcf" } << "" << false;
    // After -- nothing is read as an option, so --help is a file name here and must not turn the
    // command into Help.
    QTest::newRow("import after --") << QStringList { "--import-vcard", "a.vcf", "--", "-b.vcf", "--help" }
                                     << Command::ImportVCard << ""
                                     << "" << QStringList { "a.vcf", "-b.vcf", "--help" } << "" << false;
    QTest::newRow("vCard export") << QStringList { "--export-vcard", "osoby.vcf" } << Command::ExportVCard << ""
                                  << "" << none << "osoby.vcf" << false;
    // The version stands before the export it belongs to. Their order must not matter; only a
    // version without any export is refused.
    QTest::newRow("vCard 3.0 export to standard output")
        << QStringList { "--vcard-version", "3.0", "--export-vcard", "-" } << Command::ExportVCard << ""
        << "" << none << "-" << true;
    QTest::newRow("calendar export") << QStringList { "--export-ics", "-", "--folder", "x" } << Command::ExportIcs
                                     << "x"
                                     << "" << none << "-" << false;
    // Help takes precedence over the other commands instead of raising the error for two commands
    // given at once.
    QTest::newRow("help wins") << QStringList { "--reminders", "--help", "--version" } << Command::Help << ""
                               << "" << none << "" << false;
    QTest::newRow("version") << QStringList { "--version" } << Command::Version << ""
                             << "" << none << "" << false;
    QTest::newRow("--sync is ours, not Qt's X11 switch") << QStringList { "--sync", "--force" } << Command::Sync << ""
                                                          << "" << none << "" << false;
    // The address and the user belong together: invalid_data() has a row for each of them given
    // without the other.
    QTest::newRow("account") << QStringList { "--add-carddav", "https://dav.example.cz", "--user", "anna" }
                             << Command::AddCardDav << "" << "" << none << "" << false;
    QTest::newRow("account removed") << QStringList { "--remove-carddav" } << Command::RemoveCardDav << ""
                                     << "" << none << "" << false;
}

// Checks each accepted row field by field, including the fields the row's options must leave
// untouched.
void tst_CommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Command, command);
    QFETCH(QString, folder);
    QFETCH(QString, date);
    QFETCH(QStringList, inputFiles);
    QFETCH(QString, output);
    QFETCH(bool, version30);

    const CommandLine parsed = parseCommandLine(arguments);
    // Compared first because QCOMPARE leaves the function on failure: a row refused by mistake
    // then shows the parser's message rather than a mere difference in the command.
    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.command, command);
    QCOMPARE(parsed.folder, folder);
    // A missing date becomes an empty text to match the empty column. The rows must write dates in
    // the form dateText() gives, such as 1.2.2026 without leading zeros.
    QCOMPARE(parsed.workingDate ? dateText(*parsed.workingDate) : QString(), date);
    QCOMPARE(parsed.inputFiles, inputFiles);
    QCOMPARE(parsed.output, output);
    QCOMPARE(parsed.vcardVersion == VCardWriter::Version::Version30, version30);
}

// Argument lists that must be refused, with the exact message. Exit code 2 stands for options that
// are unknown, incomplete or do not fit together, 1 for an option whose value is wrong, such as
// the day 31.2.2026. invalid() also derives from this code whether the usage text has to follow.
void tst_CommandLine::invalid_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("unknown option") << QStringList { "--bogus" } << "neznámá volba „--bogus“" << 2;
    // The --help behind it does not hide the error, although help does win over other commands.
    QTest::newRow("unknown short option") << QStringList { "-x", "--help" } << "neznámá volba „-x“" << 2;
    QTest::newRow("value missing") << QStringList { "--reminders", "--folder" } << "u volby „--folder“ chybí hodnota"
                                   << 2;
    // An option is not taken for a file name: --date ends the list before it has begun, so the
    // import is left without a file.
    QTest::newRow("file missing") << QStringList { "--import-vcard", "--date", "1.1.2026" }
                                  << "u volby „--import-vcard“ chybí soubor" << 2;
    QTest::newRow("value where none belongs")
        << QStringList { "--reminders=ano" } << "volba „--reminders“ nemá hodnotu" << 2;
    QTest::newRow("two commands") << QStringList { "--reminders", "--export-ics", "-" }
                                  << "volby „--reminders“ a „--export-ics“ nelze zadat zároveň" << 2;
    // /p counts as a command here, while parse_data() accepts it together with --folder and
    // --date.
    QTest::newRow("a command with /p") << QStringList { "/p", "--reminders" }
                                       << "volby „/p“ a „--reminders“ nelze zadat zároveň" << 2;
    QTest::newRow("a word after a command") << QStringList { "--reminders", "dnes" } << "nečekaný argument „dnes“" << 2;
    // The word comes before the command, so it can be judged only once the command is known.
    QTest::newRow("a word before a command")
        << QStringList { "dnes", "--export-ics", "-" } << "nečekaný argument „dnes“" << 2;
    QTest::newRow("version without the export") << QStringList { "--vcard-version", "3.0", "--reminders" }
                                                << "volba „--vcard-version“ platí jen s volbou „--export-vcard“" << 2;
    QTest::newRow("no date") << QStringList { "--reminders", "--date", "31.2.2026" }
                             << "chybné datum „31.2.2026“, zadejte den, měsíc a rok, například 24.12.2026" << 1;
    QTest::newRow("a date in the locale's form")
        << QStringList { "--date", "2026-12-24", "--reminders" }
        << "chybné datum „2026-12-24“, zadejte den, měsíc a rok, například 24.12.2026" << 1;
    QTest::newRow("account without user") << QStringList { "--add-carddav", "https://dav.example.cz" }
                                          << "u volby „--add-carddav“ chybí volba „--user“" << 2;
    QTest::newRow("force without sync") << QStringList { "--force", "--reminders" }
                                        << "volba „--force“ platí jen s volbou „--sync“" << 2;
    QTest::newRow("calendar without sync") << QStringList { "--publish-calendar", "--reminders" }
                                           << "volba „--publish-calendar“ platí jen s volbou „--sync“" << 2;
    QTest::newRow("calendar on and off") << QStringList { "--publish-calendar", "--no-publish-calendar" }
                                         << "volby „--publish-calendar“ a „--no-publish-calendar“ nelze zadat zároveň"
                                         << 2;
    QTest::newRow("off with a calendar") << QStringList { "--no-publish-calendar=/anna/k/" }
                                         << "volba „--no-publish-calendar“ nemá hodnotu" << 2;
    QTest::newRow("user without account") << QStringList { "--sync", "--user", "anna" }
                                          << "volba „--user“ platí jen s volbou „--add-carddav“" << 2;
    QTest::newRow("no such vCard version") << QStringList { "--export-vcard", "-", "--vcard-version", "2.1" }
                                           << "neznámá verze vCard „2.1“, zadejte 3.0 nebo 4.0" << 1;
    QTest::newRow("a year without the calendar") << QStringList { "--list-pdf", "s.pdf", "--year", "2026" }
                                                 << "volba „--year“ platí jen s volbou „--calendar-pdf“" << 2;
    QTest::newRow("month pages without the calendar") << QStringList { "--month-pages", "--reminders" }
                                                      << "volba „--month-pages“ platí jen s volbou „--calendar-pdf“" << 2;
    QTest::newRow("month pages with a value") << QStringList { "--calendar-pdf", "k.pdf", "--month-pages=ano" }
                                              << "volba „--month-pages“ nemá hodnotu" << 2;
    QTest::newRow("no year") << QStringList { "--calendar-pdf", "k.pdf", "--year", "letos" }
                             << "chybný rok „letos“, zadejte rok od 1 do 9999" << 1;
    // The word after --year is taken as its value even with a leading dash, so the message speaks
    // of a wrong year and not of an unknown option -5.
    QTest::newRow("a year before the calendar") << QStringList { "--calendar-pdf", "k.pdf", "--year", "-5" }
                                                << "chybný rok „-5“, zadejte rok od 1 do 9999" << 1;
    QTest::newRow("no file for the list") << QStringList { "--list-pdf" } << "u volby „--list-pdf“ chybí hodnota" << 2;
}

// Rows for the three states of the calendar switch: -1 not mentioned, 0 switched off, 1 switched
// on. Either switch alone already means a sync.
void tst_CommandLine::calendarSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("publish");
    QTest::addColumn<QString>("href");

    // -1: the account's switch stays as it is.
    QTest::newRow("plain sync") << QStringList { "--sync" } << -1 << "";
    QTest::newRow("switched on") << QStringList { "--sync", "--publish-calendar" } << 1 << "";
    QTest::newRow("on alone is a sync") << QStringList { "--publish-calendar" } << 1 << "";
    QTest::newRow("into a named calendar") << QStringList { "--publish-calendar=/anna/rodina/", "--sync" } << 1
                                           << "/anna/rodina/";
    // A calendar can be named only after =. The next word is read as an option of its own, so the
    // name stays empty.
    QTest::newRow("the next word is no calendar") << QStringList { "--publish-calendar", "--force" } << 1 << "";
    QTest::newRow("switched off") << QStringList { "--no-publish-calendar" } << 0 << "";
    QTest::newRow("off with a sync") << QStringList { "--sync", "--no-publish-calendar", "--force" } << 0 << "";
}

void tst_CommandLine::calendarSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, publish);
    QFETCH(QString, href);
    const CommandLine result = parseCommandLine(arguments);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.command, Command::Sync);
    // Turns the column back into the optional: -1 becomes no value, 0 becomes false and 1 becomes
    // true. No value and false must stay distinct, because only the latter asks for a change.
    QCOMPARE(result.publishCalendar, publish < 0 ? std::nullopt : std::optional<bool>(publish == 1));
    QCOMPARE(result.calendarHref, href);
}

// Rows for the two PDF commands. Year 0 stands for no year given; it cannot be mistaken for a real
// one, as the accepted years run from 1 to 9999.
void tst_CommandLine::calendarPdf_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("monthPages");

    QTest::newRow("the year of the working date") << QStringList { "--calendar-pdf", "rok.pdf" } << Command::CalendarPdf
                                                  << "rok.pdf" << 0 << false;
    // The lowest year allowed, with both options placed before the command they depend on.
    QTest::newRow("a year by months") << QStringList { "--month-pages", "--year=1", "--calendar-pdf=k.pdf" }
                                      << Command::CalendarPdf << "k.pdf" << 1 << true;
    QTest::newRow("the last year") << QStringList { "--calendar-pdf", "k.pdf", "--year", "9999" }
                                   << Command::CalendarPdf << "k.pdf" << 9999 << false;
    QTest::newRow("the list") << QStringList { "--list-pdf", "seznam.pdf", "--folder", "x" } << Command::ListPdf
                              << "seznam.pdf" << 0 << false;
}

void tst_CommandLine::calendarPdf()
{
    QFETCH(QStringList, arguments);
    QFETCH(Command, command);
    QFETCH(QString, output);
    QFETCH(int, year);
    QFETCH(bool, monthPages);

    const CommandLine parsed = parseCommandLine(arguments);
    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.command, command);
    QCOMPARE(parsed.output, output);
    QCOMPARE(parsed.year.value_or(0), year);
    QCOMPARE(parsed.monthPages, monthPages);
}

// Checks each refused row twice, first the parser's result and then what the user gets to see.
void tst_CommandLine::invalid()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(int, exitCode);

    const CommandLine parsed = parseCommandLine(arguments);
    QCOMPARE(parsed.command, Command::Invalid);
    QCOMPARE(parsed.error, error);
    QCOMPARE(parsed.errorExitCode, exitCode);

    // Only rows refused by the parser get this far, since the comparisons above leave the function
    // otherwise. This matters because no WorkingDirectory protects the current folder here.
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.out, QString());
    // For --bogus this is the message with its line feed, an empty line and the usage text. With
    // exit code 1 the output ends after the message.
    QCOMPARE(
        result.err, QStringLiteral("rodokal: ") + error + u'\n' + (exitCode == 2 ? u'\n' + usageText() : QString()));
}

void tst_CommandLine::helpAndVersion()
{
    const Run help = run({ QStringLiteral("--help") });
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(help.out, usageText());
    QCOMPARE(help.err, QString());
    // The comparison with usageText() alone would pass even if an option were missing from that
    // text, so a selection of them is looked up by name. The second argument of QVERIFY2 reports
    // the missing one.
    for (const char* option : { "--folder", "--date", "--reminders", "--import-vcard", "--export-vcard",
             "--vcard-version", "--export-ics", "--help", "--version", "/p" })
        QVERIFY2(help.out.contains(QLatin1String(option)), option);

    const Run version = run({ QStringLiteral("--version") });
    QCOMPARE(version.exitCode, 0);
    // RODOKAL_VERSION has to be a string literal, as it is joined with its neighbours at compile
    // time.
    QCOMPARE(version.out, QStringLiteral("rodokal " RODOKAL_VERSION "\n"));
}

// Expected lines for christmasPersons(). On 20.12.2026 Ola, born 20.12.2000, is 26 today. Hrubý
// precedes Chalupa because Ch sorts after H, and Cibulka precedes Čermák. Cibulka's name day is
// absent because it is marked as reminded, and Zapomenutý, born on 21 December, because no
// reminder is switched on for him.
void tst_CommandLine::reminders_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("before Christmas") << "20.12.2026"
                                      << QStringList { "Dnes Šťastná Ola 26 let", "22. prosince Hrubý Jan 46 let",
                                             "22. prosince Chalupa Petr 76 let", "24. prosince Cibulka Eva 36 let",
                                             "24. prosince Čermák Adam svátek" };
    QTest::newRow("name day") << "28.6.2026" << QStringList { "29. června Chalupa Petr svátek" };
    QTest::newRow("nothing to remind") << "1.3.2026" << QStringList {};
}

// Records stored before imports dropped control characters.
void tst_CommandLine::remindersShowNoControls()
{
    const WorkingDirectory folder;
    // The hex escapes end at ] and [ only because these are no hex digits; a digit or a letter
    // from a to f in their place would become part of the escape.
    writeRecords({ recordOf({ .firstName = QStringLiteral("Jan\x1b]0;pwned\a"),
                              .lastName = QStringLiteral("Hrubý\x1b[2J"),
                              .birthDate = QStringLiteral("22.12.1980"),
                              .remindBirthday = true },
                            1) });
    const Run result = run({ QStringLiteral("--reminders"), QStringLiteral("--date"), QStringLiteral("20.12.2026") });
    QCOMPARE(result.exitCode, 0);
    // The doubled backslashes stand for visible text: the byte 1b is printed as the four
    // characters \x1b, and \a, whose code is 7, as \x07. The rest of the name is kept.
    QCOMPARE(result.out, QStringLiteral("22. prosince Hrubý\\x1b[2J Jan\\x1b]0;pwned\\x07 46 let\n"));
}

void tst_CommandLine::reminders()
{
    QFETCH(QString, date);
    QFETCH(QStringList, expected);

    // Has to exist before the first write, because dataFileName is relative and would otherwise
    // land in the directory the test was started from.
    const WorkingDirectory folder;
    writeRecords(christmasPersons());
    const QByteArray before = fileBytes(dataFileName);

    const Run result = run({ QStringLiteral("--reminders"), QStringLiteral("--date"), date });
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, lines(expected));
    // The literal lines above pin the wording; this comparison ties the command to the same
    // buildReminders() result with default settings.
    QCOMPARE(result.out, lines(reminderTexts(christmasPersons(), *parseDate(date))));
    // On each of these days the window would store Jan Novák's released flag.
    QVERIFY(!buildReminders(christmasPersons(), *parseDate(date), Settings {}).released.empty());
    // The command only reads: the file keeps its bytes even though a flag is due for release, and
    // the next check shows that no other file appears beside it.
    QCOMPARE(fileBytes(dataFileName), before);
    QCOMPARE(QDir().entryList(QDir::Files), QStringList { dataFileName });
}

// The starting directory holds no data, so the import goes to the rodokal folder under dataHome(),
// and that is where the result is looked up.
void tst_CommandLine::importPrintsTheSummary()
{
    const WorkingDirectory folder;
    const QString file = QStringLiteral(EXCHANGE_FIXTURES_DIR "/groups-30.vcf");
    const Run result
        = run({ QStringLiteral("--date"), QStringLiteral("14.12.2026"), QStringLiteral("--import-vcard"), file });
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out,
        QStringLiteral("Vizitky: přidáno 4, aktualizováno 0, beze změny 1, odmítnuto 0.\n"
                       "Při převzetí upravena 1 osoba:\n"
                       "  Пётр Ильич Чайковский: pole Jméno přepsáno do latinky; pole Příjmení přepsáno do latinky.\n"));
    AddressBook stored(QDir(folder.dataHome()).filePath(QStringLiteral("rodokal")));
    // Four cards were added and one was unchanged, so a fifth record would mean that the unchanged
    // card had been stored again.
    QCOMPARE(stored.readAllRecords().size(), size_t(4));
}

// A file that does not exist must fail with exit code 1, give the reason for that file, and leave
// no data file in the user's folder.
void tst_CommandLine::importOfNothingFails()
{
    const WorkingDirectory folder;
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("kontakty.vcf"));
    const Run result = run({ QStringLiteral("--import-vcard"), missing });
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err,
        QStringLiteral("rodokal: Nepodařilo se načíst žádnou vizitku, nic nebylo uloženo.\n"
                       "Soubor %1 nelze přečíst: soubor neexistuje.\n")
            .arg(missing));
    QVERIFY(!AddressBook(QDir(folder.dataHome()).filePath(QStringLiteral("rodokal"))).dataFileExists());
}

void tst_CommandLine::exportToStandardOutput()
{
    const WorkingDirectory folder;
    const std::vector<Record> persons = christmasPersons();
    writeRecords(persons);
    // The length is given explicitly because the first byte is zero; without it QByteArray would
    // take the text as ending there and write nothing.
    writeFileBytes(settingsFileName, QByteArray("\0\x02\x07", 3));
    // Repeats by hand the 2 and 7 days written to the settings file, so the comparison below fails
    // if the command does not read that file.
    Settings settings;
    settings.birthdayReminderDays = 2;
    settings.nameDayReminderDays = 7;

    const Run vcards = run({ QStringLiteral("--export-vcard"), QStringLiteral("-"), QStringLiteral("--vcard-version"),
        QStringLiteral("3.0") });
    QCOMPARE(vcards.exitCode, 0);
    // The persons got their UIDs at the first command.
    const PersonsToExport exported = personsToExport(currentBook());
    QCOMPARE(exported.records.size(), persons.size());
    // Combines the records as the test wrote them with the cards read from the book, so the two
    // lists must have the same order and length.
    QCOMPARE(vcards.out.toUtf8(), vCardsFromRecords(persons, exported.cards, VCardWriter::Version::Version30));

    const Run calendar = run(
        { QStringLiteral("--export-ics"), QStringLiteral("-"), QStringLiteral("--date"), QStringLiteral("1.5.2026") });
    QCOMPARE(calendar.exitCode, 0);
    // Uses the persons read after the first export, so the bytes agree only if the second command
    // keeps their UIDs. The date is passed to both sides, as the calendar depends on it.
    QCOMPARE(calendar.out.toUtf8(), calendarOf(exported, settings, makeDate(2026, 5, 1)));
    QVERIFY(calendar.out.contains(u"TRIGGER:-P2D"));
    QVERIFY(calendar.out.contains(u"TRIGGER:-P7D"));
}

void tst_CommandLine::filesCountFromTheStartingDirectory()
{
    const WorkingDirectory start;
    QVERIFY(QDir().mkdir(QStringLiteral("data")));
    // writeRecords() writes to the current directory, so the test enters data for a moment. It
    // must return before the run, or data and osoby.vcf would be looked for one level too deep.
    QVERIFY(QDir::setCurrent(QStringLiteral("data")));
    writeRecords(christmasPersons());
    QVERIFY(QDir::setCurrent(start.path()));

    const Run exported = run({ QStringLiteral("--folder"), QStringLiteral("data"), QStringLiteral("--export-vcard"),
        QStringLiteral("osoby.vcf") });
    QCOMPARE(exported.exitCode, 0);
    // The program works in the folder without entering it.
    QCOMPARE(QDir::currentPath(), start.path());
    AddressBook data(QStringLiteral("data"));
    // The file is expected beside the folder data, not in it: --folder moves the address book but
    // not the paths of exported files.
    QCOMPARE(fileBytes(QDir(start.path()).filePath(QStringLiteral("osoby.vcf"))), vCardsOf(personsToExport(data)));

    QVERIFY(QDir().mkdir(QStringLiteral("copy")));
    const Run imported = run({ QStringLiteral("--folder"), QStringLiteral("copy"), QStringLiteral("--import-vcard"),
        QStringLiteral("osoby.vcf") });
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.out, QStringLiteral("Vizitky: přidáno 7, aktualizováno 0, beze změny 0, odmítnuto 0.\n"));
    // Equal bytes cover more than names and dates: the order of the records and their reminder
    // flags must survive the way through the vCard file as well.
    QCOMPARE(fileBytes(QStringLiteral("copy/database.dat")), fileBytes(QStringLiteral("data/database.dat")));
}

// Rows for choosing the folder of the address book from the arguments and the files lying in the
// starting directory. An empty expected folder means the starting directory itself.
void tst_CommandLine::folderChoice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("startFiles");
    // Relative to the starting directory; "DATA" is the user's data folder.
    QTest::addColumn<QString>("expectedFolder");

    const QStringList window;
    const QStringList reminders { QStringLiteral("--reminders") };
    const QString data = QStringLiteral("DATA");
    QTest::newRow("database.dat keeps the window here") << window << QStringList { dataFileName } << QString();
    QTest::newRow("svatky.txt keeps the window here") << window << QStringList { nameDayFileName } << QString();
    // Only database.dat or svatky.txt keeps the program here; settings without them send it to the
    // user's data folder.
    QTest::newRow("rodokal.kfg alone is no data") << window << QStringList { settingsFileName } << data;
    QTest::newRow("empty folder: window in the data folder") << window << QStringList {} << data;
    QTest::newRow("/p in the data folder") << QStringList { QStringLiteral("/p") } << QStringList {} << data;
    QTest::newRow("command in the data folder") << reminders << QStringList {} << data;
    QTest::newRow("command stays with database.dat") << reminders << QStringList { dataFileName } << QString();
    QTest::newRow("--folder wins over the data here")
        << QStringList { QStringLiteral("--folder"), QStringLiteral("jinde") } << QStringList { dataFileName }
        << QStringLiteral("jinde");
}

void tst_CommandLine::folderChoice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, startFiles);
    QFETCH(QString, expectedFolder);
    const WorkingDirectory start;
    // The contents name their file and start with "own", so a later comparison notices if a
    // delivered file such as svatky.txt has replaced the user's one.
    for (const QString& name : startFiles)
        writeFileBytes(name, "own " + name.toUtf8());
    const QString userFolder = QDir(start.dataHome()).filePath(QStringLiteral("rodokal"));
    // filePath() with an empty name returns the directory itself, which makes the comparison with
    // start.path() further down work.
    const QString expected = expectedFolder == u"DATA" ? userFolder : QDir(start.path()).filePath(expectedFolder);

    const Run result = run(arguments);
    QCOMPARE(result.err, QString());
    // The table mixes commands with window starts, so both codes are valid. Only a window start
    // reports its folder; for a command the files created below show which folder was used.
    QVERIFY(result.exitCode == 0 || result.exitCode == startWindow);
    if (result.exitCode == startWindow)
        QCOMPARE(result.windowFolder, QDir::cleanPath(expected));
    QCOMPARE(QDir::currentPath(), start.path());
    // The starting directory is left as it was.
    for (const QString& name : startFiles)
        QCOMPARE(fileBytes(QDir(start.path()).filePath(name)), "own " + name.toUtf8());
    // When the program stays here, it must not even create the user's folder. The check for
    // delivered files does not apply to this case.
    if (expected == start.path()) {
        QCOMPARE(QFileInfo::exists(userFolder), false);
        return;
    }
    // A folder of the program's own gets the delivered files.
    for (const QString& name : { nameDayFileName, QStringLiteral("rodokal.txt"), QStringLiteral("selected.wav") })
        QCOMPARE(fileBytes(QDir(expected).filePath(name)), fileBytes(QStringLiteral(RODOKAL_DATA_DIR "/") + name));
}

void tst_CommandLine::folderCannotBeMade()
{
    const WorkingDirectory start;
    // A plain file in the place of the parent folder makes creating soubor/data fail whatever
    // rights the user running the test has.
    writeFileBytes(QStringLiteral("soubor"), "no folder");
    const Run result
        = run({ QStringLiteral("--folder"), QStringLiteral("soubor/data"), QStringLiteral("--reminders") });
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err,
        QStringLiteral("rodokal: Složku „%1“ nelze vytvořit.\n")
            .arg(QDir(start.path()).filePath(QStringLiteral("soubor/data"))));
    QCOMPARE(QDir::currentPath(), start.path());
}

// A window start prints nothing and returns startWindow; the folder and the date are left for the
// code that opens the window.
void tst_CommandLine::windowIsPrepared()
{
    const WorkingDirectory start;
    QVERIFY(QDir().mkdir(QStringLiteral("data")));
    const Run result = run({ QStringLiteral("/p"), QStringLiteral("--folder"), QStringLiteral("data"),
        QStringLiteral("--date"), QStringLiteral("24.12.2030") });
    QCOMPARE(result.exitCode, startWindow);
    QCOMPARE(result.out + result.err, QString());
    // The relative name comes back as an absolute path, so it stays valid if the current directory
    // changes later.
    QCOMPARE(result.windowFolder, QDir(start.path()).filePath(QStringLiteral("data")));
    QCOMPARE(QDir::currentPath(), start.path());
    // The date is not part of Run: it has to arrive through the process-wide date source, which
    // cleanup() resets afterwards.
    QCOMPARE(systemDate(), QDate(2030, 12, 24));
}

// Creates a QCoreApplication, so these tests run without a display. The .moc file is included
// after it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// file.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
