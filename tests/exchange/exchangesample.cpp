// Writes a calendar and address books with our writers into the folder given,
// for check_exported.py to read with readers written by other people: a
// sample of the writers themselves, the export of four persons, and of
// persons imported from cards by the program's import into data folders of
// their own, edited there and exported again.
#include "calendar/date.h"
#include "exchange/icscalendar.h"
#include "exchange/personcalendar.h"
#include "exchange/personcard.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "base/fileerror.h"
#include "store/addressbook.h"
#include "exchange/vcardwriter.h"
#include "recordtable.h"
#include "richcard.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <optional>

namespace {
// Reports success only when every byte was taken and flushed. QFile buffers its writes, so without
// flush() an error could first appear when the destructor closes the file, where nobody would see
// it. An existing file is overwritten.
bool save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Fills value for a property with a single text; structured() fills components instead and leaves
// value untouched.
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    IcsCalendar calendar(buffer, QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC));
    const bool added
        = calendar.addYearlyEvent({ QStringLiteral("rodokal-1-narozeniny"),
              QStringLiteral("Narozeniny: Leona Přestupná"), QDate(1984, 2, 29), IcsCalendar::yearlyRule(2, 29), 3,
              QStringLiteral("Leona Přestupná má za 3 dny narozeniny") })
        && calendar.addYearlyEvent({ QStringLiteral("rodokal-2-svatek"), QStringLiteral("Svátek: Tomáš"),
            QDate(2024, 3, 7), IcsCalendar::yearlyRule(3, 7), 0, QStringLiteral("Dnes má svátek Tomáš") })
        && calendar.addYearlyEvent({ QStringLiteral("rodokal-3-narozeniny"),
            QStringLiteral("Narozeniny: Květoslava Šťastná z Ústí nad Labem, která si přeje dlouhý řádek; opravdu"),
            QDate(1972, 12, 31), IcsCalendar::yearlyRule(12, 31), std::nullopt, {} });
    return added && calendar.finish() ? bytes : QByteArray();
}

// Gathers values that are hard to write: separators inside components (the semicolon in the family
// name, the comma in the street), a line break and a backslash in the note, a birthday without a
// year, and a text long enough to be folded among multi-byte letters. main() writes the same card
// in both versions.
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
    // text() sets no group, so the property is appended first and then changed in place through
    // last().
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

// A card as a phone writing vCard 4.0 sends it: a photo inline, a day of
// birth without a year and what Rodokal has no field for.
QByteArray phoneCard()
{
    QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000");
    for (int byte = 0; byte < 256; ++byte)
        jpeg.append(char(byte));
    jpeg.append(QByteArray::fromHex("ffd9"));
    // Folded as the phone folds it, so that the card is valid as it stands.
    QByteArray photo = "PHOTO:data:image/jpeg;base64," + jpeg.toBase64();
    for (qsizetype at = 75; at < photo.size(); at += 76)
        photo.insert(at, "\r\n ");
    return "BEGIN:VCARD\r\n"
           "VERSION:4.0\r\n"
           "PRODID:-//Example//Telefon 2.0//EN\r\n"
           "UID:urn:uuid:7d3e61a2-4c1b-4f0e-9a57-2b8c0d9e1f03\r\n"
           "N:Horáková;Věra;;;\r\n"
           "FN:Věra Horáková\r\n"
           "ORG:Mlýn Horák;Expedice\r\n"
           "TITLE:Účetní\r\n"
           "BDAY:--1224\r\n"
           "TEL;TYPE=cell;PREF=1:+420 604 555 111\r\n"
           "TEL;TYPE=work,voice:+420 234 555 000\r\n"
           "item1.TEL:+420 777 555 999\r\n"
           "item1.X-ABLabel:_$!<Other>!$_\r\n"
           "EMAIL;TYPE=home:vera@example.cz\r\n"
           "URL:https://example.cz/vera?a=1,2\r\n"
           "NOTE:Volat po šesté\\, ne dřív\\; díky\r\n"
           "X-FOO;X-PARAM=a,b:value\r\n"
        + photo
        + "\r\n"
          "REV:20240101T000000Z\r\n"
          "END:VCARD\r\n";
}

const QByteArray cyrillicCard = "BEGIN:VCARD\r\n"
                                "VERSION:4.0\r\n"
                                "N:Чайковский;Пётр;Ильич;;\r\n"
                                "FN:Пётр Ильич Чайковский\r\n"
                                "BDAY:18400507\r\n"
                                "UID:urn:uuid:0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d\r\n"
                                "END:VCARD\r\n";

// The card imported into a fresh data folder by the program's own import,
// its person changed by `edit` and saved as the program saves an edit.
// Nothing when a step fails.
// `edit` says whether it changed the record.
using Edit = bool (*)(Record& record);
std::optional<PersonsToExport> importedAndEdited(const QString& folder, const QByteArray& card, Edit edit)
{
    try {
        if (!QDir().mkpath(folder))
            return std::nullopt;
        AddressBook book(folder);
        PersonImport import(book, makeDate(2026, 12, 14));
        import.addCards(card, QStringLiteral("karta.vcf"));
        if (import.commit().added != 1)
            return std::nullopt;
        Person person;
        book.loadPerson(person, 1);
        if (edit(person.record))
            book.savePerson(person);
        return personsToExport(book);
    } catch (const FileError& error) {
        std::fprintf(stderr, "exchangesample: %s\n", qPrintable(error.message()));
        return std::nullopt;
    }
}

// The person's phone number changed in Rodokal.
bool newPhone(Record& record)
{
    setFieldText(u"+420 222 999 888", record.phone);
    return true;
}

bool unchanged(Record&)
{
    return false;
}

// Renamed in Rodokal from its transcription «Pjotr Čajkovskij».
bool renamed(Record& record)
{
    setFieldText(u"Petr", record.firstName);
    setFieldText(u"Čajkovský", record.lastName);
    return true;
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
    // The address books watch their folders, which takes an application.
    const QCoreApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const auto file = [&](const char* name) { return folder.filePath(QString::fromLatin1(name)); };
    const QByteArray ics = calendar();
    bool saved = !ics.isEmpty() && save(file("sample.ics"), ics)
        && save(file("sample-40.vcf"), VCardWriter(VCardWriter::Version::Version40).write(card()))
        && save(file("sample-30.vcf"), VCardWriter(VCardWriter::Version::Version30).write(card()))
        && save(file("persons.ics"), personsCalendar())
        && save(file("persons-40.vcf"), vCardsFromRecords(persons(), {}, VCardWriter::Version::Version40))
        && save(file("persons-30.vcf"), vCardsFromRecords(persons(), {}, VCardWriter::Version::Version30));

    // Each card through a data folder of its own: rich- the phone's card of
    // 3.0, phone- the one of 4.0, both with a new phone number; cyrillic-
    // a card in Cyrillic as it came and renamed.
    struct Imported {
        const char* name;
        const QByteArray& card;
        Edit edit;
    };
    const QByteArray phone = phoneCard();
    const Imported imported[] = {
        { "rich", richCard, newPhone },
        { "phone", phone, newPhone },
        { "cyrillic", cyrillicCard, unchanged },
        { "cyrillic-renamed", cyrillicCard, renamed },
    };
    saved = saved && save(file("phone-original.vcf"), phone) && save(file("cyrillic-original.vcf"), cyrillicCard);
    for (const Imported& each : imported) {
        const QByteArray name(each.name);
        const auto persons = importedAndEdited(file(("book-" + name).constData()), each.card, each.edit);
        saved = saved && persons
            && save(file((name + "-40.vcf").constData()), vCardsOf(*persons, VCardWriter::Version::Version40))
            && save(file((name + "-30.vcf").constData()), vCardsOf(*persons, VCardWriter::Version::Version30));
    }
    if (!saved) {
        std::fprintf(stderr, "exchangesample: could not write the samples\n");
        return 1;
    }
    return 0;
}
