/*
 * A rectangle item that is also a QObject so that it can emit a signal; setHighlighted switches
 * the outline colour and repaints, and a double-click emits doubleClick.
 */
#pragma once

#include <QColor>
#include <QGraphicsRectItem>
#include <QObject>

// A face box over the picture: a dash-dot outline, blue while highlighted.
class IQGraphicsRectItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    IQGraphicsRectItem(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent = nullptr);

    void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void doubleClick(IQGraphicsRectItem* item);

protected:
    // Hover events arrive because the constructor accepts them; entering does nothing.
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Read by paint to pick between the two colours below.
    bool highlighted = false;
    QColor highlightColor = QColor(67, 156, 243);
    QColor normalColor = QColor(191, 191, 191);
};
