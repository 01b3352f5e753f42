// The document manager's reader: it never crashes, and finds the project texts File Open
// reads in every document of versions 1 to 3 File Open accepts.
#include "fuzz/cibles.h"

#include "managers/recherche_gestionnaires.h"

CIBLE_FUZZ(gestionnaire_documents)
{
    const QString chemin = fuzz::EcrireFichier(QStringLiteral("essai.tvd"), octets);
    const std::optional<TypeLigne> ligne = ExaminerDocument(chemin, CriteresDocuments());
    Document doc;
    int16_t version = -1;
    if (!fuzz::LireDocument(chemin, doc, version) || version < 1 || version > 3)
        return {};
    if (!ligne)
        return QStringLiteral("File Open reads the document, the document manager passes it over");
    const InfosProjet& i = doc.InfosProjet;
    if (ligne->Organisation != i.Organisation || ligne->Auteur != i.Auteur || ligne->Projet != i.Projet ||
        ligne->Carte != i.Carte || ligne->DateInterne != i.Datee)
        return QStringLiteral("the document manager reads other project texts than File Open");
    CriteresDocuments criteres;
    criteres.Projet = CritereTexte{true, i.Projet, true};
    criteres.Carte = CritereTexte{true, i.Carte, false};
    if (!ExaminerDocument(chemin, criteres))
        return QStringLiteral("the document is not found by its own project and board");
    return {};
}
