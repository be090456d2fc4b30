#pragma once

#include <QMetaType>

#include "pipeline/iqdocumentinfo.h"

// A file of the editing screen's list: the document facts plus what the
// viewer reported while it played the file.
class IQImageFile : public IQDocumentInfo
{
public:
    explicit IQImageFile(const QString& filePath, Detection detection = Detection::Now);
    virtual ~IQImageFile();

    int frameCount = 0;
    int frameDuration = 100;
};

Q_DECLARE_METATYPE(IQImageFile*)
