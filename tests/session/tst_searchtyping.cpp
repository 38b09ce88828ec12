#include "session/personlistmodel.h"
#include "session/searchtyping.h"
#include "session/session.h"
#include "support/currentbook.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QSignalSpy>
#include <QTest>

// What the search field hands to the person list: a burst of keys as one
// search with the text typed last, a cleared field at once.
class TestSearchTyping : public QObject {
    Q_OBJECT

private slots:
    void burstIsOneSearch_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<int>("searches");
        QTest::newRow("one key") << QStringList { "n" } << "n" << 1;
        QTest::newRow("a burst") << QStringList { "n", "no", "nov" } << "nov" << 1;
        QTest::newRow("typed and taken back") << QStringList { "n", "no", "n" } << "n" << 1;
        // Clearing goes at once and ends the burst: what was typed before it is never searched.
        QTest::newRow("typed, then cleared") << QStringList { "n", "no", "" } << "" << 0;
        QTest::newRow("cleared, then typed") << QStringList { "", "e" } << "e" << 1;
    }

    void burstIsOneSearch()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, searched);
        QFETCH(int, searches);
        WorkingDirectory folder;
        writePersons({ person("Jan", "Novák"), person("Eva", "Beneš") });
        Session session(currentBook());
        PersonListModel list(session);
        list.reload();
        SearchTyping typing(list);
        QSignalSpy changes(&list, &PersonListModel::searchTextChanged);

        for (const QString& text : typed)
            typing.type(text);
        QCOMPARE(typing.isPending(), !searched.isEmpty());
        QVERIFY(changes.isEmpty() || searched.isEmpty());
        // The event loop hands the text over once the keys stop.
        QVERIFY(QTest::qWaitFor([&typing] { return !typing.isPending(); }));
        QCOMPARE(list.searchText(), searched);
        QCOMPARE(changes.size(), searches);
    }
};

QTEST_GUILESS_MAIN(TestSearchTyping)
#include "tst_searchtyping.moc"
