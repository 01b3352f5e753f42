// The bill of materials from generated components and texts: every sort gives each
// component one row of 1..N; every line of the list holds each text whole in its column,
// padded to the column's width, so that no line outgrows the widths computed for it; the
// saved text has one line per component, in row order, its fields separated by TAB.
#include "fuzz/cibles.h"

#include "model/composant.h"
#include "output/nomenclature_lignes.h"

#include <QStringList>
#include <algorithm>
#include <memory>

namespace {

// Where a text stands in its column: the column's characters are the text, then blanks up
// to the width plus the two that part the columns.
bool Cellule(const QString& ligne, qsizetype& pos, const QString& texte, int32_t largeur)
{
    const QString attendu = texte + QString(std::max<qsizetype>(0, largeur - texte.size()) + 2, u' ');
    if (ligne.mid(pos, attendu.size()) != attendu)
        return false;
    pos += attendu.size();
    return true;
}

bool SansSeparateur(const QString& s) { return !s.contains(u'\t') && !s.contains(u'\r') && !s.contains(u'\n'); }

} // namespace

CIBLE_FUZZ(nomenclature_texte)
{
    fuzz::Tirage t(octets);
    const bool anglais = t.Booleen();
    const int index = int(t.Entier(-1, 6));
    const std::array<QString, 5> libelles = LibellesFaces(t.Texte(6));
    EntetesNomenclature e{t.Texte(10), t.Texte(10), t.Texte(10), t.Texte(10), t.Texte(10)};
    ListeComposantsT liste;
    const int n = int(t.Entier(0, 12));
    for (int i = 0; i < n; ++i) {
        auto c = std::make_shared<Composant>();
        c->typec = std::make_shared<TypeCompo>();
        c->typec->Categ = t.Texte(10);
        c->typec->ID = t.Texte(10);
        c->typec->Categ_Alias = t.Texte(10);
        c->typec->ID_Alias = t.Texte(10);
        c->Ref = t.Texte(10);
        c->Valeur = t.Texte(10);
        c->Face = int16_t(t.Entier(-1, 5));
        c->NumListe = int16_t(t.Entier(-2, 14));
        liste.push_back(c);
    }

    // Rows out of range or shared (a list never sorted) still give each component one line.
    const auto UneFoisChacun = [n](std::vector<int> positions) {
        std::sort(positions.begin(), positions.end());
        for (int i = 0; i < n; ++i)
            if (positions[size_t(i)] != i + 1)
                return false;
        return true;
    };
    if (!UneFoisChacun(PositionsParLigne(liste)))
        return QStringLiteral("the rows as drawn do not name every component once");

    TrierNomenclature(liste, index, anglais);
    std::vector<int> rangs;
    for (const auto& c : liste)
        rangs.push_back(c->NumListe);
    std::sort(rangs.begin(), rangs.end());
    for (int i = 0; i < n; ++i)
        if (rangs[size_t(i)] != i + 1)
            return QStringLiteral("sort %1 gives the rows %2 to %3 components").arg(index).arg(rangs[size_t(i)]).arg(n);
    if (!UneFoisChacun(PositionsParLigne(liste)))
        return QStringLiteral("the sorted rows do not name every component once");

    VerifierReferences(liste);
    const LargeursNomenclature l = CalculerLargeurs(liste, e, anglais);
    const QString entete = LigneEntete(l, e);
    qsizetype pos = 5 + l.Num + 2;
    if (!entete.startsWith(QString(pos, u' ')) || !Cellule(entete, pos, e.Categ, l.Categ) || !Cellule(entete, pos, e.Type, l.Type)
        || !Cellule(entete, pos, e.Ref, l.Ref) || !Cellule(entete, pos, e.Valeur, l.Valeur) || entete.mid(pos) != e.Face)
        return QStringLiteral("the header line does not hold its texts in their columns");
    for (int i = 0; i < n; ++i) {
        const Composant& c = *liste[size_t(i)];
        const QString ligne = FormaterLigne(i + 1, c, l, anglais, libelles);
        pos = 0;
        if (!Cellule(ligne, pos, c.Marked ? QStringLiteral("[X]") : QStringLiteral("[ ]"), 3)
            || !Cellule(ligne, pos, QString::number(i + 1), l.Num) || !Cellule(ligne, pos, CategAffichee(c, anglais), l.Categ)
            || !Cellule(ligne, pos, TypeAffiche(c, anglais), l.Type) || !Cellule(ligne, pos, c.Ref, l.Ref)
            || !Cellule(ligne, pos, c.Valeur, l.Valeur) || ligne.mid(pos) != LibelleFace(libelles, c.Face))
            return QStringLiteral("line %1 does not hold its texts in their columns").arg(i + 1);
        if (ligne.size() - LibelleFace(libelles, c.Face).size() != entete.size() - e.Face.size())
            return QStringLiteral("line %1 is not as wide as the header").arg(i + 1);
    }

    // The saved text: its fields can be told apart when no text holds a TAB or a line break.
    const QString txt = NomenclatureTXT(liste, anglais, libelles);
    if (!txt.isEmpty() && !txt.endsWith(QLatin1String("\r\n")))
        return QStringLiteral("the saved text does not end with its line end");
    bool separable = SansSeparateur(libelles[3]);
    for (const auto& c : liste)
        separable = separable && SansSeparateur(CategAffichee(*c, anglais)) && SansSeparateur(TypeAffiche(*c, anglais))
            && SansSeparateur(c->Ref) && SansSeparateur(c->Valeur);
    if (!separable)
        return {};
    const QStringList lignes = txt.isEmpty() ? QStringList() : txt.chopped(2).split(QStringLiteral("\r\n"));
    if (lignes.size() != n)
        return QStringLiteral("the saved text has %1 lines for %2 components").arg(lignes.size()).arg(n);
    const std::vector<int> ordre = PositionsParLigne(liste);
    for (int r = 0; r < n; ++r) {
        const Composant& c = *liste[size_t(ordre[size_t(r)] - 1)];
        const QStringList attendus = {QString::number(ordre[size_t(r)]), CategAffichee(c, anglais), TypeAffiche(c, anglais),
                                      c.Ref, c.Valeur, LibelleFace(libelles, c.Face)};
        if (lignes[r].split(u'\t') != attendus)
            return QStringLiteral("line %1 of the saved text is not its component's fields").arg(r + 1);
    }
    return {};
}
