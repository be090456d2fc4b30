#include "panels/iqbatchmoduleframe.h"

#include <QLayout>

#include <QEvent>
#include <QLabel>

namespace {
const int kModuleTypeId = qRegisterMetaType<ConvertModule::ModuleType>("ConvertModule::ModuleType");
}

IQBatchModuleFrame::IQBatchModuleFrame(QWidget* parent)
    : QFrame(parent)
{
    Q_UNUSED(kModuleTypeId);
}

IQBatchModuleFrame::~IQBatchModuleFrame() = default;

void IQBatchModuleFrame::setSettings(IQConvertSettings* settings)
{
    this->settings = settings;
}

void IQBatchModuleFrame::setDefaultSettings(IQConvertSettings* defaults)
{
    defaultSettings = defaults;
}

void IQBatchModuleFrame::blockChildSignals(bool block)
{
    const auto children = findChildren<QWidget*>();
    for (QWidget* w : children)
        w->blockSignals(block);
}

void IQBatchModuleFrame::setDescriptionLabels(const QList<QLabel*>& labels,
                                              const QStringList& otherTexts)
{
    descriptionLabels.clear();
    for (QLabel* label : labels)
        descriptionLabels << label;
    otherLabelTexts = otherTexts;
    alignDescriptionLabels();
}

void IQBatchModuleFrame::alignDescriptionLabels()
{
    if (descriptionLabels.isEmpty())
        return;
    int width = 72;
    for (const QPointer<QLabel>& label : std::as_const(descriptionLabels)) {
        if (!label)
            continue;
        const int extra = label->contentsMargins().left() + label->contentsMargins().right() + 2;
        width = qMax(width, label->fontMetrics().horizontalAdvance(label->text()) + extra);
        for (const QString& text : std::as_const(otherLabelTexts))
            width = qMax(width, label->fontMetrics().horizontalAdvance(text) + extra);
    }
    for (const QPointer<QLabel>& label : std::as_const(descriptionLabels)) {
        if (label)
            label->setFixedWidth(width);
    }
}

// The font the labels end up with is known only once the panel sits in its
// box and the style sheet has reached it.
void IQBatchModuleFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        alignDescriptionLabels();
    QFrame::changeEvent(event);
}

void IQBatchModuleFrame::showEvent(QShowEvent* event)
{
    alignDescriptionLabels();
    QFrame::showEvent(event);
}

// A wrapped text (a long check box, a long unit) needs more lines as the
// panel narrows; the box and the scroll area around the panel do not ask for
// the height that takes, so the panel claims it itself.
void IQBatchModuleFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (layout() && layout()->hasHeightForWidth())
        setMinimumHeight(layout()->totalHeightForWidth(width()));
}
