/*
 * Stages an installer in two steps that must both succeed before the object is ready: copy()
 * writes the source block by block into a fresh owner-only folder, enforces the size cap and makes
 * the copy read-only and owner-executable, then map() opens that copy and maps it. bytes() exposes
 * the mapping and path() the copy. keep() drops the mapping and stops the folder from being
 * removed; otherwise QTemporaryDir deletes it with this object. removeLeftovers clears same-prefix
 * folders from earlier runs.
 */
#include "update/stagedinstaller.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Shared by the constructor's folder template and removeLeftovers' name filter, so both refer to
// the same folders.
const QString kFolderPrefix = QStringLiteral("run-");
constexpr qint64 kCopyBlock = 1024 * 1024;

} // namespace

StagedInstaller::StagedInstaller(const QString& source, const QString& parentDir, qint64 maxBytes)
    // Made with mkdtemp: a new name, readable and enterable by the user only.
    : m_dir(QDir(parentDir).filePath(kFolderPrefix + QStringLiteral("XXXXXX")))
{
    if (!m_dir.isValid())
        return;
    m_path = m_dir.filePath(QFileInfo(source).fileName());
    m_ready = copy(source, maxBytes) && map();
}

StagedInstaller::~StagedInstaller()
{
    if (m_bytes)
        m_file.unmap(m_bytes);
}

bool StagedInstaller::isReady() const
{
    return m_ready;
}

QString StagedInstaller::path() const
{
    return m_path;
}

QByteArrayView StagedInstaller::bytes() const
{
    if (!m_ready || !m_bytes)
        return {};
    return QByteArrayView(m_bytes, m_size);
}

void StagedInstaller::keep()
{
    if (m_bytes)
        m_file.unmap(m_bytes);
    m_bytes = nullptr;
    m_file.close();
    m_dir.setAutoRemove(false);
}

void StagedInstaller::removeLeftovers(const QString& parentDir)
{
    const QDir dir(parentDir);
    const QStringList folders =
        dir.entryList({kFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : folders)
        QDir(dir.filePath(name)).removeRecursively();
}

bool StagedInstaller::copy(const QString& source, qint64 maxBytes)
{
    QFile in(source);
    QFile out(m_path);
    if (!in.open(QIODevice::ReadOnly)
        || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    qint64 copied = 0;
    while (true) {
        const QByteArray block = in.read(kCopyBlock);
        if (block.isEmpty())
            break;
        copied += block.size();
        // The cap is checked before writing: with maxBytes of 3 MiB, a source of exactly 3 MiB
        // passes, while a fourth block raises copied to 4 MiB and fails.
        if (copied > maxBytes || out.write(block) != block.size())
            return false;
    }
    if (in.error() != QFileDevice::NoError || !out.flush())
        return false;
    out.close();
    // Read-only from here on, and started by the user alone.
    return out.error() == QFileDevice::NoError
        && out.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

bool StagedInstaller::map()
{
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_size = m_file.size();
    // An empty file cannot be mapped, so it stays ready with m_bytes null and bytes() returns an
    // empty view.
    if (m_size == 0)
        return true;
    m_bytes = m_file.map(0, m_size, QFileDevice::MapPrivateOption);
    return m_bytes != nullptr;
}
