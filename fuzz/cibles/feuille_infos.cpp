// The information sheet's layout of generated texts on printers of generated sizes: each
// line is printed at the left edge plus the indent, fits the room left (only its last
// character may pass it: the blank or mark it broke after; in a room narrower than a mark
// and a character, a line holds one character and its marks), and the lines give back
// every character of the text once, in order, apart from the "~" pairs that mark a cut
// word and the line breaks that start paragraphs.
#include "fuzz/cibles.h"

#include "output/feuille_infos.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// A printer whose characters have widths drawn from the input, that records the lines.
class Imprimante : public ImprimanteFeuille {
public:
    Imprimante(int largeur, int hauteur, std::array<int, 16> largeurs) : zone_(3, 7, largeur, hauteur), largeurs_(largeurs) {}
    bool ChoisirPolice(const QString&) override { return true; }
    void TaillePolice(double) override {}
    void Gras(bool) override {}
    void Souligne(bool) override {}
    QRect ZoneImprimable() const override { return zone_; }
    double LargeurTexte(const QString& texte) const override
    {
        double l = 0;
        for (QChar c : texte)
            l += largeurs_[c.unicode() % 16];
        return l;
    }
    double HauteurTexte(const QString&) const override { return 10; }
    void Ecrire(int32_t x, int32_t y, const QString& texte) override { lignes.append({x, y, texte}); }
    void NouvellePage() override { ++pages; }
    bool Terminer() override { return true; }

    struct Ligne {
        int32_t x, y;
        QString texte;
    };
    QList<Ligne> lignes;
    int pages = 0;

private:
    QRect zone_;
    std::array<int, 16> largeurs_;
};

// Whether the lines from `i` on, the first starting after a cut when `coupe`, give back the
// text from `p` on. A line ending with "~" before a line starting with "~" may be a cut
// word or the text's own marks: both readings are tried.
bool Rendus(const QList<Imprimante::Ligne>& lignes, qsizetype i, bool coupe, const QString& texte, qsizetype p,
            std::set<std::tuple<qsizetype, bool, qsizetype>>& vus)
{
    if (i == lignes.size())
        return !coupe && p == texte.size();
    if (!vus.insert({i, coupe, p}).second)
        return false;
    QString l = lignes[i].texte;
    if (coupe) {
        if (!l.startsWith(u'~'))
            return false;
        l.remove(0, 1);
    }
    if (texte.mid(p, l.size()) == l && Rendus(lignes, i + 1, false, texte, p + l.size(), vus))
        return true;
    const bool suiteCoupee = i + 1 < lignes.size() && lignes[i + 1].texte.startsWith(u'~');
    if (l.endsWith(u'~') && suiteCoupee) {
        const QString debut = l.chopped(1);
        return texte.mid(p, debut.size()) == debut && Rendus(lignes, i + 1, true, texte, p + debut.size(), vus);
    }
    return false;
}

} // namespace

CIBLE_FUZZ(feuille_infos)
{
    fuzz::Tirage t(octets);
    std::array<int, 16> largeurs;
    for (int& l : largeurs)
        l = int(t.Entier(0, 60));
    const int largeur = int(t.Entier(0, 3000));
    Imprimante imp(largeur, int(t.Entier(0, 400)), largeurs);
    const int32_t indent = int32_t(t.Entier(-100, 2000));
    const bool multiLignes = t.Booleen();
    const QString texte = t.Texte(300);

    Document doc;
    FeuilleInfos feuille(imp, doc, false);
    feuille.PreparerPage();
    feuille.ImprimerTexte(texte, indent, multiLignes);

    const double place = std::max<double>(0, feuille.LargeurUtile - indent);
    for (qsizetype i = 0; i < imp.lignes.size(); ++i) {
        const Imprimante::Ligne& l = imp.lignes[i];
        if (l.x != feuille.BordGauche + indent)
            return QStringLiteral("line %1 is printed at %2, not at the left edge plus the indent").arg(i + 1).arg(l.x);
        // A room narrower than a cut mark and one character cannot do better than one
        // character between its marks.
        const QString sansMarque = l.texte.startsWith(u'~') ? l.texte.mid(1) : l.texte;
        if (!l.texte.isEmpty() && imp.LargeurTexte(l.texte.chopped(1)) > place && sansMarque.size() > 2)
            return QStringLiteral("line %1 is %2 wide in a room of %3: \"%4\"")
                .arg(i + 1).arg(imp.LargeurTexte(l.texte)).arg(place).arg(l.texte);
    }

    // What the lines must give back: tabs print as blanks; with multiLignes the line
    // breaks only part the paragraphs.
    QString attendu = texte;
    attendu.replace(u'\t', u' ');
    if (multiLignes) {
        attendu.remove(u'\r');
        attendu.remove(u'\n');
    }
    std::set<std::tuple<qsizetype, bool, qsizetype>> vus;
    if (!Rendus(imp.lignes, 0, false, attendu, 0, vus))
        return QStringLiteral("the %1 lines printed do not give back the text's characters once each").arg(imp.lignes.size());
    return {};
}
