/*
 * Passes path and detection to IQDocumentInfo; frameCount and frameDuration keep their defaults.
 */
#include "pipeline/iqimagefile.h"

IQImageFile::IQImageFile(const QString& filePath, Detection detection)
    : IQDocumentInfo(filePath, detection)
{
}

IQImageFile::~IQImageFile() = default;
