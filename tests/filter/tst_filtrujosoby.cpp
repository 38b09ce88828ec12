/*
 * Tests filtrujosoby, the filter over a list of ids, against a small database.dat. A test makes
 * its folder first, saves five persons where it needs them, then filters; vyber turns the returned
 * flags into the ids that stay, so expected results read as id lists. The counting file layer is
 * put in only around the call whose opens are counted. The call may write -1 into the date parts
 * of the caller's criteria, which the last test checks.
 */
#include "calendar/date.h"
#include "filter/filtr.h"
#include "store/fileerror.h"
#include "store/database.h"
#include "store/filesystem.h"
#include "support/pracovnislozka.h"

#include <QtTest>

#include <memory>

namespace {

const double pracovnidatum = makeDate(2026, 12, 14);

// Counts the files opened through the file layer while it lives.
class tpocitadlootevreni final : public FileSystem {
public:
    // m_skutecny is taken before setFileSystem puts this object in its place; the other way round
    // it would forward calls to itself without end.
    tpocitadlootevreni()
        : m_skutecny(fileSystem())
    {
        setFileSystem(this);
    }
    // Null takes the counter out, so the file layer keeps no pointer to a destroyed object.
    ~tpocitadlootevreni() override { setFileSystem(nullptr); }
    // The destructor of a copy would take out the counter that is still in use.
    tpocitadlootevreni(const tpocitadlootevreni&) = delete;
    tpocitadlootevreni& operator=(const tpocitadlootevreni&) = delete;

    [[nodiscard]] int otevreni() const { return m_otevreni; }

    std::unique_ptr<File> open(const QString& name, OpenMode mode) override
    {
        ++m_otevreni;
        return m_skutecny.open(name, mode);
    }
    bool exists(const QString& name) override { return m_skutecny.exists(name); }
    void rename(const QString& z, const QString& to) override { m_skutecny.rename(z, to); }
    void remove(const QString& name) override { m_skutecny.remove(name); }
    void syncFolder(const QString& name) override { m_skutecny.syncFolder(name); }

private:
    FileSystem& m_skutecny;
    int m_otevreni = 0;
};

void uloz(const QString& name, const QString& lastName, int year, const QString& town = {})
{
    Person o;
    setFieldText(name, o.record.firstName);
    setFieldText(lastName, o.record.lastName);
    setFieldText(town, o.record.town);
    // 1 June has passed by the working date, so the age is 2026 minus the year: 30 for 1996, 10
    // for 2016.
    o.record.birthDate = makeDate(year, 6, 1);
    savePerson(o);
}

// ids 1..5: Jan (1996), Jana (1996), Petr (2016), Marie (2016), Eva (1950, Praha)
void ulozpetosob()
{
    uloz(QStringLiteral("Jan"), QStringLiteral("Novák"), 1996);
    uloz(QStringLiteral("Jana"), QStringLiteral("Nováková"), 1996);
    uloz(QStringLiteral("Petr"), QStringLiteral("Adam"), 2016);
    uloz(QStringLiteral("Marie"), QStringLiteral("Malá"), 2016);
    uloz(QStringLiteral("Eva"), QStringLiteral("Stará"), 1950, QStringLiteral("Praha"));
}

tkriteriafiltru zeny()
{
    tkriteriafiltru k;
    k.sex = tpohlavifiltru::female;
    return k;
}

tkriteriafiltru dospeli()
{
    tkriteriafiltru k;
    k.vekvolba = tporovnani::alespon;
    k.let = 18;
    return k;
}

// Flag i answers id i, so vyhovuji must be at least as long as idcka.
IdList vyber(const IdList& idcka, const std::vector<bool>& vyhovuji)
{
    IdList zbyle;
    for (size_t i = 0; i < idcka.size(); ++i)
        if (vyhovuji[i])
            zbyle.push_back(idcka[i]);
    return zbyle;
}

} // namespace

// The filter over the persons of a list, read from database.dat.
class tst_filtrujosoby : public QObject {
    Q_OBJECT

private slots:
    void keepsListOrder()
    {
        const tpracovnislozka folder;
        ulozpetosob();
        tkriteriafiltru k = zeny();
        // The women are 2, 4 and 5; asked in this order they must come back as 5, 2, 4, not in
        // file order.
        const IdList idcka { 5, 3, 1, 2, 4 };
        QCOMPARE(vyber(idcka, filtrujosoby(idcka, k, pracovnidatum)), (IdList { 5, 2, 4 }));
    }

    void readsTheFileOnce()
    {
        const tpracovnislozka folder;
        ulozpetosob();
        tkriteriafiltru k = zeny();
        // Made after the saving, whose opens would otherwise count.
        const tpocitadlootevreni pocitadlo;
        (void)filtrujosoby({ 1, 2, 3, 4, 5 }, k, pracovnidatum);
        QCOMPARE(pocitadlo.otevreni(), 1);
    }

    void emptyListReadsNothing()
    {
        const tpracovnislozka folder; // no database.dat at all
        tkriteriafiltru k = zeny();
        // An attempt to read would end in FileError here, as the next test shows.
        QVERIFY(filtrujosoby({}, k, pracovnidatum).empty());
    }

    void missingFileIsAnError()
    {
        const tpracovnislozka folder;
        tkriteriafiltru k;
        QVERIFY_THROWS_EXCEPTION(FileError, (void)filtrujosoby({ 1 }, k, pracovnidatum));
    }

    // Such an id stands for what loading it by id would give: the last
    // record with its names emptied.
    void unknownIdIsTheLastRecordWithoutNames()
    {
        const tpracovnislozka folder;
        ulozpetosob();
        tkriteriafiltru vpraze;
        vpraze.adresa = QStringLiteral("Praha");
        // Id 9 falls back on the last record, Eva of Praha: the address still matches, the first
        // name does not.
        QCOMPARE(filtrujosoby({ 9 }, vpraze, pracovnidatum), std::vector<bool> { true });
        tkriteriafiltru eva;
        eva.hljmeno = QStringLiteral("Eva");
        QCOMPARE(filtrujosoby({ 9, 5 }, eva, pracovnidatum), (std::vector<bool> { false, true }));
    }

    void twoFiltersInARow()
    {
        const tpracovnislozka folder;
        ulozpetosob();
        const IdList vsichni { 1, 2, 3, 4, 5 };
        tkriteriafiltru prvni = zeny();
        tkriteriafiltru druhy = dospeli();
        // The first filter leaves 2, 4 and 5; of these Marie (4) is 10 years old, so the second
        // leaves 2 and 5.
        const IdList zbyle = vyber(vsichni, filtrujosoby(vsichni, prvni, pracovnidatum));
        QCOMPARE(vyber(zbyle, filtrujosoby(zbyle, druhy, pracovnidatum)), (IdList { 2, 5 }));
        // Applied alone to everyone, the second keeps the men too.
        QCOMPARE(vyber(vsichni, filtrujosoby(vsichni, druhy, pracovnidatum)), (IdList { 1, 2, 5 }));
    }

    // The change needs both a date choice that is on and at least one person to test; the last two
    // rows each take away one of these.
    void dateFieldsShowMinusOne_data()
    {
        QTest::addColumn<bool>("zapnuto");
        QTest::addColumn<bool>("nekohotestuje");
        QTest::addColumn<QList<int>>("pred"); // day, month, year
        QTest::addColumn<QList<int>>("po");
        QTest::newRow("on: 0 becomes -1") << true << true << QList<int> { 0, 0, 0 } << QList<int> { -1, -1, -1 };
        QTest::newRow("on: set parts stay") << true << true << QList<int> { 5, 0, 1980 } << QList<int> { 5, -1, 1980 };
        QTest::newRow("off: untouched") << false << true << QList<int> { 0, 0, 0 } << QList<int> { 0, 0, 0 };
        QTest::newRow("on, nobody tested: untouched")
            << true << false << QList<int> { 0, 0, 0 } << QList<int> { 0, 0, 0 };
    }
    void dateFieldsShowMinusOne()
    {
        QFETCH(bool, zapnuto);
        QFETCH(bool, nekohotestuje);
        QFETCH(QList<int>, pred);
        QFETCH(QList<int>, po);
        const tpracovnislozka folder;
        ulozpetosob();
        tkriteriafiltru k;
        k.datumvolba = zapnuto ? tporovnani::alespon : tporovnani::bezurceni;
        k.datumden = pred[0];
        k.datummes = pred[1];
        k.datumrok = pred[2];
        (void)filtrujosoby(nekohotestuje ? IdList { 1, 2 } : IdList {}, k, pracovnidatum);
        // k is read after the call, as the change is made in the caller's criteria. With 5, 0,
        // 1980 only the month becomes -1.
        QCOMPARE((QList<int> { k.datumden, k.datummes, k.datumrok }), po);
    }
};

QTEST_GUILESS_MAIN(tst_filtrujosoby)
#include "tst_filtrujosoby.moc"
