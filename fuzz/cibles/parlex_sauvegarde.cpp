// Parlex's save of generated entries: either the file written reads back to the same
// header and the same entries (those of kinds 1 to 3, in order), or the save is refused
// with its reason and the file already there is left as it was.
#include "fuzz/cibles.h"

#include "parlex/fichier_lng.h"

namespace {

bool Egales(const Entree& a, const Entree& b)
{
    return a.Categ == b.Categ && a.Feuille == b.Feuille && a.Controle == b.Controle && a.Propriete == b.Propriete &&
        a.Valeur == b.Valeur && a.Index == b.Index;
}

} // namespace

CIBLE_FUZZ(parlex_sauvegarde)
{
    fuzz::Tirage t(octets);
    FichierEntrees f;
    f.Logiciel = t.Texte(8);
    f.Langue = t.Texte(8);
    const int n = int(t.Entier(0, 8));
    for (int i = 0; i < n; ++i) {
        Entree e;
        e.Categ = int16_t(t.Entier(0, 4));
        e.Feuille = t.Texte(8);
        e.Controle = t.Texte(8);
        e.Propriete = t.Texte(8);
        e.Valeur = t.Texte(40);
        e.Index = int16_t(t.Entier(-2, 40));
        f.Entrees.append(e);
    }

    static const QByteArray ancien = QByteArrayLiteral("\"Parlex\",\"ancien\"\r\n");
    const QString chemin = fuzz::EcrireFichier(QStringLiteral("sauvegarde.LNT"), ancien);
    QString erreur;
    if (!EcrireFichierEntrees(chemin, f, false, &erreur)) {
        if (erreur.isEmpty())
            return QStringLiteral("the save is refused without a reason");
        if (fuzz::LireOctets(chemin) != ancien)
            return QStringLiteral("a refused save changed the file");
        return {};
    }
    FichierEntrees relu;
    if (!LireFichierEntrees(chemin, relu, &erreur))
        return QStringLiteral("the saved file is refused: %1").arg(erreur);
    CollectionEntrees gardees;
    for (const Entree& e : f.Entrees)
        if (e.Categ >= 1 && e.Categ <= 3)
            gardees.append(e);
    if (relu.Logiciel != f.Logiciel || relu.Langue != f.Langue)
        return fuzz::Difference(QStringLiteral("the header saved"), (f.Logiciel + u',' + f.Langue).toUtf8(),
                                (relu.Logiciel + u',' + relu.Langue).toUtf8());
    if (relu.Entrees.size() != gardees.size())
        return QStringLiteral("%1 entries saved, %2 read back").arg(gardees.size()).arg(relu.Entrees.size());
    for (qsizetype i = 0; i < gardees.size(); ++i)
        if (!Egales(relu.Entrees[i], gardees[i]))
            return fuzz::Difference(QStringLiteral("entry %1 saved").arg(i), OctetsFichierEntrees(f), fuzz::LireOctets(chemin));
    return {};
}
