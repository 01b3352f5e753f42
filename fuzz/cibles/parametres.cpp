// The settings file "Tavrin.LND": every value read lies within its range, and settings
// read, written back, read again to the same values.
#include "fuzz/cibles.h"

#include "editor/parametres_lnd.h"

CIBLE_FUZZ(parametres)
{
    const LectureLND lu = LireParametresLND(fuzz::EcrireFichier(QStringLiteral("Tavrin.LND"), octets));
    // A refused file must leave the settings equal to a default ParametresLND().
    if (lu.Etat != EtatLectureLND::Lu)
        return lu.Parametres == ParametresLND() ? QString() : QStringLiteral("a refused file gave settings");
    ParametresLND valides = lu.Parametres;
    // The check runs on the copy valides, so the settings written below are exactly those read; a
    // non-empty result means a value outside its range.
    if (!ValiderParametres(valides).isEmpty())
        return QStringLiteral("a value read lies outside its range");
    // The copy's path is written with no bytes first; EcrireParametresLND then fills it.
    const QString copie = fuzz::EcrireFichier(QStringLiteral("copie.LND"), {});
    QString erreur;
    if (!EcrireParametresLND(copie, lu.Parametres, &erreur))
        return QStringLiteral("the settings read cannot be written: %1").arg(erreur);
    const LectureLND relu = LireParametresLND(copie);
    // Settings that were read must read back as Lu with no correction at all.
    if (relu.Etat != EtatLectureLND::Lu || !relu.Corrections.isEmpty())
        return QStringLiteral("the settings written back are refused or corrected: %1").arg(relu.Erreur);
    // A mismatch is reported as the input bytes against the bytes written back.
    if (!(relu.Parametres == lu.Parametres))
        return fuzz::Difference(QStringLiteral("the settings written back"), octets, fuzz::LireOctets(copie));
    return {};
}
