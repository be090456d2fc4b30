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
#include <QEventLoop>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <algorithm>

#include <sys/resource.h>

#include "core/iqsettings.h"
#include "dialogs/iqbatchconversion.h"
#include "dialogs/iqbatchdialog.h"
#include "core/iqheapsettings.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Processor time of this process so far (user + system), in seconds: on a
// shared machine it varies far less than the wall time.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Timing
{
    double wall = 0;
    double cpu = 0;
};

void emptyFolder(const QString& path)
{
    QDir folder(path);
    folder.removeRecursively();
    QDir().mkpath(path);
}

// The editing screen's way: the dialog over the files, Convert, then the
// worker behind its progress dialog and the outcome gathered for the user.
// Timed from the click on Convert, as the headless run from its start: the
// table fills while the user looks at the dialog (tableSeconds).
Timing dialogPath(const QStringList& files, IQConvertSettings& settings, int& written, double& tableSeconds)
{
    QElapsedTimer table;
    table.start();
    IQBatchOptions* options = IQBatchOptions::instance();
    IQBatchDialog dialog(&settings, options, nullptr);
    dialog.setFiles(files);
    if (dialog.isForecasting()) {
        QEventLoop shown;
        QObject::connect(&dialog, &IQBatchDialog::forecastShown, &shown, &QEventLoop::quit);
        shown.exec();
    }
    tableSeconds = table.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    dialog.findChild<QPushButton*>(QStringLiteral("convertButton"))->click();
    if (dialog.result() != QDialog::Accepted)
        return {};
    QWidget window;
    window.show();
    const IQBatchConversion::Outcome outcome = IQBatchConversion::run(
        &window, QStringLiteral("Convert"), QStringLiteral("Cancel"), files, settings, *options);
    const QString text = IQBatchConversion::summary(outcome);
    written = int(outcome.written.size());
    if (text.isEmpty())
        return {};
    return {timer.nsecsElapsed() / 1e9, cpuSeconds() - cpu};
}

Timing headless(const QStringList& files, IQConvertSettings& settings)
{
    const double cpu = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    auto* worker = new IQConvertThread(files, &settings, IQBatchOptions::instance());
    worker->start();
    worker->wait();
    delete worker;
    return {timer.nsecsElapsed() / 1e9, cpuSeconds() - cpu};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    // The heap as the program sets it.
    IQHeapSettings::apply();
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

    QList<double> dialogWall, dialogCpu, headlessWall, headlessCpu;
    int written = 0;
    for (int round = 0; round < parser.value("rounds").toInt(); ++round) {
        emptyFolder(output);
        options->format = 0;
        options->outputFolder = output;
        const Timing a = headless(files, settings);
        emptyFolder(output);
        double table = 0;
        const Timing b = dialogPath(files, settings, written, table);
        headlessWall.append(a.wall);
        headlessCpu.append(a.cpu);
        dialogWall.append(b.wall);
        dialogCpu.append(b.cpu);
        out() << "round " << round + 1 << ": headless " << QString::number(a.wall, 'f', 2) << " s ("
              << QString::number(a.cpu, 'f', 2) << " s processor), dialog path " << QString::number(b.wall, 'f', 2)
              << " s (" << QString::number(b.cpu, 'f', 2) << " s processor); the dialog's table filled in "
              << QString::number(table, 'f', 3) << " s" << Qt::endl;
    }
    out() << "cores: " << QThread::idealThreadCount() << ", images: " << files.size() << ", width "
          << settings.resizeWidth << ", JPEG 90; files written on the dialog path: " << written << Qt::endl;
    const auto line = [](const char* what, double a, double b) {
        out() << "median " << what << ": headless " << QString::number(a, 'f', 2) << " s, dialog path "
              << QString::number(b, 'f', 2) << " s, difference " << QString::number((b / a - 1) * 100, 'f', 1)
              << " %" << Qt::endl;
    };
    line("wall time", median(headlessWall), median(dialogWall));
    line("processor time", median(headlessCpu), median(dialogCpu));
    return 0;
}
