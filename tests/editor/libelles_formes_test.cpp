// Every window laid out in English and in French: no caption may be wider than its
// control, since the controls stand at their designed twips in the default font.
#include "tests/editor/fenetre_essai.h"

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

// The text a button or label shows: "&&" is an ampersand, a single "&" marks the access key.
QString TexteAffiche(const QString& t)
{
    QString s;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == u'&' && i + 1 < t.size())
            ++i;
        s += t[i];
    }
    return s;
}

int LargeurLignes(const QFontMetrics& fm, const QString& texte)
{
    int w = 0;
    for (const QString& ligne : texte.split(u'\n'))
        w = std::max(w, fm.horizontalAdvance(ligne));
    return w;
}

// Where the text of a control is cut, or an empty text when it fits.
QString Coupure(QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QString t = l->textFormat() == Qt::RichText ? QString() : l->text();
        if (t.isEmpty())
            return {};
        const QRect r = l->contentsRect();
        const QString affiche = l->buddy() ? TexteAffiche(t) : t;
        if (l->wordWrap()) {
            const QRect besoin = fm.boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, affiche);
            if (besoin.height() > r.height() || besoin.width() > r.width())
                return QStringLiteral("needs %1 x %2 px, has %3 x %4").arg(besoin.width()).arg(besoin.height())
                    .arg(r.width()).arg(r.height());
            return {};
        }
        const int largeur = LargeurLignes(fm, affiche);
        const int hauteur = fm.height() * int(affiche.count(u'\n') + 1);
        if (largeur > r.width() || hauteur > r.height() + 2)
            return QStringLiteral("needs %1 x %2 px, has %3 x %4").arg(largeur).arg(hauteur).arg(r.width())
                .arg(r.height());
        return {};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString t = TexteAffiche(b->text());
        if (t.isEmpty())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QStyle::SubElement zone = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(b))
            zone = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(b))
            zone = QStyle::SE_RadioButtonContents;
        const QRect r = b->style()->subElementRect(zone, &opt, b);
        const int largeur = LargeurLignes(fm, t);
        if (largeur > r.width())
            return QStringLiteral("needs %1 px, has %2").arg(largeur).arg(r.width());
        return {};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const QString t = TexteAffiche(g->title());
        const int largeur = fm.horizontalAdvance(t);
        // The title sits on the frame, indented by about a character on either side.
        if (!t.isEmpty() && largeur + 2 * fm.averageCharWidth() > g->width())
            return QStringLiteral("needs %1 px, has %2").arg(largeur + 2 * fm.averageCharWidth()).arg(g->width());
    }
    return {};
}

QStringList Coupures(platform::Form& f)
{
    QStringList out;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        // A control that another window owns is checked with that window.
        if (w->window() != &f)
            continue;
        const QString c = Coupure(w);
        if (!c.isEmpty()) {
            const QVariant i = w->property("index");
            out << QStringLiteral("%1.%2%3 \"%4\": %5")
                       .arg(f.objectName(), w->objectName(), i.isValid() ? QStringLiteral("(%1)").arg(i.toInt()) : QString(),
                            qobject_cast<QLabel*>(w)             ? qobject_cast<QLabel*>(w)->text()
                                : qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                : qobject_cast<QGroupBox*>(w)       ? qobject_cast<QGroupBox*>(w)->title()
                                                                    : QString(),
                            c);
        }
    }
    return out;
}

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
    for (platform::Form* f : std::initializer_list<platform::Form*> {
             &texteCu, &infoProjet, &gestionnaire, &gestionnaireTVT, &ChoixTaille::Instance(), &Props::Instance(),
             &ChoixCoefPast::Instance(), &t->FenetreMacroEdit(), &PrefCouleurs::Instance(),
             &FenetreEspaceEcran::Instance(), &LNG_Choix::Instance(), &Select_File::Instance(), &Mess::Instance(),
             &Pres::Instance(), &ChoixCouleur::Instance() })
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
