/*
 * Draws a frameless, translucent popup whose rounded body sits above an anchor point, with a
 * downward triangle whose tip touches that point. The constructor sets the geometry once through
 * placement, using the default triangle size. paintEvent finds the tip by subtracting the widget's
 * x from the anchor's x, so the anchor must be in the same coordinates as the geometry. Content
 * goes into a horizontal layout that the first addWidget creates.
 */
#include "widgets/trianglepopupwidget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int areaMargin = 5;
} // namespace

TrianglePopupWidget::TrianglePopupWidget(const QPoint& anchor, const QSize& bodySize, const QRect& area,
                                         QWidget* parent)
    : QWidget(parent), anchor(anchor), bodySize(bodySize), m_area(area)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background:transparent;border:0px solid transparent;"));
    setGeometry(placement(anchor, bodySize, triangleSize, area));
}

QRect TrianglePopupWidget::placement(const QPoint& anchor, const QSize& bodySize, const QSize& triangleSize,
                                     const QRect& area)
{
    const int width = bodySize.width();
    const int height = bodySize.height() + triangleSize.height();
    int left = anchor.x() - width / 2;
    // Keeps the right edge areaMargin inside the area; the +1 is needed because QRect::right() is
    // the last pixel, not one past it.
    left = qMin(left, area.right() - areaMargin - width + 1);
    left = qMax(left, area.left() + areaMargin);
    // The triangle must not run into the rounded corners: this wins over the area.
    const int keep = triangleSize.width() / 2 + 5;
    left = qMin(left, anchor.x() - keep);
    // Example: anchor x 990, body 200 wide, triangle 15 wide, area right 999. The centred left is
    // 890, the area cap makes it 795, then keep 12 forces it to 990 + 12 - 199 = 803, so the body
    // crosses the area edge to keep the tip 12 pixels from its right edge.
    left = qMax(left, anchor.x() + keep - width + 1);
    // The rectangle's bottom row is the row just above anchor y, and its height includes the
    // triangle.
    return QRect(left, anchor.y() - height, width, height);
}

void TrianglePopupWidget::addWidget(QWidget* widget)
{
    if (!contentLayout) {
        contentLayout = new QHBoxLayout(this);
        contentLayout->setSpacing(10);
        // Default margins; the bottom 20 is wider so the content clears the triangle.
        contentLayout->setContentsMargins(10, 10, 10, 20);
    }
    contentLayout->addWidget(widget);
}

void TrianglePopupWidget::setContentsMargins(int left, int top, int right, int bottom)
{
    // The extra bottom margin keeps the content off the triangle.
    if (contentLayout)
        contentLayout->setContentsMargins(left, top, right, bottom + 10);
}

void TrianglePopupWidget::setFillColor(const QColor& color)
{
    m_fillColor = color;
    update();
}

void TrianglePopupWidget::setArea(const QRect& area)
{
    m_area = area;
}

void TrianglePopupWidget::setTriangleSize(const QSize& size)
{
    triangleSize = size;
    update();
}

void TrianglePopupWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_fillColor);
    const int bodyHeight = height() - triangleSize.height();
    const double tipX = anchor.x() - geometry().x();
    QPainterPath path;
    // Winding fill makes the triangle and the rounded body fill as one shape.
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(0, 0, width(), bodyHeight), 5, 5);
    QPolygonF triangle;
    // The base lies on the body's bottom edge and the tip on the widget's last row.
    triangle << QPointF(tipX - triangleSize.width() / 2.0, bodyHeight) << QPointF(tipX, height())
             << QPointF(tipX + triangleSize.width() / 2.0, bodyHeight);
    path.addPolygon(triangle);
    p.drawPath(path);
}
