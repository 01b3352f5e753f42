#pragma once
// An entry's text in the multi-line text box. The box knows only one kind of line break, so
// each keystroke is merged back into the stored text: what the user did not touch keeps its
// own characters and line breaks (CR LF, CR or LF), and a new line break is CR LF, as in the
// files.
#include <QString>

// The text as the box shows it: every CR LF, CR and LF as one "\n".
QString TexteAffichable(const QString& valeur);

// The stored text after an edit of the box: ancienneValeur is what was stored,
// ancienAffiche what the box held before the edit, nouvelAffiche what it holds now.
QString FusionnerTexte(const QString& ancienneValeur, const QString& ancienAffiche, const QString& nouvelAffiche);

// Where a position (from 0) of the stored text stands in the shown text, and back: a CR LF
// is two characters stored and one shown.
int PositionAffichee(const QString& valeur, int positionValeur);
int PositionValeur(const QString& valeur, int positionAffichee);
