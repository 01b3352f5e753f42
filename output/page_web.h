#pragma once
// Opening a web page or a local page with the desktop's program for it, and saying so when
// the desktop cannot (no browser, nothing for the address).
#include <QString>

// Opens Adresse (a URL, or the path of a local page). On refusal a message names the page:
// a local file by its path as the file manager shows it, anything else as given. False when
// the desktop refused at once; when its opener fails later, the same message comes then.
bool OuvrirPageSignalee(const QString& Adresse);
// The same for an address that differs from the page it names (a local page with an anchor).
bool OuvrirPageSignalee(const QString& Adresse, const QString& Page);
