#pragma once

#include <QDialog>

class QPropertyAnimation;

// A short message over a window: fades in over 200 ms, stays for its
// duration, fades out over 1000 ms, then hides (and deletes itself if asked).
class QToast : public QDialog
{
    Q_OBJECT

public:
    explicit QToast(QWidget* parent = nullptr);
    ~QToast() override;

    void setContentWidget(QWidget* widget);
    void setDuration(int ms);
    void setAnimatedHide(bool animated);
    void setDeleteOnHide(bool deleteOnHide);
    // Fractions of the reference size for the toast's centre; a negative value
    // leaves that coordinate unset, values above 1 become 1.
    void setPosition(double x, double y);
    void setCenterPosition();
    void hideAfter(int ms);

    // Where a toast of the given size is placed for a reference size; a null
    // point when either coordinate is unset.
    static QPoint placement(QSize reference, QSize toast, double x, double y);

    static void showText(const QString& text, int durationMs, double x, double y, QWidget* parent);

public slots:
    void StartShowAnimation();
    void StartHideAnimation();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initWindow();
    void initAnimations();
    void moveToPosition();
    QSize referenceSize() const;

    QWidget* contentWidget = nullptr;
    double positionX = -1.0;
    double positionY = -1.0;
    int duration = -1;
    bool animatedHide = true;
    bool deleteOnHide = false;
    QPropertyAnimation* fadeOutAnimation = nullptr;
    QPropertyAnimation* fadeInAnimation = nullptr;
};
