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
// A kind is a few bytes read; two at a time hide a slow share's wait.
const int maxKindJobs = 2;

// The file system decides what is the same file (case, "./", links); a path
// that leads nowhere stands for itself.
QString sameFileKey(const QFileInfo& info)
{
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

IQFileStrip::IQFileStrip(QListWidget* list)
    : list(list)
    // The work holds the path only: a close lets go of it.
    , kindRunner(maxKindJobs, IQTaskRunner::Ending::LetGo)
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
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const QString key = sameFileKey(info);
        if (keys.contains(key))
            continue;
        keys.insert(key);

        auto* file = new IQImageFile(path, IQDocumentInfo::Detection::Later);
        files.append(file);
        const QString absolutePath = file->absoluteFilePath();
        auto* item = new QListWidgetItem;
        item->setSizeHint(QSize(80, 80));
        item->setToolTip(plainToolTip(info.fileName()));
        item->setText(info.fileName());
        list->addItem(item);
        item->setData(pathRole, absolutePath);
        listed.insert(absolutePath, {file, item, key});

        kindRunner.run(
            receiver, [absolutePath] { return IQDocumentInfo::formatOf(absolutePath); },
            [this, absolutePath](const IQDocumentInfo::Format& format) { showKind(absolutePath, format); });
        thumbRunner.run(
            receiver, [absolutePath] { return IQImageThumbThread::thumbnailOf(absolutePath, thumbnailBox); },
            [this, absolutePath](const IQFileThumbThread::Thumbnail& made) {
                showThumbnail(made.icon, made.imageOriginalSize, absolutePath, made.refusal);
            });
    }
}

void IQFileStrip::showKind(const QString& file, const IQDocumentInfo::Format& format)
{
    const Listed entry = listed.value(file);
    if (!entry.file || entry.file->formatFound())
        return;
    entry.file->setFormat(format);
    // Under the name until the thumbnail takes the item's place.
    if (!entry.item->text().isEmpty() && !format.name.isEmpty())
        entry.item->setText(QFileInfo(file).fileName() + QLatin1Char('\n') + format.name.toUpper());
}

void IQFileStrip::showThumbnail(const QIcon& icon, QSize imageOriginalSize, const QString& file,
                                const QString& refusal)
{
    QListWidgetItem* item = listed.value(file).item;
    if (!item)
        return;
    item->setIcon(icon);
    item->setText(QString());
    if (!refusal.isEmpty()) {
        item->setToolTip(plainToolTip(IQFileThumbThread::toolTipText(QFileInfo(file).fileName(), refusal)));
        return;
    }
    item->setToolTip(plainToolTip(QStringLiteral("%1\n%2 x %3 %4")
                                      .arg(QFileInfo(file).fileName())
                                      .arg(imageOriginalSize.width())
                                      .arg(imageOriginalSize.height())
                                      .arg(QCoreApplication::translate("IQEditingFrame", "IDS_PIX"))));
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
    const Listed gone = listed.take(path);
    keys.remove(gone.key);
    files.removeOne(gone.file);
    delete gone.file;
}

void IQFileStrip::clear()
{
    stopThumbnails();
    {
        const QSignalBlocker blocker(list);
        list->clear();
    }
    listed.clear();
    keys.clear();
    qDeleteAll(files);
    files.clear();
}

void IQFileStrip::stopThumbnails()
{
    kindRunner.stop();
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
