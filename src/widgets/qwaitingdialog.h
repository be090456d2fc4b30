#pragma once

#include <QDialog>

QT_BEGIN_NAMESPACE
namespace Ui {
class QWaitingDialog;
}
QT_END_NAMESPACE

// A modal, frameless, dim rounded square with a white spinning indicator,
// shown while something is read in the background.
class QWaitingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QWaitingDialog(QWidget* parent = nullptr);
    ~QWaitingDialog() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::QWaitingDialog* ui;
};
