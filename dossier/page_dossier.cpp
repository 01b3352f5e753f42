/*
 * Builds the dossier page as strings. DebutPage takes the title from TitrePage, the summary
 * entries from SectionsDeLaPage and the information table from SectionInformation. The other
 * functions make the pieces that each section and the footer add. The Rangees table drives both
 * InformationPresente and the table's rows, so the summary's "Information" entry appears exactly
 * when the table has a row. Labels come from the "DossierHTML" language section through
 * MessageDossier, and each written line ends with FinLigneHTML, except FinPage's.
 */
#include "dossier/page_dossier.h"

#include "dossier/regles_dossier.h"
#include "dossier/texte_html.h"
#include "language/lng_module.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// The nine rows of the information table, in the order they are written.
enum class Cellule { Texte, Mail, Web };
// One row of the information table: the settings box that shows it, the project text it displays
// (both as member pointers), the message key of its label, and how its value cell is written.
struct Rangee {
    int16_t Html_Data::*coche;
    QString InfosProjet::*texte;
    const char* cle;
    Cellule cellule;
};
// The array order gives both the row order of the table and the order in which InformationPresente
// tests the rows.
constexpr Rangee Rangees[9] = {
    {&Html_Data::Chk1_Projet, &InfosProjet::Projet, "html2", Cellule::Texte},
    {&Html_Data::Chk1_Carte, &InfosProjet::Carte, "html3", Cellule::Texte},
    {&Html_Data::Chk1_Version, &InfosProjet::Version, "html4", Cellule::Texte},
    {&Html_Data::Chk1_Date, &InfosProjet::Datee, "html5", Cellule::Texte},
    {&Html_Data::Chk1_Auteur, &InfosProjet::Auteur, "html6", Cellule::Texte},
    {&Html_Data::Chk1_Mail, &InfosProjet::Mail, "html6-2", Cellule::Mail},
    {&Html_Data::Chk1_www, &InfosProjet::Siteweb, "html6-3", Cellule::Web},
    {&Html_Data::Chk1_Organisation, &InfosProjet::Organisation, "html7", Cellule::Texte},
    {&Html_Data::Chk1_Coordonnees, &InfosProjet::Adresse, "html8", Cellule::Texte},
};

// The box counts only at exactly 1 (Coche). A text of spaces alone is not empty, so it still makes
// the row appear.
bool Presente(const Rangee& r, const InfosProjet& i, const Html_Data& c)
{
    return Coche(c.*(r.coche)) && !(i.*(r.texte)).isEmpty();
}

QString ValeurCellule(const Rangee& r, const QString& t)
{
    switch (r.cellule) {
    case Cellule::Mail:
        // The mailto target uses the trimmed address, made safe for an attribute, while the
        // visible text keeps the address as typed.
        return QStringLiteral("<A HREF=\"mailto:") + AttributHTML(t.trimmed()) + QStringLiteral("\">") + TexteHTML(t)
            + QStringLiteral("</A>");
    case Cellule::Web: {
        const QString cible = CibleSiteWeb(t);
        if (cible.isEmpty())
            return TexteHTML(t);
        return QStringLiteral("<A HREF=\"") + AttributHTML(cible) + QStringLiteral("\">") + TexteHTML(t)
            + QStringLiteral("</A>");
    }
    case Cellule::Texte: break;
    }
    return TexteHTML(t);
}

} // namespace

QString MessageDossier(const char* Cle) { return LNG_GetMsg(QStringLiteral("DossierHTML"), QLatin1String(Cle)); }

QString CibleSiteWeb(const QString& Adresse)
{
    const QString a = Adresse.trimmed();
    if (a.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || a.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return a;
    // Any other scheme ("javascript:", "data:", "file:"...) could run or open something
    // from the page; a name before ":" that holds a dot is a host with its port.
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+\\-]*:"));
    // "localhost:8080" matches the scheme pattern and so gets no link; "mailto:a" gets none
    // either.
    if (a.isEmpty() || schema.match(a).hasMatch())
        return QString();
    return QStringLiteral("http://") + a;
}

// The percent-encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing. For
// example, "plan a.gif" becomes "plan%20a.gif".
QString NomFichierURL(const QString& NomFichier) { return QString::fromLatin1(QUrl::toPercentEncoding(NomFichier)); }

QString AttributHTML(const QString& Texte)
{
    QString t = Texte;
    // The line breaks are dropped before escaping, so the value stays on one line inside its
    // quotes.
    t.remove(u'\r');
    t.remove(u'\n');
    return TexteHTML(t);
}

QString TexteTaille(qint64 Octets)
{
    // The quotient is cut toward zero before one is added. So 0 or 1023 bytes give " (1 ko)", 1024
    // gives " (2 ko)", and 5000 gives " (5 ko)".
    const qint64 n = qint64(double(Octets) / 1024.0) + 1;
    return QStringLiteral(" (%1 ko)").arg(n);
}

QString TitreSection(const QString& Ancre, const QString& Libelle, bool DeuxSauts)
{
    // Ancre is written unescaped. The summary's "#" links only reach a heading whose anchor has
    // the same name. "[^]" returns to the "Sommaire" anchor that DebutPage places before the
    // title.
    return QStringLiteral("<A NAME=\"") + Ancre + QStringLiteral("\"></A>")
        + QStringLiteral("<BR><U><FONT COLOR=#000099 SIZE=+1>") + TexteHTML(Libelle)
        + QStringLiteral(" <A HREF=\"#Sommaire\">[^]</A></FONT></U><BR>") + (DeuxSauts ? QStringLiteral("<BR>") : QString())
        + FinLigneHTML;
}

QString BaliseImage(const QString& NomFichier)
{
    return QStringLiteral("<CENTER><IMG SRC=\"") + NomFichierURL(NomFichier)
        + QStringLiteral("\" ALT=\"\"></CENTER><BR CLEAR=ALL>") + FinLigneHTML;
}

QString LienFichier(const QString& NomFichier, const QString& Libelle, const QString& Taille, bool DeuxSauts)
{
    // Label, name and size are escaped together as the visible text, while HREF gets the
    // percent-encoded name.
    return QStringLiteral("<CENTER><A HREF=\"") + NomFichierURL(NomFichier) + QStringLiteral("\">")
        + TexteHTML(Libelle + NomFichier + Taille) + QStringLiteral("</A></CENTER><BR>")
        + (DeuxSauts ? QStringLiteral("<BR>") : QString()) + FinLigneHTML;
}

QString TitrePage(const InfosProjet& Infos, const Html_Data& Cases)
{
    // These are the same conditions as the Projet and Carte rows of the table. For example,
    // project "Ampli" with an empty board name gives the title "Ampli".
    const bool projet = Coche(Cases.Chk1_Projet) && !Infos.Projet.isEmpty();
    const bool carte = Coche(Cases.Chk1_Carte) && !Infos.Carte.isEmpty();
    if (projet && carte)
        return TexteHTML(Infos.Projet) + QStringLiteral(" - ") + TexteHTML(Infos.Carte);
    if (projet)
        return TexteHTML(Infos.Projet);
    if (carte)
        return TexteHTML(Infos.Carte);
    return QStringLiteral("Tavrin");
}

bool InformationPresente(const InfosProjet& Infos, const Html_Data& Cases)
{
    // Returns at the first row that is shown.
    for (const Rangee& r : Rangees)
        if (Presente(r, Infos, Cases))
            return true;
    return false;
}

SectionsPage SectionsDeLaPage(const InfosProjet& Infos, const Html_Data& Cases)
{
    SectionsPage s;
    // Only Information depends on the texts. The other five entries follow their step's box alone.
    s.Information = InformationPresente(Infos, Cases);
    s.Schema = Coche(Cases.Chk2_Schema);
    s.Nomenclature = Coche(Cases.Chk5_Nomenclature);
    s.Typon = Coche(Cases.Chk4_Typon);
    s.Implantation = Coche(Cases.Chk3_Implantation);
    s.Telechargements = Coche(Cases.Chk5_Telechargement);
    return s;
}

QString SectionInformation(const InfosProjet& Infos, const Html_Data& Cases)
{
    if (!InformationPresente(Infos, Cases))
        return {};
    // true puts two line breaks after the heading, before the table.
    QString t = TitreSection(QStringLiteral("Information"), MessageDossier("html1"), true);
    t += QStringLiteral("<CENTER><TABLE BORDER=1 CELLPADDING=5 CELLSPACING=0>") + FinLigneHTML;
    for (const Rangee& r : Rangees)
        if (Presente(r, Infos, Cases))
            t += QStringLiteral("<TR><TD BGCOLOR=#ffff99>") + TexteHTML(MessageDossier(r.cle)) + QStringLiteral("</TD><TD>")
                + ValeurCellule(r, Infos.*(r.texte)) + QStringLiteral("</TD></TR>") + FinLigneHTML;
    t += QStringLiteral("</TABLE></CENTER><BR>") + FinLigneHTML;
    return t;
}

QString DebutPage(const InfosProjet& Infos, const Html_Data& Cases)
{
    // TitrePage already escapes its result, so the same string fills both TITLE and the heading
    // without being escaped again.
    const QString titre = TitrePage(Infos, Cases);
    const SectionsPage s = SectionsDeLaPage(Infos, Cases);
    QString t = QStringLiteral("<HTML>") + FinLigneHTML;
    t += QStringLiteral("<HEAD><TITLE>") + titre + QStringLiteral("</TITLE></HEAD>") + FinLigneHTML;
    t += QStringLiteral("<BODY>") + FinLigneHTML;
    t += QStringLiteral("<A NAME=\"Sommaire\"></A><CENTER><FONT COLOR=#000099 SIZE=+2>") + titre
        + QStringLiteral("</FONT></CENTER>") + FinLigneHTML;
    t += QStringLiteral("<BR><U><FONT COLOR=#000099 SIZE=+1>") + TexteHTML(MessageDossier("html27"))
        + QStringLiteral("</FONT></U><BR><BR>") + FinLigneHTML;
    t += QStringLiteral("<UL>") + FinLigneHTML;
    // The summary lists its entries in this fixed order, and only those whose flag is set. Each
    // link works through its anchor name, and SectionInformation writes the "Information" one.
    const struct {
        bool present;
        const char* ancre;
        QString libelle;
    } entrees[6] = {
        {s.Information, "Information", MessageDossier("html1")},     {s.Schema, "Schema", MessageDossier("html9")},
        {s.Nomenclature, "Nomenclature", MessageDossier("html18")},  {s.Typon, "Typon", MessageDossier("html13")},
        {s.Implantation, "Implantation", MessageDossier("html11")}, {s.Telechargements, "Telechargements", MessageDossier("html23")},
    };
    for (const auto& e : entrees)
        if (e.present)
            t += QStringLiteral("<A HREF=\"#") + QLatin1String(e.ancre) + QStringLiteral("\">") + TexteHTML(e.libelle)
                + QStringLiteral("</A><BR>") + FinLigneHTML;
    t += QStringLiteral("</UL>") + FinLigneHTML;
    // The information section is the only one DebutPage writes itself. It is empty when no row is
    // shown.
    t += SectionInformation(Infos, Cases);
    return t;
}

QString PiedDePage(const QString& Programme, const QString& Version, const QDate& Jour)
{
    // Name, version and day are escaped as one text. The day is written day first, then month,
    // each with two digits, then a four-digit year.
    return QStringLiteral("<BR><HR><CENTER><FONT SIZE=-1>")
        + TexteHTML(Programme + QLatin1Char(' ') + Version + QStringLiteral(" - ")
                    + Jour.toString(QStringLiteral("dd/MM/yyyy")))
        + QStringLiteral("</FONT></CENTER>") + FinLigneHTML;
}

// Unlike the other pieces, it has no line end after it.
QString FinPage() { return QStringLiteral("</BODY></HTML>"); }

bool RacineValide(const QString& Racine)
{
    // "\\" and ":" are characters of a file name here; the page links to its files with
    // their names percent-encoded, so they stay names there too. Periods inside a name
    // ("ampli..v2") lead nowhere: only "." and ".." name a folder, the second one outside
    // the destination when the dossier gets a sub-folder of the root's name.
    return !Racine.isEmpty() && !Racine.contains(u'/') && Racine != QLatin1String(".") && Racine != QLatin1String("..");
}
