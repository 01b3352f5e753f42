// Typed numbers: every conversion of a typed text gives a value within its documented range.
#include "fuzz/cibles.h"

#include "language/conversions.h"
#include "managers/recherche_gestionnaires.h"
#include "platform/codec.h"

#include <cmath>

CIBLE_FUZZ(nombres)
{
    const QString texte = platform::fromCp1252(octets);
    const double n = ValNombre(texte);
    // A NaN or an infinity fails; no range is required of ValNombre.
    if (!std::isfinite(n))
        return QStringLiteral("ValNombre gave %1").arg(n);
    const int16_t angle = ValAngle(texte);
    // Any typed angle must come back within one turn either way, -359 to 359.
    if (angle < -359 || angle > 359)
        return QStringLiteral("ValAngle gave %1").arg(angle);
    const int16_t largeur = ValLargeurPiste(texte);
    // The track width must fall within 9 to 1000, whatever the text.
    if (largeur < 9 || largeur > 1000)
        return QStringLiteral("ValLargeurPiste gave %1").arg(largeur);
    // Checked strictly inside 30,000 before rounding, so 29,999.5 rounds to 30,000.
    const int16_t entier = ValEntier(texte);
    if (entier < -30000 || entier > 30000)
        return QStringLiteral("ValEntier gave %1").arg(entier);
    const int16_t positif = ValEntierPositif(texte);
    // The positive integer must lie within 0 to 30,000, so a negative text cannot come back below
    // zero.
    if (positif < 0 || positif > 30000)
        return QStringLiteral("ValEntierPositif gave %1").arg(positif);
    // ValReel only has to be finite; its range is not checked.
    if (!std::isfinite(ValReel(texte)))
        return QStringLiteral("ValReel gave a number that is not finite");
    (void)ValeurDateTapee(texte);
    return {};
}
