/*
 * Builds the crop dialog around an EditingGraphicsImageViewer held by an ImageViewerWidget. Each
 * selection change reaches onCropRectChanged, which stores it in cropRect and fills the four edit
 * fields. The ratio combo box reapplies the stored selection through ratioRect with keepRatio on.
 * Saving copies cropRect out of the image, writes it with a writer chosen by the file suffix,
 * reports a failure in a message box and remembers the folder.
 */
#include "editing/iqcropdialog.h"

#include "ui_IQCropDialog.h"

#include "browser/imageviewerwidget.h"
#include "core/iqsettings.h"
#include "dialogs/iqfiledialogs.h"
#include "editing/editinggraphicsimageviewer.h"
#include "pipeline/iqgifskisavinghelper.h"
#include "pipeline/iqimagesavinghelper.h"
#include "pipeline/iqoutputfile.h"
#include "pipeline/iqtiffsavinghelper.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QMessageBox>
#include <QTimer>

namespace {

// Ratio choices after "Free" and "Square", in the list's order.
const QList<QSizeF> ratios{{1, 1}, {3, 2}, {2, 3}, {4, 3}, {3, 4}, {7, 5}, {5, 7}, {16, 9}, {16, 10}};

} // namespace

IQCropDialog::IQCropDialog(const QImage& image, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::IQCropDialog)
    , image(image)
{
    ui->setupUi(this);
    initUi();
    setLayoutDirection(Qt::LeftToRight);
}

IQCropDialog::~IQCropDialog()
{
    delete ui;
}

void IQCropDialog::initUi()
{
    auto* viewer = new EditingGraphicsImageViewer(nullptr);
    viewerWidget = new ImageViewerWidget(viewer, nullptr);
    viewerWidget->setExpandImage(false);
    viewerWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->leftLayout->addWidget(viewerWidget);
    viewerWidget->showImage(QImage(image));
    connect(viewer, SIGNAL(cropRectChanged(QRect)), this, SLOT(onCropRectChanged(QRect)));

    if (image.isNull()) {
        // Nothing to select in: no rectangle, nothing to save.
        ui->saveButton->setEnabled(false);
        ui->comboBox->setEnabled(false);
    } else {
        // A zero timer runs this after the constructor returns. The first selection covers the
        // whole image.
        QTimer::singleShot(0, this, [this, viewer] { viewer->setCropRect(QRect(QPoint(0, 0), image.size())); });
    }

    ui->comboBox->addItem(tr("Free"));
    ui->comboBox->addItem(tr("Square"));
    // Combo index 1 ("Square") maps to ratios[0], and indices 2 to 9 map to ratios[1] to
    // ratios[8].
    for (const char* text : {"3:2", "2:3", "4:3", "3:4", "7:5", "5:7", "16:9", "16:10"})
        ui->comboBox->addItem(QString::fromLatin1(text));
    connect(ui->comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(onCropRatioChanged(int)));
}

QRect IQCropDialog::ratioRect(const QRect& current, const QSizeF& ratio, const QSize& imageSize)
{
    const double width = current.width();
    // Example: a 300x200 selection at (100,50), ratio 16:9 and a 1000x600 image give wanted
    // 300x168.75 and room 300x550. The fitted size stays 300x168.75, so the result is 300 wide and
    // 169 high.
    const QSizeF wanted(width, width / ratio.width() * ratio.height());
    const QSizeF room(qMin(width, double(imageSize.width() - current.left())),
                      double(imageSize.height() - current.top()));
    const QSizeF fitted = wanted.scaled(room, Qt::KeepAspectRatio);
    QRect rect = current;
    // QRect's right and bottom are inclusive, hence the -1: 100 + 300 - 1 = 399.
    rect.setRight(current.left() + qRound(fitted.width()) - 1);
    rect.setBottom(current.top() + qRound(fitted.height()) - 1);
    return rect;
}

void IQCropDialog::onCropRectChanged(QRect cropRect)
{
    this->cropRect = cropRect;
    ui->widthEdit->setText(QString::number(cropRect.width()));
    ui->heightEdit->setText(QString::number(cropRect.height()));
    ui->xPosEdit->setText(QString::number(cropRect.left()));
    ui->yPosEdit->setText(QString::number(cropRect.top()));
}

void IQCropDialog::onCropRatioChanged(int index)
{
    auto* viewer = static_cast<EditingGraphicsImageViewer*>(viewerWidget->imageViewer());
    // cropRect stays null until the viewer first reports a selection, so there is nothing to
    // reapply yet.
    if (image.isNull() || cropRect.isNull())
        return;
    if (index == 0) {
        viewer->setCropRect(cropRect, false);
        return;
    }
    // Any index without an entry in ratios is ignored.
    if (index < 1 || index > ratios.size())
        return;
    viewer->setCropRect(ratioRect(cropRect, ratios.at(index - 1), image.size()), true);
}

int IQCropDialog::askSavePath(QString& path, const QString& startFolder)
{
    return getSaveImageFileName(this, path, startFolder, QString());
}

void IQCropDialog::on_saveButton_clicked()
{
    IQSettings* settings = IQSettings::instance();
    QString path;
    if (askSavePath(path, settings->lastSaveDir()) != QDialog::Accepted)
        return;
    const QImage part = image.copy(cropRect);
    // What a killed earlier writer left in that folder goes first, as before a batch or an export.
    IQOutputFile::removeStaleTemporaries(QFileInfo(path).path());
    bool written = false;
    QString reason;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Qt has no GIF writer: GIF goes through the program's own encoder. TIFF
    // goes through the TIFF writer, which keeps straight alpha, compressed as
    // the last batch or export chose.
    if (suffix == QLatin1String("gif")) {
        written = IQGifSkiSavingHelper::saveGif(part, path, 90, &reason);
    } else if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff")) {
        // Compression is on whenever the stored setting is nonzero.
        written = IQTiffSavingHelper::saveTiff(part, path, settings->tiffCompression() != 0, &reason);
    } else {
        IQImageSavingHelper writer;
        writer.quality = 90;
        written = writer.save(part, path);
        reason = writer.errorString();
    }
    if (!written) {
        QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                        QObject::tr("Cannot write %1").arg(QDir::toNativeSeparators(path)), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        // The writer's reason, in the system's words (a full disk, no permission).
        box.setInformativeText(reason);
        box.exec();
    }
    // The folder is remembered even when writing failed.
    settings->setLastSaveDir(QFileInfo(path).path());
}

void IQCropDialog::on_cancelButton_clicked()
{
    reject();
}
