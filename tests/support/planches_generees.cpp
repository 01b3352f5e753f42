/*
 * Builds the package types that generated boards are made of, with pads and bodies placed in mil
 * around each type's origin, and fills a Document from a Semis. PlancheSemee takes every random
 * value from one mt19937 seeded with s.graine, in a fixed order, so the same Semis yields the same
 * board. The two Semis helpers only choose settings; all drawing happens in PlancheSemee.
 */
#include "tests/support/planches_generees.h"

#include <algorithm>
#include <random>

namespace essai {

std::shared_ptr<TypeCompo> TypeDIL8(bool corps)
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = QStringLiteral("DIL8");
    t->Categ = QStringLiteral("Circuits");
    // Columns at X -150, -50, 50 and 150; each pass adds the upper pad (Y 150) and then the lower
    // one (Y -150), so pad indices alternate between the rows.
    for (int16_t i = 0; i < 4; ++i) {
        t->AddPastille(int16_t(-150 + 100 * i), 150, 1, 60, 30);
        t->AddPastille(int16_t(-150 + 100 * i), -150, 1, 60, 30);
    }
    if (corps)
        t->AddSolide(0, 0, 50, 400, 250, 100, 0, 0, 0x202020);
    return t;
}

std::shared_ptr<TypeCompo> TypeResistance()
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = QStringLiteral("R");
    t->Categ = QStringLiteral("Resistances");
    t->AddPastille(-200, 0, 1, 70, 32);
    t->AddPastille(200, 0, 1, 70, 32);
    t->AddSolide(0, 0, 40, 250, 80, 80, 0, 0, 0x4080C0);
    return t;
}

std::shared_ptr<TypeCompo> TypeResistanceBagues()
{
    auto t = std::make_shared<TypeCompo>();
    t->AddPastille(-200, 0, 1, 70, 32);
    t->AddPastille(200, 0, 1, 70, 32);
    t->AddSolide(0, 0, 35, 130, 70, 70, 0, 1, 0x91C4DC);
    for (int i = 0; i < 4; ++i)
        t->AddSolide(int16_t(-41 + 27 * i), 0, 35, 10, 76, 76, 0, 1, 0x1E4678 + i * 0x101010);
    return t;
}

std::shared_ptr<TypeCompo> TypeBoitier3D()
{
    auto t = std::make_shared<TypeCompo>();
    t->AddSolide(0, 0, 50, 400, 250, 100, 0, 0, 0x202020);
    t->AddSolide(-150, 80, 100, 40, 0, 10, 0, 4, 0xC0C0C0);
    t->AddSolide(300, 0, 150, 200, 0, 300, 0, 2, 0x803010);
    return t;
}

std::shared_ptr<TypeCompo> TypeRangees(const QString& id, int n, int16_t typ, int16_t calibre)
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = id;
    t->Categ = QStringLiteral("Circuits");
    for (int i = 0; i < n; ++i)
        t->AddPastille(int16_t(-150 + 100 * (i % (n / 2))), int16_t(i < n / 2 ? 150 : -150), typ, calibre, 30);
    return t;
}

std::shared_ptr<TypeCompo> TypeDeux(const QString& id, const QString& categ, int16_t ecart, int16_t typ,
                                    bool etirable)
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = id;
    t->Categ = categ;
    t->Etirable = etirable;
    // Halves truncate toward zero: an ecart of 75 gives pads at -37 and 37, which are 74 mil
    // apart.
    t->AddPastille(int16_t(-ecart / 2), 0, typ, 70, 32);
    t->AddPastille(int16_t(ecart / 2), 0, typ, 70, 32);
    return t;
}

Semis Semis3D(int composants, int16_t largeur, int16_t hauteur)
{
    Semis s;
    s.largeur = largeur;
    s.hauteur = hauteur;
    s.types = { TypeResistanceBagues(), TypeBoitier3D() };
    s.composants = composants;
    s.tourner = true;
    s.faces = 2;
    return s;
}

void PlancheSemee(Document& d, const Semis& s)
{
    d.TailleX = s.largeur;
    d.TailleY = s.hauteur;
    // A single generator feeds every draw, so moving, adding or skipping any call below shifts
    // every value drawn after it and changes the rest of the board.
    std::mt19937 alea(s.graine);
    // Bounds are inclusive. Track starts also come from x and y, so they keep margeComposants, not
    // margePistes. The max keeps the face range valid when faces is 0 or negative.
    std::uniform_int_distribution<int> x(s.margeComposants, s.largeur - s.margeComposants),
        y(s.margeComposants, s.hauteur - s.margeComposants), angle(0, 3), face(1, std::max(1, s.faces));
    // An empty types list adds no components and so never takes a modulo by zero. With two types,
    // even i gets the first type and odd i the second.
    for (int i = 0; i < s.composants && !s.types.empty(); ++i) {
        auto c = std::make_shared<Composant>();
        c->typec = s.types[size_t(i) % s.types.size()];
        c->X = int16_t(x(alea));
        c->Y = int16_t(y(alea));
        if (s.tourner)
            c->SetAngle(int16_t(90 * angle(alea)));
        // The face is drawn only when faces exceeds 1, so a one-face Semis uses no draw here.
        c->Face = s.faces > 1 ? int16_t(face(alea)) : int16_t(1);
        if (s.libelles) {
            c->Ref = QStringLiteral("U%1").arg(i + 1);
            c->Valeur = QStringLiteral("10k");
        }
        c->CalcCentreAngle();
        d.ListeComposants.push_back(c);
    }
    // Steps are drawn per axis from -600 to 600 mil, and each node is clamped into the margePistes
    // band; a step that would leave it stops at the edge.
    std::uniform_int_distribution<int> pas(-600, 600);
    const int xMin = s.margePistes, xMax = s.largeur - s.margePistes;
    const int yMin = s.margePistes, yMax = s.hauteur - s.margePistes;
    for (int i = 0; i < s.pistes; ++i) {
        auto p = std::make_shared<Piste>();
        int px = x(alea), py = y(alea);
        p->AddNoeud(int16_t(px), int16_t(py));
        for (int n = 0; n < 3; ++n) {
            px = std::clamp(px + pas(alea), xMin, xMax);
            py = std::clamp(py + pas(alea), yMin, yMax);
            p->AddNoeud(int16_t(px), int16_t(py));
        }
        // Tracks 0, 3, 6… are 50 wide and the others 25; faces alternate 1, 2, 1…
        p->Largeur = int16_t(i % 3 ? 25 : 50);
        p->Face = int16_t(1 + i % 2);
        // With planMasseChaque 20, tracks 0, 20, 40… are ground planes. A value of 0 makes none
        // and skips the modulo.
        p->EstPlanMasse = s.planMasseChaque > 0 && i % s.planMasseChaque == 0;
        d.ListePistes.push_back(p);
    }
    for (int i = 0; i < s.textesCuivre; ++i) {
        auto t = std::make_shared<TexteCuivre>();
        t->Valeur = QStringLiteral("Cu%1").arg(i);
        // Even spacing along the diagonal, computed in 64 bits before the division: with 6 texts
        // on a 14000 x 9000 board, text 0 sits at (2000, 1285).
        t->X = int16_t(int64_t(s.largeur) * (i + 1) / (s.textesCuivre + 1));
        t->Y = int16_t(int64_t(s.hauteur) * (i + 1) / (s.textesCuivre + 1));
        t->FSize = 12;
        // Faces cycle 1, 2, 3. Even indices are mirrored, and indices 3, 7… are turned 90.
        t->Face = int16_t(1 + i % 3);
        t->Split = i % 2 == 0;
        t->SetAngle(int16_t(i % 4 == 3 ? 90 : 0));
        d.ListeTextesCuivre.push_back(t);
    }
}

Semis SemisImages(int16_t largeur, int16_t hauteur, int composants, int pistes)
{
    Semis s;
    s.largeur = largeur;
    s.hauteur = hauteur;
    s.margeComposants = 300;
    s.types = { TypeDIL8(false), TypeResistance() };
    s.composants = composants;
    s.tourner = true;
    s.faces = 2;
    s.libelles = true;
    s.pistes = pistes;
    s.margePistes = 200;
    s.planMasseChaque = 20;
    s.textesCuivre = 6;
    return s;
}

} // namespace essai
