// Writes a calendar and address books with our writers into the folder given,
// for check_exported.py to read with readers written by other people: a
// sample of the writers themselves, the export of four persons, and of a
// person imported from a phone's card with what Rodokal has no field for.
#include "calendar/date.h"
#include "exchange/icscalendar.h"
#include "exchange/personcalendar.h"
#include "exchange/personcard.h"
#include "exchange/personexport.h"
#include "exchange/vcardreader.h"
#include "exchange/vcardwriter.h"
#include "recordtable.h"
#include "richcard.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {
bool save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

VCardProperty text(const char* name, const char* value, const QMap<QString, QStringList>& params = {})
{
    VCardProperty property;
    property.name = QString::fromLatin1(name);
    property.value = QString::fromUtf8(value);
    property.params = params;
    return property;
}

VCardProperty structured(const char* name, const QStringList& components)
{
    VCardProperty property;
    property.name = QString::fromLatin1(name);
    property.components = components;
    return property;
}

QByteArray calendar()
{
    IcsCalendar calendar(QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC));
    const bool added
        = calendar.addYearlyEvent({ QStringLiteral("rodokal-1-narozeniny"),
              QStringLiteral("Narozeniny: Leona Přestupná"), QDate(1984, 2, 29), IcsCalendar::yearlyRule(2, 29), 3,
              QStringLiteral("Leona Přestupná má za 3 dny narozeniny") })
        && calendar.addYearlyEvent({ QStringLiteral("rodokal-2-svatek"), QStringLiteral("Svátek: Tomáš"),
            QDate(2024, 3, 7), IcsCalendar::yearlyRule(3, 7), 0, QStringLiteral("Dnes má svátek Tomáš") })
        && calendar.addYearlyEvent({ QStringLiteral("rodokal-3-narozeniny"),
            QStringLiteral("Narozeniny: Květoslava Šťastná z Ústí nad Labem, která si přeje dlouhý řádek; opravdu"),
            QDate(1972, 12, 31), IcsCalendar::yearlyRule(12, 31), std::nullopt, {} });
    return added ? calendar.toIcs() : QByteArray();
}

VCard card()
{
    VCard card;
    card.properties = {
        text("FN", "Jiří Dvořák"),
        structured("N", { "Dvořák; ml.", "Jiří", "Jan, Pavel", "Ing.", "" }),
        structured("ADR", { "", "", "Náměstí Míru 12, 2. patro", "Žďár nad Sázavou", "", "591 01", "Česká republika" }),
        text("TEL", "+420 603 123 456", { { "TYPE", { "cell", "voice" } } }),
        text("BDAY", "--1224"),
        text("NOTE",
            "Poznámka: první řádek\nDruhý řádek se středníkem; čárkou, zpětným lomítkem \\ a dost dlouhý na "
            "zalomení uprostřed vícebajtových znaků ěščřžýáíé"),
    };
    card.properties.append(text("EMAIL", "jiri@example.cz"));
    card.properties.last().group = QStringLiteral("item1");
    return card;
}

std::vector<Record> persons()
{
    Record leona = recordOf({ .firstName = QStringLiteral("Leona"),
                                .lastName = QStringLiteral("Přestupná"),
                                .birthDate = QStringLiteral("29.2.1984"),
                                .remindBirthday = true },
        2);
    leona.birthdayReminded = 1;
    return {
        recordOf({ .firstName = QStringLiteral("Jan"),
                     .lastName = QStringLiteral("Novák"),
                     .birthDate = QStringLiteral("12.3.1980"),
                     .nameDay = QStringLiteral("24.6."),
                     .street = QStringLiteral("Dlouhá 5"),
                     .town = QStringLiteral("Praha 1"),
                     .postCode = QStringLiteral("110 00"),
                     .phone = QStringLiteral("222 333 444"),
                     .mobile = QStringLiteral("603 123 456"),
                     .email = QStringLiteral("jan.novak@example.cz"),
                     .remindBirthday = true,
                     .remindNameDay = true },
            1),
        leona,
        recordOf(
            { .firstName = QStringLiteral("Babička"), .nameDay = QStringLiteral("24.12."), .remindNameDay = true }, 3),
        recordOf({ .firstName = QStringLiteral("Květoslava"),
                     .lastName = QStringLiteral("Šťastná-Nováková"),
                     .birthDate = QStringLiteral("31.12.1972"),
                     .street = QStringLiteral("Nábřeží Kapitána Jaroše 1000/7; vchod B, 3. patro"),
                     .town = QStringLiteral("Ústí nad Labem") },
            4),
    };
}

// The phone's card imported and exported again, with the phone number
// changed in Rodokal.
QByteArray richCardExport(VCardWriter::Version version)
{
    const ImportedCard imported = recordFromCard(VCardReader().read(richCard).value(0), makeDate(2026, 12, 14));
    if (!imported.record)
        return {};
    Record record = *imported.record;
    setFieldText(u"+420 222 999 888", record.phone);
    const PersonCardInfo info { imported.uid, imported.card, imported.firstName, imported.lastName,
        QDateTime(QDate(2026, 12, 14), QTime(10, 15), Qt::UTC) };
    return vCardsFromRecords({ record }, { info }, version);
}

QByteArray personsCalendar()
{
    Settings settings;
    settings.birthdayReminderDays = 3;
    settings.nameDayReminderDays = 1;
    return calendarFromRecords(persons(), {}, settings, makeDate(2026, 12, 14));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: exchangesample FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QByteArray ics = calendar();
    const bool saved = !ics.isEmpty() && save(folder.filePath(QStringLiteral("sample.ics")), ics)
        && save(folder.filePath(QStringLiteral("sample-40.vcf")),
            VCardWriter(VCardWriter::Version::Version40).write(card()))
        && save(folder.filePath(QStringLiteral("sample-30.vcf")),
            VCardWriter(VCardWriter::Version::Version30).write(card()))
        && save(folder.filePath(QStringLiteral("persons.ics")), personsCalendar())
        && save(folder.filePath(QStringLiteral("persons-40.vcf")),
            vCardsFromRecords(persons(), {}, VCardWriter::Version::Version40))
        && save(folder.filePath(QStringLiteral("persons-30.vcf")),
            vCardsFromRecords(persons(), {}, VCardWriter::Version::Version30))
        && save(folder.filePath(QStringLiteral("rich-40.vcf")), richCardExport(VCardWriter::Version::Version40))
        && save(folder.filePath(QStringLiteral("rich-30.vcf")), richCardExport(VCardWriter::Version::Version30));
    if (!saved) {
        std::fprintf(stderr, "exchangesample: could not write the samples\n");
        return 1;
    }
    return 0;
}
