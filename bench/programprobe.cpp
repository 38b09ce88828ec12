// The program as a user starts it, for bench/program.py: main() is the
// program's own (runApplication), with an observer that says on stdout when
// the user would see a result, so that the driver times the whole process
// from its start. RODOKAL_PROBE picks what is watched:
//   start    the main window painted with its list filled; then quits
//   search   that, then keys typed into the search field, each until the
//            list has painted its result; then quits
//   append   that, then one new person saved, until the list has painted it
//   reminder "/p": the reminder window painted; then it is closed
// Each line is «event seconds-since-the-previous-mark VmHWM-kB VmRSS-kB».
// RODOKAL_PROBE=floor-… runs a floor instead of the program (floors.cpp), and
// RODOKAL_PROBE=generate writes generated persons into the current folder.

#include "floors.h"
#include "generated.h"
#include "memoryfigures.h"

#include "mainwindow/application.h"
#include "mainwindow/mainwindow.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "store/addressbook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

QByteArray probe()
{
    return qgetenv("RODOKAL_PROBE");
}

class Observer : public QObject {
public:
    Observer()
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            if (probe() == "reminder") {
                if (auto* dialog = qobject_cast<QDialog*>(widget->window());
                    dialog && dialog->objectName() == u"Form9" && !m_done) {
                    m_done = true;
                    mark("reminders");
                    QTimer::singleShot(0, dialog, &QDialog::accept);
                }
                return false;
            }
            auto* window = qobject_cast<MainWindow*>(widget->window());
            if (!window || !window->isReady() || widget->objectName() != u"qt_scrollarea_viewport"
                || widget->parent()->objectName() != u"osobylist")
                return false;
            if (m_waitingFor && m_waitingFor(*window)) {
                m_waitingFor = {};
                QTimer::singleShot(0, this, [this, window] { next(*window); });
            } else if (!m_filled) {
                m_filled = true;
                mark("filled");
                QTimer::singleShot(0, this, [this, window] { next(*window); });
            }
        }
        return false;
    }

private:
    void mark(const char* event)
    {
        const MemoryFigures memory = processMemory();
        std::printf("%s %.6f %lld %lld\n", event, double(m_clock.nsecsElapsed()) / 1e9,
            static_cast<long long>(memory.peakKb), static_cast<long long>(memory.residentKb));
        std::fflush(stdout);
        m_clock.restart();
    }

    void next(MainWindow& window)
    {
        const QByteArray what = probe();
        if (what == "search" && m_step < int(std::size(keys)))
            return typeKey(window, keys[m_step++]);
        if (what == "append" && m_step++ == 0)
            return appendPerson(window);
        QApplication::quit();
    }

    void typeKey(MainWindow& window, const char* key)
    {
        auto* field = window.findChild<QLineEdit*>(QStringLiteral("hledani"));
        const QString wanted = *key == '\b' ? field->text().chopped(1) : field->text() + QLatin1String(key);
        m_clock.restart();
        if (*key == '\b')
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, QLatin1String(key));
        waitThenMark(*key == '\b' ? "key-back" : QByteArray("key-") + key,
            [wanted](MainWindow& window) { return window.personList().searchText() == wanted; });
    }

    void appendPerson(MainWindow& window)
    {
        Person person;
        person.record = generatedPerson(7);
        person.record.id = 0;
        const int before = window.personList().count();
        m_clock.restart();
        window.session().addressBook().savePerson(person);
        waitThenMark("append", [before](MainWindow& window) { return window.personList().count() == before + 1; });
    }

    // The mark follows once the list has painted what `condition` waits for.
    void waitThenMark(const QByteArray& event, std::function<bool(MainWindow&)> condition)
    {
        // A change off the shown rows paints nothing by itself.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* list = top->findChild<QAbstractItemView*>(QStringLiteral("osobylist")))
                list->viewport()->update();
        m_waitingFor = [this, event, condition = std::move(condition)](MainWindow& window) {
            if (!condition(window))
                return false;
            mark(event.constData());
            return true;
        };
    }

    // Narrowing to many, to few, to one; then a key taken back.
    static constexpr const char* keys[] = { "n", "o", "v", "a", "\b" };

    QElapsedTimer m_clock;
    std::function<bool(MainWindow&)> m_waitingFor;
    bool m_filled = false;
    bool m_done = false;
    int m_step = 0;
};

void observe()
{
    if (!probe().startsWith("floor") && !probe().isEmpty() && probe() != "generate")
        new Observer;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(observe)

int main(int argc, char* argv[])
{
    const QByteArray what = probe();
    if (what == "generate") {
        const std::int64_t count = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
        const QString here = QDir::currentPath();
        const GeneratedDataFile file(count, false);
        return QFile::copy(dataFileName, here + u'/' + dataFileName) ? 0 : 1;
    }
    if (what.startsWith("floor"))
        return runFloor(what, argc, argv);
    return runApplication(argc, argv);
}
