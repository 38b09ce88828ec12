/*
 * Checks that imported text is made harmless for a terminal before it is printed. The first test
 * runs a table of names through shownName, which escapes control characters, marks line breaks and
 * shortens the result; the second compares a whole summaryText built from refused, changed and
 * file-problem entries that carry such characters.
 */
#include "exchange/importsummary.h"

#include <QTest>

class tst_ImportSummary : public QObject {
    Q_OBJECT

private slots:
    void shownName_data();
    void shownName();
    void nothingRawReachesTheTerminal();
};

void tst_ImportSummary::shownName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    const QString sixty = QString(60, u'a');
    QTest::newRow("plain") << QStringLiteral("Jiří Dvořák") << QStringLiteral("Jiří Dvořák");
    QTest::newRow("terminal controls") << QStringLiteral("\x1b[2J\x1b]0;pwned\aEvil\u009b\x7f")
                                       << QStringLiteral("\\x1b[2J\\x1b]0;pwned\\x07Evil\\x9b\\x7f");
    // A CR LF pair counts as one break, so it gives one mark, as a lone LF or CR does.
    QTest::newRow("line breaks") << QStringLiteral("Jan\nNovák\r\nml.\rst.") << QStringLiteral("Jan⏎Novák⏎ml.⏎st.");
    QTest::newRow("exactly sixty") << sixty << sixty;
    // 61 characters are cut to 59 and the ellipsis, 60 in all.
    QTest::newRow("sixty-one") << sixty + u'b' << QString(59, u'a') + u'…';
    QTest::newRow("24 MB") << QString(24 * 1024 * 1024, u'x') << QString(59, u'x') + u'…';
    QTest::newRow("many line breaks") << QString(1000, u'\n') << QString(59, u'⏎') + u'…';
    // One escape takes four characters: 57 + 4 would pass 60, so the cut falls before it.
    QTest::newRow("an escape is not split")
        << QString(57, u'a') + QStringLiteral("\x1b\x1b") << QString(57, u'a') + u'…';
    QTest::newRow("a letter outside the BMP is not split")
        << QString(58, u'a') + QStringLiteral("😀😀") << QString(58, u'a') + u'…';
}

void tst_ImportSummary::shownName()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    // The leading :: picks the free function; a bare name would find this slot.
    QCOMPARE(::shownName(name), shown);
    QVERIFY(::shownName(name).size() <= maxShownNameLength);
}

void tst_ImportSummary::nothingRawReachesTheTerminal()
{
    ImportSummary summary;
    summary.added = 1;
    summary.refused.append({ QString(100, u'r') + u'\x1b', QStringLiteral("Chybí jméno\x07.") });
    summary.changed.append({ QStringLiteral("Eva\nNová"), QStringLiteral("z pole Jméno odstraněny řídicí znaky.") });
    summary.fileProblems.append(QStringLiteral("V souboru /tmp/a\x1b[2J.vcf není žádná vizitka."));

    QCOMPARE(summaryText(summary),
        QStringLiteral("Vizitky: přidáno 1, aktualizováno 0, beze změny 0, odmítnuto 1.\n"
                       "Při převzetí upravena 1 osoba:\n"
                       "  Eva⏎Nová: z pole Jméno odstraněny řídicí znaky.\n"
                       "Odmítnuta 1 vizitka:\n"
                       "  %1…: Chybí jméno\\x07.\n"
                       "V souboru /tmp/a\\x1b[2J.vcf není žádná vizitka.\n")
            .arg(QString(59, u'r')));
}

QTEST_GUILESS_MAIN(tst_ImportSummary)
#include "tst_importsummary.moc"
