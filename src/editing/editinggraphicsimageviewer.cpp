/*
 * Adds a crop selection and face boxes to the image viewer, both as children of the pixmap item so
 * they follow its offset and zoom. setCropRect creates the crop item on first use and relays its
 * cropChanged as cropRectChanged until removeCropItem deletes it. setFaceRects turns image-pixel
 * rectangles into hidden boxes in item units, which setFaceItemsVisible shows and zoomToFaceItem
 * zooms to. A double-click on a box is re-emitted with its index, and showImage drops the boxes
 * because they belong to the previous picture.
 */
#include "editing/editinggraphicsimageviewer.h"

#include "editing/iqcropitem.h"
#include "editing/iqgraphicsrectitem.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QScrollBar>

#include <cmath>

EditingGraphicsImageViewer::EditingGraphicsImageViewer(QWidget* parent)
    : GraphicsImageViewer(parent)
{
}

EditingGraphicsImageViewer::~EditingGraphicsImageViewer() = default;

double EditingGraphicsImageViewer::itemUnitsPerPixel() const
{
    // A null pixmap can still be "shown"; its zero width must not divide.
    if (!pixmap || pixmap->isNull() || pixmap->width() == 0)
        return 0.0;
    // Drawn width over pixel width. For example, a 2000-pixel pixmap whose bounding rect is 1000
    // units wide gives 0.5.
    return pixmapItem->boundingRect().width() / pixmap->width();
}

void EditingGraphicsImageViewer::setCropRect(const QRect& rect)
{
    setCropRect(rect, false);
}

void EditingGraphicsImageViewer::setCropRect(const QRect& rect, bool keepRatio)
{
    if (!cropItem) {
        // Created only once, as a child of the pixmap item, with a minimum selection of 100 by 100
        // image pixels; later calls reuse it.
        cropItem = new IQCropItem(pixmapItem, QSize(100, 100));
        connect(cropItem, SIGNAL(cropChanged(QRect)), this, SIGNAL(cropRectChanged(QRect)));
    }
    // The rectangle is in image pixels; the crop item converts it to item units with its own
    // scale.
    cropItem->setCropRect(QRectF(rect.x(), rect.y(), rect.width(), rect.height()), keepRatio);
    cropItem->setVisible(true);
}

QRect EditingGraphicsImageViewer::cropRect() const
{
    if (!cropItem)
        return pixmap ? QRect(0, 0, pixmap->width(), pixmap->height()) : QRect();
    return cropItem->cropRect().toRect();
}

void EditingGraphicsImageViewer::removeCropItem()
{
    if (!cropItem)
        return;
    disconnect(cropItem, SIGNAL(cropChanged(QRect)), this, SIGNAL(cropRectChanged(QRect)));
    cropItem->setVisible(false);
    // The item is taken out of the scene before it is deleted, and the pointer is reset so the
    // next setCropRect builds a new one.
    removeSceneItem(cropItem);
    delete cropItem;
    cropItem = nullptr;
    imageScene->update();
}

void EditingGraphicsImageViewer::setFaceRects(const QList<QRect>& rects)
{
    clearFaceItems();
    const double t = itemUnitsPerPixel();
    if (rects.isEmpty() || t == 0.0)
        return;
    const QPointF offset = pixmapItem->offset();
    for (const QRect& r : rects) {
        // Each box is 2 pixels larger on every side, so a 10x10 face at (5,5) becomes 14x14 at
        // (3,3). faceRects stores this grown rectangle, not the input.
        const QRect grown = r.adjusted(-2, -2, 2, 2);
        faceRects.append(grown);
        // Maps to item units. With t = 0.5 and a zero offset, the grown rectangle above becomes
        // (1.5, 1.5, 7, 7).
        auto* box = new IQGraphicsRectItem(grown.left() * t + offset.x(), grown.top() * t + offset.y(),
                                           grown.width() * t, grown.height() * t, pixmapItem);
        box->setAcceptHoverEvents(true);
        box->setAcceptedMouseButtons(Qt::LeftButton);
        connect(box, &IQGraphicsRectItem::doubleClick, this, &EditingGraphicsImageViewer::onFaceItemDoubleClicked);
        box->hide();
        faceItems.append(box);
    }
}

void EditingGraphicsImageViewer::clearFaceItems()
{
    for (IQGraphicsRectItem* box : std::as_const(faceItems)) {
        removeSceneItem(box);
        box->setParentItem(nullptr);
        // Deletion waits for the event loop; the box is unparented first so it no longer draws
        // with the pixmap item.
        box->deleteLater();
    }
    faceItems.clear();
    faceRects.clear();
}

void EditingGraphicsImageViewer::setFaceItemsVisible(bool visible, int highlightIndex)
{
    for (int i = 0; i < faceItems.size(); ++i) {
        faceItems.at(i)->setVisible(visible);
        // Only the box at highlightIndex is highlighted; an index such as -1 highlights none.
        faceItems.at(i)->setHighlighted(i == highlightIndex);
    }
}

void EditingGraphicsImageViewer::zoomToFaceItem(int index)
{
    if (index < 0 || index >= faceItems.size())
        return;
    IQGraphicsRectItem* box = faceItems.at(index);
    const QRectF r = box->boundingRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The largest scale at which the box still fits the viewport in both directions, then limited
    // to the viewer's minimum and maximum scale.
    double s = std::min(viewport()->width() / r.width(), viewport()->height() / r.height());
    s = std::max(std::min(s, maxScale()), minScale());
    applyScale(float(s));
    centerOn(box);
    centerImageIfSmaller();
    keepImageEdgesInView();
    const double a = pixmapItem->scale();
    const double b = fitWindowScaleValue();
    // The mode is FitToWindow only when the new scale equals the fit-to-window scale within a
    // relative 1e-12; any other scale counts as free zoom.
    fitModeValue = std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b)) ? FitToWindow : FreeZoom;
    update();
}

void EditingGraphicsImageViewer::onFaceItemDoubleClicked(IQGraphicsRectItem* item)
{
    // An unknown item gives -1, which highlights no box and is emitted as -1.
    const int index = int(faceItems.indexOf(item));
    for (int i = 0; i < faceItems.size(); ++i)
        faceItems.at(i)->setHighlighted(i == index);
    emit faceItemDoubleClicked(index, 1);
}

void EditingGraphicsImageViewer::showImage(std::unique_ptr<QPixmap> newPixmap)
{
    GraphicsImageViewer::showImage(std::move(newPixmap));
    // The base class shows the new picture first; the old face boxes are cleared after it.
    clearFaceItems();
}

void EditingGraphicsImageViewer::applyScale(float scale)
{
    GraphicsImageViewer::applyScale(scale);
    // An empty rectangle repaints the whole scene, so the crop shade is redrawn at the new scale.
    if (cropItem && cropItem->isVisible())
        imageScene->update(QRectF());
}
