#pragma once

// Our icon generator: every icon and style-sheet image of the program is drawn
// here with QPainter and written as a PNG (or, for a .svg path, an SVG) under
// resources/. Each area of the program registers its icons from a source file
// of its own with IQ_ICON.

#include <QColor>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace icongen {

// One palette for every icon, so they look like one family on the dark style.
namespace colors {
const QColor foreground(0xdd, 0xdd, 0xdd);  // light strokes on dark backgrounds
const QColor muted(0x9a, 0x9a, 0x9a);       // disabled / secondary
const QColor accent(0x2f, 0x8f, 0xff);      // selection, checked states
const QColor background(0x22, 0x22, 0x22);  // window background
const QColor danger(0xe0, 0x4a, 0x3f);      // errors, delete
} // namespace colors

struct Icon
{
    QString path;  // relative to resources/, e.g. "gx/icon/play.png"
    QSize size;    // pixel size of the PNG
    std::function<void(QPainter&, const QSizeF&)> draw;  // painter is antialiased, origin top-left
};

std::vector<Icon>& registry();

struct Registrar
{
    Registrar(const QString& path, QSize size, std::function<void(QPainter&, const QSizeF&)> draw)
    {
        registry().push_back({path, size, std::move(draw)});
    }
};

// A pen of the family's stroke width for an icon of the given size.
QPen strokePen(const QColor& color, const QSizeF& size, qreal widthAt24 = 2.0);

// The placeholder picture of a 128-pixel thumbnail icon: a dark rounded frame
// with hills and a sun. Returns the frame, for what an icon draws over it.
QRectF drawPictureFrame(QPainter& p, const QSizeF& size, const QColor& outline, const QColor& hills);

} // namespace icongen

#define IQ_ICON_CONCAT2(a, b) a##b
#define IQ_ICON_CONCAT(a, b) IQ_ICON_CONCAT2(a, b)
// IQ_ICON("gx/icon/play.png", QSize(24, 24), [](QPainter& p, const QSizeF& s) { ... });
#define IQ_ICON(path, size, ...) \
    static const icongen::Registrar IQ_ICON_CONCAT(iqIcon_, __LINE__)(QStringLiteral(path), size, __VA_ARGS__)
