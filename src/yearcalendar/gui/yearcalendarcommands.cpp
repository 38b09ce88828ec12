/*
 * Carries out the calendar commands: showing the year window, previewing the calendar or the
 * person list for print, and saving the calendar as PDF. The two calendar commands start with
 * askCalendar and stop if it is cancelled; then they build a YearCalendar from the address book
 * for the chosen year. The window and the print dialog are created on first use and kept, so they
 * hold their state between commands.
 */
#include "yearcalendar/gui/yearcalendarcommands.h"

#include "calendar/date.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "widgets/filedialog.h"
#include "widgets/messagebox.h"
#include "yearcalendar/documentfile.h"
#include "yearcalendar/gui/calendarpages.h"
#include "yearcalendar/gui/calendarprintdialog.h"
#include "yearcalendar/gui/listpages.h"
#include "yearcalendar/gui/yearcalendarwindow.h"
#include "yearcalendar/listtable.h"
#include "yearcalendar/yearcalendar.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace {
// exec() blocks until the preview closes, so `draw` may refer to the caller's locals. It can be
// called repeatedly, when the page setup changes or on printing, and so must draw the whole
// document each time.
void preview(QWidget* parent, const QString& name, const std::function<void(QPrinter&)>& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("Nahledtisku"));
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&draw](QPrinter* printer) { draw(*printer); });
    dialog.exec();
}
} // namespace

YearCalendarCommands::YearCalendarCommands(Session& session, PersonListModel& personList, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_personList(personList)
    , m_parent(parent)
{
}

void YearCalendarCommands::showYear()
{
    if (!m_window) {
        m_window = new YearCalendarWindow(m_session, m_personList, m_parent);
        // Keeps the window within the screen when its size hint is larger; this needs a parent
        // that is not null.
        m_window->resize(m_window->sizeHint().boundedTo(m_parent->screen()->availableSize()));
        // Done only on creation, so a window shown again keeps the year it was left at.
        m_window->showYear(splitDate(m_session.workingDate()).year);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

int YearCalendarCommands::offeredYear() const
{
    // A window that was closed but still exists does not count; the working date decides then.
    return m_window && m_window->isVisible() ? m_window->year() : splitDate(m_session.workingDate()).year;
}

bool YearCalendarCommands::askCalendar()
{
    if (!m_printDialog)
        m_printDialog = new CalendarPrintDialog(m_parent);
    // Repeated before each showing, because the dialog still holds the year of its last use.
    m_printDialog->prepare(offeredYear());
    return m_printDialog->exec() == QDialog::Accepted;
}

void YearCalendarCommands::printCalendar()
{
    if (!askCalendar())
        return;
    // Built once, before the preview, so that repainting does not go through the address book
    // again.
    const YearCalendar calendar
        = YearCalendar::ofBook(m_session.addressBook(), m_printDialog->year(), m_session.settings().firstNameFirst);
    const CalendarPrintOptions options = m_printDialog->options();
    preview(m_parent, QStringLiteral("Narozeniny a svátky %1").arg(calendar.year()),
        [&](QPrinter& printer) { drawCalendar(printer, calendar, options); });
}

void YearCalendarCommands::saveCalendarPdf()
{
    if (!askCalendar())
        return;
    const int year = m_printDialog->year();
    const QString path = FileDialog::saveFileName(m_parent, QStringLiteral("Uložit kalendář jako PDF"),
        QStringLiteral("narozeniny-%1.pdf").arg(year), QStringLiteral("Dokument PDF (*.pdf);;Všechny soubory (*)"));
    // An empty path ends the command before the calendar is built or anything is written.
    if (path.isEmpty())
        return;
    const YearCalendar calendar
        = YearCalendar::ofBook(m_session.addressBook(), year, m_session.settings().firstNameFirst);
    // A failed write arrives as a FileError, not through the result, which carries only a warning
    // to show.
    if (const WriteResult result = writeDocumentFile(path, calendarPdf(calendar, m_printDialog->options()));
        result.hasWarning())
        MessageBox::message(m_parent, result.warning);
}

void YearCalendarCommands::printList()
{
    // Takes the model's rows in their order and only those matching the search, so the printed
    // list follows the current filter.
    IdList ids;
    for (int row = 0; row < m_personList.count(); ++row)
        if (m_personList.matchesSearch(row))
            ids.push_back(m_personList.id(row));
    const std::vector<ListRow> rows
        = listRows(m_session.addressBook(), ids, m_session.workingDate(), m_session.settings().firstNameFirst);
    // The title counts the rows actually produced, not the ids collected.
    const QString title = listTitle(int(rows.size()), m_session.workingDate());
    preview(m_parent, title, [&](QPrinter& printer) { drawList(printer, rows, title); });
}
