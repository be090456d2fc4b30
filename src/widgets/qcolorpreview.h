/*
 * Declares the swatch widget with colour, background brush and alpha mode exposed as Qt
 * properties. The alpha mode is registered through Q_ENUM, so its value names are known to the
 * meta-object system. colorChanged is declared as the notify signal of the colour property.
 */
#pragma once

#include <QBrush>
#include <QColor>
#include <QWidget>

// The colour swatch of the colour picker.
class QColorPreview : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QBrush background READ background WRITE setBackground)
    Q_PROPERTY(Alpha_Mode alpha_mode READ alphaMode WRITE setAlphaMode)

public:
    enum Alpha_Mode { NoAlpha = 0, SplitAlpha = 1 };
    Q_ENUM(Alpha_Mode)

    explicit QColorPreview(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    QBrush background() const { return m_background; }
    void setBackground(const QBrush& background);
    Alpha_Mode alphaMode() const { return alpha_mode; }
    void setAlphaMode(Alpha_Mode mode);
    void setSecondColor(const QColor& color);

    QSize sizeHint() const override;

public slots:
    void setColor(const QColor& c);

signals:
    void colorChanged(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Red until a colour is set.
    QColor m_color = Qt::red;
    QBrush m_background;
    Alpha_Mode alpha_mode = NoAlpha;
    QColor secondColor = Qt::blue;
};
