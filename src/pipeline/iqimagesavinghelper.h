#pragma once

#include "pipeline/iqsavingheler.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <functional>

// Writes one image through Qt's image writers, the format chosen by the path's suffix.
class IQImageSavingHelper : public IQSavingHeler
{
    Q_DECLARE_TR_FUNCTIONS(IQImageSavingHelper)

public:
    // The format ("png"), for a path whose suffix does not say it; the path's suffix when empty.
    QByteArray format;
    // Written as "Author" text where the format takes text; nothing when empty.
    QString authorText;
    // Used by the formats with a quality option, PNG excepted.
    int quality = 90;
    // Looked at while the file is written: a huge picture encodes for
    // seconds. Once it says yes the write fails and nothing is left.
    std::function<bool()> stopCheck;

    // The file appears only once completely written; on failure an existing
    // file of that name is left as it was. A picture with alpha written to a
    // format without it (JPEG, BMP) goes onto white first, in place when it
    // is moved in and no one else holds it.
    bool save(QImage image, const QString& path);

    // What the last file was written without because the format cannot hold
    // it (a colour profile too large for a JPEG), in the user's words; empty
    // when the file holds everything the picture carried.
    QString leftOut() const { return omitted; }

    // The longest side a file of this format holds (JPEG's markers, libpng's
    // limit on what it writes, VovU's bit stream); 0 when the writer has no
    // such limit.
    static int maxSide(const QByteArray& format);
    // Why a picture of this size cannot be written in the format; empty when it can.
    static QString tooLargeText(const QSize& size, const QByteArray& format);
    // The longest colour profile a file of this format holds; -1 for no limit.
    static qint64 mostProfileBytes(const QByteArray& format);

private:
    QString omitted;
};
