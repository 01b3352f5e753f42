// The dossier settings block of documents: what was read, written back, reads the same.
#include "fuzz/cibles.h"

#include "language/enregistrements.h"
#include "model/html_data.h"

CIBLE_FUZZ(dossier)
{
    LecteurEnregistrements f(octets, QStringLiteral("essai"));
    Html_Data lu;
    // A refusal passes only when the reader reports an error; a refusal without one is a fault.
    if (!lu.LireFichier(f))
        return f.EnErreur() ? QString() : QStringLiteral("the block was refused without an error");
    EcrivainEnregistrements w;
    lu.SauverFichier(w);
    if (w.EnErreur())
        return QStringLiteral("the block read cannot be written: %1").arg(w.Erreur());
    LecteurEnregistrements relu(w.Octets(), QStringLiteral("relu"));
    Html_Data encore;
    if (!encore.LireFichier(relu))
        return QStringLiteral("the block written back does not read: %1").arg(relu.Erreur());
    // The blocks are compared as read, not as bytes, so written bytes that differ from the input
    // still pass if they read the same.
    if (!(encore == lu))
        return QStringLiteral("the block written back reads differently");
    return {};
}
