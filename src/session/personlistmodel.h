#pragma once

#include "base/foldedsearch.h"
#include "session/listorder.h"
#include "session/originalnames.h"
#include "store/person.h"

#include <QAbstractTableModel>
#include <QFutureWatcher>
#include <QItemSelection>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

class QItemSelectionModel;
class Session;

// The person list of a session: its entries and their order, the marks and
// the focused entry (in its selection model, which the list view shares), and
// the view: all persons, or narrowed by the filter and/or to the marked ones,
// ordered by name or by age. The entries hold no more of a person than the
// list needs; every command reads the person again by its id.
//
// Reloading makes the first person of the list current in the session, as
// picking a person in the list does; the window follows the session.
class PersonListModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(bool showingAll READ isShowingAll NOTIFY viewChanged)
    Q_PROPERTY(bool filtered READ isFiltered NOTIFY viewChanged)
    Q_PROPERTY(bool markedOnly READ isMarkedOnly NOTIFY viewChanged)
    Q_PROPERTY(Order order READ order NOTIFY viewChanged)
    Q_PROPERTY(bool oldestFirst READ oldestFirst WRITE setOldestFirst NOTIFY oldestFirstChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)

public:
    enum class Order { ByName, ByAge };
    Q_ENUM(Order)

    // Whether each person of `ids` passes the filter, in the same order.
    using Filter = std::function<std::vector<bool>(const IdList& ids)>;

    // The names are written and the age order runs as the session's settings say.
    explicit PersonListModel(Session& session, QObject* parent = nullptr);

    // The columns of the list; all but the name are worked out of the
    // entry and the working date for the rows a view shows.
    enum Column { NameColumn, BirthdayColumn, CountdownColumn, AgeColumn, NameDayColumn, TownColumn, ColumnCount };
    Q_ENUM(Column)

    [[nodiscard]] QModelIndex index(int row, int column = NameColumn, const QModelIndex& parent = {}) const override;
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    [[nodiscard]] int count() const { return int(m_entries.size()); }
    // The id of a row; 0 outside the list.
    [[nodiscard]] std::int32_t id(int row) const;
    [[nodiscard]] IdList ids() const;
    // What the entry of a row holds beside its id, for overviews of the whole list.
    [[nodiscard]] QString text(int row) const { return m_entries.text(size_t(row)); }
    [[nodiscard]] double birthDate(int row) const { return m_entries.birthDate(size_t(row)); }
    [[nodiscard]] double nameDay(int row) const { return m_entries.nameDay(size_t(row)); }
    // How many persons the last reload read from the file, whatever the view shows.
    [[nodiscard]] int storedCount() const { return m_storedCount; }

    // --- the file ------------------------------------------------------------
    // Reads database.dat anew and applies the view; the only-marked view keeps
    // showing the persons it showed. The first person of the whole list (by
    // name, or in file order for the age order) becomes current, and the focus
    // stays on the current person where the view shows it. A file that fails
    // half-way leaves the entries read before the failure.
    void reload();
    // The same read in another thread, for a start that paints the window
    // at once: the list stays empty until the entries come, then loaded()
    // (or loadFailed()) and loadEnded(). A change of the book meanwhile
    // starts the read again, so that the list shows what was written.
    void reloadInBackground();
    [[nodiscard]] bool isLoading() const { return m_reading != nullptr; }
    // A person was appended to the file, or one stored was changed: its row
    // is added, moved or removed where a reload would put it, without reading
    // the file (the filtered view asks the filter about the person); the
    // other rows keep their marks and the focus.
    void insertPerson(const Record& record);
    void updatePerson(const Record& record);
    // Persons were deleted from the file and those behind them renumbered
    // (see deletePersons): their rows go, the others go on naming the same
    // persons. The entry after a deleted current one becomes current.
    void removeIds(const IdList& deletedIds);

    // --- the focus and the current person --------------------------------------
    // The focused row, or -1.
    [[nodiscard]] int currentRow() const;
    // Focuses the row and makes its person current.
    void selectRow(int row);
    // Makes the person with `id` current and focuses its row, or the last row
    // when the view hides the person.
    void selectPerson(std::int32_t id);

    // --- the marks --------------------------------------------------------------
    [[nodiscard]] QItemSelectionModel* selectionModel() const { return m_marks; }
    [[nodiscard]] bool isMarked(int row) const;
    // Marks or unmarks one row; the focus and the current person stay.
    void mark(int row, bool marked = true);
    // The ids of the marked rows, in list order.
    [[nodiscard]] IdList markedIds() const;
    // The entry texts of the marked rows, in list order.
    [[nodiscard]] QStringList markedTexts() const;
    // Mark all and invert act on the rows the search shows: a mark the user
    // cannot see is one a later deletion takes by surprise. Unmarking all
    // clears every mark, shown or not.
    void markAll();
    void unmarkAll();
    void invertMarks();

    // --- the view ---------------------------------------------------------------
    [[nodiscard]] bool isShowingAll() const { return !m_filtered && !m_markedOnly; }
    [[nodiscard]] bool isFiltered() const { return m_filtered; }
    [[nodiscard]] bool isMarkedOnly() const { return m_markedOnly; }
    [[nodiscard]] Order order() const { return m_order; }
    // The direction of the age order; it takes effect at the next reload.
    [[nodiscard]] bool oldestFirst() const { return m_oldestFirst; }
    void setOldestFirst(bool oldestFirst);

    // Each view command does nothing when its view is on already.
    void showAll();
    // Narrows the list as it stands to its marked rows.
    void showMarkedOnly();
    void showFiltered();
    // Switches the filtered view on and narrows the list as it stands: a list
    // already narrowed is narrowed further.
    void applyFilter();
    void setOrder(Order order);
    // Without a filter every person passes.
    void setFilter(Filter filter);

    // Keeps the rows whose flag is set, in one step; the kept rows keep their
    // order and marks, and the focus moves with them.
    void keepRows(const std::vector<bool>& keep);

    // --- find as you type ---------------------------------------------------
    // The rows stay in the model and keep their marks; the search only says
    // which of them the list shows, so that clearing it brings them all back.
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    // Whether the row's name contains the search text, case and diacritics
    // aside («novak» finds «Nováková»), or the name in its original script
    // does («чайк» finds «Čajkovskij Pjotr» imported as «Пётр Чайковский»);
    // every row does while there is none.
    [[nodiscard]] bool matchesSearch(int row) const;
    // The name of the record's person in its original script while the
    // record holds its transcription (see OriginalNames), else an empty
    // text; for any person of the file, shown in the list or not.
    [[nodiscard]] QString originalName(const Record& record) const { return m_originals.of(record); }
    // How many rows match the search text.
    [[nodiscard]] int matchCount() const;
    // Whether a search text narrows the rows at all (one of spaces does not).
    [[nodiscard]] bool isSearching() const { return !m_search.isEmpty(); }
    // The rows that match, in list order, from the same pass as matchesSearch.
    [[nodiscard]] std::vector<int> foundRows() const;
    // Only rows the search text finds, so that typing a name's beginning in
    // the list never lands on an entry the list does not show.
    [[nodiscard]] QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    // «Zobrazeno 12 z 250 · označeno 3 · filtr zapnut»: how many entries the
    // list shows of the persons in the file, the marks and the view when they count.
    [[nodiscard]] QString summary() const;

signals:
    void viewChanged();
    void searchTextChanged();
    void oldestFirstChanged();
    // The file has been read and its first person made current; the view is
    // applied after this. Not sent when the read fails.
    void loaded();
    // A person was appended or deleted.
    void storedCountChanged();
    // Reading the file anew after the address book's reset, or in the background, failed.
    void loadFailed(const QString& message);
    // The read of reloadInBackground() is over, whether or not it failed.
    void loadEnded();

private:
    struct BackgroundRead;
    using ShownIds = std::optional<std::unordered_set<std::int32_t>>;
    // What a reload does before its read: the ids the only-marked view
    // keeps, the originals read, the entries emptied into `buffer`.
    [[nodiscard]] ShownIds prepareRead(PersonEntries& buffer, bool& hasFile);
    // What it does after: the entries shown and the view applied.
    void showRead(PersonEntries entries, const ShownIds& shownIds);
    void takeBackgroundRead();
    // A change of the book while a background read runs.
    [[nodiscard]] bool outdatesRead();
    [[nodiscard]] QVariant columnText(size_t row, int column) const;
    // Every row's cells that count from the working date.
    void announceDateColumns();
    void followChange(const Record& record, const Record& previous);
    [[nodiscard]] bool firstNameFirst() const;
    [[nodiscard]] int rowOf(std::int32_t id) const;
    [[nodiscard]] bool shownAfterChange(std::int32_t id, bool shownBefore) const;
    // Where a person of this text and id goes in the alphabetical order.
    [[nodiscard]] int nameRow(const QString& text, std::int32_t id) const;
    void insertRow(const Record& record);
    void arrangeByAge();
    void setEntries(PersonEntries entries);
    void keepIds(const std::function<bool(std::int32_t id)>& keep);
    [[nodiscard]] std::vector<bool> matchingRows() const;
    // The verdict of the search on every row, made by one pass when first
    // asked for after a change of the text or the entries.
    [[nodiscard]] const std::vector<bool>& searchMatches() const;
    void forgetSearchMatches() { m_matchesOf = 0; }
    void setCurrentRow(int row);

    Session& m_session;
    QItemSelectionModel* m_marks;
    PersonEntries m_entries;
    int m_storedCount = 0;
    bool m_filtered = false;
    bool m_markedOnly = false;
    Order m_order = Order::ByName;
    bool m_oldestFirst = true;
    [[nodiscard]] QItemSelection shownRows() const;

    Filter m_filter;
    QFutureWatcher<BackgroundRead>* m_reading = nullptr;
    ShownIds m_readShownIds;
    bool m_readOutdated = false;
    // Read with the records at each reload, followed through the changes.
    OriginalNames m_originals;
    QString m_searchText;
    FoldedSearch m_search;
    mutable std::vector<bool> m_matches;
    mutable int m_matchCount = 0;
    mutable std::uint64_t m_matchesOf = 0; // the stamp of the entries they judge, or 0
};
