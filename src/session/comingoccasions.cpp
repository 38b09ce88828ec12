/*
 * Turns the birth dates and name days of a person list into occasions of the coming days and words
 * them as text. comingOccasions() goes over the whole list and sorts, while addOccasionsOfRow()
 * appends one row's occasions and leaves their place to the caller. The strip functions stop at
 * the first occasion more than 7 days away, so they need their input in comesBefore() order.
 * todayText() prints the names and bells that stripOccasions() and markReminded() fill in, so it
 * comes last.
 */
#include "session/comingoccasions.h"

#include "calendar/date.h"
#include "calendar/spaceddate.h"
#include "calendar/wordforms.h"
#include "session/personlistmodel.h"
#include "store/addressbook.h"
#include "store/person.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString separator = QStringLiteral(" · ");

// The days looked at, and today's place in a common year.
struct Span {
    Span(Day today, int days)
        : today(today)
        , days(days)
        , todayInYear(dayInYear(splitDate(today)))
    {
    }

    static int dayInYear(const DateParts& date)
    {
        // Days before each month in a common year. 29 February gives 31 + 29 = 60, the same as 1
        // March.
        static constexpr int before[] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334 };
        return before[date.month - 1] + date.day;
    }

    Day today;
    int days;
    int todayInYear;
};

void addOccasion(
    std::vector<Occasion>& found, const PersonListModel& list, int row, double stored, bool birthday, const Span& span)
{
    if (!isDateValue(stored))
        return;
    const Day date = Day::fromStored(stored);
    if (date.isNone())
        return;
    // Most dates of a million are far off: a common year's count, which a
    // leap day puts out by one at most, tells them without working out the day.
    int roughlyAway = Span::dayInYear(splitDate(date)) - span.todayInYear;
    // A date already past this year is counted into the next: from 30 December (364) to 2 January
    // (2) is -362, which becomes 3.
    if (roughlyAway < 0)
        roughlyAway += 365;
    // This test only rejects; the exact count below decides. The extra day makes up for the leap
    // day the rough count ignores, as when 1 March seen from 29 February comes out as 0 days away
    // instead of 1.
    if (roughlyAway > span.days + 1)
        return;
    const Day next = nextBirthday(date, span.today);
    const int away = next - span.today;
    if (away > span.days)
        return;
    int age = 0;
    // A birth in 1980 and a next birthday in 2027 give 47. A birth in the same year as `next`
    // gives 0 and is dropped, so an age of 0 in a stored birthday means just that the year is
    // unknown.
    if (birthday && !hasUnknownYear(date)) {
        age = splitDate(next).year - splitDate(date).year;
        if (age < 1)
            return; // not born yet
    }
    // The name stays empty and `reminded` false, so that a pass over the whole list writes no
    // texts and needs no records.
    found.push_back({ list.id(row), QString(), next, away, birthday, age, false, row });
}

void addOccasionsOf(std::vector<Occasion>& found, const PersonListModel& list, int row, const Span& span)
{
    addOccasion(found, list, row, list.birthDate(row), true, span);
    addOccasion(found, list, row, list.nameDay(row), false, span);
}

QString link(const Occasion& occasion)
{
    const QString bell = occasion.reminded ? QStringLiteral(" \U0001F514") : QString();
    // The name is escaped because the result is rich text. Name and bell go in with one arg()
    // call, so a name that itself contains «%3» is not taken for a place to fill.
    return QStringLiteral("<a href=\"person:%1\">%2</a>%3").arg(occasion.id).arg(occasion.name.toHtmlEscaped(), bell);
}

// The strip is read at a glance: the rest of a long day or week is in the
// pane. At a million persons a day holds thousands of occasions, too many
// for a line of text anyway.
constexpr int dayShown = 10;
constexpr int weekShown = 4;

int stripGroup(const Occasion& occasion)
{
    // 0 is today, 1 tomorrow and 2 everything later. The result indexes arrays of three, so
    // daysAway must not be negative.
    return std::min(occasion.daysAway, 2);
}

int shownOfGroup(int group)
{
    return group < 2 ? dayShown : weekShown;
}

// The occasions todayText() names: the first of today, of tomorrow and of the week.
template <typename Occasions, typename Visit> void forShownInStrip(Occasions& occasions, Visit visit)
{
    int counts[3] = {};
    for (auto& occasion : occasions) {
        // Leaving the loop here is right only for occasions sorted by days. The order also decides
        // which are named: birthdays take the places of a day before name days do.
        if (occasion.daysAway > 7)
            break;
        const int group = stripGroup(occasion);
        if (++counts[group] <= shownOfGroup(group))
            visit(occasion);
    }
}

QString whatOf(const Occasion& occasion)
{
    if (!occasion.birthday)
        return QStringLiteral("má svátek");
    return occasion.age > 0 ? QStringLiteral("má %1. narozeniny").arg(occasion.age) : QStringLiteral("má narozeniny");
}

} // namespace

bool comesBefore(const Occasion& a, const Occasion& b)
{
    // No two occasions of one list compare equal, since a row gives at most one birthday and one
    // name day; the sorted order is therefore fully determined.
    if (a.daysAway != b.daysAway)
        return a.daysAway < b.daysAway;
    if (a.birthday != b.birthday)
        return a.birthday;
    return a.row < b.row;
}

void addOccasionsOfRow(std::vector<Occasion>& found, const PersonListModel& list, int row, Day today, int days)
{
    addOccasionsOf(found, list, row, Span(today, days));
}

std::vector<Occasion> comingOccasions(const PersonListModel& list, Day today, int days)
{
    std::vector<Occasion> found;
    const Span span(today, days);
    for (int row = 0; row < list.count(); ++row)
        addOccasionsOf(found, list, row, span);
    std::sort(found.begin(), found.end(), comesBefore);
    return found;
}

QString nameOf(const Occasion& occasion, const PersonListModel& list)
{
    return list.text(occasion.row);
}

std::vector<Occasion> stripOccasions(const std::vector<Occasion>& occasions, const PersonListModel& list)
{
    std::vector<Occasion> shown;
    int counts[3] = {};
    for (const Occasion& occasion : occasions) {
        if (occasion.daysAway > 7)
            break;
        const int group = stripGroup(occasion);
        // One more than is shown is kept, so that todayText() can tell that more follow. Of 14
        // occasions today 11 are kept: ten get named and the eleventh brings the «…». The loop
        // goes on after a full group because later groups may still have room.
        if (++counts[group] > shownOfGroup(group) + 1)
            continue;
        shown.push_back(occasion);
        shown.back().name = nameOf(occasion, list);
    }
    return shown;
}

void markReminded(std::vector<Occasion>& occasions, AddressBook& book)
{
    IdList ids;
    forShownInStrip(occasions, [&ids](const Occasion& occasion) { ids.push_back(occasion.id); });
    // A person with both a birthday and a name day in the strip is asked for once.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.empty())
        return;
    const std::vector<Record> records = book.recordsOf(ids);
    // The same walk as above visits the same occasions, at most 10 + 10 + 4, so a linear search
    // per occasion is enough. An occasion whose record is not found counts as not reminded.
    forShownInStrip(occasions, [&records](Occasion& occasion) {
        const auto record = std::find_if(
            records.begin(), records.end(), [&occasion](const Record& r) { return r.id == occasion.id; });
        occasion.reminded
            = record != records.end() && (occasion.birthday ? record->remindBirthday : record->remindNameDay) != 0;
    });
}

QString todayText(const std::vector<Occasion>& occasions)
{
    QStringList today;
    QStringList tomorrow;
    QStringList week;
    forShownInStrip(occasions, [&](const Occasion& occasion) {
        if (occasion.daysAway == 0)
            today << link(occasion) + u' ' + whatOf(occasion);
        else if (occasion.daysAway == 1)
            tomorrow << link(occasion) + u' ' + whatOf(occasion);
        else
            week << spacedDayMonthText(occasion.date) + u' ' + link(occasion)
                    + (occasion.birthday ? occasion.age > 0 ? QStringLiteral(" (%1)").arg(occasion.age) : QString()
                                         : QStringLiteral(" (svátek)"));
    });
    // Counted again in full, because forShownInStrip() does not report the occasions it passes
    // over.
    int counts[3] = {};
    for (const Occasion& occasion : occasions) {
        if (occasion.daysAway > 7)
            break;
        ++counts[stripGroup(occasion)];
    }
    QStringList* groups[] = { &today, &tomorrow, &week };
    for (int group = 0; group < 3; ++group)
        if (counts[group] > shownOfGroup(group))
            groups[group]->last() += QStringLiteral(", …");
    QStringList parts;
    if (!today.isEmpty())
        parts << QStringLiteral("Dnes: ") + today.join(QStringLiteral(", "));
    if (!tomorrow.isEmpty())
        parts << QStringLiteral("Zítra: ") + tomorrow.join(QStringLiteral(", "));
    if (!week.isEmpty())
        parts << QStringLiteral("Příštích 7 dní: ") + week.join(QStringLiteral(", "));
    return parts.join(separator);
}

QString occasionLine(const Occasion& occasion)
{
    // The name is taken as it stands in the occasion, so the caller has to fill it in first.
    QStringList parts { countdownText(occasion.daysAway),
        weekdayAbbreviation(occasion.date) + u' ' + spacedDayMonthText(occasion.date), occasion.name };
    if (occasion.birthday && occasion.age > 0)
        parts << pluralForm(occasion.age, QStringLiteral("rok"), QStringLiteral("roky"), QStringLiteral("let"));
    parts << (occasion.birthday ? QStringLiteral("narozeniny") : QStringLiteral("svátek"));
    return parts.join(separator);
}
