#include "iqoutputformat.h"

#include <QFileInfo>
#include <QStringList>

namespace {
const QStringList& suffixTable()
{
    // Function-local static: built once, thread-safe, released at exit.
    static const QStringList table{
        QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("bmp"),
        QStringLiteral("tif"), QStringLiteral("gif"), QStringLiteral("webp"),
        QStringLiteral("avif"), QStringLiteral("avifs"), QStringLiteral("pdf")};
    return table;
}
} // namespace

QString formatSuffix(int index)
{
    const QStringList& table = suffixTable();
    if (index < 1 || index >= table.size())
        return table.first();
    return table.at(index);
}

QString formatSuffix(IQOutputFormat format)
{
    return formatSuffix(int(format));
}

int formatIndex(const QString& suffix)
{
    const QStringList& table = suffixTable();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).compare(suffix, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString batchFileName(const QString& name, const QString& prefix, const QString& suffix,
                      const QString& extension, int number)
{
    // One multi-argument arg() so that a "%1" typed into a prefix or name stays as typed.
    return QStringLiteral("%1%2%3_%4.%5")
        .arg(prefix, name, suffix, QString::number(number), extension);
}

QString uniqueFilePath(const QString& folder, const QString& fileName)
{
    QString candidate = QStringLiteral("%1/%2").arg(folder, fileName);
    const QFileInfo info(candidate);
    const QString baseName = info.completeBaseName();
    const QString suffix = info.suffix();
    for (int n = 1; QFileInfo::exists(candidate); ++n) {
        candidate = QStringLiteral("%1/%2_%3.%4")
                        .arg(folder, baseName, QString::number(n), suffix);
    }
    return candidate;
}
