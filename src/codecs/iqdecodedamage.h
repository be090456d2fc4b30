#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

class QImageReader;

// Whether a decode met damaged data. libjpeg goes on past a cut or corrupt
// stretch, filling it with grey, and only warns, so the picture looks whole
// to the caller. A watch notes such warnings on its own thread while it
// lives: our own readers report them here, and Qt's JPEG reader's are taken
// from its log messages, which it writes on the decoding thread. A watch
// made while another is alive on the thread (a pool thread running a
// second source while it waits) stands for that one until it ends.
class IQDecodeDamage
{
    Q_DECLARE_TR_FUNCTIONS(IQDecodeDamage)

public:
    IQDecodeDamage();
    ~IQDecodeDamage();
    IQDecodeDamage(const IQDecodeDamage&) = delete;
    IQDecodeDamage& operator=(const IQDecodeDamage&) = delete;

    // Whether a decode on this thread met damaged data since the watch began.
    bool found() const { return damaged; }

    // For a reader on the decoding thread whose library warned of damaged data.
    static void report();

    // The user's words for a source converted from damaged data.
    static QString text();

    // The picture of one decode through reader; where Qt's reader gives up
    // on a PNG cut short or damaged, what it decoded: the rows it reached,
    // the rest clear, reported as damage. A null image when nothing is
    // decoded.
    static QImage readWhole(QImageReader& reader);

private:
    IQDecodeDamage* outer = nullptr;
    bool damaged = false;
};
