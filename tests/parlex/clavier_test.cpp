// Parlex's dialogs by keyboard: the replace confirmation has no default button, so Enter is
// the focused button's and nothing elsewhere; Escape is Annuler's wherever the focus is.
#include "tests/parlex/createur_essai.h"
#include "tests/support/clavier_essai.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct CasRechConf {
    const char* nom;
    const char* focus;
    Qt::Key touche;
    bool resteOuverte; // Enter with no button to take it
    const char* tag;
};

class RechConfAuClavier : public ::testing::TestWithParam<CasRechConf> {};

TEST_P(RechConfAuClavier, LaToucheRepondPourLeControleQuiALeFocus)
{
    const CasRechConf c = GetParam();
    CreateurEssai e;
    e.Demarrer();
    RechConf& d = RechConf::Instance();
    platform::ScriptedAnswers r;
    r.push([&c](platform::Form& f) {
        ASSERT_TRUE(TabJusqua(f.Ctl<QWidget>(QLatin1String(c.focus))));
        Touche(&f, c.touche);
        EXPECT_EQ(f.isVisible(), c.resteOuverte);
        if (f.isVisible())
            Touche(&f, Qt::Key_Escape);
    });
    d.Show(true);
    EXPECT_EQ(d.Tag, QLatin1String(c.tag));
}

INSTANTIATE_TEST_SUITE_P(Touches, RechConfAuClavier,
                         ::testing::Values(CasRechConf{"EntreeSurRemplacer", "OK", Qt::Key_Return, false, "OK"},
                                           CasRechConf{"EntreeSurAnnuler", "Annuler", Qt::Key_Enter, false, ""},
                                           CasRechConf{"EntreeDansLeTexte", "TexteRes", Qt::Key_Return, true, ""},
                                           CasRechConf{"EchapSurRemplacer", "OK", Qt::Key_Escape, false, ""}),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
