#pragma once

#include "iqimageframe.h"

#include <QImage>
#include <QStringList>

class QLabel;
class QListWidget;

// Stand-in for the editing screen until the editing workspace lands: the
// interface the main window uses (loadFiles and the four signals), over a file
// list and a plain preview of the current image.
class IQEditingFrame : public IQImageFrame
{
    Q_OBJECT

public:
    explicit IQEditingFrame(QWidget* parent = nullptr);

    // Adds the paths not listed yet; when the list was empty, row currentIndex
    // becomes current and is read.
    void loadFiles(QStringList files, int currentIndex);

    QStringList files() const { return paths; }

signals:
    void editFinished();
    void importFiles();
    void imageChanged(QImage image);
    void imageFileChanged(QString file);

private:
    void showRow(int row);
    void finish();

    QListWidget* list;
    QLabel* preview;
    QStringList paths;
};
