#include "editing/iqeditingreader.h"

#include "editing/iqimageframe.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/qmovieproxy.h"
#include "pipeline/qprefetchingmovie.h"
#include "widgets/qwaitingdialog.h"

#include <QKeyEvent>

namespace {

// Keeps the waiting dialog up until the read it covers has finished: Escape
// and closing the window would otherwise end it with the worker running.
class BusyDialogGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// Playback decodes each next frame on the pool, one frame ahead and at full
// size, and converts it there, so the GUI thread only shows finished frames:
// one more frame in memory, never more.
std::unique_ptr<QMovieProxy> playedAhead(QMovieProxy* movie, std::shared_ptr<QFrameWork> work)
{
    std::unique_ptr<QMovieProxy> source(movie);
    if (!source || !source->isValid() || source->frameCount() <= 1)
        return source;
    return std::make_unique<QPrefetchingMovie>(std::move(source), QSize(), std::move(work));
}

} // namespace

IQEditingReader::IQEditingReader(QWidget* screen)
    : QObject(nullptr)
    , screen(screen)
{ }

IQEditingReader::~IQEditingReader() = default;

void IQEditingReader::read(const IQImageFile& file, IQConvertSettings* settings, bool convert, Done done)
{
    // The work gets its own copy of the file's facts and of the settings:
    // nothing the screen owns is touched off the GUI thread.
    auto facts = std::make_shared<IQImageFile>(file);
    const IQConvertSettings settingsCopy = convert && settings ? *settings : IQConvertSettings();
    QWaitingDialog dialog(screen);
    BusyDialogGuard guard;
    dialog.installEventFilter(&guard);
    waiting = &dialog;

    runner.run(
        &dialog,
        [facts, settingsCopy, convert, work = frameWork](const IQTaskRunner::StaleCheck& dropped) {
            // A dropped read ends at its next step instead of running to its end.
            const IQImageReadThread::Read read =
                IQImageReadThread::readFile(facts.get(), settingsCopy, convert, dropped);
            auto result = std::make_shared<Result>();
            result->image = read.image;
            result->shownImage = IQImageFrame::showable(read.image);
            // Settings that change nothing give the picture's pixels back, maybe
            // under another resolution: one copy to show.
            result->convertedImage = read.convertedImage.constBits() == read.image.constBits()
                ? result->shownImage
                : IQImageFrame::showable(read.convertedImage);
            result->movie = playedAhead(read.movie, work);
            // A refused animation stays one: read again, it is refused again.
            result->kind = read.movie || (!read.refusal.isEmpty() && facts->kind() == IQDocumentInfo::Animation)
                ? IQDocumentInfo::Animation
                : IQDocumentInfo::Static;
            result->refusal = read.refusal;
            result->format = {IQDocumentInfo::Kind(facts->kind()), facts->formatName(), facts->mimeType()};
            return result;
        },
        [&dialog, done = std::move(done)](const std::shared_ptr<Result>& result) {
            done(result);
            dialog.accept();
        });

    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.exec();
}

void IQEditingReader::drop()
{
    runner.drop();
    if (waiting)
        waiting->accept();
}
