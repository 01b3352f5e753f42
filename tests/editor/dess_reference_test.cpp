// The full repaint of a busy board, compared pixel by pixel with pictures kept as fixtures:
// every kind of pad, wide and thin tracks, both faces, mirrored and turned components with
// their labels, copper texts, ground-plane marks and selections. Making the repaint cheaper
// must leave every pixel as it is.
#include "tests/editor/fenetre_essai.h"
#include "tests/support/planches_generees.h"

#include <QScrollBar>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>

namespace {

// One view of the board: the zoom, the canvas size in pixels, the two scroll bar values and the
// two text options; the last two fields default to false, so most cases only give the first six.
struct CasVue {
    const char* nom;
    float zoom;
    int largeur, hauteur;
    int defilX, defilY;  // scroll bar values
    bool textesOpaques = false;  // component labels on an opaque background
    bool textesDroits = false;   // copper texts never shown mirrored
};

// A view, repainted on one thread or in bands on several.
class DessReference : public ::testing::TestWithParam<std::tuple<CasVue, int>>, public FenetreEssai {
protected:
    // Builds a component type with only an ID and a category; the callers add its pads, body and
    // pins afterwards.
    static std::shared_ptr<TypeCompo> TypeDe(const QString& id, const QString& categ)
    {
        auto t = std::make_shared<TypeCompo>();
        t->ID = id;
        t->Categ = categ;
        return t;
    }

    // Fills the document with a 6000 x 4000 board: four component types, 60 components, 150 tracks
    // and 9 copper texts. Every value comes from a generator with a fixed seed, so the board is
    // the same on each run, which the fixture pictures depend on.
    void Planche()
    {
        Document& d = t->Doc;
        d.TailleX = 6000;
        d.TailleY = 4000;
        std::vector<std::shared_ptr<TypeCompo>> types;
        // One pad of each shape in a row, with a body and a pin.
        auto formes = TypeDe(QStringLiteral("FORMES"), QStringLiteral("Divers"));
        // Pad shapes 0 to 7 stand 100 apart from x = -350 to 350 and grow by 6 per shape, so shape
        // 0 is 50 wide and shape 7, at x = 350, is 92 wide.
        for (int16_t typ = 0; typ < 8; ++typ)
            formes->AddPastille(int16_t(-350 + 100 * typ), 0, typ, int16_t(50 + 6 * typ), 28);
        formes->AddSolide(0, 0, 40, 820, 160, 60, 0, 0, 0x3060A0);
        formes->AddPatte(0, 120, 100, 1);
        types.push_back(formes);
        types.push_back(essai::TypeDIL8());
        auto cms = TypeDe(QStringLiteral("SO8"), QStringLiteral("Circuits"));
        for (int16_t i = 0; i < 4; ++i) {
            cms->AddPastille(int16_t(-75 + 50 * i), 110, 5, 60, 0);
            cms->AddPastille(int16_t(-75 + 50 * i), -110, 5, 60, 0);
        }
        types.push_back(cms);
        auto eti = TypeDe(QStringLiteral("C"), QStringLiteral("Condensateurs"));
        eti->Etirable = true;
        eti->AddPastille(-150, 0, 0, 80, 35);
        eti->AddPastille(150, 0, 3, 80, 35);
        types.push_back(eti);

        // Any change in the number or order of calls to u shifts every later value and changes the
        // board, so the fixture pictures would no longer match.
        std::mt19937 alea(2026);
        const auto u = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
        for (int i = 0; i < 60; ++i) {
            auto c = std::make_shared<Composant>();
            // The types take turns, so only components with i % 4 == 3 get the stretchable type.
            c->typec = types[size_t(i % 4)];
            c->X = int16_t(u(400, 5600));
            c->Y = int16_t(u(400, 3600));
            // Only the stretchable type gets a second point, up to 400 away from the first on each
            // axis.
            if (c->typec->Etirable) {
                c->X2 = int16_t(c->X + u(-400, 400));
                c->Y2 = int16_t(c->Y + u(-400, 400));
            }
            // Every seventh component is turned 45; the others take a random multiple of 90. u is
            // called only for those others, which matters for the random sequence.
            c->SetAngle(int16_t(i % 7 == 0 ? 45 : 90 * u(0, 3)));
            // Faces cycle through 1 to 4.
            c->Face = int16_t(1 + i % 4);
            c->CoefPast = int16_t(i % 5 == 0 ? 1300 : 1000);
            c->Ref = QStringLiteral("U%1").arg(i + 1);
            c->Valeur = i % 3 ? QStringLiteral("10k") : QStringLiteral("LM358");
            c->Selected = i % 11 == 0;
            // i % 6 == 1 marks pads 1 and 2 as ground plane on CU1, and i % 6 == 2 marks pad 1 on
            // CU2.
            if (i % 6 == 1)
                c->ListeNumPastEstPlanMasseCU1 = { 1, 2 };
            if (i % 6 == 2)
                c->ListeNumPastEstPlanMasseCU2 = { 1 };
            c->CalcCentreAngle();
            d.ListeComposants.push_back(c);
        }
        // Each track has four nodes. k picks the step: 0 moves x only, 1 moves y only and 2 moves
        // both. Each result is clamped to the board, so 5900 + 400 becomes 6000.
        for (int i = 0; i < 150; ++i) {
            auto p = std::make_shared<Piste>();
            int x = u(0, 6000), y = u(0, 4000);
            p->AddNoeud(int16_t(x), int16_t(y));
            for (int n = 0; n < 3; ++n) {
                const int k = u(0, 2);
                x = std::clamp(x + (k != 1 ? u(-600, 600) : 0), 0, 6000);
                y = std::clamp(y + (k != 0 ? u(-600, 600) : 0), 0, 4000);
                p->AddNoeud(int16_t(x), int16_t(y));
            }
            // The widths cycle 8, 16, 25, 50 and 120, from thin to wide.
            p->Largeur = int16_t(std::array<int, 5> { 8, 16, 25, 50, 120 }[size_t(i % 5)]);
            p->Face = int16_t(1 + i % 2);
            p->EstPlanMasse = i % 9 == 0;
            p->Selected = i % 13 == 0;
            d.ListePistes.push_back(p);
        }
        // Text faces cycle through 1, 2 and 3.
        const std::array<int16_t, 3> facesTexte { 1, 2, 3 };
        for (int i = 0; i < 9; ++i) {
            auto tx = std::make_shared<TexteCuivre>();
            tx->Valeur = QStringLiteral("Carte %1 rev B").arg(i);
            tx->FSize = float(8 + 4 * (i % 3));
            tx->FBold = i % 2 == 0;
            tx->FItalic = i % 4 == 1;
            tx->FTransparent = true;
            tx->Split = i % 3 == 2;
            tx->Face = facesTexte[size_t(i % 3)];
            tx->X = int16_t(u(500, 5500));
            tx->Y = int16_t(u(500, 3500));
            tx->SetAngle(int16_t(90 * (i % 4)));
            tx->Selected = i == 4;
            d.ListeTextesCuivre.push_back(tx);
        }
    }
};

// The zoom and menu options are set before the board and canvas are built, and the thread count
// before scrolling and the repaint. An empty string from the comparison means no pixel differs.
TEST_P(DessReference, RepeintCommeLaReference)
{
    const auto& [cas, fils] = GetParam();
    t->Vue.CoefZoom1 = cas.zoom;
    t->LabelZoomADJ();
    t->Menu_LayersTexteF->setChecked(cas.textesOpaques);
    t->Menu_LayersTexteNoSplit->setChecked(cas.textesDroits);
    Planche();
    Canevas(cas.largeur, cas.hauteur);
    // The view is painted in this many bands on several threads; 1 paints it on a single thread.
    S().bandThreads = fils;
    t->TavrinBarreX->setValue(cas.defilX);
    t->TavrinBarreY->setValue(cas.defilY);
    t->Dess();
    const QString nom = QStringLiteral("editor/dess_%1.png").arg(QLatin1String(cas.nom));
    EXPECT_EQ(differenceWithFixturePicture(S().image(), nom, QStringLiteral("dess")), "");
}

// Eight views times five thread counts make 40 tests. Each view has one fixture for every thread
// count, so painting in bands must give the same picture as painting on one thread.
INSTANTIATE_TEST_SUITE_P(Vues, DessReference,
                         ::testing::Combine(::testing::Values(CasVue { "planche_entiere", 0.15f, 1000, 700, 0, 0 },
                                           CasVue { "zoom_un", 1.0f, 900, 600, 4400, 1500 },
                                           CasVue { "zoom_demi", 0.5f, 800, 600, 600, 400 },
                                           // Pads and tracks far larger than usual, cut by the
                                           // picture's edges; the board's own edge in view.
                                           CasVue { "zoom_cinq_coin", 0.6f, 700, 500, 0, 0 },
                                           CasVue { "zoom_dix", 1.2f, 640, 480, 2650, 1800 },
                                           CasVue { "zoom_dix_bord", 1.2f, 640, 480, 5600, 3650 },
                                           CasVue { "etiquettes_opaques", 0.3f, 900, 700, 0, 0, true },
                                           CasVue { "textes_droits", 0.3f, 900, 700, 0, 0, false, true }),
                                            ::testing::Values(1, 2, 3, 4, 8)),
                         [](const ::testing::TestParamInfo<std::tuple<CasVue, int>>& i) {
                             // The name is the case name, plus a suffix above one thread:
                             // "zoom_un" on one thread, "zoom_un_en_bandes_4" on four.
                             const int fils = std::get<1>(i.param);
                             return std::string(std::get<0>(i.param).nom) + (fils > 1 ? "_en_bandes_" + std::to_string(fils) : std::string());
                         });

} // namespace
