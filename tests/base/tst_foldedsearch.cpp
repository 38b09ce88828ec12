/*
 * Searches the stored bytes of a name directly and compares the verdict with a slower reference
 * that folds name and search as whole texts. A table of names covers the usual cases with a
 * written verdict. A second test goes through the byte values one by one, so that a single wrong
 * entry in the byte folding comes to light. If foldedText() changes, the reference changes with
 * it, and the byte search has to follow.
 */
#include "base/collation.h"
#include "base/cp1250.h"
#include "base/foldedsearch.h"

#include <QtTest>

// Finding a search text in the stored Windows-1250 bytes of a name gives
// the verdict of folding both texts whole: case and diacritics aside.
class TestFoldedSearch : public QObject {
    Q_OBJECT

private:
    // The reference verdict: an ordinary substring test on the two folded texts. An empty search
    // is contained in any text, the empty one included, so it counts as found.
    static bool foundByFoldingBoth(const QString& name, const QString& search)
    {
        return foldedText(name).contains(foldedText(search));
    }

private slots:
    void findsAsFoldedTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("found");
        QTest::newRow("without diacritics") << "Nováková Jana"
                                            << "novak" << true;
        QTest::newRow("upper case search") << "Nováková Jana"
                                           << "NOVÁK" << true;
        QTest::newRow("across the blank") << "Nováková Jana"
                                          << "ova ja" << true;
        QTest::newRow("ř and ž") << "Růžička Jiří"
                                 << "RUZICKA JIRI" << true;
        QTest::newRow("ů") << "Růžička Jiří"
                           << "ů" << true;
        QTest::newRow("ť and ý") << "Šťastný Tomáš"
                                 << "stastny" << true;
        QTest::newRow("ě and ň") << "Němec Zdeněk"
                                 << "zdenek" << true;
        QTest::newRow("ď") << "Ďurčo Ludmila"
                           << "durc" << true;
        QTest::newRow("ó, ú, ä, ô") << "Úlehla Ólga Käťa Rôže"
                                    << "olga kata roze" << true;
        // The verdict is taken from the reference and not written out, so this row asks only that
        // both ways agree, whichever way ł is folded. The row for ß against ss does the same.
        QTest::newRow("ł is a letter of its own") << "Łukasz"
                                                  << "lukasz" << foundByFoldingBoth("Łukasz", "lukasz");
        QTest::newRow("ł by itself") << "Łukasz"
                                     << "ŁUK" << true;
        QTest::newRow("ß") << "Weiß Anna"
                           << "weiss" << foundByFoldingBoth("Weiß Anna", "weiss");
        QTest::newRow("ß by itself") << "Weiß Anna"
                                     << "EIß" << true;
        QTest::newRow("not there") << "Nováková Jana"
                                   << "novy" << false;
        QTest::newRow("a letter no name holds") << "Novák"
                                                << "Пётр" << false;
        QTest::newRow("longer than the name") << "Eva"
                                              << "evanka" << false;
        QTest::newRow("empty search") << "Eva"
                                      << "" << true;
        QTest::newRow("empty name") << ""
                                    << "e" << false;
        QTest::newRow("symbols") << "O'Brien-Smith §1"
                                 << "brien-s" << true;
    }

    void findsAsFoldedTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, search);
        QFETCH(bool, found);
        // The optional is dereferenced unchecked, so a name in the table must be storable in
        // Windows-1250. A search need not be: the Cyrillic one has no bytes there and must simply
        // not be found.
        const QByteArray bytes = *toCp1250(name);
        QCOMPARE(FoldedSearch(search).isIn(bytes), found);
        QCOMPARE(FoldedSearch(search).isIn(bytes), foundByFoldingBoth(name, search));
    }

    // Every byte value against every character a folded name can hold, and
    // each byte value's own text: nothing the table folds differs from
    // folding the text.
    void everyByteAsFoldingTheText()
    {
        QStringList searches;
        for (int value = 0; value < 256; ++value) {
            const char byte = char(value);
            const QString text = fromCp1250(QByteArrayView(&byte, 1));
            // Three forms of each byte's text make 768 searches, run against 256 names. The forms
            // may differ in length: ß in upper case becomes SS, which searches for two characters.
            searches << text << foldedText(text) << text.toUpper();
        }
        for (int value = 0; value < 256; ++value) {
            // The letters on both sides show whether the byte between them folds to the right
            // number of characters. The length is passed as 3 because the array has no terminator
            // and one of the values is 0.
            const char bytes[] = { 'x', char(value), 'y' };
            const QString name = fromCp1250(QByteArrayView(bytes, 3));
            for (const QString& search : std::as_const(searches))
                if (FoldedSearch(search).isIn(QByteArrayView(bytes, 3)) != foundByFoldingBoth(name, search))
                    QFAIL(qPrintable(QStringLiteral("byte %1, search «%2»").arg(value).arg(search)));
        }
    }
};

QTEST_MAIN(TestFoldedSearch)
#include "tst_foldedsearch.moc"
