#pragma once

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>

// A main window without the system's title bar and frame that can still be
// resized from its edges, dragged by title bars of its own, maximised and
// minimised. On X11 the window manager does the moving and resizing
// (startSystemMove / startSystemResize); without one we move and resize by hand.
class IQFramelessWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit IQFramelessWindow(QWidget* parent = nullptr);
    ~IQFramelessWindow() override;

    void setNativeResizing(bool nativeResizing);
    bool isNativeResizing() const { return nativeResizing; }
    void setResizeBandWidth(int width);
    int resizeBandWidth() const { return bandWidth; }

    void addCaptionWidget(QWidget* titleBar);
    void addCaptionChild(QWidget* widget);

    // The margins the window's user sees: the extra frame of a maximised window
    // is hidden from them.
    void setContentsMargins(const QMargins& margins);
    void setContentsMargins(int left, int top, int right, int bottom);
    QMargins contentsMargins() const;
    void getContentsMargins(int* left, int* top, int* right, int* bottom) const;
    QRect contentsRect() const;

    // The extra margins applied while maximised (always 0 on X11, where a
    // maximised frameless window fits the work area exactly).
    QMargins maximizedFrameMargins() const { return maximizedFrame; }

public slots:
    void showFullScreen();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

    // The standard frame offsets of the platform (see maximizedFrameFrom).
    virtual QMargins platformFrameOffsets() const;

private:
    void watchWindowHandle();
    bool handleWindowMouse(QEvent* event);
    int hitCodeAt(QPointF windowPos) const;
    bool captionAt(QPointF globalPos) const;
    bool scrollBarAt(QPoint windowPos) const;
    void setResizeCursor(int code);
    void resetDrag();
    void applyMaximizedFrame(bool maximized);

    QList<QPointer<QWidget>> captionWidgets;
    QList<QWidget*> captionChildren;
    int bandWidth = 8;
    QMargins userMargins;
    QMargins maximizedFrame;
    bool maximizedApplied = false;
    bool nativeResizing = true;

    // Linux pointer handling.
    QPointer<QWindow> watchedWindow;
    bool cursorOverridden = false;
    bool captionPressed = false;
    bool movingByHand = false;
    bool resizingByHand = false;
    Qt::Edges resizeEdges;
    QPoint pressGlobal;     // logical global position of the press
    QPoint pressOffset;     // press position relative to the window's top-left
    QRect resizeStart;      // geometry when the manual resize began
};
