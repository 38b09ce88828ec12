/*
 * Checks that persons leave the address book as vCards and calendar events without loss. A seeded
 * generator makes records whose cards go through the export and back through the import, and the
 * stored bytes are compared with the originals. The calendar tests skip the store: they hand
 * records straight to calendarFromRecords, cut the resulting text into lists of lines keyed by
 * event UID, and look up single lines or compare whole sets of UIDs. Tests that store or write
 * something create their working directory first, since the data file is named relative to it.
 */
#include "calendar/date.h"
#include "support/currentbook.h"
#include "exchange/personcalendar.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "recordtable.h"
#include "base/cp1250.h"
#include "store/addressbook.h"
#include "store/database.h"
#include "base/fileerror.h"
#include "support/workingdirectory.h"

#include <QMap>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QUuid>
#include <QTest>

#include <cstring>

namespace {
// A fixed day in place of today keeps the results the same whenever the tests run. It is also the
// latest birth date the generator draws, and it shows up in the expected DTSTAMP of the calendar
// events.
const Day workingDate = makeDate(2026, 12, 14);

// Every character a field can hold but the control characters, which the
// person dialog cannot take either, nor an import: also the C1 controls the
// bytes the code page leaves without a letter stand for.
const QString storableCharacters = [] {
    QByteArray bytes;
    // The counter is an int because a one-byte counter could not go past 0xFF, and the loop would
    // never end.
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        bytes.append(static_cast<char>(byte));
    QString characters = fromCp1250(bytes);
    // This also takes out DEL (0x7F), which lies inside the byte range above and is a control
    // character too.
    characters.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return characters;
}();

// Makes records from a seeded random sequence, so a failing person comes up again in the next run.
// The values depend on the order of the draws: adding, removing or moving one changes the records
// that follow it.
class PersonGenerator {
public:
    explicit PersonGenerator(quint32 seed)
        : m_random(seed)
    {
    }

    // The first name has at least one character while the other texts may be empty, so every
    // generated person has a name. The dates are drawn before the switches, because the switches
    // depend on them.
    Record next(std::int32_t id)
    {
        Record record;
        record.id = id;
        setFieldText(text(1), record.firstName);
        setFieldText(text(0), record.lastName);
        setFieldText(text(0), record.street);
        setFieldText(text(0), record.town);
        setFieldText(text(0), record.postCode);
        setFieldText(text(0), record.phone);
        setFieldText(text(0), record.mobile);
        setFieldText(email(), record.email);
        record.birthDate = chance(80) ? birthDate() : 0;
        record.nameDay = chance(70) ? nameDay() : 0;
        // A reminder is switched on only for a date that exists. The two "reminded" flags below
        // are drawn without regard to the dates, so the round trip also meets them on persons with
        // no date at all.
        record.remindBirthday = record.birthDate != 0 && chance(50) ? 1 : 0;
        record.remindNameDay = record.nameDay != 0 && chance(50) ? 1 : 0;
        record.birthdayReminded = chance(30) ? 1 : 0;
        record.nameDayReminded = chance(30) ? 1 : 0;
        return record;
    }

private:
    // bounded(100) gives 0 to 99, so chance(80) holds for the 80 values 0 to 79; a percentage of 0
    // would never hold and 100 always would.
    bool chance(int percent) { return m_random.bounded(100) < percent; }

    // Up to the whole 50 characters, often exactly 50, so that folding and
    // the field's end are both met.
    QString text(int minimum)
    {
        // The upper bound of bounded() is exclusive, hence the + 1. With a minimum of 1 and 50
        // characters, bounded(50) gives 0 to 49 and the length runs from 1 to 50.
        const int length = chance(20) ? fieldLength : minimum + int(m_random.bounded(fieldLength + 1 - minimum));
        QString result;
        for (int i = 0; i < length; ++i)
            result.append(storableCharacters[m_random.bounded(storableCharacters.size())]);
        return result;
    }

    // Builds an address of random storable characters with an @ inside and a dot at the end, or
    // none at all in about a fifth of the calls.
    QString email()
    {
        if (chance(20))
            return {};
        // Two characters are kept free for the @ and the dot, so 48 characters of text still end
        // up as 50 and fit the field.
        QString address = text(3).left(fieldLength - 2);
        // The position runs from 1 to size - 1, which leaves at least one character on either side
        // of the @. The shortest text, "abc", becomes "a@bc." or "ab@c.". The minimum length of 3
        // keeps the range from being empty.
        address.insert(1 + m_random.bounded(address.size() - 1), u'@');
        address.append(u'.');
        return address;
    }

    // The 366 days of the first case fit because 1604 is a leap year: offset 0 is 1 January, 365
    // is 31 December, and 29 February can come up without a year.
    double birthDate()
    {
        // Any day from 1604, the year of birthdays without a year, to the
        // working date, but 30.12.1899, which is stored as "no date".
        if (chance(10))
            return (makeDate(unknownBirthYear, 1, 1) + std::int32_t(m_random.bounded(366))).toStored();
        // The other dates start a year later, so that a date of birth with a year is never taken
        // for one without.
        const Day first = makeDate(unknownBirthYear + 1, 1, 1);
        Day date;
        // A default Day is none, which is what lets the loop start. It draws again when it hits
        // the one day whose stored value means no date; the + 1 makes the working date itself
        // reachable.
        while (date.isNone())
            date = first + std::int32_t(m_random.bounded(int(workingDate - first) + 1));
        return date.toStored();
    }

    double nameDay()
    {
        // The year 1900 has 365 days and no 29 February, so that name day can only come from the
        // branch below, which picks it on purpose half of the time.
        if (chance(90))
            return (makeDate(1900, 1, 1) + std::int32_t(m_random.bounded(365))).toStored();
        // A name day typed without the final dot keeps the year of the day it was typed.
        return (chance(50) ? makeDate(2024, 2, 29)
                           : makeDate(2000 + m_random.bounded(30), 1, 1) + std::int32_t(m_random.bounded(365)))
            .toStored();
    }

    QRandomGenerator m_random;
};

// Ids run from 1 without gaps, the numbers an import into an empty book gives, so whole records
// can be compared, id included. As the seed is fixed, a smaller count yields the first persons of
// a larger one.
std::vector<Record> generatedPersons(int count)
{
    PersonGenerator generator(20261214);
    std::vector<Record> records;
    for (int id = 1; id <= count; ++id)
        records.push_back(generator.next(id));
    return records;
}

// The content lines of an iCalendar text, unfolded, grouped by event UID.
QMap<QString, QStringList> eventsOf(const QByteArray& ics)
{
    // Folding breaks a long line with CRLF and a space. It is undone on the bytes before any
    // decoding, because a fold may fall between the bytes of one UTF-8 character, and before the
    // split, which would otherwise tear the line apart.
    QByteArray unfolded = ics;
    unfolded.replace("\r\n ", "");
    QMap<QString, QStringList> events;
    QStringList current;
    // Splitting at the line feed leaves the carriage return at the end of each line; trimmed()
    // takes it off, along with any spaces at the ends.
    for (const QByteArray& line : unfolded.split('\n')) {
        const QString text = QString::fromUtf8(line.trimmed());
        // Starting afresh here drops the calendar's own header lines. The lines of a nested alarm
        // are not treated apart: they stay in the list of their event, where the tests look for
        // TRIGGER and DESCRIPTION.
        if (text == u"BEGIN:VEVENT")
            current.clear();
        else if (text == u"END:VEVENT")
            events.insert(current.filter(QRegularExpression(QStringLiteral("^UID:"))).value(0).mid(4), current);
        else
            current.append(text);
    }
    return events;
}

// The key is the whole line with its "SUMMARY:" prefix, so lookups must include it. Events with
// equal summaries would replace one another, which is why the persons of a test need different
// names.
QMap<QString, QStringList> eventsBySummary(const QMap<QString, QStringList>& events)
{
    QMap<QString, QStringList> bySummary;
    for (const QStringList& event : events)
        bySummary.insert(event.filter(QRegularExpression(QStringLiteral("^SUMMARY:"))).value(0), event);
    return bySummary;
}

// Joins each UID with its summary. The map hands the events out in the order of their UIDs, so two
// exports give equal lists even when their persons stood in a different order.
QStringList summaries(const QMap<QString, QStringList>& events)
{
    QStringList result;
    for (auto event = events.cbegin(); event != events.cend(); ++event)
        result.append(event.key() + u' ' + event->filter(QRegularExpression(QStringLiteral("^SUMMARY:"))).value(0));
    return result;
}
} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// the test of the same name, which then runs once per row.
class tst_PersonExport : public QObject {
    Q_OBJECT

private slots:
    void roundTripIsExact_data();
    void roundTripIsExact();
    void cardsComeBackAsTheyWent();
    void markedPersonsOnly();
    void calendarEvents();
    void calendarUidsSurviveRenumbering();
    void calendarUidsOfThePersons();
    void calendarAlarms_data();
    void calendarAlarms();
    void calendarBirthdayWithoutAYear();
    void failedExportSaysWhyInCzech_data();
    void failedExportSaysWhyInCzech();
};

void tst_PersonExport::roundTripIsExact_data()
{
    QTest::addColumn<VCardWriter::Version>("version");
    QTest::newRow("4.0") << VCardWriter::Version::Version40;
    QTest::newRow("3.0") << VCardWriter::Version::Version30;
}

// Exports 1000 generated persons, imports the cards into an empty book and compares the records
// byte by byte; then exports the book itself and imports that over it. The first pass shows that
// no value is lost, the second that the book knows its own cards again.
void tst_PersonExport::roundTripIsExact()
{
    QFETCH(VCardWriter::Version, version);

    // Has to come before any use of the book, so that the book works in an empty folder.
    const WorkingDirectory folder;
    const std::vector<Record> persons = generatedPersons(1000);
    // The empty second argument of the export below means that the cards carry no UIDs of persons,
    // so these persons are all new to the book.
    PersonImport import(currentBook(), workingDate);
    import.addCards(vCardsFromRecords(persons, {}, version), QStringLiteral("osoby.vcf"));
    const ImportSummary summary = import.commit();
    // Empty lists here mean that no card was turned down and no field shortened, rewritten or left
    // out, although the texts use every storable character and often fill the field.
    QCOMPARE(summary.refused, QList<CardNote>());
    QCOMPARE(summary.changed, QList<CardNote>());
    QCOMPARE(summary.added, 1000);

    const std::vector<Record> imported = currentBook().readAllRecords();
    QCOMPARE(imported.size(), persons.size());
    for (size_t i = 0; i < persons.size(); ++i) {
        // The rows are compared first because a failing QCOMPARE prints both of them and ends the
        // test. Should the rows agree while the bytes differ, for instance behind the end of a
        // text, the check below still fails.
        if (std::memcmp(&imported[i], &persons[i], sizeof(Record)) != 0)
            QCOMPARE(recordRow(imported[i]), recordRow(persons[i]));
        QVERIFY2(std::memcmp(&imported[i], &persons[i], sizeof(Record)) == 0, qPrintable(recordRow(persons[i])));
    }

    // Our export of them, imported back where it came from, changes nothing.
    const QByteArray exported = vCardsOf(personsToExport(currentBook()), version);
    // Read before the second import, so that the comparison at the end shows whether that import
    // left the file's contents alone.
    const QByteArray stored = fileBytes(dataFileName);
    PersonImport again(currentBook(), workingDate);
    again.addCards(exported, QStringLiteral("osoby.vcf"));
    const ImportSummary back = again.commit();
    QCOMPARE(back.unchanged, 1000);
    QCOMPARE(back.added + back.updated, 0);
    QCOMPARE(fileBytes(dataFileName), stored);
}

void tst_PersonExport::cardsComeBackAsTheyWent()
{
    // A phone's cards: another script, no year, a photo and what else a
    // phone keeps; one card without a UID.
    const QByteArray phone = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-1\r\nN:Чайковский;Пётр;Ильич;;\r\n"
                             "FN:Пётр Ильич Чайковский\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-05-07\r\n"
                             "ORG:Konzervatoř\r\nTEL;TYPE=CELL:+7 900 000 00 00\r\nTEL;TYPE=WORK:+7 495 000 00 00\r\n"
                             "item1.URL:https://example.org/petr\r\nitem1.X-ABLabel:web\r\n"
                             "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQ==\r\nX-FOO;X-PARAM=a,b:hodnota\r\n"
                             "END:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Παπαδόπουλος;Γιώργος;;;\r\nBDAY:--1224\r\nEND:VCARD\r\n";
    // This folder becomes the current one, so the bare dataFileName further down means the file of
    // the first book; the file of the second has to be named with its full path.
    const WorkingDirectory first;
    AddressBook one(first.path());
    PersonImport taken(one, workingDate);
    taken.addCards(phone, QStringLiteral("telefon.vcf"));
    QCOMPARE(taken.commit().added, 2);
    // The record holds names rewritten in Latin letters and no patronymic, the day of birth
    // without its year, the work number as phone and the cell number as mobile. What does not fit
    // the record has to survive elsewhere, which the checks on the exported card show.
    QCOMPARE(rows(one.readAllRecords()), QStringList({QStringLiteral("1|Pjotr|Čajkovskij|7.5.|||||+7 495 000 00 00|+7 900 000 00 00||0000"),
                                                      QStringLiteral("2|Jorgos|Papadopulos|24.12.||||||||0000")}));
    const QByteArray exported = vCardsOf(personsToExport(one));
    QVERIFY(exported.contains("FN:Пётр Ильич Чайковский"));
    // The 3.0 card marked its year 1604 as one to leave out. Version 4.0 can write a date without
    // a year, so 1604-05-07 becomes --0507, and the photo turns into a data URI.
    QVERIFY(exported.contains("BDAY:--0507"));
    QVERIFY(exported.contains("PHOTO:data:image/jpeg;base64,/9j/4AAQSkZJRgABAQ=="));

    // Into an empty folder: the same records and the same cards.
    QTemporaryDir second;
    AddressBook two(second.path());
    PersonImport copied(two, workingDate);
    copied.addCards(exported, QStringLiteral("export.vcf"));
    QCOMPARE(copied.commit().added, 2);
    QCOMPARE(fileBytes(second.filePath(dataFileName)), fileBytes(dataFileName));
    // Equal records would not prove this, since the photo, the organisation and the unknown
    // properties are not in them; only comparing the cards shows that those were carried over too.
    QCOMPARE(vCardsOf(personsToExport(two)), exported);
    QCOMPARE(vCardsOf(personsToExport(two), VCardWriter::Version::Version30),
             vCardsOf(personsToExport(one), VCardWriter::Version::Version30));

    // Back where they came from, in either version: nothing changes, though
    // one card came as 3.0 and goes back as 4.0.
    for (const VCardWriter::Version version : {VCardWriter::Version::Version40, VCardWriter::Version::Version30}) {
        // A fresh import for each version, so that neither sees cards or counts of the other. The
        // date alone is written differently in the two versions, so a card must count as unchanged
        // although its text is not the one received.
        PersonImport back(one, workingDate);
        back.addCards(vCardsOf(personsToExport(one), version), QStringLiteral("export.vcf"));
        const ImportSummary summary = back.commit();
        QCOMPARE(summary.unchanged, 2);
        QCOMPARE(summary.updated, 0);
    }
}

void tst_PersonExport::markedPersonsOnly()
{
    const WorkingDirectory folder;
    const std::vector<Record> persons = generatedPersons(5);
    // The data file is nothing but the records one after another, recordSize bytes each, so the
    // memory of the vector can be written as it is.
    writeFileBytes(dataFileName, QByteArray(reinterpret_cast<const char*>(persons.data()), 5 * recordSize));

    // The marks come out of order and include 9, which no person has. The result follows the order
    // of the file, 2 then 4, and the unknown id is passed over; without marks all five persons
    // come back.
    const std::vector<Record> marked = recordsToExport(currentBook(), { 4, 2, 9 });
    QCOMPARE(marked.size(), size_t(2));
    QCOMPARE(marked[0].id, 2);
    QCOMPARE(marked[1].id, 4);
    QCOMPARE(recordsToExport(currentBook()).size(), size_t(5));
}

void tst_PersonExport::calendarEvents()
{
    // Four events come of these persons: a birthday and a name day for Leona, a name day for
    // Babička, a birthday for Jan Novák, and nothing for the person without dates.
    const std::vector<Record> persons {
        recordOf({ .firstName = QStringLiteral("Leona"),
                     .lastName = QStringLiteral("Přestupná"),
                     .birthDate = QStringLiteral("29.2.1984"),
                     .nameDay = QStringLiteral("24.12."),
                     .remindBirthday = true,
                     .remindNameDay = true },
            1),
        recordOf({ .firstName = QStringLiteral("Babička"), .nameDay = QStringLiteral("29.2.2024") }, 2),
        recordOf({ .firstName = QStringLiteral("Jan"), .lastName = QStringLiteral("Bezdatý") }, 3),
        recordOf({ .firstName = QStringLiteral("Jan"), .lastName = QStringLiteral("Novák"),
                     .birthDate = QStringLiteral("12.3.1980") },
            4),
    };
    // The two lead times differ, so an alarm that took the wrong setting would show: 3 days must
    // give -P3D at the birthday and 1 day -P1D at the name day.
    Settings settings;
    settings.birthdayReminderDays = 3;
    settings.nameDayReminderDays = 1;
    const QMap<QString, QStringList> events = eventsOf(calendarFromRecords(persons, {}, settings, workingDate));

    QCOMPARE(events.size(), 4);
    const QMap<QString, QStringList> bySummary = eventsBySummary(events);
    // A summary that does not exist gives an empty list and so a plain false. A misspelt summary
    // therefore fails a positive check but would let a negated one pass.
    const auto has = [&](const char* summary, const char* line) {
        return bySummary.value(QString::fromUtf8(summary)).contains(QString::fromUtf8(line));
    };
    QVERIFY(has("SUMMARY:Narozeniny: Jan Novák (1980)", "DTSTART;VALUE=DATE:19800312"));
    QVERIFY(has("SUMMARY:Narozeniny: Jan Novák (1980)", "RRULE:FREQ=YEARLY"));
    // The whole event is searched as one text, since an alarm brings several lines of its own. Jan
    // has no reminder switched on, so none may appear.
    QVERIFY(!bySummary.value(QStringLiteral("SUMMARY:Narozeniny: Jan Novák (1980)")).join(u'\n').contains(u"VALARM"));
    // 29 February and a name day start in a leap year long past, so that every occurrence shows.
    QVERIFY(has("SUMMARY:Narozeniny: Leona Přestupná (1984)", "DTSTART;VALUE=DATE:20000229"));
    // A yearly rule that starts on 29 February would skip the common years. The last day of
    // February falls on the 28th in those and on the 29th in leap years.
    QVERIFY(has("SUMMARY:Narozeniny: Leona Přestupná (1984)", "RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2"));
    QVERIFY(has("SUMMARY:Narozeniny: Leona Přestupná (1984)", "TRIGGER:-P3D"));
    QVERIFY(
        has("SUMMARY:Narozeniny: Leona Přestupná (1984)", "DESCRIPTION:Leona Přestupná má za 3 dny narozeniny"));
    QVERIFY(has("SUMMARY:Svátek: Leona Přestupná", "DTSTART;VALUE=DATE:20001224"));
    QVERIFY(has("SUMMARY:Svátek: Leona Přestupná", "RRULE:FREQ=YEARLY"));
    QVERIFY(has("SUMMARY:Svátek: Leona Přestupná", "TRIGGER:-P1D"));
    // One day needs another Czech form than three: "za 1 den" here, "za 3 dny" at the birthday
    // above.
    QVERIFY(has("SUMMARY:Svátek: Leona Přestupná", "DESCRIPTION:Leona Přestupná má za 1 den svátek"));
    // The name day was given as 29.2.2024, but its year plays no part: the event starts in 2000
    // like that of any other name day.
    QVERIFY(has("SUMMARY:Svátek: Babička", "DTSTART;VALUE=DATE:20000229"));
    QVERIFY(has("SUMMARY:Svátek: Babička", "RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2"));
    // The time stamp comes from the date passed in, not from the clock, so the same persons
    // exported on the same working date give a repeatable text.
    QVERIFY(has("SUMMARY:Svátek: Babička", "DTSTAMP:20261214T000000Z"));
}

// Without a UID of the person, an event's UID must come from what stays the same about the person.
// The test changes the id, the order in the file, the date of the export, the street and the
// reminder in turn, and expects the same UIDs each time.
void tst_PersonExport::calendarUidsSurviveRenumbering()
{
    const Record jan = recordOf({ .firstName = QStringLiteral("Jan"),
                                    .lastName = QStringLiteral("Novák"),
                                    .birthDate = QStringLiteral("12.3.1980"),
                                    .nameDay = QStringLiteral("24.6.") },
        1);
    const Record eva = recordOf({ .firstName = QStringLiteral("Eva"),
                                    .lastName = QStringLiteral("Nová"),
                                    .birthDate = QStringLiteral("1.5.1985"),
                                    .nameDay = QStringLiteral("24.12.") },
        2);
    // Swapped ids stand for the renumbering: each person now carries the number the other had, so
    // UIDs built from ids would change places and no longer match their summaries.
    Record janAfterDeletion = jan;
    janAfterDeletion.id = 2;
    Record evaAfterDeletion = eva;
    evaAfterDeletion.id = 1;
    Record janElsewhere = jan;
    setFieldText(u"Jinde 5", janElsewhere.street);
    janElsewhere.remindBirthday = 1;

    // Four lines are expected, a birthday and a name day for each of the two persons. The later
    // export is dated 400 days on, in January 2028, so a UID that took in the year would give
    // itself away.
    const QStringList before = summaries(eventsOf(calendarFromRecords({ jan, eva }, {}, Settings {}, workingDate)));
    QCOMPARE(before.size(), 4);
    QCOMPARE(summaries(
                 eventsOf(calendarFromRecords({ evaAfterDeletion, janAfterDeletion }, {}, Settings {}, workingDate + 400))),
        before);
    QCOMPARE(summaries(eventsOf(calendarFromRecords({ janElsewhere, eva }, {}, Settings {}, workingDate))), before);

    // The same person twice in the file still gives distinct events.
    const QMap<QString, QStringList> doubled = eventsOf(calendarFromRecords({ jan, jan }, {}, Settings {}, workingDate));
    // Equal UIDs would fall together in the map and leave two entries instead of four.
    QCOMPARE(doubled.size(), 4);
}

// The events of a person follow the person's UID, whatever the record says,
// so that a renamed person's events are updated, not doubled.
void tst_PersonExport::calendarUidsOfThePersons()
{
    const Record jan = recordOf({ .firstName = QStringLiteral("Jan"),
                                    .lastName = QStringLiteral("Novák"),
                                    .birthDate = QStringLiteral("12.3.1980"),
                                    .nameDay = QStringLiteral("24.6.") },
        1);
    Record renamed = jan;
    // Both the name and the year of birth change, two things that could otherwise have gone into
    // the UID of the birthday.
    setFieldText(u"Honza", renamed.firstName);
    renamed.birthDate = makeDate(1981, 3, 12).toStored();
    const QString uid = QStringLiteral("4B2F1C3D-0000-4000-8000-000000000001");

    const QStringList uids = eventsOf(calendarFromRecords({ jan }, { uid }, Settings {}, workingDate)).keys();
    QCOMPARE(uids.size(), 2);
    // The keys of a map are sorted, so the two lists can be compared directly.
    QCOMPARE(eventsOf(calendarFromRecords({ renamed }, { uid }, Settings {}, workingDate + 30)).keys(), uids);
    // Version 5 UUIDs are computed from a name with SHA-1, not drawn at random, which is what
    // makes a second export arrive at the same ones.
    for (const QString& eventUid : uids)
        QCOMPARE(QUuid::fromString(eventUid).version(), QUuid::Sha1);
    // Each event names the person it was made from.
    for (const QStringList& event : eventsOf(calendarFromRecords({ jan }, { uid }, Settings {}, workingDate)))
        QVERIFY(event.contains(QStringLiteral("X-RODOKAL-PERSON:") + uid));
    for (const QStringList& event : eventsOf(calendarFromRecords({ jan }, {}, Settings {}, workingDate)))
        QVERIFY(event.filter(QStringLiteral("X-RODOKAL-PERSON")).isEmpty());
    // The UID of a person need not be a bare UUID; any text will do, and another text must lead to
    // other events.
    const QStringList otherPerson = eventsOf(
        calendarFromRecords({ jan }, { QStringLiteral("urn:uuid:jiny") }, Settings {}, workingDate))
                                        .keys();
    // Checked before the list is indexed below: a failing QCOMPARE leaves the test, so
    // otherPerson[1] is not touched when it does not exist.
    QCOMPARE(otherPerson.size(), 2);
    QVERIFY(otherPerson[0] != uids[0] && otherPerson[0] != uids[1] && otherPerson[1] != uids[0]
        && otherPerson[1] != uids[1]);
    // Without a UID, as before the persons had one.
    QCOMPARE(eventsOf(calendarFromRecords({ jan }, { QString() }, Settings {}, workingDate)).keys(),
        eventsOf(calendarFromRecords({ jan }, {}, Settings {}, workingDate)).keys());
}

void tst_PersonExport::calendarAlarms_data()
{
    QTest::addColumn<bool>("remindBirthday");
    QTest::addColumn<bool>("remindNameDay");
    QTest::addColumn<QStringList>("triggers");

    // The expected triggers stand in sorted order, as the test sorts what it finds. The four rows
    // cover every combination of the two switches, so neither can stand in for the other.
    QTest::newRow("both") << true << true << QStringList { "Narozeniny -P3D", "Svátek -P1D" };
    QTest::newRow("birthday") << true << false << QStringList { "Narozeniny -P3D" };
    QTest::newRow("name day") << false << true << QStringList { "Svátek -P1D" };
    QTest::newRow("none") << false << false << QStringList();
}

void tst_PersonExport::calendarAlarms()
{
    QFETCH(bool, remindBirthday);
    QFETCH(bool, remindNameDay);
    QFETCH(QStringList, triggers);

    const Record eva = recordOf({ .firstName = QStringLiteral("Eva"),
        .birthDate = QStringLiteral("1.5.1985"),
        .nameDay = QStringLiteral("24.12."),
        .remindBirthday = remindBirthday,
        .remindNameDay = remindNameDay });
    Settings settings;
    settings.birthdayReminderDays = 3;
    settings.nameDayReminderDays = 1;
    QStringList found;
    for (const QStringList& event : eventsOf(calendarFromRecords({ eva }, {}, settings, workingDate))) {
        const QString summary = event.filter(QRegularExpression(QStringLiteral("^SUMMARY:"))).value(0);
        // From "SUMMARY:Narozeniny: Eva (1985)" the second part between colons is "Narozeniny",
        // and "TRIGGER:-P3D" without its first eight characters is "-P3D"; together they make
        // "Narozeniny -P3D".
        for (const QString& line : event.filter(QRegularExpression(QStringLiteral("^TRIGGER:"))))
            found.append(summary.section(u':', 1, 1) + u' ' + line.mid(8));
    }
    // The events come in the order of their UIDs, which says nothing about whether the birthday or
    // the name day is first.
    found.sort();
    QCOMPARE(found, triggers);
}

// No year to count from: the event starts in the leap year 2000, whatever
// the date of the export, and tells no age.
void tst_PersonExport::calendarBirthdayWithoutAYear()
{
    Record eva = recordOf({ .firstName = QStringLiteral("Eva"), .lastName = QStringLiteral("Nová") });
    // Set directly as a stored date, with the year that stands for none. As 1604 is a leap year,
    // Leona's 29 February below is a valid date as well.
    eva.birthDate = makeDate(unknownBirthYear, 12, 24).toStored();
    Record leona = recordOf({ .firstName = QStringLiteral("Leona") });
    leona.birthDate = makeDate(unknownBirthYear, 2, 29).toStored();
    const QMap<QString, QStringList> events
        = eventsOf(calendarFromRecords({ eva, leona }, {}, Settings {}, makeDate(2026, 5, 1)));
    QCOMPARE(events.size(), 2);
    const QMap<QString, QStringList> bySummary = eventsBySummary(events);
    // Neither summary ends in a year in brackets, unlike "Jan Novák (1980)" elsewhere. The keys
    // are sorted, so first() below is Eva and last() is Leona.
    QCOMPARE(bySummary.keys(), (QStringList { "SUMMARY:Narozeniny: Eva Nová", "SUMMARY:Narozeniny: Leona" }));
    QVERIFY(bySummary.first().contains(QStringLiteral("DTSTART;VALUE=DATE:20001224")));
    QVERIFY(bySummary.first().contains(QStringLiteral("RRULE:FREQ=YEARLY")));
    QVERIFY(bySummary.last().contains(QStringLiteral("DTSTART;VALUE=DATE:20000229")));
    QVERIFY(bySummary.last().contains(QStringLiteral("RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2")));
}

void tst_PersonExport::failedExportSaysWhyInCzech_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    // The folder "chybí" is never created, so the first target has no parent to be written into;
    // the second is itself a folder, which the test makes.
    QTest::newRow("missing folder") << "chybí/osoby.vcf" << "soubor neexistuje";
    QTest::newRow("a folder") << "složka" << "je to složka";
}

void tst_PersonExport::failedExportSaysWhyInCzech()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    WorkingDirectory folder;
    QVERIFY(QDir().mkdir(QStringLiteral("složka")));
    const QString path = QDir(folder.path()).filePath(target);
    try {
        writeExportFile(path, "BEGIN:VCARD\r\nEND:VCARD\r\n");
        QFAIL("the export reported success");
    } catch (const FileError& error) {
        // Both values go into a single arg() call, which fills the places in one pass, so a
        // percent sign in the path cannot be taken for another place marker.
        QCOMPARE(error.message(), QStringLiteral("Soubor „%1“ nelze zapsat: %2").arg(path, reason));
    }
}

// The tests need no window system, so a core application is enough. The .moc file is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_PersonExport)
#include "tst_personexport.moc"
