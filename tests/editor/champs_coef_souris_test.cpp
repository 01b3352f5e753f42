// The pad-size fields of the placing panel and of the pointer panel under a real click of
// either button: the release opens the coefficient dialog, and no menu of the text box comes
// in the way (it would take the press and hold the release).
#include "editor/edition_canevas.h"

#include "tests/editor/edition_essai.h"
#include "tests/support/double_clic.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

namespace {

// The field of the placing panel (mode 2), and that of the pointer panel (mode 1), shown
// while a component is picked.
struct CasChampCoef {
    const char* nom;
    int16_t mode;
    QLineEdit* Tavrin::*champ;
    bool prendreUnComposant;
};

void PrintTo(const CasChampCoef& c, std::ostream* os) { *os << c.nom; }

class ChampCoefReel : public EditionEssai, public ::testing::WithParamInterface<CasChampCoef> {};

TEST_P(ChampCoefReel, LesDeuxBoutonsOuvrentLeDialogueSansMenuDuChamp)
{
    t->show();
    if (GetParam().prendreUnComposant) {
        Mode(2);
        ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
        Presser(1000, 1000);
        ASSERT_EQ(t->Doc.ListeComposants.size(), 1u);
    }
    Mode(GetParam().mode);
    if (GetParam().prendreUnComposant) {
        Presser(1000, 1000);
        ASSERT_EQ(t->EtatSouris, 16);
    }
    QLineEdit* champ = (*t).*GetParam().champ;
    ASSERT_TRUE(champ->isVisible());
    for (const Qt::MouseButton bouton : { Qt::LeftButton, Qt::RightButton }) {
        SCOPED_TRACE(bouton == Qt::LeftButton ? "left" : "right");
        const int avant = champ->property("Tag").toInt();
        platform::ScriptedAnswers reponses;
        reponses.push([](platform::Form& f) {
            f.Click(QStringLiteral("ButP100"));
            f.Click(QStringLiteral("BoutonOK"));
        });
        // A menu that opens waits for its own answer: it is noted and closed.
        bool menuDuChamp = false;
        QTimer::singleShot(0, [&menuDuChamp] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                menuDuChamp = true;
                menu->close();
            }
        });
        ClicParLaFenetre(champ, QPoint(5, 5), bouton);
        EXPECT_FALSE(menuDuChamp);
        EXPECT_EQ(reponses.pending(), 0) << "the dialog was shown";
        EXPECT_EQ(champ->property("Tag").toInt(), avant + 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Champs, ChampCoefReel,
                         ::testing::Values(CasChampCoef { "MC_CoefPast", 2, &Tavrin::MC_CoefPast, false },
                                           CasChampCoef { "MR_CoefPast", 1, &Tavrin::MR_CoefPast, true }),
                         [](const ::testing::TestParamInfo<CasChampCoef>& i) { return std::string(i.param.nom); });

} // namespace
