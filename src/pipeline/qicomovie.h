#pragma once

#include "pipeline/qreadermovie.h"

// The images of a multi-image Windows icon, one frame each, wrapping to the
// first after the last.
class QIcoMovie : public QReaderMovie
{
public:
    QIcoMovie();

    // False, and an invalid source, when the file cannot be opened or is not
    // an icon with at least one image.
    bool open(const QString& path);

    int loopCount() const override;
    bool jumpToNextFrame() override;
};
