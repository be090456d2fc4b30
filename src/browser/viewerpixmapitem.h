#pragma once

#include <QGraphicsPixmapItem>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QTransform>

#include <functional>

// The viewer's picture item. Scaled far down, a bilinear draw of the full pixmap skips
// most of its pixels and fine detail breaks up; given halved copies of the picture, the
// item draws from the one nearest the shown size instead. Geometry stays the pixmap's.
class ViewerPixmapItem : public QGraphicsPixmapItem
{
public:
    ViewerPixmapItem() = default;

    // Successive halvings of the pixmap: level 1 is half its size, level 2 a quarter...
    void setScaledLevels(QList<QImage> levels);
    void clearScaledLevels() { levels.clear(); }
    bool hasScaledLevels() const { return !levels.isEmpty(); }

    // The halving to draw at the given device pixels per image pixel; 0 is the pixmap.
    static int levelFor(qreal devicePixelsPerImagePixel, int levelCount);
    // Halves an image again and again while both sides stay at least minSide.
    static QList<QImage> makeLevels(QImage image, int minSide,
                                    const std::function<bool()> &cancelled);

    // Where the item draws a picture covering area: widened about its centre
    // on a side that toDevice shrinks below one device pixel, so a long thin
    // picture fitted to the view still shows.
    static QRectF visibleArea(const QRectF &area, const QTransform &toDevice);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

private:
    QList<QImage> levels;
};
