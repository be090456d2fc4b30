/*
 * Keeps one colour as hue, saturation and value fractions and turns pointer positions into it.
 * pick() maps a position to marker fractions with markerAt, writes them into the two components
 * the checked plane spans, then emits colorSelected and colorChanged. Every paint rebuilds the
 * plane with renderPlane and draws the marker ring over it. The HSV setters clamp their input and
 * emit colorChanged, while setCheckedColor only repaints.
 */
#include "widgets/qcolorsquare.h"

#include <QMouseEvent>
#include <QPainter>

QColorSquare::QColorSquare(QWidget* parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("border:1px; border-style:solid;border-color:black;"));
}

QColor QColorSquare::color() const
{
    return QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value), 1.0f);
}

void QColorSquare::setColor(const QColor& c)
{
    const QColor hsv = c.toHsv();
    // hsvHueF is -1 for a grey, so greys take hue 0 here. The marker follows saturation and value.
    m_hue = qMax(0.0f, hsv.hsvHueF());
    m_saturation = hsv.hsvSaturationF();
    m_value = hsv.valueF();
    markerX = m_saturation;
    markerY = m_value;
    update();
    // The colour passed in is emitted as it came, alpha included, not the one rebuilt from HSV.
    emit colorChanged(c);
}

void QColorSquare::setHue(double h)
{
    m_hue = qBound(0.0, h, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setSaturation(double s)
{
    m_saturation = qBound(0.0, s, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setValue(double v)
{
    m_value = qBound(0.0, v, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setCheckedColor(char checked)
{
    m_checkedColor = checked;
    update();
}

QImage QColorSquare::renderPlane(QSize size, char checked, const QColor& current)
{
    QImage image(size, QImage::Format_RGB32);
    const int w = size.width();
    const int h = size.height();
    const float hue = qMax(0.0f, current.hsvHueF());
    const float sat = current.hsvSaturationF();
    const float val = current.valueF();
    const float red = current.redF();
    const float green = current.greenF();
    const float blue = current.blueF();
    for (int j = 0; j < h; ++j) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        // Rows run down and columns run across, from 0 up to but not including 1: in a plane 200
        // pixels wide, column 100 gives x = 0.5.
        const float y = float(j) / h;
        for (int i = 0; i < w; ++i) {
            const float x = float(i) / w;
            QColor c;
            switch (checked) {
            case 'H': c = QColor::fromHsvF(hue, x, y); break;
            case 'S': c = QColor::fromHsvF(x, sat, y); break;
            case 'V': c = QColor::fromHsvF(x, y, val); break;
            case 'R': c = QColor::fromRgbF(red, x, y); break;
            case 'G': c = QColor::fromRgbF(x, green, y); break;
            case 'B': c = QColor::fromRgbF(x, y, blue); break;
            default: c = current; break;  // an unknown mode shows the colour itself
            }
            line[i] = c.rgb();
        }
    }
    return image;
}

QPointF QColorSquare::markerAt(QPoint pos, QSize size)
{
    const int w = qMax(1, size.width());
    const int h = qMax(1, size.height());
    // Positions are measured from the centre: width 200 and x = 50 give (50 - 100) / 200 + 0.5 =
    // 0.25. Drags outside the square clamp to the edge, and a zero size counts as 1 so nothing
    // divides by zero.
    const double x = double(pos.x() - w / 2) / w + 0.5;
    const double y = double(pos.y() - h / 2) / h + 0.5;
    return QPointF(qBound(0.0, x, 1.0), qBound(0.0, y, 1.0));
}

void QColorSquare::pick(QPoint pos)
{
    const QPointF m = markerAt(pos, size());
    markerX = m.x();
    markerY = m.y();
    // In the RGB planes the picked point is an RGB colour, which is converted back into the stored
    // HSV fractions.
    auto takeRgb = [this](const QColor& rgb) {
        // A grey has no hue: -1 marks it, as the RGB planes allow.
        m_hue = rgb.hsvHueF();
        m_saturation = rgb.hsvSaturationF();
        m_value = rgb.valueF();
    };
    // Read before any component changes, so the fixed RGB channel comes from the colour as it was.
    const QColor current = color();
    switch (m_checkedColor) {
    case 'H':
        m_saturation = markerX;
        m_value = markerY;
        break;
    case 'S':
        m_hue = markerX;
        m_value = markerY;
        break;
    case 'V':
        m_hue = markerX;
        m_saturation = markerY;
        break;
    case 'R': takeRgb(QColor::fromRgbF(current.redF(), float(markerX), float(markerY))); break;
    case 'G': takeRgb(QColor::fromRgbF(float(markerX), current.greenF(), float(markerY))); break;
    case 'B': takeRgb(QColor::fromRgbF(float(markerX), float(markerY), current.blueF())); break;
    default: break;
    }
    emit colorSelected(color());
    emit colorChanged(color());
    update();
}

void QColorSquare::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        mousePressed = true;
}

// Unless mouse tracking is on, move events arrive only while a button is held, so a drag picks
// continuously. A release picks too, so a plain click also selects.
void QColorSquare::mouseMoveEvent(QMouseEvent* event)
{
    pick(event->position().toPoint());
}

void QColorSquare::mouseReleaseEvent(QMouseEvent* event)
{
    pick(event->position().toPoint());
    mousePressed = false;
}

void QColorSquare::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    plane = renderPlane(size(), m_checkedColor, color());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawImage(QRect(1, 1, w, h), plane);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_value > 0.5 ? Qt::black : Qt::white, 1));
    p.drawEllipse(QRectF(w * markerX - 6, h * markerY - 6, 12, 12));
}
