#pragma once

#include "base/day.h"
#include "store/syncstate.h"
#include "sync/caldavclient.h"
#include "sync/calendarplan.h"
#include "sync/syncsummary.h"

#include <QObject>

#include <deque>

class AddressBook;

// Keeps the birthday and name-day calendar on the server in step with the
// book, once, as the account's row says: publishes into the calendar it
// names, or finds one this program made in the calendar home (a collection
// named calendarSegment) or makes it there with MKCALENDAR; with the switch
// off it removes this program's events, and the calendar it made once
// nothing else is left in it. Only events with X-RODOKAL-PERSON are
// touched. Every stored event is noted in the index with its ETag as soon
// as the server has it, and an event's resource is named after its UID, so
// that an interrupted publish resumes without doubling anything.
class CalendarPublisher : public QObject {
    Q_OBJECT

public:
    static inline const QString calendarName = QStringLiteral("Narozeniny a svátky");
    static inline const QString calendarSegment = QStringLiteral("rodokal-narozeniny");
    // Requests under way at once: a publish of thousands of events waits
    // less for the answers.
    static constexpr int maxInFlight = 4;
    static constexpr int rounds = 3;

    CalendarPublisher(AddressBook& book, const CardDavAccount& account, Day workingDate,
        QNetworkAccessManager* manager = nullptr, QObject* parent = nullptr);

    // Lets through a publish that removes more than half of the events.
    void setForce(bool force) { m_force = force; }
    // finished() comes at once when the account asks for nothing.
    void start();

signals:
    void progress(const QString& step);
    void finished(const CalendarSummary& summary);

private:
    void discover();
    void useCalendar(const QUrl& url, bool created);
    void create(const QUrl& url, bool again);
    void list(bool recreated);
    void listed(const QList<CardVersion>& resources);
    void plan(const QHash<QString, QString>& listing, const QHash<QString, std::optional<IcsYearlyEvent>>& fetched,
        const std::vector<PublishedEvent>& published);
    [[nodiscard]] std::vector<WantedEvent> wantedEvents();
    void pump();
    void upload(const EventUpload& upload);
    void removeEvent(const EventRemoval& removal);
    void requestDone();
    void failedRequest(const SyncError& error);
    void roundDone();
    void withdrawCalendar();
    void flushNotes();
    void stop(const SyncError& error);
    void finish();
    // Runs a store step; its FileError ends the publish.
    [[nodiscard]] bool stored(const std::function<void()>& step);
    [[nodiscard]] QUrl urlOf(const QString& href) const;

    AddressBook& m_book;
    CalDavClient m_client;
    Day m_workingDate;
    bool m_force = false;
    SyncAccountRow m_account;
    bool m_publish = false;
    QUrl m_calendar;
    int m_round = 0;
    bool m_again = false;
    bool m_stopped = false;
    int m_inFlight = 0;
    std::deque<EventUpload> m_uploads;
    std::deque<EventRemoval> m_removals;
    std::vector<PublishedEvent> m_notes;
    QStringList m_forgotten;
    QStringList m_log;
    CalendarSummary m_summary;
};
