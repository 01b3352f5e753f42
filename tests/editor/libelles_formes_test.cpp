// Every window laid out in English and in French: no caption may be wider than its
// control, since the controls stand at their designed twips in the default font.
#include "tests/editor/fenetre_essai.h"
#include "tests/support/libelles_coupes.h"

#include "dossier/dossier_html.h"
#include "editor/choix_coef_past.h"
#include "editor/choix_taille.h"
#include "editor/props.h"
#include "editor/texte_cu_edit.h"
#include "language/choix_langue.h"
#include "language/couleur_choix.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/pres.h"
#include "language/zone_travail.h"
#include "platform/app.h"
#include "language/select_file.h"
#include "managers/espace_ecran_dialogue.h"
#include "managers/gestionnaire.h"
#include "managers/gestionnaire_tvt.h"
#include "managers/macro_edit.h"
#include "managers/pref_couleurs.h"
#include "model/info_projet_form.h"
#include "output/sauver_gif.h"
#include "output/sauver_typon_cnc.h"
#include "output/sauver_typon_gif.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

class LibellesFormes : public ::testing::TestWithParam<const char*>, public FenetreEssai {};
class LibellesFormesPlacement : public ::testing::Test, public FenetreEssai {};

TEST_P(LibellesFormes, AucunLibelleNEstCoupe)
{
    // Every window of the program, loaded.
    std::vector<platform::Form*> formes { t.get() };
    TexteCuEdit texteCu;
    InfoProjet infoProjet;
    Gestionnaire gestionnaire(*t);
    GestionnaireTVT gestionnaireTVT(*t);
    Sauver_Gif sauverGif(*t);
    Sauver_TyponGif sauverTyponGif(*t);
    Sauver_TyponCNC sauverTyponCNC(*t);
    for (platform::Form* f : std::initializer_list<platform::Form*> {
             &texteCu, &infoProjet, &gestionnaire, &gestionnaireTVT, &sauverGif, &sauverTyponGif, &sauverTyponCNC, &ChoixTaille::Instance(), &Props::Instance(),
             &ChoixCoefPast::Instance(), &t->FenetreMacroEdit(), &PrefCouleurs::Instance(),
             &FenetreEspaceEcran::Instance(), &LNG_Choix::Instance(), &Select_File::Instance(), &Mess::Instance(),
             &Pres::Instance(), &ChoixCouleur::Instance(), &t->FenetreDossierHTML() })
        formes.push_back(f);
    for (platform::Form* f : formes)
        f->Load();

    ASSERT_TRUE(ChargerLangue(QDir(dossiers.program()).filePath(QString::fromLatin1(GetParam()))));
    TraduireFormes();
    t->TraduireLabels();

    QStringList coupures;
    for (platform::Form* f : formes)
        coupures << Coupures(*f);

    // Texts the main window's panels receive as the state changes.
    const std::pair<QLabel*, QStringList> etats[] = {
        { t->MM_Explications, { "ModeSourisAdj1", "ModeSourisAdj2", "CollerExplications" } },
        { t->MR_Explications, { "EP_Rien", "EP_BougerNoeud", "EP_DeplacerPiste", "EP_DeplacerTexteCuivre",
                                "EP_DeplacerComposant", "EP_BougerPastille" } },
    };
    for (const auto& [label, cles] : etats) {
        for (const QString& cle : cles) {
            label->setText(LNG_GetMsg(QStringLiteral("Tavrin"), cle));
            const QString c = Coupure(label);
            if (!c.isEmpty())
                coupures << QStringLiteral("Tavrin.%1 (%2): %3").arg(label->objectName(), cle, c);
        }
    }
    EXPECT_TRUE(coupures.isEmpty()) << GetParam() << ":\n" << coupures.join(u'\n').toStdString();
}

// Every dialog opens at its designed size, centred in the work area (the main window
// fills it), never stretched over the whole area or left at its corner. (The screen-area
// dialog and the coefficient dialog are placed at each showing, by rules of their own.)
TEST_F(LibellesFormesPlacement, ChaqueDialogueSOuvreASaTailleAuCentre)
{
    TexteCuEdit texteCu;
    InfoProjet infoProjet;
    Gestionnaire gestionnaire(*t);
    GestionnaireTVT gestionnaireTVT(*t);
    const ZoneEcran z = ZonePlacement();
    const QRect zone(platform::twipsToPixelsX(z.Left), platform::twipsToPixelsY(z.Top),
                     platform::twipsToPixelsX(z.Width), platform::twipsToPixelsY(z.Height));
    for (platform::Form* f : std::initializer_list<platform::Form*> {
             &texteCu, &infoProjet, &gestionnaire, &gestionnaireTVT, &ChoixTaille::Instance(), &Props::Instance(),
             &t->FenetreMacroEdit(), &PrefCouleurs::Instance(), &LNG_Choix::Instance(), &Select_File::Instance(),
             &Mess::Instance(), &ChoixCouleur::Instance() }) {
        SCOPED_TRACE(f->objectName().toStdString());
        // Placed afresh, as at its first opening.
        f->Unload();
        f->Load();
        const QRect g = f->geometry();
        EXPECT_LT(g.width(), zone.width());
        EXPECT_LT(g.height(), zone.height());
        EXPECT_NEAR(g.center().x(), zone.center().x(), 1);
        EXPECT_NEAR(g.center().y(), zone.center().y(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(DeuxLangues, LibellesFormes, ::testing::Values("TavrinEN.LNG", "TavrinFR.LNG"),
                         [](const auto& info) { return std::string(info.param).substr(6, 2); });

} // namespace
