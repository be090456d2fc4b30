#pragma once

#include <QProgressDialog>

#include <functional>

class QThread;

// Runs one worker thread behind a window-modal progress dialog. The dialog
// closes only when the worker has finished: it does not close itself at its
// maximum, and Escape and the window's close are ignored while the worker
// runs. Cancel asks the worker to stop, shows that it is stopping and keeps
// the window blocked until the worker ends. One job runs at a time.
class IQWorkerProgress : public QProgressDialog
{
    Q_OBJECT

public:
    // cancelText empty: no cancel button.
    IQWorkerProgress(const QString& label, const QString& cancelText, int maximum, QWidget* parent);
    ~IQWorkerProgress() override;

    // True while any worker runs behind one of these dialogs.
    static bool isBusy();

    // Starts the worker, which deletes itself once finished, and returns
    // when it has finished. stop is called on Cancel. Returns false, without
    // starting anything, while another job runs.
    bool run(QThread* worker, std::function<void()> stop = {});

    bool wasStopped() const { return stopped; }

    // For tests and callers that drive the dialog: what Cancel does.
    void requestStop();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onWorkerFinished();

    std::function<void()> stopWorker;
    bool busy = false;
    bool stopped = false;
};
