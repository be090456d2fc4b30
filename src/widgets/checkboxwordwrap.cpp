#include "checkboxwordwrap.h"

#include "clickablelabel.h"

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
    const QRect area(QPoint(label->indent() + spacing, 0), QPoint(label->geometry().right(), label->geometry().bottom()));
    const QRect br = label->fontMetrics().boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                                                       label->text());
    return QSize(QWidget::sizeHint().width(), br.height());
}

void CheckBoxWordWrap::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    updateGeometry();
}
