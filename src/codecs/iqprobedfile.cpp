#include "codecs/iqprobedfile.h"

#include <QImageReader>

#include "codecs/iqchildreader.h"

#include <cstring>

namespace {

// More than any handler's probe looks at.
constexpr qint64 probedBytes = 16 * 1024;

// A file whose first bytes are served from memory, under the file's own
// name: Qt's reader weighs a QFile's suffix before its bytes, as it does for
// the file itself. A probe that looks past those bytes (a camera file's
// first directory may lie anywhere) reads the rest from disk.
class HeadCopy : public QFile
{
public:
    HeadCopy(const QString& path, const QByteArray& head, qint64 size)
        : QFile(path)
        , m_head(head)
        , m_size(size)
        , m_rest(path)
    {
    }
    ~HeadCopy() override { close(); }

    bool open(OpenMode mode) override
    {
        if (mode != QIODevice::ReadOnly)
            return false;
        m_at = 0;
        // Unbuffered: each read is served at the position this copy keeps.
        return QIODevice::open(mode | QIODevice::Unbuffered);
    }
    void close() override
    {
        if (isOpen())
            QIODevice::close();
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }
    bool seek(qint64 offset) override
    {
        if (!QIODevice::seek(offset))
            return false;
        m_at = offset;
        return true;
    }
    bool atEnd() const override { return QIODevice::atEnd(); }

protected:
    qint64 readData(char* data, qint64 length) override
    {
        if (m_at < m_head.size()) {
            const qint64 count = qMin(length, m_head.size() - m_at);
            std::memcpy(data, m_head.constData() + m_at, size_t(count));
            m_at += count;
            return count;
        }
        // A file wholly in the copy ends there, without a look at the disk.
        if (m_at >= m_size)
            return 0;
        if ((!m_rest.isOpen() && !m_rest.open(QIODevice::ReadOnly)) || !m_rest.seek(m_at))
            return -1;
        const qint64 count = m_rest.read(data, length);
        if (count > 0)
            m_at += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_head;
    qint64 m_size = 0;
    QFile m_rest;
    qint64 m_at = 0;
};

} // namespace

QByteArray IQProbedFile::kindOf(const QString& path, const QByteArray& head, qint64 size)
{
    HeadCopy copy(path, head, size);
    if (!copy.open(QIODevice::ReadOnly))
        return QByteArray();
    QImageReader probe(&copy);
    return probe.canRead() ? IQChildReader::readerKey(probe.format()) : QByteArray();
}

void IQProbedFile::setSource(QImageReader& reader, QFile& file, const QByteArray& format)
{
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly)) {
        reader.setFileName(file.fileName());
        reader.setFormat(IQChildReader::readerKey(format));
        return;
    }
    reader.setDevice(&file);
    reader.setFormat(IQChildReader::readerKey(format));
    if (!format.isEmpty())
        return;
    const QByteArray kind = kindOf(file.fileName(), file.peek(probedBytes), file.size());
    if (kind.isEmpty())
        return;
    reader.setFormat(kind);
    reader.setAutoDetectImageFormat(false);
}
