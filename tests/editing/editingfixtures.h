#pragma once

// Files and a shown editing screen for the editing tests.

#include "editing/iqeditingframe.h"
#include "tests/pipeline/readingfixtures.h"
#include "tests/pipeline/workerfixtures.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace EditingFixtures {

// Four coloured quadrants, so turns, mirrors and crops are told apart.
inline QImage quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const int w = size.width() / 2, h = size.height() / 2;
    p.fillRect(0, 0, w, h, Qt::red);
    p.fillRect(w, 0, size.width() - w, h, Qt::green);
    p.fillRect(0, h, w, size.height() - h, Qt::blue);
    p.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return image;
}

inline QString writeImage(const QTemporaryDir& dir, const QString& name, QSize size, const char* format = nullptr)
{
    const QString path = dir.filePath(name);
    return quadrants(size).save(path, format, 95) ? path : QString();
}

// A PNG cut off in the middle of its pixel data.
inline QString writeDamaged(const QTemporaryDir& dir, const QString& name)
{
    QByteArray bytes = ReadingFixtures::imageBytes("PNG", QSize(64, 64), Qt::magenta);
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes.left(40));
    return path;
}

// Three frames of 100 ms: red, green, blue.
inline QString writeGif(const QTemporaryDir& dir, const QString& name, QSize size = QSize(40, 30))
{
    const QString path = dir.filePath(name);
    return fixtures::writeGif(path, {Qt::red, Qt::green, Qt::blue}, size, 10) ? path : QString();
}

inline std::unique_ptr<IQEditingFrame> shownScreen()
{
    auto frame = std::make_unique<IQEditingFrame>();
    frame->resize(1200, 800);
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get()))
        return nullptr;
    return frame;
}

// The size label's text; the unit comes from the translation files.
inline QString sizeText(int width, int height)
{
    return QStringLiteral("%1 x %2 %3").arg(width).arg(height).arg(QCoreApplication::translate("IQEditingFrame", "IDS_PIX"));
}

template <typename T>
T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

} // namespace EditingFixtures
