#pragma once

#include <QFrame>

namespace Ui {
class IQWizardFrame;
}

// The start screen: a big Import button and the invitation to drop photos.
class IQWizardFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQWizardFrame(QWidget* parent = nullptr);
    ~IQWizardFrame() override;

    void initTexts();

signals:
    void importFiles();

private slots:
    void on_importButn_clicked();

private:
    Ui::IQWizardFrame* ui;
};
