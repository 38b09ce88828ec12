#include "store/personindex.h"

#include "base/fileerror.h"
#include "store/filenames.h"
#include "store/indexvalues.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <cstring>
#include <unordered_map>

namespace {
// "Rodk" in the file header, so that another program's SQLite file is told from ours.
constexpr int applicationId = 0x526f646b;
constexpr int schemaVersion = 4;

// The few persons imported with a name in another script, found by every
// reload without a pass over a million rows. No new version: a copy of the
// program that knows no such index reads the file as before.
constexpr const char* originalNamesIndex =
    "CREATE INDEX IF NOT EXISTS person_original ON person(position) WHERE first_name IS NOT NULL OR last_name IS NOT NULL";

// The one synced account: where it is, and the address book's state at the last sync.
constexpr const char* syncAccountTable =
    "CREATE TABLE sync_account (id INTEGER PRIMARY KEY CHECK (id = 1), server_url TEXT, user_name TEXT,"
    " address_book TEXT, certificate TEXT, sync_token TEXT, auto_minutes INTEGER, publish_calendar INTEGER,"
    " calendar_url TEXT, calendar_created INTEGER)";

// The events of the published calendar, by their UIDs.
constexpr const char* calendarEventTable = "CREATE TABLE calendar_event (uid TEXT PRIMARY KEY, person_uid TEXT,"
                                           " href TEXT NOT NULL, etag TEXT, content_hash BLOB)";

const char* const schema[] = {
    "CREATE TABLE person ("
    " uid TEXT NOT NULL UNIQUE,"
    " position INTEGER," // the record's id; NULL for a deleted person
    " fingerprint INTEGER NOT NULL,"
    " card BLOB, synced_card BLOB, first_name TEXT, last_name TEXT, card_hash BLOB,"
    " changed INTEGER," // ms since the epoch, UTC
    " deleted INTEGER, href TEXT, etag TEXT)",
    "CREATE INDEX person_position ON person(position)",
    "CREATE INDEX person_card_hash ON person(card_hash) WHERE card_hash IS NOT NULL",
    originalNamesIndex,
    "CREATE TABLE data_file (id INTEGER PRIMARY KEY CHECK (id = 1), present INTEGER, device INTEGER,"
    " inode INTEGER, size INTEGER, modified INTEGER)",
    // The identities a whole-file rewrite is about to give, by the new
    // records' fingerprints: a crash between the rewrite and the index's
    // change leaves them for the next matching.
    "CREATE TABLE pending (fingerprint INTEGER NOT NULL, uid TEXT, card BLOB, synced_card BLOB,"
    " first_name TEXT, last_name TEXT, card_hash BLOB, changed INTEGER, href TEXT, etag TEXT)",
    syncAccountTable,
    calendarEventTable,
};

// From the first version, which had no sync state: the rows stay.
const char* const migrationFrom1[] = {
    "ALTER TABLE person ADD COLUMN href TEXT",
    "ALTER TABLE person ADD COLUMN etag TEXT",
    "ALTER TABLE pending ADD COLUMN href TEXT",
    "ALTER TABLE pending ADD COLUMN etag TEXT",
    syncAccountTable,
    calendarEventTable,
    originalNamesIndex,
};

// From the second version, which synced only when asked.
const char* const migrationFrom2[] = {
    "ALTER TABLE sync_account ADD COLUMN auto_minutes INTEGER",
    "ALTER TABLE sync_account ADD COLUMN publish_calendar INTEGER",
    "ALTER TABLE sync_account ADD COLUMN calendar_url TEXT",
    "ALTER TABLE sync_account ADD COLUMN calendar_created INTEGER",
    calendarEventTable,
    originalNamesIndex,
};

// From the third version, which published no calendar.
const char* const migrationFrom3[] = {
    "ALTER TABLE sync_account ADD COLUMN publish_calendar INTEGER",
    "ALTER TABLE sync_account ADD COLUMN calendar_url TEXT",
    "ALTER TABLE sync_account ADD COLUMN calendar_created INTEGER",
    calendarEventTable,
    originalNamesIndex,
};

} // namespace

std::int64_t recordFingerprint(const Record& record)
{
    Record copy = record;
    copy.id = 0;
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&copy), sizeof(Record)));
    std::int64_t fingerprint = 0;
    std::memcpy(&fingerprint, hash.resultView().data(), sizeof(fingerprint));
    return fingerprint;
}

PersonIndex::PersonIndex(QString folder, RecordWalk walk)
    : m_folder(std::move(folder))
    , m_path(m_folder + u'/' + indexFileName)
    , m_connection(QStringLiteral("rodokal-index-%1").arg(quintptr(this)))
    , m_walk(std::move(walk))
{
}

PersonIndex::~PersonIndex()
{
    close();
}

void PersonIndex::close()
{
    m_addPending.reset();
    m_readPending.reset();
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

QSqlQuery PersonIndex::prepared(const QString& text)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(text))
        throw FileError(QStringLiteral("Rejstřík osob %1 nelze číst: %2").arg(m_path, query.lastError().text()));
    return query;
}

void PersonIndex::exec(QSqlQuery& query)
{
    if (!query.exec())
        throw FileError(QStringLiteral("Rejstřík osob %1 nelze zapsat: %2").arg(m_path, query.lastError().text()));
}

QVariant PersonIndex::scalar(const QString& text)
{
    QSqlQuery query = prepared(text);
    exec(query);
    return query.next() ? query.value(0) : QVariant();
}

void PersonIndex::begin()
{
    QSqlQuery query = prepared(QStringLiteral("BEGIN IMMEDIATE"));
    exec(query);
}

void PersonIndex::commit()
{
    QSqlQuery query = prepared(QStringLiteral("COMMIT"));
    exec(query);
}

void PersonIndex::rollback() noexcept
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.exec(QStringLiteral("ROLLBACK"));
}

void PersonIndex::inTransaction(const std::function<void()>& step)
{
    begin();
    try {
        step();
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

QString PersonIndex::open()
{
    refresh();
    return std::exchange(m_rebuiltLine, QString());
}

void PersonIndex::refresh()
{
    if (!m_open) {
        ensureOpen();
        return;
    }
    const DataFileStamp now = stampOf(m_folder + u'/' + dataFileName);
    if (!inStep(now))
        inTransaction([&] {
            if (!inStep(now))
                reconcile({}, now);
        });
}

void PersonIndex::ensureOpen()
{
    if (m_open)
        return;
    const bool existed = QFile::exists(m_path);
    connect();
    try {
        const int id = scalar(QStringLiteral("PRAGMA application_id")).toInt();
        const int version = scalar(QStringLiteral("PRAGMA user_version")).toInt();
        // An index whose making a crash cut short holds no table yet: made again, nothing lost.
        if (!existed || (id == 0 && version == 0 && scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() == 0)) {
            create();
        } else if (id == applicationId && version == 1) {
            build(migrationFrom1);
        } else if (id == applicationId && version == 2) {
            build(migrationFrom2);
        } else if (id == applicationId && version == 3) {
            build(migrationFrom3);
        } else if (id != applicationId || version != schemaVersion) {
            keepAsideAndCreate(QStringLiteral("není rejstříkem osob tohoto programu"));
        } else {
            setUp();
            (void)scalar(QStringLiteral("SELECT count(*) FROM person"));
            // Made by the first start that knows it; where it cannot be
            // written the names are found without it.
            QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QString::fromLatin1(originalNamesIndex));
        }
    } catch (const FileError&) {
        keepAsideAndCreate(QStringLiteral("je poškozený"));
    }
    const DataFileStamp now = stampOf(m_folder + u'/' + dataFileName);
    if (!inStep(now))
        inTransaction([&] { reconcile({}, now); });
}

void PersonIndex::setUp()
{
    (void)scalar(QStringLiteral("PRAGMA journal_mode=WAL"));
    (void)scalar(QStringLiteral("PRAGMA synchronous=FULL"));
    // The UIDs are random, so a million new rows land all over the B-tree of
    // their index: with SQLite's 2 MB of cache that costs a read per row.
    (void)scalar(QStringLiteral("PRAGMA cache_size=-65536"));
}

void PersonIndex::create()
{
    build(schema);
}

void PersonIndex::build(std::span<const char* const> statements)
{
    setUp();
    inTransaction([&] {
        for (const char* text : statements) {
            QSqlQuery query = prepared(QString::fromLatin1(text));
            exec(query);
        }
        QSqlQuery query = prepared(QStringLiteral("PRAGMA application_id=%1").arg(applicationId));
        exec(query);
        query = prepared(QStringLiteral("PRAGMA user_version=%1").arg(schemaVersion));
        exec(query);
    });
}

void PersonIndex::keepAsideAndCreate(const QString& why)
{
    close();
    const QString aside = m_folder + u'/' + damagedIndexFileName;
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(aside + suffix);
        if (QFile::exists(m_path + suffix) && !QFile::rename(m_path + suffix, aside + suffix))
            throw FileError(QStringLiteral("Rejstřík osob %1 %2 a nelze jej odložit.").arg(m_path, why));
    }
    m_rebuiltLine = QStringLiteral("Rejstřík osob %1 %2; je odložen jako %3 a vytvořen znovu, osoby dostaly nové "
                                   "identifikátory.")
                        .arg(indexFileName, why, damagedIndexFileName);
    connect();
    create();
}

void PersonIndex::connect()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // Another copy of the program writes its rows under the folder's lock, briefly.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=60000"));
    if (!db.open())
        throw FileError(QStringLiteral("Rejstřík osob %1 nelze otevřít: %2").arg(m_path, db.lastError().text()));
    m_open = true;
}

bool PersonIndex::inStep(const DataFileStamp& stamp)
{
    QSqlQuery query = prepared(QStringLiteral("SELECT present, device, inode, size, modified FROM data_file"));
    exec(query);
    if (!query.next())
        return false;
    const DataFileStamp noted{query.value(0).toBool(),
                              {query.value(1).toULongLong(), query.value(2).toULongLong()},
                              query.value(3).toLongLong(),
                              query.value(4).toLongLong()};
    return noted == stamp;
}

void PersonIndex::setStamp(const DataFileStamp& stamp)
{
    QSqlQuery query = prepared(QStringLiteral("INSERT OR REPLACE INTO data_file (id, present, device, inode, size, "
                                              "modified) VALUES (1, ?, ?, ?, ?, ?)"));
    query.addBindValue(stamp.exists);
    query.addBindValue(qint64(stamp.identity.device));
    query.addBindValue(qint64(stamp.identity.inode));
    query.addBindValue(stamp.size);
    query.addBindValue(stamp.modified);
    exec(query);
}

QSqlQuery PersonIndex::insertQuery()
{
    return prepared(QStringLiteral(
        "INSERT INTO person (uid, position, fingerprint, card, synced_card, first_name, last_name, card_hash, changed,"
        " href, etag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
}

void PersonIndex::insertRow(QSqlQuery& query, std::int32_t id, std::int64_t fingerprint,
                            const PersonIdentity& identity)
{
    query.addBindValue(identity.uid.isEmpty() ? newPersonUid() : identity.uid);
    query.addBindValue(id);
    query.addBindValue(qint64(fingerprint));
    bindIdentity(query, identity);
    exec(query);
}
