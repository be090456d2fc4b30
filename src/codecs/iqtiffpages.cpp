#include "codecs/iqtiffpages.h"

#include <QFile>
#include <QImageReader>
#include <QIODevice>

#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <list>
#include <mutex>
#include <utility>

namespace {

// Walks kept: the batch's lanes, the forecast, the facts and a thumbnail
// may each be at a different file.
constexpr size_t kKeptWalks = 8;

// What tells an unchanged file: the same name, inode, size and time.
struct Identity
{
    QString path;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modified = 0;

    bool operator==(const Identity& other) const
    {
        return path == other.path && inode == other.inode && size == other.size && modified == other.modified;
    }
};

bool identify(const QString& path, Identity* identity)
{
    struct stat facts {};
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return false;
    identity->path = path;
    identity->inode = quint64(facts.st_ino);
    identity->size = qint64(facts.st_size);
    identity->modified = qint64(facts.st_mtim.tv_sec) * 1000000000 + facts.st_mtim.tv_nsec;
    return true;
}

// The walks kept, the last asked first. The lock is never held while a file
// is read.
struct Kept
{
    std::mutex mutex;
    std::list<std::pair<Identity, std::shared_ptr<const IQTiffPages>>> walks;
};

Kept& kept()
{
    static Kept walks;
    return walks;
}

// The file as Qt's reader would see it were the page its first: the header's
// offset of the first directory points at the page's. Every other byte is
// the file's, read where it lies, so the page's strips and tags are found as
// they are. Reads fail once stopped says so.
class PageDevice : public QIODevice
{
public:
    PageDevice(const QString& path, quint64 offset, std::function<bool()> stopped)
        : file(path)
        , stopped(std::move(stopped))
    {
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return;
        header = file.read(16);
        if (header.size() < 8)
            return;
        const bool little = header.startsWith("II");
        const bool big = header.at(2) == (little ? '+' : '\0') && header.at(3) == (little ? '\0' : '+');
        const int at = big ? 8 : 4;
        const int width = big ? 8 : 4;
        if (header.size() < at + width)
            return;
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (little ? i : width - 1 - i);
            header[at + i] = char((offset >> shift) & 0xff);
        }
        header.truncate(at + width);
        valid = true;
    }

    bool isValid() const { return valid; }
    bool isSequential() const override { return false; }
    qint64 size() const override { return file.size(); }

protected:
    qint64 readData(char* data, qint64 length) override
    {
        if (stopped && stopped())
            return -1;
        const qint64 at = pos();
        if (!file.seek(at))
            return -1;
        const qint64 read = file.read(data, length);
        // The header as it is shown, where the read covers it.
        for (qint64 i = at; i < at + read && i < header.size(); ++i)
            data[i - at] = header.at(int(i));
        return read;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile file;
    std::function<bool()> stopped;
    QByteArray header;
    bool valid = false;
};

} // namespace

IQTiffPages::IQTiffPages(const QString& path)
    : path(path)
{
}

std::shared_ptr<const IQTiffPages> IQTiffPages::of(const QString& path, const std::function<bool()>& stopped)
{
    Identity identity;
    if (path.isEmpty() || !IQTiffRowReader::isTiff(path) || !identify(path, &identity))
        return nullptr;
    Kept& walks = kept();
    {
        const std::lock_guard<std::mutex> lock(walks.mutex);
        const auto found = std::find_if(walks.walks.begin(), walks.walks.end(),
                                        [&identity](const auto& walk) { return walk.first == identity; });
        if (found != walks.walks.end()) {
            walks.walks.splice(walks.walks.begin(), walks.walks, found);
            return found->second;
        }
    }
    auto made = std::make_shared<IQTiffPages>(path);
    if (!IQTiffRowReader::walkPages(path, &made->pages, stopped) || made->pages.empty())
        return nullptr;
    const std::lock_guard<std::mutex> lock(walks.mutex);
    walks.walks.emplace_front(identity, made);
    if (walks.walks.size() > kKeptWalks)
        walks.walks.pop_back();
    return made;
}

bool IQTiffPages::anyMisread() const
{
    return std::any_of(pages.begin(), pages.end(), [](const Page& page) { return page.misread; });
}

QSize IQTiffPages::largest() const
{
    QSize most;
    qint64 mostPixels = -1;
    for (const Page& page : pages) {
        const qint64 pixels = qint64(page.size.width()) * page.size.height();
        if (pixels > mostPixels) {
            mostPixels = pixels;
            most = page.size;
        }
    }
    return most;
}

qint64 IQTiffPages::pixels() const
{
    // Past what a qint64 holds counts as the most it holds.
    qint64 sum = 0;
    for (const Page& page : pages) {
        const qint64 one = qint64(qMax(0, page.size.width())) * qMax(0, page.size.height());
        sum = one > std::numeric_limits<qint64>::max() - sum ? std::numeric_limits<qint64>::max() : sum + one;
    }
    return sum;
}

QImage IQTiffPages::readWithQt(int index, bool autoTransform, const std::function<bool()>& stopped) const
{
    if (index < 0 || index >= count())
        return QImage();
    PageDevice device(path, page(index).offset, stopped);
    if (!device.isValid() || !device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QImage();
    QImageReader reader(&device, "tiff");
    reader.setAutoTransform(autoTransform);
    return reader.read();
}
