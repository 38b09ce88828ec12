/*
 * Checks the birthdays and name days of the coming days at two levels. spanBorders() holds
 * comingOccasions(), a pass over the list, against distances counted row by row with
 * nextBirthday(). followsChanges() then takes comingOccasions() as the reference: a
 * ComingOccasionList attached to the list follows one edit of the book and must end up with what a
 * fresh pass gives. Both write their persons to the current book and read them through a Session
 * and a PersonListModel.
 */
#include "session/comingoccasionlist.h"

#include "calendar/wordforms.h"

#include "editing/deletion.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "support/currentbook.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Birthdays and name days around the 14th of December, several on one day
// so that the list order decides among them.
const std::vector<PersonSpec> persons = {
    person("Jan", "Novák", "14.12.1980", "24.12."),
    person("Eva", "Malá", "15.12.1975"),
    person("Ivo", "Černý", "14.12.1990", "14.12."),
    person("Ota", "Adam", "20.12.1961"),
    person("Ema", "Zelená", "", "15.12."),
    person("Petr", "Beneš", "1.6.1970"),
};

// Fixed, so that the days away do not depend on the clock. In the span of 30 days used below,
// Jan's name day on 24.12. is 10 days away and Petr's birthday on 1.6. stays outside.
const Day today = Day::fromQDate(QDate(2026, 12, 14));

QStringList described(const std::vector<Occasion>& occasions, const PersonListModel& list)
{
    // Row and id stand in the line beside the name, so an entry that keeps its old row or id after
    // a move or a renumbering shows up as a difference.
    QStringList lines;
    for (const Occasion& occasion : occasions)
        lines << QStringLiteral("%1 %2 %3 %4 row %5 id %6")
                     .arg(occasion.daysAway)
                     .arg(occasion.birthday ? u'b' : u'n')
                     .arg(nameOf(occasion, list))
                     .arg(occasion.age)
                     .arg(occasion.row)
                     .arg(occasion.id);
    return lines;
}

enum class Change { Append, AppendFirst, Rename, NewDate, DateGone, Delete };

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(PersonListModel::Order)

// The coming occasions followed through single changes of the list come out
// as a pass over the whole list gives them.
class TestComingOccasionList : public QObject {
    Q_OBJECT

private slots:
    // The quick count that passes over far dates keeps every date of the
    // span, around a leap day too: each as far as nextBirthday() puts it.
    void spanBorders_data()
    {
        QTest::addColumn<QDate>("today");
        // From 28.2.2028 the birthday of 27.2. is 365 days away, the leap day counted, and just
        // fits the longest span; from 31.12. the one of 1.1. is the next day.
        for (const QDate today : { QDate(2027, 2, 27), QDate(2027, 2, 28), QDate(2028, 2, 28), QDate(2028, 2, 29),
                 QDate(2028, 3, 1), QDate(2027, 12, 31), QDate(2028, 12, 31) })
            QTest::addRow("%s", qPrintable(today.toString(Qt::ISODate))) << today;
    }

    void spanBorders()
    {
        QFETCH(QDate, today);
        const WorkingDirectory folder;
        const QStringList births = { "29.2.1980", "28.2.1990", "1.3.1985", "1.1.1970", "31.12.1960", "27.2.2000" };
        std::vector<PersonSpec> specs;
        // The birth date doubles as the last name, so a failed comparison tells which date it is
        // about.
        for (const QString& birth : births)
            specs.push_back(person("Jan", birth, birth));
        writePersons(specs);
        Session session(currentBook());
        PersonListModel list(session);
        list.reload();
        const Day day = Day::fromQDate(today);
        for (const int days : { 0, 1, 2, 3, 30, 365 }) {
            QStringList expected;
            for (int row = 0; row < list.count(); ++row) {
                // The border belongs to the span: a birthday today is 0 days away and is expected
                // even with a span of 0.
                const int away = nextBirthday(Day::fromStored(list.birthDate(row)), day) - day;
                if (away <= days)
                    expected << QStringLiteral("%1 %2").arg(away).arg(list.text(row));
            }
            QStringList found;
            for (const Occasion& occasion : comingOccasions(list, day, days))
                found << QStringLiteral("%1 %2").arg(occasion.daysAway).arg(nameOf(occasion, list));
            // Sorted as plain text, where 30 comes before 4. Only which occasions are found
            // matters here; followsChanges() compares their order.
            std::sort(expected.begin(), expected.end());
            std::sort(found.begin(), found.end());
            QCOMPARE(found, expected);
        }
    }

    void followsChanges_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<PersonListModel::Order>("order");
        for (const auto order : { PersonListModel::Order::ByName, PersonListModel::Order::ByAge }) {
            const char* byAge = order == PersonListModel::Order::ByAge ? " by age" : "";
            QTest::addRow("append%s", byAge) << Change::Append << order;
            QTest::addRow("append at the top%s", byAge) << Change::AppendFirst << order;
            QTest::addRow("rename, the row moves%s", byAge) << Change::Rename << order;
            QTest::addRow("a new date%s", byAge) << Change::NewDate << order;
            QTest::addRow("a date removed%s", byAge) << Change::DateGone << order;
            QTest::addRow("delete, the others renumbered%s", byAge) << Change::Delete << order;
        }
    }

    void followsChanges()
    {
        QFETCH(Change, change);
        QFETCH(PersonListModel::Order, order);
        const WorkingDirectory folder;
        writePersons(persons);
        Session session(currentBook());
        PersonListModel list(session);
        // Attached before the list is read, so the occasions have to follow reload() as well as
        // the edit below.
        ComingOccasionList occasions(list);
        occasions.setSpan(today, 30);
        list.setOrder(order);
        list.reload();
        QCOMPARE(described(occasions.occasions(), list), described(comingOccasions(list, today, 30), list));
        // Two empty lists would be equal too and prove nothing.
        QVERIFY(!occasions.occasions().empty());

        // No reload() comes after the edit: the save or the delete alone must reach both the list
        // and the occasions.
        Person edited;
        switch (change) {
        case Change::Append:
            edited.record = makeRecord(person("Olga", "Malá", "15.12.1999", "14.12."), 0);
            currentBook().savePerson(edited);
            break;
        case Change::AppendFirst:
            // By name Aaron goes above Adam, so the rows of all the others shift by one.
            edited.record = makeRecord(person("Áda", "Aaron", "14.12.2000"), 0);
            currentBook().savePerson(edited);
            break;
        case Change::Rename:
            currentBook().loadPerson(edited, 1);
            setFieldText(u"Adámek", edited.record.lastName);
            currentBook().savePerson(edited);
            break;
        case Change::NewDate:
            // Brings Petr into the span: his birthday moves from 1.6. to two days after today.
            currentBook().loadPerson(edited, 6);
            edited.record.birthDate = testDate(QStringLiteral("16.12.1970"));
            currentBook().savePerson(edited);
            break;
        case Change::DateGone:
            // Ivo has his birthday and name day on the same day; only the birthday may remain.
            currentBook().loadPerson(edited, 3);
            edited.record.nameDay = 0;
            currentBook().savePerson(edited);
            break;
        case Change::Delete:
            QCOMPARE(deletePersons(currentBook(), { 2 }).deleted, IdList { 2 });
            break;
        }
        QCOMPARE(described(occasions.occasions(), list), described(comingOccasions(list, today, 30), list));
    }
};

QTEST_GUILESS_MAIN(TestComingOccasionList)
#include "tst_comingoccasionlist.moc"
