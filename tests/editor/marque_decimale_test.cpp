// The boxes that take numbers, under each user's locale: a number typed with the decimal
// mark the boxes show is read as that number (rounded where the value is whole), never cut
// at the mark; and the position label shows that mark from the start.
#include "editor/canevas_logique.h"
#include "editor/props.h"
#include "editor/texte_cu_edit.h"
#include "language/nombres.h"
#include "managers/recherche_gestionnaires.h"
#include "model/infos_projet.h"
#include "model/texte_cuivre.h"
#include "output/feuille_infos.h"
#include "output/infos_impr.h"
#include "platform/surface.h"
#include "tests/editor/edition_essai.h"
#include "view3d/visu3d.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <tuple>

namespace {

class Boites;

struct CasBoite {
    const char* nom;
    const char* tape; // in the point form: typed with the mark the boxes show
    double attendu;
    double (*lire)(Boites&, const QString& texte);
};

class Boites : public EditionEssai, public ::testing::WithParamInterface<std::tuple<CasBoite, std::string>> {
public:
    Tavrin& T() { return *t; }
    void ModeSouris(int16_t m) { Mode(m); }
    void Pression(int x, int y, int16_t bouton = 1, int16_t shift = 0) { Presser(x, y, bouton, shift); }
    std::shared_ptr<TypeCompo> Choisir(const QString& id) { return ChoisirType(id); }
};

// A track drawn with the width of the track panel.
double LargeurPisteTracee(Boites& b, const QString& texte)
{
    b.ModeSouris(3);
    b.T().MP_Largeur->setText(texte);
    b.Pression(1000, 1000, 2);
    b.Pression(1000, 1000, 2);
    EXPECT_EQ(b.T().Doc.ListePistes.size(), 1u);
    return b.T().Doc.ListePistes.empty() ? -1 : b.T().Doc.ListePistes[0]->Largeur;
}

// The width typed in a track's property dialog, kept by OK.
double LargeurProprietes(Boites& b, const QString& texte)
{
    auto p = std::make_shared<Piste>();
    p->AddNoeud(2000, 2000);
    p->AddNoeud(3000, 2000);
    p->Largeur = 50;
    b.T().Doc.ListePistes.push_back(p);
    b.ModeSouris(1);
    b.T().Dess();
    platform::ScriptedAnswers r;
    r.push([&](platform::Form& f) {
        auto& d = static_cast<Props&>(f);
        d.Largeur->setText(texte);
        d.Click(QStringLiteral("BoutonOK"));
    });
    b.Pression(2500, 2000, 1, 1);
    EXPECT_EQ(r.pending(), 0) << "the dialog was not shown";
    return p->Largeur;
}

// A component placed with the angle of the placing panel.
double AnglePose(Boites& b, const QString& texte)
{
    b.ModeSouris(2);
    EXPECT_TRUE(b.Choisir(QStringLiteral("DIL 8")));
    b.T().MC_Angle->setText(texte);
    b.Pression(1000, 1000);
    EXPECT_EQ(b.T().Doc.ListeComposants.size(), 1u);
    return b.T().Doc.ListeComposants.empty() ? -1 : b.T().Doc.ListeComposants[0]->angle;
}

// A picked component turned by another button: the panel's angle plus 90.
double AngleTourne(Boites& b, const QString& texte)
{
    AnglePose(b, QStringLiteral("0")); // a component at (1000, 1000)
    b.ModeSouris(1);
    b.Pression(1000, 1000);
    EXPECT_EQ(b.T().EtatSouris, 16);
    b.T().MR_Angle->setText(texte);
    b.Pression(1000, 1000, 2);
    return ValNombreAffiche(b.T().MR_Angle->text());
}

// The copper text's size box: the preview's size, and the plus button.
double TailleTexteCuivre(Boites&, const QString& texte)
{
    InfosProjet infos;
    AdaptateurTexteCuEdit a(infos);
    TexteCuEdit& f = a.Fenetre();
    f.FSize->setText(texte);
    const double apercu = f.ImgPrev->surface().FontSize;
    f.FSPlus_Click();
    EXPECT_EQ(ValNombreAffiche(f.FSize->text()), apercu + 1) << "the plus button starts from the size shown";
    return apercu;
}

// An edited copper text's size, shown in the size box with the boxes' mark and, left as
// shown, read back as it was.
double TailleTexteCuivreLaissee(Boites&, const QString& texte)
{
    InfosProjet infos;
    AdaptateurTexteCuEdit a(infos);
    TexteCuivre t;
    t.FSize = float(ValNombreAffiche(texte));
    t.Valeur = QStringLiteral("R1");
    a.Preparer(t);
    EXPECT_EQ(a.Fenetre().FSize->text(), texte) << "shown with the boxes' mark";
    a.Lire(t);
    return t.FSize;
}

// The 3D view's X field after its plus button, from the texts of the step and of the field.
QString PlusVue3D(const QString& pas, const QString& x)
{
    Visu3D& v = Visu3D::Instance();
    v.Show(false);
    v.Inc->setText(pas);
    v.VueX->setText(x);
    v.Click(QStringLiteral("VueXP"));
    const QString apres = v.VueX->text();
    v.Menu_Quitter_Click();
    v.Unload();
    return apres;
}

// A field of the 3D view and its plus button, one step of 1 from 12.5.
double ChampVue3D(Boites&, const QString& texte)
{
    const QString apres = PlusVue3D(QStringLiteral("1"), texte);
    EXPECT_EQ(apres, AvecMarqueDecimale(QStringLiteral("13.5"))) << "shown with the boxes' mark";
    return NombreChamp(apres);
}

// The 3D view's step box: what the plus button adds to 12.
double PasVue3D(Boites&, const QString& texte) { return NombreChamp(PlusVue3D(texte, QStringLiteral("12"))) - 12; }

double TailleFeuille(Boites&, const QString& texte) { return TaillePoliceFeuille(texte); }
double TailleFeuillePlus(Boites&, const QString& texte) { return TaillePlus(texte); }
double DateTapee(Boites&, const QString& texte) { return double(ValeurDateTapee(texte)); }

const CasBoite kBoites[] = {
    { "LargeurPisteTracee", "40.6", 41, LargeurPisteTracee },
    { "LargeurProprietes", "40.6", 41, LargeurProprietes },
    { "AnglePose", "44.6", 45, AnglePose },
    { "AngleTourne", "10.6", 101, AngleTourne },
    { "TailleTexteCuivre", "12.6", 13, TailleTexteCuivre },
    { "TailleTexteCuivreLaissee", "10.5", 10.5, TailleTexteCuivreLaissee },
    { "ChampVue3D", "12.5", 13.5, ChampVue3D },
    { "PasVue3D", "2.6", 3, PasVue3D },
    { "TailleFeuille", "10.5", 10.5, TailleFeuille },
    { "TailleFeuillePlus", "12.6", 14, TailleFeuillePlus },
    { "DateTapee", "2.6", 3, DateTapee },
};

TEST_P(Boites, LisentLaMarqueDecimaleQuEllesMontrent)
{
    const auto& [cas, locale] = GetParam();
    const LocaleUtilisateur l(locale);
    const QString texte = AvecMarqueDecimale(QString::fromLatin1(cas.tape));
    EXPECT_EQ(cas.lire(*this, texte), cas.attendu) << "typed " << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, Boites, ::testing::Combine(::testing::ValuesIn(kBoites), ::testing::ValuesIn(LocalesEssai())),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).nom) + "_" + NomLocaleEssai(std::get<1>(i.param));
                         });

// ---- The position label ----

class LabelPosition : public ::testing::TestWithParam<std::string> {};

TEST_P(LabelPosition, MontreLaMarqueDesLeDebut)
{
    const LocaleUtilisateur l(GetParam());
    FenetreEssai f;
    const QString mm = QStringLiteral("000") + MarqueDecimale() + QStringLiteral("00");
    EXPECT_EQ(f.t->LabelPosition->text(), QStringLiteral(" 00000 *  00000 ( ") + mm + QStringLiteral(" x  ") + mm
                                              + QStringLiteral(" mm)"));
    EXPECT_EQ(f.t->LabelPosition->text(), TextePosition(0, 0)) << "the form every later position takes";
}

INSTANTIATE_TEST_SUITE_P(Locales, LabelPosition, ::testing::ValuesIn(LocalesEssai()),
                         [](const auto& i) { return NomLocaleEssai(i.param); });

} // namespace
