// The current person in the detail fields, and the marks of the entries.

#include "calendar/date.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1soukrome.h"
#include "mainwindow/osobylist.h"
#include "mainwindow/seznammodel.h"
#include "mainwindow/zvuk.h"
#include "store/database.h"
#include "tools/datetext.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace {

// «Hlavní 5, 110 00  Praha»: each part only when given.
QString address(const Record& z)
{
    QString text;
    // The separator is added with its part, so a missing street leaves no comma at the front:
    // without it the example above becomes «110 00  Praha».
    if (const QString street = fieldText(z.street); !street.isEmpty())
        text += street + QStringLiteral(", ");
    if (const QString postCode = fieldText(z.postCode); !postCode.isEmpty())
        text += postCode + QStringLiteral("  ");
    text += fieldText(z.town);
    return text;
}

} // namespace

void TForm1::zobrazosobu()
{
    const Record& z = aktosoba.record;
    const bool birthDate = z.birthDate != 0;
    // A date of 0 means that none is stored. The field is then emptied, so that the previous
    // person's date does not remain visible.
    datumedit->setText(birthDate ? dateText(z.birthDate) : QString());
    informace1->setEnabled(birthDate);
    prnarozmenu->setEnabled(birthDate);

    const bool nameDay = z.nameDay != 0;
    if (nameDay) {
        const DateParts day = splitDate(z.nameDay);
        // A name day returns every year, so only day and month are shown: 24 December appears as
        // "24.12.".
        svatekedit->setText(QStringLiteral("%1.%2.").arg(day.day).arg(day.month));
    } else {
        svatekedit->clear();
    }
    prsvatmenu->setEnabled(nameDay);

    adresaedit->setText(address(z));
    telefonedit->setText(fieldText(z.phone));
    mobiledit->setText(fieldText(z.mobile));
    emailedit->setText(fieldText(z.email));

    // Setting the marks from code does not emit triggered, so showing a person does not run the
    // reminder commands.
    prnarozmenu->setChecked(z.remindBirthday != 0);
    prsvatmenu->setChecked(z.remindNameDay != 0);
}

void TForm1::vyberosobu(std::int32_t id)
{
    // Preset to the last entry for an id the view hides. In an empty list this is -1, which makes
    // nastavaktualni clear the focus. The person is loaded by id in either case.
    int line = pocetpolozek() - 1;
    for (int i = 0; i < pocetpolozek(); ++i)
        if (idpolozky(i) == id) {
            line = i;
            break;
        }
    nastavaktualni(line);
    nactiaktosobu(id);
    zobrazosobu();
}

void TForm1::nastavaktualni(int line)
{
    const QModelIndex index = line >= 0 ? d->model->index(line) : QModelIndex();
    // NoUpdate moves the focus without touching the marks, which are the view's selection.
    osobylist->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (index.isValid())
        osobylist->scrollTo(index);
}

// Loads into a temporary first: a failed read must not leave aktosoba
// holding another person than the one the fields show, since the commands
// work on aktosoba.
void TForm1::nactiaktosobu(std::int32_t id)
{
    Person nacteny;
    loadPerson(nacteny, id);
    aktosoba = nacteny;
}

void TForm1::osobylistClick()
{
    const int line = aktualnipolozka();
    if (line < 0)
        return;
    // The record is read again by its id, because the entry itself holds only the text and the
    // tag.
    nactiaktosobu(idpolozky(line));
    zobrazosobu();
    if (jeoznacena(line) && settings.soundForSelected)
        prehrajzvuk(soundForSelected);
}

void TForm1::VYBRATVE1Click()
{
    // An empty list has no valid first and last index to form the range from. Select adds to the
    // selection and leaves the focus where it is.
    if (pocetpolozek() > 0)
        osobylist->selectionModel()->select(
            QItemSelection(d->model->index(0), d->model->index(pocetpolozek() - 1)), QItemSelectionModel::Select);
}

void TForm1::zRUITVBR1Click()
{
    osobylist->selectionModel()->clearSelection();
}

void TForm1::oBRTITVBR1Click()
{
    // Toggle reverses each entry in the range: with entries 0 and 2 of four marked, 1 and 3 are
    // marked afterwards.
    if (pocetpolozek() > 0)
        osobylist->selectionModel()->select(
            QItemSelection(d->model->index(0), d->model->index(pocetpolozek() - 1)), QItemSelectionModel::Toggle);
}
