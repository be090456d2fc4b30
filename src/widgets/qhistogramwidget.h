#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

// The brightness distribution of an image as 256 light bars on a dark
// background, each bar's height relative to the fullest bin.
class QHistogramWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QHistogramWidget(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    void setBackgroundColor(const QColor& color);

    // 256 bins normalised so the fullest is 1.0; pixels with alpha below 128
    // are not counted. Works on any format (converted to ARGB32 first).
    static QList<double> computeHistogram(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<double> bins;
    QColor backgroundColor;
};
