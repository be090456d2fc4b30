/*
 * Wraps a generated colour editor in a frameless popup. Edits are forwarded at once as
 * colorChanged, showAt places the popup at a point pulled back onto the pointer's screen, and
 * closing emits colorSelected with the editor's current colour.
 */
#include "widgets/qpopupcolorwidget.h"

#include "ui_QPopupColorWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

QPopupColorWidget::QPopupColorWidget(QWidget* parent) : QWidget(parent), ui(new Ui::QPopupColorWidget)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    connect(ui->colorWidget, &QColorWidget::colorChanged, this, &QPopupColorWidget::colorChanged,
            Qt::DirectConnection);
    ui->colorWidget->setMinimumWidth(200);
    ui->colorWidget->setMaximumWidth(220);
}

QPopupColorWidget::~QPopupColorWidget()
{
    delete ui;
}

void QPopupColorWidget::setColor(const QColor& color)
{
    ui->colorWidget->setColor(color);
}

void QPopupColorWidget::showAt(const QPoint& pos)
{
    setGeometry(QRect(pos, size()));
    show();
}

QRect QPopupColorWidget::keptOnScreen(QRect geom, const QRect& screen, const QPoint& cursor)
{
    // For example, with the screen's bottom at 1079 and a 300-px popup at y 900, the popup's
    // bottom moves to the pointer's y, so it opens above the pointer.
    if (geom.bottom() > screen.bottom())
        geom.moveBottom(cursor.y());
    if (geom.right() > screen.right())
        geom.moveRight(screen.right());
    return geom;
}

void QPopupColorWidget::setGeometry(const QRect& geom)
{
    const QPoint cursor = QCursor::pos();
    // Falls back to the primary screen; with no screen at all, the geometry is used unchanged.
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QWidget::setGeometry(screen ? keptOnScreen(geom, screen->geometry(), cursor) : geom);
}

void QPopupColorWidget::mousePressEvent(QMouseEvent* event)
{
    // The base handler closes a popup pressed outside its rectangle, which runs closeEvent; hide()
    // also dismisses it on a press on its own frame.
    QWidget::mousePressEvent(event);
    hide();
}

void QPopupColorWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::black);
    p.setPen(QPen(Qt::darkGray, 2));
    p.drawRect(rect());
}

void QPopupColorWidget::closeEvent(QCloseEvent* event)
{
    emit colorSelected(ui->colorWidget->color());
    QWidget::closeEvent(event);
}
