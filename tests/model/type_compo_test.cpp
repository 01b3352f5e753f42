/*
 * Tests the component type model, in which TypeCompo holds lists of pads (Pastille), solids
 * (Solide) and pins (Patte), and a pin names a pad by its 1-based place in the pad list. The tests
 * cover the defaults, which pad types count as drilled, pad numbering through PastilleNumero, the
 * cosine and sine cached by Solide, and a pin of a turned-over component. That pin is drawn
 * through each of Patte's three drawing calls, and the inked box is checked against the expected
 * box.
 */
#include "model/type_compo.h"

#include "dessin_outils.h"
#include "model/etat_vue.h"
#include "model/transfo.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QRect>
#include <cmath>
#include <tuple>

TEST(TypeCompo, ANewTypeHasNoNamesNoPartsAndIsNotStretchable)
{
    const TypeCompo t;
    EXPECT_TRUE(t.ID.isEmpty());
    EXPECT_TRUE(t.Categ.isEmpty());
    EXPECT_TRUE(t.ID_Alias.isEmpty());
    EXPECT_TRUE(t.Categ_Alias.isEmpty());
    EXPECT_FALSE(t.Etirable);
    EXPECT_TRUE(t.Liste_Pastille.empty());
    EXPECT_TRUE(t.Liste_Solide.empty());
    EXPECT_TRUE(t.Liste_Patte.empty());
}

TEST(TypeCompo, ANewPadIsAnUndrilledRoundPadOfEightyMil)
{
    const Pastille p;
    EXPECT_EQ(p.Typ, 0);
    EXPECT_EQ(p.Calibre, 80);
    EXPECT_EQ(p.CalibreT, 26);
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    EXPECT_FALSE(p.EstPercee());
}

class Percage : public ::testing::TestWithParam<std::pair<int16_t, bool>> {};

TEST_P(Percage, OddTypesAreDrilled)
{
    Pastille p;
    p.Typ = GetParam().first;
    EXPECT_EQ(p.EstPercee(), GetParam().second);
}

// Types 1, 3, 5 and 7 are drilled; 9, the even types and -1 are not, so oddness alone does not
// decide.
INSTANTIATE_TEST_SUITE_P(Types, Percage,
                         ::testing::Values(std::pair<int16_t, bool> { 0, false }, std::pair<int16_t, bool> { 1, true },
                                           std::pair<int16_t, bool> { 2, false }, std::pair<int16_t, bool> { 3, true },
                                           std::pair<int16_t, bool> { 4, false }, std::pair<int16_t, bool> { 5, true },
                                           std::pair<int16_t, bool> { 6, false }, std::pair<int16_t, bool> { 7, true },
                                           std::pair<int16_t, bool> { 8, false }, std::pair<int16_t, bool> { 9, false },
                                           std::pair<int16_t, bool> { -1, false }));

TEST(TypeCompo, PadsAreNumberedInTheOrderTheyAreAddedAndPinsNameThem)
{
    TypeCompo t;
    t.AddPastille(10, 20, 3, 60, 30);
    t.AddPastille(-10, 5, 1, 70, 28);
    t.AddPastille(0, 0, 4, 90, 0);
    // The last argument, 2, names the second pad added.
    t.AddPatte(1, 2, 3, 2);
    ASSERT_EQ(t.Liste_Pastille.size(), 3u);
    EXPECT_EQ(t.PastilleNumero(1)->X, 10);
    EXPECT_EQ(t.PastilleNumero(1)->Typ, 3);
    EXPECT_EQ(t.PastilleNumero(1)->Calibre, 60);
    EXPECT_EQ(t.PastilleNumero(1)->CalibreT, 30);
    EXPECT_EQ(t.PastilleNumero(3)->Typ, 4);
    ASSERT_EQ(t.Liste_Patte.size(), 1u);
    // Checked by address: PastilleNumero returns a pointer to the element stored at index 1 of
    // Liste_Pastille.
    EXPECT_EQ(t.PastilleNumero(t.Liste_Patte[0].NumPastille), &t.Liste_Pastille[1]);
    EXPECT_EQ(t.Liste_Patte[0].Z, 3);
    // Numbering starts at 1, so 0, -1 and any number past the count give nullptr.
    EXPECT_EQ(t.PastilleNumero(0), nullptr);
    EXPECT_EQ(t.PastilleNumero(4), nullptr);
    EXPECT_EQ(t.PastilleNumero(-1), nullptr);
}

TEST(TypeCompo, AddSolideSetsTheAngleWithItsCosineAndSine)
{
    TypeCompo t;
    // 40, 50 and 60 become TX, TY and TZ; after them come the angle 90, the type 2 and the 3D
    // colour.
    t.AddSolide(1, 2, 3, 40, 50, 60, 90, 2, 0x123456);
    ASSERT_EQ(t.Liste_Solide.size(), 1u);
    const Solide& s = t.Liste_Solide[0];
    EXPECT_EQ(s.angle, 90);
    EXPECT_NEAR(s.SolCos, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(s.SolSin, 1.0f);
    EXPECT_EQ(s.Typ, 2);
    EXPECT_EQ(s.TX, 40);
    EXPECT_EQ(s.TY, 50);
    EXPECT_EQ(s.TZ, 60);
    EXPECT_EQ(s.Couleur3D, 0x123456);
}

TEST(Solide, SetAngleWithTheSameAngleRecomputesNothing)
{
    Solide s;
    s.SolCos = 0.25f;
    s.SolSin = 0.5f;
    // The angle is already 0, so the hand-set values stay; the change to 180 recomputes both.
    s.SetAngle(0);
    EXPECT_EQ(s.SolCos, 0.25f);
    EXPECT_EQ(s.SolSin, 0.5f);
    s.SetAngle(180);
    EXPECT_FLOAT_EQ(s.SolCos, -1.0f);
    EXPECT_NEAR(s.SolSin, 0.0f, 1e-6);
}

// ---- A pin of a turned-over component ----

namespace {

// Selects which of Patte's three drawing calls a case uses.
enum class SortiePatte { Dess, Dess2, Dess3 };

// n is the enum's underlying value, 0 to 2, and indexes the prefix used in test names.
std::string NomSortiePatte(int n)
{
    static const char* const sorties[] = {"Dess", "Dess2", "Dess3"};
    return sorties[n];
}

// The expected box must contain the pin's ink, and the ink's box grown by 3 pixels must contain
// the expected box.
struct CasPatteRetournee {
    const char* nom;
    bool retourne;
    int16_t angle;  // the component's turn (0 or 90)
    QRect attendu;  // the pin's box
};

} // namespace

class PatteRetournee : public ::testing::TestWithParam<std::tuple<SortiePatte, CasPatteRetournee>> {};

// A pin 30 mil below the component's centre, from its pad at x = -50 to x = 50: turning the
// component over (faces 2 and 4) mirrors it across the component's axis before the turn.
TEST_P(PatteRetournee, UnePatteHorsDeLAxeChangeDeCoteQuandLeComposantEstRetourne)
{
    const SortiePatte so = std::get<0>(GetParam());
    const CasPatteRetournee& c = std::get<1>(GetParam());
    TypeCompo t;
    // The pin's pad is at (-50, 30) and its end at (50, 30), so the pin lies 30 mil below the
    // component's axis.
    t.AddPastille(-50, 30, 0, 40, 0);
    t.AddPatte(50, 30, 60, 1);
    ASSERT_EQ(t.Liste_Patte.size(), 1u);
    const Patte& patte = t.Liste_Patte[0];
    // Only 0 and 90 degrees occur, and their cosine and sine are written exactly, so no rounding
    // moves a pixel.
    const float cosinus = c.angle == 90 ? 0.0f : 1.0f, sinus = c.angle == 90 ? 1.0f : 0.0f;
    platform::Surface surf(200, 200);
    Preparer(surf, Bleu);
    const EtatVue vue = VueUnitaire(200, 200);
    const EtatTransfo tr;
    switch (so) {
    // The component is centred at (100, 100) at one pixel per mil.
    case SortiePatte::Dess: patte.Dess(surf, Rouge, 1.0f, 100, 100, cosinus, sinus, c.retourne, t, vue); break;
    case SortiePatte::Dess2: patte.Dess2(surf, Rouge, 1.0f, 100, 100, cosinus, sinus, c.retourne, t, tr); break;
    case SortiePatte::Dess3: patte.Dess3(0, 0, surf, Rouge, 1.0f, 100, 100, cosinus, sinus, c.retourne, t, tr); break;
    }
    // The canvas draws a turned-over component dotted: its ends may fall between dots.
    const QRect boite = BoiteEncre(surf);
    EXPECT_TRUE(c.attendu.contains(boite)) << boite.x() << "," << boite.y() << " " << boite.width() << "x" << boite.height();
    EXPECT_TRUE(boite.adjusted(-3, -3, 3, 3).contains(c.attendu)) << boite.x() << "," << boite.y();
}

// Upright, the pin is at y = 100 + 30 = 130 from x = 50 to 150. Turned over, it moves to y = 100 -
// 30 = 70. Turned 90, it stands at x = 70 from y = 50 to 150. Turned over and then turned 90, it
// stands at x = 130.
INSTANTIATE_TEST_SUITE_P(
    Faces, PatteRetournee,
    ::testing::Combine(::testing::Values(SortiePatte::Dess, SortiePatte::Dess2, SortiePatte::Dess3),
                       ::testing::Values(CasPatteRetournee {"Dessus", false, 0, QRect(50, 130, 101, 1)},
                                         CasPatteRetournee {"Retournee", true, 0, QRect(50, 70, 101, 1)},
                                         CasPatteRetournee {"DessusTournee", false, 90, QRect(70, 50, 1, 101)},
                                         // Mirrored, then turned.
                                         CasPatteRetournee {"RetourneeTournee", true, 90, QRect(130, 50, 1, 101)})),
    [](const auto& i) { return NomSortiePatte(int(std::get<0>(i.param))) + std::get<1>(i.param).nom; });
