#pragma once

#include <QIcon>
#include <QImage>
#include <QRect>
#include <QRunnable>
#include <QSize>
#include <QString>
#include <QThread>

#include <atomic>

// A thumbnail job for one file of the editing screen's list, run on its
// thread pool: the picture that readImage gives, scaled into a box on a
// transparent background, or the error icon when the file cannot be decoded.
class IQFileThumbThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    IQFileThumbThread(const QString& file, int row, const QSize& boxSize);
    ~IQFileThumbThread() override;

    void run() override;
    virtual QImage readImage(const QString& file, const QSize& boxSize, QSize* imageOriginalSize) = 0;

    // Where a picture of this size is painted within the box: inset 10 pixels
    // left and right and 20 at the bottom, scaled down to fit (never up),
    // keeping its aspect ratio, centred.
    static QRect iconRect(const QSize& imageSize, const QSize& boxSize);
    // The box-sized, transparent picture with the image painted at iconRect.
    static QImage composeIcon(const QImage& image, const QSize& boxSize);

    // What a job hands back.
    struct Thumbnail
    {
        QIcon icon;
        QSize imageOriginalSize;
        // Why the error icon stands in for the picture; empty otherwise.
        QString refusal;
    };
    // A job's steps after its read, as a plain function that the screens'
    // runners call: the error icon, with size (0, 0), for a picture that
    // could not be read, composed into the box. refusal says why; without
    // one, the file is unreadable.
    static Thumbnail thumbnail(QImage image, QSize imageOriginalSize, const QSize& boxSize,
                               const QString& refusal = QString());

    // Why a file gets no thumbnail before any pixel of it is read: a pipe or
    // device, a file past the reading limit, an animation past its bound.
    // Reads headers only; empty when the file may be read.
    static QString refusalBeforeReading(const QString& file);
    // What a thumbnail's tool tip says: the name, and why there is no picture.
    static QString toolTipText(const QString& name, const QString& refusal);

signals:
    void readFinished(QIcon icon, QSize imageOriginalSize, QString file);

public slots:
    void abort();

protected:
    QString file;
    int row;
    std::atomic<bool> aborted{false};
    QSize boxSize;
};
