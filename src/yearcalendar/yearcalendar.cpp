/*
 * Sorts the persons of a book into the days of one year. The constructor takes the records batch
 * by batch and turns both dates of a person into day indexes through a table; sortIntoDays then
 * groups the ids by day in flat arrays, which persons() slices without copying. Names are fetched
 * through the stored lookup when asked for. The groups are not updated after construction, so a
 * changed book needs a new calendar.
 */
#include "yearcalendar/yearcalendar.h"

#include "calendar/date.h"
#include "calendar/nameday.h"
#include "reminders/anniversary.h"
#include "store/addressbook.h"
#include "store/filenames.h"

#include <QFileInfo>

namespace {
constexpr std::int16_t noDay = -1;
constexpr int firstJanuaryPlace = 306; // of marchYearDay(): 1 March is 0
} // namespace

YearCalendar::YearCalendar(int year, const RecordBatches& records, NameLookup names, size_t expectedCount)
    : m_year(year)
    , m_firstDay(makeDate(year, 1, 1))
    , m_dayCount(isLeapYear(year) ? 366 : 365)
    , m_names(std::move(names))
{
    // A day and month keep their place of marchYearDay() in every year, so
    // the rule of the anniversary in this year is taken once per place, not
    // once per person.
    const Day leapYearMarch = makeDate(2003, 3, 1);
    // The places run from 1 March 2003 to 29 February 2004, so all 366 exist. In a common year the
    // last two, 28 and 29 February, both get index 58.
    for (int place = 0; place < int(m_dayOfYear.size()); ++place) {
        const DateParts date = splitDate(leapYearMarch + place);
        m_dayOfYear[size_t(place)] = std::int16_t(anniversaryInYear(date.month, date.day, year) - m_firstDay);
    }
    const auto dayOf = [this](double stored, bool fromYearOfBirth) {
        const Day date = Day::fromStored(stored);
        if (date.isNone())
            return noDay;
        const MarchYearDay place = marchYearDay(date.count());
        // The year of a place begins in March, so January and February belong to the next calendar
        // year: 10 January 1980 has place 315 of the March year 1979, and 315 is at least 306,
        // which gives 1980.
        const std::int64_t birthYear = place.year + (place.dayOfYear >= firstJanuaryPlace ? 1 : 0);
        // Skips birthdays before the person was born. The unknown year is exempt, and name days
        // pass false because they count in every year.
        if (fromYearOfBirth && birthYear > m_year && birthYear != unknownBirthYear)
            return noDay;
        return m_dayOfYear[size_t(place.dayOfYear)];
    };

    std::vector<std::int32_t> ids;
    std::array<std::vector<std::int16_t>, occasionCount> days;
    // Growing by doubling would write the memory of a million persons twice over.
    ids.reserve(expectedCount);
    for (std::vector<std::int16_t>& day : days)
        day.reserve(expectedCount);
    records([&](std::span<const Record> batch) {
        for (const Record& record : batch) {
            const std::int16_t birthday = dayOf(record.birthDate, true);
            const std::int16_t nameDay = dayOf(record.nameDay, false);
            // A person with one of the two dates is kept, with noDay for the other, so that ids
            // and both day lists stay aligned by position.
            if (birthday == noDay && nameDay == noDay)
                continue;
            ids.push_back(record.id);
            days[0].push_back(birthday);
            days[1].push_back(nameDay);
        }
    });
    sortIntoDays(ids, days);
}

YearCalendar YearCalendar::ofBook(AddressBook& book, int year, bool firstNameFirst)
{
    // The file size only sets how much room is reserved; the persons themselves are counted from
    // the records.
    const size_t expectedCount = size_t(QFileInfo(book.filePath(dataFileName)).size() / recordSize);
    YearCalendar calendar(
        year,
        [&book](const auto& step) {
            if (book.dataFileExists())
                book.forEachRecordBatch(step);
        },
        [&book, firstNameFirst](const IdList& ids) {
            QStringList names;
            for (const Record& record : book.recordsOf(ids))
                names.append(entryText(readable(record), firstNameFirst));
            return names;
        },
        expectedCount);
    // Without a name-day calendar the persons are still complete, and calendarNames() answers with
    // empty texts.
    if (const std::optional<QStringList> lines = readNameDays(book.folder()))
        calendar.setCalendarLines(*lines);
    return calendar;
}

// A counting sort for each occasion. Persons on days 2, 0 and 2 are first counted one slot ahead,
// as 0, 1, 0, 2; the running sum makes that 0, 1, 1, 3, so the ids of day 2 are at places 1 and 2.
// The extra slot at the end gives the last day an end as well.
void YearCalendar::sortIntoDays(
    const std::vector<std::int32_t>& ids, const std::array<std::vector<std::int16_t>, occasionCount>& days)
{
    for (int occasion = 0; occasion < occasionCount; ++occasion) {
        std::vector<std::int32_t>& start = m_dayStart[size_t(occasion)];
        std::vector<std::int32_t>& persons = m_dayPersons[size_t(occasion)];
        const std::vector<std::int16_t>& dayOfPerson = days[size_t(occasion)];
        start.assign(size_t(m_dayCount) + 1, 0);
        for (const std::int16_t day : dayOfPerson)
            if (day != noDay)
                ++start[size_t(day) + 1];
        for (size_t day = 1; day < start.size(); ++day)
            start[day] += start[day - 1];
        persons.resize(size_t(start.back()));
        // A copy serves as the write positions, because persons() needs the starts unchanged.
        // Going through the persons in their order keeps each day in file order.
        std::vector<std::int32_t> next(start.begin(), start.end() - 1);
        for (size_t person = 0; person < dayOfPerson.size(); ++person)
            if (const std::int16_t day = dayOfPerson[person]; day != noDay)
                persons[size_t(next[size_t(day)]++)] = ids[person];
    }
}

// 29 February of a common year is not a valid date and gives -1.
int YearCalendar::dayIndex(int month, int day) const
{
    if (!isValidDate(m_year, month, day))
        return -1;
    return makeDate(m_year, month, day) - m_firstDay;
}

int YearCalendar::count(Occasion occasion, int dayIndex) const
{
    return int(persons(occasion, dayIndex).size());
}

// An index outside the year gives an empty span. The span points into this calendar and must not
// outlive it.
std::span<const std::int32_t> YearCalendar::persons(Occasion occasion, int dayIndex) const
{
    if (dayIndex < 0 || dayIndex >= m_dayCount)
        return {};
    const std::vector<std::int32_t>& start = m_dayStart[size_t(occasion)];
    const std::vector<std::int32_t>& persons = m_dayPersons[size_t(occasion)];
    return std::span(persons).subspan(
        size_t(start[size_t(dayIndex)]), size_t(start[size_t(dayIndex) + 1] - start[size_t(dayIndex)]));
}

// The limit is applied before the lookup, so a day with 500 persons and a limit of 25 has only 25
// ids looked up.
QStringList YearCalendar::names(Occasion occasion, int dayIndex, int limit) const
{
    const std::span<const std::int32_t> ids = persons(occasion, dayIndex);
    if (ids.empty() || limit <= 0 || !m_names)
        return {};
    return m_names(IdList(ids.begin(), ids.begin() + std::ptrdiff_t(std::min(ids.size(), size_t(limit)))));
}

QString YearCalendar::calendarNames(int dayIndex) const
{
    return dayIndex >= 0 && dayIndex < m_calendarNames.size() ? m_calendarNames.at(dayIndex) : QString();
}

// Appends one text for each day, empty where the line holds neither names nor a holiday, so that a
// position in the list is the day index. Calling it again replaces the earlier texts.
void YearCalendar::setCalendarLines(const QStringList& lines)
{
    m_calendarNames.clear();
    for (int index = 0; index < m_dayCount; ++index) {
        const DateParts date = splitDate(day(index));
        const DayNames names = nameDayIn(lines, date.month, date.day);
        const bool named = names.kind == DayNames::Kind::Names || names.kind == DayNames::Kind::Holiday;
        m_calendarNames.append(named ? names.text.trimmed() : QString());
    }
}
