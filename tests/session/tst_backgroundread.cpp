#include "session/personlistmodel.h"

#include "editing/deletion.h"
#include "session/session.h"
#include "support/currentbook.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace {

// Only a guard against a hang: the wait ends as soon as the read does.
constexpr int hangGuardMs = 120000;

const std::vector<PersonSpec> persons = {
    person("Jan", "Novák", "1.1.1980"),
    person("Eva", "Malá", "2.2.1975"),
    person("Ivo", "Černý", "3.3.1990"),
    person("Ota", "Adam", "4.4.1961"),
    person("Ema", "Zelená", "5.5.2001"),
};

enum class Change { None, Append, Rename, Delete };

QStringList shown(const PersonListModel& list)
{
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines << QStringLiteral("%1 %2").arg(list.id(row)).arg(list.text(row));
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(PersonListModel::Order)

// The list read in another thread at the start shows what a read on the
// spot shows, also when the book changes before the read ends.
class TestBackgroundRead : public QObject {
    Q_OBJECT

private slots:
    void showsWhatReloadShows_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<PersonListModel::Order>("order");
        for (const auto order : { PersonListModel::Order::ByName, PersonListModel::Order::ByAge }) {
            const char* byAge = order == PersonListModel::Order::ByAge ? " by age" : "";
            QTest::addRow("nothing changes%s", byAge) << Change::None << order;
            QTest::addRow("a person added meanwhile%s", byAge) << Change::Append << order;
            QTest::addRow("a person renamed meanwhile%s", byAge) << Change::Rename << order;
            QTest::addRow("a person deleted meanwhile%s", byAge) << Change::Delete << order;
        }
    }

    void showsWhatReloadShows()
    {
        QFETCH(Change, change);
        QFETCH(PersonListModel::Order, order);
        const WorkingDirectory folder;
        writePersons(persons);
        Session session(currentBook());
        PersonListModel list(session);
        list.setOrder(order);
        QSignalSpy ended(&list, &PersonListModel::loadEnded);
        QSignalSpy failed(&list, &PersonListModel::loadFailed);
        list.reloadInBackground();
        QVERIFY(list.isLoading());
        // Before the event loop runs, so before the read can be taken: the
        // thread may have read the file before the change or after it.
        Person edited;
        switch (change) {
        case Change::None:
            break;
        case Change::Append:
            edited.record = makeRecord(person("Áda", "Aaron", "6.6.1999"), 0);
            currentBook().savePerson(edited);
            break;
        case Change::Rename:
            currentBook().loadPerson(edited, 4);
            setFieldText(u"Zeman", edited.record.lastName);
            currentBook().savePerson(edited);
            break;
        case Change::Delete:
            QCOMPARE(deletePersons(currentBook(), { 2 }).deleted, IdList { 2 });
            break;
        }
        QVERIFY(QTest::qWaitFor([&list] { return !list.isLoading(); }, hangGuardMs));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(failed.size(), 0);

        Session againSession(currentBook());
        PersonListModel again(againSession);
        again.setOrder(order);
        again.reload();
        QCOMPARE(shown(list), shown(again));
        QCOMPARE(list.storedCount(), again.storedCount());
        QCOMPARE(session.currentPerson().record.id, againSession.currentPerson().record.id);
        QCOMPARE(list.currentRow(), again.currentRow());
    }

    // A read on the spot while one runs in the background takes its place.
    void reloadReplacesBackgroundRead()
    {
        const WorkingDirectory folder;
        writePersons(persons);
        Session session(currentBook());
        PersonListModel list(session);
        QSignalSpy ended(&list, &PersonListModel::loadEnded);
        list.reloadInBackground();
        list.reload();
        QCOMPARE(ended.size(), 1);
        QVERIFY(!list.isLoading());
        QCOMPARE(list.count(), int(persons.size()));
        list.setOrder(PersonListModel::Order::ByAge);
        // Whatever the thread still does, its entries no longer come.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(list.order(), PersonListModel::Order::ByAge);
        QCOMPARE(list.text(0), QStringLiteral("Adam Ota"));
    }
};

QTEST_GUILESS_MAIN(TestBackgroundRead)
#include "tst_backgroundread.moc"
