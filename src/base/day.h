#pragma once

#include <QDate>

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

// A calendar day as the count of days since 30.12.1899 (day 0) in the
// Gregorian calendar: the count the records store as an eight-byte double.
// Day 0 doubles as "not given", so 30.12.1899 itself is never a date.
class Day {
public:
    constexpr Day() = default;
    constexpr explicit Day(std::int32_t count)
        : m_count(count)
    {
    }

    [[nodiscard]] static constexpr Day none() { return Day(); }
    // The days a record can hold: 1.1.0001 and 31.12.9999.
    [[nodiscard]] static constexpr Day first() { return Day(-693593); }
    [[nodiscard]] static constexpr Day last() { return Day(2958465); }

    [[nodiscard]] constexpr std::int32_t count() const { return m_count; }
    [[nodiscard]] constexpr bool isNone() const { return m_count == 0; }
    // Whether the day lies between first() and last(): sums of days may not.
    [[nodiscard]] constexpr bool inCalendar() const { return m_count >= first().m_count && m_count <= last().m_count; }

    friend constexpr auto operator<=>(Day, Day) = default;

    // The days from `earlier` to `later`, negative when `later` comes first.
    [[nodiscard]] friend constexpr std::int32_t operator-(Day later, Day earlier)
    {
        return later.m_count - earlier.m_count;
    }
    [[nodiscard]] friend constexpr Day operator+(Day day, std::int32_t days) { return Day(day.m_count + days); }
    [[nodiscard]] friend constexpr Day operator-(Day day, std::int32_t days) { return Day(day.m_count - days); }
    constexpr Day& operator+=(std::int32_t days)
    {
        m_count += days;
        return *this;
    }

    [[nodiscard]] QDate toQDate() const { return QDate::fromJulianDay(julianDayZero + m_count); }
    // A date QDate cannot make (30 February), or one too far for the count, is none.
    [[nodiscard]] static Day fromQDate(QDate date)
    {
        if (!date.isValid())
            return none();
        const qint64 count = date.toJulianDay() - julianDayZero;
        if (count < std::numeric_limits<std::int32_t>::min() || count > std::numeric_limits<std::int32_t>::max())
            return none();
        return Day(std::int32_t(count));
    }

    // A stored value: rounded to the nearest day. Eight bytes that are no
    // number within first() … last() come from a damaged file and are none.
    [[nodiscard]] static Day fromStored(double value)
    {
        if (!isStorable(value))
            return none();
        // The program stores whole days: those need no rounding call.
        const auto whole = static_cast<std::int32_t>(value);
        return double(whole) == value ? Day(whole) : Day(static_cast<std::int32_t>(std::lround(value)));
    }
    [[nodiscard]] constexpr double toStored() const { return double(m_count); }

    // Whether a stored value is a number within first() … last().
    [[nodiscard]] static bool isStorable(double value)
    {
        return std::isfinite(value) && value >= first().toStored() && value <= last().toStored();
    }

private:
    // Julian day number of 30.12.1899.
    static constexpr qint64 julianDayZero = 2415019;

    std::int32_t m_count = 0;
};
