// The project defaults "Tavrin.DIP": what was read, written back, reads the same.
#include "fuzz/cibles.h"

#include "model/defauts_dip.h"

CIBLE_FUZZ(defauts_projet)
{
    InfosProjet infos;
    // A refused file passes only if the texts are still those of a default InfosProjet; an empty
    // QString means no fault was found.
    if (!LireDefautDIP(infos, fuzz::EcrireFichier(QStringLiteral("Tavrin.DIP"), octets)))
        return infos == InfosProjet() ? QString() : QStringLiteral("a refused file changed the texts");
    const QByteArray ecrit = OctetsDefautsDIP(infos);
    InfosProjet relues;
    if (!LireDefautDIP(relues, fuzz::EcrireFichier(QStringLiteral("copie.DIP"), ecrit)))
        return QStringLiteral("the defaults written back are refused");
    // On a difference, the bytes written are shown beside the bytes that the reread texts would
    // write.
    if (!(relues == infos))
        return fuzz::Difference(QStringLiteral("the defaults written back"), ecrit, OctetsDefautsDIP(relues));
    return {};
}
