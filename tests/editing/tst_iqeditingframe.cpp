// QT_STATICPLUGIN makes moc emit the static form of the test-only plug-in
// below, a reader that holds its read until the test lets it go.
#define QT_STATICPLUGIN

#include "editing/iqeditingframe.h"

#include "browser/imageviewerwidget.h"
#include "tests/editing/editingfixtures.h"
#include "pipeline/iqanimationbound.h"
#include "tests/testsupport/hostilewebp.h"
#include "tests/testsupport/modaldialogs.h"
#include "tests/testsupport/testfiles.h"
#include "widgets/qtoast.h"
#include "widgets/qwaitingdialog.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QToolButton>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace EditingFixtures;

// Format "heldread": the file is "HELDREAD"; its 40 x 30 red picture is
// handed out only once the test lets reads go, so a read is surely still
// running when the screen's waiting dialog is looked at.
class HeldReads
{
public:
    // Returns the one gate shared by the test thread, which holds and releases it, and the thread
    // that reads the file, which waits on it; the function-local static is built once, and that
    // first build is thread-safe.
    static HeldReads& instance()
    {
        static HeldReads reads;
        return reads;
    }
    // Must be called before the read starts, since a pass() that begins while held is false
    // returns at once.
    void hold()
    {
        std::lock_guard<std::mutex> lock(mutex);
        held = true;
    }
    // Clears the flag under the lock and wakes every waiting pass(); a second call only clears it
    // again, so the modal callback and the scope guard can both call it.
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        held = false;
        changed.notify_all();
    }
    // Waits while reads are held; a test that never lets go fails on its
    // own checks after a minute instead of hanging.
    void pass()
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is checked again after each wakeup, so a spurious wakeup does not end the
        // wait; the call returns on release or after one minute, and nothing tells the caller
        // which.
        changed.wait_for(lock, std::chrono::minutes(1), [this] { return !held; });
    }

private:
    // Guards held; changed is always waited on with this mutex locked.
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
};

// Recognises the file by its first eight bytes and makes a fixed 40 x 30 picture, but only after
// the gate lets the read pass.
class HeldReadHandler : public QImageIOHandler
{
public:
    // peek leaves the device position where it was, so a later read still starts at the file's
    // first byte; a null device is refused.
    bool canRead() const override { return device() && device()->peek(8) == "HELDREAD"; }
    bool read(QImage* image) override
    {
        // Blocks the reading thread here, not the GUI thread, so the screen can show its waiting
        // dialog meanwhile.
        HeldReads::instance().pass();
        *image = QImage(40, 30, QImage::Format_RGB32);
        image->fill(Qt::red);
        return true;
    }
    // Only Size is offered, so a caller can learn 40 x 30 from option() without waiting at the
    // gate in read().
    bool supportsOption(ImageOption option) const override { return option == Size; }
    QVariant option(ImageOption option) const override
    {
        return option == Size ? QVariant(QSize(40, 30)) : QVariant();
    }
};

// Reports CanRead either for the format name or by looking at the content, so a .heldread file and
// any file starting with HELDREAD both reach the handler.
class HeldReadPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "heldread.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        // Qt may ask about a format with no device, hence the null check; isReadable comes before
        // peek on a write-only device.
        if (format == "heldread" || (device && device->isReadable() && device->peek(8) == "HELDREAD"))
            return CanRead;
        // Empty capabilities decline the file and leave it to the other plugins.
        return Capabilities();
    }
    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new HeldReadHandler;
        handler->setDevice(device);
        // An empty format falls back to the plugin's own name, so the handler's format is never
        // empty.
        handler->setFormat(format.isEmpty() ? QByteArray("heldread") : format);
        return handler;
    }
};

// Registers the statically built plugin so image readers in this program can find it; it works
// together with the QT_STATICPLUGIN define at the top.
Q_IMPORT_PLUGIN(HeldReadPlugin)

// The file strip, reading the chosen file, removing files and leaving, and
// the screen's form.
class TestIQEditingFrame : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test; init below runs before each test function and each data row.
    void initTestCase();
    void init();

    void openAndView();
    void dedupe_data();
    void dedupe();
    void importKeepsShownFile();
    void removal_data();
    void removal();
    void removeQuestionDoNotShowAgain();
    void unreadableThenAnimation();
    void unreadableClearsPicture();
    void refusedFileSaysWhy();
    void refusalStaysOnTheCanvas();
    void thumbnailForUnlistedPathIgnored();
    void finishDropsQueuedThumbnails();
    void backButtonLeaves();
    void waitingDialogIgnoresEscape();
    void formLayout();
    void formIcons();

private:
    // One temporary directory for the whole run; tests that need good.png or broken.png write them
    // again into it.
    QTemporaryDir dir;
};

void TestIQEditingFrame::initTestCase()
{
    // Points QStandardPaths at test locations, so anything the screen stores there stays out of
    // the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
}

void TestIQEditingFrame::init()
{
    // The flag is static and removeQuestionDoNotShowAgain changes it; resetting it here means a
    // remove in any other test acts without a modal question that would block it.
    IQEditingFrame::askBeforeRemove = false;
}

void TestIQEditingFrame::openAndView()
{
    const QString a = writeImage(dir, "a.png", QSize(64, 48));
    const QString b = writeImage(dir, "b.jpg", QSize(320, 200));
    const QString anim = writeGif(dir, "anim.gif");
    auto frame = shownScreen();
    QVERIFY(frame);
    QSignalSpy fileChanged(frame.get(), &IQEditingFrame::imageFileChanged);
    QSignalSpy imageChanged(frame.get(), &IQEditingFrame::imageChanged);

    // Returns once the chosen file has been read and shown.
    frame->loadFiles({a, b, anim}, 1);
    // The list keeps the order given, and only the chosen file at index 1, b.jpg, is read: exactly
    // one file change and one image change.
    QCOMPARE(frame->files(), QStringList({a, b, anim}));
    QCOMPARE(fileChanged.size(), 1);
    QCOMPARE(fileChanged.at(0).at(0).toString(), b);
    QCOMPARE(imageChanged.size(), 1);
    QCOMPARE(frame->image().size(), QSize(320, 200));
    QCOMPARE(child<QLabel>(frame.get(), "sizeLabel")->text(), sizeText(320, 200));
    QVERIFY(child<QToolButton>(frame.get(), "exportButton")->isEnabled());
    QVERIFY(child<QToolButton>(frame.get(), "cropButton")->isEnabled());
    // A still picture hides the page frame; backButtonLeaves and unreadableThenAnimation expect it
    // shown for an animation.
    QVERIFY(!child<QWidget>(frame.get(), "pageFrame")->isVisible());
    QVERIFY(frame->imageViewer()->hasImage());

    auto* strip = child<QListWidget>(frame.get(), "fileListWidget");
    QCOMPARE(strip->count(), 3);
    QCOMPARE(strip->currentRow(), 1);
    // Each row keeps its full path under Qt::UserRole + 1, the role the other tests also read
    // back.
    QCOMPARE(strip->item(2)->data(Qt::UserRole + 1).toString(), anim);
    // 80 x 80 matches the strip's grid size checked in formLayout.
    QCOMPARE(strip->item(0)->sizeHint(), QSize(80, 80));
    // Thumbnails arrive from the pool: the names give way to the icons.
    QTRY_VERIFY_WITH_TIMEOUT(strip->item(0)->text().isEmpty() && strip->item(1)->text().isEmpty()
                                 && strip->item(2)->text().isEmpty(),
                             10000);
    QVERIFY(!strip->item(0)->icon().isNull());
    // The tool tip is the file name, a line break, then the size text.
    QCOMPARE(strip->item(1)->toolTip(), QStringLiteral("b.jpg\n") + sizeText(320, 200));

    // The same three paths again, now with index 0, add no rows and emit no file change, so b.jpg
    // stays the one shown.
    frame->loadFiles({a, b, anim}, 0);
    QCOMPARE(strip->count(), 3);
    QCOMPARE(fileChanged.size(), 1);
}

// first and second are names passed to two loadFiles calls with the same index; listed is the
// expected list and reads the expected count of imageFileChanged.
void TestIQEditingFrame::dedupe_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("reads");

    QTest::newRow("twice in one call") << QStringList{"d1.png", "d1.png", "d2.png"} << QStringList{} << 0
                                       << QStringList{"d1.png", "d2.png"} << 1;
    QTest::newRow("again in a later call") << QStringList{"d1.png"} << QStringList{"d1.png", "d2.png"} << 0
                                           << QStringList{"d1.png", "d2.png"} << 1;
    // "./d1.png" resolves to the file already listed, so nothing is added.
    QTest::newRow("dot segment names the same file")
        << QStringList{"d1.png"} << QStringList{"./d1.png"} << 0 << QStringList{"d1.png"} << 1;
    QTest::newRow("letter case names another file")
        << QStringList{"d1.png"} << QStringList{"D1.png"} << 0 << QStringList{"d1.png", "D1.png"} << 1;
    // With index -1 nothing is read, so there is no file change and the picture stays null.
    QTest::newRow("no current index") << QStringList{"d1.png", "d2.png"} << QStringList{} << -1
                                      << QStringList{"d1.png", "d2.png"} << 0;
}

void TestIQEditingFrame::dedupe()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, index);
    QFETCH(QStringList, listed);
    QFETCH(int, reads);

    // All three files are written for every row; only paths and counts are compared, not picture
    // content.
    for (const char* name : {"d1.png", "d2.png", "D1.png"})
        QVERIFY(!writeImage(dir, name, QSize(16, 16)).isEmpty());
    // Joins names onto the directory as written, so "./d1.png" reaches the screen unnormalised.
    auto inDir = [this](const QStringList& names) {
        QStringList paths;
        for (const QString& name : names)
            paths << dir.path() + "/" + name;
        return paths;
    };
    auto frame = shownScreen();
    QVERIFY(frame);
    QSignalSpy fileChanged(frame.get(), &IQEditingFrame::imageFileChanged);
    frame->loadFiles(inDir(first), index);
    // In "again in a later call" index 0 of the second list names d1.png, the file already shown,
    // so the count of reads stays at one.
    frame->loadFiles(inDir(second), index);
    QStringList expected;
    for (const QString& path : inDir(listed))
        expected << QFileInfo(path).absoluteFilePath();
    QCOMPARE(frame->files(), expected);
    QCOMPARE(fileChanged.size(), reads);
    // The picture is null exactly when no read was expected.
    QCOMPARE(frame->image().isNull(), reads == 0);
}

// The add button only asks for files through importFiles; the answer comes back as loadFiles with
// index -1, which must append without changing the shown file.
void TestIQEditingFrame::importKeepsShownFile()
{
    const QString a = writeImage(dir, "i1.png", QSize(30, 20));
    const QString b = writeImage(dir, "i2.png", QSize(50, 40));
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles({a}, 0);
    QSignalSpy fileChanged(frame.get(), &IQEditingFrame::imageFileChanged);
    QSignalSpy import(frame.get(), &IQEditingFrame::importFiles);
    QTest::mouseClick(child<QToolButton>(frame.get(), "addButton"), Qt::LeftButton);
    QCOMPARE(import.size(), 1);
    frame->loadFiles({b}, -1);
    QCOMPARE(frame->files().size(), 2);
    QCOMPARE(fileChanged.size(), 0);
    QCOMPARE(frame->image().size(), QSize(30, 20));
}

// count files r1..rN are written, the file at row is removed, and shown names the file expected
// next; empty means the last file went away.
void TestIQEditingFrame::removal_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");

    // Removing row 1 of three shows r3.png, which slid into that row; removing row 2, the last,
    // shows r2.png, the row before.
    QTest::newRow("middle of three") << 3 << 1 << "r3.png";
    QTest::newRow("last of three") << 3 << 2 << "r2.png";
    QTest::newRow("only file") << 1 << 0 << "";
}

void TestIQEditingFrame::removal()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QString, shown);

    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << writeImage(dir, QString("r%1.png").arg(i), QSize(10 * i, 10));
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles(paths, row);
    QSignalSpy fileChanged(frame.get(), &IQEditingFrame::imageFileChanged);
    QSignalSpy finished(frame.get(), &IQEditingFrame::editFinished);
    // askBeforeRemove is false from init, so the click removes at once.
    QTest::mouseClick(child<QToolButton>(frame.get(), "removeButton"), Qt::LeftButton);

    QStringList left = paths;
    left.removeAt(row);
    QCOMPARE(frame->files(), left);
    // Removing the only file ends editing: editFinished fires, no file change, the picture is
    // cleared, and the file stays on disk.
    if (shown.isEmpty()) {
        QCOMPARE(finished.size(), 1);
        QCOMPARE(fileChanged.size(), 0);
        QVERIFY(frame->image().isNull());
        QVERIFY(QFile::exists(paths.at(0)));
        return;
    }
    QCOMPARE(finished.size(), 0);
    QCOMPARE(fileChanged.size(), 1);
    QCOMPARE(QFileInfo(fileChanged.at(0).at(0).toString()).fileName(), shown);
    auto* strip = child<QListWidget>(frame.get(), "fileListWidget");
    QCOMPARE(QFileInfo(strip->currentItem()->data(Qt::UserRole + 1).toString()).fileName(), shown);
    // mid(1, 1) is the digit after the r, for example r3.png gives 3 and an expected width of 30.
    QCOMPARE(frame->image().width(), 10 * shown.mid(1, 1).toInt());
}

void TestIQEditingFrame::removeQuestionDoNotShowAgain()
{
    const QString a = writeImage(dir, "q1.png", QSize(10, 10));
    const QString b = writeImage(dir, "q2.png", QSize(20, 10));
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles({a, b}, 0);

    IQEditingFrame::askBeforeRemove = true;
    bool asked = false;
    // Answers the next modal box: ticks its check box and presses No.
    whenModal<QMessageBox>(this, [&asked](QMessageBox* box) {
        asked = true;
        box->checkBox()->setChecked(true);
        box->button(QMessageBox::No)->click();
    });
    // No keeps both files, yet the ticked box still clears the static flag.
    frame->remove();
    QVERIFY(asked);
    QCOMPARE(frame->files().size(), 2);
    QVERIFY(!IQEditingFrame::askBeforeRemove);

    // No question any more.
    frame->remove();
    // The second remove asks nothing and drops the current row 0, leaving q2.png.
    QCOMPARE(frame->files(), QStringList({b}));
}

void TestIQEditingFrame::unreadableThenAnimation()
{
    const QString broken = writeDamaged(dir, "broken.png");
    const QString anim = writeGif(dir, "then.gif");
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles({broken, anim}, 0);

    auto* exportButton = child<QToolButton>(frame.get(), "exportButton");
    auto* cropButton = child<QToolButton>(frame.get(), "cropButton");
    QVERIFY(frame->image().isNull());
    QVERIFY(!exportButton->isEnabled());
    QVERIFY(!cropButton->isEnabled());
    QVERIFY(child<QLabel>(frame.get(), "sizeLabel")->text().isEmpty());
    // Exactly one toast for the one file that failed.
    const auto toasts = frame->findChildren<QToast*>();
    QCOMPARE(toasts.size(), 1);
    QVERIFY(toasts.first()->findChild<QLabel*>()->text().contains("cannot be opened"));

    // The checks follow setCurrentRow with no wait, so choosing a row reads and shows the file
    // before the call returns.
    child<QListWidget>(frame.get(), "fileListWidget")->setCurrentRow(1);
    QVERIFY(exportButton->isEnabled());
    QVERIFY(cropButton->isEnabled());
    QVERIFY(child<QWidget>(frame.get(), "pageFrame")->isVisible());
    // The animation's size text is 40 x 30.
    QCOMPARE(child<QLabel>(frame.get(), "sizeLabel")->text(), sizeText(40, 30));
}

void TestIQEditingFrame::refusedFileSaysWhy()
{
    // A valid progressive JPEG whose last scan comes 600 times: refused for
    // its scans, as the batch refuses it, and the message says so.
    QByteArray bytes;
    // The writer fills bytes in memory; nothing goes to disk until writeFile.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    QVERIFY(writer.write(QImage(64, 64, QImage::Format_RGB32)));
    // Finds the start of the last scan; lastScan > 0 because the header comes before any scan, and
    // the stream must close with its end marker.
    const qsizetype lastScan = bytes.lastIndexOf("\xff\xda");
    QVERIFY(lastScan > 0 && bytes.endsWith("\xff\xd9"));
    // The last scan runs from its marker up to, but not including, the two-byte end marker.
    const QByteArray scan = bytes.mid(lastScan, bytes.size() - 2 - lastScan);
    // Header and earlier scans, the last scan 600 times, then the end marker: past the 500 scans
    // the message names.
    bytes = bytes.left(lastScan) + scan.repeated(600) + QByteArray("\xff\xd9", 2);
    const QString path = dir.filePath("scans.jpg");
    writeFile(path, bytes);

    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles({path}, 0);
    QVERIFY(frame->image().isNull());
    const auto toasts = frame->findChildren<QToast*>();
    QCOMPARE(toasts.size(), 1);
    const QString text = toasts.first()->findChild<QLabel*>()->text();
    // On failure the actual text is printed.
    QVERIFY2(text.contains("more than 500 scans"), qPrintable(text));
}

// A refused file says why on the canvas, in the toast and in its thumbnail's
// tool tip; the canvas keeps saying it until another file is shown. An
// animation past the bound is refused from its header, before Qt's reader
// would fill its canvas (it may make no picture of more than a megabyte here).
void TestIQEditingFrame::refusalStaysOnTheCanvas()
{
    const QString canvas = dir.filePath("canvas.webp");
    // A file whose header claims a 16383 x 16383 canvas and 300 frames.
    QVERIFY(writeLargeCanvasWebp(canvas, QSize(16383, 16383), 300));
    const QString broken = writeDamaged(dir, "broken.png");
    const QString good = writeImage(dir, "good.png", QSize(60, 40));
    // The expected text comes from the same bound, so wording changes there do not break this
    // test.
    const QString tooLarge = IQAnimationBound::tooLargeText(QSize(16383, 16383), 300);
    // While noCanvas lives, any read that got past the header check would fail for memory rather
    // than give the bound's text, so passing proves the header alone refused the file.
    ReaderAllocationLimit noCanvas(1);

    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles({canvas, broken, good}, 0);
    QVERIFY(frame->image().isNull());
    QCOMPARE(frame->canvasMessageText(), tooLarge);
    const auto toasts = frame->findChildren<QToast*>();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first()->findChild<QLabel*>()->text(), tooLarge);
    auto* strip = child<QListWidget>(frame.get(), "fileListWidget");
    // Waits, because the tool tip comes with the thumbnail from the pool, later than the toast.
    QTRY_COMPARE(strip->item(0)->toolTip(), QStringLiteral("canvas.webp\n") + tooLarge);

    // The toast fades; the canvas still says why.
    const QPointer<QToast> toast = toasts.first();
    QTRY_VERIFY_WITH_TIMEOUT(!toast || !toast->isVisible(), 10000);
    QCOMPARE(frame->canvasMessageText(), tooLarge);

    // Each row change replaces the canvas text: the damaged file's own message, none for a good
    // picture, and the bound's text again on returning to row 0.
    strip->setCurrentRow(1);
    QVERIFY(frame->canvasMessageText().contains("cannot be opened"));
    strip->setCurrentRow(2);
    QCOMPARE(frame->canvasMessageText(), QString());
    QVERIFY(!frame->image().isNull());
    strip->setCurrentRow(0);
    QCOMPARE(frame->canvasMessageText(), tooLarge);
}

void TestIQEditingFrame::unreadableClearsPicture()
{
    // A damaged animation (no frames) and a damaged still both leave no
    // picture of the file before under the new name.
    const QString good = writeImage(dir, "good.png", QSize(60, 40));
    const QString badStill = writeDamaged(dir, "bad.png");
    const QString badGif = dir.filePath("bad.gif");
    // The first 30 bytes of a two-frame 10 x 10 GIF: cut short, with no frame left to decode.
    writeFile(badGif, ReadingFixtures::gifBytes({Qt::red, Qt::green}, {10, 10}).left(30));
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles({good, badStill, badGif}, 0);
    QVERIFY(frame->imageViewer()->hasImage());

    auto* strip = child<QListWidget>(frame.get(), "fileListWidget");
    // Each bad row is chosen straight after the good one, so a leftover picture of good.png would
    // be caught.
    for (int row : {1, 2}) {
        strip->setCurrentRow(0);
        QVERIFY(frame->imageViewer()->hasImage());
        strip->setCurrentRow(row);
        // On failure the message names the file of that row.
        QVERIFY2(!frame->imageViewer()->hasImage(), qPrintable(strip->item(row)->data(Qt::UserRole + 1).toString()));
        QVERIFY(frame->image().isNull());
        QVERIFY(!child<QToolButton>(frame.get(), "exportButton")->isEnabled());
        QVERIFY(!child<QWidget>(frame.get(), "pageFrame")->isVisible());
    }
}

void TestIQEditingFrame::thumbnailForUnlistedPathIgnored()
{
    const QString a = writeImage(dir, "t1.png", QSize(10, 10));
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles({a}, -1);
    auto* strip = child<QListWidget>(frame.get(), "fileListWidget");
    // Waits for the real thumbnail so the next checks compare against it.
    QTRY_VERIFY_WITH_TIMEOUT(strip->item(0)->text().isEmpty(), 10000);
    const QString tip = strip->item(0)->toolTip();
    // Calls the slot by name with a null icon for a path not in the list; invokeMethod returns
    // false if no slot with this signature exists.
    QVERIFY(QMetaObject::invokeMethod(frame.get(), "onImageIconLoad", Q_ARG(QIcon, QIcon()),
                                      Q_ARG(QSize, QSize(1, 1)), Q_ARG(QString, dir.filePath("gone.png"))));
    // The listed row keeps its tool tip and icon.
    QCOMPARE(strip->item(0)->toolTip(), tip);
    QVERIFY(!strip->item(0)->icon().isNull());
}

namespace {

// Holds the pool's one thread until released.
class Blocker : public QRunnable
{
public:
    explicit Blocker(QSemaphore* gate) : gate(gate) {}
    // Waits up to 20 seconds, so the pool thread cannot stay blocked forever if the gate is never
    // released.
    void run() override { gate->tryAcquire(1, 20000); }
    QSemaphore* gate;
};

// Queued behind the thumbnails: freed unrun when the queue is dropped,
// which releases the blocker.
class Sentinel : public QRunnable
{
public:
    Sentinel(QSemaphore* gate, bool* ran) : gate(gate), ran(ran) {}
    // Releases the gate whether the sentinel ran or was dropped unrun, since the pool deletes
    // auto-deleting runnables it clears from its queue.
    ~Sentinel() override { gate->release(); }
    // Set only if the pool actually ran it.
    void run() override { *ran = true; }
    QSemaphore* gate;
    bool* ran;
};

} // namespace

void TestIQEditingFrame::finishDropsQueuedThumbnails()
{
    QStringList paths;
    for (int i = 0; i < 4; ++i)
        paths << writeImage(dir, QString("q%1.jpg").arg(i), QSize(200, 100));
    auto frame = shownScreen();
    QVERIFY(frame);
    QThreadPool* pool = frame->thumbnailPool();
    // With one thread, the blocker holds it, so every thumbnail job and the sentinel wait in the
    // queue.
    pool->setMaxThreadCount(1);
    QSemaphore gate;
    bool sentinelRan = false;
    pool->start(new Blocker(&gate));
    frame->loadFiles(paths, -1);
    // Queued after the thumbnail jobs, so it is dropped only if the queue is cleared.
    pool->start(new Sentinel(&gate, &sentinelRan));

    // finish must clear the queue; clearing frees the sentinel, whose destructor lets the blocker
    // end.
    frame->finish();
    // The sentinel was removed, not run.
    QVERIFY(!sentinelRan);
    QVERIFY(frame->files().isEmpty());
    QCOMPARE(child<QListWidget>(frame.get(), "fileListWidget")->count(), 0);
    // The finish does not wait for the one running: it ends on its own.
    QTRY_COMPARE(pool->activeThreadCount(), 0);
}

void TestIQEditingFrame::backButtonLeaves()
{
    const QString anim = writeGif(dir, "leave.gif");
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles({anim}, 0);
    QVERIFY(child<QWidget>(frame.get(), "pageFrame")->isVisible());
    QSignalSpy finished(frame.get(), &IQEditingFrame::editFinished);
    QTest::mouseClick(child<QToolButton>(frame.get(), "backButton"), Qt::LeftButton);
    // The back button ends editing once and empties the list, the picture and the viewer.
    QCOMPARE(finished.size(), 1);
    QVERIFY(frame->files().isEmpty());
    QVERIFY(frame->image().isNull());
    QVERIFY(!frame->imageViewer()->hasImage());
    QVERIFY(!child<QWidget>(frame.get(), "pageFrame")->isVisible());

    // The next list is read anew.
    frame->loadFiles({anim}, 0);
    // After leaving, the same file is read again as a new list.
    QCOMPARE(frame->files().size(), 1);
    QVERIFY(frame->imageViewer()->hasImage());
}

void TestIQEditingFrame::waitingDialogIgnoresEscape()
{
    // Held until the dialog has been tried: the read is surely still running.
    const QString held = dir.filePath("held.heldread");
    // Exactly the eight bytes the handler peeks for, under the .heldread suffix.
    QFile file(held);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("HELDREAD");
    file.close();
    auto frame = shownScreen();
    QVERIFY(frame);
    // Held before loadFiles, so the read blocks and the dialog must appear.
    HeldReads::instance().hold();
    // Releases on every way out of the test, so a failed check does not leave the reading thread
    // waiting its minute.
    const auto released = qScopeGuard([] { HeldReads::instance().release(); });
    bool reached = false;
    bool stayed = false;
    // Runs when the dialog goes modal: presses Escape, asks it to close, records whether it is
    // still visible, and only then lets the read finish.
    whenModal<QWaitingDialog>(this, [&](QWaitingDialog* dialog) {
        reached = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        // Read while the read is still held, so the dialog has every reason to stay open.
        stayed = dialog->isVisible();
        HeldReads::instance().release();
    });
    frame->loadFiles({held}, 0);
    QVERIFY2(reached, "no waiting dialog while the file was read");
    QVERIFY(stayed);
    // The held handler's 40 x 30 picture, shown once the read was let go.
    QCOMPARE(frame->image().size(), QSize(40, 30));
}

void TestIQEditingFrame::formLayout()
{
    auto frame = shownScreen();
    QVERIFY(frame);
    // Hidden buttons take no room: the tool bar reads back | add remove export | crop.
    QStringList order;
    // Each listed widget must lie strictly to the right of the one before.
    int lastX = -1;
    for (const char* name : {"backButton", "line_3", "addButton", "removeButton", "exportButton", "line_5",
                             "cropButton"}) {
        auto* widget = child<QWidget>(frame.get(), name);
        QVERIFY(widget->isVisible());
        QVERIFY2(widget->x() > lastX, name);
        lastX = widget->x();
    }
    // These are hidden and so take no room in the row.
    for (const char* name : {"pdfButton", "superresButton", "iconButton"})
        QVERIFY(!child<QWidget>(frame.get(), name)->isVisible());
    // Less than 40 pixels between line_5 and cropButton: no hidden button leaves a gap there.
    QVERIFY(child<QWidget>(frame.get(), "cropButton")->x() - child<QWidget>(frame.get(), "line_5")->x() < 40);

    auto* strip = child<QListWidget>(frame.get(), "fileListWidget");
    // One 80-pixel grid row with no vertical scroll bar.
    QCOMPARE(strip->height(), 80);
    QCOMPARE(strip->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(strip->gridSize(), QSize(80, 80));
    QCOMPARE(strip->iconSize(), QSize(72, 72));

    // At both widths the side panels stay 220 wide: they do not stretch with the window.
    for (int width : {1000, 1600}) {
        frame->resize(width, 800);
        // Waits, because the window system may apply a resize of a shown window later.
        QTRY_COMPARE(frame->width(), width);
        QApplication::processEvents();
        QCOMPARE(child<QWidget>(frame.get(), "sizeWidget")->width(), 220);
        QCOMPARE(child<QWidget>(frame.get(), "horizontalWidget")->width(), 220);
    }
    QCOMPARE(child<QPushButton>(frame.get(), "batchButn")->size(), QSize(64, 64));
    QCOMPARE(child<QWidget>(frame.get(), "bottomToolbar")->height(), 32);
    QCOMPARE(child<QWidget>(frame.get(), "toolbarWidget")->height(), 37);
}

void TestIQEditingFrame::formIcons()
{
    // Each resource must load as a non-null 20-pixel pixmap; a missing resource gives a null one,
    // and the failing path is printed.
    for (const char* path :
         {":/gx/icon/back.png", ":/gx/icon/icon_add.png", ":/gx/icon/icon_remove.png", ":/gx/icon/icon_saveas.png",
          ":/gx/icon/icon_saveasD.png", ":/gx/icon/icon-pdf.png", ":/gx/icon/icon_crop.png",
          ":/gx/icon/icon_cropD.png", ":/gx/icon/icon_superRes.png", ":/gx/icon/icon_superResD.png",
          ":/gx/icon/icon_iconmaker.png", ":/gx/icon/icon_iconmaker_disbale.png", ":/gx/icon/icon_fitin.png",
          ":/gx/icon/icon_actual_size.png", ":/gx/icon/icon_view.png", ":/gx/icon/icon_viewN.png",
          ":/gx/icon/icon_export.png", ":/gx/icon/skip-forward24.png", ":/gx/icon/skip-backwards24.png",
          ":/gx/icon/play24.png", ":/gx/icon/pause24.png", ":/gx/icon/icon_loading_error.png"})
        QVERIFY2(!QIcon(QLatin1String(path)).pixmap(20).isNull(), path);
}

// Builds main with an application object and runs each private slot in turn, with init before
// each.
QTEST_MAIN(TestIQEditingFrame)
#include "tst_iqeditingframe.moc"
