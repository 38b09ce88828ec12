#pragma once

#include <QString>

#include <optional>

// A certificate for 127.0.0.1 that no authority signed, made by openssl in `folder`.
struct SelfSignedCertificate {
    QString certificate;
    QString key;
    // SHA-256 as the program shows it: upper-case hex pairs joined by colons.
    QString fingerprint;
};

[[nodiscard]] std::optional<SelfSignedCertificate> makeSelfSignedCertificate(const QString& folder);
