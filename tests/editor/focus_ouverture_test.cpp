// Every window of Tavrin that has a default button opens with the focus where Enter confirms
// what the window shows: its first box, list or scroll bar, else the default button; never a
// step or command button, which Enter would press instead.
#include "tests/editor/fenetre_essai.h"
#include "tests/editor/toutes_les_formes.h"
#include "tests/support/clavier_essai.h"

#include <QAbstractButton>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct CasOuverture {
    const char* fenetre;
    const char* focus;
};

// An option button or a check box met first keeps the focus: Enter there is the default
// button's.
const CasOuverture kOuvertures[] = {
    { "TexteCuEdit", "FLien" },       { "ChoixTaille", "TextX" },     { "Props", "Ref" },
    { "ChoixCoefPast", "BoutonOK" },  { "MacroEdit", "M1_TxtL" },     { "PrefCouleurs", "Scroll_R" },
    { "EspaceEcran", "OptWorkArea" }, { "LNG_Choix", "Liste_LNG" },   { "Select_File", "Lecteur" },
    { "Mess", "OK" },                 { "ChoixCouleur", "Scroll_R" }, { "Sauver_Gif", "ImageCircuit" },
    { "Sauver_TyponGif", "TypFace1" }, { "Sauver_TyponCNC", "TypFace1" },
};

class FocusALOuverture : public ::testing::TestWithParam<CasOuverture>, public FenetreEssai {};

TEST_P(FocusALOuverture, SurLaPremiereBoiteSinonLeBoutonParDefaut)
{
    const CasOuverture& c = GetParam();
    const ToutesLesFormes toutes(*t);
    platform::Form* f = nullptr;
    for (platform::Form* x : toutes.formes)
        if (x->objectName() == QLatin1String(c.fenetre))
            f = x;
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->DefaultButton());
    // As at its first opening: a window kept for the program's life keeps the focus an
    // earlier test left in one of its boxes.
    f->hide();
    if (QWidget* avant = f->focusWidget())
        avant->clearFocus();
    ActiverFenetre(*f);
    EXPECT_EQ(NomDuFocus().toStdString(), c.focus);
    f->hide();
}

INSTANTIATE_TEST_SUITE_P(Fenetres, FocusALOuverture, ::testing::ValuesIn(kOuvertures),
                         [](const ::testing::TestParamInfo<CasOuverture>& i) { return std::string(i.param.fenetre); });

// The table holds every window that has a default button.
TEST(FocusALOuvertureTable, TouteFenetreAvecUnBoutonParDefautYEst)
{
    FenetreEssai e;
    const ToutesLesFormes toutes(*e.t);
    QSet<QString> table;
    for (const CasOuverture& c : kOuvertures)
        table << QString::fromLatin1(c.fenetre);
    for (platform::Form* f : toutes.formes) {
        if (f->DefaultButton()) {
            EXPECT_TRUE(table.contains(f->objectName())) << f->objectName().toStdString();
        }
    }
}

} // namespace
