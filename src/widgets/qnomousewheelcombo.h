#pragma once

#include <QComboBox>

// A combo box that ignores the mouse wheel, so the wheel scrolls the panel around
// it instead of changing its value.
class QNoMouseWheelCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit QNoMouseWheelCombo(QWidget* parent = nullptr);
    ~QNoMouseWheelCombo() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
