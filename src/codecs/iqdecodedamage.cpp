#include "codecs/iqdecodedamage.h"

#include "codecs/iqreadablefile.h"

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
    return tr("damaged: part of the picture is missing");
}

QImage IQDecodeDamage::readDamagedPng(const QString& path)
{
    if (!IQReadableFile::check(path))
        return QImage();
    QImage image;
    QImageReader first(path);
    if (first.format() != "png" || first.read(&image) || image.isNull())
        return QImage();
    // Below the rows it reached, the picture holds whatever memory it got:
    // read again into the same picture cleared, which Qt's reader fills in place.
    image.fill(0);
    const uchar* bits = image.constBits();
    QImageReader again(path);
    if (again.read(&image) || image.constBits() != bits)
        return QImage();
    report();
    return image;
}
