#include "editing/iqfilestrip.h"

#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagethumbthread.h"
#include "widgets/plaintooltip.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>

namespace {

const int pathRole = Qt::UserRole + 1;
const QSize thumbnailBox(240, 240);
const int maxThumbnailJobs = 5;

} // namespace

IQFileStrip::IQFileStrip(QListWidget* list)
    : list(list)
    // The thumbnails' work holds the path only: a close lets go of it.
    , thumbRunner(maxThumbnailJobs, IQTaskRunner::Ending::LetGo)
{
}

IQFileStrip::~IQFileStrip()
{
    stopThumbnails();
    qDeleteAll(files);
}

void IQFileStrip::add(const QStringList& paths, QObject* receiver)
{
    QList<QFileInfo> listed;
    for (const IQImageFile* file : files)
        listed.append(QFileInfo(*file));

    for (const QString& path : paths) {
        // The file system decides what is the same file (case, "./", links).
        const QFileInfo info(path);
        if (listed.contains(info))
            continue;
        listed.append(info);

        auto* file = new IQImageFile(path);
        files.append(file);
        const QString absolutePath = file->absoluteFilePath();
        auto* item = new QListWidgetItem;
        item->setSizeHint(QSize(80, 80));
        item->setToolTip(plainToolTip(QFileInfo(absolutePath).fileName()));
        item->setText(QFileInfo(absolutePath).fileName());
        list->addItem(item);

        thumbRunner.run(
            receiver, [absolutePath] { return IQImageThumbThread::thumbnailOf(absolutePath, thumbnailBox); },
            [this, absolutePath](const IQFileThumbThread::Thumbnail& made) {
                showThumbnail(made.icon, made.imageOriginalSize, absolutePath, made.refusal);
            });
        item->setData(pathRole, absolutePath);
    }
}

void IQFileStrip::showThumbnail(const QIcon& icon, QSize imageOriginalSize, const QString& file,
                                const QString& refusal)
{
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (item->data(pathRole).toString() != file)
            continue;
        item->setIcon(icon);
        item->setText(QString());
        if (!refusal.isEmpty()) {
            item->setToolTip(plainToolTip(IQFileThumbThread::toolTipText(QFileInfo(file).fileName(), refusal)));
            continue;
        }
        item->setToolTip(plainToolTip(QStringLiteral("%1\n%2 x %3 %4")
                                          .arg(QFileInfo(file).fileName())
                                          .arg(imageOriginalSize.width())
                                          .arg(imageOriginalSize.height())
                                          .arg(QCoreApplication::translate("IQEditingFrame", "IDS_PIX"))));
    }
}

void IQFileStrip::removeRow(int row)
{
    QListWidgetItem* item = list->item(row);
    if (!item)
        return;
    const QString path = item->data(pathRole).toString();
    {
        const QSignalBlocker blocker(list);
        delete list->takeItem(row);
    }
    for (int i = 0; i < files.size(); ++i) {
        if (files.at(i)->absoluteFilePath() == path) {
            delete files.takeAt(i);
            break;
        }
    }
}

void IQFileStrip::clear()
{
    thumbRunner.stop();
    {
        const QSignalBlocker blocker(list);
        list->clear();
    }
    qDeleteAll(files);
    files.clear();
}

void IQFileStrip::stopThumbnails()
{
    thumbRunner.stop();
}

QStringList IQFileStrip::paths() const
{
    QStringList result;
    for (const IQImageFile* file : files)
        result.append(file->absoluteFilePath());
    return result;
}

IQImageFile* IQFileStrip::at(int row) const
{
    return row >= 0 && row < files.size() ? files.at(row) : nullptr;
}
