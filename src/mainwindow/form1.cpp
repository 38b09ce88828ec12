/*
 * Builds the main window, connects its menu and list to the commands, and carries out the start-up
 * steps. The constructor creates controls, menu and dialogs in that order and connects the
 * commands last. Every connected command runs inside proved, which turns an exception into a
 * message box. The list stays empty until the window is first shown or activated; poaktivaci then
 * fills it and runs the reminder if asked. The check marks of the view items are part of the
 * state: the list code reads them to decide what to show.
 */
#include "mainwindow/form1.h"

#include "calendar/date.h"
#include "calendar/clock.h"
#include "editing/gui/prikazy.h"
#include "filter/gui/prikazy.h"
#include "forms/unit10.h"
#include "forms/unit3.h"
#include "forms/unit4.h"
#include "forms/unit5.h"
#include "forms/unit6.h"
#include "forms/unit7.h"
#include "forms/unit8.h"
#include "forms/unit9.h"
#include "help/helpcommands.h"
#include "mainwindow/form1soukrome.h"
#include "mainwindow/osobylist.h"
#include "mainwindow/seznammodel.h"
#include "mainwindow/zpravy.h"
#include "reminders/gui/prikazy.h"
#include "reports/gui/prikazy.h"
#include "store/fileerror.h"
#include "store/gui/prikazy.h"
#include "store/settings.h"
#include "tools/datetext.h"
#include "tools/gui/prikazy.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The fields only display the current person; zobrazosobu fills them. They are read-only rather
// than disabled, so their text can still be selected and copied.
QLineEdit* udajovepole(QWidget* rodic, const char* name)
{
    auto* field = new QLineEdit(rodic);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setMinimumWidth(121);
    return field;
}

// The buddy receives the focus when the label's & shortcut is pressed: Alt+T on "&Telefon" goes to
// telefonedit.
QLabel* popisek(QWidget* rodic, const char* name, const QString& text, QWidget* field)
{
    auto* label = new QLabel(text, rodic);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(field);
    return label;
}

QMenu* nabidka(QMenuBar* lista, const char* name, const QString& text)
{
    QMenu* menu = lista->addMenu(text);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The shortcuts are a list because a command may have two keys, as informace1 has Return and the
// keypad's Enter. An empty list means no shortcut.
QAction* polozka(QMenu* menu, const char* name, const QString& text, const QList<QKeySequence>& shortcuts = {})
{
    QAction* akce = menu->addAction(text);
    akce->setObjectName(QString::fromLatin1(name));
    akce->setShortcuts(shortcuts);
    return akce;
}

// An item shown with a bullet. A single-item group acts as an on/off item;
// the commands set the check marks themselves, so no group may refuse an uncheck.
QActionGroup* skupina(QObject* rodic, std::initializer_list<QAction*> polozky)
{
    auto* s = new QActionGroup(rodic);
    s->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* akce : polozky) {
        akce->setCheckable(true);
        s->addAction(akce);
    }
    return s;
}

} // namespace

TForm1::TForm1(QStringList argumenty, QWidget* parent)
    : QMainWindow(parent)
    , d(std::make_unique<tsoukrome>())
{
    setObjectName(QStringLiteral("Form1"));
    d->argumenty = std::move(argumenty);
    vytvorovladace();
    vytvormenu();

    aktosoba = Person {};
    workingDate = fromQDate(systemDate());
    setWindowTitle(QStringLiteral("Rodokal(") + dateText(workingDate) + u')');
    // If loadSettings throws, the assignment does not happen: the error is shown and the window
    // goes on with the initial settings.
    proved([this] { settings = loadSettings(); });

    // The dialogs have this window as parent, so Qt deletes them together with it.
    Form3 = new TForm3(this);
    Form4 = new TForm4(this);
    Form5 = new TForm5(this);
    Form6 = new TForm6(this);
    Form8 = new TForm8(this);
    Form9 = new TForm9(this);
    Form10 = new TForm10(this);
    AboutBox = new TAboutBox(this);

    // Connected last, so that no command can run before the dialogs and menu items it may use
    // exist.
    spojprikazy();
}

// Defined here and not in the header, where tsoukrome is only declared: std::unique_ptr needs the
// complete type to delete it.
TForm1::~TForm1() = default;

void TForm1::vytvorovladace()
{
    auto* plocha = new QWidget(this);
    plocha->setObjectName(QStringLiteral("plocha"));
    setCentralWidget(plocha);

    d->model = new tosobylistmodel(this);
    d->list = new tosobylist(plocha);
    d->list->setObjectName(QStringLiteral("osobylist"));
    d->list->setModel(d->model);
    d->list->setMinimumSize(121, 193);
    // The same object under its Qt base class. Users of form1.h get a plain QListView, while code
    // in need of tosobylist's own signal uses d->list.
    osobylist = d->list;

    datumedit = udajovepole(plocha, "datumedit");
    svatekedit = udajovepole(plocha, "svatekedit");
    adresaedit = udajovepole(plocha, "adresaedit");
    telefonedit = udajovepole(plocha, "telefonedit");
    mobiledit = udajovepole(plocha, "mobiledit");
    emailedit = udajovepole(plocha, "emailedit");

    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(popisek(plocha, "jmenastatic", QStringLiteral("&Jména"), osobylist));
    vlevo->addWidget(osobylist, 1);

    auto* details = new QGridLayout;
    const std::pair<QLabel*, QLineEdit*> lines[] = {
        { popisek(plocha, "datumstatic", QStringLiteral("Datum &narození"), datumedit), datumedit },
        { popisek(plocha, "svatekstatic", QStringLiteral("&Svátek"), svatekedit), svatekedit },
        { popisek(plocha, "adresastatic", QStringLiteral("&Adresa"), adresaedit), adresaedit },
        { popisek(plocha, "telefonstatic", QStringLiteral("&Telefon"), telefonedit), telefonedit },
        { popisek(plocha, "mobilstatic", QStringLiteral("Mo&bil"), mobiledit), mobiledit },
        { popisek(plocha, "emailstatic", QStringLiteral("E-&mail"), emailedit), emailedit },
    };
    int line = 0;
    for (const auto& [label, field] : lines) {
        details->addWidget(label, line, 0);
        details->addWidget(field, line, 1);
        ++line;
    }
    details->setColumnStretch(1, 1);
    // `line` is now 6, one past the last field. This empty row takes all spare height, so the six
    // fields stay together at the top.
    details->setRowStretch(line, 1);

    auto* hlavni = new QHBoxLayout(plocha);
    hlavni->addLayout(vlevo);
    hlavni->addSpacing(24);
    hlavni->addLayout(details, 1);

    QWidget* order[] = { osobylist, datumedit, svatekedit, adresaedit, telefonedit, mobiledit, emailedit };
    // Each call links one pair, so the loop starts at 1: osobylist to datumedit, then datumedit to
    // svatekedit, and so on to emailedit.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    move(192, 107);
    // expandedTo takes the larger value of each dimension: a hint of 400 × 350 gives 435 × 350, so
    // the window is never opened smaller than its contents need.
    resize(minimumSizeHint().expandedTo(QSize(435, 300)));
}

void TForm1::vytvormenu()
{
    QMenuBar* lista = menuBar();
    lista->setObjectName(QStringLiteral("MainMenu1"));
    const auto ctrl = [](Qt::Key klavesa) { return QKeySequence(Qt::CTRL | klavesa); };

    QMenu* osoba1 = nabidka(lista, "osoba1", QStringLiteral("&osoba"));
    novosoba1 = polozka(osoba1, "novosoba1", QStringLiteral("&nová osoba"), { ctrl(Qt::Key_N) });
    Vymazatosobu1 = polozka(osoba1, "Vymazatosobu1", QStringLiteral("&Vymazat osobu"), { Qt::Key_Delete });
    Upravitdaje1 = polozka(osoba1, "Upravitdaje1", QStringLiteral("&Upravit údaje"), { Qt::Key_F2 });
    informace1 = polozka(osoba1, "informace1", QStringLiteral("&informace"), { Qt::Key_Return, Qt::Key_Enter });
    prnarozmenu = polozka(osoba1, "prnarozmenu", QStringLiteral("Připomínat n&arozeniny"));
    prsvatmenu = polozka(osoba1, "prsvatmenu", QStringLiteral("Připomínat s&vátek"));
    // Two groups and not one, since both reminders may be on for the same person.
    skupina(this, { prnarozmenu });
    skupina(this, { prsvatmenu });

    QMenu* PRAVY1 = nabidka(lista, "PRAVY1", QStringLiteral("Úpravy"));
    VYBRATVE1 = polozka(PRAVY1, "VYBRATVE1", QStringLiteral("&Vybrat vše"), { ctrl(Qt::Key_A) });
    zRUITVBR1 = polozka(PRAVY1, "zRUITVBR1", QStringLiteral("&Zrušit výběr"), { ctrl(Qt::Key_Z) });
    oBRTITVBR1 = polozka(PRAVY1, "oBRTITVBR1", QStringLiteral("Obrátit výběr"));

    QMenu* Zobrazit1 = nabidka(lista, "Zobrazit1", QStringLiteral("&Zobrazit"));
    Vechnyosoby1 = polozka(Zobrazit1, "Vechnyosoby1", QStringLiteral("&Všechny osoby"), { ctrl(Qt::Key_F1) });
    jENVYBRAN1 = polozka(Zobrazit1, "jENVYBRAN1", QStringLiteral("Jen v&ybrané"), { ctrl(Qt::Key_F2) });
    Poutfiltr1 = polozka(Zobrazit1, "Poutfiltr1", QStringLiteral("Použít &filtr"), { ctrl(Qt::Key_F3) });
    Podlevku1 = polozka(Zobrazit1, "Podlevku1", QStringLiteral("Seřadit podle &věku"), { ctrl(Qt::Key_F4) });
    // These two share a group because they exclude each other: at most one of them carries the
    // bullet.
    skupina(this, { Vechnyosoby1, Poutfiltr1 });
    // In no group, because this view can be combined with the filter. obnovseznam then shows the
    // persons that pass both.
    jENVYBRAN1->setCheckable(true);
    skupina(this, { Podlevku1 });
    Vechnyosoby1->setChecked(true);

    QMenu* Kalend1 = nabidka(lista, "Kalend1", QStringLiteral("&Kalendář"));
    Zmnitaktulndatum1 = polozka(Kalend1, "Zmnitaktulndatum1", QStringLiteral("Změnit &aktuální datum"), { Qt::Key_F3 });
    Svtek1 = polozka(Kalend1, "Svtek1", QStringLiteral("&Svátek"), { Qt::Key_F4 });
    Dnyvtdnu1 = polozka(Kalend1, "Dnyvtdnu1", QStringLiteral("Dny v &týdnu"), { Qt::Key_F6 });

    QMenu* Funkce1 = nabidka(lista, "Funkce1", QStringLiteral("&Funkce"));
    Porovnnosob1 = polozka(Funkce1, "Porovnnosob1", QStringLiteral("Po&rovnání osob"), { Qt::Key_F7 });
    Pipomenutnarozeninasvtk1 = polozka(
        Funkce1, "Pipomenutnarozeninasvtk1", QStringLiteral("Připomenutí narozenin a svátků"), { Qt::Key_F5 });
    Filtr1 = polozka(Funkce1, "Filtr1", QStringLiteral("&Filtr"), { ctrl(Qt::Key_F) });
    Nastaven1 = polozka(Funkce1, "Nastaven1", QStringLiteral("&Nastavení..."), { ctrl(Qt::Key_S) });

    QMenu* Npovda1 = nabidka(lista, "Npovda1", QStringLiteral("&Nápověda"));
    Prradapokyn1 = polozka(Npovda1, "Prradapokyn1", QStringLiteral("Pár rad a pokynů"), { Qt::Key_F1 });
    Oprogramu1 = polozka(Npovda1, "Oprogramu1", QStringLiteral("&O programu"));
}

void TForm1::spojprikazy()
{
    // For commands that are free functions. The pointer is captured by value, since this lambda is
    // gone when the action is triggered.
    const auto spoj = [this](QAction* akce, void (*prikaz)(TForm1&)) {
        connect(akce, &QAction::triggered, this, [this, prikaz] { proved([this, prikaz] { prikaz(*this); }); });
    };
    // The commands decide the check marks; undo the toggle Qt made before they run.
    const auto spojprepinac = [this](QAction* akce, std::function<void()> prikaz) {
        connect(akce, &QAction::triggered, this, [this, akce, prikaz = std::move(prikaz)](bool zaskrtnuto) {
            // setChecked emits toggled but not triggered, so this does not start the handler
            // again. Example: a click on the checked Vechnyosoby1 unchecks it, this line checks it
            // again, and Vechnyosoby1Click sees the state before the click and returns.
            akce->setChecked(!zaskrtnuto);
            proved(prikaz);
        });
    };

    spoj(novosoba1, novosoba1Click);
    spoj(Vymazatosobu1, Vymazatosobu1Click);
    spoj(Upravitdaje1, Upravitdaje1Click);
    spoj(informace1, informace1Click);
    spojprepinac(prnarozmenu, [this] { prnarozmenuClick(*this); });
    spojprepinac(prsvatmenu, [this] { prsvatmenuClick(*this, true); });
    connect(VYBRATVE1, &QAction::triggered, this, [this] { proved([this] { VYBRATVE1Click(); }); });
    connect(zRUITVBR1, &QAction::triggered, this, [this] { proved([this] { zRUITVBR1Click(); }); });
    connect(oBRTITVBR1, &QAction::triggered, this, [this] { proved([this] { oBRTITVBR1Click(); }); });
    spojprepinac(Vechnyosoby1, [this] { Vechnyosoby1Click(); });
    spojprepinac(jENVYBRAN1, [this] { jENVYBRAN1Click(); });
    spojprepinac(Poutfiltr1, [this] { Poutfiltr1Click(); });
    spojprepinac(Podlevku1, [this] { Podlevku1Click(); });
    spoj(Zmnitaktulndatum1, Zmnitaktulndatum1Click);
    spoj(Svtek1, Svtek1Click);
    spoj(Dnyvtdnu1, Dnyvtdnu1Click);
    spoj(Porovnnosob1, Porovnnosob1Click);
    spoj(Pipomenutnarozeninasvtk1, Pipomenutnarozeninasvtk1Click);
    spoj(Filtr1, Filtr1Click);
    spoj(Nastaven1, Nastaven1Click);
    spoj(Prradapokyn1, openHelpText);
    spoj(Oprogramu1, showAboutBox);

    // This goes through d->list because the signal is declared in tosobylist, not in QListView.
    connect(d->list, &tosobylist::zmenenouzivatelem, this, [this] { proved([this] { osobylistClick(); }); });
    connect(d->list, &QAbstractItemView::doubleClicked, this, [this] { proved([this] { informace1Click(*this); }); });
}

bool TForm1::event(QEvent* udalost)
{
    // The first activation builds the list. An X server without a window
    // manager never activates a window, so the first showing counts as well.
    const bool aktivace = udalost->type() == QEvent::WindowActivate || udalost->type() == QEvent::Show;
    // Show and WindowActivate usually both arrive, and both come again later, for example after
    // switching windows. The flag is set before the call is queued, so poaktivaci is queued only
    // once.
    if (aktivace && !d->aktivovano) {
        d->aktivovano = true;
        // Queued, so that the window stands painted behind anything the
        // start-up steps show.
        QMetaObject::invokeMethod(this, &TForm1::poaktivaci, Qt::QueuedConnection);
    }
    return QMainWindow::event(udalost);
}

void TForm1::poaktivaci()
{
    // Each step has its own proved, so a failure to read the persons is reported and the start-up
    // still goes on to the reminder.
    proved([this] { obnovseznam(); });
    // With "/p" as first argument the program only reminds: the reminder runs whatever
    // settings.remindOnStart says, and the window closes afterwards.
    if (!d->argumenty.isEmpty() && d->argumenty.first() == QStringLiteral("/p")) {
        proved([this] { Pipomenutnarozeninasvtk1Click(*this); });
        // Set before close, so that jepripraveno is true on this path as well.
        d->pripraveno = true;
        close();
        return;
    }
    if (settings.remindOnStart)
        proved([this] { Pipomenutnarozeninasvtk1Click(*this); });
    d->pripraveno = true;
}

bool TForm1::jepripraveno() const
{
    return d->pripraveno;
}

void TForm1::nastavtitulekpodatu()
{
    setWindowTitle(titulaplikace + QStringLiteral(" (") + dateText(workingDate) + u')');
}

// Qt does not support exceptions thrown through its event loop, so commands started by a signal or
// event must go through here. The command is left at the point of the throw; what it changed
// before that stays changed.
void TForm1::proved(const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (const FileError& error) {
        chybovazprava(this, error.message());
    } catch (const std::exception& error) {
        chybovazprava(this, QString::fromLocal8Bit(error.what()));
    }
}
