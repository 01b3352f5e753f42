// The placing panel's two lists and the type preview panes.
#include "tests/editor/fenetre_essai.h"

#include "language/lng_module.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Panneau : public ::testing::Test, public FenetreEssai {
protected:
    // Selecting mode 2 first puts the window in the only mode where MontrerPrev shows the panes;
    // the mode-change test shows that mode 3 hides them.
    Panneau() { t->ImModeSouris_MouseDown(2, 1, 0, 0, 0); }

    // True only when all four panes would be visible once the window shows; isVisibleTo ignores
    // whether the window itself is on screen.
    bool PanneauxVisibles() const
    {
        for (const platform::PictureBox* p : { t->PrevCache, t->PrevFace, t->PrevDessus, t->PrevGauche })
            if (!p->isVisibleTo(t.get()))
                return false;
        return true;
    }
    // Not the negation of PanneauxVisibles: a mix of shown and hidden panes makes both return
    // false.
    bool PanneauxCaches() const
    {
        for (const platform::PictureBox* p : { t->PrevCache, t->PrevFace, t->PrevDessus, t->PrevGauche })
            if (p->isVisibleTo(t.get()))
                return false;
        return true;
    }
    // A mark in the front view that only a new drawing of the panes removes.
    void Marquer() { t->PrevFace->surface().PSet(1, 1, 0x123456); }
    // True while pixel (1, 1) still holds exactly the mark's colour.
    bool Marque() const { return t->PrevFace->surface().Point(1, 1) == 0x123456; }

    // Row of the first item whose text matches exactly, or -1 when none does, which setCurrentRow
    // takes as no current row.
    int Ligne(QListWidget* liste, const QString& texte) const
    {
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->text() == texte)
                return i;
        return -1;
    }
    // The lists show the alias names when the view is in English, so rows are looked up by the
    // same text the window shows.
    QString Categ(const TypeCompo& ty) const { return t->Vue.LangueAnglaise ? ty.Categ_Alias : ty.Categ; }
    QString Nom(const TypeCompo& ty) const { return t->Vue.LangueAnglaise ? ty.ID_Alias : ty.ID; }
    // First catalogue type with this ID, or null; the first match matters when two types share an
    // ID.
    std::shared_ptr<TypeCompo> Type(const QString& id) const
    {
        for (const auto& ty : t->Catalogue.ListeTypesCompo)
            if (ty->ID == id)
                return ty;
        return nullptr;
    }
};

TEST_F(Panneau, LesApercusSeDessinentUneFois)
{
    ASSERT_TRUE(t->TypeCompoCourant);
    t->MontrerPrev();
    EXPECT_TRUE(t->PrevAffiches);
    EXPECT_TRUE(PanneauxVisibles());
    // A freshly drawn pane has not got the mark.
    EXPECT_FALSE(Marque());
    Marquer();
    t->MontrerPrev(); // the pointer goes on over the list
    EXPECT_TRUE(Marque()) << "not drawn again";
    // Hiding clears PrevAffiches, so the next MontrerPrev counts as a first showing and draws
    // again.
    t->MasquerPrev();
    EXPECT_FALSE(t->PrevAffiches);
    EXPECT_TRUE(PanneauxCaches());
    t->MontrerPrev();
    EXPECT_FALSE(Marque()) << "drawn afresh";
}

// The empty pane's three lines, when the panes show, are those a layout with the panes
// showing draws, whatever happened while they were hidden.
TEST(PanneauVide, SesLignesSontCellesDuMomentOuIlSeMontre)
{
    // Each case gets a new window in mode 2 and runs pendantCache before MontrerPrev has ever
    // shown the panes.
    struct Cas {
        const char* nom;
        std::function<void(Tavrin&, const TempFolders&)> pendantCache;
    } cas[] = {
        { "just after start-up", [](Tavrin&, const TempFolders&) {} },
        { "after a language change",
          [](Tavrin& t, const TempFolders& d) {
              ASSERT_TRUE(ChargerLangue(QDir(d.program()).filePath(QStringLiteral("TavrinFR.LNG"))));
              t.TraduireTout();
          } },
        { "after the window grew",
          [](Tavrin& t, const TempFolders&) {
              t.resize(t.width() + 161, t.height() + 97);
              t.Form_Resize();
          } },
    };
    // Image from the first case, in English; any later case whose pane keeps this size must draw
    // other pixels.
    QImage anglais;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FenetreEssai f;
        Tavrin& t = *f.t;
        t.ImModeSouris_MouseDown(2, 1, 0, 0, 0);
        c.pendantCache(t, f.dossiers);
        t.MontrerPrev();
        // copy() keeps the pixels as they were at showing time, whatever is drawn on the surface
        // afterwards.
        const QImage montre = t.PrevCache->surface().image().copy();
        EXPECT_EQ(montre.size(), t.PrevCache->size());
        const int32_t fond = t.PrevCache->surface().BackColor;
        // Counts pixels that differ from the background colour; more than 100 means lines were
        // drawn, not a blank pane.
        int encre = 0;
        for (int y = 0; y < montre.height(); ++y)
            for (int x = 0; x < montre.width(); ++x)
                encre += platform::rgbValueFromQRgb(montre.pixel(x, y)) != fond;
        EXPECT_GT(encre, 100) << "the three lines are there";
        t.Form_Resize(); // the panes showing: drawn at once
        // The layout redraw must give back exactly the pixels drawn when the pane first showed.
        EXPECT_EQ(t.PrevCache->surface().image(), montre);
        if (anglais.isNull()) {
            anglais = montre;
        } else if (montre.size() == anglais.size()) {
            EXPECT_NE(montre, anglais) << "the French lines";
        }
    }
}

TEST_F(Panneau, SansTypeLesApercusSeMontrentVides)
{
    // With no current type, MontrerPrev still shows the panes but leaves the front pane undrawn,
    // so the mark survives.
    t->TypeCompoCourant.reset();
    Marquer();
    t->MontrerPrev();
    EXPECT_TRUE(PanneauxVisibles());
    EXPECT_TRUE(Marque());
}

TEST_F(Panneau, PasserSurUnApercuLesCacheJusquAuCanevas)
{
    t->MontrerPrev();
    // A move over a pane hides all four but leaves PrevAffiches set, so MontrerPrev does nothing
    // until MasquerPrev clears the flag.
    emit t->PrevDessus->mouseMoved(0, 0, 3, 3);
    EXPECT_TRUE(PanneauxCaches());
    EXPECT_TRUE(t->PrevAffiches) << "the flag stays";
    t->MontrerPrev(); // back over the lists: still hidden
    EXPECT_TRUE(PanneauxCaches());
    t->MasquerPrev(); // the pointer over the canvas
    t->MontrerPrev();
    EXPECT_TRUE(PanneauxVisibles());
}

TEST_F(Panneau, ChangerDeModeCacheLesApercusSaufPourPlacer)
{
    t->MontrerPrev();
    // Pressing mode 2 again keeps the panes; only mode 3 hides them and clears the flag.
    t->ImModeSouris_MouseDown(2, 1, 0, 0, 0);
    EXPECT_TRUE(PanneauxVisibles());
    t->ImModeSouris_MouseDown(3, 1, 0, 0, 0);
    EXPECT_TRUE(PanneauxCaches());
    EXPECT_FALSE(t->PrevAffiches);
}

TEST_F(Panneau, LeZoomDesApercusSuitLeCanevas)
{
    t->Menu_ZoomPas_Click(2); // x 5
    // The option is forced off first, so the single click below turns it on whatever its starting
    // state.
    if (t->Menu_AffichageZoomPrev->isChecked())
        t->Menu_AffichageZoomPrev_Click();
    t->MontrerPrev();
    const QImage base = t->PrevFace->surface().image();
    // Hidden between the two drawings so that the second MontrerPrev draws again instead of
    // keeping the first image.
    t->MasquerPrev();
    t->Menu_AffichageZoomPrev_Click();
    ASSERT_TRUE(t->Menu_AffichageZoomPrev->isChecked());
    t->MontrerPrev();
    EXPECT_NE(t->PrevFace->surface().image(), base);
}

TEST_F(Panneau, UnTypeEtirablePuisUnTypeOrdinaire)
{
    const auto strap = Type(QStringLiteral("Strap"));
    const auto dil = Type(QStringLiteral("DIL 8"));
    ASSERT_TRUE(strap && dil);
    // A stretchable type sets EtatSouris to 5 and swaps the angle field for Label5 in the mode-2
    // options; an ordinary type gives 7 and the reverse.
    t->MC_ListeCateg->setCurrentRow(Ligne(t->MC_ListeCateg, Categ(*strap)));
    t->MC_ListeID->setCurrentRow(Ligne(t->MC_ListeID, Nom(*strap)));
    EXPECT_EQ(t->TypeCompoCourant, strap);
    EXPECT_EQ(t->EtatSouris, 5);
    EXPECT_FALSE(t->MC_Angle->isVisibleTo(t->OptionsMode[2]));
    EXPECT_TRUE(t->Label5->isVisibleTo(t->OptionsMode[2]));
    t->MC_ListeCateg->setCurrentRow(Ligne(t->MC_ListeCateg, Categ(*dil)));
    t->MC_ListeID->setCurrentRow(Ligne(t->MC_ListeID, Nom(*dil)));
    EXPECT_EQ(t->TypeCompoCourant, dil);
    EXPECT_EQ(t->EtatSouris, 7);
    EXPECT_TRUE(t->MC_Angle->isVisibleTo(t->OptionsMode[2]));
    EXPECT_FALSE(t->Label5->isVisibleTo(t->OptionsMode[2]));
}

TEST_F(Panneau, DeuxTypesDeMemeNomChoisissentLePremierCharge)
{
    const auto dil = Type(QStringLiteral("DIL 8"));
    ASSERT_TRUE(dil);
    // A library loaded later defines a type of the same name in the same category.
    auto autre = std::make_shared<TypeCompo>(*dil);
    t->Catalogue.ListeTypesCompo.push_back(autre);
    t->MC_ListeCateg->setCurrentRow(Ligne(t->MC_ListeCateg, Categ(*dil)));
    // The click refills the type list from the catalogue, which now holds both copies.
    t->MC_ListeCateg_Click();
    int fois = 0, derniere = -1;
    for (int i = 0; i < t->MC_ListeID->count(); ++i)
        if (t->MC_ListeID->item(i)->text() == Nom(*dil)) {
            ++fois;
            derniere = i;
        }
    EXPECT_EQ(fois, 2);
    // Even the later of the two equal rows must give the type loaded first.
    t->MC_ListeID->setCurrentRow(derniere);
    EXPECT_EQ(t->TypeCompoCourant, dil);
}

TEST_F(Panneau, ListeRemplieVanneFermeeNeChoisitRien)
{
    const auto avant = t->TypeCompoCourant;
    const int32_t etat = t->EtatSouris;
    // With this flag false, refilling the type list for a new category chooses no type, so the
    // current type and EtatSouris stay as they were.
    t->AUT_MC_ListeID_Click = false;
    const auto strap = Type(QStringLiteral("Strap"));
    ASSERT_TRUE(strap);
    t->MC_ListeCateg->setCurrentRow(Ligne(t->MC_ListeCateg, Categ(*strap)));
    EXPECT_GE(Ligne(t->MC_ListeID, Nom(*strap)), 0) << "the type list follows the category";
    EXPECT_EQ(t->TypeCompoCourant, avant);
    EXPECT_EQ(t->EtatSouris, etat);
}

TEST_F(Panneau, LeCoefficientSAfficheSansSeparateurDeMilliers)
{
    // Under the French locale the text uses a decimal comma but must show no thousands separator;
    // the value is shown divided by ten, 10000 giving 1000,0%, while Tag keeps the raw number.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    t->MC_CoefPastADJ(10000);
    t->MR_CoefPastADJ(1500);
    // Restored before the checks so that later tests format with the C locale; the next call then
    // shows a dot.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(t->MC_CoefPast->text(), QStringLiteral("1000,0%"));
    EXPECT_EQ(t->MC_CoefPast->property("Tag").toString(), QStringLiteral("10000"));
    EXPECT_EQ(t->MR_CoefPast->text(), QStringLiteral("150,0%"));
    t->MC_CoefPastADJ(1000);
    EXPECT_EQ(t->MC_CoefPast->text(), QStringLiteral("100.0%"));
    EXPECT_EQ(t->MC_CoefPast->property("Tag").toString(), QStringLiteral("1000"));
}

} // namespace
