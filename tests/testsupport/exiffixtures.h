#pragma once

#include <QFile>
#include <QString>

#include <exiv2/exiv2.hpp>

#include <string>

// Gives an existing JPEG a camera's Exif tags: make, model, the date when one
// is given, exposure 1/60 s, F/5.6, ISO 200, flash 16 and 35 mm.
inline void writeCameraExif(const QString& path, const std::string& make, const std::string& model,
                            const std::string& dateTime)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = make;
    exif["Exif.Image.Model"] = model;
    if (!dateTime.empty())
        exif["Exif.Image.DateTime"] = dateTime;
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 60);
    exif["Exif.Photo.FNumber"] = Exiv2::URational(56, 10);
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
    exif["Exif.Photo.Flash"] = uint16_t(16);
    exif["Exif.Photo.FocalLength"] = Exiv2::URational(35, 1);
    image->setExifData(exif);
    image->writeMetadata();
}
