/*
 * Builds the bill-of-materials text apart from any window. Shown names take the French or English
 * fields of a component's type. CalculerLargeurs sizes each column to its widest text, and
 * FormaterLigne and LigneEntete pad every field to those widths, so widths must be computed before
 * any line is formatted. TrierNomenclature writes each component's row into NumListe.
 * PositionsParLigne turns those rows back into component positions, which NomenclatureTXT walks.
 * VerifierReferences sets Marked, which FormaterLigne shows as "[X]".
 */
#include "output/nomenclature_lignes.h"

#include "language/conversions.h"
#include "model/limites.h"
#include "platform/codec.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace {

int32_t Longueur(const QString& s) { return int32_t(s.size()); }

QString Colonne(const QString& texte, int32_t largeur)
{
    // Pads to the width and then adds two separating spaces, and never cuts. For example, "R1" at
    // width 5 gets 5 spaces, while a 7-character text at width 5 gets only the 2.
    return texte + QString(std::max<int32_t>(0, largeur - Longueur(texte)) + 2, QLatin1Char(' '));
}

} // namespace

QString CategAffichee(const Composant& c, bool LangueAnglaise)
{
    if (!c.typec)
        return QString();
    return LangueAnglaise ? c.typec->Categ_Alias : c.typec->Categ;
}

QString TypeAffiche(const Composant& c, bool LangueAnglaise)
{
    if (!c.typec)
        return QString();
    return LangueAnglaise ? c.typec->ID_Alias : c.typec->ID;
}

std::array<QString, 5> LibellesFaces(const QString& MotCMS)
{
    return {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1 ") + MotCMS,
            QStringLiteral("2 ") + MotCMS};
}

QString LibelleFace(const std::array<QString, 5>& Libelles, int16_t Face)
{
    return Face >= 0 && Face <= 4 ? Libelles[size_t(Face)] : QString();
}

LargeursNomenclature CalculerLargeurs(const ListeComposantsT& Liste, const EntetesNomenclature& e, bool anglais)
{
    LargeursNomenclature l;
    // The number column is as wide as the digits of the list size: 120 components give 3.
    l.Num = Longueur(QString::number(Liste.size()));
    l.Categ = Longueur(e.Categ);
    l.Type = Longueur(e.Type);
    l.Ref = Longueur(e.Ref);
    l.Valeur = Longueur(e.Valeur);
    for (const auto& c : Liste) {
        l.Categ = std::max(l.Categ, Longueur(CategAffichee(*c, anglais)));
        l.Type = std::max(l.Type, Longueur(TypeAffiche(*c, anglais)));
        l.Ref = std::max(l.Ref, Longueur(c->Ref));
        l.Valeur = std::max(l.Valeur, Longueur(c->Valeur));
    }
    return l;
}

QString FormaterLigne(int n, const Composant& c, const LargeursNomenclature& l, bool anglais,
                      const std::array<QString, 5>& Libelles)
{
    return Colonne(c.Marked ? QStringLiteral("[X]") : QStringLiteral("[ ]"), 3) + Colonne(QString::number(n), l.Num)
        + Colonne(CategAffichee(c, anglais), l.Categ) + Colonne(TypeAffiche(c, anglais), l.Type)
        + Colonne(c.Ref, l.Ref) + Colonne(c.Valeur, l.Valeur) + LibelleFace(Libelles, c.Face);
}

QString LigneEntete(const LargeursNomenclature& l, const EntetesNomenclature& e)
{
    // The 5 leading spaces match the mark column ("[ ]" plus its 2 spaces), and the number column
    // stays blank in the header.
    return QString(5, QLatin1Char(' ')) + QString(l.Num + 2, QLatin1Char(' ')) + Colonne(e.Categ, l.Categ)
        + Colonne(e.Type, l.Type) + Colonne(e.Ref, l.Ref) + Colonne(e.Valeur, l.Valeur) + e.Face;
}

void TrierNomenclature(ListeComposantsT& Liste, int Index, bool anglais)
{
    const int n = int(Liste.size());
    // Rows and the sort's positions are 16-bit: a list longer than they can number keeps
    // the history order rather than writing through positions that wrapped.
    if (Index <= 0 || Index > 5 || n > ComposantsMax) {
        // With more than ComposantsMax components, every row past that limit gets ComposantsMax.
        // PositionsParLigne keeps the first of them there and moves the rest, in order, into the
        // free rows after it.
        for (int i = 0; i < n; ++i)
            Liste[size_t(i)]->NumListe = int16_t(std::min(i + 1, ComposantsMax));
        return;
    }
    QStringList cles;
    QList<int16_t> positions;
    cles.reserve(n);
    positions.reserve(n);
    for (int i = 0; i < n; ++i) {
        const Composant& c = *Liste[size_t(i)];
        switch (Index) {
        case 1: cles << CategAffichee(c, anglais); break;
        case 2: cles << TypeAffiche(c, anglais); break;
        case 3: cles << c.Ref; break;
        case 4: cles << c.Valeur; break;
        default: cles << QString::number(c.Face); break;
        }
        // Each key carries the 1-based position of its component through TriRapide, so the sorted
        // order can be mapped back to components.
        positions << int16_t(i + 1);
    }
    if (n > 1)
        TriRapide(cles, positions, 0, n - 1);
    for (int r = 0; r < n; ++r)
        Liste[size_t(positions[r] - 1)]->NumListe = int16_t(r + 1);
}

void VerifierReferences(ListeComposantsT& Liste)
{
    // One count per reference, then the mark: linear however long the list.
    QHash<QString, int> nombre;
    nombre.reserve(qsizetype(Liste.size()));
    for (const auto& c : Liste)
        ++nombre[c->Ref];
    for (auto& c : Liste)
        c->Marked = nombre.value(c->Ref) > 1;
}

std::vector<int> PositionsParLigne(const ListeComposantsT& Liste)
{
    const int n = int(Liste.size());
    std::vector<int> lignes(size_t(n), 0);
    std::vector<bool> pris(size_t(n), false);
    for (int i = 0; i < n; ++i) {
        const int r = Liste[size_t(i)]->NumListe;
        // The first component claiming a row keeps it. A second claim, a zero or any out-of-range
        // row is deferred.
        if (r >= 1 && r <= n && lignes[size_t(r - 1)] == 0)
            lignes[size_t(r - 1)] = i + 1;
        else
            pris[size_t(i)] = true; // a row out of range or taken: placed in the first free row
    }
    for (int i = 0; i < n; ++i)
        if (pris[size_t(i)])
            *std::find(lignes.begin(), lignes.end(), 0) = i + 1;
    return lignes;
}

QString NomenclatureTXT(const ListeComposantsT& Liste, bool anglais, const std::array<QString, 5>& Libelles)
{
    QString texte;
    const QChar tab(9);
    for (int pos : PositionsParLigne(Liste)) {
        const Composant& c = *Liste[size_t(pos - 1)];
        texte += QString::number(pos) + tab + CategAffichee(c, anglais) + tab + TypeAffiche(c, anglais) + tab + c.Ref
            + tab + c.Valeur + tab + LibelleFace(Libelles, c.Face) + QStringLiteral("\r\n");
    }
    return texte;
}
