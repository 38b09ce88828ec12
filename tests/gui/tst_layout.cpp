/*
 * Opens the program's windows on an offscreen platform and measures them: frames, push buttons,
 * labels and the way spare room is shared out. windowFitsTheScreen() takes a factory from each row
 * and builds the window inside the test; the rectangles of shown windows are compared only after
 * the wait for exposure, when the layout has given the widgets their sizes. The later tests
 * resize, close and reopen the main window to see what it keeps. They all depend on main(), which
 * prepares the platform settings before the application and calls keepWindowsOnScreen() before the
 * tests run.
 */
#include "editing/gui/persondialog.h"
#include "support/currentbook.h"
#include "filter/gui/filterdialog.h"
#include "help/aboutdialog.h"
#include "help/helpwindow.h"
#include "mainwindow/mainwindow.h"
#include "reminders/gui/namedaychoicedialog.h"
#include "reminders/gui/reminderlistdialog.h"
#include "settings/gui/settingsdialog.h"
#include "session/personlistmodel.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "support/workingdirectory.h"
#include "tools/gui/inputdialog.h"
#include "widgets/screenfit.h"
#include "widgets/textwindow.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QSplitter>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// Every window on a small, strongly scaled screen: 1280×800 pixels at scale
// factor 2 leave 640×400 for the program, less than the windows were once
// drawn for. main() sets the screen up before the application exists.

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;
// QTest::addColumn and QFETCH carry the factory through the meta-type system, which must know the
// type.
Q_DECLARE_METATYPE(WindowMaker)

namespace {

// Gives a factory rather than a window, because the _data() functions run before the test body has
// made its working folder. The factory keeps its own copy of prepare and runs it on the new window
// before anyone shows it; with the default, empty function the window stays as its constructor
// left it.
template <typename T> WindowMaker maker(std::function<void(T&)> prepare = {})
{
    return [prepare] {
        auto window = std::make_unique<T>();
        if (prepare)
            prepare(*window);
        return std::unique_ptr<QWidget>(std::move(window));
    };
}

// Covers the widget without any window frame, in the same global coordinates as the screen's
// geometry, so the two can be compared directly.
QRect globalRect(const QWidget& w)
{
    return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
}

// The controls whose text must show whole: smaller than their minimum they cut it.
QStringList clippedControls(const QWidget& window)
{
    QStringList clipped;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // Hidden controls are passed over: the layout need not have given them a size, and nobody
        // sees them cut.
        if (!w->isVisible() || !(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)))
            continue;
        // A widget without a minimum reports -1 × -1, which no real size falls below, so it never
        // counts as clipped.
        const QSize needed = w->minimumSizeHint();
        // A control without an object name adds an empty string; the list is then still not empty
        // and the comparison in the test fails as it should.
        if (w->width() < needed.width() || w->height() < needed.height())
            clipped << w->objectName();
    }
    return clipped;
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row too, so a window left open is reported at the row
    // that left it.
    void cleanup() { QVERIFY(noWindowLeft()); }

    void screenIsSmall()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Guards the other tests: 1280 / 2 = 640 and 800 / 2 = 400. If the settings from main()
        // did not take hold, the windows would be measured on a larger screen and the checks would
        // prove little.
        QCOMPARE(screen->geometry().size(), QSize(640, 400));
        QCOMPARE(screen->devicePixelRatio(), 2.0);
    }

    void windowFitsTheScreen_data()
    {
        QTest::addColumn<WindowMaker>("make");
        // MainWindow needs a book, so maker(), which calls a constructor without arguments, cannot
        // build it. The book is asked for only when the factory runs.
        QTest::newRow("main window") << WindowMaker([] { return std::unique_ptr<QWidget>(new MainWindow(currentBook())); });
        QTest::newRow("person") << maker<PersonDialog>();
        QTest::newRow("filter") << maker<FilterDialog>();
        QTest::newRow("settings") << maker<SettingsDialog>([](SettingsDialog& d) { d.fill(Settings {}); });
        QTest::newRow("reminder list") << maker<ReminderListDialog>([](ReminderListDialog& d) {
            std::vector<ReminderLine> lines;
            // The three lines fall on 14., 15. and 17. 12. 2025. They mix kinds, ages and a very
            // long double name, so that the dialog is measured with wide content and not with an
            // empty list.
            const Day today = Day::fromStored(46005); // 14. 12. 2025
            lines.push_back(ReminderLine { {}, {}, 0, QStringLiteral("Nováková Jana"), today, 46 });
            lines.push_back(ReminderLine { {}, { {}, ReminderKind::nameDay }, 1, QStringLiteral("Malá Eva"), today + 1, 0 });
            lines.push_back(ReminderLine { {}, {}, 3, QStringLiteral("Procházková-Dvořáková Bohumila"), today + 3, 100 });
            d.setLines(std::move(lines));
        });
        QTest::newRow("name-day choice") << maker<NameDayChoiceDialog>();
        QTest::newRow("text window") << maker<TextWindow>([](TextWindow& d) { d.setWindowTitle("Informace"); });
        QTest::newRow("input") << maker<InputDialog>([](InputDialog& d) { d.setWindowTitle("Zadejte datum"); });
        QTest::newRow("about") << WindowMaker([] {
            return std::unique_ptr<QWidget>(new AboutDialog(QStringLiteral("/home/uživatel/.local/share/rodokal")));
        });
        QTest::newRow("help") << maker<HelpWindow>([](HelpWindow& d) { d.showHelp(QStringLiteral("Nápověda")); });
    }

    void windowFitsTheScreen()
    {
        QFETCH(WindowMaker, make);
        // Declared before the window and so destroyed after it: whatever the window does while it
        // is made, used or destroyed happens inside this folder.
        const WorkingDirectory folder;
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), hangGuardMs));
        const QRect screen = window->screen()->availableGeometry();
        // frameGeometry() includes the title bar and borders, so a window whose contents fit but
        // whose frame sticks out fails as well.
        QVERIFY2(screen.contains(window->frameGeometry()),
            qPrintable(QStringLiteral("%1 × %2 at %3, %4")
                           .arg(window->width())
                           .arg(window->height())
                           .arg(window->x())
                           .arg(window->y())));
        const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        for (const QAbstractButton* button : buttons) {
            // Only visible push buttons are held to the screen here; check boxes, radio buttons
            // and tool buttons are looked at by clippedControls() alone, for their size.
            if (qobject_cast<const QPushButton*>(button) && button->isVisible())
                QVERIFY2(screen.contains(globalRect(*button)), qPrintable(button->objectName()));
        }
        QCOMPARE(clippedControls(*window), QStringList());
        window->close();
    }

    // The frame of a radio group must not run through the fields' labels beside it.
    void groupsClearOfTheirLabels_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("věk") << "vekrgroup" << QStringList { "letstatic", "mesicustatic", "dnustatic" };
        QTest::newRow("datum narození") << "datumrgroup"
                                        << QStringList { "datumdenstatic", "datummesstatic", "datumrokstatic" };
        QTest::newRow("celkem dnů") << "celkemdnurgroup" << QStringList { "celkemdnustatic" };
        QTest::newRow("přestupné roky") << "prestuprgroup" << QStringList { "prestupstatic" };
    }

    void groupsClearOfTheirLabels()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, labels);
        FilterDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, hangGuardMs));
        const QRect frame = globalRect(*dialog.findChild<QWidget*>(group));
        for (const QString& name : labels) {
            const QWidget* label = dialog.findChild<QWidget*>(name);
            QVERIFY2(label, qPrintable(name));
            // Rectangles that merely touch do not intersect; one shared pixel is enough to fail.
            QVERIFY2(!frame.intersects(globalRect(*label)), qPrintable(name));
        }
        dialog.close();
    }

    // A window placed partly off the screen (a remembered place of another
    // screen) is moved onto it whole.
    void movedOntoTheScreen_data()
    {
        QTest::addColumn<QPoint>("place");
        // On the 640×400 screen this corner leaves 40×20 visible. The second place cuts the window
        // at the left and top, the third has no point in common with the screen.
        QTest::newRow("right bottom") << QPoint(600, 380);
        QTest::newRow("left top") << QPoint(-300, -200);
        QTest::newRow("far away") << QPoint(5000, 5000);
    }

    void movedOntoTheScreen()
    {
        QFETCH(QPoint, place);
        const WorkingDirectory folder;
        SettingsDialog dialog;
        // The place is set before show() and the test never corrects it, so the move onto the
        // screen must come from the program.
        dialog.move(place);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, hangGuardMs));
        QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
        dialog.close();
    }

    // Wider, the main window gives the room to the names; the person card keeps its width.
    void personListGrows()
    {
        const WorkingDirectory folder;
        // An empty book shows a note in place of the list.
        writePersons({ person("Jan", "Adam") });
        MainWindow window(currentBook());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, hangGuardMs));
        // Both sizes used here exceed the screen on purpose: the test is about how the width is
        // divided, not about fitting.
        window.resize(1000, 650);
        // The new sizes reach the child widgets through events; without this the widths read below
        // could still be the old ones.
        QCoreApplication::processEvents();
        const auto* list = window.findChild<QTreeView*>(QStringLiteral("osobylist"));
        const auto* field = window.findChild<QWidget*>(QStringLiteral("karta"));
        const int listWidth = list->width();
        const int fieldWidth = field->width();
        // Despite its name this is the height of the list, compared with the list again after the
        // second resize.
        const int fieldHeight = list->height();
        window.resize(1150, 700);
        QCoreApplication::processEvents();
        // 1150 - 1000 = 150 pixels more, and the list must get every one of them.
        QCOMPARE(list->width(), listWidth + 150);
        QCOMPARE(field->width(), fieldWidth);
        QVERIFY(list->height() > fieldHeight);
        window.close();
    }

    // The main window opens where and as large as it was closed, read from
    // the XDG config folder; rodokal.kfg is not written for it.
    void mainWindowGeometryRemembered()
    {
        const WorkingDirectory folder;
        QRect closedAt;
        {
            MainWindow window(currentBook());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, hangGuardMs));
            // A place and size unlike the default, so that a window which merely opens as usual
            // cannot pass. The block then ends the first window's life before the second one is
            // made.
            window.setGeometry(40, 30, 500, 320);
            closedAt = window.geometry();
            window.close();
        }
        QVERIFY(QFile::exists(folder.configHome() + QStringLiteral("/rodokal/rodokal.conf")));
        QVERIFY(!QFile::exists(QStringLiteral("rodokal.kfg")));
        MainWindow again(currentBook());
        // The second window is never shown: the geometry must already be restored when the
        // constructor returns.
        QCOMPARE(again.geometry(), closedAt);
    }

    // Without a remembered geometry the window takes about 60 % of the
    // available room, at least 900×600 where the screen has it, centred.
    void defaultGeometry()
    {
        const WorkingDirectory folder;
        MainWindow window(currentBook());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, hangGuardMs));
        const QRect available = window.screen()->availableGeometry();
        const QSize frame = window.frameGeometry().size() - window.size();
        // The order of the steps matters. 60 % of at most 640×400 is at most 384×240, the minimum
        // raises that to 900×600, and the last step cuts it to the available room less the frame,
        // so here the screen decides the size.
        const QSize wanted = (available.size() * 0.6).expandedTo(QSize(900, 600)).boundedTo(available.size() - frame);
        QCOMPARE(window.size(), wanted);
        QVERIFY(available.contains(window.frameGeometry()));
        // Centres are whole pixels, so halving odd sizes may shift them by one in each direction.
        QVERIFY((window.frameGeometry().center() - available.center()).manhattanLength() <= 2);
        window.close();
    }

    // The splitter, the columns and the current person come back with the window.
    void partsRemembered()
    {
        MainWindowFixture window;
        writePersons({ person("Adam", "Zelený"), person("Petr", "Černý"), person("Eva", "Malá") });
        QVERIFY(window.start());
        auto* splitter = window->findChild<QSplitter*>(QStringLiteral("rozdeleni"));
        QHeaderView* header = window.list()->header();
        splitter->setSizes({ 300, 500 });
        // QSplitter fits the requested 300 and 500 to the real width and the minimum sizes, so the
        // sizes it settled on are the ones to compare later.
        const QList<int> sizes = splitter->sizes();
        header->setSectionHidden(PersonListModel::NameDayColumn, true);
        header->resizeSection(PersonListModel::CountdownColumn, 123);
        // By name the list runs Černý, Malá, Zelený. Row 1 is therefore Eva Malá, who was written
        // third and has the id 3; row and id differ, so a mix-up of the two would show.
        window.click(1);
        QCOMPARE(window.currentRecord().id, 3);

        QVERIFY(window.restart());
        // Looked up again after the restart; the pointers taken before it must not be used any
        // more.
        splitter = window->findChild<QSplitter*>(QStringLiteral("rozdeleni"));
        header = window.list()->header();
        QCOMPARE(splitter->sizes(), sizes);
        QVERIFY(header->isSectionHidden(PersonListModel::NameDayColumn));
        // A column nobody touched must stay visible, so restoring may not simply hide columns.
        QVERIFY(!header->isSectionHidden(PersonListModel::AgeColumn));
        QCOMPARE(header->sectionSize(PersonListModel::CountdownColumn), 123);
        QCOMPARE(window.currentRecord().id, 3);
        QCOMPARE(window.personList().currentRow(), 1);
    }
};

int main(int argc, char* argv[])
{
    // Lives until main() returns, so the screen description is there for as long as the
    // application runs.
    QTemporaryDir configFolder;
    const QString config = configFolder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({ "screens": [ { "name": "small", "x": 0, "y": 0, "width": 1280, "height": 800,
                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })")
            < 0)
        return 1;
    // Closing writes out the buffered text; the platform plugin reads the file by its name while
    // the application is being constructed.
    file.close();
    // Both variables are read when QApplication is constructed. Set any later, they would change
    // nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    keepWindowsOnScreen();
    TestLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layout.moc"
