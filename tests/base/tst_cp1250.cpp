/*
 * Sends text through the Windows-1250 conversion in both directions and checks that nothing is
 * lost on the way. One test takes the 256 byte values through at once, others hold known letters
 * against known bytes, and the last turns to text the code page has no byte for. There the index
 * of the first such character, the conversion's empty result and the yes-or-no check have to
 * agree.
 */
#include "base/cp1250.h"

#include <QtTest>

class TestCp1250 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteReadsAsOneCharacterAndWritesBack()
    {
        QByteArray allBytes(256, '\0');
        for (int i = 0; i < 256; ++i)
            allBytes[i] = char(i);
        const QString text = fromCp1250(allBytes);
        QCOMPARE(text.size(), 256);
        // A set of 256 means that no two bytes share a character; otherwise the way back could not
        // tell them apart.
        QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
        const auto back = toCp1250(text);
        QVERIFY(back);
        QCOMPARE(*back, allBytes);
    }

    void czechLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("small") << QStringLiteral("áčďéěíňóřšťúůýž")
                               << QByteArray("\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E");
        QTest::newRow("capital") << QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ")
                                 << QByteArray("\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E");
        QTest::newRow("neighbours") << QStringLiteral("őłŁ€ß") << QByteArray("\xF5\xB3\xA3\x80\xDF");
        QTest::newRow("ascii") << QStringLiteral("Jan Novák, 110 00") << QByteArray("Jan Nov\xE1k, 110 00");
    }
    void czechLetters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // The fallback text makes a refused conversion fail the comparison, where dereferencing an
        // empty optional would be undefined.
        QCOMPARE(toCp1250(text).value_or("<none>"), bytes);
        QCOMPARE(fromCp1250(bytes), text);
    }

    void unassignedValuesMapToControlCharacters()
    {
        for (const int b : {0x81, 0x83, 0x88, 0x90, 0x98})
            QCOMPARE(fromCp1250(QByteArray(1, char(b))), QString(QChar(b)));
    }

    void refusesWhatItCannotStore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::newRow("o with stroke") << QStringLiteral("Bjørn") << 2;
        QTest::newRow("cyrillic") << QStringLiteral("Иван") << 0;
        // The index counts QChars from 0: the three letters and the blank take 0 to 3, so the
        // emoji, a pair of surrogates, is reported at its first half, 4.
        QTest::newRow("emoji") << QStringLiteral("Eva 🎂") << 4;
        QTest::newRow("storable") << QStringLiteral("Łukasz Ődön") << -1;
    }
    void refusesWhatItCannotStore()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QCOMPARE(firstUnstorable(text), qsizetype(first));
        QCOMPARE(toCp1250(text).has_value(), first < 0);
        QCOMPARE(isStorable(text), first < 0);
    }
};

QTEST_GUILESS_MAIN(TestCp1250)
#include "tst_cp1250.moc"
