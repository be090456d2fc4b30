/*
 * Shows a widget as a transient overlay. An opacity effect starting at 0 keeps it invisible until
 * StartShowAnimation shows it and fades it in. showEvent moves it to its fractional position and,
 * when a duration is set, starts a timer that either fades it out or hides it at once. The
 * fade-out ends in hide, and hideEvent deletes the toast when deleteOnHide is set; showText builds
 * a text toast on this chain that deletes itself.
 */
#include "widgets/qtoast.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

QToast::QToast(QWidget* parent) : QDialog(parent)
{
    initWindow();
    initAnimations();
}

QToast::~QToast()
{
    // Detaching keeps the content out of the toast's own child deletion; deleteLater disposes of
    // it once control returns to the event loop.
    if (contentWidget) {
        contentWidget->setParent(nullptr);
        contentWidget->deleteLater();
    }
}

void QToast::initWindow()
{
    // With a parent the toast is a child drawn inside it, so its translucency
    // needs no compositing manager; without one it is a tool window.
    if (parentWidget())
        setWindowFlags(Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setAttribute(Qt::WA_TranslucentBackground);
}

void QToast::initAnimations()
{
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0.0);
    setGraphicsEffect(effect);

    fadeOutAnimation = new QPropertyAnimation(effect, "opacity", this);
    fadeOutAnimation->setEasingCurve(QEasingCurve::Linear);
    fadeOutAnimation->setDuration(1000);
    fadeOutAnimation->setEndValue(0.0);
    connect(fadeOutAnimation, &QPropertyAnimation::finished, this, &QWidget::hide);

    fadeInAnimation = new QPropertyAnimation(effect, "opacity", this);
    fadeInAnimation->setEasingCurve(QEasingCurve::Linear);
    fadeInAnimation->setDuration(200);
    fadeInAnimation->setEndValue(1.0);
}

void QToast::setContentWidget(QWidget* widget)
{
    // A null widget leaves the current content in place.
    if (!widget)
        return;
    if (contentWidget) {
        contentWidget->setParent(nullptr);
        contentWidget->deleteLater();
    }
    // A second content replaces the first in the same layout.
    delete layout();
    contentWidget = widget;
    // The old layout must be gone before QVBoxLayout(this) can install itself; deleting a layout
    // leaves its widgets alive.
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(widget);
}

void QToast::setDuration(int ms)
{
    duration = ms;
}

void QToast::setAnimatedHide(bool animated)
{
    animatedHide = animated;
}

void QToast::setDeleteOnHide(bool value)
{
    deleteOnHide = value;
}

void QToast::setPosition(double x, double y)
{
    // Any negative value becomes -1, meaning unset, and values above 1 are capped: (-0.3, 1.5)
    // gives (-1, 1).
    auto clampPosition = [](double v) { return v < 0.0 ? -1.0 : qMin(v, 1.0); };
    positionX = clampPosition(x);
    positionY = clampPosition(y);
}

void QToast::setCenterPosition()
{
    positionX = 0.5;
    positionY = 0.5;
}

void QToast::hideAfter(int ms)
{
    // Zero or negative delays schedule nothing; unlike the duration, this timer starts when the
    // call is made, not when the toast is shown.
    if (ms <= 0)
        return;
    if (animatedHide)
        QTimer::singleShot(ms, this, &QToast::StartHideAnimation);
    else
        QTimer::singleShot(ms, this, &QWidget::hide);
}

void QToast::StartShowAnimation()
{
    // Showing runs showEvent, which positions the toast and starts its duration timer before the
    // fade-in begins.
    setVisible(true);
    fadeInAnimation->start();
}

void QToast::StartHideAnimation()
{
    fadeOutAnimation->start();
}

QPoint QToast::placement(QSize reference, QSize toast, double x, double y)
{
    if (x < 0.0 || y < 0.0)
        return {};
    // Centres the toast on the fraction: a reference of 800×600 and a toast of 200×40 at (0.5,
    // 0.9) give (300, 520).
    return QPoint(int(reference.width() * x - toast.width() * 0.5),
                  int(reference.height() * y - toast.height() * 0.5));
}

QSize QToast::referenceSize() const
{
    // A child toast is placed in its parent's coordinates; a top-level one is placed against the
    // primary screen's size.
    if (parentWidget())
        return parentWidget()->size();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

void QToast::moveToPosition()
{
    if (positionX < 0.0 || positionY < 0.0)
        return;
    move(placement(referenceSize(), size(), positionX, positionY));
}

void QToast::showEvent(QShowEvent* event)
{
    moveToPosition();
    QDialog::showEvent(event);
    // A duration below 1 leaves the toast up until something else hides it.
    if (duration >= 1) {
        if (animatedHide)
            QTimer::singleShot(duration, this, &QToast::StartHideAnimation);
        else
            QTimer::singleShot(duration, this, &QWidget::hide);
    }
}

void QToast::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (deleteOnHide)
        deleteLater();
}

void QToast::showText(const QString& text, int durationMs, double x, double y, QWidget* parent)
{
    QFont font;
    font.setPixelSize(13);

    // The label has no parent until setContentWidget's layout reparents it to the toast.
    auto* label = new QLabel;
    label->setFrameStyle(QFrame::Panel);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setWordWrap(true);
    // Messages may name files: show them literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setStyleSheet(QStringLiteral(
        "background-color:rgba(89, 89, 89,128);border:1px solid rgb(0, 0, 0);border-radius:3px;color:white;"));

    auto* toast = new QToast(parent);
    const QFontMetrics metrics(font);
    const QRect br = metrics.boundingRect(QRect(0, 0, label->maximumWidth(), label->maximumHeight()),
                                          Qt::TextWordWrap | Qt::AlignCenter, text);
    // The size is the wrapped text's bounds within the label's maximum size, widened by one 'A'
    // and 10 px and made 10 px taller.
    toast->resize(br.width() + metrics.horizontalAdvance(QLatin1Char('A')) + 10, br.height() + 10);
    toast->setContentWidget(label);
    toast->setDuration(durationMs);
    toast->setDeleteOnHide(true);
    toast->setPosition(x, y);
    toast->StartShowAnimation();
}
