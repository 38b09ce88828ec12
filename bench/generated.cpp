/*
 * Makes persons that depend on their number alone and writes them as a database.dat in a temporary
 * folder, which the constructor makes the process's current one. generatedPerson draws the varying
 * fields from a generator seeded with the id, taking names and towns from pools encoded once; the
 * constructor writes the records in batches. With a copy kept, restore puts the same bytes back
 * into the file. File names are relative, so this folder must be current when restore is called.
 */
#include "generated.h"

#include "calendar/date.h"
#include "reminders/anniversary.h"
#include "base/cp1250.h"
#include "store/database.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// A draw picks by its remainder over the pool's size, so adding, removing or reordering a text
// changes the generated persons.
const char* const firstNames[] = { "Jan", "Petr", "Jiří", "Josef", "Pavel", "Martin", "Tomáš", "Jaroslav", "Miroslav",
    "Zdeněk", "Václav", "Karel", "Jana", "Marie", "Eva", "Hana", "Anna", "Lenka", "Kateřina", "Lucie", "Věra", "Alena",
    "Petra", "Jitka", "Ingrid", "Dagmar", "Miriam", "Ráchel", "Niké", "René" };
const char* const lastNames[] = { "Novák", "Nováková", "Svoboda", "Svobodová", "Novotný", "Novotná", "Dvořák",
    "Dvořáková", "Černý", "Černá", "Procházka", "Procházková", "Kučera", "Kučerová", "Veselý", "Veselá", "Horák",
    "Horáková", "Němec", "Němcová", "Marek", "Marková", "Pospíšil", "Pospíšilová", "Hájek", "Hájková", "Jelínek",
    "Jelínková", "Král", "Králová", "Růžička", "Růžičková", "Beneš", "Benešová", "Fiala", "Fialová", "Sedláček",
    "Sedláčková", "Doležal", "Doležalová", "Zeman", "Zemanová", "Kolář", "Kolářová", "Chalupa", "Chalupová", "Šťastný",
    "Šťastná", "Čermák", "Čermáková" };
const char* const towns[] = { "Praha 4", "Brno", "Ostrava", "Plzeň", "Liberec", "Olomouc", "České Budějovice",
    "Hradec Králové", "Ústí nad Labem", "Pardubice" };

// The text must have a CP1250 form and fit the field. No terminator is copied: the rest of the
// field stays as the Record was made.
void setBytes(const char* text, TextField& field)
{
    const QByteArray bytes = *toCp1250(QString::fromUtf8(text));
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

// The fields from the pools, encoded once.
struct Pools {
    std::vector<Record> firstNameFields;
    std::vector<Record> lastNameFields;
    std::vector<Record> townFields;
};

const Pools& pools()
{
    static const Pools p = [] {
        Pools result;
        for (const char* name : firstNames)
            setBytes(name, result.firstNameFields.emplace_back().firstName);
        for (const char* name : lastNames)
            setBytes(name, result.lastNameFields.emplace_back().lastName);
        for (const char* name : towns)
            setBytes(name, result.townFields.emplace_back().town);
        return result;
    }();
    return p;
}

// Whether a run on `date` lists an occasion on `day`.
bool listedOn(double stored, Day date)
{
    const Day day = Day::fromStored(stored);
    return !day.isNone() && daysToAnniversary(day, date) <= benchReminderDays;
}

} // namespace

// Fixed, so the reminded marks set below do not change with the day the bench is run.
Day benchWorkingDate()
{
    return makeDate(2026, 12, 14);
}

// The draws come in a fixed order from one state, so a draw added or moved changes the fields
// after it.
Record generatedPerson(std::int32_t id)
{
    static const Day born = makeDate(1920, 1, 1);
    static const Day nameDays = makeDate(1900, 1, 1);
    const Pools& p = pools();
    // splitmix64 of the id: the same person for every size, and cheap.
    std::uint64_t state = std::uint64_t(id) * 0x9E3779B97F4A7C15ull;
    const auto rng = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    Record record;
    record.id = id;
    std::memcpy(record.firstName, p.firstNameFields[rng() % p.firstNameFields.size()].firstName, fieldLength);
    std::memcpy(record.lastName, p.lastNameFields[rng() % p.lastNameFields.size()].lastName, fieldLength);
    std::memcpy(record.town, p.townFields[rng() % p.townFields.size()].town, fieldLength);
    static const QByteArray streetName = *toCp1250(u"Dlouhá ");
    const QByteArray street = streetName + QByteArray::number(int(rng() % 200) + 1);
    std::memcpy(record.street, street.constData(), size_t(street.size()));
    std::memcpy(record.postCode, "110 00", 6);
    std::memcpy(record.phone, "+420 123 456 789", 16);
    // One in twenty has no birth date and takes one draw fewer. The others fall between 1 January
    // 1920 and 37,999 days later, 14 January 2024, so before the working date.
    record.birthDate = rng() % 20 == 0 ? 0 : (born + std::int32_t(rng() % 38000)).toStored();
    // 1900 has no 29 February, so offsets 0 to 364 cover each day of that year once.
    record.nameDay = (nameDays + std::int32_t(rng() % 365)).toStored();
    record.remindBirthday = rng() % 10 < 6 ? 1 : 0;
    record.remindNameDay = rng() % 10 < 4 ? 1 : 0;
    // The run a month ago listed these, and its user dismissed every line.
    const Day previousRun = benchWorkingDate() - 30;
    // Marked only where the reminder is on and the occasion was near enough on 14 November 2026,
    // 30 days before the working date.
    record.birthdayReminded = record.remindBirthday && listedOn(record.birthDate, previousRun) ? 1 : 0;
    record.nameDayReminded = record.remindNameDay && listedOn(record.nameDay, previousRun) ? 1 : 0;
    return record;
}

GeneratedDataFile::GeneratedDataFile(std::int64_t count, bool restorable)
    : m_original(QDir::currentPath())
    , m_count(count)
{
    if (!m_folder.isValid() || !QDir::setCurrent(m_folder.path()))
        throw std::runtime_error("cannot enter a temporary folder");
    QFile file(dataFileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write database.dat");
    std::vector<Record> batch;
    batch.reserve(4096);
    for (std::int64_t id = 1; id <= count; ++id) {
        batch.push_back(generatedPerson(std::int32_t(id)));
        const Record& record = batch.back();
        if (record.birthdayReminded || record.nameDayReminded)
            ++m_released;
        // The last batch goes out at the last id, full or not: with room for 4,096, 5,000 persons
        // are written as 4,096 and 904. A count of 0 leaves an empty file.
        if (batch.size() == batch.capacity() || id == count) {
            const qint64 size = qint64(batch.size()) * recordSize;
            if (file.write(reinterpret_cast<const char*>(batch.data()), size) != size)
                throw std::runtime_error("cannot write database.dat");
            batch.clear();
        }
    }
    // Closed before the copy, which could otherwise miss bytes still in the buffer.
    file.close();
    if (restorable && !QFile::copy(dataFileName, QStringLiteral("generated.dat")))
        throw std::runtime_error("cannot keep a copy of database.dat");
}

GeneratedDataFile::~GeneratedDataFile()
{
    // The body runs before the members are destroyed, so the process has left the folder by the
    // time m_folder goes.
    QDir::setCurrent(m_original);
}

// Makes this object's folder current again, needed when another object of this kind has since
// moved the process to its own.
void GeneratedDataFile::enter() const
{
    if (!QDir::setCurrent(m_folder.path()))
        throw std::runtime_error("cannot enter a temporary folder");
}

void GeneratedDataFile::restore() const
{
    // In place, not by a new file: the store takes a data file replaced
    // under it for another copy of the program at work.
    QFile original(QStringLiteral("generated.dat"));
    QFile data(dataFileName);
    // The resize cuts off what was added to the file or makes up what was removed, so the blocks
    // written below cover it exactly.
    if (!original.open(QIODevice::ReadOnly) || !data.open(QIODevice::ReadWrite) || !data.resize(original.size()))
        throw std::runtime_error("cannot restore database.dat");
    std::vector<char> block(std::size_t(4) << 20);
    for (qint64 got; (got = original.read(block.data(), qint64(block.size()))) > 0;)
        if (data.write(block.data(), got) != got)
            throw std::runtime_error("cannot restore database.dat");
    // On disk before the command is timed: its own sync must not write the restore's pages.
    if (!data.flush() || ::fsync(data.handle()) != 0)
        throw std::runtime_error("cannot restore database.dat");
    // The restored file is on disk: its log holds nothing any more, as after
    // the store's own checkpoint (the first block's mark cleared).
    QFile log(lockFileName);
    // A missing log, or one under 8 bytes, is left as it is; in a longer one just the first 8
    // bytes become zeros and the rest stays.
    if (log.exists() && (!log.open(QIODevice::ReadWrite) || (log.size() >= 8 && log.write(QByteArray(8, '\0')) != 8)))
        throw std::runtime_error("cannot clear the log");
}
