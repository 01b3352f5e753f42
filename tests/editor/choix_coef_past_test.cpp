// The pad-size coefficient dialog: steps and their range, the thumbwheels, the double
// click, the preview, its placing around the pointer and what it returns.
#include "editor/choix_coef_past.h"

#include "editor/bloc_coef_past.h"

#include "platform/surface.h"
#include "tests/support/clavier_essai.h"
#include "tests/support/testenv.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

class CoefPast : public ::testing::Test {
protected:
    CoefPast() { dossiers.copyShipped(QStringLiteral("TavrinEN.LNG")); }

    // Opens the dialog on a value and lets Reponse act on it.
    int16_t Ouvrir(int16_t coef, const std::function<void(ChoixCoefPast&)>& Reponse, float cx = 5000, float cy = 5000)
    {
        platform::ScriptedAnswers answers;
        answers.push([&](platform::Form& f) { Reponse(static_cast<ChoixCoefPast&>(f)); });
        return ChoixCoefPast::Msg_CoefPast(coef, cx, cy);
    }

    TempFolders dossiers;
};

struct CasPas {
    const char* nom;
    int16_t depart;
    int32_t pas;
    int16_t attendu;
};

class PasDuCoefficient : public CoefPast, public ::testing::WithParamInterface<CasPas> {};

TEST_P(PasDuCoefficient, HorsDe100A10000UnPasEstIgnoreEntier)
{
    const CasPas& c = GetParam();
    const int16_t r = Ouvrir(c.depart, [&](ChoixCoefPast& d) {
        d.AjouterCoef(c.pas);
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_EQ(r, c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PasDuCoefficient,
    ::testing::Values(CasPas { "PlusUnAuMaximum", 10000, 1, 10000 }, CasPas { "MoinsUnAuMinimum", 100, -1, 100 },
                      CasPas { "PasDeCoupureA10000", 9500, 1000, 9500 }, CasPas { "Jusqu_AuMaximum", 9000, 1000, 10000 },
                      CasPas { "Jusqu_AuMinimum", 200, -100, 100 }, CasPas { "Ordinaire", 1000, -10, 990 },
                      // A start outside the range: steps that land inside are taken.
                      CasPas { "DepartHorsPlageResteDehors", 50, 10, 50 }, CasPas { "DepartHorsPlageEntre", 50, 60, 110 }),
    [](const ::testing::TestParamInfo<CasPas>& i) { return std::string(i.param.nom); });

// By real keys from the opening: Enter and Space confirm the value as it came, since the
// dialog opens on OK, not on the first step button made; a button the user moves the focus to
// takes the key.
struct CasClavier {
    const char* nom;
    const char* focus; // the control the user moves to first, or none
    std::vector<Qt::Key> touches;
    int16_t attendu; // from 500, OK clicked if the keys left the dialog open
};

class CoefAuClavier : public CoefPast, public ::testing::WithParamInterface<CasClavier> {};

TEST_P(CoefAuClavier, LaToucheVaAuBoutonQuiALeFocus)
{
    const CasClavier& c = GetParam();
    const int16_t r = Ouvrir(500, [&](ChoixCoefPast& d) {
        ActiverFenetre(d);
        if (c.focus)
            d.Ctl<QWidget>(QLatin1String(c.focus))->setFocus(Qt::TabFocusReason);
        for (Qt::Key t : c.touches)
            ToucheReelle(t);
        if (d.isVisible())
            d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_EQ(r, c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, CoefAuClavier,
    ::testing::Values(CasClavier { "EntreeALOuverture", nullptr, { Qt::Key_Return }, 500 },
                      CasClavier { "EspaceALOuverture", nullptr, { Qt::Key_Space }, 500 },
                      CasClavier { "EntreeSurUnPasAtteintParTab", "ButP10", { Qt::Key_Return, Qt::Key_Return }, 520 },
                      CasClavier { "TabPuisEntreeSurAnnuler", nullptr, { Qt::Key_Backtab, Qt::Key_Return }, 500 }),
    [](const ::testing::TestParamInfo<CasClavier>& i) { return std::string(i.param.nom); });

// A step button clicked at one opening does not keep the focus for the next: Enter then
// confirms again.
TEST_F(CoefPast, UnPasCliqueNeGardePasLeFocusALaProchaineOuverture)
{
    EXPECT_EQ(Ouvrir(500, [](ChoixCoefPast& d) {
                  ActiverFenetre(d);
                  QTest::mouseClick(d.Ctl<QPushButton>(QStringLiteral("ButP100")), Qt::LeftButton);
                  EXPECT_EQ(NomDuFocus(), QStringLiteral("ButP100"));
                  d.Click(QStringLiteral("BoutonOK"));
              }),
              600);
    EXPECT_EQ(Ouvrir(600, [](ChoixCoefPast& d) {
                  ActiverFenetre(d);
                  EXPECT_EQ(NomDuFocus(), QStringLiteral("BoutonOK"));
                  ToucheReelle(Qt::Key_Return);
              }),
              600);
}

TEST_F(CoefPast, LesHuitBoutons)
{
    const int16_t r = Ouvrir(1000, [](ChoixCoefPast& d) {
        d.Click(QStringLiteral("ButP1000")); // 2000
        d.Click(QStringLiteral("ButM100"));  // 1900
        d.Click(QStringLiteral("ButP10"));   // 1910
        d.Click(QStringLiteral("ButP1"));    // 1911
        d.Click(QStringLiteral("ButM1"));    // 1910
        d.Click(QStringLiteral("ButM10"));   // 1900
        d.Click(QStringLiteral("ButP100"));  // 2000
        d.Click(QStringLiteral("ButM1000")); // 1000
        d.Click(QStringLiteral("ButP1"));    // 1001
        EXPECT_EQ(d.Valeur->text(), QStringLiteral("100.1%"));
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_EQ(r, 1001);
}

TEST_F(CoefPast, AnnulerEchapOuFermerRendentLAncienneValeur)
{
    EXPECT_EQ(Ouvrir(500,
                     [](ChoixCoefPast& d) {
                         EXPECT_EQ(d.Valeur->text(), QStringLiteral("50.0%"));
                         d.Click(QStringLiteral("ButP100"));
                         d.Click(QStringLiteral("BoutonAnnuler"));
                     }),
              500);
    EXPECT_EQ(Ouvrir(500,
                     [](ChoixCoefPast& d) {
                         d.Click(QStringLiteral("ButP100"));
                         d.PressEscape();
                     }),
              500);
    // The OK of the previous use does not make a later close a confirmation.
    EXPECT_EQ(Ouvrir(500, [](ChoixCoefPast& d) { d.Click(QStringLiteral("BoutonOK")); }), 500);
    EXPECT_EQ(Ouvrir(500,
                     [](ChoixCoefPast& d) {
                         d.Click(QStringLiteral("ButP100"));
                         d.PressClose();
                     }),
              500);
    EXPECT_EQ(Ouvrir(500,
                     [](ChoixCoefPast& d) {
                         d.Click(QStringLiteral("ButP100"));
                         d.PressEnter();
                     }),
              600);
}

TEST_F(CoefPast, DoubleClicRameneA100)
{
    for (int16_t depart : { int16_t(100), int16_t(3456), int16_t(10000), int16_t(20) }) {
        const int16_t r = Ouvrir(depart, [](ChoixCoefPast& d) {
            d.Valeur_DblClick();
            EXPECT_EQ(d.Valeur->text(), QStringLiteral("100.0%"));
            d.Click(QStringLiteral("BoutonOK"));
        });
        EXPECT_EQ(r, 1000) << depart;
    }
}

TEST_F(CoefPast, MoletteGlisseeVersLeHaut)
{
    const int16_t r = Ouvrir(1000, [](ChoixCoefPast& d) {
        d.Img10_MouseMove(0, 0, 5, 100);   // no button: only the position is taken
        d.Img10_MouseMove(1, 0, 5, 80);    // 20 pixels up: two steps of 10, 4 pixels left over
        EXPECT_EQ(d.Coefficient(), 1020);
        d.Img10_MouseMove(1, 0, 5, 76);    // 4 more: one more step
        EXPECT_EQ(d.Coefficient(), 1030);
        d.Img10_MouseMove(2, 0, 5, 20);    // right button: only the position
        EXPECT_EQ(d.Coefficient(), 1030);
        d.Img10_MouseMove(3, 0, 5, 0);     // left and right together is not the left button
        EXPECT_EQ(d.Coefficient(), 1030);
        d.Img1000_MouseMove(0, 0, 5, 0);
        d.Img1000_MouseMove(1, 0, 5, 17);  // 17 pixels down: two steps of -1000 (below 100: ignored)
        EXPECT_EQ(d.Coefficient(), 1030);
        d.Img1_MouseMove(0, 0, 5, 50);
        d.Img1_MouseMove(1, 0, 5, 58);     // 8 down: -1
        EXPECT_EQ(d.Coefficient(), 1029);
        d.Img1_MouseMove(1, 0, 5, -1000000); // a huge drag up: ignored as out of range
        EXPECT_EQ(d.Coefficient(), 1029);
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_EQ(r, 1029);
}

TEST_F(CoefPast, PlaceAutourDuPointeurJamaisEnNegatif)
{
    platform::ScriptedAnswers answers;
    answers.push([](platform::Form& f) { f.Click(QStringLiteral("BoutonAnnuler")); });
    answers.push([](platform::Form& f) { f.Click(QStringLiteral("BoutonAnnuler")); });
    float cx = 8000, cy = 6000;
    ChoixCoefPast::Msg_CoefPast(1000, cx, cy);
    ChoixCoefPast& d = ChoixCoefPast::Instance();
    EXPECT_FLOAT_EQ(cx, 8000.0f - float(d.Width() / 2));
    EXPECT_FLOAT_EQ(cy, 6000.0f - float(d.Height() / 2));
    cx = 30;
    cy = 45;
    ChoixCoefPast::Msg_CoefPast(1000, cx, cy);
    EXPECT_EQ(cx, 0.0f);
    EXPECT_EQ(cy, 0.0f);
}

TEST_F(CoefPast, ApercuAgranditOuReduitLaPastille)
{
    // At 200 % the pad is 160 mil wide at 0.12 pixel per mil (radius 9.6 pixels).
    Ouvrir(2000, [](ChoixCoefPast& d) {
        const platform::Surface& S = d.Exemple->surface();
        const double W = S.ScaleWidth(), H = S.ScaleHeight();
        const double x = W / 2, y = 0.375 * H;
        EXPECT_EQ(S.Point(x, y), 0xFFFFFF) << "the hole";
        EXPECT_EQ(S.Point(x + 7, y), 0x000000) << "the pad ring";
        EXPECT_NE(S.Point(x + 12, y), 0x000000) << "outside the pad";
        EXPECT_EQ(S.Point(x + 3.8, 0.875 * H), 0x000000) << "the pad at 100 %, radius 4.8";
        // The reducing case draws the pads three times as large: at 40 % the pad's
        // radius is 5.76 pixels, the 100 % one 14.4.
        d.Click(QStringLiteral("ButM1000"));
        d.Click(QStringLiteral("ButM100"));
        for (int i = 0; i < 5; ++i)
            d.Click(QStringLiteral("ButM100"));
        EXPECT_EQ(d.Coefficient(), 400);
        EXPECT_EQ(S.Point(x + 4, y), 0x000000);
        EXPECT_NE(S.Point(x + 7, y), 0x000000);
        EXPECT_EQ(S.Point(x + 12, 0.75 * H), 0x000000);
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
}

TEST_F(CoefPast, LesQuatreMolettesSeRessemblent)
{
    Ouvrir(1000, [](ChoixCoefPast& d) {
        const QImage modele = d.Img[0]->surface().image();
        EXPECT_EQ(modele.pixel(modele.width() / 2, modele.height() / 2), qRgb(144, 144, 144)) << "the middle ridge";
        for (size_t i = 1; i < 4; ++i)
            EXPECT_EQ(d.Img[i]->surface().image(), modele);
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
}

// The preview at each scale of the preferences' scale bar (6..20, float(v x 0.01) pixels per
// mil) and a range of coefficients: Z x 40 x c is a single, only x 0.001 makes the radius a
// double; the pads at 100 % are Z x 40 and Z x 13 (Z x 120 and Z x 39), singles.
TEST(ApercuCoef, LesRayonsSontDesSimplesJusquAuFacteurDouble)
{
    const QColor fond(212, 208, 200);
    platform::Surface S(97, 161), attendu(97, 161);
    int faux = 0;
    for (int v = 6; v <= 20; ++v) {
        const float Z = float(v * 0.01);
        for (int c = 100; c <= 10000; ++c) {
            DessinerExempleCoef(S, fond, Z, int16_t(c));

            attendu.BackColor = platform::rgbValue(fond);
            attendu.Cls();
            attendu.FillStyle = platform::FillStyleSolid;
            const bool agrandit = c >= 1000;
            const int16_t pad = agrandit ? 40 : 120, trou = agrandit ? 13 : 39;
            const double yc = 0.375 * 161, y100 = (agrandit ? 0.875 : 0.75) * 161;
            auto rayon = [&](int16_t mil, bool coef) {
                float a = Z * float(mil);
                if (!coef)
                    return double(a);
                a = a * float(c);
                return double(a) * 0.001;
            };
            const struct {
                double y, r;
                int32_t couleur;
            } disques[] = { { yc, rayon(pad, true), 0 }, { y100, rayon(pad, false), 0 },
                            { yc, rayon(trou, true), 0xFFFFFF }, { y100, rayon(trou, false), 0xFFFFFF } };
            for (const auto& d : disques) {
                attendu.FillColor = d.couleur;
                attendu.Circle(97 / 2.0, d.y, d.r, d.couleur);
            }
            if (S.image() != attendu.image() && ++faux <= 5)
                ADD_FAILURE() << "scale " << Z << " coefficient " << c;
        }
    }
    EXPECT_EQ(faux, 0);
}

} // namespace
