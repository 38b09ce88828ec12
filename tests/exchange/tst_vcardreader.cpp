/*
 * Exercises VCardReader from bytes to cards: fixtures read whole, single lines put into a small
 * card, files cut at any byte, random and outsized input, and reading from a buffer or a pipe. The
 * two device tests use readEach() and take read() of the same bytes as the reference. The other
 * tests go through read() alone and look at the cards, their properties, and the reader's count of
 * ignored lines and its truncated flag. The helpers at the top turn cards and parameters into
 * plain lists and text that are easy to compare.
 */
#include "exchange/vcardreader.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <unistd.h>

namespace {
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(EXCHANGE_FIXTURES_DIR "/") + name);
    // Ends the whole run. An empty array returned instead could pass unnoticed:
    // cardsEndingBeforeACutSurviveIt() would make one round with no cards and no END and succeed.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Parameters as one line, sorted by name: "CHARSET=UTF-8;TYPE=CELL,PREF".
QString paramText(const VCardProperty& property)
{
    QStringList params;
    for (auto param = property.params.cbegin(); param != property.params.cend(); ++param)
        params.append(param.key() + u'=' + param->join(u','));
    return params.join(u';');
}

QStringList fullNames(const QList<VCard>& cards)
{
    QStringList names;
    for (const VCard& card : cards)
        names.append(card.find(u"FN") ? card.find(u"FN")->value : QStringLiteral("<no FN>"));
    return names;
}

// Reads the literals as UTF-8. An empty literal gives an empty entry, as the component rows need
// for fields left blank.
QStringList names(const std::initializer_list<const char*>& parts)
{
    QStringList list;
    for (const char* part : parts)
        list.append(QString::fromUtf8(part));
    return list;
}

// The result points into the card's own list, so the card must outlive it. It is null when the
// name occurs fewer than occurrence + 1 times.
const VCardProperty* nthProperty(const VCard& card, const QString& name, int occurrence)
{
    for (const VCardProperty& property : card.properties) {
        // The count goes down on a matching name alone, as && stops before it otherwise. With TEL
        // and occurrence 1, the first TEL brings it to 0 and the second is returned.
        if (property.name == name && occurrence-- == 0)
            return &property;
    }
    return nullptr;
}
} // namespace

class tst_VCardReader : public QObject {
    Q_OBJECT

private slots:
    void fixtureCards_data();
    void fixtureCards();
    void fixtureProperties_data();
    void fixtureProperties();
    void photoData();
    void lineRules_data();
    void lineRules();
    void cardsEndingBeforeACutSurviveIt_data();
    void cardsEndingBeforeACutSurviveIt();
    void cardAfterBinaryGarbage();
    void hostileInput_data();
    void hostileInput();
    void deviceReadsAsMemory_data();
    void deviceReadsAsMemory();
    void pipe();
    void cardNotes_data();
    void cardNotes();
};

void tst_VCardReader::fixtureCards_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("fullNames");
    // QtTest checks the type of a value against its column, so the counts are written as
    // qsizetype(0) and not as a plain 0.
    QTest::addColumn<qsizetype>("ignoredLines");

    QTest::newRow("4.0, BOM, folded") << "bom-folded-40.vcf" << names({ "Jiří Dvořák", "Praděd Ignác" })
                                      << qsizetype(0);
    QTest::newRow("2.1 quoted-printable UTF-8") << "qp-utf8-21.vcf" << names({ "Žofie Nováková" }) << qsizetype(0);
    QTest::newRow("2.1 quoted-printable Windows-1250")
        << "qp-cp1250-21.vcf" << names({ "Oldřich Šedivý" }) << qsizetype(0);
    QTest::newRow("3.0 Windows-1250") << "cp1250-30.vcf" << names({ "Květoslava Šťastná" }) << qsizetype(0);
    QTest::newRow("3.0 ISO-8859-2 and -1")
        << "latin2-30.vcf" << names({ "Ludvík Šťovíček", "Jürgen Müller" }) << qsizetype(0);
    // Duplicates are the importer's business: the reader gives what is there.
    QTest::newRow("3.0 groups, duplicate")
        << "groups-30.vcf"
        << names({ "Tomáš Procházka", "Babička", "Пётр Ильич Чайковский", "Tomáš Procházka", "Leona Přestupná" })
        << qsizetype(0);
    // Two lines of text and a binary line before the first card, a line without
    // a colon and one of control characters in the first, a sentence and a stray
    // END between the cards.
    QTest::newRow("damaged") << "damaged.vcf" << names({ "Karel Čapek", "Josef Lada", "Božena Němcová" })
                             << qsizetype(6);
}

void tst_VCardReader::fixtureCards()
{
    QFETCH(QString, file);
    QFETCH(QStringList, fullNames);
    QFETCH(qsizetype, ignoredLines);

    VCardReader reader;
    const QList<VCard> cards = reader.read(fixture(file));
    QCOMPARE(::fullNames(cards), fullNames);
    QCOMPARE(reader.ignoredLines(), ignoredLines);
    QVERIFY(!reader.truncated());
}

void tst_VCardReader::fixtureProperties_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("components");

    // Components are left out for a property that is not split. In the rows N, ADR and ORG have
    // them, and the comparison with an empty list holds the others to having none.
    const auto row = [](const char* tag, const char* file, int card, const char* name, int occurrence,
                         const char* group, const char* params, const char* value, QStringList components = {}) {
        QTest::newRow(tag) << QString::fromUtf8(file) << card << QString::fromUtf8(name) << occurrence
                           << QString::fromUtf8(group) << QString::fromUtf8(params) << QString::fromUtf8(value)
                           << components;
    };

    // Four semicolons make five components: the empty one in the middle and the empty one at the
    // end are both kept.
    row("4.0 N", "bom-folded-40.vcf", 0, "N", 0, "", "", "Dvořák;Jiří;;Ing.;",
        names({ "Dvořák", "Jiří", "", "Ing.", "" }));
    row("4.0 BDAY without year", "bom-folded-40.vcf", 0, "BDAY", 0, "", "", "--1224");
    row("4.0 ADR escaped comma, folded", "bom-folded-40.vcf", 0, "ADR", 0, "", "TYPE=home",
        ";;Náměstí Míru 12, 2. patro;Žďár nad Sázavou;;591 01;Česká republika",
        names({ "", "", "Náměstí Míru 12, 2. patro", "Žďár nad Sázavou", "", "591 01", "Česká republika" }));
    row("4.0 NOTE folded inside a character and by a tab, escapes", "bom-folded-40.vcf", 0, "NOTE", 0, "", "",
        "Poznámka přes víc řádků\nDruhý řádek se středníkem; a čárkou, a zpětným lomítkem \\ konec.");
    // The quotes around the list do not keep it together: it gives two values. The tel: prefix
    // stays, as the reader does not interpret the value.
    row("4.0 quoted TYPE list", "bom-folded-40.vcf", 0, "TEL", 0, "", "TYPE=cell,voice;VALUE=uri",
        "tel:+420-603-123-456");
    row("4.0 BDAY as text", "bom-folded-40.vcf", 1, "BDAY", 0, "", "VALUE=text", "kolem roku 1800");
    row("4.0 N with the given name only", "bom-folded-40.vcf", 1, "N", 0, "", "", ";Ignác;;;",
        names({ "", "Ignác", "", "", "" }));

    row("2.1 N quoted-printable", "qp-utf8-21.vcf", 0, "N", 0, "", "CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE",
        "Nováková;Žofie;;;", names({ "Nováková", "Žofie", "", "", "" }));
    // A type written without TYPE= is collected under TYPE, in the order of the line.
    row("2.1 bare TEL types", "qp-utf8-21.vcf", 0, "TEL", 0, "", "TYPE=CELL,PREF", "+420 777 111 222");
    row("2.1 second TEL", "qp-utf8-21.vcf", 0, "TEL", 1, "", "TYPE=HOME,VOICE", "+420 321 765 432");
    // The bytes of one character lie on both sides of the break, so the lines have to be joined
    // before the charset is applied; decoding them one by one would spoil it.
    row("2.1 ADR soft break inside a character", "qp-utf8-21.vcf", 0, "ADR", 0, "",
        "CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE;TYPE=HOME",
        ";;Dlouhá 1234/56, vchod ze dvora;Příbram;;261 01;Česká republika",
        names({ "", "", "Dlouhá 1234/56, vchod ze dvora", "Příbram", "", "261 01", "Česká republika" }));
    // A bare QUOTED-PRINTABLE is filed under ENCODING, as if written out. The encoded CRLF becomes
    // a single line feed and the blank at the end survives.
    row("2.1 NOTE bare QUOTED-PRINTABLE, CRLF inside, soft break", "qp-utf8-21.vcf", 0, "NOTE", 0, "",
        "CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE", "První řádek\nDruhý řádek s rovnítkem = a mezerou na konci ");

    row("2.1 Windows-1250 N", "qp-cp1250-21.vcf", 0, "N", 0, "", "CHARSET=WINDOWS-1250;ENCODING=QUOTED-PRINTABLE",
        "Šedivý;Oldřich;;;", names({ "Šedivý", "Oldřich", "", "", "" }));
    row("2.1 Windows-1250 soft break", "qp-cp1250-21.vcf", 0, "ADR", 0, "",
        "CHARSET=WINDOWS-1250;ENCODING=QUOTED-PRINTABLE;TYPE=WORK", ";;Ke Hradu 5;České Budějovice;;370 01;",
        names({ "", "", "Ke Hradu 5", "České Budějovice", "", "370 01", "" }));
    // The alias decodes like WINDOWS-1250, while the parameter keeps the spelling of the file.
    row("2.1 CP1250 alias, Ť and Ž", "qp-cp1250-21.vcf", 0, "NOTE", 0, "", "CHARSET=CP1250;ENCODING=QUOTED-PRINTABLE",
        "Paní Ťápalová ze Žlutého domu");
    row("2.1 bare types in order", "qp-cp1250-21.vcf", 0, "TEL", 0, "", "TYPE=WORK,FAX", "+420 380 000 001");

    row("3.0 Windows-1250 N", "cp1250-30.vcf", 0, "N", 0, "", "CHARSET=WINDOWS-1250", "Šťastná;Květoslava;;;",
        names({ "Šťastná", "Květoslava", "", "", "" }));
    row("3.0 Windows-1250 ADR", "cp1250-30.vcf", 0, "ADR", 0, "", "CHARSET=WINDOWS-1250;TYPE=HOME",
        ";;Žižkova 7;Ústí nad Labem;;400 01;", names({ "", "", "Žižkova 7", "Ústí nad Labem", "", "400 01", "" }));
    // Dates are not judged while reading; parseVCardDate() is what turns this month 31 down.
    row("3.0 impossible BDAY kept as written", "cp1250-30.vcf", 0, "BDAY", 0, "", "", "19723101");
    row("3.0 ISO-8859-2", "latin2-30.vcf", 0, "ORG", 0, "", "CHARSET=ISO-8859-2", "Železářství Šťovíček",
        names({ "Železářství Šťovíček" }));
    row("3.0 ISO-8859-1", "latin2-30.vcf", 1, "N", 0, "", "CHARSET=ISO-8859-1", "Müller;Jürgen;;;",
        names({ "Müller", "Jürgen", "", "", "" }));
    row("3.0 LATIN1 alias", "latin2-30.vcf", 1, "FN", 0, "", "CHARSET=LATIN1", "Jürgen Müller");

    // The group is taken off the name and is what ties a TEL to its label: both carry item1.
    row("3.0 grouped TEL", "groups-30.vcf", 0, "TEL", 0, "item1", "TYPE=pref", "+420 602 000 111");
    row("3.0 label of the TEL", "groups-30.vcf", 0, "X-ABLABEL", 0, "item1", "", "_$!<Mobile>!$_");
    row("3.0 grouped EMAIL", "groups-30.vcf", 0, "EMAIL", 0, "item2", "TYPE=INTERNET", "tomas@example.cz");
    row("3.0 label of the EMAIL", "groups-30.vcf", 0, "X-ABLABEL", 1, "item2", "", "soukromý");
    row("3.0 BDAY in the year 1604", "groups-30.vcf", 0, "BDAY", 0, "", "VALUE=date", "1604-08-15");
    // Decoded bytes go to binary and leave value empty; photoData() looks at them.
    row("3.0 photo has no text", "groups-30.vcf", 0, "PHOTO", 0, "", "ENCODING=b;TYPE=JPEG", "");
    row("3.0 Cyrillic", "groups-30.vcf", 2, "N", 0, "", "", "Чайковский;Пётр;Ильич;;",
        names({ "Чайковский", "Пётр", "Ильич", "", "" }));
    row("3.0 29 February", "groups-30.vcf", 4, "BDAY", 0, "", "", "1984-02-29");

    row("lower-case names", "damaged.vcf", 0, "FN", 0, "", "", "Karel Čapek");
    row("card cut short by the next", "damaged.vcf", 1, "FN", 0, "", "", "Josef Lada");
    row("card without END at the end", "damaged.vcf", 2, "NOTE", 0, "", "", "bez konce");
}

void tst_VCardReader::fixtureProperties()
{
    QFETCH(QString, file);
    QFETCH(int, card);
    QFETCH(QString, name);
    QFETCH(int, occurrence);

    VCardReader reader;
    const QList<VCard> cards = reader.read(fixture(file));
    // QVERIFY returns from the slot on failure, which keeps the index and the pointer below from
    // being used when they are not valid.
    QVERIFY(card < cards.size());
    const VCardProperty* property = nthProperty(cards[card], name, occurrence);
    QVERIFY(property);
    QTEST(property->group, "group");
    QTEST(paramText(*property), "params");
    QTEST(property->value, "value");
    QTEST(property->components, "components");
}

void tst_VCardReader::photoData()
{
    const QList<VCard> cards = VCardReader().read(fixture(QStringLiteral("groups-30.vcf")));
    const VCardProperty* photo = cards.value(0).find(u"PHOTO");
    QVERIFY(photo);
    // The base64 ran over three folded lines; a JPEG starts with FF D8.
    QVERIFY(photo->binary.startsWith("\xFF\xD8\xFF\xE0"));
    // 156 bytes are 208 base64 characters without padding, so characters lost or added at a fold
    // would change the size.
    QCOMPARE(photo->binary.size(), 156);
}

void tst_VCardReader::lineRules_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("value");

    // The line is given as bytes so that a row can hold invalid UTF-8 or Windows-1250. It has to
    // end its own line, because lineRules() puts END directly after it.
    const auto row = [](const char* tag, const QByteArray& line, const char* name, const char* params,
                         const char* value, const char* version = "3.0") {
        QTest::newRow(tag) << line << QString::fromLatin1(version) << QString::fromLatin1(name)
                           << QString::fromUtf8(params) << QString::fromUtf8(value);
    };

    row("LF", "NOTE:a\nX:b\n", "NOTE", "", "a");
    // X:b makes a missed line end visible: the value would run on to it.
    row("CR alone ends a line", "NOTE:a\rX:b\r", "NOTE", "", "a");
    row("fold by space drops one space", "NOTE:ab\r\n  cd\r\n", "NOTE", "", "ab cd");
    row("fold by tab", "NOTE:ab\n\tcd\n", "NOTE", "", "abcd");
    // Folds are undone before the line is split into name, parameters and value, so LANG=c and s
    // meet again.
    row("fold inside the parameters", "NOTE;LANG=c\r\n s:ab\r\n", "NOTE", "LANG=cs", "ab");
    row("escapes", "NOTE:a\\,b\\;c\\\\d\\ne\\Nf\\:g\n", "NOTE", "", "a,b;c\\d\ne\nf:g");
    row("unknown escape kept", "NOTE:C:\\temp\\x\n", "NOTE", "", "C:\\temp\\x");
    row("backslash at the end kept", "NOTE:a\\\n", "NOTE", "", "a\\");
    row("name in lower case", "note:a\n", "NOTE", "", "a");
    row("parameter name in lower case", "TEL;type=cell:1\n", "TEL", "TYPE=cell", "1");
    row("repeated parameter collects", "TEL;TYPE=cell;TYPE=pref:1\n", "TEL", "TYPE=cell,pref", "1");
    // A colon between quotes does not start the value; the quotes themselves are removed.
    row("quoted colon in a parameter", "ADR;LABEL=\"Dlouhá 1: Praha\":;;x\n", "ADR", "LABEL=Dlouhá 1: Praha", ";;x");
    // With no closing quote the quote counts as an ordinary character, and the first colon ends
    // the parameters.
    row("unbalanced quote", "NOTE;X=\"a:b\n", "NOTE", "X=\"a", "b");
    row("empty value", "NOTE:\n", "NOTE", "", "");
    row("colon in the value", "URL:https://example.cz/a:b\n", "URL", "", "https://example.cz/a:b");
    row("line ending in = is no soft break without quoted-printable", "NOTE:a=\nX:b\n", "NOTE", "", "a=");
    row("soft break with blanks after it", "NOTE;ENCODING=QUOTED-PRINTABLE:a= \t\nb\n", "NOTE",
        "ENCODING=QUOTED-PRINTABLE", "ab");
    // Joining the next line would cost the card its end, so the = stays as text. lineRules() adds
    // a second END, which must not make another card.
    row("soft break does not swallow END", "NOTE;ENCODING=QUOTED-PRINTABLE:a=\nEND:VCARD\n", "NOTE",
        "ENCODING=QUOTED-PRINTABLE", "a=");
    row("stray = in quoted-printable", "NOTE;ENCODING=QUOTED-PRINTABLE:1=2=G3=4\n", "NOTE", "ENCODING=QUOTED-PRINTABLE",
        "1=2=G3=4");
    row("lower-case hex in quoted-printable", "NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=c5=99\n", "NOTE",
        "CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE", "ř");
    // C5 99 is valid UTF-8 and is taken as such; the next row's 8A 9D is not and falls back to
    // Windows-1250.
    row("no charset, UTF-8 bytes", "NOTE:\xC5\x99\n", "NOTE", "", "ř");
    row("no charset, Windows-1250 bytes", "NOTE:\x8A\x9D\n", "NOTE", "", "Šť");
    // A stated UTF-8 rules out that fallback: each bad byte becomes U+FFFD.
    row("UTF-8 promised, Windows-1250 given", "NOTE;CHARSET=UTF-8:\x8A\x9D\n", "NOTE", "CHARSET=UTF-8", "\uFFFD\uFFFD");
    row("unknown charset, UTF-8 bytes", "NOTE;CHARSET=X-NONE:\xC5\x99\n", "NOTE", "CHARSET=X-NONE", "ř");
    // In Windows-1250 the same bytes would be © and ».
    row("ISO-8859-2 differs from Windows-1250", "NOTE;CHARSET=ISO-8859-2:\xA9\xBB\n", "NOTE", "CHARSET=ISO-8859-2",
        "Šť");
    // The first break is a CR alone, the second CR and LF; both come out as one line feed.
    row("quoted-printable line break to LF", "NOTE;QUOTED-PRINTABLE:a=0Db=0D=0Ac\n", "NOTE",
        "ENCODING=QUOTED-PRINTABLE", "a\nb\nc");
    // ^n is a line break, ^^ a caret and ^' a quote in 4.0; the next row has 3.0 keep the caret.
    row("caret escapes in 4.0", "ADR;LABEL=\"a^nb^^c^'d\":x\n", "ADR", "LABEL=a\nb^c\"d", "x", "4.0");
    row("no caret escapes in 3.0", "ADR;LABEL=a^nb:x\n", "ADR", "LABEL=a^nb", "x");
    row("blank line skipped", "\n\nNOTE:a\n", "NOTE", "", "a");
    row("BOM in the middle", "\xEF\xBB\xBFNOTE:a\n", "NOTE", "", "a");
}

void tst_VCardReader::lineRules()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, version);

    const QByteArray input = "BEGIN:VCARD\r\nVERSION:" + version.toLatin1() + "\r\n" + line + "END:VCARD\r\n";
    const QList<VCard> cards = VCardReader().read(input);
    QCOMPARE(cards.size(), 1);
    QVERIFY(cards[0].properties.size() >= 2);
    // VERSION comes first, so the property under test is at index 1, whatever further lines the
    // row adds.
    const VCardProperty& property = cards[0].properties[1];
    QTEST(property.name, "name");
    QTEST(paramText(property), "params");
    QTEST(property.value, "value");
}

void tst_VCardReader::cardsEndingBeforeACutSurviveIt_data()
{
    QTest::addColumn<QString>("file");
    // damaged.vcf is left out: the test counts END:VCARD in the bytes, and a stray END would be
    // counted without a card.
    for (const char* file : { "bom-folded-40.vcf", "qp-utf8-21.vcf", "qp-cp1250-21.vcf", "cp1250-30.vcf",
             "latin2-30.vcf", "groups-30.vcf" })
        QTest::newRow(file) << QString::fromLatin1(file);
}

// A file cut at any byte, as by a full disk or an interrupted transfer.
void tst_VCardReader::cardsEndingBeforeACutSurviveIt()
{
    QFETCH(QString, file);
    const QByteArray whole = fixture(file);
    const QList<VCard> all = VCardReader().read(whole);

    // Runs up to and including the full size, so the empty input and the uncut file are tried as
    // well.
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        const QByteArray part = whole.first(cut);
        const QList<VCard> cards = VCardReader().read(part);
        const qsizetype ended = part.count("END:VCARD");
        // One card more than the ENDs is allowed, for the one that the cut left open. The check
        // also bounds the index in the loop below, and its message gives the position of the cut.
        QVERIFY2(cards.size() == ended || cards.size() == ended + 1, qPrintable(QString::number(cut)));
        for (qsizetype i = 0; i < ended; ++i)
            QVERIFY2(cards[i] == all[i], qPrintable(QString::number(cut)));
    }
}

void tst_VCardReader::cardAfterBinaryGarbage()
{
    // A fixed seed gives the same megabyte of garbage in each run, so a failure can be repeated.
    QRandomGenerator random(20240229);
    QByteArray garbage(1 << 20, Qt::Uninitialized);
    for (char& byte : garbage)
        byte = static_cast<char>(random.bounded(256));
    VCardReader reader;
    // The line break in front closes the last garbage line; without it BEGIN would be part of that
    // line.
    const QList<VCard> cards = reader.read(garbage + "\r\nBEGIN:VCARD\r\nFN:Za smetím\r\nEND:VCARD\r\n");
    QVERIFY(!cards.isEmpty());
    // FN alone: nothing of the garbage may end up in this card.
    QCOMPARE(cards.last().properties.size(), 1);
    QCOMPARE(cards.last().properties[0].value, QStringLiteral("Za smetím"));
}

void tst_VCardReader::hostileInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qsizetype>("cards");
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<qsizetype>("lastValueSize");
    QTest::addColumn<qsizetype>("lastListSize");

    // Below the size of an oversized card, so that all of it is read.
    const qsizetype big = VCardReader::maxCardBytes - 1024 * 1024;
    const QByteArray begin = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    const QByteArray end = "\r\nEND:VCARD\r\n";
    const qsizetype listItems = VCardReader::maxListItems;

    QTest::newRow("10 MB line outside a card")
        << QByteArray(big, 'x') << qsizetype(0) << false << QString() << 0LL << 0LL;
    QTest::newRow("10 MB value") << begin + "NOTE:" + QByteArray(big, 'x') + end << qsizetype(1) << false << "NOTE"
                                 << big << 0LL;
    // The line is ignored, so the last property is still VERSION with its three characters 3.0.
    QTest::newRow("10 MB without a colon")
        << begin + QByteArray(big, 'x') + end << qsizetype(1) << false << "VERSION" << 3LL << 0LL;
    // big semicolons would make big + 1 components. The list stops at maxListItems while the value
    // keeps its full length.
    QTest::newRow("10 MB of semicolons in N")
        << begin + "N:" + QByteArray(big, ';') + end << qsizetype(1) << false << "N" << big << listItems;
    QTest::newRow("10 MB of commas in TYPE") << begin + "TEL;TYPE=" + QByteArray(big, ',') + ":1" + end << qsizetype(1)
                                             << false << "TEL" << 1LL << listItems;
    QTest::newRow("10 MB of bare parameters")
        << begin + "TEL" + QByteArray(big / 2, ';').replace(";", ";A") + ":1" + end << qsizetype(1) << false << "TEL"
        << 1LL << listItems;
    QTest::newRow("10 MB unbalanced quote")
        << begin + "NOTE;X=\"" + QByteArray(big, 'x') + ":a" + end << qsizetype(1) << false << "NOTE" << 1LL << 1LL;
    QTest::newRow("10 MB of backslashes")
        << begin + "NOTE:" + QByteArray(big, '\\') + end << qsizetype(1) << false << "NOTE" << big / 2 << 0LL;
    // The breaks vanish and leave the a; the list of one is the value of ENCODING.
    QTest::newRow("5 million soft breaks")
        << begin + "NOTE;ENCODING=QUOTED-PRINTABLE:" + QByteArray(big, '=').replace("=", "=\n") + "a" + end
        << qsizetype(1) << false << "NOTE" << 1LL << 1LL;
    QTest::newRow("5 million folds") << begin + "NOTE:" + QByteArray(big, ' ').replace(" ", "\n ") + end << qsizetype(1)
                                     << false << "NOTE" << 0LL << 0LL;
    // A fold drops one of its four blanks and keeps three; the 2 added is for a and =, which stays
    // as END follows.
    QTest::newRow("folds of blanks") << begin
            + "NOTE;QUOTED-PRINTABLE:a=" + QByteArray(big / 4, ' ').replace(" ", "\n    ") + end
                                     << qsizetype(1) << false << "NOTE" << big / 4 * 3 + 2 << 1LL;
    QTest::newRow("3 million properties in one card")
        << begin + QByteArray(big, 'x').replace("xxx", "X:\n") + end << qsizetype(1) << true << "X" << 0LL << 0LL;
    // Ten bytes become one card with one property, so the limit on properties for the whole input
    // is also the number of cards returned.
    QTest::newRow("a million cards") << QByteArray(big, 'x').replace("xxxxxxxxxx", "BEGIN:VCARD\nX:1\n")
                                     << VCardReader::defaultMaxProperties << true << "X" << 1LL << 0LL;
    // A card without properties is not handed out and does not count as truncation.
    QTest::newRow("a million empty cards") << QByteArray(big, 'x').replace("xxxxxxxxxxxx", "BEGIN:VCARD\n")
                                           << qsizetype(0) << false << QString() << 0LL << 0LL;
    QTest::newRow("only line breaks") << QByteArray(big, '\n') << qsizetype(0) << false << QString() << 0LL << 0LL;
    QTest::newRow("cut inside a parameter")
        << begin + "TEL;TYPE=\"ce" << qsizetype(1) << false << "VERSION" << 3LL << 0LL;
    QTest::newRow("cut after a soft break")
        << begin + "NOTE;QUOTED-PRINTABLE:a=" << qsizetype(1) << false << "NOTE" << 2LL << 1LL;
    QTest::newRow("cut inside a character") << begin + "FN:Ji\xC5" << qsizetype(1) << false << "FN" << 3LL << 0LL;
}

// Each of these must come back, whole and without a crash, in time linear in
// its size; the hang of a quadratic path would show as a test that never ends.
void tst_VCardReader::hostileInput()
{
    QFETCH(QByteArray, input);
    QFETCH(qsizetype, cards);
    QFETCH(bool, truncated);

    VCardReader reader;
    const QList<VCard> result = reader.read(input);
    QCOMPARE(result.size(), cards);
    QCOMPARE(reader.truncated(), truncated);
    if (result.isEmpty())
        return;
    QVERIFY(result.last().properties.size() <= VCardReader::maxPropertiesPerCard);
    const VCardProperty& last = result.last().properties.last();
    QTEST(last.name, "lastName");
    QTEST(last.value.size(), "lastValueSize");
    qsizetype listSize = last.components.size();
    for (const QStringList& values : last.params)
        listSize = std::max(listSize, values.size());
    QTEST(listSize, "lastListSize");
}

void tst_VCardReader::deviceReadsAsMemory_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qsizetype>("chunk");

    for (const char* file : { "bom-folded-40.vcf", "qp-utf8-21.vcf", "qp-cp1250-21.vcf", "cp1250-30.vcf",
             "latin2-30.vcf", "groups-30.vcf", "rules-40.vcf", "damaged.vcf" }) {
        // One to three bytes put chunk borders inside CRLF, multi-byte characters and folds.
        for (qsizetype chunk : { 1, 2, 3, 64 })
            QTest::addRow("%s in chunks of %lld", file, static_cast<long long>(chunk)) << fixture(QString::fromLatin1(file)) << chunk;
    }
    // A line longer than a card may be: held only in part, the next card whole.
    const QByteArray next = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Další\r\nNOTE:a=\r\n b\r\nEND:VCARD\r\n";
    const QByteArray longLine = QByteArray(VCardReader::maxCardBytes + 3 * 1000 * 1000, 'x');
    QTest::newRow("a long FN, CRLF")
        << "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + longLine + "\r\n continued\r\nEND:VCARD\r\n" + next << qsizetype(4096);
    QTest::newRow("a long NOTE, CR") << "BEGIN:VCARD\rFN:Dlouhá\rNOTE:" + longLine + "\rEND:VCARD\r" + next
                                     << qsizetype(1000 * 1000);
    // 7.5 million folds of four bytes: 30 million bytes that unfold to 15 million y.
    QTest::newRow("a long FN folded") << "BEGIN:VCARD\nFN:" + QByteArray(30'000'000, 'y').replace("yyyy", "y\n y")
            + "\nEND:VCARD\n" + next << qsizetype(65536);
    // One byte at a time, the CR and LF after the = arrive in different chunks and must still be
    // one line break.
    QTest::newRow("CRLF across chunks") << QByteArray("BEGIN:VCARD\r\nNOTE;QUOTED-PRINTABLE:a=\r\nb\r\nEND:VCARD\r\n")
                                        << qsizetype(1);
}

// Read from a device in chunks of any size, the cards are those of the bytes in memory.
void tst_VCardReader::deviceReadsAsMemory()
{
    QFETCH(QByteArray, input);
    QFETCH(qsizetype, chunk);

    VCardReader memory;
    const QList<VCard> expected = memory.read(input);
    QByteArray bytes = input;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    VCardReader reader;
    reader.setChunkBytes(chunk);
    QList<VCard> cards;
    // Cards are handed over one by one as rvalues; moving them into the list keeps them after the
    // callback returns.
    reader.readEach(buffer, [&cards](VCard&& card) { cards.append(std::move(card)); });

    QCOMPARE(cards.size(), expected.size());
    for (qsizetype i = 0; i < cards.size(); ++i)
        QVERIFY2(cards[i] == expected[i], qPrintable(QString::number(i)));
    QCOMPARE(reader.ignoredLines(), memory.ignoredLines());
    QVERIFY(!reader.readFailed());
    for (const VCard& card : cards) {
        // An oversized line may not be held in full: its value is bounded by the card limit, plus
        // one.
        for (const VCardProperty& property : card.properties)
            QVERIFY(property.value.size() <= VCardReader::maxCardBytes + 1);
    }
    // The long rows are told from the fixtures by their size; they hold one outsized card and then
    // next.
    if (input.size() > VCardReader::maxCardBytes) {
        QCOMPARE(cards.size(), 2);
        QVERIFY(cards[0].oversized);
        QCOMPARE(cards[1].find(u"FN")->value, QStringLiteral("Další"));
        // Without quoted-printable the = is plain text, and the fold drops one blank.
        QCOMPARE(cards[1].find(u"NOTE")->value, QStringLiteral("a=b"));
    }
}

// A pipe says neither its size nor whether more is coming: it is read to its end.
void tst_VCardReader::pipe()
{
    const QByteArray input = fixture(QStringLiteral("qp-cp1250-21.vcf"));
    int ends[2];
    // The :: is needed because the slot is also called pipe. ends[0] is for reading, ends[1] for
    // writing.
    QCOMPARE(::pipe(ends), 0);
    // All is written before anyone reads, so the fixture has to fit into the pipe's buffer or this
    // call blocks. Closing the write end next is what lets the reader see the end of the data.
    QCOMPARE(::write(ends[1], input.constData(), size_t(input.size())), ssize_t(input.size()));
    ::close(ends[1]);
    QFile file;
    QVERIFY(file.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QVERIFY(file.isSequential());

    QList<VCard> cards;
    VCardReader reader;
    reader.readEach(file, [&cards](VCard&& card) { cards.append(std::move(card)); });
    QCOMPARE(cards, VCardReader().read(input));
    // Two empty lists would also be equal.
    QVERIFY(!cards.isEmpty());
}

void tst_VCardReader::cardNotes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("invalidUtf8");
    QTest::addColumn<QList<bool>>("nested");

    const auto card = [](const QByteArray& version, const QByteArray& lines) {
        return "BEGIN:VCARD\r\nVERSION:" + version + "\r\n" + lines + "END:VCARD\r\n";
    };
    // 4.0 is UTF-8 by definition, so the bytes 8A 9D are not tried as Windows-1250: they become
    // U+FFFD and mark the card. C5 99 beside them is still read as ř.
    QTest::newRow("4.0, bytes of Windows-1250") << card("4.0", "FN:\x8A\x9D\xC5\x99\r\n") << QStringList { u"\uFFFD\uFFFDř"_qs }
                                                << QList<bool> { true } << QList<bool> { false };
    QTest::newRow("3.0 promising UTF-8") << card("3.0", "FN;CHARSET=UTF-8:Ji\xF8\xED\r\n")
                                         << QStringList { u"Ji\uFFFD\uFFFD"_qs } << QList<bool> { true }
                                         << QList<bool> { false };
    // F8 and ED are ř and í in Windows-1250. Falling back is no error here, as UTF-8 was not
    // promised.
    QTest::newRow("3.0 without a charset stays Windows-1250")
        << card("3.0", "FN:Ji\xF8\xED\r\n") << QStringList { u"Jiří"_qs } << QList<bool> { false }
        << QList<bool> { false };
    QTest::newRow("4.0 cut inside a character") << card("4.0", "FN:Ji\xC5\r\n") << QStringList { u"Ji\uFFFD"_qs }
                                                << QList<bool> { true } << QList<bool> { false };
    QTest::newRow("4.0 valid UTF-8") << card("4.0", "FN:Jiří\r\n") << QStringList { u"Jiří"_qs }
                                     << QList<bool> { false } << QList<bool> { false };
    // The value is fine; a bad byte in a parameter is enough to set the flag.
    QTest::newRow("only a parameter invalid") << card("4.0", "FN;X-A=\xFF:A\r\n") << QStringList { u"A"_qs }
                                              << QList<bool> { true } << QList<bool> { false };
    // The inner card ends first and so comes first. The flag is set on the outer one, which goes
    // on with TEL and its own END.
    QTest::newRow("nested card")
        << "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Vnější\r\n" + card("3.0", "FN:Vnitřní\r\n") + "TEL:123\r\nEND:VCARD\r\n"
        << QStringList { u"Vnitřní"_qs, u"Vnější"_qs } << QList<bool> { false, false } << QList<bool> { false, true };
    // Each card follows its own version: the inner is held to UTF-8 and flagged, the outer still
    // falls back to Windows-1250, where EC, 9A and ED are ě, š and í.
    QTest::newRow("nested 4.0 card in a 2.1 one") << "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Vn\xECj\x9A\xED\r\n"
            + card("4.0", "FN:Vnit\xF8n\xED\r\n") + "NOTE:\xE8\r\nEND:VCARD\r\n"
                                                  << QStringList { u"Vnit\uFFFDn\uFFFD"_qs, u"Vnější"_qs }
                                                  << QList<bool> { true, false } << QList<bool> { false, true };
    // After the second card's END another BEGIN follows, not the rest of the first card, so the
    // first counts as cut short: it keeps its place in front and is not marked as nested.
    QTest::newRow("a card cut short by the next")
        << "BEGIN:VCARD\r\nFN:Useknutá\r\n" + card("3.0", "FN:Další\r\n") + card("3.0", "FN:Třetí\r\n")
        << QStringList { u"Useknutá"_qs, u"Další"_qs, u"Třetí"_qs } << QList<bool> { false, false, false }
        << QList<bool> { false, false, false };
    QTest::newRow("two cards cut short") << QByteArray("BEGIN:VCARD\r\nFN:A\r\nBEGIN:VCARD\r\nFN:B\r\nBEGIN:VCARD\r\nFN:C\r\n")
                                         << QStringList { u"A"_qs, u"B"_qs, u"C"_qs } << QList<bool> { false, false, false }
                                         << QList<bool> { false, false, false };
}

void tst_VCardReader::cardNotes()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<bool>, invalidUtf8);
    QFETCH(QList<bool>, nested);

    const QList<VCard> cards = VCardReader().read(input);
    QTEST(fullNames(cards), "names");
    QList<bool> invalid;
    QList<bool> inner;
    for (const VCard& card : cards) {
        invalid.append(card.invalidUtf8);
        inner.append(card.nestedCard);
    }
    QCOMPARE(invalid, invalidUtf8);
    QCOMPARE(inner, nested);
    // In the nested rows VERSION and FN stand before the inner card and TEL or NOTE after it,
    // which makes three.
    if (nested.contains(true)) {
        // The outer card keeps what follows the inner one's end.
        QCOMPARE(cards.last().properties.size(), 3);
    }
}

QTEST_APPLESS_MAIN(tst_VCardReader)
#include "tst_vcardreader.moc"
