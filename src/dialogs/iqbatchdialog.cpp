#include "dialogs/iqbatchdialog.h"

#include "ui_IQBatchDialog.h"

#include "codecs/iqprobedfile.h"
#include "codecs/iqtiffpages.h"
#include "codecs/iqtiffrowreader.h"
#include "core/iqsettings.h"
#include "core/iqtaskrunner.h"
#include "dialogs/iqfiledialogs.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqdocumentinfo.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqoutputnaming.h"
#include "pipeline/iqscaledread.h"
#include "widgets/plaintooltip.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImageReader>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>
#include <QToolTip>

#include <functional>

namespace {

QString arrow(const QString& from, const QString& to)
{
    return QStringLiteral("%1 -> %2").arg(from, to);
}

// Calls back whenever the watched widget has been resized.
class ResizeWatcher : public QObject
{
public:
    ResizeWatcher(QObject* parent, std::function<void()> resized)
        : QObject(parent)
        , resized(std::move(resized))
    { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            resized();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> resized;
};

// A cell whose text its column cuts shows all of it in its tool tip (a
// long forecast name, a large size); a cell with a tip of its own keeps it.
class WholeTextTipDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.data(Qt::ToolTipRole).toString().isEmpty())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        if (!isCut(item)) {
            QToolTip::hideText();
            return false;
        }
        QToolTip::showText(event->globalPos(), plainToolTip(item.text), view->viewport(), option.rect);
        return true;
    }

private:
    // As the style lays out the text: its rectangle less the margins it keeps.
    static bool isCut(const QStyleOptionViewItem& item)
    {
        const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
        return item.fontMetrics.horizontalAdvance(item.text) > text.width() - 2 * margin;
    }
};

// The forecasts' header reads run on threads of their own, shared by every
// batch dialog and gone with the application. Not on Qt's global pool: the
// raster paint engine queues its fills there and waits for them, so a long
// queue of reads would hold every repaint.
QThreadPool* forecastPool()
{
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool(QCoreApplication::instance());
        made->setMaxThreadCount(qBound(1, QThread::idealThreadCount(), 4));
        return made;
    }();
    return pool;
}

} // namespace

struct IQBatchDialog::Sources
{
    QStringList files;
    bool resolved = false;
    QSet<QString> canonical;
};

struct IQBatchDialog::Namer
{
    IQConvertSettings settings;
    IQOutputFormat format = IQOutputFormat::Jpg;
    QString folder;
    bool overwrite = false;
    std::shared_ptr<Sources> sources;
    // Made by the first batch, on the namer's thread.
    std::unique_ptr<IQOutputNaming> naming;

    // Names the sources from row `from` on; a refused one gets no name and
    // takes no number. Claimed in row order, batch after batch. A batch no
    // longer wanted ends at its next row, its names unused.
    QList<QStringList> name(int from, const QList<bool>& refused, const QList<int>& frames,
                            const IQTaskRunner::StaleCheck& stale)
    {
        if (!naming) {
            naming = std::make_unique<IQOutputNaming>(settings, format, folder, overwrite, int(sources->files.size()));
            if (!sources->resolved) {
                sources->canonical = IQOutputNaming::canonicalPaths(sources->files);
                sources->resolved = true;
            }
            naming->protectCanonical(sources->canonical);
        }
        QList<QStringList> named;
        named.reserve(refused.size());
        for (int i = 0; i < refused.size() && !stale(); ++i) {
            if (refused.at(i)) {
                named.append(QStringList());
                continue;
            }
            QStringList paths = naming->claimSource(sources->files.at(from + i), frames.at(i));
            for (QString& written : paths)
                written = QFileInfo(written).fileName();
            named.append(paths);
        }
        return named;
    }
};

IQBatchDialog::IQBatchDialog(IQConvertSettings* settings, IQBatchOptions* options, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::IQBatchDialog)
    , settings(settings)
    , options(options)
    , forecasts(new IQTaskRunner(forecastPool(), this))
    // One batch at a time, in row order; the work holds its own copies.
    , namers(new IQTaskRunner(1, IQTaskRunner::Ending::LetGo, this))
{
    refresh.setSingleShot(true);
    refresh.setInterval(50);
    connect(&refresh, &QTimer::timeout, this, &IQBatchDialog::showKnownRows);
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Batch Convert"));
    initWidgets();
    setLayoutDirection(Qt::LeftToRight);
}

IQBatchDialog::~IQBatchDialog()
{
    delete ui;
}

void IQBatchDialog::initWidgets()
{
    ui->outputLabel->setText(tr("IDS_OUTPUT"));
    ui->selectButton->setText(tr("IDS_SELECT"));
    ui->formatLabel->setText(tr("IDS_FORMAT"));
    ui->cancelButton->setText(tr("IDS_CANCEL"));
    ui->convertButton->setText(tr("IDS_CONVERT"));
    ui->overwriteCheck->setText(tr("IDS_OVERWRITE"));
    ui->overwriteCheck->setChecked(options->overwrite);

    // Every opening starts on JPG: show its quality without the slider's
    // slot, which would store it into the format the last batch used.
    ui->qualityDescLabel->setText(tr("IDS_QUALITY"));
    showQuality(options->quality);
    ui->compressionChck->setChecked(options->tiffCompression != 0);

    ui->durationLabel->setText(tr("IDS_DURATION"));
    ui->durationSpinBox->setRange(50, 1000);
    ui->durationSpinBox->setValue(100);
    options->frameDuration = 100;
    ui->durationFrame->hide();

    // The folder shown is the folder checked and written to.
    options->outputFolder = IQSettings::instance()->lastBatchDir();
    showFolder(options->outputFolder);

    ui->formatComboBox->addItems({QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("BMP"),
                                  QStringLiteral("TIF"), QStringLiteral("GIF"), QStringLiteral("WEBP")});

    model = new QStandardItemModel(0, 3, this);
    ui->tableView->setModel(model);
    ui->tableView->setItemDelegate(new WholeTextTipDelegate(ui->tableView));
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView->setAutoScroll(true);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ui->tableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    model->setHorizontalHeaderLabels({tr("File"), tr("Image Type"), tr("Image Size")});
    ui->tableView->setColumnWidth(0, 240);
    ui->tableView->setColumnWidth(1, 120);
    ui->tableView->setColumnWidth(2, 180);
    // The names give way to the row numbers and the scroll bar, elided in
    // the middle; the type and size columns stay whole.
    ui->tableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // A wider or narrower table (the window laid out, the splitter moved)
    // wraps a refusal into other lines.
    ui->tableView->viewport()->installEventFilter(
        new ResizeWatcher(ui->tableView->viewport(), [this] { fitRefusedRows(); }));
}

void IQBatchDialog::showFolder(const QString& folder)
{
    ui->outputEdit->setText(folder);
    // A long path shows its start, where the folders are told apart; the tip holds all of it.
    ui->outputEdit->setCursorPosition(0);
    ui->outputEdit->setToolTip(plainToolTip(folder));
}

void IQBatchDialog::showQuality(int quality)
{
    const QSignalBlocker blocker(ui->qualitySlider);
    ui->qualitySlider->setValue(quality);
    ui->qualityLabel->setText(QString::number(ui->qualitySlider->value()));
}

QString IQBatchDialog::outputSuffix(const QString& path) const
{
    if (options->outputFormat() == IQOutputFormat::Avif && QFileInfo(path).suffix().toUpper() == QLatin1String("AVIFS"))
        return QStringLiteral("avifs");
    return formatSuffix(options->outputFormat());
}

IQBatchDialog::Forecast IQBatchDialog::forecastFor(const QString& path, const IQConvertSettings& settings,
                                                   IQOutputFormat format, const std::function<bool()>& stopped)
{
    // Should memory run out inside a reader after all, the file is refused
    // for it, as the worker would.
    try {
        return forecastOf(path, settings, format, stopped);
    } catch (const std::bad_alloc&) {
        Forecast refused;
        refused.refusal = IQConvertThread::outOfMemoryText();
        return refused;
    }
}

IQBatchDialog::Forecast IQBatchDialog::forecastOf(const QString& path, const IQConvertSettings& settings,
                                                  IQOutputFormat format, const std::function<bool()>& stopped)
{
    // The worker's checks, in its order: a pipe is never opened.
    Forecast forecast;
    forecast.refusal = IQBatchSourceCheck::beforeOpening(path, settings);
    // A TIFF's pages are walked once, where the walk sees the stop; the
    // checks below ask that walk.
    if (forecast.refusal.isEmpty() && IQTiffRowReader::isTiff(path) && !IQTiffPages::of(path, stopped))
        return forecast;
    // Declared first: the reader reads from it to its end.
    QFile file(path);
    QImageReader reader;
    if (forecast.refusal.isEmpty())
        IQProbedFile::setSource(reader, file);
    reader.setAutoTransform(true);
    const bool readable = reader.canRead();
    forecast.frameCount = qMax(1, IQAnimationBound::frameCount(reader));
    // The size the worker converts: upright after the file's own
    // orientation, as the header tells it.
    forecast.size = prepareScaledRead(reader, nullptr);
    if (forecast.refusal.isEmpty())
        forecast.refusal = IQBatchSourceCheck::beforeReading(reader, readable, forecast.frameCount, format);
    if (!forecast.size.isValid() && forecast.refusal.isEmpty())
        forecast.size = IQDocumentInfo::imageSize(path);
    if (forecast.refusal.isEmpty() && forecast.size.isEmpty())
        forecast.refusal = IQBatchSourceCheck::unreadableText();
    if (forecast.refusal.isEmpty())
        forecast.refusal = IQBatchSourceCheck::beforeWriting(
            IQConvertEngine::outputSize(forecast.size.width(), forecast.size.height(), &settings), forecast.frameCount,
            format);
    return forecast;
}

void IQBatchDialog::setFiles(const QStringList& files)
{
    this->files = files;
    model->setRowCount(0);
    ui->tableView->clearSpans();
    // Until its forecast comes, a row shows its source's name. Whole rows:
    // filling cells of rows already there costs fifty times as much.
    for (const QString& path : files)
        model->appendRow({new QStandardItem(QFileInfo(path).fileName()), new QStandardItem, new QStandardItem});
    refusals = QStringList(files.size());
    frameCounts = QList<int>(files.size(), 1);
    sizes = QList<QSize>(files.size());
    known = QList<bool>(files.size(), false);
    resetNames();
    names.clear();
    sources = std::make_shared<Sources>();
    sources->files = files;
    shownRows = 0;
    forecast();
}

void IQBatchDialog::forecast()
{
    // Every task still out is dropped, so every row not known yet is asked again.
    forecasts->drop();
    pending = 0;
    const IQOutputFormat format = options->outputFormat();
    for (int row = 0; row < files.size(); ++row) {
        if (known.at(row))
            continue;
        ++pending;
        // The work holds copies only: the pool is shared and does not wait for this dialog.
        forecasts->run(
            this,
            [path = files.at(row), settings = *settings, format](const IQTaskRunner::StaleCheck& stale) {
                return forecastFor(path, settings, format, stale);
            },
            [this, row](const Forecast& forecast) { take(row, forecast); });
    }
    showKnownRows();
}

void IQBatchDialog::take(int row, const Forecast& forecast)
{
    refusals[row] = forecast.refusal;
    frameCounts[row] = forecast.frameCount;
    sizes[row] = forecast.size;
    known[row] = true;
    --pending;
    if (pending == 0)
        showKnownRows();
    else if (!refresh.isActive())
        refresh.start();
}

void IQBatchDialog::done(int result)
{
    forecasts->drop();
    resetNames();
    refresh.stop();
    pending = 0;
    QDialog::done(result);
}

int IQBatchDialog::knownRows() const
{
    const qsizetype unknown = known.indexOf(false);
    return unknown < 0 ? int(known.size()) : int(unknown);
}

void IQBatchDialog::showKnownRows()
{
    refresh.stop();
    const int last = knownRows();
    // Rows asked again (an animation after a change of format) take their
    // numbers anew, and so do the rows after them.
    if (namer && namesAsked > last)
        resetNames();
    if (!namer) {
        namer = std::make_shared<Namer>();
        namer->settings = *settings;
        namer->format = options->outputFormat();
        namer->folder = options->outputFolder;
        namer->overwrite = options->overwrite;
        namer->sources = sources;
    }
    if (namesAsked >= last) {
        if (last == 0 && shownRows > 0)
            takeNames(0, {}); // no row known any more
        else if (pending == 0 && namingOut == 0)
            emit forecastShown();
        return;
    }
    const int from = namesAsked;
    QList<bool> refused;
    refused.reserve(last - from);
    for (int row = from; row < last; ++row)
        refused.append(!refusals.at(row).isEmpty());
    namesAsked = last;
    ++namingOut;
    namers->run(
        this,
        [named = namer, from, refused, frames = frameCounts.mid(from, last - from)](
            const IQTaskRunner::StaleCheck& stale) { return named->name(from, refused, frames, stale); },
        [this, from](const QList<QStringList>& named) {
            --namingOut;
            takeNames(from, named);
        });
}

void IQBatchDialog::takeNames(int from, const QList<QStringList>& named)
{
    // A namer's first batch names every row known then anew.
    if (from == 0)
        names.clear();
    names.append(named);
    // Only rows named since, and rows no longer known, change.
    const int to = qMax(shownRows, int(names.size()));
    shownRows = int(names.size());
    showRows(from, to);
    fitRefusedRows(from, to);
    if (pending == 0 && namingOut == 0 && namesAsked == knownRows())
        emit forecastShown();
}

void IQBatchDialog::resetNames()
{
    namers->drop();
    namer.reset();
    namesAsked = 0;
    namingOut = 0;
}

void IQBatchDialog::updateFileTable()
{
    // The names follow the folder, the format and overwriting.
    resetNames();
    showKnownRows();
}

void IQBatchDialog::fitRefusedRows(int from, int to)
{
    if (!model)
        return;
    if (to < 0)
        to = model->rowCount();
    // The reason spans every column, and the columns fill the view: its
    // lines are those of the view's whole width. The header's own sizes can
    // lag behind the view while it is laid out.
    QTableView* view = ui->tableView;
    const int grid = view->showGrid() ? 1 : 0;
    const int oneLine = view->verticalHeader()->defaultSectionSize();
    // Around its lines the same room as a row of one line has.
    const int padding = qMax(0, oneLine - view->fontMetrics().height());
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.font = view->font();
    option.features |= QStyleOptionViewItem::WrapText;
    option.rect = QRect(0, 0, view->viewport()->width() - grid, oneLine);
    for (int row = from; row < to; ++row) {
        if (row >= shownRows || refusals.at(row).isEmpty()) {
            // A row asked again after a change of format may have been refused before.
            if (view->rowHeight(row) != oneLine)
                view->setRowHeight(row, oneLine);
            continue;
        }
        const QModelIndex index = model->index(row, 0);
        const int height = view->itemDelegateForIndex(index)->sizeHint(option, index).height() + padding;
        view->setRowHeight(row, qMax(height, oneLine));
    }
}

void IQBatchDialog::showRows(int from, int to)
{
    if (!model)
        return;
    if (from >= to)
        return;
    QFont italic = ui->tableView->font();
    italic.setItalic(true);
    {
    // One change for the view instead of one per cell: a change of format
    // shows every row again.
    const QSignalBlocker quiet(model);
    for (int row = from; row < to; ++row) {
        const QFileInfo info(files.at(row));
        const bool shown = row < shownRows;
        const QString& refusal = refusals.at(row);
        const bool refused = shown && !refusal.isEmpty();
        for (int column = 0; column < model->columnCount(); ++column)
            model->item(row, column)->setData(refused ? QVariant(italic) : QVariant(), Qt::FontRole);
        // The reason takes the whole row, wrapped: in German or Greek it is
        // longer than any one column.
        const int span = refused ? model->columnCount() : 1;
        if (ui->tableView->columnSpan(row, 0) != span)
            ui->tableView->setSpan(row, 0, 1, span);
        QString name = info.fileName();
        QString tip;
        QString type;
        QString size;
        const QSize input = sizes.at(row);
        if (refused) {
            // Not written, and said why, in the worker's words.
            name = arrow(info.fileName(), tr("not converted: %1").arg(refusal));
            tip = plainToolTip(name);
            if (!input.isEmpty())
                size = QStringLiteral("%1 x %2").arg(input.width()).arg(input.height());
        } else if (shown) {
            const QStringList& written = names.at(row);
            QString shownName = written.value(0);
            if (written.size() > 1)
                shownName =
                    tr("%1 … %2 (%n files)", nullptr, int(written.size())).arg(written.first(), written.last());
            name = arrow(info.fileName(), shownName);
            // Every name, for frames whose names had to step aside.
            if (written.size() > 1)
                tip = written.join(QLatin1Char('\n'));
            type = arrow(info.suffix().toUpper(), outputSuffix(files.at(row)).toUpper());
            const QSize output = IQConvertEngine::outputSize(input.width(), input.height(), settings);
            size = arrow(QStringLiteral("%1 x %2").arg(input.width()).arg(input.height()),
                         QStringLiteral("%1 x %2").arg(output.width()).arg(output.height()));
        }
        model->item(row, 0)->setData(name, Qt::DisplayRole);
        model->item(row, 0)->setData(tip, Qt::ToolTipRole);
        model->item(row, 1)->setData(type, Qt::DisplayRole);
        model->item(row, 2)->setData(size, Qt::DisplayRole);
    }
    }
    emit model->dataChanged(model->index(from, 0), model->index(to - 1, model->columnCount() - 1));
}

void IQBatchDialog::on_formatComboBox_currentTextChanged(const QString& text)
{
    const int index = formatIndex(text);
    if (index < 0)
        return;
    const bool wasAnimation = IQBatchSourceCheck::writtenAsAnimation(options->outputFormat());
    options->format = index;
    const IQOutputFormat format = IQOutputFormat(index);
    switch (format) {
    case IQOutputFormat::Jpg:
        ui->formatOptionFrame->show();
        ui->qualityFrame->show();
        ui->durationFrame->hide();
        ui->tiffFrame->hide();
        showQuality(options->quality);
        break;
    case IQOutputFormat::Png:
    case IQOutputFormat::Bmp:
    case IQOutputFormat::Pdf:
        ui->formatOptionFrame->hide();
        ui->qualityFrame->hide();
        ui->durationFrame->hide();
        ui->tiffFrame->hide();
        break;
    case IQOutputFormat::Tif:
        ui->formatOptionFrame->show();
        ui->qualityFrame->hide();
        ui->durationFrame->hide();
        ui->tiffFrame->show();
        break;
    case IQOutputFormat::Gif:
    case IQOutputFormat::Webp:
    case IQOutputFormat::Avif:
        ui->formatOptionFrame->show();
        ui->qualityFrame->show();
        ui->durationFrame->show();
        ui->tiffFrame->hide();
        showQuality(format == IQOutputFormat::Gif  ? options->gifQuality
                    : format == IQOutputFormat::Webp ? options->webpQuality
                                                     : options->avifQuality);
        break;
    default:
        break;
    }
    // An animation written as one holds more of its canvas, so its refusal
    // may change with the format: animations are looked at again, and so
    // is every file not known yet, whose forecast was asked for the old format.
    if (IQBatchSourceCheck::writtenAsAnimation(format) != wasAnimation) {
        for (int row = 0; row < files.size(); ++row) {
            if (frameCounts.at(row) > 1)
                known[row] = false;
        }
        resetNames();
        forecast();
    } else {
        updateFileTable();
    }
}

void IQBatchDialog::on_qualitySlider_valueChanged(int value)
{
    switch (options->outputFormat()) {
    case IQOutputFormat::Jpg:
        options->quality = value;
        break;
    case IQOutputFormat::Gif:
        options->gifQuality = value;
        break;
    case IQOutputFormat::Webp:
        options->webpQuality = value;
        break;
    case IQOutputFormat::Avif:
        options->avifQuality = value;
        break;
    default:
        break;
    }
    ui->qualityLabel->setText(QString::number(value));
}

void IQBatchDialog::on_durationSpinBox_valueChanged(int value)
{
    options->frameDuration = value;
}

void IQBatchDialog::on_compressionChck_stateChanged(int state)
{
    options->tiffCompression = state == Qt::Checked ? 1 : 0;
}

void IQBatchDialog::on_overwriteCheck_stateChanged(int state)
{
    options->overwrite = state == Qt::Checked;
    IQSettings::instance()->setOverwrite(options->overwrite);
    updateFileTable();
}

void IQBatchDialog::on_selectButton_clicked()
{
    QString folder;
    if (selectFolder(this, folder, IQSettings::instance()->lastBatchDir()) != QDialog::Accepted)
        return;
    options->outputFolder = folder;
    showFolder(folder);
    IQSettings::instance()->setLastBatchDir(folder);
    updateFileTable();
}

void IQBatchDialog::on_cancelButton_clicked()
{
    reject();
}

void IQBatchDialog::on_convertButton_clicked()
{
    const QFileInfo folder(options->outputFolder);
    if (options->outputFolder.isEmpty() || !folder.isDir()) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), tr("IDS_DIRECTORY_NOT_EXIST"),
                             QMessageBox::Ok);
        return;
    }
    if (!folder.isWritable()) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), tr("IDS_DIRECTORY_NOT_WRITEABLE"),
                             QMessageBox::Ok);
        return;
    }
    IQSettings* store = IQSettings::instance();
    store->setJpegQuality(options->quality);
    store->setWebpQuality(options->webpQuality);
    store->setGifQuality(options->gifQuality);
    store->setAvifQuality(options->avifQuality);
    store->setTiffCompression(options->tiffCompression);
    accept();
}
