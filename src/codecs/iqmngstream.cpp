#include "codecs/iqmngstream.h"

#include <QFile>
#include <QList>
#include <QtEndian>

#include <climits>

namespace {

const QByteArray kMngSignature("\x8aMNG\r\n\x1a\n", 8);
const QByteArray kJngSignature("\x8bJNG\r\n\x1a\n", 8);

// What any chunk costs to go through, in pixels: libmng's work for a
// chunk, as much as for a small picture.
constexpr qint64 kChunkPixels = 256;
constexpr qint64 kMostChunkBytesRead = 64;
// libmng's delay between frames when none is given: one tick.
constexpr quint32 kDefaultDelay = 1;

quint32 bigEndian(const QByteArray& bytes, int at)
{
    return bytes.size() >= at + 4 ? qFromBigEndian<quint32>(bytes.constData() + at) : 0;
}

// One level of loops: what its body costs once, and whether a frame in it
// waits (then libmng returns at each frame, and repeats cost no more).
struct Body
{
    quint32 iterations = 1;
    qint64 pixels = 0;
    bool waits = false;
};

qint64 saturated(qint64 a, qint64 b, qint64 most)
{
    if (a == 0 || b == 0)
        return 0;
    return a > most / b ? most + 1 : qMin(a * b, most + 1);
}

// A body's cost as a whole, added to the level around it.
void close(QList<Body>& bodies, qint64 most)
{
    const Body body = bodies.takeLast();
    Body& outer = bodies.last();
    const qint64 repeated = body.waits ? body.pixels : saturated(body.pixels, body.iterations, most);
    outer.pixels = qMin(outer.pixels + repeated, most + 1);
    outer.waits = outer.waits || body.waits;
}

// The delay a FRAM chunk sets, or nothing: its framing mode, an optional
// name ended by a zero, four change flags, then the delay when its flag says.
bool framDelay(const QByteArray& data, quint32* delay)
{
    if (data.size() <= 1)
        return false;
    const qsizetype zero = data.indexOf('\0', 1);
    if (zero < 0)
        return false;
    const qsizetype flags = zero + 1;
    if (data.size() < flags + 4 + 4 || data.at(flags) == 0)
        return false;
    *delay = bigEndian(data, int(flags + 4));
    return true;
}

QSize sides(const QByteArray& data, int at)
{
    return QSize(int(qMin<quint32>(bigEndian(data, at), INT_MAX)), int(qMin<quint32>(bigEndian(data, at + 4), INT_MAX)));
}

} // namespace

QSize IQMngStream::frameSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSize();
    const QByteArray start = file.read(24);
    return start.startsWith(kMngSignature) && start.mid(12, 4) == "MHDR" ? sides(start, 16) : QSize();
}

IQMngStream::Weight IQMngStream::weigh(const QString& path, qint64 most)
{
    Weight weight;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return weight;
    const QByteArray signature = file.read(8);
    if (signature != kMngSignature && signature != kJngSignature)
        return weight;
    QList<Body> bodies(1);
    quint32 ticks = 1;
    quint32 delay = kDefaultDelay;
    quint32 repeatAll = 1;
    qint64 largest = 0;
    for (qint64 at = 8; at + 12 <= file.size();) {
        if (!file.seek(at))
            break;
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            break;
        const qint64 length = bigEndian(head, 0);
        const QByteArray type = head.mid(4);
        const QByteArray data = file.read(qMin(length, kMostChunkBytesRead));
        Body& body = bodies.last();
        body.pixels = qMin(body.pixels + kChunkPixels, most + 1);
        if (type == "MHDR") {
            weight.frame = sides(data, 0);
            ticks = bigEndian(data, 8);
        } else if (type == "IHDR" || type == "JHDR" || type == "BASI") {
            const qint64 width = bigEndian(data, 0);
            const qint64 height = bigEndian(data, 4);
            const qint64 pixels = saturated(width, height, most);
            if (width * height > largest) {
                largest = width * height;
                weight.largestObject = QSize(int(qMin<qint64>(width, INT_MAX)), int(qMin<qint64>(height, INT_MAX)));
            }
            body.pixels = qMin(body.pixels + pixels, most + 1);
            // Without ticks libmng shows one frame and stops.
            if (delay > 0 || ticks == 0)
                body.waits = true;
        } else if (type == "FRAM") {
            quint32 delayed = 0;
            if (framDelay(data, &delayed))
                delay = delayed;
        } else if (type == "LOOP" && data.size() >= 5) {
            bodies.append(Body{qMax<quint32>(1, bigEndian(data, 1)), 0, false});
        } else if (type == "ENDL" && bodies.size() > 1) {
            close(bodies, most);
        } else if (type == "TERM" && data.size() >= 10 && data.at(0) == 3) {
            // The whole animation again, so many times over.
            repeatAll = qMax<quint32>(1, bigEndian(data, 6));
        } else if (type == "MEND") {
            break;
        }
        at += 12 + length;
    }
    while (bodies.size() > 1)
        close(bodies, most);
    const Body& all = bodies.first();
    weight.undelayedPixels = all.waits ? all.pixels : saturated(all.pixels, repeatAll, most);
    return weight;
}
