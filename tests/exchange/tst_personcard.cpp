#include "calendar/date.h"
#include "editing/detailscheck.h"
#include "exchange/personcard.h"
#include "exchange/personexport.h"
#include "exchange/vcardreader.h"
#include "recordtable.h"

#include <QTest>

namespace {
const Day workingDate = makeDate(2026, 12, 14);

VCard card(const QByteArray& properties)
{
    QByteArray text = "BEGIN:VCARD\r\nVERSION:4.0\r\n" + properties;
    text.replace("\n", "\r\n");
    text.replace("\r\r\n", "\r\n");
    const QList<VCard> cards = VCardReader().read(text + "END:VCARD\r\n");
    if (cards.size() != 1)
        qFatal("the test card is not one card");
    return cards.first();
}

QString row(const char* text)
{
    return QString::fromUtf8(text);
}

// Everything but the UID, which has a test of its own.
QByteArray withoutUid(QByteArray text)
{
    const qsizetype start = text.indexOf("UID:");
    return start < 0 ? text : text.remove(start, text.indexOf("\r\n", start) + 2 - start);
}
} // namespace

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
};

void tst_PersonCard::recordFromCard_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("changes");

    const QString noYear = QStringLiteral("narozeniny bez roku, datum narození vynecháno");
    const QString unreadableDate = QStringLiteral("datum narození nelze přečíst, vynecháno");

    // Names.
    QTest::newRow("N") << QByteArray("FN:Honza Novák\nN:Novák;Jan;Petr;Ing.;\n") << row("Jan|Novák|||||||||0000")
                       << QStringList();
    QTest::newRow("FN cut at its last blank when N is empty")
        << QByteArray("FN: Karel Hynek  Mácha \nN:;;;;\n") << row("Karel Hynek|Mácha|||||||||0000") << QStringList();
    QTest::newRow("FN of one word is the given name")
        << QByteArray("FN:Babička\n") << row("Babička||||||||||0000") << QStringList();
    QTest::newRow("given name only") << QByteArray("N:;Ignác;;;\nFN:Praděd Ignác\n") << row("Ignác||||||||||0000")
                                     << QStringList();

    // Dates of birth.
    QTest::newRow("BDAY extended") << QByteArray("N:Nová;Eva;;;\nBDAY:1980-03-12\n")
                                   << row("Eva|Nová|12.3.1980||||||||0000") << QStringList();
    QTest::newRow("BDAY basic") << QByteArray("N:Nová;Eva;;;\nBDAY:19800312\n") << row("Eva|Nová|12.3.1980||||||||0000")
                                << QStringList();
    QTest::newRow("BDAY date-time, date as written") << QByteArray("N:Nová;Eva;;;\nBDAY:19800312T235900-0800\n")
                                                     << row("Eva|Nová|12.3.1980||||||||0000") << QStringList();
    QTest::newRow("BDAY 29 February") << QByteArray("N:Nová;Eva;;;\nBDAY:1984-02-29\n")
                                      << row("Eva|Nová|29.2.1984||||||||0000") << QStringList();
    QTest::newRow("BDAY on the working date")
        << QByteArray("N:Nová;Eva;;;\nBDAY:20261214\n") << row("Eva|Nová|14.12.2026||||||||0000") << QStringList();
    QTest::newRow("BDAY before 1900") << QByteArray("N:Nová;Eva;;;\nBDAY:18850101\n")
                                      << row("Eva|Nová|1.1.1885||||||||0000") << QStringList();
    QTest::newRow("BDAY without a year") << QByteArray("N:Nová;Eva;;;\nBDAY:--1224\n") << row("Eva|Nová|||||||||0000")
                                         << QStringList { noYear };
    QTest::newRow("BDAY without a year, extended")
        << QByteArray("N:Nová;Eva;;;\nBDAY:--12-24\n") << row("Eva|Nová|||||||||0000") << QStringList { noYear };
    QTest::newRow("BDAY in 1604, Apple's no year")
        << QByteArray("N:Nová;Eva;;;\nBDAY:1604-08-15\n") << row("Eva|Nová|||||||||0000") << QStringList { noYear };
    QTest::newRow("BDAY as text") << QByteArray("N:Nová;Eva;;;\nBDAY;VALUE=text:jaro 1950\n")
                                  << row("Eva|Nová|||||||||0000") << QStringList { unreadableDate };
    QTest::newRow("BDAY impossible") << QByteArray("N:Nová;Eva;;;\nBDAY:19723101\n") << row("Eva|Nová|||||||||0000")
                                     << QStringList { unreadableDate };

    // Name days and the switches.
    QTest::newRow("name day") << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:--1224\n") << row("Eva|Nová||24.12.|||||||0000")
                              << QStringList();
    QTest::newRow("name day kept in 1900")
        << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:19001224\n") << row("Eva|Nová||24.12.|||||||0000") << QStringList();
    QTest::newRow("name day in a leap year")
        << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:20240229\n") << row("Eva|Nová||29.2.2024|||||||0000") << QStringList();
    QTest::newRow("name day unreadable") << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:Štědrý den\n")
                                         << row("Eva|Nová|||||||||0000")
                                         << QStringList { QStringLiteral("svátek nelze přečíst, vynechán") };
    QTest::newRow("switches on") << QByteArray(
        "N:Nová;Eva;;;\nBDAY:19800312\nX-NAMEDAY:--1224\nX-RODOKAL-REMIND-BIRTHDAY:1\n"
        "X-RODOKAL-REMIND-NAMEDAY:1\nX-RODOKAL-BIRTHDAY-REMINDED:1\nX-RODOKAL-NAMEDAY-REMINDED:1\n")
                                 << row("Eva|Nová|12.3.1980|24.12.|||||||1111") << QStringList();
    QTest::newRow("a reminder without its date stays off, as in the dialog")
        << QByteArray("N:Nová;Eva;;;\nX-RODOKAL-REMIND-BIRTHDAY:1\nX-RODOKAL-REMIND-NAMEDAY:1\n")
        << row("Eva|Nová|||||||||0000") << QStringList();
    QTest::newRow("switches other than 1 are off")
        << QByteArray("N:Nová;Eva;;;\nBDAY:19800312\nX-RODOKAL-REMIND-BIRTHDAY:ano\n")
        << row("Eva|Nová|12.3.1980||||||||0000") << QStringList();

    // Address, numbers, e-mail.
    QTest::newRow("first ADR") << QByteArray(
        "N:Nová;Eva;;;\nADR:;;Dlouhá 1;Praha;;110 00;ČR\nADR:;;Krátká 2;Brno;;602 00;\n")
                               << row("Eva|Nová|||Dlouhá 1|Praha|110 00||||0000") << QStringList();
    QTest::newRow("preferred ADR, 3.0 style")
        << QByteArray("N:Nová;Eva;;;\nADR:;;Dlouhá 1;Praha;;110 00;\nADR;TYPE=home,pref:;;Krátká 2;Brno;;602 00;\n")
        << row("Eva|Nová|||Krátká 2|Brno|602 00||||0000") << QStringList();
    QTest::newRow("address in several lines") << QByteArray("N:Nová;Eva;;;\nADR:;;Dlouhá 1\\nvchod B;Praha;;;\n")
                                              << row("Eva|Nová|||Dlouhá 1, vchod B|Praha|||||0000") << QStringList();
    QTest::newRow("most preferred EMAIL, 4.0 style")
        << QByteArray("N:Nová;Eva;;;\nEMAIL:a@example.cz\nEMAIL;PREF=2:b@example.cz\nEMAIL;PREF=1:c@example.cz\n")
        << row("Eva|Nová||||||||c@example.cz|0000") << QStringList();
    QTest::newRow("first EMAIL") << QByteArray("N:Nová;Eva;;;\nEMAIL:a@example.cz\nEMAIL:b@example.cz\n")
                                 << row("Eva|Nová||||||||a@example.cz|0000") << QStringList();
    QTest::newRow("cell to mobile, first other to phone")
        << QByteArray("N:Nová;Eva;;;\nTEL;TYPE=home:111\nTEL;TYPE=cell:222\nTEL;TYPE=work:333\n")
        << row("Eva|Nová||||||111|222||0000") << QStringList();
    QTest::newRow("preferred mobile") << QByteArray("N:Nová;Eva;;;\nTEL;TYPE=cell:222\nTEL;TYPE=cell,pref:444\n")
                                      << row("Eva|Nová|||||||444||0000") << QStringList();
    QTest::newRow("fax and pager are no phone")
        << QByteArray("N:Nová;Eva;;;\nTEL;TYPE=fax:111\nTEL;TYPE=pager:222\nTEL;TYPE=voice:333\n")
        << row("Eva|Nová||||||333|||0000") << QStringList();
    QTest::newRow("telephone as a URI") << QByteArray("N:Nová;Eva;;;\nTEL;VALUE=uri;TYPE=cell:tel:+420-603-123-456\n")
                                        << row("Eva|Nová|||||||+420-603-123-456||0000") << QStringList();
    QTest::newRow("mobile by Apple's label")
        << QByteArray("N:Nová;Eva;;;\nitem1.TEL:555\nitem1.X-ABLabel:_$!<Mobile>!$_\nitem2.TEL:666\n"
                      "item2.X-ABLabel:_$!<Home>!$_\n")
        << row("Eva|Nová||||||666|555||0000") << QStringList();

    // Texts made storable.
    QTest::newRow("character replaced by its base letter")
        << QByteArray("N:Ñúñez;José;;;\n") << row("José|Núnez|||||||||0000")
        << QStringList { QStringLiteral("v poli Příjmení nahrazeny znaky, které nelze uložit") };
    QTest::newRow("Cyrillic name transcribed")
        << QByteArray("FN:Пётр Чайковский\nN:Чайковский;Пётр;;;\n") << row("Pjotr|Čajkovskij|||||||||0000")
        << QStringList { QStringLiteral("pole Jméno přepsáno do latinky"),
               QStringLiteral("pole Příjmení přepsáno do latinky") };
    QTest::newRow("Greek town transcribed")
        << QByteArray("N:Nová;Eva;;;\nADR:;;;Αθήνα;;;\n") << row("Eva|Nová||||Athina|||||0000")
        << QStringList { QStringLiteral("pole Město/obec přepsáno do latinky") };
    QTest::newRow("CJK family name transcribed")
        << QByteArray("N:山田;Eva;;;\n") << row("Eva|shan tián|||||||||0000")
        << QStringList { QStringLiteral("pole Příjmení přepsáno do latinky") };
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
    QVERIFY2(imported.record, qPrintable(imported.refusal));
    QCOMPARE(recordRow(*imported.record), row);
    QCOMPARE(imported.record->id, 0);
    QCOMPARE(imported.changes, changes);
}

void tst_PersonCard::refusedCard_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("no given name") << QByteArray("FN:Jan Novák\nN:Novák;;;;\n") << "Jan Novák" << emptyNameMessage;
    QTest::newRow("no name at all") << QByteArray("TEL:123\n") << "" << emptyNameMessage;
    QTest::newRow("e-mail without @") << QByteArray("N:Nová;Eva;;;\nEMAIL:eva.example.cz\n") << "Eva Nová"
                                      << invalidEmailMessage;
    QTest::newRow("e-mail without a dot")
        << QByteArray("N:Nová;Eva;;;\nEMAIL:eva@localhost\n") << "Eva Nová" << invalidEmailMessage;
    QTest::newRow("date of birth after the working date")
        << QByteArray("N:Nová;Eva;;;\nBDAY:20261215\n") << "Eva Nová" << futureBirthDateMessage;
    QTest::newRow("the day that means no date")
        << QByteArray("N:Nová;Eva;;;\nBDAY:18991230\n") << "Eva Nová" << invalidBirthDateMessage;
    QTest::newRow("name day 29 February without a year")
        << QByteArray("N:Nová;Eva;;;\nX-NAMEDAY:--0229\n") << "Eva Nová" << invalidNameDayMessage;
    QTest::newRow("zero character") << QByteArray("N;ENCODING=QUOTED-PRINTABLE:Nov=00=C3=A1;Eva;;;\n")
                                    << QString::fromUtf8("Eva Nov\0á", 10)
                                    << unstorableCharacterMessage(PersonField::lastName);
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
                                               "FN:Jan Novák\\; ml.\r\n"
                                               "N:Novák\\; ml.;Jan;;;\r\n"
                                               "BDAY:19800312\r\n"
                                               "X-NAMEDAY:--0624\r\n"
                                               "ADR:;;Dlouhá 5\\, vchod B;Žďár nad Sázavou;;591 01;\r\n"
                                               "TEL;TYPE=cell:603 123 456\r\n"
                                               "TEL;TYPE=voice:566 123 456\r\n"
                                               "EMAIL:jan@example.cz\r\n"
                                               "X-RODOKAL-REMIND-BIRTHDAY:1\r\n"
                                               "X-RODOKAL-REMIND-NAMEDAY:1\r\n"
                                               "END:VCARD\r\n");
    Record dismissed = recordOf({ .firstName = QStringLiteral("Eva"),
        .birthDate = QStringLiteral("5.1.0850"),
        .nameDay = QStringLiteral("29.2.2024") });
    dismissed.birthdayReminded = 1;
    dismissed.nameDayReminded = 1;
    QTest::newRow("name day with its year, dismissed flags, an old year")
        << dismissed
        << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\n"
                      "FN:Eva\r\n"
                      "N:;Eva;;;\r\n"
                      "BDAY:08500105\r\n"
                      "X-NAMEDAY:20240229\r\n"
                      "X-RODOKAL-BIRTHDAY-REMINDED:1\r\n"
                      "X-RODOKAL-NAMEDAY-REMINDED:1\r\n"
                      "END:VCARD\r\n");
}

void tst_PersonCard::cardFromRecord()
{
    QFETCH(Record, record);
    QFETCH(QByteArray, card);

    const QByteArray written = vCardsFromRecords({ record });
    QCOMPARE(withoutUid(written), card);
    QVERIFY(written.contains("\r\nUID:urn:uuid:"));
}

void tst_PersonCard::uidFollowsTheIdentity()
{
    const Record jan = recordOf({ .firstName = QStringLiteral("Jan"),
                                    .lastName = QStringLiteral("Novák"),
                                    .birthDate = QStringLiteral("12.3.1980") },
        1);
    Record moved = jan;
    moved.id = 7;
    setFieldText(u"Jiná 5", moved.street);
    moved.remindBirthday = 1;
    Record otherDate = jan;
    otherDate.birthDate = makeDate(1980, 3, 13).toStored();
    Record otherName = jan;
    setFieldText(u"Jana", otherName.firstName);

    const QUuid uid = personUuid(jan, u"narozeniny");
    QCOMPARE(uid.version(), QUuid::Sha1);
    QCOMPARE(personUuid(moved, u"narozeniny"), uid);
    QVERIFY(personUuid(otherDate, u"narozeniny") != uid);
    QVERIFY(personUuid(otherName, u"narozeniny") != uid);
    QVERIFY(personUuid(jan, u"svátek") != uid);
}

QTEST_APPLESS_MAIN(tst_PersonCard)
#include "tst_personcard.moc"
