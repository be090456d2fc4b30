/*
 * Gives the add and remove tool buttons their resource icons and one shared flat, borderless style
 * with a dark hover background.
 */
#include "panels/panelbuttons.h"

#include <QIcon>
#include <QToolButton>

void setupAddRemoveButtons(QToolButton* add, QToolButton* remove)
{
    add->setIcon(QIcon(QStringLiteral(":/gx/icon/add-new.png")));
    QIcon removeIcon(QStringLiteral(":/gx/icon/remove-new.png"));
    // The disabled image makes the remove button grey out while it is disabled.
    removeIcon.addFile(QStringLiteral(":/gx/icon/remove-new-disable.png"), QSize(), QIcon::Disabled);
    remove->setIcon(removeIcon);
    const QString style = QStringLiteral(
        "QToolButton {background-color:transparent; border:none; border-radius:2px;}"
        "QToolButton:hover {background-color:#333333;}");
    add->setStyleSheet(style);
    remove->setStyleSheet(style);
}
