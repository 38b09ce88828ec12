#include "filter/gui/prikazy.h"

#include "filter/filtr.h"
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
    IdList idcka;
    idcka.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        idcka.push_back(form.idpolozky(i));

    const tkriteriafiltru prectena = form.Form10->kriteria();
    tkriteriafiltru kriteria = prectena;
    const std::vector<bool> vyhovuji = filtrujosoby(idcka, kriteria, form.workingDate);
    if (kriteria != prectena)
        form.Form10->nastavkriteria(kriteria);

    form.ponechpolozky(vyhovuji);
}
