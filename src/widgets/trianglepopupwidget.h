#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QHBoxLayout;

// A frameless popup body with a small triangle whose tip touches an anchor
// point, kept inside an area.
class TrianglePopupWidget : public QWidget
{
    Q_OBJECT

public:
    TrianglePopupWidget(const QPoint& anchor, const QSize& bodySize, const QRect& area, QWidget* parent = nullptr);

    void addWidget(QWidget* widget);
    void setContentsMargins(int left, int top, int right, int bottom);

    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);
    QRect area() const { return m_area; }
    void setArea(const QRect& area);
    void setTriangleSize(const QSize& size);

    // The popup's geometry: the body above the anchor, centred on it, shifted
    // to stay inside the area and to keep the triangle clear of the corners.
    static QRect placement(const QPoint& anchor, const QSize& bodySize, const QSize& triangleSize, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint anchor;
    QSize triangleSize{15, 10};
    QSize bodySize;
    QColor m_fillColor = Qt::white;
    QHBoxLayout* contentLayout = nullptr;
    QRect m_area;
};
