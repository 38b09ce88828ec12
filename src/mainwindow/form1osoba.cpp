// The current person in the detail fields, and the marks of the entries.

#include "calendar/datum.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1soukrome.h"
#include "mainwindow/osobylist.h"
#include "mainwindow/seznammodel.h"
#include "mainwindow/zvuk.h"
#include "store/databaze.h"
#include "tools/datumtext.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace {

// «Hlavní 5, 110 00  Praha»: each part only when given.
QString adresa(const tzaznam& z)
{
    QString text;
    if (const QString ulice = poletext(z.ulice); !ulice.isEmpty())
        text += ulice + QStringLiteral(", ");
    if (const QString psc = poletext(z.psc); !psc.isEmpty())
        text += psc + QStringLiteral("  ");
    text += poletext(z.mesto);
    return text;
}

} // namespace

void TForm1::zobrazosobu()
{
    const tzaznam& z = aktosoba.zaznam;
    const bool narozeni = z.datum != 0;
    datumedit->setText(narozeni ? datumtext(z.datum) : QString());
    informace1->setEnabled(narozeni);
    prnarozmenu->setEnabled(narozeni);

    const bool svatek = z.svatek != 0;
    if (svatek) {
        const tcastidata den = rozlozdatum(z.svatek);
        svatekedit->setText(QStringLiteral("%1.%2.").arg(den.den).arg(den.mesic));
    } else {
        svatekedit->clear();
    }
    prsvatmenu->setEnabled(svatek);

    adresaedit->setText(adresa(z));
    telefonedit->setText(poletext(z.telefon));
    mobiledit->setText(poletext(z.mobil));
    emailedit->setText(poletext(z.email));

    prnarozmenu->setChecked(z.prnaroz != 0);
    prsvatmenu->setChecked(z.prsvat != 0);
}

void TForm1::vyberosobu(std::int32_t id)
{
    int radek = pocetpolozek() - 1;
    for (int i = 0; i < pocetpolozek(); ++i)
        if (idpolozky(i) == id) {
            radek = i;
            break;
        }
    nastavaktualni(radek);
    nactiaktosobu(id);
    zobrazosobu();
}

void TForm1::nastavaktualni(int radek)
{
    const QModelIndex index = radek >= 0 ? d->model->index(radek) : QModelIndex();
    osobylist->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (index.isValid())
        osobylist->scrollTo(index);
}

// Loads into a temporary first: a failed read must not leave aktosoba
// holding another person than the one the fields show, since the commands
// work on aktosoba.
void TForm1::nactiaktosobu(std::int32_t id)
{
    tosoba nacteny;
    nactiosobu(nacteny, id);
    aktosoba = nacteny;
}

void TForm1::osobylistClick()
{
    const int radek = aktualnipolozka();
    if (radek < 0)
        return;
    nactiaktosobu(idpolozky(radek));
    zobrazosobu();
    if (jeoznacena(radek) && nastaveni.zvukprovybrane)
        prehrajzvuk(zvukprovybrane);
}

void TForm1::VYBRATVE1Click()
{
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
    if (pocetpolozek() > 0)
        osobylist->selectionModel()->select(
            QItemSelection(d->model->index(0), d->model->index(pocetpolozek() - 1)), QItemSelectionModel::Toggle);
}
