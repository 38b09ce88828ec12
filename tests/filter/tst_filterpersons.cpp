/*
 * Runs filterPersons over a small book stored in database.dat and checks which persons come back,
 * in what order, how often the file is opened and what is written back into the criteria. Each
 * test makes a WorkingDirectory first; most then store five persons, whose ids follow from the
 * order of saving. The filter gives one verdict per asked id, and selection turns these back into
 * ids. OpenCountingFileSystem replaces the global file layer while it lives, so it is created just
 * before the call it measures.
 */
#include "calendar/date.h"
#include "support/currentbook.h"
#include "filter/filter.h"
#include "base/fileerror.h"
#include "store/database.h"
#include "base/filesystem.h"
#include "support/workingdirectory.h"

#include <QtTest>

#include <memory>

namespace {

// Fixes the ages whatever day the tests run: born on 1 June, the 1996 persons are 30, the 2016
// ones 10 and Eva 76.
const Day fixedWorkingDate = makeDate(2026, 12, 14);

// Counts the files opened through the file layer while it lives.
class OpenCountingFileSystem final : public FileSystem {
public:
    OpenCountingFileSystem()
        : m_real(fileSystem())
    {
        // m_real has to be fetched before this call; afterwards fileSystem() would give this
        // object and open would call itself without end.
        setFileSystem(this);
    }
    // Without this the global file layer would keep pointing at a destroyed object.
    ~OpenCountingFileSystem() override { setFileSystem(nullptr); }
    // A copy's destructor would reset the file layer while the original still counts.
    OpenCountingFileSystem(const OpenCountingFileSystem&) = delete;
    OpenCountingFileSystem& operator=(const OpenCountingFileSystem&) = delete;

    [[nodiscard]] int openCount() const { return m_openCount; }

    std::unique_ptr<File> open(const QString& name, OpenMode mode) override
    {
        // Counted before forwarding, so an open that fails counts as well.
        ++m_openCount;
        return m_real.open(name, mode);
    }
    bool exists(const QString& name) override { return m_real.exists(name); }
    void rename(const QString& from, const QString& to) override { m_real.rename(from, to); }
    void remove(const QString& name) override { m_real.remove(name); }
    void syncFolder(const QString& name) override { m_real.syncFolder(name); }

private:
    FileSystem& m_real;
    int m_openCount = 0;
};

void storePerson(const QString& name, const QString& lastName, int year, const QString& town = {})
{
    Person person;
    setFieldText(name, person.record.firstName);
    setFieldText(lastName, person.record.lastName);
    setFieldText(town, person.record.town);
    person.record.birthDate = makeDate(year, 6, 1).toStored();
    currentBook().savePerson(person);
}

// ids 1..5: Jan (1996), Jana (1996), Petr (2016), Marie (2016), Eva (1950, Praha)
void storeFivePersons()
{
    // The tests write ids as literals, so a person added anywhere but at the end shifts them.
    storePerson(QStringLiteral("Jan"), QStringLiteral("Novák"), 1996);
    storePerson(QStringLiteral("Jana"), QStringLiteral("Nováková"), 1996);
    storePerson(QStringLiteral("Petr"), QStringLiteral("Adam"), 2016);
    storePerson(QStringLiteral("Marie"), QStringLiteral("Malá"), 2016);
    storePerson(QStringLiteral("Eva"), QStringLiteral("Stará"), 1950, QStringLiteral("Praha"));
}

FilterCriteria women()
{
    FilterCriteria criteria;
    criteria.sex = SexChoice::female;
    return criteria;
}

FilterCriteria adults()
{
    FilterCriteria criteria;
    criteria.ageComparison = Comparison::AtLeast;
    criteria.years = 18;
    return criteria;
}

// Pairs verdict i with id i, so matching must be at least as long as ids. Ids 5, 3, 1 with true,
// false, true give 5, 1.
IdList selection(const IdList& ids, const std::vector<bool>& matching)
{
    IdList remaining;
    for (size_t i = 0; i < ids.size(); ++i)
        if (matching[i])
            remaining.push_back(ids[i]);
    return remaining;
}

} // namespace

// The filter over the persons of a list, read from database.dat.
class TestFilterPersons : public QObject {
    Q_OBJECT

private slots:
    void keepsListOrder()
    {
        const WorkingDirectory folder;
        storeFivePersons();
        FilterCriteria criteria = women();
        const IdList ids { 5, 3, 1, 2, 4 };
        // The women are 2, 4 and 5; they must come back as the list has them, not as the file
        // does.
        QCOMPARE(selection(ids, filterPersons(currentBook(), ids, criteria, fixedWorkingDate)), (IdList { 5, 2, 4 }));
    }

    void readsTheFileOnce()
    {
        const WorkingDirectory folder;
        storeFivePersons();
        FilterCriteria criteria = women();
        // Installed after the persons are stored, so their saves are not counted.
        const OpenCountingFileSystem counter;
        (void)filterPersons(currentBook(), { 1, 2, 3, 4, 5 }, criteria, fixedWorkingDate);
        QCOMPARE(counter.openCount(), 1);
    }

    void emptyListReadsNothing()
    {
        const WorkingDirectory folder; // no database.dat at all
        FilterCriteria criteria = women();
        // Had the file been read, FileError would have been thrown, as missingFileIsAnError shows.
        QVERIFY(filterPersons(currentBook(), {}, criteria, fixedWorkingDate).empty());
    }

    void missingFileIsAnError()
    {
        const WorkingDirectory folder;
        // No criterion is chosen, yet the file must still be read: the filter may not skip it
        // because everyone would pass.
        FilterCriteria criteria;
        QVERIFY_THROWS_EXCEPTION(FileError, (void)filterPersons(currentBook(), { 1 }, criteria, fixedWorkingDate));
    }

    // Such an id stands for what loading it by id would give: the last
    // record with its names emptied.
    void unknownIdIsTheLastRecordWithoutNames()
    {
        const WorkingDirectory folder;
        storeFivePersons();
        FilterCriteria inPrague;
        inPrague.address = QStringLiteral("Praha");
        // Id 9 is not stored, so Eva's record is judged for it; her town survives and matches.
        QCOMPARE(filterPersons(currentBook(), { 9 }, inPrague, fixedWorkingDate), std::vector<bool> { true });
        FilterCriteria eva;
        eva.searchedName = QStringLiteral("Eva");
        // With the names emptied, 9 no longer answers to Eva, while the stored id 5 does.
        QCOMPARE(filterPersons(currentBook(), { 9, 5 }, eva, fixedWorkingDate), (std::vector<bool> { false, true }));
    }

    void twoFiltersInARow()
    {
        const WorkingDirectory folder;
        storeFivePersons();
        const IdList everyone { 1, 2, 3, 4, 5 };
        FilterCriteria first = women();
        FilterCriteria second = adults();
        const IdList remaining = selection(everyone, filterPersons(currentBook(), everyone, first, fixedWorkingDate));
        // The women leave 2, 4 and 5; Marie, id 4, is ten and falls to the second filter.
        QCOMPARE(selection(remaining, filterPersons(currentBook(), remaining, second, fixedWorkingDate)), (IdList { 2, 5 }));
        // Applied alone to everyone, the second keeps the men too.
        QCOMPARE(selection(everyone, filterPersons(currentBook(), everyone, second, fixedWorkingDate)), (IdList { 1, 2, 5 }));
    }

    void dateFieldsShowMinusOne_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("anyPersons");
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
        QFETCH(bool, enabled);
        QFETCH(bool, anyPersons);
        QFETCH(QList<int>, pred);
        QFETCH(QList<int>, po);
        const WorkingDirectory folder;
        storeFivePersons();
        FilterCriteria criteria;
        criteria.birthDateComparison = enabled ? Comparison::AtLeast : Comparison::Any;
        criteria.birthDateDay = pred[0];
        criteria.birthDateMonth = pred[1];
        criteria.birthDateYear = pred[2];
        (void)filterPersons(currentBook(), anyPersons ? IdList { 1, 2 } : IdList {}, criteria, fixedWorkingDate);
        // The verdicts are dropped above; what counts is what filterPersons wrote into the
        // criteria it was given.
        QCOMPARE((QList<int> { criteria.birthDateDay, criteria.birthDateMonth, criteria.birthDateYear }), po);
    }
};

QTEST_GUILESS_MAIN(TestFilterPersons)
#include "tst_filterpersons.moc"
