/*
 * Brings a calendar on the account's server in step with the book, or withdraws it when publishing
 * is off. start() takes the noted calendar or has one found or created, list() and listed()
 * compare it with the index, plan() fills two queues, and pump() sends them several requests at a
 * time. When these are done, roundDone() starts another round, withdraws the calendar or finishes.
 * All this is a chain of callbacks, so the queues, the number of requests in flight, the stopped
 * flag and the notes not yet written live in members. Errors between requests go to stop(), those
 * of queued requests to failedRequest().
 */
#include "sync/calendarpublisher.h"

#include "base/fileerror.h"
#include "exchange/personcalendar.h"
#include "store/addressbook.h"
#include "sync/synclog.h"

namespace {

// Notes written to the index in one transaction.
constexpr std::size_t noteBatch = 200;

// The key under which listing, fetched texts and index notes meet: the path alone,
// percent-encoding kept, as in /cal/a%20b.ics. Hrefs made in any other form would never match.
QString hrefOf(const QUrl& url)
{
    return url.path(QUrl::FullyEncoded);
}

// Gives "x" for /home/x/ as for /home/x; without the chopping, the part after the last slash would
// be empty.
QString lastSegment(const QUrl& url)
{
    QString path = url.path(QUrl::FullyDecoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path.section(u'/', -1);
}

// Up to 10 removals always pass. Beyond that they must not exceed half: 11 of 22 pass, 11 of 21
// are too many.
bool tooMany(std::size_t count, std::size_t of)
{
    return count > 10 && count * 2 > of;
}

} // namespace

CalendarPublisher::CalendarPublisher(
    AddressBook& book, const CardDavAccount& account, Day workingDate, QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent)
    , m_book(book)
    , m_client(account, manager, this)
    , m_workingDate(workingDate)
{
}

// Runs a step on the local data. On false the error is already reported through stop(), which may
// have emitted finished(), so the caller must simply return.
bool CalendarPublisher::stored(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const FileError& error) {
        stop(SyncError::localData(error.message()));
        return false;
    }
}

// The reverse of hrefOf(), on the server of m_calendar, which must be set by then. TolerantMode
// keeps an encoded href from being encoded twice.
QUrl CalendarPublisher::urlOf(const QString& href) const
{
    QUrl url = m_calendar;
    url.setPath(href, QUrl::TolerantMode);
    return url;
}

void CalendarPublisher::start()
{
    std::optional<SyncAccountRow> row;
    try {
        row = m_book.syncAccount();
    } catch (const FileError& error) {
        m_summary.asked = true;
        m_summary.problems.append(error.message());
        return finish();
    }
    // With publishing off, a noted calendar URL still means work: the events there have to be
    // withdrawn. Only without both is there nothing to do.
    if (!row || (!row->publishCalendar && row->calendarUrl.isEmpty()))
        return finish();
    m_account = *row;
    m_summary.asked = true;
    m_publish = row->publishCalendar;
    if (!row->calendarUrl.isEmpty()) {
        // On the account's server, wherever that is now.
        const CardDavAccount& account = m_client.account();
        m_calendar = account.addressBookUrl.isEmpty() ? account.serverUrl : account.addressBookUrl;
        m_calendar.setPath(QUrl(row->calendarUrl).path(QUrl::FullyEncoded), QUrl::TolerantMode);
    }
    if (m_calendar.isEmpty())
        discover();
    else
        list(false);
}

void CalendarPublisher::discover()
{
    emit progress(QStringLiteral("Hledá se kalendář na serveru…"));
    m_client.findHome(
        [this](const QUrl& home) {
            m_client.listCalendars(
                home,
                [this, home](const QList<CalendarInfo>& calendars) {
                    // A calendar already at this segment is adopted as if created here. The true
                    // lets it be made again when it disappears, and deleted on withdrawal once it
                    // is empty.
                    for (const CalendarInfo& calendar : calendars)
                        if (lastSegment(calendar.url) == calendarSegment)
                            return useCalendar(calendar.url, true);
                    // A home of /cal/u1 and one of /cal/u1/ lead to the same calendar path.
                    QUrl url = home;
                    url.setPath(home.path() + (home.path().endsWith(u'/') ? QString() : QStringLiteral("/"))
                        + calendarSegment + u'/');
                    create(url, false);
                },
                [this](const SyncError& error) { stop(error); });
        },
        [this](const SyncError& error) { stop(error); });
}

// Notes the calendar before any event is sent, so that a run interrupted later starts from it next
// time instead of searching again.
void CalendarPublisher::useCalendar(const QUrl& url, bool created)
{
    m_calendar = url;
    m_account.calendarUrl = url.toString();
    m_account.calendarCreated = created;
    if (!stored([&] { m_book.setCalendar(m_publish, m_account.calendarUrl, created); }))
        return;
    list(false);
}

// With again set, a noted calendar is being remade at its old URL, so the account row needs no
// change and the listing follows directly. Otherwise the new URL is first stored by useCalendar().
void CalendarPublisher::create(const QUrl& url, bool again)
{
    emit progress(QStringLiteral("Vytváří se kalendář «%1»…").arg(calendarName));
    m_client.createCalendar(
        url, calendarName,
        [this, url, again](const QUrl&) {
            // A new calendar holds none of the events noted before.
            if (!stored([&] { m_book.forgetAllPublished(); }))
                return;
            if (again)
                return list(true);
            useCalendar(url, true);
        },
        [this](const SyncError& error) { stop(error); });
}

// recreated allows no further creation: if the calendar is still not found after being made, the
// run ends with calendarGone() instead of creating it over and over.
void CalendarPublisher::list(bool recreated)
{
    m_again = false;
    emit progress(QStringLiteral("Porovnává se kalendář narozenin a svátků…"));
    m_client.listResources(
        m_calendar, [this](const QList<CardVersion>& resources) { listed(resources); },
        [this, recreated](const SyncError& error) {
            if (error.kind != SyncError::Kind::NotFound)
                return stop(error);
            if (!m_publish) {
                // Nothing left to remove.
                if (stored([&] {
                        m_book.forgetAllPublished();
                        m_book.setCalendar(false, {}, false);
                    }))
                    finish();
                return;
            }
            // A calendar that was not marked as created here is not made again; its loss is
            // reported.
            if (m_account.calendarCreated && !recreated)
                return create(m_calendar, true);
            stop(SyncError::calendarGone(m_calendar));
        });
}

void CalendarPublisher::listed(const QList<CardVersion>& resources)
{
    QHash<QString, QString> listing;
    for (const CardVersion& resource : resources)
        listing.insert(hrefOf(resource.url), resource.etag);
    std::vector<PublishedEvent> published;
    if (!stored([&] { published = m_book.publishedEvents(); }))
        return;
    QList<QUrl> toRead;
    for (const QString& href : resourcesToRead(published, listing))
        toRead.append(urlOf(href));
    // listing and published are captured by value, so plan() judges the very state from which the
    // resources to read were chosen.
    m_client.fetchResources(
        m_calendar, toRead,
        [this, listing, published](const QList<CalendarResource>& found) {
            QHash<QString, std::optional<IcsYearlyEvent>> fetched;
            for (const CalendarResource& resource : found)
                fetched.insert(hrefOf(resource.url), IcsCalendar::readYearlyEvent(resource.data));
            plan(listing, fetched, published);
        },
        [this](const SyncError& error) { stop(error); });
}

std::vector<WantedEvent> CalendarPublisher::wantedEvents()
{
    std::vector<WantedEvent> wanted;
    // With publishing off nothing is wanted, and planCalendar() turns this program's events into
    // removals. A missing data file gives the same empty list, which plan() refuses while
    // publishing is on and events are noted.
    if (!m_publish || !m_book.dataFileExists())
        return wanted;
    const std::vector<Record> records = m_book.readAllRecords();
    const std::vector<PersonIdentity> identities = m_book.allIdentities();
    const Settings settings = m_book.loadSettings();
    // The hrefs built from this base must equal the listed ones character for character, or events
    // already on the server would look new.
    QString base = hrefOf(m_calendar);
    if (!base.endsWith(u'/'))
        base += u'/';
    // Records and identities belong together by position; the shorter list sets the end.
    for (std::size_t i = 0; i < records.size() && i < identities.size(); ++i) {
        // A person the index does not know could not be told apart later.
        if (identities[i].uid.isEmpty())
            continue;
        for (IcsYearlyEvent& event : personEvents(records[i], identities[i].uid, settings)) {
            // event is moved from here, so the href and the hash below are taken from want.event.
            WantedEvent want { std::move(event), {}, {} };
            want.href = base + want.event.uid + QStringLiteral(".ics");
            want.contentHash = contentHashOf(want.event);
            wanted.push_back(std::move(want));
        }
    }
    return wanted;
}

void CalendarPublisher::plan(const QHash<QString, QString>& listing,
    const QHash<QString, std::optional<IcsYearlyEvent>>& fetched, const std::vector<PublishedEvent>& published)
{
    std::vector<WantedEvent> wanted;
    if (!stored([&] { wanted = wantedEvents(); }))
        return;
    // A book that lost its records must not empty the calendar, whatever the card sync let through.
    if (m_publish && wanted.empty() && !published.empty())
        return stop(SyncError::localData(QStringLiteral(
            "V Rodokalu nejsou žádné narozeniny ani svátky, ačkoli kalendář na serveru je má; kalendář zůstává, "
            "jak byl. Mají-li z něj zmizet všechny, vypněte jeho zveřejňování.")));
    CalendarPlan plan = planCalendar(wanted, published, listing, fetched);
    // Measured against the larger of the two counts: 11 removals with 15 events noted but 30
    // wanted pass, since 22 is not more than 30. A withdrawal is exempt, as removing everything is
    // its purpose.
    if (m_publish && !m_force && tooMany(plan.removals.size(), std::max(published.size(), wanted.size())))
        return stop(SyncError::massDeletion(qsizetype(plan.removals.size()),
            qsizetype(std::max(published.size(), wanted.size())), false));
    if (!stored([&] {
            m_book.notePublished(plan.confirmed);
            m_book.forgetPublished(plan.forgotten);
        }))
        return;
    m_uploads.assign(plan.uploads.begin(), plan.uploads.end());
    m_removals.assign(plan.removals.begin(), plan.removals.end());
    if (!m_uploads.empty())
        emit progress(QStringLiteral("Odesílá se %1 událostí kalendáře…").arg(m_uploads.size()));
    // Needed even with both queues empty, because pump() is what leads on to roundDone().
    pump();
}

// Tops up the requests in flight to maxInFlight, uploads first. It runs after plan() and after
// each finished request, and the last one leads to roundDone(). Once stopped, it sends nothing
// more but still waits for the requests under way, so that what they stored gets noted.
void CalendarPublisher::pump()
{
    while (!m_stopped && m_inFlight < maxInFlight && (!m_uploads.empty() || !m_removals.empty())) {
        ++m_inFlight;
        if (!m_uploads.empty()) {
            const EventUpload next = std::move(m_uploads.front());
            m_uploads.pop_front();
            upload(next);
        } else {
            const EventRemoval next = m_removals.front();
            m_removals.pop_front();
            removeEvent(next);
        }
    }
    if (m_inFlight == 0 && (m_stopped || (m_uploads.empty() && m_removals.empty())))
        roundDone();
}

void CalendarPublisher::upload(const EventUpload& upload)
{
    // The text sent carries a stamp from the working date, whereas contentHash was made with the
    // fixed one. A new date alone therefore uploads nothing.
    const QByteArray data = IcsCalendar::singleEvent(upload.wanted.event, PersonCalendarWriter::stampOf(m_workingDate));
    m_client.putEvent(
        urlOf(upload.wanted.href), data, upload.ifMatch,
        [this, upload](const QString& etag) {
            const IcsYearlyEvent& event = upload.wanted.event;
            // Noted only once the server has accepted the event. If the program ends before the
            // note is written, the next run reads the event back and confirms it by content.
            m_notes.push_back({ event.uid, event.personUid, upload.wanted.href, etag, upload.wanted.contentHash });
            ++(upload.ifMatch.isEmpty() ? m_summary.added : m_summary.changed);
            if (upload.overwritesForeignEdit)
                m_log += QStringLiteral("Událost «%1» v kalendáři «%2» byla na serveru změněna jinde; přepsána podle "
                                        "adresáře Rodokalu.")
                             .arg(event.summary, calendarName);
            if (m_notes.size() >= noteBatch)
                flushNotes();
            requestDone();
        },
        [this](const SyncError& error) { failedRequest(error); });
}

// An event that came from outside the index has no UID and leaves nothing to forget.
void CalendarPublisher::removeEvent(const EventRemoval& removal)
{
    const auto forget = [this, removal] {
        if (!removal.uid.isEmpty())
            m_forgotten.append(removal.uid);
        requestDone();
    };
    m_client.remove(
        urlOf(removal.href), removal.etag,
        [this, forget](const QUrl&) {
            ++m_summary.removed;
            forget();
        },
        [this, forget](const SyncError& error) {
            // Already gone is the state wanted, so the note is dropped too, but the event is not
            // counted as removed.
            if (error.kind == SyncError::Kind::NotFound)
                return forget();
            failedRequest(error);
        });
}

// Every queued request must end here exactly once, whether it succeeded or failed. A missed call
// would keep m_inFlight above zero and finished() would never come.
void CalendarPublisher::requestDone()
{
    --m_inFlight;
    pump();
}

// Sorts failures by reach: a changed version is left to the next round, a refusal costs only its
// own event, and anything else stops the run. Several requests in flight may fail from the same
// cause, so once the run is stopped further ones are not reported.
void CalendarPublisher::failedRequest(const SyncError& error)
{
    if (error.kind == SyncError::Kind::ChangedOnServer) {
        // Read again and decided anew in the next round.
        m_again = true;
    } else if (error.kind == SyncError::Kind::Refused && error.httpStatus != 507) {
        m_summary.problems.append(error.message);
    } else {
        // A full server or a broken connection: the next requests would fare no better.
        if (!m_stopped)
            m_summary.problems.append(error.message);
        m_stopped = true;
    }
    requestDone();
}

// Sets m_stopped itself instead of calling stop(): roundDone() calls this with nothing in flight,
// so stop() would finish at once and roundDone() would then finish a second time. The lists are
// emptied first, so notes that failed to be written are not tried again.
void CalendarPublisher::flushNotes()
{
    const std::vector<PublishedEvent> notes = std::exchange(m_notes, {});
    const QStringList forgotten = std::exchange(m_forgotten, {});
    try {
        m_book.notePublished(notes);
        m_book.forgetPublished(forgotten);
    } catch (const FileError& error) {
        m_summary.problems.append(error.message());
        m_stopped = true;
    }
}

void CalendarPublisher::roundDone()
{
    // Must come first: the next round reads the index again in listed(), and a failed write has to
    // show in m_stopped before the check below.
    flushNotes();
    if (m_stopped)
        return finish();
    // The round count keeps an event that changes on the server again and again from repeating
    // this forever.
    if (m_again && ++m_round < rounds)
        return list(true);
    if (!m_publish)
        return withdrawCalendar();
    finish();
}

// What this program made goes only when nobody else put anything in it.
void CalendarPublisher::withdrawCalendar()
{
    // Called only when nothing is left to do on the server. If listing or deleting fails, the
    // calendar URL stays noted and the next run tries the withdrawal again.
    const auto forgetCalendar = [this] {
        if (stored([&] {
                m_book.forgetAllPublished();
                m_book.setCalendar(false, {}, false);
            }))
            finish();
    };
    if (!m_account.calendarCreated)
        return forgetCalendar();
    // Listed afresh, because the earlier listing dates from before the removals and someone may
    // have added an event since.
    m_client.listResources(
        m_calendar,
        [this, forgetCalendar](const QList<CardVersion>& resources) {
            if (!resources.isEmpty())
                return forgetCalendar();
            m_client.remove(
                m_calendar, {}, [forgetCalendar](const QUrl&) { forgetCalendar(); },
                [this](const SyncError& error) { stop(error); });
        },
        [this](const SyncError& error) { stop(error); });
}

void CalendarPublisher::stop(const SyncError& error)
{
    m_summary.problems.append(error.message);
    m_stopped = true;
    // With requests still in flight, finishing is left to the last of them, through pump() and
    // roundDone().
    if (m_inFlight == 0)
        finish();
}

// A log that cannot be written adds its own problem to the summary and does not hold back
// finished(), which the listener needs in any case.
void CalendarPublisher::finish()
{
    try {
        appendSyncLog(m_book, m_log + m_summary.problems);
    } catch (const FileError& error) {
        m_summary.problems.append(error.message());
    }
    emit finished(m_summary);
}
