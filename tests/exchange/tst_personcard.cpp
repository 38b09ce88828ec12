/*
 * Checks the conversion between vCards and person records in both directions, and the merging of
 * an edited record into the card it was imported from. Import rows go through card() and
 * recordFromCard and are compared as a record row and a list of change messages; export rows go
 * from a Record to exact vCard bytes. The later tests chain these steps: import, edit, export and,
 * for some, import again. A fixed working date and revision time keep the results independent of
 * the day on which the tests run.
 */
#include "base/cp1250.h"
#include "calendar/date.h"
#include "editing/detailscheck.h"
#include "exchange/personcard.h"
#include "exchange/personexport.h"
#include "exchange/storabletext.h"
#include "exchange/vcardreader.h"
#include "exchange/vcardwriter.h"
#include "recordtable.h"
#include "richcard.h"

#include <QTest>

#include <utility>

namespace {
// The day the import judges dates of birth against: 14 December 2026 itself is accepted, 15
// December is refused as the future.
const Day workingDate = makeDate(2026, 12, 14);

// Wraps property lines in a 4.0 card and parses it. Each property must end with a newline, the
// last one too, because END:VCARD is appended directly after it.
VCard card(const QByteArray& properties)
{
    QByteArray text = "BEGIN:VCARD\r\nVERSION:4.0\r\n" + properties;
    // The header already has CRLF while the rows use a bare LF. This step turns the header's ends
    // into CR CR LF, and the next one folds them back, so each line ends in one CRLF. The order
    // matters.
    text.replace("\n", "\r\n");
    text.replace("\r\r\n", "\r\n");
    const QList<VCard> cards = VCardReader().read(text + "END:VCARD\r\n");
    // A row that does not parse to one card is a mistake in the test data. Stopping here also
    // keeps first() from being called on an empty list.
    if (cards.size() != 1)
        qFatal("the test card is not one card");
    return cards.first();
}

// The expected rows hold eleven parts: first name, last name, date of birth, name day, street,
// town, post code, phone, mobile, e-mail and four switches as 0 or 1, the first of them the
// birthday reminder.
QString row(const char* text)
{
    return QString::fromUtf8(text);
}

// Returns a pointer into the caller's details, valid as long as they live. A name that is not in
// the table stops the run, so a new field in mergedCard_data needs an entry here.
QString* detailsField(PersonDetails& details, const QString& name)
{
    // Pointers to members let a text column of the test data choose the field to edit.
    const std::pair<const char*, QString PersonDetails::*> fields[] = { { "lastName", &PersonDetails::lastName },
        { "birthDate", &PersonDetails::birthDate }, { "nameDay", &PersonDetails::nameDay },
        { "town", &PersonDetails::town }, { "phone", &PersonDetails::phone }, { "mobile", &PersonDetails::mobile },
        { "email", &PersonDetails::email } };
    for (const auto& [fieldName, member] : fields) {
        if (name == QLatin1StringView(fieldName))
            return &(details.*member);
    }
    qFatal("no such field");
}

// Appears in the exported card as REV:20261214T101500Z, so it has to be in UTC.
const QDateTime revision(QDate(2026, 12, 14), QTime(10, 15), Qt::UTC);

QByteArray written(const VCard& card, VCardWriter::Version version)
{
    return VCardWriter(version).write(card);
}

// The card kept at the import, written as the export writes it.
QByteArray keptAs(const QByteArray& kept, VCardWriter::Version version)
{
    // value(0) gives a default card when nothing could be read, so a broken kept card shows up as
    // a failed comparison and not as an access out of range.
    return written(VCardReader().read(kept).value(0), version);
}

// Everything but the UID, which has a test of its own.
QByteArray withoutUid(QByteArray text)
{
    // Removes from the first "UID:" through its line end, the + 2 covering the CRLF. The text is
    // searched as a whole, so no earlier property value in the test data may contain "UID:".
    const qsizetype start = text.indexOf("UID:");
    return start < 0 ? text : text.remove(start, text.indexOf("\r\n", start) + 2 - start);
}
} // namespace

// Qt Test runs a slot that has a _data twin once for each row of the twin. The slots share no
// members, so each test builds its own records and cards.
class tst_PersonCard : public QObject {
    Q_OBJECT

private slots:
    void recordFromCard_data();
    void recordFromCard();
    void refusedCard_data();
    void refusedCard();
    void cardFromRecord_data();
    void cardFromRecord();
    void uidFollowsTheIdentity();
    void yearLessBirthday_data();
    void yearLessBirthday();
    void keptCard();
    void mergedCard_data();
    void mergedCard();
    void earlierNameDayWrittenAsOurs();
    void originalScriptNames_data();
    void originalScriptNames();
    void oversizedCard();
};

// The last column holds the messages in the order the import reports them. An empty list means the
// import has nothing to tell, even where it chose among several values or dropped some.
void tst_PersonCard::recordFromCard_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("changes");

    const QString unreadableDate = QStringLiteral("datum narození nelze přečíst, vynecháno");

    // Names.
    QTest::newRow("N") << QByteArray("FN:Honza Novák\nN:Novák;Jan;Petr;Ing.;\n") << row("Jan|Novák|||||||||0000")
                       << QStringList();
    // Outer blanks go first, then the cut falls at the last blank: "Karel Hynek" and "Mácha". The
    // doubled blank between them leaves no trace in either part.
    QTest::newRow("FN cut at its last blank when N is empty")
        << QByteArray("FN: Karel Hynek  Mácha \nN:;;;;\n") << row("Karel Hynek|Mácha|||||||||0000") << QStringList();
    QTest::newRow("FN of one word is the given name")
        << QByteArray("FN:Babička\n") << row("Babička||||||||||0000") << QStringList();
    // A given name in N is enough: FN is not consulted, so "Praděd" does not become a part of the
    // name.
    QTest::newRow("given name only") << QByteArray("N:;Ignác;;;\nFN:Praděd Ignác\n") << row("Ignác||||||||||0000")
                                     << QStringList();
    // Only the missing half is taken from FN. N says "Novák", FN "Jan Novák", and the result is
    // Jan and Novák with nothing doubled.
    QTest::newRow("family name only, given name from FN")
        << QByteArray("FN:Jan Novák\nN:Novák;;;;\n") << row("Jan|Novák|||||||||0000") << QStringList();
    // With no FN to supply a given name, the family name moves into the first name and the last
    // name stays empty.
    QTest::newRow("family name only, as the given name")
        << QByteArray("N:Bezejmenný;;;;\n") << row("Bezejmenný||||||||||0000") << QStringList();
    // The nickname wins over the number, which still goes to the phone field.
    QTest::newRow("no name, the nickname")
        << QByteArray("NICKNAME:Děda\nTEL:123\n") << row("Děda|||||||123|||0000") << QStringList();
    // Only the first component of ORG, the firm itself, becomes the name; "Prodejna" after the
    // semicolon is left out. The firm also comes before the e-mail.
    QTest::newRow("no name, the firm") << QByteArray("ORG:Pekárna Novák;Prodejna\nEMAIL:pekarna@example.cz\n")
                                       << row("Pekárna Novák|||||||||pekarna@example.cz|0000") << QStringList();
    // The e-mail address is used twice here, as the name and in its own field. The number in the
    // next row is treated alike.
    QTest::newRow("no name, the e-mail") << QByteArray("EMAIL:eva@example.cz\n")
                                         << row("eva@example.cz|||||||||eva@example.cz|0000") << QStringList();
    QTest::newRow("no name, the number") << QByteArray("TEL:+420 222 333 444\n")
                                         << row("+420 222 333 444|||||||+420 222 333 444|||0000") << QStringList();

    // Dates of birth.
    QTest::newRow("BDAY extended") << QByteArray("N:Nová;Eva;;;\nBDAY:1980-03-12\n")
                                   << row("Eva|Nová|12.3.1980||||||||0000") << QStringList();
    QTest::newRow("BDAY basic") << QByteArray("N:Nová;Eva;;;\nBDAY:19800312\n") << row("Eva|Nová|12.3.1980||||||||0000")
                                << QStringList();
    // The offset is not applied. In UTC this moment is already 07:59 on 13 March, but a birthday
    // is the day written on the card, the 12th.
    QTest::newRow("BDAY date-time, date as written") << QByteArray("N:Nová;Eva;;;\nBDAY:19800312T235900-0800\n")
                                                     << row("Eva|Nová|12.3.1980||||||||0000") << QStringList();
    QTest::newRow("BDAY 29 February") << QByteArray("N:Nová;Eva;;;\nBDAY:1984-02-29\n")
                                      << row("Eva|Nová|29.2.1984||||||||0000") << QStringList();
    // The limit includes the working date; the row for the following day further down shows the
    // other side of it.
    QTest::newRow("BDAY on the working date")
        << QByteArray("N:Nová;Eva;;;\nBDAY:20261214\n") << row("Eva|Nová|14.12.2026||||||||0000") << QStringList();
    // Years before 1900 are accepted. 30 December 1899 is refused further down as a single special
    // day, not as a lower limit.
    QTest::newRow("BDAY before 1900") << QByteArray("N:Nová;Eva;;;\nBDAY:18850101\n")
                                      << row("Eva|Nová|1.1.1885||||||||0000") << QStringList();
    // A birthday without a year is kept in 1604, which the program takes for no year.
    QTest::newRow("BDAY without a year") << QByteArray("N:Nová;Eva;;;\nBDAY:--1224\n")
                                         << row("Eva|Nová|24.12.||||||||0000") << QStringList();
    QTest::newRow("BDAY without a year, extended")
        << QByteArray("N:Nová;Eva;;;\nBDAY:--12-24\n") << row("Eva|Nová|24.12.||||||||0000") << QStringList();
    // This works because 1604 is a leap year. A name day on the same date is refused below, as
    // 1900 has no 29 February.
    QTest::newRow("BDAY without a year, 29 February")
        << QByteArray("N:Nová;Eva;;;\nBDAY:--0229\n") << row("Eva|Nová|29.2.||||||||0000") << QStringList();
    // A full date in 1604 cannot be told from a birthday without a year, so it loses its year as
    // well.
    QTest::newRow("BDAY in 1604") << QByteArray("N:Nová;Eva;;;\nBDAY:1604-08-15\n")
                                  << row("Eva|Nová|15.8.||||||||0000") << QStringList();
    QTest::newRow("BDAY in 1604, basic") << QByteArray("N:Nová;Eva;;;\nBDAY:16041224\n")
                                         << row("Eva|Nová|24.12.||||||||0000") << QStringList();
    QTest::newRow("BDAY with Apple's omitted year")
        << QByteArray("N:Nová;Eva;;;\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-12-24\n")
        << row("Eva|Nová|24.12.||||||||0000") << QStringList();
    // The year counts as omitted because the parameter and the date agree on 1900, although that
    // is not the year the record keeps for an unknown one.
    QTest::newRow("BDAY with Apple's omitted year of another year")
        << QByteArray("N:Nová;Eva;;;\nBDAY;X-APPLE-OMIT-YEAR=1900:1900-12-24\n")
        << row("Eva|Nová|24.12.||||||||0000") << QStringList();
    // The parameter says 1604 and the date says 1980. They differ, so 1980 is taken as a real year
    // and shown.
    QTest::newRow("BDAY with an omitted year that is not its own")
        << QByteArray("N:Nová;Eva;;;\nBDAY;X-APPLE-OMIT-YEAR=1604:1980-12-24\n")
        << row("Eva|Nová|24.12.1980||||||||0000") << QStringList();
    // A day without a year is enough for a birthday reminder, so the first switch stays on.
    QTest::newRow("BDAY without a year reminded")
        << QByteArray("N:Nová;Eva;;;\nBDAY:--1224\nX-RODOKAL-REMIND-BIRTHDAY:1\n")
        << row("Eva|Nová|24.12.||||||||1000") << QStringList();
    // A date that cannot be read costs the person only that field; the rest is imported and the
    // loss is reported.
    QTest::newRow("BDAY as text") << QByteArray("N:Nová;Eva;;;\nBDAY;VALUE=text:jaro 1950\n")
                                  << row("Eva|Nová|||||||||0000") << QStringList { unreadableDate };
    // Read as year, month and day, 19723101 has month 31. It is not reinterpreted as 31 January.
    QTest::newRow("BDAY impossible") << QByteArray("N:Nová;Eva;;;\nBDAY:19723101\n") << row("Eva|Nová|||||||||0000")
                                     << QStringList { unreadableDate };

    // Name days and the switches.
    QTest::newRow("name day") << QByteArray("N:Nová;Eva;;;\nX-RODOKAL-NAMEDAY:--1224\n")
                              << row("Eva|Nová||24.12.|||||||0000") << QStringList();
    QTest::newRow("name day as earlier versions wrote it")
        << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:--1224\n") << row("Eva|Nová||24.12.|||||||0000") << QStringList();
    // The choice goes by property name and not by position: X-NAMEDAY stands first in the card and
    // still loses.
    QTest::newRow("name day of ours before the earlier one")
        << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:--0101\nX-RODOKAL-NAMEDAY:--1224\n")
        << row("Eva|Nová||24.12.|||||||0000") << QStringList();
    // The year 1900 marks a name day without a year, so it is not shown.
    QTest::newRow("name day kept in 1900")
        << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:19001224\n") << row("Eva|Nová||24.12.|||||||0000") << QStringList();
    // A name day on 29 February keeps its real year, since the day does not exist in 1900.
    QTest::newRow("name day in a leap year")
        << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:20240229\n") << row("Eva|Nová||29.2.2024|||||||0000") << QStringList();
    // Here the value is a holiday's name instead of a date. The field stays empty and the message
    // uses the wording for a name day, not the one for a date of birth.
    QTest::newRow("name day unreadable") << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:Štědrý den\n")
                                         << row("Eva|Nová|||||||||0000")
                                         << QStringList { QStringLiteral("svátek nelze přečíst, vynechán") };
    // Both dates are given along with the switches, because a reminder without its date would be
    // turned off, as the next row shows.
    QTest::newRow("switches on") << QByteArray(
        "N:Nová;Eva;;;\nBDAY:19800312\nX-RODOKAL-NAMEDAY:--1224\nX-RODOKAL-REMIND-BIRTHDAY:1\n"
        "X-RODOKAL-REMIND-NAMEDAY:1\nX-RODOKAL-BIRTHDAY-REMINDED:1\nX-RODOKAL-NAMEDAY-REMINDED:1\n")
                                 << row("Eva|Nová|12.3.1980|24.12.|||||||1111") << QStringList();
    // Both switches are dropped without a message: the list of changes stays empty.
    QTest::newRow("a reminder without its date stays off, as in the dialog")
        << QByteArray("N:Nová;Eva;;;\nX-RODOKAL-REMIND-BIRTHDAY:1\nX-RODOKAL-REMIND-NAMEDAY:1\n")
        << row("Eva|Nová|||||||||0000") << QStringList();
    // Only the value 1 switches on. Any other text, such as "ano", counts as off and is not
    // reported.
    QTest::newRow("switches other than 1 are off")
        << QByteArray("N:Nová;Eva;;;\nBDAY:19800312\nX-RODOKAL-REMIND-BIRTHDAY:ano\n")
        << row("Eva|Nová|12.3.1980||||||||0000") << QStringList();

    // Address, numbers, e-mail.
    QTest::newRow("first ADR") << QByteArray(
        "N:Nová;Eva;;;\nADR:;;Dlouhá 1;Praha;;110 00;ČR\nADR:;;Krátká 2;Brno;;602 00;\n")
                               << row("Eva|Nová|||Dlouhá 1|Praha|110 00||||0000") << QStringList();
    // The preferred address replaces the earlier one as a whole. Street, town and post code come
    // from the same ADR and are not mixed from two.
    QTest::newRow("preferred ADR, 3.0 style")
        << QByteArray("N:Nová;Eva;;;\nADR:;;Dlouhá 1;Praha;;110 00;\nADR;TYPE=home,pref:;;Krátká 2;Brno;;602 00;\n")
        << row("Eva|Nová|||Krátká 2|Brno|602 00||||0000") << QStringList();
    // An escaped line break inside the street becomes a comma and a blank, so the street fits on
    // one line.
    QTest::newRow("address in several lines") << QByteArray("N:Nová;Eva;;;\nADR:;;Dlouhá 1\\nvchod B;Praha;;;\n")
                                              << row("Eva|Nová|||Dlouhá 1, vchod B|Praha|||||0000") << QStringList();
    // A lower PREF is stronger, so PREF=1 beats PREF=2, and both beat the address without PREF
    // although that one comes first.
    QTest::newRow("most preferred EMAIL, 4.0 style")
        << QByteArray("N:Nová;Eva;;;\nEMAIL:a@example.cz\nEMAIL;PREF=2:b@example.cz\nEMAIL;PREF=1:c@example.cz\n")
        << row("Eva|Nová||||||||c@example.cz|0000") << QStringList();
    QTest::newRow("first EMAIL") << QByteArray("N:Nová;Eva;;;\nEMAIL:a@example.cz\nEMAIL:b@example.cz\n")
                                 << row("Eva|Nová||||||||a@example.cz|0000") << QStringList();
    // The record has one phone and one mobile. 222 goes to the mobile by its type, 111 is the
    // first of the others, and 333 finds no place in the record.
    QTest::newRow("cell to mobile, first other to phone")
        << QByteArray("N:Nová;Eva;;;\nTEL;TYPE=home:111\nTEL;TYPE=cell:222\nTEL;TYPE=work:333\n")
        << row("Eva|Nová||||||111|222||0000") << QStringList();
    QTest::newRow("preferred mobile") << QByteArray("N:Nová;Eva;;;\nTEL;TYPE=cell:222\nTEL;TYPE=cell,pref:444\n")
                                      << row("Eva|Nová|||||||444||0000") << QStringList();
    // The fax and the pager are passed over although they come first, so the phone is 333 and not
    // 111.
    QTest::newRow("fax and pager are no phone")
        << QByteArray("N:Nová;Eva;;;\nTEL;TYPE=fax:111\nTEL;TYPE=pager:222\nTEL;TYPE=voice:333\n")
        << row("Eva|Nová||||||333|||0000") << QStringList();
    // The "tel:" scheme is removed, while the hyphens of the number are kept as written.
    QTest::newRow("telephone as a URI") << QByteArray("N:Nová;Eva;;;\nTEL;VALUE=uri;TYPE=cell:tel:+420-603-123-456\n")
                                        << row("Eva|Nová|||||||+420-603-123-456||0000") << QStringList();
    // The group prefix ties a label to its number: item1 holds 555 and the label Mobile, item2
    // holds 666 and Home. Neither TEL has a TYPE, so the label alone decides.
    QTest::newRow("mobile by Apple's label")
        << QByteArray("N:Nová;Eva;;;\nitem1.TEL:555\nitem1.X-ABLabel:_$!<Mobile>!$_\nitem2.TEL:666\n"
                      "item2.X-ABLabel:_$!<Home>!$_\n")
        << row("Eva|Nová||||||666|555||0000") << QStringList();

    // Texts made storable.
    QTest::newRow("character replaced by its base letter")
        << QByteArray("N:Ñúñez;José;;;\n") << row("José|Núnez|||||||||0000")
        << QStringList { QStringLiteral("v poli Příjmení nahrazeny znaky, které nelze uložit") };
    // A field the person dialog would refuse is left out, the person stays.
    QTest::newRow("e-mail without @") << QByteArray("N:Nová;Eva;;;\nEMAIL:eva.example.cz\nTEL:1\n")
                                      << row("Eva|Nová||||||1|||0000")
                                      << QStringList { QStringLiteral(
                                             "pole E-mail vynecháno (chybná e-mailová adresa)") };
    // One day after the working date. The field is left out and the person is still imported.
    QTest::newRow("date of birth after the working date")
        << QByteArray("N:Nová;Eva;;;\nBDAY:20261215\n") << row("Eva|Nová|||||||||0000")
        << QStringList { QStringLiteral(
               "pole Datum narození vynecháno (zadané datum narození se vztahuje k budoucnosti)") };
    // This date can be read, but the record uses the same day for "no date", so storing it would
    // silently lose the birthday. It is reported instead.
    QTest::newRow("the day that means no date")
        << QByteArray("N:Nová;Eva;;;\nBDAY:18991230\n") << row("Eva|Nová|||||||||0000")
        << QStringList { QStringLiteral("pole Datum narození vynecháno (chybně zadané datum narození)") };
    // Without a year the name day would go to 1900, which has no 29 February, so the field is left
    // out.
    QTest::newRow("name day 29 February without a year")
        << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:--0229\n") << row("Eva|Nová|||||||||0000")
        << QStringList { QStringLiteral("pole Svátek vynecháno (chybně zadané datum svátku)") };
    // The message names only the family name, the one field that had to be transcribed; the given
    // name and the town pass unchanged.
    QTest::newRow("CJK family name") << QByteArray("N:山田;Eva;;;\nADR:;;;Praha;;;\n")
                                     << row("Eva|shan tián||||Praha|||||0000")
                                     << QStringList { QStringLiteral("pole Příjmení přepsáno do latinky") };
    // =00 decodes to a zero character, which is removed, and =C3=A1 is "á" in UTF-8. The message
    // about the changed text comes before the one about the omitted field.
    QTest::newRow("zero character and a bad e-mail")
        << QByteArray("N;ENCODING=QUOTED-PRINTABLE:Nov=00=C3=A1;Eva;;;\nEMAIL:x\n") << row("Eva|Nová|||||||||0000")
        << QStringList { QStringLiteral("z pole Příjmení odstraněny řídicí znaky"),
               QStringLiteral("pole E-mail vynecháno (chybná e-mailová adresa)") };
    // Only the control characters go: without its ESC, "[2J" is plain text and stays. The tab
    // becomes a blank, so "Eva" and "Marie" do not run together. The messages list the given name
    // first although N starts with the family name.
    QTest::newRow("terminal controls in the name")
        << QByteArray("N:Nov\x1b[2Já\x07;Eva\tMarie\x7f\xc2\x9b;;;\n") << row("Eva Marie|Nov[2Já|||||||||0000")
        << QStringList { QStringLiteral("z pole Jméno odstraněny řídicí znaky"),
               QStringLiteral("z pole Příjmení odstraněny řídicí znaky") };
    // The limit applies to the text after unescaping, where "\," is one character. The result ends
    // within the word "hřiště", exactly 50 characters in.
    QTest::newRow("long text cut") << QByteArray(
        "N:Nová;Eva;;;\nADR:;;;Velké Losiny u Šumperka\\, část obce Maršíkov\\, u hřiště;;;\n")
                                   << row("Eva|Nová||||Velké Losiny u Šumperka, část obce Maršíkov, u hři|||||0000")
                                   << QStringList { QStringLiteral("pole Město/obec zkráceno na 50 znaků") };
}

void tst_PersonCard::recordFromCard()
{
    QFETCH(QByteArray, properties);
    QFETCH(QString, row);
    QFETCH(QStringList, changes);

    const ImportedCard imported = ::recordFromCard(card(properties), workingDate);
    // Must come before the record is dereferenced below; on failure it prints why the card was
    // refused.
    QVERIFY2(imported.record, qPrintable(imported.refusal));
    QCOMPARE(recordRow(*imported.record), row);
    // An imported person is new, so the record carries no id of its own yet.
    QCOMPARE(imported.record->id, 0);
    QCOMPARE(imported.changes, changes);
}

void tst_PersonCard::refusedCard_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");

    // Neither a note nor a date of birth can stand in for a name, so the card is refused and there
    // is no name to report either.
    QTest::newRow("nothing that names anyone") << QByteArray("NOTE:Zavolat\nBDAY:19800312\n") << "" << emptyNameMessage;
}

void tst_PersonCard::refusedCard()
{
    QFETCH(QByteArray, properties);
    QFETCH(QString, name);
    QFETCH(QString, refusal);

    const ImportedCard imported = ::recordFromCard(card(properties), workingDate);
    QVERIFY(!imported.record);
    QCOMPARE(imported.name, name);
    QCOMPARE(imported.refusal, refusal);
}

void tst_PersonCard::cardFromRecord_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<QByteArray>("card");

    // Semicolons and commas inside a value are escaped, while the semicolons between components
    // are not. FN joins the first and last name, and the name day goes out without a year as
    // --0624.
    QTest::newRow("every field") << recordOf({ .firstName = QStringLiteral("Jan"),
        .lastName = QStringLiteral("Novák; ml."),
        .birthDate = QStringLiteral("12.3.1980"),
        .nameDay = QStringLiteral("24.6."),
        .street = QStringLiteral("Dlouhá 5, vchod B"),
        .town = QStringLiteral("Žďár nad Sázavou"),
        .postCode = QStringLiteral("591 01"),
        .phone = QStringLiteral("566 123 456"),
        .mobile = QStringLiteral("603 123 456"),
        .email = QStringLiteral("jan@example.cz"),
        .remindBirthday = true,
        .remindNameDay = true })
                                 << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\n"
                                               "PRODID:-//Rodokal//Rodokal 1.0//CS\r\n"
                                               "FN:Jan Novák\\; ml.\r\n"
                                               "N:Novák\\; ml.;Jan;;;\r\n"
                                               "BDAY:19800312\r\n"
                                               "X-RODOKAL-NAMEDAY:--0624\r\n"
                                               "ADR;TYPE=home:;;Dlouhá 5\\, vchod B;Žďár nad Sázavou;;591 01;\r\n"
                                               "TEL;TYPE=cell:603 123 456\r\n"
                                               "TEL;TYPE=voice:566 123 456\r\n"
                                               "EMAIL:jan@example.cz\r\n"
                                               "X-RODOKAL-REMIND-BIRTHDAY:1\r\n"
                                               "X-RODOKAL-REMIND-NAMEDAY:1\r\n"
                                               "END:VCARD\r\n");
    // The year 850 is written with four digits, 08500105. Fields that are empty, such as the
    // address and the numbers, produce no line at all.
    Record dismissed = recordOf({ .firstName = QStringLiteral("Eva"),
        .birthDate = QStringLiteral("5.1.0850"),
        .nameDay = QStringLiteral("29.2.2024") });
    // The reminded flags are written on their own account: both reminders are off in this record
    // and give no REMIND lines, yet the two REMINDED lines appear.
    dismissed.birthdayReminded = 1;
    dismissed.nameDayReminded = 1;
    QTest::newRow("name day with its year, dismissed flags, an old year")
        << dismissed
        << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\n"
                      "PRODID:-//Rodokal//Rodokal 1.0//CS\r\n"
                      "FN:Eva\r\n"
                      "N:;Eva;;;\r\n"
                      "BDAY:08500105\r\n"
                      "X-RODOKAL-NAMEDAY:20240229\r\n"
                      "X-RODOKAL-BIRTHDAY-REMINDED:1\r\n"
                      "X-RODOKAL-NAMEDAY-REMINDED:1\r\n"
                      "END:VCARD\r\n");
}

void tst_PersonCard::cardFromRecord()
{
    QFETCH(Record, record);
    QFETCH(QByteArray, card);

    const QByteArray written = vCardsFromRecords({ record }, {});
    QCOMPARE(withoutUid(written), card);
    // The CRLF in front makes sure that UID starts a line of its own. Its value is not compared
    // here.
    QVERIFY(written.contains("\r\nUID:urn:uuid:"));
}

// The identifier is derived from the person's name and date of birth and a word for the purpose.
// It must not depend on where the record is stored or on details that change freely, or a repeated
// export would look like another person.
void tst_PersonCard::uidFollowsTheIdentity()
{
    const Record jan = recordOf({ .firstName = QStringLiteral("Jan"),
                                    .lastName = QStringLiteral("Novák"),
                                    .birthDate = QStringLiteral("12.3.1980") },
        1);
    // Differs from jan in the id, the street and the reminder, none of which may influence the
    // identifier.
    Record moved = jan;
    moved.id = 7;
    setFieldText(u"Jiná 5", moved.street);
    moved.remindBirthday = 1;
    Record otherDate = jan;
    // One day's difference in the date of birth is already another person.
    otherDate.birthDate = makeDate(1980, 3, 13).toStored();
    Record otherName = jan;
    setFieldText(u"Jana", otherName.firstName);

    const QUuid uid = personUuid(jan, u"narozeniny");
    // A SHA-1 UUID is computed from its input and not at random, so equal input gives the same
    // value in a later run too.
    QCOMPARE(uid.version(), QUuid::Sha1);
    QCOMPARE(personUuid(moved, u"narozeniny"), uid);
    QVERIFY(personUuid(otherDate, u"narozeniny") != uid);
    QVERIFY(personUuid(otherName, u"narozeniny") != uid);
    // The same person gets a different identifier for the name day than for the birthday, so the
    // two do not collide.
    QVERIFY(personUuid(jan, u"svátek") != uid);
}

void tst_PersonCard::yearLessBirthday_data()
{
    QTest::addColumn<VCardWriter::Version>("version");
    QTest::addColumn<QByteArray>("line");

    // Version 4.0 has a form for a date without a year. Version 3.0 gets the full date in 1604
    // with a parameter saying that this year is to be omitted. The CRLF on both sides makes the
    // test match whole lines.
    QTest::newRow("4.0") << VCardWriter::Version::Version40 << QByteArray("\r\nBDAY:--1224\r\n");
    QTest::newRow("3.0") << VCardWriter::Version::Version30
                         << QByteArray("\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-12-24\r\n");
}

// Written so that the phone's address book shows the day and no age, and read
// back as the same day of the unknown year.
void tst_PersonCard::yearLessBirthday()
{
    QFETCH(VCardWriter::Version, version);
    QFETCH(QByteArray, line);

    Record record = recordOf({ .firstName = QStringLiteral("Eva"), .remindBirthday = true });
    // The unknown year is stored as an ordinary date; the 3.0 row shows that it is 1604.
    record.birthDate = makeDate(unknownBirthYear, 12, 24).toStored();
    record.remindBirthday = 1;
    const QByteArray text = vCardsFromRecords({ record }, {}, version);
    QVERIFY2(text.contains(line), text.constData());

    const ImportedCard imported = ::recordFromCard(VCardReader().read(text).value(0), workingDate);
    QVERIFY(imported.record);
    QCOMPARE(recordRow(*imported.record), row("Eva||24.12.||||||||1000"));
}

// The import keeps the card whole in its own version, and knows it again.
void tst_PersonCard::keptCard()
{
    // The test reads the shared sample card, which has more properties than a record can hold.
    const VCard card = VCardReader().read(richCard).value(0);
    const ImportedCard imported = ::recordFromCard(card, workingDate);
    QVERIFY(imported.record);
    // The record takes only what it has fields for. The middle name, the title and the country
    // have no place in this row and survive in the kept card alone.
    QCOMPARE(recordRow(*imported.record),
        row("Jana|Nováková|24.12.||Dlouhá 5|Praha|110 00|+420 222 111 000|+420 603 111 222|jana@example.cz|0000"));
    QCOMPARE(imported.uid, QStringLiteral("4B2F1C3D-0000-4000-8000-000000000001"));
    QCOMPARE(imported.card, written(card, VCardWriter::Version::Version30));
    // Reading the kept card back gives the same properties as the source, so keeping it loses
    // nothing.
    QCOMPARE(VCardReader().read(imported.card).value(0).properties, card.properties);

    // A later copy of the same card from the phone differs in REV and PRODID only.
    QByteArray later = richCard;
    later.replace("REV:20240101T000000Z", "REV:20261201T080000Z").replace("iPhone OS 17.0", "iPhone OS 18.2");
    const ImportedCard again = ::recordFromCard(VCardReader().read(later).value(0), workingDate);
    // The length is checked too, because two empty hashes would also compare equal.
    QCOMPARE(again.contentHash.size(), 20);
    QCOMPARE(again.contentHash, imported.contentHash);
    QByteArray other = richCard;
    // The record has no field for TITLE, but a change there must still alter the hash, or the
    // newer card would pass for the known one.
    other.replace("TITLE:Vedoucí", "TITLE:Majitelka");
    QVERIFY(::recordFromCard(VCardReader().read(other).value(0), workingDate).contentHash != imported.contentHash);
}

using LineChanges = QList<std::pair<QByteArray, QByteArray>>;

void tst_PersonCard::mergedCard_data()
{
    QTest::addColumn<VCardWriter::Version>("version");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("revised");
    // Each line of the kept card, as the export writes it, that changes into
    // another (empty: removed); a line for nothing is added before END.
    QTest::addColumn<LineChanges>("changes");

    // Each row expects this swap, even the unchanged one: the export puts its own PRODID in place
    // of the one that came with the card.
    const QByteArray ours = "PRODID:-//Rodokal//Rodokal 1.0//CS";
    const QByteArray theirs = "PRODID:-//Apple Inc.//iPhone OS 17.0//EN";
    const QByteArray newRevision = "REV:20261214T101500Z";
    const QByteArray oldRevision = "REV:20240101T000000Z";
    // Each case runs in both versions, so the merge is also checked where the 3.0 card goes out as
    // 4.0.
    for (const auto version : { VCardWriter::Version::Version30, VCardWriter::Version::Version40 }) {
        const char* v = version == VCardWriter::Version::Version30 ? "3.0" : "4.0";
        // The birthday without a year is the one line in these rows whose form depends on the
        // version.
        const QByteArray birthday
            = version == VCardWriter::Version::Version30 ? "BDAY;X-APPLE-OMIT-YEAR=1604:1604-12-24" : "BDAY:--1224";
        QTest::addRow("%s unchanged", v) << version << QString() << QString() << false
                                         << LineChanges { { theirs, ours } };
        // The types of the TEL line stay as they came and only the number changes. REV moves to
        // the new time because this row passes a revision.
        QTest::addRow("%s phone changed", v)
            << version << "phone"
            << "+420 222 999 888" << true
            << LineChanges { { theirs, ours },
                   { "TEL;TYPE=WORK,VOICE:+420 222 111 000", "TEL;TYPE=WORK,VOICE:+420 222 999 888" },
                   { oldRevision, newRevision } };
        // An emptied field removes its whole property and does not leave a TEL without a number.
        QTest::addRow("%s mobile emptied", v)
            << version << "mobile"
            << "" << true
            << LineChanges { { theirs, ours }, { "TEL;TYPE=CELL,VOICE,pref:+420 603 111 222", "" },
                   { oldRevision, newRevision } };
        // No revision is given here, so REV keeps its old value although the card has changed.
        QTest::addRow("%s e-mail changed", v)
            << version << "email"
            << "jana@novak.cz" << false
            << LineChanges { { theirs, ours },
                   { "EMAIL;TYPE=INTERNET,HOME:jana@example.cz", "EMAIL;TYPE=INTERNET,HOME:jana@novak.cz" } };
        // Only the third component after the flat and the street changes; the flat, the post code
        // and the country stay.
        QTest::addRow("%s town changed", v) << version << "town"
                                            << "Brno" << false
                                            << LineChanges { { theirs, ours },
                                                   { "ADR;TYPE=HOME:;Byt 3;Dlouhá 5;Praha;;110 00;Česká republika",
                                                       "ADR;TYPE=HOME:;Byt 3;Dlouhá 5;Brno;;110 00;Česká republika" } };
        // With a real year both versions use the same plain form, and the parameter for the
        // omitted year disappears.
        QTest::addRow("%s birthday given a year", v)
            << version << "birthDate"
            << "24.12.1980" << false << LineChanges { { theirs, ours }, { birthday, "BDAY:19801224" } };
        // The kept card has no name day to replace, so the empty first part marks a line that is
        // added before END.
        QTest::addRow("%s name day added", v)
            << version << "nameDay"
            << "24.6." << false << LineChanges { { theirs, ours }, { "", "X-RODOKAL-NAMEDAY:--0624" } };
        // N keeps the middle name and the title, as only its family name is replaced. FN is built
        // anew from the record's two names, so "Ing." and "Marie" vanish from it.
        QTest::addRow("%s renamed", v) << version << "lastName"
                                       << "Dvořáková" << false
                                       << LineChanges { { theirs, ours },
                                              { "N:Nováková;Jana;Marie;Ing.;", "N:Dvořáková;Jana;Marie;Ing.;" },
                                              { "FN:Ing. Jana Marie Nováková", "FN:Jana Dvořáková" } };
    }
}

// A person whose card came from elsewhere goes out with all of it; only what
// was changed in Rodokal differs, in the property it was taken from.
void tst_PersonCard::mergedCard()
{
    QFETCH(VCardWriter::Version, version);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, revised);
    QFETCH(LineChanges, changes);

    const ImportedCard imported = ::recordFromCard(VCardReader().read(richCard).value(0), workingDate);
    QVERIFY(imported.record);
    // The edit goes through PersonDetails and back into the record. The unchanged row takes the
    // same way, which shows that the round trip alone alters nothing in the card.
    PersonDetails details = detailsFromRecord(*imported.record);
    if (!field.isEmpty())
        *detailsField(details, field) = value;
    Record record = *imported.record;
    detailsToRecord(details, record);
    // The card's own names travel along with the kept card. An invalid QDateTime means that there
    // is no revision to write, so REV stays as it was.
    const PersonCardInfo info { imported.uid, imported.card, imported.firstName, imported.lastName,
        revised ? revision : QDateTime() };

    // The expected card is the kept one with the listed lines replaced, so a change in any other
    // line fails the comparison.
    QByteArray expected = keptAs(imported.card, version);
    for (const auto& [before, after] : changes) {
        if (before.isEmpty()) {
            expected.replace("END:VCARD\r\n", after + "\r\nEND:VCARD\r\n");
            continue;
        }
        // replace() does nothing when the text is absent, so a mistyped line has to be caught
        // here. The LF in front ties the match to a line start, so "N:" cannot match inside
        // another property.
        QVERIFY2(expected.contains("\n" + before + "\r\n"), before.constData());
        // A removed line leaves the LF that was matched in front of it: "A\r\nB\r\nC" without B
        // becomes "A\r\nC".
        expected.replace("\n" + before + "\r\n", after.isEmpty() ? QByteArray("\n") : "\n" + after + "\r\n");
    }
    const QByteArray exported = written(::cardFromRecord(record, info), version);
    QCOMPARE(exported, expected);
    // What was exported imports as the record it came from.
    const ImportedCard back = ::recordFromCard(VCardReader().read(exported).value(0), workingDate);
    QVERIFY(back.record);
    QCOMPARE(recordRow(*back.record), recordRow(record));
}

// A card an earlier version exported comes back with the name day as it is written now.
void tst_PersonCard::earlierNameDayWrittenAsOurs()
{
    const ImportedCard imported = ::recordFromCard(card("FN:Eva\nN:;Eva;;;\nX-NAMEDAY:--0624\n"), workingDate);
    QVERIFY(imported.record);
    // The info has no original names and no revision, so the names come from the record and the
    // export gets no REV.
    const PersonCardInfo info { QStringLiteral("urn:uuid:1"), imported.card, {}, {}, {} };
    const QByteArray exported = written(::cardFromRecord(*imported.record, info), VCardWriter::Version::Version40);
    // The card came without PRODID and UID. The first is added after VERSION, the second is taken
    // from the info and goes last.
    QCOMPARE(exported,
        QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:-//Rodokal//Rodokal 1.0//CS\r\nFN:Eva\r\nN:;Eva;;;\r\n"
                   "X-RODOKAL-NAMEDAY:--0624\r\nUID:urn:uuid:1\r\nEND:VCARD\r\n"));
}

void tst_PersonCard::originalScriptNames_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("family");

    // Only the family name needs replacing here, as é exists in Windows-1250 and ñ does not.
    QTest::newRow("a letter Windows-1250 lacks") << QStringLiteral("José") << QStringLiteral("Ñúñez");
    QTest::newRow("Vietnamese") << QStringLiteral("Thị Ánh") << QStringLiteral("Nguyễn");
    QTest::newRow("Cyrillic") << QStringLiteral("Пётр") << QStringLiteral("Чайковский");
    // A single name checks that the empty family name stays empty on the way out.
    QTest::newRow("Greek") << QStringLiteral("Σωκράτης") << QString();
}

// The record holds what it can store; the card goes out with the name as the
// person writes it, until someone renames the person in Rodokal.
void tst_PersonCard::originalScriptNames()
{
    QFETCH(QString, given);
    QFETCH(QString, family);
    // Rows whose script is still not storable after transcription are skipped, because the
    // comparisons below need a text the record can hold.
    if (!isStorable(storableText(given).text) || !isStorable(storableText(family).text))
        QSKIP("storableText does not transcribe this script yet");

    // trimmed() removes the blank left at the end of FN when there is no family name.
    const QByteArray text = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:" + (given + u' ' + family).trimmed().toUtf8()
        + "\r\nN:" + family.toUtf8() + ";" + given.toUtf8() + ";;;\r\nEND:VCARD\r\n";
    const ImportedCard imported = ::recordFromCard(VCardReader().read(text).value(0), workingDate);
    QVERIFY2(imported.record, qPrintable(imported.refusal));
    // Two forms of the name come out of the import: the record has the transcribed one, and
    // imported.firstName and lastName keep the original for the export.
    QCOMPARE(fieldText(imported.record->firstName), storableText(given).text);
    QCOMPARE(fieldText(imported.record->lastName), storableText(family).text);
    QCOMPARE(imported.firstName, given);
    QCOMPARE(imported.lastName, family);

    // Without the card kept, and with it.
    for (const QByteArray& kept : { QByteArray(), imported.card }) {
        // With an empty kept card the original names can come only from the info, so both ways of
        // restoring them are covered.
        const PersonCardInfo info { imported.uid, kept, imported.firstName, imported.lastName, {} };
        const VCard card = ::cardFromRecord(*imported.record, info);
        // In N, component 0 is the family name and component 1 the given name.
        QCOMPARE(card.find(u"N")->component(1), given);
        QCOMPARE(card.find(u"N")->component(0), family);

        // Only the first name is edited. The last name in the record is still the transcription of
        // the original, so the card keeps it in its own script.
        Record renamed = *imported.record;
        setFieldText(u"Petr", renamed.firstName);
        const VCard renamedCard = ::cardFromRecord(renamed, info);
        QCOMPARE(renamedCard.find(u"N")->component(1), QStringLiteral("Petr"));
        QCOMPARE(renamedCard.find(u"N")->component(0), family);
        // FN follows the rename and may mix scripts, as in "Petr Чайковский". Without a family
        // name the trailing blank is trimmed to leave "Petr".
        QCOMPARE(renamedCard.find(u"FN")->value, (QStringLiteral("Petr ") + family).trimmed());
    }
}

// A film as a contact's picture neither fills the memory nor the record file.
void tst_PersonCard::oversizedCard()
{
    // The photo alone is as long as the limit for a card, so the remaining lines take the card
    // over it.
    const QByteArray photo(VCardReader::maxCardBytes, 'A');
    const QByteArray text
        = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan Novák\r\nTEL:123\r\nPHOTO;ENCODING=b;TYPE=JPEG:" + photo
        + "\r\nN:Novák;Jan;;;\r\nNOTE:po fotce\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Eva\r\nEND:VCARD\r\n";
    const QList<VCard> cards = VCardReader().read(text);
    // The second card must still be found, so the reader has to go on after the oversized one.
    QCOMPARE(cards.size(), 2);
    QVERIFY(cards[0].oversized);
    QStringList names;
    for (const VCardProperty& property : cards[0].properties)
        names.append(property.name);
    // Of the oversized card only the properties that name the person are left, FN before the photo
    // and N after it. TEL and NOTE are dropped, wherever they stand.
    QCOMPARE(names, (QStringList { QStringLiteral("FN"), QStringLiteral("N") }));
    QVERIFY(!cards[1].oversized);

    // A name is not enough here: the card is refused for its size, and the name only tells the
    // user which card it was.
    const ImportedCard imported = ::recordFromCard(cards[0], workingDate);
    QVERIFY(!imported.record);
    QCOMPARE(imported.name, QStringLiteral("Jan Novák"));
    QCOMPARE(imported.refusal, QStringLiteral("Vizitka je větší než 10 MB."));
    // None of the oversized card is handed on for keeping.
    QVERIFY(imported.card.isEmpty());
}

QTEST_APPLESS_MAIN(tst_PersonCard)
#include "tst_personcard.moc"
