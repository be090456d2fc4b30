/*
 * Shows a compare picture and a main picture in two viewers side by side and keeps them in step.
 * While both pictures have the same source size and the widget is visible, a zoom or scroll in one
 * viewer is copied to the other, with signals blocked or position connections cut during the copy
 * so it does not echo back. Commands arriving as this widget's signals go to one viewer while
 * mirroring and to both otherwise. Their connections are held in lists so interaction can be cut
 * and restored.
 */
#include "browser/baimageviewerwidget.h"

#include "browser/graphicsimageviewer.h"

#include <QScrollBar>

BAImageViewerWidget::BAImageViewerWidget(QWidget *parent)
    : ViewerRelayWidget(parent)
{
    init(nullptr, nullptr);
}

BAImageViewerWidget::BAImageViewerWidget(GraphicsImageViewer *compare, GraphicsImageViewer *main,
                                         QWidget *parent)
    : ViewerRelayWidget(parent)
{
    init(compare, main);
}

BAImageViewerWidget::~BAImageViewerWidget()
{
    delete compareView;
    delete mainView;
}

// setUpView hides both views; showViews then acts only while the views are marked hidden, and as
// compareVisible starts false at most the main view appears.
void BAImageViewerWidget::init(GraphicsImageViewer *compare, GraphicsImageViewer *main)
{
    viewsLayout = new QHBoxLayout;
    viewsLayout->setContentsMargins(1, 1, 1, 1);
    viewsLayout->setSpacing(1);
    setLayout(viewsLayout);

    compareView = compare ? compare : new GraphicsImageViewer(this);
    viewsLayout->addWidget(compareView, 1);
    setUpView(compareView);
    mainView = main ? main : new GraphicsImageViewer(this);
    viewsLayout->addWidget(mainView, 1);
    setUpView(mainView);
    setLeadViewer(mainView);
    connectPositions();

    showViews(compareVisible);
    connectCommands();
}

void BAImageViewerWidget::setUpView(GraphicsImageViewer *view)
{
    view->setExpandImage(false);
    relayViewer(view);
    connect(view, &GraphicsImageViewer::scaleChanged, this, &BAImageViewerWidget::onScaleChanged);
    connect(view, &GraphicsImageViewer::scaleRangeChanged, this,
            &BAImageViewerWidget::onScaleRangeChanged);
    view->hide();
}

// Kept so onPositionChanged can cut them while it scrolls the other view.
void BAImageViewerWidget::connectPositions()
{
    positionConnections = {
        connect(mainView, &GraphicsImageViewer::positionChanged, this,
                &BAImageViewerWidget::onPositionChanged),
        connect(compareView, &GraphicsImageViewer::positionChanged, this,
                &BAImageViewerWidget::onPositionChanged),
    };
}

void BAImageViewerWidget::disconnectPositions()
{
    cut(positionConnections);
}

bool BAImageViewerWidget::mirroring() const
{
    return synced && isVisible();
}

GraphicsImageViewer *BAImageViewerWidget::commandTarget() const
{
    // The view under the pointer takes a cursor-anchored step; the mirroring follows it.
    return compareView->isVisible() && compareView->underMouse() ? compareView : mainView;
}

void BAImageViewerWidget::forward(void (GraphicsImageViewer::*command)())
{
    // While the pictures are mirrored, one view takes the step and the mirroring
    // carries it to the other: both taking it would apply it twice.
    if (mirroring()) {
        (commandTarget()->*command)();
        return;
    }
    (mainView->*command)();
    (compareView->*command)();
}

// The connected flag stops a second set of command connections. keptConnections are made once and
// never cut, so lock toggles and zoom reach the views even with interaction disabled;
// commandConnections, draggedOut relays included, are remade here and cut by disableInteraction.
void BAImageViewerWidget::connectCommands()
{
    if (connected)
        return;
    if (keptConnections.isEmpty()) {
        keptConnections = {
            connect(this, &BAImageViewerWidget::toggleLockZoom, this, [this] {
                mainView->toggleLockZoom();
                compareView->toggleLockZoom();
            }),
            connect(this, &BAImageViewerWidget::toggleLockView, this, [this] {
                mainView->toggleLockView();
                compareView->toggleLockView();
            }),
            connect(this, &BAImageViewerWidget::zoom, this, [this](double scale) {
                mainView->zoom(float(scale));
                // While mirroring, onScaleChanged copies the main view's new scale to the compare
                // view.
                if (!mirroring())
                    compareView->zoom(float(scale));
            }),
        };
    }
    for (const Command &command : viewCommands()) {
        auto slot = command.slot;
        commandConnections << connect(this, command.signal, this, [this, slot] { forward(slot); });
    }
    for (GraphicsImageViewer *view : {mainView, compareView}) {
        commandConnections << connect(view, &GraphicsImageViewer::draggedOut, this,
                                      &BAImageViewerWidget::draggedOut);
        view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        view->enableInteraction();
    }
    connected = true;
}

void BAImageViewerWidget::enableInteraction()
{
    connectCommands();
}

// Views transparent for mouse events let clicks reach this widget; a second call does nothing
// until interaction is enabled again.
void BAImageViewerWidget::disableInteraction()
{
    if (!connected)
        return;
    cut(commandConnections);
    for (GraphicsImageViewer *view : {mainView, compareView}) {
        view->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        view->disableInteraction();
    }
    connected = false;
}

// ---------------------------------------------------------------------------
// Pictures and views

bool BAImageViewerWidget::setImages(const QPixmap &before, std::unique_ptr<QPixmap> after)
{
    // Null pictures are rejected before anything changes. 800x600 with 800x600 is synced; 800x600
    // with 600x800 is not. The compare view gets a deep copy of before.
    if (before.isNull() || !after || after->isNull())
        return false;
    synced = before.size() == after->size();
    if (hidden)
        showViews(compareVisible);
    mainView->showImage(std::move(after));
    compareView->showImage(std::make_unique<QPixmap>(before.copy()));
    return true;
}

void BAImageViewerWidget::updateSynced()
{
    synced = mainView->hasImage() && compareView->hasImage()
             && mainView->sourceSize() == compareView->sourceSize();
}

void BAImageViewerWidget::setMainImage(std::unique_ptr<QPixmap> pixmap, bool newImage)
{
    if (!pixmap)
        return;
    if (newImage)
        mainView->showImage(std::move(pixmap));
    else
        mainView->replaceImage(std::move(pixmap));
    updateSynced();
}

void BAImageViewerWidget::setCompareImage(std::unique_ptr<QPixmap> pixmap, bool newImage)
{
    if (!pixmap)
        return;
    if (newImage)
        compareView->showImage(std::move(pixmap));
    else
        compareView->replaceImage(std::move(pixmap));
    updateSynced();
}

// Turning on needs two pictures of one size; the main view then takes the compare view's scale and
// scroll position, so the compare view leads.
void BAImageViewerWidget::setSynced(bool on)
{
    if (on == synced)
        return;
    if (on && mainView->hasImage() && compareView->hasImage()
        && mainView->sourceSize() == compareView->sourceSize()) {
        synced = true;
        mainView->zoom(float(compareView->currentScale()));
        mainView->scrollToPosition(compareView->horizontalScrollBar()->value(),
                                   compareView->verticalScrollBar()->value());
    } else {
        synced = false;
    }
}

// While the views are hidden nothing happens and compareVisible keeps its old value.
void BAImageViewerWidget::showCompareView(bool visible)
{
    if (hidden)
        return;
    mainView->show();
    if (visible) {
        compareView->show();
        if (synced)
            compareView->scrollToPosition(mainView->horizontalScrollBar()->value(),
                                          mainView->verticalScrollBar()->value());
    } else {
        compareView->hide();
    }
    compareVisible = visible;
}

void BAImageViewerWidget::showViews(bool withCompare)
{
    if (!hidden)
        return;
    mainView->show();
    if (withCompare)
        compareView->show();
    hidden = false;
}

// Both pictures are closed, so the views come back empty until new pictures are set.
void BAImageViewerWidget::hideViews()
{
    if (hidden)
        return;
    hidden = true;
    for (GraphicsImageViewer *view : {compareView, mainView}) {
        view->closeImage();
        view->hide();
    }
}

void BAImageViewerWidget::closeImage()
{
    mainView->closeImage();
    compareView->closeImage();
}

// ---------------------------------------------------------------------------
// Mirroring

void BAImageViewerWidget::onScaleChanged(double scale)
{
    // Both views' signals are blocked while the other zooms, so its scaleChanged cannot re-enter
    // this slot; the earlier blocked states are restored, not cleared. The compare view's scale is
    // reported only while it is visible.
    if (!isVisible())
        return;
    auto *source = qobject_cast<GraphicsImageViewer *>(sender());
    GraphicsImageViewer *other = source == mainView ? compareView : mainView;
    const bool mainBlocked = mainView->blockSignals(true);
    const bool compareBlocked = compareView->blockSignals(true);
    if (synced) {
        other->zoom(float(scale));
        other->viewport()->update();
    }
    mainView->blockSignals(mainBlocked);
    compareView->blockSignals(compareBlocked);
    if (source == mainView || (source == compareView && compareView->isVisible()))
        emit scaleChanged(scale);
}

void BAImageViewerWidget::onScaleRangeChanged(double minScale, double maxScale)
{
    if (isVisible() && sender() == mainView)
        emit scaleRangeChanged(minScale, maxScale);
}

// Cut while the other view scrolls, so its positionChanged does not come back here; made anew
// afterwards.
void BAImageViewerWidget::onPositionChanged(int x, int y)
{
    if (!isVisible())
        return;
    auto *source = qobject_cast<GraphicsImageViewer *>(sender());
    disconnectPositions();
    if (synced)
        (source == mainView ? compareView : mainView)->scrollToPosition(x, y);
    connectPositions();
}

// ---------------------------------------------------------------------------
// Commands and queries

void BAImageViewerWidget::slotZoom(double scale)
{
    // Goes through the zoom signal, so the kept zoom connection and its mirroring rule apply.
    emit zoom(scale);
}

void BAImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    mainView->onFullscreenModeChanged(mode);
    compareView->onFullscreenModeChanged(mode);
    fullscreenMode = mode;
}

QImage BAImageViewerWidget::mainImage() const
{
    return mainView->currentImage();
}

QImage BAImageViewerWidget::compareImage() const
{
    return compareView->currentImage();
}

void BAImageViewerWidget::setZoomStep(double step)
{
    mainView->setZoomStep(step);
    compareView->setZoomStep(step);
}

void BAImageViewerWidget::setViewsMargins(const QMargins &margins)
{
    viewsLayout->setContentsMargins(margins);
}

void BAImageViewerWidget::setViewsDirection(QBoxLayout::Direction direction)
{
    viewsLayout->setDirection(direction);
}
