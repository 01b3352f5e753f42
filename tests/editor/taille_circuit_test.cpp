// Board size and margins: the limits in mil and in millimetres, the values stored in whole
// mil, the shift of the document with the top-left margins, the refusal that leaves
// everything as it was, and the numbers as the dialog shows and reads them.
#include "editor/taille_circuit.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// One row of the limit table: a name that becomes the test's name, whether the six values are
// millimetres, the values themselves and the verdict expected. Across the rows, the third and
// fifth values add to the length and the fourth and sixth to the height.
struct CasLimite {
    const char* nom;
    bool mm;
    ValeursTaille v;
    VerdictTaille attendu;
};

class Limites : public ::testing::TestWithParam<CasLimite> {};

TEST_P(Limites, VerdictSelonLUnite)
{
    // The verdict depends on the six values and the unit flag alone; no document takes part.
    EXPECT_EQ(VerifierTaille(GetParam().v, GetParam().mm), GetParam().attendu);
}

// A NaN anywhere, size or margin, is expected as TropPetite, while an infinite length is expected
// as TropGrande.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Worked limits: 2.5 mm is about 98.4 mil, under 100 mil, yet accepted in mm. 762 mm is 30000 mil,
// so 742 + 10 + 10 = 762 passes and 742.1 + 20 = 762.1 fails. The default row totals 5900 + 800 =
// 6700 by 3950 + 800 = 4750. Names must stay unique, as gtest uses them as test names.
INSTANTIATE_TEST_SUITE_P(
    Cas, Limites,
    ::testing::Values(
        CasLimite { "Defaut", false, { 5900, 3950, 400, 400, 400, 400 }, VerdictTaille::Acceptee },
        CasLimite { "Mm2_5Acceptee", true, { 2.5, 2.5, 0, 0, 0, 0 }, VerdictTaille::Acceptee },
        CasLimite { "Mm2_4Refusee", true, { 2.4, 10, 0, 0, 0, 0 }, VerdictTaille::TropPetite },
        CasLimite { "HauteurMm2_4Refusee", true, { 10, 2.4, 0, 0, 0, 0 }, VerdictTaille::TropPetite },
        CasLimite { "Mil100Acceptee", false, { 100, 100, 0, 0, 0, 0 }, VerdictTaille::Acceptee },
        CasLimite { "Mil99Refusee", false, { 99, 100, 0, 0, 0, 0 }, VerdictTaille::TropPetite },
        // 2.5 mm is less than 100 mil: the minimum follows the unit chosen.
        CasLimite { "MinimumDeLUnite", true, { 2.5, 2.5, 0, 0, 0, 0 }, VerdictTaille::Acceptee },
        CasLimite { "MargeNegative", false, { 1000, 1000, 0, 0, -1, 0 }, VerdictTaille::TropPetite },
        CasLimite { "Total30000Accepte", false, { 29000, 1000, 500, 0, 500, 0 }, VerdictTaille::Acceptee },
        CasLimite { "Total30001Refuse", false, { 29001, 1000, 500, 0, 500, 0 }, VerdictTaille::TropGrande },
        CasLimite { "HauteurTotaleRefusee", false, { 1000, 29001, 0, 500, 0, 500 }, VerdictTaille::TropGrande },
        CasLimite { "Total762MmAccepte", true, { 742, 100, 10, 0, 10, 0 }, VerdictTaille::Acceptee },
        CasLimite { "Total762_1MmRefuse", true, { 742.1, 100, 10, 0, 10, 0 }, VerdictTaille::TropGrande },
        // A minimum not met is reported before a total too large.
        CasLimite { "PetitAvantGrand", false, { 99, 40000, 0, 0, 0, 0 }, VerdictTaille::TropPetite },
        CasLimite { "NaNRefuse", false, { NaN, 1000, 0, 0, 0, 0 }, VerdictTaille::TropPetite },
        CasLimite { "MargeNaNRefusee", false, { 1000, 1000, NaN, 0, 0, 0 }, VerdictTaille::TropPetite },
        CasLimite { "InfiniRefuse", false, { Inf, 1000, 0, 0, 0, 0 }, VerdictTaille::TropGrande }),
    [](const ::testing::TestParamInfo<CasLimite>& i) { return std::string(i.param.nom); });

// The fixture holds a fixed component whose two points coincide, and a stretchable one from
// 2000,2000 to 2600,2400. It also holds a two-node track at y 600 and a copper text at 3000,700.
// The tests take the untouched document as 400-mil margins, 6700 by 4750 mil overall, with the
// view's grid origin at 400,400.
class Application : public ::testing::Test {
protected:
    Application()
    {
        auto type = std::make_shared<TypeCompo>();
        auto etire = std::make_shared<TypeCompo>();
        etire->Etirable = true;
        fixe = Compo(type, 1000, 1200, 1000, 1200);
        etirable = Compo(etire, 2000, 2000, 2600, 2400);
        auto p = std::make_shared<Piste>();
        p->AddNoeud(500, 600);
        p->AddNoeud(900, 600);
        doc.ListePistes.push_back(p);
        auto t = std::make_shared<TexteCuivre>();
        t->X = 3000;
        t->Y = 700;
        doc.ListeTextesCuivre.push_back(t);
    }
    // Sets both points and computes the centre with CalcCentreAngle, so the centre checked later
    // starts consistent with the points. The component is then added to the document's list.
    std::shared_ptr<Composant> Compo(std::shared_ptr<TypeCompo> type, int16_t x, int16_t y, int16_t x2, int16_t y2)
    {
        auto c = std::make_shared<Composant>();
        c->typec = std::move(type);
        c->X = x;
        c->Y = y;
        c->X2 = x2;
        c->Y2 = y2;
        c->CalcCentreAngle();
        doc.ListeComposants.push_back(c);
        return c;
    }
    // Node i of the fixture's only track.
    const Noeud& N(size_t i) const { return doc.ListePistes[0]->Liste_Noeud[i]; }

    Document doc;
    EtatVue vue;
    std::shared_ptr<Composant> fixe, etirable;
};

// Raising the left margin from 400 to 500 shifts every object by +100 in X. The track nodes go
// 500→600 and 900→1000, and the text goes 3000→3100. The overall length becomes 5900 + 500 + 400 =
// 6800, the height keeps 4750, and the grid origin follows the margins.
TEST_F(Application, LaMargeGaucheDeplaceToutEtLOrigineDeLaGrille)
{
    ValeursTaille v = ValeursDocument(doc);
    v.MargeX1 = 500;
    ASSERT_EQ(AppliquerTaille(doc, vue, v, false), VerdictTaille::Acceptee);
    EXPECT_EQ(doc.MargeX1, 500);
    EXPECT_EQ(doc.TailleX, 6800); // the inner length stays 5900
    EXPECT_EQ(doc.TailleY, 4750);
    EXPECT_EQ(vue.OrigineGrilleX, 500);
    EXPECT_EQ(vue.OrigineGrilleY, 400);
    EXPECT_EQ(fixe->X, 1100);
    EXPECT_EQ(fixe->Y, 1200);
    EXPECT_EQ(fixe->X2, 1000); // not stretchable: its second point is not its own
    EXPECT_EQ(etirable->X, 2100);
    EXPECT_EQ(etirable->X2, 2700);
    EXPECT_EQ(etirable->Y2, 2400);
    EXPECT_EQ(N(0).X, 600);
    EXPECT_EQ(N(1).X, 1000);
    EXPECT_EQ(doc.ListeTextesCuivre[0]->X, 3100);
}

// Lowering the top margin from 400 to 250 shifts everything by −150 in Y: stretchable Y 2000→1850
// and Y2 2400→2250, node 600→450, text 700→550. The height becomes 3950 + 250 + 400 = 4600. The
// centre must move by the same −150, so it is recomputed rather than left as it was.
TEST_F(Application, LaMargeHauteDeplaceEnYEtRecalculeLaGeometrie)
{
    const int16_t centreAvant = etirable->CompCY;
    ValeursTaille v = ValeursDocument(doc);
    v.MargeY1 = 250;
    ASSERT_EQ(AppliquerTaille(doc, vue, v, false), VerdictTaille::Acceptee);
    EXPECT_EQ(doc.TailleY, 4600);
    EXPECT_EQ(vue.OrigineGrilleY, 250);
    EXPECT_EQ(etirable->Y, 1850);
    EXPECT_EQ(etirable->Y2, 2250);
    EXPECT_EQ(etirable->CompCY, centreAvant - 150);
    EXPECT_EQ(N(0).Y, 450);
    EXPECT_EQ(doc.ListeTextesCuivre[0]->Y, 550);
}

// Right and bottom margins only resize: length 3000 + 400 + 1000 = 4400 and height 3950 + 400 + 0
// = 4350, with no coordinate moved.
TEST_F(Application, LesMargesDroiteEtBasseNeDeplacentRien)
{
    ValeursTaille v = ValeursDocument(doc);
    v.MargeX2 = 1000;
    v.MargeY2 = 0;
    v.Longueur = 3000;
    ASSERT_EQ(AppliquerTaille(doc, vue, v, false), VerdictTaille::Acceptee);
    EXPECT_EQ(doc.TailleX, 4400);
    EXPECT_EQ(doc.TailleY, 4350);
    EXPECT_EQ(fixe->X, 1000);
    EXPECT_EQ(N(0).X, 500);
    EXPECT_EQ(doc.ListeTextesCuivre[0]->Y, 700);
}

// 100.33 mm is 3950 mil. The left margin goes from 400 to 394, so objects move by −6, the fixed
// component from 1000 to 994.
TEST_F(Application, EnMillimetresLesValeursSontArrondiesAuMil)
{
    // 149.86 mm is 5900 mil; 10 mm is 393.7 mil, so 394.
    const ValeursTaille v { 149.86, 100.33, 10, 10, 10, 10 };
    ASSERT_EQ(AppliquerTaille(doc, vue, v, true), VerdictTaille::Acceptee);
    EXPECT_EQ(doc.MargeX1, 394);
    EXPECT_EQ(doc.TailleX, 5900 + 2 * 394);
    EXPECT_EQ(doc.TailleY, 3950 + 2 * 394);
    EXPECT_EQ(fixe->X, 1000 - 6);
}

// Two refusals are tried: too small (99 mil) and too large (29001 + 500 + 500 = 30001). After
// each, size, margin, objects and grid origin must equal those of the copy taken before.
TEST_F(Application, UnRefusLaisseToutCommeAvant)
{
    const Document avant = doc;
    for (const ValeursTaille& v : { ValeursTaille { 99, 1000, 0, 0, 0, 0 }, ValeursTaille { 29001, 1000, 500, 0, 500, 0 } }) {
        EXPECT_NE(AppliquerTaille(doc, vue, v, false), VerdictTaille::Acceptee);
        EXPECT_EQ(doc.TailleX, avant.TailleX);
        EXPECT_EQ(doc.MargeX1, avant.MargeX1);
        EXPECT_EQ(fixe->X, 1000);
        EXPECT_EQ(vue.OrigineGrilleX, 400);
    }
}

// A node at 32700 shifted by +100 would reach 32800, past the int16_t maximum of 32767. The whole
// operation is refused, and no object moves, not even those that would fit.
TEST_F(Application, UnObjetQuiSortiraitDes16BitsRefuseTout)
{
    doc.ListePistes[0]->AddNoeud(32700, 600);
    ValeursTaille v = ValeursDocument(doc);
    v.MargeX1 = 500;
    EXPECT_EQ(AppliquerTaille(doc, vue, v, false), VerdictTaille::HorsLimites);
    EXPECT_EQ(doc.MargeX1, 400);
    EXPECT_EQ(doc.TailleX, 6700);
    EXPECT_EQ(vue.OrigineGrilleX, 400);
    EXPECT_EQ(fixe->X, 1000);
    EXPECT_EQ(N(0).X, 500);
    EXPECT_EQ(N(2).X, 32700);
}

// A left margin going from 400 to 0 takes the stretchable's X2 from −32700 to −33100, under
// −32768, while its first point (2000 → 1600) fits. That second point alone gives HorsLimites, and
// X stays 2000.
TEST_F(Application, LeSecondPointDUnEtirablePeutSeulRefuser)
{
    etirable->X2 = -32700;
    ValeursTaille v = ValeursDocument(doc);
    v.MargeX1 = 0;
    EXPECT_EQ(AppliquerTaille(doc, vue, v, false), VerdictTaille::HorsLimites);
    EXPECT_EQ(etirable->X, 2000);
}

// 5900 mil prints as 149.86 mm and 400 mil as 10.16 mm. Reading the text back and converting again
// gives exactly "5900", so a value shown and confirmed unchanged keeps its whole-mil value.
TEST(NombresDuDialogue, FormatGeneralEtRetour)
{
    EXPECT_EQ(FormatNombreGeneral(5900), QStringLiteral("5900"));
    EXPECT_EQ(FormatNombreGeneral(5900 * MMParMil), QStringLiteral("149.86"));
    double x = 0;
    ASSERT_TRUE(LireNombre(FormatNombreGeneral(5900 * MMParMil), x));
    EXPECT_EQ(FormatNombreGeneral(x * MilParMM), QStringLiteral("5900"));
    EXPECT_EQ(FormatNombreGeneral(400 * MMParMil), QStringLiteral("10.16"));
    EXPECT_EQ(FormatNombreGeneral(30000), QStringLiteral("30000")); // no thousands separator
}

// Surrounding spaces are accepted. Empty text, letters, trailing characters, an overflow to
// infinity and "nan" are refused, and on refusal the output keeps its earlier −1.
TEST(NombresDuDialogue, LectureDesCases)
{
    double x = -1;
    EXPECT_TRUE(LireNombre(QStringLiteral(" 12.5 "), x));
    EXPECT_DOUBLE_EQ(x, 12.5);
    for (const char* t : { "", "abc", "12abc", "1e999", "nan" }) {
        x = -1;
        EXPECT_FALSE(LireNombre(QString::fromLatin1(t), x)) << t;
        EXPECT_EQ(x, -1) << t;
    }
}

} // namespace
