/*
 * Four-byte pixel buffer whose rows are exactly width times four bytes; clone copies every row
 * byte for byte.
 */
#include "pipeline/iqbgradata.h"

#include <cstring>

IQBGRAData::IQBGRAData(int width, int height)
    : IQBGRData(width, height, 4, 4 * qsizetype(qMax(0, width)))
{
}

std::unique_ptr<IQBGRData> IQBGRAData::clone() const
{
    auto copy = std::make_unique<IQBGRAData>(width, height);
    if (data && copy->data)
        std::memcpy(copy->data, data, size_t(height) * size_t(bytesPerLine));
    return copy;
}
