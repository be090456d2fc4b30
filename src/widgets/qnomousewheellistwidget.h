#pragma once

#include <QListWidget>

// A list widget that ignores the mouse wheel, so the wheel scrolls the panel around
// it instead of changing its value.
class QNoMouseWheelListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit QNoMouseWheelListWidget(QWidget* parent = nullptr);
    ~QNoMouseWheelListWidget() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
