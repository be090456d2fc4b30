#include "widgets/checkboxwordwrap.h"

#include "widgets/clickablelabel.h"

#include <QHBoxLayout>
#include <QStyleOptionButton>

CheckBoxWordWrap::CheckBoxWordWrap(QWidget* parent) : QCheckBox(parent)
{
    init(QString());
}

CheckBoxWordWrap::CheckBoxWordWrap(const QString& text, QWidget* parent) : QCheckBox(parent)
{
    init(text);
}

void CheckBoxWordWrap::init(const QString& text)
{
    spacing = 5;
    boxLayout = new QHBoxLayout(this);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    label = new ClickableLabel(text, this);
    // The text may come from the user: never read it as markup.
    label->setTextFormat(Qt::PlainText);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    label->setIndent(style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this) + spacing);
    label->setWordWrap(true);
    boxLayout->addWidget(label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(label, &ClickableLabel::clicked, this, &CheckBoxWordWrap::labelIsClicked);
}

bool CheckBoxWordWrap::wordWrap() const
{
    return label->wordWrap();
}

void CheckBoxWordWrap::setWordWrap(bool wrap)
{
    label->setWordWrap(wrap);
    updateGeometry();
}

QString CheckBoxWordWrap::text() const
{
    return label->text();
}

void CheckBoxWordWrap::setText(const QString& text)
{
    label->setText(text);
    updateGeometry();
}

void CheckBoxWordWrap::labelIsClicked()
{
    setChecked(!isChecked());
}

QSize CheckBoxWordWrap::sizeHint() const
{
    // As tall as the wrapped text at the width the box has now.
    const int width = label->width() > 0 ? label->width() : QWidget::sizeHint().width();
    return QSize(QWidget::sizeHint().width(), label->heightForWidth(width));
}

// A layout gives the box the height its text needs at the width it gets.
bool CheckBoxWordWrap::hasHeightForWidth() const
{
    return label->wordWrap();
}

int CheckBoxWordWrap::heightForWidth(int width) const
{
    return label->heightForWidth(width);
}

void CheckBoxWordWrap::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    updateGeometry();
}
