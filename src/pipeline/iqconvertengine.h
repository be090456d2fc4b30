#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

#include "pipeline/iqconvertsettings.h"

class QFont;
class QPainter;

// Fits width x height into the bound keeping the aspect ratio; enlarges as
// readily as it shrinks. A zero side leaves both unchanged.
void fitSizeInto(int& width, int& height, int boundWidth, int boundHeight);
// Like fitSizeInto, but the result covers the bound. Without enlarging, a size
// that would have to grow stays as it is.
void coverSizeInto(int& width, int& height, int boundWidth, int boundHeight, bool enlarge);
// The factor that brings a size within the bound (a hair under the exact one),
// or 1.0 when it already fits; the scaled sides go to the out parameters.
double fitScaleFactor(const QSize& size, const QRect& bound, int* scaledWidth = nullptr,
                      int* scaledHeight = nullptr);

// Applies one conversion settings record to images: rotation and mirroring,
// resize, border, text stamp, image stamp and output resolution.
class IQConvertEngine : public QObject
{
    Q_OBJECT

public:
    explicit IQConvertEngine(IQConvertSettings* settings);
    ~IQConvertEngine() override;

    // The converted copy; the source is left alone. Null for a null source.
    QImage convert(const QImage& image);
    // The same for an image decoded smaller than its source: the output gets
    // the size a source of sourceSize would give. A source handed over by
    // std::move that needs no turn or scale becomes the result without a copy.
    QImage convert(QImage image, const QSize& sourceSize);
    // Asked between the steps of a conversion and between bands of a turn:
    // once it says yes, convert() gives up and returns a null image.
    void setStopCheck(std::function<bool()> stopped);

    // The size the resize module asks for, before the enlarge rule; each
    // side of a picture at least one pixel.
    static QSize resizedSize(int width, int height, const IQConvertSettings* settings);
    // The size convert() gives a source of this size.
    static QSize outputSize(int width, int height, const IQConvertSettings* settings);
    // Whether the turn and mirrors of these settings move any pixel; when they
    // do not and the size stays, convert() hands the picture on as it is.
    static bool movesPixels(const IQConvertSettings* settings);

    void drawBorder(QPainter* painter, QImage& image);
    void drawTextStamp(QPainter* painter, QImage& image);
    void drawImageStamp(QPainter* painter, QImage& image);
    static void fitTextToWidth(QPainter* painter, const QRect& area, int targetWidth,
                               const QString& text, QFont& font);
    QImage scaledStamp(int width, int height, const QImage& stamp) const;

    // Pure geometry, shared with the preview and testable without painting.

    // Rotation by a multiple of 90 degrees and mirroring as exact pixel
    // permutations, then one smooth scale to size. Other angles count as 0.
    // Given more than one thread, the turn and mirror of a 32-bit image, and the
    // premultiplying before a straight-alpha image is scaled, run on that many
    // into recycled memory, with the same result. A stop check, when given, is
    // asked between steps and bands; once it says yes the result is null.
    static QImage transformImage(const QImage& image, double angle, bool flipHorizontal,
                                 bool flipVertical, const QSize& size, int threads = 1,
                                 const std::function<bool()>& stopped = {});
    // The size after the rotation (when rotate) and the resize (when resize).
    static QSize stagedSize(int width, int height, const IQConvertSettings* settings, bool rotate,
                            bool resize);
    // Top-left corner of a box placed by a position code (0-7, others as 0).
    static QPoint placeBox(int position, const QSize& image, const QSize& box,
                           const QPoint& custom);
    // The integer centre a placed box is rotated about.
    static QPoint boxCentre(const QRect& box);
    // The rectangles a border of this width covers, without overlaps; a border
    // of at least half the shorter side covers the whole image.
    static QList<QRect> borderRects(const QSize& image, int borderWidth);
    static QSize scaledStampSize(const IQConvertSettings* settings, const QSize& image,
                                 const QSize& stamp);
    // The stamp made translucent by opacity (0-255), ready to draw.
    static QImage preparedStamp(const QImage& scaled, int opacity);
    // Dots per metre for a resolution in dots per inch.
    static int dotsPerMeter(int dotsPerInch);
    // The resolution these settings give every output, in dots per metre;
    // 0 when the picture keeps its own.
    static int outputDotsPerMeter(const IQConvertSettings* settings);
    // Whether the border, text or stamp of these settings draws anything on
    // an image of this size.
    static bool hasOverlays(const IQConvertSettings* settings, const QSize& image);
    // QPainter cannot draw on palette, 1-bit, grey or alpha-only images, or
    // would lose the overlay's colour there: those become 32-bit first.
    static bool isPaintable(QImage::Format format);
    static QImage paintable(const QImage& image);
    // Qt's smooth scale, in a format it keeps the picture's colours and
    // alpha in: a palette or 1-bit picture is scaled in full colour, a
    // 16-bit one with straight alpha premultiplied here (Qt 6.4 squares its
    // alpha when it premultiplies it).
    static QImage scaledSmoothly(const QImage& image, const QSize& size);
    // Whether Qt's own smooth scale of a picture in this format loses its
    // colours or alpha.
    static bool misscaledByQt(QImage::Format format);

protected:
    const std::function<bool()>& stopCheck() const { return stopped; }
    // Draws a prepared stamp where the settings place it, turned about its centre.
    void paintStamp(QPainter* painter, const QImage& image, const QImage& prepared) const;

    IQConvertSettings* settings;
    // The translucent stamp prepared for the last stamped image; prepared
    // again whenever the wanted size, the opacity or the picture changes.
    QImage stampPixmap;

private:
    // The border, text and stamp painted on the picture, made paintable first.
    QImage withOverlays(QImage image);

    QSize stampSize;
    int stampOpacity = -1;
    qint64 stampKey = 0;
    std::function<bool()> stopped;
};
