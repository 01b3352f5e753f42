#include "model/type_compo.h"

#include <gtest/gtest.h>

#include <cmath>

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
    t.AddPatte(1, 2, 3, 2);
    ASSERT_EQ(t.Liste_Pastille.size(), 3u);
    EXPECT_EQ(t.PastilleNumero(1)->X, 10);
    EXPECT_EQ(t.PastilleNumero(1)->Typ, 3);
    EXPECT_EQ(t.PastilleNumero(1)->Calibre, 60);
    EXPECT_EQ(t.PastilleNumero(1)->CalibreT, 30);
    EXPECT_EQ(t.PastilleNumero(3)->Typ, 4);
    ASSERT_EQ(t.Liste_Patte.size(), 1u);
    EXPECT_EQ(t.PastilleNumero(t.Liste_Patte[0].NumPastille), &t.Liste_Pastille[1]);
    EXPECT_EQ(t.Liste_Patte[0].Z, 3);
    EXPECT_EQ(t.PastilleNumero(0), nullptr);
    EXPECT_EQ(t.PastilleNumero(4), nullptr);
    EXPECT_EQ(t.PastilleNumero(-1), nullptr);
}

TEST(TypeCompo, AddSolideSetsTheAngleWithItsCosineAndSine)
{
    TypeCompo t;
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
    s.SetAngle(0);
    EXPECT_EQ(s.SolCos, 0.25f);
    EXPECT_EQ(s.SolSin, 0.5f);
    s.SetAngle(180);
    EXPECT_FLOAT_EQ(s.SolCos, -1.0f);
    EXPECT_NEAR(s.SolSin, 0.0f, 1e-6);
}
