#include "filter/gui/filtercommands.h"

#include "filter/filter.h"
#include "filter/gui/filterdialog.h"
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QComboBox>

void editFilter(MainWindow& form)
{
    FilterDialog& dialog = *form.filterDialog;
    dialog.sexGroup->focusChosen();
    dialog.updateAgeFields();
    dialog.updateTotalDaysFields();
    dialog.updateLeapYearFields();
    dialog.updateBirthDateFields();
    for (QComboBox* combo : { dialog.weekdayCombo, dialog.zodiacCombo })
        if (combo->currentIndex() < 0)
            combo->setCurrentIndex(0);

    // Cancel keeps what was typed in the dialog, for the next rebuild in the
    // filter view; the view and the list stay as they are.
    if (dialog.exec() != QDialog::Accepted)
        return;
    form.applyFilterAction->setChecked(true);
    form.allPersonsAction->setChecked(false);
    // The list as it stands: a view already narrowed is narrowed further.
    filterPersonList(form);
}

void filterPersonList(MainWindow& form)
{
    const int count = form.entryCount();
    IdList ids;
    ids.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        ids.push_back(form.entryId(i));

    const FilterCriteria readCriteria = form.filterDialog->criteria();
    FilterCriteria criteria = readCriteria;
    const std::vector<bool> matching = filterPersons(ids, criteria, form.workingDate);
    if (criteria != readCriteria)
        form.filterDialog->setCriteria(criteria);

    form.keepEntries(matching);
}
