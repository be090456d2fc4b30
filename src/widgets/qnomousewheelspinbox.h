#pragma once

#include <QSpinBox>

// A spin box that ignores the mouse wheel, so the wheel scrolls the panel around
// it instead of changing its value.
class QNoMouseWheelSpinbox : public QSpinBox
{
    Q_OBJECT

public:
    explicit QNoMouseWheelSpinbox(QWidget* parent = nullptr);
    ~QNoMouseWheelSpinbox() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
