#include "editor/commandes_fenetres.h"

#include "platform/files.h"

bool CircuitVide(const Document& doc)
{
    return doc.ListeTextesCuivre.empty() && doc.ListeComposants.empty() && doc.ListePistes.empty();
}

QString ErreurImpression(const Document& doc, bool CircuitRequis, int NombreImprimantes)
{
    if (CircuitRequis && CircuitVide(doc))
        return QStringLiteral("ImprimerErreurMsg");
    if (NombreImprimantes <= 0)
        return QStringLiteral("ImprimerErreurMsg2");
    return QString();
}

QString RacineDossier(const QString& NomFichierTVD)
{
    if (NomFichierTVD.size() <= 4)
        return QString();
    return platform::baseNamePart(NomFichierTVD);
}
