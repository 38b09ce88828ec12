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

void addOccasion(std::vector<Occasion>& found, const PersonListModel& list, int row, double stored, bool birthday,
    Day today, int days)
{
    if (!isDateValue(stored))
        return;
    const Day date = Day::fromStored(stored);
    if (date.isNone())
        return;
    const Day next = nextBirthday(date, today);
    const int away = next - today;
    if (away > days)
        return;
    int age = 0;
    if (birthday && !hasUnknownYear(date)) {
        age = splitDate(next).year - splitDate(date).year;
        if (age < 1)
            return; // not born yet
    }
    found.push_back({ list.id(row), list.text(row), next, away, birthday, age });
}

QString link(const Occasion& occasion)
{
    const QString bell = occasion.reminded ? QStringLiteral(" \U0001F514") : QString();
    return QStringLiteral("<a href=\"person:%1\">%2</a>%3").arg(occasion.id).arg(occasion.name.toHtmlEscaped(), bell);
}

// The strip is read at a glance: the rest of a long week is in the pane.
constexpr int weekShown = 4;

// The occasions todayText() names: all of today and tomorrow, the first of the week.
template <typename Occasions, typename Visit> void forShownInStrip(Occasions& occasions, Visit visit)
{
    int week = 0;
    for (auto& occasion : occasions) {
        if (occasion.daysAway > 7)
            break;
        if (occasion.daysAway > 1 && ++week > weekShown)
            break;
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

std::vector<Occasion> comingOccasions(const PersonListModel& list, Day today, int days)
{
    std::vector<Occasion> found;
    for (int row = 0; row < list.count(); ++row) {
        addOccasion(found, list, row, list.birthDate(row), true, today, days);
        addOccasion(found, list, row, list.nameDay(row), false, today, days);
    }
    std::stable_sort(found.begin(), found.end(), [](const Occasion& a, const Occasion& b) {
        return a.daysAway != b.daysAway ? a.daysAway < b.daysAway : a.birthday > b.birthday;
    });
    return found;
}

void markReminded(std::vector<Occasion>& occasions, AddressBook& book)
{
    IdList ids;
    forShownInStrip(occasions, [&ids](const Occasion& occasion) { ids.push_back(occasion.id); });
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.empty())
        return;
    const std::vector<Record> records = book.recordsOf(ids);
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
    const auto weekCount = std::count_if(occasions.begin(), occasions.end(),
        [](const Occasion& occasion) { return occasion.daysAway > 1 && occasion.daysAway <= 7; });
    if (weekCount > weekShown)
        week.last() += QStringLiteral(", …");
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
    QStringList parts { countdownText(occasion.daysAway),
        weekdayAbbreviation(occasion.date) + u' ' + spacedDayMonthText(occasion.date), occasion.name };
    if (occasion.birthday && occasion.age > 0)
        parts << pluralForm(occasion.age, QStringLiteral("rok"), QStringLiteral("roky"), QStringLiteral("let"));
    parts << (occasion.birthday ? QStringLiteral("narozeniny") : QStringLiteral("svátek"));
    return parts.join(separator);
}
