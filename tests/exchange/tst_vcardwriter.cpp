/*
 * Checks the bytes VCardWriter produces from cards built by hand, and whether VCardReader gets the
 * same cards back from them. The small helpers build single properties and the BEGIN, VERSION and
 * END frame, so that a test row states only the content lines it is about. Expected output is
 * compared as whole cards, which makes a stray or missing line fail as surely as a wrong one.
 * Where the two versions express the same thing differently, both sides go through comparable()
 * before they are compared. The tests share no state and may run in any order.
 */
#include "exchange/vcarddate.h"
#include "exchange/vcardreader.h"
#include "exchange/vcardwriter.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

// QTest keeps the cells of a data table by metatype, so addColumn and QFETCH need both types
// declared.
Q_DECLARE_METATYPE(VCardProperty)
Q_DECLARE_METATYPE(VCardWriter::Version)

namespace {
// A missing file ends the whole run: an empty array returned instead could let roundTrip() pass
// with nothing compared.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(EXCHANGE_FIXTURES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The name is taken as Latin-1 but the value as UTF-8, so Czech literals arrive intact. Components
// and binary stay empty, which leaves the value as what is written.
VCardProperty textProperty(const char* name, const char* value, const QMap<QString, QStringList>& params = {})
{
    VCardProperty result;
    result.name = QString::fromLatin1(name);
    result.value = QString::fromUtf8(value);
    result.params = params;
    return result;
}

// Sets only the components and leaves the value empty, for properties such as N and ADR whose
// parts are escaped separately.
VCardProperty structured(const char* name, const QStringList& components)
{
    VCardProperty result;
    result.name = QString::fromLatin1(name);
    result.components = components;
    return result;
}

// Each content line passed in must bring its own CRLF. Empty lines give a bare frame.
// contentAlongside() also uses the result as reader input, not just as expected output.
QByteArray cardWith(const QByteArray& lines, VCardWriter::Version version = VCardWriter::Version::Version40)
{
    return "BEGIN:VCARD\r\nVERSION:" + QByteArray(version == VCardWriter::Version::Version40 ? "4.0" : "3.0") + "\r\n"
        + lines + "END:VCARD\r\n";
}

// What a card keeps through writing and reading back: the writer sets the
// version and the charset, and says a day without a year and the format of
// inline data as the version does.
VCard comparable(VCard card)
{
    // A card read back carries the version just written, which may differ from that of its source.
    card.properties.removeIf([](const VCardProperty& p) { return p.name == u"VERSION"; });
    for (VCardProperty& p : card.properties) {
        p.params.remove(QStringLiteral("CHARSET"));
        p.params.remove(QStringLiteral("ENCODING"));
        // For inline data the format may sit in TYPE or in a data: URI, depending on the version,
        // so TYPE can't be compared there. On other properties it stays and must survive.
        if (!p.binary.isEmpty())
            p.params.remove(QStringLiteral("TYPE"));
        // Parsed before X-APPLE-OMIT-YEAR is removed below, because that parameter is what tells a
        // placeholder year from a real one.
        const VCardDate date = parseVCardDate(p);
        // Brings both spellings to one: --1224 and 1604-12-24 with X-APPLE-OMIT-YEAR=1604 each
        // become --12-24. A date with a real year is left as it was read.
        if ((p.name == u"BDAY" || p.name == u"ANNIVERSARY") && date.valid && !date.year) {
            p.value = QStringLiteral("--%1-%2").arg(date.month).arg(date.day);
            p.params.remove(QStringLiteral("X-APPLE-OMIT-YEAR"));
        }
    }
    return card;
}

// Keeps the order and number of cards, so a lost or swapped card still shows as a difference.
QList<VCard> comparable(const QList<VCard>& cards)
{
    QList<VCard> result;
    for (const VCard& card : cards)
        result.append(comparable(card));
    return result;
}
} // namespace

// QTest pairs a slot with the one of the same name ending in _data and runs it once per row, so
// the two must be renamed together.
class tst_VCardWriter : public QObject {
    Q_OBJECT

private slots:
    void contentLines_data();
    void contentLines();
    void folding_data();
    void folding();
    void foldingExactly();
    void severalCards();
    void roundTrip_data();
    void roundTrip();
    void contentAlongside_data();
    void contentAlongside();
};

// Each row gives one property, the version to write and the exact lines expected between VERSION
// and END, CRLF included.
void tst_VCardWriter::contentLines_data()
{
    QTest::addColumn<VCardProperty>("property");
    QTest::addColumn<VCardWriter::Version>("version");
    QTest::addColumn<QByteArray>("lines");

    const auto v4 = VCardWriter::Version::Version40;
    const auto v3 = VCardWriter::Version::Version30;

    QTest::newRow("plain") << textProperty("FN", "Jiří Dvořák") << v4 << QByteArray("FN:Jiří Dvořák\r\n");
    QTest::newRow("backslash, comma, semicolon")
        << textProperty("NOTE", "a\\b,c;d") << v4 << QByteArray("NOTE:a\\\\b\\,c\\;d\r\n");
    QTest::newRow("line breaks LF, CRLF, CR")
        << textProperty("NOTE", "a\nb\r\nc\rd") << v3 << QByteArray("NOTE:a\\nb\\nc\\nd\r\n");
    // ESC, BEL, DEL and U+009B (the octets C2 9B) vanish while TAB stays, and the semicolon is
    // escaped as usual. The literal is split before the E because \x07E would be read as one
    // longer hex escape.
    QTest::newRow("no raw controls but TAB") << textProperty("FN", "\x1b[2J\x1b]0;pwned\x07" "E\tvil\x7f\xc2\x9b") << v4
                                             << QByteArray("FN:[2J]0\\;pwnedE\tvil\r\n");
    VCardProperty sorted = structured("N", { "Dvo\x1břák", "Ji\x01ří", "", "", "" });
    sorted.params.insert(QStringLiteral("SORT-AS"), { QStringLiteral("d\x1b") });
    QTest::newRow("no raw controls in components and parameters")
        << sorted << v3 << QByteArray("N;SORT-AS=d:Dvořák;Jiří;;;\r\n");
    // A semicolon within a component is escaped, the one between components is not; that is how a
    // reader tells them apart. Empty components still keep their place.
    QTest::newRow("components escaped one by one") << structured("N", { "Dvořák; ml.", "Jiří, Jan", "", "Ing.", "" })
                                                   << v4 << QByteArray("N:Dvořák\\; ml.;Jiří\\, Jan;;Ing.;\r\n");
    // The value holds the same address already joined. Escaped as plain text it would begin with
    // \;\; so the bare semicolons expected show that the components were used.
    VCardProperty address = structured("ADR", { "", "", "Náměstí 1", "Brno", "", "602 00", "" });
    address.value = QStringLiteral(";;Náměstí 1;Brno;;602 00;");
    QTest::newRow("components rather than the value")
        << address << v4 << QByteArray("ADR:;;Náměstí 1;Brno;;602 00;\r\n");
    VCardProperty grouped = textProperty("TEL", "+420 1");
    grouped.group = QStringLiteral("item1");
    QTest::newRow("group") << grouped << v3 << QByteArray("item1.TEL:+420 1\r\n");
    // Several values are joined by bare commas, which is why a comma inside a single value has to
    // be quoted, as in a row below.
    QTest::newRow("parameter list") << textProperty("TEL", "+420 1", { { "TYPE", { "cell", "voice" } } }) << v4
                                    << QByteArray("TEL;TYPE=cell,voice:+420 1\r\n");
    QTest::newRow("parameter with a colon quoted") << textProperty("ADR", "", { { "LABEL", { "Dlouhá 1: Praha" } } })
                                                   << v4 << QByteArray("ADR;LABEL=\"Dlouhá 1: Praha\":\r\n");
    QTest::newRow("parameter with a comma quoted") << textProperty("ADR", "", { { "LABEL", { "Dlouhá 1, Praha" } } })
                                                   << v3 << QByteArray("ADR;LABEL=\"Dlouhá 1, Praha\":\r\n");
    // A line break becomes ^n, a double quote ^' and the caret itself ^^, so all three can be
    // recovered on reading.
    QTest::newRow("4.0 caret escapes in a parameter") << textProperty("ADR", "", { { "LABEL", { "a\nb \"c\" ^" } } })
                                                      << v4 << QByteArray("ADR;LABEL=a^nb ^'c^' ^^:\r\n");
    // Without such escapes the text is only approximated: CRLF turns into one space and double
    // quotes into single ones, while the caret stays as it is.
    QTest::newRow("3.0 has no caret escapes") << textProperty("ADR", "", { { "LABEL", { "a\r\nb \"c\" ^" } } }) << v3
                                              << QByteArray("ADR;LABEL=a b 'c' ^:\r\n");
    // The output is UTF-8 and not quoted-printable, so keeping the source's parameters would
    // mislabel it.
    QTest::newRow("charset and encoding are the writer's") << textProperty("TEL", "1",
        { { "CHARSET", { "WINDOWS-1250" } }, { "ENCODING", { "QUOTED-PRINTABLE" } }, { "TYPE", { "HOME" } } })
                                                           << v3 << QByteArray("TEL;TYPE=HOME:1\r\n");
    QTest::newRow("URL unescaped") << textProperty("URL", "https://example.cz/a,b;c") << v4
                                   << QByteArray("URL:https://example.cz/a,b;c\r\n");
    // Here VALUE=uri decides, not the property name: an escaped semicolon would change the URI.
    QTest::newRow("VALUE=uri unescaped") << textProperty("TEL", "tel:+420-1;ext=2", { { "VALUE", { "uri" } } }) << v4
                                         << QByteArray("TEL;VALUE=uri:tel:+420-1;ext=2\r\n");
    QTest::newRow("empty value") << textProperty("NOTE", "") << v4 << QByteArray("NOTE:\r\n");
    QTest::newRow("outside the basic plane") << textProperty("NOTE", "🎂") << v4 << QByteArray("NOTE:🎂\r\n");
    // The frame already states the version, so a VERSION among the properties adds no second line.
    QTest::newRow("version of the card left out") << textProperty("VERSION", "2.1") << v4 << QByteArray();
    // One picture serves both rows. Its octets FF D8 FF E0 encode as /9j/4A==. In 3.0 the
    // parameters describe the data; in 4.0 the data: URI names the media type, and ENCODING and
    // TYPE=JPEG go.
    VCardProperty photo = textProperty("PHOTO", "", { { "ENCODING", { "b" } }, { "TYPE", { "JPEG" } } });
    photo.binary = QByteArray("\xFF\xD8\xFF\xE0");
    photo.mediaType = QStringLiteral("image/jpeg");
    QTest::newRow("3.0 picture in base64 with its TYPE")
        << photo << v3 << QByteArray("PHOTO;ENCODING=b;TYPE=JPEG:/9j/4A==\r\n");
    QTest::newRow("4.0 picture as a data: URI")
        << photo << v4 << QByteArray("PHOTO:data:image/jpeg;base64,/9j/4A==\r\n");
    VCardProperty sound = textProperty("SOUND", "", { { "TYPE", { "work" } } });
    sound.binary = QByteArray("OggS");
    sound.mediaType = QStringLiteral("audio/ogg");
    QTest::newRow("3.0 TYPE from the media type")
        << sound << v3 << QByteArray("SOUND;ENCODING=b;TYPE=work:T2dnUw==\r\n");
    // Unlike JPEG on the picture above, work says nothing about the format, so the data: URI
    // doesn't replace it.
    QTest::newRow("4.0 TYPE other than the format kept")
        << sound << v4 << QByteArray("SOUND;TYPE=work:data:audio/ogg;base64,T2dnUw==\r\n");
    QTest::newRow("4.0 birthday without a year")
        << textProperty("BDAY", "1604-12-24", { { "X-APPLE-OMIT-YEAR", { "1604" } } }) << v4
        << QByteArray("BDAY:--1224\r\n");
    // The year to drop is the one the parameter names, not 1604 as such.
    QTest::newRow("4.0 Apple's omitted year of another year") << textProperty("BDAY", "1980-12-24",
        { { "X-APPLE-OMIT-YEAR", { "1980" } } }) << v4 << QByteArray("BDAY:--1224\r\n");
    // The year alone is no sign of omission: without the parameter 1604 counts as a real year.
    QTest::newRow("4.0 birthday in 1604 without the parameter stays")
        << textProperty("BDAY", "1604-12-24") << v4 << QByteArray("BDAY:1604-12-24\r\n");
    QTest::newRow("3.0 birthday without a year")
        << textProperty("BDAY", "--1224") << v3 << QByteArray("BDAY;X-APPLE-OMIT-YEAR=1604:1604-12-24\r\n");
    QTest::newRow("3.0 birthday without a year, extended")
        << textProperty("BDAY", "--12-24") << v3 << QByteArray("BDAY;X-APPLE-OMIT-YEAR=1604:1604-12-24\r\n");
    // The placeholder must be a leap year, or 29 February would turn into a date that doesn't
    // exist; 1604 is one.
    QTest::newRow("3.0 anniversary without a year") << textProperty("ANNIVERSARY", "--0229") << v3
                                                    << QByteArray("ANNIVERSARY;X-APPLE-OMIT-YEAR=1604:1604-02-29\r\n");
    QTest::newRow("3.0 birthday with a year as written")
        << textProperty("BDAY", "1980-12-24") << v3 << QByteArray("BDAY:1980-12-24\r\n");
    QTest::newRow("birthday as text as written") << textProperty("BDAY", "--1224", { { "VALUE", { "text" } } }) << v3
                                                 << QByteArray("BDAY;VALUE=text:--1224\r\n");
}

void tst_VCardWriter::contentLines()
{
    QFETCH(VCardProperty, property);
    QFETCH(VCardWriter::Version, version);
    QFETCH(QByteArray, lines);

    VCard card;
    card.properties.append(property);
    QCOMPARE(VCardWriter(version).write(card), cardWith(lines, version));
}

// NOTE: takes 5 octets of the 75 a line may have. With 60 to 80 letters before it, the tested
// character starts at offset 65 to 85, on both sides of the limit. The three characters take 2, 3
// and 4 octets in UTF-8.
void tst_VCardWriter::folding_data()
{
    QTest::addColumn<QString>("value");

    // The fold must land before, inside and after each character of every UTF-8 length.
    for (const char* character : { "ř", "€", "🎂" }) {
        for (int ascii = 60; ascii <= 80; ++ascii) {
            const QString value = QString(ascii, u'a') + QString::fromUtf8(character) + QStringLiteral("b");
            QTest::addRow("%d × a + %s", ascii, character) << value;
        }
    }
    // Long enough for many folds, so continuation lines are tested too, with commas that grow by a
    // backslash when escaped.
    QString long_;
    for (int i = 0; i < 40; ++i)
        long_ += QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy, ");
    QTest::newRow("long Czech text") << long_;
    // 5 octets of NOTE: and 70 letters just fill a line; one letter more in the next row forces a
    // fold.
    QTest::newRow("exactly 75 octets") << QString(70, u'a');
    QTest::newRow("76 octets") << QString(71, u'a');
}

void tst_VCardWriter::folding()
{
    QFETCH(QString, value);

    VCard card;
    card.properties.append(textProperty("NOTE", ""));
    card.properties[0].value = value;
    const QByteArray written = VCardWriter().write(card);

    QByteArray unfolded;
    // The last CRLF is cut off first, or the split would yield an empty line at the end. Splitting
    // at LF leaves the CR, which is removed line by line.
    const QList<QByteArray> lines = written.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        QVERIFY2(line.size() <= VCardWriter::maxLineOctets, line.constData());
        // A fresh decoder per line carries nothing over, so the rest of a split character is an
        // invalid sequence on the line where it lands.
        QStringDecoder utf8(QStringDecoder::Utf8);
        // decode() converts lazily: storing the result in a QString runs it, and only then can
        // hasError() report anything.
        const QString text = utf8.decode(line);
        QVERIFY2(!utf8.hasError(), "a character split between lines");
        // Only a line followed by a continuation has to be full. A character takes at most 4
        // octets, so at 71 or fewer any next one would still have fitted into 75.
        const bool continued = i + 1 < lines.size() && lines[i + 1].startsWith(' ');
        // Folded lines are as full as the next character allows.
        if (continued)
            QVERIFY2(line.size() > VCardWriter::maxLineOctets - 4, line.constData());
        // Just one space belongs to the fold; a second one is text and must stay. Lines that
        // aren't continuations are joined by LF, as the expected text below has them.
        unfolded += line.startsWith(' ') ? line.mid(1) : (unfolded.isEmpty() ? line : "\n" + line);
    }
    QCOMPARE(unfolded, "BEGIN:VCARD\nVERSION:4.0\nNOTE:" + escapeText(value).toUtf8() + "\nEND:VCARD");
}

// Pins the fold itself, CRLF and one space. After 69 letters the line has 74 octets, and the two
// of ř would make 76, so the fold comes before it with one octet unused.
void tst_VCardWriter::foldingExactly()
{
    VCard card;
    card.properties.append(textProperty("NOTE", ""));
    card.properties[0].value = QString(69, u'a') + QStringLiteral("řb");
    QCOMPARE(VCardWriter().write(card), cardWith("NOTE:" + QByteArray(69, 'a') + "\r\n řb\r\n"));
}

// Cards follow each other in list order with nothing between them.
void tst_VCardWriter::severalCards()
{
    VCard first;
    first.properties.append(textProperty("FN", "Jan"));
    VCard second;
    second.properties.append(textProperty("FN", "Eva"));
    QCOMPARE(VCardWriter(VCardWriter::Version::Version30).write(QList<VCard> { first, second }),
        cardWith("FN:Jan\r\n", VCardWriter::Version::Version30)
            + cardWith("FN:Eva\r\n", VCardWriter::Version::Version30));
}

// Each fixture is written in both versions, so changing the version is covered as well as keeping
// it.
void tst_VCardWriter::roundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<VCardWriter::Version>("version");

    for (const char* file : { "bom-folded-40.vcf", "qp-utf8-21.vcf", "qp-cp1250-21.vcf", "cp1250-30.vcf",
             "latin2-30.vcf", "groups-30.vcf", "damaged.vcf" }) {
        QTest::addRow("%s as 4.0", file) << QString::fromLatin1(file) << VCardWriter::Version::Version40;
        QTest::addRow("%s as 3.0", file) << QString::fromLatin1(file) << VCardWriter::Version::Version30;
    }
}

// Whatever was read is written so that it reads back the same, and writing
// that again gives the same bytes.
void tst_VCardWriter::roundTrip()
{
    QFETCH(QString, file);
    QFETCH(VCardWriter::Version, version);

    const QList<VCard> original = VCardReader().read(fixture(file));
    const VCardWriter writer(version);
    const QByteArray written = writer.write(original);
    // A named reader, because its count of ignored lines is asked for afterwards: the writer's own
    // output must be understood in full.
    VCardReader reader;
    const QList<VCard> readBack = reader.read(written);
    QCOMPARE(reader.ignoredLines(), 0);
    QCOMPARE(comparable(readBack), comparable(original));
    // Compares raw bytes, so it also catches drift in what comparable() sets aside, such as TYPE
    // on inline data.
    QCOMPARE(writer.write(readBack), written);
}

void tst_VCardWriter::contentAlongside_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<VCardWriter::Version>("version");

    // Several rows differ between the versions. A caret in a parameter stays a^b in 3.0 but is
    // a^^b in 4.0, and a day without a year needs a placeholder only in 3.0, so hashing the bytes
    // written would give another result.
    const QList<std::pair<const char*, QByteArray>> cards {
        { "plain", "FN:Jan Novák\r\nN:Novák;Jan;;;\r\nTEL;TYPE=CELL:+420 777 123 456\r\nUID:urn:uuid:1\r\n" },
        { "left out", "PRODID:-//Jiný//CZ\r\nFN:Eva\r\nREV:20260101T000000Z\r\n" },
        { "day without a year", "FN:Eva\r\nBDAY:--1224\r\n" },
        { "day without a year as 3.0", "FN:Eva\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-12-24\r\n" },
        { "inline data", "FN:Eva\r\nPHOTO;ENCODING=b;TYPE=JPEG:AAECAw==\r\n" },
        { "parameter with a quote", "FN:Eva\r\nADR;LABEL=\"Dlouhá 1\":;;Dlouhá 1;Praha;;;\r\n" },
        { "parameter with a caret", "FN:Eva\r\nEMAIL;X-NOTE=a^b:eva@example.cz\r\n" },
        { "long line", "FN:" + QByteArray(200, 'x') + "\r\nNOTE:" + QByteArray("žluťoučký kůň ").repeated(12) + "\r\n" },
    };
    for (const auto& [name, lines] : cards) {
        QTest::addRow("%s, 3.0", name) << lines << VCardWriter::Version::Version30;
        QTest::addRow("%s, 4.0", name) << lines << VCardWriter::Version::Version40;
    }
}

// What is fed alongside the card is what a 4.0 writer gives for the card
// without the properties left out, whatever the version written.
void tst_VCardWriter::contentAlongside()
{
    QFETCH(QByteArray, lines);
    QFETCH(VCardWriter::Version, version);

    const QList<VCard> cards = VCardReader().read(cardWith(lines, version));
    // Returns from the test on a wrong count, before front() could be called on an empty list.
    QCOMPARE(cards.size(), 1);
    const QStringList leftOut { QStringLiteral("REV"), QStringLiteral("PRODID") };
    QCryptographicHash alongside(QCryptographicHash::Sha1);
    const QByteArray written = VCardWriter(version).write(cards.front(), &alongside, leftOut);
    // Asking for the hash must not alter the output: REV and PRODID are left out of the hash only
    // and are still written.
    QCOMPARE(written, VCardWriter(version).write(cards.front()));

    VCard content = cards.front();
    content.properties.removeIf([&](const VCardProperty& p) { return leftOut.contains(p.name); });
    // The expected hash covers a complete 4.0 card with its BEGIN, VERSION and END lines, not just
    // the properties.
    QCOMPARE(alongside.result(),
        QCryptographicHash::hash(VCardWriter(VCardWriter::Version::Version40).write(content), QCryptographicHash::Sha1));
}

// The tests need no event loop, so no application object is created. The moc output is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_APPLESS_MAIN(tst_VCardWriter)
#include "tst_vcardwriter.moc"
