#include "session/filteredselectionmodel.h"
#include "support/currentbook.h"
#include "session/personlistmodel.h"
#include "session/personsearchmodel.h"
#include "session/session.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Alphabetically, rows 0–4: Adam Jan, Beneš Eva, Cibulka Ivo, Dvořák Ota, Erben Max.
const std::vector<PersonSpec> fivePersons = {
    person("Jan", "Adam"),
    person("Eva", "Beneš"),
    person("Ivo", "Cibulka"),
    person("Ota", "Dvořák"),
    person("Max", "Erben"),
};

QList<int> rowsOf(const QModelIndexList& indexes)
{
    QList<int> rows;
    for (const QModelIndex& index : indexes)
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

// What the list view sees of the person list through the search: the
// entries found, and the marks and the focus, which stay in the list's own
// selection model for the entries the search hides as well.
class TestSearchResult : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<ListAndView>();
        m_list = &m_window->list;
        m_shown = &m_window->shown;
        m_shownMarks = &m_window->shownMarks;
        writePersons(fivePersons);
        m_list->reload();
    }

    void cleanup() { m_window.reset(); }

    void marksOfShownEntries_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("markFirst");
        QTest::addColumn<QList<int>>("listMarks");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("shownMarks");
        QTest::addColumn<int>("shownRuns");
        const QList<int> every { 0, 1, 2, 3, 4 };
        const QStringList o { "Cibulka Ivo", "Dvořák Ota" };
        QTest::newRow("no search") << "" << true << QList<int> { 1, 3 }
                                   << QStringList { "Adam Jan", "Beneš Eva", "Cibulka Ivo", "Dvořák Ota", "Erben Max" }
                                   << QList<int> { 1, 3 } << 2;
        QTest::newRow("marked, then searched") << "o" << true << QList<int> { 1, 3 } << o << QList<int> { 1 } << 1;
        QTest::newRow("searched, then marked") << "o" << false << QList<int> { 1, 3 } << o << QList<int> { 1 } << 1;
        // Rows apart in the list stand side by side in the view: one run.
        QTest::newRow("every entry marked") << "o" << true << every << o << QList<int> { 0, 1 } << 1;
        QTest::newRow("every entry marked, searched first") << "o" << false << every << o << QList<int> { 0, 1 } << 1;
        QTest::newRow("only hidden ones marked") << "o" << true << QList<int> { 0, 4 } << o << QList<int> {} << 0;
        QTest::newRow("nothing found") << "xy" << true << every << QStringList {} << QList<int> {} << 0;
    }

    void marksOfShownEntries()
    {
        QFETCH(QString, search);
        QFETCH(bool, markFirst);
        QFETCH(QList<int>, listMarks);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, shownMarks);
        QFETCH(int, shownRuns);
        if (!markFirst)
            m_list->setSearchText(search);
        QItemSelection marks;
        for (const int row : listMarks)
            marks.select(m_list->index(row), m_list->index(row));
        m_list->selectionModel()->select(marks, QItemSelectionModel::Select);
        m_list->setSearchText(search);

        QCOMPARE(entries(), shown);
        QCOMPARE(rowsOf(m_shownMarks->selectedIndexes()), shownMarks);
        QCOMPARE(m_shownMarks->selection().size(), shownRuns);
        QCOMPARE(marked(), listMarks);

        // Clearing the search brings every entry back with its mark.
        m_list->setSearchText({});
        QCOMPARE(rowsOf(m_shownMarks->selectedIndexes()), listMarks);
        QCOMPARE(marked(), listMarks);
    }

    void marksMadeInView_data()
    {
        QTest::addColumn<QList<int>>("shownRows");
        QTest::addColumn<QItemSelectionModel::SelectionFlags>("command");
        QTest::addColumn<QList<int>>("listMarks");
        // The search «e» shows Beneš Eva, Erben Max; Adam Jan and Dvořák Ota are marked.
        using Flag = QItemSelectionModel::SelectionFlag;
        QTest::newRow("toggle one") << QList<int> { 1 } << QItemSelectionModel::SelectionFlags(Flag::Toggle)
                                    << QList<int> { 0, 3, 4 };
        QTest::newRow("select both") << QList<int> { 0, 1 } << QItemSelectionModel::SelectionFlags(Flag::Select)
                                     << QList<int> { 0, 1, 3, 4 };
        QTest::newRow("deselect a hidden neighbour's neighbour")
            << QList<int> { 0 } << QItemSelectionModel::SelectionFlags(Flag::Deselect) << QList<int> { 0, 3 };
        // Clearing from the view clears the list's marks, the hidden ones too.
        QTest::newRow("clear and select")
            << QList<int> { 0 } << QItemSelectionModel::SelectionFlags(QItemSelectionModel::ClearAndSelect)
            << QList<int> { 1 };
    }

    void marksMadeInView()
    {
        QFETCH(QList<int>, shownRows);
        QFETCH(QItemSelectionModel::SelectionFlags, command);
        QFETCH(QList<int>, listMarks);
        m_list->mark(0);
        m_list->mark(3);
        m_list->setSearchText(QStringLiteral("e"));
        QCOMPARE(entries(), (QStringList { "Beneš Eva", "Erben Max" }));
        QItemSelection selection;
        for (const int row : shownRows)
            selection.select(m_shown->index(row, 0), m_shown->index(row, 0));
        m_shownMarks->select(selection, command);
        QCOMPARE(marked(), listMarks);
        QList<int> shownMarks;
        for (const int row : listMarks)
            if (const QModelIndex index = m_shown->mapFromSource(m_list->index(row)); index.isValid())
                shownMarks << index.row();
        QCOMPARE(rowsOf(m_shownMarks->selectedIndexes()), shownMarks);
    }

    void focus_data()
    {
        QTest::addColumn<int>("listRow");
        QTest::addColumn<int>("shownRow");
        QTest::addColumn<int>("hiddenPlace");
        // The search «o» shows Cibulka Ivo and Dvořák Ota (list rows 2, 3).
        QTest::newRow("shown") << 3 << 1 << -1;
        QTest::newRow("hidden before the shown") << 0 << -1 << 0;
        QTest::newRow("hidden after the shown") << 4 << -1 << 2;
    }

    void focus()
    {
        QFETCH(int, listRow);
        QFETCH(int, shownRow);
        QFETCH(int, hiddenPlace);
        m_list->setSearchText(QStringLiteral("o"));
        m_list->selectRow(listRow);
        QCOMPARE(m_shownMarks->currentIndex().row(), shownRow);
        QCOMPARE(m_shownMarks->hiddenCurrentPlace(), hiddenPlace);
        QCOMPARE(m_list->currentRow(), listRow);

        // The view moves the focus: the list's follows; marks stay as they were.
        m_shownMarks->setCurrentIndex(m_shown->index(0, 0), QItemSelectionModel::NoUpdate);
        QCOMPARE(m_list->currentRow(), 2);
        QCOMPARE(m_shownMarks->hiddenCurrentPlace(), -1);
        QVERIFY(marked().isEmpty());

        // Clearing the search shows the focused entry where it stands.
        m_list->selectRow(listRow);
        m_list->setSearchText({});
        QCOMPARE(m_shownMarks->currentIndex().row(), listRow);
    }

private:
    // The person list and what a view sees of it, in a folder of their own.
    struct ListAndView {
        WorkingDirectory folder;
        Session session { currentBook() };
        PersonListModel list { session };
        PersonSearchModel shown { list };
        FilteredSelectionModel shownMarks { shown, *list.selectionModel() };
    };

    [[nodiscard]] QStringList entries() const
    {
        QStringList result;
        for (int row = 0; row < m_shown->rowCount(); ++row)
            result << m_shown->index(row, 0).data().toString();
        return result;
    }

    [[nodiscard]] QList<int> marked() const { return rowsOf(m_list->selectionModel()->selectedIndexes()); }

    std::unique_ptr<ListAndView> m_window;
    PersonListModel* m_list = nullptr;
    PersonSearchModel* m_shown = nullptr;
    FilteredSelectionModel* m_shownMarks = nullptr;
};

QTEST_GUILESS_MAIN(TestSearchResult)
#include "tst_searchresult.moc"
