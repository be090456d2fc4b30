#pragma once

#include <QFrame>
#include <QImage>
#include <QMap>
#include <QMetaObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

class IQDocumentInfo;
class IQImageFile;
class QMovieProxy;
class ImageViewerWidget;
class QHistogramWidget;
class QLabel;
class QLayout;

QT_BEGIN_NAMESPACE
namespace Ui {
class FileInfoFrame;
}
QT_END_NAMESPACE

// The browser's side panel for the first selected file: a small preview that
// also plays animations, the luminance histogram of what the preview shows,
// and thirteen rows of file facts and camera data.
class FileInfoFrame : public QFrame
{
    Q_OBJECT

public:
    explicit FileInfoFrame(QWidget* parent = nullptr);
    ~FileInfoFrame() override;

    void setFile(const QString& path);
    void clear();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void frameChanged(int frame, QImage image);

private:
    void initUi();
    void addPropertyRows(QLayout* layout);
    void updateProperties(IQDocumentInfo* document, bool withCamera = true);
    void updateCameraRows(IQDocumentInfo* document);
    void setPreviewImage(const QImage& image);
    void followFrames(bool follow);
    void setElidedText(QLabel* label, const QString& text);
    void startPreviewRead();
    QSize previewBox() const;
    void showPreviewMovie(std::unique_ptr<QMovieProxy> movie);
    void startMovieOpen(const QString& path, const QByteArray& format);
    void previewRead(quint64 generation, IQImageFile* file, const QImage& image);

    QString filePath;
    QMap<QString, QLabel*> valueLabels;
    Ui::FileInfoFrame* ui;
    ImageViewerWidget* preview = nullptr;
    QHistogramWidget* histogram = nullptr;
    QMetaObject::Connection frameConnection;
    bool playing = false;
    bool resumeOnShow = false;

    // The still preview is read on the pool. Each setFile and clear takes a
    // new generation; a picture read for an older one is dropped. At most
    // two reads run; of the files asked for meanwhile only the last waits.
    quint64 previewGeneration = 0;
    std::shared_ptr<IQImageFile> waitingPreview;
    QMap<IQImageFile*, std::shared_ptr<IQImageFile>> runningPreviews;
    // The generation of the last animation opened on the pool; an open
    // that is no longer the last one is not started.
    std::atomic<quint64> latestMovieOpen{0};
    QThreadPool previewPool; // after the files it reads: waits for them
};
