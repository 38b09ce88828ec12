/*
 * Feeds texts to storableText and checks the result with its two flags: replaced, when a character
 * was exchanged or dropped to fit the code page, and cut, when the text was longer than 50
 * characters. Characters without a storable substitute stay in the text unflagged, so that a later
 * check can refuse them.
 */
#include "exchange/storabletext.h"

#include <QTest>

class tst_StorableText : public QObject {
    Q_OBJECT

private slots:
    void storableText_data();
    void storableText();
};

void tst_StorableText::storableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("cut");

    const QString fifty(50, u'x');
    QTest::newRow("Czech stays") << "Přílišžluťoučkýkůňúpělďábelskéódy"
                                 << "Přílišžluťoučkýkůňúpělďábelskéódy" << false << false;
    QTest::newRow("letters of the code page's neighbours stay") << "Łódź Ştefan Őry ß"
                                                                << "Łódź Ştefan Őry ß" << false << false;
    QTest::newRow("Ñ to N") << "Ñúñez"
                            << "Núnez" << true << false;
    // The first ễ loses its tilde and becomes ê, which the code page lacks too, so the circumflex
    // goes as well.
    QTest::newRow("two marks taken off one by one") << "Nguyễn Thị"
                                                    << "Nguyen Thi" << true << false;
    // Marks are taken off only as far as needed: Ấ stops at Â, which can be stored.
    QTest::newRow("the nearest letter the code page holds")
        << QString::fromUtf8("\u1EA4u ç\u0301") << "Âu ç" << true << false;
    QTest::newRow("base letter and mark composed") << QString::fromUtf8("Rene\u0301e") << "Renée" << true << false;
    QTest::newRow("lone mark dropped") << QString::fromUtf8("\u0303abc") << "abc" << true << false;
    QTest::newRow("Cyrillic stays for the check") << "Пётр"
                                                  << "Пётр" << false << false;
    QTest::newRow("Cyrillic stays, Latin replaced") << "Ñ Пётр"
                                                    << "N Пётр" << true << false;
    // ø has no decomposition in Unicode, so there is no base letter to fall back on.
    QTest::newRow("no decomposition stays") << "Søren"
                                            << "Søren" << false << false;
    QTest::newRow("emoji stays") << QString::fromUtf8("Jan \U0001F382") << QString::fromUtf8("Jan \U0001F382") << false
                                 << false;
    // An inner line break becomes a comma and a space, and the last one is dropped. Neither sets a
    // flag.
    QTest::newRow("line breaks joined") << "Dlouhá 5\nvchod B\n"
                                        << "Dlouhá 5, vchod B" << false << false;
    QTest::newRow("fifty characters fit") << fifty << fifty << false << false;
    QTest::newRow("fifty-one cut") << fifty + u'ž' << fifty << false << true;
    QTest::newRow("cut after replacing") << u'Ñ' + fifty << u'N' + fifty.left(49) << true << true;
    // The emoji takes two UTF-16 units, 50 and 51. A cut at 50 would split it, so 49 characters
    // remain.
    QTest::newRow("never half a character")
        << fifty.left(49) + QString::fromUtf8("\U0001F382") << fifty.left(49) << false << true;
    QTest::newRow("an unstorable character cut away") << fifty + QString::fromUtf8("Пётр") << fifty << false << true;
}

void tst_StorableText::storableText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, replaced);
    QFETCH(bool, cut);

    // The :: reaches the free function, which the slot of the same name hides.
    const StorableText result = ::storableText(text);
    QCOMPARE(result.text, expected);
    QCOMPARE(result.replaced, replaced);
    QCOMPARE(result.cut, cut);
}

QTEST_APPLESS_MAIN(tst_StorableText)
#include "tst_storabletext.moc"
