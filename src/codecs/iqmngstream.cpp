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
// Of each chunk only its start is looked at.
constexpr qint64 kChunkStartBytes = 64;
// libmng's delay between frames when none is given: one tick.
constexpr quint32 kDefaultDelay = 1;

quint32 bigEndian(const QByteArray& bytes, int at)
{
    return bytes.size() >= at + 4 ? qFromBigEndian<quint32>(bytes.constData() + at) : 0;
}

QSize sides(const QByteArray& data, int at)
{
    return QSize(int(qMin<quint32>(bigEndian(data, at), INT_MAX)),
                 int(qMin<quint32>(bigEndian(data, at + 4), INT_MAX)));
}

// Pixels libmng draws between two frames that wait, in one level of loops:
// the run up to its first frame that waits (or all of it when none does),
// the run after its last one, and the longest run in between.
class Runs
{
public:
    Runs(quint32 iterations, qint64 most)
        : iterations(qMax<quint32>(1, iterations))
        , most(most)
    {
    }

    // pixels drawn, then a wait when waits says so.
    void add(qint64 pixels, bool waits)
    {
        qint64& open = waited ? tail : lead;
        open = sum(open, pixels);
        if (!waits)
            return;
        longest = qMax(longest, open);
        waited = true;
        tail = 0;
    }

    // This level's loop, run as many times as it says, after what the level
    // around it drew so far.
    void closeInto(Runs& outer) const
    {
        if (!waited) {
            outer.add(times(lead, iterations), false);
            return;
        }
        outer.add(lead, true);
        outer.longest = qMax(outer.longest, longest);
        // From one time round to the next.
        if (iterations > 1)
            outer.longest = qMax(outer.longest, sum(tail, lead));
        outer.tail = tail;
    }

    // The longest run of the whole file, repeated as its end says.
    qint64 longestRun(quint32 repeats) const
    {
        if (!waited)
            return times(lead, qMax<quint32>(1, repeats));
        qint64 run = qMax(longest, tail);
        return repeats > 1 ? qMax(run, sum(tail, lead)) : run;
    }

private:
    qint64 sum(qint64 a, qint64 b) const { return qMin(a + b, most + 1); }
    qint64 times(qint64 a, quint32 b) const
    {
        return a == 0 ? 0 : a > (most + 1) / qint64(b) ? most + 1 : qMin(a * qint64(b), most + 1);
    }

    quint32 iterations;
    qint64 most;
    bool waited = false;
    qint64 lead = 0;
    qint64 tail = 0;
    qint64 longest = 0;
};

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
    QList<Runs> levels{Runs(1, most)};
    quint32 ticks = 1;
    quint32 delay = kDefaultDelay;
    quint32 repeatAll = 1;
    qint64 largest = 0;
    // Chunk after chunk, read forward: most are small, and a seek to each
    // would be a call to the system.
    for (;;) {
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            break;
        const qint64 length = bigEndian(head, 0);
        const QByteArray type = head.mid(4);
        const QByteArray data = file.read(qMin(length, kChunkStartBytes));
        // The rest and the checksum: a small rest from the buffer.
        const qint64 rest = length - data.size() + 4;
        if ((rest <= kChunkStartBytes ? file.read(rest).size() : file.skip(rest)) != rest)
            break;
        Runs& level = levels.last();
        if (type == "MHDR") {
            weight.frame = sides(data, 0);
            ticks = bigEndian(data, 8);
        } else if (type == "IHDR" || type == "JHDR" || type == "BASI") {
            const qint64 width = bigEndian(data, 0);
            const qint64 height = bigEndian(data, 4);
            if (width * height > largest) {
                largest = width * height;
                weight.largestObject = sides(data, 0);
            }
            // Without ticks libmng shows one frame and stops.
            level.add(qMax(qMin(width * height, most + 1), kChunkPixels), delay > 0 || ticks == 0);
            continue;
        } else if (type == "FRAM") {
            quint32 delayed = 0;
            if (framDelay(data, &delayed))
                delay = delayed;
        } else if (type == "LOOP" && data.size() >= 5) {
            levels.last().add(kChunkPixels, false);
            levels.append(Runs(bigEndian(data, 1), most));
            continue;
        } else if (type == "ENDL" && levels.size() > 1) {
            levels.takeLast().closeInto(levels.last());
        } else if (type == "TERM" && data.size() >= 10 && data.at(0) == 3) {
            // The whole animation again, so many times over.
            repeatAll = qMax<quint32>(1, bigEndian(data, 6));
        } else if (type == "MEND") {
            break;
        }
        levels.last().add(kChunkPixels, false);
    }
    while (levels.size() > 1)
        levels.takeLast().closeInto(levels.last());
    weight.undelayedPixels = levels.first().longestRun(repeatAll);
    return weight;
}
