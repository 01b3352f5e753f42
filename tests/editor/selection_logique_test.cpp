// The arithmetic of selecting and picking: which track, end, component or copper text a
// press designates, the reference point of a set, and a set turned as a whole.
#include "editor/selection_logique.h"

#include "model/etat_vue.h"

#include <gtest/gtest.h>

namespace {

// Builds a track outside any document, from nodes in the order given, on face 1 unless told
// otherwise.
std::shared_ptr<Piste> UnePiste(std::initializer_list<std::pair<int16_t, int16_t>> noeuds, int16_t face = 1)
{
    auto p = std::make_shared<Piste>();
    for (const auto& [x, y] : noeuds)
        p->AddNoeud(x, y);
    p->Face = face;
    return p;
}

// The type is a fresh TypeCompo with only Etirable set. X2 and Y2 are the second end, and they
// matter only for a stretchable component.
std::shared_ptr<Composant> UnComposant(int16_t x, int16_t y, bool etirable = false, int16_t x2 = 0, int16_t y2 = 0)
{
    auto c = std::make_shared<Composant>();
    c->typec = std::make_shared<TypeCompo>();
    c->typec->Etirable = etirable;
    c->X = x;
    c->Y = y;
    c->X2 = x2;
    c->Y2 = y2;
    return c;
}

std::shared_ptr<TexteCuivre> UnTexte(int16_t x, int16_t y)
{
    auto t = std::make_shared<TexteCuivre>();
    t->X = x;
    t->Y = y;
    t->Valeur = QStringLiteral("T");
    return t;
}

// ---- Tracks ----

struct CasPiste {
    // T is the tolerance, (sx, sy) is the press, and attendue is the expected track index, -1 for
    // none.
    const char* nom;
    int16_t T, sx, sy;
    int attendue;
};

class PisteToucheeCas : public ::testing::TestWithParam<CasPiste> {};

TEST_P(PisteToucheeCas, LaPisteDontLaLigneEstLaPlusProche)
{
    // Two parallel horizontal tracks 100 mil apart, from x = 0 to 1000; a third made of
    // two nodes at the same place.
    const ListePistesT pistes = { UnePiste({ { 0, 0 }, { 1000, 0 } }), UnePiste({ { 0, 100 }, { 1000, 100 } }),
                                  UnePiste({ { 2000, 0 }, { 2000, 0 } }) };
    const CasPiste& c = GetParam();
    // A default EtatVue leaves every layer shown.
    EXPECT_EQ(PisteTouchee(pistes, EtatVue {}, c.T, c.sx, c.sy), c.attendue) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PisteToucheeCas,
    ::testing::Values(CasPiste { "sur la premiere", 50, 500, 0, 0 }, CasPiste { "pres de la seconde", 50, 500, 80, 1 },
                      CasPiste { "a egale distance la plus tardive", 50, 500, 50, 1 },
                      CasPiste { "hors tolerance", 10, 500, 50, -1 },
                      CasPiste { "tolerance nulle exactement dessus", 0, 300, 100, 1 },
                      CasPiste { "tolerance nulle a cote", 0, 300, 99, -1 },
                      // The box ends in a square corner beyond the last node.
                      CasPiste { "coin de la boite", 50, 1050, 50, 1 }, CasPiste { "au-dela de la boite", 50, 1051, 0, -1 },
                      CasPiste { "deux noeuds confondus", 100, 2000, 0, -1 }),
    [](const auto& info) {
        // Test names allow only letters, digits and underscores, so every other character of nom
        // becomes '_'.
        std::string n = info.param.nom;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(PisteTouchee, UnePisteCacheeNEstJamaisPrise)
{
    const ListePistesT pistes = { UnePiste({ { 0, 0 }, { 1000, 0 } }, 1), UnePiste({ { 0, 20 }, { 1000, 20 } }, 2) };
    EtatVue vue;
    // Index 1 hides the face-2 track here. It lies at distance 0 from the press, but the visible
    // track 20 away is returned.
    vue.LayersVisibles[1] = false;
    EXPECT_EQ(PisteTouchee(pistes, vue, 50, 500, 20), 0);
}

TEST(NoeudTouche, LeDernierNoeudDansLaBoite)
{
    const auto p = UnePiste({ { 0, 0 }, { 30, 0 }, { 500, 0 } });
    // The results are 1-based node numbers, with 0 for none. Nodes 1 and 2 both fall in the 50 box
    // around (10, 10), and the later one, 2, is returned. (250, 0) is farther than 50 from every
    // node.
    EXPECT_EQ(NoeudTouche(*p, 50, 10, 10), 2);
    EXPECT_EQ(NoeudTouche(*p, 50, 250, 0), 0);
    EXPECT_EQ(NoeudTouche(*p, 0, 500, 0), 3);
}

// ---- Components, texts and stretchable ends ----

TEST(ComposantOuTexte, LePlusProcheAToutesDistances)
{
    // A stretchable component is measured from its middle. The press at 1900 is 1900 from the
    // first component and 100 from the middle (2000, 0) of the second.
    const ListeComposantsT compos = { UnComposant(0, 0), UnComposant(1000, 0, true, 3000, 0) }; // middle (2000, 0)
    const ListeTextesCuivreT textes = { UnTexte(5000, 0) };
    EtatVue vue;
    EXPECT_EQ(ComposantOuTexteLePlusProche(compos, textes, vue, 1900, 0).Composant, 1);
    EXPECT_EQ(ComposantOuTexteLePlusProche(compos, textes, vue, 30000, 30000).Texte, 0);
    // At equal distance the component wins over the text.
    const ObjetProche egal = ComposantOuTexteLePlusProche(compos, textes, vue, 3500, 0);
    EXPECT_EQ(egal.Composant, 1);
    EXPECT_EQ(egal.Texte, -1);
    // A hidden component is skipped, even the first.
    compos[0]->Face = 2;
    vue.FaceCompoVisible = 1;
    EXPECT_EQ(ComposantOuTexteLePlusProche(compos, textes, vue, 0, 0).Composant, 1);
    EXPECT_EQ(ComposantOuTexteLePlusProche({}, {}, vue, 0, 0).Composant, -1);
}

TEST(ExtremiteEtirable, BoiteOuPointExact)
{
    // Ends 1000 to 1040, ends 1000 to 2000, and a component that is not stretchable, which has no
    // ends to touch.
    const ListeComposantsT compos = { UnComposant(1000, 1000, true, 1040, 1000), UnComposant(1000, 1000, true, 2000, 1000),
                                      UnComposant(1000, 1000) };
    const EtatVue vue;
    // The box holds both ends of the short one and the first end of the long one: the last
    // component of the list wins.
    ExtremiteTouchee e = ExtremiteEtirable(compos, vue, 50, 1020, 1000, true);
    EXPECT_EQ(e.Composant, 1);
    EXPECT_EQ(e.Etat, 17);
    e = ExtremiteEtirable({ compos[0] }, vue, 50, 1020, 1000, true);
    EXPECT_EQ(e.Etat, 18) << "the second end wins within one component";
    // Exactly: the first component of the list wins.
    e = ExtremiteEtirable(compos, vue, 50, 1000, 1000, false);
    EXPECT_EQ(e.Composant, 0);
    EXPECT_EQ(e.Etat, 17);
    EXPECT_EQ(ExtremiteEtirable(compos, vue, 50, 1001, 1000, false).Composant, -1);
}

// ---- Reference point of a set ----

struct CasReference {
    // (ox, oy) is the lattice origin, (x, y) the component, and (rx, ry) the expected reference.
    int16_t ox, oy;
    int16_t x, y;
    int16_t rx, ry;
};

class ReferenceUnComposant : public ::testing::TestWithParam<CasReference> {};

TEST_P(ReferenceUnComposant, SurLeReseauDe100MilDeLOrigine)
{
    const CasReference& c = GetParam();
    SommeReference s;
    s.Ajouter(*UnComposant(c.x, c.y));
    int16_t x = 0, y = 0;
    // The result is the nearest point of a 100 mil lattice through the origin, with halves
    // rounding up. 1234 is 834 past 400, so it goes to 800 past 400 = 1200. 450 is 50 past, so
    // 500. -150 goes to -100. 32760 would go to 32800, which is outside int16_t, so it falls back
    // one step to 32700.
    s.Resultat(c.ox, c.oy, x, y);
    EXPECT_EQ(x, c.rx);
    EXPECT_EQ(y, c.ry);
}

INSTANTIATE_TEST_SUITE_P(Cas, ReferenceUnComposant,
                         ::testing::Values(CasReference { 400, 400, 1234, 567, 1200, 600 },
                                           CasReference { 400, 400, 450, 349, 500, 300 },
                                           CasReference { 0, 0, -150, -149, -100, -100 },
                                           // The lattice point beyond the range gives way.
                                           CasReference { 0, 0, 32760, -32760, 32700, -32700 }));

TEST(SommeReference, UnePisteCompteCommeUnObjet)
{
    SommeReference s;
    // The track counts once, through the mean of its nodes. With the text, the mean is (600, 550),
    // and 550 is a half that rounds up to 600.
    s.Ajouter(*UnePiste({ { 0, 0 }, { 300, 0 }, { 300, 300 } })); // (200, 100)
    s.Ajouter(*UnTexte(1000, 1000));
    s.Ajouter(Piste {}); // no place: it does not count
    int16_t x = 0, y = 0;
    s.Resultat(0, 0, x, y); // (600, 550)
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 600);

    SommeReference etirable;
    // The middle of the stretchable component counts: (1000 + 2000) / 2 = 1500.
    etirable.Ajouter(*UnComposant(1000, 0, true, 2000, 0));
    etirable.Resultat(0, 0, x, y);
    EXPECT_EQ(x, 1500);

    SommeReference vide;
    // An empty sum gives (0, 0) whatever the origin, not the origin itself.
    vide.Resultat(400, 400, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

// ---- Turning a set ----

TEST(TournerEnsemble, AutourDeLaReferenceEtEnBloc)
{
    const auto c = UnComposant(1100, 1000);
    const auto t = UnTexte(1000, 900);
    const auto p = UnePiste({ { 1000, 1000 }, { 1200, 1000 } });
    // The 90° turn maps an offset (dx, dy) to (-dy, dx) about (1000, 1000). The component's (100,
    // 0) becomes (0, 100), the text's (0, -100) becomes (100, 0), and each angle gains 90.
    ASSERT_TRUE(TournerEnsemble({ t }, { c }, { p }, 1000, 1000, 90));
    EXPECT_EQ(c->X, 1000);
    EXPECT_EQ(c->Y, 1100);
    EXPECT_EQ(c->angle, 90);
    EXPECT_EQ(t->X, 1100);
    EXPECT_EQ(t->Y, 1000);
    EXPECT_EQ(t->angle, 90);
    EXPECT_EQ(p->Liste_Noeud[1], (Noeud { 1000, 1200, false }));
    ASSERT_TRUE(TournerEnsemble({}, { c }, {}, 1000, 1000, -90));
    EXPECT_EQ(c->X, 1100);
    EXPECT_EQ(c->Y, 1000);
    EXPECT_EQ(c->angle, 0);

    // One point that would leave 16 bits: nothing turns.
    const auto loin = UnePiste({ { 32000, 0 }, { 32700, 0 } });
    // About (0, 32000), the node (32000, 0) has offset (32000, -32000), which becomes (32000,
    // 32000), giving y = 64000. The whole turn is refused, so even the component and the text,
    // which would fit, stay put.
    EXPECT_FALSE(TournerEnsemble({ t }, { c }, { loin }, 0, 32000, 90));
    EXPECT_EQ(c->X, 1100);
    EXPECT_EQ(t->X, 1100);
    EXPECT_EQ(loin->Liste_Noeud[0].X, 32000);
}

TEST(RetirerSelectionnes, LesSelectionnesVisiblesDansLOrdre)
{
    ListeComposantsT liste = { UnComposant(1, 0), UnComposant(2, 0), UnComposant(3, 0), UnComposant(4, 0) };
    liste[0]->Selected = liste[2]->Selected = liste[3]->Selected = true;
    liste[3]->Face = 2;
    EtatVue vue;
    vue.FaceCompoVisible = 1;
    std::vector<int16_t> pris;
    // The callback sees the removed objects in list order. The unselected one and the selected one
    // on the hidden face 2 stay in the list, still in their order.
    RetirerSelectionnes(liste, vue, [&](const std::shared_ptr<Composant>& c) { pris.push_back(c->X); });
    EXPECT_EQ(pris, (std::vector<int16_t> { 1, 3 }));
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0]->X, 2);
    EXPECT_EQ(liste[1]->X, 4) << "a selected object that is not shown stays";
}

} // namespace
