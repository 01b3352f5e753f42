/*
 * Drives the colour-choice dialog through scripted answers. Each test pushes a callback that acts
 * on the shown form's bars, swatches and buttons and checks its labels, preview and colour name.
 * The test then checks what ChoisirCouleur returned and the caller's colour. The dialog shows each
 * component in decimal and in upper-case hexadecimal, names the colour through NomCouleur in the
 * loaded language, and writes back only on OK or Enter. The last tests check the standard palette
 * and the single Click a BoiteCouleur reports for a double click.
 */
#include "language/conversions.h"
#include "language/couleur_choix.h"
#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "tests/support/double_clic.h"
#include "tests/support/testenv.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// The cast gives the typed controls of the ChoixCouleur that the answers are handed.
ChoixCouleur& choix(Form& f) { return static_cast<ChoixCouleur&>(f); }

class ChoixCouleurTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // English is loaded, so colour names compare against known texts.
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
        EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
    }
};

QStringList valeurs(const ChoixCouleur& d)
{
    // Decimal red, green and blue, then hexadecimal red, green and blue. (10,20,30) reads "10",
    // "20", "30", "A", "14", "1E": upper case, with no padding.
    return {d.Label_RD->text(), d.Label_GD->text(), d.Label_BD->text(),
            d.Label_RH->text(), d.Label_GH->text(), d.Label_BH->text()};
}

} // namespace

TEST_F(ChoixCouleurTest, ASwatchSetsTheBarsTheLabelsThePreviewAndTheName)
{
    int32_t couleur = CouleurRGB(10, 20, 30);
    ScriptedAnswers answers;
    answers.push([](Form& f) {
        ChoixCouleur& d = choix(f);
        EXPECT_EQ(valeurs(d), (QStringList{"10", "20", "30", "A", "14", "1E"}));
        // Swatch 9 of the standard palette is (255,136,0). The bars, the labels, the name and
        // Couleur() must all show it.
        d.ImageCouleurP_Click(9);
        EXPECT_EQ(d.Scroll_R->value(), 255);
        EXPECT_EQ(d.Scroll_G->value(), 136);
        EXPECT_EQ(d.Scroll_B->value(), 0);
        EXPECT_EQ(valeurs(d), (QStringList{"255", "136", "0", "FF", "88", "0"}));
        EXPECT_EQ(d.Label_Nom->text(), LNG_GetMsg("ModuleTavrin", "CouleurOrange"));
        EXPECT_FALSE(d.Label_Nom->text().startsWith('[')) << "the colour names are shipped";
        EXPECT_EQ(d.Couleur(), CouleurRGB(255, 136, 0));
        f.Click("CD_OK");
    });
    // OK writes the chosen colour back through the reference and returns true.
    EXPECT_TRUE(ChoixCouleur::ChoisirCouleur(couleur));
    EXPECT_EQ(couleur, CouleurRGB(255, 136, 0));
}

TEST_F(ChoixCouleurTest, ThePreviewShowsTheColourOfTheBarsAsTheyMove)
{
    int32_t couleur = CouleurRGB(0, 0, 0);
    ScriptedAnswers answers;
    answers.push([](Form& f) {
        ChoixCouleur& d = choix(f);
        d.Scroll_R->setValue(40);
        d.Scroll_G->setSliderPosition(200); // dragging the thumb
        d.Scroll_B->setValue(90);
        // The labels follow the thumb while it moves, before any value is set: 200 is C8.
        EXPECT_EQ(d.Label_GD->text(), QStringLiteral("200"));
        EXPECT_EQ(d.Label_GH->text(), QStringLiteral("C8"));
        const QImage image = d.ImageCouleur->grab().toImage();
        // The centre pixel of the grabbed preview must be exactly the colour of the bars.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(40, 200, 90));
        EXPECT_EQ(d.Label_Nom->text(), NomCouleur(CouleurRGB(40, 200, 90)));
        // Enter accepts like OK.
        f.PressEnter();
    });
    EXPECT_TRUE(ChoixCouleur::ChoisirCouleur(couleur));
    EXPECT_EQ(couleur, CouleurRGB(40, 200, 90));
}

TEST_F(ChoixCouleurTest, CancellingOrClosingKeepsTheCallersColour)
{
    // Gesture 0 clicks Annuler, 1 presses Escape and 2 closes the window. Each comes after picking
    // swatch 14, which must then be dropped.
    for (int geste = 0; geste < 3; ++geste) {
        int32_t couleur = CouleurRGB(1, 2, 3);
        ScriptedAnswers answers;
        answers.push([&](Form& f) {
            choix(f).ImageCouleurP_Click(14);
            if (geste == 0)
                f.Click("CD_Annuler");
            else if (geste == 1)
                f.PressEscape();
            else
                f.PressClose();
            EXPECT_EQ(f.Tag, QString());
        });
        // All three return false and leave (1,2,3) untouched.
        EXPECT_FALSE(ChoixCouleur::ChoisirCouleur(couleur)) << geste;
        EXPECT_EQ(couleur, CouleurRGB(1, 2, 3)) << geste;
    }
}

TEST_F(ChoixCouleurTest, EqualBarsNameAGreyAndTheCallersPaletteFillsTheSwatches)
{
    std::array<int32_t, 20> palette{};
    // Every swatch is (240,240,240) except index 3, which is mid grey.
    palette.fill(CouleurRGB(240, 240, 240));
    palette[3] = CouleurRGB(128, 128, 128);
    int32_t couleur = CouleurRGB(128, 128, 128);
    ScriptedAnswers answers;
    answers.push([](Form& f) {
        ChoixCouleur& d = choix(f);
        // Setting the bars to the values they hold changes nothing, but the labels are right.
        EXPECT_EQ(d.Label_Nom->text(), LNG_GetMsg("ModuleTavrin", "CouleurGris"));
        d.ImageCouleurP_Click(0);
        // Swatch 0 is grey 240, past the white threshold of mean 236.
        EXPECT_EQ(d.Label_Nom->text(), LNG_GetMsg("ModuleTavrin", "CouleurBlanc"));
        d.ImageCouleurP_Click(3);
        EXPECT_EQ(d.Couleur(), CouleurRGB(128, 128, 128));
        f.Click("CD_OK");
    });
    EXPECT_TRUE(ChoixCouleur::ChoisirCouleur(couleur, palette));
    EXPECT_EQ(couleur, CouleurRGB(128, 128, 128));
    // Restores the standard palette on the shared instance, since the call above was given another
    // one.
    ChoixCouleur::Instance().DefinirPalette(ChoixCouleur::PaletteStandard());
}

TEST(ChoixCouleurPalette, HoldsTheTypeEditorsTwentyColours)
{
    const auto& p = ChoixCouleur::PaletteStandard();
    EXPECT_EQ(p[0], CouleurRGB(0, 0, 0));
    EXPECT_EQ(p[9], CouleurRGB(255, 136, 0));
    EXPECT_EQ(p[13], CouleurRGB(0, 170, 255));
    EXPECT_EQ(p[19], CouleurRGB(255, 153, 255));
    // Red stays in the lowest byte: (0x12,0x34,0x56) packs to 0x563412.
    EXPECT_EQ(CouleurRGB(0x12, 0x34, 0x56), 0x563412);
}

TEST(BoiteCouleur, ADoubleClickIsOneClick)
{
    QWidget fenetre;
    fenetre.resize(100, 100);
    auto* boite = new BoiteCouleur(&fenetre);
    boite->setGeometry(10, 10, 30, 30);
    int clics = 0;
    // Counts every Click the box emits.
    QObject::connect(boite, &BoiteCouleur::Click, [&clics] { ++clics; });
    DoubleClic(boite, QPoint(5, 5));
    EXPECT_EQ(clics, 1);
    // A plain click after the double click adds exactly one more.
    QTest::mouseClick(boite, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clics, 2);
}
