#include "store/recordfile.h"

#include "store/datacheck.h"
#include "store/writelock.h"
#include "base/fileerror.h"

#include <QDir>
#include <QStringList>

#include <optional>

namespace {

struct DamageState {
    bool damaged = false;
    QString problem;
};
DamageState damage;

struct RememberedFile {
    QString folder;
    FileIdentity identity;
};
std::optional<RememberedFile> remembered;

bool isFlag(std::uint8_t value)
{
    return value <= 1;
}

} // namespace

QString damageText(const QString& detail)
{
    return QStringLiteral("Soubor database.dat je poškozený. ") + detail;
}

QString recordProblem(const Record& record, qint64 index)
{
    const qint64 number = index + 1;
    if (record.id != number)
        return QStringLiteral("%1. záznam má číslo osoby %2 místo %1.").arg(number).arg(record.id);
    for (const std::uint8_t flag :
         {record.remindBirthday, record.remindNameDay, record.birthdayReminded, record.nameDayReminded}) {
        if (!isFlag(flag))
            return QStringLiteral("%1. záznam má v údajích o připomínání hodnotu %2, povolena je jen 0 nebo 1.")
                .arg(number)
                .arg(flag);
    }
    if (!isDateValue(record.birthDate))
        return QStringLiteral("%1. záznam má neplatné datum narození.").arg(number);
    if (!isDateValue(record.nameDay))
        return QStringLiteral("%1. záznam má neplatné datum svátku.").arg(number);
    return {};
}

void RecordCheck::addFaulty(const Record& record)
{
    if (QString problem = recordProblem(record, m_count); !problem.isEmpty()) {
        if (m_faultyRecords == 0)
            m_firstProblem = std::move(problem);
        ++m_faultyRecords;
    }
    ++m_count;
}

void RecordCheck::finish(qint64 fileSize)
{
    m_cutShort = fileSize % recordSize != 0;
}

QString RecordCheck::problem() const
{
    if (whole())
        return {};
    QStringList details;
    if (m_faultyRecords > 0) {
        details << m_firstProblem;
        if (m_faultyRecords > 1)
            details << QStringLiteral("Vadných záznamů je celkem %1.").arg(m_faultyRecords);
    }
    if (m_cutShort)
        details << QStringLiteral("Soubor končí neúplným záznamem.");
    return damageText(details.join(u' '));
}

Record readable(Record record)
{
    if (!isDateValue(record.birthDate))
        record.birthDate = 0;
    if (!isDateValue(record.nameDay))
        record.nameDay = 0;
    return record;
}

StoredFile readStoredFile(File& file)
{
    StoredFile stored;
    stored.identity = file.identity();
    stored.size = file.size();
    stored.records.reserve(static_cast<size_t>(stored.size / recordSize));
    walkRecords(file, [&](const Record& record) {
        stored.records.push_back(record);
        stored.check.add(record);
        return false;
    });
    stored.check.finish(stored.size);
    noteCheck(stored.check);
    return stored;
}

void noteCheck(const RecordCheck& check)
{
    damage = {!check.whole(), check.problem()};
}

void refuseAsDamaged(const QString& problem)
{
    damage = {true, problem};
    throw FileError::damaged();
}

void refuseWhileDamaged()
{
    if (!damage.damaged)
        return;
    FileSystem& fs = fileSystem();
    if (fs.exists(dataFileName)) {
        auto file = fs.open(dataFileName, OpenMode::ReadOnly);
        (void)readStoredFile(*file);
    } else {
        damage = {};
    }
    if (damage.damaged)
        throw FileError::damaged();
}

bool dataFileDamaged()
{
    return damage.damaged;
}

void rememberDataFile(const FileIdentity& identity)
{
    remembered = RememberedFile{QDir::currentPath(), identity};
}

void refuseIfReplaced(const FileIdentity& identity)
{
    if (remembered && remembered->folder == QDir::currentPath() && remembered->identity.known()
        && identity.known() && remembered->identity != identity)
        throw FileError::changedMeanwhile();
}
