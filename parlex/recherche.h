#pragma once
// Finding a text in the entries' texts, and the case-adapted replacement.
#include "parlex/entree.h"

#include <QString>

struct OptionsRecherche {
    bool Casse = false;   // letter case counts
    bool Mot = true;      // whole words only
    bool Entiere = false; // the whole text must equal the search text
    bool Ctrl = true;     // entries of kinds 1 and 2
    bool Msg = true;      // messages
};

// True for the 28 characters that end a word.
bool EstSeparateur(QChar c);
// Whether the options let the entry take part.
bool Eligible(const Entree& e, const OptionsRecherche& o);
// The whole text equals S (letter case by the options).
bool ValeurEgale(const QString& V, const QString& S, const OptionsRecherche& o);
// The first occurrence of S in V at or after debut (from 1), or 0.
int Occurrence(const QString& V, const QString& S, int debut, const OptionsRecherche& o);
// The occurrence at p (from 1) stands between separators or the ends of the text.
bool MotEntier(const QString& V, int p, int longueur);
// The match of a search from debut: the first occurrence, when it is a whole word or whole
// words do not matter; otherwise 0 (later occurrences of the entry are not looked at).
int TrouverDansTexte(const QString& V, const QString& S, int debut, const OptionsRecherche& o);

// The replacement for a found text T: with Reproduire, R takes the case of T when T is S
// in lower case, in capitals or capitalised; otherwise R as typed.
QString RemplacementCasse(const QString& T, const QString& S, const QString& R, bool Reproduire);
// The lower-case text with its first character in capitals.
QString Capitalise(const QString& s);
