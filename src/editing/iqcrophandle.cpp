/*
 * Supplies the handles' shared colour, pen and corner size, and their position protocol. askParent
 * calls a slot by name on the handle's parent item through Qt's meta-object system, passing the
 * handle key and the proposed point. During a move, the returned point becomes the handle's new
 * position.
 */
#include "editing/iqcrophandle.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointF>

namespace {

const QColor handleColor = QColor(Qt::lightGray);

QPointF askParent(QGraphicsItem* handle, const char* slot, int position, const QPointF& proposed)
{
    QPointF answer(0, 0);
    // If the parent is not a QObject or the call fails, the answer stays (0,0).
    auto* parent = dynamic_cast<QObject*>(handle->parentItem());
    if (parent)
        QMetaObject::invokeMethod(parent, slot, Qt::AutoConnection, Q_RETURN_ARG(QPointF, answer),
                                  Q_ARG(int, position), Q_ARG(QPointF, proposed));
    return answer;
}

} // namespace

QColor cropHandleColor()
{
    return handleColor;
}

QPen cropHandlePen()
{
    QPen pen(handleColor, 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

int cropCornerSize()
{
    // Computed once per process: a ratio of 2 gives 16, and 1.5 gives int(21.33) = 21.
    static const int size = int(32 / qGuiApp->devicePixelRatio());
    return size;
}

bool isCropHandleMove(const QGraphicsItem* handle, QGraphicsItem::GraphicsItemChange change)
{
    return handle->scene()
        && (change == QGraphicsItem::ItemPositionChange || change == QGraphicsItem::ItemPositionHasChanged);
}

QVariant askCropItem(QGraphicsItem* handle, int position, QGraphicsItem::GraphicsItemChange change,
                     const QVariant& value, const char* movingSlot, const char* movedSlot)
{
    // ItemPositionChange goes to the moving slot, whose answer Qt uses as the position.
    // ItemPositionHasChanged goes to the moved slot, whose answer Qt ignores.
    const char* slot = change == QGraphicsItem::ItemPositionChange ? movingSlot : movedSlot;
    return askParent(handle, slot, position, value.toPointF());
}
