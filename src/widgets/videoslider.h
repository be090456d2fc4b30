#pragma once

#include <QSlider>

// The animation position bar: a left press or drag puts the value under the
// pointer at once and reports it with sliderMovedX.
class VideoSlider : public QSlider
{
    Q_OBJECT

public:
    explicit VideoSlider(QWidget* parent = nullptr);

    void jumpToPosition(const QPoint& pos);
    void setValueSilently(int value);

    // The value under a pointer position (truncating integer arithmetic).
    static int valueAt(Qt::Orientation orientation, int minimum, int maximum, QSize size, QPoint pos);

signals:
    void sliderMovedX(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
