#include "editor/inserer_fichier.h"

#include "language/enregistrements.h"
#include "model/document_tvd.h"

namespace {

bool LireObjets(LecteurEnregistrements& f, int16_t v, const CatalogueTypes& Catalogue, ObjetsInseres& r,
                QString& erreur)
{
    // Project texts, board size and margins are read aside: they stay the open document's.
    // The dossier settings and the notes that follow stay unread.
    Document lu;
    if (!LireObjetsTVD(f, v, lu, Catalogue, r.Rapport, erreur))
        return false;
    r.Composants = std::move(lu.ListeComposants);
    r.Pistes = std::move(lu.ListePistes);
    r.Textes = std::move(lu.ListeTextesCuivre);
    r.TypeManquant = !r.Rapport.isEmpty();
    return true;
}

} // namespace

EtatInsertion LireObjetsDocument(const QString& Fichier, const CatalogueTypes& Catalogue, ObjetsInseres& r,
                                 QString& Erreur)
{
    r = ObjetsInseres();
    Erreur.clear();
    LecteurEnregistrements f(Fichier);
    const int16_t v = VersionFichier(f, QStringLiteral("TVD"), true, false, true);
    if (v == -1)
        return EtatInsertion::Refuse;
    if (!LireObjets(f, v, Catalogue, r, Erreur)) {
        if (Erreur.isEmpty())
            Erreur = f.Erreur();
        r = ObjetsInseres();
        return EtatInsertion::Endommage;
    }
    return EtatInsertion::Lu;
}
