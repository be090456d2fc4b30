#pragma once

#include <QLabel>

// A few words laid over a picture area that shows nothing, such as why a
// file was not opened. It covers its parent, lets the mouse through and is
// hidden while it has no text.
class QCanvasMessage : public QLabel
{
    Q_OBJECT

public:
    explicit QCanvasMessage(QWidget* canvas);

    void showMessage(const QString& text);
    void clearMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
