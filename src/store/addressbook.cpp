#include "store/addressbook.h"

#include "base/fileerror.h"
#include "store/database.h"
#include "store/filenames.h"
#include "store/writelock.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <sys/stat.h>

#include <type_traits>
#include <unordered_map>

AddressBook::AddressBook(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_state(QDir(folder).absolutePath())
{
    m_seen = currentStamp();
    watch();
}

AddressBook::~AddressBook()
{
    closeDataFolder(m_state);
}

template <typename Operation>
auto AddressBook::write(Operation&& operation)
{
    try {
        if constexpr (std::is_void_v<decltype(operation())>) {
            operation();
            noteOwnWrite();
        } else {
            auto result = operation();
            noteOwnWrite();
            return result;
        }
    } catch (const FileError& error) {
        if (error.message() == FileError::changedMeanwhile().message()) {
            m_seen = currentStamp();
            emit reset();
        }
        throw;
    }
}

bool AddressBook::dataFileExists() const
{
    return hasDataFile(m_state);
}

void AddressBook::forEachRecordBatch(const std::function<void(std::span<const Record>)>& step)
{
    walkDataFile(m_state, step);
}

void AddressBook::forEachRecord(Person& buffer, const std::function<void()>& step)
{
    walkPersons(m_state, buffer, step);
}

std::vector<Record> AddressBook::readAllRecords()
{
    return readDataFile(m_state);
}

void AddressBook::loadPerson(Person& person, std::int32_t id)
{
    readPerson(m_state, person, id);
}

int AddressBook::recordIndexOf(std::int32_t id)
{
    return indexOfId(m_state, id);
}

std::vector<Record> AddressBook::recordsOf(const IdList& ids)
{
    return readRecordsOf(m_state, ids);
}

void AddressBook::savePerson(Person& person)
{
    std::optional<Record> previous;
    write([&] { writePerson(m_state, person, previous); });
    if (previous)
        emit personChanged(person.record, *previous);
    else
        emit personsAdded({person.record});
}

WriteResult AddressBook::saveStoredRecords(const std::vector<Record>& records)
{
    std::vector<Record> previous;
    const WriteResult result = write([&] { return writeStoredRecords(m_state, records, previous); });
    // The stored records come back in file order, which need not be the
    // order they were given in.
    std::unordered_map<std::int32_t, const Record*> byId;
    byId.reserve(records.size());
    for (const Record& record : records)
        byId.emplace(record.id, &record);
    for (const Record& before : previous)
        if (const auto found = byId.find(before.id); found != byId.end())
            emit personChanged(*found->second, before);
    return result;
}

WriteResult AddressBook::removePersons(const IdList& ids, IdList& removed)
{
    const WriteResult result = write([&] { return rewriteWithout(m_state, ids, removed); });
    if (!removed.empty())
        emit personsRemoved(removed);
    return result;
}

WriteResult AddressBook::rewriteRecords(const RecordChange& change)
{
    bool changed = false;
    const WriteResult result = write([&] {
        return rewriteDataFile(m_state, [&](const std::vector<Record>& stored) {
            std::optional<std::vector<Record>> records = change(stored);
            changed = records.has_value();
            return records;
        });
    });
    if (changed)
        emit reset();
    return result;
}

WriteResult AddressBook::rewriteAllRecords(const std::vector<Record>& records)
{
    const WriteResult result = write([&] { return replaceDataFile(m_state, records); });
    emit reset();
    return result;
}

DataFileCheck AddressBook::checkDataFile()
{
    return write([&] { return checkRecordFile(m_state); });
}

WriteResult AddressBook::repairDataFile()
{
    const FileStamp before = currentStamp();
    const WriteResult result = write([&] { return repairRecordFile(m_state); });
    // A whole file is left alone; a repaired one is a new file.
    if (m_seen != before)
        emit reset();
    return result;
}

void AddressBook::recover()
{
    write([&] { recoverDataFolder(m_state); });
}

void AddressBook::checkForOutsideChange()
{
    const FileStamp now = currentStamp();
    if (now == m_seen)
        return;
    m_seen = now;
    watch();
    emit reset();
}

Settings AddressBook::loadSettings() const
{
    return readSettingsFile(m_state);
}

WriteResult AddressBook::saveSettings(const Settings& settings)
{
    return writeSettingsFile(m_state, settings);
}

AddressBook::FileStamp AddressBook::currentStamp() const
{
    struct stat status {};
    if (::stat(QFile::encodeName(m_state.file(dataFileName)).constData(), &status) != 0)
        return {};
    return {true,
            {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)},
            qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

void AddressBook::noteOwnWrite()
{
    m_seen = currentStamp();
    watch();
}

void AddressBook::watch()
{
    if (!m_watcher) {
        if (!QFileInfo(m_state.path).isDir())
            return;
        m_watcher = new QFileSystemWatcher(this);
        // A rename over database.dat shows in the folder, a write in place in the file.
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &AddressBook::checkForOutsideChange);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &AddressBook::checkForOutsideChange);
        m_watcher->addPath(m_state.path);
    }
    // A watch ends with the file it was on: a new database.dat needs a new
    // one, a write in place keeps it.
    if (m_seen.exists && m_seen.identity == m_watchedFile)
        return;
    const QString data = m_state.file(dataFileName);
    m_watcher->removePath(data);
    m_watchedFile = {};
    if (m_seen.exists && m_watcher->addPath(data))
        m_watchedFile = m_seen.identity;
}
