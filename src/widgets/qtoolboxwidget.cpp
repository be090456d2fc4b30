/*
 * Builds a collapsible section. setupHeader puts an arrow and a title inside the transparent
 * header button, so a click anywhere on the header toggles the body through
 * on_closureButn_clicked; expand and collapse show or hide the body and swap the arrow icon. The
 * optional on/off checkbox reports its state with the box's name through statusChanged, and its
 * tooltip follows the state. The labels are created by setupHeader in the constructor, before any
 * other method uses them.
 */
#include "widgets/qtoolboxwidget.h"

#include "ui_QToolBoxWidget.h"

#include <QHBoxLayout>
#include <QLabel>

QToolBoxWidget::QToolBoxWidget(QWidget* parent, bool withOnOff)
    : QWidget(parent), ui(new Ui::QToolBoxWidget), withOnOff(withOnOff)
{
    ui->setupUi(this);
    setupHeader();
}

QToolBoxWidget::~QToolBoxWidget()
{
    delete ui;
}

void QToolBoxWidget::setupHeader()
{
    arrowLabel = new QLabel;
    arrowLabel->setFixedSize(9, 9);
    arrowLabel->setPixmap(headerPixmap(QStringLiteral(":/gx/icon/Icon_ret.png")));
    arrowLabel->setAlignment(Qt::AlignCenter);

    titleLabel = new QLabel;
    titleLabel->setStyleSheet(QStringLiteral("font-weight:bold"));
    // Titles may carry user text: never let it be read as markup.
    titleLabel->setTextFormat(Qt::PlainText);

    auto* layout = new QHBoxLayout;
    layout->addSpacing(withOnOff ? 10 : 2);
    layout->addWidget(arrowLabel);
    layout->addSpacing(2);
    layout->addWidget(titleLabel);
    // Setting a layout on the button makes the arrow and the title part of its clickable area.
    ui->closureButn->setLayout(layout);
    ui->closureButn->setFlat(true);
    ui->closureButn->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0);border:none"));

    ui->onoffChckButn->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator {width:24px;height:12px;border-radius:0px}"
        "QCheckBox::indicator:checked {image: url(:/gx/icon/check_on.png);}"
        "QCheckBox::indicator:unchecked {image: url(:/gx/icon/check_off.png);}"));
    ui->onoffChckButn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without withOnOff the switch is hidden, though setOnOffVisible can still show it later.
    if (!withOnOff)
        ui->onoffChckButn->hide();

    ui->horizontalWidget->setStyleSheet(QStringLiteral("background-color:#303030"));
}

// The arrows are drawn for a ratio of 2: on a high-density screen they keep
// their pixels, on a plain one they are scaled down to the 9-px label.
QPixmap QToolBoxWidget::headerPixmap(const QString& path) const
{
    QPixmap pixmap(path);
    const qreal ratio = devicePixelRatioF();
    // The threshold just above 1 keeps a ratio of 1.0 on the scaling path despite rounding. At
    // ratio 2 the image keeps every pixel at half the logical size; at 1.0 it is scaled to 9 px
    // wide.
    if (ratio >= 1.001) {
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }
    return pixmap.scaledToWidth(9, Qt::FastTransformation);
}

void QToolBoxWidget::setContent(const QString& title, QWidget* content, bool expanded)
{
    titleLabel->setText(title);
    // The body is indented 6 px when there is a switch and not at all otherwise; a null content
    // only sets the title and the folded state.
    if (withOnOff)
        ui->verticalLayoutContent->setContentsMargins(6, 0, 0, 0);
    else
        ui->verticalLayoutContent->setContentsMargins(0, 0, 0, 0);
    if (content)
        ui->verticalLayoutContent->addWidget(content);
    if (expanded)
        expand();
    else
        collapse();
}

void QToolBoxWidget::expand()
{
    ui->widgetContent->show();
    for (QWidget* w : std::as_const(contentWidgets))
        w->show();
    expanded = true;
    arrowLabel->setPixmap(headerPixmap(QStringLiteral(":/gx/icon/Icon_ex.png")));
}

void QToolBoxWidget::collapse()
{
    ui->widgetContent->hide();
    for (QWidget* w : std::as_const(contentWidgets))
        w->hide();
    expanded = false;
    arrowLabel->setPixmap(headerPixmap(QStringLiteral(":/gx/icon/Icon_ret.png")));
}

void QToolBoxWidget::setCollapsible(bool collapsible)
{
    this->collapsible = collapsible;
    arrowLabel->setVisible(collapsible);
}

void QToolBoxWidget::setOnOffVisible(bool visible)
{
    ui->onoffChckButn->setVisible(visible);
}

void QToolBoxWidget::setStatus(int checkState, bool blockSignals)
{
    // With signals blocked, stateChanged does not fire, so statusChanged is not emitted and the
    // tooltip is updated here instead of in the slot.
    if (blockSignals) {
        ui->onoffChckButn->blockSignals(true);
        ui->onoffChckButn->setCheckState(Qt::CheckState(checkState));
        updateOnOffToolTip();
        ui->onoffChckButn->blockSignals(false);
    } else {
        ui->onoffChckButn->setCheckState(Qt::CheckState(checkState));
        updateOnOffToolTip();
    }
}

void QToolBoxWidget::setTitle(const QString& title)
{
    titleLabel->setText(title);
}

void QToolBoxWidget::addContentWidget(QWidget* widget)
{
    ui->verticalLayoutContent->addWidget(widget);
}

void QToolBoxWidget::setContentEnabled(bool enabled)
{
    ui->onoffChckButn->setEnabled(enabled);
    ui->widgetContent->setEnabled(enabled);
}

void QToolBoxWidget::property_value_changed()
{
    // Any property edit switches the section on; if it was off, stateChanged fires and
    // statusChanged reports Checked.
    ui->onoffChckButn->setCheckState(Qt::Checked);
    updateOnOffToolTip();
}

// This slot is connected by name through setupUi; a non-collapsible box ignores header clicks.
void QToolBoxWidget::on_closureButn_clicked()
{
    if (!collapsible)
        return;
    if (expanded)
        collapse();
    else
        expand();
}

void QToolBoxWidget::on_onoffChckButn_stateChanged(int state)
{
    updateOnOffToolTip();
    // This is also sent for changes made by setStatus without blocking and by
    // property_value_changed.
    emit statusChanged(name, state);
}

void QToolBoxWidget::updateOnOffToolTip()
{
    ui->onoffChckButn->setToolTip(ui->onoffChckButn->checkState() == Qt::Checked ? tr("Turn Off")
                                                                                   : tr("Turn On"));
}
