#include "parlex/parametres_parlex.h"

#include "language/choix_langue.h"
#include "platform/files.h"

#include <algorithm>

const FamilleFichiers& FamilleParlex()
{
    static const FamilleFichiers f{QStringLiteral("Parlex"), {{QStringLiteral("LND"), 1}}};
    return f;
}

QString LireParametresParlex(const QString& chemin)
{
    if (!platform::fileExists(chemin))
        return {};
    LecteurEnregistrements f(chemin);
    int16_t version = 0;
    if (!LireEnteteFichier(f, FamilleParlex(), QStringLiteral("LND"), version))
        return {};
    QString nom;
    if (!f.LireTexte(nom))
        return {};
    // Only a name: the file is looked for in the program folder, wherever it was chosen.
    // "\\" and ":" may be part of the name itself (see NomWindowsSansDossier). The name comes
    // as the writer keeps it (NomEcrit), or as an older version or the Windows program wrote
    // it: the name a folder of language files holds is the one taken.
    nom = nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
    return NomRetrouve(nom, [](const QString& n) { return !CheminLangueParlex(n).isEmpty(); });
}

QString CheminLangueParlex(const QString& nom)
{
    const QString chemin = CheminFichierLangue(nom);
    return chemin.isEmpty() ? CheminFichierLangue(NomWindowsSansDossier(nom)) : chemin;
}

QString NomWindowsSansDossier(const QString& nom)
{
    return nom.mid(std::max(nom.lastIndexOf(QLatin1Char('\\')), nom.lastIndexOf(QLatin1Char(':'))) + 1);
}

bool EcrireParametresParlex(const QString& chemin, const QString& fichierLangue, QString* erreur)
{
    EcrivainEnregistrements f(chemin);
    EcrireEnteteFichier(f, FamilleParlex(), QStringLiteral("LND"), FamilleParlex().VersionCourante(QStringLiteral("LND")));
    // A name the file cannot hold as it stands is kept in a form the next start finds again.
    f.EcrireNom(fichierLangue);
    f.FinLigne();
    const bool ok = f.Terminer();
    if (!ok && erreur)
        *erreur = f.Erreur();
    return ok;
}
