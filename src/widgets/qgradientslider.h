#pragma once

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QSlider>

// A slider whose groove is a colour gradient: the colour picker's hue bar.
class QGradientSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QBrush background READ background WRITE setBackground)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors)
    Q_PROPERTY(QLinearGradient gradient READ gradient WRITE setGradient)
    Q_PROPERTY(QColor firstColor READ firstColor WRITE setFirstColor)
    Q_PROPERTY(QColor lastColor READ lastColor WRITE setLastColor)

public:
    explicit QGradientSlider(QWidget* parent = nullptr);

    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor>& colors);
    QBrush background() const { return m_background; }
    void setBackground(const QBrush& background);
    QLinearGradient gradient() const;
    void setGradient(const QLinearGradient& gradient);
    QColor firstColor() const;
    void setFirstColor(const QColor& color);
    QColor lastColor() const;
    void setLastColor(const QColor& color);

    // The handle's top row offset t for a vertical slider of height h at
    // fraction f of the range (the maximum at the top).
    static int verticalHandleTop(double f, int h);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double fraction() const;

    QList<QColor> m_colors;
    QBrush m_background;
};
