#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// Stand-in for the browser screen until the thumbnail browser lands: the same
// interface the main window uses (addFiles, allFiles, fileCount, browserItems,
// importFiles), over a plain list of file names.
class IQImageBrowserFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQImageBrowserFrame(QWidget* parent = nullptr);

    virtual bool addFiles(QStringList paths);
    int fileCount() const;
    QStringList allFiles() const;

signals:
    void browserItems(QFrame* frame, QStringList list, int index);
    void importFiles();
    void back(QFrame* frame);

private:
    void updateCount();

    QListWidget* list;
    QLabel* numberLabel;
    QPushButton* convertButton;
    QStringList paths;
};
