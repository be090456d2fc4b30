#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <functional>

#include "codecs/iqchildpicture.h"

// Reads a file in a child process under the system's limits: the kinds whose
// cost no header bounds (an SVG's document, an MNG's drawing program), which
// Qt's plug-ins parse and draw in one call that neither stops nor counts. The
// child is the program's small reader beside it, started without a shell; it
// reads one file at a time, as asked, under a limit of address space, of
// processor time (a fixed allowance for the parse, then more for the pixels
// the file declares), of stack, and a limit of time the program enforces. A
// child that ends by a signal, passes a limit or hands back a malformed
// stream is a refusal of the file that says which; the program itself goes
// on, and the next file goes to a fresh child. A child that read its file
// waits for the next: starting one costs far more than reading an icon.
class IQChildReader
{
    Q_DECLARE_TR_FUNCTIONS(IQChildReader)

public:
    // What a child may take beyond what it holds once started: the picture,
    // the document and the library's buffers.
    static constexpr qint64 kMemoryBytes = qint64(512) * 1024 * 1024;
    // What every child in flight may take together: two at once, whatever
    // the number of workers asking, so a crowd stays bounded.
    static constexpr qint64 kChildrenBytes = 2 * kMemoryBytes;
    // Processor time for starting and parsing, and the most any read gets.
    static constexpr int kLeastCpuSeconds = 2;
    static constexpr int kWallSeconds = 10;
    // Pixels a child is given a further second for: drawing a document or
    // a frame costs far less a pixel, so a picture within the reading limit
    // is drawn well within the time.
    static constexpr qint64 kPixelsPerCpuSecond = qint64(16) * 1024 * 1024;
    // The stack: a real document nests a few hundred levels deep.
    static constexpr qint64 kStackBytes = qint64(8) * 1024 * 1024;

    // The key Qt's reader reads a kind with (as QImageReader names it): a
    // kind read in a child has a key of its own, served by the handler that
    // asks the child; any other kind keeps its own.
    static QByteArray readerKey(const QByteArray& kind);
    // The kind a key read in a child stands for; empty for any other key.
    static QByteArray kindOfKey(const QByteArray& key);

    enum class Ask { Facts, Read };
    struct Outcome
    {
        bool read = false;
        IQChildPicture picture;
        // Why not, when the child failed or passed a limit; empty when the
        // file simply holds no picture, or the read was stopped.
        QString refusal;
    };
    // Has a child read path as kind (a key Qt names it by): its facts,
    // or its frames (the first frames of them, none for all) at size
    // (invalid: its own). Waits until the child is done, a limit passes or
    // stopped says so, each seen within a few hundredths of a second;
    // waits first for a turn among the children in flight. Never on the GUI
    // thread: there it refuses at once.
    static Outcome run(const QString& path, const QByteArray& kind, Ask ask, const QSize& size = QSize(),
                       int frames = 0, const std::function<bool()>& stopped = {});
    // run for the facts, kept while the file stays unchanged: the plan, the
    // read and the facts panel each ask them.
    static Outcome facts(const QString& path, const QByteArray& kind, const std::function<bool()>& stopped = {});

    // The last refusal a child gave on this thread, for the caller that
    // turns a picture that did not come into its words; forgotten when the
    // next file is weighed.
    static QString lastRefusal();
    static void forgetRefusal();

    // The reader program: beside the running program, or where the build
    // made it.
    static QString program();

    static QString timeText(int seconds);
    static QString memoryText();
    static QString failedText();
    static QString notStartedText();
};
