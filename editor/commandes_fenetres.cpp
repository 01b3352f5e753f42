/*
 * Decides whether a print dialog may open: an empty circuit blocks it only when a circuit is
 * required, and having no printer blocks it either way.
 */
#include "editor/commandes_fenetres.h"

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
