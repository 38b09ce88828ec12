/*
 * Runs the rodokal program and checks the PDF files it writes: a calendar of a year on one page or
 * with a page per month, and a list of persons. init() fills a new working folder with the persons
 * and the small name-day calendar of the fixture. A test then calls rodokal() with folderOptions()
 * and its own options, checks the exit code and reads the PDF back through pdfText(). The refused
 * cases compare the error output instead and see that no PDF is left behind.
 */
#include "builtprogram.h"
#include "calendarfixture.h"
#include "pdftext.h"

#include "yearcalendar/calendarwords.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {
// The date stands in for today: it gives the calendar its year when --year is left out, and the
// list the day for which ages are counted.
QStringList folderOptions()
{
    return { QStringLiteral("--folder"), QDir::currentPath(), QStringLiteral("--date"), QStringLiteral("31.12.2026") };
}

struct DayOfName {
    QString name;
    QList<int> months;
};

// Who stands in which months of 2026, by birthday or by name day.
const std::vector<DayOfName>& namesOf2026()
{
    // Leona, born on 29 February, stays in month 2 though 2026 is no leap year; her name day adds
    // month 3. Bedřich has both his days on 1 March, so he has one month. Silvestr, born in 2030,
    // is left out, which lets monthPerPage() use the table for 2030 too and check him separately.
    static const std::vector<DayOfName> names {
        { QStringLiteral("Přestupná Leona"), { 2, 3 } },
        { QStringLiteral("Únorový Roman"), { 2 } },
        { QStringLiteral("Březnový Bedřich"), { 3 } },
        { QStringLiteral("Štědrý Adam"), { 12 } },
        { QStringLiteral("Bezdatá Eva"), { 12 } },
        { QStringLiteral("Novoroční Ivan"), { 1, 12 } },
    };
    return names;
}
} // namespace

class tst_CalendarPdf : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void yearOnOnePage();
    void monthPerPage();
    void crowdedDayShowsItsCount();
    void listInTheShownOrder();
    void refusedOutput_data();
    void refusedOutput();

private:
    std::unique_ptr<WorkingDirectory> m_folder;
};

void tst_CalendarPdf::init()
{
    // Must come before the two writers, which are given no folder and so rely on the current one.
    m_folder = std::make_unique<WorkingDirectory>();
    writePersons(calendarPersons());
    writeCalendarFile();
}

void tst_CalendarPdf::cleanup()
{
    m_folder.reset();
}

void tst_CalendarPdf::yearOnOnePage()
{
    const Finished finished = rodokal(folderOptions() << QStringLiteral("--calendar-pdf") << QStringLiteral("rok.pdf"));
    QCOMPARE(finished.exitCode, 0);
    const QString text = pdfText(QStringLiteral("rok.pdf"));
    QVERIFY2(text.startsWith(QStringLiteral("2026 ")), qPrintable(text.left(80)));
    for (int month = 1; month <= 12; ++month)
        QVERIFY2(text.contains(monthTitle(month)), qPrintable(monthTitle(month)));
    for (const DayOfName& name : namesOf2026())
        QVERIFY2(text.contains(name.name), qPrintable(name.name));
    QVERIFY(!text.contains(QStringLiteral("Budoucí Silvestr")));
    QVERIFY(text.contains(QStringLiteral("Nový rok")));
    QVERIFY(!text.contains(QStringLiteral("Zástupce")));
    QVERIFY(!QFileInfo::exists(QStringLiteral(".rok.pdf.rodokal-tmp")));
}

void tst_CalendarPdf::monthPerPage()
{
    const Finished finished = rodokal(folderOptions()
        << QStringLiteral("--calendar-pdf") << QStringLiteral("mesice.pdf") << QStringLiteral("--year")
        << QStringLiteral("2030") << QStringLiteral("--month-pages"));
    QCOMPARE(finished.exitCode, 0);
    // pdftotext fails when the first page lies past the end, so this shows that there is no page
    // 13; the loop then reads pages 1 to 12.
    QVERIFY(pdfText(QStringLiteral("mesice.pdf"), 13, 13).startsWith(QStringLiteral("(pdftotext failed")));
    for (int month = 1; month <= 12; ++month) {
        const QString page = pdfText(QStringLiteral("mesice.pdf"), month, month);
        QVERIFY2(page.startsWith(QStringLiteral("%1 2030").arg(monthTitle(month))), qPrintable(page.left(60)));
        // The comparison works both ways: a name must stand on the pages of its months and be
        // absent from the others, so Leona is wanted on pages 2 and 3 alone.
        for (const DayOfName& name : namesOf2026())
            QVERIFY2(page.contains(name.name) == name.months.contains(month),
                qPrintable(QStringLiteral("%1 on page %2").arg(name.name).arg(month)));
        QCOMPARE(page.contains(QStringLiteral("Budoucí Silvestr")), month == 12);
    }
}

void tst_CalendarPdf::crowdedDayShowsItsCount()
{
    std::vector<PersonSpec> persons;
    for (int i = 0; i < 5000; ++i)
        persons.push_back(
            person(QStringLiteral("Eva"), QStringLiteral("Vánoční%1").arg(i), QStringLiteral("24.12.1990")));
    writePersons(persons);
    for (const bool monthPages : { false, true }) {
        QStringList arguments = folderOptions() << QStringLiteral("--calendar-pdf") << QStringLiteral("davy.pdf");
        if (monthPages)
            arguments << QStringLiteral("--month-pages");
        QCOMPARE(rodokal(arguments).exitCode, 0);
        const QString page = pdfText(QStringLiteral("davy.pdf"), monthPages ? 12 : 1, monthPages ? 12 : 1);
        // The first names that fit, in file order, then the count of the others.
        QVERIFY(page.contains(QStringLiteral("Vánoční0 Eva")));
        // How many names fit depends on the layout, so the count is read from the page. The
        // pattern accepts 4900 to 4999 hidden names: «+4990» gives shown = 10, meaning Vánoční0 to
        // Vánoční9, and Vánoční10 must be absent.
        static const QRegularExpression rest(QStringLiteral("\\+(49\\d\\d)\\b"));
        const QRegularExpressionMatch match = rest.match(page);
        QVERIFY2(match.hasMatch(), qPrintable(page.right(300)));
        const int shown = 5000 - match.captured(1).toInt();
        QVERIFY(shown >= 2);
        QVERIFY(!page.contains(QStringLiteral("Vánoční%1 Eva").arg(shown)));
        // The page of a month writes each name whole but the one beside «+N»,
        // which may be shortened to leave it room.
        if (monthPages) {
            for (int i = 0; i < shown - 1; ++i)
                QVERIFY2(page.contains(QStringLiteral("Vánoční%1 Eva").arg(i)), qPrintable(QString::number(i)));
            // The lookahead allows the first name to be cut off but not the number: for shown = 10
            // it wants «Vánoční9» with no further digit.
            QVERIFY(page.contains(QRegularExpression(QStringLiteral("Vánoční%1(?!\\d)").arg(shown - 1))));
        }
    }
}

void tst_CalendarPdf::listInTheShownOrder()
{
    const Finished finished = rodokal(folderOptions() << QStringLiteral("--list-pdf") << QStringLiteral("seznam.pdf"));
    QCOMPARE(finished.exitCode, 0);
    // Layout mode keeps the cells of a table row together, so a row can be searched for as one
    // text. In Ivan's row 76 is his age, 2026 - 1950.
    const QString text = pdfText(QStringLiteral("seznam.pdf"), 0, 0, true);
    QVERIFY2(text.startsWith(QStringLiteral("Seznam osob (7), 31.12.2026")), qPrintable(text.left(60)));
    // By name, as the list first shows them, with the collation's «Š» after «S».
    const QStringList order { QStringLiteral("Bezdatá Eva"), QStringLiteral("Březnový Bedřich"),
        QStringLiteral("Budoucí Silvestr"), QStringLiteral("Novoroční Ivan 1.1.1950 76 24.12."),
        QStringLiteral("Přestupná Leona 29.2.1984 42 22.3."), QStringLiteral("Štědrý Adam 24.12."),
        QStringLiteral("Únorový Roman") };
    // indexOf() gives -1 for a row that is not there, which is not above this start value either,
    // so a missing row fails just as a misplaced one does.
    qsizetype previous = -1;
    for (const QString& row : order) {
        const qsizetype at = text.indexOf(row);
        QVERIFY2(at > previous, qPrintable(row));
        previous = at;
    }
    QVERIFY(text.contains(QStringLiteral("Strana 1 z 1")));
}

void tst_CalendarPdf::refusedOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    // This row and the next give the end of the message, as the path before it depends on the
    // working folder.
    QTest::newRow("no such folder") << QStringList { QStringLiteral("--calendar-pdf"), QStringLiteral("chybi/rok.pdf") }
                                    << QStringLiteral("chybi/rok.pdf“ nelze zapsat: soubor neexistuje\n");
    QTest::newRow("a folder") << QStringList { QStringLiteral("--list-pdf"), QStringLiteral("slozka") }
                              << QStringLiteral("/slozka“ nelze zapsat: je to složka\n");
    QTest::newRow("year 0") << QStringList { QStringLiteral("--calendar-pdf"), QStringLiteral("rok.pdf"),
        QStringLiteral("--year"), QStringLiteral("0") }
                            << QStringLiteral("rodokal: chybný rok „0“, zadejte rok od 1 do 9999\n");
    // The limits are inclusive, so 0 and 10000 are the nearest refused years. This row also puts
    // the year first and joins it with an equals sign.
    QTest::newRow("year 10000") << QStringList { QStringLiteral("--year=10000"), QStringLiteral("--calendar-pdf"),
        QStringLiteral("rok.pdf") }
                                << QStringLiteral("rodokal: chybný rok „10000“, zadejte rok od 1 do 9999\n");
}

void tst_CalendarPdf::refusedOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    QVERIFY(QDir().mkdir(QStringLiteral("slozka")));
    const Finished finished = rodokal(folderOptions() + arguments);
    QCOMPARE(finished.exitCode, 1);
    QVERIFY2(finished.err.endsWith(err), qPrintable(finished.err));
    QCOMPARE(finished.out, QString());
    // Hidden entries are listed so that a leftover such as .rok.pdf.rodokal-tmp would show up. The
    // listing does not enter subfolders, hence the separate look into slozka.
    QStringList after = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Opening the book may leave its lock and index; never a PDF or a part of one.
    for (const QString& name : after)
        QVERIFY2(!name.contains(QStringLiteral("pdf")), qPrintable(name));
    QVERIFY(QDir(QStringLiteral("slozka")).isEmpty());
}

QTEST_GUILESS_MAIN(tst_CalendarPdf)
#include "tst_calendarpdf.moc"
