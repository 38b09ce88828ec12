#pragma once

#include <QString>
#include <QUrl>

// One CardDAV account as the user set it up. The password lives in memory
// only; where it is kept between runs is the caller's business.
struct CardDavAccount {
    QUrl serverUrl;
    QString userName;
    QString password;
    // The address book this program syncs with, chosen among those discover() found.
    QUrl addressBookUrl;
    // The SHA-256 fingerprint of a certificate the user accepted although no
    // trusted authority signed it, in hex with or without colons; empty: only
    // the system's trust store counts.
    QString pinnedCertificateSha256;
};
