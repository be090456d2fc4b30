#pragma once

#include <QSlider>

// A slider that ignores the mouse wheel, so the wheel scrolls the panel around
// it instead of changing its value.
class QNoMouseWheelSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QNoMouseWheelSlider(QWidget* parent = nullptr);
    ~QNoMouseWheelSlider() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
