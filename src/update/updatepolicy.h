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

// Manifests, pages and installers are only ever fetched or opened over https.
inline bool isHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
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
