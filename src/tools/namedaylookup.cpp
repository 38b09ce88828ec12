/*
 * Turns the typed text into an Answer by one of two routes, by name or by date, each asking the
 * calendar functions about the given folder. Findings go into title and lines, failures into
 * messages alone. nameDaySentence words one day as a single sentence; the date route uses it for
 * every result except a day with names, which takes two lines.
 */
#include "tools/namedaylookup.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "tools/input.h"

namespace {

const QString title = QStringLiteral("Svátky");

QString calendarMissing(const QString& question)
{
    return QStringLiteral("Nemohu najít datový soubor se jmény, a proto nevím, ") + question + u'.';
}

Answer nameDaysByName(const QString& folder, const QString& name)
{
    Answer answer;
    const auto lines = ::nameDaysOfName(folder, name);
    // No value is answered as a missing calendar, an empty list as an unknown name. This test has
    // to come first, since the list may be looked into only when there is one.
    if (!lines) {
        answer.messages << calendarMissing(QStringLiteral("kdy má %1 svátek").arg(name));
        return answer;
    }
    if (lines->isEmpty()) {
        answer.messages << QStringLiteral("Jméno %1 nebylo nalezeno!").arg(name);
        return answer;
    }
    answer.title = title;
    answer.lines = *lines;
    return answer;
}

Answer nameDaysByDate(const QString& folder, Day date)
{
    // The wording takes day and month only, so the 1900 put in for a missing year never shows in
    // the answer.
    const DateParts c = splitDate(date);
    const QString day = dayAndMonth(c.day, c.month);
    const DayNames names = ::nameDayOf(folder, date);
    Answer answer;
    if (names.kind == DayNames::Kind::NoCalendar) {
        answer.messages << nameDaySentence(day, names);
        return answer;
    }
    answer.title = title;
    if (names.kind == DayNames::Kind::Names)
        answer.lines << day + QStringLiteral(" má svátek") << withPeriod(names.text);
    else
        answer.lines << nameDaySentence(day, names);
    return answer;
}

} // namespace

QString nameDaySentence(const QString& when, const DayNames& names)
{
    const QString nobody = when + QStringLiteral(" nemá nikdo svátek");
    switch (names.kind) {
    case DayNames::Kind::Names:
        return when + QStringLiteral(" má svátek ") + withPeriod(names.text);
    case DayNames::Kind::Holiday:
        // «stojí» agrees with «Nový rok» and «Tři králové» alike.
        return nobody + QStringLiteral(", v kalendáři stojí ") + withPeriod(names.text);
    case DayNames::Kind::LeapDay:
        return nobody + QStringLiteral(", protože 29. únor bývá jen jednou za čtyři roky.");
    case DayNames::Kind::Nobody:
        return nobody + u'.';
    case DayNames::Kind::NoCalendar:
        break;
    }
    // NoCalendar gets here through its break. `when` now stands inside the sentence, so «V den
    // tvých narozenin» becomes «v den tvých narozenin».
    return calendarMissing(QStringLiteral("kdo má ") + withSmallLetter(when) + QStringLiteral(" svátek"));
}

QString withPeriod(const QString& text)
{
    return text.endsWith(u'.') ? text : text + u'.';
}

Answer lookUpNameDay(const QString& folder, const QString& text, Day workingDate)
{
    // Emptiness is tested as well because startsWithDigit is false for an empty text, which would
    // otherwise be looked up as a name.
    if (!text.isEmpty() && !startsWithDigit(text))
        return nameDaysByName(folder, text);
    if (text.isEmpty())
        return nameDaysByDate(folder, workingDate);
    // Only the day and the month count, so «24.12.» asks for 24 December.
    const auto date = parseLookupDate(text);
    if (!date)
        return { { QStringLiteral("Chybně zadané datum.") }, {}, {} };
    return nameDaysByDate(folder, *date);
}
