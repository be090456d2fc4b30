#include "iqimagebrowserframe.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

IQImageBrowserFrame::IQImageBrowserFrame(QWidget* parent)
    : QFrame(parent)
    , list(new QListWidget(this))
    , numberLabel(new QLabel(this))
    , convertButton(new QPushButton(tr("Convert"), this))
{
    auto* importButton = new QPushButton(tr("Import"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(importButton);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(numberLabel);
    bottom->addStretch();
    bottom->addWidget(convertButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list);
    layout->addLayout(bottom);

    connect(importButton, &QPushButton::clicked, this, &IQImageBrowserFrame::importFiles);
    connect(convertButton, &QPushButton::clicked, this, [this] {
        if (!paths.isEmpty())
            emit browserItems(this, paths, qMax(list->currentRow(), 0));
    });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit browserItems(this, paths, list->row(item)); });
    updateCount();
}

bool IQImageBrowserFrame::addFiles(QStringList newPaths)
{
    for (const QString& path : newPaths) {
        if (paths.contains(path))
            continue;
        paths.append(path);
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), list);
        item->setToolTip(path.toHtmlEscaped());
    }
    updateCount();
    return true;
}

int IQImageBrowserFrame::fileCount() const
{
    return paths.size();
}

QStringList IQImageBrowserFrame::allFiles() const
{
    return paths;
}

void IQImageBrowserFrame::updateCount()
{
    numberLabel->setText(tr("%1 Photo(s)").arg(paths.size()));
    convertButton->setEnabled(!paths.isEmpty());
}
