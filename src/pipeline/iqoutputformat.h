#pragma once

#include <QString>

// The output-format index shared by the dialogs, the workers and the output
// option records: 0 jpg, 1 png, 2 bmp, 3 tif, 4 gif, 5 webp, 6 avif, 7 avifs, 8 pdf.
typedef int IQOutputFormat;

// The file suffix of an output format; any index outside 1..8 gives "jpg".
QString formatSuffix(int index);

// The index whose suffix equals the text, ignoring case; -1 when none does.
int formatIndex(const QString& suffix);

// prefix + name + suffix + "_" + number + "." + extension; the names written
// are formed by IQOutputNaming.
QString batchFileName(const QString& name, const QString& prefix, const QString& suffix,
                      const QString& extension, int number);

