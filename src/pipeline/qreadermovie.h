#ifndef QREADERMOVIE_H
#define QREADERMOVIE_H

#include <memory>

#include <QByteArray>

#include "pipeline/qmovieproxy.h"

class QFile;
class QImageReader;

// The images of a multi-image file read through Qt's image reader, one frame
// each, shown 300 ms apart. The icon sources differ only in how they open and
// what follows the last image.
class QReaderMovie : public QMovieProxy
{
public:
    ~QReaderMovie() override;

    QRect frameRect() const override;
    QImage currentImage() const override;
    QPixmap currentPixmap() const override;
    bool jumpToFrame(int frameNumber) override;
    int currentFrameNumber() const override;
    int nextFrameDelay() const override;
    int frameCount() const override;
    bool isValid() const override;
    QString lastErrorString() const override;

protected:
    // Whether the reader's header test decides validity before the images are counted.
    enum class HeaderTest { Skip, Required };

    QReaderMovie();

    // Opened once by its creator; a second open starts afresh instead of
    // leaking. False when the file cannot be opened or holds no image.
    bool openReader(const QString& path, const QByteArray& format, HeaderTest test);
    int currentFrame() const { return m_currentFrame; }

private:
    Q_DISABLE_COPY(QReaderMovie)

    // The reader reads from the file, so it goes first.
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QImageReader> m_reader;
    // Qt's reader does not move its own image number for every format.
    int m_currentFrame = 0;
    int m_frameCount = 0;
};

#endif // QREADERMOVIE_H
