/*
 * Shows one year in a window and keeps it in step with the book, the settings and the working
 * date. Stepping to a year and any signal of changed data both end in reload, which builds a new
 * calendar and hands it to the view; a new working date only moves the marks. The window owns the
 * calendar and the view borrows it, so the view is detached before the calendar is replaced. A
 * click on a day comes back from the view and opens a menu of persons, whose choice goes to the
 * person list.
 */
#include "yearcalendar/gui/yearcalendarwindow.h"

#include "base/fileerror.h"
#include "calendar/clock.h"
#include "calendar/wordforms.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "store/addressbook.h"
#include "widgets/messagebox.h"
#include "yearcalendar/gui/yearcalendarview.h"
#include "yearcalendar/yearcalendar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {
using Occasion = YearCalendar::Occasion;
// A day's menu names at most so many persons of each occasion.
constexpr int namesInMenu = 30;
} // namespace

// The window is empty until showYear is called, as m_year starts at 0 and no calendar exists yet.
YearCalendarWindow::YearCalendarWindow(Session& session, PersonListModel& personList, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_session(session)
    , m_personList(personList)
    , m_view(new YearCalendarView(this))
    , m_yearLabel(new QLabel(this))
    , m_previous(new QPushButton(QStringLiteral("◀ &Předchozí rok"), this))
    , m_next(new QPushButton(QStringLiteral("&Další rok ▶"), this))
    , m_nameDays(new QCheckBox(QStringLiteral("&Svátky osob"), this))
{
    setObjectName(QStringLiteral("Rokkalendar"));
    m_yearLabel->setObjectName(QStringLiteral("rokpopis"));
    m_previous->setObjectName(QStringLiteral("predchozirok"));
    m_next->setObjectName(QStringLiteral("dalsirok"));
    m_nameDays->setObjectName(QStringLiteral("svatkycheck"));
    // Set before the toggled signal is connected, so the view is not told; it starts with name
    // days on as well, and the two defaults must agree.
    m_nameDays->setChecked(true);
    QFont yearFont = m_yearLabel->font();
    yearFont.setBold(true);
    yearFont.setPointSizeF(yearFont.pointSizeF() * 1.4);
    m_yearLabel->setFont(yearFont);

    auto* legend = new QLabel(QStringLiteral("<span style=\"color:#aa1414\"><b>narozeniny</b></span> · "
                                             "<span style=\"color:#144696\"><b>svátky</b></span> · "
                                             "klepnutím na den vyberete osobu"),
        this);
    legend->setObjectName(QStringLiteral("legenda"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_previous);
    top->addWidget(m_yearLabel);
    top->addWidget(m_next);
    top->addSpacing(m_yearLabel->fontMetrics().averageCharWidth() * 3);
    top->addWidget(m_nameDays);
    top->addStretch(1);
    top->addWidget(legend);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // On a small screen at a large scale the months keep a readable size and scroll.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("rokposuv"));
    // The view grows with the scroll area but not below its minimum size hint; under that the area
    // scrolls instead of squeezing the months.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_view);
    layout->addWidget(scroll, 1);

    // The lambdas read m_year when clicked, so each step starts from the year then shown.
    connect(m_previous, &QPushButton::clicked, this, [this] { showYear(m_year - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showYear(m_year + 1); });
    connect(m_nameDays, &QCheckBox::toggled, m_view, &YearCalendarView::setShowNameDays);
    connect(m_view, &YearCalendarView::dayClicked, this, &YearCalendarWindow::offerNames);
    connect(&session, &Session::workingDateChanged, this, &YearCalendarWindow::showMarks);
    // The order of first name and surname is a setting that is fixed into the calendar's name
    // lookup when it is built, so a change needs a new calendar.
    connect(&session, &Session::settingsChanged, this, &YearCalendarWindow::reload);
    AddressBook& book = session.addressBook();
    connect(&book, &AddressBook::personsAdded, this, &YearCalendarWindow::reload);
    connect(&book, &AddressBook::personChanged, this, &YearCalendarWindow::reload);
    connect(&book, &AddressBook::personsRemoved, this, &YearCalendarWindow::reload);
    connect(&book, &AddressBook::reset, this, &YearCalendarWindow::reload);
}

// Defined here, where YearCalendar is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
YearCalendarWindow::~YearCalendarWindow() = default;

int YearCalendarWindow::year() const
{
    return m_year;
}

// A year outside 1 to 9999 is ignored and the window keeps what it shows. At the year 1 the
// previous button is disabled, at 9999 the next one.
void YearCalendarWindow::showYear(int year)
{
    if (!YearCalendar::isShownYear(year))
        return;
    m_year = year;
    setWindowTitle(QStringLiteral("Rok narozenin a svátků %1").arg(year));
    m_yearLabel->setText(QString::number(year));
    m_previous->setEnabled(YearCalendar::isShownYear(year - 1));
    m_next->setEnabled(YearCalendar::isShownYear(year + 1));
    reload();
}

// Signals may arrive before the first showYear; with the year still 0 there is nothing to rebuild.
void YearCalendarWindow::reload()
{
    if (m_year == 0)
        return;
    // The view lets go of the old calendar first, because the assignment below destroys it. A
    // repaint in the meantime, such as behind the error message, finds null and draws only the
    // background.
    m_view->setCalendar(nullptr);
    try {
        m_calendar = std::make_unique<YearCalendar>(
            YearCalendar::ofBook(m_session.addressBook(), m_year, m_session.settings().firstNameFirst));
    } catch (const FileError& error) {
        // After a failed read the old year is dropped rather than kept, so the view stays blank
        // and offerNames does nothing.
        m_calendar.reset();
        MessageBox::error(this, error.message());
    }
    m_view->setCalendar(m_calendar.get());
    showMarks();
}

// Reads the system date at each call, so today's mark is renewed along with the working date.
void YearCalendarWindow::showMarks()
{
    m_view->setMarkedDays(Day::fromQDate(systemDate()), m_session.workingDate());
}

// Builds the menu of one day, with a heading and the names for each occasion that has persons. The
// heading carries the full count, even when fewer names follow.
void YearCalendarWindow::offerNames(int dayIndex, const QPoint& globalPosition)
{
    if (!m_calendar)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("jmenadne"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](Occasion occasion, const QString& heading) {
        const auto persons = m_calendar->persons(occasion, dayIndex);
        if (persons.empty())
            return;
        menu->addSection(QStringLiteral("%1 (%2)").arg(heading).arg(persons.size()));
        // A person deleted since the year was read has no name, and no line.
        const QStringList names = m_calendar->names(occasion, dayIndex, namesInMenu);
        // Names and ids are matched by position, so lines are added only when the lookup gave
        // exactly one name for each id asked for. With 40 persons that means 30 names.
        for (qsizetype i = 0;
             i < names.size() && names.size() == qsizetype(std::min(persons.size(), size_t(namesInMenu))); ++i) {
            QAction* action = menu->addAction(names[i]);
            // Copied by value, since the action fires after this method has returned and the
            // calendar behind the span may have been replaced by then.
            const std::int32_t id = persons[size_t(i)];
            connect(action, &QAction::triggered, this, [this, id] {
                try {
                    m_personList.selectPerson(id);
                } catch (const FileError& error) {
                    MessageBox::error(this, error.message());
                }
            });
        }
        // The rest is stated in a line that cannot be chosen: with 42 persons, 30 are named and
        // the line tells of 12 more.
        if (persons.size() > size_t(namesInMenu))
            menu->addAction(QStringLiteral("… a %1 dalších").arg(persons.size() - size_t(namesInMenu)))
                ->setEnabled(false);
    };
    add(Occasion::Birthday, QStringLiteral("Narozeniny"));
    if (m_nameDays->isChecked())
        add(Occasion::NameDay, QStringLiteral("Svátek"));
    // Headings are separators, which isEmpty() does not count, so a menu of headings alone is
    // dropped too. It was never shown, so closing will not delete it.
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(globalPosition);
}

// Relies on the top row being the first item of the layout. The width of a scroll bar is added so
// that a vertical one does not force a horizontal one.
QSize YearCalendarWindow::sizeHint() const
{
    const QMargins margins = layout()->contentsMargins();
    const QSize top = layout()->itemAt(0)->sizeHint();
    const QSize year = m_view->sizeHint();
    return {std::max(top.width(), year.width()) + margins.left() + margins.right()
                + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
            top.height() + layout()->spacing() + year.height() + margins.top() + margins.bottom()};
}
