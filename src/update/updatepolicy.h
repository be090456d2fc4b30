#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

// What the update checker accepts from a manifest, in one place for the
// check and the download window.
namespace updatepolicy {

// Redirects followed for one request, each to https only.
constexpr int kMaxRedirects = 5;

// What a download may hold in memory at once: the network layer stops
// reading from the connection until this much has been written out.
constexpr qint64 kReadBufferBytes = 64 * 1024;

// Manifests, pages and installers are only ever fetched or opened over https.
inline bool isHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// Names kept for examples and documentation: such an address stands for "no
// update server set", so it is never looked up nor asked.
inline bool isReservedHost(const QUrl& url)
{
    const QString host = url.host().toLower();
    for (const char* name : {"example", "invalid", "example.com", "example.net", "example.org"}) {
        const QLatin1String reserved(name);
        if (host == reserved || host.endsWith(QLatin1Char('.') + reserved))
            return true;
    }
    return false;
}

// A SHA-256 checksum as 64 hex digits, in lower case; empty when the text is
// not one.
inline QString sha256Hex(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return hex.match(text).hasMatch() ? text.toLower() : QString();
}

// A detached Ed25519 signature in base64: its 64 bytes, or empty when the
// text is not one.
inline QByteArray signatureBytes(const QString& base64)
{
    const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 64 ? decoded.decoded : QByteArray();
}

} // namespace updatepolicy
