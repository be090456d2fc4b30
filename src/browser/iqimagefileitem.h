#pragma once

#include "browser/iqfileitem.h"

// The item of an image file: its picture comes from Qt's image readers,
// including the RAW and VovU plug-ins.
class IQImageFileItem : public IQFileItem
{
public:
    explicit IQImageFileItem(const QString& path);

    // The picture scaled into the box, keeping its aspect ratio (small
    // pictures are enlarged); null when the file cannot be read.
    QImage scaledImage(QSize box) const override;
    QImage thumbnailImage(QSize box, QString* refusal) const override;
    QString displayName() override;
    QImage image() override;
};
