#pragma once
// The Help menu and the donation page: which manual page to open, the About text, and the
// donation page with the payment service's button.
//
// Every address and the donation button's payload belong to the program's publisher, not
// to the code: they are read from the settings file "Adresses.ini" (settings folder first,
// then the program folder), group [Adresses]:
//   ManuelEnLigne = https://...  folder of the on-line manual pages (a missing local page
//                                 falls back to ManuelEnLigne + "/" + the page's name)
//   SiteAuteur    = https://...  the author's web site
//   HoteDon       = host name of the payment service (its form and images are https)
//   BoutonDon     = the encrypted donation button: "-----BEGIN PKCS7-----", base64, and
//                   "-----END PKCS7-----" on one line
// A value that does not have its expected form is ignored as if it were absent, so nothing
// read from the file reaches a page or the browser unchecked. The program itself fetches
// nothing: the browser opens the pages.
#include <QByteArray>
#include <QString>

struct AdressesTavrin {
    QString ManuelEnLigne;
    QString SiteAuteur;
    QString HoteDon;
    QString BoutonDon;

    // Whether the donation page can be built: a valid host and a valid button.
    bool DonPossible() const { return !HoteDon.isEmpty() && !BoutonDon.isEmpty(); }
};

// Reads the settings file named above; absent or malformed values are left empty.
AdressesTavrin LireAdresses();
AdressesTavrin LireAdresses(const QString& fichier);

// Checks of the values' forms.
bool AdresseWebValide(const QString& url);      // http or https with a host, no blanks or quotes
bool NomHoteValide(const QString& hote);        // letters, digits, hyphens, dotted labels
bool BoutonChiffreValide(const QString& bouton); // the armoured PKCS#7 block on one line

// The manual page of a language: "manual-gb.html" for "English", "manual-fr.html" for any
// other language.
QString PageManuel(const QString& NomLangue);
// What the Help command opens: the local page of the program folder when it exists,
// otherwise the on-line page (empty when no on-line address is set).
QString AdresseManuel(const QString& NomLangue, const QString& DossierProgramme, const QString& ManuelEnLigne);

// The About box's text. ServicePack ends it even when empty (the text then ends with a
// blank).
QString TexteAPropos(const QString& Msg0, const QString& Texte1, const QString& Texte2, const QString& Msg1,
                     const QString& Version, const QString& Msg2, const QString& Msg3, const QString& NomSysteme,
                     const QString& ServicePack);

// The donation page "pp.html": 14 lines each ended by CR LF, in Windows-1252, English texts
// for "English" and French ones otherwise. Hote and Bouton must have passed the checks
// above (an empty result otherwise, so no unchecked text reaches the page).
QByteArray PageDon(const QString& NomLangue, const QString& Hote, const QString& Bouton);
