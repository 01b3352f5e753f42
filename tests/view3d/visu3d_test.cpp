// The 3D view windows driven through their handlers: the controls at loading, steps and
// labels, which drawing path Tracer takes, the mouse drags over the picture, the options
// dialog and the board's 3D view command.
#include "language/arrondi.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "language/retraduction.h"
#include "model/document.h"
#include "platform/surface.h"
#include "tests/support/clavier_essai.h"
#include "tests/support/libelles_coupes.h"
#include "tests/support/testenv.h"
#include "view3d/liste_objets3d.h"
#include "view3d/params3d.h"
#include "view3d/solides3d.h"
#include "view3d/visu3d.h"
#include "view3d/visu3d2.h"
#include "view3d/vue3d_circuit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

class Vue3DEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargerLangue(shippedPath(QStringLiteral("TavrinEN.LNG"))));
        Scene3D().Clear();
        Volume b = CreerPave(4, 4, 4, 12, 8, 0);
        b.SetCoul24(0x3060C0);
        Scene3D().Objets.push_back(b);
        v = &Visu3D::Instance();
        v->Unload();
        v->Show(false);
        v->Dernier = {};
    }
    void TearDown() override
    {
        v->Menu_Quitter_Click();
        v->Unload();
    }
    // A drawing as the view's button makes it.
    void Tracer() { v->Trace_Click(); }
    Visu3D* v = nullptr;
};

} // namespace

TEST_F(Vue3DEssai, ValeursAuChargement)
{
    EXPECT_EQ(v->LI->value(), 204);
    EXPECT_EQ(v->LabelLI->text(), QStringLiteral("80%"));
    EXPECT_EQ(v->RAY->value(), 90);
    EXPECT_EQ(v->LabelRAY->text(), QStringLiteral("-90"));
    EXPECT_TRUE(v->Visu[1]->isChecked());
    EXPECT_EQ(v->ModeSouris(), 3);
    EXPECT_EQ(v->Explications->text(), LNG_GetMsg(QStringLiteral("Visu3D"), QStringLiteral("ControleSouris3")));
    EXPECT_EQ(v->D->text(), QStringLiteral("15"));
    EXPECT_EQ(v->K->text(), QStringLiteral("35"));
    EXPECT_TRUE(v->AffAuto->isChecked());
    EXPECT_EQ(v->Caption(), QStringLiteral("3D view settings"));
    EXPECT_TRUE(Visu3D2::Instance().isVisible()) << "the picture window opens with the view";
    v->Option[0]->setChecked(true);
    EXPECT_EQ(v->Explications->text(), LNG_GetMsg(QStringLiteral("Visu3D"), QStringLiteral("ControleSouris1")));
}

// The view opens on its first box, not on the step button made before it: Enter then draws
// (the window's default button) and changes no value.
TEST_F(Vue3DEssai, EntreeALOuvertureTraceSansChangerDeValeur)
{
    ActiverFenetre(*v);
    EXPECT_EQ(NomDuFocus(), QStringLiteral("VueX"));
    const QString x = v->VueX->text();
    v->Dernier = {};
    ToucheReelle(Qt::Key_Return);
    EXPECT_EQ(v->VueX->text(), x);
    const auto& d = v->Dernier;
    EXPECT_TRUE(d.Tourne || d.Surfaces || d.MemePosition || d.Lignes) << "Enter drew the view";
}

TEST_F(Vue3DEssai, PasDesBoutonsPlusMoins)
{
    v->VueX->setText(QStringLiteral("12"));
    v->Inc->setText(QStringLiteral("5"));
    v->Click(QStringLiteral("VueXP"));
    EXPECT_EQ(v->VueX->text(), QStringLiteral("17"));
    for (const char* refuse : { "0", "abc", "99999" }) {
        v->Inc->setText(QString::fromLatin1(refuse));
        EXPECT_EQ(v->PasIncrement3D, 5) << refuse;
    }
    v->Click(QStringLiteral("K_M"));
    EXPECT_EQ(v->K->text(), QStringLiteral("30"));
    v->Inc->setText(QStringLiteral("0.5"));
    v->Click(QStringLiteral("D_P"));
    EXPECT_EQ(v->D->text(), QStringLiteral("20")) << "0.5 rounds to the even 0: the step stays 5";
}

TEST_F(Vue3DEssai, EtiquettesDeLaLumiereEtDuPasAngle)
{
    for (auto [val, texte] : { std::pair{ 204, "80%" }, std::pair{ 255, "100%" }, std::pair{ 1, "0%" } }) {
        v->LI->setValue(val);
        EXPECT_EQ(v->LabelLI->text(), QString::fromLatin1(texte));
    }
    v->LAX->setValue(30);
    EXPECT_EQ(v->LabelLAX->text(), QStringLiteral("-30"));
    v->AngleY->setValue(30);
    EXPECT_EQ(v->LabelY->text(), QStringLiteral("30"));
    v->PasA->setText(QStringLiteral("15"));
    EXPECT_EQ(v->RAR->pageStep(), 15);
    EXPECT_EQ(v->LAY->pageStep(), 15);
    EXPECT_EQ(v->LI->pageStep(), 1);
    v->PasA->setText(QStringLiteral("-4"));
    EXPECT_EQ(v->RAR->pageStep(), 15);
}

TEST_F(Vue3DEssai, ResetNeTouchePasLaLumiere)
{
    v->LI->setValue(10);
    v->Visu[0]->setChecked(true);
    v->Command1_Click();
    EXPECT_EQ(v->LabelRAR->text(), QStringLiteral("-180"));
    EXPECT_EQ(v->LabelRAY->text(), QStringLiteral("-90"));
    EXPECT_EQ(v->VueZ->text(), QStringLiteral("-40"));
    EXPECT_EQ(v->LI->value(), 10);
    EXPECT_TRUE(v->Visu[0]->isChecked());
}

TEST_F(Vue3DEssai, LeCheminDuTraceSuitLesChangements)
{
    v->Command1_Click();
    Tracer();
    EXPECT_TRUE(v->Dernier.Tourne);
    EXPECT_TRUE(v->Dernier.Surfaces);
    EXPECT_TRUE(v->Dernier.LignesPermanentes);
    EXPECT_FALSE(v->RotationModifiee || v->VueModifiee);
    // A light change alone repaints the kept faces without turning or sorting.
    Scene3D().Objets[0].Les_points[0].p = 1234;
    v->LAX->setValue(20);
    Tracer();
    EXPECT_FALSE(v->Dernier.Tourne);
    EXPECT_TRUE(v->Dernier.MemePosition);
    EXPECT_EQ(Scene3D().Objets[0].Les_points[0].p, 1234);
    // A turn of the objects turns, projects and sorts again.
    v->RAY->setValue(80);
    Tracer();
    EXPECT_TRUE(v->Dernier.Tourne);
    EXPECT_TRUE(v->Dernier.Surfaces);
    EXPECT_NE(Scene3D().Objets[0].Les_points[0].p, 1234);
    // Outlines only; then a switch to a surface mode repaints the faces kept before.
    v->Visu[0]->setChecked(true);
    Tracer();
    EXPECT_TRUE(v->Dernier.Lignes);
    EXPECT_FALSE(v->Dernier.Surfaces || v->Dernier.MemePosition);
    v->Visu[3]->setChecked(true);
    Tracer();
    EXPECT_TRUE(v->Dernier.MemePosition);
    EXPECT_TRUE(v->Dernier.Lignes);
}

TEST_F(Vue3DEssai, UneBoiteOmbreeApparaitAuCentre)
{
    v->Command1_Click();
    v->RAR->setValue(0);
    Tracer();
    const platform::Surface& s = Visu3D2::Instance().Image3D->surface();
    const int32_t fond = s.Point(0, 0);
    // The box at the viewpoint's X and Y, 40 units ahead: drawn around the picture's centre.
    const int32_t centre = s.Point(s.ScaleWidth() / 2, s.ScaleHeight() / 2);
    EXPECT_NE(centre, fond);
    // The face seen straight on, lit straight on (204 / 2 brighter): 0x3060C0 + 102 per
    // channel, limited.
    EXPECT_EQ(centre, ListeObjets3D::CouleurOmbree(1, 204, 0xC0, 0x60, 0x30));
}

TEST_F(Vue3DEssai, UneSceneRemplaceeEstTourneeAvantLaLumiere)
{
    Tracer();
    // An export replaces the scene while the view is open; a light change then must not
    // repaint faces of the old scene.
    Scene3D().Clear();
    Scene3D().Objets.push_back(CreerPave(2, 2, 2, 12, 8, 0));
    v->LAX->setValue(10);
    Tracer();
    EXPECT_TRUE(v->Dernier.Tourne);
    EXPECT_TRUE(v->Dernier.Surfaces);
}

TEST_F(Vue3DEssai, TraceDejaEnCoursNeFaitRien)
{
    v->Trace3DLibre = false;
    Tracer();
    EXPECT_FALSE(v->Dernier.Tourne);
    v->Trace3DLibre = true;
}

TEST_F(Vue3DEssai, FenetresFermeesPendantLesMessagesEnAttente)
{
    // The view closed by a message that runs while the drawing lets pending messages run.
    QTimer::singleShot(0, v, [this] { v->Unload(); });
    Tracer();
    EXPECT_FALSE(v->Dernier.Tourne);
    EXPECT_TRUE(v->Trace3DLibre);
    v->Show(false);
    // The scene released meanwhile (the program quitting): nothing is drawn nor recreated.
    QTimer::singleShot(0, v, [] { LibererScene3D(); });
    Tracer();
    EXPECT_FALSE(v->Dernier.Tourne);
    EXPECT_FALSE(Scene3DExiste());
    EXPECT_TRUE(v->Trace3DLibre);
    Scene3D();
}

TEST_F(Vue3DEssai, FermerVideLaSceneEtCacheLesDeuxFenetres)
{
    v->Click(QStringLiteral("Menu_Quitter"));
    EXPECT_TRUE(Scene3D().Objets.empty());
    EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(Visu3D2::Instance().isVisible());
    EXPECT_TRUE(v->IsLoaded());
    // The next drawing shows the picture window again, and turns and projects anew.
    v->Show(false);
    Scene3D().Objets.push_back(CreerPave(2, 2, 2, 0, 0, 0));
    Tracer();
    EXPECT_TRUE(Visu3D2::Instance().isVisible());
    EXPECT_TRUE(v->Dernier.Tourne);
}

// The picture window closed by its close box is loaded again by the next drawing, beside the
// settings as at their opening, not at its own design place over their controls.
TEST_F(Vue3DEssai, UneImageFermeeRevientACoteDesReglages)
{
    Visu3D2& image = Visu3D2::Instance();
    image.PressClose();
    ASSERT_FALSE(image.IsLoaded());
    Tracer();
    ASSERT_TRUE(image.isVisible());
    EXPECT_EQ(image.Left(), v->Left() + v->Width());
    EXPECT_EQ(image.Top(), v->Top());
}

TEST_F(Vue3DEssai, RetraductionRafraichitLExplication)
{
    ASSERT_TRUE(ChargerLangue(shippedPath(QStringLiteral("TavrinFR.LNG"))));
    EXPECT_TRUE(RetraduireFenetres({ QStringLiteral("Visu3D") }).contains(QStringLiteral("Visu3D")));
    EXPECT_EQ(v->Explications->text(), LNG_GetMsg(QStringLiteral("Visu3D"), QStringLiteral("ControleSouris3")));
    EXPECT_TRUE(v->Explications->text().contains(QStringLiteral("Bouton")));
}

// ---- Drags over the picture ----

namespace {
struct Glisser {
    Visu3D2& f = Visu3D2::Instance();
    int W() const { return f.Image3D->width(); }
    int H() const { return f.Image3D->height(); }
};
} // namespace

TEST_F(Vue3DEssai, GlisserEnMode1DeplaceLePointDeVue)
{
    v->AffAuto->setChecked(false);
    v->Option[0]->setChecked(true);
    v->VueX->setText(QStringLiteral("12"));
    v->VueY->setText(QStringLiteral("8"));
    Glisser g;
    g.f.Image3D_MouseDown(1, 0, 0, 0);
    g.f.Image3D_MouseMove(1, 0, g.W(), g.H() / 2);
    EXPECT_EQ(v->VueX->text(), QStringLiteral("-8"));
    EXPECT_NEAR(NombreChamp(v->VueY->text()), 8 + 20.0f * float(g.H() / 2) / float(g.H()), 1e-4);
    g.f.Image3D_MouseUp(2, 0, 0, g.H());
    EXPECT_EQ(v->VueZ->text(), QStringLiteral("20")) << "right button: forward and back";
    EXPECT_FALSE(v->Dernier.Tourne) << "no drawing without the automatic display";
}

TEST_F(Vue3DEssai, GlisserEnMode3EnrouleEtRepartDeLa)
{
    v->AffAuto->setChecked(false);
    Glisser g;
    v->RAR->setValue(-10);
    g.f.Image3D_MouseDown(1, 0, 5, 0);
    // Down by 1/18 of the height: -10 - 10 = -20.
    g.f.Image3D_MouseMove(1, 0, 5, g.H() / 18);
    EXPECT_EQ(v->RAR->value(), ArrondiI32(-10 - 180.0 * (g.H() / 18) / g.H()));
    // The whole height: beyond -180, wrapped to 180; the drag goes on from there.
    g.f.Image3D_MouseMove(1, 0, 5, g.H());
    EXPECT_EQ(v->RAR->value(), 180);
    g.f.Image3D_MouseMove(1, 0, 5, g.H() + g.H() / 18);
    EXPECT_LT(v->RAR->value(), 180);
    EXPECT_GT(v->RAR->value(), 160);
}

TEST_F(Vue3DEssai, GlisserEnMode2ArreteLInclinaison)
{
    v->AffAuto->setChecked(false);
    v->Option[1]->setChecked(true);
    Glisser g;
    // Up by twice the picture's height: the tilt stops at 90.
    g.f.Image3D_MouseDown(1, 0, 0, g.H());
    g.f.Image3D_MouseMove(1, 0, 0, -g.H());
    EXPECT_EQ(v->AngleX->value(), 90);
    // Moving back changes it again at once, without undoing the extra movement first.
    g.f.Image3D_MouseMove(1, 0, 0, -g.H() + g.H() / 9);
    EXPECT_EQ(v->AngleX->value(), ArrondiI32(90 - 90.0 * (g.H() / 9) / g.H()));
    // A right drag in this mode changes nothing, but still redraws with the automatic display.
    v->AffAuto->setChecked(true);
    const int ax = v->AngleX->value();
    g.f.Image3D_MouseDown(2, 0, 0, 0);
    g.f.Image3D_MouseMove(2, 0, 100, 100);
    EXPECT_EQ(v->AngleX->value(), ax);
    EXPECT_TRUE(v->Dernier.Tourne || v->Dernier.MemePosition);
}

TEST_F(Vue3DEssai, UneBorneAtteinteNeRameneRienEnArriere)
{
    // A diagonal drag whose tilt hits its bound: the turn goes on from where it was, it does
    // not jump back to its value when the button went down.
    v->AffAuto->setChecked(false);
    v->Option[1]->setChecked(true);
    Glisser g;
    g.f.Image3D_MouseDown(1, 0, 0, g.H());
    g.f.Image3D_MouseMove(1, 0, g.W() / 2, -g.H());
    EXPECT_EQ(v->AngleX->value(), 90);
    const int ay = v->AngleY->value();
    EXPECT_EQ(ay, ArrondiI32(-180.0 * (g.W() / 2) / g.W()));
    g.f.Image3D_MouseMove(1, 0, g.W() / 2 + g.W() / 18, -g.H());
    EXPECT_EQ(v->AngleY->value(), ArrondiI32(ay - 180.0 * (g.W() / 18) / g.W()));
}

// The drags the table gives for the other button in modes 3 and 4 and for the left button in
// mode 4: each setting follows its own axis with its own sign, and the others stay.
struct CasDrag {
    const char* nom;
    int mode;   // 3 object turn, 4 light
    int bouton; // 1 left, 2 right
    // The settings of the window, their start values and their expected change as a function
    // of the drag's fractions fx, fy.
    std::vector<std::pair<QScrollBar* Visu3D::*, int>> depart;
    std::function<std::vector<double>(double fx, double fy, const std::vector<double>& v0)> attendu;
};
void PrintTo(const CasDrag& c, std::ostream* os) { *os << c.nom; }
class GlissersDesModes : public Vue3DEssai, public ::testing::WithParamInterface<CasDrag> {};

TEST_P(GlissersDesModes, ChaqueReglageSuitSonAxe)
{
    const CasDrag& c = GetParam();
    v->AffAuto->setChecked(false);
    v->Option[size_t(c.mode - 1)]->setChecked(true);
    std::vector<double> v0;
    for (const auto& [barre, valeur] : c.depart) {
        (v->*barre)->setValue(valeur);
        v0.push_back(valeur);
    }
    const int rar = v->RAR->value(), ax = v->AngleX->value(), ay = v->AngleY->value();
    Glisser g;
    const int dx = g.W() / 6, dy = g.H() / 9;
    g.f.Image3D_MouseDown(int16_t(c.bouton), 0, 10, 20);
    g.f.Image3D_MouseMove(int16_t(c.bouton), 0, 10 + dx, 20 + dy);
    const std::vector<double> attendu = c.attendu(double(dx) / g.W(), double(dy) / g.H(), v0);
    for (size_t i = 0; i < c.depart.size(); ++i)
        EXPECT_EQ((v->*(c.depart[i].first))->value(), ArrondiI32(attendu[i])) << i;
    EXPECT_EQ(v->AngleX->value(), ax);
    EXPECT_EQ(v->AngleY->value(), ay);
    if (c.mode != 3 || c.bouton != 1) {
        EXPECT_EQ(v->RAR->value(), rar);
    }
}

const CasDrag CasDragTable[] = {
    {"Mode3Droit", 3, 2, {{&Visu3D::RAX, 10}, {&Visu3D::RAY, -20}, {&Visu3D::LAX, 5}},
     [](double fx, double fy, const std::vector<double>& v0) {
         return std::vector<double> {v0[0] - 180 * fy, v0[1] - 180 * fx, v0[2]};
     }},
    {"Mode4Droit", 4, 2, {{&Visu3D::LAX, 10}, {&Visu3D::LAY, -20}, {&Visu3D::RAX, 5}, {&Visu3D::LI, 100}},
     [](double fx, double fy, const std::vector<double>& v0) {
         return std::vector<double> {v0[0] - 180 * fy, v0[1] - 180 * fx, v0[2], v0[3]};
     }},
    {"Mode4Gauche", 4, 1, {{&Visu3D::LI, 100}, {&Visu3D::LAX, 10}, {&Visu3D::LAY, -20}},
     [](double, double fy, const std::vector<double>& v0) {
         return std::vector<double> {v0[0] + 255 * fy, v0[1], v0[2]};
     }},
};
INSTANTIATE_TEST_SUITE_P(Table, GlissersDesModes, ::testing::ValuesIn(CasDragTable),
                         [](const auto& i) { return std::string(i.param.nom); });

// The light's strength stops at its bounds, and the drag goes on from there.
TEST_F(Vue3DEssai, GlisserEnMode4LaLumiereResteEntre0Et255)
{
    v->AffAuto->setChecked(false);
    v->Option[3]->setChecked(true);
    v->LI->setValue(200);
    Glisser g;
    g.f.Image3D_MouseDown(1, 0, 0, 0);
    g.f.Image3D_MouseMove(1, 0, 0, g.H());
    EXPECT_EQ(v->LI->value(), 255);
    g.f.Image3D_MouseMove(1, 0, 0, g.H() - g.H() / 5);
    EXPECT_EQ(v->LI->value(), ArrondiI32(255 - 255.0 * (g.H() / 5) / g.H()));
    g.f.Image3D_MouseMove(1, 0, 0, -3 * g.H());
    EXPECT_EQ(v->LI->value(), 0);
}

// "Volumes puis Contours" paints the faces first and every edge over them; "Contours puis
// Volumes" the other way round, so the faces hide the edges inside the box's outline.
TEST_F(Vue3DEssai, VolumesPuisContoursTraceLesAretesPardessus)
{
    constexpr int32_t vert = 0x00FF00;
    Scene3D().Objets[0].Coul = vert;
    v->Command1_Click();
    v->RAX->setValue(30);
    v->RAY->setValue(40);
    auto aretes = [&](int mode) {
        v->Visu[size_t(mode)]->setChecked(true);
        v->RotationModifiee = true;
        Tracer();
        const platform::Surface& s = Visu3D2::Instance().Image3D->surface();
        int n = 0;
        for (int y = 0; y < s.ScaleHeight(); ++y)
            for (int x = 0; x < s.ScaleWidth(); ++x)
                n += s.Point(x, y) == vert;
        return n;
    };
    const int contours = aretes(0), contoursPuisVolumes = aretes(2), volumesPuisContours = aretes(3);
    EXPECT_GT(contours, 0);
    EXPECT_EQ(volumesPuisContours, contours) << "every edge stands over the faces";
    EXPECT_LT(contoursPuisVolumes, volumesPuisContours);
}

// ---- The options dialog and the board's command ----

// Under every user's locale the buttons and drags write the fields as under C but with the
// decimal mark the boxes show, and what they write reads back to the value drawn: two
// presses of Z's minus go -40, -41, -42, and a drag to a negative X draws that X.
class Vue3DLocales : public Vue3DEssai, public ::testing::WithParamInterface<std::string> {};

TEST_P(Vue3DLocales, LesChampsSeRelisentALaValeurEcrite)
{
    auto parcours = [this]() {
        QStringList textes;
        QList<float> valeurs;
        v->AffAuto->setChecked(false);
        v->Inc->setText(QStringLiteral("1"));
        v->VueZ->setText(QStringLiteral("-40"));
        for (int i = 0; i < 2; ++i) {
            v->Click(QStringLiteral("VueZ_M"));
            textes << v->VueZ->text();
        }
        v->D->setText(QStringLiteral("0.25"));
        v->Click(QStringLiteral("D_P"));
        textes << v->D->text();
        v->Option[0]->setChecked(true);
        v->VueX->setText(QStringLiteral("-2.5"));
        v->VueY->setText(QStringLiteral("-0.5"));
        Glisser g;
        g.f.Image3D_MouseDown(1, 0, 0, 0);
        g.f.Image3D_MouseMove(1, 0, g.W() / 4, g.H() / 3);
        g.f.Image3D_MouseUp(2, 0, 0, -g.H() / 7);
        textes << v->VueX->text() << v->VueY->text() << v->VueZ->text();
        for (QLineEdit* c : { v->VueX, v->VueY, v->VueZ, v->D })
            valeurs << NombreChamp(c->text());
        return std::make_pair(textes, valeurs);
    };
    const auto sousC = parcours();
    EXPECT_EQ(sousC.first.mid(0, 3), (QStringList{ QStringLiteral("-41"), QStringLiteral("-42"), QStringLiteral("1.25") }));
    const LocaleUtilisateur l(GetParam());
    const auto ici = parcours();
    QStringList attendus;
    for (const QString& t : sousC.first)
        attendus << AvecMarqueDecimale(t);
    EXPECT_EQ(ici.first, attendus);
    EXPECT_EQ(ici.second, sousC.second);
    EXPECT_LT(ici.second[0], -2.5f) << "the drag went to a negative X";
    for (const QString& t : ici.first)
        for (QChar c : t)
            EXPECT_LT(c.unicode(), 0x80) << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, Vue3DLocales, ::testing::ValuesIn(LocalesEssai()),
                         [](const auto& i) { return NomLocaleEssai(i.param); });

TEST(Params3D, ValeursEtReponses)
{
    ASSERT_TRUE(ChargerLangue(shippedPath(QStringLiteral("TavrinEN.LNG"))));
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) {
        auto& p = static_cast<Params3D&>(f);
        EXPECT_TRUE(p.CheckS->isChecked());
        EXPECT_FALSE(p.CheckP->isChecked());
        p.CheckP->setChecked(true);
        p.BoutonOK_Click();
    });
    Choix3D c;
    ASSERT_TRUE(DemanderParams3D(c));
    EXPECT_TRUE(c.PlaquetteSolide);
    // The choice stays for the next time; Escape cancels.
    reponses.push([](platform::Form& f) {
        EXPECT_TRUE(static_cast<Params3D&>(f).CheckP->isChecked());
        f.PressEscape();
    });
    EXPECT_FALSE(DemanderParams3D(c));
    reponses.push([](platform::Form& f) { f.PressClose(); });
    EXPECT_FALSE(DemanderParams3D(c)) << "closed by its close box";
    Params3D::Instance().CheckP->setChecked(false);
}

// The 3D options left by each way out, then asked again: the buttons and Escape hide the
// dialog, which keeps the boxes as the user left them; its close box unloads it, and the next
// opening shows the design's values.
struct CasSortieParams3D {
    const char* nom;
    void (*sortir)(Params3D&);
    bool confirme;
    bool garde;
};
void PrintTo(const CasSortieParams3D& c, std::ostream* os) { *os << c.nom; }

class SortieParams3D : public ::testing::TestWithParam<CasSortieParams3D> {};

TEST_P(SortieParams3D, EtLaProchaineOuverture)
{
    const CasSortieParams3D& c = GetParam();
    ASSERT_TRUE(ChargerLangue(shippedPath(QStringLiteral("TavrinEN.LNG"))));
    platform::ScriptedAnswers reponses;
    reponses.push([&c](platform::Form& f) {
        auto& p = static_cast<Params3D&>(f);
        EXPECT_TRUE(p.CheckS->isChecked());
        EXPECT_FALSE(p.CheckP->isChecked());
        p.CheckS->setChecked(false);
        p.CheckP->setChecked(true);
        c.sortir(p);
    });
    Choix3D choix;
    EXPECT_EQ(DemanderParams3D(choix), c.confirme);
    if (c.confirme) {
        EXPECT_FALSE(choix.SurfacesPrecises);
        EXPECT_TRUE(choix.PlaquetteSolide);
    }
    bool precises = false, solide = false;
    reponses.push([&](platform::Form& f) {
        auto& p = static_cast<Params3D&>(f);
        precises = p.CheckS->isChecked();
        solide = p.CheckP->isChecked();
        p.BoutonOK_Click();
    });
    ASSERT_TRUE(DemanderParams3D(choix));
    EXPECT_EQ(precises, !c.garde);
    EXPECT_EQ(solide, c.garde);
    EXPECT_EQ(choix.SurfacesPrecises, precises);
    EXPECT_EQ(choix.PlaquetteSolide, solide);
    Params3D::Instance().CheckS->setChecked(true);
    Params3D::Instance().CheckP->setChecked(false);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SortieParams3D,
    ::testing::Values(CasSortieParams3D { "OK", [](Params3D& p) { p.Click(QStringLiteral("BoutonOK")); }, true, true },
                      CasSortieParams3D { "Annuler", [](Params3D& p) { p.Click(QStringLiteral("BoutonAnnuler")); }, false, true },
                      CasSortieParams3D { "Echap", [](Params3D& p) { Touche(&p, Qt::Key_Escape); }, false, true },
                      CasSortieParams3D { "Entree", [](Params3D& p) { Touche(&p, Qt::Key_Return); }, true, true },
                      CasSortieParams3D { "CaseDeFermeture", [](Params3D& p) { p.PressClose(); }, false, false }),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Circuit3D, CommandeDuMenuAffichage)
{
    ASSERT_TRUE(ChargerLangue(shippedPath(QStringLiteral("TavrinEN.LNG"))));
    Visu3D::Instance().Unload();
    Document d;
    auto c = std::make_shared<Composant>();
    c->typec->AddSolide(0, 0, 50, 100, 100, 100, 0, 0, 0xFF);
    c->X = c->Y = 1000;
    c->CalcCentreAngle();
    d.ListeComposants.push_back(c);
    platform::ScriptedAnswers reponses;
    // Cancelled: nothing changes.
    Scene3D().Clear();
    reponses.push([](platform::Form& f) { static_cast<Params3D&>(f).BoutonAnnuler_Click(); });
    EXPECT_FALSE(AfficherCircuit3D(d));
    EXPECT_TRUE(Scene3D().Objets.empty());
    EXPECT_FALSE(Visu3D::Visible());

    Visu3D& v = Visu3D::Instance();
    v.Show(false);
    v.VueX->setText(QStringLiteral("1"));
    v.K->setText(QStringLiteral("3"));
    v.Menu_Quitter_Click();
    reponses.push([](platform::Form& f) { static_cast<Params3D&>(f).BoutonOK_Click(); });
    ASSERT_TRUE(AfficherCircuit3D(d));
    EXPECT_EQ(Scene3D().Objets.size(), 2u);
    EXPECT_EQ(Scene3D().NombreLignePermanentes, 12);
    EXPECT_TRUE(Visu3D::Visible());
    EXPECT_EQ(v.VueX->text(), QStringLiteral("12"));
    EXPECT_EQ(v.VueY->text(), QStringLiteral("8"));
    EXPECT_EQ(v.VueZ->text(), QStringLiteral("-40"));
    EXPECT_EQ(v.K->text(), QStringLiteral("35"));
    EXPECT_EQ(v.RAR->value(), -180);
    EXPECT_TRUE(v.AffAuto->isChecked());
    // With the view open the command does nothing, asks nothing.
    EXPECT_FALSE(AfficherCircuit3D(d));
    EXPECT_EQ(reponses.pending(), 0);
    v.Menu_Quitter_Click();
}

// ---- Every caption fits its control, in both languages ----

class Vue3DLangues : public ::testing::TestWithParam<const char*> {};

TEST_P(Vue3DLangues, AucuneLegendeCoupee)
{
    ASSERT_TRUE(ChargerLangue(shippedPath(QString::fromLatin1(GetParam()))));
    Visu3D& v = Visu3D::Instance();
    v.Unload();
    v.Show(false);
    Params3D& p = Params3D::Instance();
    p.Load();
    QStringList coupures;
    for (platform::Form* f : { static_cast<platform::Form*>(&v), static_cast<platform::Form*>(&p) }) {
        TraduireForme(f->Name());
        coupures << LibellesCoupes(*f);
    }
    // The explanation of every mouse mode fits in its lines.
    for (QRadioButton* o : v.Option) {
        o->setChecked(true);
        const QString c = Coupure(v.Explications);
        if (!c.isEmpty())
            coupures << QStringLiteral("Visu3D.Explications (%1): %2").arg(o->objectName(), c);
    }
    EXPECT_TRUE(coupures.isEmpty()) << GetParam() << ":\n" << coupures.join(u'\n').toStdString();
    v.Option[2]->setChecked(true);
    v.Menu_Quitter_Click();
}

INSTANTIATE_TEST_SUITE_P(Langues, Vue3DLangues, ::testing::Values("TavrinEN.LNG", "TavrinFR.LNG"));

// The angle and light bars are controls like the others: reached by Tab, moved by the arrows.
TEST_F(Vue3DEssai, LesBarresSontAtteintesParTabEtBougeesParLesFleches)
{
    QStringList noms;
    for (QScrollBar* b : BarresDeDefilement(v))
        noms << b->objectName();
    EXPECT_TRUE(noms.contains(QStringLiteral("AngleX")) && noms.contains(QStringLiteral("AngleY")))
        << noms.join(u' ').toStdString();
    EXPECT_GE(noms.size(), 4) << "the light bars too";
    VerifierBarresAuClavier(BarresDeDefilement(v));
}
