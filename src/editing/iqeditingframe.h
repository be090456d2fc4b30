#pragma once

#include "editing/iqeditingreader.h"
#include "editing/iqfilestrip.h"
#include "editing/iqimageframe.h"
#include "editing/iqpreviewgate.h"

#include "panels/convertmodule.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqrtconvertengine.h"

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <memory>

class IQBatchOptionFrame;
class IQImageFile;
class IQOutputActions;
class IQPreviewController;
class QMenu;

namespace Ui {
class IQEditingFrame;
}

// The editing screen: a strip of the files being edited with their
// thumbnails, the selected file shown with the live preview of the settings
// edited in the option panel beside it, animation controls, the press-and-hold
// original view, and the output buttons.
class IQEditingFrame : public IQImageFrame
{
    Q_OBJECT

public:
    // Milliseconds on a clock that never goes back.
    using Clock = IQPreviewGate::Clock;

    explicit IQEditingFrame(QWidget* parent = nullptr);
    ~IQEditingFrame() override;

    // Adds the paths not listed yet; when the strip was empty, row
    // currentIndex becomes current and is read once it is listed.
    void loadFiles(QStringList files, int currentIndex);

    // The listed files' absolute paths, in strip order.
    QStringList files() const;
    IQBatchOptionFrame* optionPanel() const { return optionFrame; }
    IQConvertSettings* convertSettings() { return &settings; }
    QThreadPool* thumbnailPool() { return strip->pool(); }
    void setClock(Clock clock);
    // A render of the still's preview is under way and not shown yet.
    bool previewRendering() const;

    // The preview work a change code asks for: resize or turn renders
    // everything, overlay stage B only the overlays; no stage for a rename.
    static IQRTConvertEngine::Stage renderStageFor(ConvertModule::ModuleType module);
    // Whether a change of this code inside the gate after the last rendered
    // one waits for the gate to end.
    static bool isGated(ConvertModule::ModuleType module);
    static const int changeGateMs = IQPreviewGate::gateMs;

    // Ask before removing a file; "Do not show again" clears it for the session.
    static bool askBeforeRemove;

signals:
    void editFinished();
    void importFiles();
    void imageChanged(QImage image);
    void imageFileChanged(QString file);
    void imageCountChanged(int count);

public slots:
    void finish();
    int save();
    void print();
    void remove();
    void saveAsPdf();

private slots:
    void on_fileListWidget_currentRowChanged(int currentRow);
    void on_backButton_clicked();
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int duration, int frames);
    void onImageIconLoad(QIcon icon, QSize imageOriginalSize, QString file);
    void on_exportButton_clicked();
    void on_baButn_pressed();
    void on_baButn_released();
    void on_batchButn_clicked();
    void onSettingsChanged(ConvertModule::ModuleType module);
    void onSettingsSelected(IQConvertSettings settings);
    void on_cropButton_clicked();
    void on_pdfButton_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUi();
    // Makes the row loadFiles chose current once the strip lists it.
    void selectChosenRow();
    void readImage(IQImageFile* file);
    void onReadFinished(const QString& path, const std::shared_ptr<IQEditingReader::Result>& result);
    // shownImage: the picture as the viewer shows it without converting it.
    void onStaticImageRead(IQImageFile* file, const QImage& image, const QImage& shownImage,
                           const QImage& convertedImage, const QString& refusal);
    void onAnimationRead(IQImageFile* file, std::unique_ptr<QMovieProxy> movie, const QString& refusal);
    void showUnreadable(const QString& refusal);
    void setOutputEnabled(bool enabled);

    IQImageFile* currentFile() const;
    bool showsAnimation() const;
    void showRenderedFrame(const QImage& image);
    void showConvertedImage(const QImage& image);
    void showOriginalImage();
    void updateAnimationControls(IQImageFile* file);
    void setSizeLabel(QSize size);
    void pausePlayback();
    void batchConvert(const QStringList& files);
    // The composer without the square test; nothing calls these.
    void composeIcoIcon();
    void composeIcnsIcon();
    static void applyLivePreview(QPixmap& frame, void* userData);

    Ui::IQEditingFrame* ui = nullptr;
    // The row loadFiles chose for an empty strip, until it is listed.
    int rowToSelect = -1;
    std::unique_ptr<IQFileStrip> strip;
    IQConvertSettings settings;
    IQBatchOptionFrame* optionFrame = nullptr;
    QMenu* iconMenu = nullptr;

    // The live preview: its source pictures, the gate and the renders.
    IQPreviewController* preview = nullptr;
    std::unique_ptr<IQOutputActions> outputActions;
    // Only the newest read may show its result.
    std::unique_ptr<IQEditingReader> reader;
};
