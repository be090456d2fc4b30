#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// What a file asks of any reader besides its picture, found before a reader
// (ours or Qt's) sees it: the texts and colour profiles a PNG unpacks while
// its header is read, and the scans of a JPEG, each of which passes over
// every block of the picture again. A small file can ask gigabytes or
// minutes this way, and Qt's readers neither stop nor count it.
class IQFileCost
{
    Q_DECLARE_TR_FUNCTIONS(IQFileCost)

public:
    enum class Verdict {
        Allowed,
        // Texts and profiles unpack past the reading limit.
        OverLimit,
        // A JPEG of more scans than any picture needs.
        TooManyScans,
    };

    // A picture needs a dozen scans; thousands only make each pass over
    // every block cost again (libjpeg-turbo advises a cap for files from
    // anywhere).
    static constexpr int kMostScans = 500;

    // The verdict on a regular file; Allowed for any file that is neither a
    // PNG nor a JPEG, or that the libraries cannot take at all (its reader
    // then fails as usual). Each file is looked at once while it stays
    // unchanged.
    static Verdict check(const QString& path);

    // The user's words for a verdict other than Allowed.
    static QString text(Verdict verdict);

    // What a PNG's texts and profiles take unpacked, as often as a reader
    // holds them at once, up to its picture data, stopping once past
    // mostBytes; -1 for a file that is not a PNG. For benchmarks.
    static qint64 pngMetadataBytes(const QString& path, qint64 mostBytes);
    // The scans of a JPEG, counted from its markers up to mostScans + 1; -1
    // for a file that is not a JPEG.
    static int jpegScans(const QString& path, int mostScans);
};
