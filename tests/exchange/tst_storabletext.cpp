/*
 * Checks how storableText() turns free text into text that a code page can hold within fifty
 * characters. The data slot pairs an input with the expected text and three flags, and the test
 * slot compares the four fields of the result in turn. The flags are independent: replacing,
 * transcribing and cutting are reported separately, so a row can set two of them at once.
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
    QTest::addColumn<bool>("transcribed");
    QTest::addColumn<bool>("cut");

    const QString fifty(50, u'x');
    QTest::newRow("Czech stays") << "Přílišžluťoučkýkůňúpělďábelskéódy"
                                 << "Přílišžluťoučkýkůňúpělďábelskéódy" << false << false << false;
    QTest::newRow("letters of the code page's neighbours stay") << "Łódź Ştefan Őry ß"
                                                                << "Łódź Ştefan Őry ß" << false << false << false;
    QTest::newRow("Ñ to N") << "Ñúñez"
                            << "Núnez" << true << false << false;
    QTest::newRow("two marks taken off one by one") << "Nguyễn Thị"
                                                    << "Nguyen Thi" << true << false << false;
    QTest::newRow("the nearest letter the code page holds")
        << QString::fromUtf8("\u1EA4u ç\u0301") << "Âu ç" << true << false << false;
    // The result looks like the input, yet replaced is true: e followed by U+0301 is two code
    // points and é is one.
    QTest::newRow("base letter and mark composed")
        << QString::fromUtf8("Rene\u0301e") << "Renée" << true << false << false;
    QTest::newRow("lone mark dropped") << QString::fromUtf8("\u0303abc") << "abc" << true << false << false;
    QTest::newRow("letter without marks") << "Søren"
                                          << "Soren" << true << false << false;
    QTest::newRow("emoji dropped") << QString::fromUtf8("Jan \U0001F382") << "Jan " << true << false << false;
    QTest::newRow("Cyrillic transcribed") << "Пётр"
                                          << "Pjotr" << false << true << false;
    QTest::newRow("the mark of a Cyrillic letter is part of it")
        << QString::fromUtf8("Юрии\u0306") << "Jurij" << false << true << false;
    QTest::newRow("Greek transcribed") << "Αθήνα"
                                       << "Athina" << false << true << false;
    QTest::newRow("Chinese transcribed") << "山田"
                                         << "shan tián" << false << true << false;
    QTest::newRow("Cyrillic transcribed, Latin replaced") << "Ñ Пётр"
                                                          << "N Pjotr" << true << true << false;
    // The inner break becomes a comma and a blank, the last one vanishes, and no flag reports
    // either.
    QTest::newRow("line breaks joined") << "Dlouhá 5\nvchod B\n"
                                        << "Dlouhá 5, vchod B" << false << false << false;
    QTest::newRow("fifty characters fit") << fifty << fifty << false << false << false;
    QTest::newRow("fifty-one cut") << fifty + u'ž' << fifty << false << false << true;
    QTest::newRow("cut after replacing") << u'Ñ' + fifty << u'N' + fifty.left(49) << true << false << true;
    // 44 + 1 + 5 characters are exactly fifty, but Щ becomes Šč, so the limit is applied to the 51
    // characters after transcription and the n goes.
    QTest::newRow("fifty made longer by transcription")
        << fifty.left(44) + " Щукин" << fifty.left(44) + " Ščuki" << false << true << true;
    QTest::newRow("a digraph cut in two") << fifty.left(48) + " Щ" << fifty.left(48) + " Š" << false << true << true;
    // transcribed stays true though none of the transcribed letters is left in the result.
    QTest::newRow("transcription cut away") << fifty + "Пётр" << fifty << false << true << true;
}

void tst_StorableText::storableText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, replaced);
    QFETCH(bool, transcribed);
    QFETCH(bool, cut);

    // The leading :: is needed because the slot of the same name hides the function inside the
    // class.
    const StorableText result = ::storableText(text);
    QCOMPARE(result.text, expected);
    QCOMPARE(result.replaced, replaced);
    QCOMPARE(result.transcribed, transcribed);
    QCOMPARE(result.cut, cut);
}

QTEST_APPLESS_MAIN(tst_StorableText)
#include "tst_storabletext.moc"
