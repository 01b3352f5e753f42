// Parlex's dialogs by keyboard: the replace confirmation has no default button, so Enter is
// the focused button's and nothing elsewhere; Escape is Annuler's wherever the focus is.
#include "tests/parlex/createur_essai.h"
#include "tests/parlex/entrees_essai.h"
#include "tests/support/clavier_essai.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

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

// A whole replace pass answered by keys alone: each confirmation, shown again at once after
// the last answer hid it, takes the focus on its first control, where Tab, Space, Enter and
// Escape reach it.
struct ReponseAuClavier {
    const char* comment;
    std::vector<Qt::Key> touches; // from the first control
    bool remplace;
};

const ReponseAuClavier kReponses[] = {
    { "Tab to Replace, Space", { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space }, true },
    { "Tab to Replace, Enter", { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return }, true },
    { "Escape skips", { Qt::Key_Escape }, false },
    { "Tab to Cancel, Enter", { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return }, false },
};

TEST(RechConfEnSerie, EveryConfirmationOfAPassIsAnsweredByKeys)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const int n = 13; // two words to replace in each entry
    c.ListeEntrees.clear();
    for (int i = 0; i < n; ++i)
        c.ListeEntrees << entree(3, "S", "", 0, QStringLiteral("K%1").arg(i), QStringLiteral("ab ab"));
    c.CalculerLargeurs();
    c.RemplirListe();
    ActiverFenetre(c);

    platform::ScriptedAnswers r;
    r.push([](platform::Form& f) {
        Rech& d = static_cast<Rech&>(f);
        d.TexteRech->setPlainText(QStringLiteral("ab"));
        d.TexteRep->setPlainText(QStringLiteral("xy"));
        d.OK_Click();
    });
    const int reponses = 2 * n;
    for (int k = 0; k < reponses; ++k)
        r.push([k](platform::Form& f) {
            const ReponseAuClavier& rep = kReponses[k % std::size(kReponses)];
            SCOPED_TRACE(testing::Message() << "confirmation " << k + 1 << ": " << rep.comment);
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::activeWindow(), &f);
            EXPECT_EQ(NomDuFocus(), QStringLiteral("TexteDep"));
            for (Qt::Key t : rep.touches) {
                ToucheReelle(t);
                if (!f.isVisible())
                    break;
            }
            EXPECT_FALSE(f.isVisible());
            if (f.isVisible())
                f.Hide();
        });
    c.M_RechReplac_Click();
    EXPECT_EQ(r.pending(), 0);

    QStringList attendu;
    for (int i = 0; i < n; ++i) {
        QStringList mots;
        for (int m = 0; m < 2; ++m)
            mots << (kReponses[(2 * i + m) % std::size(kReponses)].remplace ? QStringLiteral("xy") : QStringLiteral("ab"));
        attendu << mots.join(u' ');
    }
    QStringList valeurs;
    for (const Entree& x : c.ListeEntrees)
        valeurs << x.Valeur;
    EXPECT_EQ(valeurs, attendu);
}

} // namespace
