#include "output/bibliotheques_utilisees.h"

#include "language/conversions.h"
#include "language/enregistrements.h"
#include "model/bibliotheque_tvt.h"
#include "model/document.h"
#include "platform/files.h"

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

QStringList BibliothequesUtilisees(const Document& doc, const QString& dossierProgramme,
                                   const std::vector<NomFichierTVT>& ouvertes,
                                   const std::function<void(int Pourcent)>& Apres)
{
    QStringList liste;
    const QStringList candidates = platform::listFiles(dossierProgramme, QStringLiteral("*.tvt"));
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QString& nom = candidates[i];
        if (BibliothequeUtilisee(dossierProgramme + QLatin1Char('/') + nom, doc))
            liste << ExtraireNomFichier(nom, true);
        if (Apres)
            Apres(int((i + 1) * 100 / candidates.size()));
    }
    for (const NomFichierTVT& b : ouvertes) {
        if (BibliothequeUtilisee(b.Path, doc))
            liste << b.Path;
        if (Apres)
            Apres(-1);
    }
    return liste;
}
