// The person list: building it from the file, its two orders and its views.

#include "filter/gui/prikazy.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1soukrome.h"
#include "mainwindow/osobylist.h"
#include "mainwindow/seznammodel.h"
#include "store/database.h"
#include "store/listorder.h"

#include <QAction>
#include <QItemSelectionModel>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

// Reads the file once, fills the list, then narrows and orders it by the checked view items. The
// click handlers therefore only set check marks and call this. An exception from reading leaves
// through here to proved.
void TForm1::obnovseznam()
{
    // The "Jen vybrané" view holds across a rebuild: it goes on showing the
    // persons it showed, known by their ids.
    std::optional<std::unordered_set<std::int32_t>> zobrazene;
    if (jENVYBRAN1->isChecked()) {
        zobrazene.emplace();
        for (int i = 0; i < pocetpolozek(); ++i)
            zobrazene->insert(idpolozky(i));
    }

    // Emptied only after the shown ids were collected above. Without a data file the list stays
    // empty and the branch for no persons below applies.
    d->model->nastav({});
    std::vector<Record> records;
    if (dataFileExists()) {
        Person buffer;
        try {
            forEachRecord(buffer, [&] { records.push_back(buffer.record); });
        } catch (...) {
            // The records read before the error are still listed; the exception then goes on to
            // the caller, so the view steps below are skipped.
            naplnseznam(records);
            throw;
        }
        naplnseznam(records);
        if (pocetpolozek() > 0) {
            // Entry 0 depends on naplnseznam: the first by name, or the file's first record when
            // the age order is checked.
            nastavaktualni(0);
            nactiaktosobu(idpolozky(0));
            zobrazosobu();
        }
    }

    if (pocetpolozek() == 0) {
        nastavpolozkysosobami(false);
        prnarozmenu->setChecked(false);
        prsvatmenu->setChecked(false);
        return;
    }
    nastavpolozkysosobami(true);
    // A comparison needs two persons. This must follow the call above, which enables the item for
    // a single person too.
    Porovnnosob1->setEnabled(pocetpolozek() >= 2);
    if (Poutfiltr1->isChecked())
        filtrujseznam(*this);
    // The two narrowing steps come before the age order, because seradpodleveku builds its new
    // list from the entries still present.
    if (zobrazene)
        d->model->ponech([&](const tpolozka& p) { return zobrazene->contains(p.tag.id); });
    if (Podlevku1->isChecked())
        seradpodleveku(records);

    // Keep the focus on the current person where the view still shows it.
    for (int i = 0; i < pocetpolozek(); ++i)
        if (idpolozky(i) == aktosoba.record.id) {
            nastavaktualni(i);
            break;
        }
}

void TForm1::naplnseznam(const std::vector<Record>& records)
{
    std::vector<tpolozka> polozky;
    polozky.reserve(records.size());
    for (const Record& z : records)
        polozky.push_back({ entryText(z), EntryTag { z.id, 0 } });
    // With the age order checked, the entries stay in file order here, since seradpodleveku sorts
    // them at the end of the rebuild.
    if (!Podlevku1->isChecked()) {
        std::vector<QString> texts;
        texts.reserve(polozky.size());
        for (const tpolozka& p : polozky)
            texts.push_back(p.text);
        std::vector<tpolozka> sorted;
        sorted.reserve(polozky.size());
        // alphabeticalOrder gives positions in `texts`, which match those in `polozky`. Moving the
        // entries out relies on each position occurring once: the order 2, 0, 1 puts the third
        // entry first.
        for (const int i : alphabeticalOrder(texts))
            sorted.push_back(std::move(polozky[size_t(i)]));
        polozky = std::move(sorted);
    }
    d->model->nastav(std::move(polozky));
}

void TForm1::nastavpolozkysosobami(bool povolit)
{
    for (QAction* akce : { Vymazatosobu1, prnarozmenu, prsvatmenu, informace1, Pipomenutnarozeninasvtk1, jENVYBRAN1,
             Poutfiltr1, Podlevku1, Filtr1, VYBRATVE1, zRUITVBR1, oBRTITVBR1, Porovnnosob1 })
        akce->setEnabled(povolit);
}

void TForm1::seradpodleveku(const std::vector<Record>& records)
{
    // The records were read by this rebuild; a person is found by its id as
    // nactiosobu finds it, at the first record with that id.
    std::unordered_map<std::int32_t, const Record*> podleid;
    podleid.reserve(records.size());
    for (const Record& z : records)
        podleid.try_emplace(z.id, &z);

    std::vector<const Record*> table;
    std::vector<double> data;
    for (int i = 0; i < pocetpolozek(); ++i) {
        const auto nalez = podleid.find(idpolozky(i));
        if (nalez == podleid.end())
            continue;
        // `table` and `data` grow together, so a position returned by orderByAge for a birth date
        // also finds its record. An entry whose id has no record is left out of both and so drops
        // from the list.
        table.push_back(nalez->second);
        data.push_back(nalez->second->birthDate);
    }
    std::vector<tpolozka> polozky;
    polozky.reserve(table.size());
    for (const int i : orderByAge(data, settings.oldestFirst)) {
        const Record& z = *table[size_t(i)];
        polozky.push_back({ entryText(z), EntryTag { z.id, 0 } });
    }
    d->model->nastav(std::move(polozky));
}

void TForm1::odeberpolozku(int line)
{
    if (line >= 0 && line < pocetpolozek())
        d->model->odeber(line);
}

int TForm1::pocetpolozek() const
{
    return d->model->count();
}

std::int32_t TForm1::idpolozky(int line) const
{
    // A line outside the list gives 0 instead of reaching into the model.
    if (line < 0 || line >= pocetpolozek())
        return 0;
    return d->model->polozka(line).tag.id;
}

bool TForm1::jeoznacena(int line) const
{
    return line >= 0 && line < pocetpolozek() && osobylist->selectionModel()->isSelected(d->model->index(line));
}

IdList TForm1::oznaceneid() const
{
    std::vector<int> lines;
    for (const QModelIndex& index : osobylist->selectionModel()->selectedIndexes())
        lines.push_back(index.row());
    // Qt does not promise selectedIndexes in row order, so the rows are sorted before they are
    // turned into ids.
    std::sort(lines.begin(), lines.end());
    IdList id;
    id.reserve(lines.size());
    for (const int line : lines)
        id.push_back(idpolozky(line));
    return id;
}

QString TForm1::entryText(const Record& record) const
{
    // The :: is needed: inside the class the plain name finds this one-argument member and hides
    // the free function.
    return ::entryText(record, settings.firstNameFirst);
}

int TForm1::aktualnipolozka() const
{
    const QModelIndex index = osobylist->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void TForm1::oznacpolozku(int line, bool oznacit)
{
    if (line >= 0 && line < pocetpolozek())
        osobylist->selectionModel()->select(
            d->model->index(line), oznacit ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void TForm1::precislujpovymazani(const IdList& vymazaneid)
{
    IdList sorted = vymazaneid;
    std::sort(sorted.begin(), sorted.end());
    // Removal comes first, while the tags still hold the old numbers that vymazaneid refers to.
    d->model->ponech(
        [&](const tpolozka& p) { return !std::binary_search(sorted.begin(), sorted.end(), p.tag.id); });
    d->model->zmentagy([&](EntryTag& tag) {
        // Each id drops by the number of deleted ids below it. With 2 and 5 deleted, 3 becomes 2
        // and 6 becomes 4, while 1 stays. An id listed twice would be counted twice, so the list
        // must have no duplicates.
        tag.id -= std::int32_t(std::lower_bound(sorted.begin(), sorted.end(), tag.id) - sorted.begin());
    });
}

void TForm1::Vechnyosoby1Click()
{
    if (Vechnyosoby1->isChecked())
        return;
    Vechnyosoby1->setChecked(true);
    jENVYBRAN1->setChecked(false);
    Poutfiltr1->setChecked(false);
    obnovseznam();
}

void TForm1::jENVYBRAN1Click()
{
    if (jENVYBRAN1->isChecked())
        return;
    jENVYBRAN1->setChecked(true);
    Vechnyosoby1->setChecked(false);

    // The marks are taken from the list as shown, so under an active filter only marked persons
    // that passed it remain.
    std::vector<bool> marked(static_cast<size_t>(pocetpolozek()));
    for (int i = 0; i < pocetpolozek(); ++i)
        marked[size_t(i)] = jeoznacena(i);
    ponechpolozky(marked);
}

void TForm1::ponechpolozky(const std::vector<bool>& ponechat)
{
    // The same as removing the other entries one by one with odeberpolozku,
    // in one step: one by one is quadratic on a list of 100,000 persons.
    const int count = pocetpolozek();
    // Marks and focus are read before the model changes, while the old line numbers still hold.
    // `ponechat` needs a flag for each entry.
    std::vector<bool> marked(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        marked[size_t(i)] = ponechat[size_t(i)] && jeoznacena(i);
    const int current = aktualnipolozka();
    const int novyaktualni
        = current < 0 ? -1 : int(std::count(ponechat.begin(), ponechat.begin() + current, true));

    size_t line = 0;
    // The flag is chosen by counting calls, so this relies on ponech asking once for each entry,
    // in list order.
    d->model->ponech([&](const tpolozka&) { return ponechat[line++]; });
    if (pocetpolozek() == 0)
        return;

    // Runs of marked entries as whole ranges: a range per entry makes
    // selecting a long list slow.
    QItemSelection vyber;
    int novy = 0;
    int zacatekbehu = -1;
    for (int i = 0; i < count; ++i) {
        if (!ponechat[size_t(i)])
            continue;
        if (marked[size_t(i)] && zacatekbehu < 0)
            zacatekbehu = novy;
        if (!marked[size_t(i)] && zacatekbehu >= 0) {
            vyber.select(d->model->index(zacatekbehu), d->model->index(novy - 1));
            zacatekbehu = -1;
        }
        ++novy;
    }
    // A run that reaches the end of the list has no unmarked entry after it to close it.
    if (zacatekbehu >= 0)
        vyber.select(d->model->index(zacatekbehu), d->model->index(novy - 1));
    osobylist->selectionModel()->select(vyber, QItemSelectionModel::Select);
    if (novyaktualni >= 0)
        nastavaktualni(std::min(novyaktualni, pocetpolozek() - 1));
}

void TForm1::Poutfiltr1Click()
{
    if (Poutfiltr1->isChecked())
        return;
    Poutfiltr1->setChecked(true);
    Vechnyosoby1->setChecked(false);
    // jENVYBRAN1 is left as it is, so a checked "Jen vybrané" goes on limiting the filtered list.
    obnovseznam();
}

void TForm1::Podlevku1Click()
{
    // Unchecked, the list is sorted alphabetically again (naplnseznam reads the item).
    Podlevku1->setChecked(!Podlevku1->isChecked());
    obnovseznam();
}
