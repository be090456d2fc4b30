#include "codecs/iqdecodedamage.h"

#include "codecs/iqimagereaderlimit.h"

#include <QImageReader>

#include <cstring>
#include <mutex>

namespace {

thread_local IQDecodeDamage* watching = nullptr;
QtMessageHandler passedOn = nullptr;

// Qt's JPEG reader writes each warning libjpeg gives (a premature end,
// corrupt data) to its own log category, and keeps the grey it decoded.
void noteReaderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (watching && type == QtWarningMsg && context.category
        && std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0)
        IQDecodeDamage::report();
    if (passedOn)
        passedOn(type, context, message);
}

} // namespace

IQDecodeDamage::IQDecodeDamage()
    : outer(watching)
{
    static std::once_flag once;
    std::call_once(once, [] { passedOn = qInstallMessageHandler(noteReaderWarnings); });
    watching = this;
}

IQDecodeDamage::~IQDecodeDamage()
{
    watching = outer;
}

void IQDecodeDamage::report()
{
    if (watching)
        watching->damaged = true;
}

QString IQDecodeDamage::text()
{
    return tr("The file is damaged: part of the picture is missing.");
}

QImage IQDecodeDamage::readWhole(QImageReader& reader)
{
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    const bool plain = reader.format() == "png" && !reader.scaledSize().isValid() && !reader.clipRect().isValid()
        && !reader.scaledClipRect().isValid() && size.isValid() && format != QImage::Format_Invalid;
    // Made here, the picture escapes Qt's limit: only what it would allow.
    const int depth = plain ? QImage::toPixelFormat(format).bitsPerPixel() : 0;
    if (!plain || !IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(size.width(), size.height(), depth)))
        return reader.read();
    // Qt's PNG reader fills a picture of its size and format in place, and
    // leaves it as it is below the rows it reached when it gives up.
    QImage image(size, format);
    if (image.isNull())
        return reader.read();
    image.fill(0);
    const uchar* bits = image.constBits();
    if (reader.read(&image))
        return image;
    if (image.isNull() || image.constBits() != bits)
        return QImage();
    report();
    return image;
}
