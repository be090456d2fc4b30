#include "editing/iqfilestrip.h"

#include "editing/iqeditingframe.h"
#include "pipeline/iqimagefile.h"
#include "tests/editing/editingfixtures.h"
#include "tests/testsupport/waitbound.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

using namespace EditingFixtures;

// Every open of a file under the watched folder made by the GUI thread is
// counted: the program's reads of a file's content start with one. So is
// every look-up of such a file (its facts, where a link leads), which waits
// on the disk of a slow share as a read does. The definitions below take the
// place of the C library's for the whole test.
namespace {

std::atomic<int> guiOpens{0};
std::atomic<int> guiLookups{0};
char watched[4096] = {};

void countCall(std::atomic<int>& count, const char* path)
{
    const size_t length = std::strlen(watched);
    if (length > 0 && path && std::strncmp(path, watched, length) == 0 && gettid() == getpid())
        ++count;
}

void countOpen(const char* path)
{
    countCall(guiOpens, path);
}

template<typename Open>
Open realOpen(const char* name)
{
    return reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
}

mode_t modeOf(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    countOpen(path);
    static const auto real = realOpen<int (*)(const char*, int, ...)>("open");
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    countOpen(path);
    static const auto real = realOpen<int (*)(const char*, int, ...)>("open64");
    return real(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    countOpen(path);
    static const auto real = realOpen<int (*)(int, const char*, int, ...)>("openat");
    return real(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    countOpen(path);
    static const auto real = realOpen<int (*)(int, const char*, int, ...)>("openat64");
    return real(dir, path, flags, mode);
}

// Named by their symbols: the headers may give these functions other names.
int lookupStatx(int dir, const char* path, int flags, unsigned int mask, void* buffer) __asm__("statx");
int lookupStat(const char* path, void* buffer) __asm__("stat");
int lookupStat64(const char* path, void* buffer) __asm__("stat64");
int lookupLstat64(const char* path, void* buffer) __asm__("lstat64");
int lookupAccess(const char* path, int mode) __asm__("access");
char* lookupRealpath(const char* path, char* resolved) __asm__("realpath");

int lookupStatx(int dir, const char* path, int flags, unsigned int mask, void* buffer)
{
    countCall(guiLookups, path);
    static const auto real = realOpen<int (*)(int, const char*, int, unsigned int, void*)>("statx");
    return real(dir, path, flags, mask, buffer);
}

int lookupStat(const char* path, void* buffer)
{
    countCall(guiLookups, path);
    static const auto real = realOpen<int (*)(const char*, void*)>("stat");
    return real(path, buffer);
}

int lookupStat64(const char* path, void* buffer)
{
    countCall(guiLookups, path);
    static const auto real = realOpen<int (*)(const char*, void*)>("stat64");
    return real(path, buffer);
}

int lookupLstat64(const char* path, void* buffer)
{
    countCall(guiLookups, path);
    static const auto real = realOpen<int (*)(const char*, void*)>("lstat64");
    return real(path, buffer);
}

int lookupAccess(const char* path, int mode)
{
    countCall(guiLookups, path);
    static const auto real = realOpen<int (*)(const char*, int)>("access");
    return real(path, mode);
}

char* lookupRealpath(const char* path, char* resolved)
{
    countCall(guiLookups, path);
    static const auto real = realOpen<char* (*)(const char*, char*)>("realpath");
    return real(path, resolved);
}

} // extern "C"

// The editing screen's strip: files are listed at once, their kinds and
// thumbnails found off the GUI thread, results for files gone dropped.
class TestIQFileStrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void kindsFoundOffGuiThread();
    void screenReadsNoContentOnGuiThread();
    void kindOfRemovedFileDropped();
    void secondNamesListedOnce();
    void chosenRowPastFirstRows();
    void goneWithRowsToCome();

private:
    // The files of one case, in a folder of their own that the count watches.
    QStringList writeFiles(int copies);

    QTemporaryDir dir;
    int round = 0;
};

void TestIQFileStrip::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
}

void TestIQFileStrip::init()
{
    guiOpens = 0;
    guiLookups = 0;
}

void TestIQFileStrip::cleanup()
{
    watched[0] = '\0';
}

QStringList TestIQFileStrip::writeFiles(int copies)
{
    const QString folder = dir.filePath(QStringLiteral("round%1").arg(++round));
    QDir().mkpath(folder);
    QStringList paths;
    const QImage picture = quadrants(QSize(64, 48));
    for (int i = 0; i < copies; ++i) {
        const QString path = QStringLiteral("%1/still%2.jpg").arg(folder).arg(i);
        picture.save(path, "JPEG");
        paths.append(path);
    }
    const QString png = folder + QStringLiteral("/plain.png");
    picture.save(png, "PNG");
    paths.append(png);
    // A GIF is found animated from its first bytes, whatever its name says.
    const QString gif = writeGif(dir, QStringLiteral("round%1/moving.jpg").arg(round));
    paths.append(gif);
    const QByteArray prefix = QFile::encodeName(folder + QLatin1Char('/'));
    std::strncpy(watched, prefix.constData(), sizeof watched - 1);
    return paths;
}

void TestIQFileStrip::kindsFoundOffGuiThread()
{
    const QStringList paths = writeFiles(20);
    QListWidget list;
    QObject receiver;
    IQFileStrip strip(&list);
    strip.add(paths, &receiver);

    // Listed at once, under its name.
    QCOMPARE(strip.count(), paths.size());
    QCOMPARE(list.item(0)->text(), QStringLiteral("still0.jpg"));
    QTRY_VERIFY_WITH_TIMEOUT(strip.at(paths.size() - 1)->formatFound(), kWaitBoundMs);
    QTRY_VERIFY_WITH_TIMEOUT(!list.item(paths.size() - 1)->icon().isNull(), kWaitBoundMs);
    for (int row = 0; row < paths.size(); ++row)
        QTRY_VERIFY(strip.at(row)->formatFound());
    QCOMPARE(strip.at(0)->kind(), int(IQDocumentInfo::Static));
    QCOMPARE(strip.at(0)->formatName(), QStringLiteral("jpg"));
    QCOMPARE(strip.at(paths.size() - 2)->formatName(), QStringLiteral("png"));
    QCOMPARE(strip.at(paths.size() - 1)->kind(), int(IQDocumentInfo::Animation));
    QCOMPARE(strip.at(paths.size() - 1)->formatName(), QStringLiteral("gif"));
    QCOMPARE(guiOpens.load(), 0);
}

void TestIQFileStrip::screenReadsNoContentOnGuiThread()
{
    const QStringList paths = writeFiles(20);
    auto frame = shownScreen();
    QVERIFY(frame);
    QSignalSpy shown(frame.get(), &IQEditingFrame::imageChanged);
    // The last file, the GIF, is shown: its read finds its kind itself.
    frame->loadFiles(paths, int(paths.size() - 1));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), kWaitBoundMs);
    QVERIFY(child<QWidget>(frame.get(), "pageFrame")->isVisible());
    auto* list = child<QListWidget>(frame.get(), "fileListWidget");
    QCOMPARE(list->count(), paths.size());
    for (int row = 0; row < list->count(); ++row)
        QTRY_VERIFY_WITH_TIMEOUT(!list->item(row)->icon().isNull(), kWaitBoundMs);
    QCOMPARE(guiOpens.load(), 0);
}

void TestIQFileStrip::kindOfRemovedFileDropped()
{
    const QStringList paths = writeFiles(200);
    QListWidget list;
    QObject receiver;
    IQFileStrip strip(&list);
    strip.add(paths, &receiver);
    // Gone before their kinds and thumbnails are in: nothing lands on the
    // rows that follow, and the files added again are found anew.
    strip.removeRow(0);
    strip.clear();
    QCOMPARE(list.count(), 0);
    strip.add(paths.mid(paths.size() - 1), &receiver);
    QTRY_VERIFY_WITH_TIMEOUT(strip.at(0)->formatFound(), kWaitBoundMs);
    QCOMPARE(strip.at(0)->kind(), int(IQDocumentInfo::Animation));
    QTRY_VERIFY_WITH_TIMEOUT(!list.item(0)->icon().isNull(), kWaitBoundMs);
    QCOMPARE(list.item(0)->toolTip(), QStringLiteral("moving.jpg\n") + sizeText(40, 30));
    QCOMPARE(strip.count(), 1);
}

void TestIQFileStrip::secondNamesListedOnce()
{
    // More files than the first rows, so that names of one file meet across turns.
    QStringList paths = writeFiles(300);
    const QString folder = QFileInfo(paths.first()).path();
    const QString firstLink = folder + QStringLiteral("/first.jpg");
    const QString pngLink = folder + QStringLiteral("/early.png");
    QVERIFY(QFile::link(paths.first(), firstLink));
    QVERIFY(QFile::link(paths.at(paths.size() - 2), pngLink));
    const QStringList expected = QStringList(paths.mid(0, paths.size() - 2)) << pngLink << paths.last();
    // A link right after its file, shown; another spelling; a link listed
    // before its file, which takes the file's place; a link far from its file.
    paths.insert(1, firstLink);
    paths.insert(2, folder + QStringLiteral("/./still0.jpg"));
    paths.insert(paths.size() - 2, pngLink);
    paths.append(firstLink);

    QListWidget list;
    QObject receiver;
    IQFileStrip strip(&list);
    strip.add(paths, &receiver);
    // The link's row is current, as if shown.
    list.setCurrentRow(1);
    QTRY_COMPARE_WITH_TIMEOUT(strip.paths(), expected, kWaitBoundMs);
    QTRY_VERIFY_WITH_TIMEOUT(!list.item(list.count() - 1)->icon().isNull(), kWaitBoundMs);
    QCOMPARE(guiLookups.load(), 0);
    QCOMPARE(guiOpens.load(), 0);
    QCOMPARE(list.count(), expected.size());
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(list.item(row)->data(Qt::UserRole + 1).toString(), expected.at(row));
    // The file on show stays current under the row that stays.
    QCOMPARE(list.currentRow(), 0);
}

void TestIQFileStrip::chosenRowPastFirstRows()
{
    const QStringList paths = writeFiles(300);
    auto frame = shownScreen();
    QVERIFY(frame);
    QSignalSpy fileChanged(frame.get(), &IQEditingFrame::imageFileChanged);
    frame->loadFiles(paths, 250);
    auto* list = child<QListWidget>(frame.get(), "fileListWidget");
    // A batch started before every row is listed still takes every file.
    QVERIFY(list->count() < paths.size());
    QCOMPARE(frame->files(), paths);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), paths.size(), kWaitBoundMs);
    QTRY_COMPARE(fileChanged.size(), 1);
    QCOMPARE(fileChanged.at(0).at(0).toString(), paths.at(250));
    QCOMPARE(list->currentRow(), 250);
    QCOMPARE(frame->files(), paths);
}

void TestIQFileStrip::goneWithRowsToCome()
{
    const QStringList paths = writeFiles(300);
    QListWidget list;
    QObject receiver;
    auto strip = std::make_unique<IQFileStrip>(&list);
    strip->add(paths, &receiver);
    QVERIFY(strip->count() < paths.size());
    // The rows, names, kinds and thumbnails still to come land nowhere.
    strip.reset();
    QTest::qWait(200);
    IQTaskRunner::waitForLeftWork();
    QTest::qWait(50);
}

QTEST_MAIN(TestIQFileStrip)
#include "tst_iqfilestrip.moc"
