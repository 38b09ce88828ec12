#include "calendar/date.h"
#include "support/currentbook.h"
#include "exchange/personimport.h"
#include "recordtable.h"
#include "store/database.h"
#include "base/fileerror.h"
#include "support/failingfilesystem.h"
#include "support/workingdirectory.h"

#include <QDir>
#include <QTest>

namespace {
const Day workingDate = makeDate(2026, 12, 14);

QStringList fixtureFiles()
{
    const QDir folder(QStringLiteral(EXCHANGE_FIXTURES_DIR));
    QStringList paths;
    for (const QString& name : folder.entryList({ QStringLiteral("*.vcf") }, QDir::Files, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

QStringList rows(const std::vector<Record>& records)
{
    QStringList result;
    for (const Record& record : records)
        result.append(QString::number(record.id) + u'|' + recordRow(record));
    return result;
}

void writeRecords(const std::vector<Record>& records)
{
    writeFileBytes(dataFileName,
        QByteArray(reinterpret_cast<const char*>(records.data()), static_cast<qsizetype>(records.size()) * recordSize));
}

const QString fixtureSummary = QStringLiteral(
    "Importováno 22 osob.\n"
    "Z toho upraveno 7 osob:\n"
    "  Praděd Ignác: datum narození nelze přečíst, vynecháno.\n"
    "  Květoslava Šťastná: datum narození nelze přečíst, vynecháno.\n"
    "  José Ñúñez: v poli Příjmení nahrazeny znaky, které nelze uložit.\n"
    "  Thị Ánh Nguyễn: v poli Jméno nahrazeny znaky, které nelze uložit; "
    "v poli Příjmení nahrazeny znaky, které nelze uložit.\n"
    "  Anna Dlouhá: pole Ulice a číslo domu zkráceno na 50 znaků.\n"
    "  Eva Chybná: pole E-mail vynecháno (chybná e-mailová adresa).\n"
    "  Dítě Budoucí: pole Datum narození vynecháno (zadané datum narození se vztahuje k budoucnosti).\n"
    "Jako duplicitní přeskočeny 2 vizitky.\n"
    "Odmítnuty 2 vizitky:\n"
    "  Пётр Ильич Чайковский: Pole Jméno obsahuje znak, který nelze uložit.\n"
    "  Σωκράτης: Pole Jméno obsahuje znak, který nelze uložit.\n");
} // namespace

class tst_PersonImport : public QObject {
    Q_OBJECT

private slots:
    void fixtureFolder_data();
    void fixtureFolder();
    void fixtureFolderSummary();
    void importingTwiceAddsNobody();
    void newPersonsFollowTheStoredOnes();
    void failedStoreLeavesTheFileWhole_data();
    void failedStoreLeavesTheFileWhole();
    void nothingRead_data();
    void nothingRead();
    void unreadableFileAmongReadableOnes();
    void summaryText_data();
    void summaryText();
};

void tst_PersonImport::fixtureFolder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("row");

    // id|given|family|born|name day|street|town|postal code|phone|mobile|e-mail|switches
    const char* const expected[] = {
        "1|Jiří|Dvořák|24.12.1604||Náměstí Míru 12, 2. patro|Žďár nad Sázavou|591 01||+420-603-123-456|"
        "jiri.dvorak@example.cz|0000",
        "2|Ignác||||||||||0000",
        "3|Květoslava|Šťastná|||Žižkova 7|Ústí nad Labem|400 01||603 222 333||0000",
        "4|Karel|Čapek|||||||||0000",
        "5|Josef|Lada|||||||||0000",
        "6|Božena|Němcová|||||||||0000",
        "7|Tomáš|Procházka|15.8.1604||||||+420 602 000 111|tomas@example.cz|0000",
        "8|Babička||||||||||0000",
        "9|Leona|Přestupná|29.2.1984||||||||0000",
        "10|Ludvík|Šťovíček|||||||||0000",
        "11|Jürgen|Müller|||||||||0000",
        "12|Oldřich|Šedivý|||Ke Hradu 5|České Budějovice|370 01||||0000",
        "13|Žofie|Nováková|5.11.1978||Dlouhá 1234/56, vchod ze dvora|Příbram|261 01|+420 321 765 432|"
        "+420 777 111 222||0000",
        "14|José|Núnez|1.6.1975||||||||0000",
        "15|Thi Ánh|Nguyen|||||||||0000",
        "16|Anna|Dlouhá|24.12.1604||Nábřeží Kapitána Jaroše 1000/7, vchod z ulice Duke|Praha|170 00||||0000",
        "17|Bezejmenný||||||||||0000",
        "18|Eva|Chybná|||||||||0000",
        "19|Dítě|Budoucí|||||||||0000",
        "20|Marie|Vybraná|12.3.1980|15.9.|Domácí 2|Olomouc|779 00|+420 541 000 001|+420 731 000 002|"
        "marie@doma.cz|1101",
        "21|Petr|Časový|4.7.1965||||||||0000",
        "22|+420 222 333 444|||||||+420 222 333 444|||0000",
    };
    int index = 0;
    for (const char* row : expected) {
        const QString text = QString::fromUtf8(row);
        QTest::newRow(qPrintable(text.section(u'|', 1, 2))) << index++ << text;
    }
}

void tst_PersonImport::fixtureFolder()
{
    QFETCH(int, index);
    QFETCH(QString, row);

    const WorkingDirectory folder;
    const ImportSummary summary = importVCardFiles(currentBook(), fixtureFiles(), workingDate);
    const std::vector<Record> records = currentBook().readAllRecords();
    QCOMPARE(qsizetype(records.size()), summary.imported);
    QCOMPARE(rows(records).value(index), row);
}

void tst_PersonImport::fixtureFolderSummary()
{
    const WorkingDirectory folder;
    const ImportSummary summary = importVCardFiles(currentBook(), fixtureFiles(), workingDate);
    QCOMPARE(summary.cardsRead, 26);
    QCOMPARE(summary.imported, 22);
    QCOMPARE(::summaryText(summary), fixtureSummary);
    QVERIFY(!QFile::exists(QStringLiteral("database.tmp")));
}

void tst_PersonImport::importingTwiceAddsNobody()
{
    const WorkingDirectory folder;
    (void)importVCardFiles(currentBook(), fixtureFiles(), workingDate);
    const QByteArray before = fileBytes(dataFileName);

    const ImportSummary again = importVCardFiles(currentBook(), fixtureFiles(), workingDate);
    QCOMPARE(again.imported, 0);
    QCOMPARE(again.duplicates, 24);
    QCOMPARE(again.refused.size(), 2);
    QVERIFY(again.changed.isEmpty());
    QCOMPARE(fileBytes(dataFileName), before);
}

void tst_PersonImport::newPersonsFollowTheStoredOnes()
{
    const WorkingDirectory folder;
    const std::vector<Record> stored {
        recordOf({ .firstName = QStringLiteral("Leona"),
                     .lastName = QStringLiteral("Přestupná"),
                     .birthDate = QStringLiteral("29.2.1984"),
                     .remindBirthday = true },
            1),
        recordOf({ .firstName = QStringLiteral("Jan"), .lastName = QStringLiteral("Novák") }, 2),
    };
    writeRecords(stored);
    const QByteArray storedBytes = fileBytes(dataFileName);

    PersonImport import(currentBook(), workingDate);
    import.addCards("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Přestupná;Leona;;;\r\nBDAY:1984-02-29\r\nEND:VCARD\r\n"
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Novák;Jan;;;\r\nBDAY:1970-01-01\r\nEND:VCARD\r\n"
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Novák;Jan;;;\r\nBDAY:1970-01-01\r\nEND:VCARD\r\n"
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan Novák\r\nEND:VCARD\r\n"
                    // Stored by an earlier version, which left a birthday without a year out.
                    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Jan Novák\r\nBDAY:--1224\r\nEND:VCARD\r\n",
        QStringLiteral("karty.vcf"));
    const ImportSummary summary = import.commit();

    QCOMPARE(summary.imported, 1);
    QCOMPARE(summary.duplicates, 4);
    QCOMPARE(rows(currentBook().readAllRecords()),
        QStringList({ QStringLiteral("1|Leona|Přestupná|29.2.1984||||||||1000"),
            QStringLiteral("2|Jan|Novák|||||||||0000"), QStringLiteral("3|Jan|Novák|1.1.1970||||||||0000") }));
    QCOMPARE(fileBytes(dataFileName).left(storedBytes.size()), storedBytes);
}

void tst_PersonImport::failedStoreLeavesTheFileWhole_data()
{
    QTest::addColumn<bool>("failRename");
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<QString>("error");

    QTest::newRow("killed before the rename")
        << true << 0 << "Osoby z vizitek nelze uložit (Disk full), seznam osob zůstal beze změny.";
    QTest::newRow("disk full while writing")
        << false << 1 << "Osoby z vizitek nelze uložit (Disk full), seznam osob zůstal beze změny.";
}

void tst_PersonImport::failedStoreLeavesTheFileWhole()
{
    QFETCH(bool, failRename);
    QFETCH(int, failingWrite);
    QFETCH(QString, error);

    const WorkingDirectory folder;
    writeRecords({ recordOf({ .firstName = QStringLiteral("Jan"), .lastName = QStringLiteral("Novák") }, 1) });
    const QByteArray before = fileBytes(dataFileName);

    FailingFileSystem failing;
    failing.failRenames(failRename);
    failing.failAtWrite(failingWrite);
    try {
        (void)importVCardFiles(currentBook(), fixtureFiles(), workingDate);
        QFAIL("the import reported success");
    } catch (const FileError& thrown) {
        QCOMPARE(thrown.message(), error);
    }
    QCOMPARE(fileBytes(dataFileName), before);
    // No temporary file is left; the lock and a backup of the unchanged file may stay.
    QStringList left = QDir().entryList(QDir::Files | QDir::Hidden);
    left.removeAll(lockFileName);
    left.removeAll(backupFileName);
    QCOMPARE(left, QStringList { dataFileName });
}

void tst_PersonImport::nothingRead_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("problem");

    QTest::newRow("missing file") << "chybí.vcf" << QByteArray() << "Soubor %1 nelze přečíst: File not found.";
    QTest::newRow("a folder") << "složka.vcf" << QByteArray() << "Soubor %1 nelze přečíst: Invalid filename.";
    QTest::newRow("empty file") << "prázdný.vcf" << QByteArray("") << "V souboru %1 není žádná vizitka.";
    QTest::newRow("no vCard") << "dopis.txt" << QByteArray("Milá Evo,\r\nEND:VCARD\r\n")
                              << "V souboru %1 není žádná vizitka.";
}

void tst_PersonImport::nothingRead()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    QFETCH(QString, problem);

    const WorkingDirectory folder;
    const QString path = QDir(folder.path()).filePath(fileName);
    if (fileName.startsWith(u"složka"))
        QVERIFY(QDir().mkdir(fileName));
    else if (!contents.isNull())
        writeFileBytes(fileName, contents);
    try {
        (void)importVCardFiles(currentBook(), { path }, workingDate);
        QFAIL("the import reported success");
    } catch (const FileError& error) {
        QCOMPARE(error.message(),
            QStringLiteral("Nepodařilo se načíst žádnou vizitku, nic nebylo uloženo.\n") + problem.arg(path));
    }
    QVERIFY(!currentBook().dataFileExists());
}

void tst_PersonImport::unreadableFileAmongReadableOnes()
{
    const WorkingDirectory folder;
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("chybí.vcf"));
    const ImportSummary summary
        = importVCardFiles(currentBook(), { missing, QStringLiteral(EXCHANGE_FIXTURES_DIR "/latin2-30.vcf") }, workingDate);
    QCOMPARE(::summaryText(summary),
        QStringLiteral("Importovány 2 osoby.\nSoubor %1 nelze přečíst: File not found.\n").arg(missing));
    QCOMPARE(currentBook().readAllRecords().size(), size_t(2));
}

void tst_PersonImport::summaryText_data()
{
    QTest::addColumn<ImportSummary>("summary");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing") << ImportSummary {} << "Importováno 0 osob.\n";
    QTest::newRow("one") << ImportSummary { 1, 1 } << "Importována 1 osoba.\n";
    QTest::newRow("four") << ImportSummary { 4, 4 } << "Importovány 4 osoby.\n";
    QTest::newRow("five") << ImportSummary { 5, 5 } << "Importováno 5 osob.\n";
    QTest::newRow("one duplicate") << ImportSummary { 3, 2, 1 }
                                   << "Importovány 2 osoby.\nJako duplicitní přeskočena 1 vizitka.\n";
    QTest::newRow("three duplicates") << ImportSummary { 3, 0, 3 }
                                      << "Importováno 0 osob.\nJako duplicitní přeskočeny 3 vizitky.\n";
    QTest::newRow("a hundred duplicates")
        << ImportSummary { 100, 0, 100 } << "Importováno 0 osob.\nJako duplicitní přeskočeno 100 vizitek.\n";
    QTest::newRow("refused and changed") << ImportSummary { 4, 2, 0,
        { { QStringLiteral("Пётр"), QStringLiteral("Pole Jméno obsahuje znak, který nelze uložit.") },
            { QStringLiteral("Eva"), QStringLiteral("Chybná e-mailová adresa.") } },
        { { QStringLiteral("Jan"), QStringLiteral("narozeniny bez roku, datum narození vynecháno.") } } }
                                         << "Importovány 2 osoby.\n"
                                            "Z toho upravena 1 osoba:\n"
                                            "  Jan: narozeniny bez roku, datum narození vynecháno.\n"
                                            "Odmítnuty 2 vizitky:\n"
                                            "  Пётр: Pole Jméno obsahuje znak, který nelze uložit.\n"
                                            "  Eva: Chybná e-mailová adresa.\n";
    QTest::newRow("a file that cannot be read")
        << ImportSummary { 1, 1, 0, {}, {}, { QStringLiteral("Soubor a.vcf nelze přečíst: File not found.") } }
        << "Importována 1 osoba.\nSoubor a.vcf nelze přečíst: File not found.\n";
}

void tst_PersonImport::summaryText()
{
    QFETCH(ImportSummary, summary);
    QFETCH(QString, text);

    QCOMPARE(::summaryText(summary), text);
}

QTEST_GUILESS_MAIN(tst_PersonImport)
#include "tst_personimport.moc"
