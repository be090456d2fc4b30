#pragma once

#include <QString>

class QSettings;

// The product's identity and the address of its update manifest.
QString productName();
int productEdition();
int updateChannel();
QString companyName();
QString rightsLineText();

// "Settings.ini" in the application's own configuration folder; read only.
QSettings* configSettings();
// The update manifest address: "checkupdate/url" from configSettings() when it
// is an https address, the built-in address when the key is absent or unsafe,
// and "" when the key is present but empty.
QString updateUrl();
QString builtInUpdateUrl();
