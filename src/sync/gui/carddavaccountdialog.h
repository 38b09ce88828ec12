#pragma once

#include <QDialog>

class AddressBook;
class CardDavClient;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// «Účty CardDAV»: the server, the user and the password; «Vyzkoušet» finds
// the address books to choose from, «Uložit» keeps the account in the index
// and the password in the keyring, «Odebrat» forgets both. The account may
// sync at the window's start and every so many minutes, and publish the
// birthday and name-day calendar on the server; switched off, the next sync
// removes what it published. A certificate no
// authority signed is refused unless the user accepts its fingerprint, which
// the account then keeps. The requests run
// in the background; the dialog stays responsive.
class CardDavAccountDialog : public QDialog {
    Q_OBJECT

public:
    CardDavAccountDialog(AddressBook& book, QWidget* parent);

private:
    void test();
    void save();
    void remove();
    void showState(const QString& line);
    void showCalendar();

    AddressBook& m_book;
    QLineEdit* m_server;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QComboBox* m_books;
    QCheckBox* m_automatic;
    QSpinBox* m_minutes;
    QCheckBox* m_publish;
    QLabel* m_calendar;
    QLabel* m_state;
    QPushButton* m_test;
    QPushButton* m_save;
    QPushButton* m_remove;
    CardDavClient* m_client = nullptr;
    // SHA-256 of the certificate the user accepted; empty when none.
    QString m_pinnedCertificate;
    // The account's calendar as the last sync left it.
    QString m_calendarUrl;
    bool m_calendarCreated = false;
};
