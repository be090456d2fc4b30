/*
 * Maps output format indices to file suffixes and back through one fixed table whose order matches
 * the IQOutputFormat values, and forms batch file names through IQOutputNaming.
 */
#include "pipeline/iqoutputformat.h"

#include "pipeline/iqoutputnaming.h"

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
    // Index 0 and anything out of range give the first entry: 9 gives "jpg", 8 gives "pdf".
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
        // The first case-insensitive match wins, so "JPG" gives 0.
        if (table.at(i).compare(suffix, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString batchFileName(const QString& name, const QString& prefix, const QString& suffix,
                      const QString& extension, int number)
{
    // The dot stays even without an extension, as the pattern has it.
    return IQOutputNaming::stem(prefix, name, suffix, number, true) + QLatin1Char('.') + extension;
}
