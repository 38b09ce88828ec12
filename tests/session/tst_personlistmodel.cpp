/*
 * Checks the person list against small data files that the tests write themselves. A test usually
 * writes its persons, reloads the model, changes marks, focus, view, order, search or the stored
 * records, and then compares what the model reports. Ids count the records of the file from 1,
 * rows count the entries of the current view from 0, so the same person has one id but different
 * rows as the view changes. The file has to be written before the reload that reads it, and marks
 * are set after that reload. The session supplies the settings and holds the current person, which
 * the tests compare with the focused row.
 */
#include "session/personlistmodel.h"
#include "support/currentbook.h"
#include "editing/deletion.h"
#include "session/session.h"
#include "store/database.h"
#include "base/fileerror.h"
#include "store/settings.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Five persons whose surnames are in alphabetical order already, ids 1–5.
const std::vector<PersonSpec> fivePersons = {
    { .firstName = "Jan", .lastName = "Adam", .birthDate = "1.1.1980" },
    { .firstName = "Eva", .lastName = "Beneš", .birthDate = "2.2.1981" },
    { .firstName = "Ivo", .lastName = "Cibulka", .birthDate = "3.3.1982" },
    { .firstName = "Ota", .lastName = "Dvořák", .birthDate = "4.4.1983" },
    { .firstName = "Max", .lastName = "Erben", .birthDate = "5.5.1984" },
};

// A filter that lets through the persons of these ids.
PersonListModel::Filter passing(IdList accepted)
{
    // The accepted ids are copied into the returned function, which outlives the argument. It
    // answers with one flag for each id asked about, in the same order: accepting 2, 3, 5 and
    // asked about 1 to 5, it returns false, true, true, false, true.
    return [accepted](const IdList& ids) {
        std::vector<bool> result;
        for (const std::int32_t id : ids)
            result.push_back(std::find(accepted.begin(), accepted.end(), id) != accepted.end());
        return result;
    };
}


// Persons with equal names and equal dates, so that ties decide the places.
const std::vector<PersonSpec> tiedPersons = {
    { .firstName = "Jan", .lastName = "Novák", .birthDate = "1.1.1980" },
    { .firstName = "Eva", .lastName = "Malá", .birthDate = "1.1.1980" },
    { .firstName = "Jan", .lastName = "Novák", .birthDate = "5.5.1975" },
    { .firstName = "Ota", .lastName = "Adam", .birthDate = "1.1.1980" },
    { .firstName = "Ivo", .lastName = "Černý", .birthDate = "3.3.1990" },
    { .firstName = "Ema", .lastName = "malá", .birthDate = "1.1.1970" },
    { .firstName = "Petr", .lastName = "Beneš", .birthDate = "3.3.1990" },
    { .firstName = "Jana", .lastName = "Zelená" },
};

// The filter of the window judges the stored person: here, a first name with an «a».
std::vector<bool> withLetterA(const IdList& ids)
{
    std::vector<bool> result;
    for (const std::int32_t id : ids) {
        // Each person is loaded from the book at every call, so the answer follows an edit as soon
        // as it is saved. Among the tied persons only Ivo (5) and Petr (7) fail.
        Person person;
        currentBook().loadPerson(person, id);
        result.push_back(fieldText(person.record.firstName).contains(u'a', Qt::CaseInsensitive));
    }
    return result;
}

// What happens to the book while the list is shown. Append, Rename, NewDate and StopsPassing save
// one person; the two delete cases remove id 4, which is current, or ids 2 and 6, which are marked
// but not current.
enum class Change { Append, Rename, NewDate, StopsPassing, DeleteCurrent, DeleteMarked };
} // namespace

// The meta-type declarations let the test table carry these types through addColumn and QFETCH.
Q_DECLARE_METATYPE(std::vector<PersonSpec>)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(PersonListModel::Order)

// The person list without a window: its orders, views and marks.
class TestPersonListModel : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and again before every row of its data, so no file, setting
    // or mark passes from one case to the next.
    void init()
    {
        m_folder = std::make_unique<WorkingDirectory>();
        m_session = std::make_unique<Session>(currentBook());
        m_list = std::make_unique<PersonListModel>(*m_session);
    }

    void cleanup()
    {
        // Taken down in the reverse order of init, because the list was built on the session.
        // Without this, the next init would replace the folder while the old session and list
        // still existed.
        m_list.reset();
        m_session.reset();
        m_folder.reset();
    }

    void firstPersonBecomesCurrent_data()
    {
        QTest::addColumn<bool>("firstNameFirst");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("currentId");
        // Jana is written first and so has id 1, Petr id 2. By surname Adam comes first and id 2
        // becomes current; by first name Jana comes first and id 1 does.
        QTest::newRow("surname first") << false << QStringList { "Adam Petr", "Nováková Jana" } << 2;
        QTest::newRow("first name first") << true << QStringList { "Jana Nováková", "Petr Adam" } << 1;
    }

    void firstPersonBecomesCurrent()
    {
        QFETCH(bool, firstNameFirst);
        QFETCH(QStringList, entries);
        QFETCH(int, currentId);
        writePersons({ person("Jana", "Nováková", "5.3.1980"), person("Petr", "Adam", "1.1.1975") });
        m_session->setSettings({ .firstNameFirst = firstNameFirst });
        // Both spies start after the settings are changed, so they count only what the reload
        // emits: one change of the current person and one loaded signal.
        QSignalSpy current(m_session.get(), &Session::currentPersonChanged);
        QSignalSpy loaded(m_list.get(), &PersonListModel::loaded);
        m_list->reload();
        QCOMPARE(texts(), entries);
        QCOMPARE(m_session->currentPerson().record.id, currentId);
        QCOMPARE(m_list->currentRow(), 0);
        QCOMPARE(m_list->storedCount(), 2);
        QCOMPARE(current.count(), 1);
        QCOMPARE(loaded.count(), 1);
    }

    void noFileLeavesCurrentPerson()
    {
        writePersons({ person("Jana", "Nováková") });
        m_list->reload();
        // The file goes only after a first reload has made Jana current; otherwise there would be
        // no current person for the second reload to leave alone.
        QVERIFY(QFile::remove(dataFileName));
        QSignalSpy loaded(m_list.get(), &PersonListModel::loaded);
        m_list->reload();
        QCOMPARE(m_list->count(), 0);
        QCOMPARE(m_list->storedCount(), 0);
        // A reload without a file still reports that it has finished, with an empty list.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(fieldText(m_session->currentPerson().record.firstName), QStringLiteral("Jana"));
    }

    // A file cut short in its last record lists the whole records before it.
    void damagedFile()
    {
        writePersons({ person("Jana", "Nováková"), person("Petr", "Adam") });
        QByteArray contents = fileBytes(dataFileName);
        // The 100 extra bytes follow two whole records and must stay fewer than recordSize, or
        // they would make up a third record and the expected count of 2 would no longer hold.
        contents.append(100, 'x');
        writeFileBytes(dataFileName, contents);
        QSignalSpy loaded(m_list.get(), &PersonListModel::loaded);
        m_list->reload();
        QCOMPARE(texts(), (QStringList { "Adam Petr", "Nováková Jana" }));
        QCOMPARE(m_list->storedCount(), 2);
        QCOMPARE(loaded.count(), 1);
    }

    // Czech places Č after C and treats Ch as a letter of its own after H, and the small h of hora
    // makes no difference. A plain comparison of characters would give Chalupa, Cibulka, hora,
    // Čermák instead.
    void czechCollation()
    {
        writePersons({ { .firstName = "Jan", .lastName = "Chalupa" }, { .firstName = "Jan", .lastName = "hora" },
            { .firstName = "Jan", .lastName = "Čermák" }, { .firstName = "Jan", .lastName = "Cibulka" } });
        m_list->reload();
        QCOMPARE(texts(), (QStringList { "Cibulka Jan", "Čermák Jan", "hora Jan", "Chalupa Jan" }));
    }

    void byAge_data()
    {
        QTest::addColumn<bool>("oldestFirst");
        QTest::addColumn<std::vector<PersonSpec>>("persons");
        QTest::addColumn<QStringList>("entries");
        // The third person has no birth date. The expected entries treat a missing date as older
        // than any date with a known year: first from the oldest, last from the youngest.
        const std::vector<PersonSpec> three = { { .firstName = "A", .lastName = "Osmdesát", .birthDate = "1.1.1980" },
            { .firstName = "B", .lastName = "Sedmdesát", .birthDate = "5.5.1970" },
            { .firstName = "C", .lastName = "Bez" } };
        QTest::newRow("from the oldest") << true << three << QStringList { "Bez C", "Sedmdesát B", "Osmdesát A" };
        QTest::newRow("from the youngest") << false << three << QStringList { "Osmdesát A", "Sedmdesát B", "Bez C" };
        const std::vector<PersonSpec> xyz = { { .firstName = "X", .lastName = "X", .birthDate = "1.6.1980" },
            { .firstName = "Y", .lastName = "Y", .birthDate = "1.6.1980" },
            { .firstName = "Z", .lastName = "Z", .birthDate = "1.6.1970" } };
        // X and Y share a date and come out as Y, X, not alphabetically. Exchanging X with Z in
        // the sequence X, Y, Z leaves just this Z, Y, X, so a stable sort would fail here.
        QTest::newRow("equal dates follow the swaps") << true << xyz << QStringList { "Z Z", "Y Y", "X X" };
        // Without a year there is no age: after every date with one, by day and month.
        std::vector<PersonSpec> yearless = three;
        // Both added dates have the year 1604 and belong at the end in either direction. Between
        // themselves they do not turn round with the direction: 5.1. stands before 24.12. from the
        // oldest and from the youngest alike.
        yearless.push_back({ .firstName = "D", .lastName = "Vánoce", .birthDate = "24.12.1604" });
        yearless.push_back({ .firstName = "E", .lastName = "Leden", .birthDate = "5.1.1604" });
        QTest::newRow("from the oldest, years unknown last")
            << true << yearless << QStringList { "Bez C", "Sedmdesát B", "Osmdesát A", "Leden E", "Vánoce D" };
        QTest::newRow("from the youngest, years unknown last")
            << false << yearless << QStringList { "Osmdesát A", "Sedmdesát B", "Bez C", "Leden E", "Vánoce D" };
    }

    void byAge()
    {
        QFETCH(bool, oldestFirst);
        QFETCH(std::vector<PersonSpec>, persons);
        QFETCH(QStringList, entries);
        writePersons(persons);
        m_session->setSettings({ .oldestFirst = oldestFirst });
        m_list->reload();
        // The spy starts after the reload, so the single viewChanged it expects comes from the
        // change of order.
        QSignalSpy view(m_list.get(), &PersonListModel::viewChanged);
        m_list->setOrder(PersonListModel::Order::ByAge);
        QCOMPARE(m_list->order(), PersonListModel::Order::ByAge);
        QCOMPARE(view.count(), 1);
        QCOMPARE(texts(), entries);
        QVERIFY(marked().isEmpty());
        // Back to the alphabetical order.
        m_list->setOrder(PersonListModel::Order::ByName);
        QCOMPARE(m_list->order(), PersonListModel::Order::ByName);
        QStringList alphabetical = entries;
        // This sort compares character codes, not Czech letters. It agrees with the model only
        // because the surnames in these rows start with different plain letters; one with Č or Ch
        // would need its expected order written out.
        alphabetical.sort();
        QCOMPARE(texts(), alphabetical);
    }

    // A new direction from the settings waits for the next reload.
    void directionFollowsSettings()
    {
        writePersons(fivePersons);
        m_list->reload();
        m_list->setOrder(PersonListModel::Order::ByAge);
        // Nothing has set a direction yet, so this also pins the default: the oldest, Adam of
        // 1980, comes first.
        QCOMPARE(texts().first(), QStringLiteral("Adam Jan"));
        QSignalSpy direction(m_list.get(), &PersonListModel::oldestFirstChanged);
        m_session->setSettings({ .oldestFirst = false });
        // The signal and oldestFirst() follow the settings at once, while the rows keep their old
        // places. Only after the reload does Erben, born 1984, move to the top.
        QCOMPARE(direction.count(), 1);
        QVERIFY(!m_list->oldestFirst());
        QCOMPARE(texts().first(), QStringLiteral("Adam Jan"));
        m_list->reload();
        QCOMPARE(texts().first(), QStringLiteral("Erben Max"));
    }

    void views_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<bool>("markedOnly");
        QTest::addColumn<QStringList>("entries");
        // The summary counts marks among the rows of the view only. With the filter on, Adam is
        // gone and one mark is left of two. The total after «z» appears only when the view is
        // narrowed.
        QTest::addColumn<QString>("summary");
        // The filter lets through Beneš, Cibulka and Erben; Adam and Cibulka are marked.
        QTest::newRow("all") << false << false
                             << QStringList { "Adam Jan", "Beneš Eva", "Cibulka Ivo", "Dvořák Ota", "Erben Max" }
                             << "Zobrazeno 5 · označeno 2";
        QTest::newRow("filtered") << true << false << QStringList { "Beneš Eva", "Cibulka Ivo", "Erben Max" }
                                  << "Zobrazeno 3 z 5 · označeno 1 · filtr zapnut";
        QTest::newRow("only marked") << false << true << QStringList { "Adam Jan", "Cibulka Ivo" }
                                     << "Zobrazeno 2 z 5 · označeno 2 · jen vybrané";
        QTest::newRow("filtered, then only marked") << true << true << QStringList { "Cibulka Ivo" }
                                                    << "Zobrazeno 1 z 5 · označeno 1 · filtr zapnut · jen vybrané";
    }

    void views()
    {
        QFETCH(bool, filtered);
        QFETCH(bool, markedOnly);
        QFETCH(QStringList, entries);
        QFETCH(QString, summary);
        writePersons(fivePersons);
        // Setting a filter does not switch it on: after the reload the list still shows everybody,
        // and showFiltered() has to be called.
        m_list->setFilter(passing({ 2, 3, 5 }));
        m_list->reload();
        QVERIFY(m_list->isShowingAll());
        if (filtered)
            m_list->showFiltered();
        // Rows are looked up by id because they shift with the view: Cibulka is row 2 among all
        // five but row 1 once the filter is on. Marking comes after showFiltered(), which would
        // drop earlier marks.
        for (int row = 0; row < m_list->count(); ++row)
            if (m_list->id(row) == 1 || m_list->id(row) == 3)
                m_list->mark(row);
        if (markedOnly)
            m_list->showMarkedOnly();
        QCOMPARE(texts(), entries);
        QCOMPARE(m_list->isFiltered(), filtered);
        QCOMPARE(m_list->isMarkedOnly(), markedOnly);
        QCOMPARE(m_list->isShowingAll(), !filtered && !markedOnly);
        // The marks stay with the rows the view keeps.
        QCOMPARE(m_list->markedIds().size(), markedOnly ? qsizetype(entries.size()) : (filtered ? 1 : 2));
        QCOMPARE(m_list->summary(), summary);

        QSignalSpy view(m_list.get(), &PersonListModel::viewChanged);
        m_list->showAll();
        // Asking for everybody when everybody is shown already must not announce a change of view.
        QCOMPARE(view.count(), filtered || markedOnly ? 1 : 0);
        QVERIFY(m_list->isShowingAll());
        QCOMPARE(m_list->count(), 5);
    }

    // Applying the filter narrows the list as it stands; the next reload
    // filters the whole file again.
    void applyFilterNarrowsFurther()
    {
        writePersons(fivePersons);
        m_list->reload();
        m_list->setFilter(passing({ 1, 2, 3 }));
        m_list->applyFilter();
        QCOMPARE(texts(), (QStringList { "Adam Jan", "Beneš Eva", "Cibulka Ivo" }));
        // Of the ids 3 and 4 accepted now, only 3 is still in the list, since the first filter has
        // already removed 4.
        m_list->setFilter(passing({ 3, 4 }));
        m_list->applyFilter();
        QCOMPARE(texts(), QStringList { "Cibulka Ivo" });
        QVERIFY(m_list->isFiltered());
        // The filter stays on over the reload but starts again from all five persons, so Dvořák
        // (id 4) comes back.
        m_list->reload();
        QCOMPARE(texts(), (QStringList { "Cibulka Ivo", "Dvořák Ota" }));
    }

    // A reload drops the marks; narrowing keeps them and the focus moves with its row.
    void marksAcrossRebuild()
    {
        writePersons(fivePersons);
        m_list->reload();
        m_list->markAll();
        // Taking the mark off row 1 (Beneš) leaves gaps in the marks, so the next steps would show
        // a mark that slipped to a neighbouring row.
        m_list->mark(1, false);
        QCOMPARE(m_list->markedIds(), (IdList { 1, 3, 4, 5 }));
        m_list->selectRow(3);
        // One flag for each present row, in row order. Old rows 1, 2, 3 become 0, 1, 2: the marks
        // on Cibulka and Dvořák move from 2 and 3 to 1 and 2, and the focus from 3 to 2.
        m_list->keepRows({ false, true, true, true, false });
        QCOMPARE(texts(), (QStringList { "Beneš Eva", "Cibulka Ivo", "Dvořák Ota" }));
        QCOMPARE(marked(), (QList<int> { 1, 2 }));
        QCOMPARE(m_list->currentRow(), 2);

        // Only Beneš was unmarked among the three, so inverting marks row 0 alone.
        m_list->invertMarks();
        QCOMPARE(marked(), QList<int> { 0 });
        m_list->reload();
        QVERIFY(marked().isEmpty());
        QCOMPARE(m_list->count(), 5);
        m_list->markAll();
        m_list->unmarkAll();
        QVERIFY(marked().isEmpty());
    }

    // The only-marked view keeps showing its persons over a rebuild: after
    // an edit, a change of the name order, a switch to the age order.
    void onlyMarkedSurvivesRebuild()
    {
        writePersons(fivePersons);
        m_list->reload();
        // The later row is marked first on purpose to the result: the view must follow the order
        // of the list, not the order of marking.
        m_list->mark(4);
        m_list->mark(1);
        m_list->showMarkedOnly();
        QCOMPARE(texts(), (QStringList { "Beneš Eva", "Erben Max" }));

        m_list->reload();
        QCOMPARE(texts(), (QStringList { "Beneš Eva", "Erben Max" }));
        QVERIFY(m_list->isMarkedOnly());

        m_session->setSettings({ .firstNameFirst = true });
        m_list->reload();
        QCOMPARE(texts(), (QStringList { "Eva Beneš", "Max Erben" }));

        // Settings are replaced as a whole, so firstNameFirst is given again; left out, it would
        // return to its default and the entries would read surname first. No reload follows, as
        // changing the order rebuilds the rows in the new direction by itself.
        m_session->setSettings({ .oldestFirst = false, .firstNameFirst = true });
        m_list->setOrder(PersonListModel::Order::ByAge);
        QCOMPARE(texts(), (QStringList { "Max Erben", "Eva Beneš" }));
    }

    // A delete renumbers the records behind the deleted one; the view must
    // still show the same persons afterwards.
    void onlyMarkedAfterDeletion()
    {
        writePersons(fivePersons);
        m_list->reload();
        // mark() takes rows: rows 2 and 4 are Cibulka (id 3) and Erben (id 5), both behind the
        // person about to go.
        m_list->mark(2);
        m_list->mark(4);
        m_list->showMarkedOnly();
        QCOMPARE(texts(), (QStringList { "Cibulka Ivo", "Erben Max" }));

        // What the delete command does to the file when Beneš (id 2) goes.
        std::vector<PersonSpec> remaining = fivePersons;
        remaining.erase(remaining.begin() + 1);
        // The file must be in its new state before the list is told, and removeIds() gets the id
        // from before the deletion. Afterwards old ids 3 and 5 are 2 and 4.
        writePersons(remaining);
        m_list->removeIds({ 2 });
        QCOMPARE(texts(), (QStringList { "Cibulka Ivo", "Erben Max" }));
        QCOMPARE(m_list->id(0), 2);
        QCOMPARE(m_list->id(1), 4);
    }

    // An append, an edit or a delete changes the rows in place; they must
    // come out as a reload of the file leaves them, in every order and view,
    // and the marks and the focus stay with their persons.
    void changesInPlace_data()
    {
        QTest::addColumn<PersonListModel::Order>("order");
        QTest::addColumn<bool>("oldestFirst");
        QTest::addColumn<int>("view"); // 0 all, 1 filtered, 2 only marked
        QTest::addColumn<Change>("change");
        const std::pair<const char*, Change> changes[] { { "append", Change::Append }, { "rename", Change::Rename },
            { "new date", Change::NewDate }, { "stops passing", Change::StopsPassing },
            { "delete current", Change::DeleteCurrent }, { "delete marked", Change::DeleteMarked } };
        const std::tuple<const char*, PersonListModel::Order, bool> orders[] {
            { "by name", PersonListModel::Order::ByName, true },
            { "oldest first", PersonListModel::Order::ByAge, true },
            { "youngest first", PersonListModel::Order::ByAge, false } };
        const char* views[] { "all", "filtered", "only marked" };
        // Three orders, three views and six changes make 54 rows, each named after its
        // combination. The direction given for the order by name has no bearing on the expected
        // rows there.
        for (const auto& [orderName, order, oldestFirst] : orders)
            for (int view = 0; view < 3; ++view)
                for (const auto& [changeName, change] : changes)
                    QTest::addRow("%s, %s, %s", orderName, views[view], changeName)
                        << order << oldestFirst << view << change;
    }

    void changesInPlace()
    {
        QFETCH(PersonListModel::Order, order);
        QFETCH(bool, oldestFirst);
        QFETCH(int, view);
        QFETCH(Change, change);
        writePersons(tiedPersons);
        m_session->setSettings({ .oldestFirst = oldestFirst });
        // The filter is set for every view but switched on only for the filtered one.
        m_list->setFilter(withLetterA);
        m_list->reload();
        m_list->setOrder(order);
        // Gives -1 for a person the view does not show, so a caller must either know that the
        // person is there or test the result.
        const auto rowOf = [&](std::int32_t id) {
            for (int row = 0; row < m_list->count(); ++row)
                if (m_list->id(row) == id)
                    return row;
            return -1;
        };
        // Switching the filter on reads the file again, and the marks go with the old rows.
        if (view == 1)
            m_list->showFiltered();
        // All four first names (Jan, Eva, Ota, Ema) contain an «a», so these persons are present
        // in the filtered view too and rowOf() cannot give -1 here.
        for (const std::int32_t id : { 1, 2, 4, 6 })
            m_list->mark(rowOf(id));
        // Id 4 is also marked, so the focus has a row to stay on when the view narrows to the
        // marked.
        m_list->selectPerson(4);
        if (view == 2)
            m_list->showMarkedOnly();
        // Created last, so that the resets of the preparation do not count.
        QSignalSpy resets(m_list.get(), &QAbstractItemModel::modelReset);

        IdList deleted;
        std::int32_t changedId = 0;
        Person person;
        switch (change) {
        case Change::Append:
            // Same name and date as person 1, so the place of the new entry depends on how ties
            // are settled in both orders.
            person.record = makeRecord({ .firstName = "Jan", .lastName = "Novák", .birthDate = "1.1.1980" }, 0);
            currentBook().savePerson(person);
            break;
        case Change::Rename:
        case Change::NewDate:
        case Change::StopsPassing:
            // Dana still has an «a» and stays in the filtered view, while Petr has none and leaves
            // it. The new date gives Eva (id 2) the birth date of Ema (id 6), which makes a fresh
            // tie.
            changedId = change == Change::NewDate ? 2 : 1;
            // The stored person is loaded first, so that saving changes just the one field set
            // below.
            currentBook().loadPerson(person, changedId);
            if (change == Change::Rename)
                setFieldText(QStringLiteral("Dana"), person.record.firstName);
            if (change == Change::StopsPassing)
                setFieldText(QStringLiteral("Petr"), person.record.firstName);
            if (change == Change::NewDate)
                person.record.birthDate = testDate(QStringLiteral("1.1.1970"));
            // Nothing is called on the list after a save or a deletion; it has to bring its rows
            // up to date from the change in the book.
            currentBook().savePerson(person);
            break;
        case Change::DeleteCurrent:
        case Change::DeleteMarked:
            deleted = change == Change::DeleteCurrent ? IdList { 4 } : IdList { 2, 6 };
            QCOMPARE(deletePersons(currentBook(), deleted).deleted, deleted);
            break;
        }
        // The new id is the old one less the number of deleted ids below it: with 2 and 6 gone, 4
        // becomes 3 and 1 stays 1. It holds only for persons who remain; a deleted id would come
        // out as the number of someone else.
        const auto renumbered = [&](std::int32_t id) {
            return id - std::int32_t(std::count_if(deleted.begin(), deleted.end(), [&](std::int32_t d) { return d < id; }));
        };

        // Taken before the reload at the end, which puts the rows in the order they are compared
        // with.
        const QStringList inPlace = texts();
        const IdList inPlaceIds = m_list->ids();
        // Appends and edits move single rows; only a delete may reset.
        if (deleted.empty())
            QCOMPARE(resets.count(), 0);
        // The marks stay with the marked persons the view still shows.
        IdList expectedMarks;
        // Deleted persons are ruled out before renumbering, then those the view no longer shows.
        // Deleting 2 and 6 leaves the marks 1 and 3.
        for (const std::int32_t id : { 1, 2, 4, 6 })
            if (std::find(deleted.begin(), deleted.end(), id) == deleted.end()
                && std::find(inPlaceIds.begin(), inPlaceIds.end(), renumbered(id)) != inPlaceIds.end())
                expectedMarks.push_back(renumbered(id));
        IdList marks = m_list->markedIds();
        // Expected marks are collected in ascending order, whereas the list is ordered by name or
        // age, so the marks are sorted before comparing.
        std::sort(marks.begin(), marks.end());
        QCOMPARE(marks, expectedMarks);
        // The focus stays on the current person, or the entry that followed it.
        if (deleted != IdList { 4 } && rowOf(renumbered(4)) >= 0)
            QCOMPARE(m_list->id(m_list->currentRow()), renumbered(4));
        if (m_list->currentRow() >= 0)
            QCOMPARE(m_session->currentPerson().record.id, m_list->id(m_list->currentRow()));
        // This counts the records in the file, whatever the view hides: 9 after the append, 7 or 6
        // after the deletions, 8 after an edit.
        QCOMPARE(m_list->storedCount(), int(tiedPersons.size()) + (change == Change::Append) - int(deleted.size()));

        // The reload comes after the checks of marks and focus because it may drop the marks.
        m_list->reload();
        QCOMPARE(inPlace, texts());
        QCOMPARE(inPlaceIds, m_list->ids());
    }

    // A person the view hides is current all the same, the last row focused.
    void selectPerson()
    {
        writePersons(fivePersons);
        m_list->reload();
        m_list->selectPerson(3);
        QCOMPARE(m_list->currentRow(), 2);
        QCOMPARE(m_session->currentPerson().record.id, 3);
        m_list->mark(0);
        m_list->mark(1);
        m_list->showMarkedOnly();
        // Only Adam and Beneš are in view, so the focus lands on row 1, Beneš with id 2, while the
        // session holds id 4. Here the focused row and the current person differ.
        m_list->selectPerson(4);
        QCOMPARE(m_list->currentRow(), 1);
        QCOMPARE(m_session->currentPerson().record.id, 4);
    }

    // 100,000 persons: the file is read once, both orders are built and the
    // list is narrowed in one step (bench_personlist measures how fast).
    void hundredThousandRecords()
    {
        QByteArray contents;
        contents.reserve(100000 * recordSize);
        for (int i = 0; i < 100000; ++i) {
            // 7919 shares no factor with 100000, so every surname number occurs once, in scattered
            // order: 0, 7919, 15838 and so on. The largest product, about 792 million, still fits
            // an int.
            const PersonSpec p { .firstName = QStringLiteral("Jméno%1").arg(i % 97),
                .lastName = QStringLiteral("Příjmení%1").arg((i * 7919) % 100000) };
            Record record = makeRecord(p, i + 1);
            // The stored dates run from 20000 to 34999. With 100,000 persons over 15,000 values
            // each date occurs six or seven times, so the age order has many ties to settle.
            record.birthDate = 20000 + (i * 37) % 15000;
            contents.append(reinterpret_cast<const char*>(&record), sizeof record);
        }
        writeFileBytes(dataFileName, contents);
        m_list->reload();
        QCOMPARE(m_list->count(), 100000);
        m_list->setOrder(PersonListModel::Order::ByAge);
        QCOMPARE(m_list->count(), 100000);

        // With everybody marked, the only-marked view still holds all 100,000 rows, and keepRows()
        // needs a flag for each of them.
        m_list->markAll();
        m_list->showMarkedOnly();
        std::vector<bool> everySecond(100000);
        // Sets the even places 0 to 99998 and leaves the others false, which keeps 50,000 rows;
        // the last of them is row 49999.
        for (size_t i = 0; i < everySecond.size(); i += 2)
            everySecond[i] = true;
        m_list->keepRows(everySecond);
        QCOMPARE(m_list->count(), 50000);
        QVERIFY(m_list->isMarked(0));
        QVERIFY(m_list->isMarked(49999));
    }

    // The marks show as check boxes and are told to a screen reader.
    void checkStateFollowsMarks()
    {
        writePersons(fivePersons);
        m_list->reload();
        QSignalSpy changed(m_list.get(), &QAbstractItemModel::dataChanged);
        m_list->mark(1);
        m_list->mark(3);
        m_list->mark(1, false);
        // Each mark() call that changes a row must announce it once.
        QCOMPARE(changed.size(), 3);
        // The third signal belongs to taking the mark off row 1. Its first argument is the top
        // left index and its third the list of roles, which has to name the check state
        // explicitly.
        QCOMPARE(changed[2][0].toModelIndex().row(), 1);
        QVERIFY(changed[2][2].value<QList<int>>().contains(Qt::CheckStateRole));
        for (int row = 0; row < m_list->count(); ++row) {
            const QModelIndex index = m_list->index(row);
            // Row 1 was marked and unmarked again, so row 3 alone remains marked.
            const bool marked = row == 3;
            QCOMPARE(index.data(Qt::CheckStateRole).value<Qt::CheckState>(), marked ? Qt::Checked : Qt::Unchecked);
            QCOMPARE(
                index.data(Qt::AccessibleDescriptionRole).toString(), marked ? QStringLiteral("označeno") : QString());
            // A click marks through the selection; the check box is no second way.
            QVERIFY(!m_list->flags(index).testFlag(Qt::ItemIsUserCheckable));
        }
        QCOMPARE(m_list->markedTexts(), QStringList { "Dvořák Ota" });
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("nothing typed") << ""
                                       << QStringList { "Dvořák Ota", "Novák Jan", "Nováková Jana", "Růžička Šimon" };
        QTest::newRow("beginning of a surname") << "no" << QStringList { "Novák Jan", "Nováková Jana" };
        QTest::newRow("without diacritics") << "novakova" << QStringList { "Nováková Jana" };
        QTest::newRow("capitals and diacritics") << "DVOŘÁK" << QStringList { "Dvořák Ota" };
        QTest::newRow("inside the name") << "ak" << QStringList { "Dvořák Ota", "Novák Jan", "Nováková Jana" };
        QTest::newRow("first name") << "simon" << QStringList { "Růžička Šimon" };
        // The text is sought in the whole entry, surname and first name together. «novak jan» does
        // not occur in Nováková Jana, where «ova» comes before the blank.
        QTest::newRow("surname and first name") << "novak jan" << QStringList { "Novák Jan" };
        // Blanks at both ends have to be dropped; with its trailing blank the text would not occur
        // at the end of the entry.
        QTest::newRow("blanks around") << "  jana " << QStringList { "Nováková Jana" };
        QTest::newRow("no one") << "xy" << QStringList {};
    }

    void marksWhileSearching_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("marked");
        // Alphabetically: Dvořák Ota, Novák Jan, Nováková Jana, Růžička Šimon; Růžička is marked.
        QTest::newRow("mark all, nothing searched") << "" << "all" << QList<int> { 0, 1, 2, 3 };
        // Rows 1 and 2 are found and marked; row 3 is hidden by the search and keeps the mark it
        // had.
        QTest::newRow("mark all the found") << "nov" << "all" << QList<int> { 1, 2, 3 };
        QTest::newRow("found apart") << "o" << "all" << QList<int> { 0, 1, 2, 3 };
        QTest::newRow("invert, nothing searched") << "" << "invert" << QList<int> { 0, 1, 2 };
        QTest::newRow("invert the found") << "a" << "invert" << QList<int> { 0, 1, 2 };
        // Only row 0 is found and gets a mark, while the hidden row 3 is not inverted.
        QTest::newRow("invert the found only") << "ota" << "invert" << QList<int> { 0, 3 };
        QTest::newRow("invert the marked found") << "simon" << "invert" << QList<int> {};
        QTest::newRow("nobody found") << "xy" << "all" << QList<int> { 3 };
        // Unmarking is the exception among the commands: it reaches hidden rows as well, so row 3
        // loses its mark.
        QTest::newRow("unmark all, hidden too") << "nov" << "none" << QList<int> {};
    }

    // What the user cannot see is not marked behind their back.
    void marksWhileSearching()
    {
        QFETCH(QString, text);
        QFETCH(QString, command);
        QFETCH(QList<int>, marked);
        writePersons({ person("Jan", "Novák"), person("Ota", "Dvořák"), person("Jana", "Nováková"),
            person("Šimon", "Růžička") });
        m_list->reload();
        // Marked before the search text is set, so that in several rows the mark sits on an entry
        // the search then hides.
        m_list->mark(3);
        m_list->setSearchText(text);
        if (command == u"all")
            m_list->markAll();
        else if (command == u"invert")
            m_list->invertMarks();
        else
            m_list->unmarkAll();
        // The fetched column hides the helper of the same name, hence the explicit this.
        QCOMPARE(this->marked(), marked);
    }

    // The search narrows what is shown, never the rows or their marks.
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        writePersons({ person("Jan", "Novák"), person("Ota", "Dvořák"), person("Jana", "Nováková"),
            person("Šimon", "Růžička") });
        m_list->reload();
        m_list->mark(3);
        QSignalSpy changed(m_list.get(), &PersonListModel::searchTextChanged);
        m_list->setSearchText(text);
        // The text is empty to begin with, so setting an empty one changes nothing and must not be
        // announced.
        QCOMPARE(changed.size(), text.isEmpty() ? 0 : 1);
        QStringList shown;
        for (int row = 0; row < m_list->count(); ++row)
            if (m_list->matchesSearch(row))
                shown << texts()[row];
        QCOMPARE(shown, found);
        QCOMPARE(m_list->matchCount(), found.size());
        // The keyboard search of a view finds only what the search shows.
        QStringList matched;
        // An empty text fits the beginning of any entry, and -1 asks for all hits. Any entry
        // missing from the result is therefore missing because of the search.
        for (const QModelIndex& index : m_list->match(m_list->index(0), Qt::DisplayRole, QString(), -1))
            matched << index.data().toString();
        QCOMPARE(matched, found);
        QCOMPARE(m_list->count(), 4);
        QCOMPARE(marked(), QList<int> { 3 });
    }

private:
    // Reads the entries through the display role, as a view would, from the top row down.
    [[nodiscard]] QStringList texts() const
    {
        QStringList result;
        for (int row = 0; row < m_list->count(); ++row)
            result << m_list->index(row).data().toString();
        return result;
    }

    // Gives rows in ascending order, so expected lists must be ascending too.
    [[nodiscard]] QList<int> marked() const
    {
        QList<int> rows;
        for (int row = 0; row < m_list->count(); ++row)
            if (m_list->isMarked(row))
                rows << row;
        return rows;
    }

    // Members are destroyed from the last to the first, so even without cleanup() the list would
    // go before its session and the folder last.
    std::unique_ptr<WorkingDirectory> m_folder;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<PersonListModel> m_list;
};

// Runs with a QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(TestPersonListModel)
#include "tst_personlistmodel.moc"
