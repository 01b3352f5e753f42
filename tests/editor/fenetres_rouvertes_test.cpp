// Every window of Tavrin that a user can close by its close box, opened by the program's own
// path (a menu entry, the handler a click runs), changed as a user changes it (typed into
// without taking the text, rows picked, boxes ticked, options chosen, moved, left minimised or
// maximised), closed by its box and opened again by the same path: it comes back as freshly
// loaded (normal window state, its own place, design colours, nothing typed or picked), except
// for what the window keeps by design, named in its row; a window that its close box only
// hides comes back as it was left. The companion windows (the 3D picture, the type editor's
// views) follow their owner.
#include "tests/editor/fenetre_essai.h"
#include "tests/support/fenetres_rouvertes.h"
#include "tests/support/reponses_fichier.h"

#include "editor/choix_coef_past.h"
#include "editor/edition_canevas.h"
#include "output/nomenclature.h"
#include "typeeditor/type_compo_edit.h"
#include "typeeditor/vues_type.h"
#include "view3d/visu3d.h"
#include "view3d/visu3d2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class FenetresRouvertes;
using Geste = GesteFenetre;
using Ligne = FenetreRouverte<FenetresRouvertes>;

const std::vector<Ligne>& FenetresTavrin();

// The main window on a board of one component and one track, with a library for the type
// editor, and the scripted answers of the modal windows.
class EssaiFenetres : public FenetreEssai {
public:
    EssaiFenetres()
    {
        FermerVue3D();
        Canevas(800, 600);
        t->Menu_ZoomPas_Click(1); // 0.24 pixel per mil
        t->Menu_GrillePas_Click(1);
        // A board to print, to list and to see in 3D: one component and one track.
        auto c = std::make_shared<Composant>();
        for (const auto& ty : t->Catalogue.ListeTypesCompo)
            if (ty->ID == QLatin1String("DIL 8"))
                c->typec = ty;
        c->X = c->X2 = 1000;
        c->Y = c->Y2 = 1000;
        c->Ref = QStringLiteral("U1");
        c->Valeur = QStringLiteral("NE555");
        c->CalcCentreAngle();
        t->Doc.ListeComposants.push_back(c);
        auto p = std::make_shared<Piste>();
        p->AddNoeud(2000, 2000);
        p->AddNoeud(3000, 2000);
        p->Largeur = 50;
        t->Doc.ListePistes.push_back(p);
        t->Dess();
        t->DefinirModifie(false);
        QFile::copy(fixturePath(QStringLiteral("typeeditor/trois_types.tvt")),
                    QDir(bibliotheques.path()).filePath(QStringLiteral("trois_types.tvt")));
    }
    ~EssaiFenetres() { FermerVue3D(); }

    // The 3D view outlives the main window: each test starts without it on show.
    static void FermerVue3D()
    {
        if (Visu3D::Visible())
            Visu3D::Instance().PressClose();
    }

    TypeCompoEdit& Editeur() { return t->FenetreTypeCompoEdit(); }

    // The type editor on show with a library of three types, as the File menu opens it.
    void EditeurAvecBibliotheque()
    {
        if (!Editeur().isVisible())
            t->Click(QStringLiteral("M_EditionEditeurTypeCompo"));
        if (Editeur().Liste_TypeCompoEdit.empty()) {
            reponses.push(RepondreFichier(bibliotheques.path(), QStringLiteral("trois_types.tvt")));
            Editeur().M_FichierOuvrir_Click();
        }
        ASSERT_FALSE(Editeur().Liste_TypeCompoEdit.empty());
    }

    // A Shift press on the component in the pointer mode, which opens its property dialog.
    void ShiftClicComposant(const Geste& g)
    {
        t->ImModeSouris_MouseDown(1, 1, 0, 0, 0);
        reponses.push(g);
        const float x = float(1000 * 0.24), y = float(1000 * 0.24);
        t->Edition->ImagePCB_MouseMove(0, 1, x, y);
        t->Edition->ImagePCB_MouseDown(1, 1, x, y);
    }

    QTemporaryDir bibliotheques;
    platform::ScriptedAnswers reponses;
};

class FenetresRouvertes : public ::testing::TestWithParam<std::tuple<size_t, int>>,
                          private FenetresNeuves,
                          public EssaiFenetres {};

// A modal window opened by a menu entry of the main window.
std::function<void(FenetresRouvertes&, const Geste&)> ParMenu(const char* entree, int index = -1)
{
    return [entree, index](FenetresRouvertes& e, const Geste& g) {
        e.reponses.push(g);
        e.t->Click(QString::fromLatin1(entree), index);
    };
}

// A modeless window shown by a menu entry of the main window.
std::function<void(FenetresRouvertes&, const Geste&)> ParMenuNonModale(
    const char* entree, std::function<platform::Form*(FenetresRouvertes&)> fenetre)
{
    return [entree, fenetre](FenetresRouvertes& e, const Geste& g) {
        e.t->Click(QString::fromLatin1(entree));
        platform::Form* f = fenetre(e);
        ASSERT_TRUE(f && f->isVisible()) << entree << " shows its window";
        g(*f);
    };
}

// A modal window of the type editor, opened on its library of three types.
std::function<void(FenetresRouvertes&, const Geste&)> DansLEditeur(void (TypeCompoEdit::*commande)())
{
    return [commande](FenetresRouvertes& e, const Geste& g) {
        e.EditeurAvecBibliotheque();
        e.reponses.push(g);
        (e.Editeur().*commande)();
    };
}

// A view window of the type editor: shown by the editor's opening, and after its close box by
// its entry of the editor's Display menu.
std::function<void(FenetresRouvertes&, const Geste&)> VueDeLEditeur(TypeCompoEditVue::Sorte s,
                                                                   void (TypeCompoEdit::*entree)())
{
    return [s, entree](FenetresRouvertes& e, const Geste& g) {
        if (!e.Editeur().isVisible())
            e.t->Click(QStringLiteral("M_EditionEditeurTypeCompo"));
        if (!e.Editeur().Vue(s).isVisible())
            (e.Editeur().*entree)();
        ASSERT_TRUE(e.Editeur().Vue(s).isVisible());
        g(e.Editeur().Vue(s));
    };
}

// A row of a view window: drawn (the editor opens a library, which draws its type) before its
// close box; shown again by its menu entry, it stands at its design place, blank until the
// next drawing.
Ligne LigneVue(const char* nom, TypeCompoEditVue::Sorte s, void (TypeCompoEdit::*entree)())
{
    return Ligne{ .nom = nom,
                  .ouvrir = VueDeLEditeur(s, entree),
                  .autrement = { "<place>", "ImageVue.place" },
                  .changer = [](FenetresRouvertes& e, platform::Form&) { e.EditeurAvecBibliotheque(); },
                  .sansControles = true };
}

std::function<QWidget*(FenetresRouvertes&)> Vue(TypeCompoEditVue::Sorte s)
{
    return [s](FenetresRouvertes& e) -> QWidget* { return &e.Editeur().Vue(s); };
}

// The 3D view, opened by the View menu: the options dialog first, answered OK.
void OuvrirVue3D(FenetresRouvertes& e)
{
    e.reponses.push([](platform::Form& p) { p.Click(QStringLiteral("BoutonOK")); });
    e.t->Click(QStringLiteral("Menu_AffichageVue3D"));
}

const std::vector<Ligne>& FenetresTavrin()
{
    static const std::vector<Ligne> lignes = {
        // The project information is hidden rather than unloaded: the comment shown stays.
        Ligne{ .nom = "InfoProjet",
          .ouvrir = ParMenu("M_EditionInfos"),
          .gardes = { "Choix_Nom", "Choix_Imp", "Choix_Typ", "C_Nom.visible", "C_Nom.enabled", "C_Nom.base",
                      "C_Imp.visible", "C_Imp.enabled", "C_Imp.base", "C_Typ.visible", "C_Typ.enabled", "C_Typ.base" } },
        Ligne{ .nom = "TexteCuEdit",
          .ouvrir = [](FenetresRouvertes& e, const Geste& g) {
              e.reponses.push(g);
              e.t->M_EditionTexteCU_Click();
          } },
        Ligne{ .nom = "ChoixTaille", .ouvrir = ParMenu("Menu_EditionTaille") },
        Ligne{ .nom = "Props", .ouvrir = [](FenetresRouvertes& e, const Geste& g) { e.ShiftClicComposant(g); } },
        // The coefficient changes by its step buttons and its thumbwheels.
        Ligne{ .nom = "ChoixCoefPast",
          .ouvrir = [](FenetresRouvertes& e, const Geste& g) {
              e.reponses.push(g);
              e.t->MC_CoefPast_MouseUp(1, 0, 5, 5);
          },
          .changer = [](FenetresRouvertes&, platform::Form& f) {
              f.Click(QStringLiteral("ButP100"));
              auto& c = static_cast<ChoixCoefPast&>(f);
              c.Img10_MouseMove(1, 0, 5, 10);
              c.Img10_MouseMove(1, 0, 5, 60);
          } },
        Ligne{ .nom = "MacroEdit", .ouvrir = ParMenu("M_MacroChoix", 3) },
        Ligne{ .nom = "PrefCouleurs", .ouvrir = ParMenu("Menu_AffichageCouleurs") },
        Ligne{ .nom = "EspaceEcran", .ouvrir = ParMenu("Menu_AffichageEcran") },
        Ligne{ .nom = "LNG_Choix", .ouvrir = ParMenu("Menu_LangueChanger") },
        Ligne{ .nom = "Select_File", .ouvrir = ParMenu("Menu_FichierOuvrir") },
        // The message box of the About command, after its splash window.
        Ligne{ .nom = "Mess",
          .ouvrir = [](FenetresRouvertes& e, const Geste& g) {
              e.reponses.push([](platform::Form& pres) { pres.Hide(); });
              e.reponses.push(g);
              e.t->Click(QStringLiteral("Menu_AideAPropos"));
          },
          .sansControles = true },
        Ligne{ .nom = "Sauver_Gif", .ouvrir = ParMenu("Menu_FichierEnregistrerGIF") },
        Ligne{ .nom = "Sauver_TyponGif", .ouvrir = ParMenu("Menu_FichierEnregistrerTyponGIF") },
        Ligne{ .nom = "Sauver_TyponCNC", .ouvrir = ParMenu("Menu_FichierImageCNC") },
        Ligne{ .nom = "TypImpr", .ouvrir = ParMenu("Menu_FichierImprimerTyp") },
        Ligne{ .nom = "ImpImpr", .ouvrir = ParMenu("Menu_FichierImprimerImp") },
        Ligne{ .nom = "InfosImpr", .ouvrir = ParMenu("Menu_FichierImprimerInfos") },
        // The bill of materials: another sort, and a line picked (its line dialog cancelled).
        Ligne{ .nom = "Nomenclature",
          .ouvrir = ParMenu("Menu_AffichageNomenclature"),
          .changer = [](FenetresRouvertes& e, platform::Form& f) {
              auto& n = static_cast<Nomenclature&>(f);
              n.Click(QStringLiteral("Menu_TriChoix"), 2);
              e.reponses.push([](platform::Form& p) { p.Click(QStringLiteral("BoutonAnnuler")); });
              CliquerLigne(n.ListeNom, n.ListeNom->count() - 1);
          },
          .sauf = { "ListeNom" } },
        // The line dialog of the bill of materials, opened on its last line.
        Ligne{ .nom = "PropsNom",
          .ouvrir = [](FenetresRouvertes& e, const Geste& g) {
              e.reponses.push([&e, g](platform::Form& f) {
                  auto& n = static_cast<Nomenclature&>(f);
                  n.ListeNom->setCurrentRow(n.ListeNom->count() - 1);
                  e.reponses.push(g);
                  n.ListeNom_MouseUp();
                  n.Menu_FichierFermer_Click();
              });
              e.t->Click(QStringLiteral("Menu_AffichageNomenclature"));
          } },
        Ligne{ .nom = "DossierHTML", .ouvrir = ParMenu("Menu_FichierEnregistrerHTML") },
        // The managers are only hidden by their close box.
        Ligne{ .nom = "Gestionnaire",
          .ouvrir = ParMenuNonModale("Menu_FichierGestionnaire",
                                     [](FenetresRouvertes& e) -> platform::Form* { return e.t->FenGestionnaire.get(); }),
          .cachee = true },
        Ligne{ .nom = "GestionnaireTVT",
          .ouvrir = ParMenuNonModale("Menu_FichierGestionnaireTVT",
                                     [](FenetresRouvertes& e) -> platform::Form* { return e.t->FenGestionnaireTVT.get(); }),
          .cachee = true },
        Ligne{ .nom = "Params3D", .ouvrir = ParMenu("Menu_AffichageVue3D") },
        Ligne{ .nom = "Visu3D",
          .ouvrir = [](FenetresRouvertes& e, const Geste& g) {
              OuvrirVue3D(e);
              ASSERT_TRUE(Visu3D::Visible());
              g(Visu3D::Instance());
          },
          .compagnes = { { "Visu3D2", [](FenetresRouvertes&) -> QWidget* {
                              return Visu3D2::Existe() ? &Visu3D2::Instance() : nullptr;
                          } } } },
        // The picture window: shown by the 3D view's first opening beside it, and after its own
        // close box by the next drawing, at its design place and drawn.
        Ligne{ .nom = "Visu3D2",
          .ouvrir = [](FenetresRouvertes& e, const Geste& g) {
              if (!Visu3D::Visible())
                  OuvrirVue3D(e);
              // A 3D view shown again keeps its picture window hidden until its next drawing.
              if (!Visu3D2::Existe() || !Visu3D2::Instance().isVisible())
                  Visu3D::Instance().Click(QStringLiteral("Trace"));
              ASSERT_TRUE(Visu3D2::Existe() && Visu3D2::Instance().isVisible());
              g(Visu3D2::Instance());
          },
          .autrement = { "<place>", "Image3D.image" },
          .sansControles = true },
        // The type editor, changed on a library it opens, one of its views minimised; what it
        // holds is lost at its close, and its views come back normal beside it. The type and
        // solid stay those chosen: a box, whose angle field shows and is typed into.
        Ligne{ .nom = "TypeCompoEdit",
          .ouvrir = ParMenuNonModale("M_EditionEditeurTypeCompo",
                                     [](FenetresRouvertes& e) -> platform::Form* { return &e.Editeur(); }),
          .changer = [](FenetresRouvertes& e, platform::Form&) {
              e.EditeurAvecBibliotheque();
              e.Editeur().Choix_Solide->setCurrentRow(0);
              ASSERT_TRUE(e.Editeur().Choix_SAngle->isVisibleTo(&e.Editeur()));
              e.Editeur().Vue(TypeCompoEditVue::Dessus).SetWindowState(1);
          },
          .sauf = { "Choix_ID", "Choix_ID_Alias", "Choix_Solide" },
          .fermer = [](FenetresRouvertes& e, platform::Form& f) {
              if (e.Editeur().Modifie())
                  e.reponses.push([](platform::Form& m) { m.Click(QStringLiteral("OK")); });
              f.PressClose();
          },
          .compagnes = { { "VueFace", Vue(TypeCompoEditVue::Face) },
                         { "VueDessus", Vue(TypeCompoEditVue::Dessus) },
                         { "VueGauche", Vue(TypeCompoEditVue::Gauche) } } },
        LigneVue("VueFace", TypeCompoEditVue::Face, &TypeCompoEdit::M_VueFace_Click),
        LigneVue("VueDessus", TypeCompoEditVue::Dessus, &TypeCompoEdit::M_VueDessus_Click),
        LigneVue("VueGauche", TypeCompoEditVue::Gauche, &TypeCompoEdit::M_VueGauche_Click),
        // The names of a new type are only hidden between uses: its fields stay.
        Ligne{ .nom = "TypeCompoEditNouv",
          .ouvrir = DansLEditeur(&TypeCompoEdit::CD_TypeCompo_Nouveau_Click),
          .gardes = { "TexteID", "TexteID_Alias", "ListeCateg", "ListeCateg_Alias", "Traduire", "Option_NonEtirable",
                      "Option_Etirable" } },
        Ligne{ .nom = "TypeCompoEditImporter", .ouvrir = DansLEditeur(&TypeCompoEdit::M_EditionImporter_Click) },
        // The ruler print keeps its black-and-white or colour choice.
        Ligne{ .nom = "RegleImpr", .ouvrir = DansLEditeur(&TypeCompoEdit::M_MesureImprimer_Click), .gardes = { "ImpNB", "ImpCoul" } },
        Ligne{ .nom = "TypeCompoEditChoixImg", .ouvrir = DansLEditeur(&TypeCompoEdit::Choix_PTyp_Click), .sansControles = true },
        Ligne{ .nom = "ChoixCouleur", .ouvrir = DansLEditeur(&TypeCompoEdit::Choix_SCouleur3D_Click) },
    };
    return lignes;
}

TEST_P(FenetresRouvertes, RouvreCommeAuChargementApresSaCaseDeFermeture)
{
    VerifierReouverture(*this, FenetresTavrin()[std::get<0>(GetParam())], int16_t(std::get<1>(GetParam())));
    EXPECT_EQ(reponses.pending(), 0);
}

// The type editor's typed fields turn light red while a text typed into them waits for Enter;
// opening a library empties them and shows them as the library's types leave them, not typed.
class ChampsDeLEditeur : public ::testing::Test, public EssaiFenetres {};

TEST_F(ChampsDeLEditeur, UneBibliothequeOuverteApresUneSaisieNonValideeLesRendBlancs)
{
    EditeurAvecBibliotheque();
    TypeCompoEdit& ed = Editeur();
    QLineEdit* const champs[] = { ed.Choix_PX,  ed.Choix_PY,  ed.Choix_PCal, ed.Choix_PCalT, ed.Choix_PPX,
                                  ed.Choix_PPY, ed.Choix_PPZ, ed.Choix_SX,   ed.Choix_SY,    ed.Choix_SZ,
                                  ed.Choix_STX, ed.Choix_STY, ed.Choix_STZ,  ed.Choix_SAngle };
    ed.activateWindow();
    QApplication::setActiveWindow(&ed);
    // The fields the first type's pad and solid offer.
    std::vector<int32_t> fonds;
    int tapes = 0;
    for (QLineEdit* c : champs) {
        SCOPED_TRACE(c->objectName().toStdString());
        fonds.push_back(TypeCompoEdit::CouleurFond(c));
        if (!c->isEnabled() || !c->isVisible())
            continue;
        TaperSansValider(c, QStringLiteral("7"));
        EXPECT_NE(TypeCompoEdit::CouleurFond(c), fonds.back()) << "a text waiting for Enter shows light red";
        ++tapes;
    }
    EXPECT_GE(tapes, 8);
    if (ed.Modifie())
        reponses.push([](platform::Form& m) { m.Click(QStringLiteral("OK")); });
    reponses.push(RepondreFichier(bibliotheques.path(), QStringLiteral("trois_types.tvt")));
    ed.M_FichierOuvrir_Click();
    EXPECT_EQ(reponses.pending(), 0);
    for (size_t i = 0; i < std::size(champs); ++i) {
        SCOPED_TRACE(champs[i]->objectName().toStdString());
        EXPECT_EQ(TypeCompoEdit::CouleurFond(champs[i]), fonds[i]);
    }
}

// An emptied editor (its opening, a new library) shows every field, label and button of the
// pad and solid bands as its design made them: a type hides or greys some of them, an emptied
// editor has no type to say so.
TEST_F(ChampsDeLEditeur, UnAffichageVideMontreLesBandesCommeConcues)
{
    TypeCompoEdit& ed = Editeur();
    ASSERT_FALSE(ed.IsLoaded());
    auto etat = [&](bool ouverte) {
        QStringList l;
        for (QWidget* w : ed.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->objectName().startsWith(QLatin1String("Choix_P")) || w->objectName().startsWith(QLatin1String("Choix_S")) ||
                w->objectName().startsWith(QLatin1String("Label_")) || w->objectName().startsWith(QLatin1String("CD_")))
                l << w->objectName() + QStringLiteral(" shown %1 enabled %2")
                                           .arg(ouverte ? w->isVisibleTo(&ed) : !w->isHidden())
                                           .arg(w->isEnabled());
        l.sort();
        return l.join(QLatin1Char('\n')).toStdString();
    };
    const std::string conception = etat(false);
    t->Click(QStringLiteral("M_EditionEditeurTypeCompo"));
    EXPECT_EQ(etat(true), conception) << "at the first opening";
    EditeurAvecBibliotheque();
    ASSERT_NE(etat(true), conception) << "the library's type hides or greys some";
    ed.M_FichierNouveau_Click();
    EXPECT_EQ(etat(true), conception) << "after a new library";
}

// A segment names the solid fields by its two ends ("X1", "X2"): a new library shows them
// named as at the editor's first opening, captions and tool tips alike.
TEST_F(ChampsDeLEditeur, UneNouvelleBibliothequeRendAuSolideSesLibellesDeLaPremiereOuverture)
{
    t->Click(QStringLiteral("M_EditionEditeurTypeCompo"));
    TypeCompoEdit& ed = Editeur();
    QWidget* const textes[] = { ed.Label_SX, ed.Label_SY, ed.Label_SZ, ed.Label_STX, ed.Label_STY, ed.Label_STZ,
                                ed.Choix_SX, ed.Choix_SY, ed.Choix_SZ, ed.Choix_STX, ed.Choix_STY, ed.Choix_STZ };
    auto libelles = [&] {
        QStringList l;
        for (QWidget* w : textes) {
            auto* e = qobject_cast<QLabel*>(w);
            l << w->objectName() + QStringLiteral(": ") + (e ? e->text() : QString()) + QStringLiteral(" / ") +
                     w->toolTip();
        }
        return l.join(QLatin1Char('\n')).toStdString();
    };
    const std::string premiere = libelles();
    EditeurAvecBibliotheque();
    // The last type's segment, the second of its solids.
    ASSERT_EQ(ed.Choix_Solide->count(), 2);
    ed.Choix_Solide->setCurrentRow(1);
    ASSERT_EQ(ed.Label_SX->text(), QStringLiteral("X1 :"));
    ed.M_FichierNouveau_Click();
    EXPECT_EQ(libelles(), premiere);
}

INSTANTIATE_TEST_SUITE_P(Tavrin, FenetresRouvertes,
                         ::testing::Combine(::testing::ValuesIn(IndexDesLignes(FenetresTavrin())), ::testing::Values(0, 1, 2)),
                         [](const auto& i) { return NomDuCas(FenetresTavrin(), i.param); });

} // namespace
