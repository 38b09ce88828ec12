#include "filter/gui/prikazy.h"

#include "filter/filter.h"
#include "forms/unit10.h"
#include "mainwindow/form1.h"

#include <QAction>
#include <QComboBox>

void Filtr1Click(TForm1& form)
{
    TForm10& dialog = *form.Form10;
    dialog.pohlavirgroup->zamer();
    dialog.vekrgroupClick();
    dialog.celkemdnurgroupClick();
    dialog.prestuprgroupClick();
    dialog.datumrgroupClick();
    for (QComboBox* combo : { dialog.denvtydnucombo, dialog.znamenicombo })
        if (combo->currentIndex() < 0)
            combo->setCurrentIndex(0);

    // Cancel keeps what was typed in the dialog, for the next rebuild in the
    // filter view; the view and the list stay as they are.
    if (dialog.exec() != QDialog::Accepted)
        return;
    form.Poutfiltr1->setChecked(true);
    form.Vechnyosoby1->setChecked(false);
    // The list as it stands: a view already narrowed is narrowed further.
    filtrujseznam(form);
}

void filtrujseznam(TForm1& form)
{
    const int count = form.pocetpolozek();
    IdList ids;
    ids.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        ids.push_back(form.idpolozky(i));

    const FilterCriteria prectena = form.Form10->criteria();
    FilterCriteria criteria = prectena;
    const std::vector<bool> matching = filterPersons(ids, criteria, form.workingDate);
    if (criteria != prectena)
        form.Form10->nastavkriteria(criteria);

    form.ponechpolozky(matching);
}
