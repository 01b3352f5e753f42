/*
 * Formats the entry list's lines as fixed-width columns of characters. Column widths are kept in
 * GrilleEntrees and only grow, through elargir, as header texts and entries are measured by
 * CalculerLargeurs or LigneEntree. The value column's room is what the list width leaves after the
 * three columns, the mark and the gaps. Each line is the mark, two blanks, three padded columns
 * and the value shortened by AjouterAbrege.
 */
#include "parlex/grille_entrees.h"

#include "language/arrondi.h"

#include <algorithm>

namespace {

// Capped at 32767 so every width fits int16_t.
int16_t longueur(const QString& s) { return int16_t(std::min<qsizetype>(s.size(), 32767)); }

bool elargir(int16_t& largeur, const QString& texte)
{
    if (longueur(texte) <= largeur)
        return false;
    largeur = longueur(texte);
    return true;
}

// Appends a column: the text, then blanks up to the width and two more.
void colonne(QString& ligne, const QString& texte, int16_t largeur)
{
    ligne += texte;
    // A text longer than the width gets fewer blanks, and none once it is two or more characters
    // past it.
    ligne.resize(ligne.size() + std::max(0, int(largeur) - int(texte.size()) + 2), QLatin1Char(' '));
}

const QString kMarque = QStringLiteral("*");
const QString kSansMarque = QString(kMarque.size(), QLatin1Char(' '));
const QString kSuiteLignes = QStringLiteral(" [... ...]");
const QString kSuite = QStringLiteral(" [...]");

} // namespace

// Appends the text as the value column shows it (see AbregerTexte).
void GrilleEntrees::AjouterAbrege(QString& ligne, const QString& Texte) const
{
    const int W = LargeurValeur;
    const int cr = int(Texte.indexOf(QLatin1Char('\r')));
    const int lf = int(Texte.indexOf(QLatin1Char('\n')));
    if (cr < 0 && lf < 0) {
        // Cutting only pays past W+9, since the cut form is W+3 characters plus the 6 of " [...]".
        // With W=10 a 19-character text shows whole, and a 20-character one shows 13 characters
        // and " [...]".
        if (Texte.size() <= W + 9) {
            ligne += Texte;
            return;
        }
        ligne += QStringView(Texte).left(W + 3);
        ligne += kSuite;
        return;
    }
    // p is one past the first break, capped at W, so the first line shows at most W-1 characters:
    // "Oui\r\nNon" gives "Oui [... ...]".
    int p = (cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf)) + 1;
    if (p > W)
        p = W;
    ligne += QStringView(Texte).left(p - 1);
    ligne += kSuiteLignes;
}

QString GrilleEntrees::AbregerTexte(const QString& Texte) const
{
    QString r;
    AjouterAbrege(r, Texte);
    return r;
}

QString GrilleEntrees::TexteControle(const Entree& E) const
{
    switch (E.Categ) {
    case 1: return E.Controle;
    case 2: return E.Controle + QLatin1Char('(') + QString::number(E.Index) + QLatin1Char(')');
    case 3: return LibelleMessage;
    default: return {};
    }
}

QString GrilleEntrees::Ligne(const QString& marque, const QString& f, const QString& c, const QString& p,
                             const QString& v) const
{
    // Built in one string: the list's refill makes a line for every entry.
    QString r;
    r.reserve(marque.size() + 2 + std::max<qsizetype>(f.size(), LargeurFenetre) +
              std::max<qsizetype>(c.size(), LargeurControle) + std::max<qsizetype>(p.size(), LargeurPropriete) + 6 +
              std::min<qsizetype>(v.size(), LargeurValeur + 9) + kSuiteLignes.size());
    r += marque;
    r += QLatin1String("  ");
    colonne(r, f, LargeurFenetre);
    colonne(r, c, LargeurControle);
    colonne(r, p, LargeurPropriete);
    AjouterAbrege(r, v);
    return r;
}

QString GrilleEntrees::LigneEntree(const Entree& E, bool& Elargi)
{
    const QString c = TexteControle(E);
    // LargeurValeur is left as it was; Elargi tells that lines built before no longer line up.
    Elargi = false;
    Elargi |= elargir(LargeurFenetre, E.Feuille);
    Elargi |= elargir(LargeurControle, c);
    Elargi |= elargir(LargeurPropriete, E.Propriete);
    return Ligne(E.Selected ? kMarque : kSansMarque, E.Feuille, c, E.Propriete,
                 E.Valeur);
}

QString GrilleEntrees::LigneEntete() const
{
    return Ligne(kSansMarque, EnteteFenetre, EnteteControle, EntetePropriete,
                 EnteteValeur);
}

bool GrilleEntrees::ElargirAuxEntetes()
{
    // Separate statements so all three columns grow; an || chain would stop at the first that did.
    bool a = elargir(LargeurFenetre, EnteteFenetre);
    bool b = elargir(LargeurControle, EnteteControle);
    bool c = elargir(LargeurPropriete, EntetePropriete);
    return a || b || c;
}

bool GrilleEntrees::CalculerLargeurs(const CollectionEntrees& entrees)
{
    bool grew = ElargirAuxEntetes();
    for (const Entree& e : entrees) {
        grew |= elargir(LargeurFenetre, e.Feuille);
        grew |= elargir(LargeurControle, TexteControle(e));
        grew |= elargir(LargeurPropriete, e.Propriete);
    }
    if (grew)
        CalculerLargeurValeur();
    return grew;
}

void GrilleEntrees::CalculerLargeurValeur()
{
    // Takes off the mark, its 2 blanks and the 6 column gaps (8), the " [... ...]" suffix (10) and
    // 4: a list of 100 with widths 10, 12 and 15 leaves 40.
    const int w = int(LargeurListe) - LargeurFenetre - LargeurControle - LargeurPropriete - int(kMarque.size()) - 8 -
                  int(kSuiteLignes.size()) - 4;
    LargeurValeur = int16_t(std::clamp(w, 10, 32767));
}

void GrilleEntrees::MesurerLargeurListe(double largeurListe, double largeurTrenteChiffres)
{
    const double mesure = ArrondiPair(largeurTrenteChiffres);
    // A list 600 across with 30 digits 180 wide gives 100 characters; a measure of 0 or less gives
    // 0, and the value column then falls to its minimum of 10.
    LargeurListe = mesure > 0 ? ArrondiI16(30.0 * largeurListe / mesure) : 0;
}
