#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// What a file asks of any reader besides its picture, found before a reader
// (ours or Qt's) sees it: the texts, colour profiles and camera data a PNG
// unpacks anywhere in the file, the comments and application segments of a
// JPEG and its scans, each of which passes over every block of the picture
// again, and picture data running on past a PNG's last row. A PNG inside an
// ICO or ICNS is weighed as the file it is. So are the streams libraries
// unpack on their own: a GIF's codes, a compressed SVG, an MNG's pictures
// and loops, an ICNS's blocks. A small file can ask gigabytes
// or minutes this way, and Qt's readers neither stop nor count it.
class IQFileCost
{
    Q_DECLARE_TR_FUNCTIONS(IQFileCost)

public:
    enum class Verdict {
        Allowed,
        // A JPEG whose scans' coefficients alone pass the reading limit, or
        // an icon with an entry that declares a picture past it.
        OverLimit,
        // Texts, profiles and camera data past what any picture carries.
        TooMuchMetadata,
        // A JPEG of more scans than its size allows.
        TooManyScans,
        // A TIFF page whose JPEG strips or tiles together pass over its
        // pixels more times than a JPEG of its size may have scans.
        TooManyPieceScans,
        // A PNG whose picture data unpack far past its last row, or a GIF
        // whose codes stand for far more pixels than its frames hold.
        TooMuchPictureData,
        // A compressed SVG that unpacks past kMostSvgBytes.
        TooLargeSvg,
        // An MNG whose pictures and loops draw past kMostMngPixels with
        // no delay.
        TooMuchMngDrawing,
        // An ICNS of more blocks than IQIconFile::kMostIcnsBlocks.
        TooManyBlocks,
        // An ICO that lists more pictures than that.
        TooManyEntries,
        // One text or camera data larger than libpng takes in one piece,
        // which Qt's reader yet takes whole.
        TooLargePiece,
        // A TIFF page cut into far more strips or tiles than its pixels
        // need: each costs a reader a fresh start.
        TooManyPieces,
    };

    struct Weight
    {
        Verdict verdict = Verdict::Allowed;
        // The scans a JPEG (or a TIFF page's JPEG pieces) of its size may have.
        int mostScans = 0;
        // What a reader holds besides the picture while it reads the file
        // and while the picture is kept: texts, comments, profiles and camera
        // data at what holding them costs. The batch plans with it.
        qint64 heldBytes = 0;
        // The bound in megabytes the file's metadata passed (TooMuchMetadata).
        qint64 mostMetadataMb = 0;
        // What the metadata came to, at least, as their readers take them:
        // values that many entries name count for each (TooMuchMetadata).
        qint64 weighedMb = 0;
        // The strips or tiles of the page that has too many (TooManyPieces).
        qint64 pieces = 0;
    };

    // What Qt 6.4's reader holds at once for each unpacked byte of a text,
    // measured at about 5.3: libpng's copy, Qt's string of two bytes a
    // character, its simplified copy and the description it adds it to.
    static constexpr int kTextCopies = 6;
    // The same for a JPEG's comments, measured at about 7.7 in the batch:
    // the header Qt's reader keeps for the plan (libjpeg's copy and the
    // description grown from the comments), our reader's copies, the
    // picture's texts and what the JPEG writer makes of them.
    static constexpr int kCommentCopies = 9;
    // Texts, profiles and camera data unpacked together: a real picture
    // carries a few kilobytes of them, a large colour profile a megabyte.
    // Held as Qt's reader holds texts, this much stays within the batch's
    // 400 MB.
    static constexpr qint64 kMostMetadataBytes = qint64(64) * 1024 * 1024;
    static_assert(kMostMetadataBytes * kTextCopies <= qint64(400) * 1024 * 1024);
    // What metadata may cost held: the bound above at the cost of texts.
    // Comments cost more a byte and so fall under it sooner.
    static constexpr qint64 kMostHeldBytes = kMostMetadataBytes * kTextCopies;
    // Picture data past the last row: a few bytes in a file of a careless
    // writer, never megabytes.
    static constexpr qint64 kMostPastRows = qint64(16) * 1024 * 1024;
    // Pixels a GIF's picture data may stand for past its frames'
    // rectangles, all frames together: a careless writer's few codes.
    static constexpr qint64 kMostPixelsPastFrames = qint64(1024) * 1024;
    // What a compressed SVG may unpack to. Qt's reader unpacks it whole,
    // then parses it: about 45 ms and 3 MB held for each megabyte.
    static constexpr qint64 kMostSvgBytes = qint64(16) * 1024 * 1024;
    // Pixels libmng may draw without returning, about 30 ns each.
    static constexpr qint64 kMostMngPixels = qint64(64) * 1024 * 1024;
    // Scans times pixels: a picture of 64 megapixels may have 32 scans,
    // each costing up to a tenth of a second where it passes over every
    // block; a photograph has 1 to 20.
    static constexpr qint64 kMostScanPixels = qint64(32) * 64 * 1024 * 1024;
    // However small the picture, this many always and never more.
    static constexpr int kFewestMostScans = 20;
    static constexpr int kMostScans = 500;

    // The scans a JPEG of this many pixels may have.
    static int mostScans(qint64 pixels);

    // A TIFF page's strips or tiles: each costs about what a few hundred
    // pixels cost to read (a seek, a read, its decoder started afresh), so
    // a page may have one for every 256 pixels, and always 65 536: a
    // picture of a row a strip needs a width of 256 for a million rows.
    static constexpr qint64 kLeastPiecePixels = 256;
    static constexpr qint64 kFewestMostPieces = 65536;
    static qint64 mostPieces(qint64 pixels);

    // The weight of a regular file, by what its bytes are, whatever its
    // name says: a PNG, a JPEG (from its first two bytes, as libjpeg reads
    // it), a VovU, a TIFF or a camera file made as one (the values of its
    // tags, the most one reading holds of them, each preview kept as a JPEG
    // weighed as one, and every JPEG strip or tile of a page), an ICO or ICNS
    // with each entry weighed as the file it is, a GIF, an MNG, an XBM (by
    // the picture it declares, at 32 bits a pixel as it is shown), or a gzip
    // stream (Qt's SVG reader takes any for a compressed SVG). Camera data
    // count with every value their entries name. Allowed for any other file or one the libraries cannot take at
    // all (its reader then fails as usual). Each file is weighed once while
    // it stays unchanged.
    static Weight weigh(const QString& path);
    // The weight of a JPEG held in memory, as of a JPEG file: a camera
    // file's preview before it goes to Qt's reader.
    static Weight weighJpeg(const QByteArray& jpeg);
    // How many files the calling thread has walked (not answered from an
    // earlier weighing): a test's way to see that a thread weighs nothing.
    static int walksOnThisThread();

    // Whether a reader may be given the path: a regular file
    // (IQReadableFile) whose weight is allowed; reason (optional) then says
    // why not. A missing file passes: its reader reports it as usual.
    static bool mayRead(const QString& path, QString* reason = nullptr);

    // The user's words for a weight other than Allowed.
    static QString text(const Weight& weight);
};
