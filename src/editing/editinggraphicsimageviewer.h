#pragma once

#include "browser/graphicsimageviewer.h"

#include <QList>
#include <QRect>

class IQCropItem;
class IQGraphicsRectItem;

// The crop dialog's viewer: the image viewer with one interactive crop
// rectangle and a set of face boxes, both riding on the picture.
class EditingGraphicsImageViewer : public GraphicsImageViewer
{
    Q_OBJECT

public:
    explicit EditingGraphicsImageViewer(QWidget* parent = nullptr);
    ~EditingGraphicsImageViewer() override;

    void setCropRect(const QRect& rect);
    void setCropRect(const QRect& rect, bool keepRatio);
    QRect cropRect() const;
    void removeCropItem();
    IQCropItem* cropRectItem() const { return cropItem; }

    void clearFaceItems();
    void setFaceItemsVisible(bool visible, int highlightIndex);
    void zoomToFaceItem(int index);
    QList<QRect> faceRectangles() const { return faceRects; }
    QList<IQGraphicsRectItem*> faceBoxes() const { return faceItems; }

    void showImage(std::unique_ptr<QPixmap> pixmap) override;
    void applyScale(float scale) override;
    virtual void setFaceRects(const QList<QRect>& rects);

signals:
    void faceItemDoubleClicked(int index, int status);
    void cropRectChanged(QRect cropRect);

protected slots:
    void onFaceItemDoubleClicked(IQGraphicsRectItem* item);

private:
    // Item units per image pixel of the shown pixmap; 0 without one.
    double itemUnitsPerPixel() const;

    QList<QRect> faceRects;
    QList<IQGraphicsRectItem*> faceItems;
    IQCropItem* cropItem = nullptr;
};
