#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

#include "codecs/iqimagereaderlimit.h"

// A JPEG at its own size and as stored, one row at a time, for a writer
// that takes rows: 8-bit RGB or grey, the pixels Qt's reader gives the file.
// Only a few rows are held (a progressive file's coefficients besides), so
// a picture of any size goes through in little memory.
class IQJpegRowReader
{
public:
    // stopped is looked at between rows and while libjpeg takes in the scans.
    explicit IQJpegRowReader(std::function<bool()> stopped = {});
    ~IQJpegRowReader();
    IQJpegRowReader(const IQJpegRowReader&) = delete;
    IQJpegRowReader& operator=(const IQJpegRowReader&) = delete;

    // Reads the header and starts the decode: false when the file is not an
    // 8-bit grey or colour JPEG, is damaged before its first row, needs more
    // than the reading limit, or the stop came. refusal then says when the
    // file must not go to Qt's reader either.
    bool open(const QString& path, IQImageReadLimit::Refusal* refusal = nullptr);

    QSize size() const;
    bool isGrey() const;
    // The file's density as Qt's reader counts it; 0 when the file gives none.
    int dotsPerMeterX() const;
    int dotsPerMeterY() const;
    // The colour profile the file carries, when Qt takes it; empty otherwise.
    QByteArray iccProfile() const;

    // The next row, size().width() times 3 bytes (1 for grey). False on a
    // stop, a decode error or a file cut short.
    bool readRow(uchar* row);
    // After the last row: reads what follows the picture. False when that
    // fails; reports a picture libjpeg had to patch up as damaged.
    bool finish();

    // Memory a copy of path, stored at size, takes: libjpeg's rows, and for
    // a progressive file the coefficients of the whole picture. 0 when not taken.
    static qint64 workingBytes(const QString& path, const QSize& size);

private:
    struct State;
    std::unique_ptr<State> state;
    std::function<bool()> stopped;
};
