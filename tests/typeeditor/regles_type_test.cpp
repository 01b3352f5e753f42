// The rules of the editor's commands on their own: pad steps and limits, what a typed value
// does to each solid type, the change of a solid's type, and the whole-type moves, mirrors
// and turn-over, with 16-bit results kept in range.
#include "typeeditor/regles_type.h"

#include <gtest/gtest.h>

namespace {

// Builds one solid through AddSolide, so its fields are filled the way the editor fills them; typ
// comes first here but is AddSolide's eighth argument.
Solide Sol(int16_t typ, int16_t x, int16_t y, int16_t z, int16_t tx, int16_t ty, int16_t tz, int16_t angle = 0)
{
    TypeCompo t;
    t.AddSolide(x, y, z, tx, ty, tz, angle, typ, 0);
    return t.Liste_Solide[0];
}

// The six sizes and positions of a solid compared as one value; type and angle are checked apart.
struct Geometrie {
    int16_t X, Y, Z, TX, TY, TZ;
    bool operator==(const Geometrie&) const = default;
};
Geometrie G(const Solide& s) { return { s.X, s.Y, s.Z, s.TX, s.TY, s.TZ }; }
// Lets gtest print a Geometrie that fails a comparison instead of its raw bytes.
void PrintTo(const Geometrie& g, std::ostream* os)
{
    *os << "(" << g.X << ", " << g.Y << ", " << g.Z << ") " << g.TX << " x " << g.TY << " x " << g.TZ;
}

} // namespace

TEST(PasPastille, TheSeriesAndTheirEnds)
{
    EXPECT_EQ(DiametreMoins(30), 30);
    EXPECT_EQ(DiametrePlus(400), 400);
    // The steps are not even: 60 goes to 70 and 70 to 80, but 80 goes to 100.
    EXPECT_EQ(DiametrePlus(410), 420);
    EXPECT_EQ(DiametrePlus(60), 70);
    EXPECT_EQ(DiametrePlus(70), 80);
    EXPECT_EQ(DiametrePlus(80), 100);
    EXPECT_EQ(DiametreMoins(55), 50);
    EXPECT_EQ(DiametreMoins(20), 10);
    EXPECT_EQ(DiametreMoins(10), 0);
    EXPECT_EQ(TrouMoins(26), 16);
    // 16 is the smallest hole: no step below it.
    EXPECT_EQ(TrouMoins(16), std::nullopt);
    EXPECT_EQ(TrouMoins(32), 26);
    // The second argument is the pad diameter; a hole may reach 0.8 times it: 106 is under 120
    // (0.8 x 150) but over 104 (0.8 x 130).
    EXPECT_EQ(TrouPlus(96, 150), 106);
    EXPECT_EQ(TrouPlus(96, 130), std::nullopt);
    EXPECT_EQ(TrouPlus(26, 40), 32); // 0.8 x 40 exactly
    // Steps at the ends of the 16-bit range do not wrap.
    EXPECT_EQ(DiametrePlus(32767), 32777);
    EXPECT_EQ(DiametreMoins(-32768), -32778);
}

TEST(PasPastille, TypedDiameterAndHoleLimits)
{
    struct Cas {
        int16_t calibre, trou, tape;
        bool surTrou;
        int16_t calibreAttendu, trouAttendu;
    };
    // A typed diameter of 5 becomes 10; a hole of 60 on a 70 pad is cut to 56 (0.8 x 70), and 48
    // on a 30 pad to 24; a typed diameter of 30 leaves a 48 hole as it was; a hole of 0 is kept.
    const Cas cas[] = {
        { 80, 26, 5, false, 10, 26 },   { 80, 26, 120, false, 120, 26 }, { 70, 26, 60, true, 70, 56 },
        { 1, 26, 10, true, 1, 2 },      { 80, 26, 0, true, 80, 0 },      { 30, 48, 30, false, 30, 48 },
        { 30, 48, 48, true, 30, 24 },
    };
    for (const Cas& c : cas) {
        Pastille p;
        p.Calibre = c.calibre;
        p.CalibreT = c.trou;
        // surTrou picks which field the value is typed into.
        c.surTrou ? ValiderCalibreT(p, c.tape) : ValiderCalibre(p, c.tape);
        EXPECT_EQ(p.Calibre, c.calibreAttendu) << c.tape;
        EXPECT_EQ(p.CalibreT, c.trouAttendu) << c.tape;
    }
}

struct CasChamp {
    const char* nom;
    Solide avant;
    ChampSolide champ;
    const char* texte;
    Geometrie apres;
    int32_t lu;
    // Which other fields the effect asks to show or check again; all false unless a case lists
    // them.
    bool stx = false, sty = false, stz = false, sz = false;
};

class ChampSolideTest : public ::testing::TestWithParam<CasChamp> {};

TEST_P(ChampSolideTest, FollowsTheRulesOfItsType)
{
    const CasChamp& c = GetParam();
    Solide s = c.avant;
    // Applies the typed text to one field of the solid and returns the value read and the other
    // fields to refresh.
    const EffetChampSolide e = ValiderChampSolide(s, c.champ, QString::fromLatin1(c.texte));
    EXPECT_EQ(G(s), c.apres);
    EXPECT_EQ(e.Lu, c.lu);
    EXPECT_EQ(e.MontrerSTX, c.stx);
    EXPECT_EQ(e.MontrerSTY, c.sty);
    EXPECT_EQ(e.MontrerSTZ, c.stz);
    EXPECT_EQ(e.RevaliderSZ, c.sz);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ChampSolideTest,
    ::testing::Values(
        CasChamp { "BoxOnTheBoard", Sol(0, 0, 0, 0, 200, 150, 200), ChampSolide::SZ, "0", { 0, 0, 100, 200, 150, 200 }, 0 },
        CasChamp { "OddHeightOnTheBoard", Sol(0, 0, 0, 0, 200, 150, 75), ChampSolide::SZ, "0", { 0, 0, 37, 200, 150, 75 }, 0 },
        CasChamp { "BoxHeightKeepsTheBottom", Sol(0, 0, 0, 100, 200, 150, 200), ChampSolide::STZ, "301", { 0, 0, 150, 200, 150, 301 }, 301 },
        CasChamp { "CylinderDiameter", Sol(1, 0, 0, 50, 300, 100, 100), ChampSolide::STY, "200", { 0, 0, 50, 300, 200, 200 }, 200 },
        CasChamp { "SegmentFirstEnd", Sol(5, 0, 0, 0, 0, 0, 0), ChampSolide::SX, "101", { 50, 0, 0, 101, 0, 0 }, 101 },
        CasChamp { "SegmentSecondEnd", Sol(5, 50, 0, 0, 100, 0, 0), ChampSolide::STX, "40", { 70, 0, 0, 60, 0, 0 }, 40 },
        CasChamp { "SegmentNegativeEnd", Sol(5, 50, 0, 0, 100, 0, 0), ChampSolide::STX, "-120", { -10, 0, 0, 220, 0, 0 }, -120 },
        CasChamp { "BoxLengthIsPositive", Sol(0, 0, 0, 0, 10, 10, 10), ChampSolide::STX, "-120", { 0, 0, 0, 120, 10, 10 }, 120 },
        CasChamp { "UprightTorusThickens", Sol(3, 0, 0, 0, 50, 100, 100), ChampSolide::STX, "50", { 0, 0, 0, 50, 125, 125 }, 50, false, true },
        CasChamp { "UprightTorusThin", Sol(3, 0, 0, 0, 50, 100, 100), ChampSolide::STX, "40", { 0, 0, 0, 40, 100, 100 }, 40 },
        CasChamp { "UprightTorusRoundsToEven", Sol(3, 0, 0, 0, 1, 2, 2), ChampSolide::STX, "1", { 0, 0, 0, 1, 2, 2 }, 1, false, true },
        CasChamp { "UprightTorusSmallRing", Sol(3, 0, 0, 0, 3, 5, 5), ChampSolide::STX, "3", { 0, 0, 0, 3, 8, 8 }, 3, false, true },
        CasChamp { "UprightTorusDiameter", Sol(3, 0, 0, 0, 50, 300, 300), ChampSolide::STY, "100", { 0, 0, 0, 40, 100, 100 }, 100, true, false, false, true },
        CasChamp { "FlatTorusThickness", Sol(4, 0, 0, 10, 100, 100, 20), ChampSolide::STZ, "50", { 0, 0, 25, 125, 125, 50 }, 50, true },
        CasChamp { "FlatTorusDiameter", Sol(4, 0, 0, 0, 100, 100, 20), ChampSolide::STX, "30", { 0, 0, 0, 30, 30, 12 }, 30, false, false, true },
        CasChamp { "CrossSize", Sol(6, 0, 0, 0, 10, 10, 0), ChampSolide::STX, "70", { 0, 0, 0, 70, 70, 0 }, 70 },
        CasChamp { "OutOfRangeReadsAs100", Sol(0, 0, 0, 0, 10, 10, 10), ChampSolide::SX, "30000", { 100, 0, 0, 10, 10, 10 }, 100 },
        CasChamp { "JustInRange", Sol(0, 0, 0, 0, 10, 10, 10), ChampSolide::SY, "29999.5", { 0, 30000, 0, 10, 10, 10 }, 30000 },
        // Beyond the 16-bit range: kept at the nearest limit, never wrapped.
        CasChamp { "BottomNearTheTop", Sol(0, 0, 0, 0, 10, 10, 30000), ChampSolide::SZ, "29000", { 0, 0, 32767, 10, 10, 30000 }, 29000 },
        CasChamp { "SegmentFarEnds", Sol(5, -30000, 0, 0, -20000, 0, 0), ChampSolide::SX, "29000", { 4500, 0, 0, 32767, 0, 0 }, 29000 },
        CasChamp { "HugeUprightTorus", Sol(3, 0, 0, 0, 10, 20, 20), ChampSolide::STX, "20000", { 0, 0, 0, 20000, 32767, 32767 }, 20000, false, true }),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(ChampSolideAngle, ReadsWholeDegreesKeepingTheSign)
{
    // The angle is taken modulo 360 keeping its sign, and halves round to even: 45.5 gives 46,
    // 44.5 gives 44.
    const std::pair<const char*, int16_t> cas[] = { { "370", 10 }, { "-370", -10 }, { "45.5", 46 }, { "44.5", 44 }, { "-15", -15 } };
    for (const auto& [texte, angle] : cas) {
        Solide s;
        EXPECT_EQ(ValiderChampSolide(s, ChampSolide::SAngle, QString::fromLatin1(texte)).Lu, angle) << texte;
        EXPECT_EQ(s.angle, angle);
    }
}

struct CasType {
    int16_t typ;
    Geometrie avant, apres;
};

class TypeSolide : public ::testing::TestWithParam<CasType> {};

TEST_P(TypeSolide, BringsTheSizesIntoTheNewTypesForm)
{
    const CasType& c = GetParam();
    // Every case starts from a box at angle 30, so each type is reached from the same form.
    Solide s = Sol(0, c.avant.X, c.avant.Y, c.avant.Z, c.avant.TX, c.avant.TY, c.avant.TZ, 30);
    ChangerTypeSolide(s, c.typ);
    EXPECT_EQ(s.Typ, c.typ);
    EXPECT_EQ(G(s), c.apres);
    EXPECT_EQ(s.angle, 30);
}

// A box with no height takes TY as height; a lying cylinder takes the smaller of TY and TZ (80) as
// diameter; an upright one the larger of TX and TY (200); an upright torus gets TZ = TY and its
// thickness cut to 0.4 x 300 = 120; a flat torus of thickness 20000 would need 50000 and is kept
// at 32767; cross types take TY = TX and TZ = 0.
INSTANTIATE_TEST_SUITE_P(Cas, TypeSolide,
                         ::testing::Values(CasType { 0, { 0, 0, 0, 200, 150, 0 }, { 0, 0, 0, 200, 150, 150 } },
                                           CasType { 1, { 0, 0, 0, 200, 150, 80 }, { 0, 0, 0, 200, 80, 80 } },
                                           CasType { 2, { 0, 0, 0, 200, 150, 80 }, { 0, 0, 0, 200, 200, 80 } },
                                           CasType { 3, { 0, 0, 0, 100, 300, 0 }, { 0, 0, 0, 100, 300, 300 } },
                                           CasType { 3, { 0, 0, 0, 200, 300, 0 }, { 0, 0, 0, 120, 300, 300 } },
                                           CasType { 4, { 0, 0, 0, 200, 300, 100 }, { 0, 0, 0, 250, 250, 100 } },
                                           CasType { 4, { 0, 0, 0, 300, 100, 40 }, { 0, 0, 0, 300, 300, 40 } },
                                           CasType { 4, { 0, 0, 0, 6, 6, 3 }, { 0, 0, 0, 8, 8, 3 } },
                                           CasType { 4, { 0, 0, 0, 2, 2, 1 }, { 0, 0, 0, 2, 2, 1 } },
                                           CasType { 4, { 0, 0, 0, 100, 100, 20000 }, { 0, 0, 0, 32767, 32767, 20000 } },
                                           CasType { 5, { 1, 2, 3, 4, 5, 6 }, { 1, 2, 3, 4, 5, 6 } },
                                           CasType { 6, { 0, 0, 9, 70, 30, 20 }, { 0, 0, 9, 70, 70, 0 } },
                                           CasType { 7, { 0, 0, 9, 70, 30, 20 }, { 0, 0, 9, 70, 70, 0 } }));

namespace {

// Pads at (0, 0) and (100, 0), a pin of pad 2 at (100, 0, -50), a box at (50, 0, 100).
TypeCompo TypeEssai()
{
    TypeCompo t;
    t.AddPastille(0, 0, 1, 80, 26);
    t.AddPastille(100, 0, 1, 80, 26);
    t.AddPatte(100, 0, -50, 2);
    t.AddSolide(50, 0, 100, 200, 100, 50, 0, 0, 0);
    return t;
}

} // namespace

TEST(TypeEntier, MovesMoveEverythingOfTheAxis)
{
    TypeCompo t = TypeEssai();
    // Axis 0 is X: pads, pins and solids all move by 50.
    BougerType(t, 0, 50);
    EXPECT_EQ(t.Liste_Pastille[0].X, 50);
    EXPECT_EQ(t.Liste_Pastille[1].X, 150);
    EXPECT_EQ(t.Liste_Patte[0].X, 150);
    EXPECT_EQ(t.Liste_Solide[0].X, 100);
    // Axis 2 moves the solid and the pin in Z; the pads are left in X and Y.
    BougerType(t, 2, -50);
    EXPECT_EQ(t.Liste_Solide[0].Z, 50);
    EXPECT_EQ(t.Liste_Patte[0].Z, -100);
    EXPECT_EQ(t.Liste_Pastille[1].X, 150);
    EXPECT_EQ(t.Liste_Pastille[1].Y, 0);
    // At the edge of the range the value stays at the limit.
    t.Liste_Pastille[0].Y = 32750;
    BougerType(t, 1, 50);
    EXPECT_EQ(t.Liste_Pastille[0].Y, 32767);
}

TEST(TypeEntier, MirrorsChangeSignsAndAngles)
{
    TypeCompo t;
    t.AddSolide(50, 30, 0, 10, 10, 10, 30, 0, 0);
    t.AddSolide(50, 20, 0, 100, 40, 0, 0, 5, 0); // segment from (100, 40, 0) to (0, 0, 0)
    t.AddSolide(0, 0, 0, 10, 10, 10, -15, 0, 0);
    t.AddPastille(100, 40, 1, 80, 26);
    t.AddPatte(-32768, 7, 0, 1);
    // true mirrors Y: every Y is negated and each angle too, negatives brought into 0 to 359 (30
    // gives 330, −15 gives 15); the segment's TY is negated as its ends swap sides.
    InverserType(t, true);
    EXPECT_EQ(t.Liste_Solide[0].Y, -30);
    EXPECT_EQ(t.Liste_Solide[0].angle, 330);
    EXPECT_EQ(t.Liste_Solide[1].Y, -20);
    EXPECT_EQ(t.Liste_Solide[1].TY, -40);
    EXPECT_EQ(t.Liste_Solide[2].angle, 15);
    EXPECT_EQ(t.Liste_Pastille[0].Y, -40);
    EXPECT_EQ(t.Liste_Patte[0].Y, -7);
    // false mirrors X the same way: 15 gives 345 and TX is negated.
    InverserType(t, false);
    EXPECT_EQ(t.Liste_Solide[2].angle, 345);
    EXPECT_EQ(t.Liste_Solide[1].TX, -100);
    EXPECT_EQ(t.Liste_Pastille[0].X, -100);
    EXPECT_EQ(t.Liste_Patte[0].X, 32767); // -(-32768) kept in range
}

TEST(TypeEntier, TurningOverTurnsTheBodyOnly)
{
    TypeCompo t = TypeEssai();
    t.Liste_Solide.clear();
    t.AddSolide(0, 0, 25, 200, 100, 50, 0, 0, 0);     // box
    t.AddSolide(0, 0, 50, 300, 100, 100, 90, 1, 0);   // cylinder along Y
    t.AddSolide(0, 0, 150, 100, 100, 300, 0, 2, 0);   // upright cylinder
    t.AddSolide(0, 0, 50, 300, 100, 60, -90, 1, 0);   // lying cylinder at -90
    const TypeCompo avant = t;
    // A turn maps (Y, Z) to (Z, −Y) and swaps TY with TZ; a cylinder along Y becomes upright at
    // angle 0 and an upright one lies at angle 90, its length moved from TZ to TX; a cylinder at
    // −90 stays lying.
    RetournerType(t);
    EXPECT_EQ(G(t.Liste_Solide[0]), (Geometrie { 0, 25, 0, 200, 50, 100 }));
    EXPECT_EQ(t.Liste_Solide[1].Typ, 2);
    EXPECT_EQ(t.Liste_Solide[1].angle, 0);
    EXPECT_EQ(G(t.Liste_Solide[1]), (Geometrie { 0, 50, 0, 100, 100, 300 }));
    EXPECT_EQ(t.Liste_Solide[2].Typ, 1);
    EXPECT_EQ(t.Liste_Solide[2].angle, 90);
    EXPECT_EQ(G(t.Liste_Solide[2]), (Geometrie { 0, 150, 0, 300, 100, 100 }));
    EXPECT_EQ(t.Liste_Solide[3].Typ, 1);
    EXPECT_EQ(G(t.Liste_Solide[3]), (Geometrie { 0, 50, 0, 300, 60, 100 }));
    EXPECT_EQ(t.Liste_Pastille, avant.Liste_Pastille);
    EXPECT_EQ(t.Liste_Patte, avant.Liste_Patte);
    RetournerType(t);
    // A second turn sends Z to −150, so four turns give back every Y and Z.
    EXPECT_EQ(G(t.Liste_Solide[2]), (Geometrie { 0, 0, -150, 100, 100, 300 }));
    RetournerType(t);
    RetournerType(t);
    for (size_t i = 0; i < t.Liste_Solide.size(); ++i) {
        EXPECT_EQ(t.Liste_Solide[i].Y, avant.Liste_Solide[i].Y);
        EXPECT_EQ(t.Liste_Solide[i].Z, avant.Liste_Solide[i].Z);
    }
}
