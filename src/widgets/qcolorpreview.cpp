/*
 * Stores the swatch's colour, background brush, alpha mode and second colour, and each setter
 * requests a repaint. The paint step fills the widget with the current colour alone, with no
 * outline, starting one pixel in from the top-left.
 */
#include "widgets/qcolorpreview.h"

#include <QPainter>
#include <QPixmap>

QColorPreview::QColorPreview(QWidget* parent) : QWidget(parent), m_background(Qt::darkGray, Qt::DiagCrossPattern)
{
    // The checker texture is optional: without the image the pattern stays.
    const QPixmap texture(QStringLiteral(":/images/alphaback.png"));
    if (!texture.isNull())
        m_background.setTexture(texture);
}

void QColorPreview::setBackground(const QBrush& background)
{
    m_background = background;
    update();
}

void QColorPreview::setAlphaMode(Alpha_Mode mode)
{
    alpha_mode = mode;
    update();
}

void QColorPreview::setSecondColor(const QColor& color)
{
    secondColor = color;
    update();
}

QSize QColorPreview::sizeHint() const
{
    return QSize(24, 24);
}

void QColorPreview::setColor(const QColor& c)
{
    m_color = c;
    update();
}

void QColorPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawRect(QRect(1, 1, width(), height()));
}
