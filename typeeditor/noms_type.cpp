/*
 * Decides which of a type's four names a command reads or writes, according to ModeNoms. It also
 * provides the name tests and collection helpers the editor uses with it. Bilingual mode works on
 * both pairs. A single-language mode works on the shown pair, and DonnerNoms copies that pair into
 * both languages, so the type's two pairs end up identical. Text comparisons go through
 * ChainesEgales.
 */
#include "typeeditor/noms_type.h"

#include "language/conversions.h"

// The bilingual flag wins over the language: Bilingue is returned whatever LangueAnglaise says.
ModeNoms ModeDesNoms(bool Bilingue, bool LangueAnglaise)
{
    if (Bilingue)
        return ModeNoms::Bilingue;
    return LangueAnglaise ? ModeNoms::Anglais : ModeNoms::Francais;
}

bool NomManquant(const NomsType& n, ModeNoms m)
{
    // French names "R" with an empty category count as missing in French and in bilingual mode,
    // but not in English mode.
    const bool fr = n.ID.isEmpty() || n.Categ.isEmpty();
    const bool en = n.ID_Alias.isEmpty() || n.Categ_Alias.isEmpty();
    switch (m) {
    case ModeNoms::Bilingue: return fr || en;
    case ModeNoms::Anglais: return en;
    case ModeNoms::Francais: break;
    }
    return fr;
}

bool MemesNoms(const TypeCompo& t, const NomsType& n, ModeNoms m)
{
    const bool fr = ChainesEgales(t.ID, n.ID) && ChainesEgales(t.Categ, n.Categ);
    const bool en = ChainesEgales(t.ID_Alias, n.ID_Alias) && ChainesEgales(t.Categ_Alias, n.Categ_Alias);
    switch (m) {
    // In bilingual mode a match in either language is enough: the same French pair with different
    // English names still counts as the same names.
    case ModeNoms::Bilingue: return fr || en;
    case ModeNoms::Anglais: return en;
    case ModeNoms::Francais: break;
    }
    return fr;
}

const TypeCompo* TypeDeMemesNoms(const ListeTypesT& Bibliotheque, const NomsType& n, ModeNoms m,
                                 const TypeCompo* Excepte)
{
    // The first match in library order is returned; Excepte lets the type being edited avoid
    // matching itself.
    for (const auto& t : Bibliotheque)
        if (t.get() != Excepte && MemesNoms(*t, n, m))
            return t.get();
    return nullptr;
}

void DonnerNoms(TypeCompo& t, const NomsType& n, ModeNoms m)
{
    switch (m) {
    case ModeNoms::Bilingue:
        t.ID = n.ID;
        t.Categ = n.Categ;
        t.ID_Alias = n.ID_Alias;
        t.Categ_Alias = n.Categ_Alias;
        break;
    case ModeNoms::Anglais:
        // English mode overwrites the French names with the English ones as well.
        t.ID = t.ID_Alias = n.ID_Alias;
        t.Categ = t.Categ_Alias = n.Categ_Alias;
        break;
    case ModeNoms::Francais:
        t.ID = t.ID_Alias = n.ID;
        t.Categ = t.Categ_Alias = n.Categ;
        break;
    }
}

void AjouterSiAbsent(QStringList& l, const QString& Texte)
{
    // The search is linear, so filling a list this way costs time proportional to the square of
    // its length.
    for (const QString& s : l)
        if (ChainesEgales(s, Texte))
            return;
    l.append(Texte);
}

void CopierGeometrie(const TypeCompo& Source, TypeCompo& Cible)
{
    // Copied apart first: the source may be the cible itself.
    TypeCompo c;
    c.Etirable = Source.Etirable;
    for (const Pastille& p : Source.Liste_Pastille)
        c.AddPastille(p.X, p.Y, p.Typ, p.Calibre, p.CalibreT);
    for (const Patte& p : Source.Liste_Patte)
        c.AddPatte(p.X, p.Y, p.Z, p.NumPastille);
    for (const Solide& s : Source.Liste_Solide)
        c.AddSolide(s.X, s.Y, s.Z, s.TX, s.TY, s.TZ, s.angle, s.Typ, s.Couleur3D);
    Cible.Etirable = c.Etirable;
    Cible.Liste_Pastille = std::move(c.Liste_Pastille);
    Cible.Liste_Patte = std::move(c.Liste_Patte);
    Cible.Liste_Solide = std::move(c.Liste_Solide);
}

QString SansMarqueBibliotheque(const QString& Nom)
{
    // Only one leading underscore is removed: "_R1" gives "R1" and "__R" gives "_R".
    return Nom.startsWith(QLatin1Char('_')) ? Nom.mid(1) : Nom;
}
