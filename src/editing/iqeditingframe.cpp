/*
 * Runs the editing screen: a strip of listed files, a viewer for the chosen one, an option panel
 * for conversion settings and buttons for export, crop and other output. Choosing a row starts an
 * asynchronous read whose result is shown either as a still or as an animation, and results for a
 * file that is no longer current are dropped. The settings struct is shared by pointer with the
 * preview controller and the option panel. Setting changes go to the preview controller, which
 * sends converted stills and frames back through signals. Output work is handed to
 * IQOutputActions, which gets the current image or file at click time.
 */
#include "editing/iqeditingframe.h"

#include "ui_IQEditingFrame.h"

#include "browser/imageviewerwidget.h"
#include "editing/iqoutputactions.h"
#include "editing/iqpreviewcontroller.h"
#include "panels/iqbatchoptionframe.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/qmovieproxy.h"
#include "widgets/qtoast.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

// Static, so one answer covers every editing frame in the process; the checkbox in remove() clears
// it.
bool IQEditingFrame::askBeforeRemove = true;

namespace {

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

} // namespace

IQEditingFrame::IQEditingFrame(QWidget* parent)
    : IQImageFrame(parent)
    , ui(new Ui::IQEditingFrame)
    , outputActions(std::make_unique<IQOutputActions>(this))
    , reader(std::make_unique<IQEditingReader>(this))
{
    // setupUi must run first because the strip wraps the list widget it creates.
    ui->setupUi(this);
    strip = std::make_unique<IQFileStrip>(ui->fileListWidget);
    // Each time the strip reports rows listed, the pending rowToSelect is retried, since it may
    // point past the rows that existed when loadFiles ran.
    strip->setListedHandler([this] { selectChosenRow(); });
    // The preview keeps a pointer to this frame's settings member, so later edits to that struct
    // are seen without passing it again.
    preview = new IQPreviewController(&settings, this);
    connect(preview, &IQPreviewController::stillRendered, this, &IQEditingFrame::showConvertedImage);
    connect(preview, &IQPreviewController::frameRendered, this, &IQEditingFrame::showRenderedFrame);
    // Needs the preview's frame work, so the preview must already exist here.
    reader->setFrameWork(preview->frameWork());
    // initUi creates the viewer; nothing above may touch viewer.
    initUi();
}

IQEditingFrame::~IQEditingFrame()
{
    // Nothing may deliver into the screen while it goes away; reads still
    // running end on their own threads.
    strip->stopThumbnails();
    reader->drop();
    // The viewer outlives this part of the screen (child widgets go last) and
    // reports while it closes its animation.
    if (viewer) {
        // The frame filter carries this object as user data, so it is cleared before the frame is
        // gone and applyLivePreview can no longer reach it.
        viewer->setFrameFilter(nullptr, nullptr);
        viewer->disconnect(this);
    }
    // Reset before ui is deleted because the strip wraps ui->fileListWidget.
    strip.reset();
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
    // Held step buttons auto-repeat, stepping through frames continuously, and never take keyboard
    // focus.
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
    // The second argument matches the format named in the menu text: 1 for icns, 0 for ico, the
    // same values that composeIcnsIcon and composeIcoIcon use below.
    connect(icns, &QAction::triggered, this, [this] { outputActions->composeIcon(image(), 1); });
    QAction* ico = iconMenu->addAction(QStringLiteral("Windows icon (ico)"));
    ico->setShortcut(QKeySequence());
    connect(ico, &QAction::triggered, this, [this] { outputActions->composeIcon(image(), 0); });
    ui->iconButton->setMenu(iconMenu);
    ui->iconButton->setPopupMode(QToolButton::InstantPopup);
    ui->iconButton->hide();
    ui->superresButton->hide();

    // The option panel and the preview both point at the settings member; onSettingsSelected
    // replaces the struct and hands the pointer to the panel again.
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

    // This runs before createViewer while viewer is still null, which is why
    // updateAnimationControls checks viewer before disconnecting.
    updateAnimationControls(nullptr);

    createViewer(ui->graphicsLayout);
    setZoomSlider(ui->zoomSlider);
    viewer->setExpandImage(false);
}

void IQEditingFrame::setClock(Clock newClock)
{
    preview->setClock(std::move(newClock));
}

bool IQEditingFrame::previewRendering() const
{
    return preview->rendering();
}

QStringList IQEditingFrame::files() const
{
    return strip->paths();
}

void IQEditingFrame::loadFiles(QStringList files, int currentIndex)
{
    // Only the first batch into an empty strip picks a start row; later batches are appended
    // without changing the selection. With currentIndex 5 and only 3 rows listed so far,
    // selectChosenRow leaves 5 pending for the listed handler.
    const bool wasEmpty = ui->fileListWidget->count() == 0;
    strip->add(files, this);
    if (wasEmpty && ui->fileListWidget->count() > 0) {
        rowToSelect = currentIndex;
        selectChosenRow();
    }
}

void IQEditingFrame::selectChosenRow()
{
    // An out-of-range row stays pending instead of being cleared, so a later listing can still
    // reach it.
    if (rowToSelect < 0 || rowToSelect >= strip->count())
        return;
    const int row = rowToSelect;
    // Cleared before setCurrentRow so the request is used once; setCurrentRow fires
    // on_fileListWidget_currentRowChanged, which reads the file.
    rowToSelect = -1;
    ui->fileListWidget->setCurrentRow(row);
}

void IQEditingFrame::onImageIconLoad(QIcon icon, QSize imageOriginalSize, QString file)
{
    strip->showThumbnail(icon, imageOriginalSize, file);
}

void IQEditingFrame::on_fileListWidget_currentRowChanged(int row)
{
    // Rows the strip holds no file for are ignored.
    IQImageFile* file = strip->at(row);
    if (!file)
        return;
    // A row the user chose wins over one still to be listed.
    rowToSelect = -1;
    readImage(file);
}

IQImageFile* IQEditingFrame::currentFile() const
{
    return strip->at(ui->fileListWidget->currentRow());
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
    // The path is captured by value so onReadFinished can tell a late result for an earlier file
    // from one for the file still current.
    reader->read(
        *file, &settings, preview->showsConverted(),
        [this, path](const std::shared_ptr<IQEditingReader::Result>& result) { onReadFinished(path, result); });
}

void IQEditingFrame::onReadFinished(const QString& path, const std::shared_ptr<IQEditingReader::Result>& result)
{
    // A file no longer listed: the result is stale.
    IQImageFile* file = currentFile();
    if (!file || file->absoluteFilePath() != path)
        return;
    // A format already known for the file is kept; only a file without one takes the reader's.
    if (!file->formatFound())
        file->setFormat(result->format);
    file->setKind(result->kind);
    // The movie is moved out of the shared result, so the result holds no movie afterwards.
    if (result->kind == IQDocumentInfo::Animation)
        onAnimationRead(file, std::move(result->movie), result->refusal);
    else
        onStaticImageRead(file, result->image, result->shownImage, result->convertedImage, result->refusal);
}

void IQEditingFrame::onStaticImageRead(IQImageFile* file, const QImage& image, const QImage& shownImage,
                                       const QImage& convertedImage, const QString& refusal)
{
    // A still gets no frame reports or per-frame filtering, so the viewer's animation signals and
    // filter are detached; onAnimationRead attaches them again.
    disconnect(viewer, &ImageViewerWidget::durationChanged, this, &IQEditingFrame::durationChanged);
    disconnect(viewer, &ImageViewerWidget::frameChanged, this, &IQEditingFrame::frameChanged);
    disconnect(viewer, &ImageViewerWidget::animationPaused, this, &IQEditingFrame::animationPaused);
    viewer->setFrameFilter(nullptr, nullptr);

    preview->showStill(image, shownImage);

    if (image.isNull()) {
        showUnreadable(refusal);
        updateAnimationControls(file);
    } else {
        // A converted image, when the reader produced one, is shown instead of the plain shown
        // image.
        setImage(convertedImage.isNull() ? shownImage : convertedImage);
        setSizeLabel(currentImage.size());
        setOutputEnabled(true);
        // Runs after setOutputEnabled, so the icon button's final state comes from
        // updateAnimationControls.
        updateAnimationControls(file);
    }
    emit imageChanged(currentImage);
}

void IQEditingFrame::onAnimationRead(IQImageFile* file, std::unique_ptr<QMovieProxy> movie, const QString& refusal)
{
    // The frame count decides: a damaged animation gives a source without frames.
    if (!movie || !movie->isValid() || movie->frameCount() <= 0) {
        preview->clear();
        viewer->setFrameFilter(nullptr, nullptr);
        showUnreadable(refusal);
        updateAnimationControls(nullptr);
        emit imageChanged(currentImage);
        return;
    }

    // UniqueConnection keeps repeated animation reads from wiring the handlers twice, so the
    // single disconnect in onStaticImageRead is enough to remove each one.
    connect(viewer, &ImageViewerWidget::durationChanged, this, &IQEditingFrame::durationChanged,
            Qt::UniqueConnection);
    connect(viewer, &ImageViewerWidget::frameChanged, this, &IQEditingFrame::frameChanged,
            Qt::UniqueConnection);
    connect(viewer, &ImageViewerWidget::animationPaused, this, &IQEditingFrame::animationPaused,
            Qt::UniqueConnection);
    preview->showAnimation();
    // From here each frame the viewer shows passes through applyLivePreview with this frame as
    // user data.
    viewer->setFrameFilter(&IQEditingFrame::applyLivePreview, this);

    // Read before the hand-over: the source belongs to the viewer afterwards.
    const QRect frameRect = movie->frameRect();
    setAnimation(std::move(movie));
    // An invalid rectangle clears the label; frameChanged fills it once a frame arrives.
    if (frameRect.isValid())
        setSizeLabel(frameRect.size());
    else
        ui->sizeLabel->clear();
    setOutputEnabled(true);
    updateAnimationControls(file);
    emit imageChanged(currentImage);
}

// An unreadable file: no picture under its name, nothing to export or crop.
// A file refused before reading says why, as the batch does, on the canvas
// until another file is shown.
void IQEditingFrame::showUnreadable(const QString& refusal)
{
    closeImage();
    updateZoomAction();
    ui->sizeLabel->clear();
    setOutputEnabled(false);
    // An empty refusal means nothing gave a reason, so the generic damaged-or-unsupported text is
    // used.
    const QString reason = refusal.isEmpty()
        ? tr("The current file cannot be opened. It is either damaged or unsupported.")
        : refusal;
    showCanvasMessage(reason);
    QToast::showText(reason, 1000, 0.5, 0.5, this);
}

void IQEditingFrame::setOutputEnabled(bool enabled)
{
    ui->iconButton->setEnabled(enabled);
    ui->cropButton->setEnabled(enabled);
    ui->exportButton->setEnabled(enabled);
}

void IQEditingFrame::setSizeLabel(QSize size)
{
    // QSize::isEmpty is true when either side is zero or negative, so a 0 x 300 size clears the
    // label rather than printing it.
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
        // The flag is written as soon as the box is toggled, so ticking it and then answering No
        // still suppresses the next question.
        connect(dontAsk, &QCheckBox::toggled, this, [](bool checked) { askBeforeRemove = !checked; });
        if (box.exec() != QMessageBox::Yes)
            return;
    }

    strip->removeRow(row);
    // Removing the last file ends the session exactly as the back button does.
    if (strip->isEmpty()) {
        finish();
        emit editFinished();
        return;
    }
    // Signals are blocked and readImage is called directly because the row number often stays the
    // same. Removing row 2 of 5 leaves newRow 2, now the former row 3, and no change signal would
    // fire. Removing row 4 of 5 gives qBound(0, 4, 3) = 3.
    const QSignalBlocker blocker(ui->fileListWidget);
    const int newRow = qBound(0, row, strip->count() - 1);
    ui->fileListWidget->setCurrentRow(newRow);
    readImage(strip->at(newRow));
}

void IQEditingFrame::finish()
{
    closeImage();
    updateAnimationControls(nullptr);
    // Thumbnails not started yet are dropped.
    strip->stopThumbnails();
    // Done before the strip is cleared; onReadFinished also drops any result whose path is no
    // longer the current file.
    reader->drop();
    rowToSelect = -1;
    strip->clear();
    // The screen stays for the next visit; the pictures of this one need not.
    preview->clear();
}

void IQEditingFrame::on_backButton_clicked()
{
    finish();
    emit editFinished();
}

// ---- Live preview ----

IQRTConvertEngine::Stage IQEditingFrame::renderStageFor(ConvertModule::ModuleType module)
{
    return IQPreviewGate::stageFor(module);
}

bool IQEditingFrame::isGated(ConvertModule::ModuleType module)
{
    return IQPreviewGate::isGated(module);
}

void IQEditingFrame::onSettingsChanged(ConvertModule::ModuleType module)
{
    // With no file, only the conversion of the frames to come follows it.
    preview->settingsChanged(module);
}

void IQEditingFrame::showRenderedFrame(const QImage& image)
{
    const QSize shownSize = viewer->currentImage().size();
    // The rendered frame replaces the shown one without stopping the animation.
    setImageKeepingAnimation(image);
    // The label changes only when the render changed the size, for example a resize setting
    // turning a 400x300 frame into 200x150.
    if (image.size() != shownSize)
        setSizeLabel(image.size());
}

void IQEditingFrame::onSettingsSelected(IQConvertSettings newSettings)
{
    settings = newSettings;
    optionFrame->setSettings(&settings);
    // The replaced settings are rendered again for both stills and animation frames through the
    // preview.
    preview->renderAll(); // shown when done
}

void IQEditingFrame::applyLivePreview(QPixmap& frame, void* userData)
{
    // Static because the viewer takes a plain function plus user data; null user data leaves the
    // frame untouched.
    if (auto* self = static_cast<IQEditingFrame*>(userData))
        self->preview->filterFrame(frame);
}

void IQEditingFrame::showConvertedImage(const QImage& image)
{
    // A render with the same size as the current image uses replaceImage. A different size, or no
    // current image at all, goes through setImage and updates the label: 800x600 over 800x600 is
    // replaced, 400x300 over 800x600 is set anew.
    if (image.size() == currentImage.size() && !currentImage.isNull()) {
        replaceImage(image);
        return;
    }
    setImage(image);
    setSizeLabel(image.size());
}

void IQEditingFrame::showOriginalImage()
{
    showConvertedImage(preview->shownOriginal());
}

void IQEditingFrame::updateAnimationControls(IQImageFile* file)
{
    // Hidden first and shown again only for an animation, so every other case, null included, ends
    // hidden.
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
        // Icon composing is off while an animation is shown, and the other branch turns it back
        // on.
        ui->iconButton->setEnabled(false);
        return;
    }
    // Null only while initUi runs, before createViewer.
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
    // The seek bar spans frame indices 0 to frames-1: 24 frames give 0..23, and qMax keeps zero
    // frames at 0..0 instead of 0..-1.
    ui->seekBar->setRange(0, qMax(0, frames - 1));
    ui->durationLabel->setText(QString::number(frames));
    ui->positionLabel->clear();
    // The duration and frame count are stored on the file so they stay with it.
    if (IQImageFile* file = currentFile()) {
        file->frameDuration = duration;
        file->frameCount = frames;
    }
}

void IQEditingFrame::frameChanged(int frame, QImage image)
{
    preview->setReportedFrame(image);
    currentImage = image;
    // frame is zero-based, and the label shows it one-based.
    ui->positionLabel->setText(QString::number(frame + 1));
    // Blocked so that moving the slider from code does not send its own signals.
    const QSignalBlocker blocker(ui->seekBar);
    ui->seekBar->setValue(frame);
    setSizeLabel(image.size());
}

void IQEditingFrame::animationPaused(bool paused)
{
    // The icon shows the action still available: play while paused, pause while playing.
    ui->pauseButton->setIcon(QIcon(paused ? QStringLiteral(":/gx/icon/play24.png")
                                          : QStringLiteral(":/gx/icon/pause24.png")));
    preview->setPlaying(!paused);
}

// ---- Original view ----

void IQEditingFrame::on_baButn_pressed()
{
    preview->setShowConverted(false);
    // The filter catches the mouse release, which restores the converted view.
    ui->baButn->installEventFilter(this);
    ui->baButn->setIcon(QIcon(QStringLiteral(":/gx/icon/icon_viewN.png")));
    // Only a loaded still is swapped for the original; animation frames are left to the preview.
    if (!showsAnimation() && !preview->original().isNull())
        showConvertedImage(preview->shownOriginal());
}

void IQEditingFrame::on_baButn_released()
{
    preview->setShowConverted(true);
    // Shown when done; nothing changed while the original was looked at,
    // the last render comes back at once.
    if (!showsAnimation() && !preview->original().isNull() && !preview->reshowStill())
        preview->renderAll();
}

bool IQEditingFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The release is consumed, so the filter itself restores the converted view, releases the
    // button, resets its icon and removes itself.
    if (watched == ui->baButn && event->type() == QEvent::MouseButtonRelease) {
        preview->setShowConverted(true);
        if (!showsAnimation() && !preview->original().isNull() && !preview->reshowStill())
            preview->renderAll(); // shown when done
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
    // Guarded by the playing state because pauseResumePlayback is the same call the pause button
    // uses to switch between pause and play.
    if (preview->playing()) {
        viewer->pauseResumePlayback();
        preview->setPlaying(false);
    }
}

int IQEditingFrame::save()
{
    IQImageFile* file = currentFile();
    // Returns 0 when there is no file or image; otherwise it returns whatever exportFile gives.
    if (!file || image().isNull())
        return 0;
    // Paused first so the frame handed to the export is the one on screen.
    pausePlayback();
    // An animation's current frame goes out raw, so the settings apply once.
    return outputActions->exportFile(file, settings,
                                     [this] { return showsAnimation() ? preview->rawFrame() : preview->original(); });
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
    outputActions->batchConvert(&settings, files);
}

void IQEditingFrame::on_cropButton_clicked()
{
    // Paused first so the animation holds the frame that image() hands to the crop.
    pausePlayback();
    outputActions->crop(image());
}

// ---- Actions the interface does not reach: PDF export, icon composer, print ----

void IQEditingFrame::on_pdfButton_clicked()
{
    outputActions->exportPdf(currentFile(), settings, preview->original());
}

void IQEditingFrame::saveAsPdf() {}

void IQEditingFrame::composeIcoIcon()
{
    // 0 matches the ico entry of the icon menu.
    outputActions->openIconComposer(image(), 0);
}

void IQEditingFrame::composeIcnsIcon()
{
    // 1 matches the icns entry of the icon menu.
    outputActions->openIconComposer(image(), 1);
}

void IQEditingFrame::print()
{
    // Paused first so the printed image is the frame on screen.
    pausePlayback();
    outputActions->print(image());
}
