#pragma once

#include <QMap>
#include <QString>

class QWidget;

// Keys of the facts map handed to showAboutBox.
enum AboutKey {
    AboutName = 0,      // window title and heading
    AboutVersion = 1,   // version line, shown as it stands
    AboutHomePage = 2,  // HTML link to the home page
    AboutSupport = 3,   // HTML link to the support page
    AboutRights = 4,    // rights line (HTML)
    AboutIcon = 5       // resource path of the icon
};

// The HTML text of the About box for the given facts.
QString aboutBoxText(const QMap<int, QString>& facts);

// Shows a modeless About box owned by parent; it deletes itself when closed.
void showAboutBox(QWidget* parent, const QMap<int, QString>& facts);
