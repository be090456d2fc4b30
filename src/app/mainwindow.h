#pragma once

#include "app/iqframelesswindow.h"

#include <QFileDialog>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <functional>

class IQEditingFrame;
class IQImageBrowserFrame;
class IQUpdateRegistry;
class IQWizardFrame;
class QAction;
class QFrame;
class QMenu;

namespace Ui {
class MainWindow;
}

// The program's main window: a frameless window with its own title bar and one
// row in which exactly one of three screens is visible (start, browser, editing).
class MainWindow : public IQFramelessWindow
{
    Q_OBJECT

public:
    enum Screen { StartScreen = 0, BrowserScreen = 1, EditingScreen = 2 };

    // The open dialog (parent, chosen files out, start folder, mode) -> dialog result.
    using OpenDialog = std::function<int(QWidget*, QStringList&, const QString&, QFileDialog::FileMode)>;
    // Starts the program anew; false when it could not be started.
    using RestartLauncher = std::function<bool()>;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    int currentScreen() const { return screen; }
    IQWizardFrame* startScreen() const { return wizardFrame; }
    IQImageBrowserFrame* browserScreen() const { return browserFrame; }
    IQEditingFrame* editingScreen() const { return editingFrame; }

    void setOpenDialog(OpenDialog dialog);
    void setRestartLauncher(RestartLauncher launcher);

    void startUpdateCheck();
    void setTitle(const QString& title);
    void loadStyleSheet();
    // Installs the palette and style sheet of the file; false when it cannot be read.
    static bool applyStyleSheet(const QString& path);
    void onImageFileChanged(QString file);

    void initTitleBar();
    void toggleMaximized();
    void showHelpMenu();
    QMenu* createHelpMenu();
    QMenu* createLanguageMenu();
    void onLanguageTriggered(QAction* action);

    // Three quarters of the available size, rounded half away from zero, never
    // below the minimum.
    static QSize initialSize(QSize available, QSize minimum);

public slots:
    void open();
    void zoomFit();
    void zoomActual();
    void zoomIn();
    void zoomOut();
    void onlineHelp();
    void faq();
    void ccs();
    void about();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void onImportFile();
    void onImageChanged(QImage image);
    void updateChangelog(QString url);
    void quitForUpdate();
    void browserItems(QFrame* frame, QStringList files, int index);
    void editFinished();

private:
    void showBrowser();

    IQUpdateRegistry* updater = nullptr;
    int screen = StartScreen;
    QAction* actualAction = nullptr;
    QAction* fitAction = nullptr;
    QAction* zoomInAction = nullptr;
    QAction* zoomOutAction = nullptr;
    Ui::MainWindow* ui = nullptr;
    IQWizardFrame* wizardFrame = nullptr;
    IQEditingFrame* editingFrame = nullptr;
    IQImageBrowserFrame* browserFrame = nullptr;

    OpenDialog openDialog;
    RestartLauncher restartLauncher;
};
