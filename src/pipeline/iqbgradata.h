#pragma once

#include "pipeline/iqbgrdata.h"

// Blue, green, red, alpha bytes per pixel, rows not padded.
class IQBGRAData : public IQBGRData
{
public:
    IQBGRAData(int width, int height);

    std::unique_ptr<IQBGRData> clone() const override;
};
