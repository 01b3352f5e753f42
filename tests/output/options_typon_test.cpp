// The copper-layer options: the example pictures by pixels for each engraving style, the gap,
// the coefficients and the mirroring, and the block of controls with its labels and the
// ground-plane controls shown only with a ground plane.
#include "output/options_typon.h"

#include "language/lng_module.h"
#include "model/etat_vue.h"
#include "platform/surface.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// 130 x 70 pixels: u = v = 10 pixels.
struct Exemples {
    platform::Surface imp {130, 70}, cu1 {130, 70}, cu2 {130, 70};
    std::array<int32_t, 45> couleurs = CouleursParDefaut();
    Exemples()
    {
        couleurs[0] = 0x0000FF; // copper face 1
        couleurs[1] = 0x00FF00; // copper face 2
        couleurs[2] = 0x808080; // bodies
        couleurs[4] = 0xFF0000; // both faces
    }
    void Dessiner(const OptionsTyponValeurs& o) { DessinerExemples(imp, cu1, cu2, o, couleurs, kFond); }
    static constexpr int32_t kFond = 0xC0C0C0;
};

constexpr int32_t kBlanc = 0xFFFFFF, kNoir = 0;
int32_t Complement(int32_t c) { return ~c & 0xFFFFFF; }

TEST(DessinerExemples, EcranIndependantDesOptions)
{
    Exemples a, b;
    a.Dessiner({});
    OptionsTyponValeurs o;
    o.ModeGravure = 3;
    o.Inverse = true;
    o.CoefPiste = 200;
    b.Dessiner(o);
    EXPECT_EQ(a.imp.image(), b.imp.image());
    EXPECT_EQ(a.imp.Point(20, 60), 0x0000FF); // face-1 track in slot 0
    EXPECT_EQ(a.imp.Point(115, 50), 0x00FF00); // face-2 track in slot 1
    EXPECT_EQ(a.imp.Point(60, 24), 0xFF0000);  // pad ring in slot 4
    EXPECT_EQ(a.imp.Point(60, 21), kBlanc);    // drill hole (the lead starts at its centre)
    EXPECT_EQ(a.imp.Point(80, 15), 0x808080);  // body outline in slot 2
}

// Pixels of the face-1 artwork along x = 50, across the track (4,2)-(6,2) at y = 20.
struct CasStyleOptions {
    int16_t mode;
    int16_t ecart;
    int16_t coefPiste;
    int32_t surPiste, dansEcart, dansPlan; // at y 20, 24 and 27
};
class StylesExemples : public ::testing::TestWithParam<CasStyleOptions> {};

TEST_P(StylesExemples, PisteEcartEtPlan)
{
    const CasStyleOptions& c = GetParam();
    Exemples e;
    OptionsTyponValeurs o;
    o.ModeGravure = c.mode;
    o.EcartPlanMasse = c.ecart;
    o.CoefPiste = c.coefPiste;
    e.Dessiner(o);
    EXPECT_EQ(e.cu1.Point(50, 20), c.surPiste);
    EXPECT_EQ(e.cu1.Point(50, 24), c.dansEcart);
    EXPECT_EQ(e.cu1.Point(50, 27), c.dansPlan);
}

INSTANTIATE_TEST_SUITE_P(
    Gravures, StylesExemples,
    ::testing::Values(CasStyleOptions {1, 20, 100, 0x0000FF, Exemples::kFond, Exemples::kFond}, // no plane
                      CasStyleOptions {2, 20, 100, 0x0000FF, kBlanc, kNoir},                    // gap of 4 px
                      CasStyleOptions {3, 20, 100, Complement(0x0000FF), kNoir, kBlanc},        // turned over
                      CasStyleOptions {2, 100, 100, 0x0000FF, kBlanc, kBlanc},                  // gap of 20 px
                      CasStyleOptions {2, 10, 100, 0x0000FF, kNoir, kNoir},                     // gap of 2 px
                      CasStyleOptions {1, 20, 200, 0x0000FF, 0x0000FF, Exemples::kFond},        // track 10 px
                      CasStyleOptions {2, 20, 50, 0x0000FF, kNoir, kNoir}));                    // track 2 px

TEST(DessinerExemples, CoefficientDesPastilles)
{
    Exemples e;
    OptionsTyponValeurs o;
    o.CoefPastille = 200; // radius 10, hole 3.3
    e.Dessiner(o);
    EXPECT_EQ(e.cu1.Point(60, 29), 0x0000FF);
    EXPECT_EQ(e.cu1.Point(60, 22), kBlanc);
    o.CoefPastille = 50; // radius 2.5, hole 0.8
    e.Dessiner(o);
    EXPECT_EQ(e.cu1.Point(60, 29), Exemples::kFond);
    EXPECT_EQ(e.cu1.Point(60, 22), 0x0000FF);
}

TEST(DessinerExemples, TextesNormauxEtNegatifs)
{
    // Around the text (from 35, 40): a normal text clears a cell of the black plane; a
    // negative text leaves the plane black around white letters.
    auto compter = [](const platform::Surface& s, int32_t c) {
        int n = 0;
        for (int y = 40; y < 60; ++y)
            for (int x = 36; x < 90; ++x)
                n += s.Point(x, y) == c;
        return n;
    };
    Exemples e;
    OptionsTyponValeurs o;
    o.ModeGravure = 2;
    o.TexteNegatif = false;
    e.Dessiner(o);
    EXPECT_GT(compter(e.cu1, Exemples::kFond), compter(e.cu1, kBlanc));
    EXPECT_GT(compter(e.cu1, kNoir), 0); // black letters
    o.TexteNegatif = true;
    e.Dessiner(o);
    EXPECT_EQ(compter(e.cu1, Exemples::kFond), 0);
    EXPECT_GT(compter(e.cu1, kNoir), compter(e.cu1, kBlanc));
    EXPECT_GT(compter(e.cu1, kBlanc), 0);
}

TEST(DessinerExemples, MiroirDeLaFace1EtPlaceDeLaFace2)
{
    Exemples plain, inv;
    OptionsTyponValeurs o;
    o.ModeGravure = 2;
    plain.Dessiner(o);
    o.Inverse = true;
    inv.Dessiner(o);
    EXPECT_EQ(inv.cu1.image(), plain.cu1.image().mirrored(true, false));
    // Face 2: at 1.5 u when not mirrored, back at 11.5 u when face 1 is.
    EXPECT_EQ(plain.cu2.Point(15, 50), 0x0000FF);
    EXPECT_EQ(plain.cu2.Point(115, 50), kNoir);
    EXPECT_EQ(inv.cu2.Point(115, 50), 0x0000FF);
    EXPECT_EQ(inv.cu2.Point(15, 50), kNoir);
    EXPECT_EQ(plain.cu2.Point(70, 20), kBlanc); // pad (6,2) moved to 7 u: its hole
}

TEST(OptionsTypon, LibellesEtControlesDuPlanDeMasse)
{
    QWidget parent;
    OptionsTypon o(&parent, QStringLiteral("Frame1"), 0, 0);
    EXPECT_EQ(o.FrameTextes->objectName(), QStringLiteral("Frame1"));
    o.DessinerExemples();
    EXPECT_FALSE(o.LblEcartPlanMasse->isVisibleTo(&parent));
    EXPECT_FALSE(o.TxtCUNegatif->isEnabled());
    o.GravureMasse->setChecked(true);
    EXPECT_TRUE(o.LblEcartPlanMasse->isVisibleTo(&parent));
    EXPECT_TRUE(o.TypEcartPlanMasse->isEnabled());
    EXPECT_TRUE(o.FrameTextes->isVisibleTo(&parent));
    EXPECT_EQ(o.Valeurs().ModeGravure, 2);

    o.TypCoeff->setValue(150);
    EXPECT_EQ(o.LabelCoeff->text(), LNG_GetMsg("TypImpr", "LabelCoeffPast") + " 150 %");
    o.TypEcartPlanMasse->setValue(35);
    EXPECT_EQ(o.LblEcartPlanMasse->text(), LNG_GetMsg("TypImpr", "LblEcartPlanMasse") + " 35 mil");
    // Dragging the thumb updates the label at every step.
    emit o.TypCoeffPiste->sliderMoved(77);
    EXPECT_EQ(o.LabelCoeffPiste->text(), LNG_GetMsg("TypImpr", "LabelCoeffPiste") + " 77 %");
    EXPECT_EQ(o.Valeurs().CoefPiste, 77);
    o.TypInverse->setChecked(true);
    EXPECT_EQ(o.LblInsolation->text(), LNG_GetMsg("TypImpr", "TypInverseMsg"));
    EXPECT_TRUE(o.Valeurs().Inverse);
    o.GravureAnglaise->setChecked(true);
    EXPECT_EQ(o.Valeurs().ModeGravure, 3);
    o.Reinitialiser();
    const OptionsTyponValeurs d = o.Valeurs();
    EXPECT_EQ(d.ModeGravure, 1);
    EXPECT_EQ(d.CoefPastille, 100);
    EXPECT_EQ(d.EcartPlanMasse, 20);
    EXPECT_TRUE(d.TexteNegatif);
    EXPECT_FALSE(d.Inverse);
}

} // namespace
