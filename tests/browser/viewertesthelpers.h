/*
 * Helpers for viewer tests: a solid pixmap of a given size and colour, a double rounded through
 * float precision, and a shown window whose whole area is one GraphicsImageViewer.
 */
#pragma once

#include "browser/graphicsimageviewer.h"

#include <QColor>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

inline std::unique_ptr<QPixmap> solidPixmap(int w, int h, QColor color = Qt::darkCyan)
{
    auto pixmap = std::make_unique<QPixmap>(w, h);
    pixmap->fill(color);
    return pixmap;
}

inline double asFloat(double x)
{
    // Rounds to the nearest float and back, so 0.1 comes out as 0.100000001490116 rather than 0.1.
    return double(float(x));
}

// A visible window holding one viewer whose viewport has the given logical size.
struct ViewerHost
{
    explicit ViewerHost(QSize viewport = QSize(800, 600))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        viewer = new GraphicsImageViewer(&window);
        layout->addWidget(viewer);
        window.resize(viewport);
        window.show();
        // A failed check here only returns from the constructor, leaving the window unexposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    GraphicsImageViewer *viewer = nullptr;
};
