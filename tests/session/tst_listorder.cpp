/*
 * Checks how the person list is ordered, by name and by age, and how the text of an entry is put
 * together. The sorting functions return positions: element i of the result is the index of the
 * input that belongs in row i. Small tables give expected orders by hand, while larger random data
 * is compared with a slow or standard reference: QCollator with a stable sort for names, a plain
 * selection sort for dates. The last step sorts whole PersonEntries and expects the same positions
 * from them. The generators have fixed seeds, so a failure repeats itself.
 */
#include "calendar/date.h"
#include "session/listorder.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

Record person(const QString& name, const QString& lastName)
{
    // Sets the two names alone; a test that needs a date or an id puts it into the record
    // afterwards.
    Record record;
    setFieldText(name, record.firstName);
    setFieldText(lastName, record.lastName);
    return record;
}

bool inUnknownYear(double date)
{
    // Decided on the Day that fromStored() makes, not on the raw number, so a fraction near the
    // edge of the year falls wherever the conversion puts it.
    return hasUnknownYear(Day::fromStored(date));
}

// What the selection sort compares, the smallest taken first: the date
// (negated from the youngest), and a day of the unknown year after every day
// of the calendar, by its day and month. The values of a damaged file beyond
// the calendar keep their place.
double sortKey(double date, bool oldestFirst)
{
    // Not negated for the youngest first, so these days stand after the calendar in both
    // directions, January before December. At this size a double still keeps quarter days exactly.
    if (inUnknownYear(date))
        return 1e10 + date;
    // Comparisons with NaN are false, so a NaN that became the current smallest could not be
    // replaced by a smaller key. As 0 it ties with the persons without a date.
    const double key = std::isnan(date) ? 0.0 : date;
    return oldestFirst ? key : -key;
}

// The list's selection sort as it is written: for each place, the first
// smallest key of the rest, then an exchange.
std::vector<int> selectionSort(const std::vector<double>& data, bool oldestFirst)
{
    // Holds positions into data, which itself stays as it is; only the positions are exchanged.
    std::vector<int> table(data.size());
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = int(i);
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty table.
    for (size_t i = 0; i + 1 < table.size(); ++i) {
        size_t m = i;
        for (size_t j = i + 1; j < table.size(); ++j)
            if (sortKey(data[size_t(table[j])], oldestFirst) < sortKey(data[size_t(table[m])], oldestFirst))
                m = j;
        // The exchange throws the displaced position to where the smallest was, which decides the
        // order of equal dates. For 1980, 1980, 1970 from the oldest, 0 1 2 becomes 2 1 0 at the
        // first step and stays so; a stable sort would give 2 0 1.
        std::swap(table[i], table[m]);
    }
    return table;
}

// Every third date becomes one of a few days of the unknown year.
void mixInUnknownYears(std::vector<double>& data)
{
    // For i = 1, 4, 7, 10 the remainder is 1, 0, 3, 2, so the dates lie 100, 0, 300 and 200 days
    // before 24.12. Even 300 days back is still February of the same year, and four values among
    // many persons give plenty of ties.
    const double christmas = makeDate(unknownBirthYear, 12, 24).toStored();
    for (size_t i = 1; i < data.size(); i += 3)
        data[i] = christmas - double(i % 4) * 100;
}

std::vector<double> randomDates(int count, int distinct, quint32 seed)
{
    // About one date in distinct is 0, a person without a date; the others are whole days from
    // 20000 up. A small distinct makes ties frequent: with 2, the values are just 0, 20000 and
    // 20001.
    QRandomGenerator rng(seed);
    std::vector<double> data(size_t(count), 0);
    for (double& d : data)
        d = rng.bounded(distinct) == 0 ? 0.0 : 20000.0 + rng.bounded(distinct);
    return data;
}

} // namespace

class TestListOrder : public QObject
{
    Q_OBJECT

private slots:
    void entryText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<bool>("firstNameFirst");
        QTest::addColumn<QString>("text");
        QTest::newRow("surname first") << "Jana"
                                       << "Nováková" << false << "Nováková Jana";
        QTest::newRow("first name first") << "Jana"
                                          << "Nováková" << true << "Jana Nováková";
        // With one name missing, no space may be left at either end, whichever order is asked for.
        QTest::newRow("no surname, surname first") << "Jana"
                                                   << "" << false << "Jana";
        QTest::newRow("no surname, first name first") << "Jana"
                                                      << "" << true << "Jana";
        QTest::newRow("nothing") << ""
                                 << "" << false << "";
    }

    void entryText()
    {
        QFETCH(QString, name);
        QFETCH(QString, lastName);
        QFETCH(bool, firstNameFirst);
        QFETCH(QString, text);
        // The slot has the name of the function it tests and hides it inside the class, hence the
        // :: here and in collationLocale().
        QCOMPARE(::entryText(person(name, lastName), firstNameFirst), text);
    }

    void collationLocale_data()
    {
        QTest::addColumn<QLocale>("userLocale");
        QTest::addColumn<QLocale::Language>("locale");
        QTest::newRow("C becomes Czech") << QLocale::c() << QLocale::Czech;
        QTest::newRow("Czech stays") << QLocale(QLocale::Czech) << QLocale::Czech;
        QTest::newRow("German stays") << QLocale(QLocale::German) << QLocale::German;
    }

    void collationLocale()
    {
        QFETCH(QLocale, userLocale);
        QFETCH(QLocale::Language, locale);
        // Only the language is compared; the territory of the result is left open.
        QCOMPARE(::collationLocale(userLocale).language(), locale);
    }

    void alphabetical_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("two persons") << QStringList { "Nováková Jana", "Adam Petr" }
                                     << QStringList { "Adam Petr", "Nováková Jana" };
        // In Czech, ch is a letter of its own after h, so Chalupa follows Hora although C comes
        // before H.
        QTest::newRow("ch after h") << QStringList { "Chalupa Jan", "Hora Jan", "Cibulka Jan" }
                                    << QStringList { "Cibulka Jan", "Hora Jan", "Chalupa Jan" };
        QTest::newRow("č after c") << QStringList { "Čermák Jan", "Dvořák Jan", "Cyril Jan" }
                                   << QStringList { "Cyril Jan", "Čermák Jan", "Dvořák Jan" };
        QTest::newRow("case ignored") << QStringList { "beneš Jan", "Adam Petr", "Cibulka Jan" }
                                      << QStringList { "Adam Petr", "beneš Jan", "Cibulka Jan" };
        // The two differ in case alone and so compare equal; the one that came first in the input
        // stays first.
        QTest::newRow("equal texts keep their order") << QStringList { "NOVÁK Jan", "Adam Petr", "Novák Jan" }
                                                      << QStringList { "Adam Petr", "NOVÁK Jan", "Novák Jan" };
        QTest::newRow("empty") << QStringList {} << QStringList {};
    }

    void alphabetical()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, sorted);
        const std::vector<QString> input(texts.begin(), texts.end());
        QStringList result;
        // Positions are turned back into texts, so a failure shows names instead of numbers.
        for (const int i : alphabeticalOrder(input, QLocale(QLocale::Czech, QLocale::Czechia)))
            result << texts[i];
        QCOMPARE(result, sorted);
    }

    // The list's own collation keys order texts exactly as QCollator does,
    // in the locales a user may have: the names the records can hold, mixed
    // from letters where the collations differ.
    void alphabeticalAsQCollator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::Czechia);
        QTest::newRow("Slovak") << QLocale(QLocale::Slovak, QLocale::Slovakia);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland);
        QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden);
    }

    void alphabeticalAsQCollator()
    {
        QFETCH(QLocale, locale);
        // A c followed by an h from separate pieces forms ch as well, so the pair also arises
        // across the joins.
        const QStringList pieces = { "a", "A", "á", "Á", "ä", "c", "C", "č", "Č", "ch", "Ch", "CH", "cH", "h", "H",
            "i", "í", "o", "ö", "ő", "r", "ř", "Ř", "s", "š", "ß", "u", "ů", "ú", "ü", "y", "ý", "z", "ž", "Ž", "ł", "ą",
            " ", "-", "'", ".", "1", "10", "2", "\u00a0", "§" };
        QRandomGenerator rng(3);
        // The last three are equal when case is ignored, so they must come out in this order; the
        // empty text and the lone space test the shortest input.
        std::vector<QString> texts { QString(), QStringLiteral(" "), QStringLiteral("Novák Jan"),
            QStringLiteral("NOVÁK JAN"), QStringLiteral("novák jan") };
        for (int i = 0; i < 3000; ++i) {
            QString text;
            // The upper bound is excluded: a text is made of 1 to 6 pieces.
            for (quint32 length = rng.bounded(1, 7); length > 0; --length)
                text += pieces[qsizetype(rng.bounded(quint32(pieces.size())))];
            texts.push_back(text);
        }
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<int> expected(texts.size());
        std::iota(expected.begin(), expected.end(), 0);
        // Stable, so texts that compare equal stay in input order. The comparison below is of
        // positions and therefore covers the ties too.
        std::stable_sort(expected.begin(), expected.end(),
            [&](int a, int b) { return collator.compare(texts[size_t(a)], texts[size_t(b)]) < 0; });
        QCOMPARE(alphabeticalOrder(texts, locale), expected);
    }

    void byAge_data()
    {
        QTest::addColumn<QList<double>>("data");
        QTest::addColumn<bool>("oldestFirst");
        QTest::addColumn<QList<int>>("order");
        const double d1980 = 29221; // 1.1.1980
        const double d1970 = 25693; // 5.5.1970
        // A person without a date has 0, the smallest value, and so comes first from the oldest
        // and last from the youngest.
        QTest::newRow("from the oldest, one without a date")
            << QList<double> { d1980, d1970, 0 } << true << QList<int> { 2, 1, 0 };
        QTest::newRow("from the youngest, one without a date")
            << QList<double> { d1980, d1970, 0 } << false << QList<int> { 0, 1, 2 };
        QTest::newRow("equal dates follow the swaps: X, Y, Z give Z, Y, X")
            << QList<double> { d1980, d1980, d1970 } << true << QList<int> { 2, 1, 0 };
        // Step by step: 0 1 2 becomes 1 0 2 when the first 1980 is taken, then 1 2 0 with the
        // second.
        QTest::newRow("equal dates from the youngest")
            << QList<double> { d1970, d1980, d1980 } << false << QList<int> { 1, 2, 0 };
        // NaN and 0 tie, so the first of them in the input is taken first, and 1970 ends last.
        QTest::newRow("a date that is not a number counts as none")
            << QList<double> { d1970, std::numeric_limits<double>::quiet_NaN(), 0 } << true << QList<int> { 1, 2, 0 };
        const double christmas = makeDate(unknownBirthYear, 12, 24).toStored();
        const double january = makeDate(unknownBirthYear, 1, 5).toStored();
        QTest::newRow("from the oldest, the years unknown last by day and month")
            << QList<double> { christmas, d1980, 0, january, d1970 } << true << QList<int> { 2, 4, 1, 3, 0 };
        // Persons without a date still come before the unknown years, and January before December,
        // just as from the oldest; only the calendar dates turn round.
        QTest::newRow("from the youngest, the years unknown last by day and month")
            << QList<double> { christmas, d1980, 0, january, d1970 } << false << QList<int> { 1, 4, 2, 3, 0 };
        QTest::newRow("one") << QList<double> { d1970 } << true << QList<int> { 0 };
        QTest::newRow("none") << QList<double> {} << true << QList<int> {};
    }

    void byAge()
    {
        QFETCH(QList<double>, data);
        QFETCH(bool, oldestFirst);
        QFETCH(QList<int>, order);
        const std::vector<int> result = orderByAge(std::vector<double>(data.begin(), data.end()), oldestFirst);
        QCOMPARE(QList<int>(result.begin(), result.end()), order);
    }

    // Many equal dates make the swaps visible in the result; the tournament
    // must leave exactly what the selection sort leaves.
    // The counting sort of whole days and the comparison sort alike.
    void byAgeAsSelectionSort_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("distinct");
        QTest::addColumn<bool>("oldestFirst");
        QTest::addColumn<bool>("comparing");
        QTest::addColumn<bool>("unknownYears");
        // Few dates among many persons force ties, many dates among few leave hardly any. 64 and
        // 65 lie on the two sides of a power of two.
        for (const int count : { 2, 3, 7, 64, 65, 500, 3000 })
            for (const int distinct : { 2, 5, 100, 1000 })
                for (const bool oldestFirst : { true, false })
                    for (const bool comparing : { false, true })
                        QTest::addRow("%d persons, %d dates, %s%s", count, distinct, oldestFirst ? "oldest" : "youngest",
                            comparing ? ", comparison sort" : "")
                            << count << distinct << oldestFirst << comparing << false;
        for (const int count : { 3, 65, 3000 })
            for (const bool oldestFirst : { true, false })
                for (const bool comparing : { false, true })
                    QTest::addRow("%d persons, some years unknown, %s%s", count, oldestFirst ? "oldest" : "youngest",
                        comparing ? ", comparison sort" : "")
                        << count << 100 << oldestFirst << comparing << true;
    }

    void byAgeAsSelectionSort()
    {
        QFETCH(int, count);
        QFETCH(int, distinct);
        QFETCH(bool, oldestFirst);
        QFETCH(bool, comparing);
        QFETCH(bool, unknownYears);
        // The seed follows from count and distinct alone, so both directions and both sorts get
        // the same dates: 65 persons with 100 dates always use seed 2115.
        std::vector<double> data = randomDates(count, distinct, quint32(count * 31 + distinct));
        if (unknownYears)
            mixInUnknownYears(data);
        // orderByAgeComparing() is called directly because the dates here are whole days, which
        // orderByAge() may order by counting. The reference is quadratic, about 4.5 million
        // comparisons for 3000 persons, which limits the counts above.
        QCOMPARE(comparing ? orderByAgeComparing(data, oldestFirst) : orderByAge(data, oldestFirst),
            selectionSort(data, oldestFirst));
    }

    // Dates that are not whole days, or beyond what a day count holds, are
    // ordered by the same swaps.
    void byAgeOfOddDatesAsSelectionSort_data()
    {
        QTest::addColumn<bool>("oldestFirst");
        QTest::newRow("oldest first") << true;
        QTest::newRow("youngest first") << false;
    }

    void byAgeOfOddDatesAsSelectionSort()
    {
        QFETCH(bool, oldestFirst);
        QRandomGenerator rng(5);
        // And the edges of the unknown year, where a stored value is rounded into it or out of it.
        const double first = makeDate(unknownBirthYear, 1, 1).toStored();
        const double last = makeDate(unknownBirthYear, 12, 31).toStored();
        // -0.0 equals 0.0 in a comparison and must tie with a missing date although its bits
        // differ. The values around first and last lie on both sides of the year's edges.
        const double odd[] { 0.5, -0.5, 1e12, -1e12, std::numeric_limits<double>::infinity(), -0.0, first - 0.5,
            first - 0.25, first, last + 0.25, last + 0.5, last + 0.75 };
        std::vector<double> data = randomDates(300, 4, 3);
        // About a third of the dates change: half of those gain a quarter of a day, such as
        // 20000.25, and the rest become one of the odd values.
        for (double& d : data)
            if (rng.bounded(3) == 0)
                d = rng.bounded(2) ? d + 0.25 : odd[rng.bounded(quint32(std::size(odd)))];
        QCOMPARE(orderByAge(data, oldestFirst), selectionSort(data, oldestFirst));
    }

    // The entries move whole: each keeps its own text, date and id.
    void entriesSortedAsTheirOrders_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("oldestFirst");
        QTest::addColumn<bool>("firstNameFirst");
        for (const int count : { 0, 1, 2, 9, 300 })
            for (const bool oldestFirst : { true, false })
                QTest::addRow("%d persons, %s", count, oldestFirst ? "oldest, surname first" : "youngest, first name first")
                    << count << oldestFirst << !oldestFirst;
    }

    void entriesSortedAsTheirOrders()
    {
        QFETCH(int, count);
        QFETCH(bool, oldestFirst);
        QFETCH(bool, firstNameFirst);
        // Seven dates at most besides 0, so among 300 persons ties are certain and the sorted
        // entries must resolve them as orderByAge() does.
        const std::vector<double> dates = randomDates(count, 7, quint32(count));
        QRandomGenerator rng(quint32(count) + 1);
        PersonEntries entries;
        std::vector<QString> texts;
        for (int i = 0; i < count; ++i) {
            // Names of every length up to the whole field.
            Record record = person(QStringLiteral("Jméno%1").arg(rng.bounded(5)).leftJustified(int(rng.bounded(60)), u'x'),
                QStringLiteral("Čermák%1").arg(rng.bounded(5)).leftJustified(int(rng.bounded(60)), u'ž'));
            record.birthDate = dates[size_t(i)];
            // The id is the input position plus one, which lets shown() find the text and date an
            // entry started with, wherever it has moved.
            record.id = i + 1;
            entries.append(record, firstNameFirst);
            // Taken from the record and not from the strings above, so it is the text as the
            // fields hold it.
            texts.push_back(::entryText(record, firstNameFirst));
        }
        const auto shown = [&](const PersonEntries& sorted) {
            QList<int> ids;
            for (size_t row = 0; row < sorted.size(); ++row) {
                const std::int32_t id = sorted.id(row);
                ids << id;
                // No expected order contains -1, so an entry whose parts were mixed up fails the
                // comparison even if its id is in the right row.
                if (sorted.text(row) != texts[size_t(id - 1)] || sorted.birthDate(row) != dates[size_t(id - 1)])
                    ids << -1; // an entry that lost its own text or date
            }
            return ids;
        };
        // Turns an order into the ids it should show: position 0 is id 1.
        const auto positions = [](const std::vector<int>& order) {
            QList<int> ids;
            for (const int i : order)
                ids << i + 1;
            return ids;
        };
        QCOMPARE(entries.size(), size_t(count));
        // Each sort gets its own copy in input order, since the result for equal keys depends on
        // the order it starts from.
        PersonEntries byAge = entries;
        byAge.sortByAge(oldestFirst);
        QCOMPARE(shown(byAge), positions(orderByAge(dates, oldestFirst)));
        const QLocale czech(QLocale::Czech, QLocale::Czechia);
        PersonEntries alphabetical = entries;
        alphabetical.sortAlphabetically(czech);
        QCOMPARE(shown(alphabetical), positions(alphabeticalOrder(texts, czech)));
    }

    // A quadratic sort needs several seconds here; the tournament a few milliseconds.
    // Both orders of 100,000 persons; how fast is measured in bench_personlist.
    void hundredThousandRecords()
    {
        const std::vector<double> data = randomDates(100000, 30000, 7);
        const std::vector<int> order = orderByAge(data, true);
        // Checks that the dates never go down; which of two equal dates comes first is left to the
        // comparisons with the selection sort.
        for (size_t i = 1; i < order.size(); ++i)
            QVERIFY(data[size_t(order[i - 1])] <= data[size_t(order[i])]);

        std::vector<QString> texts;
        texts.reserve(data.size());
        QRandomGenerator rng(11);
        for (size_t i = 0; i < data.size(); ++i)
            texts.push_back(QStringLiteral("Příjmení%1 Jméno").arg(rng.bounded(1000000)));
        const std::vector<int> alphabetical = alphabeticalOrder(texts, QLocale(QLocale::Czech, QLocale::Czechia));
        // Only the number of positions is checked at this size; the order itself is compared with
        // QCollator in alphabeticalAsQCollator().
        QCOMPARE(alphabetical.size(), texts.size());
    }
};

QTEST_GUILESS_MAIN(TestListOrder)
#include "tst_listorder.moc"
