/*
 * Starts the main window on a folder whose identity index is damaged and on one that has none.
 * Both tests write their persons before program.start(), so the window finds the records already
 * in the working folder.
 */
#include "mainwindow/mainwindow.h"
#include "store/addressbook.h"
#include "store/filenames.h"
#include "support/gui/mainwindowfixture.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QStatusBar>
#include <QTest>

// The window keeps the persons' identities beside the records.
class TestIdentityIndex : public QObject {
    Q_OBJECT

private slots:
    void damagedIndexIsNamedAndTheWindowStarts()
    {
        MainWindowFixture program;
        writePersons({person(QStringLiteral("Jan"), QStringLiteral("Novák")),
                      person(QStringLiteral("Eva"), QStringLiteral("Malá"))});
        // The bytes begin like a database header but no valid page follows, so the file exists and
        // yet cannot serve as an index.
        writeFileBytes(indexFileName, QByteArray("SQLite format 3") + QByteArray(2048, '\x01'));
        QVERIFY(program.start());
        QCOMPARE(program.entries(), QStringList({QStringLiteral("Malá Eva"), QStringLiteral("Novák Jan")}));
        const QString line = program->statusBar()->currentMessage();
        QVERIFY2(line.contains(damagedIndexFileName), qPrintable(line));
        QVERIFY(QFile::exists(damagedIndexFileName));
        // Two rows for the two persons written above: the index was filled again from the records.
        QCOMPARE(program.book().indexRows().size(), size_t(2));
    }

    void folderOfAnOlderCopyGetsIdentitiesAtTheStart()
    {
        MainWindowFixture program;
        writePersons({person(QStringLiteral("Jan"), QStringLiteral("Novák"))});
        QVERIFY(program.start());
        QVERIFY(QFile::exists(indexFileName));
        QVERIFY(program->statusBar()->currentMessage().isEmpty());
    }
};

QTEST_MAIN(TestIdentityIndex)
#include "tst_identityindex.moc"
