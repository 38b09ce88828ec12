#include "mainwindow/mainwindow.h"

#include "calendar/date.h"
#include "calendar/clock.h"
#include "editing/gui/editingcommands.h"
#include "filter/gui/filtercommands.h"
#include "filter/gui/filterdialog.h"
#include "tools/gui/textwindow.h"
#include "reminders/gui/namedaychoicedialog.h"
#include "editing/gui/persondialog.h"
#include "tools/gui/inputdialog.h"
#include "help/aboutdialog.h"
#include "store/gui/settingsdialog.h"
#include "reminders/gui/reminderlistdialog.h"
#include "help/helpcommands.h"
#include "mainwindow/mainwindowprivate.h"
#include "mainwindow/personlistview.h"
#include "mainwindow/personlistmodel.h"
#include "mainwindow/messages.h"
#include "reminders/gui/remindercommands.h"
#include "reports/gui/reportcommands.h"
#include "store/fileerror.h"
#include "store/gui/storecommands.h"
#include "store/settings.h"
#include "tools/datetext.h"
#include "tools/gui/toolcommands.h"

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

QLineEdit* detailField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setMinimumWidth(121);
    return field;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, QWidget* field)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(field);
    return label;
}

QMenu* topMenu(QMenuBar* bar, const char* name, const QString& text)
{
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* entry(QMenu* menu, const char* name, const QString& text, const QList<QKeySequence>& shortcuts = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(shortcuts);
    return action;
}

// An item shown with a bullet. A single-item group acts as an on/off item;
// the commands set the check marks themselves, so no group may refuse an uncheck.
QActionGroup* group(QObject* parent, std::initializer_list<QAction*> entries)
{
    auto* s = new QActionGroup(parent);
    s->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* action : entries) {
        action->setCheckable(true);
        s->addAction(action);
    }
    return s;
}

} // namespace

MainWindow::MainWindow(QStringList arguments, QWidget* parent)
    : QMainWindow(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("Form1"));
    d->arguments = std::move(arguments);
    createControls();
    createMenus();

    currentPerson = Person {};
    workingDate = fromQDate(systemDate());
    setWindowTitle(QStringLiteral("Rodokal(") + dateText(workingDate) + u')');
    runCommand([this] { settings = loadSettings(); });

    textWindow = new TextWindow(this);
    nameDayChoiceDialog = new NameDayChoiceDialog(this);
    personDialog = new PersonDialog(this);
    inputDialog = new InputDialog(this);
    settingsDialog = new SettingsDialog(this);
    reminderListDialog = new ReminderListDialog(this);
    filterDialog = new FilterDialog(this);
    aboutDialog = new AboutDialog(this);

    connectCommands();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("plocha"));
    setCentralWidget(central);

    d->model = new PersonListModel(this);
    d->list = new PersonListView(central);
    d->list->setObjectName(QStringLiteral("osobylist"));
    d->list->setModel(d->model);
    d->list->setMinimumSize(121, 193);
    personList = d->list;

    birthDateEdit = detailField(central, "datumedit");
    nameDayEdit = detailField(central, "svatekedit");
    addressEdit = detailField(central, "adresaedit");
    phoneEdit = detailField(central, "telefonedit");
    mobileEdit = detailField(central, "mobiledit");
    emailEdit = detailField(central, "emailedit");

    auto* left = new QVBoxLayout;
    left->addWidget(caption(central, "jmenastatic", QStringLiteral("&Jména"), personList));
    left->addWidget(personList, 1);

    auto* details = new QGridLayout;
    const std::pair<QLabel*, QLineEdit*> lines[] = {
        { caption(central, "datumstatic", QStringLiteral("Datum &narození"), birthDateEdit), birthDateEdit },
        { caption(central, "svatekstatic", QStringLiteral("&Svátek"), nameDayEdit), nameDayEdit },
        { caption(central, "adresastatic", QStringLiteral("&Adresa"), addressEdit), addressEdit },
        { caption(central, "telefonstatic", QStringLiteral("&Telefon"), phoneEdit), phoneEdit },
        { caption(central, "mobilstatic", QStringLiteral("Mo&bil"), mobileEdit), mobileEdit },
        { caption(central, "emailstatic", QStringLiteral("E-&mail"), emailEdit), emailEdit },
    };
    int line = 0;
    for (const auto& [label, field] : lines) {
        details->addWidget(label, line, 0);
        details->addWidget(field, line, 1);
        ++line;
    }
    details->setColumnStretch(1, 1);
    details->setRowStretch(line, 1);

    auto* mainLayout = new QHBoxLayout(central);
    mainLayout->addLayout(left);
    mainLayout->addSpacing(24);
    mainLayout->addLayout(details, 1);

    QWidget* order[] = { personList, birthDateEdit, nameDayEdit, addressEdit, phoneEdit, mobileEdit, emailEdit };
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    move(192, 107);
    resize(minimumSizeHint().expandedTo(QSize(435, 300)));
}

void MainWindow::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };

    QMenu* personMenu = topMenu(bar, "osoba1", QStringLiteral("&osoba"));
    newPersonAction = entry(personMenu, "novosoba1", QStringLiteral("&nová osoba"), { ctrl(Qt::Key_N) });
    deletePersonAction = entry(personMenu, "Vymazatosobu1", QStringLiteral("&Vymazat osobu"), { Qt::Key_Delete });
    editPersonAction = entry(personMenu, "Upravitdaje1", QStringLiteral("&Upravit údaje"), { Qt::Key_F2 });
    informationAction = entry(personMenu, "informace1", QStringLiteral("&informace"), { Qt::Key_Return, Qt::Key_Enter });
    remindBirthdayAction = entry(personMenu, "prnarozmenu", QStringLiteral("Připomínat n&arozeniny"));
    remindNameDayAction = entry(personMenu, "prsvatmenu", QStringLiteral("Připomínat s&vátek"));
    group(this, { remindBirthdayAction });
    group(this, { remindNameDayAction });

    QMenu* editMenu = topMenu(bar, "PRAVY1", QStringLiteral("Úpravy"));
    markAllAction = entry(editMenu, "VYBRATVE1", QStringLiteral("&Vybrat vše"), { ctrl(Qt::Key_A) });
    unmarkAllAction = entry(editMenu, "zRUITVBR1", QStringLiteral("&Zrušit výběr"), { ctrl(Qt::Key_Z) });
    invertMarksAction = entry(editMenu, "oBRTITVBR1", QStringLiteral("Obrátit výběr"));

    QMenu* viewMenu = topMenu(bar, "Zobrazit1", QStringLiteral("&Zobrazit"));
    allPersonsAction = entry(viewMenu, "Vechnyosoby1", QStringLiteral("&Všechny osoby"), { ctrl(Qt::Key_F1) });
    markedOnlyAction = entry(viewMenu, "jENVYBRAN1", QStringLiteral("Jen v&ybrané"), { ctrl(Qt::Key_F2) });
    applyFilterAction = entry(viewMenu, "Poutfiltr1", QStringLiteral("Použít &filtr"), { ctrl(Qt::Key_F3) });
    ageOrderAction = entry(viewMenu, "Podlevku1", QStringLiteral("Seřadit podle &věku"), { ctrl(Qt::Key_F4) });
    group(this, { allPersonsAction, applyFilterAction });
    markedOnlyAction->setCheckable(true);
    group(this, { ageOrderAction });
    allPersonsAction->setChecked(true);

    QMenu* calendarMenu = topMenu(bar, "Kalend1", QStringLiteral("&Kalendář"));
    changeWorkingDateAction = entry(calendarMenu, "Zmnitaktulndatum1", QStringLiteral("Změnit &aktuální datum"), { Qt::Key_F3 });
    nameDayAction = entry(calendarMenu, "Svtek1", QStringLiteral("&Svátek"), { Qt::Key_F4 });
    dayOfWeekAction = entry(calendarMenu, "Dnyvtdnu1", QStringLiteral("Dny v &týdnu"), { Qt::Key_F6 });

    QMenu* functionsMenu = topMenu(bar, "Funkce1", QStringLiteral("&Funkce"));
    compareAction = entry(functionsMenu, "Porovnnosob1", QStringLiteral("Po&rovnání osob"), { Qt::Key_F7 });
    remindersAction = entry(
        functionsMenu, "Pipomenutnarozeninasvtk1", QStringLiteral("Připomenutí narozenin a svátků"), { Qt::Key_F5 });
    filterAction = entry(functionsMenu, "Filtr1", QStringLiteral("&Filtr"), { ctrl(Qt::Key_F) });
    settingsAction = entry(functionsMenu, "Nastaven1", QStringLiteral("&Nastavení..."), { ctrl(Qt::Key_S) });

    QMenu* helpMenu = topMenu(bar, "Npovda1", QStringLiteral("&Nápověda"));
    helpAction = entry(helpMenu, "Prradapokyn1", QStringLiteral("Pár rad a pokynů"), { Qt::Key_F1 });
    aboutAction = entry(helpMenu, "Oprogramu1", QStringLiteral("&O programu"));
}

void MainWindow::connectCommands()
{
    const auto connectCommand = [this](QAction* action, void (*command)(MainWindow&)) {
        connect(action, &QAction::triggered, this, [this, command] { runCommand([this, command] { command(*this); }); });
    };
    // The commands decide the check marks; undo the toggle Qt made before they run.
    const auto connectSwitch = [this](QAction* action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, [this, action, command = std::move(command)](bool checked) {
            action->setChecked(!checked);
            runCommand(command);
        });
    };

    connectCommand(newPersonAction, addPerson);
    connectCommand(deletePersonAction, deletePersons);
    connectCommand(editPersonAction, editPerson);
    connectCommand(informationAction, showInformation);
    connectSwitch(remindBirthdayAction, [this] { toggleBirthdayReminder(*this); });
    connectSwitch(remindNameDayAction, [this] { toggleNameDayReminder(*this, true); });
    connect(markAllAction, &QAction::triggered, this, [this] { runCommand([this] { markAll(); }); });
    connect(unmarkAllAction, &QAction::triggered, this, [this] { runCommand([this] { unmarkAll(); }); });
    connect(invertMarksAction, &QAction::triggered, this, [this] { runCommand([this] { invertMarks(); }); });
    connectSwitch(allPersonsAction, [this] { showAllPersons(); });
    connectSwitch(markedOnlyAction, [this] { showMarkedOnly(); });
    connectSwitch(applyFilterAction, [this] { showFiltered(); });
    connectSwitch(ageOrderAction, [this] { toggleAgeOrder(); });
    connectCommand(changeWorkingDateAction, changeWorkingDate);
    connectCommand(nameDayAction, showNameDay);
    connectCommand(dayOfWeekAction, showDayOfWeek);
    connectCommand(compareAction, compareMarkedPersons);
    connectCommand(remindersAction, showReminders);
    connectCommand(filterAction, editFilter);
    connectCommand(settingsAction, editSettings);
    connectCommand(helpAction, openHelpText);
    connectCommand(aboutAction, showAboutBox);

    connect(d->list, &PersonListView::changedByUser, this, [this] { runCommand([this] { showFocusedPerson(); }); });
    connect(d->list, &QAbstractItemView::doubleClicked, this, [this] { runCommand([this] { showInformation(*this); }); });
}

bool MainWindow::event(QEvent* event)
{
    // The first activation builds the list. An X server without a window
    // manager never activates a window, so the first showing counts as well.
    const bool activation = event->type() == QEvent::WindowActivate || event->type() == QEvent::Show;
    if (activation && !d->activated) {
        d->activated = true;
        // Queued, so that the window stands painted behind anything the
        // start-up steps show.
        QMetaObject::invokeMethod(this, &MainWindow::afterFirstActivation, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void MainWindow::afterFirstActivation()
{
    runCommand([this] { rebuildPersonList(); });
    if (!d->arguments.isEmpty() && d->arguments.first() == QStringLiteral("/p")) {
        runCommand([this] { showReminders(*this); });
        d->ready = true;
        close();
        return;
    }
    if (settings.remindOnStart)
        runCommand([this] { showReminders(*this); });
    d->ready = true;
}

bool MainWindow::isReady() const
{
    return d->ready;
}

void MainWindow::updateWindowTitle()
{
    setWindowTitle(applicationTitle + QStringLiteral(" (") + dateText(workingDate) + u')');
}

void MainWindow::runCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const FileError& error) {
        showError(this, error.message());
    } catch (const std::exception& error) {
        showError(this, QString::fromLocal8Bit(error.what()));
    }
}
