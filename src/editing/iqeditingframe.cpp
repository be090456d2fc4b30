#include "editing/iqeditingframe.h"

#include "ui_IQEditingFrame.h"

#include "browser/imageviewerwidget.h"
#include "composer/iqiconcomposerdialog.h"
#include "core/iqsettings.h"
#include "dialogs/iqbatchconversion.h"
#include "dialogs/iqbatchdialog.h"
#include "dialogs/iqexportdialog.h"
#include "dialogs/iqexportjob.h"
#include "dialogs/iqfiledialogs.h"
#include "dialogs/iqworkerprogress.h"
#include "dialogs/printdialog.h"
#include "editing/iqcropdialog.h"
#include "panels/iqbatchoptionframe.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "pipeline/iqrtconvertengine.h"
#include "pipeline/qmovieproxy.h"
#include "widgets/plaintooltip.h"
#include "widgets/qtoast.h"
#include "widgets/qwaitingdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>

bool IQEditingFrame::askBeforeRemove = true;

// What a read worker found, filled on its thread and handed over when it
// has finished. A result nobody takes frees its multi-frame source.
struct IQEditingFrame::ReadResult
{
    QImage image;
    QImage convertedImage;
    std::unique_ptr<QMovieProxy> movie;
    int kind = IQDocumentInfo::Unknown;
};

namespace {

const int pathRole = Qt::UserRole + 1;
const QSize thumbnailBox(240, 240);
const int maxThumbnailJobs = 5;

const char toolButtonSheet[] =
    "QToolButton {background-color:#222222; border:none;border-radius:3px;}"
    "QToolButton:hover {background-color:#333333;}";
const char pushButtonSheet[] =
    "QPushButton {background-color:#222222; border:none;border-radius:3px;}"
    "QPushButton:hover {background-color:#333333;}";
const char viewButtonSheet[] =
    "QToolButton {background-color:transparent; border:none; border-radius:2px;}"
    "QToolButton:hover {background-color:#333333;}";
const char stripSheet[] =
    "QListWidget::Item{padding-top:0px; padding-bottom:0px; }"
    "QListWidget::Item:hover{background:rgb(79,79,79); }"
    "QListWidget::Item:selected{background:rgb(79,79,79); }"
    "QListWidget::item:selected:!active{border-width:2px; background:rgb(49,49,49); }";

qint64 monotonicMs()
{
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

// Keeps the waiting dialog up until the read it covers has finished: Escape
// and closing the window would otherwise end it with the worker running.
class BusyDialogGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// The option panel's rotate switch turns rotation and mirrors on or off together.
constexpr quint32 rotateAndFlip = ConvertModule::Rotate | ConvertModule::Flip;

// The stage that redoes the work of both: overlays alone only when both
// asked for no more.
IQRTConvertEngine::Stage widerStage(IQRTConvertEngine::Stage a, IQRTConvertEngine::Stage b)
{
    if (a == IQRTConvertEngine::NoStage)
        return b;
    if (b == IQRTConvertEngine::NoStage)
        return a;
    return (a == IQRTConvertEngine::OverlayStageB && b == IQRTConvertEngine::OverlayStageB)
        ? IQRTConvertEngine::OverlayStageB
        : IQRTConvertEngine::RotateStage;
}

} // namespace

IQEditingFrame::IQEditingFrame(QWidget* parent)
    : IQImageFrame(parent)
    , ui(new Ui::IQEditingFrame)
    , clock(monotonicMs)
{
    ui->setupUi(this);
    thumbPool.setMaxThreadCount(maxThumbnailJobs);
    previewEngine = std::make_unique<IQRTConvertEngine>(&settings);
    gateTimer = new QTimer(this);
    gateTimer->setSingleShot(true);
    connect(gateTimer, &QTimer::timeout, this, &IQEditingFrame::renderPending);
    initUi();
}

IQEditingFrame::~IQEditingFrame()
{
    // Nothing may deliver into the screen while it goes away.
    thumbPool.clear();
    thumbPool.waitForDone();
    waitForReader();
    // The viewer outlives this part of the screen (child widgets go last) and
    // reports while it closes its animation.
    if (viewer) {
        viewer->setFrameFilter(nullptr, nullptr);
        viewer->disconnect(this);
    }
    qDeleteAll(imageFiles);
    imageFiles.clear();
    delete ui;
}

void IQEditingFrame::initUi()
{
    ui->workspaceLine->setStyleSheet(QStringLiteral("background-color: black;"));

    ui->fileListWidget->setMovement(QListView::Static);
    ui->fileListWidget->setViewMode(QListView::IconMode);
    ui->fileListWidget->setWrapping(false);
    ui->fileListWidget->setMaximumHeight(80);
    ui->fileListWidget->setStyleSheet(QLatin1String(stripSheet));

    const struct {
        QPushButton* button;
        const char* icon;
        int iconSize;
    } animationButtons[] = {
        {ui->nextFrameButton, ":/gx/icon/skip-forward24.png", 12},
        {ui->prevFrameButton, ":/gx/icon/skip-backwards24.png", 12},
        {ui->pauseButton, ":/gx/icon/play24.png", 16},
    };
    for (const auto& entry : animationButtons) {
        entry.button->setStyleSheet(QLatin1String(pushButtonSheet));
        entry.button->setIcon(QIcon(QLatin1String(entry.icon)));
        entry.button->setIconSize(QSize(entry.iconSize, entry.iconSize));
    }
    for (QPushButton* button : {ui->nextFrameButton, ui->prevFrameButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }

    const struct {
        QToolButton* button;
        QString toolTip;
    } toolButtons[] = {
        {ui->backButton, tr("IDS_BACK")},
        {ui->addButton, tr("Import")},
        {ui->removeButton, tr("Remove")},
        {ui->exportButton, tr("Export")},
        {ui->pdfButton, tr("Export PDF")},
        {ui->iconButton, tr("Icon Composer")},
        {ui->superresButton, tr("AI Super Resolution")},
        {ui->cropButton, tr("Crop")},
    };
    for (const auto& entry : toolButtons) {
        entry.button->setStyleSheet(QLatin1String(toolButtonSheet));
        entry.button->setFocusPolicy(Qt::NoFocus);
        entry.button->setToolTip(entry.toolTip);
    }
    ui->backButton->setIconSize(QSize(16, 16));
    connect(ui->addButton, &QToolButton::clicked, this, &IQEditingFrame::importFiles);
    connect(ui->removeButton, &QToolButton::clicked, this, &IQEditingFrame::remove);
    ui->pdfButton->hide();
    iconMenu = new QMenu(this);
    QAction* icns = iconMenu->addAction(QStringLiteral("macOS icon (icns)"));
    icns->setShortcut(QKeySequence());
    connect(icns, &QAction::triggered, this, [this] { composeIcon(1); });
    QAction* ico = iconMenu->addAction(QStringLiteral("Windows icon (ico)"));
    ico->setShortcut(QKeySequence());
    connect(ico, &QAction::triggered, this, [this] { composeIcon(0); });
    ui->iconButton->setMenu(iconMenu);
    ui->iconButton->setPopupMode(QToolButton::InstantPopup);
    ui->iconButton->hide();
    ui->superresButton->hide();

    optionFrame = new IQBatchOptionFrame;
    ui->convertFrame->addWidget(optionFrame);
    optionFrame->setSettings(&settings);
    connect(optionFrame, &IQBatchOptionFrame::settingsChanged, this, &IQEditingFrame::onSettingsChanged);
    connect(optionFrame, &IQBatchOptionFrame::settingSelected, this, &IQEditingFrame::onSettingsSelected);

    ui->baButn->setToolTip(tr("Press to show original image."));
    for (QToolButton* button : {ui->baButn, ui->fitButton, ui->actualButton})
        button->setStyleSheet(QLatin1String(viewButtonSheet));
    connect(ui->fitButton, &QToolButton::clicked, this, &IQImageFrame::zoomFit);
    connect(ui->actualButton, &QToolButton::clicked, this, &IQImageFrame::zoomActual);

    updateAnimationControls(nullptr);

    createViewer(ui->graphicsLayout);
    setZoomSlider(ui->zoomSlider);
    viewer->setExpandImage(false);
}

void IQEditingFrame::setClock(Clock newClock)
{
    clock = newClock ? std::move(newClock) : Clock(monotonicMs);
}

QStringList IQEditingFrame::files() const
{
    QStringList paths;
    for (const IQImageFile* file : imageFiles)
        paths.append(file->absoluteFilePath());
    return paths;
}

void IQEditingFrame::loadFiles(QStringList files, int currentIndex)
{
    const bool wasEmpty = ui->fileListWidget->count() == 0;
    QList<QFileInfo> listed;
    for (const IQImageFile* file : imageFiles)
        listed.append(QFileInfo(*file));

    for (const QString& path : files) {
        // The file system decides what is the same file (case, "./", links).
        const QFileInfo info(path);
        if (listed.contains(info))
            continue;
        listed.append(info);

        auto* file = new IQImageFile(path);
        imageFiles.append(file);
        const QString absolutePath = file->absoluteFilePath();
        auto* item = new QListWidgetItem;
        item->setSizeHint(QSize(80, 80));
        item->setToolTip(plainToolTip(QFileInfo(absolutePath).fileName()));
        item->setText(QFileInfo(absolutePath).fileName());
        ui->fileListWidget->addItem(item);

        auto* job = new IQImageThumbThread(absolutePath, int(imageFiles.size()) - 1, thumbnailBox);
        job->setAutoDelete(true);
        connect(job, &IQImageThumbThread::readFinished, this, &IQEditingFrame::onImageIconLoad);
        thumbPool.start(job, 0);
        item->setData(pathRole, absolutePath);
    }

    if (wasEmpty && ui->fileListWidget->count() > 0)
        ui->fileListWidget->setCurrentRow(currentIndex);
}

void IQEditingFrame::onImageIconLoad(QIcon icon, QSize imageOriginalSize, QString file)
{
    for (int row = 0; row < ui->fileListWidget->count(); ++row) {
        QListWidgetItem* item = ui->fileListWidget->item(row);
        if (item->data(pathRole).toString() != file)
            continue;
        item->setIcon(icon);
        item->setText(QString());
        item->setToolTip(plainToolTip(QStringLiteral("%1\n%2 x %3 %4")
                                          .arg(QFileInfo(file).fileName())
                                          .arg(imageOriginalSize.width())
                                          .arg(imageOriginalSize.height())
                                          .arg(tr("IDS_PIX"))));
    }
}

void IQEditingFrame::on_fileListWidget_currentRowChanged(int row)
{
    if (row < 0 || row >= imageFiles.size())
        return;
    currentRow = row;
    readImage(imageFiles.at(row));
}

IQImageFile* IQEditingFrame::currentFile() const
{
    return currentRow >= 0 && currentRow < imageFiles.size() ? imageFiles.at(currentRow) : nullptr;
}

bool IQEditingFrame::showsAnimation() const
{
    const IQImageFile* file = currentFile();
    return file && file->kind() == IQDocumentInfo::Animation;
}

void IQEditingFrame::readImage(IQImageFile* file)
{
    const QString path = file->absoluteFilePath();
    emit imageFileChanged(path);
    const int request = ++readRequest;

    // The worker gets its own copy of the file's facts and of the settings:
    // nothing the screen owns is touched off the GUI thread.
    auto facts = std::make_shared<IQImageFile>(*file);
    auto result = std::make_shared<ReadResult>();
    QWaitingDialog dialog(this);
    BusyDialogGuard guard;
    dialog.installEventFilter(&guard);

    auto* worker = new IQImageReadThread(facts.get(), &settings, 0, showConverted);
    readWorker = worker;
    connect(
        worker, &IQImageReadThread::readStaticFinished, worker,
        [facts, result](IQImageFile*, QImage image, QImage convertedImage, bool) {
            result->image = image;
            result->convertedImage = convertedImage;
            result->kind = IQDocumentInfo::Static;
        },
        Qt::DirectConnection);
    connect(
        worker, &IQImageReadThread::readAnimationFinished, worker,
        [facts, result](IQImageFile*, QMovieProxy* movie) {
            result->movie.reset(movie);
            result->kind = IQDocumentInfo::Animation;
        },
        Qt::DirectConnection);
    connect(worker, &QThread::finished, this,
            [this, request, path, result] { onReadFinished(request, path, result); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, &dialog, &QDialog::accept);
    worker->start();

    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.exec();
}

void IQEditingFrame::waitForReader()
{
    if (readWorker) {
        readWorker->wait();
        delete readWorker.data();
    }
}

void IQEditingFrame::onReadFinished(int request, const QString& path, const std::shared_ptr<ReadResult>& result)
{
    // A newer read, or a file no longer listed: the result is stale.
    if (request != readRequest)
        return;
    IQImageFile* file = currentFile();
    if (!file || file->absoluteFilePath() != path)
        return;
    file->setKind(result->kind);
    if (result->kind == IQDocumentInfo::Animation)
        onAnimationRead(file, std::move(result->movie));
    else
        onStaticImageRead(file, result->image, result->convertedImage);
}

void IQEditingFrame::onStaticImageRead(IQImageFile* file, const QImage& image, const QImage& convertedImage)
{
    isPlaying = false;
    disconnect(viewer, &ImageViewerWidget::durationChanged, this, &IQEditingFrame::durationChanged);
    disconnect(viewer, &ImageViewerWidget::frameChanged, this, &IQEditingFrame::frameChanged);
    disconnect(viewer, &ImageViewerWidget::animationPaused, this, &IQEditingFrame::animationPaused);
    viewer->setFrameFilter(nullptr, nullptr);

    originalImage = image;
    lastChangeTime = clock();
    previewEngine->setSourceImage(image);
    gateTimer->stop();
    pendingStage = IQRTConvertEngine::NoStage;

    if (image.isNull()) {
        showUnreadable();
        updateAnimationControls(file);
    } else {
        prepareFirstChange();
        setImage(convertedImage.isNull() ? image : convertedImage);
        setSizeLabel(currentImage.size());
        setOutputEnabled(true);
        updateAnimationControls(file);
    }
    emit imageChanged(currentImage);
}

void IQEditingFrame::prepareFirstChange()
{
    // Made ready off the GUI thread while the photo is put on screen and
    // looked at, so the first change is as quick as the later ones.
    previewEngine->prepareFirstRender();
}

void IQEditingFrame::onAnimationRead(IQImageFile* file, std::unique_ptr<QMovieProxy> movie)
{
    gateTimer->stop();
    pendingStage = IQRTConvertEngine::NoStage;
    // The frame count decides: a damaged animation gives a source without frames.
    if (!movie || !movie->isValid() || movie->frameCount() <= 0) {
        isPlaying = false;
        viewer->setFrameFilter(nullptr, nullptr);
        originalImage = QImage();
        showUnreadable();
        updateAnimationControls(nullptr);
        emit imageChanged(currentImage);
        return;
    }

    connect(viewer, &ImageViewerWidget::durationChanged, this, &IQEditingFrame::durationChanged,
            Qt::UniqueConnection);
    connect(viewer, &ImageViewerWidget::frameChanged, this, &IQEditingFrame::frameChanged,
            Qt::UniqueConnection);
    connect(viewer, &ImageViewerWidget::animationPaused, this, &IQEditingFrame::animationPaused,
            Qt::UniqueConnection);
    viewer->setFrameFilter(&IQEditingFrame::applyLivePreview, this);

    // Read before the hand-over: the source belongs to the viewer afterwards.
    const QRect frameRect = movie->frameRect();
    setAnimation(std::move(movie));
    if (frameRect.isValid())
        setSizeLabel(frameRect.size());
    else
        ui->sizeLabel->clear();
    setOutputEnabled(true);
    updateAnimationControls(file);
    emit imageChanged(currentImage);
}

// An unreadable file: no picture under its name, nothing to export or crop.
void IQEditingFrame::showUnreadable()
{
    closeImage();
    updateZoomAction();
    ui->sizeLabel->clear();
    setOutputEnabled(false);
    QToast::showText(tr("The current file cannot be opened. It is either damaged or unsupported."), 1000, 0.5,
                     0.5, this);
}

void IQEditingFrame::setOutputEnabled(bool enabled)
{
    ui->iconButton->setEnabled(enabled);
    ui->cropButton->setEnabled(enabled);
    ui->exportButton->setEnabled(enabled);
}

void IQEditingFrame::setSizeLabel(QSize size)
{
    if (size.isEmpty())
        ui->sizeLabel->clear();
    else
        ui->sizeLabel->setText(
            QStringLiteral("%1 x %2 %3").arg(size.width()).arg(size.height()).arg(tr("IDS_PIX")));
}

void IQEditingFrame::remove()
{
    const int row = ui->fileListWidget->currentRow();
    QListWidgetItem* item = ui->fileListWidget->currentItem();
    if (row < 0 || !item)
        return;

    if (askBeforeRemove) {
        QMessageBox box(QMessageBox::Question, QString(),
                        tr("Are you sure you want to remove it? (The original file will be retained.)"),
                        QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        auto* dontAsk = new QCheckBox(tr("Do not show again"));
        box.setCheckBox(dontAsk);
        connect(dontAsk, &QCheckBox::toggled, this, [](bool checked) { askBeforeRemove = !checked; });
        if (box.exec() != QMessageBox::Yes)
            return;
    }

    const QString path = item->data(pathRole).toString();
    {
        const QSignalBlocker blocker(ui->fileListWidget);
        delete ui->fileListWidget->takeItem(row);
    }
    for (int i = 0; i < imageFiles.size(); ++i) {
        if (imageFiles.at(i)->absoluteFilePath() == path) {
            delete imageFiles.takeAt(i);
            break;
        }
    }

    if (imageFiles.isEmpty()) {
        finish();
        emit editFinished();
        return;
    }
    const QSignalBlocker blocker(ui->fileListWidget);
    const int newRow = qBound(0, row, int(imageFiles.size()) - 1);
    ui->fileListWidget->setCurrentRow(newRow);
    currentRow = newRow;
    readImage(imageFiles.at(newRow));
}

void IQEditingFrame::finish()
{
    closeImage();
    updateAnimationControls(nullptr);
    // Jobs not started yet are dropped; running ones finish into a strip
    // that no longer lists their files.
    thumbPool.clear();
    thumbPool.waitForDone(-1);
    waitForReader();
    ++readRequest;
    gateTimer->stop();
    pendingStage = IQRTConvertEngine::NoStage;
    {
        const QSignalBlocker blocker(ui->fileListWidget);
        ui->fileListWidget->clear();
    }
    qDeleteAll(imageFiles);
    imageFiles.clear();
    isPlaying = false;
    // The screen stays for the next visit; the pictures of this one need not.
    originalImage = QImage();
    rawFrame = QImage();
    previewEngine->setSourceImage(QImage());
}

void IQEditingFrame::on_backButton_clicked()
{
    finish();
    emit editFinished();
}

// ---- Live preview ----

IQRTConvertEngine::Stage IQEditingFrame::renderStageFor(ConvertModule::ModuleType module)
{
    switch (quint32(module)) {
    case ConvertModule::Resize:
        return IQRTConvertEngine::ResizeStage;
    case ConvertModule::Rotate:
    case ConvertModule::Flip:
    case rotateAndFlip:
        return IQRTConvertEngine::RotateStage;
    case ConvertModule::Border:
    case ConvertModule::Text:
    case ConvertModule::Image:
        return IQRTConvertEngine::OverlayStageB;
    default:
        return IQRTConvertEngine::NoStage;
    }
}

bool IQEditingFrame::isGated(ConvertModule::ModuleType module)
{
    const quint32 code = module;
    return code == ConvertModule::Rotate || code == ConvertModule::Flip || code == rotateAndFlip
        || code == ConvertModule::Border;
}

void IQEditingFrame::onSettingsChanged(ConvertModule::ModuleType module)
{
    const IQRTConvertEngine::Stage stage = renderStageFor(module);
    if (stage == IQRTConvertEngine::NoStage || imageFiles.isEmpty())
        return;
    const qint64 sinceLast = clock() - lastChangeTime;
    if (isGated(module) && sinceLast <= changeGateMs) {
        // Rendered when the gate ends, so the preview never keeps a state
        // the settings no longer hold.
        pendingStage = widerStage(pendingStage, stage);
        gateTimer->start(int(qBound(qint64(1), changeGateMs + 1 - sinceLast, qint64(changeGateMs + 1))));
        return;
    }
    renderChange(stage);
}

void IQEditingFrame::renderPending()
{
    const IQRTConvertEngine::Stage stage = pendingStage;
    if (stage != IQRTConvertEngine::NoStage && !imageFiles.isEmpty())
        renderChange(stage);
}

void IQEditingFrame::renderChange(IQRTConvertEngine::Stage stage)
{
    // While playing, the frame filter applies the settings to the frames that follow.
    if (showsAnimation() && isPlaying)
        return;
    if (!showsAnimation() && originalImage.isNull())
        return;
    if (showsAnimation() && !viewer->hasImage())
        return;
    stage = widerStage(stage, pendingStage);
    pendingStage = IQRTConvertEngine::NoStage;
    gateTimer->stop();
    lastChangeTime = clock();
    const QImage result = previewEngine->render(stage);
    if (!showsAnimation()) {
        showConvertedImage(result);
        return;
    }
    const QSize shownSize = viewer->currentImage().size();
    setImageKeepingAnimation(result);
    if (result.size() != shownSize)
        setSizeLabel(result.size());
}

void IQEditingFrame::onSettingsSelected(IQConvertSettings newSettings)
{
    settings = newSettings;
    optionFrame->setSettings(&settings);
    if (imageFiles.isEmpty())
        return;
    const QImage result = previewEngine->render(IQRTConvertEngine::AllStages);
    if (showsAnimation()) {
        // Keeps the source loaded, so the animation bar still steps it.
        setImageKeepingAnimation(result);
        setSizeLabel(result.size());
    } else if (!originalImage.isNull()) {
        showConvertedImage(result);
    }
}

void IQEditingFrame::applyLivePreview(QPixmap& frame, void* userData)
{
    auto* self = static_cast<IQEditingFrame*>(userData);
    if (!self)
        return;
    // The source follows every frame, also while the original is shown, so a
    // later paused render converts the frame on screen.
    self->rawFrame = frame.toImage();
    self->previewEngine->setSourceImage(self->rawFrame);
    if (!self->showConverted)
        return;
    frame = QPixmap::fromImage(self->previewEngine->render(IQRTConvertEngine::AllStages));
}

void IQEditingFrame::showConvertedImage(const QImage& image)
{
    if (image.size() == currentImage.size() && !currentImage.isNull()) {
        replaceImage(image);
        return;
    }
    setImage(image);
    setSizeLabel(image.size());
}

void IQEditingFrame::showOriginalImage()
{
    showConvertedImage(originalImage);
}

void IQEditingFrame::updateAnimationControls(IQImageFile* file)
{
    ui->pageFrame->hide();
    if (file && file->kind() == IQDocumentInfo::Animation) {
        ui->pageFrame->show();
        connect(ui->seekBar, &VideoSlider::sliderMovedX, viewer, &ImageViewerWidget::seek, Qt::UniqueConnection);
        connect(ui->prevFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStepBack,
                Qt::UniqueConnection);
        connect(ui->nextFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStep,
                Qt::UniqueConnection);
        connect(ui->pauseButton, &QPushButton::clicked, viewer, &ImageViewerWidget::pauseResumePlayback,
                Qt::UniqueConnection);
        ui->iconButton->setEnabled(false);
        return;
    }
    if (viewer) {
        disconnect(ui->seekBar, &VideoSlider::sliderMovedX, viewer, &ImageViewerWidget::seek);
        disconnect(ui->prevFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStepBack);
        disconnect(ui->nextFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStep);
        disconnect(ui->pauseButton, &QPushButton::clicked, viewer, &ImageViewerWidget::pauseResumePlayback);
    }
    ui->iconButton->setEnabled(true);
}

void IQEditingFrame::durationChanged(int duration, int frames)
{
    ui->seekBar->setRange(0, qMax(0, frames - 1));
    ui->durationLabel->setText(QString::number(frames));
    ui->positionLabel->clear();
    if (IQImageFile* file = currentFile()) {
        file->frameDuration = duration;
        file->frameCount = frames;
    }
}

void IQEditingFrame::frameChanged(int frame, QImage image)
{
    originalImage = image;
    currentImage = image;
    ui->positionLabel->setText(QString::number(frame + 1));
    const QSignalBlocker blocker(ui->seekBar);
    ui->seekBar->setValue(frame);
    setSizeLabel(image.size());
}

void IQEditingFrame::animationPaused(bool paused)
{
    ui->pauseButton->setIcon(QIcon(paused ? QStringLiteral(":/gx/icon/play24.png")
                                          : QStringLiteral(":/gx/icon/pause24.png")));
    isPlaying = !paused;
}

// ---- Original view ----

void IQEditingFrame::on_baButn_pressed()
{
    showConverted = false;
    ui->baButn->installEventFilter(this);
    ui->baButn->setIcon(QIcon(QStringLiteral(":/gx/icon/icon_viewN.png")));
    if (!showsAnimation() && !originalImage.isNull())
        showConvertedImage(originalImage);
}

void IQEditingFrame::on_baButn_released()
{
    showConverted = true;
    if (!showsAnimation() && !originalImage.isNull())
        showConvertedImage(previewEngine->render(IQRTConvertEngine::AllStages));
}

bool IQEditingFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->baButn && event->type() == QEvent::MouseButtonRelease) {
        showConverted = true;
        if (!showsAnimation() && !originalImage.isNull())
            showConvertedImage(previewEngine->render(IQRTConvertEngine::AllStages));
        ui->baButn->removeEventFilter(this);
        ui->baButn->setDown(false);
        ui->baButn->setIcon(QIcon(QStringLiteral(":/gx/icon/icon_view.png")));
        return true;
    }
    return IQImageFrame::eventFilter(watched, event);
}

// ---- Output actions: the buttons and their rules live here, the actions
// themselves (export, batch convert, crop, PDF, icons, print) come with the
// output dialogs. ----

void IQEditingFrame::pausePlayback()
{
    if (isPlaying) {
        viewer->pauseResumePlayback();
        isPlaying = false;
    }
}

int IQEditingFrame::save()
{
    IQImageFile* file = currentFile();
    if (!file || image().isNull())
        return 0;
    pausePlayback();

    IQSettings* store = IQSettings::instance();
    IQExportOptions options;
    options.quality = store->jpegQuality();
    options.gifQuality = store->gifQuality();
    options.webpQuality = store->webpQuality();
    options.avifQuality = store->avifQuality();
    options.frameDuration = file->frameDuration;
    options.tiffCompression = store->tiffCompression();
    options.outputFolder = store->lastSaveDir();
    if (options.outputFolder.isEmpty())
        options.outputFolder = file->absolutePath();
    // Legal on Linux, but the name field would refuse every keystroke.
    options.fileName = file->baseName().replace(QRegularExpression(QStringLiteral("[\\/:*?\"<>|]")),
                                                QStringLiteral("_"));
    // After a failed try the dialog opens on the choices made then.
    const bool retry = lastFailedExport && lastFailedExport->file == file->absoluteFilePath();
    if (retry)
        options = lastFailedExport->options;

    IQExportDialog dialog(file, &options, this);
    if (retry)
        dialog.restoreModeAndFormat();
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    dialog.getOptions(&options);
    store->setJpegQuality(options.quality);
    store->setWebpQuality(options.webpQuality);
    store->setGifQuality(options.gifQuality);
    store->setAvifQuality(options.avifQuality);
    store->setTiffCompression(options.tiffCompression);

    // An animation's current frame goes out raw, so the settings apply once.
    const QImage source = showsAnimation() ? rawFrame : originalImage;
    const IQExportJob::Outcome outcome = IQExportJob::run(this, tr("Export"), file, settings, source, options);
    if (outcome.success)
        lastFailedExport.reset();
    else
        lastFailedExport = std::make_unique<FailedExport>(FailedExport{file->absoluteFilePath(), options});
    IQExportJob::show(this, outcome, tr("Failed to export file."));
    return QDialog::Accepted;
}

void IQEditingFrame::on_exportButton_clicked()
{
    save();
}

void IQEditingFrame::on_batchButn_clicked()
{
    pausePlayback();
    batchConvert(files());
}

void IQEditingFrame::batchConvert(const QStringList& files)
{
    if (IQWorkerProgress::isBusy())
        return;
    IQBatchOptions* options = IQBatchOptions::instance();
    IQBatchDialog dialog(&settings, options, nullptr);
    dialog.setFiles(files);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The worker converts copies: the screen's record and the batch options
    // may change again as soon as it has finished.
    const IQBatchConversion::Outcome outcome =
        IQBatchConversion::run(this, tr("Convert"), tr("Cancel"), files, settings, *options);
    IQBatchConversion::show(this, outcome);
}

void IQEditingFrame::on_cropButton_clicked()
{
    pausePlayback();
    if (image().isNull())
        return;
    IQCropDialog dialog(image(), this);
    dialog.exec();
}

// ---- Actions the interface does not reach: PDF export, icon composer, print ----

void IQEditingFrame::on_pdfButton_clicked()
{
    IQSettings* store = IQSettings::instance();
    QString path;
    if (getSavePdfFileName(this, tr("Export PDF"), path, store->lastPdfDir()) != QDialog::Accepted)
        return;
    const QFileInfo info(path);
    store->setLastPdfDir(info.path());
    IQExportOptions options;
    options.format = int(IQOutputFormat::Pdf);
    options.avifQuality = 90;
    options.outputFolder = info.path();
    options.exportMode = int(IQExportMode::Animation);
    options.fileName = info.completeBaseName();
    // The export worker writes no PDF: this ends with the failure warning.
    const IQExportJob::Outcome outcome =
        IQExportJob::run(this, tr("Export"), currentFile(), settings, originalImage, options);
    IQExportJob::show(this, outcome, tr("Failed to export file."));
}

void IQEditingFrame::saveAsPdf() {}

void IQEditingFrame::composeIcon(int type)
{
    const QImage picture = image();
    if (picture.isNull())
        return;
    if (picture.width() != picture.height()) {
        QMessageBox::warning(
            this, QGuiApplication::applicationDisplayName(),
            tr("The width and height of the image are not equal, please resize it and try again."),
            QMessageBox::Ok);
        return;
    }
    openIconComposer(type);
}

void IQEditingFrame::openIconComposer(int type)
{
    IQIconComposerDialog dialog(image(), type, this);
    dialog.exec();
}

void IQEditingFrame::composeIcoIcon()
{
    openIconComposer(0);
}

void IQEditingFrame::composeIcnsIcon()
{
    openIconComposer(1);
}

void IQEditingFrame::print()
{
    pausePlayback();
    // Kept for the whole run, so the next dialog starts from these choices.
    static PrintSettings printSettings;
    PrintDialog dialog(&printSettings, this);
    dialog.setImage(image());
    dialog.exec();
    printSettings = dialog.settings;
}
