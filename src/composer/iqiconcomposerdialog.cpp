/*
 * Builds the icon composer. A process-wide table of ICO and ICNS sizes is filled before main and
 * copied into each dialog. The dialog shows one check box per size next to a preview, and warns
 * when a checked size is wider than the image. On Save it scales the image to every checked size
 * and passes the images, with their ICNS element types, to the icon writers. Check boxes and
 * entries share one index because both are built in table order.
 */
#include "composer/iqiconcomposerdialog.h"

#include "ui_IQIconComposerDialog.h"

#include "browser/imageviewerwidget.h"
#include "pipeline/iqiconwriters.h"
#include "pipeline/iqoutputfile.h"

#include <QCheckBox>
#include <QColorSpace>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

// These lists are defined before the Q_CONSTRUCTOR_FUNCTION below, so both are constructed by the
// time initIconSizeTables fills them.
QList<IconSizeEntry> icoSizeEntries;
QList<IconSizeEntry> icnsSizeEntries;

namespace {

// Packs four characters big-endian, with the first character in the top byte: "ABCD" gives
// 0x41424344. The array parameter accepts only four-character literals (five with the terminator).
constexpr quint32 fourCC(const char (&code)[5])
{
    return quint32(uchar(code[0])) << 24 | quint32(uchar(code[1])) << 16
        | quint32(uchar(code[2])) << 8 | quint32(uchar(code[3]));
}

IconSizeEntry entry(int side, const char* label, bool checked, quint32 iconType = 0, int dpi = 0)
{
    return IconSizeEntry{QSize(side, side), QString::fromLatin1(label), iconType, dpi, checked};
}

void initIconSizeTables()
{
    icoSizeEntries = {
        entry(16, "16 x 16", true),
        entry(32, "32 x 32", true),
        entry(48, "48 x 48", false),
        entry(64, "64 x 64", false),
        entry(128, "128 x 128", false),
        entry(256, "256 x 256", false),
    };
    // Each @2x entry repeats the pixel size of another entry at 144 dpi instead of 72, with its
    // own element type, so 32, 256 and 512 each appear twice.
    icnsSizeEntries = {
        entry(16, "16 x 16", true, fourCC("ic04"), 72),
        entry(32, "16 x 16 @2x", true, fourCC("ic11"), 144),
        entry(32, "32 x 32", true, fourCC("ic05"), 72),
        entry(64, "32 x 32 @2x", true, fourCC("ic12"), 144),
        entry(128, "128 x 128", true, fourCC("ic07"), 72),
        entry(256, "128 x 128 @2x", true, fourCC("ic13"), 144),
        entry(256, "256 x 256", true, fourCC("ic08"), 72),
        entry(512, "256 x 256 @2x", true, fourCC("ic14"), 144),
        entry(512, "512 x 512", true, fourCC("ic09"), 72),
        entry(1024, "1024 x 1024", true, fourCC("ic10"), 144),
    };
}
Q_CONSTRUCTOR_FUNCTION(initIconSizeTables)

// Qt's own save dialog leaves a typed name as it is; the icon gets its kind's suffix.
QString withSuffix(const QString& path, const QString& suffix)
{
    // Adds the suffix only when the name has none: "logo" becomes "logo.ico", but "logo.png" is
    // kept as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

// A failed save leaves an existing icon as it was; reason gets why it failed.
bool writeIconFile(const QString& path, int type, const QList<QImage>& images, const QList<quint32>& types,
                   QString* reason)
{
    // No images, or a type other than 0 or 1, fails without setting reason.
    if (images.isEmpty() || (type != 0 && type != 1))
        return false;
    // What a killed earlier writer left in that folder goes first, as before a batch or an export.
    IQOutputFile::removeStaleTemporaries(QFileInfo(path).path());
    return type == 0 ? saveIcoFile(path, images, reason) : saveIcnsFile(path, images, types, reason);
}

} // namespace

// entries is a copy of the shared table, so unchecking a size here leaves the defaults unchanged
// for the next dialog.
IQIconComposerDialog::IQIconComposerDialog(QImage image, int type, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::IQIconComposerDialog)
    , image(image)
    , entries(type == 0 ? icoSizeEntries : icnsSizeEntries)
    , type(type)
{
    ui->setupUi(this);
    setWindowTitle(tr("Icon Composer"));
    initWidgets();
    setLayoutDirection(Qt::LeftToRight);
}

IQIconComposerDialog::~IQIconComposerDialog()
{
    delete ui;
}

void IQIconComposerDialog::initWidgets()
{
    for (const IconSizeEntry& entry : std::as_const(entries)) {
        auto box = new QCheckBox(entry.label, this);
        box->setChecked(entry.checked);
        ui->sizeLayout->addWidget(box);
        checkBoxes.append(box);
        connect(box, &QCheckBox::stateChanged, this, [this, box](int state) {
            // The box's position in checkBoxes is its entry's position, since both lists are
            // appended in the same loop.
            const qsizetype index = checkBoxes.indexOf(box);
            if (index < 0)
                return;
            entries[index].checked = state == Qt::Checked;
            updateQualityWarning();
        });
    }

    preview = new ImageViewerWidget;
    preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    preview->setFixedSize(256, 256);
    preview->disableInteraction();
    preview->setExpandImage(false);
    ui->iconWidget->layout()->addWidget(preview);
    preview->showImage(image);

    ui->sizeLabel->setText(QStringLiteral("%1 x %2 %3").arg(image.width()).arg(image.height()).arg(tr("IDS_PIX")));
    updateQualityWarning();
}

void IQIconComposerDialog::updateQualityWarning()
{
    bool enlarged = false;
    bool anyChecked = false;
    for (const IconSizeEntry& entry : std::as_const(entries)) {
        if (!entry.checked)
            continue;
        anyChecked = true;
        // Only widths are compared: a 200-pixel image shows the warning when 256 is checked, but
        // not when only 16 and 32 are.
        enlarged = enlarged || entry.size.width() > image.width();
    }
    ui->iconLabel->setVisible(enlarged);
    ui->warningLabel->setVisible(enlarged);
    // An icon without images would be empty; there is nothing to save.
    ui->convertButton->setEnabled(anyChecked);
}

void IQIconComposerDialog::on_convertButton_clicked()
{
    // The composer closes before the save dialog appears; cancelling the file dialog still leaves
    // it accepted, with nothing written.
    accept();
    const QString filter = type == 0 ? QStringLiteral("Windows Icon (*.ico)") : QStringLiteral("macOS Icon (*.icns)");
    QString path = QFileDialog::getSaveFileName(this, tr("Save Icon"), QString(), filter);
    if (path.isEmpty())
        return;
    path = withSuffix(path, type == 0 ? QStringLiteral("ico") : QStringLiteral("icns"));

    QList<QImage> images;
    QList<quint32> types;
    for (const IconSizeEntry& entry : std::as_const(entries)) {
        if (!entry.checked)
            continue;
        // KeepAspectRatio fits the image inside the entry's square, so a 400 x 200 image becomes
        // 256 x 128 for the 256 entry.
        QImage icon = image.scaled(entry.size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        icon.setColorSpace(QColorSpace::SRgb);
        if (entry.dpi > 0) {
            // Qt stores resolution per meter: multiplying by 39.37 inches to a meter and
            // truncating turns 72 dpi into 2834 and 144 into 5669.
            const int dotsPerMeter = int(entry.dpi * 39.37);
            icon.setDotsPerMeterX(dotsPerMeter);
            icon.setDotsPerMeterY(dotsPerMeter);
        }
        images.append(icon);
        // types stays parallel to images; for an ICO it holds zeros and is not passed on.
        types.append(entry.iconType);
    }

    QString reason;
    if (!writeIconFile(path, type, images, types, &reason)) {
        // The reason is the system's own text (a full disk, no permission).
        QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), tr("Save failed."),
                        QMessageBox::Ok, this);
        box.setInformativeText(reason);
        box.exec();
    }
}

void IQIconComposerDialog::on_cancelButton_clicked()
{
    reject();
}
