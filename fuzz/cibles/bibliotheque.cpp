// Libraries and the built-in types file (an input whose first line names the kind "DAT" is
// read as the built-in file): what was read, written back, reads again to the same types.
#include "fuzz/cibles.h"

#include "language/enregistrements.h"
#include "model/bibliotheque_tvt.h"

CIBLE_FUZZ(bibliotheque)
{
    (void)FichierDATIntact(octets);
    const QString chemin = fuzz::EcrireFichier(fuzz::NomBibliotheque(octets), octets);
    ListeTypesT types;
    EtatLectureTVT etat;
    if (!fuzz::LireBibliotheque(chemin, types, etat))
        return {};
    if (etat.Endommage == etat.Erreur.isEmpty())
        return QStringLiteral("a damaged library without its reason, or a reason without damage");

    const QByteArray ecrit = OctetsFichierTVT(chemin, types);
    const QString copie = fuzz::EcrireFichier(QStringLiteral("copie_") + fuzz::NomBibliotheque(octets), ecrit);
    ListeTypesT relus;
    EtatLectureTVT etatRelu;
    if (!fuzz::LireBibliotheque(copie, relus, etatRelu) || etatRelu.Endommage)
        return QStringLiteral("the library written back is refused: %1").arg(etatRelu.Erreur);
    if (relus.size() != types.size())
        return QStringLiteral("%1 types written back, %2 read again").arg(types.size()).arg(relus.size());
    for (size_t i = 0; i < types.size(); ++i) {
        // The writer blanks the control characters of the four names.
        TypeCompo attendu = *types[i];
        for (QString* nom : {&attendu.ID, &attendu.Categ, &attendu.ID_Alias, &attendu.Categ_Alias})
            *nom = NettoyerTexte(*nom);
        if (!(*relus[i] == attendu))
            return fuzz::Difference(QStringLiteral("type %1 written back").arg(i), ecrit,
                                    OctetsFichierTVT(copie, relus));
    }
    return {};
}
