/*
 * Builds the schematic, bill of materials and downloads sections of the dossier page. Each section
 * first copies or writes its files into the dossier folder, then measures them there when a link
 * shows a size. It collects its HTML in one string and hands it to Ctx.Ecrire only at the end. Any
 * failure returns false at once, so the page is left without a partial section.
 */
#include "dossier/sections_texte.h"

#include "dossier/fichiers_dossier.h"
#include "dossier/page_dossier.h"
#include "dossier/regles_dossier.h"
#include "dossier/texte_html.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "model/document.h"
#include "model/document_tvd.h"
#include "model/etat_vue.h"
#include "output/nomenclature_lignes.h"
#include "platform/files.h"

namespace {

// A download of the last section: a plain link, not centred, its label ending with the
// measured size of the file in the dossier folder.
bool Telechargement(ContexteDossier& Ctx, QString& t, const QString& Nom, const QString& Libelle,
                    const char* Fermeture)
{
    QString taille;
    // The size is read from the copy in the dossier folder, so the file must already be written
    // when this is called.
    if (!TailleDansDossier(Ctx, Nom, taille))
        return false;
    // Fermeture closes the anchor and adds one or two BR tags, depending on the caller.
    t += QStringLiteral("<A HREF=\"") + NomFichierURL(Nom) + QStringLiteral("\">") + TexteHTML(Libelle + taille)
        + QLatin1String(Fermeture) + FinLigneHTML;
    return true;
}

// A comment file as the page shows it: its line ends, whatever they are, become line breaks.
bool LireCommentaire(ContexteDossier& Ctx, const QString& Chemin, QString& Texte)
{
    QString raison;
    // A read error sets the context's failure, and the function returns what Ctx.Echoue returns.
    if (!platform::readTextFile(Chemin, Texte, &raison))
        return Ctx.Echoue(MessageLecture(Chemin, raison));
    // Once every line end is CR LF, TexteHTML turns each one into a single break and drops the LF.
    // For example, a, LF, b becomes a, CR LF, b, and then a<BR> followed by CR LF and b.
    Texte = platform::convertLineEnds(Texte, platform::LineEnds::CrLf);
    return true;
}

} // namespace

bool SectionSchema(ContexteDossier& Ctx)
{
    const Html_Data& v = Ctx.Reglages;
    if (!Coche(v.Chk2_Schema))
        return true;
    Ctx.Etape("TermTache3");
    QString t = TitreSection(QStringLiteral("Schema"), MessageDossier("html9"), true);
    if (Coche(v.Chk2_ImApercu)) {
        Ctx.Etape("TermTache3-1");
        // The preview keeps the bare name of the user's file and is shown inline.
        if (!CopierDansDossier(Ctx, v.Txt2_FApercu, Ctx.Noms.SchemaApercu))
            return false;
        t += BaliseImage(Ctx.Noms.SchemaApercu);
    }
    if (Coche(v.Chk2_ImSchema)) {
        Ctx.Etape("TermTache3-2");
        QString taille;
        // The copy comes before the measurement, so the size shown in the link is that of the
        // copy. The || skips the measurement when the copy fails.
        if (!CopierDansDossier(Ctx, v.Txt2_FSchema, Ctx.Noms.Schema) || !TailleDansDossier(Ctx, Ctx.Noms.Schema, taille))
            return false;
        t += LienFichier(Ctx.Noms.Schema, MessageDossier("html10"), taille, false);
    }
    // A comment file takes precedence over the typed comment when both options are set.
    if (v.Opt2_CF) {
        QString commentaire;
        if (!LireCommentaire(Ctx, v.Txt2_FComm, commentaire))
            return false;
        t += QStringLiteral("<UL>") + TexteHTML(commentaire) + QStringLiteral("</UL>") + FinLigneHTML;
    } else if (v.Opt2_CT) {
        t += QStringLiteral("<UL>") + TexteHTML(v.Txt2_Comm) + QStringLiteral("</UL>") + FinLigneHTML;
    }
    Ctx.Ecrire(t);
    return true;
}

bool SectionNomenclature(ContexteDossier& Ctx)
{
    const Html_Data& v = Ctx.Reglages;
    if (!Coche(v.Chk5_Nomenclature))
        return true;
    Ctx.Etape("TermTache6");
    QString t = TitreSection(QStringLiteral("Nomenclature"), MessageDossier("html18"), true);
    if (Coche(v.Chk5_Liste)) {
        t += QStringLiteral("<CENTER><TABLE BORDER=1 CELLPADDING=5 CELLSPACING=0>") + FinLigneHTML;
        t += QStringLiteral("<TR>");
        // Five header cells, matching the five cells of each component row below.
        for (const char* cle : {"html19", "html20", "html21", "html21-2", "html22"})
            t += QStringLiteral("<TD BGCOLOR=#ffff99><B>") + TexteHTML(MessageDossier(cle)) + QStringLiteral("</B></TD>");
        t += QStringLiteral("</TR>") + FinLigneHTML;
        // Category and type names are in English only when a view exists and asks for English.
        const bool anglais = Ctx.Vue && Ctx.Vue->LangueAnglaise;
        for (const auto& c : Ctx.Doc->ListeComposants) {
            const QString cellules[5] = {CategAffichee(*c, anglais), TypeAffiche(*c, anglais), c->Ref, c->Valeur,
                                         QString::number(c->Face)};
            t += QStringLiteral("<TR>");
            for (const QString& cellule : cellules)
                t += QStringLiteral("<TD>") + TexteCelluleHTML(cellule) + QStringLiteral("</TD>");
            t += QStringLiteral("</TR>") + FinLigneHTML;
        }
        t += QStringLiteral("</TABLE></CENTER><BR>") + FinLigneHTML;
    }
    if (Coche(v.Chk5_Comm))
        t += QStringLiteral("<UL>") + TexteHTML(Ctx.Doc->InfosProjet.C_Nom) + QStringLiteral("</UL>") + FinLigneHTML;
    Ctx.Ecrire(t);
    return true;
}

bool SectionTelechargements(ContexteDossier& Ctx, const QString& DossierProgramme)
{
    const Html_Data& v = Ctx.Reglages;
    if (!Coche(v.Chk5_Telechargement))
        return true;
    Ctx.Etape("TermTache7");
    QString t = TitreSection(QStringLiteral("Telechargements"), MessageDossier("html23"), false);
    t += QStringLiteral("<UL>") + FinLigneHTML;

    if (Coche(v.Chk5_TVD)) {
        Ctx.Etape("TermTache7-1");
        // The document as it stands, in the current format; the open document keeps its path
        // and its modified state.
        const QString chemin = Ctx.Dossier + Ctx.Noms.Document;
        QString raison;
        // A non-empty reason after serialising counts as a failure, and no write is attempted.
        const QByteArray octets = OctetsDocumentTVD(*Ctx.Doc, 3, &raison);
        if (!raison.isEmpty() || !platform::writeBinaryFile(chemin, octets, &raison))
            return Ctx.Echoue(MessageEcriture(chemin, raison));
        if (!Telechargement(Ctx, t, Ctx.Noms.Document, MessageDossier("html24") + Ctx.Noms.Document, "</A><BR><BR>"))
            return false;
        // Any fonts the context lists are named below the document's link.
        if (!Ctx.Polices.isEmpty()) {
            t += TexteHTML(MessageDossier("TermTache7-1-2") + Ctx.Noms.Document) + QStringLiteral(" :<BR><BR>") + FinLigneHTML
                + QStringLiteral("<UL>");
            for (const QString& police : Ctx.Polices)
                t += TexteHTML(police) + QStringLiteral("<BR>");
            t += QStringLiteral("</UL><BR>") + FinLigneHTML;
        }
    }

    if (Coche(v.Chk5_TVT)) {
        Ctx.Etape("TermTache7-2");
        if (!Ctx.Bibliotheques.isEmpty()) {
            t += TexteHTML(MessageDossier("html25")) + QStringLiteral("<BR><BR>") + FinLigneHTML + QStringLiteral("<UL>");
            for (const QString& entree : Ctx.Bibliotheques) {
                const QString nom = ExtraireNomFichier(entree, true);
                // A bare name is a library of the program folder; a path, one the user loaded.
                const QString source = nom == entree ? DossierProgramme + QLatin1Char('/') + nom : entree;
                if (!CopierDansDossier(Ctx, source, nom) || !Telechargement(Ctx, t, nom, nom, "</A><BR>"))
                    return false;
            }
            t += QStringLiteral("</UL><BR>") + FinLigneHTML;
        }
    }

    // Only the first extra file announces a step, which matches TotalTaches counting Chk5_Plus but
    // not Chk5_Plus2.
    const struct {
        int16_t coche;
        const QString& chemin;
        const QString& nom;
        const char* etape;
    } plus[2] = {{v.Chk5_Plus, v.Txt5_FPlus, Ctx.Noms.Plus, "TermTache7-3"},
                 {v.Chk5_Plus2, v.Txt5_FPlus2, Ctx.Noms.Plus2, nullptr}};
    for (const auto& p : plus) {
        if (!Coche(p.coche))
            continue;
        if (p.etape)
            Ctx.Etape(p.etape);
        if (!CopierDansDossier(Ctx, p.chemin, p.nom)
            || !Telechargement(Ctx, t, p.nom, MessageDossier("html26") + p.nom, "</A><BR><BR>"))
            return false;
    }

    // The typed comment goes inside the list, before the list is closed.
    if (Coche(v.Chk5_CPlus))
        t += TexteHTML(v.Txt5_CommPlus) + QStringLiteral("<BR>") + FinLigneHTML;
    t += QStringLiteral("</UL>");
    Ctx.Ecrire(t);
    return true;
}
