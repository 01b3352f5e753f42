#pragma once
// What the File menu checks before it opens a print dialog, and the root name it gives
// the HTML dossier, kept apart from the windows they open so each can be tested alone.
#include "model/document.h"

#include <QString>

// The circuit counts as empty when it holds no copper text, component or track.
bool CircuitVide(const Document& doc);

// The message key ("ImprimerErreurMsg" for an empty circuit, "ImprimerErreurMsg2" when no
// printer is installed) that keeps a print dialog from opening, or an empty text when it
// may open. The circuit is looked at first, and only when CircuitRequis (the information
// sheet prints an empty circuit too).
QString ErreurImpression(const Document& doc, bool CircuitRequis, int NombreImprimantes);

// The dossier's root name for a document path: the file name without its folder and
// extension when the path is longer than 4 characters, otherwise an empty text (the
// wizard's box is then left as it was).
QString RacineDossier(const QString& NomFichierTVD);
