/*
 * Turns names in Cyrillic, Greek and other scripts into text that a Czech reader can pronounce and
 * Windows-1250 can store. The first test compares exact spellings, in groups by language, since
 * the same letter is written differently in Russian, Ukrainian and Serbian. The second takes
 * scripts where no spelling is laid down here and checks only what the result is made of. Both
 * call the same function and require its result to convert to bytes.
 */
#include "base/cp1250.h"
#include "base/transcription.h"

#include <QTest>

class tst_Transcription : public QObject {
    Q_OBJECT

private slots:
    void czechTranscription_data();
    void czechTranscription();
    void throughIcu_data();
    void throughIcu();
};

void tst_Transcription::czechTranscription_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Russian
    QTest::newRow("е after д: ě") << "Медведев"
                                  << "Medveděv";
    QTest::newRow("е after н: ě") << "Нева"
                                  << "Něva";
    QTest::newRow("щ") << "Щукин"
                       << "Ščukin";
    QTest::newRow("word in capitals") << "ЩУКИН"
                                      << "ŠČUKIN";
    QTest::newRow("capital before a capital") << "ЩУкин"
                                              << "ŠČUkin";
    // One letter becomes two, and the case of the second depends on what follows: a capital gives
    // ŠČ, as in the row above, while a dot or a small letter gives Šč.
    QTest::newRow("an initial") << "Щ. Хабаров"
                                << "Šč. Chabarov";
    QTest::newRow("ья") << "Наталья"
                        << "Natalja";
    QTest::newRow("ьи") << "Ильич"
                        << "Iljič";
    QTest::newRow("ю at the start, ий") << "Юрий"
                                        << "Jurij";
    // Here ь softens the д to ď and я still keeps its j. Without the ь, as in Ваня, the softness
    // goes into the consonant alone: ňa, not ňja.
    QTest::newRow("дь before я") << "Дьяков"
                                 << "Ďjakov";
    QTest::newRow("ё at the start, е after a vowel") << "Сергей Ёлкин"
                                                     << "Sergej Jolkin";
    QTest::newRow("ж") << "Жанна"
                       << "Žanna";
    QTest::newRow("ё after щ") << "Хрущёв"
                               << "Chruščov";
    // Both ways of writing ё after a consonant: т has a soft form, so it becomes ťo, while ф has
    // none and the softness is written as jo.
    QTest::newRow("ё after т, after a consonant") << "Артём Фёдоров"
                                                  << "Arťom Fjodorov";
    QTest::newRow("ня, тю") << "Ваня Тютчев"
                            << "Vaňa Ťutčev";
    QTest::newRow("е at the start, after ь") << "Елена Васильева"
                                             << "Jelena Vasiljeva";
    // The hard sign keeps д from softening: Podj, where ь gives Ďj in Дьяков.
    QTest::newRow("ъ before я") << "Подъячев"
                                << "Podjačev";
    QTest::newRow("ы, э") << "Эдуард Рыков"
                          << "Eduard Rykov";
    QTest::newRow("stress mark dropped") << QString::fromUtf8("Ива\u0301н") << "Ivan";
    // The breve must be joined to its и before stray marks are dropped, or the name would end in
    // i; the stress mark above has no such letter to form.
    QTest::newRow("й written with its mark") << QString::fromUtf8("Юрии\u0306") << "Jurij";

    // Ukrainian
    QTest::newRow("Ukrainian told by another word") << "Гнатюк Євген"
                                                    << "Hnaťuk Jevhen";
    // Г is G or H depending on the language, and that is judged from the whole text: Євген beside
    // this name makes it Hnaťuk, alone it is read as Russian.
    QTest::newRow("nothing tells Ukrainian") << "Гнатюк"
                                             << "Gnaťuk";
    QTest::newRow("ї, и") << "Їжакевич"
                          << "Jižakevyč";
    QTest::newRow("є at the start, г") << "Євген"
                                       << "Jevhen";
    QTest::newRow("Київ") << "Київ"
                          << "Kyjiv";
    QTest::newRow("apostrophe before я") << QString::fromUtf8("Мʼясоїд") << "Mjasojid";

    // Serbian
    QTest::newRow("ђ, ћ") << "Ђоковић"
                          << "Đoković";
    QTest::newRow("љ") << "Љубица"
                       << "Ljubica";
    QTest::newRow("њ, е after a consonant") << "Његош"
                                            << "Njegoš";
    // The љ marks the text as Serbian, so е after д stays a plain e; by the Russian rule, as in
    // Медведев, it would be ě.
    QTest::newRow("no softening in Serbian") << "Недељко"
                                             << "Nedeljko";
    QTest::newRow("љ in capitals") << "ЉУБИЦА"
                                   << "LJUBICA";

    // Greek
    QTest::newRow("ου") << "Παπαδόπουλος"
                        << "Papadopulos";
    QTest::newRow("γι before a vowel") << "Γιώργος"
                                       << "Jorgos";
    // Only a γι at the start of a word becomes j before a vowel; inside the word it stays gi.
    QTest::newRow("γι inside a word") << "Γεώργιος"
                                      << "Georgios";
    QTest::newRow("γ, ι inside a word") << "Παναγιώτης"
                                        << "Panagiotis";
    QTest::newRow("ευ before a vowel, γγ") << "Ευάγγελος"
                                           << "Evangelos";
    QTest::newRow("ευ before θ") << "Ευθύμιος"
                                 << "Efthymios";
    // The same pair gives b at the start of a word and mb inside it.
    QTest::newRow("μπ") << "Μπάμπης"
                        << "Bambis";
    QTest::newRow("ντ at the start") << "Ντίνος"
                                     << "Dinos";
    // Without the accent on the α, αι would be read as one sound; the accent makes them two
    // letters, a and i.
    QTest::newRow("accent keeps two vowels apart") << "Μάιος"
                                                   << "Maios";
    QTest::newRow("diaeresis keeps two vowels apart") << "Αϊτή"
                                                      << "Aiti";
    QTest::newRow("θ, η") << "Αθήνα"
                          << "Athina";
    QTest::newRow("Greek in capitals") << "ΘΕΟΔΩΡΟΣ"
                                       << "THEODOROS";

    // Mixed and Latin
    QTest::newRow("mixed") << "Иван Novák, Αθήνα 5"
                           << "Ivan Novák, Athina 5";
    QTest::newRow("Czech stays") << "Nováková"
                                 << "Nováková";
    QTest::newRow("Polish stays") << "Łukasz"
                                  << "Łukasz";
    QTest::newRow("Hungarian stays") << "Ödön Győző"
                                     << "Ödön Győző";
    // The letter ễ has no place in Windows-1250 and falls back to e, while ő in the row above has
    // one and is kept.
    QTest::newRow("marks taken off") << "Nguyễn"
                                     << "Nguyen";
    QTest::newRow("letter without marks") << "Søren Ærø"
                                          << "Soren Aero";
    QTest::newRow("thorn") << "Þór"
                           << "Thór";
    QTest::newRow("emoji dropped") << QString::fromUtf8("Jan \U0001F382") << "Jan ";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Transcription::czechTranscription()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // The leading colons are needed: inside the class the plain name means this test method, which
    // would hide the function under test.
    const QString result = ::czechTranscription(text);
    QCOMPARE(result, expected);
    QVERIFY(toCp1250(result));
}

// There is no column for an expected spelling, so another romanization by ICU still passes as long
// as it keeps to the rules checked below.
void tst_Transcription::throughIcu_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("Chinese") << "山田太郎";
    QTest::newRow("Japanese kana") << "やまだ たろう";
    QTest::newRow("Korean") << "김민준";
    QTest::newRow("Arabic") << "محمد";
    QTest::newRow("Hebrew") << "שלום";
    QTest::newRow("Georgian") << "თბილისი";
}

void tst_Transcription::throughIcu()
{
    QFETCH(QString, text);

    const QString result = ::czechTranscription(text);
    QVERIFY2(toCp1250(result), qPrintable(result));
    // An empty result would convert to bytes and pass the loop below without a single check, so it
    // has to be ruled out here.
    QVERIFY(!result.trimmed().isEmpty());
    // Catches what a romanization may leave behind, such as apostrophes, loose marks or question
    // marks in place of letters.
    for (const QChar character : result)
        QVERIFY2(character.isLetter() || character == u' ', qPrintable(result));
}

QTEST_APPLESS_MAIN(tst_Transcription)
#include "tst_transcription.moc"
