// Times a batch conversion on the batch dialog's own path (the dialog's
// forecast, the progress dialog, the outcome report) against the bare
// batch-convert worker, in turns, on the same files. A measuring tool for
// developers, not part of the program.
//
//   bench_convertthread --generate 24 DIR       make the photos first
//   bench_batchdialog --input DIR --output DIR [--width 1600] [--rounds 3]
//
// Run with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <algorithm>

#include "iqbatchconversion.h"
#include "iqbatchdialog.h"
#include "iqbatchoptions.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqsettings.h"

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

void emptyFolder(const QString& path)
{
    QDir folder(path);
    folder.removeRecursively();
    QDir().mkpath(path);
}

// The editing screen's way: the dialog over the files, Convert, then the
// worker behind its progress dialog and the outcome gathered for the user.
double dialogPath(const QStringList& files, IQConvertSettings& settings, int& written)
{
    QElapsedTimer timer;
    timer.start();
    IQBatchOptions* options = IQBatchOptions::instance();
    IQBatchDialog dialog(&settings, options, nullptr);
    dialog.setFiles(files);
    dialog.findChild<QPushButton*>(QStringLiteral("convertButton"))->click();
    if (dialog.result() != QDialog::Accepted)
        return -1;
    QWidget window;
    window.show();
    const IQBatchConversion::Outcome outcome = IQBatchConversion::run(
        &window, QStringLiteral("Convert"), QStringLiteral("Cancel"), files, settings, *options);
    const QString text = IQBatchConversion::summary(outcome);
    written = int(outcome.written.size());
    return text.isEmpty() ? -1 : timer.nsecsElapsed() / 1e9;
}

double headless(const QStringList& files, IQConvertSettings& settings)
{
    QElapsedTimer timer;
    timer.start();
    auto* worker = new IQConvertThread(files, &settings, IQBatchOptions::instance());
    worker->start();
    worker->wait();
    delete worker;
    return timer.nsecsElapsed() / 1e9;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"input", "Folder of source images.", "dir"});
    parser.addOption({"output", "Folder for the converted files (emptied before each round).", "dir"});
    parser.addOption({"width", "Resize to this width.", "px", "1600"});
    parser.addOption({"rounds", "Rounds of each path, taken in turns.", "n", "3"});
    parser.process(app);
    if (!parser.isSet("input") || !parser.isSet("output"))
        parser.showHelp(2);

    const QDir input(parser.value("input"));
    QStringList files;
    for (const QString& name : input.entryList(QDir::Files, QDir::Name))
        files << input.absoluteFilePath(name);
    const QString output = QDir(parser.value("output")).absolutePath();
    emptyFolder(output);
    IQSettings::instance()->setLastBatchDir(output);

    IQConvertSettings settings;
    settings.resizeWidth = parser.value("width").toInt();
    settings.renameEnabled = false;
    IQBatchOptions* options = IQBatchOptions::instance();
    options->quality = 90;
    options->overwrite = true;

    QList<double> dialogTimes;
    QList<double> headlessTimes;
    int written = 0;
    for (int round = 0; round < parser.value("rounds").toInt(); ++round) {
        emptyFolder(output);
        options->format = 0;
        options->outputFolder = output;
        headlessTimes.append(headless(files, settings));
        emptyFolder(output);
        dialogTimes.append(dialogPath(files, settings, written));
        out() << "round " << round + 1 << ": headless " << QString::number(headlessTimes.last(), 'f', 2)
              << " s, dialog path " << QString::number(dialogTimes.last(), 'f', 2) << " s" << Qt::endl;
    }
    const double a = median(headlessTimes);
    const double b = median(dialogTimes);
    out() << "cores: " << QThread::idealThreadCount() << ", images: " << files.size() << ", width "
          << settings.resizeWidth << ", JPEG 90; files written on the dialog path: " << written << Qt::endl;
    out() << "median headless: " << QString::number(a, 'f', 2) << " s, median dialog path: "
          << QString::number(b, 'f', 2) << " s, difference " << QString::number((b / a - 1) * 100, 'f', 1) << " %"
          << Qt::endl;
    return 0;
}
