#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "codecs/iqtiffrowreader.h"

// The pages of a TIFF, found in one walk along its chain of directories.
// libtiff, and Qt's reader through it, finds page n by walking again from
// the first page, so a file read page by page costs pages²: 20 000 tiny
// pages took minutes. Read through here, each page costs only its own
// directory and pixels.
class IQTiffPages
{
public:
    using Page = IQTiffRowReader::PageFacts;

    // The file's pages, shared by every caller that asks for the same
    // unchanged file while it is among the last few walked. Null for a file
    // that is no TIFF, or when stopped says so during the walk.
    static std::shared_ptr<const IQTiffPages> of(const QString& path, const std::function<bool()>& stopped = {});

    int count() const { return int(pages.size()); }
    const Page& page(int index) const { return pages.at(size_t(index)); }
    // Whether Qt's reader gets any page wrong.
    bool anyMisread() const;
    // The largest page, and the pixels of all pages together.
    QSize largest() const;
    qint64 pixels() const;

    // The page (counted from 0) as Qt's reader reads it, found without
    // walking to it: Qt's reader is handed the file as if the page were its
    // first. A null image for a page out of range, a damaged one, or once
    // stopped says so: every read of the file then fails.
    QImage readWithQt(int index, bool autoTransform, const std::function<bool()>& stopped = {}) const;

    explicit IQTiffPages(const QString& path);

private:
    QString path;
    std::vector<Page> pages;
};
