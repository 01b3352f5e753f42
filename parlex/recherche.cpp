/*
 * Text search and case-keeping replacement for the entries' texts. Positions are counted from 1,
 * with 0 meaning not found; Occurrence converts them to and from QString's 0-based indexes.
 */
#include "parlex/recherche.h"

namespace {

const QString kSeparateurs = QStringLiteral(" <>,;.:!'([-|_\\)]={}+*/#\"\t\r\n");

} // namespace

bool EstSeparateur(QChar c) { return kSeparateurs.contains(c); }

bool Eligible(const Entree& e, const OptionsRecherche& o) { return (o.Ctrl && e.Categ < 3) || (o.Msg && e.Categ == 3); }

bool ValeurEgale(const QString& V, const QString& S, const OptionsRecherche& o)
{
    return o.Casse ? V == S : V.toUpper() == S.toUpper();
}

// An empty S, or a start outside 1..V.size(), gives 0. A failed indexOf returns -1, which plus one
// also gives 0.
int Occurrence(const QString& V, const QString& S, int debut, const OptionsRecherche& o)
{
    if (S.isEmpty() || debut < 1 || debut > V.size())
        return 0;
    return int(V.indexOf(S, debut - 1, o.Casse ? Qt::CaseSensitive : Qt::CaseInsensitive)) + 1;
}

// V[p - 2] is the character before the match and V[fin] the one after it, both as 0-based indexes.
bool MotEntier(const QString& V, int p, int longueur)
{
    if (p > 1 && !EstSeparateur(V[p - 2]))
        return false;
    const int fin = p + longueur - 1;
    return fin >= V.size() || EstSeparateur(V[fin]);
}

int TrouverDansTexte(const QString& V, const QString& S, int debut, const OptionsRecherche& o)
{
    const int p = Occurrence(V, S, debut, o);
    if (p == 0 || !o.Mot || MotEntier(V, p, int(S.size())))
        return p;
    return 0;
}

QString Capitalise(const QString& s)
{
    if (s.isEmpty())
        return s;
    QString c = s.toLower();
    c[0] = s.toUpper()[0];
    return c;
}

// Example: with S "chat" and R "chien", T "CHAT" gives "CHIEN", "Chat" gives "Chien", and a mixed
// "cHat" gives R unchanged.
QString RemplacementCasse(const QString& T, const QString& S, const QString& R, bool Reproduire)
{
    if (!Reproduire)
        return R;
    if (T == S.toLower())
        return R.toLower();
    if (T == S.toUpper())
        return R.toUpper();
    if (T == Capitalise(S))
        return Capitalise(R);
    return R;
}
