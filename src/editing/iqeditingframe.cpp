#include "iqeditingframe.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

IQEditingFrame::IQEditingFrame(QWidget* parent)
    : IQImageFrame(parent)
    , list(new QListWidget(this))
    , preview(new QLabel(this))
{
    auto* backButton = new QPushButton(tr("Back"), this);
    auto* addButton = new QPushButton(tr("Add"), this);
    preview->setAlignment(Qt::AlignCenter);
    preview->setMinimumSize(200, 200);
    list->setMaximumWidth(220);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addWidget(addButton);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(list);
    body->addWidget(preview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(body, 1);

    connect(backButton, &QPushButton::clicked, this, &IQEditingFrame::finish);
    connect(addButton, &QPushButton::clicked, this, &IQEditingFrame::importFiles);
    connect(list, &QListWidget::currentRowChanged, this, &IQEditingFrame::showRow);
}

void IQEditingFrame::loadFiles(QStringList files, int currentIndex)
{
    const bool wasEmpty = paths.isEmpty();
    for (const QString& path : files) {
        if (paths.contains(path))
            continue;
        paths.append(path);
        new QListWidgetItem(QFileInfo(path).fileName(), list);
    }
    if (wasEmpty && !paths.isEmpty())
        list->setCurrentRow(qBound(0, currentIndex, int(paths.size()) - 1));
}

void IQEditingFrame::showRow(int row)
{
    if (row < 0 || row >= paths.size())
        return;
    const QString path = QFileInfo(paths.at(row)).absoluteFilePath();
    emit imageFileChanged(path);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        preview->setPixmap(QPixmap());
        preview->setText(tr("The current file cannot be opened. It is either damaged or unsupported."));
    } else {
        const QSize box = preview->size().boundedTo(image.size());
        preview->setPixmap(QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    emit imageChanged(image);
}

void IQEditingFrame::finish()
{
    list->clear();
    paths.clear();
    preview->clear();
    emit editFinished();
}
