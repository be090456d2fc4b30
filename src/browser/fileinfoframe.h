#pragma once

#include <QFrame>
#include <QImage>
#include <QMap>
#include <QMetaObject>
#include <QString>

#include "core/iqtaskrunner.h"

#include <memory>

class IQDocumentInfo;
class IQImageFile;
class QMovieProxy;
class ImageViewerWidget;
class QHistogramWidget;
class QLabel;
class QCanvasMessage;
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

signals:
    // The panel shows all it will of the file setFile was given last: its
    // preview and facts, or why it shows no preview.
    void fileShown(const QString& path);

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
    void startSizeRead(const QString& path);
    void startPreviewRead(std::shared_ptr<IQImageFile> file);
    QSize previewBox() const;
    void showPreviewMovie(std::unique_ptr<QMovieProxy> movie);
    void startMovieOpen(std::shared_ptr<IQImageFile> file);
    void previewRead(IQImageFile* file, const QImage& image, bool damaged);
    void showImageSize(const QSize& size);
    // One of the file's two parts from the runner (its size, its preview) is shown.
    void partShown();
    // The value label of a row of the properties.
    QLabel* label(int row) const;

    QString filePath;
    QMap<QString, QLabel*> valueLabels;
    Ui::FileInfoFrame* ui;
    ImageViewerWidget* preview = nullptr;
    // Why an animation is not played, over the empty preview.
    QCanvasMessage* previewMessage = nullptr;
    // Under the preview: that the picture was decoded from damaged data.
    QLabel* damageNote = nullptr;
    QHistogramWidget* histogram = nullptr;
    QMetaObject::Connection frameConnection;
    bool playing = false;
    // Parts of the file's showing still to come from the runner.
    int partsToCome = 0;
    bool resumeOnShow = false;

    // The still preview, and a large animation's opening, run on the runner.
    // Each setFile and clear drops the tasks before it: their results are not
    // shown, those not started do not run, and a read running sees its stop.
    // At most two run at once. The work holds copies only: the panel's end
    // lets go of it instead of waiting.
    IQTaskRunner previewRunner;
};
