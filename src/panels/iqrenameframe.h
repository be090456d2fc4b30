#pragma once

#include "panels/iqbatchmoduleframe.h"

QT_BEGIN_NAMESPACE
namespace Ui {
class IQRenameFrame;
}
QT_END_NAMESPACE

// The rename module: prefix, suffix, new base name and start number of the
// batch output names.
class IQRenameFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQRenameFrame(QWidget* parent = nullptr);
    ~IQRenameFrame() override;

    void initWidgets();
    void loadSettings(IQConvertSettings* settings);
    void setModuleEnabled(bool enabled);

public slots:
    void onModuleCheckStateChanged(int state);

private slots:
    void on_prefixEdit_textChanged(const QString& text);
    void on_suffixEdit_textChanged(const QString& text);
    void on_newNameEdit_textChanged(const QString& text);
    void on_startSpinBox_valueChanged(int value);

private:
    Ui::IQRenameFrame* ui;
};
