/*
 * Shows a modal translucent overlay whose indicator spins from construction until destruction;
 * paintEvent draws only the dim rounded backing.
 */
#include "widgets/qwaitingdialog.h"

#include "ui_QWaitingDialog.h"

#include <QPainter>

QWaitingDialog::QWaitingDialog(QWidget* parent) : QDialog(parent), ui(new Ui::QWaitingDialog)
{
    ui->setupUi(this);
    ui->progressIndictor->setColor(Qt::white);
    ui->progressIndictor->startAnimation();
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
}

QWaitingDialog::~QWaitingDialog()
{
    ui->progressIndictor->stopAnimation();
    delete ui;
}

void QWaitingDialog::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(34, 34, 34, 128));
    p.setPen(Qt::transparent);
    // Taking one off the width and height keeps the antialiased edge inside the widget.
    p.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 12, 12, Qt::AbsoluteSize);
    QWidget::paintEvent(event);
}
