/*
 * Decides which property of a card stands for each field of a record, and gives the text forms of
 * dates and telephone numbers. sourcesOf walks the properties once, noting the first of the single
 * ones and collecting addresses, e-mails and telephones, then chooses among those collected. Its
 * result is a set of indexes, valid only while the card's property list keeps its order. The date
 * functions return an empty text for a missing date, which the export takes as "no property".
 */
#include "exchange/cardsources.h"

#include "calendar/date.h"
#include "exchange/cardproperties.h"

#include <QHash>

#include <algorithm>

namespace {
// The year in which records keep a name day (see parseNameDay).
constexpr int nameDayYear = 1900;

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The two dashes stand in for the year: 5 March gives --0305.
QString yearLessDate(const DateParts& date)
{
    return QStringLiteral("--") + twoDigits(date.month) + twoDigits(date.day);
}

// PREF=1 is the most preferred in 4.0, TYPE=pref marks the preferred one in
// 2.1 and 3.0; without either a property comes after all that have one.
int preferenceRank(const VCardProperty& property)
{
    // One past the last accepted PREF, so `number < rank` also enforces the upper limit of 100.
    constexpr int notPreferred = 101;
    int rank = notPreferred;
    for (const QString& value : property.param(QStringLiteral("PREF"))) {
        bool ok = false;
        const int number = value.toInt(&ok);
        // Values that are no number or lie below 1 are skipped; of several good ones the lowest
        // counts.
        if (ok && number >= 1 && number < rank)
            rank = number;
    }
    // TYPE=pref is consulted only when no usable PREF was found, so PREF=50 with TYPE=pref ranks
    // 50.
    if (rank == notPreferred && property.hasType(u"pref"))
        rank = 1;
    return rank;
}

qsizetype preferred(const VCard& card, const QList<qsizetype>& candidates)
{
    qsizetype best = -1;
    int bestRank = 0;
    for (const qsizetype candidate : candidates) {
        const int rank = preferenceRank(card.properties[candidate]);
        // The strict comparison keeps the earlier of two equals: ranks 101, 1, 1 choose the second
        // candidate. An empty list gives -1.
        if (best < 0 || rank < bestRank) {
            best = candidate;
            bestRank = rank;
        }
    }
    return best;
}

bool isMobile(const VCardProperty& phone, const QHash<QString, QString>& labels)
{
    // Apple's address book labels a number in a group: item1.X-ABLabel:_$!<Mobile>!$_.
    return phone.hasType(u"cell")
        || (!phone.group.isEmpty() && labels.value(phone.group).contains(u"mobil", Qt::CaseInsensitive));
}
} // namespace

const std::array<QString, 4>& switchProperties()
{
    // The order is shared with switchesOf() and CardSources::switches; changing it in one place
    // alone would mix up the flags.
    static const std::array<QString, 4> names { remindBirthdayProperty, remindNameDayProperty, birthdayRemindedProperty,
        nameDayRemindedProperty };
    return names;
}

CardSources sourcesOf(const VCard& card)
{
    CardSources sources;
    QHash<QString, QString> labels;
    QList<qsizetype> addresses;
    QList<qsizetype> emails;
    QList<qsizetype> telephones;
    qsizetype oldNameDay = -1;
    // Keeps the first index found, so a repeated property does not displace an earlier one.
    const auto first = [](qsizetype& found, qsizetype index) {
        if (found < 0)
            found = index;
    };
    const auto& switchNames = switchProperties();
    for (qsizetype i = 0; i < card.properties.size(); ++i) {
        const VCardProperty& property = card.properties[i];
        // The comparisons below are case-sensitive and expect names in upper case, hence
        // X-ABLABEL.
        const QString& name = property.name;
        if (name == u"FN")
            first(sources.fullName, i);
        else if (name == u"N")
            first(sources.name, i);
        else if (name == u"NICKNAME")
            first(sources.nickname, i);
        else if (name == u"ORG")
            first(sources.organisation, i);
        else if (name == u"BDAY")
            first(sources.birthday, i);
        else if (name == nameDayProperty)
            first(sources.nameDay, i);
        else if (name == oldNameDayProperty)
            first(oldNameDay, i);
        else if (name == u"ADR")
            addresses.append(i);
        else if (name == u"EMAIL")
            emails.append(i);
        else if (name == u"TEL")
            telephones.append(i);
        else if (name == u"UID")
            first(sources.uid, i);
        else if (name == u"REV")
            first(sources.revision, i);
        else if (name == u"PRODID")
            first(sources.productId, i);
        else if (name == u"X-ABLABEL" && !property.group.isEmpty())
            labels.insert(property.group, property.value);
        else if (const auto found = std::find(switchNames.begin(), switchNames.end(), name); found != switchNames.end())
            first(sources.switches[std::size_t(found - switchNames.begin())], i);
    }
    // The old property counts only when the current one is absent, wherever the two stand in the
    // card.
    first(sources.nameDay, oldNameDay);
    QList<qsizetype> mobiles;
    // Telephones are sorted out after the loop because the label of a group may come later than
    // its TEL.
    for (const qsizetype phone : std::as_const(telephones)) {
        const VCardProperty& property = card.properties[phone];
        if (isMobile(property, labels))
            mobiles.append(phone);
        else if (!property.hasType(u"fax") && !property.hasType(u"pager"))
            first(sources.phone, phone);
    }
    sources.mobile = preferred(card, mobiles);
    sources.address = preferred(card, addresses);
    sources.email = preferred(card, emails);
    return sources;
}

QString telephoneNumber(const VCardProperty& property)
{
    // Takes off a single prefix, the counterpart of telephoneValue in the export: «tel:tel:123»
    // gives «tel:123».
    if (property.value.startsWith(u"tel:", Qt::CaseInsensitive))
        return property.value.mid(4);
    return property.value;
}

QString basicDate(Day day)
{
    const DateParts date = splitDate(day);
    return QStringLiteral("%1%2%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(twoDigits(date.month), twoDigits(date.day));
}

QString birthdayValue(Day birthDate)
{
    if (birthDate.isNone())
        return {};
    const DateParts date = splitDate(birthDate);
    // The unknown year is recognised by hasUnknownYear, not by nameDayYear, which has a meaning
    // for name days only.
    return hasUnknownYear(birthDate) ? yearLessDate(date) : basicDate(birthDate);
}

QString nameDayValue(Day nameDay)
{
    if (nameDay.isNone())
        return {};
    const DateParts date = splitDate(nameDay);
    // Only the year 1900 is dropped; a name day stored with another year keeps it, so the date
    // reads back the same.
    return date.year == nameDayYear ? yearLessDate(date) : basicDate(nameDay);
}
