#include "support/gui/zkusebniokno.h"

#include "calendar/datum.h"
#include "calendar/hodiny.h"
#include "store/databaze.h"
#include "store/soubory.h"

#include <QApplication>
#include <QListView>
#include <QTest>

#include <stdexcept>

double testovacidatum(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QStringList casti = text.split(u'.');
    if (casti.size() != 3)
        throw std::invalid_argument("a test date is d.m.yyyy or d.m.");
    const int rok = casti[2].isEmpty() ? 1900 : casti[2].toInt();
    return slozdatum(rok, casti[1].toInt(), casti[0].toInt());
}

tzaznam vytvorzaznam(const tpopisosoby& p, std::int32_t id)
{
    tzaznam z;
    textpole(p.jmeno, z.jmeno);
    textpole(p.prijmeni, z.prijmeni);
    textpole(p.ulice, z.ulice);
    textpole(p.mesto, z.mesto);
    textpole(p.psc, z.psc);
    textpole(p.telefon, z.telefon);
    textpole(p.mobil, z.mobil);
    textpole(p.email, z.email);
    z.datum = testovacidatum(p.narozeni);
    z.svatek = testovacidatum(p.svatek);
    z.id = id;
    z.prnaroz = p.prnaroz ? 1 : 0;
    z.prsvat = p.prsvat ? 1 : 0;
    return z;
}

void zapisosoby(const std::vector<tpopisosoby>& osoby)
{
    QByteArray obsah;
    std::int32_t id = 0;
    for (const tpopisosoby& p : osoby) {
        const tzaznam z = vytvorzaznam(p, ++id);
        obsah.append(reinterpret_cast<const char*>(&z), sizeof z);
    }
    zapissoubor(datovysoubor, obsah);
}

tzkusebniokno::tzkusebniokno(QDate dnes)
{
    nastavsystemovedatum([dnes] { return dnes; });
}

tzkusebniokno::~tzkusebniokno()
{
    if (m_okno) {
        // A dialog a failed test left open would keep its own event loop running.
        while (QWidget* modalni = QApplication::activeModalWidget()) {
            modalni->close();
            if (QApplication::activeModalWidget() == modalni)
                break;
        }
        m_okno->close();
        m_okno.reset();
    }
    nastavsystemovedatum({});
}

bool tzkusebniokno::spust(const QStringList& argumenty)
{
    m_okno = std::make_unique<TForm1>(argumenty);
    m_okno->show();
    return QTest::qWaitFor([this] { return m_okno->jepripraveno(); }, 5000);
}

bool tzkusebniokno::aktivuj()
{
    m_okno->activateWindow();
    return QTest::qWaitForWindowActive(m_okno.get());
}

QStringList tzkusebniokno::polozky() const
{
    QStringList texty;
    const QAbstractItemModel* model = m_okno->osobylist->model();
    for (int i = 0; i < model->rowCount(); ++i)
        texty << model->index(i, 0).data().toString();
    return texty;
}

QList<int> tzkusebniokno::oznacene() const
{
    QList<int> radky;
    for (int i = 0; i < m_okno->pocetpolozek(); ++i)
        if (m_okno->jeoznacena(i))
            radky << i;
    return radky;
}

void tzkusebniokno::klikni(int radek)
{
    QListView* list = m_okno->osobylist;
    const QModelIndex index = list->model()->index(radek, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

tpopisosoby osoba(const QString& jmeno, const QString& prijmeni, const QString& narozeni, const QString& svatek,
    bool prnaroz, bool prsvat)
{
    tpopisosoby p;
    p.jmeno = jmeno;
    p.prijmeni = prijmeni;
    p.narozeni = narozeni;
    p.svatek = svatek;
    p.prnaroz = prnaroz;
    p.prsvat = prsvat;
    return p;
}
