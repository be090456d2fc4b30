#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

// A two-dimensional colour field: holds one colour as hue, saturation and
// value, draws the plane that two components span while the third stays
// fixed, and lets the user pick a point in it.
class QColorSquare : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(double hue READ hue WRITE setHue)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation)
    Q_PROPERTY(double value READ value WRITE setValue)

public:
    explicit QColorSquare(QWidget* parent = nullptr);

    QColor color() const;
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double value() const { return m_value; }
    char checkedColor() const { return m_checkedColor; }
    // The marker's place as fractions of the width and height (0, 0 = top-left).
    QPointF marker() const { return QPointF(markerX, markerY); }

    // The colour field for a widget of the given size; `current` is the colour
    // whose fixed component the plane keeps.
    static QImage renderPlane(QSize size, char checked, const QColor& current);
    // The marker fractions for a pointer position, clamped to the square.
    static QPointF markerAt(QPoint pos, QSize size);

public slots:
    void setColor(const QColor& c);
    void setHue(double h);
    void setSaturation(double s);
    void setValue(double v);
    void setCheckedColor(char checked);

signals:
    void colorChanged(const QColor& color);
    void colorSelected(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pick(QPoint pos);

    double m_hue = 0.0;
    double m_saturation = 0.0;
    double m_value = 0.0;
    double markerX = 0.0;
    double markerY = 0.0;
    QImage plane;
    char m_checkedColor = 'H';
    bool mousePressed = false;
};
