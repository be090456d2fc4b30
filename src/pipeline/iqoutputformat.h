#pragma once

#include <QString>

// The output formats shared by the dialogs, the workers and the output option
// records. The values are the index the records, the settings and the
// dialogs' format lists hold as an int.
enum class IQOutputFormat : int {
    Jpg = 0,
    Png = 1,
    Bmp = 2,
    Tif = 3,
    Gif = 4,
    Webp = 5,
    Avif = 6,
    Avifs = 7,
    Pdf = 8,
};

// The file suffix of an output format; any index outside 1..8 gives "jpg".
QString formatSuffix(int index);
QString formatSuffix(IQOutputFormat format);

// The index whose suffix equals the text, ignoring case; -1 when none does.
int formatIndex(const QString& suffix);

// prefix + name + suffix + "_" + number + "." + extension; the names written
// are formed by IQOutputNaming.
QString batchFileName(const QString& name, const QString& prefix, const QString& suffix,
                      const QString& extension, int number);

