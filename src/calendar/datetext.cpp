/*
 * Writes Day values as day.month.year text and reads such text back. Writing goes through
 * splitDate(); reading runs a DateReader once from left to right, each call moving its position
 * on, so the calls must follow the order of the parts. A year left out or typed short is completed
 * from systemDate(), and isValidDate() judges the result before makeDate() builds the Day.
 */
#include "calendar/datetext.h"

#include "calendar/date.h"
#include "calendar/clock.h"

namespace {

class DateReader
{
public:
    explicit DateReader(QStringView text)
        : m_text(text)
    {
    }

    void skipBlanks()
    {
        while (m_position < m_text.size() && m_text[m_position] == u' ')
            ++m_position;
    }

    [[nodiscard]] bool atEnd() const { return m_position >= m_text.size(); }

    bool consume(char16_t character)
    {
        skipBlanks();
        if (atEnd() || m_text[m_position] != character)
            return false;
        ++m_position;
        return true;
    }

    [[nodiscard]] bool numberFollows()
    {
        skipBlanks();
        return !atEnd() && isDigit(m_text[m_position]);
    }

    // Digits are taken one by one until the value reaches 1000.
    struct Number {
        int value = 0;
        int digits = 0;
    };
    // The limit is tested before a digit is added, so the value cannot pass 9999 or overflow:
    // «20015» gives 2001 and leaves the 5, which then fails parseDate()'s check for the end.
    std::optional<Number> number()
    {
        skipBlanks();
        Number c;
        while (!atEnd() && isDigit(m_text[m_position]) && c.value < 1000) {
            c.value = c.value * 10 + (m_text[m_position].unicode() - u'0');
            ++c.digits;
            ++m_position;
        }
        if (c.digits == 0)
            return std::nullopt;
        return c;
    }

private:
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    QStringView m_text;
    qsizetype m_position = 0;
};

int yearInWindow(int year, int systemYear)
{
    // With 2024 as the system year the window starts at 1974: 74 gives 1974, while 73 gives 1973,
    // before the start, and becomes 2073.
    const int start = systemYear - 50;
    int result = start - start % 100 + year;
    if (result < start)
        result += 100;
    return result;
}

} // namespace

QString dateText(Day date)
{
    const DateParts c = splitDate(date);
    return QStringLiteral("%1.%2.%3").arg(c.day).arg(c.month).arg(c.year, 4, 10, QLatin1Char('0'));
}

QString dayMonthText(Day date)
{
    const DateParts c = splitDate(date);
    return QStringLiteral("%1.%2.").arg(c.day).arg(c.month);
}

QString birthDateText(Day birthDate)
{
    return hasUnknownYear(birthDate) ? dayMonthText(birthDate) : dateText(birthDate);
}

std::optional<Day> parseDate(QStringView text)
{
    DateReader reader(text);
    const auto day = reader.number();
    if (!day || !reader.consume(u'.'))
        return std::nullopt;
    const auto month = reader.number();
    if (!month)
        return std::nullopt;

    // The clock only when the year needs it: asking it reads the time zone,
    // which costs more than the rest when thousands of dates are read.
    int year = 0;
    if (reader.consume(u'.')) {
        const auto typedYear = reader.number();
        if (!typedYear)
            return std::nullopt;
        // The digits typed decide, not the value: «05» goes through the window, «0005» is the year
        // 5, as dateText() pads it.
        year = typedYear->digits <= 2 ? yearInWindow(typedYear->value, systemDate().year()) : typedYear->value;
        reader.consume(u'.');
    } else {
        year = systemDate().year();
    }
    reader.skipBlanks();
    if (!reader.atEnd())
        return std::nullopt;
    if (!isValidDate(year, month->value, day->value))
        return std::nullopt;
    return makeDate(year, month->value, day->value);
}

std::optional<Day> parseBirthDate(QStringView text)
{
    if (const auto date = parseDate(text))
        return date;
    if (!text.endsWith(u'.'))
        return std::nullopt;
    // «29.2.» becomes «29.2.1604», a valid date. A text that already has a year, such as
    // «31.2.2001.», still fails: 1604 is left over after its last dot.
    return parseDate(text.toString() + QString::number(unknownBirthYear));
}
