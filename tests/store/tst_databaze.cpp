/*
 * Checks how the store packs a person into a fixed-size record and how it reads, appends and
 * overwrites such records in the data file. Persons built by osoba() go in through ulozosobu() and
 * come back through nactiosobu() or nactivsechny(), while raw bytes from obsahsouboru() settle
 * what really reached the disk. Failures are compared by message, which zprava() takes from the
 * thrown tchybasouboru. Tests that touch the data file create a tpracovnislozka first and count on
 * finding no data file in it.
 */
#include "store/chyba.h"
#include "store/databaze.h"
#include "support/pracovnislozka.h"
#include "support/selhavajicisoubory.h"

#include <QtTest>

#include <cstring>

namespace {

// Leaves the id at the default of tosoba, which ulozosobu() takes as a new person to append; tests
// that need another id set it afterwards.
tosoba osoba(const QString& jmeno, const QString& prijmeni, double datum = 0)
{
    tosoba o;
    textpole(jmeno, o.zaznam.jmeno);
    textpole(prijmeni, o.zaznam.prijmeni);
    o.zaznam.datum = datum;
    return o;
}

// Stores `pocet` persons named P1, P2, … and gives back the file's bytes.
QByteArray ulozpocet(int pocet)
{
    // Dates run from 30001 upwards, so a date tells which record was read: the third person has
    // 30003.
    for (int i = 1; i <= pocet; ++i) {
        tosoba o = osoba(QStringLiteral("P%1").arg(i), QStringLiteral("Prijmeni"), 30000 + i);
        ulozosobu(o);
    }
    return obsahsouboru(datovysoubor);
}

// Gives an empty string when the action throws nothing, so a missing error shows as a failed
// comparison. Exceptions of other types pass through and fail the test.
QString zprava(const std::function<void()>& akce)
{
    try {
        akce();
    } catch (const tchybasouboru& chyba) {
        return chyba.zprava();
    }
    return {};
}

} // namespace

class tst_databaze : public QObject
{
    Q_OBJECT

private slots:
    void textFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zpet");
        QTest::addColumn<int>("nul"); // zero bytes at the end of the field
        QTest::newRow("empty") << QString() << QString() << 50;
        QTest::newRow("49 characters") << QString(49, u'x') << QString(49, u'x') << 1;
        // All 50 bytes hold text here, so poletext() has to stop at the field length instead of
        // looking for a zero.
        QTest::newRow("50 characters, no terminator") << QString(50, u'ž') << QString(50, u'ž') << 0;
        QTest::newRow("longer text is cut at 50") << QString(60, u'y') << QString(50, u'y') << 0;
    }
    void textFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, zpet);
        QFETCH(int, nul);
        ttextpole pole;
        // Fills the field with a byte other than zero first, so zeros found later must have been
        // written by textpole().
        std::memset(pole, 0x55, delkapole);
        textpole(text, pole);
        QCOMPARE(poletext(pole), zpet);
        int nalezeno = 0;
        // Counts backwards from the end and stops at the first byte that is not zero: 49
        // characters leave one zero, 50 leave none.
        for (int i = delkapole - 1; i >= 0 && pole[i] == 0; --i)
            ++nalezeno;
        QCOMPARE(nalezeno, nul);
    }

    void textThatCannotBeStoredIsRefused()
    {
        ttextpole pole{};
        // The field keeps one byte per character and ø is not in its code page. The store throws
        // instead of putting in another letter, so a name is not altered unseen.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, textpole(QStringLiteral("Bjørn"), pole));
    }

    void recordLayout()
    {
        tpracovnislozka slozka;
        tosoba o = osoba(QStringLiteral("Jan"), QStringLiteral("Novák"), 29292);
        textpole(QStringLiteral("Praha"), o.zaznam.mesto);
        o.zaznam.prnaroz = 1;
        o.zaznam.pripomenutosvat = 1;
        o.zaznam.svatek = 176; // 24.6.1900
        ulozosobu(o);
        const QByteArray b = obsahsouboru(datovysoubor);
        // 400 bytes of text, then datum (8), id (4), four one-byte flags and svatek (8) make 424.
        // Files already written depend on these offsets.
        QCOMPARE(b.size(), 424);
        QCOMPARE(b.mid(0, 4), QByteArray("Jan\0", 4));
        // Six bytes cover five letters and the terminator; á is the single byte E1, where UTF-8
        // would need two.
        QCOMPARE(b.mid(50, 6), QByteArray("Nov\xE1k\0", 6));
        QCOMPARE(b.mid(150, 5), QByteArray("Praha"));
        double datum;
        std::memcpy(&datum, b.constData() + 400, 8);
        QCOMPARE(datum, 29292.0);
        QCOMPARE(b.mid(408, 4), QByteArray("\x01\0\0\0", 4));
        // The two flags set above are the first and last of the four bytes; the two left alone
        // stay zero between them.
        QCOMPARE(b.mid(412, 4), QByteArray("\x01\0\0\x01", 4));
        double svatek;
        std::memcpy(&svatek, b.constData() + 416, 8);
        QCOMPARE(svatek, 176.0);
    }

    void newPersonsGetTheNextId()
    {
        tpracovnislozka slozka;
        const QByteArray b = ulozpocet(3);
        QCOMPARE(b.size(), 3 * 424);
        tosoba o;
        for (int id = 1; id <= 3; ++id) {
            nactiosobu(o, id);
            QCOMPARE(o.zaznam.id, id);
            QCOMPARE(poletext(o.zaznam.jmeno), QStringLiteral("P%1").arg(id));
        }
    }

    void personIntoEmptyFileBecomesIdOne()
    {
        tpracovnislozka slozka;
        zapissoubor(datovysoubor, {});
        tosoba o = osoba(QStringLiteral("Eva"), QStringLiteral("Malá"));
        // With no records in the file the given id does not count: 7 is replaced by 1, in the
        // caller's object too. In a file with records an unknown id is an error, as
        // unknownIdIsNotWritten() shows.
        o.zaznam.id = 7;
        ulozosobu(o);
        QCOMPARE(o.zaznam.id, 1);
        QCOMPARE(obsahsouboru(datovysoubor).size(), 424);
    }

    void storedPersonIsOverwrittenInPlace()
    {
        tpracovnislozka slozka;
        const QByteArray pred = ulozpocet(3);
        tosoba o;
        nactiosobu(o, 2);
        textpole(QStringLiteral("Zmena"), o.zaznam.jmeno);
        ulozosobu(o);
        const QByteArray po = obsahsouboru(datovysoubor);
        QCOMPARE(po.size(), pred.size());
        // Record 1 takes bytes 0 to 423, record 2 bytes 424 to 847, and record 3 starts at 848.
        // Comparing both neighbours shows that the write stayed inside its own record.
        QCOMPARE(po.left(424), pred.left(424));
        QCOMPARE(po.mid(848), pred.mid(848));
        QCOMPARE(po.mid(424, 5), QByteArray("Zmena"));
    }

    void unknownIdIsNotWritten()
    {
        tpracovnislozka slozka;
        const QByteArray pred = ulozpocet(2);
        tosoba o = osoba(QStringLiteral("X"), QStringLiteral("Y"));
        o.zaznam.id = 9;
        QVERIFY(!zprava([&] { ulozosobu(o); }).isEmpty());
        QCOMPARE(obsahsouboru(datovysoubor), pred);
    }

    void missingIdLeavesLastRecordWithoutName()
    {
        tpracovnislozka slozka;
        ulozpocet(3);
        tosoba o;
        // A missing id raises no error. The buffer keeps the id and date of record 3, the last
        // one, and the blank names tell the caller that nobody was found.
        nactiosobu(o, 42);
        QVERIFY(poletext(o.zaznam.jmeno).isEmpty());
        QVERIFY(poletext(o.zaznam.prijmeni).isEmpty());
        QCOMPARE(o.zaznam.id, 3);
        QCOMPARE(o.zaznam.datum, 30003.0);
        // Positions count from zero, so id 3 stands at 2 and -1 is free to mean not found.
        QCOMPARE(poziceosoby(42), -1);
        QCOMPARE(poziceosoby(3), 2);
    }

    void readingAll()
    {
        tpracovnislozka slozka;
        ulozpocet(4);
        tosoba buffer;
        QList<int> ids;
        // The next record overwrites the buffer, so anything needed later has to be copied out in
        // the callback.
        nactivsechny(buffer, [&] { ids << buffer.zaznam.id; });
        QCOMPARE(ids, QList<int>({1, 2, 3, 4}));
        QCOMPARE(nactizaznamy().size(), size_t(4));
    }

    void emptyFileHasNoRecords()
    {
        tpracovnislozka slozka;
        zapissoubor(datovysoubor, {});
        tosoba buffer;
        int kroku = 0;
        nactivsechny(buffer, [&] { ++kroku; });
        QCOMPARE(kroku, 0);
        QVERIFY(nactizaznamy().empty());
    }

    void cutShortFileYieldsWholeRecordsThenError()
    {
        tpracovnislozka slozka;
        const QByteArray b = ulozpocet(2);
        // 100 bytes are less than a record: two whole records reach the callback before the error
        // comes, so a caller has already acted on them by then.
        zapissoubor(datovysoubor, b + QByteArray(100, 'x'));
        tosoba buffer;
        int kroku = 0;
        QCOMPARE(zprava([&] { nactivsechny(buffer, [&] { ++kroku; }); }), QStringLiteral("Read beyond end of file"));
        QCOMPARE(kroku, 2);
        tosoba nova = osoba(QStringLiteral("Nový"), QString());
        QCOMPARE(zprava([&] { ulozosobu(nova); }), QStringLiteral("Read beyond end of file"));
        QCOMPARE(obsahsouboru(datovysoubor).size(), 2 * 424 + 100);
    }

    void failedAppendLeavesTheFileAsItWas()
    {
        tpracovnislozka slozka;
        const QByteArray pred = ulozpocet(2);
        // Comes after ulozpocet(), so the write that fails belongs to the append and not to the
        // setup.
        tselhavajicisoubory disk;
        disk.selhatprizapisu(1);
        tosoba nova = osoba(QStringLiteral("Nový"), QString());
        QCOMPARE(zprava([&] { ulozosobu(nova); }), QStringLiteral("Disk full"));
        QCOMPARE(obsahsouboru(datovysoubor), pred);
    }

    void missingFileIsReported()
    {
        tpracovnislozka slozka;
        tosoba o;
        // No file at all is an error, unlike the empty file in emptyFileHasNoRecords().
        QVERIFY(!databazeexistuje());
        QCOMPARE(zprava([&] { nactiosobu(o, 1); }), QStringLiteral("File not found"));
        QCOMPARE(zprava([&] { (void)nactizaznamy(); }), QStringLiteral("File not found"));
    }

    void unreadableFileIsAccessDenied()
    {
        // Permissions do not hold root back, so the read below would succeed and the comparison
        // fail.
        if (geteuid() == 0)
            QSKIP("root reads any file");
        tpracovnislozka slozka;
        ulozpocet(1);
        QFile::setPermissions(datovysoubor, QFileDevice::WriteOwner);
        QCOMPARE(zprava([&] { (void)nactizaznamy(); }), QStringLiteral("File access denied"));
    }
};

QTEST_GUILESS_MAIN(tst_databaze)
#include "tst_databaze.moc"
