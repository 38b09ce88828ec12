/*
 * Checks how settings are read from and written to the six bytes of rodokal.kfg. Each test builds
 * a tpracovnislozka before it touches the file by its relative name, then goes through
 * nactinastaveni or ulozinastaveni and compares the settings or the raw bytes. A missing or short
 * file falls back on the defaults, and a failed write must leave the old file in place.
 */
#include "store/chyba.h"
#include "store/nastaveni.h"
#include "support/pracovnislozka.h"

#include <QtTest>

Q_DECLARE_METATYPE(tnastaveni)

class tst_nastaveni : public QObject
{
    Q_OBJECT

private slots:
    void missingFileGivesDefaultsAndCreatesNothing()
    {
        tpracovnislozka slozka;
        const tnastaveni n = nactinastaveni();
        QCOMPARE(n, tnastaveni{});
        // Checked one by one, since the comparison above would still pass if a default in
        // tnastaveni changed.
        QVERIFY(n.odnejstarsiho);
        QCOMPARE(n.pocetdnunar, 5);
        QCOMPARE(n.pocetdnusv, 5);
        QVERIFY(!n.pripominatpospusteni);
        QVERIFY(n.zvukprovybrane);
        QVERIFY(!n.jmenoprvni);
        QVERIFY(!QFile::exists(QStringLiteral("rodokal.kfg")));
    }

    void defaultsAreWrittenAsSixBytes()
    {
        tpracovnislozka slozka;
        ulozinastaveni(tnastaveni{});
        QCOMPARE(obsahsouboru(QStringLiteral("rodokal.kfg")), QByteArray::fromHex("000505000100"));
        QVERIFY(!QFile::exists(QStringLiteral("rodokal.kfg.tmp")));
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<tnastaveni>("cekane");
        QTest::newRow("all changed") << QByteArray::fromHex("010a02010001")
                                     << tnastaveni{false, 10, 2, true, false, true};
        // Byte 0 is stored inverted: 0 means odnejstarsiho is true, and 7 reads as false just as 1
        // does.
        QTest::newRow("byte 0 = 7 sorts from the youngest") << QByteArray::fromHex("070505000100")
                                                            << tnastaveni{false, 5, 5, false, true, false};
        // The sound flag is on for 1; 2 turns it off, so not every nonzero byte counts as true.
        QTest::newRow("byte 4 = 2 is no sound") << QByteArray::fromHex("000505000200")
                                                << tnastaveni{true, 5, 5, false, false, false};
        // 01 and 03 fill the first two members; the other four keep 5, false, true, false.
        QTest::newRow("short file keeps defaults") << QByteArray::fromHex("0103")
                                                   << tnastaveni{false, 3, 5, false, true, false};
        QTest::newRow("empty file") << QByteArray() << tnastaveni{};
        QTest::newRow("bytes after the sixth ignored") << QByteArray::fromHex("000909010101ffff")
                                                       << tnastaveni{true, 9, 9, true, true, true};
    }
    void reading()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(tnastaveni, cekane);
        tpracovnislozka slozka;
        zapissoubor(QStringLiteral("rodokal.kfg"), bajty);
        QCOMPARE(nactinastaveni(), cekane);
    }

    void roundTrip()
    {
        tpracovnislozka slozka;
        const tnastaveni n{false, 255, 0, true, false, true};
        ulozinastaveni(n);
        QCOMPARE(nactinastaveni(), n);
    }

    void failedWriteKeepsThePreviousFile()
    {
        tpracovnislozka slozka;
        // All six bytes differ from the defaults, so a write that got through would show.
        zapissoubor(QStringLiteral("rodokal.kfg"), QByteArray::fromHex("010a02010001"));
        QVERIFY(QDir().mkdir(QStringLiteral("rodokal.kfg.tmp"))); // the temporary file cannot be created
        QVERIFY_THROWS_EXCEPTION(tchybasouboru, ulozinastaveni(tnastaveni{}));
        QCOMPARE(obsahsouboru(QStringLiteral("rodokal.kfg")), QByteArray::fromHex("010a02010001"));
    }
};

QTEST_GUILESS_MAIN(tst_nastaveni)
#include "tst_nastaveni.moc"
