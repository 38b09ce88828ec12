/*
 * Opens the year calendar, its PDF export and the print preview of the list from the main window's
 * menu actions, over the same set of calendar persons. Controls are found by object name. The
 * calendar window is worked directly after it opens, while the two dialogs are answered by actions
 * armed before the trigger. The windows have to be closed by the end of each test, because
 * cleanup() checks for leftovers.
 */
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "widgets/filedialog.h"
#include "yearcalendar/calendarfixture.h"
#include "yearcalendar/gui/calendarprintdialog.h"
#include "yearcalendar/gui/yearcalendarview.h"
#include "yearcalendar/gui/yearcalendarwindow.h"
#include "yearcalendar/pdftext.h"
#include "yearcalendar/yearcalendar.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

class tst_YearCalendarWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void aNamePickedOnItsDayBecomesCurrent();
    void calendarSavedAsPdf();
    void listPrintShowsItsPreview();
};

void tst_YearCalendarWindow::cleanup()
{
    QVERIFY(noWindowLeft());
}

void tst_YearCalendarWindow::aNamePickedOnItsDayBecomesCurrent()
{
    MainWindowFixture fixture;
    writePersons(calendarPersons());
    QVERIFY(fixture.start());
    QVERIFY(fixture.trigger("Roknarozenin1"));
    auto* window = control<YearCalendarWindow>(fixture.window(), "Rokkalendar");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(control<QLabel>(*window, "rokpopis")->text(), QStringLiteral("2026"));
    const YearCalendar* calendar = window->calendar();
    QVERIFY(calendar);
    // 2026 has no 29 February. The index of the 28th finds two birthdays, the same two that the
    // menu lists further down.
    const int leapDay = calendar->dayIndex(2, 28);
    QCOMPARE(calendar->count(YearCalendar::Occasion::Birthday, leapDay), 2);

    YearCalendarView* view = window->view();
    QVERIFY(view->dayRect(leapDay).isValid());
    // dayRect() and dayAt() have to agree before the click, which aims at the centre of the
    // rectangle.
    QCOMPARE(view->dayAt(view->dayRect(leapDay).center()), leapDay);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->dayRect(leapDay).center());
    // The click returns with the menu still open, so it can be read here as a child of the
    // calendar window.
    auto* menu = control<QMenu>(*window, "jmenadne");
    QStringList names;
    QAction* roman = nullptr;
    for (QAction* action : menu->actions()) {
        names << action->text();
        if (action->text() == u"Únorový Roman")
            roman = action;
    }
    // The first entry is a heading with the number of birthdays; the persons follow it.
    QCOMPARE(names,
        QStringList(
            { QStringLiteral("Narozeniny (2)"), QStringLiteral("Přestupná Leona"), QStringLiteral("Únorový Roman") }));
    QVERIFY(roman);
    // Triggering the action makes the person current in the main window but does not close the
    // popup, hence the close() after it.
    roman->trigger();
    menu->close();
    QCOMPARE(fieldText(fixture.currentRecord().firstName), QStringLiteral("Roman"));

    control<QPushButton>(*window, "dalsirok")->click();
    // The calendar is asked for again instead of using the pointer taken for 2026. The year then
    // goes 2027, 2026, 2025.
    QCOMPARE(window->calendar()->year(), 2027);
    control<QPushButton>(*window, "predchozirok")->click();
    control<QPushButton>(*window, "predchozirok")->click();
    QCOMPARE(control<QLabel>(*window, "rokpopis")->text(), QStringLiteral("2025"));
    window->close();
}

void tst_YearCalendarWindow::calendarSavedAsPdf()
{
    MainWindowFixture fixture;
    writePersons(calendarPersons());
    QVERIFY(fixture.start());
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("kalendar.pdf"));
    // Queued before the trigger, so the export gets this path without a file dialog having to be
    // answered.
    FileDialog::setNextFileNames({ path });
    DialogActionOf<CalendarPrintDialog> choose([](CalendarPrintDialog& dialog) {
        // A failed comparison here leaves only the lambda, so OK is not pressed and the checks
        // after the trigger fail as well.
        QCOMPARE(control<QSpinBox>(dialog, "rokedit")->value(), 2026);
        control<QSpinBox>(dialog, "rokedit")->setValue(2030);
        control<QRadioButton>(dialog, "mesicestranky")->setChecked(true);
        control<QPushButton>(dialog, "OKBtn")->click();
    });
    QVERIFY(fixture.trigger("KalendarPDF1"));
    QVERIFY(choose.ran());
    QVERIFY(!choose.closedByForce());
    // With a page for each month, December is page 12. The heading shows that the year 2030 set in
    // the dialog was used, not the proposed 2026.
    const QString december = pdfText(path, 12, 12);
    QVERIFY2(december.startsWith(QStringLiteral("Prosinec 2030")), qPrintable(december.left(40)));
    QVERIFY(december.contains(QStringLiteral("Budoucí Silvestr")));
}

void tst_YearCalendarWindow::listPrintShowsItsPreview()
{
    MainWindowFixture fixture;
    writePersons(calendarPersons());
    QVERIFY(fixture.start());
    // Rejecting closes the preview, so nothing is printed.
    DialogActionOf<QPrintPreviewDialog> preview([](QPrintPreviewDialog& dialog) { dialog.reject(); });
    QVERIFY(fixture.trigger("Tiskseznamu1"));
    QVERIFY(preview.ran());
}

QTEST_MAIN(tst_YearCalendarWindow)
#include "tst_yearcalendarwindow.moc"
