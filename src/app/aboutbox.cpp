#include "app/aboutbox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPixmap>

QString aboutBoxText(const QMap<int, QString>& facts)
{
    const QString heading = facts.value(AboutName);
    const QString home = facts.value(AboutHomePage);
    const QString support = facts.value(AboutSupport);
    const QString rights = facts.value(AboutRights);

    QString html = QStringLiteral("<h3>%1</h3>")
                       .arg(heading.isEmpty() ? QStringLiteral("About") : heading);
    html += facts.value(AboutVersion);
    html += QStringLiteral("<br>");
    if (!home.isEmpty())
        html += QStringLiteral("<p><b>HomePage</b><br>") + home + QStringLiteral("</p>");
    if (!support.isEmpty())
        html += QStringLiteral("<p><b>Support</b><br>") + support + QStringLiteral("</p>");
    html += QStringLiteral("<br>");
    if (!rights.isEmpty())
        html += QStringLiteral("<p>") + rights + QStringLiteral("</p>");
    return html;
}

void showAboutBox(QWidget* parent, const QMap<int, QString>& facts)
{
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A message box is modal by default; this one lets the window be used beside it.
    box->setWindowModality(Qt::NonModal);
    box->setWindowTitle(facts.value(AboutName));
    box->setText(aboutBoxText(facts));
    box->addButton(QMessageBox::Ok);

    QPixmap icon(facts.value(AboutIcon));
    icon.setDevicePixelRatio(qMin(box->devicePixelRatioF(), 2.0));
    if (!icon.isNull())
        box->setIconPixmap(icon);

    // Hidden, not removed: the box closes (close control, Esc) only while it has
    // a button to treat as its escape button.
    box->buttons().constFirst()->hide();
    box->show();
}
