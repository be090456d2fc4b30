/*
 * Runs a QThread behind a modal progress dialog whose own event loop keeps the caller waiting
 * until the thread's finished signal. A counter shared by every dialog refuses a second run()
 * while one is active. Each dialog's busy and stopped flags decide whether Cancel, Escape, closing
 * and reject act.
 */
#include "dialogs/iqworkerprogress.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace {

// Raised in run() and lowered in onWorkerFinished(), so it counts the jobs running across all
// dialogs.
int runningJobs = 0;

} // namespace

IQWorkerProgress::IQWorkerProgress(const QString& label, const QString& cancelText, int maximum, QWidget* parent)
    : QProgressDialog(parent)
{
    // The label goes on to show file names, which may look like markup.
    auto* plainLabel = new QLabel(this);
    plainLabel->setTextFormat(Qt::PlainText);
    setLabel(plainLabel);
    // Auto-reset and auto-close are off, so reaching the maximum does not hide the dialog; only
    // the worker's end closes it.
    reset();
    setAutoReset(false);
    setAutoClose(false);
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(5);
    setMinimumWidth(320);
    setMaximumWidth(480);
    // Drops the title-bar close button and the Windows fixed-size hint.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::MSWindowsFixedSizeDialogHint);
    setLabelText(label);
    setRange(0, maximum);
    if (cancelText.isEmpty()) {
        setCancelButton(nullptr);
    } else {
        setCancelButtonText(cancelText);
    }
    // Cancel must not hide the dialog while the worker still runs.
    // QProgressDialog makes this connection by signature, so it is undone that way.
    disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
    connect(this, &QProgressDialog::canceled, this, &IQWorkerProgress::requestStop);
}

IQWorkerProgress::~IQWorkerProgress() = default;

bool IQWorkerProgress::isBusy()
{
    return runningJobs > 0;
}

bool IQWorkerProgress::run(QThread* worker, std::function<void()> stop)
{
    if (isBusy() || !worker)
        return false;
    // Stored before the worker starts, so a Cancel during exec() can already reach it.
    stopWorker = std::move(stop);
    busy = true;
    ++runningJobs;
    connect(worker, &QThread::finished, this, &IQWorkerProgress::onWorkerFinished);
    // The worker deletes itself after finishing, so callers must not touch the pointer once run()
    // returns.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::InheritPriority);
    // Returns when onWorkerFinished() calls done().
    exec();
    return true;
}

void IQWorkerProgress::onWorkerFinished()
{
    busy = false;
    --runningJobs;
    done(QDialog::Accepted);
}

void IQWorkerProgress::requestStop()
{
    // Ignores a second Cancel, and any Cancel once the worker has finished.
    if (!busy || stopped)
        return;
    stopped = true;
    setLabelText(tr("Stopping..."));
    // The dialog's first push button is its cancel button; it is disabled so the stop request is
    // sent once.
    if (auto* button = findChild<QPushButton*>())
        button->setEnabled(false);
    if (stopWorker)
        stopWorker();
}

void IQWorkerProgress::reject()
{
    if (busy)
        return;
    QProgressDialog::reject();
}

void IQWorkerProgress::closeEvent(QCloseEvent* event)
{
    if (busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void IQWorkerProgress::keyPressEvent(QKeyEvent* event)
{
    if (busy && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QProgressDialog::keyPressEvent(event);
}
