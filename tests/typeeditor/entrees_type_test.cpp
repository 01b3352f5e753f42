// The list entries of pads and solids, the distinct categories of a library, and the
// pictures of the pad and solid types, checked by pixels.
#include "typeeditor/entrees_type.h"

#include "language/conversions.h"
#include "language/lng_module.h"
#include "platform/surface.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each test loads the English language file, so the expected entry texts are built from the same
// messages the code reads; N gives a TypeCompoEdit message by its key.
class Entrees : public ::testing::Test {
protected:
    Entrees()
    {
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG")));
    }
    static QString N(const char* cle) { return LNG_GetMsg(QStringLiteral("TypeCompoEdit"), QLatin1String(cle)); }
    TempFolders dossiers;
};

// Builds a pad through AddPastille on a scratch type and returns a copy of it; the type comes
// first here, in a different order from AddPastille's arguments.
Pastille Pad(int16_t typ, int16_t x, int16_t y, int16_t cal, int16_t calT)
{
    TypeCompo t;
    t.AddPastille(x, y, typ, cal, calT);
    return t.Liste_Pastille[0];
}

// Builds a solid through AddSolide in the same way; the type comes first here, not next to last as
// in AddSolide's arguments.
Solide SolEntrees(int16_t typ, int16_t x, int16_t y, int16_t z, int16_t tx, int16_t ty, int16_t tz, int16_t angle)
{
    TypeCompo t;
    t.AddSolide(x, y, z, tx, ty, tz, angle, typ, 0);
    return t.Liste_Solide[0];
}

// Three spaces separate the pieces of an entry.
const QString B = QStringLiteral("   ");

} // namespace

TEST_F(Entrees, PadEntriesNameTheTypePositionSizesAndPin)
{
    Patte pin;
    pin.NumPastille = 1;
    pin.X = -50;
    pin.Y = 100;
    pin.Z = -120;
    // A type 1 pad with the flag cleared reads: type name, position, diameter, hole, then the
    // pin's three coordinates as the Patte gives them.
    EXPECT_EQ(EntreePastille(Pad(1, -50, 100, 80, 26), 1, false, &pin),
              N("ChoixPast1") + B + "(-50; 100)" + B + N("Calibre") + " 80" + B + N("Trou") + " 26" + B + N("Patte") +
                  " (-50; 100; -120)");
    // With the flag set, the position gives way to a left or right pad text, pad 1 left and pad 2
    // right. The types 2, 0 and 9 here show no hole.
    EXPECT_EQ(EntreePastille(Pad(2, 0, 0, 60, 26), 1, true, nullptr), N("ChoixPast2") + B + N("PastilleGauche") + B +
                                                                           N("Calibre") + " 60");
    EXPECT_EQ(EntreePastille(Pad(0, 0, 0, 60, 26), 2, true, nullptr), N("ChoixPast0") + B + N("PastilleDroite") + B +
                                                                           N("Calibre") + " 60");
    // A type number from outside the known ones is shown as it is.
    EXPECT_EQ(EntreePastille(Pad(9, 0, 0, 60, 26), 1, false, nullptr), "9" + B + "(0; 0)" + B + N("Calibre") + " 60");
}

TEST_F(Entrees, SolidEntriesTakeWholeOrExactHalves)
{
    const Solide boite = SolEntrees(0, 0, 0, 100, 200, 150, 75, 90);
    // With the flag cleared, each half of a size is cut to a whole number toward zero: the box's
    // bottom is 100 - 37 = 63, against the exact 62.5.
    EXPECT_EQ(EntreeSolide(boite, false), N("ChoixSol0") + B + "(0; 0; 63)" + B + "200 × 150 × 75" + B + "90°");
    EXPECT_EQ(EntreeSolide(boite, true), N("ChoixSol0") + B + "(0; 0; 62.5)" + B + "200 × 150 × 75" + B + "90°");
    // The segment's ends are its centre plus and minus half its size. X 100 and TX 101 give 150
    // and 50 when cut (150.5 and 49.5 exact); Z 50 and TZ -3 give 49 and 51 when cut (48.5 and
    // 51.5 exact).
    const Solide segment = SolEntrees(5, 100, 0, 50, 101, 0, -3, -15);
    EXPECT_EQ(EntreeSolide(segment, false), N("ChoixSol5") + B + "(150; 0; 49)" + B + "(50; 0; 51)" + B + "-15°");
    EXPECT_EQ(EntreeSolide(segment, true), N("ChoixSol5") + B + "(150.5; 0; 48.5)" + B + "(49.5; 0; 51.5)" + B + "-15°");
    // Sums beyond the 16-bit range are shown as they are.
    EXPECT_TRUE(EntreeSolide(SolEntrees(5, 30000, 0, 0, 10000, 0, 0, 0), false).contains(QStringLiteral("(35000; 0; 0)")));
}

TEST(Categories, DistinctInOrderOfFirstAppearanceLetterCaseCounting)
{
    ListeTypesT l;
    // "Diodes" twice makes one entry and "diodes" stays apart because letter case counts; the
    // English names, all X, give a single entry.
    for (const char* c : { "Diodes", "Résistances", "Diodes", "diodes" }) {
        l.push_back(std::make_shared<TypeCompo>());
        l.back()->Categ = QString::fromUtf8(c);
        l.back()->Categ_Alias = QStringLiteral("X");
    }
    EXPECT_EQ(CategoriesDistinctes(l, false), (QStringList { "Diodes", QStringLiteral("Résistances"), "diodes" }));
    EXPECT_EQ(CategoriesDistinctes(l, true), QStringList { "X" });
}

namespace {

// The colours the icon code is expected to paint: Fond for the background, Noir for outlines and
// shapes, white for holes.
constexpr int32_t Fond = 0xC0FFFF;
constexpr int32_t Noir = 0;
constexpr int32_t BlancEntrees = 0xFFFFFF;

// The extent of the pixels of one colour: left, top, right, bottom (inclusive).
QRect Etendue(const platform::Surface& s, int32_t couleur)
{
    // An empty QRect results when no pixel has the colour; uniting an empty rectangle with another
    // gives the other, so the first match starts the extent.
    QRect r;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            if (s.Point(x, y) == couleur)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// One pad icon case: the type, the picture size, the expected size of the black shape, and whether
// the centre is a white hole.
struct CasIconePastille {
    int16_t typ;
    int w, h;
    int largeurNoire, hauteurNoire; // of the black shape with its hole, in pixels (about)
    bool trou;
};

class IconePastille : public ::testing::TestWithParam<CasIconePastille> {};

} // namespace

TEST_P(IconePastille, DrawsTheShapeCentredAndTheHoleOfDrilledTypes)
{
    // The black shape must match its expected size within two pixels and be centred within one. A
    // drilled type's hole spans 0.375 x 0.625 of the shorter side, so for 480 x 480 it is 112.5
    // pixels wide.
    const auto& c = GetParam();
    platform::Surface s(c.w, c.h);
    DessIconePastille(c.typ, s);
    EXPECT_EQ(s.Point(0, 0), Fond);
    const QRect noir = Etendue(s, Noir);
    EXPECT_NEAR(noir.width(), c.largeurNoire, 2);
    EXPECT_NEAR(noir.height(), c.hauteurNoire, 2);
    EXPECT_NEAR(noir.center().x(), c.w / 2, 1);
    EXPECT_NEAR(noir.center().y(), c.h / 2, 1);
    EXPECT_EQ(s.Point(c.w / 2, c.h / 2), c.trou ? BlancEntrees : Noir);
    if (c.trou) {
        const QRect blanc = Etendue(s, BlancEntrees);
        EXPECT_NEAR(blanc.width(), 0.375 * 0.625 * std::min(c.w, c.h), 2);
    }
}

// Type 6's case swaps type 4's width and height, for both the picture and the shape.
INSTANTIATE_TEST_SUITE_P(Cas, IconePastille,
                         ::testing::Values(CasIconePastille { 4, 400, 300, 211, 164, false },
                                           CasIconePastille { 5, 400, 300, 211, 164, true },
                                           CasIconePastille { 1, 480, 480, 300, 300, true },
                                           CasIconePastille { 6, 300, 400, 164, 211, false },
                                           CasIconePastille { 2, 100, 100, 63, 63, false }));

// A type number outside the known ones draws no black and leaves the centre as background.
TEST(IconePastille, AnUnknownTypeLeavesTheBackgroundAlone)
{
    platform::Surface s(50, 50);
    DessIconePastille(9, s);
    EXPECT_TRUE(Etendue(s, Noir).isEmpty());
    EXPECT_EQ(s.Point(25, 25), Fond);
}

TEST(IconeSolide, EachTypeDrawsItsFigureAndAnUnknownOneNothing)
{
    // The figure size T is 0.625 of the shorter side, so 100 gives 62.5, just as 176 gives 110
    // below; the probes sit at offsets from the centre (100, 50).
    platform::Surface s(200, 100); // T = 62.5, centre (100, 50)
    // One surface serves every figure here, and each call repaints the whole background, as the
    // circle's background centre shows right after the torus's white hole. Types 8 and -1 draw no
    // black.
    for (int16_t t : { int16_t(8), int16_t(-1) }) {
        DessIconeSolide(t, s);
        EXPECT_TRUE(Etendue(s, Noir).isEmpty());
        EXPECT_EQ(s.Point(100, 50), Fond);
    }
    // The segment: a wide line from bottom left to top right of the 62.5 square.
    DessIconeSolide(5, s);
    const QRect seg = Etendue(s, Noir);
    // The segment runs from 100 - 31 to 100 + 31, half of T on each side, within two pixels.
    EXPECT_NEAR(seg.left(), 100 - 31, 2);
    EXPECT_NEAR(seg.right(), 100 + 31, 2);
    EXPECT_EQ(s.Point(100, 50), Noir);
    EXPECT_EQ(s.Point(99, 51), Noir); // three pixels wide
    // The box drawn next has one-pixel lines: its front face is grey inside.
    DessIconeSolide(0, s);
    EXPECT_EQ(s.Point(110, 60), CouleurRGB(224, 224, 224));
    EXPECT_EQ(s.Point(100 - 16, 50), Noir);      // the front face's left edge
    EXPECT_EQ(s.Point(100 - 17, 50), Fond);      // one pixel wide
    EXPECT_EQ(s.Point(100 - 31, 50 - 5), Noir);  // the back edge on the left
    // The flat torus: a grey ring round a white hole.
    DessIconeSolide(4, s);
    EXPECT_EQ(s.Point(100, 50), BlancEntrees);
    EXPECT_EQ(s.Point(100 + 20, 50), CouleurRGB(224, 224, 224));
    // The circle: an outline, the inside left as background.
    DessIconeSolide(7, s);
    EXPECT_EQ(s.Point(100, 50), Fond);
    EXPECT_EQ(s.Point(100 + 31, 50), Noir);
}

namespace {

constexpr int32_t GrisIcone = CouleurRGB(224, 224, 224);

// A probe: a point, the colour expected there, and a label that SCOPED_TRACE adds to any failure.
struct Sonde {
    int x, y;
    int32_t couleur;
    const char* quoi;
};

// nom names the test; each probe in sondes is checked on a fresh w x h picture.
struct CasIconeSolide {
    const char* nom;
    int16_t typ;
    int w, h;
    std::vector<Sonde> sondes;
};

class IconeSolideSondee : public ::testing::TestWithParam<CasIconeSolide> {};

} // namespace

// T = 110 on a picture 264 x 176 (or 176 x 264): the figure's edges fall on whole pixels, an
// ellipse reaching its semi-axes on its centre's row and column.
TEST_P(IconeSolideSondee, LesBordsDeLaFigureTombentOuLaGeometrieLesMet)
{
    const CasIconeSolide& c = GetParam();
    platform::Surface s(c.w, c.h);
    // Each case draws once on a new surface, then leaves the picture in test-output/bmp under the
    // type's number so it can be checked by hand.
    DessIconeSolide(c.typ, s);
    for (const Sonde& p : c.sondes) {
        SCOPED_TRACE(::testing::Message() << p.quoi << " (" << p.x << ", " << p.y << ")");
        EXPECT_EQ(s.Point(p.x, p.y), p.couleur);
    }
    s.image().save(testOutputDir(QStringLiteral("bmp")) + "/icone_solide_" + QString::number(c.typ) + ".bmp");
}

// The picture sizes make T = 0.625 x 176 = 110. Each probe pairs the last pixel of a figure's edge
// with the first pixel outside it, so an edge that is off by one pixel fails.
INSTANTIATE_TEST_SUITE_P(
    Cas, IconeSolideSondee,
    ::testing::Values(
        // Centre (132, 88); the ends at x = 132 -+ 36.67 (95 and 169), semi-axes 15 across and 33
        // up and down; the body from y = 55 to 121.
        CasIconeSolide { "CylindreCouche",
                         1,
                         264,
                         176,
                         { { 95, 88, BlancEntrees, "near end, inside" },
                           { 80, 88, Noir, "near end, left extreme" },
                           { 79, 88, Fond, "left of the near end" },
                           { 110, 88, Noir, "near end, right extreme" },
                           { 111, 88, GrisIcone, "body, right of the near end" },
                           { 95, 58, BlancEntrees, "near end, inside near its top" },
                           { 95, 55, Noir, "near end, top extreme on the upper line" },
                           { 95, 54, Fond, "above the near end" },
                           { 95, 121, Noir, "near end, bottom extreme on the lower line" },
                           { 95, 122, Fond, "below the near end" },
                           { 132, 88, GrisIcone, "body" },
                           { 132, 55, Noir, "upper line" },
                           { 132, 54, Fond, "above the upper line" },
                           { 132, 121, Noir, "lower line" },
                           { 132, 122, Fond, "below the lower line" },
                           { 154, 88, GrisIcone, "far end's left extreme, under the body" },
                           { 176, 88, GrisIcone, "far end, inside" },
                           { 184, 88, Noir, "far end, right extreme" },
                           { 185, 88, Fond, "right of the far end" },
                           { 169, 55, Noir, "far end, top extreme" },
                           { 169, 54, Fond, "above the far end" } } },
        // Centre (88, 132); the ends at y = 132 -+ 36.67 (95 and 169), semi-axes 33 across and 15
        // up and down; the body from x = 55 to 121.
        CasIconeSolide { "CylindreDebout",
                         2,
                         176,
                         264,
                         { { 88, 95, BlancEntrees, "top, inside" },
                           { 88, 80, Noir, "top, upper extreme" },
                           { 88, 79, Fond, "above the top" },
                           { 88, 110, Noir, "top, lower extreme" },
                           { 88, 111, GrisIcone, "body, below the top" },
                           { 58, 95, BlancEntrees, "top, inside near its left end" },
                           { 55, 95, Noir, "top, left extreme on the left line" },
                           { 54, 95, Fond, "left of the top" },
                           { 121, 95, Noir, "top, right extreme on the right line" },
                           { 122, 95, Fond, "right of the top" },
                           { 88, 132, GrisIcone, "body" },
                           { 55, 132, Noir, "left line" },
                           { 54, 132, Fond, "left of the left line" },
                           { 121, 132, Noir, "right line" },
                           { 122, 132, Fond, "right of the right line" },
                           { 88, 154, GrisIcone, "base's upper extreme, under the body" },
                           { 88, 176, GrisIcone, "base, inside" },
                           { 88, 184, Noir, "base, lower extreme" },
                           { 88, 185, Fond, "below the base" },
                           { 55, 169, Noir, "base, left extreme" },
                           { 54, 169, Fond, "left of the base" } } },
        // A white band 44 wide from y = 51 to 125 (132 -+ 22, 88 -+ 36.67) between two grey
        // discs of radius 22 centred on its ends.
        CasIconeSolide { "ToreDebout",
                         3,
                         264,
                         176,
                         { { 132, 88, BlancEntrees, "between the discs" },
                           { 110, 88, Noir, "band, left edge" },
                           { 109, 88, Fond, "left of the band" },
                           { 111, 88, BlancEntrees, "band, inside its left edge" },
                           { 154, 88, Noir, "band, right edge" },
                           { 155, 88, Fond, "right of the band" },
                           { 132, 125, GrisIcone, "lower disc, centre" },
                           { 132, 103, Noir, "lower disc, top" },
                           { 132, 102, BlancEntrees, "band, above the lower disc" },
                           { 132, 147, Noir, "lower disc, bottom" },
                           { 132, 148, Fond, "below the lower disc" },
                           { 132, 51, GrisIcone, "upper disc, centre" },
                           { 132, 73, Noir, "upper disc, bottom" },
                           { 132, 74, BlancEntrees, "band, below the upper disc" },
                           { 132, 29, Noir, "upper disc, top" },
                           { 132, 28, Fond, "above the upper disc" } } },
        // Two lines 3 pixels wide through (132, 88): x = 132 from y = 33 to 143, y = 88 from
        // x = 77 to 187.
        CasIconeSolide { "Croix",
                         6,
                         264,
                         176,
                         { { 132, 88, Noir, "crossing" },
                           { 131, 60, Noir, "upright, left pixel" },
                           { 133, 60, Noir, "upright, right pixel" },
                           { 130, 60, Fond, "left of the upright" },
                           { 134, 60, Fond, "right of the upright" },
                           { 132, 33, Noir, "upright, top end" },
                           { 132, 31, Fond, "above the upright" },
                           { 132, 143, Noir, "upright, bottom end" },
                           { 132, 145, Fond, "below the upright" },
                           { 100, 87, Noir, "bar, upper pixel" },
                           { 100, 89, Noir, "bar, lower pixel" },
                           { 100, 86, Fond, "above the bar" },
                           { 100, 90, Fond, "below the bar" },
                           { 77, 88, Noir, "bar, left end" },
                           { 75, 88, Fond, "left of the bar" },
                           { 187, 88, Noir, "bar, right end" },
                           { 189, 88, Fond, "right of the bar" } } }),
    [](const auto& i) { return std::string(i.param.nom); });
