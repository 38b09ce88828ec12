/*
 * Does the bare least of the program's work, a read of database.dat in the current folder with or
 * without a window, and prints time and memory for each step reached. runFloor starts the one
 * process clock and picks a run by name; streamRecords feeds it the records, and a window run goes
 * on from its paints, which PaintWatch turns into calls. Each mark prints the time since the clock
 * last started and restarts it, so the clock must run before the first mark.
 */
#include "floors.h"

#include "memoryfigures.h"

#include "base/collation.h"
#include "session/listorder.h"
#include "store/filenames.h"
#include "store/person.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QTimer>
#include <QVBoxLayout>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

QElapsedTimer& processClock()
{
    static QElapsedTimer timer;
    return timer;
}

void mark(const char* event)
{
    const MemoryFigures memory = processMemory();
    std::printf("%s %.6f %lld %lld\n", event, double(processClock().nsecsElapsed()) / 1e9,
        static_cast<long long>(memory.peakKb), static_cast<long long>(memory.residentKb));
    std::fflush(stdout);
    processClock().restart();
}

// Hands each whole record to step in file order from a buffer the next read overwrites, so step
// must copy what it keeps. A file that cannot be opened gives no calls, and the run goes on with
// no records.
void streamRecords(const std::function<void(const Record&)>& step)
{
    const int fd = ::open(dataFileName.toLocal8Bit().constData(), O_RDONLY);
    if (fd < 0)
        return;
    std::vector<Record> batch(512);
    for (;;) {
        const ssize_t got = ::read(fd, batch.data(), batch.size() * sizeof(Record));
        if (got <= 0)
            break;
        for (size_t i = 0; i < size_t(got) / sizeof(Record); ++i)
            step(batch[i]);
    }
    ::close(fd);
}

// Lists entries through m_shown, whose numbers are positions in the entries: with {4, 7} shown,
// view row 1 is entry 7. The entries are held by reference and must outlive the model.
class EntriesModel : public QAbstractListModel {
public:
    explicit EntriesModel(const PersonEntries& entries)
        : m_entries(entries)
    {
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_shown.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_entries.text(size_t(m_shown[size_t(index.row())]))) : QVariant();
    }
    void show(std::vector<int> rows)
    {
        beginResetModel();
        m_shown = std::move(rows);
        endResetModel();
    }

private:
    const PersonEntries& m_entries;
    std::vector<int> m_shown;
};

// Calls `then` after each paint of `widget`.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void()> then)
        : m_then(std::move(then))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter sees the paint before the widget does, so the call waits on a zero timer
        // until the event loop is back and the painting done; returning false lets the paint
        // through.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, m_then);
        return false;
    }

private:
    std::function<void()> m_then;
};

PersonEntries readEntries()
{
    PersonEntries entries;
    streamRecords([&](const Record& record) { entries.append(record, false); });
    return entries;
}

std::vector<int> allRows(size_t count)
{
    std::vector<int> rows(count);
    for (size_t i = 0; i < count; ++i)
        rows[i] = int(i);
    return rows;
}

int startFloor(int argc, char* argv[])
{
    QApplication application(argc, argv);
    PersonEntries entries = readEntries();
    entries.sortAlphabetically();
    EntriesModel model(entries);
    model.show(allRows(entries.size()));
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    PaintWatch watch(view.viewport(), [] {
        mark("filled");
        QApplication::quit();
    });
    view.show();
    return application.exec();
}

int reminderFloor(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::int64_t sum = 0;
    streamRecords([&](const Record& record) { sum += record.id; });
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QString::number(sum), &dialog));
    PaintWatch watch(&dialog, [&] {
        mark("reminders");
        dialog.accept();
    });
    dialog.exec();
    return 0;
}

int searchFloor(int argc, char* argv[])
{
    QApplication application(argc, argv);
    PersonEntries entries = readEntries();
    entries.sortAlphabetically();
    // The texts folded beforehand, as a list built for searching holds them.
    std::string folded;
    std::vector<std::uint32_t> starts;
    for (size_t row = 0; row < entries.size(); ++row) {
        starts.push_back(std::uint32_t(folded.size()));
        folded += foldedText(entries.text(row)).toStdString();
    }
    // One start past the last row closes it: the texts "ab" and "c" give starts 0, 2, 3, and row 1
    // spans 2 to 3. Offsets are 32-bit, so the folded text must stay under 4 GB.
    starts.push_back(std::uint32_t(folded.size()));
    EntriesModel model(entries);
    model.show(allRows(entries.size()));
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    const std::vector<std::pair<const char*, std::string>> texts
        = { { "key-n", "n" }, { "key-o", "no" }, { "key-v", "nov" }, { "key-a", "nova" }, { "key-back", "nov" } };
    size_t step = 0;
    std::function<void()> next;
    // step counts the texts already searched, so a paint reports the one before it: the first
    // prints "filled" and searches "n", the next prints "key-n". After "key-back" step is 5 and
    // next quits.
    PaintWatch watch(view.viewport(), [&] {
        if (step > 0)
            mark(texts[step - 1].first);
        else
            mark("filled");
        next();
    });
    next = [&] {
        if (step == texts.size()) {
            QApplication::quit();
            return;
        }
        processClock().restart();
        const std::string_view needle = texts[step++].second;
        std::vector<int> rows;
        // Each text is sought in all rows, not just in those shown, which lets "nov" after "nova"
        // bring rows back.
        for (size_t row = 0; row + 1 < starts.size(); ++row)
            if (std::string_view(folded.data() + starts[row], starts[row + 1] - starts[row]).find(needle)
                != std::string_view::npos)
                rows.push_back(int(row));
        model.show(std::move(rows));
        // Only a paint leads on to the next text, so one is asked for even when the rows stay the
        // same.
        view.viewport()->update();
    };
    view.show();
    return application.exec();
}

} // namespace

int runFloor(const QByteArray& which, int argc, char* argv[])
{
    // Started before QApplication is made, so the first figure holds Qt's start-up too.
    processClock().start();
    if (which == "floor-start")
        return startFloor(argc, argv);
    if (which == "floor-reminder")
        return reminderFloor(argc, argv);
    if (which == "floor-search")
        return searchFloor(argc, argv);
    std::int64_t sum = 0;
    streamRecords([&](const Record& record) { sum += record.id; });
    mark(sum >= 0 ? "read" : "");
    return 0;
}
