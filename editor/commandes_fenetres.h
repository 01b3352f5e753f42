#pragma once
// What the File menu checks before it opens a print dialog, kept apart from the windows
// it opens so that it can be tested alone.
#include "model/document.h"

#include <QString>

// The circuit counts as empty when it holds no copper text, component or track.
bool CircuitVide(const Document& doc);

// The message key ("ImprimerErreurMsg" for an empty circuit, "ImprimerErreurMsg2" when no
// printer is installed) that keeps a print dialog from opening, or an empty text when it
// may open. The circuit is looked at first, and only when CircuitRequis (the information
// sheet prints an empty circuit too).
QString ErreurImpression(const Document& doc, bool CircuitRequis, int NombreImprimantes);
