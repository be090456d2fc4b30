/*
 * Supplies grid items that need no file: each FakeThumbnailItem returns a flat-coloured picture,
 * counts its decodes and can run a caller's hook on each, and makeFakes builds a numbered batch of
 * them.
 */
#pragma once

#include "browser/iqthumbsviewer.h"

#include <QUuid>

#include <atomic>
#include <functional>

// A grid item that needs no file: counts its decodes and can run a hook on
// each. Decodes run on the grid's worker threads, and so does the hook.
class FakeThumbnailItem : public IQThumbnailItem
{
public:
    explicit FakeThumbnailItem(const QString& name, bool readable = true)
        : name(name)
        , uuid(QUuid::createUuid().toString(QUuid::WithoutBraces))
        , readable(readable)
    {
    }

    QImage scaledImage(QSize box) const override
    {
        // Atomic because worker threads may decode the same item at once; mutable because
        // scaledImage is const.
        ++decodes;
        if (onDecode)
            onDecode(decodes);
        if (!readable)
            return QImage();
        // Half the box's height, so the picture is wider than tall: a 160 x 160 box gives 160 x
        // 80.
        QImage image(box.width(), box.height() / 2, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
    QString displayName() override { return name; }
    QString suffix() override { return QStringLiteral("png"); }
    QDateTime createdTime() override { return QDateTime(); }
    QDateTime addedTime() override { return added; }
    QString id() override { return uuid; }
    QString fileName() override { return name; }

    QString name;
    QString uuid;
    bool readable;
    QDateTime added = QDateTime::currentDateTime();
    mutable std::atomic<int> decodes{0};
    std::function<void(int)> onDecode;
};

// When fakes is given it receives the same items typed as fakes, so a test can read their counters
// and set hooks.
inline QList<IQThumbnailItemPtr> makeFakes(int n, QList<std::shared_ptr<FakeThumbnailItem>>* fakes = nullptr)
{
    QList<IQThumbnailItemPtr> items;
    for (int i = 0; i < n; ++i) {
        auto item = std::make_shared<FakeThumbnailItem>(QStringLiteral("file%1.png").arg(i));
        if (fakes)
            fakes->append(item);
        items.append(item);
    }
    return items;
}
