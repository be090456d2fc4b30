/*
 * Turns the base64 text of a DER SubjectPublicKeyInfo into the 32 raw bytes of an Ed25519 public
 * key, and checks detached signatures with OpenSSL. fromBase64 keeps the bytes only when the DER
 * is an Ed25519 key with nothing after it. verify builds a new OpenSSL key from those bytes on
 * each call and runs a one-shot EVP_DigestVerify. The unique_ptr deleters free the OpenSSL objects
 * on every return path.
 */
#include "update/ed25519key.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace {

// The sizes are fixed by Ed25519: a 32-byte public key and a 64-byte signature.
constexpr qsizetype kRawKeySize = 32;
constexpr qsizetype kSignatureSize = 64;

struct PkeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

} // namespace

Ed25519Key Ed25519Key::fromBase64(const QString& text)
{
    Ed25519Key key;
    // With this flag, any invalid character makes decoding fail instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return key;
    const auto* der = reinterpret_cast<const unsigned char*>(decoded.decoded.constData());
    // d2i_PUBKEY moves der past the bytes it parsed, and the check below compares der with the end
    // of the buffer.
    const Pkey pkey(d2i_PUBKEY(nullptr, &der, long(decoded.decoded.size())));
    // Trailing bytes after the key mean the text was something else.
    if (!pkey || EVP_PKEY_get_base_id(pkey.get()) != EVP_PKEY_ED25519
        || der != reinterpret_cast<const unsigned char*>(decoded.decoded.constData()) + decoded.decoded.size())
        return key;
    QByteArray raw(kRawKeySize, Qt::Uninitialized);
    size_t length = size_t(raw.size());
    // length is both the buffer size passed in and the key size written back.
    if (EVP_PKEY_get_raw_public_key(pkey.get(), reinterpret_cast<unsigned char*>(raw.data()), &length) != 1
        || length != size_t(kRawKeySize))
        return key;
    key.m_raw = raw;
    return key;
}

bool Ed25519Key::isValid() const
{
    return m_raw.size() == kRawKeySize;
}

bool Ed25519Key::verify(QByteArrayView message, QByteArrayView signature) const
{
    // A signature of the wrong length is rejected before OpenSSL is called.
    if (!isValid() || signature.size() != kSignatureSize)
        return false;
    const Pkey pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char*>(m_raw.constData()),
                                                size_t(m_raw.size())));
    const MdCtx ctx(EVP_MD_CTX_new());
    // The digest and engine arguments are null, because Ed25519 takes no separate digest.
    if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    // Ed25519 signs the message itself, in one piece, not a digest of it.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char*>(message.data()),
                            size_t(message.size()))
        == 1;
}
