// Usage:
//   iq-writer-helper write <target> <bytes>
//     Writes <bytes> bytes to target through the program's output file: prints
//     "begun <temporary file>" once the first piece is written, waits for a
//     line on its input, writes the rest, and prints "committed" or
//     "failed <reason>".
//   iq-writer-helper hold <target> <ready file>
//     Begins writing target, creates <ready file>, and waits to be killed.
//   iq-writer-helper clean <folder> <application name>
//     Removes the temporary files no writer owns from folder, as the program
//     named does before it writes there, and prints how many.
// Started by tst_iqoutputfile: a writer and a cleaner in processes of their own.
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <unistd.h>

#include "pipeline/iqoutputfile.h"

namespace {

QByteArray piece(qint64 offset, qint64 size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[int(i)] = char((offset + i) * 131 % 251 + 1);
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QByteArray mode(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (mode == "clean") {
        QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[3]));
        std::printf("%d\n", IQOutputFile::removeStaleTemporaries(path));
        return 0;
    }
    IQOutputFile file(path);
    if (!file.begin()) {
        std::printf("failed %s\n", qPrintable(file.reason()));
        return 1;
    }
    constexpr qint64 kPiece = 64 * 1024;
    if (file.write(piece(0, kPiece)) != kPiece)
        return 1;
    if (mode == "hold") {
        QFile ready(QString::fromLocal8Bit(argv[3]));
        if (!ready.open(QIODevice::WriteOnly))
            return 1;
        ready.close();
        for (;;)
            ::pause();
    }
    std::printf("begun %s\n", qPrintable(file.writtenPath()));
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    const qint64 total = QByteArray(argv[3]).toLongLong();
    for (qint64 offset = kPiece; offset < total; offset += kPiece) {
        const qint64 size = qMin(kPiece, total - offset);
        if (file.write(piece(offset, size)) != size)
            break;
    }
    if (!file.commit()) {
        std::printf("failed %s\n", qPrintable(file.reason()));
        return 1;
    }
    std::printf("committed\n");
    return 0;
}
