#include "output/bibliotheques_utilisees.h"

#include "language/conversions.h"
#include "language/enregistrements.h"
#include "model/bibliotheque_tvt.h"
#include "model/document.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace {

bool TypeUtilise(const ListeTypesT& types, const Document& doc)
{
    for (const auto& t : types)
        for (const auto& c : doc.ListeComposants)
            if (c && c->typec && ChainesEgales(c->typec->ID, t->ID) && ChainesEgales(c->typec->Categ, t->Categ))
                return true;
    return false;
}

bool BibliothequeUtilisee(const QString& chemin, const Document& doc)
{
    if (!platform::fileExists(chemin))
        return false;
    ListeTypesT types;
    LireFichierTVT(chemin, types, true, true);
    return TypeUtilise(types, doc);
}

} // namespace

QStringList BibliothequesUtilisees(const Document& doc, const QStringList& dossiers,
                                   const std::vector<NomFichierTVT>& ouvertes,
                                   const std::function<void(int Pourcent)>& Apres)
{
    QStringList liste;
    // A library reached twice (the settings folder's, opened by the user too) is one row.
    const auto ajouter = [&liste](const QString& entree) {
        if (!liste.contains(entree))
            liste << entree;
    };
    std::vector<QStringList> candidates;
    qsizetype total = 0;
    for (const QString& dossier : dossiers) {
        candidates.push_back(platform::listFiles(dossier, QStringLiteral("*.tvt")));
        total += candidates.back().size();
    }
    qsizetype lus = 0;
    QStringList nomsListes;
    for (size_t d = 0; d < candidates.size(); ++d) {
        for (const QString& nom : candidates[d]) {
            const QString chemin = platform::joinPath(dossiers[qsizetype(d)], nom);
            // The program folder's by name; a user's own folder's by path, where it is found.
            // A name already listed from an earlier folder is not listed again: the dossier
            // offers each library under its file name.
            if (!nomsListes.contains(nom) && BibliothequeUtilisee(chemin, doc)) {
                nomsListes << nom;
                ajouter(d == 0 ? ExtraireNomFichier(nom, true) : chemin);
            }
            ++lus;
            if (Apres)
                Apres(int(lus * 100 / total));
        }
    }
    for (const NomFichierTVT& b : ouvertes) {
        if (BibliothequeUtilisee(b.Path, doc))
            ajouter(b.Path);
        if (Apres)
            Apres(-1);
    }
    return liste;
}
