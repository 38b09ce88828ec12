/*
 * Builds the main window over one address book and ties its parts together by signals: the session
 * holds the working date, the settings and the current person, the list model holds the entries,
 * and the panes follow both. The constructor creates these objects, then controls, menus,
 * connections and commands, in that order. The list is read only after the window first appears:
 * event queues afterFirstActivation, which starts the load, and afterFirstLoad does the remaining
 * start-up steps and sets the ready flag. Commands bound by onTrigger and onSwitch run through
 * runCommand, which shows an exception as an error box.
 */
#include "mainwindow/mainwindow.h"

#include "base/fileerror.h"
#include "calendar/clock.h"
#include "calendar/date.h"
#include "calendar/datetext.h"
#include "calendar/spaceddate.h"
#include "desktop/usersettings.h"
#include "editing/gui/personcommands.h"
#include "exchange/gui/exchangecommands.h"
#include "filter/gui/filtercommands.h"
#include "help/helpcommands.h"
#include "mainwindow/comingdayspane.h"
#include "mainwindow/deleteundo.h"
#include "mainwindow/emptylistnote.h"
#include "mainwindow/listheader.h"
#include "mainwindow/messagebar.h"
#include "mainwindow/personcard.h"
#include "mainwindow/personlistview.h"
#include "mainwindow/rememberedperson.h"
#include "mainwindow/sound.h"
#include "mainwindow/todaystrip.h"
#include "mainwindow/windowgeometry.h"
#include "reminders/gui/loginreminder.h"
#include "reminders/gui/remindercommands.h"
#include "reports/gui/reportcommands.h"
#include "session/comingoccasionlist.h"
#include "session/filteredselectionmodel.h"
#include "session/personlistmodel.h"
#include "session/personsearchmodel.h"
#include "session/searchtyping.h"
#include "session/session.h"
#include "settings/gui/settingscommands.h"
#include "store/addressbook.h"
#include "sync/gui/synccommands.h"
#include "tools/gui/toolcommands.h"
#include "widgets/messagebox.h"
#include "widgets/textfield.h"
#include "yearcalendar/gui/yearcalendarcommands.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

#include "mainwindow/mainwindowprivate.h"

namespace {

// The names under which the layout is remembered. The Close branch of event writes them,
// createControls and createMenus read them back; under a changed name the layout saved so far
// would no longer be found.
const QString splitterKey = QStringLiteral("MainWindow/splitter");
const QString columnsKey = QStringLiteral("MainWindow/columns");
const QString rightSideKey = QStringLiteral("MainWindow/rightSide");
const QString comingDaysKey = QStringLiteral("MainWindow/comingDays");

QLabel* caption(QWidget* parent, const char* name, const QString& text, QWidget* field)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // The buddy receives the focus when the caption's marked letter is pressed: with «&Jména»,
    // Alt+J leads to the list.
    label->setBuddy(field);
    return label;
}

QMenu* topMenu(QMenuBar* bar, const char* name, const QString& text)
{
    QMenu* menu = bar->addMenu(text);
    // The object name is used by code too: createCommands finds the functions menu by the name
    // «Funkce1».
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

} // namespace

MainWindow::MainWindow(AddressBook& book, QStringList arguments, QWidget* parent)
    : QMainWindow(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("Form1"));
    d->arguments = std::move(arguments);
    d->book = &book;
    d->comingDaysSpan = comingDaysSpan();
    // Each of the three is built on the one before it: the list needs the session, the occasions
    // need the list. createControls uses the list and the occasions, so they must exist before it
    // runs.
    d->session = new Session(book, this);
    d->personList = new PersonListModel(*d->session, this);
    d->occasions = new ComingOccasionList(*d->personList, this);
    createControls();
    createMenus();
    showWorkingDate();
    connect(&book, &AddressBook::indexProblem, this, &MainWindow::showIndexProblem);
    // A message tells of the last change only; the next one takes it away
    // before it may put up its own.
    connect(&book, &AddressBook::personsAdded, this, [this] { d->messageBar->dismiss(); });
    connect(&book, &AddressBook::personChanged, this, [this] { d->messageBar->dismiss(); });
    // Qt calls slots in the order they were connected. DeleteUndo connects to this same signal
    // later, in createCommands, so the old message is gone before its offer to undo goes up;
    // connected the other way round, this line would take the new offer away.
    connect(&book, &AddressBook::personsRemoved, this, [this] { d->messageBar->dismiss(); });
    connect(&book, &AddressBook::reset, this, [this] { d->messageBar->dismiss(); });

    setWindowTitle(QStringLiteral("Rodokal(") + dateText(d->session->workingDate()) + u')');
    // Run as a command, so that settings which cannot be read lead to an error box and the window
    // still opens. The connections below come later, hence the window's own slots there do not run
    // for this first setting.
    runCommand([this] { d->session->setSettings(d->book->loadSettings()); });

    connect(d->session, &Session::currentPersonChanged, this, &MainWindow::showCurrentPerson);
    connect(d->session, &Session::currentRecordChanged, this, &MainWindow::showReminderFlags);
    // The card follows wherever the current person or its showing may change.
    for (const auto signal : { &Session::workingDateChanged, &Session::settingsChanged })
        connect(d->session, signal, this, &MainWindow::showCard);
    connect(d->personList, &PersonListModel::searchTextChanged, this, &MainWindow::showCard);
    connect(d->personList, &QAbstractItemModel::modelReset, this, &MainWindow::showCard);
    connect(d->personList, &QAbstractItemModel::rowsRemoved, this, &MainWindow::showCard);
    connect(d->personList, &QAbstractItemModel::layoutChanged, this, &MainWindow::showCard);
    connect(d->personList->selectionModel(), &QItemSelectionModel::currentChanged, this, &MainWindow::showCard);
    // The overviews of the coming days follow every change of the entries and the date.
    connect(d->session, &Session::workingDateChanged, this, &MainWindow::followComingDays);
    connect(d->occasions, &ComingOccasionList::changed, this, &MainWindow::showOccasions);
    // Called once by hand, because the connections report changes only, and the date and the span
    // were set before they existed.
    followComingDays();
    // The list does not follow a reminder switch, the strip's bells do.
    connect(&book, &AddressBook::personChanged, this, [this](const Record& record, const Record& previous) {
        if (record.remindBirthday != previous.remindBirthday || record.remindNameDay != previous.remindNameDay)
            showOccasions();
    });
    // A person chosen in the strip and one chosen in the pane take the same path, through
    // runCommand, so an error on the way to that person is shown in a box.
    const auto choose = [this](std::int32_t id) { runCommand([this, id] { showChosenPerson(id); }); };
    connect(d->strip, &TodayStrip::personChosen, this, choose);
    connect(d->comingDays, &ComingDaysPane::personChosen, this, choose);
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
    // After a delete the count of stored persons changes once the rows are gone.
    connect(d->personList, &PersonListModel::storedCountChanged, this, &MainWindow::showSummary);
    connect(
        d->listView, &PersonListView::changedByUser, this, [this] { runCommand([this] { followFocusedEntry(); }); });
    createCommands();
    // Both take the menu's own actions, so their buttons do what the menu items do. createMenus
    // must have filled these pointers before.
    d->card->setActions(d->editPerson, d->information, d->remindBirthday, d->remindNameDay);
    d->emptyNote->setActions(d->newPerson, d->importVCard);
}

// Defined here, where Private is a complete type, as std::unique_ptr requires for deleting it.
MainWindow::~MainWindow() = default;

Session& MainWindow::session() const
{
    return *d->session;
}

PersonListModel& MainWindow::personList() const
{
    return *d->personList;
}

// Builds the window from the inside out: the list pane on the left, the card above the coming days
// on the right, then the status bar. Defaults are set first and the remembered layout is laid over
// them, so a first start keeps the defaults. createMenus relies on the coming days pane made here
// and has to run afterwards.
void MainWindow::createControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("plocha"));
    setCentralWidget(central);

    d->listView = new PersonListView(central);
    d->listView->setObjectName(QStringLiteral("osobylist"));
    d->listView->setAccessibleName(QStringLiteral("Jména"));
    d->header = new ListHeader(d->listView);
    d->listView->setHeader(d->header);
    // The view reads the search model, which is laid over the list, so a row number of the view
    // need not be the row number in the list model while a search is on.
    auto* searchResult = new PersonSearchModel(*d->personList, this);
    d->listView->setModel(searchResult);
    // The marks and the focus live in the model's selection model, the
    // marks of the entries the search hides included.
    QItemSelectionModel* ownSelection = d->listView->selectionModel();
    d->listView->setSelectionModel(
        new FilteredSelectionModel(*searchResult, *d->personList->selectionModel(), d->listView));
    // setModel gave the view a selection model of its own. setSelectionModel replaces that one
    // without deleting it, so the pointer is fetched before the exchange and deleted after it,
    // when the view no longer uses it.
    delete ownSelection;
    // Room for a name in the font of this desktop, however large.
    const int character = fontMetrics().averageCharWidth();
    // The width is 22 average characters: at 8 pixels a character that makes 176 pixels. The
    // height is a fixed number of pixels.
    d->listView->setMinimumSize(character * 22, 193);
    // The name takes what the other columns leave.
    d->header->setSectionResizeMode(PersonListModel::NameColumn, QHeaderView::Stretch);
    // Each column as wide as its longest text in this font: «za 365 dní», «30. 12.».
    const std::pair<int, QString> widest[] = { { PersonListModel::BirthdayColumn, QStringLiteral("30. 12.") },
        { PersonListModel::CountdownColumn, QStringLiteral("za 365 dní") },
        { PersonListModel::AgeColumn, QStringLiteral("100") },
        { PersonListModel::NameDayColumn, QStringLiteral("30. 12.") } };
    // The heading or the sample text decides, whichever is wider, and the text gets three average
    // characters more. With a text of 70 pixels, characters of 8 and a heading of 60, the column
    // becomes 70 + 24 = 94 pixels wide.
    for (const auto& [column, text] : widest)
        d->header->resizeSection(column,
            std::max(d->header->sectionSizeHint(column),
                d->listView->fontMetrics().horizontalAdvance(text) + character * 3));
    // The town is there for the one who asks for it.
    d->header->setSectionHidden(PersonListModel::TownColumn, true);
    // After the defaults above, because the saved state replaces widths and hidden columns. On a
    // first start there is nothing saved; restoreState then returns false and leaves the defaults
    // as they are.
    d->header->restoreState(rememberedValue(columnsKey).toByteArray());
    // The tree view makes its header clickable only for its own sorting, which the list does not use.
    d->header->setSectionsClickable(true);

    d->searchEdit = new QLineEdit(central);
    d->searchEdit->setObjectName(QStringLiteral("hledani"));
    d->searchEdit->setPlaceholderText(QStringLiteral("Hledat (Ctrl+L)"));
    d->searchEdit->setAccessibleName(QStringLiteral("Hledat jméno"));
    d->searchEdit->setClearButtonEnabled(true);
    auto* typing = new SearchTyping(*d->personList, d->searchEdit);
    // Each change of the text arrives here, typed or not: the clear button and the Esc action
    // below empty the field and so end the search by this same connection.
    connect(d->searchEdit, &QLineEdit::textChanged, typing, &SearchTyping::type);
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

    auto* listPane = new QWidget(central);
    listPane->setObjectName(QStringLiteral("seznam"));
    listPane->setAccessibleName(QStringLiteral("Seznam osob"));
    auto* left = new QVBoxLayout(listPane);
    left->setContentsMargins(0, 0, 0, 0);
    d->messageBar = new MessageBar(listPane);
    left->addWidget(d->messageBar);
    d->strip = new TodayStrip(listPane);
    left->addWidget(d->strip);
    left->addWidget(d->searchEdit);
    left->addWidget(caption(listPane, "jmenastatic", QStringLiteral("&Jména"), d->listView));
    left->addWidget(d->listView, 1);
    // Hidden at first. It has the same stretch as the list view, so when it is shown in the list's
    // place it fills the same room.
    d->emptyNote = new EmptyListNote(listPane);
    d->emptyNote->hide();
    left->addWidget(d->emptyNote, 1);

    d->card = new PersonCard(central);
    d->comingDays = new ComingDaysPane(*d->occasions, central);
    d->rightSide = new QSplitter(Qt::Vertical, central);
    d->rightSide->setObjectName(QStringLiteral("pravastrana"));
    d->rightSide->setChildrenCollapsible(false);
    d->rightSide->addWidget(d->card);
    d->rightSide->addWidget(d->comingDays);
    d->rightSide->setStretchFactor(0, 3);
    d->rightSide->setStretchFactor(1, 2);

    d->splitter = new QSplitter(Qt::Horizontal, central);
    d->splitter->setObjectName(QStringLiteral("rozdeleni"));
    d->splitter->setChildrenCollapsible(false);
    // The order matters beyond the looks: the stretch factors below and the saved splitter state
    // go by position, 0 for the list pane and 1 for the right side.
    d->splitter->addWidget(listPane);
    d->splitter->addWidget(d->rightSide);
    // A wider window gives the names the room; the card keeps its width.
    d->splitter->setStretchFactor(0, 1);
    d->splitter->setStretchFactor(1, 0);
    auto* mainLayout = new QHBoxLayout(central);
    mainLayout->addWidget(d->splitter);

    // The pairs form a chain, each starting with the widget the last one ended with: search field,
    // list, card, coming days.
    setTabOrder(d->searchEdit, d->listView);
    setTabOrder(d->listView, d->card);
    setTabOrder(d->card, d->comingDays);
    // The search field stands first but the keyboard starts in the list.
    d->listView->setFocus();

    d->summary = new QLabel(this);
    d->summary->setObjectName(QStringLiteral("souhrn"));
    statusBar()->setObjectName(QStringLiteral("stavovyradek"));
    // An ordinary widget of the status bar, which a temporary message such as «Načítám…» covers
    // for its time. The permanent widgets added below stay visible beside such a message.
    statusBar()->addWidget(d->summary, 1);
    d->filterState = new QLabel(QStringLiteral("Filtr zapnut"), this);
    d->filterState->setObjectName(QStringLiteral("filtrstav"));
    d->filterState->hide();
    d->workingDate = new QLabel(this);
    d->workingDate->setObjectName(QStringLiteral("pracovnidatum"));
    // The bar has room for the last part of the path only: for /data/family it shows «family»,
    // while the tooltip gives the whole path.
    d->folderName = new QLabel(QDir(d->book->folder()).dirName(), this);
    d->folderName->setObjectName(QStringLiteral("slozka"));
    d->folderName->setToolTip(QDir::toNativeSeparators(QDir(d->book->folder()).absolutePath()));
    for (QLabel* piece : { d->filterState, d->workingDate, d->folderName })
        statusBar()->addPermanentWidget(piece);

    if (!restoreWindowGeometry(*this))
        placeByDefault(*this);
    // False on a first start, when nothing is saved. The result is kept because the window has no
    // final width yet: event then halves the splitter at the first showing, for a width of 800
    // into 400 and 400.
    d->splitterRestored = d->splitter->restoreState(rememberedValue(splitterKey).toByteArray());
    d->rightSide->restoreState(rememberedValue(rightSideKey).toByteArray());
}

// Creates the actions that the toolbar, the card, the empty note and the commands share, so it
// runs before createCommands. Except for closing, showing the coming days and opening the first
// menu, the items get their work only there.
void MainWindow::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };

    QMenu* personMenu = topMenu(bar, "osoba1", QStringLiteral("&osoba"));
    d->newPerson = entry(personMenu, "novosoba1", QStringLiteral("&nová osoba"), { ctrl(Qt::Key_N) });
    d->deletePerson = entry(personMenu, "Vymazatosobu1", QStringLiteral("&Vymazat osobu"), { Qt::Key_Delete });
    d->editPerson = entry(personMenu, "Upravitdaje1", QStringLiteral("&Upravit údaje"), { Qt::Key_F2 });
    // Two keys: Return on the main block and Enter on the keypad are different codes in Qt.
    d->information = entry(personMenu, "informace1", QStringLiteral("&informace"), { Qt::Key_Return, Qt::Key_Enter });
    d->remindBirthday = entry(personMenu, "prnarozmenu", QStringLiteral("Připomínat n&arozeniny"));
    d->remindNameDay = entry(personMenu, "prsvatmenu", QStringLiteral("Připomínat svá&tek"));
    // A group of its own for each of the two, so that both reminders can be on at once; in one
    // common group checking one would uncheck the other.
    bulletGroup(this, { d->remindBirthday });
    bulletGroup(this, { d->remindNameDay });
    personMenu->addSeparator();
    d->importVCard = entry(personMenu, "importvcard", QStringLiteral("I&mportovat vCard…"));
    d->exportVCard = entry(personMenu, "exportvcard", QStringLiteral("&Exportovat vCard…"));
    d->exportCalendar = entry(personMenu, "exportics", QStringLiteral("Exportovat do &kalendáře…"));
    personMenu->addSeparator();
    d->quit = entry(personMenu, "konec1", QStringLiteral("K&onec"), { ctrl(Qt::Key_Q) });
    // Leaves through close and so through the Close branch of event, which saves the layout and
    // the current person. Ending the application directly would have to do that itself.
    connect(d->quit, &QAction::triggered, this, &QWidget::close);

    QMenu* editMenu = topMenu(bar, "PRAVY1", QStringLiteral("Úp&ravy"));
    d->markAll = entry(editMenu, "VYBRATVE1", QStringLiteral("&Vybrat vše"), { ctrl(Qt::Key_A) });
    d->unmarkAll = entry(editMenu, "zRUITVBR1", QStringLiteral("&Zrušit výběr"), { ctrl(Qt::Key_Z) });
    d->invertMarks = entry(editMenu, "oBRTITVBR1", QStringLiteral("Obrátit výběr"));
    editMenu->addSeparator();
    // The first shortcut is the one the menu displays. The slash is an additional key that works
    // outside text fields; a QLineEdit with the focus claims printable keys for itself, so a slash
    // can still be typed there.
    d->search = entry(editMenu, "Hledat1", QStringLiteral("&Hledat"), { ctrl(Qt::Key_L), QKeySequence(Qt::Key_Slash) });

    QMenu* viewMenu = topMenu(bar, "Zobrazit1", QStringLiteral("&Zobrazit"));
    d->allPersons = entry(viewMenu, "Vechnyosoby1", QStringLiteral("&Všechny osoby"), { ctrl(Qt::Key_F1) });
    d->markedOnly = entry(viewMenu, "jENVYBRAN1", QStringLiteral("Jen v&ybrané"), { ctrl(Qt::Key_F2) });
    d->applyFilter = entry(viewMenu, "Poutfiltr1", QStringLiteral("Použít &filtr"), { ctrl(Qt::Key_F3) });
    d->ageOrder = entry(viewMenu, "Podlevku1", QStringLiteral("&Seřadit podle věku"), { ctrl(Qt::Key_F4) });
    // These two exclude each other. The item for the marked persons stays outside the group and
    // can be checked together with either of them.
    bulletGroup(this, { d->allPersons, d->applyFilter });
    d->markedOnly->setCheckable(true);
    bulletGroup(this, { d->ageOrder });
    viewMenu->addSeparator();
    d->showComingDays = entry(viewMenu, "nejblizsioslavymenu", QStringLiteral("Nejbližší &oslavy"));
    d->showComingDays->setCheckable(true);
    // A value that was never stored counts as shown: it is invalid, toBool gives false and the
    // second test gives true. A stored false is valid, so both tests give false and the pane stays
    // hidden.
    d->showComingDays->setChecked(rememberedValue(comingDaysKey).toBool() || !rememberedValue(comingDaysKey).isValid());
    // Set directly, because the connection to the pane is made only on the next line and the
    // setChecked above did not reach it.
    d->comingDays->setVisible(d->showComingDays->isChecked());
    connect(d->showComingDays, &QAction::toggled, d->comingDays, &QWidget::setVisible);
    showView();

    QMenu* calendarMenu = topMenu(bar, "Kalend1", QStringLiteral("&Kalendář"));
    d->changeWorkingDate
        = entry(calendarMenu, "Zmnitaktulndatum1", QStringLiteral("Změnit &aktuální datum"), { Qt::Key_F3 });
    d->nameDay = entry(calendarMenu, "Svtek1", QStringLiteral("&Svátek"), { Qt::Key_F4 });
    d->dayOfWeek = entry(calendarMenu, "Dnyvtdnu1", QStringLiteral("Dny v &týdnu"), { Qt::Key_F6 });
    calendarMenu->addSeparator();
    d->yearCalendar
        = entry(calendarMenu, "Roknarozenin1", QStringLiteral("&Rok narozenin a svátků"), { ctrl(Qt::Key_R) });
    d->printCalendar = entry(calendarMenu, "Tiskkalende1", QStringLiteral("Tisk &kalendáře…"));
    d->calendarPdf = entry(calendarMenu, "KalendarPDF1", QStringLiteral("Uložit kalendář jako &PDF…"));
    d->printList = entry(calendarMenu, "Tiskseznamu1", QStringLiteral("Tisk s&eznamu…"));

    QMenu* functionsMenu = topMenu(bar, "Funkce1", QStringLiteral("&Funkce"));
    d->compare = entry(functionsMenu, "Porovnnosob1", QStringLiteral("Po&rovnání osob"), { Qt::Key_F7 });
    d->reminders = entry(
        functionsMenu, "Pipomenutnarozeninasvtk1", QStringLiteral("Připomenutí narozenin a svátků"), { Qt::Key_F5 });
    d->filter = entry(functionsMenu, "Filtr1", QStringLiteral("&Filtr"), { ctrl(Qt::Key_F) });
    d->settings = entry(functionsMenu, "Nastaven1", QStringLiteral("&Nastavení..."), { ctrl(Qt::Key_S) });

    QMenu* helpMenu = topMenu(bar, "Npovda1", QStringLiteral("&Nápověda"));
    d->help = entry(helpMenu, "Prradapokyn1", QStringLiteral("Pár rad a pokynů"), { Qt::Key_F1 });
    d->about = entry(helpMenu, "Oprogramu1", QStringLiteral("&O programu"));
    // F10 opens the first menu, as on other desktops, where Qt leaves it to the style.
    auto* openFirstMenu = new QAction(this);
    openFirstMenu->setObjectName(QStringLiteral("prvnimenu"));
    openFirstMenu->setShortcut(Qt::Key_F10);
    addAction(openFirstMenu);
    connect(openFirstMenu, &QAction::triggered, bar, [bar] { bar->setActiveAction(bar->actions().constFirst()); });
    // Last: the toolbar holds items of several menus.
    createToolBar(viewMenu);
}

// Creates the command object of each subsystem and binds the actions to its methods. The order of
// connections matters here for the delete action. The bound functions hold plain pointers to these
// objects and to the list, which therefore have to live as long as the actions can be triggered.
void MainWindow::createCommands()
{
    Session& session = *d->session;
    PersonListModel* list = d->personList;

    // Before the delete command: what it deletes is kept for the way back.
    d->deleteUndo = new DeleteUndo(session, *list, this);
    // The delete action gets two slots, and Qt calls them in the order of connection. This line
    // has to stay above the binding of deletePersons; after it, prepare would look for persons
    // already gone.
    connect(d->deletePerson, &QAction::triggered, this, [this] { runCommand([this] { d->deleteUndo->prepare(); }); });
    connect(d->deleteUndo, &DeleteUndo::deleted, this, [this](const QString& message) {
        d->messageBar->showMessage(message, QStringLiteral("Vrátit zpět"), [this] {
            // A command of its own: the button is pressed long after the surrounding slot has
            // returned, and an exception from restore would otherwise find no handler of this
            // window.
            runCommand([this] {
                // A warning comes with the returned result and not as an exception, so runCommand
                // does not see it and it has to be shown here.
                if (const WriteResult result = d->deleteUndo->restore(); result.hasWarning())
                    MessageBox::error(this, result.warning);
            });
        });
    });
    auto* persons = new PersonCommands(session, *list, this);
    onTrigger(d->newPerson, std::bind_front(&PersonCommands::addPerson, persons));
    onTrigger(d->deletePerson, std::bind_front(&PersonCommands::deletePersons, persons));
    onTrigger(d->editPerson, std::bind_front(&PersonCommands::editPerson, persons));

    // Kept in d besides the local name, because afterFirstLoad shows the reminders at the start
    // through it.
    auto* reminders = d->reminderCommands = new ReminderCommands(session, *list, this);
    onSwitch(d->remindBirthday, std::bind_front(&ReminderCommands::toggleBirthdayReminder, reminders),
        &MainWindow::showReminderFlags);
    onSwitch(d->remindNameDay, std::bind_front(&ReminderCommands::toggleNameDayReminder, reminders),
        &MainWindow::showReminderFlags);
    onTrigger(d->reminders, std::bind_front(&ReminderCommands::showReminders, reminders));
    connect(reminders, &ReminderCommands::personRequested, this, &MainWindow::showChosenPerson);

    auto* reports = new ReportCommands(session, *list, this);
    onTrigger(d->information, std::bind_front(&ReportCommands::showInformation, reports));
    onTrigger(d->compare, std::bind_front(&ReportCommands::compareMarkedPersons, reports));
    // A double-click on an entry does the same as the menu item for the information, through the
    // same method.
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
            // The menu item has one action for two orders and so switches to the other one. The
            // headings below differ: each asks for a definite order, which is set whatever the
            // present one is.
            list->setOrder(list->order() == Order::ByAge ? Order::ByName : Order::ByAge);
        },
        &MainWindow::showView);

    using Order = PersonListModel::Order;
    // The click has already turned the header's indicator. runCommand returns after an error too,
    // so showView runs in either case and not only when the order was changed.
    connect(d->header, &ListHeader::orderByNameWanted, this, [this, list] {
        runCommand([list] { list->setOrder(Order::ByName); });
        showView();
    });
    connect(d->header, &ListHeader::orderByAgeWanted, this, [this, list] {
        runCommand([list] { list->setOrder(Order::ByAge); });
        showView();
    });

    auto* tools = new ToolCommands(session, *list, this);
    onTrigger(d->changeWorkingDate, std::bind_front(&ToolCommands::changeWorkingDate, tools));
    onTrigger(d->nameDay, std::bind_front(&ToolCommands::showNameDay, tools));
    onTrigger(d->dayOfWeek, std::bind_front(&ToolCommands::showDayOfWeek, tools));

    auto* yearCalendar = new YearCalendarCommands(session, *list, this);
    onTrigger(d->yearCalendar, std::bind_front(&YearCalendarCommands::showYear, yearCalendar));
    onTrigger(d->printCalendar, std::bind_front(&YearCalendarCommands::printCalendar, yearCalendar));
    onTrigger(d->calendarPdf, std::bind_front(&YearCalendarCommands::saveCalendarPdf, yearCalendar));
    onTrigger(d->printList, std::bind_front(&YearCalendarCommands::printList, yearCalendar));

    auto* filter = new FilterCommands(session, *list, this);
    onTrigger(d->filter, std::bind_front(&FilterCommands::editFilter, filter));

    auto* settings = new SettingsCommands(session, *list, this);
    onTrigger(d->settings, std::bind_front(&SettingsCommands::editSettings, settings));
    connect(settings, &SettingsCommands::comingDaysSpanChanged, this, [this](int days) {
        // The span is stored first, since followComingDays is given no number and is called from
        // several places.
        d->comingDaysSpan = days;
        followComingDays();
    });

    auto* help = new HelpCommands(session, *list, this);
    onTrigger(d->help, std::bind_front(&HelpCommands::openHelpText, help));
    onTrigger(d->about, std::bind_front(&HelpCommands::showAboutBox, help));

    auto* exchange = new ExchangeCommands(session, *list, this);
    connect(
        exchange, &ExchangeCommands::reported, this, [this](const QString& line) { d->messageBar->showMessage(line); });
    onTrigger(d->importVCard, std::bind_front(&ExchangeCommands::importVCards, exchange));
    onTrigger(d->exportVCard, std::bind_front(&ExchangeCommands::exportVCards, exchange));
    onTrigger(d->exportCalendar, std::bind_front(&ExchangeCommands::exportCalendar, exchange));

    // The menu is looked up by the object name that createMenus gave it. With another name there,
    // findChild would return null here.
    new SyncCommands(session, findChild<QMenu*>(QStringLiteral("Funkce1")), statusBar(), this);
}

// Binds an action to a command. The function is moved into the connection, so callers may pass a
// temporary, and the checked flag of triggered is dropped. With this window as the context the
// connection ends when the window is destroyed.
void MainWindow::onTrigger(QAction* action, std::function<void()> command)
{
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] { runCommand(command); });
}

// For checkable items. A click flips the check mark before the command has run, and the command
// may fail or leave the state as it was; showState therefore sets the marks afterwards from the
// real state. As runCommand catches errors, this also happens after a failed command.
void MainWindow::onSwitch(QAction* action, std::function<void()> command, void (MainWindow::*showState)())
{
    connect(action, &QAction::triggered, this, [this, command = std::move(command), showState] {
        runCommand(command);
        (this->*showState)();
    });
}

// Handles three moments: the first showing or activation starts the load, a later activation looks
// for changes made outside, and closing saves the layout. The event goes on to QMainWindow in each
// case, so the usual handling still takes place.
bool MainWindow::event(QEvent* event)
{
    // The first activation builds the list. An X server without a window
    // manager never activates a window, so the first showing counts as well.
    const bool activation = event->type() == QEvent::WindowActivate || event->type() == QEvent::Show;
    if (activation && !d->activated) {
        // Set before anything else: a normal start brings both a Show and a WindowActivate, and
        // the second of them must not start another load.
        d->activated = true;
        // Once the window has its size: the list and its columns half of it.
        if (!d->splitterRestored)
            d->splitter->setSizes({ d->splitter->width() / 2, d->splitter->width() / 2 });
        // Queued, so that the window stands painted behind anything the
        // start-up steps show.
        QMetaObject::invokeMethod(this, &MainWindow::afterFirstActivation, Qt::QueuedConnection);
    } else if (event->type() == QEvent::WindowActivate && d->ready) {
        // Where the folder cannot be watched, coming back to the window is
        // the moment to notice what another copy of the program changed.
        d->book->checkForOutsideChange();
    }
    // The current person is stored only when the ready flag is set. If the window is closed during
    // the load, the remembered person has not been made current yet and would be overwritten by
    // whichever person is current then.
    if (event->type() == QEvent::Close) {
        saveWindowGeometry(*this);
        rememberValue(splitterKey, d->splitter->saveState());
        rememberValue(columnsKey, d->header->saveState());
        rememberValue(rightSideKey, d->rightSide->saveState());
        rememberValue(comingDaysKey, d->showComingDays->isChecked());
        rememberToolBar();
        if (d->ready)
            runCommand([this] { rememberCurrentPerson(*d->book, d->session->currentPerson().record.id); });
    }
    return QMainWindow::event(event);
}

// Starts the one load at start-up and arranges that afterFirstLoad follows it, whether the load
// could be started or not. Recovery comes first because the load reads the file that it may still
// change.
void MainWindow::afterFirstActivation()
{
    // Before anything reads the list, what an interrupted write left is
    // finished; the list's one read of the file then judges it too, and a
    // damaged file is named while it can still be repaired.
    // The window stands painted and answers while a long list is read.
    statusBar()->showMessage(QStringLiteral("Načítám…"));
    runCommand([this] { d->book->recover(); });
    // Connected before the load starts, so that its end cannot be missed. The single shot keeps
    // later reloads, which may report their end by the same signal, from running the start-up
    // steps again.
    connect(d->personList, &PersonListModel::loadEnded, this, &MainWindow::afterFirstLoad,
        Qt::SingleShotConnection);
    // runCommand swallows the exception, so its return does not tell whether the load has begun.
    // The flag does: it stays false when reloadInBackground throws.
    bool started = false;
    runCommand([this, &started] {
        d->personList->reloadInBackground();
        started = true;
    });
    if (!started) {
        // No load is running that could report its end. The unused connection is removed, or the
        // next successful reload would run afterFirstLoad a second time, and the steps are done at
        // once instead.
        disconnect(d->personList, &PersonListModel::loadEnded, this, &MainWindow::afterFirstLoad);
        afterFirstLoad();
    }
}

// The start-up steps that need the list, in a fixed order: repair before the index is opened, then
// the remembered person, then the reminders. Each has its own runCommand, so an error in one is
// shown and the next still runs.
void MainWindow::afterFirstLoad()
{
    statusBar()->clearMessage();
    // The cast drops the returned value on purpose; the following steps run whatever the answer
    // was.
    runCommand([this] { static_cast<void>(offerRepair()); });
    // A folder from an older copy of the program gets its identities now,
    // so that they are stable from the first export on.
    runCommand([this] { showIndexProblem(d->book->openIndex()); });
    runCommand([this] { showRememberedPerson(); });
    // After «/p» the user has just seen the list and chosen a person from it.
    if (d->session->settings().remindOnStart && !isLoginReminderStart(d->arguments))
        runCommand([this] { d->reminderCommands->showReminders(); });
    // Set last. Until then event neither looks for outside changes nor stores the current person
    // on closing, so the steps above work on a state nobody else touches from there.
    d->ready = true;
    showEmptyNote();
}

// The common frame of the window's commands: an exception must not leave a slot and pass through
// Qt's event loop. After an error box it returns normally, so a caller that needs to know about
// success has to find out itself, as afterFirstActivation does with its flag. FileError brings a
// ready message, while what() gives bytes that are read in the local encoding. Types outside these
// two branches are not caught.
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
