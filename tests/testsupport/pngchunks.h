#pragma once

// PNG files put together chunk by chunk, for readers' tests: each chunk with
// its length and its checksum, as the format wants them.

#include <QByteArray>
#include <QtEndian>

namespace pngchunks {

inline QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline quint32 crc32Of(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray body = type + data;
    return bigEndian(quint32(data.size())) + body + bigEndian(crc32Of(body));
}

// A zTXt chunk: its keyword, then its text compressed.
inline QByteArray zTxt(const QByteArray& keyword, const QByteArray& text)
{
    return chunk("zTXt", keyword + QByteArray(2, '\0') + qCompress(text).mid(4));
}

// A whole PNG with more chunks just before its IEND, after its picture data.
inline QByteArray beforeEnd(const QByteArray& png, const QByteArray& chunks)
{
    return png.left(png.size() - 12) + chunks + png.right(12);
}

// A few hundred bytes that claim an RGB picture of side x side pixels, whose
// image data are zeroBytes zeros.
inline QByteArray claimingPng(int side, int zeroBytes = 16)
{
    QByteArray header(13, 0);
    qToBigEndian(quint32(side), header.data());
    qToBigEndian(quint32(side), header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header)
        + chunk("IDAT", qCompress(QByteArray(zeroBytes, 0)).mid(4)) + chunk("IEND", QByteArray());
}

} // namespace pngchunks
