/*
 * Checks how an address book loads and saves its settings through rodokal.kfg, whose six bytes
 * hold, in order, the sort order, the birthday days, the name day days, the reminder on start, the
 * sound and the name order. Each test that touches the file first makes a WorkingDirectory,
 * because currentBook() opens its book on whatever folder is current. The tests on raw bytes pin
 * the format itself; a round trip alone would let matching mistakes in reading and writing cancel
 * out.
 */
#include "base/fileerror.h"
#include "support/currentbook.h"
#include "store/settings.h"
#include "support/workingdirectory.h"

#include <QtTest>

Q_DECLARE_METATYPE(Settings)

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void missingFileGivesDefaultsAndCreatesNothing()
    {
        WorkingDirectory folder;
        const Settings n = currentBook().loadSettings();
        QCOMPARE(n, Settings{});
        QVERIFY(n.oldestFirst);
        QCOMPARE(n.birthdayReminderDays, 5);
        QCOMPARE(n.nameDayReminderDays, 5);
        QVERIFY(!n.remindOnStart);
        QVERIFY(n.soundForSelected);
        QVERIFY(!n.firstNameFirst);
        QVERIFY(!QFile::exists(QStringLiteral("rodokal.kfg")));
    }

    void defaultsAreWrittenAsSixBytes()
    {
        WorkingDirectory folder;
        QVERIFY(!currentBook().saveSettings(Settings{}).hasWarning());
        // Byte 0 is inverted: oldestFirst being true is stored as 00, while the flags in bytes 3
        // to 5 store true as 01.
        QCOMPARE(fileBytes(QStringLiteral("rodokal.kfg")), QByteArray::fromHex("000505000100"));
        QVERIFY(!QFile::exists(QStringLiteral("rodokal.kfg.tmp")));
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Settings>("expected");
        QTest::newRow("all changed") << QByteArray::fromHex("010a02010001")
                                     << Settings{false, 10, 2, true, false, true};
        QTest::newRow("byte 0 = 7 sorts from the youngest") << QByteArray::fromHex("070505000100")
                                                            << Settings{false, 5, 5, false, true, false};
        // The sound needs exactly 1, so 2 reads as false, whereas byte 0 takes 7 the same way as
        // 1.
        QTest::newRow("byte 4 = 2 is no sound") << QByteArray::fromHex("000505000200")
                                                << Settings{true, 5, 5, false, false, false};
        // 01 03 supplies only bytes 0 and 1, youngest first and 3 days; the remaining 5, false,
        // true and false come from the defaults.
        QTest::newRow("short file keeps defaults") << QByteArray::fromHex("0103")
                                                   << Settings{false, 3, 5, false, true, false};
        QTest::newRow("empty file") << QByteArray() << Settings{};
        QTest::newRow("bytes after the sixth ignored") << QByteArray::fromHex("000909010101ffff")
                                                       << Settings{true, 9, 9, true, true, true};
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Settings, expected);
        WorkingDirectory folder;
        writeFileBytes(QStringLiteral("rodokal.kfg"), bytes);
        QCOMPARE(currentBook().loadSettings(), expected);
    }

    void roundTrip()
    {
        WorkingDirectory folder;
        // 255 and 0 are the two ends of what one byte can hold.
        const Settings n{false, 255, 0, true, false, true};
        QVERIFY(!currentBook().saveSettings(n).hasWarning());
        QCOMPARE(currentBook().loadSettings(), n);
    }

    void failedWriteKeepsThePreviousFile()
    {
        WorkingDirectory folder;
        writeFileBytes(QStringLiteral("rodokal.kfg"), QByteArray::fromHex("010a02010001"));
        QVERIFY(QDir().mkdir(QStringLiteral("rodokal.kfg.tmp"))); // the temporary file cannot be created
        QVERIFY_THROWS_EXCEPTION(FileError, currentBook().saveSettings(Settings{}));
        QCOMPARE(fileBytes(QStringLiteral("rodokal.kfg")), QByteArray::fromHex("010a02010001"));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
