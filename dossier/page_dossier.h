#pragma once
// The dossier's web page, built in memory: the head and title, the summary with its anchors,
// the information table, the three fragments every section uses (section heading, centred
// picture, centred file link with its size) and the footer. Every text of the document goes
// through TexteHTML; file names in SRC and HREF are percent-encoded; a link is made only
// to an e-mail address ("mailto:") or to a web site given with "http:" or "https:".
#include "model/html_data.h"
#include "model/infos_projet.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// The line end of the page.
inline constexpr const char* CRLF = "\r\n";
inline const QString FinLigneHTML = QString::fromLatin1(CRLF);

// A message of the language section "DossierHTML".
QString MessageDossier(const char* Cle);

// A bare file name as SRC and HREF hold it: every character but letters, digits and
// "-._~" percent-encoded (UTF-8), so that no name can leave the attribute or the folder.
QString NomFichierURL(const QString& NomFichier);
// Where the web-site row links to: an "http://" or "https://" address as it stands, an
// address with no scheme ("www.example.org") after "http://"; empty (no link) for any other
// scheme and for an empty text.
QString CibleSiteWeb(const QString& Adresse);
// A text as an attribute value: escaped, its line breaks dropped.
QString AttributHTML(const QString& Texte);

// The size of a linked file: " (n ko)" with n the whole part of Octets / 1024, plus one.
QString TexteTaille(qint64 Octets);

// The heading of a section: its anchor, its escaped label and the link back to the summary,
// followed by two line breaks (DeuxSauts) or one.
QString TitreSection(const QString& Ancre, const QString& Libelle, bool DeuxSauts);
// A centred picture of the dossier folder.
QString BaliseImage(const QString& NomFichier);
// A centred link to a file of the dossier folder: its label is Libelle, the file name and
// the size text, escaped as one; the closing holds two line breaks with DeuxSauts.
QString LienFichier(const QString& NomFichier, const QString& Libelle, const QString& Taille, bool DeuxSauts);

// The page's title: the project name and the board name each when its box is ticked and
// its text is not empty, joined by " - "; "Tavrin" when neither is. Escaped.
QString TitrePage(const InfosProjet& Infos, const Html_Data& Cases);

// The sections the page holds, for its summary.
struct SectionsPage {
    bool Information = false;
    bool Schema = false;
    bool Nomenclature = false;
    bool Typon = false;
    bool Implantation = false;
    bool Telechargements = false;
};
// The information table exists when one of its nine boxes is ticked with a non-empty text.
bool InformationPresente(const InfosProjet& Infos, const Html_Data& Cases);
SectionsPage SectionsDeLaPage(const InfosProjet& Infos, const Html_Data& Cases);

// The information section: heading and table, one row per ticked box with a text; empty
// when there is none.
QString SectionInformation(const InfosProjet& Infos, const Html_Data& Cases);

// The page's first chunk: head, title, summary and the information section.
QString DebutPage(const InfosProjet& Infos, const Html_Data& Cases);

// The footer: the program's name and version and the day the page was made.
QString PiedDePage(const QString& Programme, const QString& Version, const QDate& Jour);
// The last line of the page.
QString FinPage();

// A root name the dossier's files can be named after: not empty, no "/" (the folder
// separator; "\" and ":" are characters of a name), and neither "." nor "..", so that
// nothing is written outside the destination folder.
bool RacineValide(const QString& Racine);
