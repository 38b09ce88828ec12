#pragma once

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
// the records, which keeps the ids of each day's persons; their names are
// looked up when asked for, for the few a window or a page shows (a million
// names kept from the pass would cost as much as the read). A day is counted
// from 0 (1 January). A birthday of 29 February
// falls on 28 February in a common year, as everywhere in the program; a
// birthday counts from the year of birth on (one in the unknown year always),
// a name day every year; a person without the date has no such occasion.
class YearCalendar {
public:
    enum class Occasion : std::uint8_t { Birthday, NameDay };

    // The records come in batches, as AddressBook::forEachRecordBatch gives them.
    using RecordBatches = std::function<void(const std::function<void(std::span<const Record>)>& step)>;
    // The names of the persons of `ids`, in their order.
    using NameLookup = std::function<QStringList(const IdList& ids)>;

    // `year` from 1 to 9999 (isShownYear). `expectedCount` persons are made room for at once.
    YearCalendar(int year, const RecordBatches& records, NameLookup names, size_t expectedCount = 0);
    // The persons of the book and the calendar of its folder, in one read of
    // each; the names, written as the list writes them, are read from the
    // book by id when asked for, so the book must outlive the calendar.
    [[nodiscard]] static YearCalendar ofBook(AddressBook& book, int year, bool firstNameFirst);

    [[nodiscard]] static constexpr bool isShownYear(int year) { return year >= 1 && year <= 9999; }

    [[nodiscard]] int year() const { return m_year; }
    [[nodiscard]] int dayCount() const { return m_dayCount; }
    // The day of the year of a date of this year, or -1.
    [[nodiscard]] int dayIndex(int month, int day) const;
    [[nodiscard]] Day day(int dayIndex) const { return m_firstDay + dayIndex; }

    [[nodiscard]] int count(Occasion occasion, int dayIndex) const;
    // The ids of the persons of the occasion on the day, in file order.
    [[nodiscard]] std::span<const std::int32_t> persons(Occasion occasion, int dayIndex) const;
    // The names of the first `limit` persons of the occasion on the day.
    [[nodiscard]] QStringList names(Occasion occasion, int dayIndex, int limit) const;

    // The calendar's names of the day («Karina», «Nový rok»); empty on
    // 29 February, on an empty line and without a calendar.
    [[nodiscard]] QString calendarNames(int dayIndex) const;
    void setCalendarLines(const QStringList& lines);

private:
    static constexpr int occasionCount = 2;
    void sortIntoDays(
        const std::vector<std::int32_t>& ids, const std::array<std::vector<std::int16_t>, occasionCount>& dayOf);

    int m_year;
    Day m_firstDay;
    int m_dayCount;
    // The day of the year of each place of marchYearDay(), 1 March first.
    std::array<std::int16_t, 366> m_dayOfYear {};
    NameLookup m_names;
    // Per occasion: where each day's ids start in m_dayPersons.
    std::array<std::vector<std::int32_t>, occasionCount> m_dayStart;
    std::array<std::vector<std::int32_t>, occasionCount> m_dayPersons;
    QStringList m_calendarNames;
};
