// A paste with nothing usable on the clipboard leaves every multi-line box of Tavrin's
// windows as it was, whatever key or menu asks for it; text on the clipboard still pastes.
// Tab leaves every such box.
#include "tests/editor/fenetre_essai.h"
#include "tests/editor/toutes_les_formes.h"
#include "tests/support/coller_essai.h"

#include <gtest/gtest.h>

namespace {

// The editable multi-line boxes of the loaded windows; the walk reaches at least those known today.
QList<QWidget*> BoitesTavrin()
{
    QList<QWidget*> boites = BoitesMultilignesEditables();
    QStringList noms;
    for (QWidget* b : boites)
        noms << NomBoite(b);
    for (const char* nom : {"InfoProjet.Adresse", "InfoProjet.C_Nom", "InfoProjet.C_Imp", "InfoProjet.C_Typ",
                            "DossierHTML.Txt2_Comm", "DossierHTML.Txt5_CommPlus"})
        EXPECT_TRUE(noms.contains(QLatin1String(nom))) << nom << " not among " << noms.join(u' ').toStdString();
    return boites;
}

class CollerTavrin : public ::testing::TestWithParam<ToucheColler>, public FenetreEssai {
protected:
    QList<QWidget*> Boites() { return BoitesTavrin(); }
    ~CollerTavrin() override { QApplication::clipboard()->clear(); }
};

TEST_P(CollerTavrin, UnClipboardSansFormatNeChangeAucuneBoite)
{
    const ToutesLesFormes toutes(*t);
    VerifierCollerSansFormat(Boites(), GetParam());
}

TEST_P(CollerTavrin, UnTexteSeColleDansChaqueBoite)
{
    const ToutesLesFormes toutes(*t);
    VerifierCollerTexte(Boites(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Touches, CollerTavrin, ::testing::ValuesIn(TouchesColler), NomToucheColler);

// The context menu's Paste, with the clipboard emptied while the menu is open or kept.
class CollerTavrinParLeMenu : public ::testing::TestWithParam<bool>, public FenetreEssai {
protected:
    ~CollerTavrinParLeMenu() override { QApplication::clipboard()->clear(); }
};

TEST_P(CollerTavrinParLeMenu, CollerRegardeLePressePapiersQuandIlEstChoisi)
{
    const ToutesLesFormes toutes(*t);
    VerifierCollerParLeMenu(BoitesTavrin(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Menu, CollerTavrinParLeMenu, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ViderPendantLeMenu" : "Garder"); });

TEST(TabulationTavrin, TabQuitteChaqueBoiteMultiligne)
{
    FenetreEssai e;
    const ToutesLesFormes toutes(*e.t);
    VerifierTabQuitteChaqueBoite(BoitesTavrin());
}

} // namespace
