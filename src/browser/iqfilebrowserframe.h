#pragma once

#include <QFrame>
#include <QHash>
#include <QSet>
#include <QStringList>

class IQThumbsViewer;

// The base of the browser screen: the file-list operations over the grid
// that a subclass places in its form.
class IQFileBrowserFrame : public QFrame
{
    Q_OBJECT
public:
    explicit IQFileBrowserFrame(QWidget* parent = nullptr);

    virtual bool isSupportedFile(const QString& path);
    virtual void removeSelectedFiles();
    // Appends the paths not listed yet, in order; always true.
    virtual bool addFiles(QStringList paths);
    virtual void initFrame();

    void setThumbsViewer(IQThumbsViewer* view);
    int fileCount() const;
    QStringList allFiles() const;
    // In the order the rows were selected.
    QStringList selectedFiles() const;
    // Every row of the file follows it to its new path; always true.
    bool renameFile(const QString& oldPath, const QString& newPath);

    static const QString itemStyleSheet;

protected:
    // renameFile for many files at once, old path -> new path.
    void renameFiles(const QHash<QString, QString>& moves);

    IQThumbsViewer* thumbsViewer = nullptr;

private:
    QSet<QString> listedPaths;  // every listed path, and those being added
    QSet<QString> adding;       // paths of an addFiles still running
};
