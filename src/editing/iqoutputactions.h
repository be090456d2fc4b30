#pragma once

#include "pipeline/iqexportoptions.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IQConvertSettings;
class IQImageFile;
class QWidget;

// The editing screen's output actions (export, batch convert, crop, PDF,
// icon composer, print): each runs its dialog and worker over what the
// screen hands it, with the screen as the dialogs' parent.
class IQOutputActions
{
public:
    explicit IQOutputActions(QWidget* screen);
    ~IQOutputActions();

    // The export dialog for `file`, then the export worker over the picture
    // `source` gives once the dialog is accepted; QDialog::Accepted when it
    // was, 0 otherwise.
    int exportFile(IQImageFile* file, const IQConvertSettings& settings, const std::function<QImage()>& source);
    void batchConvert(IQConvertSettings* settings, const QStringList& files);
    void crop(const QImage& picture);
    void exportPdf(IQImageFile* file, const IQConvertSettings& settings, const QImage& source);
    // The icon composer for a square picture (type 0 ICO, 1 ICNS); a warning otherwise.
    void composeIcon(const QImage& picture, int type);
    void openIconComposer(const QImage& picture, int type);
    void print(const QImage& picture);

private:
    QWidget* screen;
    // The choices of an export that failed, offered again for the same file.
    struct FailedExport
    {
        QString file;
        IQExportOptions options;
    };
    std::unique_ptr<FailedExport> lastFailedExport;
};
