// The list entries of pads and solids, the distinct categories of a library, and the
// pictures of the pad and solid types, checked by pixels.
#include "typeeditor/entrees_type.h"

#include "language/conversions.h"
#include "language/lng_module.h"
#include "platform/surface.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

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

Pastille Pad(int16_t typ, int16_t x, int16_t y, int16_t cal, int16_t calT)
{
    TypeCompo t;
    t.AddPastille(x, y, typ, cal, calT);
    return t.Liste_Pastille[0];
}

Solide SolEntrees(int16_t typ, int16_t x, int16_t y, int16_t z, int16_t tx, int16_t ty, int16_t tz, int16_t angle)
{
    TypeCompo t;
    t.AddSolide(x, y, z, tx, ty, tz, angle, typ, 0);
    return t.Liste_Solide[0];
}

const QString B = QStringLiteral("   ");

} // namespace

TEST_F(Entrees, PadEntriesNameTheTypePositionSizesAndPin)
{
    Patte pin;
    pin.NumPastille = 1;
    pin.X = -50;
    pin.Y = 100;
    pin.Z = -120;
    EXPECT_EQ(EntreePastille(Pad(1, -50, 100, 80, 26), 1, false, &pin),
              N("ChoixPast1") + B + "(-50; 100)" + B + N("Calibre") + " 80" + B + N("Trou") + " 26" + B + N("Patte") +
                  " (-50; 100; -120)");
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
    EXPECT_EQ(EntreeSolide(boite, false), N("ChoixSol0") + B + "(0; 0; 63)" + B + "200 × 150 × 75" + B + "90°");
    EXPECT_EQ(EntreeSolide(boite, true), N("ChoixSol0") + B + "(0; 0; 62.5)" + B + "200 × 150 × 75" + B + "90°");
    const Solide segment = SolEntrees(5, 100, 0, 50, 101, 0, -3, -15);
    EXPECT_EQ(EntreeSolide(segment, false), N("ChoixSol5") + B + "(150; 0; 49)" + B + "(50; 0; 51)" + B + "-15°");
    EXPECT_EQ(EntreeSolide(segment, true), N("ChoixSol5") + B + "(150.5; 0; 48.5)" + B + "(49.5; 0; 51.5)" + B + "-15°");
    // Sums beyond the 16-bit range are shown as they are.
    EXPECT_TRUE(EntreeSolide(SolEntrees(5, 30000, 0, 0, 10000, 0, 0, 0), false).contains(QStringLiteral("(35000; 0; 0)")));
}

TEST(Categories, DistinctInOrderOfFirstAppearanceLetterCaseCounting)
{
    ListeTypesT l;
    for (const char* c : { "Diodes", "Résistances", "Diodes", "diodes" }) {
        l.push_back(std::make_shared<TypeCompo>());
        l.back()->Categ = QString::fromUtf8(c);
        l.back()->Categ_Alias = QStringLiteral("X");
    }
    EXPECT_EQ(CategoriesDistinctes(l, false), (QStringList { "Diodes", QStringLiteral("Résistances"), "diodes" }));
    EXPECT_EQ(CategoriesDistinctes(l, true), QStringList { "X" });
}

namespace {

constexpr int32_t Fond = 0xC0FFFF;
constexpr int32_t Noir = 0;
constexpr int32_t BlancEntrees = 0xFFFFFF;

// The extent of the pixels of one colour: left, top, right, bottom (inclusive).
QRect Etendue(const platform::Surface& s, int32_t couleur)
{
    QRect r;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            if (s.Point(x, y) == couleur)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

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

INSTANTIATE_TEST_SUITE_P(Cas, IconePastille,
                         ::testing::Values(CasIconePastille { 4, 400, 300, 211, 164, false },
                                           CasIconePastille { 5, 400, 300, 211, 164, true },
                                           CasIconePastille { 1, 480, 480, 300, 300, true },
                                           CasIconePastille { 6, 300, 400, 164, 211, false },
                                           CasIconePastille { 2, 100, 100, 63, 63, false }));

TEST(IconePastille, AnUnknownTypeLeavesTheBackgroundAlone)
{
    platform::Surface s(50, 50);
    DessIconePastille(9, s);
    EXPECT_TRUE(Etendue(s, Noir).isEmpty());
    EXPECT_EQ(s.Point(25, 25), Fond);
}

TEST(IconeSolide, EachTypeDrawsItsFigureAndAnUnknownOneNothing)
{
    platform::Surface s(200, 100); // T = 62.5, centre (100, 50)
    for (int16_t t : { int16_t(8), int16_t(-1) }) {
        DessIconeSolide(t, s);
        EXPECT_TRUE(Etendue(s, Noir).isEmpty());
        EXPECT_EQ(s.Point(100, 50), Fond);
    }
    // The segment: a wide line from bottom left to top right of the 62.5 square.
    DessIconeSolide(5, s);
    const QRect seg = Etendue(s, Noir);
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
