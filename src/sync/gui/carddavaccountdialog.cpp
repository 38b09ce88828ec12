/*
 * Lets the user enter, try out, store and remove the one CardDAV account kept in the address
 * book's index. The constructor fills the fields from the stored account; test() asks the server
 * for its address books, and finding some enables saving. save() and remove() go to the keyring
 * first and touch the index in its callback, so the dialog closes only after both have answered.
 * The accepted certificate and the calendar's state have no input field; they travel in members
 * from the stored row to the next save.
 */
#include "sync/gui/carddavaccountdialog.h"

#include "base/fileerror.h"
#include "store/addressbook.h"
#include "sync/calendarpublisher.h"
#include "sync/carddavclient.h"
#include "sync/passwordstore.h"
#include "widgets/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Returns the widget itself, so that it can be named right inside the initializer list.
template <typename Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

CardDavAccountDialog::CardDavAccountDialog(AddressBook& book, QWidget* parent)
    : QDialog(parent)
    , m_book(book)
    , m_server(named(new QLineEdit(this), "adresa"))
    , m_user(named(new QLineEdit(this), "uzivatel"))
    , m_password(named(new QLineEdit(this), "heslo"))
    , m_books(named(new QComboBox(this), "adresare"))
    , m_automatic(named(new QCheckBox(QStringLiteral("Synchronizovat při spuštění a každých N minut"), this),
          "synchronizovatAutomaticky"))
    , m_minutes(named(new QSpinBox(this), "minut"))
    , m_publish(named(new QCheckBox(QStringLiteral("Zveřejnit &kalendář narozenin a svátků"), this),
          "zverejnitKalendar"))
    , m_calendar(named(new QLabel(this), "kalendar"))
    , m_state(named(new QLabel(this), "stav"))
    , m_test(named(new QPushButton(QStringLiteral("&Vyzkoušet"), this), "Vyzkouset"))
    , m_save(named(new QPushButton(QStringLiteral("&Uložit"), this), "Ulozit"))
    , m_remove(named(new QPushButton(QStringLiteral("&Odebrat"), this), "Odebrat"))
{
    setObjectName(QStringLiteral("UctyCardDAV"));
    setWindowTitle(QStringLiteral("Účty CardDAV"));
    m_password->setEchoMode(QLineEdit::Password);
    m_state->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Server:"), m_server);
    form->addRow(QStringLiteral("&Jméno:"), m_user);
    form->addRow(QStringLiteral("&Heslo:"), m_password);
    form->addRow(QString(), m_test);
    form->addRow(QStringLiteral("&Adresář:"), m_books);
    form->addRow(QString(), m_automatic);
    form->addRow(QStringLiteral("&N:"), m_minutes);
    form->addRow(QString(), m_publish);
    form->addRow(QStringLiteral("Kalendář:"), m_calendar);
    m_calendar->setWordWrap(true);
    // Connected before the stored account is filled in, so setting the check boxes below already
    // updates the label and the minutes field.
    connect(m_publish, &QCheckBox::toggled, this, &CardDavAccountDialog::showCalendar);
    m_minutes->setRange(1, 24 * 60);
    m_minutes->setValue(30);
    m_minutes->setSuffix(QStringLiteral(" min"));
    m_minutes->setEnabled(false);
    connect(m_automatic, &QCheckBox::toggled, m_minutes, &QWidget::setEnabled);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_save, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_remove, QDialogButtonBox::DestructiveRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_state);
    layout->addWidget(buttons);
    // The buttons' roles would close the dialog before the keyring answered.
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_test, &QPushButton::clicked, this, &CardDavAccountDialog::test);
    connect(m_save, &QPushButton::clicked, this, &CardDavAccountDialog::save);
    connect(m_remove, &QPushButton::clicked, this, &CardDavAccountDialog::remove);
    // Stays off until test() finds an address book, also when an account is already stored.
    m_save->setEnabled(false);
    std::optional<SyncAccountRow> account;
    // When the index can't be read, the dialog opens as if there were no account, with the reason
    // in the state line and removing disabled.
    try {
        account = m_book.syncAccount();
    } catch (const FileError& error) {
        showState(error.message());
    }
    m_remove->setEnabled(account.has_value());
    if (account) {
        m_server->setText(account->serverUrl);
        m_user->setText(account->userName);
        // The stored address serves as both text and data, since save() takes the data of the
        // current item.
        m_books->addItem(account->addressBook, account->addressBook);
        m_pinnedCertificate = account->certificate;
        m_automatic->setChecked(account->autoSyncMinutes > 0);
        // 0 means no automatic sync. Setting it would be clamped to the minimum of 1, so the
        // default of 30 stays for when the box is checked.
        if (account->autoSyncMinutes > 0)
            m_minutes->setValue(account->autoSyncMinutes);
        m_publish->setChecked(account->publishCalendar);
        m_calendarUrl = account->calendarUrl;
        m_calendarCreated = account->calendarCreated;
    }
    // Needed although the check box may have called it already: that happened before m_calendarUrl
    // was set, and an unchanged box sends no signal.
    showCalendar();
}

// Chooses among four texts by two facts: whether publishing is checked and whether a calendar
// address is known. An empty path means no sync has left a calendar yet. With the path /cal/x/ and
// the box unchecked, the label says that the next sync will remove the events there.
void CardDavAccountDialog::showCalendar()
{
    const QString path = QUrl(m_calendarUrl).path();
    if (m_publish->isChecked())
        m_calendar->setText(path.isEmpty()
                ? QStringLiteral("«%1», vytvoří se při synchronizaci").arg(CalendarPublisher::calendarName)
                : QStringLiteral("«%1» (%2)").arg(CalendarPublisher::calendarName, path));
    else
        m_calendar->setText(path.isEmpty()
                ? QStringLiteral("nezveřejňuje se")
                : QStringLiteral("nezveřejňuje se; události Rodokalu z %1 odebere příští synchronizace").arg(path));
}

void CardDavAccountDialog::showState(const QString& line)
{
    m_state->setText(line);
}

// Starts a new search with the fields as they are now, replacing a search still running. The
// answer comes through one of the two signals connected below.
void CardDavAccountDialog::test()
{
    const QUrl server = QUrl::fromUserInput(m_server->text().trimmed());
    // test() runs again from the old client's signal when a certificate is accepted.
    if (m_client) {
        // Disconnecting keeps late answers of the old client out. It may be the sender of the
        // signal being handled, so its deletion has to wait for the event loop.
        m_client->disconnect(this);
        m_client->deleteLater();
    }
    m_client = new CardDavClient(
        { server, m_user->text().trimmed(), m_password->text(), {}, m_pinnedCertificate }, nullptr, this);
    m_test->setEnabled(false);
    m_save->setEnabled(false);
    showState(QStringLiteral("Hledají se adresáře…"));
    // The handlers need this id to tell their own answer from others, so they are connected after
    // the call; an answer emitted inside discover() would be missed.
    const quint64 request = m_client->discover(server);
    connect(m_client, &CardDavClient::addressBooksFound, this,
        [this, request](quint64 id, const QList<AddressBookInfo>& books) {
            if (id != request)
                return;
            m_test->setEnabled(true);
            m_books->clear();
            // The list shows the name and path, or the path alone for a book without a name; the
            // full address goes into the item's data for save().
            for (const AddressBookInfo& info : books)
                m_books->addItem(info.displayName.isEmpty()
                        ? info.url.path()
                        : QStringLiteral("%1 (%2)").arg(info.displayName, info.url.path()),
                    info.url.toString());
            // An empty result leaves nothing to choose, so saving stays disabled.
            m_save->setEnabled(!books.isEmpty());
            showState(QStringLiteral("Nalezené adresáře: %1").arg(books.size()));
        });
    connect(m_client, &CardDavClient::failed, this, [this, request](quint64 id, const SyncError& error) {
        if (id != request)
            return;
        // Saving is not enabled again after a failure; it takes another, successful search.
        m_test->setEnabled(true);
        showState(error.message);
        if (error.kind == SyncError::Kind::Certificate && !error.certificateSha256.isEmpty()
            && MessageBox::question(this,
                error.message + QStringLiteral("\nPřijmout certifikát s tímto otiskem a příště mu důvěřovat?"),
                false)) {
            // The fingerprint is kept before the search is repeated, since test() hands it to the
            // new client. It reaches the index only with save().
            m_pinnedCertificate = error.certificateSha256;
            test();
        }
    });
}

// Stores the password first, then the account. The row is built up front and copied into the
// callback, so edits made while the keyring is working don't change what is stored.
void CardDavAccountDialog::save()
{
    // Unchecked automatic sync is stored as 0 minutes. The calendar's address and created flag are
    // passed on even with publishing off, so the row still tells which calendar the last sync
    // left.
    const SyncAccountRow row { QUrl::fromUserInput(m_server->text().trimmed()).toString(), m_user->text().trimmed(),
        m_books->currentData().toString(), m_pinnedCertificate, {},
        m_automatic->isChecked() ? m_minutes->value() : 0, m_publish->isChecked(), m_calendarUrl,
        m_calendarCreated };
    m_save->setEnabled(false);
    PasswordStore::write(
        PasswordStore::keyOf(row.serverUrl, row.userName), m_password->text(), this, [this, row](const QString& error) {
            // The account is stored even if the keyring failed; then the dialog stays open with
            // the keyring's message instead of closing.
            try {
                m_book.setSyncAccount(row);
            } catch (const FileError& failure) {
                // Lets the user try again when the index could not be written; by then the
                // password may already be in the keyring.
                m_save->setEnabled(true);
                return showState(failure.message());
            }
            if (!error.isEmpty())
                return showState(error + QStringLiteral(" Heslo se zadá při každé synchronizaci."));
            accept();
        });
}

// Works from the stored account, not from the fields: they may have been edited, and the keyring
// entry is found by the stored server and user.
void CardDavAccountDialog::remove()
{
    std::optional<SyncAccountRow> account;
    try {
        account = m_book.syncAccount();
    } catch (const FileError& error) {
        return showState(error.message());
    }
    // Nothing is stored, so there is nothing to forget and the dialog just closes.
    if (!account)
        return accept();
    PasswordStore::remove(
        PasswordStore::keyOf(account->serverUrl, account->userName), this, [this](const QString& error) {
            // The account leaves the index even if the keyring kept the password; that error is
            // shown afterwards. If the index fails, its message is shown instead and the dialog
            // stays open.
            try {
                m_book.setSyncAccount(std::nullopt);
            } catch (const FileError& failure) {
                return showState(failure.message());
            }
            if (!error.isEmpty())
                return showState(error);
            accept();
        });
}
