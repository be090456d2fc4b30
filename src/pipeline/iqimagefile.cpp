#include "pipeline/iqimagefile.h"

IQImageFile::IQImageFile(const QString& filePath)
    : IQDocumentInfo(filePath)
{
}

IQImageFile::~IQImageFile() = default;
