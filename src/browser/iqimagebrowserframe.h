#pragma once

#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <memory>

#include "browser/iqfilebrowserframe.h"
#include "pipeline/iqrenamerecovery.h"
#include "pipeline/renameresult.h"

class FileInfoFrame;
class IQBatchRenameDialog;
struct IQConvertSettings;
class QAction;
class QMenu;
class IQRenameThread;
class IQTaskRunner;
class IQWorkerProgress;
namespace Ui { class IQImageBrowserFrame; }

// The browser screen: tool strip, thumbnail grid, information panel and the
// bottom bar with the file count and Convert.
class IQImageBrowserFrame : public IQFileBrowserFrame
{
    Q_OBJECT
public:
    explicit IQImageBrowserFrame(QWidget* parent = nullptr);
    ~IQImageBrowserFrame() override;

    bool isSupportedFile(const QString& path) override;
    bool addFiles(QStringList paths) override;
    void initFrame() override;

    IQThumbsViewer* thumbs() const { return thumbsViewer; }
    FileInfoFrame* infoPanel() const { return fileInfo; }
    IQConvertSettings* renameSettings() const { return renameSettingsRecord.get(); }
    QMenu* convertMenu() const { return menu.get(); }

signals:
    void browserItems(QFrame* frame, QStringList list, int index);
    void importFiles();
    void back(QFrame* frame);

public slots:
    void renameFinished(QList<RenameResult> resultList);
    // Finishes or undoes, off the GUI thread, a rename that a crash cut
    // short, and tells the user which; at start (a rename does it itself).
    void recoverInterruptedRename();
    void showRecovered(QList<IQRenameRecovery::Report> reports);

private slots:
    void on_selectTileButn_clicked();
    void on_removeButn_clicked();
    void on_convertButton_clicked();
    void on_batchRenameButn_clicked();
    void onListCountChanged(int count);
    void onListSelectionChanged(int count);
    void onListDoubleClicked(const QModelIndex& index);
    void onConvertMenuTriggered(QAction* action);

protected:
    // The three modal steps of a batch rename, apart so tests can stand in.
    virtual int execRenameDialog(IQBatchRenameDialog* dialog);
    // Runs the rename worker behind its progress dialog until it has finished.
    virtual void runRenameWorker(IQWorkerProgress* progress, IQRenameThread* worker);
    // A sentence, and the files one a line behind "Show Details".
    virtual void showRenameFailure(const QString& text, const QString& details);
    // One box for every journal found at once: a sentence, and the files one
    // a line behind "Show Details". With offerStop, a button to stop looking
    // for files out of reach; true when the user chose it.
    virtual bool showRenameRecovery(const QString& text, const QString& details, bool warning, bool offerStop);

private:
    QString filePathAt(int proxyRow) const;

    Ui::IQImageBrowserFrame* ui;
    FileInfoFrame* fileInfo = nullptr;
    std::unique_ptr<IQConvertSettings> renameSettingsRecord;
    QAction* selectedAction = nullptr;
    QAction* allAction = nullptr;
    std::unique_ptr<QMenu> menu;
    IQTaskRunner* recovery = nullptr;
};
