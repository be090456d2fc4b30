#pragma once

// Small image files made by the reading tests themselves.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

#include "tests/testsupport/testfiles.h"

namespace ReadingFixtures {

inline QByteArray imageBytes(const char* format, const QSize& size = QSize(5, 4), QColor colour = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// A GIF of solid frames, one colour and one delay (in 1/100 s) per frame,
// looping forever. Qt writes no GIF, so the LZW data is written here without
// compression: a clear code after every second pixel keeps the codes 3 bits
// wide.
inline QByteArray gifBytes(const QList<QColor>& colours, const QList<int>& delays, const QSize& size = QSize(4, 3))
{
    QByteArray gif = "GIF89a" + le16(size.width()) + le16(size.height());
    gif += char(0xF1); // global table of 4 colours
    gif += '\0';
    gif += '\0';
    for (int i = 0; i < 4; ++i) {
        const QColor c = colours.value(i, Qt::black);
        gif += char(c.red());
        gif += char(c.green());
        gif += char(c.blue());
    }
    gif += QByteArray("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < colours.size() && f < 4; ++f) {
        gif += QByteArray("\x21\xF9\x04\x04", 4) + le16(delays.value(f, 0)) + QByteArray("\x00\x00", 2);
        gif += ',' + le16(0) + le16(0) + le16(size.width()) + le16(size.height()) + '\0';
        gif += char(2);
        QByteArray data;
        quint32 bits = 0;
        int bitCount = 0;
        auto put = [&](int code) {
            bits |= quint32(code) << bitCount;
            bitCount += 3;
            while (bitCount >= 8) {
                data += char(bits & 0xFF);
                bits >>= 8;
                bitCount -= 8;
            }
        };
        const int pixels = size.width() * size.height();
        for (int p = 0; p < pixels; ++p) {
            if (p % 2 == 0)
                put(4);
            put(f);
        }
        put(5);
        if (bitCount > 0)
            data += char(bits & 0xFF);
        for (int i = 0; i < data.size(); i += 255) {
            const QByteArray block = data.mid(i, 255);
            gif += char(block.size()) + block;
        }
        gif += '\0';
    }
    gif += ';';
    return gif;
}

// An ICO with one PNG entry per size, each filled with its own colour.
inline QByteArray icoBytes(const QList<int>& sizes, const QList<QColor>& colours)
{
    QList<QByteArray> entries;
    for (int i = 0; i < sizes.size(); ++i)
        entries << imageBytes("PNG", QSize(sizes[i], sizes[i]), colours.value(i));
    QByteArray ico = le16(0) + le16(1) + le16(entries.size());
    quint32 offset = 6 + 16 * entries.size();
    for (int i = 0; i < entries.size(); ++i) {
        ico += char(sizes[i] % 256);
        ico += char(sizes[i] % 256);
        ico += '\0';
        ico += '\0';
        ico += le16(1) + le16(32) + le32(entries[i].size()) + le32(offset);
        offset += entries[i].size();
    }
    for (const QByteArray& e : entries)
        ico += e;
    return ico;
}

// An ICNS with PNG entries of the given types (such as "icp5", "icp6",
// "ic07"), each filled with its own colour.
inline QByteArray icnsBytes(const QList<QByteArray>& types, const QList<int>& sizes, const QList<QColor>& colours)
{
    QByteArray body;
    for (int i = 0; i < types.size(); ++i) {
        const QByteArray png = imageBytes("PNG", QSize(sizes[i], sizes[i]), colours.value(i));
        body += types[i] + be32(8 + png.size()) + png;
    }
    return "icns" + be32(8 + body.size()) + body;
}

} // namespace ReadingFixtures
