// A paste with nothing usable on the clipboard leaves every multi-line box of Parlex's
// windows as it was, whatever key or menu asks for it; text on the clipboard still pastes.
// Tab leaves every such box.
#include "tests/parlex/createur_essai.h"
#include "tests/support/coller_essai.h"

#include <gtest/gtest.h>

namespace {

// Every window of Parlex loaded; the walk of their editable multi-line boxes reaches at
// least those known today.
QList<QWidget*> BoitesParlex(CreateurEssai& e)
{
    e.Demarrer();
    e.ChargerToutesLesFormes();
    QList<QWidget*> boites = BoitesMultilignesEditables();
    QStringList noms;
    for (QWidget* b : boites)
        noms << NomBoite(b);
    for (const char* nom : {"Createur.Texte", "Rech.TexteRech", "Rech.TexteRep"})
        EXPECT_TRUE(noms.contains(QLatin1String(nom))) << nom << " not among " << noms.join(u' ').toStdString();
    return boites;
}

class CollerParlex : public ::testing::TestWithParam<ToucheColler> {
protected:
    QList<QWidget*> Boites() { return BoitesParlex(e); }
    ~CollerParlex() override { QApplication::clipboard()->clear(); }

    CreateurEssai e;
};

TEST_P(CollerParlex, UnClipboardSansFormatNeChangeAucuneBoite)
{
    VerifierCollerSansFormat(Boites(), GetParam());
}

TEST_P(CollerParlex, UnTexteSeColleDansChaqueBoite)
{
    VerifierCollerTexte(Boites(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Touches, CollerParlex, ::testing::ValuesIn(TouchesColler), NomToucheColler);

// The context menu's Paste, with the clipboard emptied while the menu is open or kept.
class CollerParlexParLeMenu : public ::testing::TestWithParam<bool> {
protected:
    ~CollerParlexParLeMenu() override { QApplication::clipboard()->clear(); }
    CreateurEssai e;
};

TEST_P(CollerParlexParLeMenu, CollerRegardeLePressePapiersQuandIlEstChoisi)
{
    VerifierCollerParLeMenu(BoitesParlex(e), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Menu, CollerParlexParLeMenu, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ViderPendantLeMenu" : "Garder"); });

TEST(TabulationParlex, TabQuitteChaqueBoiteMultiligne)
{
    CreateurEssai e;
    VerifierTabQuitteChaqueBoite(BoitesParlex(e));
}

} // namespace
