// Tab goes round each of Parlex's dialogs in the order of its design, from its first control
// and back to it.
#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "tests/parlex/createur_essai.h"
#include "tests/support/clavier_essai.h"

#include <gtest/gtest.h>

namespace {

struct OrdreDialogue {
    const char* nom;
    std::function<platform::Form&()> preparer;
    QStringList ordre; // from the first control, round to it again
};

class OrdreTabulation : public ::testing::TestWithParam<OrdreDialogue> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargerLangue(shippedPath("Parlex_EN.LNT")));
        EspaceEcran().ZoneTravail = { 0, 0, 15000, 12000 };
    }
};

TEST_P(OrdreTabulation, TabFollowsTheDesignedOrder)
{
    CreateurEssai e;
    e.Demarrer();
    platform::Form& f = GetParam().preparer();
    f.Show();
    ActiverFenetre(f);
    const QStringList& ordre = GetParam().ordre;
    QWidget* premier = f.Ctl<QWidget>(ordre.first());
    ASSERT_TRUE(premier);
    premier->setFocus(Qt::TabFocusReason);
    EXPECT_EQ((QStringList(ordre.first()) + ParcoursTab(int(ordre.size()) - 1)).join(QLatin1Char(' ')).toStdString(),
              ordre.join(QLatin1Char(' ')).toStdString());
    f.Hide();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogues, OrdreTabulation,
    ::testing::Values(
        OrdreDialogue { "Retirer", [] () -> platform::Form& { Retirer::Instance().Load(); return Retirer::Instance(); },
                        { "ListeFeuille", "CmdOK", "CmdAnnuler", "ListeFeuille" } }),
    [](const ::testing::TestParamInfo<OrdreDialogue>& i) { return std::string(i.param.nom); });

} // namespace
