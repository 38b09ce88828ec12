/*
 * Runs the built program with whole command lines and compares exit code, standard output and
 * standard error with the exact expected text. Expected values come partly from the program's own
 * code linked into the test, such as usageText() and buildReminders(), so that wording is not
 * copied here. Each test enters a WorkingDirectory, and most also check which files the command
 * left or changed. The last test runs two writers against one folder and relies on a strict order
 * of lock, wait message, write and release.
 */
#include "builtprogram.h"
#include "cli/commandline.h"
#include "support/currentbook.h"
#include "exchange/personimport.h"
#include "reminderpersons.h"
#include "reminders/reminders.h"
#include "calendar/datetext.h"
#include "version.h"

#include "base/filesystem.h"
#include "store/addressbook.h"
#include "store/filenames.h"

#include <QDir>
#include <QTest>

class tst_RodokalCommands : public QObject {
    Q_OBJECT

private slots:
    void exitCodes_data();
    void exitCodes();
    void remindersAsTheReminderCodeGivesThem();
    void importOfAnUnreadableFile();
    void importPrintsTheSummary();
    void secondImportWaitsForTheFirstAndMerges();
};

void tst_RodokalCommands::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("help") << QStringList { "--help" } << 0 << usageText() << "";
    QTest::newRow("version") << QStringList { "--version" } << 0 << "rodokal " RODOKAL_VERSION "\n"
                             << "";
    // A command line that cannot be understood ends with 2 and the usage text after the message.
    // The row with the wrong date ends with 1 and the message alone.
    QTest::newRow("unknown option") << QStringList { "--importuj" } << 2 << ""
                                    << "rodokal: neznámá volba „--importuj“\n\n" + usageText();
    QTest::newRow("option without its value") << QStringList { "--export-ics" } << 2 << ""
                                              << "rodokal: u volby „--export-ics“ chybí hodnota\n\n" + usageText();
    // 2026 is not a leap year, so this day does not exist although its form is right.
    QTest::newRow("no date") << QStringList { "--reminders", "--date", "29.2.2026" } << 1 << ""
                             << "rodokal: chybné datum „29.2.2026“, zadejte den, měsíc a rok, například 24.12.2026\n";
}

void tst_RodokalCommands::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const WorkingDirectory folder;
    const Finished finished = rodokal(arguments);
    // The error text is compared first, because on a failure it tells more than a differing exit
    // code.
    QCOMPARE(finished.err, err);
    QCOMPARE(finished.out, out);
    QCOMPARE(finished.exitCode, exitCode);
    // None of these commands may create a file or a folder where it was started.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

void tst_RodokalCommands::remindersAsTheReminderCodeGivesThem()
{
    const WorkingDirectory start;
    QVERIFY(QDir().mkdir(QStringLiteral("data")));
    QVERIFY(QDir::setCurrent(QStringLiteral("data")));
    writeRecords(christmasPersons());
    const QByteArray before = fileBytes(dataFileName);

    for (const char* date : { "20.12.2026", "28.6.2026" }) {
        QString expected;
        // The expected lines are built in this process from the same persons and from default
        // settings. The program has to arrive at them from a folder that holds the data file and
        // no settings file.
        for (const ReminderLine& line :
            buildReminders(christmasPersons(), *parseDate(QString::fromLatin1(date)), Settings {}).lines)
            expected += line.text + u'\n';
        const Finished finished = rodokal({ QStringLiteral("--date"), QLatin1String(date), QStringLiteral("--folder"),
            QDir::currentPath(), QStringLiteral("--reminders") });
        QCOMPARE(finished.err, QString());
        QCOMPARE(finished.exitCode, 0);
        // Without this, a day with no reminders would compare one empty text with another.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(finished.out, expected);
    }
    // Printing reminders must not mark them as done: the flags stand in the records, so the data
    // file would change.
    QCOMPARE(fileBytes(dataFileName), before);
    QCOMPARE(QDir().entryList(QDir::Files), QStringList { dataFileName });
}

void tst_RodokalCommands::importOfAnUnreadableFile()
{
    const WorkingDirectory folder;
    writeRecords(christmasPersons());
    const QByteArray before = fileBytes(dataFileName);
    // A folder under a file's name cannot be read by any user, while missing permissions would not
    // stop root.
    QVERIFY(QDir().mkdir(QStringLiteral("adresář.vcf")));

    const Finished finished = rodokal({ QStringLiteral("--import-vcard"), QStringLiteral("adresář.vcf") });
    QCOMPARE(finished.exitCode, 1);
    QCOMPARE(finished.out, QString());
    // The message names the full path although the command line gave a relative one.
    QCOMPARE(finished.err,
        QStringLiteral("rodokal: Nepodařilo se načíst žádnou vizitku, nic nebylo uloženo.\n"
                       "Soubor %1 nelze přečíst: je to složka.\n")
            .arg(QDir(folder.path()).filePath(QStringLiteral("adresář.vcf"))));
    QCOMPARE(fileBytes(dataFileName), before);
}

void tst_RodokalCommands::importPrintsTheSummary()
{
    const WorkingDirectory folder;
    const QString file = QStringLiteral(EXCHANGE_FIXTURES_DIR "/bom-folded-40.vcf");
    const Finished finished = rodokal({ QStringLiteral("--import-vcard"), file });
    QCOMPARE(finished.err, QString());
    QCOMPARE(finished.exitCode, 0);
    // The unreadable birth date costs only that field: both persons count as added, and one of
    // them is listed as adjusted.
    QCOMPARE(finished.out,
        QStringLiteral("Vizitky: přidáno 2, aktualizováno 0, beze změny 0, odmítnuto 0.\n"
                       "Při převzetí upravena 1 osoba:\n"
                       "  Praděd Ignác: datum narození nelze přečíst, vynecháno.\n"));
    // Started in an empty folder, the program works in the user's data folder.
    QCOMPARE(QDir().entryList(QDir::Files), QStringList());
    // The names of the data files are relative, so the test moves into that folder before it reads
    // the book.
    QVERIFY(QDir::setCurrent(QDir(folder.dataHome()).filePath(QStringLiteral("rodokal"))));
    QCOMPARE(currentBook().readAllRecords().size(), size_t(2));
}

// Checks that an import reads the stored persons only after it has the lock. This process takes
// the lock, lets the second copy run into it, stores one more person and then lets go. Had the
// second copy read the data earlier, its write would drop that person.
void tst_RodokalCommands::secondImportWaitsForTheFirstAndMerges()
{
    const WorkingDirectory folder;
    writeRecords(christmasPersons());
    writeFileBytes(QStringLiteral("karta.vcf"),
                   "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:druha\r\nFN:Eva Malá\r\nN:Malá;Eva;;;\r\nEND:VCARD\r\n");

    // The first copy holds the lock while it stores a person of its own.
    std::unique_ptr<FileLock> first = fileSystem().lock(lockFileName);
    QProcess second;
    // waitForReadyRead() watches the current read channel, which is standard output unless set
    // otherwise.
    second.setReadChannel(QProcess::StandardError);
    second.start(QStringLiteral(RODOKAL_EXECUTABLE),
                 {QStringLiteral("--folder"), folder.path(), QStringLiteral("--import-vcard"), QStringLiteral("karta.vcf")});
    QVERIFY(second.waitForStarted());
    QByteArray said;
    // The message may arrive in pieces, so reading goes on up to a line end. The loop also stops
    // when the program exits, so that a copy that does not wait fails the comparison instead of
    // hanging the test.
    while (!said.contains("\n") && second.state() == QProcess::Running) {
        second.waitForReadyRead(-1);
        said += second.readAllStandardError();
    }
    // The message proves that the second copy has met the lock, so no fixed delay is needed before
    // the next step.
    QCOMPARE(QString::fromUtf8(said), QStringLiteral("rodokal: čekám na jiný Rodokal…\n"));
    // The added person takes the next free id: after n persons it is n + 1.
    std::vector<Record> stored = christmasPersons();
    stored.push_back(recordOf({.firstName = QStringLiteral("Jan"), .lastName = QStringLiteral("První")},
                              std::int32_t(stored.size() + 1)));
    writeRecords(stored);
    // Destroying the lock object releases the lock; only now can the second copy go on.
    first.reset();

    QVERIFY(second.waitForFinished(-1));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()),
             QStringLiteral("Vizitky: přidáno 1, aktualizováno 0, beze změny 0, odmítnuto 0.\n"));
    // With n persons at the start there must be n + 2: Jan První, stored during the wait, at index
    // n, and the imported Eva Malá after him.
    const std::vector<Record> both = currentBook().readAllRecords();
    QCOMPARE(both.size(), stored.size() + 1);
    QCOMPARE(fieldText(both[stored.size() - 1].lastName), QStringLiteral("První"));
    QCOMPARE(fieldText(both.back().lastName), QStringLiteral("Malá"));
}

QTEST_GUILESS_MAIN(tst_RodokalCommands)
#include "tst_rodokalcommands.moc"
