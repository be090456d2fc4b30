#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Which files the program reads, and the name filters that list them.

// Qt's image reader can read the file (by its MIME type, from the name or,
// when the name does not tell, the content), or it is a camera RAW file.
bool isSupportedImageFile(const QString& path);
// The path's suffix is one of the camera-RAW suffixes.
bool isRawFileSuffix(const QString& path);
bool isCommonImageSuffix(const QString& path);

QList<QByteArray> readableImageFormats();
QList<QByteArray> readableMimeTypes();

// "All Images (*.bmp *.gif … )" for the given reader keys, leaving out the
// X11 and portable-map formats; the name is translated, the patterns are not.
QString allImagesFilter(const QList<QByteArray>& formats);
QString rawFileNameFilter();

// The first path in folder for fileName that names no existing file:
// name.ext, then name_1.ext, name_2.ext and so on.
QString availableFilePath(const QString& fileName, const QString& folder);
