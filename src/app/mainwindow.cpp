/*
 * Runs the program's main window, in which a start screen, an image browser and an editor share
 * one horizontal layout and the screen field records which of them is current. Files arrive
 * through the open dialog, through drops or through import requests from any screen; they are
 * filtered to supported images and handed to the browser. Choosing items in the browser opens the
 * editor, and its finish returns to the browser. The title bar, Help menu and Language menu are
 * built here. A language choice restarts the program through a replaceable launcher, and the
 * update registry is configured before main schedules startUpdateCheck.
 */
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/helplinks.h"
#include "app/iqapplication.h"
#include "app/iqwizardframe.h"
#include "app/languages.h"
#include "browser/iqimagebrowserframe.h"
#include "core/iqidentity.h"
#include "core/iqsettings.h"
#include "dialogs/iqfiledialogs.h"
#include "editing/iqeditingframe.h"
#include "pipeline/iqsupportedformats.h"
#include "ui_MainWindow.h"
#include "update/iqupdateregistry.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

#include <cmath>

namespace {

const char kStyleSheet[] = ":/qss/psblack.css";
const char kTitleButtonStyle[] = "QPushButton {background-color:#222222; border:none;border-radius:3px;}"
                                 "QPushButton:hover {background-color:#333333;}";
const char kCloseButtonStyle[] = "QPushButton {background-color:#222222; border:none;border-radius:3px;}"
                                 "QPushButton:hover {background-color:rgb(232,17,35);}";

// Keeps the input order and drops empty paths, which is what a dropped URL that is not a local
// file turns into, along with any path isSupportedImageFile rejects; callers do nothing on an
// empty result.
QStringList supportedFiles(const QStringList& paths)
{
    QStringList kept;
    for (const QString& path : paths) {
        if (!path.isEmpty() && isSupportedImageFile(path))
            kept.append(path);
    }
    return kept;
}

// Default restart launcher: false without touching the guard when the program file is not
// executable, otherwise whether the detached start succeeded.
bool restartProgram()
{
    // A program replaced or removed since it started cannot be started again;
    // keep the guard then, as this program goes on running.
    const QString program = QCoreApplication::applicationFilePath();
    if (!QFileInfo(program).isExecutable())
        return false;
    // Give up the single-instance guard first, so the new program does not take
    // this one for a running instance and end.
    if (auto* app = qobject_cast<IQApplication*>(QCoreApplication::instance()))
        app->releaseGuard();
    return QProcess::startDetached(program, QStringList());
}

// The URL is escaped once and used both as href and as visible text, so an ampersand or quote in
// it cannot break the anchor.
QString htmlLink(const QString& url)
{
    return QStringLiteral("<a style=\"color: #3399FF;\" href=\"%1\">%1</a>").arg(url.toHtmlEscaped());
}

} // namespace

// Only the start screen is left visible, matching screen = StartScreen; the browser and editor
// join the same layout hidden.
MainWindow::MainWindow(QWidget* parent)
    : IQFramelessWindow(parent)
    , ui(new Ui::MainWindow)
    , openDialog(getOpenImageFileNames)
    , restartLauncher(restartProgram)
{
    ui->setupUi(this);
    loadStyleSheet();
    if (QScreen* primary = QGuiApplication::primaryScreen())
        resize(initialSize(primary->availableSize(), minimumSize()));
    initTitleBar();
    setAcceptDrops(true);
    setTitle(productName());
    setLayoutDirection(Qt::LeftToRight);

    wizardFrame = new IQWizardFrame(this);
    ui->horizontalLayout->addWidget(wizardFrame);
    connect(wizardFrame, &IQWizardFrame::importFiles, this, &MainWindow::onImportFile);

    browserFrame = new IQImageBrowserFrame(this);
    ui->horizontalLayout->addWidget(browserFrame);
    browserFrame->hide();
    connect(browserFrame, &IQImageBrowserFrame::browserItems, this, &MainWindow::browserItems);
    connect(browserFrame, &IQImageBrowserFrame::importFiles, this, &MainWindow::onImportFile);

    editingFrame = new IQEditingFrame(this);
    ui->horizontalLayout->addWidget(editingFrame);
    editingFrame->hide();
    connect(editingFrame, &IQEditingFrame::imageChanged, this, &MainWindow::onImageChanged);
    connect(editingFrame, &IQEditingFrame::imageFileChanged, this,
            [this](const QString& file) { onImageFileChanged(file); });
    connect(editingFrame, &IQEditingFrame::editFinished, this, &MainWindow::editFinished);
    connect(editingFrame, &IQEditingFrame::importFiles, this, &MainWindow::onImportFile);

    editingFrame->actualAction = actualAction;
    editingFrame->fitAction = fitAction;
    editingFrame->zoomInAction = zoomInAction;
    editingFrame->zoomOutAction = zoomOutAction;

    screen = StartScreen;

    // F1 opens the online help from anywhere in the window, not only while the
    // Help menu (which is built on each click) is open.
    auto* helpShortcut = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpShortcut, &QShortcut::activated, this, &MainWindow::onlineHelp);

    // Every registry setting is keyed by the same update URL that startUpdateCheck passes to
    // checkForUpdates, so they must agree; main schedules that check only after this constructor
    // returns.
    updater = IQUpdateRegistry::instance();
    const QString url = updateUrl();
    updater->setModuleName(url, QStringLiteral("Pelvora VovU"));
    updater->setModuleChannel(url, updateChannel());
    updater->setDownloadDir(url, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    updater->setPublicKey(url, updatePublicKey());
    connect(updater, &IQUpdateRegistry::checkingFinished, this, &MainWindow::updateChangelog);
    connect(updater, &IQUpdateRegistry::quitRequested, this, &MainWindow::quitForUpdate);
}

MainWindow::~MainWindow()
{
    delete ui;
    delete editingFrame;
    delete browserFrame;
    delete wizardFrame;
}

// An empty function restores the default file dialog, so onImportFile never calls an empty
// openDialog.
void MainWindow::setOpenDialog(OpenDialog dialog)
{
    openDialog = dialog ? std::move(dialog) : OpenDialog(getOpenImageFileNames);
}

// Likewise an empty launcher restores restartProgram.
void MainWindow::setRestartLauncher(RestartLauncher launcher)
{
    restartLauncher = launcher ? std::move(launcher) : RestartLauncher(restartProgram);
}

// Each side is three quarters, rounded by lround, then raised to the minimum: available 1366x768
// gives 1024.5 -> 1025 and 576, and a minimum of 800x600 lifts that to 1025x600.
QSize MainWindow::initialSize(QSize available, QSize minimum)
{
    const int w = int(std::lround(3.0 * available.width() / 4.0));
    const int h = int(std::lround(3.0 * available.height() / 4.0));
    return QSize(w, h).expandedTo(minimum);
}

void MainWindow::startUpdateCheck()
{
    if (updater)
        updater->checkForUpdates(updateUrl());
}

void MainWindow::setTitle(const QString& title)
{
    ui->titleLabel->setText(title);
    // The window system adds the program's name after any title that does
    // not end with it: give it the file's part alone, so the name shows once.
    const QString prefix = QGuiApplication::applicationDisplayName() + QStringLiteral(" - ");
    setWindowTitle(title.startsWith(prefix) ? title.mid(prefix.size()) : title);
}

// The text ends at the first zero byte and is read as Latin-1; when the seven characters at 20 are
// no valid colour the palette stays as it was, but the style sheet is still installed.
bool MainWindow::applyStyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromLatin1(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
    // The sheet opens with "QPalette{background:#222222;}": the colour at 20 is
    // the one the whole palette derives from.
    const QColor base = QColor::fromString(text.mid(20, 7));
    if (base.isValid())
        QApplication::setPalette(QPalette(base));
    qApp->setStyleSheet(text);
    return true;
}

void MainWindow::loadStyleSheet()
{
    applyStyleSheet(QString::fromLatin1(kStyleSheet));
}

void MainWindow::open()
{
    onImportFile();
}

// The last open folder is saved from the first chosen file even when none of the files is
// supported. Kept files always go to the browser; while editing they also go to the editor, with
// index -1.
void MainWindow::onImportFile()
{
    QStringList chosen;
    IQSettings* settings = IQSettings::instance();
    if (openDialog(this, chosen, settings->lastOpenDir(), QFileDialog::ExistingFiles) != QDialog::Accepted
        || chosen.isEmpty())
        return;
    settings->setLastOpenDir(QFileInfo(chosen.constFirst()).path());

    const QStringList kept = supportedFiles(chosen);
    if (kept.isEmpty())
        return;

    switch (screen) {
    case StartScreen:
        // The screen is switched before the event loop runs, so a drop that
        // arrives meanwhile finds the browser current and never two screens shown.
        showBrowser();
        QCoreApplication::processEvents();
        browserFrame->addFiles(kept);
        break;
    case BrowserScreen:
        browserFrame->addFiles(kept);
        break;
    case EditingScreen:
        browserFrame->addFiles(kept);
        editingFrame->loadFiles(kept, -1);
        break;
    }
}

// The wizard is closed only on the switch away from the start screen; called on the browser, this
// just rehides the editor and resets the title.
void MainWindow::showBrowser()
{
    if (screen == StartScreen)
        wizardFrame->close();
    editingFrame->hide();
    browserFrame->show();
    screen = BrowserScreen;
    setTitle(productName());
}

// Any drag carrying URLs is accepted outside the editor; support is checked only on drop, so
// unsupported files are taken and then ignored.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (screen != EditingScreen && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Drops are refused while editing, as in dragEnterEvent; once a supported file is found the
// browser is shown first, leaving the start screen if needed.
void MainWindow::dropEvent(QDropEvent* event)
{
    if (screen == EditingScreen) {
        event->ignore();
        return;
    }
    const QMimeData* data = event->mimeData();
    if (!data->hasUrls())
        return;
    QStringList paths;
    for (const QUrl& url : data->urls())
        paths.append(url.toLocalFile());
    const QStringList kept = supportedFiles(paths);
    if (kept.isEmpty())
        return;
    // The drop is not accepted back: a source offering a move must not delete
    // its files because we listed them.
    showBrowser();
    browserFrame->addFiles(kept);
}

// The editor is made current before loading; processEvents lets queued events after the switch be
// handled before loadFiles runs. The frame argument is unused.
void MainWindow::browserItems(QFrame* frame, QStringList files, int index)
{
    Q_UNUSED(frame)
    browserFrame->hide();
    editingFrame->show();
    screen = EditingScreen;
    QCoreApplication::processEvents();
    editingFrame->loadFiles(files, index);
}

void MainWindow::onImageFileChanged(QString file)
{
    setTitle(QGuiApplication::applicationDisplayName() + QStringLiteral(" - ") + QFileInfo(file).fileName());
}

// Returns to the browser and drops the file name from the title that onImageFileChanged set.
void MainWindow::editFinished()
{
    browserFrame->show();
    editingFrame->hide();
    screen = BrowserScreen;
    setTitle(productName());
}

void MainWindow::onImageChanged(QImage image)
{
    Q_UNUSED(image)
}

void MainWindow::updateChangelog(QString url)
{
    Q_UNUSED(url)
}

void MainWindow::quitForUpdate()
{
    // A declined or failed mandatory update ends the program; pooled work
    // finishes first, and the screens wait for their own when destroyed.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::quit();
}

// The zoom slots forward to the editor whatever screen is current.
void MainWindow::zoomFit()
{
    editingFrame->zoomFit();
}

void MainWindow::zoomActual()
{
    editingFrame->zoomActual();
}

void MainWindow::zoomIn()
{
    editingFrame->zoomIn();
}

void MainWindow::zoomOut()
{
    editingFrame->zoomOut();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    IQFramelessWindow::closeEvent(event);
}

void MainWindow::initTitleBar()
{
    addCaptionWidget(ui->menuWidget);

    ui->iconLabel->setFixedSize(24, 24);
    QPixmap icon(QStringLiteral(":/gx/icon/icon_webp_24.png"));
    // With a device pixel ratio of 2 the pixmap is drawn at half its pixel size in logical units
    // inside the fixed 24x24 label.
    icon.setDevicePixelRatio(2);
    ui->iconLabel->setPixmap(icon);

    ui->menuWidget->setStyleSheet(QStringLiteral("QWidget#menuWidget {background: #222222;}"));
    addCaptionChild(ui->iconLabel);
    addCaptionChild(ui->titleLabel);
    // The title holds file names, which may look like markup.
    ui->titleLabel->setTextFormat(Qt::PlainText);

    ui->miniButton->setStyleSheet(QString::fromLatin1(kTitleButtonStyle));
    ui->normalButton->setStyleSheet(QString::fromLatin1(kTitleButtonStyle));
    ui->closeButton->setStyleSheet(QString::fromLatin1(kCloseButtonStyle));

    // Close goes through QWidget::close, so closeEvent runs.
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->miniButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui->normalButton, &QPushButton::clicked, this, &MainWindow::toggleMaximized);

    ui->menuButton->setStyleSheet(QString::fromLatin1(kTitleButtonStyle));
    connect(ui->menuButton, &QPushButton::clicked, this, &MainWindow::showHelpMenu);
}

void MainWindow::toggleMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

// A new menu is built on every click and deleted when it closes, so the language checks follow the
// stored setting each time; it opens below the menu button's bottom-left corner.
void MainWindow::showHelpMenu()
{
    QMenu* menu = createHelpMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(ui->menuButton->mapToGlobal(QPoint(0, 0)) + QPoint(0, ui->menuButton->height()));
}

QMenu* MainWindow::createHelpMenu()
{
    // No parent: showHelpMenu owns the menu through WA_DeleteOnClose.
    auto* menu = new QMenu(tr("IDS_HELP"));

    QMenu* languages = createLanguageMenu();
    // The submenu and its action group go with the Help menu.
    languages->setParent(menu, languages->windowFlags());
    menu->addMenu(languages);
    menu->addSeparator();

    QAction* help = menu->addAction(tr("IDS_MENU_ONLINE_HELP"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &MainWindow::onlineHelp);
    QAction* faqAction = menu->addAction(tr("IDS_MENU_FAQ"));
    connect(faqAction, &QAction::triggered, this, &MainWindow::faq);
    QAction* ccsAction = menu->addAction(tr("IDS_MENU_CCS"));
    connect(ccsAction, &QAction::triggered, this, &MainWindow::ccs);
    menu->addSeparator();
    QAction* aboutAction = menu->addAction(tr("IDS_ABOUT"));
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::about);
    return menu;
}

// A stored language of 0 falls back to the system language, and if that is not a key of the map no
// entry is checked. Entries follow the map's ascending order, each holding its language value as
// data for onLanguageTriggered.
QMenu* MainWindow::createLanguageMenu()
{
    const int stored = IQSettings::instance()->language();
    const int current = stored != 0 ? stored : int(systemLanguage());

    auto* menu = new QMenu(tr("Language"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const QMap<QLocale::Language, QString> codes = uiLanguageCodes();
    for (auto it = codes.constBegin(); it != codes.constEnd(); ++it) {
        QAction* action = menu->addAction(languageNativeName(it.key()));
        action->setData(int(it.key()));
        action->setCheckable(true);
        action->setChecked(int(it.key()) == current);
        group->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, &MainWindow::onLanguageTriggered);
    return menu;
}

// The choice is saved before the question, so after Cancel or a failed restart it still applies at
// the next start; only a successful restart closes the windows.
void MainWindow::onLanguageTriggered(QAction* action)
{
    if (!action)
        return;
    IQSettings::instance()->setLanguage(action->data().toInt());
    const QMessageBox::StandardButton answer = QMessageBox::information(
        this, QGuiApplication::applicationDisplayName(),
        tr("The language is switched successfully, please restart your application."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    if (!restartLauncher()) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                             tr("The program could not be restarted. The new language will be used the "
                                "next time you start it."));
        return;
    }
    // The new program is running; closing every window ends this one.
    QApplication::closeAllWindows();
}

// TolerantMode lets the URL parser correct common mistakes instead of rejecting the string.
void MainWindow::onlineHelp()
{
    QDesktopServices::openUrl(QUrl(helpGuideUrl(), QUrl::TolerantMode));
}

void MainWindow::faq()
{
    QDesktopServices::openUrl(QUrl(helpFaqUrl(), QUrl::TolerantMode));
}

void MainWindow::ccs()
{
    QDesktopServices::openUrl(QUrl(helpSupportUrl(), QUrl::TolerantMode));
}

// Each fact is keyed by an About constant for showAboutBox; the support link is the home page URL
// with /support appended, both shown as escaped links.
void MainWindow::about()
{
    const QString home = makerHomePageUrl();
    QMap<int, QString> facts;
    facts.insert(AboutName, productName());
    facts.insert(AboutVersion, QStringLiteral("Version: %1").arg(QCoreApplication::applicationVersion()));
    facts.insert(AboutHomePage, htmlLink(home));
    facts.insert(AboutSupport, htmlLink(home + QStringLiteral("/support")));
    facts.insert(AboutRights, rightsLineText());
    facts.insert(AboutIcon, QStringLiteral(":/gx/icon/icon_webp.png"));
    showAboutBox(this, facts);
}
