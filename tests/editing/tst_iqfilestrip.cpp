#include "editing/iqfilestrip.h"

#include "editing/iqeditingframe.h"
#include "pipeline/iqimagefile.h"
#include "tests/editing/editingfixtures.h"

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
// counted: the program's reads of a file's content start with one. The
// definitions below take the place of the C library's for the whole test.
namespace {

std::atomic<int> guiOpens{0};
char watched[4096] = {};

void countOpen(const char* path)
{
    const size_t length = std::strlen(watched);
    if (length > 0 && path && std::strncmp(path, watched, length) == 0 && gettid() == getpid())
        ++guiOpens;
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
    QTRY_VERIFY_WITH_TIMEOUT(strip.at(paths.size() - 1)->formatFound(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!list.item(paths.size() - 1)->icon().isNull(), 10000);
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
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10000);
    QVERIFY(child<QWidget>(frame.get(), "pageFrame")->isVisible());
    auto* list = child<QListWidget>(frame.get(), "fileListWidget");
    QCOMPARE(list->count(), paths.size());
    for (int row = 0; row < list->count(); ++row)
        QTRY_VERIFY_WITH_TIMEOUT(!list->item(row)->icon().isNull(), 10000);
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
    QTRY_VERIFY_WITH_TIMEOUT(strip.at(0)->formatFound(), 10000);
    QCOMPARE(strip.at(0)->kind(), int(IQDocumentInfo::Animation));
    QTRY_VERIFY_WITH_TIMEOUT(!list.item(0)->icon().isNull(), 10000);
    QCOMPARE(list.item(0)->toolTip(), QStringLiteral("moving.jpg\n") + sizeText(40, 30));
    QCOMPARE(strip.count(), 1);
}

QTEST_MAIN(TestIQFileStrip)
#include "tst_iqfilestrip.moc"
