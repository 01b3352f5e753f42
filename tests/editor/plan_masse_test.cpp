#include "editor/plan_masse.h"

#include "model/etat_vue.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Liste = std::vector<int16_t>;

// A board built by hand: component types with round drilled pads, components and tracks.
class PlanMasse : public ::testing::Test {
protected:
    // A type of n round pads of diameter 60 mil; pads 1..7 along X every 100 mil on Y = 0,
    // pads 8..14 on Y = 300 (a DIL-like pattern), none overlapping.
    static std::shared_ptr<TypeCompo> Type(int n, const QString& categ = QStringLiteral("Circuits"))
    {
        auto t = std::make_shared<TypeCompo>();
        t->Categ = categ;
        t->ID = QStringLiteral("T%1").arg(n);
        for (int i = 0; i < n; ++i) {
            Pastille p;
            p.Typ = 1;
            p.Calibre = 60;
            p.X = int16_t((i % 7) * 100);
            p.Y = int16_t(i < 7 ? 0 : 300);
            t->Liste_Pastille.push_back(p);
        }
        return t;
    }
    std::shared_ptr<Composant> Compo(const std::shared_ptr<TypeCompo>& t, int16_t x, int16_t y, int16_t face = 1)
    {
        auto c = std::make_shared<Composant>();
        c->typec = t;
        c->X = x;
        c->Y = y;
        c->Face = face;
        c->SetAngle(0);
        c->CalcCentreAngle();
        doc.ListeComposants.push_back(c);
        return c;
    }
    std::shared_ptr<Piste> Track(std::initializer_list<std::pair<int, int>> noeuds, int16_t face = 1,
                                 int16_t largeur = 20, bool choisie = false)
    {
        auto p = std::make_shared<Piste>();
        for (const auto& [x, y] : noeuds)
            p->AddNoeud(int16_t(x), int16_t(y));
        p->Face = face;
        p->Largeur = largeur;
        p->Selected = choisie;
        doc.ListePistes.push_back(p);
        return p;
    }
    void Appliquer(int16_t face, bool ajouter) { AppliquerPlanMasse(doc, undo, Vue, face, ajouter); }

    Document doc;
    Annulation undo;
    EtatVue Vue;
};

TEST_F(PlanMasse, UnePisteSurUnePastilleNeRelieQueCettePastille)
{
    const auto c = Compo(Type(14), 1000, 1000);
    // Ends on pad 3 (1200, 1000).
    const auto p = Track({ { 1200, 600 }, { 1200, 1000 } }, 1, 20, true);
    Appliquer(1, true);
    EXPECT_TRUE(p->EstPlanMasse);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, Liste({ 3 }));
    EXPECT_TRUE(c->ListeNumPastEstPlanMasseCU2.empty());
    // The record: a copy of each changed object before its change, then the object itself.
    ASSERT_EQ(undo.Liste_PisteAncien.size(), 1u);
    EXPECT_FALSE(undo.Liste_PisteAncien[0]->EstPlanMasse);
    ASSERT_EQ(undo.Liste_CompoAncien.size(), 1u);
    EXPECT_TRUE(undo.Liste_CompoAncien[0]->ListeNumPastEstPlanMasseCU1.empty());
    EXPECT_EQ(undo.Liste_PisteNouveau, ListePistesT({ p }));
    EXPECT_EQ(undo.Liste_CompoNouveau, ListeComposantsT({ c }));
}

TEST_F(PlanMasse, UnStrapRelieSesDeuxPastillesEtLaPisteDeLAutreBout)
{
    auto strap = Type(2, QStringLiteral("Straps"));
    strap->Liste_Pastille[1].X = 600; // far apart: only the category joins them
    const auto c = Compo(strap, 1000, 1000);
    const auto p = Track({ { 800, 1000 }, { 1000, 1000 } }, 1, 20, true);
    const auto q = Track({ { 1600, 1000 }, { 1600, 1400 } }, 1, 20, false);
    const auto loin = Track({ { 3000, 3000 }, { 3200, 3000 } }, 1, 20, false);
    Appliquer(1, true);
    EXPECT_TRUE(p->EstPlanMasse);
    EXPECT_TRUE(q->EstPlanMasse);
    EXPECT_FALSE(loin->EstPlanMasse);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, Liste({ 1, 2 }));
    // The component is recorded once although it changed twice.
    EXPECT_EQ(undo.Liste_CompoAncien.size(), 1u);
}

struct CasCroisement {
    int16_t faceAutre;
    bool autreRejoint;
};
class Croisement : public PlanMasse, public ::testing::WithParamInterface<CasCroisement> {};

TEST_P(Croisement, DeuxPistesQuiSeCroisentSeRejoignentSurLaMemeFace)
{
    const auto p = Track({ { 0, 500 }, { 1000, 500 } }, 1, 20, true);
    const auto q = Track({ { 500, 0 }, { 500, 1000 } }, GetParam().faceAutre, 20, false);
    Appliquer(1, true);
    EXPECT_TRUE(p->EstPlanMasse);
    EXPECT_EQ(q->EstPlanMasse, GetParam().autreRejoint);
}
INSTANTIATE_TEST_SUITE_P(Faces, Croisement, ::testing::Values(CasCroisement { 1, true }, CasCroisement { 2, false }));

TEST_F(PlanMasse, UnCmsDeFace3NEstJamaisAtteintSurLaFace1)
{
    const auto c = Compo(Type(2), 1000, 1000, 3);
    Track({ { 800, 1000 }, { 1000, 1000 } }, 1, 20, true);
    Appliquer(1, true);
    EXPECT_TRUE(c->ListeNumPastEstPlanMasseCU1.empty());
    // On face 2 it is reached.
    Track({ { 800, 1000 }, { 1000, 1000 } }, 2, 20, true);
    Appliquer(2, true);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU2, Liste({ 1 }));
}

TEST_F(PlanMasse, UnePisteDeFace2NeMarqueQueLaListeCU2)
{
    const auto c = Compo(Type(2), 1000, 1000, 1);
    const auto p = Track({ { 800, 1000 }, { 1000, 1000 } }, 2, 20, true);
    Appliquer(2, true);
    EXPECT_TRUE(p->EstPlanMasse);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU2, Liste({ 1 }));
    EXPECT_TRUE(c->ListeNumPastEstPlanMasseCU1.empty());
}

TEST_F(PlanMasse, DesPastillesQuiSeTouchentSeRejoignent)
{
    auto t = Type(3);
    t->Liste_Pastille[1].X = 60; // touches pad 1 (30 + 30 = 60)
    t->Liste_Pastille[2].X = 121; // 1 mil short of pad 2
    const auto c = Compo(t, 1000, 1000);
    const auto voisin = Compo(Type(1), 1000, 1055); // overlaps pad 1
    Track({ { 800, 1000 }, { 1000, 1000 } }, 1, 20, true);
    Appliquer(1, true);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, Liste({ 1, 2 }));
    EXPECT_EQ(voisin->ListeNumPastEstPlanMasseCU1, Liste({ 1 }));
}

TEST_F(PlanMasse, RetirerAvecUnComposantSeulVideSaListeDeLaFace)
{
    const auto c = Compo(Type(4), 1000, 1000);
    c->ListeNumPastEstPlanMasseCU1 = { 1, 3 };
    c->ListeNumPastEstPlanMasseCU2 = { 2 };
    c->Selected = true;
    const auto p = Track({ { 0, 0 }, { 100, 0 } }, 1, 20, false);
    p->EstPlanMasse = true;
    Appliquer(1, false);
    EXPECT_TRUE(c->ListeNumPastEstPlanMasseCU1.empty());
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU2, Liste({ 2 }));
    EXPECT_TRUE(p->EstPlanMasse);
    EXPECT_TRUE(undo.Liste_PisteAncien.empty());
}

TEST_F(PlanMasse, RetirerOteLaPisteEtSesPastilles)
{
    const auto c = Compo(Type(14), 1000, 1000);
    c->ListeNumPastEstPlanMasseCU1 = { 3, 3, 5 };
    const auto p = Track({ { 1200, 600 }, { 1200, 1000 } }, 1, 20, true);
    p->EstPlanMasse = true;
    Appliquer(1, false);
    EXPECT_FALSE(p->EstPlanMasse);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, Liste({ 5 }));
}

TEST_F(PlanMasse, DejaAuPlanDeMasseRienNEstNoteMaisLeParcoursContinue)
{
    const auto p = Track({ { 0, 500 }, { 1000, 500 } }, 1, 20, true);
    p->EstPlanMasse = true;
    const auto q = Track({ { 500, 0 }, { 500, 1000 } }, 1, 20, false);
    Appliquer(1, true);
    EXPECT_TRUE(q->EstPlanMasse);
    EXPECT_EQ(undo.Liste_PisteNouveau, ListePistesT({ q }));
}

TEST_F(PlanMasse, SeuleUnePisteDeDepartChoisieEtVisibleCompte)
{
    const auto cachee = Track({ { 0, 500 }, { 1000, 500 } }, 1, 20, true);
    Track({ { 500, 0 }, { 500, 1000 } }, 1, 20, false);
    Vue.LayersVisibles[LayerCU1] = false;
    Appliquer(1, true);
    EXPECT_FALSE(cachee->EstPlanMasse);
}

TEST_F(PlanMasse, UnComposantCacheEstAtteintCommeUnAutre)
{
    const auto c = Compo(Type(2), 1000, 1000, 1);
    Track({ { 800, 1000 }, { 1000, 1000 } }, 1, 20, true);
    Vue.FaceCompoVisible = 2; // face-1 components hidden
    ASSERT_FALSE(c->IsVisible(Vue));
    Appliquer(1, true);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, Liste({ 1 }));
}

TEST_F(PlanMasse, SansPisteChoisieRienNeChangeMaisLeReleveEstVide)
{
    const auto p = Track({ { 0, 500 }, { 1000, 500 } }, 1, 20, false);
    undo.NoterAjout(p);
    Appliquer(1, true);
    EXPECT_FALSE(p->EstPlanMasse);
    EXPECT_TRUE(undo.EstVide());
}

TEST_F(PlanMasse, AnnulerRemetLesObjetsSansDoublon)
{
    const auto c = Compo(Type(14), 1000, 1000);
    Track({ { 1200, 600 }, { 1200, 1000 } }, 1, 20, true);
    Appliquer(1, true);
    ASSERT_TRUE(AnnulerDerniereOperation(doc, undo));
    ASSERT_EQ(doc.ListeComposants.size(), 1u);
    ASSERT_EQ(doc.ListePistes.size(), 1u);
    EXPECT_TRUE(doc.ListeComposants[0]->ListeNumPastEstPlanMasseCU1.empty());
    EXPECT_FALSE(doc.ListePistes[0]->EstPlanMasse);
}

TEST_F(PlanMasse, UnComposantEtirableAtteintSesBoutsAMesure)
{
    auto t = Type(2);
    t->Etirable = true;
    auto c = std::make_shared<Composant>();
    c->typec = t;
    c->X = 1000;
    c->Y = 1000;
    c->X2 = 1400;
    c->Y2 = 1000;
    c->CalcCentreAngle();
    doc.ListeComposants.push_back(c);
    // Another component of the same type, shorter, examined first: the shared pads must not
    // follow it.
    auto court = std::make_shared<Composant>(c->CreerCopie());
    court->X = 5000;
    court->X2 = 5100;
    court->Y = court->Y2 = 5000;
    court->CalcCentreAngle();
    court->CalcEti();
    doc.ListeComposants.insert(doc.ListeComposants.begin(), court);
    Track({ { 1400, 800 }, { 1400, 1000 } }, 1, 20, true);
    Appliquer(1, true);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, Liste({ 2 }));
}

// A chain of a hundred thousand short tracks, each touching the next, snaking over the
// board: the walk goes down the whole chain, one track after the other, without running
// out of stack.
TEST_F(PlanMasse, UneTresLongueChaineEstSuivieJusquauBout)
{
    std::vector<std::shared_ptr<Piste>> chaine;
    for (int rang = 0; rang < 200; ++rang) {
        const int y = 100 + 150 * rang;
        const bool versLaDroite = rang % 2 == 0;
        for (int i = 0; i < 500; ++i) {
            const int a = 100 + 60 * i, b = a + 60;
            chaine.push_back(versLaDroite ? Track({ { a, y }, { b, y } })
                                          : Track({ { 30200 - a, y }, { 30200 - b, y } }));
        }
        // The last track of a row turns down to the next one.
        if (rang < 199)
            Track({ { 0, 0 }, { 0, 0 } }); // a track without length, reached by nothing
        const int x = versLaDroite ? 30100 : 100;
        if (rang < 199)
            chaine.push_back(Track({ { x, y }, { x, y + 150 } }));
    }
    chaine.front()->Selected = true;
    Appliquer(1, true);
    ASSERT_EQ(undo.Liste_PisteNouveau.size(), chaine.size());
    EXPECT_TRUE(std::equal(chaine.begin(), chaine.end(), undo.Liste_PisteNouveau.begin()));
}

// ---- Distance tests -----------------------------------------------------------------

// A pad at (-235, 88) of a component at (1000, 1000) turned one degree has its centre at
// X = 763.49998 in double (763.5 as singles), so 763 mil: a track 40 mil away from 763
// (the pad's radius 30 plus half its width 10) reaches it, one 41 mil away does not.
struct CasPastilleTournee {
    int xPiste;
    bool reliee;
};

class PastilleTournee : public PlanMasse, public ::testing::WithParamInterface<CasPastilleTournee> {};

TEST_P(PastilleTournee, LeCentreEstPrisEnDoubleAvantDEtreArrondi)
{
    auto t = Type(1);
    t->Liste_Pastille[0].X = -235;
    t->Liste_Pastille[0].Y = 88;
    const auto c = Compo(t, 1000, 1000);
    c->SetAngle(1);
    c->CalcCentreAngle();
    Track({ { GetParam().xPiste, 900 }, { GetParam().xPiste, 1200 } }, 1, 20, true);
    Appliquer(1, true);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, GetParam().reliee ? Liste({ 1 }) : Liste());
}

INSTANTIATE_TEST_SUITE_P(Cas, PastilleTournee,
                         ::testing::Values(CasPastilleTournee { 723, true }, CasPastilleTournee { 804, false }));

// The pad centre X over many pads and angles, the expected one worked out here from the
// component's single cosine and sine in double, rounded halves to even. Each case is a
// one-pad component with a selected track 40 mil left of that centre (touching) and a track
// 40 mil right of it (touching too): the second joins the ground plane through the pad only
// when the pad's centre is exactly the expected one. Besides a plain grid, the sweep takes
// the pads whose centre falls within a hair of a half mil, where a slip of precision shows.
TEST_F(PlanMasse, LeCentreDesPastillesTourneesSuitLeCalculEnDouble)
{
    struct Cas {
        int16_t px, py, angle, face;
    };
    const auto turnedX = [](const Cas& k, double co, double si) {
        const double py = k.face == 2 ? -double(k.py) : double(k.py);
        return double(k.px) * co - py * si;
    };
    std::vector<Cas> cas;
    size_t presDUneDemie = 0;
    for (int16_t face : { int16_t(1), int16_t(2) })
        for (int16_t angle = 0; angle < 360; ++angle) {
            Composant modele;
            modele.SetAngle(angle);
            for (int px = -400; px <= 400; ++px)
                for (int py = -400; py <= 400; py += 5) {
                    const Cas k { int16_t(px), int16_t(py), angle, face };
                    const double X = turnedX(k, modele.CompoCos, modele.CompoSin);
                    const bool demie = std::abs(X - std::floor(X) - 0.5) < 1e-5;
                    const bool surLaGrille = px % 80 == 0 && py % 80 == 0 && angle % 15 == 1;
                    if (demie || surLaGrille)
                        cas.push_back(k);
                    presDUneDemie += demie;
                }
        }
    ASSERT_GT(presDUneDemie, 100u);
    // Components 1600 mil apart on a 20 x 20 grid, one document per 400 cases.
    for (size_t debut = 0; debut < cas.size(); debut += 400) {
        doc = Document();
        undo = Annulation();
        const size_t fin = std::min(cas.size(), debut + 400);
        struct Suivi {
            std::shared_ptr<Composant> c;
            std::shared_ptr<Piste> droite;
            int32_t PX;
        };
        std::vector<Suivi> suivis;
        for (size_t i = debut; i < fin; ++i) {
            const Cas& k = cas[i];
            const int cx = 1000 + int(i - debut) % 20 * 1600, cy = 1000 + int(i - debut) / 20 * 1600;
            auto t = Type(1);
            t->Liste_Pastille[0].X = k.px;
            t->Liste_Pastille[0].Y = k.py;
            const auto c = Compo(t, int16_t(cx), int16_t(cy), k.face);
            c->SetAngle(k.angle);
            c->CalcCentreAngle();
            const int32_t PX = int32_t(std::nearbyint(turnedX(k, c->CompoCos, c->CompoSin) + double(c->CompCX)));
            // Vertical tracks over the whole reach of the pad in Y.
            Track({ { PX - 40, cy - 600 }, { PX - 40, cy + 600 } }, 1, 20, true);
            suivis.push_back({ c, Track({ { PX + 40, cy - 600 }, { PX + 40, cy + 600 } }), PX });
        }
        Appliquer(1, true);
        for (size_t i = debut; i < fin; ++i) {
            const Cas& k = cas[i];
            const Suivi& s = suivis[i - debut];
            ASSERT_EQ(s.c->ListeNumPastEstPlanMasseCU1, Liste({ 1 }))
                << "pad (" << k.px << ", " << k.py << ") angle " << k.angle << " face " << k.face;
            ASSERT_TRUE(s.droite->EstPlanMasse) << "pad (" << k.px << ", " << k.py << ") angle " << k.angle
                                                << " face " << k.face << ": centre X " << s.PX << " expected";
        }
    }
}

TEST(PlanMasseGeometrie, RayonDesPastillesSelonLeurForme)
{
    EXPECT_NEAR(RayonPastillePM(2, 80, 1000), 43.6, 1e-9);
    EXPECT_NEAR(RayonPastillePM(4, 80, 1000), 35.0, 1e-9);
    EXPECT_NEAR(RayonPastillePM(0, 80, 1000), 40.0, 1e-9);
    EXPECT_NEAR(RayonPastillePM(1, 80, 1500), 60.0, 1e-9);
}

struct CasSegments {
    const char* nom;
    double x1, y1, x2, y2, x3, y3, x4, y4, d;
    bool touche;
};
class Segments : public ::testing::TestWithParam<CasSegments> {};

TEST_P(Segments, SegmentContreSegment)
{
    const CasSegments& c = GetParam();
    EXPECT_EQ(SegmentToucheSegment(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, c.d), c.touche);
}
INSTANTIATE_TEST_SUITE_P(
    Cas, Segments,
    ::testing::Values(
        // Widths 20 and 40 reach 30 mil: parallel and overlapping, 29 apart touch, 31 do not.
        CasSegments { "Paralleles29", 0, 0, 1000, 0, 200, 29, 800, 29, 30, true },
        CasSegments { "Paralleles31", 0, 0, 1000, 0, 200, 31, 800, 31, 30, false },
        // Collinear, ends 25 apart, widths 50: the end-to-end distance.
        CasSegments { "ColineairesBouts25", 0, 0, 500, 0, 525, 0, 900, 0, 50, true },
        CasSegments { "ColineairesBouts60", 0, 0, 500, 0, 560, 0, 900, 0, 50, false },
        CasSegments { "Croises", 0, 0, 1000, 0, 500, -500, 500, 500, 20, true },
        // S2 stops short of S1's line by 15 (its reach is 20): touches.
        CasSegments { "TeCourt", 0, 0, 1000, 0, 500, 15, 500, 500, 20, true },
        CasSegments { "TeLoin", 0, 0, 1000, 0, 500, 25, 500, 500, 20, false },
        // Crossing point beyond S1's end: the ends are compared.
        CasSegments { "AuDelaDuBout", 0, 0, 1000, 0, 1010, -500, 1010, 500, 20, true },
        CasSegments { "AuDelaDesDeuxBouts", 0, 0, 1000, 0, 1015, 15, 1015, 500, 20, false }),
    [](const ::testing::TestParamInfo<CasSegments>& i) { return std::string(i.param.nom); });

TEST(PlanMasseGeometrie, PointContreSegment)
{
    EXPECT_TRUE(PointToucheSegment(0, 0, 1000, 0, 500, 40, 40));
    EXPECT_FALSE(PointToucheSegment(0, 0, 1000, 0, 500, 41, 40));
    // Beyond an end: the distance to that end.
    EXPECT_TRUE(PointToucheSegment(0, 0, 1000, 0, -30, 30, 43));
    EXPECT_FALSE(PointToucheSegment(0, 0, 1000, 0, -30, 30, 42));
    EXPECT_TRUE(PointToucheSegment(0, 0, 1000, 0, 1030, -30, 43));
}

// ---- Copper-face assessment ------------------------------------------------------------

struct CasBilan {
    const char* nom;
    std::function<void(Document&)> preparer;
    PresenceFaces attendu;
};
class Bilan : public ::testing::TestWithParam<CasBilan> {};

TEST_P(Bilan, FacesUtilisees)
{
    Document d;
    GetParam().preparer(d);
    EXPECT_EQ(BilanFaces(d), GetParam().attendu);
}

std::shared_ptr<Composant> Trou(Document& d, int16_t face)
{
    auto c = std::make_shared<Composant>();
    c->Face = face;
    d.ListeComposants.push_back(c);
    return c;
}
std::shared_ptr<Piste> PisteDe(Document& d, int16_t face, bool pm = false)
{
    auto p = std::make_shared<Piste>();
    p->Face = face;
    p->EstPlanMasse = pm;
    d.ListePistes.push_back(p);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Bilan,
    ::testing::Values(
        CasBilan { "Vide", [](Document&) {}, { false, false, false, false } },
        CasBilan { "TrousSeuls", [](Document& d) { Trou(d, 1); Trou(d, 2); }, { true, false, false, false } },
        CasBilan { "PisteFace2EtTrous", [](Document& d) { Trou(d, 1); PisteDe(d, 2); }, { false, true, false, false } },
        CasBilan { "PisteMasseFace2", [](Document& d) { PisteDe(d, 2, true); }, { false, true, false, true } },
        CasBilan { "PisteMasseFace1", [](Document& d) { PisteDe(d, 1, true); }, { true, false, true, false } },
        CasBilan { "TexteDeuxFaces",
                   [](Document& d) {
                       auto t = std::make_shared<TexteCuivre>();
                       t->Face = 3;
                       d.ListeTextesCuivre.push_back(t);
                   },
                   { true, true, false, false } },
        CasBilan { "CmsFace3MasseCU2",
                   [](Document& d) {
                       auto c = Trou(d, 3);
                       c->ListeNumPastEstPlanMasseCU2 = { 1 };
                       c->ListeNumPastEstPlanMasseCU1 = { 2 };
                   },
                   { false, true, false, true } },
        CasBilan { "CmsFace4", [](Document& d) { Trou(d, 4); }, { true, false, false, false } },
        CasBilan { "TrouMasseCU2",
                   [](Document& d) { Trou(d, 1)->ListeNumPastEstPlanMasseCU2 = { 1 }; },
                   { false, true, false, true } }),
    [](const ::testing::TestParamInfo<CasBilan>& i) { return std::string(i.param.nom); });

} // namespace
