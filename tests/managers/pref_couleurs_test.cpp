// The colour and display preferences: the scale bar's position, the grid pitches typed in
// mil or mm and their limits, and the dialog driven on the real main window (selecting a
// box, the colour bars, Aperçu, OK, Annuler, the close box, the View menu's command).
#include "managers/pref_couleurs.h"

#include "language/conversions.h"
#include "platform/app.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/support/clavier_essai.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// ---- Rules apart from the controls ----

struct CasEchelle {
    float coef;
    int32_t position;
};
class PositionEchelleCas : public ::testing::TestWithParam<CasEchelle> {};

TEST_P(PositionEchelleCas, PartieEntiereDuCoefficientFoisCent)
{
    EXPECT_EQ(PositionEchelle(GetParam().coef), GetParam().position);
}

// The single 0.12 lies a hair under 0.12: the extra thousandth keeps it at 12.
INSTANTIATE_TEST_SUITE_P(Echelles, PositionEchelleCas,
                         ::testing::Values(CasEchelle {0.12f, 12}, CasEchelle {0.06f, 6}, CasEchelle {0.07f, 7},
                                           CasEchelle {0.15f, 15}, CasEchelle {0.2f, 20}, CasEchelle {0.125f, 12}));

struct CasPas {
    const char* mil;
    bool milSaisi;
    const char* mm;
    bool mmSaisi;
    bool accepte;
    float valeur; // checked when accepted
};
class PasSaisiCas : public ::testing::TestWithParam<CasPas> {};

TEST_P(PasSaisiCas, ValeurEtLimites)
{
    const CasPas& c = GetParam();
    const float v = PasSaisi(QString::fromLatin1(c.mil), c.milSaisi, QString::fromLatin1(c.mm), c.mmSaisi);
    EXPECT_EQ(PasGrilleAccepte(v), c.accepte) << c.mil << " / " << c.mm;
    if (c.accepte) {
        EXPECT_FLOAT_EQ(v, c.valeur);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pas, PasSaisiCas,
    ::testing::Values(CasPas {"10", true, "", false, true, 10.0f},         // lowest pitch
                      CasPas {"9.99", true, "", false, false, 0},          // just under
                      CasPas {"9999", true, "", false, true, 9999.0f},     // highest
                      CasPas {"10000", true, "", false, false, 0},         // excluded
                      CasPas {"", false, "0.254", true, true, 10.0f},      // 10 mil in mm
                      CasPas {"", false, "2.54", true, true, 100.0f},      // 100 mil in mm
                      CasPas {"abc", true, "", false, false, 0},           // not a number
                      CasPas {"-50", true, "", false, false, 0},           // negative
                      CasPas {"50", false, "1", false, false, 0},          // nothing typed in
                      CasPas {"200", true, "1", true, true, 200.0f},       // the mil box first
                      CasPas {"1e300", true, "", false, false, 0}));       // beyond a single

// The pitch boxes show ASCII digits with at most the user's decimal comma, and what they show
// reads back to the pitch, in mil and in mm, under every locale.
class PasSousLaLocale : public ::testing::TestWithParam<std::string> {};

TEST_P(PasSousLaLocale, LesBoitesSeRelisentAuMemePas)
{
    const LocaleUtilisateur l(GetParam());
    for (float pas : { 12.7f, 25.0f, 62.5f, 1234.5f }) {
        const QString mil = FormatGeneral(pas, 7);
        const QString mm = FormatGeneral(double(pas) * 0.0254);
        for (const QString& t : { mil, mm })
            for (QChar c : t)
                EXPECT_LT(c.unicode(), 0x80) << t.toStdString();
        EXPECT_EQ(PasSaisi(mil, true, QString(), false), pas) << mil.toStdString();
        EXPECT_FLOAT_EQ(PasSaisi(QString(), false, mm, true), pas) << mm.toStdString();
    }
    // A point is read in every locale; a thousands separator never.
    EXPECT_EQ(PasSaisi(QStringLiteral("12.5"), true, QString(), false), 12.5f);
    EXPECT_EQ(PasSaisi(QStringLiteral("1.500"), true, QString(), false), 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Locales, PasSousLaLocale, ::testing::ValuesIn(LocalesEssai()),
                         [](const auto& i) { return NomLocaleEssai(i.param); });

TEST(FormatGeneralNombre, ChiffresUtilesSansSeparateurDeMilliers)
{
    EXPECT_EQ(FormatGeneral(100), QStringLiteral("100"));
    EXPECT_EQ(FormatGeneral(100.0f * 0.0254), QStringLiteral("2.54"));
    EXPECT_EQ(FormatGeneral(12345.5), QStringLiteral("12345.5"));
    EXPECT_EQ(FormatGeneral(0.254), QStringLiteral("0.254"));
}

// ---- The dialog on the main window ----

void Touche(QWidget* w)
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(w, &e);
}

void Presser(QWidget* w)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QColor Fond(const QLineEdit* b) { return b->palette().color(QPalette::Base); }

class Preferences : public ::testing::Test, public FenetreEssai {
protected:
    // Opens the dialog through the View menu and hands it to the answer.
    void Ouvrir(std::function<void(PrefCouleurs&)> reponse)
    {
        platform::ScriptedAnswers r;
        r.push([&](platform::Form& f) { reponse(static_cast<PrefCouleurs&>(f)); });
        t->Click(QStringLiteral("Menu_AffichageCouleurs"));
        EXPECT_EQ(r.pending(), 0);
        EXPECT_EQ(r.shown(), QStringList {QStringLiteral("PrefCouleurs")});
    }
};

TEST_F(Preferences, LaCommandeDuMenuEstOfferte)
{
    auto* a = t->Ctl<QAction>(QStringLiteral("Menu_AffichageCouleurs"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    Ouvrir([](PrefCouleurs& d) { d.PressEscape(); });
}

TEST_F(Preferences, OuvertureRemplitDepuisLaVue)
{
    t->Vue.PasGrillePerso = 250;
    Ouvrir([&](PrefCouleurs& d) {
        EXPECT_EQ(d.Tag, QString());
        EXPECT_EQ(d.CouleurChoisie, 0);
        for (int i = 0; i < NbCouleursPref; ++i)
            EXPECT_EQ(d.ImageCouleur[size_t(i)]->Couleur(), t->Vue.CouleursPref[size_t(i)]) << i;
        EXPECT_EQ(d.Scroll_CoefZoom1->value(), 12);
        EXPECT_EQ(d.Lbl_CoefZoom1->text(), QStringLiteral("12"));
        EXPECT_EQ(d.TxtPGPmil->text(), QStringLiteral("250"));
        EXPECT_EQ(d.TxtPGPmm->text(), QStringLiteral("6.35"));
        EXPECT_EQ(d.TxtPGAmil->text(), QStringLiteral("100"));
        EXPECT_EQ(d.TxtPGAmm->text(), QStringLiteral("2.54"));
        for (QLineEdit* b : {d.TxtPGPmil, d.TxtPGPmm, d.TxtPGAmil, d.TxtPGAmm}) {
            EXPECT_FALSE(PrefCouleurs::EnSaisie(b));
            EXPECT_EQ(Fond(b), QColor(Qt::white));
        }
        EXPECT_EQ(d.ButPGA->font().pointSize(), 12);
        // The frame sits 60 twips above and left of box 0.
        EXPECT_EQ(d.CarreSelect->x(), d.ImageCouleur[0]->x() - platform::twipsToPixelsX(60));
        EXPECT_EQ(d.CarreSelect->y(), d.ImageCouleur[0]->y() - platform::twipsToPixelsY(60));
        d.PressEscape();
    });
}

TEST_F(Preferences, ChoisirUneCaseRegleLesBarresSansLaChanger)
{
    Ouvrir([&](PrefCouleurs& d) {
        d.ImageCouleur_Click(1); // 0, 128, 255
        EXPECT_EQ(d.Scroll_R->value(), 0);
        EXPECT_EQ(d.Scroll_G->value(), 128);
        EXPECT_EQ(d.Scroll_B->value(), 255);
        EXPECT_EQ(d.Label_RD->text(), QStringLiteral("0"));
        EXPECT_EQ(d.Label_GD->text(), QStringLiteral("128"));
        EXPECT_EQ(d.Label_BD->text(), QStringLiteral("255"));
        EXPECT_EQ(d.Label_RH->text(), QStringLiteral("0"));
        EXPECT_EQ(d.Label_GH->text(), QStringLiteral("80"));
        EXPECT_EQ(d.Label_BH->text(), QStringLiteral("FF"));
        EXPECT_EQ(d.Label_Nom->text(), NomCouleur(CouleurRGB(0, 128, 255)));
        // Red alone would turn the box to 255, 128, 255 if the bars recoloured it on the way.
        d.ImageCouleur_Click(2); // 255, 0, 0
        EXPECT_EQ(d.ImageCouleur[2]->Couleur(), CouleurRGB(255, 0, 0));
        EXPECT_EQ(d.ImageCouleur[1]->Couleur(), CouleurRGB(0, 128, 255));
        EXPECT_EQ(d.Scroll_G->value(), 0);
        EXPECT_EQ(d.CouleurChoisie, 2);
        // Moving a bar now recolours the selected box, and only it.
        d.Scroll_G->setValue(64);
        EXPECT_EQ(d.ImageCouleur[2]->Couleur(), CouleurRGB(255, 64, 0));
        EXPECT_EQ(d.Label_GH->text(), QStringLiteral("40"));
        EXPECT_EQ(d.ImageCouleur[1]->Couleur(), CouleurRGB(0, 128, 255));
        // Nothing reaches the view before Aperçu.
        EXPECT_EQ(t->Vue.CouleursPref[2], CouleurRGB(255, 0, 0));
        d.PressEscape();
    });
    EXPECT_EQ(t->Vue.CouleursPref[2], CouleurRGB(255, 0, 0));
}

TEST_F(Preferences, AppercuAgranditLaPlancheEtOkGarde)
{
    Canevas(1000, 700);
    ASSERT_EQ(t->Vue.LargeurImage, 804); // 6700 mil x 0.12
    Ouvrir([&](PrefCouleurs& d) {
        d.Scroll_CoefZoom1->setValue(15);
        EXPECT_EQ(d.Lbl_CoefZoom1->text(), QStringLiteral("15"));
        EXPECT_FLOAT_EQ(t->Vue.CoefZoom1, 0.12f);
        d.Click(QStringLiteral("CmdApercu"));
        EXPECT_FLOAT_EQ(t->Vue.CoefZoom1, 0.15f);
        EXPECT_FLOAT_EQ(t->Vue.CoefZoom, 0.15f);
        // 6700 mil x 0.15 = 1005 pixels: the board now overflows the canvas.
        EXPECT_EQ(t->Vue.LargeurImage, 1001);
        EXPECT_TRUE(t->TavrinBarreX->isEnabled());
        d.PressEnter();
        EXPECT_EQ(d.Tag, QStringLiteral("OK"));
    });
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom1, 0.15f);
    // Reopened, the bar starts where it was left.
    Ouvrir([&](PrefCouleurs& d) {
        EXPECT_EQ(d.Scroll_CoefZoom1->value(), 15);
        d.PressEscape();
    });
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom1, 0.15f);
}

TEST_F(Preferences, AnnulerRemetLeFondDuCanevas)
{
    Canevas(1000, 700);
    const int32_t blanc = CouleurRGB(255, 255, 255);
    const int32_t nouveau = CouleurRGB(10, 20, 30);
    // A point of the board, away from the grid points (every 12 pixels from 48).
    const int x = 203, y = 205;
    ASSERT_EQ(Pixel(x, y), blanc);
    Ouvrir([&](PrefCouleurs& d) {
        d.ImageCouleur_Click(20);
        d.Scroll_R->setValue(10);
        d.Scroll_G->setValue(20);
        d.Scroll_B->setValue(30);
        d.Click(QStringLiteral("CmdApercu"));
        EXPECT_EQ(t->Vue.CouleursPref[20], nouveau);
        EXPECT_EQ(S().BackColor, nouveau);
        EXPECT_EQ(Pixel(x, y), nouveau);
        d.PressEscape();
        EXPECT_EQ(d.Tag, QString());
    });
    EXPECT_EQ(t->Vue.CouleursPref[20], blanc);
    EXPECT_EQ(S().BackColor, blanc);
    EXPECT_EQ(Pixel(x, y), blanc);
}

TEST_F(Preferences, LesCouleursAppliqueesVontAuxEtiquettesDesCouches)
{
    Ouvrir([&](PrefCouleurs& d) {
        d.ImageCouleur_Click(24); // text of the layer labels
        d.Scroll_R->setValue(1);
        d.Scroll_G->setValue(2);
        d.Scroll_B->setValue(3);
        d.PressEnter();
    });
    EXPECT_EQ(t->Vue.CouleursPref[24], CouleurRGB(1, 2, 3));
    EXPECT_EQ(t->LabelLayer[0]->CouleurTexte(), CouleurRGB(1, 2, 3));
}

TEST_F(Preferences, SaisieMarqueLaBoiteEtSaJumelle)
{
    Ouvrir([&](PrefCouleurs& d) {
        Touche(d.TxtPGPmm);
        EXPECT_TRUE(PrefCouleurs::EnSaisie(d.TxtPGPmm));
        EXPECT_EQ(Fond(d.TxtPGPmm), QColor(255, 192, 192));
        EXPECT_EQ(d.ButPGP->font().pointSize(), 15);
        EXPECT_EQ(d.ButPGA->font().pointSize(), 12);
        Presser(d.TxtPGPmil);
        EXPECT_TRUE(PrefCouleurs::EnSaisie(d.TxtPGPmil));
        EXPECT_FALSE(PrefCouleurs::EnSaisie(d.TxtPGPmm));
        EXPECT_EQ(Fond(d.TxtPGPmm), QColor(Qt::white));
        // Text set by code marks nothing.
        d.TxtPGAmil->setText(QStringLiteral("300"));
        EXPECT_FALSE(PrefCouleurs::EnSaisie(d.TxtPGAmil));
        d.PressEscape();
    });
}

// Tab and Shift+Tab only pass through a pitch box: nothing was typed, so nothing waits to be
// committed (no tint, no tag, the button at its usual size).
TEST_F(Preferences, TabulerATraversLesPasNeMarqueAucuneSaisie)
{
    Ouvrir([&](PrefCouleurs& d) {
        ASSERT_TRUE(TabJusqua(d.TxtPGPmil));
        for (int i = 0; i < 4; ++i)
            Touche(&d, Qt::Key_Tab);
        for (int i = 0; i < 4; ++i)
            Touche(&d, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(d.focusWidget(), d.TxtPGPmil);
        for (QLineEdit* b : {d.TxtPGPmil, d.TxtPGPmm, d.TxtPGAmil, d.TxtPGAmm}) {
            EXPECT_FALSE(PrefCouleurs::EnSaisie(b)) << b->objectName().toStdString();
            EXPECT_EQ(Fond(b), QColor(Qt::white)) << b->objectName().toStdString();
        }
        EXPECT_EQ(d.ButPGP->font().pointSize(), 12);
        EXPECT_EQ(d.ButPGA->font().pointSize(), 12);
        // A key typed in a box still marks it.
        Touche(&d, Qt::Key_5);
        EXPECT_TRUE(PrefCouleurs::EnSaisie(d.TxtPGPmil));
        d.PressEscape();
    });
}

TEST_F(Preferences, PasEnMillimetresValideParSonBouton)
{
    Ouvrir([&](PrefCouleurs& d) {
        Touche(d.TxtPGAmm);
        d.TxtPGAmm->setText(QStringLiteral("2.54"));
        t->Vue.PasGrilleAff = 50; // so that the commit shows
        d.Click(QStringLiteral("ButPGA"));
        EXPECT_FLOAT_EQ(t->Vue.PasGrilleAff, 100.0f);
        EXPECT_EQ(d.TxtPGAmil->text(), QStringLiteral("100"));
        EXPECT_EQ(Fond(d.TxtPGAmm), QColor(Qt::white));
        EXPECT_TRUE(PrefCouleurs::EnSaisie(d.TxtPGAmm)); // tags stay
        EXPECT_EQ(d.ButPGA->font().pointSize(), 12);
        d.PressEnter();
    });
    EXPECT_FLOAT_EQ(t->Vue.PasGrilleAff, 100.0f);
}

TEST_F(Preferences, PasRefuseResteTeinte)
{
    Ouvrir([&](PrefCouleurs& d) {
        Touche(d.TxtPGPmil);
        d.TxtPGPmil->setText(QStringLiteral("9.99"));
        d.Click(QStringLiteral("ButPGP"));
        EXPECT_FLOAT_EQ(t->Vue.PasGrillePerso, 100.0f);
        EXPECT_EQ(Fond(d.TxtPGPmil), QColor(255, 192, 192));
        EXPECT_EQ(d.TxtPGPmm->text(), QStringLiteral("2.54"));
        EXPECT_EQ(d.ButPGP->font().pointSize(), 12);
        d.PressEscape();
    });
}

TEST_F(Preferences, BoutonSansSaisieNeChangeRien)
{
    Ouvrir([&](PrefCouleurs& d) {
        d.TxtPGAmil->setText(QStringLiteral("500"));
        d.Click(QStringLiteral("ButPGA"));
        EXPECT_FLOAT_EQ(t->Vue.PasGrilleAff, 100.0f);
        EXPECT_EQ(d.TxtPGAmm->text(), QStringLiteral("2.54"));
        EXPECT_EQ(d.ButPGA->font().pointSize(), 12);
        d.PressEscape();
    });
}

TEST_F(Preferences, PasValidesPuisOkOuAnnuler)
{
    // OK keeps a committed custom pitch and the Grid menu shows it.
    Ouvrir([&](PrefCouleurs& d) {
        Touche(d.TxtPGPmil);
        d.TxtPGPmil->setText(QStringLiteral("250"));
        d.Click(QStringLiteral("ButPGP"));
        EXPECT_EQ(d.TxtPGPmm->text(), QStringLiteral("6.35"));
        d.PressEnter();
    });
    EXPECT_FLOAT_EQ(t->Vue.PasGrillePerso, 250.0f);
    EXPECT_TRUE(t->Menu_GrillePas[7]->text().contains(QStringLiteral("250")));
    // Annuler puts back the pitches the dialog was opened with.
    Ouvrir([&](PrefCouleurs& d) {
        EXPECT_EQ(d.TxtPGPmil->text(), QStringLiteral("250"));
        Touche(d.TxtPGPmil);
        d.TxtPGPmil->setText(QStringLiteral("400"));
        d.Click(QStringLiteral("ButPGP"));
        Touche(d.TxtPGAmil);
        d.TxtPGAmil->setText(QStringLiteral("20"));
        d.Click(QStringLiteral("ButPGA"));
        EXPECT_FLOAT_EQ(t->Vue.PasGrillePerso, 400.0f);
        EXPECT_FLOAT_EQ(t->Vue.PasGrilleAff, 20.0f);
        d.PressEscape();
    });
    EXPECT_FLOAT_EQ(t->Vue.PasGrillePerso, 250.0f);
    EXPECT_FLOAT_EQ(t->Vue.PasGrilleAff, 100.0f);
}

TEST_F(Preferences, FermerParLeCadreMetEnVigueurUnPasValide)
{
    t->Menu_GrillePas_Click(7); // snapping on the custom pitch
    ASSERT_FLOAT_EQ(t->Vue.PasGrille, 100.0f);
    Ouvrir([&](PrefCouleurs& d) {
        Touche(d.TxtPGPmil);
        d.TxtPGPmil->setText(QStringLiteral("250"));
        d.Click(QStringLiteral("ButPGP"));
        d.PressClose();
    });
    EXPECT_FLOAT_EQ(t->Vue.PasGrillePerso, 250.0f);
    EXPECT_FLOAT_EQ(t->Vue.PasGrille, 250.0f);
    EXPECT_TRUE(t->Menu_GrillePas[7]->text().contains(QStringLiteral("250")));
}

// Enter in a pitch box does what the box's button does and leaves the dialog open: OK, the
// default button elsewhere, would close it with the typed pitch never committed.
struct CasEntree {
    QLineEdit* PrefCouleurs::*boite;
    QLineEdit* PrefCouleurs::*jumelle;
    QPushButton* PrefCouleurs::*bouton;
    float EtatVue::*pas;
    const char* saisi;
    bool accepte;
    float attendu; // the pitch at opening when refused
    const char* jumelleAttendue;
    // Return, or the keypad's Enter.
    Qt::Key touche = Qt::Key_Return;
};
class PasParEntree : public Preferences, public ::testing::WithParamInterface<CasEntree> {};

TEST_P(PasParEntree, EntreeValideLePasSansFermer)
{
    const CasEntree& k = GetParam();
    Ouvrir([&](PrefCouleurs& d) {
        QLineEdit* boite = d.*k.boite;
        boite->selectAll();
        QTest::keyClicks(boite, QString::fromLatin1(k.saisi));
        QTest::keyClick(boite, k.touche, k.touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(d.isVisible());
        EXPECT_NE(d.Tag, QStringLiteral("OK"));
        EXPECT_FLOAT_EQ(t->Vue.*k.pas, k.attendu);
        EXPECT_EQ((d.*k.jumelle)->text(), QString::fromLatin1(k.jumelleAttendue));
        // Committed, the box turns white; refused, it stays tinted. Either way the button
        // is back at its usual size.
        EXPECT_EQ(Fond(boite), k.accepte ? QColor(Qt::white) : QColor(255, 192, 192));
        EXPECT_EQ((d.*k.bouton)->font().pointSize(), 12);
        d.PressEscape();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Boites, PasParEntree,
    ::testing::Values(CasEntree {&PrefCouleurs::TxtPGPmil, &PrefCouleurs::TxtPGPmm, &PrefCouleurs::ButPGP,
                                 &EtatVue::PasGrillePerso, "250", true, 250.0f, "6.35"},
                      CasEntree {&PrefCouleurs::TxtPGAmm, &PrefCouleurs::TxtPGAmil, &PrefCouleurs::ButPGA,
                                 &EtatVue::PasGrilleAff, "5.08", true, 200.0f, "200"},
                      CasEntree {&PrefCouleurs::TxtPGPmil, &PrefCouleurs::TxtPGPmm, &PrefCouleurs::ButPGP,
                                 &EtatVue::PasGrillePerso, "250", true, 250.0f, "6.35", Qt::Key_Enter},
                      CasEntree {&PrefCouleurs::TxtPGAmm, &PrefCouleurs::TxtPGAmil, &PrefCouleurs::ButPGA,
                                 &EtatVue::PasGrilleAff, "5.08", true, 200.0f, "200", Qt::Key_Enter},
                      CasEntree {&PrefCouleurs::TxtPGPmm, &PrefCouleurs::TxtPGPmil, &PrefCouleurs::ButPGP,
                                 &EtatVue::PasGrillePerso, "6.35", true, 250.0f, "250", Qt::Key_Enter},
                      // Not a number: refused as by the button, the dialog still open.
                      CasEntree {&PrefCouleurs::TxtPGPmil, &PrefCouleurs::TxtPGPmm, &PrefCouleurs::ButPGP,
                                 &EtatVue::PasGrillePerso, "abc", false, 100.0f, "2.54"}));

TEST_F(Preferences, AnnulerRendUneEchelleQueLaBarreNePeutMontrer)
{
    // Only an edited settings file can hold one; cancelling must not clamp it.
    t->Vue.CoefZoom1 = 0.25f;
    Ouvrir([&](PrefCouleurs& d) {
        EXPECT_EQ(d.Scroll_CoefZoom1->value(), 20);
        d.PressEscape();
    });
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom1, 0.25f);
}

TEST_F(Preferences, FermerParLeCadreGardeCeQuiAEteApplique)
{
    Ouvrir([&](PrefCouleurs& d) {
        d.Scroll_CoefZoom1->setValue(8);
        d.Click(QStringLiteral("CmdApercu"));
        d.PressClose();
        EXPECT_EQ(d.Tag, QString());
    });
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom1, 0.08f);
    // The next use loads the dialog again and works as before.
    Ouvrir([&](PrefCouleurs& d) {
        EXPECT_EQ(d.Scroll_CoefZoom1->value(), 8);
        d.PressEscape();
    });
}

} // namespace
