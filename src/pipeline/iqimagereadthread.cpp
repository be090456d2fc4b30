#include "pipeline/iqimagereadthread.h"

#include <QImageReader>

#include "pipeline/iqconvertengine.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereaderlimit.h"
#include "pipeline/iqpipelinetypes.h"
#include "pipeline/iqreadablefile.h"
#include "pipeline/iqshrunkread.h"
#include "pipeline/qicnsmovie.h"
#include "pipeline/qicomovie.h"
#include "pipeline/qstdmovie.h"

namespace {

int imageCount(const QString& path)
{
    QImageReader probe(path);
    return probe.imageCount();
}

} // namespace

IQImageReadThread::IQImageReadThread(IQImageFile* imageFile, IQConvertSettings* settings, int index, bool convert)
    : imageFile(imageFile)
    , settings(convert && settings ? *settings : IQConvertSettings())
    , index(index)
    , convert(convert)
{
    registerPipelineTypes();
}

IQImageReadThread::~IQImageReadThread() = default;

void IQImageReadThread::setStillPreview(const QSize& shownSize, const QSize& box)
{
    previewShownSize = shownSize;
    previewBox = box;
}

void IQImageReadThread::run()
{
    // A pipe or device would keep the reader waiting for ever: refused at once.
    if (!imageFile || !IQReadableFile::check(imageFile->absoluteFilePath())) {
        emit readStaticFinished(imageFile, QImage(), QImage(), update);
        return;
    }
    applyImageReaderLimit();
    const QString path = imageFile->absoluteFilePath();
    if (previewBox.isValid()) {
        const QImage shrunk = readShrunkPicture(path, previewBox);
        if (!shrunk.isNull()) {
            imageFile->exifInfo();
            emit readStaticFinished(imageFile, shrunk, QImage(), update);
            return;
        }
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (previewShownSize.width() < size.width() && previewShownSize.height() < size.height())
            reader.setScaledSize(size.scaled(previewBox, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        // The camera data is shown beside the preview; reading it can take
        // as long as the picture for a large file, so it is read here too.
        imageFile->exifInfo();
        emit readStaticFinished(imageFile, image, QImage(), update);
        return;
    }
    const QByteArray format = imageFile->formatName().toUtf8();
    const QByteArray mime = imageFile->mimeType().name().toUtf8();

    if (mime == "image/x-icns" && imageCount(path) > 1) {
        imageFile->setKind(IQDocumentInfo::Animation);
        auto* movie = new QIcnsMovie;
        movie->open(path, format); // an unopenable file gives an invalid source the viewer refuses
        emit readAnimationFinished(imageFile, movie);
        return;
    }
    if (mime == "image/vnd.microsoft.icon" && imageCount(path) > 1) {
        imageFile->setKind(IQDocumentInfo::Animation);
        auto* movie = new QIcoMovie;
        if (movie->open(path)) {
            emit readAnimationFinished(imageFile, movie);
            return;
        }
        delete movie; // not a proper icon header: let the movie reader try
    }
    if (imageFile->kind() == IQDocumentInfo::Animation) {
        auto* movie = new QStdMovie;
        movie->open(path, format);
        emit readAnimationFinished(imageFile, movie);
        return;
    }

    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    QImage convertedImage;
    if (!image.isNull() && convert) {
        IQConvertEngine engine(&settings);
        convertedImage = engine.convert(image);
    }
    emit readStaticFinished(imageFile, image, convertedImage, update);
}
