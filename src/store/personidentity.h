#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <unordered_map>

// What the book keeps of a person beside the record, in the identity index:
// what another address book knows the person by, and what of the person's
// card the record has no field for.
struct PersonIdentity {
    // Created once, kept through every edit and renumbering; a card's own
    // UID when the person came from one.
    QString uid;
    // The card as it came (one vCard, UTF-8); empty when none came.
    QByteArray card;
    // The card as last exported or synced; empty when never.
    QByteArray syncedCard;
    // Where the synced address book keeps the person's card and which
    // version of it syncedCard is; empty when never synced.
    QString href;
    QString etag;
    // The names in their original script when the record holds a
    // transcription; empty otherwise.
    QString firstName;
    QString lastName;
    // A fingerprint of the content of a card that had no UID, so that the
    // same card imported again finds the person; empty when none.
    QByteArray cardHash;
    // When this program last changed the person, UTC; invalid when not
    // since the card came.
    QDateTime changed;

    friend bool operator==(const PersonIdentity&, const PersonIdentity&) = default;
};

// What finds a stored person: its id, UID and card fingerprint.
struct IdentityKey {
    std::int32_t id = 0;
    QString uid;
    QByteArray cardHash;
};

// The identities a whole-file rewrite gives its persons, by their ids after
// the rewrite. A person not named keeps the identity it had.
using IdentityChanges = std::unordered_map<std::int32_t, PersonIdentity>;
