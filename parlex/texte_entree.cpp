#include "parlex/texte_entree.h"

#include <QList>
#include <algorithm>

QString TexteAffichable(const QString& valeur)
{
    QString t = valeur;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString FusionnerTexte(const QString& ancienneValeur, const QString& ancienAffiche, const QString& nouvelAffiche)
{
    const auto nouvellesLignes = [](QString t) { return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); };
    const QString& V = ancienneValeur;
    // Where each character of the shown text starts in the stored text.
    QList<int> pos;
    pos.reserve(V.size() + 1);
    for (int i = 0; i < V.size();) {
        pos.append(i);
        i += (V[i] == QLatin1Char('\r') && i + 1 < V.size() && V[i + 1] == QLatin1Char('\n')) ? 2 : 1;
    }
    pos.append(int(V.size()));
    const int nAncien = int(ancienAffiche.size());
    const int nNouveau = int(nouvelAffiche.size());
    // The box may show a few characters otherwise (a no-break space as a blank), but never
    // merges or splits any: without a character for each, the whole text is taken as typed.
    if (pos.size() != nAncien + 1)
        return nouvellesLignes(nouvelAffiche);
    int p = 0;
    const int m = std::min(nAncien, nNouveau);
    while (p < m && ancienAffiche[p] == nouvelAffiche[p])
        ++p;
    int s = 0;
    while (s < m - p && ancienAffiche[nAncien - 1 - s] == nouvelAffiche[nNouveau - 1 - s])
        ++s;
    return V.left(pos[p]) + nouvellesLignes(nouvelAffiche.mid(p, nNouveau - s - p)) + V.mid(pos[nAncien - s]);
}

int PositionAffichee(const QString& valeur, int positionValeur)
{
    return int(TexteAffichable(valeur.left(std::max(0, positionValeur))).size());
}

int PositionValeur(const QString& valeur, int positionAffichee)
{
    int i = 0;
    for (int k = 0; k < positionAffichee && i < valeur.size(); ++k)
        i += (valeur[i] == QLatin1Char('\r') && i + 1 < valeur.size() && valeur[i + 1] == QLatin1Char('\n')) ? 2 : 1;
    return i;
}
