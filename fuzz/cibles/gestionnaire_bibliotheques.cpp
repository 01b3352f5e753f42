// The library manager's reader: it never crashes, lists every library whose header the
// library reader accepts and finds a sound library by the names of its first type.
#include "fuzz/cibles.h"

#include "model/bibliotheque_tvt.h"
#include "managers/recherche_gestionnaires.h"

CIBLE_FUZZ(gestionnaire_bibliotheques)
{
    const QString chemin = fuzz::EcrireFichier(QStringLiteral("essai.tvt"), octets);
    const std::optional<TypeLigne> ligne = ExaminerBibliotheque(chemin, CriteresBibliotheques());
    CriteresBibliotheques vide;
    vide.ID = CritereTexte{true, QString(), false};
    (void)ExaminerBibliotheque(chemin, vide);

    ListeTypesT types;
    EtatLectureTVT etat;
    if (!fuzz::LireBibliotheque(chemin, types, etat))
        return {};
    if (!ligne)
        return QStringLiteral("the library reader accepts the library, the library manager passes it over");
    if (etat.Endommage || types.empty())
        return {};
    CriteresBibliotheques criteres;
    criteres.ID = CritereTexte{true, types.front()->ID, true};
    criteres.Categorie = CritereTexte{true, types.front()->Categ, true};
    if (!ExaminerBibliotheque(chemin, criteres))
        return QStringLiteral("the library is not found by the names of its first type");
    return {};
}
