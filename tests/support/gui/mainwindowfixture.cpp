/*
 * Runs the real main window for GUI tests on the book of the current directory, with the system
 * date fixed by the test. start() creates the window and waits until it is ready; the methods that
 * act on it or read from it need that to have happened, since they use m_window unchecked.
 * Controls are found by object name through control(), so a wrong name ends the run. The
 * destructor takes things down in reverse: open dialogs, window, book, date.
 */
#include "support/gui/mainwindowfixture.h"

#include "calendar/clock.h"
#include "support/currentbook.h"
#include "session/searchtyping.h"
#include "support/gui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QTest>
#include <QTextDocumentFragment>

MainWindowFixture::MainWindowFixture(QDate today)
{
    setSystemDateSource([today] { return today; });
}

MainWindowFixture::~MainWindowFixture()
{
    if (m_window) {
        // A dialog a failed test left open would keep its own event loop running.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            // A dialog that refuses to close stays the active one; without this break the loop
            // would never end.
            if (QApplication::activeModalWidget() == modal)
                break;
        }
        m_window->close();
        // The window was given a reference to the book, so it has to go before the book is closed.
        m_window.reset();
    }
    closeCurrentBook();
    setSystemDateSource({});
}

bool MainWindowFixture::start(const QStringList& arguments)
{
    m_window = std::make_unique<MainWindow>(currentBook(), arguments);
    m_window->show();
    if (!QTest::qWaitFor([this] { return m_window->isReady(); }, hangGuardMs))
        return false;
    // The window's shortcuts work only in the active window; with "/p" it has closed.
    return !m_window->isVisible() || activate();
}

bool MainWindowFixture::restart()
{
    // The book stays open across the restart, and the arguments of the first start are not passed
    // on.
    m_window->close();
    m_window.reset();
    return start();
}

AddressBook& MainWindowFixture::book()
{
    return currentBook();
}

bool MainWindowFixture::activate()
{
    m_window->activateWindow();
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window.get(); }, hangGuardMs);
}

QAction* MainWindowFixture::action(const char* objectName) const
{
    return control<QAction>(*m_window, objectName);
}

bool MainWindowFixture::trigger(const char* objectName) const
{
    QAction* const item = action(objectName);
    // QAction::trigger() does nothing on a disabled action, so the check turns a silent miss into
    // a warning and false.
    if (!item->isEnabled()) {
        qWarning("The menu item %s is disabled: the user could not choose it", objectName);
        return false;
    }
    item->trigger();
    return true;
}

QLineEdit* MainWindowFixture::field(const char* objectName) const
{
    return control<QLineEdit>(*m_window, objectName);
}

QString MainWindowFixture::detail(const char* objectName) const
{
    const QLabel* value = control<QLabel>(*m_window, objectName);
    // isHidden() is true only for a label that was itself hidden, not for one whose window is not
    // shown; its leftover text must not count as displayed.
    if (value->isHidden())
        return {};
    return value->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(value->text()).toPlainText()
                                               : value->text();
}

QTreeView* MainWindowFixture::list() const
{
    return control<QTreeView>(*m_window, "osobylist");
}

void MainWindowFixture::settleSearch() const
{
    auto* typing = field("hledani")->findChild<SearchTyping*>();
    // On failure QVERIFY returns from this method only, so the calling test goes on and has to
    // notice the failure itself.
    QVERIFY(typing);
    // Runs the pending search now, so that the list can be read without waiting.
    typing->flush();
}

void MainWindowFixture::typeSearch(const QString& text) const
{
    QTest::keyClicks(field("hledani"), text);
    settleSearch();
}

QStringList MainWindowFixture::entries() const
{
    QStringList texts;
    const QAbstractItemModel* model = list()->model();
    for (int i = 0; i < model->rowCount(); ++i)
        texts << model->index(i, 0).data().toString();
    return texts;
}

QList<int> MainWindowFixture::marked() const
{
    QList<int> lines;
    const PersonListModel& model = m_window->personList();
    for (int i = 0; i < model.count(); ++i)
        if (model.isMarked(i))
            lines << i;
    return lines;
}

void MainWindowFixture::click(int line)
{
    QTreeView* list = this->list();
    const QModelIndex index = list->model()->index(line, 0);
    // visualRect() is relative to the viewport, so a line outside it must be scrolled into view
    // before its center can be clicked.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}
