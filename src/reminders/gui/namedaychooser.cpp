/*
 * Turns a first name into one name-day date: findNameDays() does the search, a message box reports
 * a failure and NameDayChoiceDialog settles several hits.
 */
#include "reminders/gui/namedaychooser.h"

#include "calendar/nameday.h"
#include "reminders/gui/namedaychoicedialog.h"
#include "reminders/namedaysearch.h"
#include "widgets/messagebox.h"

NameDayChooser::NameDayChooser(QString folder, QWidget* parent)
    : m_folder(std::move(folder))
    , m_parent(parent)
{
}

std::optional<Day> NameDayChooser::choose(const QString& firstName)
{
    const auto result = findNameDays(m_folder, firstName);
    if (!result) {
        MessageBox::message(m_parent, nameDayFileMissingText);
        return std::nullopt;
    }
    const std::vector<FoundDate>& dates = result->foundDates;
    if (dates.empty()) {
        MessageBox::message(m_parent, nameNotFoundText(result->lastWord));
        return std::nullopt;
    }
    // Hits are counted, not different days: a name of two words that match once each already goes
    // to the dialog.
    if (dates.size() == 1)
        return dates.front().date;
    if (!m_dialog)
        m_dialog = new NameDayChoiceDialog(m_parent);
    return m_dialog->choose(dates);
}
