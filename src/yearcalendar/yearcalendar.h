#pragma once

#include "session/listorder.h"
#include "store/person.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class AddressBook;

// The birthdays and name days of the persons in the book on each day of one
// year, with the name-day calendar's names of each day. Built in one pass over
// the records; a day is counted from 0 (1 January). A birthday of 29 February
// falls on 28 February in a common year, as everywhere in the program; a
// birthday counts from the year of birth on (one in the unknown year always),
// a name day every year; a person without the date has no such occasion.
class YearCalendar {
public:
    enum class Occasion : std::uint8_t { Birthday, NameDay };

    // The records come in batches, as AddressBook::forEachRecordBatch gives them.
    using RecordBatches = std::function<void(const std::function<void(std::span<const Record>)>& step)>;

    // `year` from 1 to 9999 (isShownYear). The names are written as the list writes them.
    YearCalendar(int year, const RecordBatches& records, bool firstNameFirst);
    // The persons of the book and the calendar of its folder, in one read of each.
    [[nodiscard]] static YearCalendar ofBook(AddressBook& book, int year, bool firstNameFirst);
    [[nodiscard]] static YearCalendar ofRecords(std::span<const Record> records, int year, bool firstNameFirst);

    [[nodiscard]] static constexpr bool isShownYear(int year) { return year >= 1 && year <= 9999; }

    [[nodiscard]] int year() const { return m_year; }
    [[nodiscard]] int dayCount() const { return m_dayCount; }
    // The day of the year of a date of this year, or -1.
    [[nodiscard]] int dayIndex(int month, int day) const;
    [[nodiscard]] Day day(int dayIndex) const { return m_firstDay + dayIndex; }

    [[nodiscard]] int count(Occasion occasion, int dayIndex) const;
    // The persons of the occasion on the day, in file order, as indices for id() and name().
    [[nodiscard]] std::span<const std::int32_t> persons(Occasion occasion, int dayIndex) const;
    [[nodiscard]] std::int32_t id(std::int32_t person) const { return m_persons.id(size_t(person)); }
    [[nodiscard]] QString name(std::int32_t person) const { return m_persons.text(size_t(person)); }
    // The names of the first `limit` persons of the occasion on the day.
    [[nodiscard]] QStringList names(Occasion occasion, int dayIndex, int limit) const;

    // The calendar's names of the day («Karina», «Nový rok»); empty on
    // 29 February, on an empty line and without a calendar.
    [[nodiscard]] QString calendarNames(int dayIndex) const;
    void setCalendarLines(const QStringList& lines);

private:
    static constexpr int occasionCount = 2;
    void sortIntoDays(const std::array<std::vector<std::int16_t>, occasionCount>& dayOf);

    int m_year;
    Day m_firstDay;
    int m_dayCount;
    // The day of the year of each place of marchYearDay(), 1 March first.
    std::array<std::int16_t, 366> m_dayOfYear {};
    PersonEntries m_persons;
    // Per occasion: where each day's persons start in m_dayPersons.
    std::array<std::vector<std::int32_t>, occasionCount> m_dayStart;
    std::array<std::vector<std::int32_t>, occasionCount> m_dayPersons;
    QStringList m_calendarNames;
};
