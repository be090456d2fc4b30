#pragma once

#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QImage>
#include <QMetaType>
#include <QString>

// The parameters of every conversion module (resize, rename, rotate and flip,
// border, text stamp, image stamp), each module with its own on/off flag.
// A plain value: copied member-wise, passed by value in signals.
struct IQConvertSettings
{
    // Resize
    bool resizeEnabled = true;
    int resizeMode = 0;        // 0 fit to width, 1 fit to height, 2 percentage, 3 free
    int resizeWidth = 0;
    int resizeHeight = 0;
    int resizePercent = 100;
    int resolution = 96;       // dots per inch; 0 or less keeps the source's
    bool enlarge = false;

    // Rename
    bool renameEnabled = true;
    QString renamePrefix;
    QString renameSuffix;
    QString renameNewName;
    int renameStart = 1;

    // Rotate and flip
    bool rotateEnabled = true;
    int rotateMode = 0;        // 0 none, 1 left (270), 2 right (90), 3 half turn (180)
    bool flipHorizontal = false;
    bool flipVertical = false;

    // Border
    bool borderEnabled = true;
    int borderWidth = 0;
    QColor borderColor = QColor(0, 0, 0);

    bool reservedFlag1 = false;
    bool reservedFlag2 = false;

    // Text stamp
    bool textEnabled = true;
    QString text;
    QFont textFont;
    QColor textColor = QColor(0, 0, 0);
    int textFontSize = 28;
    int textStyle = 0;         // 0 normal, 1 bold, 2 italic
    int textSizeMode = 0;      // 1 fixed textFontSize, anything else automatic
    double textScale = 0.1;
    int textAngle = 0;
    int textPosition = 4;
    int textX = 0;
    int textY = 0;

    // Image stamp
    bool stampEnabled = true;
    QImage stampImage;
    int stampOpacity = 255;
    int stampScaleMode = 0;    // 0 width share, 1 height share, 2 own size share
    int stampScale = 10;
    int stampPercent = 50;
    int stampAngle = 0;
    int stampPosition = 0;
    int stampX = 0;
    int stampY = 0;

    // Degrees for rotateMode: 1 -> 270, 2 -> 90, 3 -> 180, else 0.
    double rotationAngle() const;

    // A process-wide record with the defaults, made on first use.
    static IQConvertSettings* defaultSettings();
};

// The preset stream: 35 fields, no header. The resize fields and the stamp
// picture are not part of it; reading leaves them as they were.
QDataStream& operator<<(QDataStream& stream, const IQConvertSettings& settings);
QDataStream& operator>>(QDataStream& stream, IQConvertSettings& settings);

Q_DECLARE_METATYPE(IQConvertSettings)
