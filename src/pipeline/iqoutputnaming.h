#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqoutputformat.h"

// The one rule for the names of written files, shared by the batch converter,
// its dialog's forecast and outcome, the export of frames and the batch rename:
// a name from prefix, base or new name, suffix and number; "_k" for frame k of
// an animation written as stills; and free names found by stepping past files
// on disk and names this batch already claimed ("name_1.ext", "name_2.ext").
//
// Paths are compared canonically (links and ".." resolved as the file system
// does), so a folder or file reached through a link is still recognised.
class IQOutputNaming
{
public:
    // prefix + name + suffix, then "_" + number when numbered.
    static QString stem(const QString& prefix, const QString& name, const QString& suffix, int number,
                        bool numbered);
    // The stem of frame k (from 1) of an animation written as stills.
    static QString frameStem(const QString& stem, int frame);
    // stem.extension, or stem_step.extension for a step above 0; no dot when
    // the extension is empty.
    static QString fileName(const QString& stem, const QString& extension, int step = 0);
    // The physical path: links and ".." resolved for the existing part, the
    // rest appended as it stands. Relative paths start at the current folder.
    static QString canonicalPath(const QString& path);
    // The directory entry itself: its folder resolved as above, a link at the
    // end kept as a link. What a rename moves.
    static QString entryPath(const QString& path);
    // False when the prefix, suffix or new name holds a path separator: such
    // a name would write into another folder.
    static bool validNameParts(const IQConvertSettings& settings);
    // The first number of a run of count numbers from start, lowered so the
    // last one fits in an int.
    static int firstNumber(int start, int count);

    // A rule that never replaces a file on disk.
    IQOutputNaming() = default;
    // The batch converter's rule: names by the rename fields when the module
    // is on, numbered from its start number (for at most count sources) when
    // it gives a new name; files replaced when overwriting.
    IQOutputNaming(const IQConvertSettings& settings, IQOutputFormat format, const QString& folder, bool overwrite,
                   int count);

    // Files never replaced, except a file by its own output (a source
    // converted onto itself).
    void protect(const QStringList& paths);
    // The same with the paths made canonical already (canonicalPaths): finding
    // them asks the file system for every folder of every path.
    void protectCanonical(const QSet<QString>& paths);
    static QSet<QString> canonicalPaths(const QStringList& paths);
    // Files leaving their names (renamed in place): their names are free.
    void leave(const QStringList& paths);

    // The first free path folder/stem[_n].extension, claimed for owner (a
    // source, or empty); step (optional) gets the n used, 0 for the name itself.
    QString claim(const QString& folder, const QString& stem, const QString& extension,
                  const QString& owner = QString(), int* step = nullptr);

    // Batch converter: the stem the next readable source gets.
    QString sourceStem(const QString& source) const;
    // Batch converter: moves on to the next source's number.
    void nextSource();
    // Batch converter: claims the paths of the next readable source, in
    // order (one per frame when an animation is written as stills, none for
    // a format the batch does not write), and moves on to the next number.
    QStringList claimSource(const QString& source, int frameCount);
    // Whether the batch format writes frames of a multi-frame source as stills.
    bool writesFramesAsStills(int frameCount) const;

private:
    bool taken(const QString& key, const QString& path, const QString& ownerKey) const;

    QString prefix;
    QString suffix;
    QString newName;
    bool numbered = false;
    int number = 1;
    IQOutputFormat format = IQOutputFormat::Jpg;
    QString folder;
    QString extension;
    bool overwrite = false;
    QSet<QString> claimed;
    QSet<QString> protectedPaths;
    QSet<QString> leaving;
};
