#pragma once
// The font lists of the windows: the installed families, with the names documents made on
// other systems use ("Arial", "Times New Roman", "Courier New") added where a family of the
// same metrics stands in for them (fontconfig answers the name with it), and the entry a
// list chooses first.
#include <QStringList>

// The installed families plus those names, in name order, letter case aside.
QStringList PolicesProposees(const QStringList& Familles);
// The entry a list selects when it is filled: "Arial" when listed, else the second entry
// (the first of a one-entry list, -1 for an empty one).
int PoliceParDefaut(const QStringList& Polices);
