/*
 * Sets up the start screen from its Designer form, fills in the translated texts and turns a click
 * on the import button into the importFiles signal.
 */
#include "app/iqwizardframe.h"

#include "ui_IQWizardFrame.h"

IQWizardFrame::IQWizardFrame(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::IQWizardFrame)
{
    ui->setupUi(this);
    initTexts();
}

IQWizardFrame::~IQWizardFrame()
{
    delete ui;
}

void IQWizardFrame::initTexts()
{
    ui->importButn->setText(tr("Import"));
    ui->orLabel->setText(tr("IDS_OR"));
    ui->dragLabel->setText(tr("IDS_DARGDROP"));
}

void IQWizardFrame::on_importButn_clicked()
{
    emit importFiles();
}
