#pragma once

#include <QImageIOHandler>
#include <QSize>

#include <optional>

#include "codecs/iqchildreader.h"

// Reads its file in a child process (IQChildReader): the facts once, when
// first asked, and the frames when first read: only the first for a
// picture's first read, every frame once a second is asked for. Works on a
// file only, and never on the GUI thread.
class ChildIOHandler : public QImageIOHandler
{
public:
    bool canRead() const override;
    bool read(QImage* image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant& value) override;
    bool supportsOption(ImageOption option) const override;
    int imageCount() const override;
    int loopCount() const override;
    int nextImageDelay() const override;
    int currentImageNumber() const override;
    bool jumpToImage(int imageNumber) override;
    bool jumpToNextImage() override;

private:
    QString path() const;
    bool stopRequested() const;
    const IQChildReader::Outcome& facts() const;
    // Reads frames up to index, at most once for the first and once for all.
    bool readUpTo(int index);
    bool isDocument() const;

    mutable std::optional<IQChildReader::Outcome> m_facts;
    QSize m_scaledSize;
    IQChildPicture m_read;
    // No frame past those read comes from the file.
    bool m_allRead = false;
    // Whether every frame has been asked of a child.
    bool m_askedAll = false;
    int m_next = 0;
};
