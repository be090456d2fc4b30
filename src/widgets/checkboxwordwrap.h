/*
 * Declares a check box with a ClickableLabel and a horizontal layout among its members, and with
 * its own text() and setText. Those two hide QCheckBox's non-virtual ones, so calls made through a
 * QCheckBox pointer reach the base versions instead. It also reports height-for-width, so a layout
 * can give wrapped text more height at narrower widths.
 */
#pragma once

#include <QCheckBox>

class ClickableLabel;
class QHBoxLayout;

// A check box whose text wraps over several lines; a click on the text
// toggles the box.
class CheckBoxWordWrap : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool wordwrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit CheckBoxWordWrap(QWidget* parent = nullptr);
    explicit CheckBoxWordWrap(const QString& text, QWidget* parent = nullptr);

    bool wordWrap() const;
    void setWordWrap(bool wrap);
    QString text() const;
    void setText(const QString& text);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void labelIsClicked();

private:
    void init(const QString& text);

    int spacing = 5;
    QHBoxLayout* boxLayout = nullptr;
    ClickableLabel* label = nullptr;
};
