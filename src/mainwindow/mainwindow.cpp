#include "mainwindow/mainwindow.h"

#include "base/fileerror.h"
#include "calendar/date.h"
#include "calendar/datetext.h"
#include "editing/gui/personcommands.h"
#include "exchange/gui/exchangecommands.h"
#include "sync/gui/synccommands.h"
#include "filter/gui/filtercommands.h"
#include "help/helpcommands.h"
#include "mainwindow/personlistview.h"
#include "mainwindow/sound.h"
#include "mainwindow/windowgeometry.h"
#include "reminders/gui/remindercommands.h"
#include "reports/gui/reportcommands.h"
#include "session/filteredselectionmodel.h"
#include "session/personlistmodel.h"
#include "session/personsearchmodel.h"
#include "session/session.h"
#include "settings/gui/settingscommands.h"
#include "store/addressbook.h"
#include "tools/gui/toolcommands.h"
#include "widgets/messagebox.h"
#include "widgets/textfield.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <functional>

struct MainWindow::Private {
    QStringList arguments;
    AddressBook* book = nullptr;
    Session* session = nullptr;
    PersonListModel* personList = nullptr;

    QLineEdit* searchEdit = nullptr;
    QLabel* summary = nullptr;
    PersonListView* listView = nullptr;
    QLineEdit* birthDateEdit = nullptr;
    QLineEdit* nameDayEdit = nullptr;
    QLineEdit* addressEdit = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* mobileEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    // Only for a person whose name came in another script.
    QLabel* originalNameCaption = nullptr;
    QLineEdit* originalNameEdit = nullptr;

    QAction* newPerson = nullptr;
    QAction* deletePerson = nullptr;
    QAction* editPerson = nullptr;
    QAction* information = nullptr;
    QAction* remindBirthday = nullptr;
    QAction* remindNameDay = nullptr;
    QAction* importVCard = nullptr;
    QAction* exportVCard = nullptr;
    QAction* exportCalendar = nullptr;
    QAction* markAll = nullptr;
    QAction* unmarkAll = nullptr;
    QAction* invertMarks = nullptr;
    QAction* search = nullptr;
    QAction* allPersons = nullptr;
    QAction* markedOnly = nullptr;
    QAction* applyFilter = nullptr;
    QAction* ageOrder = nullptr;
    QAction* changeWorkingDate = nullptr;
    QAction* nameDay = nullptr;
    QAction* dayOfWeek = nullptr;
    QAction* compare = nullptr;
    QAction* reminders = nullptr;
    QAction* filter = nullptr;
    QAction* settings = nullptr;
    QAction* help = nullptr;
    QAction* about = nullptr;

    // The start-up runs the reminder list; the other commands are reached
    // through their menu items alone.
    ReminderCommands* reminderCommands = nullptr;

    bool activated = false;
    bool ready = false;
};

namespace {

QLineEdit* detailField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 20);
    followTextWithToolTip(field);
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

// Items shown with a bullet. A single-item group acts as an on/off item; the
// window sets the check marks from the state, so no group may refuse an uncheck.
void bulletGroup(QObject* parent, std::initializer_list<QAction*> entries)
{
    auto* group = new QActionGroup(parent);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* action : entries) {
        action->setCheckable(true);
        group->addAction(action);
    }
}

// «Hlavní 5, 110 00  Praha»: each part only when given.
QString address(const Record& record)
{
    QString text;
    if (const QString street = fieldText(record.street); !street.isEmpty())
        text += street + QStringLiteral(", ");
    if (const QString postCode = fieldText(record.postCode); !postCode.isEmpty())
        text += postCode + QStringLiteral("  ");
    text += fieldText(record.town);
    return text;
}

} // namespace

MainWindow::MainWindow(AddressBook& book, QStringList arguments, QWidget* parent)
    : QMainWindow(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("Form1"));
    d->arguments = std::move(arguments);
    d->book = &book;
    d->session = new Session(book, this);
    d->personList = new PersonListModel(*d->session, this);
    createControls();
    createMenus();
    connect(&book, &AddressBook::indexProblem, this, &MainWindow::showIndexProblem);

    setWindowTitle(QStringLiteral("Rodokal(") + dateText(d->session->workingDate()) + u')');
    runCommand([this] { d->session->setSettings(d->book->loadSettings()); });

    connect(d->session, &Session::currentPersonChanged, this, &MainWindow::showCurrentPerson);
    connect(d->session, &Session::currentRecordChanged, this, &MainWindow::showReminderFlags);
    connect(d->session, &Session::workingDateChanged, this, &MainWindow::updateWindowTitle);
    connect(d->personList, &PersonListModel::loaded, this, &MainWindow::enableListActions);
    connect(d->personList, &PersonListModel::storedCountChanged, this, &MainWindow::enableListActions);
    connect(d->personList, &PersonListModel::viewChanged, this, &MainWindow::showView);
    connect(d->personList, &PersonListModel::searchTextChanged, this, &MainWindow::followSearch);
    connect(d->personList, &PersonListModel::loadFailed, this,
        [this](const QString& message) { MessageBox::error(this, message); });
    // Rows come and go with reloads and view changes.
    connect(d->personList, &QAbstractItemModel::modelReset, this, &MainWindow::showSummary);
    connect(d->personList, &QAbstractItemModel::rowsInserted, this, &MainWindow::showSummary);
    connect(d->personList, &QAbstractItemModel::rowsRemoved, this, &MainWindow::showSummary);
    connect(d->personList, &QAbstractItemModel::layoutChanged, this, &MainWindow::showSummary);
    connect(d->personList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::showSummary);
    connect(d->personList, &PersonListModel::viewChanged, this, &MainWindow::showSummary);
    connect(d->personList, &PersonListModel::loaded, this, &MainWindow::showSummary);
    connect(
        d->listView, &PersonListView::changedByUser, this, [this] { runCommand([this] { followFocusedEntry(); }); });
    createCommands();
}

MainWindow::~MainWindow() = default;

Session& MainWindow::session() const
{
    return *d->session;
}

PersonListModel& MainWindow::personList() const
{
    return *d->personList;
}

void MainWindow::createControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("plocha"));
    setCentralWidget(central);

    d->listView = new PersonListView(central);
    d->listView->setObjectName(QStringLiteral("osobylist"));
    d->listView->setAccessibleName(QStringLiteral("Jména"));
    auto* searchResult = new PersonSearchModel(*d->personList, this);
    d->listView->setModel(searchResult);
    // The marks and the focus live in the model's selection model, the
    // marks of the entries the search hides included.
    QItemSelectionModel* ownSelection = d->listView->selectionModel();
    d->listView->setSelectionModel(
        new FilteredSelectionModel(*searchResult, *d->personList->selectionModel(), d->listView));
    delete ownSelection;
    // Room for a name in the font of this desktop, however large.
    d->listView->setMinimumSize(fontMetrics().averageCharWidth() * 22, 193);

    d->searchEdit = new QLineEdit(central);
    d->searchEdit->setObjectName(QStringLiteral("hledani"));
    d->searchEdit->setPlaceholderText(QStringLiteral("Hledat (Ctrl+L)"));
    d->searchEdit->setAccessibleName(QStringLiteral("Hledat jméno"));
    d->searchEdit->setClearButtonEnabled(true);
    connect(d->searchEdit, &QLineEdit::textChanged, d->personList, &PersonListModel::setSearchText);
    // Esc only where the search field has the focus, so that it clears the
    // search and hands the keyboard back to the list.
    auto* clearSearch = new QAction(d->searchEdit);
    clearSearch->setShortcut(Qt::Key_Escape);
    clearSearch->setShortcutContext(Qt::WidgetShortcut);
    d->searchEdit->addAction(clearSearch);
    connect(clearSearch, &QAction::triggered, this, [this] {
        d->searchEdit->clear();
        d->listView->setFocus();
    });

    d->birthDateEdit = detailField(central, "datumedit");
    d->nameDayEdit = detailField(central, "svatekedit");
    d->addressEdit = detailField(central, "adresaedit");
    d->phoneEdit = detailField(central, "telefonedit");
    d->mobileEdit = detailField(central, "mobiledit");
    d->emailEdit = detailField(central, "emailedit");
    d->originalNameEdit = detailField(central, "puvodniedit");
    d->birthDateEdit->setPlaceholderText(QStringLiteral("d.m.rrrr"));
    d->nameDayEdit->setPlaceholderText(QStringLiteral("d.m."));

    auto* left = new QVBoxLayout;
    left->addWidget(d->searchEdit);
    left->addWidget(caption(central, "jmenastatic", QStringLiteral("&Jména"), d->listView));
    left->addWidget(d->listView, 1);

    auto* details = new QGridLayout;
    const std::pair<QLabel*, QLineEdit*> lines[] = {
        { caption(central, "datumstatic", QStringLiteral("Datum &narození"), d->birthDateEdit), d->birthDateEdit },
        { caption(central, "svatekstatic", QStringLiteral("&Svátek"), d->nameDayEdit), d->nameDayEdit },
        { caption(central, "adresastatic", QStringLiteral("&Adresa"), d->addressEdit), d->addressEdit },
        { caption(central, "telefonstatic", QStringLiteral("&Telefon"), d->phoneEdit), d->phoneEdit },
        { caption(central, "mobilstatic", QStringLiteral("Mo&bil"), d->mobileEdit), d->mobileEdit },
        { caption(central, "emailstatic", QStringLiteral("E-&mail"), d->emailEdit), d->emailEdit },
        { d->originalNameCaption = caption(central, "puvodnistatic", QStringLiteral("&Původní zápis"),
              d->originalNameEdit),
            d->originalNameEdit },
    };
    int line = 0;
    for (const auto& [label, field] : lines) {
        details->addWidget(label, line, 0);
        details->addWidget(field, line, 1);
        ++line;
    }
    details->setRowStretch(line, 1);
    // Last, so that the fields above stay where they are when it comes and goes.
    d->originalNameCaption->hide();
    d->originalNameEdit->hide();

    auto* mainLayout = new QHBoxLayout(central);
    // A wider window gives the names the room; the details keep their column.
    mainLayout->addLayout(left, 1);
    mainLayout->addSpacing(24);
    mainLayout->addLayout(details);

    QWidget* order[] = { d->searchEdit, d->listView, d->birthDateEdit, d->nameDayEdit, d->addressEdit, d->phoneEdit,
        d->mobileEdit, d->emailEdit, d->originalNameEdit };
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The search field stands first but the keyboard starts in the list.
    d->listView->setFocus();

    d->summary = new QLabel(this);
    d->summary->setObjectName(QStringLiteral("souhrn"));
    statusBar()->setObjectName(QStringLiteral("stavovyradek"));
    statusBar()->addWidget(d->summary, 1);

    if (!restoreWindowGeometry(*this)) {
        move(192, 107);
        resize(minimumSizeHint().expandedTo(QSize(435, 300)));
    }
}

void MainWindow::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };

    QMenu* personMenu = topMenu(bar, "osoba1", QStringLiteral("&osoba"));
    d->newPerson = entry(personMenu, "novosoba1", QStringLiteral("&nová osoba"), { ctrl(Qt::Key_N) });
    d->deletePerson = entry(personMenu, "Vymazatosobu1", QStringLiteral("&Vymazat osobu"), { Qt::Key_Delete });
    d->editPerson = entry(personMenu, "Upravitdaje1", QStringLiteral("&Upravit údaje"), { Qt::Key_F2 });
    d->information = entry(personMenu, "informace1", QStringLiteral("&informace"), { Qt::Key_Return, Qt::Key_Enter });
    d->remindBirthday = entry(personMenu, "prnarozmenu", QStringLiteral("Připomínat n&arozeniny"));
    d->remindNameDay = entry(personMenu, "prsvatmenu", QStringLiteral("Připomínat s&vátek"));
    bulletGroup(this, { d->remindBirthday });
    bulletGroup(this, { d->remindNameDay });
    personMenu->addSeparator();
    d->importVCard = entry(personMenu, "importvcard", QStringLiteral("&Importovat vCard…"));
    d->exportVCard = entry(personMenu, "exportvcard", QStringLiteral("&Exportovat vCard…"));
    d->exportCalendar = entry(personMenu, "exportics", QStringLiteral("Exportovat do &kalendáře…"));

    QMenu* editMenu = topMenu(bar, "PRAVY1", QStringLiteral("Úpravy"));
    d->markAll = entry(editMenu, "VYBRATVE1", QStringLiteral("&Vybrat vše"), { ctrl(Qt::Key_A) });
    d->unmarkAll = entry(editMenu, "zRUITVBR1", QStringLiteral("&Zrušit výběr"), { ctrl(Qt::Key_Z) });
    d->invertMarks = entry(editMenu, "oBRTITVBR1", QStringLiteral("Obrátit výběr"));
    editMenu->addSeparator();
    d->search = entry(editMenu, "Hledat1", QStringLiteral("&Hledat"), { ctrl(Qt::Key_L), QKeySequence(Qt::Key_Slash) });

    QMenu* viewMenu = topMenu(bar, "Zobrazit1", QStringLiteral("&Zobrazit"));
    d->allPersons = entry(viewMenu, "Vechnyosoby1", QStringLiteral("&Všechny osoby"), { ctrl(Qt::Key_F1) });
    d->markedOnly = entry(viewMenu, "jENVYBRAN1", QStringLiteral("Jen v&ybrané"), { ctrl(Qt::Key_F2) });
    d->applyFilter = entry(viewMenu, "Poutfiltr1", QStringLiteral("Použít &filtr"), { ctrl(Qt::Key_F3) });
    d->ageOrder = entry(viewMenu, "Podlevku1", QStringLiteral("Seřadit podle &věku"), { ctrl(Qt::Key_F4) });
    bulletGroup(this, { d->allPersons, d->applyFilter });
    d->markedOnly->setCheckable(true);
    bulletGroup(this, { d->ageOrder });
    showView();

    QMenu* calendarMenu = topMenu(bar, "Kalend1", QStringLiteral("&Kalendář"));
    d->changeWorkingDate
        = entry(calendarMenu, "Zmnitaktulndatum1", QStringLiteral("Změnit &aktuální datum"), { Qt::Key_F3 });
    d->nameDay = entry(calendarMenu, "Svtek1", QStringLiteral("&Svátek"), { Qt::Key_F4 });
    d->dayOfWeek = entry(calendarMenu, "Dnyvtdnu1", QStringLiteral("Dny v &týdnu"), { Qt::Key_F6 });

    QMenu* functionsMenu = topMenu(bar, "Funkce1", QStringLiteral("&Funkce"));
    d->compare = entry(functionsMenu, "Porovnnosob1", QStringLiteral("Po&rovnání osob"), { Qt::Key_F7 });
    d->reminders = entry(
        functionsMenu, "Pipomenutnarozeninasvtk1", QStringLiteral("Připomenutí narozenin a svátků"), { Qt::Key_F5 });
    d->filter = entry(functionsMenu, "Filtr1", QStringLiteral("&Filtr"), { ctrl(Qt::Key_F) });
    d->settings = entry(functionsMenu, "Nastaven1", QStringLiteral("&Nastavení..."), { ctrl(Qt::Key_S) });

    QMenu* helpMenu = topMenu(bar, "Npovda1", QStringLiteral("&Nápověda"));
    d->help = entry(helpMenu, "Prradapokyn1", QStringLiteral("Pár rad a pokynů"), { Qt::Key_F1 });
    d->about = entry(helpMenu, "Oprogramu1", QStringLiteral("&O programu"));
}

void MainWindow::createCommands()
{
    Session& session = *d->session;
    PersonListModel* list = d->personList;

    auto* persons = new PersonCommands(session, *list, this);
    onTrigger(d->newPerson, std::bind_front(&PersonCommands::addPerson, persons));
    onTrigger(d->deletePerson, std::bind_front(&PersonCommands::deletePersons, persons));
    onTrigger(d->editPerson, std::bind_front(&PersonCommands::editPerson, persons));

    auto* reminders = d->reminderCommands = new ReminderCommands(session, *list, this);
    onSwitch(d->remindBirthday, std::bind_front(&ReminderCommands::toggleBirthdayReminder, reminders),
        &MainWindow::showReminderFlags);
    onSwitch(d->remindNameDay, std::bind_front(&ReminderCommands::toggleNameDayReminder, reminders),
        &MainWindow::showReminderFlags);
    onTrigger(d->reminders, std::bind_front(&ReminderCommands::showReminders, reminders));

    auto* reports = new ReportCommands(session, *list, this);
    onTrigger(d->information, std::bind_front(&ReportCommands::showInformation, reports));
    onTrigger(d->compare, std::bind_front(&ReportCommands::compareMarkedPersons, reports));
    connect(d->listView, &QAbstractItemView::doubleClicked, this,
        [this, reports] { runCommand([reports] { reports->showInformation(); }); });

    onTrigger(d->markAll, std::bind_front(&PersonListModel::markAll, list));
    onTrigger(d->unmarkAll, std::bind_front(&PersonListModel::unmarkAll, list));
    onTrigger(d->invertMarks, std::bind_front(&PersonListModel::invertMarks, list));
    connect(d->search, &QAction::triggered, this, &MainWindow::focusSearch);
    onSwitch(d->allPersons, std::bind_front(&PersonListModel::showAll, list), &MainWindow::showView);
    onSwitch(d->markedOnly, std::bind_front(&PersonListModel::showMarkedOnly, list), &MainWindow::showView);
    onSwitch(d->applyFilter, std::bind_front(&PersonListModel::showFiltered, list), &MainWindow::showView);
    onSwitch(
        d->ageOrder,
        [list] {
            using Order = PersonListModel::Order;
            list->setOrder(list->order() == Order::ByAge ? Order::ByName : Order::ByAge);
        },
        &MainWindow::showView);

    auto* tools = new ToolCommands(session, *list, this);
    onTrigger(d->changeWorkingDate, std::bind_front(&ToolCommands::changeWorkingDate, tools));
    onTrigger(d->nameDay, std::bind_front(&ToolCommands::showNameDay, tools));
    onTrigger(d->dayOfWeek, std::bind_front(&ToolCommands::showDayOfWeek, tools));

    auto* filter = new FilterCommands(session, *list, this);
    onTrigger(d->filter, std::bind_front(&FilterCommands::editFilter, filter));

    auto* settings = new SettingsCommands(session, *list, this);
    onTrigger(d->settings, std::bind_front(&SettingsCommands::editSettings, settings));

    auto* help = new HelpCommands(session, *list, this);
    onTrigger(d->help, std::bind_front(&HelpCommands::openHelpText, help));
    onTrigger(d->about, std::bind_front(&HelpCommands::showAboutBox, help));

    auto* exchange = new ExchangeCommands(session, *list, this);
    onTrigger(d->importVCard, std::bind_front(&ExchangeCommands::importVCards, exchange));
    onTrigger(d->exportVCard, std::bind_front(&ExchangeCommands::exportVCards, exchange));
    onTrigger(d->exportCalendar, std::bind_front(&ExchangeCommands::exportCalendar, exchange));

    new SyncCommands(session, findChild<QMenu*>(QStringLiteral("Funkce1")), statusBar(), this);
}

void MainWindow::onTrigger(QAction* action, std::function<void()> command)
{
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] { runCommand(command); });
}

void MainWindow::onSwitch(QAction* action, std::function<void()> command, void (MainWindow::*showState)())
{
    connect(action, &QAction::triggered, this, [this, command = std::move(command), showState] {
        runCommand(command);
        (this->*showState)();
    });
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
    } else if (event->type() == QEvent::WindowActivate && d->ready) {
        // Where the folder cannot be watched, coming back to the window is
        // the moment to notice what another copy of the program changed.
        d->book->checkForOutsideChange();
    }
    if (event->type() == QEvent::Close)
        saveWindowGeometry(*this);
    return QMainWindow::event(event);
}

void MainWindow::afterFirstActivation()
{
    // Before anything reads the list: what an interrupted write left is
    // finished, and a damaged file is named while it can still be repaired.
    bool repaired = false;
    runCommand([&] { repaired = offerRepair(); });
    // A repair is a new file, which the list has read already.
    if (!repaired)
        runCommand([this] { d->personList->reload(); });
    // A folder from an older copy of the program gets its identities now,
    // so that they are stable from the first export on.
    runCommand([this] { showIndexProblem(d->book->openIndex()); });
    if (d->session->settings().remindOnStart)
        runCommand([this] { d->reminderCommands->showReminders(); });
    d->ready = true;
}

void MainWindow::showIndexProblem(const QString& line)
{
    if (!line.isEmpty())
        statusBar()->showMessage(line, indexProblemShownFor);
}

bool MainWindow::offerRepair()
{
    const DataFileCheck check = d->book->checkDataFile();
    if (!check.damaged || !MessageBox::repairQuestion(this, check.message()))
        return false;
    const WriteResult result = d->book->repairDataFile();
    if (result.hasWarning())
        MessageBox::error(this, result.warning);
    return true;
}

bool MainWindow::isReady() const
{
    return d->ready;
}

void MainWindow::showCurrentPerson()
{
    const Record& record = d->session->currentPerson().record;
    const Day birthDay = Day::fromStored(record.birthDate);
    const bool birthDate = !birthDay.isNone();
    setTextFromStart(d->birthDateEdit, birthDate ? birthDateText(birthDay) : QString());
    d->information->setEnabled(birthDate);
    d->remindBirthday->setEnabled(birthDate);

    const Day nameDayDate = Day::fromStored(record.nameDay);
    const bool nameDay = !nameDayDate.isNone();
    if (nameDay) {
        setTextFromStart(d->nameDayEdit, dayMonthText(nameDayDate));
    } else {
        d->nameDayEdit->clear();
    }
    d->remindNameDay->setEnabled(nameDay);

    setTextFromStart(d->addressEdit, address(record));
    setTextFromStart(d->phoneEdit, fieldText(record.phone));
    setTextFromStart(d->mobileEdit, fieldText(record.mobile));
    setTextFromStart(d->emailEdit, fieldText(record.email));
    const QString originalName = d->personList->originalName(record);
    setTextFromStart(d->originalNameEdit, originalName);
    d->originalNameCaption->setVisible(!originalName.isEmpty());
    d->originalNameEdit->setVisible(!originalName.isEmpty());
    showReminderFlags();
}

void MainWindow::showReminderFlags()
{
    const Record& record = d->session->currentPerson().record;
    d->remindBirthday->setChecked(record.remindBirthday != 0);
    d->remindNameDay->setChecked(record.remindNameDay != 0);
}

void MainWindow::showView()
{
    const PersonListModel& list = *d->personList;
    d->allPersons->setChecked(list.isShowingAll());
    d->applyFilter->setChecked(list.isFiltered());
    d->markedOnly->setChecked(list.isMarkedOnly());
    d->ageOrder->setChecked(list.order() == PersonListModel::Order::ByAge);
}

void MainWindow::enableListActions()
{
    // Right after a reload the person items are enabled even when the first
    // person has no date of birth or no name day; the next person shown sets
    // them by that person again.
    const int persons = d->personList->storedCount();
    for (QAction* action :
        { d->deletePerson, d->remindBirthday, d->remindNameDay, d->information, d->reminders, d->markedOnly,
            d->applyFilter, d->ageOrder, d->filter, d->markAll, d->unmarkAll, d->invertMarks, d->compare })
        action->setEnabled(persons > 0);
    if (persons == 0) {
        d->remindBirthday->setChecked(false);
        d->remindNameDay->setChecked(false);
        return;
    }
    d->compare->setEnabled(persons >= 2);
}

void MainWindow::updateWindowTitle()
{
    setWindowTitle(applicationTitle + QStringLiteral(" (") + dateText(d->session->workingDate()) + u')');
}

void MainWindow::followFocusedEntry()
{
    PersonListModel& list = *d->personList;
    const int row = list.currentRow();
    if (row < 0)
        return;
    list.selectRow(row);
    if (list.isMarked(row) && d->session->settings().soundForSelected)
        playSound(d->book->filePath(soundForSelected));
}

void MainWindow::showSummary()
{
    d->summary->setText(d->personList->summary());
}

void MainWindow::followSearch()
{
    showSummary();
    PersonListModel& list = *d->personList;
    const int current = list.currentRow();
    if (current >= 0 && list.matchesSearch(current))
        return;
    for (int row = 0; row < list.count(); ++row)
        if (list.matchesSearch(row)) {
            runCommand([&list, row] { list.selectRow(row); });
            return;
        }
}

void MainWindow::focusSearch()
{
    d->searchEdit->setFocus(Qt::ShortcutFocusReason);
    d->searchEdit->selectAll();
}

void MainWindow::runCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const FileError& error) {
        MessageBox::error(this, error.message());
    } catch (const std::exception& error) {
        MessageBox::error(this, QString::fromLocal8Bit(error.what()));
    }
}
