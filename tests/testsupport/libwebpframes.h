#pragma once

// Every frame of a VovU animation as libwebp's own animation decoder
// composes it, straight alpha: a reference the program's frame readers are
// measured against.

#include <QFile>
#include <QImage>
#include <QList>
#include <QString>

#include <webp/demux.h>

inline QList<QImage> libwebpFrames(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return {};
    options.color_mode = MODE_BGRA;
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder)
        return {};
    WebPAnimInfo info;
    QList<QImage> frames;
    if (WebPAnimDecoderGetInfo(decoder, &info)) {
        uint8_t* pixels = nullptr;
        int timestamp = 0;
        while (WebPAnimDecoderHasMoreFrames(decoder) && WebPAnimDecoderGetNext(decoder, &pixels, &timestamp))
            frames << QImage(pixels, int(info.canvas_width), int(info.canvas_height), int(info.canvas_width) * 4,
                             QImage::Format_ARGB32)
                          .copy();
    }
    WebPAnimDecoderDelete(decoder);
    return frames;
}
