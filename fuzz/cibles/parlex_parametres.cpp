// Parlex's settings file "Parlex.LND": the language it names, written back, reads the same.
#include "fuzz/cibles.h"

#include "parlex/parametres_parlex.h"

CIBLE_FUZZ(parlex_parametres)
{
    // Reads the fuzzed bytes written as Parlex.LND. An empty name means no language was read, so
    // there is nothing to write back.
    const QString nom = LireParametresParlex(fuzz::EcrireFichier(QStringLiteral("Parlex.LND"), octets));
    if (nom.isEmpty())
        return {};
    if (nom.contains(QLatin1Char('/')))
        return QStringLiteral("the language file %1 keeps a folder").arg(nom);
    // copie.LND starts empty, so the second read sees only what EcrireParametresParlex writes.
    const QString copie = fuzz::EcrireFichier(QStringLiteral("copie.LND"), {});
    QString erreur;
    if (!EcrireParametresParlex(copie, nom, &erreur))
        return QStringLiteral("the name read cannot be written: %1").arg(erreur);
    // On a mismatch, Difference sets the input bytes beside the bytes written back.
    if (LireParametresParlex(copie) != nom)
        return fuzz::Difference(QStringLiteral("the settings written back"), octets, fuzz::LireOctets(copie));
    return {};
}
