#pragma once

#include <QImageIOHandler>

#include <memory>

class RawIOHandlerPrivate;

// Decodes a camera RAW file with LibRaw: the embedded preview when a small
// image is asked for, the sensor data otherwise.
class RawIOHandler : public QImageIOHandler
{
public:
    RawIOHandler();
    ~RawIOHandler() override;

    bool canRead() const override;
    bool read(QImage* image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant& value) override;
    bool supportsOption(ImageOption option) const override;

    // Content probe: LibRaw can open what the device holds.
    static bool canRead(QIODevice* device);

private:
    std::unique_ptr<RawIOHandlerPrivate> d;
};
