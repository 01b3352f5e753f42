// The pop-up menus opened at the pointer, under mouse events given as the window system gives
// them: a double click shows the menu as one click does.
#include "managers/gestionnaire.h"

#include "platform/shell.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/support/double_clic.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Where the user clicks and the menu that click shows.
struct Cible {
    QWidget* controle = nullptr;
    QPoint point;
    QMenu* menu = nullptr;
    QAction* entree = nullptr; // one of its entries
};

struct CasMenuPointeur {
    const char* nom;
    std::function<Cible(Tavrin&, const QString& dossier)> preparer;
};

void PrintTo(const CasMenuPointeur& c, std::ostream* os) { *os << c.nom; }

// The document manager's results page with one line found, the click on that line.
Cible LigneDuGestionnaire(Tavrin& t, const QString& dossier)
{
    EXPECT_TRUE(QFile::copy(fixturePath(QStringLiteral("document/circuit_v3.tvd")), dossier + QStringLiteral("/a.tvd")));
    t.Menu_FichierGestionnaire_Click();
    Gestionnaire& g = *t.FenGestionnaire;
    g.RechPath->setText(dossier);
    g.Click(QStringLiteral("CdRech"));
    EXPECT_EQ(g.ListeNom->count(), 2);
    // The line shows the whole path and may reach past the list (a long temporary folder):
    // the click lands on the part of it the list shows.
    const QRect ligne = g.ListeNom->visualItemRect(g.ListeNom->item(1)).intersected(g.ListeNom->viewport()->rect());
    EXPECT_FALSE(ligne.isEmpty());
    return { g.ListeNom->viewport(), ligne.center(), g.M_Fichier, g.M_FichierLocaliser };
}

const CasMenuPointeur kCasMenusPointeur[] = {
    { "LabelZoom",
      [](Tavrin& t, const QString&) { return Cible { t.LabelZoom, QPoint(10, 8), t.Menu_Zoom, t.Menu_ZoomPas[1] }; } },
    { "LabelGrille",
      [](Tavrin& t, const QString&) {
          return Cible { t.LabelGrille, QPoint(10, 8), t.Menu_Grille, t.Menu_GrillePas[0] };
      } },
    { "ListeNomDuGestionnaire", LigneDuGestionnaire },
};

class MenuPointeur : public ::testing::TestWithParam<CasMenuPointeur>, public FenetreEssai {
protected:
    // The menu shown by the click, closed again for the next one.
    bool MenuOuvert(QMenu* menu)
    {
        const bool ouvert = menu->isVisible() && QApplication::activePopupWidget() == menu;
        menu->hide();
        return ouvert;
    }
    QTemporaryDir dossier;
};

TEST_P(MenuPointeur, UnDoubleClicMontreLeMenuCommeUnClic)
{
    t->show();
    const Cible c = GetParam().preparer(*t, dossier.path());
    ASSERT_TRUE(c.controle->window()->isVisible());

    ClicParLaFenetre(c.controle, c.point);
    EXPECT_TRUE(MenuOuvert(c.menu)) << "one click";

    DoubleClicParLaFenetre(c.controle, c.point);
    EXPECT_TRUE(MenuOuvert(c.menu)) << "double click";

    // The menu stays usable: the click after the double click picks one of its entries.
    DoubleClicParLaFenetre(c.controle, c.point);
    ASSERT_TRUE(c.menu->isVisible());
    int choisie = 0;
    QObject::connect(c.entree, &QAction::triggered, [&choisie] { ++choisie; });
    const QPoint surEntree = c.menu->actionGeometry(c.entree).center();
    QTest::mouseMove(c.menu->windowHandle(), surEntree);
    QTest::mouseClick(c.menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, surEntree);
    EXPECT_EQ(choisie, 1);
    EXPECT_FALSE(c.menu->isVisible());
    platform::clearShellRequests();
}

INSTANTIATE_TEST_SUITE_P(Places, MenuPointeur, ::testing::ValuesIn(kCasMenusPointeur),
                         [](const ::testing::TestParamInfo<CasMenuPointeur>& i) { return std::string(i.param.nom); });

} // namespace
