/*
 * Turns the argument list into one CommandLine value, or into an Invalid one with a message and an
 * exit code. The parser goes through the words once, left to right, with a shared position that
 * moves on when an option takes its value from the next word. Options may come in any order, so
 * while reading it only stores values and remembers how each option was written. Which options
 * belong together is checked at the end, when the command is known. The first failure ends the
 * reading, so its message is the one reported.
 */
#include "cli/commandline.h"

#include "calendar/datetext.h"
#include "version.h"

#include <algorithm>
#include <array>

namespace {
using Command = CommandLine::Command;

// One row ties an option's name to its command.
struct CommandOption {
    // Written without dashes, because the reader strips one or two before comparing: «-sync» and
    // «--sync» are the same.
    QStringView name;
    Command command;
};

// Names are compared whole, so the order of rows does not matter. A new command that takes a value
// must also be listed in `takesValue` in readCommand().
constexpr std::array commandOptions {
    CommandOption { u"help", Command::Help },
    CommandOption { u"version", Command::Version },
    CommandOption { u"reminders", Command::Reminders },
    CommandOption { u"import-vcard", Command::ImportVCard },
    CommandOption { u"export-vcard", Command::ExportVCard },
    CommandOption { u"export-ics", Command::ExportIcs },
    CommandOption { u"calendar-pdf", Command::CalendarPdf },
    CommandOption { u"list-pdf", Command::ListPdf },
    CommandOption { u"add-carddav", Command::AddCardDav },
    CommandOption { u"sync", Command::Sync },
    CommandOption { u"remove-carddav", Command::RemoveCardDav },
};

// Qt's options for every window program (QGuiApplication, QApplication);
// they reach Qt untouched.
constexpr std::array qtOptionsWithValue { u"platform", u"platformpluginpath", u"platformtheme", u"plugin",
    u"qwindowgeometry", u"qwindowtitle", u"qwindowicon", u"style", u"stylesheet", u"session", u"display", u"geometry",
    u"title", u"name" };
// Qt's X11 -sync is left out: --sync is ours.
constexpr std::array qtSwitches { u"reverse", u"widgetcount", u"nograb", u"dograb" };

// A template because the two Qt lists have different lengths and so different types.
template <typename Array> bool contains(const Array& names, QStringView name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

QString quoted(const QString& text)
{
    return QStringLiteral("„%1“").arg(text);
}

// Serves a single parse() call: position and remembered words are not reset. It keeps only a
// reference to the arguments, so the list must outlive it.
class Parser {
public:
    explicit Parser(const QStringList& arguments)
        : m_arguments(arguments)
    {
    }

    CommandLine parse()
    {
        // «/p» counts only as the first argument; later it is an ordinary stray word. It sets no
        // command, only the command word, which is enough for setCommand() to refuse a second one.
        if (!m_arguments.isEmpty() && m_arguments.first() == u"/p") {
            m_commandWord = QStringLiteral("/p");
            m_position = 1;
        }
        // Stopping at Invalid keeps a later mistake from replacing the first message.
        while (m_position < m_arguments.size() && m_result.command != Command::Invalid)
            readArgument();
        if (m_result.command != Command::Invalid)
            finish();
        return m_result;
    }

private:
    void readArgument()
    {
        // The position moves before the word is handled, so the readers below find the following
        // argument there.
        const QString argument = m_arguments[m_position++];
        if (argument == u"--") {
            // A lone «-» is too short to be an option and falls through to the stray words, unless
            // a command has already taken it as its file.
            readEndOfOptions();
        } else if (argument.size() > 1 && argument.startsWith(u'-')) {
            readOption(argument);
        } else if (m_strayArgument.isEmpty()) {
            // Only the first stray word is kept, as the message names just one.
            m_strayArgument = argument;
        }
    }

    void readEndOfOptions()
    {
        // After «--» the rest are files even when they begin with a dash: «--import-vcard --
        // -a.vcf» reads the file «-a.vcf».
        if (m_result.command == Command::ImportVCard) {
            m_result.inputFiles += m_arguments.mid(m_position);
            // Moving to the end stops the loop in parse(), so nothing after «--» is read as an
            // option.
            m_position = m_arguments.size();
        } else if (m_position < m_arguments.size()) {
            // Without an import command the words after «--» are stray ones, and an earlier stray
            // word stays the one reported.
            if (m_strayArgument.isEmpty())
                m_strayArgument = m_arguments[m_position];
            m_position = m_arguments.size();
        }
    }

    void readOption(const QString& argument)
    {
        // Split at the first «=»: «--year=2026» gives `written` «--year», `name` «year» and
        // `attached` «2026». `name` is a view into `written`, which must live as long.
        const QString written = argument.section(u'=', 0, 0);
        const QStringView name = QStringView(written).sliced(written.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = argument.indexOf(u'=');
        // «--folder=» attaches an empty text, which is a value; only a missing «=» means that none
        // was attached.
        const std::optional<QString> attached
            = equals < 0 ? std::nullopt : std::optional<QString>(argument.sliced(equals + 1));

        for (const CommandOption& option : commandOptions) {
            if (name == option.name) {
                readCommand(written, option.command, attached);
                return;
            }
        }
        if (name == u"month-pages") {
            if (attached)
                fail(QStringLiteral("volba %1 nemá hodnotu").arg(quoted(written)));
            m_result.monthPages = true;
            // Shared with --year: finish() names whichever of the two was written last.
            m_calendarWord = written;
            return;
        }
        if (name == u"publish-calendar" || name == u"no-publish-calendar") {
            readCalendarSwitch(written, name == u"publish-calendar", attached);
            return;
        }
        if (name == u"force") {
            // The word is kept besides the flag because finish() needs it for the message when the
            // command is not a sync.
            m_forceWord = written;
            m_result.force = true;
            return;
        }
        if (name == u"folder" || name == u"date" || name == u"vcard-version" || name == u"year" || name == u"user"
            || name == u"address-book" || name == u"accept-certificate") {
            // An empty result means that the failure is already recorded, so nothing more is done
            // here.
            const std::optional<QString> value = valueOf(written, attached);
            if (!value)
                return;
            // The three account options share one check in finish(), so they share one remembered
            // word. The nested choice selects the member that receives the value.
            if (name == u"user" || name == u"address-book" || name == u"accept-certificate") {
                m_accountWord = written;
                (name == u"user"             ? m_result.userName
                        : name == u"address-book" ? m_result.addressBook
                                                  : m_result.acceptedCertificate)
                    = *value;
            } else if (name == u"folder")
                m_result.folder = *value;
            else if (name == u"date")
                readDate(*value);
            else if (name == u"year")
                readYear(written, *value);
            else
                readVersion(written, *value);
            return;
        }
        // The value of a Qt option is stepped over, otherwise «fusion» in «-style fusion» would be
        // a stray word. With «-style=fusion» there is nothing to skip.
        if (contains(qtOptionsWithValue, name)) {
            if (!attached && m_position < m_arguments.size())
                ++m_position;
            return;
        }
        if (contains(qtSwitches, name))
            return;
        fail(QStringLiteral("neznámá volba %1").arg(quoted(written)));
    }

    void readCommand(const QString& written, Command command, const std::optional<QString>& attached)
    {
        // For these commands a value may be attached or follow as the next word; the others refuse
        // an attached one.
        const bool takesValue = command == Command::ImportVCard || command == Command::ExportVCard
            || command == Command::ExportIcs || command == Command::CalendarPdf || command == Command::ListPdf
            || command == Command::AddCardDav;
        if (!takesValue && attached) {
            fail(QStringLiteral("volba %1 nemá hodnotu").arg(quoted(written)));
            return;
        }
        // These two bypass setCommand(), so they do not clash with another command. finish() puts
        // them in place of whatever command was read.
        if (command == Command::Help || command == Command::Version) {
            // Asked for help, the user gets it whatever else is written.
            m_help = m_help || command == Command::Help;
            m_version = m_version || command == Command::Version;
            return;
        }
        if (!setCommand(written, command))
            return;
        if (command == Command::ImportVCard) {
            // «--import-vcard=a.vcf b.vcf -» gives three inputs: the attached one, then each
            // following word up to the next option. Having none is no error yet, since files may
            // still come after «--».
            if (attached)
                m_result.inputFiles.append(*attached);
            while (m_position < m_arguments.size() && !isOption(m_arguments[m_position]))
                m_result.inputFiles.append(m_arguments[m_position++]);
        } else if (takesValue) {
            // For --add-carddav the value is the server address, for the others the output file. A
            // missing value has already been reported by valueOf().
            if (const std::optional<QString> value = valueOf(written, attached))
                (command == Command::AddCardDav ? m_result.serverUrl : m_result.output) = *value;
        }
    }

    void readCalendarSwitch(const QString& written, bool publish, const std::optional<QString>& attached)
    {
        // Repeating the same switch is allowed; only the opposite one clashes.
        if (m_result.publishCalendar && *m_result.publishCalendar != publish) {
            fail(QStringLiteral("volby %1 a %2 nelze zadat zároveň").arg(quoted(m_calendarSwitchWord), quoted(written)));
            return;
        }
        if (!publish && attached) {
            fail(QStringLiteral("volba %1 nemá hodnotu").arg(quoted(written)));
            return;
        }
        m_calendarSwitchWord = written;
        m_result.publishCalendar = publish;
        // The address is optional, so it is taken only after «=». In «--publish-calendar /kal/»
        // the second word is a stray one, which finish() then refuses.
        if (attached)
            m_result.calendarHref = *attached;
    }

    // A lone «-» is not an option, so it can stand among the files as standard input.
    static bool isOption(const QString& argument) { return argument.size() > 1 && argument.startsWith(u'-'); }

    bool setCommand(const QString& written, Command command)
    {
        // The same command may be repeated. «/p» is tested by its word because it leaves the
        // command unchanged, so comparing commands alone could miss the clash.
        if (!m_commandWord.isEmpty() && (m_result.command != command || m_commandWord == u"/p")) {
            fail(QStringLiteral("volby %1 a %2 nelze zadat zároveň").arg(quoted(m_commandWord), quoted(written)));
            return false;
        }
        m_result.command = command;
        m_commandWord = written;
        return true;
    }

    // Gives the attached value or uses up the next word. An empty optional means that fail() has
    // been called.
    std::optional<QString> valueOf(const QString& written, const std::optional<QString>& attached)
    {
        if (attached)
            return attached;
        // The next word is taken whatever it looks like, which lets «-» stand for standard output
        // in «--export-ics -».
        if (m_position < m_arguments.size())
            return m_arguments[m_position++];
        fail(QStringLiteral("u volby %1 chybí hodnota").arg(quoted(written)));
        return std::nullopt;
    }

    void readDate(const QString& text)
    {
        // An unreadable date leaves the optional empty, and that is what marks the error.
        m_result.workingDate = parseDate(text);
        if (!m_result.workingDate)
            failValue(
                QStringLiteral("chybné datum %1, zadejte den, měsíc a rok, například 24.12.2026").arg(quoted(text)));
    }

    void readVersion(const QString& written, const QString& text)
    {
        // Remembered so that finish() can refuse the option without --export-vcard.
        m_versionWord = written;
        if (text == u"4.0")
            m_result.vcardVersion = VCardWriter::Version::Version40;
        else if (text == u"3.0")
            m_result.vcardVersion = VCardWriter::Version::Version30;
        else
            failValue(QStringLiteral("neznámá verze vCard %1, zadejte 3.0 nebo 4.0").arg(quoted(text)));
    }

    void readYear(const QString& written, const QString& text)
    {
        m_calendarWord = written;
        bool number = false;
        const int year = text.trimmed().toInt(&number);
        // `number` is false for text that is no number and for one too large for an int. The range
        // then refuses 0 and 10000, while 1 and 9999 pass.
        if (number && year >= 1 && year <= 9999)
            m_result.year = year;
        else
            failValue(QStringLiteral("chybný rok %1, zadejte rok od 1 do 9999").arg(quoted(text)));
    }

    // Runs once all words are read. The checks form one chain, so at most one error is reported
    // and their order decides which.
    void finish()
    {
        // Switching the calendar is a sync of its own.
        if (!m_calendarSwitchWord.isEmpty() && m_result.command == Command::StartWindow && m_commandWord.isEmpty())
            m_result.command = Command::Sync;
        // Help comes before version and both before the checks, so «--help --force» shows the help
        // instead of complaining about --force.
        if (m_help) {
            m_result.command = Command::Help;
        } else if (m_version) {
            m_result.command = Command::Version;
        } else if (m_result.command == Command::ImportVCard && m_result.inputFiles.isEmpty()) {
            // Checked only here, because files can come attached, as following words or after
            // «--».
            fail(QStringLiteral("u volby %1 chybí soubor").arg(quoted(m_commandWord)));
        } else if (!m_versionWord.isEmpty() && m_result.command != Command::ExportVCard) {
            fail(QStringLiteral("volba %1 platí jen s volbou „--export-vcard“").arg(quoted(m_versionWord)));
        } else if (!m_calendarWord.isEmpty() && m_result.command != Command::CalendarPdf) {
            fail(QStringLiteral("volba %1 platí jen s volbou „--calendar-pdf“").arg(quoted(m_calendarWord)));
        } else if (m_result.command == Command::AddCardDav && m_result.userName.isEmpty()) {
            // An empty name, as in «--user=», counts as missing too.
            fail(QStringLiteral("u volby %1 chybí volba „--user“").arg(quoted(m_commandWord)));
        } else if (!m_accountWord.isEmpty() && m_result.command != Command::AddCardDav) {
            fail(QStringLiteral("volba %1 platí jen s volbou „--add-carddav“").arg(quoted(m_accountWord)));
        } else if (!m_forceWord.isEmpty() && m_result.command != Command::Sync) {
            fail(QStringLiteral("volba %1 platí jen s volbou „--sync“").arg(quoted(m_forceWord)));
        } else if (!m_calendarSwitchWord.isEmpty() && m_result.command != Command::Sync) {
            fail(QStringLiteral("volba %1 platí jen s volbou „--sync“").arg(quoted(m_calendarSwitchWord)));
        } else if (!m_strayArgument.isEmpty() && m_result.command != Command::StartWindow) {
            // The main window ignores stray words, but in a command one is likely a mistyped
            // value, so «--sync abc» is refused.
            fail(QStringLiteral("nečekaný argument %1").arg(quoted(m_strayArgument)));
        }
    }

    // Setting Invalid is also what ends the loop in parse() and skips finish(). The code is 2 for
    // a wrong use of options, the default here.
    void fail(const QString& message, int exitCode = 2)
    {
        m_result.command = Command::Invalid;
        m_result.error = message;
        m_result.errorExitCode = exitCode;
    }

    // An option that is known but has a bad value gives 1, as the usage text promises.
    void failValue(const QString& message) { fail(message, 1); }

    const QStringList& m_arguments;
    // Index of the next argument not read yet.
    qsizetype m_position = 0;
    CommandLine m_result;
    // How the command was written ("--import-vcard", "/p"), for the messages.
    QString m_commandWord;
    // This and the other remembered words are empty while their option has not been seen; finish()
    // relies on that.
    QString m_versionWord;
    // --year or --month-pages as written.
    QString m_calendarWord;
    // The last written of --user, --address-book and --accept-certificate.
    QString m_accountWord;
    QString m_forceWord;
    QString m_calendarSwitchWord;
    // The first word that is neither an option nor a value of one: the
    // window passes over such words, a command does not.
    QString m_strayArgument;
    // Kept apart from the command, so that asking for help or the version does not count as a
    // second command.
    bool m_help = false;
    bool m_version = false;
};
} // namespace

// The parser lives only within this expression, so its reference to `arguments` stays valid, and
// the result is returned by value.
CommandLine parseCommandLine(const QStringList& arguments)
{
    return Parser(arguments).parse();
}

// Written by hand, not built from the option tables, so a new or changed option must be entered
// here as well. The exit codes in its last line are those set by fail() and failValue().
QString usageText()
{
    return QStringLiteral("Použití: rodokal [/p] [VOLBY]\n"
                          "Adresář narozenin a jmenin. Bez voleb otevře hlavní okno.\n"
                          "\n"
                          "  /p                       jen připomenutí po přihlášení (jen jako první argument)\n"
                          "  --folder SLOŽKA          pracuje se soubory ve SLOŽCE\n"
                          "  --date D.M.RRRR          počítá s tímto dnem jako s dneškem\n"
                          "  --reminders              vypíše blížící se narozeniny a svátky a skončí\n"
                          "  --import-vcard SOUBOR... přidá osoby ze souborů vCard (- je standardní vstup)\n"
                          "  --export-vcard SOUBOR|-  zapíše všechny osoby jako vCard (- je standardní výstup)\n"
                          "  --vcard-version 3.0|4.0  verze vCard pro --export-vcard (obvykle 4.0)\n"
                          "  --export-ics SOUBOR|-    zapíše narozeniny a svátky jako kalendář iCalendar\n"
                          "  --calendar-pdf SOUBOR    zapíše roční kalendář narozenin a svátků jako PDF\n"
                          "  --year RRRR              rok kalendáře pro --calendar-pdf (obvykle letošní)\n"
                          "  --month-pages            kalendář po měsících, každý na jedné stránce\n"
                          "  --list-pdf SOUBOR        zapíše seznam osob jako PDF\n"
                          "  --add-carddav URL --user JMÉNO [--address-book ADRESA] [--accept-certificate OTISK]\n"
                          "                           nastaví účet CardDAV (heslo ze standardního vstupu\n"
                          "                           nebo z terminálu) a vypíše nalezené adresáře\n"
                          "  --sync [--force]         synchronizuje osoby s účtem CardDAV (--force dovolí\n"
                          "                           smazat víc než polovinu osob jedné strany)\n"
                          "  --publish-calendar[=ADRESA]\n"
                          "                           s --sync zveřejňuje narozeniny a svátky v kalendáři\n"
                          "                           «Narozeniny a svátky» na serveru (nebo v kalendáři\n"
                          "                           na ADRESE) při této i každé další synchronizaci\n"
                          "  --no-publish-calendar    zveřejňování vypne a události Rodokalu ze serveru odebere\n"
                          "  --remove-carddav         zapomene účet CardDAV a jeho heslo\n"
                          "  --help                   vypíše tento návod a skončí\n"
                          "  --version                vypíše verzi programu a skončí\n"
                          "\n"
                          "Návratová hodnota: 0 bez chyby, 1 při chybě souboru nebo hodnoty, 2 při chybné volbě.\n");
}

QString versionText()
{
    // The version must be a macro with a string literal, since the two literals are joined at
    // compile time.
    return QStringLiteral("rodokal " RODOKAL_VERSION);
}
