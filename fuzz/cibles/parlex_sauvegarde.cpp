// Parlex's save of generated entries: either the file's bytes read back to the same header
// and the same entries (those of kinds 1 to 3, in order, with what their kind stores), or
// the save is refused with its reason and the file already there is left as it was.
#include "fuzz/cibles.h"

#include "parlex/fichier_lng.h"

#include <QStringList>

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

    // A refused save must say why and leave the file there as it was.
    QString erreur;
    if (!ProblemeEcriture(f).isEmpty()) {
        static const QByteArray ancien = QByteArrayLiteral("\"Parlex\",\"ancien\"\r\n");
        const QString chemin = fuzz::EcrireFichier(QStringLiteral("sauvegarde.LNT"), ancien);
        if (EcrireFichierEntrees(chemin, f, false, &erreur))
            return QStringLiteral("the save writes entries it finds a problem with");
        if (erreur.isEmpty())
            return QStringLiteral("the save is refused without a reason");
        if (fuzz::LireOctets(chemin) != ancien)
            return QStringLiteral("a refused save changed the file");
        return {};
    }
    // An accepted save writes these bytes; they are read back as the file would be.
    FichierEntrees relu;
    if (!AnalyserEntrees(OctetsFichierEntrees(f), relu, &erreur))
        return QStringLiteral("the saved file is refused: %1").arg(erreur);
    // What the layout stores of each kind: a message has no control, only an array element
    // an index.
    CollectionEntrees gardees;
    for (Entree e : f.Entrees) {
        if (e.Categ < 1 || e.Categ > 3)
            continue;
        if (e.Categ == 3)
            e.Controle.clear();
        if (e.Categ != 2)
            e.Index = 0;
        gardees.append(e);
    }
    if (relu.Logiciel != f.Logiciel || relu.Langue != f.Langue)
        return fuzz::Difference(QStringLiteral("the header saved"), (f.Logiciel + u',' + f.Langue).toUtf8(),
                                (relu.Logiciel + u',' + relu.Langue).toUtf8());
    if (relu.Entrees.size() != gardees.size())
        return QStringLiteral("%1 entries saved, %2 read back").arg(gardees.size()).arg(relu.Entrees.size());
    const auto Montrer = [](const Entree& e) {
        return QString::fromLatin1(QStringList{QString::number(e.Categ), e.Feuille, e.Controle, QString::number(e.Index),
                                               e.Propriete, e.Valeur}
                                       .join(u'|')
                                       .toUtf8()
                                       .toPercentEncoding("|"));
    };
    for (qsizetype i = 0; i < gardees.size(); ++i)
        if (!EntreesEgales(relu.Entrees[i], gardees[i]))
            return QStringLiteral("entry %1 saved as [%2] reads back as [%3]").arg(i).arg(Montrer(gardees[i]), Montrer(relu.Entrees[i]));
    return {};
}
