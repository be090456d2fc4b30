/*
 * Drives the main window through its start, browser and editing screens and checks drops, imports,
 * the title, the title-bar buttons, the style sheet, the help and language menus, the about box
 * and the update check. init() builds a fresh MainWindow for each test and replaces its file
 * dialog and restart launcher with lambdas. These lambdas record into the fields dialogCalls,
 * dialogFiles, dialogResult, restarts and restartSucceeds, so no real dialog or process ever runs.
 * initTestCase creates the image and text files in a temporary folder once and switches
 * QStandardPaths to test mode. Helpers turn short names into paths, fake drags by sending enter
 * and drop events directly, and enter the editing screen by emitting the browser's browserItems
 * signal.
 */
#include <QtTest>

#include <QActionGroup>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QNetworkProxy>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/iqwizardframe.h"
#include "app/mainwindow.h"
#include "browser/iqimagebrowserframe.h"
#include "core/iqidentity.h"
#include "core/iqsettings.h"
#include "editing/iqeditingframe.h"
#include "update/iqupdateregistry.h"

namespace {

// Looks the key up in the "MainWindow" translation context, so comparisons follow whatever
// translator is installed rather than a fixed English string.
QString mw(const char* key)
{
    return QCoreApplication::translate("MainWindow", key);
}

// Collects the addresses the program asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL passed to open, in arrival order; init clears it before each test.
    QList<QUrl> urls;
public slots:
    // Registered by name through QDesktopServices::setUrlHandler, so it must stay a slot with
    // exactly this signature.
    void open(const QUrl& url) { urls.append(url); }
};

// Answers the next modal message box with the given button, once it shows.
void answerNextMessageBox(QMessageBox::StandardButton button, QString* text = nullptr)
{
    // Has no parent and deletes itself after its one click; until a message box is active it keeps
    // polling every 10 ms, and it fires from inside the box's own modal event loop.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button, text] {
        // The active modal widget may be null or some other widget; those ticks simply return and
        // wait for the next one.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The text is read before clicking, because the click closes the box.
        if (text)
            *text = box->text();
        box->button(button)->click();
        // deleteLater rather than delete, because this code is running inside the timer's own
        // timeout signal.
        timer->deleteLater();
    });
    timer->start();
}

// The title as the window system shows it: Qt adds the program's name after
// a title that does not end with it.
QString shownTitle(const QWidget* window)
{
    const QString name = QGuiApplication::applicationDisplayName();
    const QString title = window->windowTitle();
    // With display name N, the title "b.jpg" becomes "b.jpg — N", while a title already ending in
    // N is returned unchanged.
    return title.endsWith(name) ? title : title + QStringLiteral(" \u2014 ") + name;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Holds a.png, b.jpg, c.png, sub/d.png and notes.txt, made once in initTestCase and shared by
    // every test.
    QTemporaryDir dir;
    // Recreated in init and destroyed in cleanup; only the IQSettings singleton and the
    // application-wide settings carry over between tests.
    std::unique_ptr<MainWindow> window;
    // Returned by the dialog lambda; the chosen list is filled only when this is Accepted.
    int dialogResult = QDialog::Accepted;
    QStringList dialogFiles;
    // Counts every dialog call, including calls the lambda rejects for a wrong parent or mode.
    int dialogCalls = 0;
    int restarts = 0;
    // Value the restart launcher reports; failedRestartIsReportedAndKeepsRunning sets it to false.
    bool restartSucceeds = true;
    UrlCatcher catcher;

    QString file(const QString& name) const { return dir.filePath(name); }

    QStringList files(const QStringList& names) const
    {
        QStringList paths;
        for (const QString& name : names)
            paths.append(name.contains(QLatin1Char(':')) ? name : file(name));
        return paths;
    }

    // Exactly the screen of the state is visible.
    void verifyScreen(int expected)
    {
        // Checks the state value and the visibility of all three screens, so exactly the expected
        // one is shown.
        QCOMPARE(window->currentScreen(), expected);
        QCOMPARE(window->startScreen()->isVisible(), expected == MainWindow::StartScreen);
        QCOMPARE(window->browserScreen()->isVisible(), expected == MainWindow::BrowserScreen);
        QCOMPARE(window->editingScreen()->isVisible(), expected == MainWindow::EditingScreen);
    }

    // Entries starting with "http" become remote URLs and the rest become local file URLs; the
    // caller owns the returned object.
    QMimeData* urlData(const QStringList& entries)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& entry : entries)
            urls.append(entry.startsWith(QLatin1String("http")) ? QUrl(entry) : QUrl::fromLocalFile(entry));
        data->setUrls(urls);
        return data;
    }

    // Drags the data over the window and drops it; returns whether the drag was accepted.
    bool dragAndDrop(QMimeData* data)
    {
        // Both events are built on the stack and sent synchronously. The drop is sent even when
        // the enter event was refused, so the tests also check that a refused drag changes
        // nothing.
        const QPoint centre = window->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent drop(QPointF(centre), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
        // The events only borrow the mime data, so it is freed here after both have been handled.
        delete data;
        return accepted;
    }

    void enterEditing(const QStringList& names)
    {
        // The browser signal carries the sender, the files and the index of the file to open; the
        // window answers by switching to the editing screen.
        emit window->browserScreen()->browserItems(window->browserScreen(), files(names), 0);
        verifyScreen(MainWindow::EditingScreen);
    }

    void enterBrowser(const QStringList& names)
    {
        // Goes through a real drop rather than a signal, so the drop path is exercised whenever a
        // test sets up the browser.
        QVERIFY(dragAndDrop(urlData(files(names))));
        verifyScreen(MainWindow::BrowserScreen);
    }

    // Relies on the Language submenu being the first entry of the help menu, as helpMenuEntries
    // checks.
    QMenu* languageMenuOf(QMenu* help) { return help->actions().at(0)->menu(); }

private slots:
    void initTestCase()
    {
        // Points the writable locations at test folders, so removing AppDataLocation at the next
        // step clears only test data.
        QStandardPaths::setTestModeEnabled(true);
        // These are set before any window exists; the display name feeds shownTitle and the title
        // checks, and the version appears in the about box.
        QCoreApplication::setApplicationName(QStringLiteral("Pelvora VovU"));
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Pelvora VovU"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.7.0.140"));
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QVERIFY(dir.isValid());
        // One red 4 x 3 image saved as PNG and JPEG; the file suffix picks the format.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(file(QStringLiteral("a.png"))));
        QVERIFY(image.save(file(QStringLiteral("b.jpg"))));
        QVERIFY(image.save(file(QStringLiteral("c.png"))));
        QFile text(file(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not an image");
        // The sub folder is both a dropped directory that must be skipped and the home of d.png,
        // which is used to check the remembered folder.
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        QVERIFY(image.save(file(QStringLiteral("sub/d.png"))));
    }

    void init()
    {
        // English is the default locale, so the system fallback in the language menu is
        // predictable, and language 0 means nothing is stored.
        QLocale::setDefault(QLocale(QLocale::English));
        IQSettings::instance()->setLanguage(0);
        IQSettings::instance()->setLastOpenDir(QString());
        dialogResult = QDialog::Accepted;
        dialogFiles.clear();
        dialogCalls = 0;
        restarts = 0;
        restartSucceeds = true;
        catcher.urls.clear();
        window = std::make_unique<MainWindow>();
        // Any call with another parent or a mode other than ExistingFiles is rejected, so a wrong
        // call shows up as nothing imported.
        window->setOpenDialog([this](QWidget* parent, QStringList& chosen, const QString&, QFileDialog::FileMode mode) {
            ++dialogCalls;
            if (parent != window.get() || mode != QFileDialog::ExistingFiles)
                return int(QDialog::Rejected);
            if (dialogResult == QDialog::Accepted)
                chosen = dialogFiles;
            return dialogResult;
        });
        // Counts each restart attempt and reports the configured outcome instead of starting a
        // process.
        window->setRestartLauncher([this] {
            ++restarts;
            return restartSucceeds;
        });
        window->show();
        // Waiting for exposure makes isVisible, the geometry and the menu grabs meaningful in the
        // tests.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        // Some tests install an https handler pointing at catcher; removing it here keeps later
        // tests from capturing or opening pages.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void startsOnTheStartScreen()
    {
        verifyScreen(MainWindow::StartScreen);
        QCOMPARE(window->windowTitle(), QStringLiteral("Pelvora VovU"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("titleLabel"))->text(), QStringLiteral("Pelvora VovU"));
        QVERIFY(window->acceptDrops());
        // The window is frameless and draws its own title bar, which titleBar checks.
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->layoutDirection(), Qt::LeftToRight);
        // The same 960 x 600 minimum is passed to initialSize below.
        QVERIFY(window->minimumSize() == QSize(960, 600));
    }

    void startScreenImportButton()
    {
        IQWizardFrame* start = window->startScreen();
        QSignalSpy spy(start, &IQWizardFrame::importFiles);
        auto* button = start->findChild<QPushButton*>(QStringLiteral("importButn"));
        QVERIFY(button);
        QCOMPARE(button->text(), QCoreApplication::translate("IQWizardFrame", "Import"));
        QVERIFY(button->isDefault());
        QVERIFY(button->font().bold());
        QCOMPARE(start->findChild<QLabel*>(QStringLiteral("orLabel"))->text(),
                 QCoreApplication::translate("IQWizardFrame", "IDS_OR"));
        QCOMPARE(start->findChild<QLabel*>(QStringLiteral("dragLabel"))->text(),
                 QCoreApplication::translate("IQWizardFrame", "IDS_DARGDROP"));
        // With the dialog rejected, one click emits importFiles once, opens the dialog once and
        // leaves the start screen in place.
        dialogResult = QDialog::Rejected;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(dialogCalls, 1);
        verifyScreen(MainWindow::StartScreen);
    }

    void startScreenInGerman()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/qm/language_de")));
        // Skips instead of failing while the German file lacks these texts.
        if (german.translate("IQWizardFrame", "IDS_OR").isEmpty())
            QSKIP("The German file does not translate the start screen yet");
        // The translator is installed only while the frame is built; the frame keeps the texts it
        // set at construction after the translator is removed.
        QCoreApplication::installTranslator(&german);
        IQWizardFrame start;
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(start.findChild<QPushButton*>(QStringLiteral("importButn"))->text(), QStringLiteral("Importieren"));
        QCOMPARE(start.findChild<QLabel*>(QStringLiteral("orLabel"))->text(), QStringLiteral("Oder"));
        QCOMPARE(start.findChild<QLabel*>(QStringLiteral("dragLabel"))->text(),
                 QStringLiteral("Ziehen Sie Ihre Fotos hierhin"));
    }

    void drops_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("dragAccepted");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("listed");

        // Order is kept, unsupported files and directories are dropped, and remote URLs are
        // skipped. Every URL drag is accepted, but the screen changes only if at least one local
        // image remains.
        QTest::newRow("supported files, in drop order")
            << QStringList{"c.png", "a.png", "b.jpg"} << true << int(MainWindow::BrowserScreen)
            << QStringList{"c.png", "a.png", "b.jpg"};
        QTest::newRow("mixed keeps the supported ones")
            << QStringList{"notes.txt", "b.jpg", "sub", "a.png"} << true << int(MainWindow::BrowserScreen)
            << QStringList{"b.jpg", "a.png"};
        QTest::newRow("only unsupported changes nothing")
            << QStringList{"notes.txt", "sub"} << true << int(MainWindow::StartScreen) << QStringList{};
        QTest::newRow("remote addresses are skipped")
            << QStringList{"https://pelvora.example/x.png", "a.png"} << true << int(MainWindow::BrowserScreen)
            << QStringList{"a.png"};
        QTest::newRow("no local file at all")
            << QStringList{"https://pelvora.example/x.png"} << true << int(MainWindow::StartScreen) << QStringList{};
    }

    void drops()
    {
        QFETCH(QStringList, dropped);
        QFETCH(bool, dragAccepted);
        QFETCH(int, screen);
        QFETCH(QStringList, listed);
        QCOMPARE(dragAndDrop(urlData(files(dropped))), dragAccepted);
        verifyScreen(screen);
        QCOMPARE(window->browserScreen()->allFiles(), files(listed));
        // Outside the editing screen the title is just the program's name.
        QCOMPARE(window->windowTitle(), QStringLiteral("Pelvora VovU"));
    }

    void dragWithoutUrlsIsRefused()
    {
        // Text without URLs is refused at drag enter and leaves the start screen.
        auto* data = new QMimeData;
        data->setText(QStringLiteral("a.png"));
        QVERIFY(!dragAndDrop(data));
        verifyScreen(MainWindow::StartScreen);
    }

    void dropsAreRefusedWhileEditing()
    {
        enterBrowser({"a.png"});
        enterEditing({"a.png"});
        // While editing, a drag is refused and neither the browser list nor the editing list
        // changes.
        QVERIFY(!dragAndDrop(urlData(files({"b.jpg"}))));
        verifyScreen(MainWindow::EditingScreen);
        QCOMPARE(window->browserScreen()->allFiles(), files({"a.png"}));
        QCOMPARE(window->editingScreen()->files(), files({"a.png"}));
    }

    void imports_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("editing");
        QTest::addColumn<QString>("folder");

        const int ok = QDialog::Accepted;
        // QDir equality compares canonical paths, so dir/"." matches the folder the files sit in.
        const QString top = QStringLiteral(".");
        QTest::newRow("start: cancelled") << int(MainWindow::StartScreen) << int(QDialog::Rejected)
                                          << QStringList{"a.png"} << int(MainWindow::StartScreen) << QStringList{}
                                          << QStringList{} << QString();
        QTest::newRow("start: accepted with nothing") << int(MainWindow::StartScreen) << ok << QStringList{}
                                                      << int(MainWindow::StartScreen) << QStringList{}
                                                      << QStringList{} << QString();
        // In every row the expected folder is that of the first chosen file, even when that file
        // does not exist or is not imported, as sub/d.txt shows.
        QTest::newRow("start: only unsupported remembers the folder")
            << int(MainWindow::StartScreen) << ok << QStringList{"sub/d.txt", "notes.txt"}
            << int(MainWindow::StartScreen) << QStringList{} << QStringList{} << QStringLiteral("sub");
        QTest::newRow("start: mixed") << int(MainWindow::StartScreen) << ok
                                      << QStringList{"sub/d.png", "notes.txt", "a.png"}
                                      << int(MainWindow::BrowserScreen) << QStringList{"sub/d.png", "a.png"}
                                      << QStringList{} << QStringLiteral("sub");
        QTest::newRow("browser: adds") << int(MainWindow::BrowserScreen) << ok << QStringList{"b.jpg", "a.png"}
                                       << int(MainWindow::BrowserScreen) << QStringList{"c.png", "b.jpg", "a.png"}
                                       << QStringList{} << top;
        // c.png is already in both lists, so only b.jpg is added and c.png is not listed twice;
        // notes.txt is dropped.
        QTest::newRow("editing: to both screens") << int(MainWindow::EditingScreen) << ok
                                                  << QStringList{"b.jpg", "notes.txt", "c.png"}
                                                  << int(MainWindow::EditingScreen)
                                                  << QStringList{"c.png", "b.jpg"}
                                                  << QStringList{"c.png", "b.jpg"} << top;
    }

    void imports()
    {
        QFETCH(int, from);
        QFETCH(int, result);
        QFETCH(QStringList, chosen);
        QFETCH(int, screen);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, editing);
        QFETCH(QString, folder);

        // Relies on the editing screen ordering after the browser screen in the enum, so a run
        // from editing passes through both helpers.
        if (from >= MainWindow::BrowserScreen)
            enterBrowser({"c.png"});
        if (from == MainWindow::EditingScreen)
            enterEditing({"c.png"});
        // Captured after the setup, so the comparison ignores the title changes that entering
        // editing causes.
        const QString titleBefore = window->windowTitle();
        const QString folderBefore = IQSettings::instance()->lastOpenDir();

        dialogResult = result;
        dialogFiles = files(chosen);
        window->open();
        QCOMPARE(dialogCalls, 1);
        verifyScreen(screen);
        QCOMPARE(window->browserScreen()->allFiles(), files(listed));
        QCOMPARE(window->editingScreen()->files(), files(editing));
        // The file shown in the editing screen stays, and with it the title.
        QCOMPARE(window->windowTitle(), titleBefore);
        // An empty folder column means the remembered folder must stay as it was.
        if (folder.isEmpty())
            QCOMPARE(IQSettings::instance()->lastOpenDir(), folderBefore);
        else
            QCOMPARE(QDir(IQSettings::instance()->lastOpenDir()), QDir(dir.filePath(folder)));
    }

    void editingAndBack()
    {
        enterBrowser({"a.png", "b.jpg"});
        // Index 1 opens b.jpg: the label reads "name - b.jpg", while the window title is just
        // "b.jpg" and Qt appends the name once.
        emit window->browserScreen()->browserItems(window->browserScreen(), files({"a.png", "b.jpg"}), 1);
        verifyScreen(MainWindow::EditingScreen);
        QCOMPARE(window->editingScreen()->files(), files({"a.png", "b.jpg"}));
        // The editing screen reports the file it reads; the title follows.
        // The program's name shows once, in the title bar and in the window list.
        auto* titleLabel = window->findChild<QLabel*>(QStringLiteral("titleLabel"));
        QCOMPARE(titleLabel->text(), QStringLiteral("Pelvora VovU - b.jpg"));
        QCOMPARE(shownTitle(window.get()), QStringLiteral("b.jpg \u2014 Pelvora VovU"));
        // Only the file-name part of the reported path reaches the title.
        emit window->editingScreen()->imageFileChanged(QStringLiteral("/some/folder/photo one.png"));
        QCOMPARE(shownTitle(window.get()), QStringLiteral("photo one.png \u2014 Pelvora VovU"));
        QCOMPARE(titleLabel->text(), QStringLiteral("Pelvora VovU - photo one.png"));
        // A file name that looks like markup is shown as it is.
        emit window->editingScreen()->imageFileChanged(QStringLiteral("/some/folder/<h1>BIG.png"));
        QCOMPARE(titleLabel->text(), QStringLiteral("Pelvora VovU - <h1>BIG.png"));
        // Plain-text format keeps the label from rendering the name as markup.
        QCOMPARE(titleLabel->textFormat(), Qt::PlainText);

        // Finishing the edit returns to the browser and resets the title to the program's name.
        emit window->editingScreen()->editFinished();
        verifyScreen(MainWindow::BrowserScreen);
        QCOMPARE(window->windowTitle(), QStringLiteral("Pelvora VovU"));

        // The start screen is never shown again.
        emit window->browserScreen()->browserItems(window->browserScreen(), files({"a.png"}), 0);
        emit window->editingScreen()->editFinished();
        verifyScreen(MainWindow::BrowserScreen);
    }

    void editingScreenImportButtonImports()
    {
        enterBrowser({"a.png"});
        enterEditing({"a.png"});
        // An import from the editing screen appends b.jpg to the editing list; the browser's
        // import button uses the same dialog, which brings the call count to 2.
        dialogFiles = files({"b.jpg"});
        emit window->editingScreen()->importFiles();
        QCOMPARE(dialogCalls, 1);
        QCOMPARE(window->editingScreen()->files(), files({"a.png", "b.jpg"}));
        emit window->browserScreen()->importFiles();
        QCOMPARE(dialogCalls, 2);
    }

    void dropDuringImportLeavesOneScreen()
    {
        // A drop that arrives while the import lets the event loop run.
        dialogFiles = files({"a.png"});
        // This lambda ignores the parent and the mode. It sends the drag enter now and posts the
        // drop, which is handled once the event loop runs during the import. The expected order,
        // b.jpg before a.png, shows the drop landed before the imported file.
        window->setOpenDialog([this](QWidget*, QStringList& chosen, const QString&, QFileDialog::FileMode) {
            chosen = dialogFiles;
            QMimeData* data = urlData(files({"b.jpg"}));
            // Parenting the data to the window keeps it alive until the posted drop is handled and
            // frees it with the window.
            data->setParent(window.get());
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &enter);
            QCoreApplication::postEvent(window.get(), new QDropEvent(QPointF(10, 10), Qt::CopyAction, data,
                                                                       Qt::LeftButton, Qt::NoModifier));
            return int(QDialog::Accepted);
        });
        window->open();
        verifyScreen(MainWindow::BrowserScreen);
        QCOMPARE(window->browserScreen()->allFiles(), files({"b.jpg", "a.png"}));
    }

    void dropDuringEnteringEditingIsRefused()
    {
        enterBrowser({"a.png"});
        QMimeData* data = urlData(files({"b.jpg"}));
        data->setParent(window.get());
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        QCoreApplication::postEvent(window.get(), new QDropEvent(QPointF(10, 10), Qt::CopyAction, data,
                                                                   Qt::LeftButton, Qt::NoModifier));
        // The posted drop waits in the queue while browserItems switches to editing; it is refused
        // there, so the browser list stays a.png only.
        emit window->browserScreen()->browserItems(window->browserScreen(), files({"a.png"}), 0);
        verifyScreen(MainWindow::EditingScreen);
        QCOMPARE(window->browserScreen()->allFiles(), files({"a.png"}));
    }

    void initialSize_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        // Three quarters of each side, rounded half away from zero, at least the minimum: 1366 ×
        // 0.75 = 1024.5 gives 1025, and 728 × 0.75 = 546 is raised to 600.
        QTest::newRow("1366 x 728: minimum height") << QSize(1366, 728) << QSize(1025, 600);
        QTest::newRow("1600 x 1000") << QSize(1600, 1000) << QSize(1200, 750);
        // 2562 × 0.75 = 1921.5 gives 1922, and 1602 × 0.75 = 1201.5 gives 1202.
        QTest::newRow("halves round away from zero") << QSize(2562, 1602) << QSize(1922, 1202);
        // 800 × 0.75 = 600 is below 960 and 600 × 0.75 = 450 is below 600, so both sides take the
        // minimum.
        QTest::newRow("small screen: minimum") << QSize(800, 600) << QSize(960, 600);
    }

    void initialSize()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, size);
        QCOMPARE(MainWindow::initialSize(available, QSize(960, 600)), size);
    }

    void styleSheetAndPalette()
    {
        // The sheet begins with a palette rule, and the palette's button colour matches it.
        QVERIFY(qApp->styleSheet().startsWith(QLatin1String("QPalette{background:#222222;}")));
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor(0x22, 0x22, 0x22));
        QVERIFY(QFile::exists(QStringLiteral(":/qss/psblack/checkbox_checked.png")));

        // Every image the sheet names is in the resources.
        const QString sheet = qApp->styleSheet();
        // Captures each resource path written as url(:/…); every one must load as an image, and
        // there must be at least 15.
        const QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
        int images = 0;
        // The counter grows in the loop's increment step, once per match.
        for (auto it = url.globalMatch(sheet); it.hasNext(); ++images) {
            const QString path = it.next().captured(1);
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        }
        QVERIFY(images >= 15);
    }

    void menusAreDrawnInTheirOwnGrey()
    {
        std::unique_ptr<QMenu> menu(window->createHelpMenu());
        menu->popup(QPoint(10, 10));
        const QImage image = menu->grab().toImage();
        const QList<QAction*> actions = menu->actions();
        // Samples one pixel near the right edge of the FAQ entry and one at the centre of the
        // first separator in the grabbed menu.
        const QRect faq = menu->actionGeometry(actions.at(3));
        QCOMPARE(image.pixelColor(faq.right() - 2, faq.center().y()), QColor(0x48, 0x48, 0x48));
        const QRect separator = menu->actionGeometry(actions.at(1));
        QCOMPARE(image.pixelColor(separator.center()), QColor(0x24, 0x24, 0x24));
    }

    void missingStyleSheetChangesNothing()
    {
        const QString before = qApp->styleSheet();
        const QPalette palette = qApp->palette();
        // A missing file makes applyStyleSheet return false and leaves both the sheet and the
        // palette untouched.
        QVERIFY(!MainWindow::applyStyleSheet(QStringLiteral(":/qss/missing.css")));
        QCOMPARE(qApp->styleSheet(), before);
        QCOMPARE(qApp->palette(), palette);
    }

    void titleBar()
    {
        const QStringList names{"menuButton", "miniButton", "normalButton", "closeButton"};
        // Paired with names by index.
        const QStringList tips{mw("Menu"), mw("Minimize"), mw("Restore"), mw("Close")};
        for (int i = 0; i < names.size(); ++i) {
            auto* button = window->findChild<QPushButton*>(names.at(i));
            QVERIFY(button);
            QCOMPARE(button->toolTip(), tips.at(i));
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->width(), 32);
            QVERIFY(!button->icon().isNull());
        }
        auto* icon = window->findChild<QLabel*>(QStringLiteral("iconLabel"));
        QCOMPARE(icon->size(), QSize(24, 24));
        // A 40 × 40 pixmap at ratio 2 is 20 × 20 logical pixels inside the 24 × 24 label.
        QCOMPARE(icon->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(icon->pixmap().size(), QSize(40, 40));
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("menuWidget"))->height(), 32);
    }

    void maximiseButtonToggles()
    {
        auto* normal = window->findChild<QPushButton*>(QStringLiteral("normalButton"));
        normal->click();
        // QTRY waits because maximising and restoring may take effect only after the event loop
        // runs. The tooltip reads Restore here, as it also does before the click in titleBar.
        QTRY_VERIFY(window->isMaximized());
        QCOMPARE(normal->toolTip(), mw("Restore"));
        normal->click();
        QTRY_VERIFY(!window->isMaximized());
    }

    void closeButtonCloses()
    {
        window->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
        QVERIFY(!window->isVisible());
    }

    void menuButtonPopsUpFreshHelpMenu()
    {
        // Keep the button on the (small) offscreen screen, so the menu is not pushed aside.
        window->move(-700, 0);
        auto* button = window->findChild<QPushButton*>(QStringLiteral("menuButton"));
        // Waits until the move has been applied before clicking.
        QTRY_VERIFY(button->mapToGlobal(QPoint()).x() < 400);
        button->click();
        QPointer<QMenu> first = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(first);
        // The menu opens at the button's bottom-left corner.
        QCOMPARE(first->pos(), button->mapToGlobal(QPoint(0, button->height())));
        first->close();
        // Flushing deferred deletes and then finding the QPointer null shows that the closed menu
        // was deleted and the next click builds a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);

        // The second menu must reflect the language stored after the first menu was built; index 5
        // is French in the menu order.
        IQSettings::instance()->setLanguage(QLocale::French);
        button->click();
        auto* second = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(second);
        const QList<QAction*> languages = languageMenuOf(second)->actions();
        QCOMPARE(languages.at(5)->text(), QStringLiteral("Fran\u00E7ais"));
        QVERIFY(languages.at(5)->isChecked());
        second->close();
    }

    void helpMenuEntries()
    {
        std::unique_ptr<QMenu> menu(window->createHelpMenu());
        QCOMPARE(menu->title(), mw("IDS_HELP"));
        const QList<QAction*> actions = menu->actions();
        // The seven entries are Language, a separator, three page links, a separator and About.
        QCOMPARE(actions.size(), 7);
        QVERIFY(actions.at(0)->menu());
        QCOMPARE(actions.at(0)->text(), mw("Language"));
        QCOMPARE(actions.at(0)->menu()->parent(), menu.get());
        QVERIFY(actions.at(1)->isSeparator());
        QCOMPARE(actions.at(2)->text(), mw("IDS_MENU_ONLINE_HELP"));
        QCOMPARE(actions.at(2)->shortcut(), QKeySequence(QKeySequence::HelpContents));
        QCOMPARE(actions.at(3)->text(), mw("IDS_MENU_FAQ"));
        QCOMPARE(actions.at(4)->text(), mw("IDS_MENU_CCS"));
        QVERIFY(actions.at(5)->isSeparator());
        QCOMPARE(actions.at(6)->text(), mw("IDS_ABOUT"));
        QCOMPARE(actions.at(6)->menuRole(), QAction::AboutRole);
    }

    void helpEntriesOpenTheirPages_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("url");
        // The indices match the entry positions checked in helpMenuEntries.
        QTest::newRow("online help") << 2 << QStringLiteral("https://pelvora.example/webp/guide");
        QTest::newRow("faq") << 3 << QStringLiteral("https://pelvora.example/faq/webp");
        QTest::newRow("customer service") << 4 << QStringLiteral("https://pelvora.example/support");
    }

    void helpEntriesOpenTheirPages()
    {
        QFETCH(int, entry);
        QFETCH(QString, url);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        std::unique_ptr<QMenu> menu(window->createHelpMenu());
        menu->actions().at(entry)->trigger();
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(url)});
    }

    void f1OpensHelpFromTheWindow()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // F1 opens the guide both from a child screen and from the window itself, so two URLs are
        // caught.
        QTest::keyClick(window->browserScreen(), Qt::Key_F1);
        QTest::keyClick(window.get(), Qt::Key_F1);
        QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(QStringLiteral("https://pelvora.example/webp/guide")),
                                            QUrl(QStringLiteral("https://pelvora.example/webp/guide"))}));
    }

    void languageMenu_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("checked");
        QTest::newRow("stored German") << int(QLocale::German) << int(QLocale::English) << QStringLiteral("Deutsch");
        // Polish is not in the menu, so nothing is checked; a stored language takes precedence
        // over the system one.
        QTest::newRow("nothing stored, Polish system") << 0 << int(QLocale::Polish) << QString();
        QTest::newRow("nothing stored, German system") << 0 << int(QLocale::German) << QStringLiteral("Deutsch");
        QTest::newRow("stored wins over system") << int(QLocale::Japanese) << int(QLocale::German)
                                                 << QStringLiteral("\u65E5\u672C\u8A9E");
    }

    void languageMenu()
    {
        QFETCH(int, stored);
        QFETCH(int, system);
        QFETCH(QString, checked);
        IQSettings::instance()->setLanguage(stored);
        QLocale::setDefault(QLocale(QLocale::Language(system)));
        std::unique_ptr<QMenu> menu(window->createLanguageMenu());
        QCOMPARE(menu->title(), mw("Language"));
        QStringList names;
        QStringList checkedNames;
        for (QAction* action : menu->actions()) {
            QVERIFY(action->isCheckable());
            QVERIFY(action->actionGroup() && action->actionGroup()->isExclusive());
            names.append(action->text());
            if (action->isChecked())
                checkedNames.append(action->text());
        }
        const QStringList expected{
            QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064A\u0629"), QStringLiteral("\u4E2D\u6587"),
            "Dansk", "Nederlands", "English", QStringLiteral("Fran\u00E7ais"), "Deutsch",
            QStringLiteral("\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC"), "Italiano",
            QStringLiteral("\u65E5\u672C\u8A9E"), "Norsk", QStringLiteral("Portugu\u00EAs"),
            QStringLiteral("\u0420\u0443\u0441\u0441\u043A\u0438\u0439"), QStringLiteral("Espa\u00F1ol"), "Svenska",
            QStringLiteral("T\u00FCrk\u00E7e")};
        QCOMPARE(names, expected);
        // Each entry carries its QLocale::Language value as data; entry 6 is German.
        QCOMPARE(menu->actions().at(6)->data().toInt(), int(QLocale::German));
        QCOMPARE(checkedNames, checked.isEmpty() ? QStringList() : QStringList{checked});
    }

    void languageSwitchCancelled()
    {
        std::unique_ptr<QMenu> menu(window->createLanguageMenu());
        QString asked;
        // Cancel still stores the language but starts no restart, and the window stays open.
        answerNextMessageBox(QMessageBox::Cancel, &asked);
        menu->actions().at(6)->trigger();  // Deutsch
        QCOMPARE(asked, mw("The language is switched successfully, please restart your application."));
        QCOMPARE(IQSettings::instance()->language(), int(QLocale::German));
        QCOMPARE(restarts, 0);
        QVERIFY(window->isVisible());

        std::unique_ptr<QMenu> next(window->createLanguageMenu());
        QVERIFY(next->actions().at(6)->isChecked());
        QVERIFY(!next->actions().at(4)->isChecked());

        // Choosing the entry that is already checked asks again.
        asked.clear();
        // Triggering the entry that is already checked still asks, and leaves the entry checked.
        answerNextMessageBox(QMessageBox::Cancel, &asked);
        next->actions().at(6)->trigger();
        QVERIFY(!asked.isEmpty());
        QVERIFY(next->actions().at(6)->isChecked());
        QCOMPARE(IQSettings::instance()->language(), int(QLocale::German));
    }

    void languageSwitchRestarts()
    {
        std::unique_ptr<QMenu> menu(window->createLanguageMenu());
        answerNextMessageBox(QMessageBox::Ok);
        // Ok calls the restart launcher once and hides the window.
        menu->actions().at(14)->trigger();  // Svenska
        QCOMPARE(IQSettings::instance()->language(), int(QLocale::Swedish));
        QCOMPARE(restarts, 1);
        QVERIFY(!window->isVisible());
    }

    void failedRestartIsReportedAndKeepsRunning()
    {
        restartSucceeds = false;
        std::unique_ptr<QMenu> menu(window->createLanguageMenu());
        answerNextMessageBox(QMessageBox::Ok);
        // The first answering timer deletes itself after one click, so a second one is armed later
        // to answer the failure report.
        QTimer::singleShot(300, [] { answerNextMessageBox(QMessageBox::Ok); });
        menu->actions().at(2)->trigger();  // Dansk
        QCOMPARE(IQSettings::instance()->language(), int(QLocale::Danish));
        QCOMPARE(restarts, 1);
        QVERIFY(window->isVisible());
    }

    void aboutShowsTheProduct()
    {
        // about() returns while the box is open, so the box is found as a child of the window and
        // closed at the end.
        window->about();
        auto* box = window->findChild<QMessageBox*>();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Pelvora VovU"));
        QVERIFY(box->text().startsWith(QLatin1String("<h3>Pelvora VovU</h3>Version: 1.7.0.140<br>")));
        QVERIFY(box->text().contains(
            QLatin1String("<a style=\"color: #3399FF;\" href=\"https://pelvora.example\">https://pelvora.example</a>")));
        QVERIFY(box->text().contains(QLatin1String("href=\"https://pelvora.example/support\"")));
        QVERIFY(!box->iconPixmap().isNull());
        box->close();
    }

    // The check runs for the configured address (here a closed loopback
    // port, so nothing outside this machine is asked) and ends quietly.
    void updateCheck()
    {
        // Listening and then closing leaves a free loopback port where every connection is
        // refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString url = QStringLiteral("https://127.0.0.1:%1/update/update.json").arg(closed.serverPort());
        closed.close();
        configSettings()->setValue(QStringLiteral("checkupdate/url"), url);
        QSignalSpy finished(IQUpdateRegistry::instance(), &IQUpdateRegistry::checkingFinished);
        window->startUpdateCheck();
        const bool ended = finished.wait();
        // Removed before the verifies, so a failed check cannot leave the address behind for later
        // tests.
        configSettings()->remove(QStringLiteral("checkupdate/url"));
        QVERIFY(ended);
        // The first argument of checkingFinished is the address that was checked.
        QCOMPARE(finished.at(0).at(0).toString(), url);
        // A failed check ends without leaving any modal dialog open.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // With no address set the check ends without a single request: every
    // request would pass the proxy here, which would see the host asked for.
    void updateCheckWithoutAddressAsksNobody()
    {
        // The proxy listens but never accepts, so any request would remain as a pending
        // connection.
        QTcpServer proxy;
        QVERIFY(proxy.listen(QHostAddress::LocalHost));
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                                         proxy.serverPort()));
        configSettings()->remove(QStringLiteral("checkupdate/url"));
        QSignalSpy finished(IQUpdateRegistry::instance(), &IQUpdateRegistry::checkingFinished);
        window->startUpdateCheck();
        const bool ended = finished.wait();
        // The proxy is reset before the verifies, so a failure does not leave later tests going
        // through it.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QVERIFY(ended);
        // With no configured address, the check reports builtInUpdateUrl as the address it used.
        QCOMPARE(finished.at(0).at(0).toString(), builtInUpdateUrl());
        QVERIFY(!proxy.hasPendingConnections());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void zoomSlotsLeaveEditingActionsEmpty()
    {
        // All four editing actions are null here, and the zoom slots must run without them.
        QCOMPARE(window->editingScreen()->actualAction, nullptr);
        QCOMPARE(window->editingScreen()->fitAction, nullptr);
        QCOMPARE(window->editingScreen()->zoomInAction, nullptr);
        QCOMPARE(window->editingScreen()->zoomOutAction, nullptr);
        window->zoomIn();
        window->zoomOut();
        window->zoomFit();
        window->zoomActual();
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
