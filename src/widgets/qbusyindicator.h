#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// A spinning busy sign: twelve capsules like clock marks, one opaque and the
// others fading behind it, stepping round by 30 degrees on each timer tick.
class QBusyIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    // Capsule shape for an indicator whose shorter side is s pixels.
    struct Capsules
    {
        int outer;   // distance of the capsule's far end from the centre
        int inner;   // distance of its near end
        int length;  // outer - inner
        int width;
        int radius;
        QRect rect() const { return QRect(int(-width * 0.5), -outer, width, length); }
    };
    static Capsules capsules(int s);
    // Opacity of capsule i (0 = the leading one) of twelve.
    static double capsuleAlpha(int i);

    explicit QBusyIndicator(QWidget* parent = nullptr);

    int animationDelay() const { return delay; }
    bool isDisplayedWhenStopped() const;
    QColor color() const { return m_color; }
    int currentAngle() const { return angle; }
    bool isSpinning() const;

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(const QColor& color);

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int angle = 0;
    int timerId = -1;
    int delay = 40;
    bool displayedWhenStopped = false;
    QColor m_color = Qt::black;
};
