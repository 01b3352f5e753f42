// The Edit menu's insertion reads the objects of a document: it never crashes on a damaged
// file, keeps nothing of one, and reads the same objects as File Open from any document
// File Open accepts.
#include "fuzz/cibles.h"

#include "editor/inserer_fichier.h"

CIBLE_FUZZ(insertion)
{
    const QString chemin = fuzz::EcrireFichier(QStringLiteral("essai.tvd"), octets);
    ObjetsInseres r;
    QString erreur;
    const EtatInsertion etat = LireObjetsDocument(chemin, fuzz::CatalogueDAT(), r, erreur);
    // A damaged verdict must come with a reason and keep no component, track or copper text;
    // failing either part fails the check.
    if (etat == EtatInsertion::Endommage &&
        (erreur.isEmpty() || !r.Composants.empty() || !r.Pistes.empty() || !r.Textes.empty()))
        return QStringLiteral("a damaged file kept objects or gave no reason");

    Document doc;
    int16_t version = -1;
    // When File Open refuses the file there is nothing to compare, so the insertion may accept or
    // refuse it.
    if (!fuzz::LireDocument(chemin, doc, version))
        return {};
    // File Open has read the document here, so any state other than Lu from the insertion is a
    // failure, reported with its reason.
    if (etat != EtatInsertion::Lu)
        return QStringLiteral("File Open reads the document, the insertion refuses it: %1").arg(erreur);
    // The three counts are compared before the loops below, so each index i stays inside both
    // lists.
    if (r.Composants.size() != doc.ListeComposants.size() || r.Pistes.size() != doc.ListePistes.size() ||
        r.Textes.size() != doc.ListeTextesCuivre.size())
        return QStringLiteral("the insertion reads %1 components, %2 tracks, %3 texts; File Open %4, %5, %6")
            .arg(r.Composants.size())
            .arg(r.Pistes.size())
            .arg(r.Textes.size())
            .arg(doc.ListeComposants.size())
            .arg(doc.ListePistes.size())
            .arg(doc.ListeTextesCuivre.size());
    // Objects are paired by position, so the insertion must keep File Open's order as well as its
    // content.
    for (size_t i = 0; i < r.Pistes.size(); ++i)
        if (!(*r.Pistes[i] == *doc.ListePistes[i]))
            return QStringLiteral("track %1 differs").arg(i);
    for (size_t i = 0; i < r.Textes.size(); ++i)
        if (!(*r.Textes[i] == *doc.ListeTextesCuivre[i]))
            return QStringLiteral("copper text %1 differs").arg(i);
    for (size_t i = 0; i < r.Composants.size(); ++i) {
        const Composant &a = *r.Composants[i], &b = *doc.ListeComposants[i];
        // Components are compared field by field over the fields listed here, not with ==; a field
        // outside this list never makes them differ.
        if (a.typec != b.typec || a.X != b.X || a.Y != b.Y || a.X2 != b.X2 || a.Y2 != b.Y2 || a.angle != b.angle ||
            a.Face != b.Face || a.Ref != b.Ref || a.Valeur != b.Valeur || a.CoefPast != b.CoefPast ||
            a.ListeNumPastEstPlanMasseCU1 != b.ListeNumPastEstPlanMasseCU1 ||
            a.ListeNumPastEstPlanMasseCU2 != b.ListeNumPastEstPlanMasseCU2)
            return QStringLiteral("component %1 differs").arg(i);
    }
    return {};
}
