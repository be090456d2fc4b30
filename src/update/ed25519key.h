#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The public half of the key that signs update installers, and the check of
// a detached Ed25519 signature against it.
class Ed25519Key
{
public:
    Ed25519Key() = default;

    // From the base64 line of a PEM public key (the DER SubjectPublicKeyInfo,
    // as `openssl pkey -pubout` prints it); invalid when the text is anything
    // else or names another kind of key.
    static Ed25519Key fromBase64(const QString& text);

    bool isValid() const;
    // True only when signature is a valid Ed25519 signature of message under
    // this key.
    bool verify(QByteArrayView message, QByteArrayView signature) const;

private:
    QByteArray m_raw; // the 32 bytes of the public key
};
