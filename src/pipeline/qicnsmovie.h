#pragma once

#include "pipeline/qreadermovie.h"

// The images of a multi-image macOS icon, one frame each. Stops at the last
// image instead of wrapping.
class QIcnsMovie : public QReaderMovie
{
public:
    QIcnsMovie();

    // False, and an invalid source, when the file cannot be opened or holds
    // no image the ICNS reader can list.
    bool open(const QString& path, const QByteArray& format);

    int loopCount() const override;
    bool jumpToNextFrame() override;
};
