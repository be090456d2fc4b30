#pragma once

#include <QDialog>

#include <functional>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

#include "pipeline/iqoutputformat.h"

struct IQConvertSettings;
class IQBatchOptions;
class IQOutputNaming;
class IQTaskRunner;
class QStandardItemModel;

QT_BEGIN_NAMESPACE
namespace Ui {
class IQBatchDialog;
}
QT_END_NAMESPACE

// The "Batch Convert" dialog: one row per file forecasting its new name, type
// and size, and the output choices (folder, format, quality, frame duration,
// TIFF compression, overwrite), written at once into the batch options
// record. Converts nothing itself: after an accepted exec() the caller runs
// the batch worker with a copy of that record.
//
// What each file holds is read on the forecast's own threads, never on the
// GUI thread: a row shows its source's name until its forecast, and those
// of the rows before it, are known.
class IQBatchDialog : public QDialog
{
    Q_OBJECT

public:
    IQBatchDialog(IQConvertSettings* settings, IQBatchOptions* options, QWidget* parent = nullptr);
    ~IQBatchDialog() override;

    void setFiles(const QStringList& files);
    // Whether some files are still being looked at or named.
    bool isForecasting() const { return pending > 0 || namingOut > 0; }

    // Closed either way: what is still being looked at is no longer wanted
    // (the batch, if it starts, makes its own checks).
    void done(int result) override;

signals:
    // Every row shows its forecast.
    void forecastShown();

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();
    void on_overwriteCheck_stateChanged(int state);
    void on_selectButton_clicked();
    void on_formatComboBox_currentTextChanged(const QString& text);
    void on_qualitySlider_valueChanged(int value);
    void on_durationSpinBox_valueChanged(int value);
    void on_compressionChck_stateChanged(int state);

private:
    // What the worker will find in one source.
    struct Forecast
    {
        // Why it refuses it, empty when it converts it.
        QString refusal;
        int frameCount = 1;
        // Upright, as the header tells it; invalid when unknown.
        QSize size;
    };
    // stopped: a forecast no longer wanted ends at its next look, its value unused.
    static Forecast forecastFor(const QString& path, const IQConvertSettings& settings, IQOutputFormat format,
                                const std::function<bool()>& stopped = {});
    static Forecast forecastOf(const QString& path, const IQConvertSettings& settings, IQOutputFormat format,
                               const std::function<bool()>& stopped);

    void initWidgets();
    // Asks the pool for the forecast of every row not known, dropping what
    // is still out.
    void forecast();
    void take(int row, const Forecast& forecast);
    // How many rows from the first have their forecast.
    int knownRows() const;
    // Asks for the names of the rows known since the last call; the rows
    // show once their names come.
    void showKnownRows();
    // Names of rows [from, from + size) came: shows every row whose
    // forecast came or went since.
    void takeNames(int from, const QList<QStringList>& named);
    // The names start anew from the first row at the next show; the rows
    // keep the names they show until then.
    void resetNames();
    // Names and shows every known row again (another folder, format or overwrite).
    void updateFileTable();
    void showRows(int from, int to);
    // Gives each refused source's row in [from, to) the height its wrapped
    // reason needs, every row by default.
    void fitRefusedRows(int from = 0, int to = -1);
    void showFolder(const QString& folder);
    void showQuality(int quality);
    QString outputSuffix(const QString& path) const;

    Ui::IQBatchDialog* ui;
    QStandardItemModel* model = nullptr;
    QStringList files;
    // What the worker will find in each file: why it refuses it (empty when
    // it converts it), how many frames it has and its size. Valid for the
    // rows whose forecast is known.
    QStringList refusals;
    QList<int> frameCounts;
    QList<QSize> sizes;
    QList<bool> known;
    int pending = 0;
    // The rule names are claimed by, on the namer's thread: it looks on disk
    // for every name, so it never runs on the GUI thread. A new one (another
    // folder, format or overwriting) names every known row again.
    struct Namer;
    struct Sources;
    std::shared_ptr<Namer> namer;
    // The sources' canonical paths, which the rule protects: found once for
    // the files, by the first namer.
    std::shared_ptr<Sources> sources;
    // Rows handed to the namer so far, and its batches not back yet.
    int namesAsked = 0;
    int namingOut = 0;
    // The files the batch worker writes for each named source from the
    // first, in list order, by its own naming rule.
    QList<QStringList> names;
    // The rows the table shows a forecast for.
    int shownRows = 0;
    IQConvertSettings* settings;
    IQBatchOptions* options;
    IQTaskRunner* forecasts = nullptr;
    IQTaskRunner* namers = nullptr;
    // Forecasts come in bursts: the table is brought up to date once per burst.
    QTimer refresh;
};
