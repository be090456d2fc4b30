#include "editing/iqfilestrip.h"

#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagethumbthread.h"
#include "widgets/plaintooltip.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QSet>

namespace {

const int pathRole = Qt::UserRole + 1;
const QSize thumbnailBox(240, 240);
const int maxThumbnailJobs = 5;
// A kind is a few bytes read; two at a time hide a slow share's wait.
const int maxKindJobs = 2;
// Rows listed in one turn of the event loop: a few milliseconds of the GUI
// thread, however many files come.
const int sliceRows = 200;
// Files per job: a job start and a hand-over each cost the GUI thread, so a
// few files share one; thumbnails in small groups still come in strip order.
const int kindsPerJob = 8;
const int thumbnailsPerJob = 4;

// The file system decides what is the same file (case, "./", links); a path
// that leads nowhere stands for itself. Asks the file system: call it off
// the GUI thread.
QString sameFileKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Work on the paths in order until the strip no longer wants it.
template <typename Value, typename Each>
QList<Value> eachPath(const QStringList& paths, const IQTaskRunner::StaleCheck& stale, Each each)
{
    QList<Value> values;
    values.reserve(paths.size());
    for (const QString& path : paths) {
        if (stale())
            break;
        values.append(each(path));
    }
    return values;
}

} // namespace

IQFileStrip::IQFileStrip(QListWidget* list)
    : list(list)
    // The work holds the paths only: a close lets go of it.
    , keyRunner(1, IQTaskRunner::Ending::LetGo)
    , kindRunner(maxKindJobs, IQTaskRunner::Ending::LetGo)
    , thumbRunner(maxThumbnailJobs, IQTaskRunner::Ending::LetGo)
{
    sliceTimer.setSingleShot(true);
    sliceTimer.setInterval(0);
    QObject::connect(&sliceTimer, &QTimer::timeout, &sliceTimer, [this] { listSlice(); });
}

IQFileStrip::~IQFileStrip()
{
    sliceTimer.stop();
    keyRunner.stop();
    stopThumbnails();
    qDeleteAll(files);
}

void IQFileStrip::add(const QStringList& paths, QObject* receiver)
{
    if (paths.isEmpty())
        return;
    pending.append({paths, receiver});
    if (!sliceTimer.isActive())
        listSlice();
}

void IQFileStrip::listSlice()
{
    if (pending.isEmpty())
        return;
    Pending& next = pending.first();
    const QStringList slice = next.paths.mid(0, sliceRows);
    next.paths.remove(0, slice.size());
    QObject* receiver = next.receiver.data();
    if (next.paths.isEmpty())
        pending.removeFirst();

    QStringList added;
    for (const QString& path : slice) {
        // Only the spelling here: whether two paths lead to one file is the
        // file system's to say, on the key worker.
        auto* file = new IQImageFile(path, IQDocumentInfo::Detection::Later);
        const QString absolutePath = file->absoluteFilePath();
        if (listed.contains(absolutePath)) {
            delete file;
            continue;
        }
        files.append(file);
        const QString name = file->fileName();
        auto* item = new QListWidgetItem;
        item->setSizeHint(QSize(80, 80));
        item->setToolTip(plainToolTip(name));
        item->setText(name);
        list->addItem(item);
        item->setData(pathRole, absolutePath);
        listed.insert(absolutePath, {file, item, QString()});
        added.append(absolutePath);
    }

    if (!added.isEmpty()) {
        // In strip order on one thread, so the first of two names of one file stays.
        keyRunner.run(
            list,
            [added](const IQTaskRunner::StaleCheck& stale) { return eachPath<QString>(added, stale, sameFileKey); },
            [this, added](const QStringList& keys) { showKeys(added, keys); });
        startReads(added, receiver);
    }
    if (!pending.isEmpty())
        sliceTimer.start();
    // Last: the screen may read the file it waited for, which may run the event loop.
    listedHandler();
}

void IQFileStrip::startReads(const QStringList& paths, QObject* receiver)
{
    for (qsizetype first = 0; first < paths.size(); first += kindsPerJob) {
        const QStringList chunk = paths.mid(first, kindsPerJob);
        kindRunner.run(
            receiver,
            [chunk](const IQTaskRunner::StaleCheck& stale) {
                return eachPath<IQDocumentInfo::Format>(chunk, stale, &IQDocumentInfo::formatOf);
            },
            [this, chunk](const QList<IQDocumentInfo::Format>& formats) {
                for (qsizetype i = 0; i < formats.size(); ++i)
                    showKind(chunk.at(i), formats.at(i));
            });
    }
    for (qsizetype first = 0; first < paths.size(); first += thumbnailsPerJob) {
        const QStringList chunk = paths.mid(first, thumbnailsPerJob);
        thumbRunner.run(
            receiver,
            [chunk](const IQTaskRunner::StaleCheck& stale) {
                return eachPath<IQFileThumbThread::Thumbnail>(chunk, stale, [](const QString& path) {
                    return IQImageThumbThread::thumbnailOf(path, thumbnailBox);
                });
            },
            [this, chunk](const QList<IQFileThumbThread::Thumbnail>& made) {
                for (qsizetype i = 0; i < made.size(); ++i)
                    showThumbnail(made.at(i).icon, made.at(i).imageOriginalSize, chunk.at(i), made.at(i).refusal);
            });
    }
}

void IQFileStrip::showKeys(const QStringList& paths, const QStringList& keys)
{
    QString reselect;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString& path = paths.at(i);
        auto entry = listed.find(path);
        if (entry == listed.end())
            continue;
        const QString owner = keyOwners.value(keys.at(i));
        if (owner.isEmpty()) {
            keyOwners.insert(keys.at(i), path);
            entry->key = keys.at(i);
            continue;
        }
        if (owner == path)
            continue;
        // A second name of a file listed before: the first row stays.
        const int row = rowOf(path);
        if (list->currentRow() == row) {
            reselect = owner;
            const QSignalBlocker blocker(list);
            list->setCurrentRow(-1);
        }
        removeRow(row);
    }
    // Last: the screen reads the file it shows under the row that stays,
    // which may run the event loop.
    const int row = reselect.isEmpty() ? -1 : rowOf(reselect);
    if (row >= 0)
        list->setCurrentRow(row);
    else
        listedHandler();
}

int IQFileStrip::rowOf(const QString& path) const
{
    const IQImageFile* file = listed.value(path).file;
    return file ? int(files.indexOf(file)) : -1;
}

void IQFileStrip::setListedHandler(std::function<void()> handler)
{
    if (handler)
        listedHandler = std::move(handler);
    else
        listedHandler = [] {};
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

void IQFileStrip::showThumbnail(const QIcon& icon, QSize imageOriginalSize, const QString& file, const QString& refusal)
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
    if (!gone.key.isEmpty() && keyOwners.value(gone.key) == path)
        keyOwners.remove(gone.key);
    files.removeOne(gone.file);
    delete gone.file;
}

void IQFileStrip::clear()
{
    sliceTimer.stop();
    pending.clear();
    keyRunner.stop();
    stopThumbnails();
    {
        const QSignalBlocker blocker(list);
        list->clear();
    }
    listed.clear();
    keyOwners.clear();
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
    // The files still to be listed count too: a batch started at once takes
    // every file handed over, not the first slice.
    QSet<QString> seen(result.cbegin(), result.cend());
    for (const Pending& waiting : pending) {
        for (const QString& path : waiting.paths) {
            const QString absolutePath = QFileInfo(path).absoluteFilePath();
            if (!seen.contains(absolutePath)) {
                seen.insert(absolutePath);
                result.append(absolutePath);
            }
        }
    }
    return result;
}

IQImageFile* IQFileStrip::at(int row) const
{
    return row >= 0 && row < files.size() ? files.at(row) : nullptr;
}
