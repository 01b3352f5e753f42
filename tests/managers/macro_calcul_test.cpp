// The macro-track generator's arithmetic: spiral inductance, strand counts, and the three
// generators' checks and tracks, on the worked values of their definitions.
#include "managers/macro_calcul.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

const MessagesMacro kMsg { QStringLiteral("+G"), QStringLiteral("+P"), QStringLiteral("+N") };

using Points = std::vector<std::pair<int, int>>;

Points Noeuds(const Piste& p)
{
    Points r;
    for (const Noeud& n : p.Liste_Noeud)
        r.emplace_back(n.X, n.Y);
    return r;
}

// The locale decides the decimal separator of the general format.
class LocaleC {
public:
    explicit LocaleC(QLocale l = QLocale::c()) : avant_(QLocale()) { QLocale::setDefault(l); }
    ~LocaleC() { QLocale::setDefault(avant_); }

private:
    QLocale avant_;
};

} // namespace

// ---- Calculators ----------------------------------------------------------------------

TEST(CalculInductance, NothingBelowOneTurnAndGrowsWithTheTurns)
{
    EXPECT_EQ(CalculInductance(0, 10, 30), 0.0);
    double avant = 0;
    for (int16_t n = 1; n <= 21; ++n) {
        const double l = CalculInductance(n, 10, 30);
        EXPECT_GT(l, avant) << n;
        avant = l;
    }
}

TEST(EstPair, ComptesPositifs)
{
    EXPECT_TRUE(EstPair(0));
    EXPECT_TRUE(EstPair(2));
    EXPECT_FALSE(EstPair(3));
    EXPECT_TRUE(EstPair(-4));
    EXPECT_FALSE(EstPair(-3));
}

struct CasBrins {
    bool sup;
    double x;
    int16_t placement;
    int16_t attendu;
};

class NbBrins : public ::testing::TestWithParam<CasBrins> {};

TEST_P(NbBrins, SelonLePlacement)
{
    const CasBrins& c = GetParam();
    EXPECT_EQ(c.sup ? NbBrinsSup(c.x, c.placement) : NbBrinsInf(c.x, c.placement), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(Table, NbBrins,
                         ::testing::Values(CasBrins { false, 6.9, 1, 5 }, CasBrins { false, 6.9, 2, 6 },
                                           CasBrins { false, 6.9, 3, 6 }, CasBrins { false, 1.5, 1, 3 },
                                           CasBrins { false, 0.5, 4, 2 }, CasBrins { false, 7.2, 4, 6 },
                                           CasBrins { true, 0.9, 1, 3 }, CasBrins { true, 0.9, 2, 2 },
                                           CasBrins { true, 0.9, 3, 2 }, CasBrins { true, 0.9, 4, 2 },
                                           CasBrins { true, 4.0, 1, 5 }, CasBrins { true, 4.0, 2, 6 },
                                           CasBrins { true, 5.5, 3, 6 },
                                           // Outside the placements: the bare count, no bound.
                                           CasBrins { false, 0.5, 0, 0 }, CasBrins { false, 6.9, 5, 6 },
                                           CasBrins { true, 0.5, 0, 1 }, CasBrins { true, 6.9, 5, 7 },
                                           // Far beyond 16 bits: saturated, never wrapped.
                                           CasBrins { false, 1e9, 3, 32766 }, CasBrins { true, 1e9, 3, 32767 }));

TEST(FormatGeneral, ChiffresUtilesEtSeparateurDeLaLangue)
{
    {
        LocaleC c(QLocale(QLocale::French, QLocale::France));
        EXPECT_EQ(FormatGeneral(10 * 0.0254), QStringLiteral("0,254"));
        EXPECT_EQ(FormatGeneral(12345.5), QStringLiteral("12345,5")); // no thousands separator
    }
    LocaleC c;
    EXPECT_EQ(FormatGeneral(0.254 * 39.3700787401575), QStringLiteral("10"));
    EXPECT_EQ(FormatGeneral(0.762), QStringLiteral("0.762"));
}

// ---- Spiral ---------------------------------------------------------------------------

namespace {
EntreeSpirale Spirale(double L, double Rmax, double E, double D, double CU = 35, bool mm = false)
{
    EntreeSpirale e;
    e.L = L;
    e.Rmax = Rmax;
    e.E = E;
    e.D = D;
    e.CU = CU;
    e.UniteMM = mm;
    return e;
}
} // namespace

namespace {

// The inductance in microhenry of a square planar spiral, from its own sizes in mil, by the
// modified Wheeler formula (K1 = 2.34, K2 = 2.75) and, as a cross-check, by the current-sheet
// formula (c1 = 1.27, c2 = 2.07, c3 = 0.18, c4 = 0.13), both in SI units.
struct Mesures {
    int tours;
    double exterieur, interieur; // mil
};

double Wheeler(const Mesures& m)
{
    const double mu0 = 4e-7 * M_PI, metre = 25.4e-6;
    const double dout = m.exterieur * metre, din = m.interieur * metre;
    const double rho = (dout - din) / (dout + din);
    return 2.34 * mu0 * m.tours * m.tours * (dout + din) / 2 / (1 + 2.75 * rho) * 1e6;
}

double FeuilleDeCourant(const Mesures& m)
{
    const double mu0 = 4e-7 * M_PI, metre = 25.4e-6;
    const double dout = m.exterieur * metre, din = m.interieur * metre;
    const double rho = (dout - din) / (dout + din);
    return mu0 * m.tours * m.tours * (dout + din) / 2 * 1.27 / 2 * (std::log(2.07 / rho) + 0.18 * rho + 0.13 * rho * rho) * 1e6;
}

// The sizes of a built spiral, read from its nodes: the outer size across the outer edges
// of the last turn, the inner size across the inner edges of the first turn (its second
// node is (-c0, c1)).
Mesures Mesurer(const Piste& p)
{
    int c = 0;
    for (const Noeud& n : p.Liste_Noeud)
        c = std::max({ c, std::abs(int(n.X)), std::abs(int(n.Y)) });
    return Mesures { int(p.Liste_Noeud.size() - 2) / 4, 2.0 * c + p.Largeur, 2.0 * p.Liste_Noeud[1].Y - p.Largeur };
}

// The inductance the information text announces.
double LAnnoncee(const ResultatMacro& r)
{
    const QString t = r.Information;
    return t.mid(4, t.indexOf(QStringLiteral(" µH")) - 4).toDouble();
}

} // namespace

struct CasSpirale {
    const char* nom;
    EntreeSpirale e;
};

class SpiraleConstruite : public ::testing::TestWithParam<CasSpirale> {};

// The announced inductance is the formula's on the spiral actually built, shown in the general
// number form (its digits, not three of them), as close below the wanted value as whole mils
// allow.
TEST_P(SpiraleConstruite, AnnonceLInductanceDeSesPropresCotes)
{
    LocaleC c;
    const EntreeSpirale& e = GetParam().e;
    const ResultatMacro r = GenererSpirale(e, kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    ASSERT_EQ(r.Pistes.size(), 1u);
    const Mesures m = Mesurer(r.Pistes[0]);
    const double attendu = Wheeler(m);
    const double annonce = LAnnoncee(r);
    EXPECT_NEAR(annonce, attendu, attendu * 1e-9) << r.Information.toStdString();
    const QString chiffres = QString::number(annonce, 'g', 15).remove(QLatin1Char('.')).remove(QRegularExpression("^0+"));
    EXPECT_GT(chiffres.size(), 3) << r.Information.toStdString();
    // Below the wanted value, and close to it.
    EXPECT_LE(attendu, e.L);
    EXPECT_GT(attendu, e.L * 0.9);
    // The current-sheet formula agrees within a few percent.
    EXPECT_NEAR(FeuilleDeCourant(m), attendu, attendu * 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpiraleConstruite,
    ::testing::Values(CasSpirale { "quatreMicrohenrys", Spirale(4, 1000, 10, 30) },
                      CasSpirale { "unMicrohenry", Spirale(1, 10, 10, 10) },
                      CasSpirale { "vingtTours", Spirale(4, 1000, 10, 10) },
                      CasSpirale { "secondePasse", Spirale(0.1, 0.05, 10, 30) },
                      CasSpirale { "enMillimetres", Spirale(2.5, 10, 0.3, 0.5, 35, true) }),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(GenererSpirale, ElargieMilParMilAutourDeLOrigine)
{
    LocaleC c;
    const ResultatMacro r = GenererSpirale(Spirale(1, 10, 10, 10), kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    ASSERT_EQ(r.Pistes.size(), 1u);
    // 12 turns, widened to E = D = 11: c0 = 6 (5.5 rounds to 6), then a pitch of 22.
    const Piste& p = r.Pistes[0];
    EXPECT_EQ(p.Largeur, 11);
    EXPECT_EQ(p.Face, 1);
    const Points n = Noeuds(p);
    ASSERT_EQ(n.size(), 4u * 12 + 2);
    EXPECT_EQ(Points(n.begin(), n.begin() + 7),
              (Points { { -6, 0 }, { -6, 28 }, { 28, 28 }, { 28, -28 }, { -28, -28 }, { -28, 50 }, { 50, 50 } }));
    EXPECT_EQ(Points(n.end() - 3, n.end()), (Points { { 270, -270 }, { -270, -270 }, { -270, 0 } }));
    // Both numbers in the general form, with the user's decimal mark.
    EXPECT_EQ(r.Information, QStringLiteral("L = 0.961119340579279 µH\r\nR = 0.625097142857143 Ohms\r\n"));
    const LocaleC fr(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(GenererSpirale(Spirale(1, 10, 10, 10), kMsg).Information,
              QStringLiteral("L = 0,961119340579279 µH\r\nR = 0,625097142857143 Ohms\r\n"));
}

TEST(GenererSpirale, EnMillimetresLesMemesMils)
{
    LocaleC c;
    EntreeSpirale e = Spirale(1, 10, 0.254, 0.254);
    e.UniteMM = true;
    e.Face = 2;
    const ResultatMacro r = GenererSpirale(e, kMsg);
    ASSERT_TRUE(r.Reussi());
    EXPECT_EQ(r.Pistes[0].Face, 2);
    EXPECT_EQ(r.Pistes[0].Largeur, 11);
    EXPECT_EQ(r.Pistes[0].Liste_Noeud.size(), 50u);
    EXPECT_EQ(r.Pistes[0].Liste_Noeud.back(), (Noeud { -270, 0, false }));
}

TEST(GenererSpirale, UneSecondePasseQuandLaResistanceDepasse)
{
    LocaleC c;
    const ResultatMacro r = GenererSpirale(Spirale(0.1, 0.05, 10, 30), kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    const Piste& p = r.Pistes[0];
    // First pass: 4 turns, E = 11, D = 31, R = 0.1505 ohm. The second starts from E = 33
    // (Int(11 x 0.1505 / 0.05)) and D = 30 and ends with 3 turns, E = 43, D = 40.
    EXPECT_EQ(p.Largeur, 43);
    ASSERT_EQ(p.Liste_Noeud.size(), 14u);
    EXPECT_EQ(p.Liste_Noeud[0], (Noeud { -22, 0, false }));
    EXPECT_EQ(p.Liste_Noeud[1], (Noeud { -22, 105, false }));
    EXPECT_EQ(p.Liste_Noeud.back(), (Noeud { -271, 0, false }));
    // Just below the wanted 0.1, which three digits would hide.
    EXPECT_TRUE(r.Information.startsWith(QStringLiteral("L = 0.0999565604083995 µH"))) << r.Information.toStdString();
    EXPECT_TRUE(r.Information.contains(QStringLiteral("R = 0.04858"))) << r.Information.toStdString();
}

TEST(GenererSpirale, VingtToursAuPlus)
{
    const ResultatMacro r = GenererSpirale(Spirale(4, 1000, 10, 10), kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    EXPECT_EQ(r.Pistes[0].Liste_Noeud.size(), 4u * 20 + 2);
    EXPECT_EQ(GenererSpirale(Spirale(5, 1000, 10, 10), kMsg).Problemes, QStringLiteral("L+G\r\n"));
}

struct CasRefus {
    const char* nom;
    EntreeSpirale e;
    const char* problemes;
};

class SpiraleRefusee : public ::testing::TestWithParam<CasRefus> {};

TEST_P(SpiraleRefusee, ProblemesDansLOrdre)
{
    const ResultatMacro r = GenererSpirale(GetParam().e, kMsg);
    EXPECT_EQ(r.Problemes, QString::fromUtf8(GetParam().problemes));
    EXPECT_TRUE(r.Pistes.empty());
    EXPECT_TRUE(r.Information.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpiraleRefusee,
    ::testing::Values(CasRefus { "vides", Spirale(0, 0.5, 0, 0, 35), "E+N\r\nD+N\r\nL+N\r\n" },
                      CasRefus { "tous", Spirale(-1, -1, -1, 0, 0), "E+N\r\nD+N\r\nL+N\r\nCU+N\r\nRmax+N\r\n" },
                      CasRefus { "tropPetite", Spirale(0.001, 10, 10, 10), "L+P\r\n" },
                      // 20 turns of at least a 260-mil pitch: over 10000 mil across.
                      CasRefus { "tropLarge",
                                 Spirale((CalculInductance(20, 130, 130) + CalculInductance(21, 130, 130)) / 2, 1e6,
                                         130, 130),
                                 "L +G\r\n" },
                      // Too many turns: the size is checked all the same.
                      CasRefus { "tropDeTours", Spirale(5000, 1e6, 150, 150), "L+G\r\nL +G\r\n" },
                      // A resistance out of reach: the widened track leaves too few turns.
                      CasRefus { "resistance", Spirale(1, 1e-9, 10, 10), "L+P\r\nL +G\r\n" }),
    [](const auto& i) { return std::string(i.param.nom); });

// ---- Meander --------------------------------------------------------------------------

namespace {
EntreeMeandre Meandre(int16_t placement, int16_t mode = 1)
{
    EntreeMeandre e;
    e.R = 0.5;
    e.E = 10;
    e.D = 10;
    e.CU = 35;
    e.TX = 700;
    e.TY = 500;
    e.n = 1.4;
    e.Mode = mode;
    e.Placement = placement;
    e.TailleX = 6700;
    e.TailleY = 4750;
    return e;
}
} // namespace

TEST(GenererMeandre, EnDiagonale)
{
    const ResultatMacro r = GenererMeandre(Meandre(1), kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    const Points n = Noeuds(r.Pistes[0]);
    EXPECT_EQ(r.Pistes[0].Largeur, 10);
    ASSERT_EQ(n.size(), 38u);
    EXPECT_EQ(Points(n.begin(), n.begin() + 8),
              (Points { { 0, 0 }, { 0, 500 }, { 39, 500 }, { 39, 0 }, { 78, 0 }, { 78, 500 }, { 117, 500 }, { 117, 0 } }));
    EXPECT_EQ(Points(n.end() - 4, n.end()), (Points { { 661, 500 }, { 661, 0 }, { 700, 0 }, { 700, 500 } }));
}

TEST(GenererMeandre, OpposesAuCentreAmincit)
{
    const ResultatMacro r = GenererMeandre(Meandre(3), kMsg);
    ASSERT_TRUE(r.Reussi());
    const Points n = Noeuds(r.Pistes[0]);
    EXPECT_EQ(r.Pistes[0].Largeur, 9);
    ASSERT_EQ(n.size(), 36u);
    EXPECT_EQ(Points(n.begin(), n.begin() + 4), (Points { { 0, 250 }, { 0, 500 }, { 41, 500 }, { 41, 0 } }));
    EXPECT_EQ(Points(n.end() - 4, n.end()), (Points { { 659, 0 }, { 659, 500 }, { 700, 500 }, { 700, 250 } }));
}

TEST(GenererMeandre, DansUnAngle)
{
    const ResultatMacro r = GenererMeandre(Meandre(4), kMsg);
    ASSERT_TRUE(r.Reussi());
    const Points n = Noeuds(r.Pistes[0]);
    EXPECT_EQ(r.Pistes[0].Largeur, 11);
    ASSERT_EQ(n.size(), 41u);
    EXPECT_EQ(Points(n.begin(), n.begin() + 5), (Points { { 0, 0 }, { 37, 0 }, { 37, 463 }, { 74, 463 }, { 74, 0 } }));
    EXPECT_EQ(Points(n.end() - 4, n.end()), (Points { { 700, 0 }, { 700, 500 }, { 0, 500 }, { 0, 37 } }));
}

TEST(GenererMeandre, DuMemeCoteFinitEnBas)
{
    const ResultatMacro r = GenererMeandre(Meandre(2), kMsg);
    ASSERT_TRUE(r.Reussi());
    const Points n = Noeuds(r.Pistes[0]);
    EXPECT_EQ(n.size() % 4, 0u); // an even count of strands
    EXPECT_EQ(n.front(), (std::pair { 0, 0 }));
    EXPECT_EQ(n.back(), (std::pair { 700, 0 }));
}

TEST(GenererMeandre, RapportDonne)
{
    const ResultatMacro r = GenererMeandre(Meandre(1, 2), kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    const Points n = Noeuds(r.Pistes[0]);
    EXPECT_EQ(r.Pistes[0].Largeur, 10);
    ASSERT_EQ(n.size(), 50u);
    EXPECT_EQ(Points(n.end() - 2, n.end()), (Points { { 540, 0 }, { 540, 385 } }));
}

// By its ratio the width stays E and the sides come from the strand count that fits.
struct CasMeandreRapport {
    const char* nom;
    int16_t placement;
    double R, n;
    size_t noeuds;
    Points debut, fin; // the first and the last four nodes
};

class MeandreRapport : public ::testing::TestWithParam<CasMeandreRapport> {};

TEST_P(MeandreRapport, LargeurTenueCotesCalcules)
{
    const CasMeandreRapport& c = GetParam();
    EntreeMeandre e = Meandre(c.placement, 2);
    e.R = c.R;
    e.n = c.n;
    const ResultatMacro r = GenererMeandre(e, kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    ASSERT_EQ(r.Pistes.size(), 1u);
    EXPECT_EQ(r.Pistes[0].Largeur, 10);
    const Points n = Noeuds(r.Pistes[0]);
    ASSERT_EQ(n.size(), c.noeuds);
    EXPECT_EQ(Points(n.begin(), n.begin() + 4), c.debut);
    EXPECT_EQ(Points(n.end() - 4, n.end()), c.fin);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeandreRapport,
    ::testing::Values(
        // 24 strands (25.996 taken down to even), TX = 560.79, TY = 400.57, pitch 24.38.
        CasMeandreRapport { "DuMemeCote", 2, 0.5, 1.4, 48, { { 0, 0 }, { 0, 401 }, { 24, 401 }, { 24, 0 } },
                            { { 536, 0 }, { 536, 401 }, { 561, 401 }, { 561, 0 } } },
        // The half strands at each end: 26 strands, TX = 539.55, TY = 385.39, M = 192.
        CasMeandreRapport { "OpposesAuCentre", 3, 0.5, 1.4, 52, { { 0, 192 }, { 0, 385 }, { 22, 385 }, { 22, 0 } },
                            { { 518, 0 }, { 518, 385 }, { 540, 385 }, { 540, 192 } } },
        // The root takes (n - 1)^2: 29.994 gives 29 strands, TX = 620.16; n^2 would give 30.
        CasMeandreRapport { "OpposesAuCentreJusteSousUnBrin", 3, 0.64, 1.4, 58,
                            { { 0, 221 }, { 0, 443 }, { 22, 443 }, { 22, 0 } },
                            { { 598, 443 }, { 598, 0 }, { 620, 0 }, { 620, 221 } } },
        // Taller than wide: 16 strands, TX = 328.21, TY = 656.41.
        CasMeandreRapport { "OpposesAuCentrePlusHautQueLarge", 3, 0.5, 0.5, 32,
                            { { 0, 328 }, { 0, 656 }, { 22, 656 }, { 22, 0 } },
                            { { 306, 0 }, { 306, 656 }, { 328, 656 }, { 328, 328 } } },
        // 24 strands, the inner ones stopping one pitch short: Yh = 376, the end at (0, 24).
        CasMeandreRapport { "DansUnAngle", 4, 0.5, 1.4, 49, { { 0, 0 }, { 24, 0 }, { 24, 376 }, { 49, 376 } },
                            { { 561, 0 }, { 561, 401 }, { 0, 401 }, { 0, 24 } } }),
    [](const auto& i) { return std::string(i.param.nom); });

// By its ratio the reachable range runs from the fewest strands across the smallest side to
// the most across the board: TX from 100 to the board's width when n > 1, else from n x 100 to
// n x the board's height. The centre placement counts one strand less.
struct CasPorteeRapport {
    const char* nom;
    int16_t placement;
    double n, R;
    const char* problemes; // empty: built
};

class PorteeRapport : public ::testing::TestWithParam<CasPorteeRapport> {};

TEST_P(PorteeRapport, BornesSelonLePlacementEtLeRapport)
{
    const CasPorteeRapport& c = GetParam();
    EntreeMeandre e = Meandre(c.placement, 2);
    e.n = c.n;
    e.R = c.R;
    const ResultatMacro r = GenererMeandre(e, kMsg);
    EXPECT_EQ(r.Problemes, QString::fromLatin1(c.problemes));
    EXPECT_EQ(r.Pistes.size(), *c.problemes ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PorteeRapport,
    ::testing::Values(
        // n = 1.4: 0.015445 to 79.116 ohm (3 and 335 strands).
        CasPorteeRapport { "DiagonaleSousRmin", 1, 1.4, 0.0153, "R+P" },
        CasPorteeRapport { "DiagonaleAuDessusDeRmin", 1, 1.4, 0.0156, "" },
        CasPorteeRapport { "DiagonaleSousRmax", 1, 1.4, 79.0, "" },
        CasPorteeRapport { "DiagonaleAuDelaDeRmax", 1, 1.4, 79.2, "R+G" },
        // Centre: 0.0084245 to 78.881 ohm (2 - 1 and 335 - 1 strands).
        CasPorteeRapport { "CentreSousRmin", 3, 1.4, 0.0083, "R+P" },
        CasPorteeRapport { "CentreAuDessusDeRmin", 3, 1.4, 0.0086, "" },
        CasPorteeRapport { "CentreSousRmax", 3, 1.4, 78.8, "" },
        CasPorteeRapport { "CentreAuDelaDeRmax", 3, 1.4, 78.95, "R+G" },
        // Same side and corner: 0.011935 to 78.881 ohm (2 and 334 strands).
        CasPorteeRapport { "MemeCoteSousRmin", 2, 1.4, 0.0118, "R+P" },
        CasPorteeRapport { "MemeCoteAuDessusDeRmin", 2, 1.4, 0.0121, "" },
        CasPorteeRapport { "MemeCoteSousRmax", 2, 1.4, 78.8, "" },
        CasPorteeRapport { "MemeCoteAuDelaDeRmax", 2, 1.4, 78.95, "R+G" },
        CasPorteeRapport { "AngleSousRmin", 4, 1.4, 0.0118, "R+P" },
        CasPorteeRapport { "AngleAuDelaDeRmax", 4, 1.4, 78.95, "R+G" },
        // n = 0.5: TX from 50 to 2375; 0.0172 to 27.428 ohm (3 and 117 strands).
        CasPorteeRapport { "HautDiagonaleSousRmin", 1, 0.5, 0.0171, "R+P" },
        CasPorteeRapport { "HautDiagonaleAuDessusDeRmin", 1, 0.5, 0.0173, "" },
        CasPorteeRapport { "HautDiagonaleSousRmax", 1, 0.5, 27.35, "" },
        CasPorteeRapport { "HautDiagonaleAuDelaDeRmax", 1, 0.5, 27.5, "R+G" },
        // Centre: from 0.0073714 ohm (2 - 1 strands).
        CasPorteeRapport { "HautCentreSousRmin", 3, 0.5, 0.0073, "R+P" },
        CasPorteeRapport { "HautCentreAuDessusDeRmin", 3, 0.5, 0.0075, "" },
        // Same side: up to 27.661 ohm (118 strands).
        CasPorteeRapport { "HautMemeCoteSousRmax", 2, 0.5, 27.6, "" },
        CasPorteeRapport { "HautMemeCoteAuDelaDeRmax", 2, 0.5, 27.7, "R+G" },
        // n = 1 is not above 1: the board's height bounds TX, up to 55.556 ohm (237 strands).
        CasPorteeRapport { "CarreSousRmax", 1, 1.0, 55.5, "" },
        CasPorteeRapport { "CarreAuDelaDeRmax", 1, 1.0, 56, "R+G" }),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(GenererMeandre, ResistanceHorsDePorteeSeuleSansFinDeLigne)
{
    EntreeMeandre e = Meandre(1);
    e.R = 0.008;
    EXPECT_EQ(GenererMeandre(e, kMsg).Problemes, QStringLiteral("R+P"));
    e.R = 0.9;
    EXPECT_EQ(GenererMeandre(e, kMsg).Problemes, QStringLiteral("R+G"));
}

TEST(GenererMeandre, LimitesEnMil)
{
    EntreeMeandre e = Meandre(1);
    e.UniteMM = true;
    e.E = 0.05; // 1.97 mil
    e.D = 0.5;
    e.TX = 17.78;
    e.TY = 12.7;
    EXPECT_EQ(GenererMeandre(e, kMsg).Problemes, QStringLiteral("E+P\r\n"));

    e = Meandre(1);
    e.TX = 7000;   // beyond the board
    e.TY = 30;     // a quarter of it below the width
    e.E = 600;
    e.D = 1;
    EXPECT_EQ(GenererMeandre(e, kMsg).Problemes, QStringLiteral("D+P\r\nE+G\r\nTX+G\r\nE+G\r\n"));

    e = Meandre(1, 2);
    e.n = 0.05;
    EXPECT_EQ(GenererMeandre(e, kMsg).Problemes, QStringLiteral("TX/TY+P\r\n"));
    e.n = 11;
    EXPECT_EQ(GenererMeandre(e, kMsg).Problemes, QStringLiteral("TX/TY+G\r\n"));
}

TEST(GenererMeandre, ChampsVidesDansLOrdre)
{
    EntreeMeandre e;
    e.TailleX = 6700;
    e.TailleY = 4750;
    EXPECT_EQ(GenererMeandre(e, kMsg).Problemes, QStringLiteral("R+N\r\nE+N\r\nD+N\r\nCU+N\r\nTX+N\r\nTY+N\r\n"));
    e.Mode = 2;
    EXPECT_EQ(GenererMeandre(e, kMsg).Problemes, QStringLiteral("R+N\r\nE+N\r\nD+N\r\nCU+N\r\nTX/TY+N\r\n"));
}

// ---- Capacitor ------------------------------------------------------------------------

namespace {
EntreeCondensateur Condensateur(double C)
{
    EntreeCondensateur e;
    e.C = C;
    e.LargeurDonnee = false;
    e.RapportXY = 1;
    return e;
}
} // namespace

TEST(GenererCondensateur, DeuxPlaquesCarrees)
{
    const ResultatMacro r = GenererCondensateur(Condensateur(100), kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    ASSERT_EQ(r.Pistes.size(), 2u);
    EXPECT_EQ(r.Pistes[0].Face, 1);
    EXPECT_EQ(r.Pistes[1].Face, 2);
    EXPECT_EQ(r.Pistes[0].Largeur, 237);
    EXPECT_EQ(r.Pistes[1].Largeur, 237);
    const Points n = Noeuds(r.Pistes[0]);
    EXPECT_EQ(n, Noeuds(r.Pistes[1]));
    ASSERT_EQ(n.size(), 24u);
    EXPECT_EQ(Points(n.begin(), n.begin() + 7), (Points { { 1065, -1065 }, { -1065, -1065 }, { -1065, 1065 }, { -852, 1065 },
                                                         { -852, -1065 }, { -639, -1065 }, { -639, 1065 } }));
    EXPECT_EQ(Points(n.end() - 3, n.end()), (Points { { 1065, -1065 }, { 1065, 1065 }, { -1065, 1065 } }));
}

TEST(GenererCondensateur, EpaisseurTapeeEnMilOuEnMM)
{
    // 63 mil is 1.6002 mm, not the preset's 1.6 mm: a slightly larger plate.
    EntreeCondensateur e = Condensateur(100);
    e.Epaisseur = 3;
    e.EpaisseurAutre = 63;
    const ResultatMacro r63 = GenererCondensateur(e, kMsg);
    ASSERT_TRUE(r63.Reussi());
    EXPECT_EQ(r63.Pistes[0].Largeur, 237);
    EXPECT_EQ(r63.Pistes[0].Liste_Noeud[0], (Noeud { 1066, -1066, false }));

    // In mm, a width of 50 and a thickness of 1.6 are millimetres.
    e = Condensateur(100);
    e.UniteMM = true;
    e.Epaisseur = 3;
    e.EpaisseurAutre = 1.6;
    e.LargeurDonnee = true;
    e.X = 50;
    const ResultatMacro r = GenererCondensateur(e, kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    // X = 1968.5 mil, Y = 72.35 mm = 2848.5 mil: strokes along Y.
    EXPECT_EQ(r.Pistes[0].Largeur, 197);
    EXPECT_EQ(r.Pistes[0].Liste_Noeud[0], (Noeud { 886, -1326, false }));
}

TEST(GenererCondensateur, PlaqueLargeTransposee)
{
    EntreeCondensateur e = Condensateur(10);
    e.LargeurDonnee = true;
    e.X = 3000; // Y about 187 mil: the sides are exchanged, the strokes run along X
    const ResultatMacro r = GenererCondensateur(e, kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    const Piste& p = r.Pistes[0];
    EXPECT_EQ(p.Largeur, 19); // from the shorter side
    // Each stroke keeps its Y and crosses the plate along X.
    EXPECT_EQ(p.Liste_Noeud[1].Y, p.Liste_Noeud[2].Y);
    EXPECT_EQ(p.Liste_Noeud[1].X, -p.Liste_Noeud[2].X);
    EXPECT_EQ(p.Liste_Noeud[1].X, -1491);
    EXPECT_EQ(p.Liste_Noeud[0].X, p.Liste_Noeud[1].X);
    EXPECT_EQ(p.Liste_Noeud[0].Y, -p.Liste_Noeud[1].Y);
}

// By its ratio a plate more than five times as wide as high is turned: its strokes run along
// X, and W comes from its shorter side.
struct CasPlaqueRapport {
    const char* nom;
    double rapport;
    int16_t largeur;
    Points debut; // the first four nodes
    std::pair<int, int> fin;
};

class PlaqueRapport : public ::testing::TestWithParam<CasPlaqueRapport> {};

TEST_P(PlaqueRapport, TransposeeAuDelaDeCinqFois)
{
    const CasPlaqueRapport& c = GetParam();
    EntreeCondensateur e = Condensateur(100);
    e.RapportXY = c.rapport;
    const ResultatMacro r = GenererCondensateur(e, kMsg);
    ASSERT_TRUE(r.Reussi()) << r.Problemes.toStdString();
    ASSERT_EQ(r.Pistes.size(), 2u);
    EXPECT_EQ(r.Pistes[0].Largeur, c.largeur);
    const Points n = Noeuds(r.Pistes[0]);
    EXPECT_EQ(n, Noeuds(r.Pistes[1]));
    ASSERT_EQ(n.size(), 24u);
    EXPECT_EQ(Points(n.begin(), n.begin() + 4), c.debut);
    EXPECT_EQ(n.back(), c.fin);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaqueRapport,
    ::testing::Values(
        // 5347.4 x 1048.5 mil: turned, W = 105, a = 471.76, h = 2621.2.
        CasPlaqueRapport { "CinqFoisEtUnDixiemeTransposee", 5.1, 105,
                           { { -2621, 472 }, { -2621, -472 }, { 2621, -472 }, { 2621, -377 } }, { 2621, -472 } },
        // 5241.5 x 1069.7 mil: strokes along Y, W = 525, a = 2358.25, h = 272.35.
        CasPlaqueRapport { "QuatreFoisNeufDixiemesDroite", 4.9, 525,
                           { { 2358, -272 }, { -2358, -272 }, { -2358, 272 }, { -1887, 272 } }, { -2358, 272 } },
        // 1058.9 x 5294.7 mil: a tall plate is never turned.
        CasPlaqueRapport { "HauteDroite", 0.2, 106, { { 476, -2594 }, { -476, -2594 }, { -476, 2594 }, { -381, 2594 } },
                           { -476, 2594 } }),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(GenererCondensateur, Refus)
{
    EntreeCondensateur e;
    e.Epaisseur = 3;
    e.Permittivite = 3;
    e.LargeurDonnee = true;
    EXPECT_EQ(GenererCondensateur(e, kMsg).Problemes, QStringLiteral("E+N\r\nP+N\r\nC+N\r\nX+N\r\n"));
    e.LargeurDonnee = false;
    EXPECT_EQ(GenererCondensateur(e, kMsg).Problemes, QStringLiteral("E+N\r\nP+N\r\nC+N\r\nX/Y+N\r\n"));
    // Over 0.0625 m2: only the area is reported.
    EXPECT_EQ(GenererCondensateur(Condensateur(2000), kMsg).Problemes, QStringLiteral("C+G\r\n"));
    // A side over 10000 mil, both sides in ratio mode.
    EntreeCondensateur r = Condensateur(300);
    r.RapportXY = 10;
    EXPECT_EQ(GenererCondensateur(r, kMsg).Problemes, QStringLiteral("C+G\r\n"));
    // A typed width over 10000 mil would leave 16 bits once transposed: refused.
    EntreeCondensateur w = Condensateur(100);
    w.LargeurDonnee = true;
    w.X = 40000;
    EXPECT_EQ(GenererCondensateur(w, kMsg).Problemes, QStringLiteral("X+G\r\n"));
}
