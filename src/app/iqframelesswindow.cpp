/*
 * Implements a QMainWindow without the system frame that still resizes from its edges, moves by
 * its caption widgets and maximises. On Windows, nativeEvent reshapes the client area and answers
 * hit tests with resize or caption codes, leaving the system to do the dragging. Elsewhere, an
 * event filter on the window's QWindow sees the mouse first. A press in the resize band starts a
 * system resize, falling back to a manual one. A press on a caption that then moves past the drag
 * distance starts a system move or a manual one. The drag flags, the overridden cursor and the
 * extra margins of a maximised window are shared between these paths, and resetDrag clears the
 * flags on release, focus loss and state changes.
 */
#include "app/iqframelesswindow.h"

#include "app/framelesslogic.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#include <dwmapi.h>
#endif

using namespace FramelessLogic;

IQFramelessWindow::IQFramelessWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    // This runs the full resizing setup from the start: it adds the maximize button hint and, on
    // Windows, sets the frame styles.
    setNativeResizing(true);
}

IQFramelessWindow::~IQFramelessWindow()
{
    if (cursorOverridden)
        QGuiApplication::restoreOverrideCursor();
}

void IQFramelessWindow::setNativeResizing(bool resizing)
{
    const bool wasVisible = isVisible();
    nativeResizing = resizing;
    if (resizing)
        setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    else
        setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
#ifdef Q_OS_WIN
    HWND hwnd = reinterpret_cast<HWND>(winId());
    LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    // With resizing on, the frame and caption styles are set so Windows treats the window as
    // resizable and maximisable. WM_NCCALCSIZE below still turns the area they would draw into
    // client area.
    if (resizing)
        style |= WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CAPTION;
    else
        style &= ~(WS_MAXIMIZEBOX | WS_CAPTION);
    SetWindowLongW(hwnd, GWL_STYLE, style);
    // This extends the DWM frame one pixel into the client area on each side.
    const MARGINS shadow = {1, 1, 1, 1};
    DwmExtendFrameIntoClientArea(hwnd, &shadow);
#endif
    // Turning resizing off also drops any resize cursor that is still overridden.
    if (!resizing)
        setResizeCursor(HitNone);
    // Changing the window flags hides the window.
    if (wasVisible)
        setVisible(true);
}

void IQFramelessWindow::setResizeBandWidth(int width)
{
    // The band is at least one pixel wide, so setResizeBandWidth(0) or setResizeBandWidth(-3) both
    // give 1.
    bandWidth = qMax(width, 1);
}

void IQFramelessWindow::addCaptionWidget(QWidget* titleBar)
{
    // A null title bar is ignored. QPointer turns a deleted title bar into null rather than
    // leaving it dangling.
    if (titleBar)
        captionWidgets.append(QPointer<QWidget>(titleBar));
}

void IQFramelessWindow::addCaptionChild(QWidget* widget)
{
    // A null widget or one already in the list is ignored.
    if (widget && !captionChildren.contains(widget))
        captionChildren.append(widget);
}

void IQFramelessWindow::setContentsMargins(const QMargins& margins)
{
    // The base class holds the user's margins plus the maximised frame. For example, user margins
    // of 4 and a frame of 8 give 12 on the base class, while contentsMargins() still reports 4.
    QMainWindow::setContentsMargins(margins + maximizedFrame);
    userMargins = margins;
}

void IQFramelessWindow::setContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(QMargins(left, top, right, bottom));
}

QMargins IQFramelessWindow::contentsMargins() const
{
    // maximizedFrame is empty unless the maximised margins are applied, so this equals the base
    // margins in the normal state.
    return QMainWindow::contentsMargins() - maximizedFrame;
}

void IQFramelessWindow::getContentsMargins(int* left, int* top, int* right, int* bottom) const
{
    QMargins margins = QMainWindow::contentsMargins();
    // The frame is subtracted only while the window reports itself maximised.
    if (isMaximized())
        margins -= maximizedFrame;
    *left = margins.left();
    *top = margins.top();
    *right = margins.right();
    *bottom = margins.bottom();
}

QRect IQFramelessWindow::contentsRect() const
{
    // The rect keeps its size and is only shifted up and left by the frame's left and top margins.
    return QMainWindow::contentsRect().translated(-maximizedFrame.left(), -maximizedFrame.top());
}

void IQFramelessWindow::showFullScreen()
{
    // Full screen needs no maximised frame, so the base margins go back to the user's alone.
    if (isMaximized()) {
        QMainWindow::setContentsMargins(userMargins);
        maximizedFrame = QMargins();
    }
    QMainWindow::showFullScreen();
}

QMargins IQFramelessWindow::platformFrameOffsets() const
{
#ifdef Q_OS_WIN
    RECT frame = {0, 0, 0, 0};
    // Adjusting an empty rect leaves the frame offsets of a standard overlapped window: left and
    // top come out negative, right and bottom positive.
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    return QMargins(frame.left, frame.top, frame.right, frame.bottom);
#else
    return QMargins();
#endif
}

void IQFramelessWindow::applyMaximizedFrame(bool maximized)
{
    if (maximized) {
        // The ratio of the native window is preferred, and the widget's own ratio is used before a
        // QWindow exists.
        const qreal ratio = windowHandle() ? windowHandle()->devicePixelRatio() : devicePixelRatioF();
        maximizedFrame = maximizedFrameFrom(platformFrameOffsets(), ratio);
        QMainWindow::setContentsMargins(userMargins + maximizedFrame);
        maximizedApplied = true;
    } else if (maximizedApplied) {
        QMainWindow::setContentsMargins(userMargins);
        maximizedApplied = false;
        maximizedFrame = QMargins();
    }
}

void IQFramelessWindow::changeEvent(QEvent* event)
{
#ifndef Q_OS_WIN
    // Stands in for WM_GETMINMAXINFO, which X11 has no equivalent of.
    if (event->type() == QEvent::WindowStateChange) {
        applyMaximizedFrame(isMaximized());
        // A state change ends any drag in progress and the resize cursor with it.
        resetDrag();
        setResizeCursor(HitNone);
    }
#endif
    QMainWindow::changeEvent(event);
}

bool IQFramelessWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WinIdChange:
    case QEvent::Show:
        // The QWindow can be created or replaced on show or on a new native id, and the filter has
        // to follow it.
        watchWindowHandle();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void IQFramelessWindow::watchWindowHandle()
{
#ifndef Q_OS_WIN
    QWindow* handle = windowHandle();
    // This returns early so the same handle never gets the filter twice. The old window's filter
    // is removed before the new one is installed.
    if (handle == watchedWindow)
        return;
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
    watchedWindow = handle;
    // A filter on the QWindow sees the mouse before any child widget does, as
    // the system's hit test does: the band takes precedence over the buttons.
    if (handle)
        handle->installEventFilter(this);
#endif
}

bool IQFramelessWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only events of the watched QWindow are handled here, and any that handleWindowMouse takes
    // are consumed.
    if (watched == watchedWindow && handleWindowMouse(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

int IQFramelessWindow::hitCodeAt(QPointF windowPos) const
{
    // A maximised or full-screen window, or one with resizing off, never has a resize band.
    if (!nativeResizing || isMaximized() || isFullScreen())
        return HitNone;
    // Positions and sizes are scaled to device pixels. At a ratio of 1.5, the point (10, 20)
    // becomes (15, 30) and a width of 800 becomes 1200.
    const qreal ratio = windowHandle() ? windowHandle()->devicePixelRatio() : 1.0;
    const QPoint p(int(windowPos.x() * ratio), int(windowPos.y() * ratio));
    const int right = int(width() * ratio);
    const int bottom = int(height() * ratio);
    // A dimension whose minimum equals its maximum cannot change, so canW or canH is false for it.
    const bool canW = minimumWidth() != maximumWidth();
    const bool canH = minimumHeight() != maximumHeight();
    const int code = resizeHitCode(0, 0, right, bottom, p, bandWidth, canW, canH);
    // Our scroll bars are as thick as the band: one along the window's edge would
    // lie wholly inside it and could never be dragged. The rest of the edge still
    // resizes.
    if (code != HitNone && scrollBarAt(windowPos.toPoint()))
        return HitNone;
    return code;
}

bool IQFramelessWindow::scrollBarAt(QPoint windowPos) const
{
    // The loop walks up from the deepest child under the point to the window, stopping early at
    // the first scroll bar it meets.
    for (QWidget* widget = childAt(windowPos); widget && widget != this; widget = widget->parentWidget()) {
        if (qobject_cast<QScrollBar*>(widget))
            return true;
    }
    return false;
}

bool IQFramelessWindow::captionAt(QPointF globalPos) const
{
    if (captionWidgets.isEmpty())
        return false;
    // With no caption widgets registered, no point is a caption.
    return isCaptionAt(captionWidgets, captionChildren, globalPos.toPoint());
}

void IQFramelessWindow::setResizeCursor(int code)
{
    // cursorOverridden keeps this window's entries on the application's override stack to one.
    // Later shapes replace that entry, and HitNone pops it only if it was pushed here.
    if (code == HitNone) {
        if (cursorOverridden) {
            QGuiApplication::restoreOverrideCursor();
            cursorOverridden = false;
        }
        return;
    }
    const Qt::CursorShape shape = cursorFor(code);
    if (cursorOverridden)
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    else
        QGuiApplication::setOverrideCursor(QCursor(shape));
    cursorOverridden = true;
}

void IQFramelessWindow::resetDrag()
{
    captionPressed = false;
    movingByHand = false;
    resizingByHand = false;
    resizeEdges = {};
}

bool IQFramelessWindow::handleWindowMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (resizingByHand) {
            // A manual resize computes the new geometry from the start geometry and the pointer's
            // offset from the press, within the minimum and maximum sizes.
            setGeometry(resizedGeometry(resizeStart, resizeEdges, global - pressGlobal, minimumSize(),
                                        maximumSize()));
            return true;
        }
        if (movingByHand) {
            // Subtracting pressOffset keeps the point that was grabbed under the pointer.
            move(global - pressOffset);
            return true;
        }
        if (captionPressed && (mouse->buttons() & Qt::LeftButton)) {
            // Below the drag distance the move still reaches the children. With a distance of 10,
            // a move of 3 by 4 (Manhattan length 7) does not start a drag yet.
            if ((global - pressGlobal).manhattanLength() < QApplication::startDragDistance())
                return false;
            captionPressed = false;
            // Starting the move only now keeps double clicks on the caption working:
            // a window manager grab taken at the press would swallow them.
            if (windowHandle() && windowHandle()->startSystemMove())
                return true;
            // A manual drag from a maximised window first restores it. Because the width changes,
            // the horizontal grab offset is recomputed from the old and new widths.
            if (isMaximized()) {
                const int maximizedWidth = width();
                showNormal();
                pressOffset.setX(restoredPressX(pressOffset.x(), maximizedWidth, width()));
            }
            movingByHand = true;
            move(global - pressOffset);
            return true;
        }
        // Moving with no button held only updates the resize cursor for the point.
        if (mouse->buttons() == Qt::NoButton)
            setResizeCursor(hitCodeAt(mouse->position()));
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const int code = hitCodeAt(mouse->position());
        const QPoint global = mouse->globalPosition().toPoint();
        if (code != HitNone) {
            // The system resize is tried first; the manual resize runs only when it is unavailable
            // or refused.
            if (windowHandle() && windowHandle()->startSystemResize(edgesFor(code)))
                return true;
            resizingByHand = true;
            resizeEdges = edgesFor(code);
            resizeStart = geometry();
            pressGlobal = global;
            // The press is consumed so that a widget under the band never sees it.
            return true;
        }
        // A caption press is recorded but not consumed, so buttons on the title bar still get it.
        // The move starts on a later MouseMove.
        if (captionAt(mouse->globalPosition())) {
            captionPressed = true;
            pressGlobal = global;
            pressOffset = global - frameGeometry().topLeft();
        }
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A double click toggles maximisation only on a caption, and only while resizing is
        // enabled.
        if (mouse->button() != Qt::LeftButton || !nativeResizing || !captionAt(mouse->globalPosition()))
            return false;
        resetDrag();
        if (isMaximized())
            showNormal();
        else
            showMaximized();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // A release is consumed only if it ends a manual move or resize.
        const bool wasHandling = resizingByHand || movingByHand;
        resetDrag();
        return wasHandling;
    }
    case QEvent::FocusOut:
        // The window manager holds the pointer during a system move, so the
        // release may never reach us.
        resetDrag();
        return false;
    case QEvent::Leave:
        // During a manual resize the pointer can run ahead of the window's edge, so leaving must
        // not drop the cursor.
        if (!resizingByHand)
            setResizeCursor(HitNone);
        return false;
    default:
        return false;
    }
}

bool IQFramelessWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
#ifdef Q_OS_WIN
    // Only generic Windows messages are handled; other types report them as unhandled.
    if (eventType != "windows_generic_MSG")
        return false;
    MSG* msg = static_cast<MSG*>(message);
    switch (msg->message) {
    case WM_NCCALCSIZE: {
        // The whole window is client area but for one row at the top.
        auto* rect = reinterpret_cast<RECT*>(msg->lParam);
        if (rect->top != 0)
            rect->top -= 1;
        *result = WVR_REDRAW;
        return true;
    }
    case WM_NCHITTEST: {
        *result = 0;
        RECT window;
        GetWindowRect(msg->hwnd, &window);
        // lParam holds screen coordinates as signed 16-bit words. The casts to short keep negative
        // coordinates on monitors left of or above the primary one.
        const QPoint p(short(LOWORD(msg->lParam)), short(HIWORD(msg->lParam)));
        if (nativeResizing) {
            const bool canW = minimumWidth() != maximumWidth();
            const bool canH = minimumHeight() != maximumHeight();
            *result = resizeHitCode(window.left, window.top, window.right, window.bottom, p, bandWidth, canW,
                                    canH);
        }
        // A non-zero code means a resize band was hit, and such a code wins over a caption at the
        // same point.
        if (*result != 0)
            return true;
        if (captionWidgets.isEmpty())
            return false;
        // Caption widgets live in logical coordinates, so the physical point is converted with the
        // device pixel ratio before the test.
        if (isCaptionAt(captionWidgets, captionChildren, toLogical(p, devicePixelRatioF()))) {
            *result = HitCaption;
            return true;
        }
        return false;
    }
    case WM_GETMINMAXINFO:
        // This returns false so that default processing still fills the size limits; only the
        // margins follow IsZoomed.
        applyMaximizedFrame(IsZoomed(msg->hwnd));
        return false;
    default:
        return QMainWindow::nativeEvent(eventType, message, result);
    }
#else
    return QMainWindow::nativeEvent(eventType, message, result);
#endif
}
