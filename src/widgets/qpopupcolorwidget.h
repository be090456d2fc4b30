#pragma once

#include <QColor>
#include <QWidget>

QT_BEGIN_NAMESPACE
namespace Ui {
class QPopupColorWidget;
}
QT_END_NAMESPACE

// A colour editor in a frameless popup that stays on the screen under the
// pointer and reports the chosen colour when it closes.
class QPopupColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QPopupColorWidget(QWidget* parent = nullptr);
    ~QPopupColorWidget() override;

    void setColor(const QColor& color);

    // Moves geom up to the pointer when it would leave the screen at the
    // bottom, and left to the screen's edge when it would leave at the right.
    static QRect keptOnScreen(QRect geom, const QRect& screen, const QPoint& cursor);

public slots:
    void showAt(const QPoint& pos);
    void setGeometry(const QRect& geom);

signals:
    void colorChanged(const QColor& color);
    void colorSelected(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::QPopupColorWidget* ui;
};
