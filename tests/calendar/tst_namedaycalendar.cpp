/*
 * Checks how name days are read from a text calendar and looked up by date or by name. The
 * calendar has 31 lines for every month, so a date maps to a line by arithmetic alone, and lines
 * for days that do not exist stay empty in the delivered file. Some tests use that delivered file,
 * others write small made-up ones into a working folder of their own, and one swaps the file layer
 * for a failing one. An unreadable calendar must stay distinct from one that holds no match: the
 * first gives no value, the second an empty list.
 */
#include "calendar/date.h"
#include "calendar/nameday.h"
#include "base/fileerror.h"
#include "base/filesystem.h"
#include "support/workingdirectory.h"

#include <QDate>
#include <QMap>
#include <QTest>

#include <cerrno>
#include <memory>

namespace {

// Twelve blocks of 31 lines. The line of a date is (month - 1) * 31 + day, counted from 1, so 24
// June is 5 * 31 + 24 = 179.
constexpr int calendarLineCount = 372;

Day date(int year, int month, int day)
{
    return makeDate(year, month, day);
}

// A calendar file of `count` CR LF lines, empty but for the given ones (numbered from 1).
QByteArray calendarFile(const QMap<int, QByteArray>& lines, int count = calendarLineCount)
{
    // A number missing from the map gives an empty line. Entries numbered above `count` are
    // dropped silently, so a line past the end has to be appended to the result by the caller.
    QByteArray contents;
    for (int i = 1; i <= count; ++i)
        contents += lines.value(i) + "\r\n";
    return contents;
}

// Every line names its own number, so a wrong line is plain to see.
QByteArray numberedCalendar(int count = calendarLineCount)
{
    // With (month - 1) * 31 + day as the rule, the text "r63" on 1 March proves both the block and
    // the day within it.
    QMap<int, QByteArray> lines;
    for (int i = 1; i <= count; ++i)
        lines.insert(i, "r" + QByteArray::number(i));
    return calendarFile(lines, count);
}

// A file layer on which svatky.txt cannot be opened, or opens and then fails to read.
class UnreadableFile final : public File
{
public:
    // A size above zero keeps the file from looking empty, so a reader has a reason to call read()
    // and meet the error there.
    qint64 size() override { return 100; }
    void read(qint64, char*, qint64) override { throw FileError(QStringLiteral("Input/output error")); }
    void write(qint64, const char*, qint64) override { throw FileError(QStringLiteral("Bad file descriptor")); }
    void truncate(qint64) override {}
    void sync() override {}
    void close() override {}
};

// Replaces the program's file layer for as long as the object lives. With `failOpen` the error
// comes from open(), otherwise from the first read of a file that opened well, so both places
// where reading can break are reached.
class UnreadableFileSystem final : public FileSystem
{
public:
    explicit UnreadableFileSystem(bool failOpen)
        : m_failOpen(failOpen)
    {
        // The object registers its own address, so it must stay in place and outlive every file
        // access made through it.
        setFileSystem(this);
    }
    // Unregistering here keeps later tests from reaching a destroyed object, even when a failed
    // check leaves the test early.
    ~UnreadableFileSystem() override { setFileSystem(nullptr); }
    // A copy would unregister the layer in its destructor while the first object was still meant
    // to be in use.
    UnreadableFileSystem(const UnreadableFileSystem&) = delete;
    UnreadableFileSystem& operator=(const UnreadableFileSystem&) = delete;

    std::unique_ptr<File> open(const QString&, OpenMode) override
    {
        if (m_failOpen)
            throw FileError::fromErrno(EACCES);
        return std::make_unique<UnreadableFile>();
    }
    // Saying that every file exists makes sure a failure comes from opening or reading, not from a
    // check that finds the file missing.
    bool exists(const QString&) override { return true; }
    void rename(const QString&, const QString&) override {}
    void remove(const QString&) override {}
    void syncFolder(const QString&) override {}

private:
    bool m_failOpen;
};

using Kind = DayNames::Kind;

} // namespace

// Lets a column hold a Kind and QFETCH read it back. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(DayNames::Kind)

class TestNameDayCalendar : public QObject
{
    Q_OBJECT

private slots:
    // The `delivered` tests pin the contents of the shipped calendar and change when its names do;
    // the others build their input and pin only the rules.
    void deliveredFile();
    void deliveredNameDayOf_data();
    void deliveredNameDayOf();
    void deliveredNameDaysOfName_data();
    void deliveredNameDaysOfName();

    void readNameDays_data();
    void readNameDays();
    void nameDayOf_data();
    void nameDayOf();
    void shortFile();
    void missingFile();
    void calendarOfTheDataFolder();
    void unreadableFile_data();
    void unreadableFile();

    void nameDaysOfName_data();
    void nameDaysOfName();
    void nameInLine_data();
    void nameInLine();
    void nameAmongEntries_data();
    void nameAmongEntries();
    void deliveredEntriesStayApart();
};

// The calendar is the data folder's, wherever the program was started.
void TestNameDayCalendar::calendarOfTheDataFolder()
{
    // The program's current folder is `start`, while the calendar is put one level below it. Only
    // a lookup that honours the folder it is given can find the file.
    const WorkingDirectory start;
    QVERIFY(QDir().mkdir(QStringLiteral("data")));
    QVERIFY(QFile::copy(QStringLiteral(RODOKAL_DATA_DIR "/svatky.txt"), QStringLiteral("data/svatky.txt")));
    const QString data = QDir(start.path()).filePath(QStringLiteral("data"));
    const Day christmasEve = makeDate(2026, 12, 24);
    QCOMPARE(::nameDayOf(data, christmasEve).text, QStringLiteral("Adam, Eva"));
    // The current folder itself has no calendar, so this fails if the code searches subfolders or
    // remembers the file from the call before.
    QCOMPARE(::nameDayOf(start.path(), christmasEve).kind, DayNames::Kind::NoCalendar);
    QVERIFY(::nameDaysOfName(data, QStringLiteral("Eva")).has_value());
    QVERIFY(!::readNameDays(start.path()).has_value());
}

// Checks the bytes first and the decoded lines afterwards, because a stray line end or Ctrl-Z
// would shift or cut off all the dates behind it and the later checks would then blame the wrong
// line.
void TestNameDayCalendar::deliveredFile()
{
    const WorkingDirectory folder;
    folder.addDataFile(nameDayFileName);
    const QByteArray contents = fileBytes(nameDayFileName);

    // 372 lines, each ended by CR LF, with no other CR or LF and no Ctrl-Z.
    QCOMPARE(contents.count("\r\n"), calendarLineCount);
    QVERIFY(contents.endsWith("\r\n"));
    // With the CR LF pairs taken out, any CR or LF still left is a lone one, which the reader
    // would count as a further line end.
    QByteArray withoutLineEnds = contents;
    withoutLineEnds.replace("\r\n", "");
    QVERIFY(!withoutLineEnds.contains('\r'));
    QVERIFY(!withoutLineEnds.contains('\n'));
    QVERIFY(!withoutLineEnds.contains(char(26)));

    const std::optional<QStringList> lines = ::readNameDays(QDir::currentPath());
    QVERIFY(lines);
    QCOMPARE(lines->size(), calendarLineCount);
    for (int i = 0; i < calendarLineCount; ++i) {
        // The index counts from 0, so the block is i / 31 and the day i % 31, each plus 1. Index
        // 59 gives month 2 and day 29.
        const int month = i / 31 + 1;
        const int day = i % 31 + 1;
        // 2001 is a common year, so 29 February counts as a day that does not exist. That leaves
        // 365 lines with a name and 7 empty ones: three in February and one each in April, June,
        // September and November.
        const bool realDay = QDate::isValid(2001, month, day);
        // Days a month lacks and 29 February hold no name; every real day does.
        QVERIFY2(lines->at(i).isEmpty() != realDay, qPrintable(QStringLiteral("line %1").arg(i + 1)));
        // Windows-1250 decoded: names, no stray control or undecodable characters.
        for (const QChar character : lines->at(i))
            QVERIFY2(character.isLetterOrNumber() || character == u' ' || character == u',' || character == u'.',
                     qPrintable(QStringLiteral("line %1").arg(i + 1)));
    }
}

// 1 March must give the same name in a common and in a leap year, which fails if the line is taken
// from the day of the year.
void TestNameDayCalendar::deliveredNameDayOf_data()
{
    QTest::addColumn<Day>("day");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("names");
    QTest::newRow("1.3. běžný rok") << date(2023, 3, 1) << Kind::Names << "Bedřich";
    QTest::newRow("1.3. přestupný rok") << date(2024, 3, 1) << Kind::Names << "Bedřich";
    QTest::newRow("24.6.") << date(2024, 6, 24) << Kind::Names << "Jan";
    QTest::newRow("24.12.") << date(2024, 12, 24) << Kind::Names << "Adam, Eva";
    QTest::newRow("31.12.") << date(2024, 12, 31) << Kind::Names << "Silvestr";
    QTest::newRow("29.2.") << date(2024, 2, 29) << Kind::LeapDay << "";
    // Days that the civil calendar gives to a holiday instead of a name.
    QTest::newRow("1.1.") << date(2023, 1, 1) << Kind::Holiday << "Nový rok";
    QTest::newRow("6.1.") << date(2023, 1, 6) << Kind::Holiday << "Tři králové";
    QTest::newRow("6.7.") << date(2023, 7, 6) << Kind::Holiday << "Den upálení mistra Jana Husa";
    QTest::newRow("25.12.") << date(2023, 12, 25) << Kind::Holiday << "1. svátek vánoční";
}

void TestNameDayCalendar::deliveredNameDayOf()
{
    QFETCH(Day, day);
    QFETCH(Kind, kind);
    QFETCH(QString, names);
    const WorkingDirectory folder;
    folder.addDataFile(nameDayFileName);
    const DayNames result = ::nameDayOf(QDir::currentPath(), day);
    QCOMPARE(result.kind, kind);
    QCOMPARE(result.text, names);
}

// The results are ready sentences, the day and month followed by the whole line, so a shared day
// also shows the other name. Case and diacritics of the name asked for do not matter.
void TestNameDayCalendar::deliveredNameDaysOfName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("days");
    QTest::newRow("Jan") << "Jan" << QStringList{"24. června Jan"};
    QTest::newRow("Eva") << "Eva" << QStringList{"24. prosince Adam, Eva"};
    QTest::newRow("Bedřich") << "Bedřich" << QStringList{"1. března Bedřich"};
    QTest::newRow("bez diakritiky") << "Bedrich" << QStringList{"1. března Bedřich"};
    QTest::newRow("petr") << "petr" << QStringList{"22. února Petr", "29. června Petr, Pavel"};
    QTest::newRow("PETR") << "PETR" << QStringList{"22. února Petr", "29. června Petr, Pavel"};
    QTest::newRow("Sarka") << "Sarka" << QStringList{"30. června Šárka"};
    QTest::newRow("zdenek") << "zdenek" << QStringList{"23. ledna Zdeněk"};
    QTest::newRow("olivie") << "olivie" << QStringList{"2. října Olívie, Oliver"};
    // Whole entries: not Johana's day for Hana, nor Jan Hus's day for Jana.
    QTest::newRow("hana") << "hana" << QStringList{"15. srpna Hana"};
    QTest::newRow("Jana") << "Jana" << QStringList{"24. května Jana"};
    QTest::newRow("aneta") << "aneta" << QStringList{"17. května Aneta"};
    // Part of a holiday's text finds nothing, and the result is an empty list, not a missing
    // value, because the calendar itself was read.
    QTest::newRow("svátek bez jmen") << "tři krále" << QStringList{};
    QTest::newRow("svátek celý") << "tři králové" << QStringList{"6. ledna Tři králové"};
}

void TestNameDayCalendar::deliveredNameDaysOfName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, days);
    const WorkingDirectory folder;
    folder.addDataFile(nameDayFileName);
    // Comparing with a filled optional checks two things at once: that the calendar was read and
    // that the list is right.
    QCOMPARE(::nameDaysOfName(QDir::currentPath(), name), std::optional<QStringList>(days));
}

// CR LF, a lone CR and a lone LF each end one line. An empty line has to be kept, since dropping
// one would move every later date to the wrong name.
void TestNameDayCalendar::readNameDays_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << QByteArray("A\r\nB\r\n") << QStringList{"A", "B"};
    QTest::newRow("samotné CR") << QByteArray("A\rB\r") << QStringList{"A", "B"};
    QTest::newRow("samotné LF") << QByteArray("A\nB\n") << QStringList{"A", "B"};
    QTest::newRow("smíšené konce") << QByteArray("A\r\nB\rC\nD") << QStringList{"A", "B", "C", "D"};
    // The last line counts even without a line end, yet a line end at the very end adds no empty
    // line after it.
    QTest::newRow("bez konce na konci") << QByteArray("A\r\nB") << QStringList{"A", "B"};
    QTest::newRow("prázdné řádky") << QByteArray("\r\nA\r\n\r\nB\r\n") << QStringList{"", "A", "", "B"};
    // Only CR followed by LF is a pair. In LF CR each character ends a line, so an empty line
    // appears between "A" and "B".
    QTest::newRow("LF CR jsou dva konce") << QByteArray("A\n\rB") << QStringList{"A", "", "B"};
    QTest::newRow("CR CR LF") << QByteArray("A\r\r\nB") << QStringList{"A", "", "B"};
    // Ctrl-Z (0x1a) ends the text: "B" before it is kept, everything behind it is ignored. The
    // literal is split because "C" is a hex digit and would otherwise be read as part of the
    // escape.
    QTest::newRow("Ctrl-Z končí soubor") << QByteArray("A\r\nB\x1a" "C\r\nD\r\n") << QStringList{"A", "B"};
    QTest::newRow("Ctrl-Z na začátku") << QByteArray("\x1a" "A\r\n") << QStringList{};
    QTest::newRow("prázdný soubor") << QByteArray() << QStringList{};
    QTest::newRow("Windows-1250") << QByteArray("\x8a\xe1rka, \xc8" "estm\xedr\r\n")
                                   << QStringList{"Šárka, Čestmír"};
    // Blanks are left in the line as they are; ignoring them is the business of the lookup, not of
    // the reader.
    QTest::newRow("mezery zůstávají") << QByteArray(" A \r\n") << QStringList{" A "};
}

void TestNameDayCalendar::readNameDays()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, lines);
    const WorkingDirectory folder;
    writeFileBytes(nameDayFileName, contents);
    QCOMPARE(::readNameDays(QDir::currentPath()), std::optional<QStringList>(lines));
}

// The expected texts follow from (month - 1) * 31 + day: 28 February is 31 + 28 = 59, 30 April 93
// + 30 = 123 and 31 December 341 + 31 = 372.
void TestNameDayCalendar::nameDayOf_data()
{
    QTest::addColumn<Day>("day");
    QTest::addColumn<QString>("line");

    QTest::newRow("1.1.") << date(2023, 1, 1) << "r1";
    QTest::newRow("31.1.") << date(2023, 1, 31) << "r31";
    QTest::newRow("1.2.") << date(2023, 2, 1) << "r32";
    QTest::newRow("28.2.") << date(2023, 2, 28) << "r59";
    // March starts its own block of 31 lines, whatever February's length.
    QTest::newRow("1.3. běžný rok") << date(2023, 3, 1) << "r63";
    QTest::newRow("1.3. přestupný rok") << date(2024, 3, 1) << "r63";
    QTest::newRow("30.4.") << date(2023, 4, 30) << "r123";
    QTest::newRow("24.6.") << date(2023, 6, 24) << "r179";
    QTest::newRow("31.12.") << date(2023, 12, 31) << "r372";
    QTest::newRow("rok nehraje roli") << date(1901, 12, 31) << "r372";
}

void TestNameDayCalendar::nameDayOf()
{
    QFETCH(Day, day);
    QFETCH(QString, line);
    const WorkingDirectory folder;
    writeFileBytes(nameDayFileName, numberedCalendar());
    const DayNames result = ::nameDayOf(QDir::currentPath(), day);
    QCOMPARE(result.kind, Kind::Names);
    QCOMPARE(result.text, line);

    // 29 February has no names, whatever its line holds.
    QCOMPARE(::nameDayOf(QDir::currentPath(), date(2024, 2, 29)).kind, Kind::LeapDay);
}

// Forty lines reach to 9 February, as 31 + 9 = 40. Later dates have no line and must give Nobody
// instead of reading past the end of the list.
void TestNameDayCalendar::shortFile()
{
    const WorkingDirectory folder;
    writeFileBytes(nameDayFileName, numberedCalendar(40));
    QCOMPARE(::nameDayOf(QDir::currentPath(), date(2023, 2, 9)).text, QStringLiteral("r40"));
    QCOMPARE(::nameDayOf(QDir::currentPath(), date(2023, 2, 10)).kind, Kind::Nobody);
    QCOMPARE(::nameDayOf(QDir::currentPath(), date(2023, 12, 31)).kind, Kind::Nobody);
    QCOMPARE(::nameDaysOfName(QDir::currentPath(), QStringLiteral("r40")), std::optional<QStringList>(QStringList{"9. února r40"}));

    // An empty file is a calendar without names: the lookup by day gives Nobody and the lookup by
    // name an empty list. Only a file that cannot be read gives NoCalendar.
    writeFileBytes(nameDayFileName, QByteArray());
    QCOMPARE(::nameDayOf(QDir::currentPath(), date(2023, 1, 1)).kind, Kind::Nobody);
    QCOMPARE(::nameDaysOfName(QDir::currentPath(), QStringLiteral("Jan")), std::optional<QStringList>(QStringList{}));
}

void TestNameDayCalendar::missingFile()
{
    const WorkingDirectory folder;
    QVERIFY(!::readNameDays(QDir::currentPath()));
    QCOMPARE(::nameDayOf(QDir::currentPath(), date(2023, 1, 1)).kind, Kind::NoCalendar);
    // A missing calendar is reported even on 29 February, not hidden behind its sentence.
    QCOMPARE(::nameDayOf(QDir::currentPath(), date(2024, 2, 29)).kind, Kind::NoCalendar);
    QVERIFY(!::nameDaysOfName(QDir::currentPath(), QStringLiteral("Jan")));
}

void TestNameDayCalendar::unreadableFile_data()
{
    QTest::addColumn<bool>("failOpen");
    QTest::newRow("nelze otevřít") << true;
    QTest::newRow("nelze číst") << false;
}

void TestNameDayCalendar::unreadableFile()
{
    QFETCH(bool, failOpen);
    const WorkingDirectory folder;
    // A good calendar is written before the failing layer is put in, so NoCalendar cannot be
    // explained by a missing file.
    writeFileBytes(nameDayFileName, numberedCalendar());
    // Declared after `folder` and so destroyed before it: the failing layer is gone by the time
    // the working folder is cleaned up.
    const UnreadableFileSystem disk(failOpen);
    QVERIFY(!::readNameDays(QDir::currentPath()));
    QCOMPARE(::nameDayOf(QDir::currentPath(), date(2023, 1, 1)).kind, Kind::NoCalendar);
    QVERIFY(!::nameDaysOfName(QDir::currentPath(), QStringLiteral("r1")));
}

void TestNameDayCalendar::nameDaysOfName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("days");

    QTest::newRow("dva dny v pořadí kalendáře") << "Jan" << QStringList{"5. ledna Jan, Jana", "24. června Jan"};
    QTest::newRow("jméno na konci řádku") << "Jana" << QStringList{"1. ledna Jana", "5. ledna Jan, Jana"};
    QTest::newRow("malá písmena") << "jan" << QStringList{"5. ledna Jan, Jana", "24. června Jan"};
    QTest::newRow("nikde") << "Zbyněk" << QStringList{};
    QTest::newRow("31. den měsíce") << "Marika" << QStringList{"31. ledna Marika"};
    // The placeholder lines are read like any other; only the file keeps them empty.
    QTest::newRow("řádek 29. února") << "Xaver" << QStringList{"29. února Xaver"};
    QTest::newRow("řádek 31. února") << "Ypsilon" << QStringList{"31. února Ypsilon"};
    QTest::newRow("poslední řádek") << "Silvestr" << QStringList{"31. prosince Silvestr"};
    QTest::newRow("za 372. řádkem nic") << "Navíc" << QStringList{};
}

void TestNameDayCalendar::nameDaysOfName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, days);
    const WorkingDirectory folder;
    QByteArray contents = calendarFile({
        {1, "Jana"},
        {5, "Jan, Jana"},
        {31, "Marika"},
        {60, "Xaver"},
        {62, "Ypsilon"},
        {179, "Jan"},
        {372, "Silvestr"},
    });
    contents += "Nav\xed" "c\r\n";
    writeFileBytes(nameDayFileName, contents);
    QCOMPARE(::nameDaysOfName(QDir::currentPath(), name), std::optional<QStringList>(days));
}

// The strict match looks for the name as written, case and accents included, and accepts it only
// where a comma, a blank or the end of the line follows. A hit that fails this does not end the
// search: in "Jana, Jan" the second one counts.
void TestNameDayCalendar::nameInLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("nalezeno");

    QTest::newRow("předpona jiného jména") << "Jan" << "Jana" << false;
    QTest::newRow("první ze dvou") << "Jan" << "Jan, Jana" << true;
    QTest::newRow("druhé ze dvou") << "Jana" << "Jan, Jana" << true;
    QTest::newRow("druhý výskyt končí řádek") << "Jan" << "Jana, Jan" << true;
    QTest::newRow("celý řádek") << "Jan" << "Jan" << true;
    QTest::newRow("následuje mezera") << "Jan" << "Jan Křtitel" << true;
    QTest::newRow("následuje jiný znak") << "Jan" << "Jan. Jana" << false;
    QTest::newRow("velikost písmen") << "jan" << "Jan" << false;
    QTest::newRow("velká písmena") << "JAN" << "Jan" << false;
    QTest::newRow("bez diakritiky") << "Sarka" << "Šárka" << false;
    QTest::newRow("s diakritikou") << "Šárka" << "Šárka" << true;
    // Only the character after the hit is tested, so the end of "Daniela" matches. This is the
    // main difference from nameAmongEntries, where "hana" does not match "Johana".
    QTest::newRow("nic se nežádá před jménem") << "ela" << "Daniela, Ema" << true;
    QTest::newRow("prázdný řádek") << "Jan" << "" << false;
    QTest::newRow("řádek kratší než jméno") << "Jana" << "Jan" << false;
    // The longest name that can match has 30 characters; one of 31 is not found even in a line
    // equal to it.
    QTest::newRow("30 znaků se najde") << QString(30, u'x') << "a, " + QString(30, u'x') << true;
    QTest::newRow("31 znaků se nenajde") << QString(31, u'x') << QString(31, u'x') << false;
}

void TestNameDayCalendar::nameInLine()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    QFETCH(bool, nalezeno);
    QCOMPARE(::nameInLine(name, line), nalezeno);
}

// The forgiving match compares whole entries between commas, ignoring case, accents and blanks
// around them. Accents are dropped on both sides, so "Pétr" finds "Petr" just as "Sarka" finds
// "Šárka".
void TestNameDayCalendar::nameAmongEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("found");

    QTest::newRow("as written") << "Petr" << "Petr" << true;
    QTest::newRow("lower case") << "petr" << "Petr" << true;
    QTest::newRow("upper case") << "PETR" << "Petr" << true;
    QTest::newRow("mixed case") << "pEtR" << "Petr, Pavel" << true;
    QTest::newRow("second entry") << "pavel" << "Petr, Pavel" << true;
    QTest::newRow("no diacritics") << "Sarka" << "Šárka" << true;
    QTest::newRow("lower case, no diacritics") << "sarka" << "Šárka" << true;
    QTest::newRow("upper case with diacritics") << "ŠÁRKA" << "Šárka" << true;
    QTest::newRow("diacritics of the first letter only") << "Čestmir" << "Čestmír" << true;
    QTest::newRow("diacritics where the calendar has none") << "Pétr" << "Petr" << true;
    // Here the accent is a separate character after the "S", so the name must be normalised before
    // its accents are dropped.
    QTest::newRow("combining accents typed") << QStringLiteral("S\u030Carka") << "Šárka" << true;
    QTest::newRow("blanks around the name") << " petr " << "Petr" << true;
    QTest::newRow("without the comma's blank") << "Eva" << "Adam,Eva" << true;
    QTest::newRow("a holiday as a whole") << "nový rok" << "Nový rok" << true;
    QTest::newRow("prefix of a name") << "Jan" << "Jana" << false;
    QTest::newRow("end of a name") << "hana" << "Johana" << false;
    QTest::newRow("end of a name with diacritics") << "aneta" << "Žaneta" << false;
    QTest::newRow("a word inside a holiday") << "Jana" << "Den upálení mistra Jana Husa" << false;
    QTest::newRow("a longer name") << "Janička" << "Jana" << false;
    QTest::newRow("another letter") << "Petra" << "Petr" << false;
    QTest::newRow("empty name") << "" << "Petr" << false;
    // Once trimmed, the name is as empty as the line; equality alone would call that a match, so
    // an empty name has to be refused first.
    QTest::newRow("only blanks") << "  " << "" << false;
    QTest::newRow("empty line") << "Petr" << "" << false;
}

void TestNameDayCalendar::nameAmongEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    QFETCH(bool, found);
    QCOMPARE(::nameAmongEntries(name, line), found);
}

// The forgiving lookup relies on this property of the data. If two entries differed only in case
// or accents, asking for one would also return the other's day, whose line does not contain the
// entry as written.
void TestNameDayCalendar::deliveredEntriesStayApart()
{
    // Looked up forgivingly, every entry of the delivered calendar finds its
    // own days and no other entry's: case and diacritics make no two equal.
    const WorkingDirectory folder;
    folder.addDataFile(nameDayFileName);
    const std::optional<QStringList> lines = ::readNameDays(QDir::currentPath());
    QVERIFY(lines);
    for (const QString& line : *lines) {
        // Skipping empty parts passes over the placeholder lines, which would otherwise ask for an
        // empty name.
        for (const QString& entry : line.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            for (const DayWithName& day : ::daysWithName(*lines, entry, NameMatch::Forgiving))
                QVERIFY2(day.line.split(QStringLiteral(", ")).contains(entry),
                         qPrintable(entry + QStringLiteral(" found in ") + day.line));
        }
    }
}

// Runs the tests with a plain core application, so they need no display. The generated moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestNameDayCalendar)
#include "tst_namedaycalendar.moc"
