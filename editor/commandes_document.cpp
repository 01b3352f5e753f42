#include "editor/commandes_document.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "model/defauts_dip.h"
#include "model/document_tvd.h"
#include "platform/files.h"

namespace {

const QString FiltreTVD = QStringLiteral("*.tvd");

// Asks a Oui/Non question; true for Oui.
bool DemanderOui(const QString& message, const QString& titre) { return Mess::Montrer(message, 4, titre) == 6; }

// The name to save under, asked in the file dialog; empty when cancelled or when the user
// would not replace the file of that name.
QString NomEnregistrement() { return ChoisirFichierAEcrire(FiltreTVD, QStringLiteral(".tvd")); }

} // namespace

QString CaptionDocument(const QString& Fichier) { return QStringLiteral("Tavrin - ") + Fichier; }

QString CaptionNouveau(const FenetreDocument& f)
{
    return QStringLiteral("Tavrin - ") + f.ConstStr(1) + QStringLiteral(" - ") + f.ConstStr(2);
}

QString DateAutomatique(const QDate& jour) { return jour.toString(QStringLiteral("dd/MM/yyyy")); }

bool SauveDocument(FenetreDocument& f, const QString& Fichier)
{
    Document& doc = f.DocumentOuvert();
    if (!Sauve(doc, Fichier, 3))
        return false;
    doc.NomFichierTVD = Fichier;
    if (f.Modifie()) {
        f.DefinirModifie(false);
        if (f.DateAuto())
            doc.InfosProjet.Datee = DateAutomatique(f.Aujourdhui());
    }
    f.DefinirCaption(CaptionDocument(Fichier));
    return true;
}

bool CommandeEnregistrer(FenetreDocument& f)
{
    const QString chemin = f.DocumentOuvert().NomFichierTVD;
    if (chemin.isEmpty())
        return CommandeEnregistrerSous(f);
    if (platform::fileExists(chemin))
        return SauveDocument(f, chemin);
    Mess::Montrer(LNG_GetMsg("Tavrin", "FichierEnregistrer"), 0, LNG_GetMsg("Tavrin", "FichierEnregistrerTitre"));
    return CommandeEnregistrerSous(f);
}

bool CommandeEnregistrerSous(FenetreDocument& f)
{
    const QString nom = NomEnregistrement();
    if (nom.isEmpty())
        return false;
    return SauveDocument(f, nom);
}

bool CommandeEnregistrerAncien(FenetreDocument& f, int16_t NumFormat)
{
    const QString nom = NomEnregistrement();
    if (nom.isEmpty())
        return false;
    return Sauve(f.DocumentOuvert(), nom, NumFormat);
}

bool CommandeNouveau(FenetreDocument& f)
{
    Document& doc = f.DocumentOuvert();
    if (!doc.EstVide() && f.Modifie()
        && !DemanderOui(LNG_GetMsg("Tavrin", "FichierNouveauMsg"), LNG_GetMsg("Tavrin", "FichierNouveauTitre")))
        return false;
    f.ResetUndo();
    doc.ListeComposants.clear();
    doc.ListePistes.clear();
    doc.ListeTextesCuivre.clear();
    doc.NotesCircuit.clear();
    LireDefautDIP(doc.InfosProjet);
    doc.DonneesDossier.Reset();
    f.Dess();
    doc.NomFichierTVD.clear();
    f.DefinirModifie(true);
    f.DefinirCaption(CaptionNouveau(f));
    f.MontrerInfoProjet();
    return true;
}

bool CommandeOuvrir(FenetreDocument& f)
{
    // Copper texts count as work too: a board of copper texts alone is not replaced
    // without asking.
    if (!f.DocumentOuvert().EstVide() && f.Modifie()
        && !DemanderOui(LNG_GetMsg("Tavrin", "FichierOuvrirMsg"), LNG_GetMsg("Tavrin", "FichierOuvrirTitre")))
        return false;
    const QString chemin = Select_File::SFichier(1, FiltreTVD);
    if (chemin.isEmpty())
        return false;
    // The undo record is emptied by the reading itself, only when the file is accepted:
    // a refused file leaves the open document and its undo as they were.
    if (!f.LireDocument(chemin))
        return false;
    f.DefinirCaption(CaptionDocument(chemin));
    return true;
}
