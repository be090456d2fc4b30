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
// The update manifest address: "checkupdate/url" from configSettings() as it
// is set, the built-in address when the key is absent. The update checker
// contacts https addresses only, and never the built-in one.
QString updateUrl();
QString builtInUpdateUrl();
// The public key update installers must be signed with (the base64 line of a
// PEM Ed25519 public key): "checkupdate/publickey" from configSettings() when
// it is set, the built-in key when the key is absent or empty. A key set but
// not valid is kept: then no installer verifies, and none is started.
QString updatePublicKey();
QString builtInUpdatePublicKey();
