#pragma once

#include <QFileInfo>
#include <QMap>
#include <QMimeType>
#include <QSize>
#include <QString>

// One image file on disk: its file facts, the MIME type found from its
// content, the format key for Qt's readers, still or animated, and an Exif
// summary read on first demand. It reads only the first bytes of a regular
// file to find its kind, when made or later; whatever needs the file weighed
// first (orientation, size, Exif) is read on demand, off the GUI thread.
class IQDocumentInfo : public QFileInfo
{
public:
    // Still or animated; kind() and setKind() carry it as an int.
    enum Kind { Unknown = 0, Static = 1, Animation = 2 };

    // What a file's first bytes say it is.
    struct Format
    {
        Kind kind = Unknown;
        QString name;
        QMimeType mimeType;
    };

    // Whether the kind is found when the object is made, or later: by
    // formatOf off the GUI thread, handed over with setFormat.
    enum class Detection { Now, Later };

    explicit IQDocumentInfo(const QString& filePath, Detection detection = Detection::Now);
    ~IQDocumentInfo();

    // Reads the first bytes of a regular file: call it off the GUI thread.
    static Format formatOf(const QString& path);
    void setFormat(const Format& format);
    // False while a kind to be found later has not been handed over.
    bool formatFound() const { return m_formatFound; }

    int kind() const;
    void setKind(int kind);
    QString formatName() const;
    QMimeType mimeType() const;
    // Read on first demand, like the Exif summary: call it off the GUI thread.
    int transformation() const;
    // From the file's header, never from a decode, also for a file refused
    // for its weight or size; (0, 0) when no reader takes it or it tells no
    // size. Reads the file: call it off the GUI thread.
    QSize imageSize() const;
    static QSize imageSize(const QString& path);
    QMap<QString, QString> exifInfo();

    // Probes, public so they can be checked on their own.
    static bool isCameraRawType(const QString& suffix, const QString& mimeName);
    static bool isAnimatedPng(const QString& path);
    static bool isAnimatedWebp(const QString& path);

    // Display texts of the Exif summary; empty when the rational has no
    // meaningful value (a zero denominator), so the key is left out.
    static QString exposureTimeText(qint32 numerator, qint32 denominator);
    static QString fNumberText(qint32 numerator, qint32 denominator);
    static QString focalLengthText(qint32 numerator, qint32 denominator);

private:
    static QSize storedImageSize(const QString& path);
    void loadTransformation() const;
    void loadExifInfo();

    bool m_formatFound = false;
    Kind m_kind = Unknown;
    mutable bool m_transformationLoaded = false;
    mutable int m_transformation = 0;
    QString m_formatName;
    bool m_exifLoaded = false;
    QMap<QString, QString> m_exifInfo;
    QMimeType m_mimeType;
};
