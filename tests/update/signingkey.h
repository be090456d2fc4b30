#pragma once

// An Ed25519 key pair made for one test run, standing in for the publisher's
// release key: its public half as the program's setting takes it, and
// detached signatures as the release owner makes them.

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>
#include <openssl/x509.h>

class SigningKey
{
public:
    SigningKey()
        : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"))
    {
    }
    ~SigningKey() { EVP_PKEY_free(key); }
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    bool isValid() const { return key != nullptr; }

    // The base64 line of the PEM public key.
    QString publicKey() const
    {
        unsigned char* der = nullptr;
        const int length = i2d_PUBKEY(key, &der);
        if (length <= 0)
            return {};
        const QByteArray bytes(reinterpret_cast<const char*>(der), length);
        OPENSSL_free(der);
        return QString::fromLatin1(bytes.toBase64());
    }

    // The detached signature of data, in base64.
    QString sign(const QByteArray& data) const
    {
        QByteArray signature(64, Qt::Uninitialized);
        size_t length = size_t(signature.size());
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        const bool signedOk = ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) == 1
            && EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                              reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()))
                == 1;
        EVP_MD_CTX_free(ctx);
        return signedOk ? QString::fromLatin1(signature.left(qsizetype(length)).toBase64()) : QString();
    }

private:
    EVP_PKEY* key;
};
