/*
 * Edits a CollectionEntrees as a whole, in place. Anonymous helpers build comparison keys from an
 * entry's fields. The exported functions use these keys to drop or import the entries of windows,
 * import the entries the list lacks, reorder the list by keys the caller computes, and mark
 * duplicates. Imported entries are copies taken from the other list, with Selected cleared.
 */
#include "parlex/operations_entrees.h"

#include "language/conversions.h"

#include <QHash>

namespace {

// This is the identity MarquerDoublons compares: kind, window, control and property, plus the
// index for kind 2 only; the text is left out. QChar(0) between fields keeps "ab"+"c" apart from
// "a"+"bc".
QString identite(const Entree& e)
{
    return QString::number(e.Categ) + QChar(0) + e.Feuille + QChar(0) + e.Controle + QChar(0) + e.Propriete +
           QChar(0) + (e.Categ == 2 ? QString::number(e.Index) : QString());
}

// What the import of missing entries compares: the window or section does not count.
QString identiteSansFeuille(const Entree& e)
{
    switch (e.Categ) {
    case 1: return QStringLiteral("1") + QChar(0) + e.Controle + QChar(0) + e.Propriete;
    case 2: return QStringLiteral("2") + QChar(0) + e.Controle + QChar(0) + e.Propriete + QChar(0) + QString::number(e.Index);
    case 3: return QStringLiteral("3") + QChar(0) + e.Propriete;
    default: return QString::number(e.Categ);
    }
}

// Pads s with spaces to largeur characters and keeps a longer text whole. Example: ("Fen", 6)
// gives "Fen   ".
QString complete(const QString& s, int largeur)
{
    return s + QString(std::max(0, largeur - int(s.size())), QLatin1Char(' '));
}

// An imported copy never arrives marked.
Entree nouvelle(const Entree& e)
{
    Entree n = e;
    n.Selected = false;
    return n;
}

} // namespace

QStringList FeuillesDistinctes(const CollectionEntrees& entrees)
{
    QStringList out;
    QSet<QString> vues;
    for (const Entree& e : entrees) {
        if (vues.contains(e.Feuille))
            continue;
        vues.insert(e.Feuille);
        out.append(e.Feuille);
    }
    return out;
}

int RetirerFeuilles(CollectionEntrees& entrees, const QSet<QString>& feuilles)
{
    return int(entrees.removeIf([&](const Entree& e) { return feuilles.contains(e.Feuille); }));
}

// With Ecraser false, the list's own entries of those windows stay, and the imported ones are
// appended beside them.
int ImporterFeuilles(CollectionEntrees& entrees, const CollectionEntrees& autres, const QSet<QString>& feuilles,
                     bool Ecraser)
{
    if (Ecraser)
        RetirerFeuilles(entrees, feuilles);
    int n = 0;
    for (const Entree& e : autres) {
        if (feuilles.contains(e.Feuille)) {
            entrees.append(nouvelle(e));
            ++n;
        }
    }
    return n;
}

// Each appended key also goes into presentes, so two entries of autres with the same key bring in
// only the first.
int ImporterManquantes(CollectionEntrees& entrees, const CollectionEntrees& autres)
{
    QSet<QString> presentes;
    for (const Entree& e : entrees)
        presentes.insert(identiteSansFeuille(e));
    int n = 0;
    for (const Entree& e : autres) {
        const QString cle = identiteSansFeuille(e);
        if (presentes.contains(cle))
            continue;
        presentes.insert(cle);
        entrees.append(nouvelle(e));
        ++n;
    }
    return n;
}

QString CleTriFenetre(const Entree& e) { return e.Feuille; }

QString CleTriComplete(const Entree& e, const GrilleEntrees& g)
{
    return complete(e.Feuille, g.LargeurFenetre) + QString::number(e.Categ) +
           complete(g.TexteControle(e), g.LargeurControle) + complete(e.Propriete, g.LargeurPropriete);
}

// Only keys and positions are sorted. TriRapide reorders a copy of the keys together with the
// int16_t positions, and the entries are then moved once into their new order. Example: keys
// {"b","a","c"} give positions {1,0,2}. A key list of the wrong size is refused like an over-long
// list.
bool TrierEntrees(CollectionEntrees& entrees, const QStringList& cles)
{
    const int n = int(entrees.size());
    if (n > kEntreesTriablesMax || cles.size() != n)
        return false;
    if (n < 2)
        return true;
    QStringList k = cles;
    QList<int16_t> positions(n);
    for (int i = 0; i < n; ++i)
        positions[i] = int16_t(i);
    TriRapide(k, positions, 0, n - 1);
    CollectionEntrees triees;
    triees.reserve(n);
    for (int16_t p : positions)
        triees.append(std::move(entrees[p]));
    entrees = std::move(triees);
    return true;
}

// The first pass counts each identity. The second marks every entry whose identity occurs more
// than once, so every member of a group is marked, the first one included.
void MarquerDoublons(CollectionEntrees& entrees)
{
    QHash<QString, int> compte;
    for (const Entree& e : entrees)
        ++compte[identite(e)];
    for (Entree& e : entrees)
        e.Selected = compte.value(identite(e)) > 1;
}
