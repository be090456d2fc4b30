#include "browser/fileinfoframe.h"

#include "ui_FileInfoFrame.h"

#include "browser/imageviewerwidget.h"
#include "codecs/iqdecodedamage.h"
#include "codecs/iqfilecost.h"
#include "codecs/iqprobedfile.h"
#include "core/iqlocaletexts.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/qownframesmovie.h"
#include "pipeline/qprefetchingmovie.h"
#include "pipeline/qscaledwebpmovie.h"
#include "pipeline/qstdmovie.h"
#include "widgets/plaintooltip.h"
#include "widgets/qcanvasmessage.h"
#include "widgets/qhistogramwidget.h"
#include "widgets/qtoolboxwidget.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QThreadPool>
#include <QVBoxLayout>

#include <memory>

namespace {

// Row order of the properties; the Exif rows start at Maker.
enum Row {
    FileNameRow,
    DocumentTypeRow,
    FileSizeRow,
    CreationRow,
    ModificationRow,
    ImageSizeRow,
    MakerRow,
    ModelRow,
    ExposureRow,
    FNumberRow,
    IsoRow,
    FlashRow,
    FocalLengthRow,
    RowCount
};

const char* const captionSources[RowCount] = {
    QT_TRANSLATE_NOOP("FileInfoFrame", "File name"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "Document Type"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "File size"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "File creation"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "File modification"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "Image size"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "Maker"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "Model"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "Exposure Time"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "F Number"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "ISO"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "Flash"),
    QT_TRANSLATE_NOOP("FileInfoFrame", "Focal Length"),
};

// The keys of the Exif summary for the rows from Maker on.
const char* const exifKeys[RowCount - MakerRow] = {
    "Make", "Model", "ExposureTime", "F Number", "ISO Speed ratings", "Flash", "Focal Length",
};

const QString noValue = QStringLiteral("---");

// Translated on first use and kept: the captions are also the label keys.
const QStringList& captions()
{
    static const QStringList list = [] {
        QStringList texts;
        for (const char* source : captionSources)
            texts.append(QCoreApplication::translate("FileInfoFrame", source));
        return texts;
    }();
    return list;
}

const QSize previewSize(260, 160);

constexpr int previewReadsAtOnce = 2;

// A movie opened on the runner. One that is dropped goes on the pool: its
// next frame may still be decoding, and its end waits for that.
struct PooledMovie
{
    std::unique_ptr<QMovieProxy> movie;

    explicit PooledMovie(std::unique_ptr<QMovieProxy> opened) : movie(std::move(opened)) {}
    PooledMovie(PooledMovie&&) = default;
    ~PooledMovie()
    {
        if (movie)
            QThreadPool::globalInstance()->start([dropped = std::shared_ptr<QMovieProxy>(std::move(movie))] {});
    }
};

// An animation opened on the runner with its facts: why it is not played
// when it is past the bound.
struct PreviewMovie
{
    // How many frames the file holds: a GIF of one is no animation.
    int frames = 0;
    QString refusal;
    PooledMovie opened{nullptr};
};

// A file's frames, counted from its blocks as the animation bound counts
// them: a movie tells its count only once it has read its frames.
int frameCountOf(const QString& path)
{
    QFile file(path);
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    return reader.canRead() ? IQAnimationBound::frameCount(reader) : 0;
}

// The type row: the format, and whether it plays as an animation.
QString documentTypeText(const QString& formatName, bool animation)
{
    // A file that is no picture has no picture type.
    if (formatName.isEmpty())
        return QString();
    QString type = formatName.toUpper() + QStringLiteral("  ");
    if (animation)
        type += QLatin1Char('(') + FileInfoFrame::tr("Animation") + QLatin1Char(')');
    return type;
}

// A still picture read on the runner, why it is not shown when it was
// refused before any pixel, and whether its data was damaged.
struct PreviewStill
{
    QImage image;
    QString refusal;
    bool damaged = false;
};

// Frames are decoded ahead on a worker and shrunk there: a small file may
// declare a canvas of a gigabyte per frame. A VovU animation is decoded at
// the preview's size to begin with; any other holds its canvas at full size
// in the movie reader, and is refused when that passes the reading limit,
// as is an animation past the bound. Runs on any thread.
std::unique_ptr<QMovieProxy> openPreviewMovieOnce(const QString& path, const QByteArray& format, const QSize& box,
                                                  QString* refusal)
{
    *refusal = IQAnimationBound::checkFile(path, IQAnimationBound::Held::Shrunk);
    if (!refusal->isEmpty())
        return nullptr;
    auto scaled = std::make_unique<QScaledWebpMovie>();
    if (scaled->open(path, box))
        return std::make_unique<QPrefetchingMovie>(std::move(scaled), box);
    *refusal = IQAnimationBound::checkFile(path, IQAnimationBound::Held::ShrunkPlay);
    if (!refusal->isEmpty())
        return nullptr;
    // Frames the reading choice gives to our own readers, a GIF's among them.
    auto own = std::make_unique<QOwnFramesMovie>();
    if (own->open(path))
        return std::make_unique<QPrefetchingMovie>(std::move(own), box);
    auto movie = std::make_unique<QStdMovie>();
    if (!movie->open(path, format))
        return movie; // invalid: the viewer refuses it
    return std::make_unique<QPrefetchingMovie>(std::move(movie), box);
}

// Should memory run out inside a reader after all, the preview shows why.
std::unique_ptr<QMovieProxy> openPreviewMovie(const QString& path, const QByteArray& format, const QSize& box,
                                              QString* refusal)
{
    try {
        return openPreviewMovieOnce(path, format, box, refusal);
    } catch (const std::bad_alloc&) {
        *refusal = IQAnimationBound::overReadLimitText();
        return nullptr;
    }
}

} // namespace

FileInfoFrame::FileInfoFrame(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::FileInfoFrame)
    , previewRunner(previewReadsAtOnce, IQTaskRunner::Ending::LetGo)
{
    ui->setupUi(this);
    initUi();
}

FileInfoFrame::~FileInfoFrame()
{
    // A read still running sees its stop and ends on its own thread: the
    // panel does not wait for it.
    previewRunner.stop();
    delete ui;
}

void FileInfoFrame::initUi()
{
    ui->line->setStyleSheet(QStringLiteral("background-color: black;"));

    auto* previewBox = new QToolBoxWidget(nullptr, true);
    previewBox->setOnOffVisible(false);
    auto* previewContent = new QWidget;
    auto* previewLayout = new QVBoxLayout(previewContent);
    preview = new ImageViewerWidget();
    preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    preview->setFixedSize(previewSize);
    preview->disableInteraction();
    // A small picture is shown at its own size, never blown up to the box.
    preview->setExpandImage(false);
    previewMessage = new QCanvasMessage(preview);
    previewLayout->addWidget(preview);
    damageNote = new QLabel;
    damageNote->setObjectName(QStringLiteral("damageNote"));
    damageNote->setTextFormat(Qt::PlainText);
    damageNote->setWordWrap(true);
    damageNote->hide();
    previewLayout->addWidget(damageNote);
    previewBox->setContent(tr("Preview"), previewContent, true);
    ui->scrollLayout->addWidget(previewBox);

    auto* histogramBox = new QToolBoxWidget(nullptr, true);
    histogramBox->setOnOffVisible(false);
    auto* histogramContent = new QWidget;
    auto* histogramLayout = new QVBoxLayout(histogramContent);
    histogram = new QHistogramWidget();
    histogram->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    histogram->setFixedSize(256, 100);
    histogramLayout->addWidget(histogram);
    histogramBox->setContent(tr("Histogram"), histogramContent, true);
    ui->scrollLayout->addWidget(histogramBox);

    auto* propertiesBox = new QToolBoxWidget(nullptr, true);
    propertiesBox->setOnOffVisible(false);
    auto* propertiesContent = new QWidget;
    auto* grid = new QGridLayout(propertiesContent);
    grid->setColumnStretch(1, 1);
    addPropertyRows(grid);
    propertiesBox->setContent(tr("Properties"), propertiesContent, true);
    ui->scrollLayout->addWidget(propertiesBox);

    connect(preview, &ImageViewerWidget::animationPaused, this,
            [this](bool paused) { playing = !paused; });
}

void FileInfoFrame::addPropertyRows(QLayout* layout)
{
    auto* grid = qobject_cast<QGridLayout*>(layout);
    const QStringList& texts = captions();
    for (int row = 0; row < texts.size(); ++row) {
        auto* caption = new QLabel(texts.at(row));
        caption->setTextFormat(Qt::PlainText);
        // File names and camera strings may look like markup: never render them.
        auto* value = new QLabel(noValue);
        value->setTextFormat(Qt::PlainText);
        value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        value->setWordWrap(true);
        if (grid) {
            grid->addWidget(caption, row, 0);
            grid->addWidget(value, row, 1);
        } else {
            layout->addWidget(caption);
            layout->addWidget(value);
        }
        valueLabels.insert(texts.at(row), value);
    }
}

void FileInfoFrame::setFile(const QString& path)
{
    filePath = path;
    previewRunner.drop();
    auto document = std::make_shared<IQImageFile>(path);

    // The picture, its size and an animation's first frame come from the
    // runner: a small file may declare a canvas of a gigabyte, and even its
    // header is not read here. Until they arrive the preview and the
    // histogram stay empty rather than show the last file.
    preview->stopPlayback();
    preview->closeImage();
    previewMessage->clearMessage();
    damageNote->hide();
    followFrames(false);
    histogram->setImage(QImage());

    // The camera rows follow with the picture: the worker reads both.
    updateProperties(document.get(), false);
    // The header gives the size long before a large picture is read.
    partsToCome = 2;
    startSizeRead(document->absoluteFilePath());
    // From here on only the worker touches the document.
    if (document->kind() == IQDocumentInfo::Animation) {
        startMovieOpen(std::move(document));
        return;
    }
    startPreviewRead(std::move(document));
}

void FileInfoFrame::showPreviewMovie(std::unique_ptr<QMovieProxy> movie)
{
    followFrames(true);
    if (!preview->showAnimation(std::move(movie))) {
        // The viewer keeps its old picture for a refused source: that
        // would show the previous file beside this one's facts.
        followFrames(false);
        preview->closeImage();
        histogram->setImage(QImage());
        previewMessage->showMessage(IQBatchSourceCheck::unreadableText());
    } else if (!isVisible()) {
        // Files can be selected while the browser is hidden: play on show.
        preview->stopPlayback();
        resumeOnShow = true;
    }
}

QSize FileInfoFrame::previewBox() const
{
    const qreal dpr = devicePixelRatioF();
    return QSize(int(dpr * previewSize.width()), int(dpr * previewSize.height()));
}

void FileInfoFrame::startMovieOpen(std::shared_ptr<IQImageFile> file)
{
    const QSize box = previewBox();
    const QString path = file->absoluteFilePath();
    const QByteArray format = file->formatName().toUtf8();
    previewRunner.run(
        this,
        [file, path, format, box](const IQTaskRunner::StaleCheck& stale) {
            PreviewMovie read;
            // Nothing is decoded of a file past its weight.
            if (!stale() && IQFileCost::mayRead(path, &read.refusal)) {
                read.opened.movie = openPreviewMovie(path, format, box, &read.refusal);
                read.frames = frameCountOf(path);
            }
            file->exifInfo();
            return read;
        },
        [this, file](PreviewMovie&& read) {
            label(DocumentTypeRow)->setText(documentTypeText(file->formatName(), read.frames > 1));
            updateCameraRows(file.get());
            if (read.refusal.isEmpty())
                showPreviewMovie(std::move(read.opened.movie));
            else
                previewMessage->showMessage(read.refusal);
            partShown();
        });
}

void FileInfoFrame::startSizeRead(const QString& path)
{
    previewRunner.run(
        this, [path] { return IQDocumentInfo::imageSize(path); },
        [this](const QSize& size) {
            showImageSize(size);
            partShown();
        });
}

void FileInfoFrame::startPreviewRead(std::shared_ptr<IQImageFile> file)
{
    const qreal dpr = devicePixelRatioF();
    const QSize shown = preview->size();
    const QSize box(int(dpr * previewSize.width()), int(dpr * previewSize.height()));
    previewRunner.run(
        this,
        [file, shown, box](const IQTaskRunner::StaleCheck& stale) {
            PreviewStill read;
            // What the readers meet of damaged data on this thread, as the batch watches it.
            const IQDecodeDamage damage;
            read.image = IQImageReadThread::readStillPreview(file.get(), shown, box, &read.refusal, stale);
            read.damaged = damage.found() && !read.image.isNull();
            return read;
        },
        [this, file](const PreviewStill& read) {
            previewRead(file.get(), read.image, read.damaged);
            if (!read.refusal.isEmpty())
                previewMessage->showMessage(read.refusal);
            partShown();
        });
}

void FileInfoFrame::showImageSize(const QSize& size)
{
    // A file that is no picture, or whose header tells nothing, has no size.
    label(ImageSizeRow)
        ->setText(size.isEmpty() ? QString()
                                 : QStringLiteral("%1 x %2 %3").arg(size.width()).arg(size.height()).arg(tr("IDS_PIX")));
}

void FileInfoFrame::partShown()
{
    if (--partsToCome == 0)
        emit fileShown(filePath);
}

QLabel* FileInfoFrame::label(int row) const
{
    return valueLabels.value(captions().at(row));
}

void FileInfoFrame::previewRead(IQImageFile* file, const QImage& image, bool damaged)
{
    if (!image.isNull())
        setPreviewImage(image);
    histogram->setImage(image);
    // The batch's words: it lists the same file as damaged.
    damageNote->setText(damaged ? IQDecodeDamage::text() : QString());
    damageNote->setVisible(damaged);
    updateCameraRows(file);
}

void FileInfoFrame::clear()
{
    filePath.clear();
    previewRunner.drop();
    partsToCome = 0;
    followFrames(false);
    previewMessage->clearMessage();
    damageNote->hide();
    setPreviewImage(QImage());
    histogram->setImage(QImage());
    updateProperties(nullptr);
}

void FileInfoFrame::frameChanged(int frame, QImage image)
{
    Q_UNUSED(frame);
    histogram->setImage(image);
}

void FileInfoFrame::followFrames(bool follow)
{
    if (follow && !frameConnection) {
        frameConnection = connect(preview, &ImageViewerWidget::frameChanged, this,
                                  &FileInfoFrame::frameChanged, Qt::UniqueConnection);
    } else if (!follow && frameConnection) {
        disconnect(frameConnection);
        frameConnection = {};
    }
}

void FileInfoFrame::setPreviewImage(const QImage& image)
{
    preview->showImage(std::make_unique<QPixmap>(QPixmap::fromImage(image)));
    preview->setExpandImage(false);
}

void FileInfoFrame::setElidedText(QLabel* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    const QString shown = metrics.elidedText(text, Qt::ElideMiddle, label->width(), 0);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : plainToolTip(text));
}

void FileInfoFrame::updateProperties(IQDocumentInfo* document, bool withCamera)
{
    const QStringList& texts = captions();
    if (!document) {
        for (QLabel* label : std::as_const(valueLabels))
            label->setText(noValue);
        valueLabels.value(texts.at(ModelRow))->setToolTip(QString());
        valueLabels.value(texts.at(FileNameRow))->setToolTip(QString());
        return;
    }

    const QLocale locale = this->locale();

    setElidedText(label(FileNameRow), document->fileName());

    // A GIF of one frame is a still: whether it is an animation comes
    // with its frames from the runner.
    const bool animation = document->kind() == IQDocumentInfo::Animation && document->formatName() != "gif";
    label(DocumentTypeRow)->setText(documentTypeText(document->formatName(), animation));

    label(FileSizeRow)->setText(IQLocaleTexts::dataSize(locale, document->size()));
    label(CreationRow)->setText(IQLocaleTexts::shortDateTime(locale, document->fileTime(QFileDevice::FileBirthTime)));
    label(ModificationRow)->setText(
        IQLocaleTexts::shortDateTime(locale, document->fileTime(QFileDevice::FileModificationTime)));
    // The size follows from the runner: reading even a header may take long.
    label(ImageSizeRow)->setText(noValue);

    if (withCamera) {
        updateCameraRows(document);
    } else {
        for (int row = MakerRow; row < RowCount; ++row)
            label(Row(row))->setText(noValue);
        label(ModelRow)->setToolTip(QString());
    }
}

void FileInfoFrame::updateCameraRows(IQDocumentInfo* document)
{
    const QMap<QString, QString> exif = document->exifInfo();
    for (int row = MakerRow; row < RowCount; ++row) {
        QLabel* value = label(Row(row));
        const auto it = exif.constFind(QLatin1String(exifKeys[row - MakerRow]));
        if (it == exif.constEnd()) {
            value->setText(noValue);
            if (row == ModelRow)
                value->setToolTip(QString());
        } else if (row == ModelRow) {
            setElidedText(value, it.value());
        } else {
            value->setText(it.value());
        }
    }
}

void FileInfoFrame::hideEvent(QHideEvent* event)
{
    // Nobody sees the preview behind the editing screen: stop decoding frames.
    resumeOnShow = playing;
    if (playing)
        preview->stopPlayback();
    QFrame::hideEvent(event);
}

void FileInfoFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (resumeOnShow) {
        resumeOnShow = false;
        preview->startPlayback();
    }
}
