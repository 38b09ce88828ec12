/*
 * Checks the iCalendar text that IcsCalendar writes for yearly events, mostly through a memory
 * buffer that Written owns. The bytes are compared with literal text, with libical's own
 * serialisation of the same calendar and, for a single event, with the event read back from them.
 * Other tests make sure that a refused event leaves no trace and that a failing device is reported
 * by finish. A test adds its events first and calls finished last, since that closes the calendar
 * and yields the bytes.
 */
#include "exchange/icscalendar.h"

Q_DECLARE_METATYPE(IcsYearlyEvent)

#include <QBuffer>
#include <QFile>
#include <QTest>

#include <libical/ical.h>

#include <cstdlib>

#include <optional>

namespace {
// A fixed time makes DTSTAMP predictable: 20240501T080000Z.
const QDateTime stamp(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);

// What a calendar without events looks like; also the expected result after an event was refused.
QByteArray emptyCalendar()
{
    return QByteArray("BEGIN:VCALENDAR\r\n"
                      "PRODID:-//Rodokal//Rodokal 1.0//CS\r\n"
                      "VERSION:2.0\r\n"
                      "END:VCALENDAR\r\n");
}
// A calendar written into memory.
class Written {
public:
    explicit Written(const QDateTime& at)
    {
        // The buffer must be open before the calendar gets it, so the calendar is created here in
        // the body and not among the member initialisers.
        m_buffer.open(QIODevice::WriteOnly);
        m_calendar.emplace(m_buffer, at);
    }
    IcsCalendar& operator*() { return *m_calendar; }
    IcsCalendar* operator->() { return &*m_calendar; }
    // A failed finish gives a text that equals no calendar, so the caller's comparison fails
    // instead of passing on partial bytes.
    QByteArray finished()
    {
        return m_calendar->finish() ? m_bytes : QByteArray("failed");
    }

private:
    // Order matters: the buffer points at the bytes and the calendar writes to the buffer, so they
    // are created in this order and destroyed in reverse.
    QByteArray m_bytes;
    QBuffer m_buffer { &m_bytes };
    std::optional<IcsCalendar> m_calendar;
};
} // namespace

class tst_IcsCalendar : public QObject {
    Q_OBJECT

private slots:
    void empty();
    void events();
    void stampInUtc();
    void yearlyRule_data();
    void yearlyRule();
    void rejected_data();
    void rejected();
    void sameAsTheWholeTree_data();
    void sameAsTheWholeTree();
    void failedWrite();
    void singleEventReadsBack_data();
    void singleEventReadsBack();
};

void tst_IcsCalendar::empty()
{
    QCOMPARE(Written(stamp).finished(), emptyCalendar());
}

void tst_IcsCalendar::events()
{
    Written calendar(stamp);
    // DTEND is the day after the event, as the end is exclusive: 29.2.1984 gives 19840301. The
    // rule comes out with BYMONTHDAY before BYMONTH, the reverse of what yearlyRule returns.
    QVERIFY(
        calendar->addYearlyEvent({ QStringLiteral("rodokal-1-narozeniny"), QStringLiteral("Narozeniny: Leona Přestupná"),
            QDate(1984, 2, 29), IcsCalendar::yearlyRule(2, 29), 3, QStringLiteral("Leona má za 3 dny narozeniny") }));
    // No reminder days means no VALARM block at all. The semicolon and comma in the summary must
    // come out escaped, and the end of 31.12.2023 falls into the next year.
    QVERIFY(calendar->addYearlyEvent({ QStringLiteral("rodokal-2-svatek"), QStringLiteral("Svátek; Tomáš, Tomáš"),
        QDate(2023, 12, 31), QStringLiteral("FREQ=YEARLY"), std::nullopt, {} }));

    QCOMPARE(calendar.finished(),
        QByteArray("BEGIN:VCALENDAR\r\n"
                   "PRODID:-//Rodokal//Rodokal 1.0//CS\r\n"
                   "VERSION:2.0\r\n"
                   "BEGIN:VEVENT\r\n"
                   "UID:rodokal-1-narozeniny\r\n"
                   "DTSTAMP:20240501T080000Z\r\n"
                   "SUMMARY:Narozeniny: Leona Přestupná\r\n"
                   "DTSTART;VALUE=DATE:19840229\r\n"
                   "DTEND;VALUE=DATE:19840301\r\n"
                   "RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2\r\n"
                   "TRANSP:TRANSPARENT\r\n"
                   "BEGIN:VALARM\r\n"
                   "ACTION:DISPLAY\r\n"
                   "DESCRIPTION:Leona má za 3 dny narozeniny\r\n"
                   "TRIGGER:-P3D\r\n"
                   "END:VALARM\r\n"
                   "END:VEVENT\r\n"
                   "BEGIN:VEVENT\r\n"
                   "UID:rodokal-2-svatek\r\n"
                   "DTSTAMP:20240501T080000Z\r\n"
                   "SUMMARY:Svátek\\; Tomáš\\, Tomáš\r\n"
                   "DTSTART;VALUE=DATE:20231231\r\n"
                   "DTEND;VALUE=DATE:20240101\r\n"
                   "RRULE:FREQ=YEARLY\r\n"
                   "TRANSP:TRANSPARENT\r\n"
                   "END:VEVENT\r\n"
                   "END:VCALENDAR\r\n"));
}

void tst_IcsCalendar::stampInUtc()
{
    // 10:00 in Prague summer time is 08:00 UTC.
    Written calendar(QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::OffsetFromUTC, 2 * 3600));
    // The rule is left at its default, which has to be one the calendar accepts; an empty rule is
    // refused, as the rejected rows show.
    QVERIFY(calendar->addYearlyEvent(
        { .uid = QStringLiteral("u"), .summary = QStringLiteral("s"), .firstDate = QDate(2024, 1, 1) }));
    QVERIFY(calendar.finished().contains("\r\nDTSTAMP:20240501T080000Z\r\n"));
}

void tst_IcsCalendar::yearlyRule_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("rule");

    // BYMONTHDAY=-1 means the last day of February, so the event falls on the 28th in common
    // years; a plain yearly rule would skip them. 28 February keeps the plain rule, or it would
    // move to the 29th in leap years.
    QTest::newRow("29 February") << 2 << 29 << "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1";
    QTest::newRow("28 February") << 2 << 28 << "FREQ=YEARLY";
    QTest::newRow("1 March") << 3 << 1 << "FREQ=YEARLY";
    QTest::newRow("24 December") << 12 << 24 << "FREQ=YEARLY";
    QTest::newRow("29 January") << 1 << 29 << "FREQ=YEARLY";
}

void tst_IcsCalendar::yearlyRule()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QTEST(IcsCalendar::yearlyRule(month, day), "rule");
}

void tst_IcsCalendar::rejected_data()
{
    QTest::addColumn<QDate>("firstDate");
    QTest::addColumn<QString>("rule");

    // A missing date comes with a good rule and the bad rules with a good date, so one fault at a
    // time causes the refusal.
    QTest::newRow("no date") << QDate() << "FREQ=YEARLY";
    QTest::newRow("empty rule") << QDate(2024, 1, 1) << "";
    QTest::newRow("unknown frequency") << QDate(2024, 1, 1) << "FREQ=SOMETIMES";
    QTest::newRow("not a rule") << QDate(2024, 1, 1) << "Narozeniny";
}

// Nothing half-built reaches the calendar.
void tst_IcsCalendar::rejected()
{
    QFETCH(QDate, firstDate);
    QFETCH(QString, rule);

    Written calendar(stamp);
    QVERIFY(!calendar->addYearlyEvent({ QStringLiteral("u"), QStringLiteral("s"), firstDate, rule, 1, {} }));
    // The calendar stays usable after the refusal: finish must still succeed and close it
    // properly.
    QCOMPARE(calendar.finished(), emptyCalendar());
}

void tst_IcsCalendar::sameAsTheWholeTree_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("nameLength");
    QTest::newRow("one short") << 1 << 5;
    // Names of 120 characters exceed the 75 bytes iCalendar allows on a line, so these summaries
    // must be folded.
    QTest::newRow("folded names") << 40 << 120;
    QTest::newRow("many") << 3000 << 30;
}

// Written event by event, the calendar is the text libical gives for the
// whole tree of the same calendar: the events are read back into one tree
// and that is serialised whole.
void tst_IcsCalendar::sameAsTheWholeTree()
{
    QFETCH(int, events);
    QFETCH(int, nameLength);

    Written calendar(stamp);
    // No blanks: libical's parser drops one at the end of a folded line.
    const QString letters = QStringLiteral("Žluťoučký,kůň;úpěl\\ďábelské:ódy");
    for (int i = 0; i < events; ++i) {
        QString name;
        // Starts at another letter for the next event, so that folds and escapes meet at varying
        // places.
        for (int c = 0; name.size() < nameLength; ++c)
            name.append(letters[(i + c) % letters.size()]);
        const QDate first = QDate(1950, 1, 1).addDays(i * 37);
        // Every third event has no alarm; the others get 0 to 7 days, for example event 8 gets 0,
        // an alarm on the day itself.
        QVERIFY(calendar->addYearlyEvent({ QStringLiteral("u-%1").arg(i), QStringLiteral("Narozeniny:") + name, first,
            IcsCalendar::yearlyRule(first.month(), first.day()), i % 3 == 0 ? std::nullopt : std::optional<int>(i % 8),
            QStringLiteral("Připomínka:") + name }));
    }
    const QByteArray streamed = calendar.finished();

    icalcomponent* whole = icalparser_parse_string(streamed.constData());
    QVERIFY(whole);
    // The expected text is derived from the streamed one, so an event the writer dropped would be
    // absent from both; the count catches that.
    QCOMPARE(icalcomponent_count_components(whole, ICAL_VEVENT_COMPONENT), events);
    // The _r variant hands the string over to the caller, so it is copied into `expected` and then
    // freed.
    char* text = icalcomponent_as_ical_string_r(whole);
    const QByteArray expected(text);
    std::free(text);
    icalcomponent_free(whole);
    QCOMPARE(streamed, expected);
}

// A device that takes nothing (a full disk) makes the calendar fail, not end quietly.
void tst_IcsCalendar::failedWrite()
{
    QFile full(QStringLiteral("/dev/full"));
    // Opening /dev/full works, but writing to it reports a full disk. Unbuffered matters:
    // otherwise QFile could take the bytes into its own buffer and report success.
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        QSKIP("no /dev/full");
    IcsCalendar calendar(full, stamp);
    // Adding still succeeds here; it is finish that has to report the failure.
    QVERIFY(calendar.addYearlyEvent({ QStringLiteral("u"), QStringLiteral("s"), QDate(2024, 1, 1) }));
    QVERIFY(!calendar.finish());
}

QTEST_APPLESS_MAIN(tst_IcsCalendar)
#include "tst_icscalendar.moc"

void tst_IcsCalendar::singleEventReadsBack_data()
{
    QTest::addColumn<IcsYearlyEvent>("event");
    // The rule as it reads back. It differs from the one given for 29 February, where the two
    // parts change places.
    QTest::addColumn<QString>("storedRule");

    QTest::newRow("alarm and person") << IcsYearlyEvent { QStringLiteral("e-1"),
        QStringLiteral("Narozeniny: Jan Novák (1980)"), QDate(1980, 3, 12), QStringLiteral("FREQ=YEARLY"), 3,
        QStringLiteral("Jan Novák má za 3 dny narozeniny"), QStringLiteral("urn:uuid:jan") }
                                      << "FREQ=YEARLY";
    // Zero days is an alarm on the day itself and must not read back as no alarm, which is the
    // empty optional of the next row.
    QTest::newRow("29 February, alarm on the day") << IcsYearlyEvent { QStringLiteral("e-2"),
        QStringLiteral("Narozeniny: Leona"), QDate(2000, 2, 29), IcsCalendar::yearlyRule(2, 29), 0,
        QStringLiteral("Leona má dnes narozeniny"), QStringLiteral("urn:uuid:leona") }
                                                   << "FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2";
    QTest::newRow("no alarm, no person") << IcsYearlyEvent { QStringLiteral("e-3"), QStringLiteral("Svátek: Eva"),
        QDate(2000, 12, 24), QStringLiteral("FREQ=YEARLY"), std::nullopt, {}, {} }
                                         << "FREQ=YEARLY";
}

// A server's copy of an event compares with the book's through this reading.
void tst_IcsCalendar::singleEventReadsBack()
{
    QFETCH(IcsYearlyEvent, event);
    QFETCH(QString, storedRule);
    const QByteArray text = IcsCalendar::singleEvent(event, stamp);
    QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
    QCOMPARE(text.count("BEGIN:VEVENT"), 1);
    // The person's property is written just for an event that names a person, not left empty.
    QCOMPARE(text.contains("X-RODOKAL-PERSON:"), !event.personUid.isEmpty());
    IcsYearlyEvent expected = event;
    expected.rule = storedRule;
    QCOMPARE(IcsCalendar::readYearlyEvent(text), std::optional(expected));
    // A property another client added changes nothing.
    QByteArray refolded = text;
    refolded.replace("SUMMARY:", "X-OTHER:1\r\nSUMMARY:");
    QCOMPARE(IcsCalendar::readYearlyEvent(refolded), std::optional(expected));
    QCOMPARE(IcsCalendar::readYearlyEvent("not a calendar"), std::nullopt);
    // Without a first date there is no event to write, and the result is empty rather than a
    // calendar with nothing in it.
    QCOMPARE(IcsCalendar::singleEvent({ .uid = QStringLiteral("x") }, stamp), QByteArray());
}
