#pragma once
// Commands on the whole entry list: removing and importing windows, importing the entries
// the list lacks, sorting, and marking duplicates.
#include "parlex/entree.h"
#include "parlex/grille_entrees.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The distinct window (or section) names of the entries, in order of first appearance.
QStringList FeuillesDistinctes(const CollectionEntrees& entrees);

// Removes every entry of the named windows (exact names); returns how many went.
int RetirerFeuilles(CollectionEntrees& entrees, const QSet<QString>& feuilles);

// Appends the entries of the named windows taken from another file, after removing the
// list's own entries of those windows when Ecraser is set. Returns how many were appended.
int ImporterFeuilles(CollectionEntrees& entrees, const CollectionEntrees& autres, const QSet<QString>& feuilles,
                     bool Ecraser);

// Appends each entry of another file whose identity the list lacks: kind and control and
// property (and index for kind 2), or kind and key for a message, whatever the window or
// section. Returns how many were appended.
int ImporterManquantes(CollectionEntrees& entrees, const CollectionEntrees& autres);

// The keys of the two sorts: the window alone, or window, kind, control text and property,
// each padded to its column's width.
QString CleTriFenetre(const Entree& e);
QString CleTriComplete(const Entree& e, const GrilleEntrees& g);
// The longest list the sorts take: they number the entries on 16 bits.
constexpr int kEntreesTriablesMax = 32767;
// Sorts the entries by their keys with the shared quicksort. False (nothing moves) when the
// list is longer than kEntreesTriablesMax.
bool TrierEntrees(CollectionEntrees& entrees, const QStringList& cles);

// Marks every entry that has a twin of the same identity (text left aside); clears the
// others' marks.
void MarquerDoublons(CollectionEntrees& entrees);
