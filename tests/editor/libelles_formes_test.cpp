// Every window laid out in English and in French: no caption may be wider than its
// control, since the controls stand at their designed twips in the default font.
#include "tests/editor/fenetre_essai.h"
#include "tests/editor/toutes_les_formes.h"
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
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QAction>
#include <QRegularExpression>
#include <QSet>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

class LibellesFormes : public ::testing::TestWithParam<const char*>, public FenetreEssai {};
class LibellesFormesPlacement : public ::testing::Test, public FenetreEssai {};

TEST_P(LibellesFormes, AucunLibelleNEstCoupe)
{
    const ToutesLesFormes toutes(*t);
    const std::vector<platform::Form*>& formes = toutes.formes;

    ASSERT_TRUE(ChargerLangue(QDir(dossiers.program()).filePath(QString::fromLatin1(GetParam()))));
    TraduireFormes();
    t->TraduireLabels();

    QStringList coupures;
    for (platform::Form* f : formes)
        coupures << LibellesCoupes(*f);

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

// Every caption a window shows in its design comes from the language file, and every entry
// the file holds for a window reaches a control: the translation of a window stops at the
// first entry that does not, leaving the rest of the window in its design language.
// Captions the code writes from messages and values whatever the design says.
const QSet<QString> EcritsParLeCode = {
    QStringLiteral("Tavrin.LabelZoom"),           QStringLiteral("Tavrin.LabelGrille"),
    QStringLiteral("Tavrin.MM_Explications"),     QStringLiteral("Tavrin.MR_Explications"),
    QStringLiteral("Tavrin.Menu_GrillePas(7)"),   QStringLiteral("Tavrin.Menu_GrilleVisible"),
    QStringLiteral("PrefCouleurs.Label_Nom"),     QStringLiteral("ChoixCouleur.Label_Nom"),
    QStringLiteral("DossierHTML.Lbl4_Insolation"),
};

TEST_P(LibellesFormes, ChaqueLibelleVientDuFichierDeLangue)
{
    const ToutesLesFormes toutes(*t);
    ASSERT_TRUE(ChargerLangue(QDir(dossiers.program()).filePath(QString::fromLatin1(GetParam()))));
    const TablesLangue& tables = TablesLangueCourantes();
    QStringList fautes;
    for (platform::Form* f : toutes.formes) {
        const QString section = f->objectName().toCaseFolded();
        QSet<QString> traduits;
        auto noter = [&](const QList<ProprieteLangue>& entrees, bool indexees) {
            for (const ProprieteLangue& p : entrees) {
                const QString nom = indexees ? QStringLiteral("%1(%2)").arg(p.Controle).arg(p.Index) : p.Controle;
                QObject* cible = indexees ? f->ControlElement(p.Controle, p.Index)
                                 : p.Controle.isEmpty() ? static_cast<QObject*>(f) : f->Control(p.Controle);
                bool ok = cible != nullptr;
                if (ok && (p.Propriete == QLatin1String("Caption") || p.Propriete == QLatin1String("ToolTipText")))
                    platform::ControlText(cible, p.Propriete, &ok);
                if (!ok)
                    fautes << QStringLiteral("%1.%2.%3: no such control or property").arg(f->objectName(), nom, p.Propriete);
                if (p.Propriete == QLatin1String("Caption"))
                    traduits << nom;
            }
        };
        noter(tables.LangueProprietes.value(section), false);
        noter(tables.LanguePropIndex.value(section), true);
        QList<QObject*> controles;
        for (QWidget* w : f->findChildren<QWidget*>())
            if (w->window() == f)
                controles << w;
        for (QAction* a : f->findChildren<QAction*>())
            controles << a;
        for (QObject* o : controles) {
            if (o->objectName().isEmpty())
                continue;
            bool ok = false;
            const QString texte = platform::ControlText(o, QStringLiteral("Caption"), &ok);
            // Names of layers and units read the same in every language.
            static const QRegularExpression mot(QStringLiteral("[a-zà-ÿ]{3,}"));
            if (!ok || !QString(texte).remove(QStringLiteral("mil")).contains(mot))
                continue;
            const QVariant i = o->property("index");
            const QString nom = i.isValid() ? QStringLiteral("%1(%2)").arg(o->objectName()).arg(i.toInt()) : o->objectName();
            if (!traduits.contains(nom) && !EcritsParLeCode.contains(f->objectName() + u'.' + nom))
                fautes << QStringLiteral("%1.%2 \"%3\": not in the language file").arg(f->objectName(), nom, texte);
        }
    }
    EXPECT_TRUE(fautes.isEmpty()) << GetParam() << ":\n" << fautes.join(u'\n').toStdString();
}

// Each Alt letter of a menu bar opens one menu at the first press: no two menus shown side by
// side share it.
TEST_P(LibellesFormes, ChaqueLettreDeMenuOuvreUnSeulMenu)
{
    const ToutesLesFormes toutes(*t);
    ASSERT_TRUE(ChargerLangue(QDir(dossiers.program()).filePath(QString::fromLatin1(GetParam()))));
    TraduireFormes();
    QStringList fautes;
    for (platform::Form* f : toutes.formes) {
        QMenuBar* barre = f->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (!barre)
            continue;
        QHash<QKeySequence, QString> menus;
        for (QAction* a : barre->actions()) {
            const QKeySequence lettre = QKeySequence::mnemonic(a->text());
            if (!a->isVisible() || lettre.isEmpty())
                continue;
            if (menus.contains(lettre))
                fautes << QStringLiteral("%1: \"%2\" and \"%3\"").arg(f->objectName(), menus[lettre], a->text());
            menus.insert(lettre, a->text());
        }
    }
    EXPECT_TRUE(fautes.isEmpty()) << GetParam() << ":\n" << fautes.join(u'\n').toStdString();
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
