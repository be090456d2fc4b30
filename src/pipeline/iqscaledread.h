#pragma once

#include <QImage>
#include <QSize>

#include <optional>

#include "pipeline/iqconvertsettings.h"

class QImageReader;

// The size and format the reader's file states, as the reader gives them; a
// PNG's from its header alone: Qt's reader unpacks every text of the file to
// answer, which for a file of large texts takes seconds each time a file is
// opened; an ICNS's from its table of entries (Qt's reader tells none before
// it decodes); a GIF's as Qt's reader decodes it (its size misreports some); a
// grey TIFF with alpha's as it is read (Qt's reader reports it opaque). The
// format is Format_Invalid where the reader cannot tell.
QSize storedSize(QImageReader& reader);
QImage::Format storedFormat(QImageReader& reader);

// The size the engine shrinks an upright source to before its own turn: a
// picture decoded at this size needs no scale in the engine. The source's own
// size when the settings do not resize.
QSize prescaledSize(const QSize& upright, const IQConvertSettings* settings);

// The size to stream a still source at through libvips (IQShrinkingReader)
// for these settings, upright: where the engine would shrink it, its
// prescaled size; its own size otherwise. Invalid when Qt reads the source:
// animations, other formats and pixel formats, pictures the settings enlarge
// (but those Qt's reader gets wrong, which come at their own size).
QSize streamedDecodeSize(QImageReader& reader, const IQConvertSettings* settings);

// The reader's picture at size (as Qt's reader takes a scaled size: before
// it turns the picture), scaled smoothly; a palette, 1-bit or grey picture
// whose reader cannot decode it smaller is read whole and shrunk in bands
// (IQBandedScale), never through a full-colour copy of the whole; a 16-bit
// one with straight alpha, whose colours Qt's own scale would lose, is read
// whole and scaled in full colour.
QImage readScaled(QImageReader& reader, const QSize& size);

// The reader's first picture at size (its own when invalid), scaled as
// readScaled scales it, where our own readers read it (readOwnFrame), its
// texts left unread (a preview or a thumbnail shows pixels only). Nothing
// for every other file.
std::optional<QImage> readOwnScaled(QImageReader& reader, const QSize& size);

// Prepares a reader with automatic orientation for an image the engine will
// shrink with these settings: where the format decodes smaller by itself, the
// reader is asked for a size no smaller than the output, so the engine's one
// smooth scale still makes the final pixels. Returns the source's upright
// size (invalid when the reader cannot tell), which is the size the engine
// must convert the decoded image as.
QSize prepareScaledRead(QImageReader& reader, const IQConvertSettings* settings);
