/*
 * Runs the built program as a child process and checks what it does with its standard streams,
 * with FIFOs and with an output that cannot take the data. Each test enters a WorkingDirectory,
 * starts the program through rodokal(), directly or under bash, and then compares exit code,
 * messages and the files in the folder. The tests share no state beyond constants and the
 * generated vCards of cards(). Two of them take their cases from tables that their _data() slots
 * fill first.
 */
#include "builtprogram.h"
#include "reminderpersons.h"
#include "store/addressbook.h"
#include "support/currentbook.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
// More than a pipe holds at once, so that the writer waits for the reader.
constexpr int cardCount = 3000;

// The UIDs all differ, so an import of the whole stream into an empty folder must count 3000 added
// persons and no update. A card with a four-digit number takes 83 bytes, the whole stream about
// 247 000.
QByteArray cards()
{
    QByteArray bytes;
    for (int i = 1; i <= cardCount; ++i)
        bytes += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Osoba" + QByteArray::number(i) + ";Jana;;;\r\nUID:urn:uuid:osoba-"
            + QByteArray::number(i) + "\r\nEND:VCARD\r\n";
    return bytes;
}

// It has to be bash: the process substitution <(...) in importFromAStream_data() is not in a plain
// POSIX shell.
const QString shell = QStringLiteral("/bin/bash");
const QString program = QStringLiteral(RODOKAL_EXECUTABLE);
} // namespace

class tst_CommandStreams : public QObject {
    Q_OBJECT

private slots:
    void failedOutputIsAnError_data();
    void failedOutputIsAnError();
    void failedExportKeepsTheOldFile();
    void exportIntoAFifo();
    void importFromAStream_data();
    void importFromAStream();
    void controlsFromStandardInput();
};

void tst_CommandStreams::failedOutputIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    // Only the beginning of the message is given, because the reason after the colon is the
    // system's text.
    const QString toStandardOutput = QStringLiteral("rodokal: Standardní výstup nelze zapsat: ");
    QTest::newRow("vCards") << QStringList { "--export-vcard", "-" } << toStandardOutput;
    QTest::newRow("calendar") << QStringList { "--export-ics", "-" } << toStandardOutput;
    // The fixed day lies shortly before Christmas, so that there are reminders to print; with no
    // output there would be no write to fail.
    QTest::newRow("reminders") << QStringList { "--date", "20.12.2026", "--reminders" } << toStandardOutput;
    QTest::newRow("help") << QStringList { "--help" } << toStandardOutput;
}

void tst_CommandStreams::failedOutputIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);

    const WorkingDirectory folder;
    writeRecords(christmasPersons());
    const QByteArray before = fileBytes(dataFileName);
    // Opening /dev/full succeeds and each write to it fails with ENOSPC, so the program can notice
    // the failure only when it writes or flushes.
    const Finished finished = rodokal(QStringList { "--folder", QDir::currentPath() } + arguments,
        [](QProcess& process) { process.setStandardOutputFile(QStringLiteral("/dev/full")); });
    QCOMPARE(finished.exitCode, 1);
    QVERIFY2(finished.err.startsWith(err), qPrintable(finished.err));
    // Exactly one line: the message must not be repeated or followed by the usage text.
    QCOMPARE(finished.err.count(u'\n'), 1);
    QCOMPARE(fileBytes(dataFileName), before);
}

// A file may grow to 64 KiB only; the export of the persons is larger. The
// write fails (EFBIG, the signal ignored) after a part of it is written.
void tst_CommandStreams::failedExportKeepsTheOldFile()
{
    const WorkingDirectory folder;
    // Fills the folder with the 3000 persons whose export will pass the limit set below.
    QCOMPARE(rodokal({ "--folder", ".", "--import-vcard", "-" }, {}, cards()).exitCode, 0);
    QFile old(QStringLiteral("vizitky.vcf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Seven bytes, as "á" takes two in UTF-8.
    QCOMPARE(old.write("stará\n"), 7);
    old.close();
    // Taken before the export, so that a temporary file left behind by the failed write shows as a
    // difference.
    const QStringList before = QDir().entryList(QDir::Files);

    // bash counts ulimit -f in blocks of 1024 bytes, so 64 means 64 KiB. An ignored signal stays
    // ignored across exec, so the program gets an error from the write instead of being killed by
    // SIGXFSZ. The argument after the script becomes $0, here the path of the program.
    const Finished finished
        = rodokal({ "-c", "trap '' XFSZ; ulimit -f 64; exec \"$0\" --folder . --export-vcard vizitky.vcf", program },
            {}, {}, shell);
    QCOMPARE(finished.exitCode, 1);
    QVERIFY2(finished.err.startsWith(QStringLiteral("rodokal: Soubor „%1“ nelze zapsat: ")
                                         .arg(QDir::current().filePath(QStringLiteral("vizitky.vcf")))),
        qPrintable(finished.err));
    QCOMPARE(fileBytes(QStringLiteral("vizitky.vcf")), QByteArray("stará\n"));
    QCOMPARE(QDir().entryList(QDir::Files), before);
}

// Not through a temporary file renamed over the FIFO. The shell holds the FIFO
// open for reading and writing, so that no open waits, and the export fits in
// what a pipe holds.
void tst_CommandStreams::exportIntoAFifo()
{
    const WorkingDirectory folder;
    writeRecords(christmasPersons());
    // Descriptor 3 keeps the written bytes in the pipe after the program has closed its end.
    // Descriptor 4 is opened before 3 is closed, since a FIFO loses its content once nobody has it
    // open. Closing 3 removes the last writer, so cat meets the end of the data instead of
    // waiting. The program's status is saved first, because the later commands would replace it.
    const Finished finished = rodokal(
        { "-c",
            "mkfifo vizitky.fifo && exec 3<>vizitky.fifo && \"$0\" --folder . --export-vcard vizitky.fifo; status=$?; "
            "exec 4<vizitky.fifo 3>&-; cat <&4 > vizitky.vcf; exit $status",
            program },
        {}, {}, shell);
    QCOMPARE(finished.err, QString());
    QCOMPARE(finished.exitCode, 0);
    const QFileInfo fifo(QStringLiteral("vizitky.fifo"));
    // A file renamed over the FIFO would be a regular one, for which isFile() is true.
    QVERIFY(fifo.exists() && !fifo.isFile());

    // The same export into a regular file is the reference; the check that it is not empty keeps
    // two empty files from passing as equal.
    QCOMPARE(rodokal({ "--folder", ".", "--export-vcard", "kopie.vcf" }).exitCode, 0);
    QVERIFY(!fileBytes(QStringLiteral("kopie.vcf")).isEmpty());
    QCOMPARE(fileBytes(QStringLiteral("vizitky.vcf")), fileBytes(QStringLiteral("kopie.vcf")));
}

void tst_CommandStreams::importFromAStream_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");

    const QStringList folder { "--folder", "." };
    // The two rows that start the program directly get the cards through standard input. The two
    // shell rows get no input and read karty.vcf, which the test writes for every row.
    QTest::newRow("standard input") << program << folder + QStringList { "--import-vcard", "-" } << cards();
    QTest::newRow("/dev/stdin") << program << folder + QStringList { "--import-vcard", "/dev/stdin" } << cards();
    QTest::newRow("process substitution")
        << shell << QStringList { "-c", "exec \"$0\" --folder . --import-vcard <(cat karty.vcf)", program }
        << QByteArray();
    // Opening a FIFO for writing waits for a reader, so cat runs in the background; in the
    // foreground the shell would never reach the exec.
    QTest::newRow("FIFO") << shell
                          << QStringList { "-c",
                                 "mkfifo karty.fifo && { cat karty.vcf > karty.fifo & } && exec \"$0\" --folder . "
                                 "--import-vcard karty.fifo",
                                 program }
                          << QByteArray();
}

void tst_CommandStreams::importFromAStream()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);

    const WorkingDirectory folder;
    QFile file(QStringLiteral("karty.vcf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(cards()), cards().size());
    file.close();

    const Finished finished = rodokal(arguments, {}, input, command);
    QCOMPARE(finished.err, QString());
    // All 3000 cards must be counted: one cut where two reads meet would change the numbers.
    QCOMPARE(finished.out,
        QStringLiteral("Vizitky: přidáno %1, aktualizováno 0, beze změny 0, odmítnuto 0.\n").arg(cardCount));
    QCOMPARE(finished.exitCode, 0);
    QCOMPARE(currentBook().readAllRecords().size(), size_t(cardCount));
}

void tst_CommandStreams::controlsFromStandardInput()
{
    const WorkingDirectory folder;
    // The literal is split after \x07 because a hexadecimal escape takes in all hexadecimal digits
    // that follow, and the E of "Evil" is one.
    const Finished finished = rodokal({ "--folder", ".", "--import-vcard", "-" }, {},
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\x1b[2J\x1b]0;pwned\x07"
        "Evil\r\nN:Evil\x1b;Jan\x7f;;;\r\nEND:VCARD\r\n");
    QCOMPARE(finished.err, QString());
    QCOMPARE(finished.exitCode, 0);
    // The report shows the control characters of the name as visible text such as \x1b, so that
    // printing it cannot steer the terminal.
    QCOMPARE(finished.out,
        QStringLiteral("Vizitky: přidáno 1, aktualizováno 0, beze změny 0, odmítnuto 0.\n"
                       "Při převzetí upravena 1 osoba:\n"
                       "  \\x1b[2J\\x1b]0;pwned\\x07Evil: z pole Jméno odstraněny řídicí znaky; "
                       "z pole Příjmení odstraněny řídicí znaky.\n"));
    const std::vector<Record> records = currentBook().readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(fieldText(records[0].firstName), QStringLiteral("Jan"));
    QCOMPARE(fieldText(records[0].lastName), QStringLiteral("Evil"));

    const Finished exported = rodokal({ "--folder", ".", "--export-vcard", "-" });
    QCOMPARE(exported.exitCode, 0);
    // Without ESC and BEL the text is "[2J]0;pwnedEvil"; the export puts a backslash before the
    // semicolon, as vCard text requires.
    QVERIFY(exported.out.contains(QStringLiteral("\r\nFN:[2J]0\\;pwnedEvil\r\n")));
    // CR and LF are the line ends of the vCard; no other control character may come out.
    QVERIFY(!std::any_of(exported.out.cbegin(), exported.out.cend(),
        [](QChar c) { return c.category() == QChar::Other_Control && c != u'\r' && c != u'\n'; }));
}

QTEST_GUILESS_MAIN(tst_CommandStreams)
#include "tst_commandstreams.moc"
