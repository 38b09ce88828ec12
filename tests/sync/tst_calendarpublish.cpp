/*
 * Checks end to end what a sync does to the calendar of birthdays and name days on a CalDAV
 * server. Before each test, init() makes a fresh folder, server, address book and two clients that
 * play the user's phone. A test changes the book with addLocal() and publish(), runs the engine
 * with sync(), and reads the server back with serverEvents() or eventsBySummary(), which go
 * through the phone client and not through the engine. Faults are put in by sending a sync through
 * a FaultProxy, while the checks still ask the server directly. calendarUrl() remembers the last
 * known calendar, so it can be looked at after the account has dropped it.
 */
#include "clientoutcome.h"
#include "davserver.h"
#include "faultproxy.h"
#include "serverfolder.h"
#include "syncrun.h"

#include "calendar/date.h"
#include "exchange/icscalendar.h"
#include "store/addressbook.h"
#include "support/persons.h"
#include "sync/caldavclient.h"
#include "sync/calendarpublisher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Runs the event loop until the call gives its result or its error.
template <typename Result, typename Call>
std::optional<Result> awaited(Call call, QString* problem = nullptr)
{
    std::optional<Result> result;
    // Kept apart from result because an error ends the wait as well; result then stays empty, and
    // that is how the caller sees the failure.
    bool done = false;
    // The callbacks write to locals by reference, which holds because the function does not return
    // before one of them has set done.
    call([&](const Result& value) {
        result = value;
        done = true;
    },
        [&](const SyncError& error) {
            // The message is written on failure only, so a caller's string stays as it was when
            // the call succeeds.
            if (problem)
                *problem = error.message;
            done = true;
        });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return result;
}

// A single all-day event with no RRULE and no alarm. The tests still expect
// IcsCalendar::readYearlyEvent to return it, since its summary has to show up in
// eventsBySummary().
QByteArray foreignEvent(const QString& uid, const QString& summary)
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Telefon//CS\r\nBEGIN:VEVENT\r\nUID:%1\r\n"
                          "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20260704\r\nSUMMARY:%2\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n")
        .arg(uid, summary)
        .toUtf8();
}

// The account with its requests through the proxy.
CardDavAccount through(const FaultProxy& proxy, CardDavAccount account)
{
    // The account came by value, so the caller's copy keeps its direct URLs and can be used for
    // the next sync without the proxy. Both URLs are rewritten, for the cards and for whatever is
    // looked up from the server's root.
    account.serverUrl = proxy.through(account.serverUrl);
    account.addressBookUrl = proxy.through(account.addressBookUrl);
    return account;
}

} // namespace

// The birthday and name-day calendar that a sync publishes on a real
// Radicale and a real Xandikos, read back with libical; another client's
// events put in beside this program's.
class TestCalendarPublish : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void cleanup();
    void oneEventPerOccasionInOneCalendar();
    void serverEditOfTheCardMovesTheEvent();
    void deletionAndSwitchOffLeaveOthersEvents_data();
    void deletionAndSwitchOffLeaveOthersEvents();
    void editElsewhereIsOverwrittenAndLogged();
    void interruptedPublishLeavesNoDuplicate_data();
    void interruptedPublishLeavesNoDuplicate();
    void refusalsSayWhyAndCardsStillSync_data();
    void refusalsSayWhyAndCardsStillSync();
    void vanishedCalendarIsMadeAgain();
    void localLossRemovesNothing_data();
    void localLossRemovesNothing();

private:
    void addLocal(const QString& given, const QString& family, const QString& birthDate, const QString& nameDay = {},
        bool remindBirthday = false, bool remindNameDay = false);
    void publish(bool on);
    [[nodiscard]] SyncOutcome sync(const CardDavAccount& account) { return runSync(*m_book, account); }
    [[nodiscard]] SyncOutcome sync() { return sync(m_account); }
    // The account's calendar; the last one it had once it has none.
    [[nodiscard]] QUrl calendarUrl()
    {
        // Only the path of the stored URL is used, set on the direct server address, so the phone
        // client asks the server itself even when the last sync ran through a proxy. Once the
        // account's URL is empty, as after a switch-off, m_calendar still holds the earlier one.
        const std::optional<SyncAccountRow> row = m_book->syncAccount();
        if (row && !row->calendarUrl.isEmpty())
            m_calendar = m_account.serverUrl.resolved(QUrl(QUrl(row->calendarUrl).path()));
        return m_calendar;
    }
    // The calendars of the account's calendar home.
    [[nodiscard]] QList<CalendarInfo> calendars();
    // Every resource of the calendar as libical reads it, by UID; a UID stored twice shows twice.
    [[nodiscard]] QMultiMap<QString, IcsYearlyEvent> serverEvents();
    [[nodiscard]] QMultiMap<QString, IcsYearlyEvent> eventsBySummary();
    [[nodiscard]] QList<CalendarResource> resources();
    [[nodiscard]] QString syncLog() const;

    // Declared first and therefore destroyed last: the server and the book both keep their files
    // in this folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DavServer> m_server;
    // The two phone clients act as other programs on the same account: this one reads and edits
    // events, the next one edits a card. What they change is news to the engine at its next sync.
    std::unique_ptr<CalDavClient> m_phone;
    std::unique_ptr<CardDavClient> m_cardPhone;
    std::unique_ptr<AddressBook> m_book;
    CardDavAccount m_account;
    QUrl m_calendar;
};

// Global data: QtTest runs every test function, with each of its own rows, once per row here. The
// refusal test with its three rows thus runs six times.
void TestCalendarPublish::initTestCase_data()
{
    QTest::addColumn<bool>("xandikos");
    QTest::newRow("Radicale") << false;
    QTest::newRow("Xandikos") << true;
}

void TestCalendarPublish::init()
{
    QFETCH_GLOBAL(bool, xandikos);
    const DavServer::Program program = xandikos ? DavServer::Program::Xandikos : DavServer::Program::Radicale;
    // A skip in init() skips the test function as well, so a machine without the row's server
    // reports a skip and not a failure.
    if (!DavServer::installed(program))
        QSKIP("xandikos is not installed: apt-get install xandikos");
    const QString problem = startServerFolder(m_dir, m_server, QStringLiteral("/anna/kontakty/"), program);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_account = m_server->account();
    // bookPath() turns the wished path into the one this server program really serves.
    // startServerFolder() uses the same mapping, so the account points at the address book that
    // was made.
    m_account.addressBookUrl = m_server->url(m_server->bookPath(QStringLiteral("/anna/kontakty/")));
    m_phone = std::make_unique<CalDavClient>(m_account);
    m_cardPhone = std::make_unique<CardDavClient>(m_account);
    m_book = std::make_unique<AddressBook>(m_dir->filePath(QStringLiteral("data")));
    // The row has to be there before a test calls publish(), which reads the stored account
    // without checking that there is one.
    m_book->setSyncAccount(SyncAccountRow {
        m_account.serverUrl.toString(), m_account.userName, m_account.addressBookUrl.toString(), {}, {} });
    Settings settings = m_book->loadSettings();
    // The two lead times differ on purpose of the checks: a birthday alarm must come out as 3 days
    // and a name-day alarm as 1, so a mix-up of the settings would show.
    settings.birthdayReminderDays = 3;
    settings.nameDayReminderDays = 1;
    (void)m_book->saveSettings(settings);
}

void TestCalendarPublish::cleanup()
{
    // The order matters: the book and the clients go before the server they talk to, and the
    // folder goes last because the server and the book have files in it. The remembered calendar
    // is cleared too, or the next test could ask for one from this server.
    m_book.reset();
    m_phone.reset();
    m_cardPhone.reset();
    m_server.reset();
    m_dir.reset();
    m_calendar = QUrl();
}

// Dates are given as a user writes them, day first; an empty one means the person has no such
// occasion. The tests count on the first person saved getting id 1, which identityOf(1) and
// removePersons({ 1 }) then use.
void TestCalendarPublish::addLocal(const QString& given, const QString& family, const QString& birthDate,
    const QString& nameDay, bool remindBirthday, bool remindNameDay)
{
    Person person;
    // The leading :: reaches the helper function; a plain person would name the local variable
    // declared just above.
    person.record = makeRecord(::person(given, family, birthDate, nameDay, remindBirthday, remindNameDay), 0);
    m_book->savePerson(person);
}

void TestCalendarPublish::publish(bool on)
{
    const SyncAccountRow row = *m_book->syncAccount();
    // Only the switch changes. The URL and the created mark go back as they were, so after
    // publish(false) the next sync still has the calendar it must clear.
    m_book->setCalendar(on, row.calendarUrl, row.calendarCreated);
}

// Two requests: the calendar home is looked up first, then its calendars are listed. A failure of
// either gives an empty list, the same as a home with no calendars.
QList<CalendarInfo> TestCalendarPublish::calendars()
{
    QString problem;
    const std::optional<QUrl> home = awaited<QUrl>(
        [&](auto found, auto failed) { m_phone->findHome(found, failed); }, &problem);
    if (!home)
        return {};
    return awaited<QList<CalendarInfo>>(
        [&](auto listed, auto failed) { m_phone->listCalendars(*home, listed, failed); })
        .value_or(QList<CalendarInfo> {});
}

// The listing gives URLs and ETags but not the events, so a second request fetches the bodies. A
// failure of either gives an empty list, which also covers a calendar that no longer exists.
QList<CalendarResource> TestCalendarPublish::resources()
{
    const QUrl calendar = calendarUrl();
    const std::optional<QList<CardVersion>> listed = awaited<QList<CardVersion>>(
        [&](auto done, auto failed) { m_phone->listResources(calendar, done, failed); });
    if (!listed)
        return {};
    QList<QUrl> urls;
    for (const CardVersion& resource : *listed)
        urls.append(resource.url);
    return awaited<QList<CalendarResource>>(
        [&](auto done, auto failed) { m_phone->fetchResources(calendar, urls, done, failed); })
        .value_or(QList<CalendarResource> {});
}

// A resource that readYearlyEvent cannot read is left out, so this count can be lower than that of
// resources(). Where stray resources matter, a test compares both.
QMultiMap<QString, IcsYearlyEvent> TestCalendarPublish::serverEvents()
{
    QMultiMap<QString, IcsYearlyEvent> events;
    for (const CalendarResource& resource : resources())
        if (const std::optional<IcsYearlyEvent> event = IcsCalendar::readYearlyEvent(resource.data))
            events.insert(event->uid, *event);
    return events;
}

// Keyed for comparison with a plain list: keys() of a QMultiMap comes sorted and repeats a key for
// each entry, so one QCOMPARE shows a missing, a surplus and a doubled event alike. Expected lists
// must therefore be in sorted order.
QMultiMap<QString, IcsYearlyEvent> TestCalendarPublish::eventsBySummary()
{
    QMultiMap<QString, IcsYearlyEvent> events;
    for (const IcsYearlyEvent& event : serverEvents())
        events.insert(event.summary, event);
    return events;
}

// A log that cannot be opened reads as empty, so a check for a line in it fails with an empty text
// shown.
QString TestCalendarPublish::syncLog() const
{
    QFile log(m_dir->filePath(QStringLiteral("data/sync.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// Three persons give five events: Jan and Eva have a birthday and a name day each, Leona only a
// birthday. Between them they cover a known year, an unknown year, a leap day, and reminders
// switched on and off.
void TestCalendarPublish::oneEventPerOccasionInOneCalendar()
{
    addLocal(QStringLiteral("Jan"), QStringLiteral("Novák"), QStringLiteral("12.3.1980"), QStringLiteral("24.6."),
        true, false);
    addLocal(QStringLiteral("Leona"), QStringLiteral("Přestupná"), QStringLiteral("29.2.1984"), {}, false, false);
    Person eva;
    eva.record = makeRecord(person(QStringLiteral("Eva"), QStringLiteral("Malá"), {}, QStringLiteral("24.12."),
                                false, true),
        0);
    // Eva's birth date has a day and a month but no year. Her summary must then come without a
    // year in brackets, and her event must start on 17 May 2000.
    eva.record.birthDate = makeDate(unknownBirthYear, 5, 17).toStored();
    m_book->savePerson(eva);
    publish(true);

    const SyncOutcome first = sync();
    QVERIFY2(first.summary, first.problem());
    QCOMPARE(first.text(), QStringLiteral("staženo 0, odesláno 3, smazáno 0, konflikty 0; kalendář: 5 přidáno"));
    QCOMPARE(first.summary->calendar.problems, QStringList());

    const auto bySummary = eventsBySummary();
    QCOMPARE(bySummary.keys(),
        (QStringList { QStringLiteral("Narozeniny: Eva Malá"), QStringLiteral("Narozeniny: Jan Novák (1980)"),
            QStringLiteral("Narozeniny: Leona Přestupná (1984)"), QStringLiteral("Svátek: Eva Malá"),
            QStringLiteral("Svátek: Jan Novák") }));
    const IcsYearlyEvent jan = bySummary.value(QStringLiteral("Narozeniny: Jan Novák (1980)"));
    // With a known year the series starts on the real day of birth, and the alarm takes its 3 days
    // from the settings saved in init().
    QCOMPARE(jan.firstDate, QDate(1980, 3, 12));
    QCOMPARE(jan.rule, QStringLiteral("FREQ=YEARLY"));
    QCOMPARE(jan.alarmDaysBefore, std::optional(3));
    QCOMPARE(jan.alarmDescription, QStringLiteral("Jan Novák má za 3 dny narozeniny"));
    QCOMPARE(jan.personUid, m_book->identityOf(1)->uid);
    const IcsYearlyEvent janNameDay = bySummary.value(QStringLiteral("Svátek: Jan Novák"));
    // A name day has no year, so 24.6. starts its series in 2000. Jan's name-day reminder is off,
    // hence no alarm, although the settings hold a lead time for it.
    QCOMPARE(janNameDay.firstDate, QDate(2000, 6, 24));
    QCOMPARE(janNameDay.alarmDaysBefore, std::nullopt);
    QCOMPARE(janNameDay.personUid, jan.personUid);
    // Both events point to the same person through personUid but need UIDs of their own, or the
    // second would count as the first.
    QVERIFY(janNameDay.uid != jan.uid);
    const IcsYearlyEvent leona = bySummary.value(QStringLiteral("Narozeniny: Leona Přestupná (1984)"));
    // The rule means the last day of February: 28 February in 2027, 29 February in 2028. A rule on
    // the 29th would give an event in leap years only. The series starts in 2000, and the birth
    // year 1984 is seen in the summary alone.
    QCOMPARE(leona.firstDate, QDate(2000, 2, 29));
    QCOMPARE(leona.rule, QStringLiteral("FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2"));
    QCOMPARE(leona.alarmDaysBefore, std::nullopt);
    QCOMPARE(bySummary.value(QStringLiteral("Narozeniny: Eva Malá")).firstDate, QDate(2000, 5, 17));
    QCOMPARE(bySummary.value(QStringLiteral("Svátek: Eva Malá")).alarmDaysBefore, std::optional(1));

    // Nothing changed: nothing travels, also after a restart; still one calendar.
    m_book = std::make_unique<AddressBook>(m_dir->filePath(QStringLiteral("data")));
    const SyncOutcome second = sync();
    QVERIFY2(second.summary, second.problem());
    QCOMPARE(second.text(), QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0; kalendář: beze změn"));
    // Counts by name, so a second calendar made by the repeated sync would give 2.
    int named = 0;
    for (const CalendarInfo& calendar : calendars())
        named += calendar.displayName == CalendarPublisher::calendarName;
    QCOMPARE(named, 1);
    QCOMPARE(serverEvents().size(), 5);

    // Another computer with the same account finds the calendar this program made.
    const SyncAccountRow row = *m_book->syncAccount();
    // With the URL, the created mark and the list of published events gone, the sync has only the
    // server to go by. That it reports no change shows it recognised its five events there, and
    // the row must come back equal to the one before, created mark included.
    m_book->setCalendar(true, {}, false);
    m_book->forgetAllPublished();
    const SyncOutcome elsewhere = sync();
    QVERIFY2(elsewhere.summary, elsewhere.problem());
    QCOMPARE(elsewhere.summary->calendar.text(), QStringLiteral("kalendář: beze změn"));
    QCOMPARE(*m_book->syncAccount(), row);
    QCOMPARE(serverEvents().size(), 5);
}

void TestCalendarPublish::serverEditOfTheCardMovesTheEvent()
{
    addLocal(QStringLiteral("Jan"), QStringLiteral("Novák"), QStringLiteral("12.3.1980"), QStringLiteral("24.6."));
    publish(true);
    QVERIFY2(sync().summary, sync().problem());
    const QMultiMap<QString, IcsYearlyEvent> before = serverEvents();
    QCOMPARE(before.size(), 2);

    // The phone moves the birth date on the card.
    const PersonIdentity identity = *m_book->identityOf(1);
    // The stored href may be relative, so it is resolved against the address book.
    const QUrl cardUrl = m_account.addressBookUrl.resolved(QUrl(identity.href));
    QByteArray moved = identity.syncedCard;
    // The date is replaced in both spellings, 19800312 and 1980-03-12, because the card may carry
    // either. The replacement that finds nothing does nothing, and the check below makes sure that
    // one of them did match.
    moved.replace(QByteArrayLiteral("BDAY:19800312"), QByteArrayLiteral("BDAY:19810402"));
    moved.replace(QByteArrayLiteral("BDAY:1980-03-12"), QByteArrayLiteral("BDAY:1981-04-02"));
    QVERIFY2(moved != identity.syncedCard, identity.syncedCard.constData());
    // The ETag from the last sync goes along, so the write is accepted only while the server's
    // card is still the one the edit started from.
    const auto put
        = outcomeOf(*m_cardPhone, m_cardPhone->putCard(cardUrl, moved, identity.etag), &CardDavClient::cardPut);
    QVERIFY2(put.result, put.problem());

    const SyncOutcome outcome = sync();
    QVERIFY2(outcome.summary, outcome.problem());
    // One of the two events changes: the birthday moves to 2 April 1981 with a new year in its
    // summary, while the name day is not sent again.
    QCOMPARE(outcome.summary->calendar.text(), QStringLiteral("kalendář: 1 změněna"));
    const QMultiMap<QString, IcsYearlyEvent> after = serverEvents();
    QCOMPARE(after.keys(), before.keys());
    const IcsYearlyEvent birthday = eventsBySummary().value(QStringLiteral("Narozeniny: Jan Novák (1981)"));
    QCOMPARE(birthday.firstDate, QDate(1981, 4, 2));
    // The same event, moved: its UID follows the person, not the date.
    QVERIFY(before.contains(birthday.uid));
    QCOMPARE(eventsBySummary().value(QStringLiteral("Svátek: Jan Novák")).firstDate, QDate(2000, 6, 24));
}

// The row decides the fate of the calendar itself: after the switch-off it must remain if somebody
// else's event is in it, and be removed if it is empty.
void TestCalendarPublish::deletionAndSwitchOffLeaveOthersEvents_data()
{
    QTest::addColumn<bool>("foreign");
    QTest::newRow("with another client's event") << true;
    QTest::newRow("only this program's events") << false;
}

void TestCalendarPublish::deletionAndSwitchOffLeaveOthersEvents()
{
    QFETCH(bool, foreign);
    addLocal(QStringLiteral("Jan"), QStringLiteral("Novák"), QStringLiteral("12.3.1980"), QStringLiteral("24.6."));
    addLocal(QStringLiteral("Eva"), QStringLiteral("Malá"), QStringLiteral("17.5.1983"));
    addLocal(QStringLiteral("Ota"), QStringLiteral("Velký"), QStringLiteral("1.1.1970"));
    publish(true);
    QVERIFY2(sync().summary, sync().problem());
    // Taken while the account still has its URL, for the put of the foreign event and for the
    // check after the switch-off, when the row's URL is empty.
    const QUrl calendar = calendarUrl();
    if (foreign) {
        QString problem;
        QVERIFY2(awaited<QString>(
                     [&](auto done, auto failed) {
                         m_phone->putEvent(calendar.resolved(QUrl(QStringLiteral("oslava.ics"))),
                             foreignEvent(QStringLiteral("oslava-1"), QStringLiteral("Oslava")), {}, done, failed);
                     },
                     &problem),
            qPrintable(problem));
    }
    // The foreign event is neither counted as a change nor taken for one of this program's own.
    const SyncOutcome withForeign = sync();
    QVERIFY2(withForeign.summary, withForeign.problem());
    QCOMPARE(withForeign.summary->calendar.text(), QStringLiteral("kalendář: beze změn"));

    // Jan goes here: his two events go from the server.
    IdList removed;
    (void)m_book->removePersons({ 1 }, removed);
    QCOMPARE(removed, IdList { 1 });
    const SyncOutcome afterDeletion = sync();
    QVERIFY2(afterDeletion.summary, afterDeletion.problem());
    // Of four published events Jan had two, a birthday and a name day. Eva and Ota have one each,
    // which leaves the two removed after the switch-off.
    QCOMPARE(afterDeletion.summary->calendar.text(), QStringLiteral("kalendář: 2 odebrány"));
    QStringList summaries = eventsBySummary().keys();
    QStringList expected { QStringLiteral("Narozeniny: Eva Malá (1983)"), QStringLiteral("Narozeniny: Ota Velký (1970)") };
    // Appending keeps the list sorted, as keys() requires: «Oslava» comes after both summaries
    // that begin with «Narozeniny».
    if (foreign)
        expected.append(QStringLiteral("Oslava"));
    QCOMPARE(summaries, expected);

    publish(false);
    const SyncOutcome off = sync();
    QVERIFY2(off.summary, off.problem());
    QCOMPARE(off.summary->calendar.text(), QStringLiteral("kalendář: 2 odebrány"));
    const std::optional<SyncAccountRow> row = m_book->syncAccount();
    // Once the events are off the server the book forgets them and the calendar's URL, so nothing
    // of the calendar is left to handle in later syncs.
    QVERIFY(!row->publishCalendar);
    QCOMPARE(row->calendarUrl, QString());
    QCOMPARE(m_book->publishedEvents().size(), size_t(0));
    // The calendar this program made stays only for the other client's event.
    bool calendarLeft = false;
    // Compared by path, as the URL listed by the server and the remembered one need not be written
    // alike.
    for (const CalendarInfo& info : calendars())
        calendarLeft |= DavSession::samePath(info.url, calendar);
    QCOMPARE(calendarLeft, foreign);
    if (foreign)
        QCOMPARE(eventsBySummary().keys(), QStringList { QStringLiteral("Oslava") });
    // Off, a sync leaves the calendar alone.
    const SyncOutcome later = sync();
    QVERIFY2(later.summary, later.problem());
    // With publishing off the summary has no calendar part at all, not even «beze změn».
    QCOMPARE(later.text(), QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0"));
}

void TestCalendarPublish::editElsewhereIsOverwrittenAndLogged()
{
    addLocal(QStringLiteral("Jan"), QStringLiteral("Novák"), QStringLiteral("12.3.1980"));
    publish(true);
    QVERIFY2(sync().summary, sync().problem());
    const QList<CalendarResource> stored = resources();
    QCOMPARE(stored.size(), 1);
    // The phone renames the event in the stored text and puts it back under its own URL and ETag,
    // so the server takes it as an edit of the current version. The check before the sync proves
    // that the edit had really arrived.
    QByteArray edited = stored.first().data;
    edited.replace("Narozeniny: Jan Novák (1980)", "Narozeniny Honzy");
    QString problem;
    QVERIFY2(awaited<QString>(
                 [&](auto done, auto failed) {
                     m_phone->putEvent(stored.first().url, edited, stored.first().etag, done, failed);
                 },
                 &problem),
        qPrintable(problem));
    QCOMPARE(eventsBySummary().keys(), QStringList { QStringLiteral("Narozeniny Honzy") });

    const SyncOutcome outcome = sync();
    QVERIFY2(outcome.summary, outcome.problem());
    QCOMPARE(outcome.summary->calendar.text(), QStringLiteral("kalendář: 1 změněna"));
    QCOMPARE(eventsBySummary().keys(), QStringList { QStringLiteral("Narozeniny: Jan Novák (1980)") });
    // The overwritten edit is not reported as a problem, but the log must name the event and say
    // that it was overwritten.
    QVERIFY2(syncLog().contains(QStringLiteral("«Narozeniny: Jan Novák (1980)»")) && syncLog().contains(u"přepsána"),
        qPrintable(syncLog()));
}

// The number tells the proxy at which match of its marker to cut. The test has 20 events to store,
// so 1 leaves the calendar without a finished upload, and 7 falls among the events.
void TestCalendarPublish::interruptedPublishLeavesNoDuplicate_data()
{
    QTest::addColumn<int>("cutAt");
    QTest::newRow("at the first event") << 1;
    QTest::newRow("in the middle") << 7;
}

void TestCalendarPublish::interruptedPublishLeavesNoDuplicate()
{
    QFETCH(int, cutAt);
    // Each person gets two occasions on days of their own: for i = 3 that is Osoba3 with a
    // birthday on 3.3.1980 and a name day on 3.6. Ten persons make 20 events.
    for (int i = 1; i <= 10; ++i)
        addLocal(QStringLiteral("Osoba%1").arg(i), QStringLiteral("Nová"), QStringLiteral("%1.3.1980").arg(i),
            QStringLiteral("%1.6.").arg(i));
    publish(true);
    {
        // The proxy lives in this block only; the resumed sync below uses the direct account.
        FaultProxy proxy(m_server->port(), "text/calendar", cutAt);
        const SyncOutcome cut = sync(through(proxy, m_account));
        QVERIFY(proxy.cut());
        // A break in the calendar part does not fail the sync: there is a summary, all ten cards
        // are uploaded, and the trouble is listed under the calendar's problems.
        QVERIFY2(cut.summary, cut.problem());
        // The cards went before the calendar.
        QCOMPARE(cut.summary->uploaded, 10);
        QVERIFY(!cut.summary->calendar.problems.isEmpty());
    }
    const SyncOutcome resumed = sync();
    QVERIFY2(resumed.summary, resumed.problem());
    QCOMPARE(resumed.summary->calendar.problems, QStringList());
    const QMultiMap<QString, IcsYearlyEvent> events = serverEvents();
    // Four counts have to agree on 20. The readable events could hide a double, which the set of
    // distinct UIDs would show; resources() would show an unreadable leftover; and the book must
    // have recorded every event, including those sent just before the cut.
    QCOMPARE(events.size(), 20);
    QCOMPARE(QSet<QString>(events.keyBegin(), events.keyEnd()).size(), 20);
    QCOMPARE(resources().size(), 20);
    QCOMPARE(m_book->publishedEvents().size(), size_t(20));
    QCOMPARE(sync().summary->calendar.text(), QStringLiteral("kalendář: beze změn"));
}

// Each row names the requests to refuse, the HTTP status to answer with, and the line the user
// must read. 403 and 405 lead to the same line; 507, Insufficient Storage, has a line of its own.
void TestCalendarPublish::refusalsSayWhyAndCardsStillSync_data()
{
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line");
    QTest::newRow("MKCALENDAR forbidden") << QByteArray("MKCALENDAR") << 403
                                          << "Server nedovolil vytvořit kalendář «Narozeniny a svátky»";
    QTest::newRow("MKCALENDAR not allowed") << QByteArray("MKCALENDAR") << 405
                                            << "Server nedovolil vytvořit kalendář «Narozeniny a svátky»";
    QTest::newRow("quota") << QByteArray("text/calendar") << 507
                           << "Na serveru došlo místo, kalendář narozenin a svátků není úplný.";
}

void TestCalendarPublish::refusalsSayWhyAndCardsStillSync()
{
    QFETCH(QByteArray, marker);
    QFETCH(int, status);
    QFETCH(QString, line);
    addLocal(QStringLiteral("Jan"), QStringLiteral("Novák"), QStringLiteral("12.3.1980"), QStringLiteral("24.6."));
    publish(true);
    // Unlike a cut connection, this fault is a proper HTTP answer, given from the first request
    // that matches the marker.
    FaultProxy proxy(m_server->port(), marker, 1, FaultProxy::Fault::Refuse, status);
    const SyncOutcome outcome = sync(through(proxy, m_account));
    QVERIFY(proxy.cut());
    QVERIFY2(outcome.summary, outcome.problem());
    QCOMPARE(outcome.summary->uploaded, 1);
    QCOMPARE(outcome.summary->problems, QStringList());
    // Two events were due, yet there must be exactly one problem, so a full server does not repeat
    // its line for each event. The same line has to reach the summary text and the log.
    QCOMPARE(outcome.summary->calendar.problems.size(), 1);
    QVERIFY2(outcome.summary->calendar.problems.first().contains(line),
        qPrintable(outcome.summary->calendar.problems.first()));
    QVERIFY2(outcome.text().contains(line), qPrintable(outcome.text()));
    QVERIFY2(syncLog().contains(line), qPrintable(syncLog()));
}

void TestCalendarPublish::vanishedCalendarIsMadeAgain()
{
    addLocal(QStringLiteral("Jan"), QStringLiteral("Novák"), QStringLiteral("12.3.1980"), QStringLiteral("24.6."));
    publish(true);
    QVERIFY2(sync().summary, sync().problem());
    const QUrl calendar = calendarUrl();
    // The empty ETag makes the removal independent of the calendar's version. The book is not
    // told, so its list of published events still names two that are gone.
    QVERIFY(awaited<QUrl>([&](auto done, auto failed) { m_phone->remove(calendar, {}, done, failed); }));
    QCOMPARE(resources().size(), 0);
    const SyncOutcome outcome = sync();
    QVERIFY2(outcome.summary, outcome.problem());
    // Both events are uploaded anew although the book had them down as published, and the calendar
    // is made at the same URL as before.
    QCOMPARE(outcome.summary->calendar.text(), QStringLiteral("kalendář: 2 přidány"));
    QCOMPARE(calendarUrl(), calendar);
    QCOMPARE(serverEvents().size(), 2);
}

// Two mishaps with different outcomes: without the database file the whole sync must end in an
// error, while with the dates cleared it runs through and reports a calendar problem.
void TestCalendarPublish::localLossRemovesNothing_data()
{
    QTest::addColumn<bool>("fileGone");
    QTest::newRow("database.dat gone") << true;
    QTest::newRow("every date cleared") << false;
}

// What the book lost by a mishap does not empty the calendar on the server.
void TestCalendarPublish::localLossRemovesNothing()
{
    QFETCH(bool, fileGone);
    addLocal(QStringLiteral("Jan"), QStringLiteral("Novák"), QStringLiteral("12.3.1980"), QStringLiteral("24.6."));
    publish(true);
    QVERIFY2(sync().summary, sync().problem());
    QCOMPARE(serverEvents().size(), 2);
    if (fileGone) {
        QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("data/database.dat"))));
    } else {
        Record jan = m_book->readAllRecords().front();
        // A stored date of 0 means no date. Jan stays in the book but has no occasion left, so the
        // book asks for no events at all.
        jan.birthDate = 0;
        jan.nameDay = 0;
        (void)m_book->saveStoredRecords({ jan });
    }
    const SyncOutcome outcome = sync();
    if (fileGone) {
        QVERIFY(outcome.error);
        QVERIFY2(outcome.error->message.contains(u"database.dat"), outcome.problem());
    } else {
        QVERIFY2(outcome.summary, outcome.problem());
        QCOMPARE(outcome.summary->calendar.problems.size(), 1);
        QVERIFY2(outcome.text().contains(QStringLiteral("V Rodokalu nejsou žádné narozeniny ani svátky")),
            qPrintable(outcome.text()));
    }
    // In both cases the events stay on the server and the book keeps its record of them, so a
    // later sync can still tell they are its own.
    QCOMPARE(serverEvents().size(), 2);
    QCOMPARE(m_book->publishedEvents().size(), size_t(2));
}

// The macro creates a QCoreApplication, which the waiting loops of awaited() and runSync() need,
// and asks for no display.
QTEST_GUILESS_MAIN(TestCalendarPublish)
#include "tst_calendarpublish.moc"
