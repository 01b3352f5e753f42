/*
 * Tests how windows are placed inside a screen work area. CalculerPlacement is checked as a pure
 * function over a table of cases, and PlacerFenetre is then checked on real forms. The work area
 * and the placement rules live in global state, which the fixture sets before each test and resets
 * after it. The expected rectangle depends on whether the window is sizable, on the mode, on the W
 * and H sizes, and on whether Tavrin or Parlex rules apply. A result of nullopt means the window
 * is left untouched.
 */
#include "language/zone_travail.h"
#include "platform/form.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// Work area shared by all table cases: left 1500, top 750, 15000 by 9000 twips, so its right edge
// is at 16500 and its bottom at 9750.
const ZoneEcran kZone{1500, 750, 15000, 9000};

// One row of the table: W and H are the sizes passed to the mode, fenetre is the window's current
// geometry, and attendu is nullopt when no placement should be produced.
struct CasPlacement {
    const char* nom;
    ReglesPlacement regles;
    bool redimensionnable;
    int16_t mode;
    double W, H;
    ZoneEcran fenetre;
    std::optional<ZoneEcran> attendu;
};

class Placement : public ::testing::TestWithParam<CasPlacement> {};

// Each case's nom becomes the test's suffix, so every nom must be unique and a valid identifier.
std::string nomCas(const ::testing::TestParamInfo<CasPlacement>& i) { return i.param.nom; }

} // namespace

TEST_P(Placement, PutsTheWindowInTheWorkArea)
{
    const CasPlacement& c = GetParam();
    const auto g = CalculerPlacement(c.fenetre, c.redimensionnable, c.mode, c.W, c.H, kZone, c.regles);
    // Presence is compared first so that a mismatch stops the test before attendu is dereferenced.
    ASSERT_EQ(g.has_value(), c.attendu.has_value());
    if (g) {
        EXPECT_EQ(*g, *c.attendu) << g->Left << "," << g->Top << " " << g->Width << "x" << g->Height;
    }
}

constexpr auto T = ReglesPlacement::Tavrin;
constexpr auto P = ReglesPlacement::Parlex;

// Centres follow 1500 + (15000 - width) / 2. For a width of 3001, 11999 / 2 = 5999.5, which Tavrin
// cuts to 5999 while Parlex keeps it. For a width of 2999.5, 12000.5 rounds to 12000 and halves to
// 6000. A 17000 wide dialog gives 1500 - 1000 = 500. In Parlex mode 6 with W 3000 and H 2000, the
// window starts at 4500, 2750 and takes the remaining 12000 by 7000. With W 14000 only 1000 twips
// remain, so nothing is produced.
INSTANTIATE_TEST_SUITE_P(
    ZoneTravail, Placement,
    ::testing::Values(
        // Fixed windows: corners and centre; the size never changes.
        CasPlacement{"FixedTopLeft", T, false, 1, 0, 0, {9, 9, 3000, 2000}, ZoneEcran{1500, 750, 3000, 2000}},
        CasPlacement{"FixedBottomRight", T, false, 2, 0, 0, {9, 9, 3000, 2000}, ZoneEcran{13500, 7750, 3000, 2000}},
        CasPlacement{"FixedCentred", T, false, 0, 0, 0, {9, 9, 3000, 2000}, ZoneEcran{7500, 4250, 3000, 2000}},
        CasPlacement{"FixedMode3IsCentredWithoutResizing", T, false, 3, 5000, 5000, {9, 9, 3000, 2000},
                     ZoneEcran{7500, 4250, 3000, 2000}},
        // An odd difference loses its half twip; a half-twip difference rounds to even first.
        CasPlacement{"FixedCentredOddDifference", T, false, 0, 0, 0, {0, 0, 3001, 2001},
                     ZoneEcran{1500 + 5999, 750 + 3499, 3001, 2001}},
        CasPlacement{"FixedCentredHalfTwip", T, false, 0, 0, 0, {0, 0, 2999.5, 1000.5},
                     ZoneEcran{1500 + 6000, 750 + 4000, 2999.5, 1000.5}},
        CasPlacement{"ParlexCentresExactly", P, false, 0, 0, 0, {0, 0, 3001, 2001},
                     ZoneEcran{1500 + 5999.5, 750 + 3499.5, 3001, 2001}},
        // A dialog larger than the work area sticks out on both sides.
        CasPlacement{"FixedLargerThanTheArea", T, false, 0, 0, 0, {0, 0, 17000, 10000}, ZoneEcran{500, 250, 17000, 10000}},
        // Sizable windows fill the work area, except in mode 3.
        CasPlacement{"SizableFills", T, true, 0, 0, 0, {9, 9, 3000, 2000}, kZone},
        CasPlacement{"SizableCornerModesFillToo", T, true, 1, 0, 0, {9, 9, 3000, 2000}, kZone},
        CasPlacement{"SizableMode3KeepsItsSize", T, true, 3, 0, 0, {9, 9, 5475, 3930},
                     ZoneEcran{1500 + 4762, 750 + 2535, 5475, 3930}},
        CasPlacement{"SizableMode3TakesTheGivenSize", T, true, 3, 6000, 0, {9, 9, 5475, 4000},
                     ZoneEcran{6000, 3250, 6000, 4000}},
        // Modes 5 to 7 are Parlex's; Tavrin fills instead.
        CasPlacement{"TavrinMode5Fills", T, true, 5, 3000, 2000, {9, 9, 100, 100}, kZone},
        CasPlacement{"ParlexMode5", P, true, 5, 3000, 2000, {9, 9, 100, 100}, ZoneEcran{4500, 750, 12000, 2000}},
        CasPlacement{"ParlexMode6", P, true, 6, 3000, 2000, {9, 9, 100, 100}, ZoneEcran{4500, 2750, 12000, 7000}},
        CasPlacement{"ParlexMode7", P, true, 7, 3000, 2000, {9, 9, 100, 100}, ZoneEcran{2500, 2750, 2000, 7000}},
        // Without more than 1000 twips of room those modes leave the window alone.
        CasPlacement{"ParlexMode6WithoutRoom", P, true, 6, 14000, 2000, {9, 9, 100, 100}, std::nullopt},
        CasPlacement{"ParlexMode5WithoutRoomBelow", P, true, 5, 3000, 8000, {9, 9, 100, 100}, std::nullopt},
        // A geometry no window can take is refused.
        CasPlacement{"NotANumber", T, false, 0, 0, 0, {0, 0, std::nan(""), 100}, std::nullopt},
        CasPlacement{"BeyondTheRange", T, true, 3, 1e12, 0, {0, 0, 100, 100}, std::nullopt}),
    nomCas);

namespace {

class FenetreFixe : public platform::Form {
public:
    // Fixing the size makes FenetreRedimensionnable report false, so placement centres this window
    // instead of filling the area.
    FenetreFixe() : platform::Form(QStringLiteral("FenetreFixe")) { FixerTaille(*this, 3000, 1500); }
};

class PlacerFenetreTest : public ::testing::Test {
protected:
    // Every test starts from the same work area as kZone.
    void SetUp() override { EspaceEcran().ZoneTravail = {1500, 750, 15000, 9000}; }
    void TearDown() override
    {
        // The work area and the rules are global, so both are reset here to keep one test from
        // affecting the next.
        EspaceEcran().ZoneTravail = {};
        DefinirReglesPlacement(ReglesPlacement::Tavrin);
    }
};

} // namespace

TEST_F(PlacerFenetreTest, AFixedDialogIsCentredAndASizableWindowFillsTheArea)
{
    FenetreFixe fixe;
    fixe.Move(0, 0);
    EXPECT_FALSE(FenetreRedimensionnable(fixe));
    PlacerFenetre(fixe, 0, 0, 0);
    // (15000 - 3000) / 2 = 6000 and (9000 - 1500) / 2 = 3750.
    EXPECT_EQ(fixe.Left(), 1500 + 6000);
    EXPECT_EQ(fixe.Top(), 750 + 3750);
    EXPECT_EQ(fixe.Width(), 3000);

    platform::Form libre(QStringLiteral("Libre"));
    libre.Move(0, 0, 3000, 1500);
    EXPECT_TRUE(FenetreRedimensionnable(libre));
    PlacerFenetre(libre, 0, 0, 0);
    EXPECT_EQ(QRect(libre.Left(), libre.Top(), libre.Width(), libre.Height()), QRect(1500, 750, 15000, 9000));
}

TEST_F(PlacerFenetreTest, AMinimisedOrMaximisedWindowIsNotMoved)
{
    for (int16_t etat : {int16_t(1), int16_t(2)}) {
        platform::Form f(QStringLiteral("Etat"));
        f.Move(300, 450, 3000, 1500);
        f.SetWindowState(etat);
        PlacerFenetre(f, 0, 0, 0);
        // The normal state is restored before reading, so the geometry checked is the one the
        // window kept.
        f.SetWindowState(0);
        EXPECT_EQ(QRect(f.Left(), f.Top(), f.Width(), f.Height()), QRect(300, 450, 3000, 1500)) << etat;
    }
}

TEST_F(PlacerFenetreTest, AWorkAreaThatCannotPlaceTheWindowLeavesItWhereItIs)
{
    // An infinite width gives CalculerPlacement no result, so PlacerFenetre must leave the form
    // where it was.
    EspaceEcran().ZoneTravail = {0, 0, std::numeric_limits<double>::infinity(), 9000};
    FenetreFixe f;
    f.Move(300, 450);
    PlacerFenetre(f, 0, 0, 0);
    EXPECT_EQ(f.Left(), 300);
    EXPECT_EQ(f.Top(), 450);
}

TEST_F(PlacerFenetreTest, TheProgramsRulesDecideTheSideModes)
{
    platform::Form f(QStringLiteral("Createur"));
    f.Move(0, 0, 3000, 1500);
    DefinirReglesPlacement(ReglesPlacement::Parlex);
    // Mode 6 with W 3000 and H 1500 offsets the window by those sizes and gives it the rest of the
    // area: 16500 - 4500 = 12000 wide and 9750 - 2250 = 7500 tall.
    PlacerFenetre(f, 6, 3000, 1500);
    EXPECT_EQ(QRect(f.Left(), f.Top(), f.Width(), f.Height()), QRect(4500, 2250, 12000, 7500));
}

TEST_F(PlacerFenetreTest, BeforeTheWorkAreaIsKnownTheSystemWorkAreaIsUsed)
{
    EspaceEcran().ZoneTravail = {};
    platform::Form f(QStringLiteral("Libre"));
    PlacerFenetre(f, 0, 0, 0);
    // ZonePlacement is read after placing the form to get the area actually used; a positive width
    // shows it is not the cleared one.
    const ZoneEcran z = ZonePlacement();
    EXPECT_GT(z.Width, 0);
    EXPECT_EQ(QRect(f.Left(), f.Top(), f.Width(), f.Height()),
              QRect(int(z.Left), int(z.Top), int(z.Width), int(z.Height)));
}
