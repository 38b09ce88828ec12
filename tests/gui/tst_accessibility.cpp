/*
 * Opens windows of the program and compares the accessible name, accessible description and tool
 * tip of a control with the expected texts. A row of test data carries a Reader, which opens the
 * window, finds the control by its object name, copies its texts and closes the window again.
 * shownWindow builds readers for windows that are simply shown, modalWindow for those opened by a
 * modal call. The test function runs the row's Reader while a WorkingDirectory is in place.
 */
#include "filter/gui/filterdialog.h"
#include "support/currentbook.h"
#include "mainwindow/mainwindow.h"
#include "reminders/gui/reminderlistdialog.h"
#include "support/gui/dialogs.h"
#include "support/workingdirectory.h"
#include "tools/gui/inputdialog.h"
#include "widgets/textwindow.h"

#include <QApplication>
#include <QtTest>

#include <functional>

// What a screen reader says of a control: its name, and for a number field
// what its special value means.
struct Spoken {
    QString name;
    QString description;
    QString toolTip;
};

// Opens the window that holds the control, reads it as shown, closes the window.
using Reader = std::function<Spoken(const QString& control)>;
// Lets a Reader travel in a column of test data and come back through QFETCH.
Q_DECLARE_METATYPE(Reader)

namespace {

Spoken spokenOf(const QWidget* w)
{
    // A misspelt object name gives a text that no row expects, so the comparison fails instead of
    // the test crashing on a null pointer.
    if (!w)
        return { QStringLiteral("(no control)"), {}, {} };
    return { w->accessibleName(), w->accessibleDescription(), w->toolTip() };
}

template <typename T> Reader shownWindow()
{
    return [](const QString& control) {
        const auto read = [&](T& window) {
            window.show();
            const Spoken spoken = spokenOf(window.template findChild<QWidget*>(control));
            window.close();
            return spoken;
        };
        // The branch not taken is not instantiated, so a window type needs just the constructor
        // its own branch calls.
        if constexpr (std::is_same_v<T, MainWindow>) {
            T window(currentBook());
            return read(window);
        } else {
            T window;
            return read(window);
        }
    };
}

// A modal window, read once it is active.
template <typename T> Reader modalWindow(std::function<void(T&)> open)
{
    return [open](const QString& control) {
        Spoken spoken;
        // Set up before open(), since a modal call returns only after the window is closed, and it
        // is this action that closes it.
        DialogActionOf<T> read([&](T& window) {
            spoken = spokenOf(window.template findChild<QWidget*>(control));
            window.reject();
        });
        T window;
        open(window);
        // Without the marker a window that never appeared would give empty texts, the same as a
        // control that has none.
        return read.ran() ? spoken : Spoken { QStringLiteral("(not shown)"), {}, {} };
    };
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeft()); }

    void spoken_data()
    {
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");

        const QString any = QStringLiteral("-1 = libovolně");
        QTest::newRow("person list") << shownWindow<MainWindow>() << "osobylist"
                                     << "Jména"
                                     << "";
        QTest::newRow("reminder list") << shownWindow<ReminderListDialog>() << "priposobylist"
                                       << "Narozeniny a svátky"
                                       << "";
        QTest::newRow("text window: its caption")
            << modalWindow<TextWindow>([](TextWindow& w) { w.showText(QStringLiteral("Porovnání"), { "a" }); })
            << "infotext"
            << "Porovnání"
            << "";
        QTest::newRow("input field: the prompt") << modalWindow<InputDialog>([](InputDialog& w) {
            static_cast<void>(w.askText(QStringLiteral("Zadej datum ve tvaru D.M.R"), QString()));
        }) << "textedit"
                                                 << "Zadej datum ve tvaru D.M.R"
                                                 << "";
        // The object name serves as the row's name too, so a failure tells which number field is
        // wrong.
        for (const char* spin : { "letspin", "mesicuspin", "dnuspin", "datumdenspin", "datummesspin", "datumrokspin" })
            QTest::newRow(spin) << shownWindow<FilterDialog>() << spin << "" << any;
    }

    void spoken()
    {
        QFETCH(Reader, read);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        // Declared before the read, so it outlives the window that the reader creates and
        // destroys.
        const WorkingDirectory folder;
        const Spoken spoken = read(control);
        QCOMPARE(spoken.name, name);
        QCOMPARE(spoken.description, description);
        // The mouse shows what the screen reader says.
        QCOMPARE(spoken.toolTip, description);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
