#pragma once

#include <QFontComboBox>

// A font combo box that ignores the mouse wheel, so the wheel scrolls the panel around
// it instead of changing its value.
class QNoMouseWheelFontCombo : public QFontComboBox
{
    Q_OBJECT

public:
    explicit QNoMouseWheelFontCombo(QWidget* parent = nullptr);
    ~QNoMouseWheelFontCombo() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
