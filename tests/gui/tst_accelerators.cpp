/*
 * Gathers the captions that Alt can reach in one scope and fails when two of them claim the same
 * letter. Each menu is a scope of its own, the menu titles share one with the main window's
 * central widget, and each dialog is one as a whole. The clashes of a scope are collected before
 * the check, so a single failure names them all.
 */
#include "editing/gui/persondialog.h"
#include "exchange/gui/importpreviewdialog.h"
#include "filter/gui/filterdialog.h"
#include "help/aboutdialog.h"
#include "help/helpwindow.h"
#include "reminders/gui/namedaychoicedialog.h"
#include "reminders/gui/reminderlistdialog.h"
#include "settings/gui/settingsdialog.h"
#include "support/currentbook.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "sync/gui/carddavaccountdialog.h"
#include "tools/gui/inputdialog.h"
#include "yearcalendar/gui/calendarprintdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

using DialogMaker = std::function<std::unique_ptr<QWidget>()>;
// Lets a QTest data column carry a maker; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(DialogMaker)

namespace {

// The letter Alt gives a caption, as Qt reads it: the first «&» not doubled.
QChar acceleratorOf(const QString& caption)
{
    // In «A&&B &Tisk» the doubled pair is stepped over and the result is «t». Lower case makes
    // «&N» and «&n» clash, and a lone «&» at the very end gives no letter.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// The captions of one scope that share a letter, as «n: «&Nápověda», «Datum &narození»».
QStringList clashes(const QStringList& captions)
{
    // Captions without a letter drop out here, so callers may pass empty texts such as those of
    // separators. The map is sorted, which keeps the report in letter order.
    QMap<QChar, QStringList> byLetter;
    for (const QString& caption : captions)
        if (const QChar letter = acceleratorOf(caption); !letter.isNull())
            byLetter[letter] << QStringLiteral("«%1»").arg(caption);
    QStringList found;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            found << QStringLiteral("%1: %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    return found;
}

// The captions a window's Alt keys reach: labels with a field to go to,
// buttons of every kind, group titles and tabs.
QStringList widgetCaptions(const QWidget& window)
{
    // findChildren goes through all levels and takes hidden widgets too, so two fields on
    // different tab pages still count as a clash.
    QStringList captions;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy())
            captions << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        captions << button->text();
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        captions << group->title();
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
    return captions;
}

// A submenu's title competes with its neighbours in the parent menu, while its entries are
// compared only among themselves. The path grows with each level, so a problem tells which menu it
// was found in.
void collectMenus(const QMenu& menu, const QString& path, QStringList& problems)
{
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        captions << action->text();
        if (action->menu())
            collectMenus(*action->menu(), path + u'/' + action->text(), problems);
    }
    for (const QString& clash : clashes(captions))
        problems << path + QStringLiteral(": ") + clash;
}

// The row keeps a recipe, not a window: the widget is built only when dialog() calls it. T must
// have a constructor that needs no arguments; the others get a lambda of their own.
template <typename T> DialogMaker made()
{
    return [] { return std::unique_ptr<QWidget>(new T); };
}

} // namespace

// No letter of Alt leads to two places in one menu, one dialog or the main
// window with its menu titles: the second would never be reached.
class TestAccelerators : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and each data row, so a window left open fails the
    // row that left it.
    void cleanup() { QVERIFY(noWindowLeft()); }

    void mainWindow()
    {
        MainWindowFixture w;
        QVERIFY(w.start());
        QStringList problems;
        QStringList captions;
        for (const QAction* title : w->menuBar()->actions()) {
            captions << title->text();
            // QVERIFY2 leaves the function on failure, so the menu is known to exist when it is
            // dereferenced below. Titles must have a letter, whereas entries inside the menus may
            // go without.
            QVERIFY2(title->menu(), qPrintable(title->text()));
            QVERIFY2(!acceleratorOf(title->text()).isNull(), qPrintable(title->text() + " has no letter"));
            collectMenus(*title->menu(), title->text(), problems);
        }
        // Added to the titles because Alt reaches both from the same window: a button with the
        // letter of a menu title is a clash.
        captions << widgetCaptions(*w->centralWidget());
        for (const QString& clash : clashes(captions))
            problems << QStringLiteral("main window: ") + clash;
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void dialog_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::newRow("person") << made<PersonDialog>();
        QTest::newRow("filter") << made<FilterDialog>();
        QTest::newRow("settings") << made<SettingsDialog>();
        QTest::newRow("reminder list") << made<ReminderListDialog>();
        QTest::newRow("name-day choice") << made<NameDayChoiceDialog>();
        QTest::newRow("input") << made<InputDialog>();
        QTest::newRow("about") << DialogMaker([] { return std::make_unique<AboutDialog>(QStringLiteral("/tmp")); });
        QTest::newRow("import preview") << made<ImportPreviewDialog>();
        QTest::newRow("year calendar print")
            << DialogMaker([] { return std::make_unique<CalendarPrintDialog>(nullptr); });
        // currentBook() is called when the row runs, not while the table is being filled.
        QTest::newRow("CardDAV account") << DialogMaker(
            [] { return std::make_unique<CardDavAccountDialog>(currentBook(), nullptr); });
        QTest::newRow("help") << made<HelpWindow>();
    }

    void dialog()
    {
        QFETCH(DialogMaker, make);
        // Declared before the window, so it is destroyed after it.
        const WorkingDirectory folder;
        const std::unique_ptr<QWidget> window = make();
        const QStringList found = clashes(widgetCaptions(*window));
        QVERIFY2(found.isEmpty(), qPrintable(window->objectName() + u'\n' + found.join(u'\n')));
    }

    // F10 opens the first menu, as on other desktops.
    void f10OpensFirstMenu()
    {
        MainWindowFixture w;
        QVERIFY(w.start());
        // The key goes to the main window itself, not to the menu bar.
        QTest::keyClick(&w.window(), Qt::Key_F10);
        QCOMPARE(QApplication::activePopupWidget(), w->menuBar()->actions().first()->menu());
        // An open popup would outlast the check, so it is closed before the fixture goes and
        // cleanup() looks for windows.
        QApplication::activePopupWidget()->close();
    }
};

QTEST_MAIN(TestAccelerators)
#include "tst_accelerators.moc"
