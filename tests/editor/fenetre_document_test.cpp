// The main window's Undo command and its refresh of the libraries, driven headless.
#include "editor/tavrin.h"

#include "editor/annulation.h"
#include "language/lng_module.h"
#include "model/bibliotheque_tvt.h"
#include "model/document_tvd.h"
#include "platform/app.h"
#include "platform/form.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

using platform::Form;
using platform::ScriptedAnswers;

std::shared_ptr<TypeCompo> Type(const char* id, const char* categ, int pastilles = 2)
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = QString::fromLatin1(id);
    t->Categ = QString::fromLatin1(categ);
    t->ID_Alias = t->ID + QStringLiteral("en");
    t->Categ_Alias = t->Categ + QStringLiteral("En");
    for (int i = 0; i < pastilles; ++i)
        t->AddPastille(int16_t(100 * i), 0, 1, 80, 26);
    return t;
}

// A message box answered with OK, its text and title kept.
ScriptedAnswers::Answer Noter(QString& texte, QString& titre)
{
    return [&texte, &titre](Form& f) {
        EXPECT_EQ(f.Name(), QStringLiteral("Mess"));
        texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
        titre = f.Caption();
        f.Click(QStringLiteral("OK"));
    };
}

// A window started on temporary folders, with a library "lib.tvt" of two types of their
// own categories in the program folder.
class FenetreDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* f : { "TavrinEN.LNG", "TavrinFR.LNG", "Tavrin.DAT" })
            dossiers.copyShipped(QString::fromLatin1(f));
        QFile::copy(fixturePath(QStringLiteral("editor/lnd_v4_defauts.LND")),
                    QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND")));
        Bibliotheque({ Type("D1", "Diodes"), Type("Q1", "Transistors") });
        t = std::make_unique<Tavrin>();
        t->Load();
        ASSERT_TRUE(t->Vue.LangueAnglaise);
    }

    QString Chemin(const char* nom) const { return QDir(dossiers.program()).filePath(QString::fromLatin1(nom)); }
    void Bibliotheque(const ListeTypesT& types) { ASSERT_TRUE(EcrireFichierTVT(Chemin("lib.tvt"), types)); }
    std::shared_ptr<TypeCompo> Charge(const char* id) const
    {
        for (const auto& ty : t->Catalogue.ListeTypesCompo)
            if (ty->ID == QString::fromLatin1(id))
                return ty;
        return nullptr;
    }
    QStringList Lignes(const QListWidget* l) const
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // Refreshes through the menu; returns the message shown.
    QString Rafraichir()
    {
        QString texte, titre;
        ScriptedAnswers r;
        r.push(Noter(texte, titre));
        t->Click(QStringLiteral("Menu_FichierActuTVT"));
        EXPECT_EQ(titre, QStringLiteral("Tavrin"));
        return texte;
    }

    TempFolders dossiers;
    std::unique_ptr<Tavrin> t;
};

// ---- Undo ----------------------------------------------------------------------------

TEST_F(FenetreDocumentTest, AnnulerPuisRefaireUnePisteMarqueLeDocumentModifie)
{
    auto p = std::make_shared<Piste>();
    p->AddNoeud(500, 500);
    PlacerObjet(t->Doc, t->Undo, p);
    t->DefinirModifie(false);
    ScriptedAnswers r;
    t->Click(QStringLiteral("M_EditionUndo"));
    EXPECT_TRUE(t->Doc.ListePistes.empty());
    EXPECT_TRUE(t->Modifie());
    t->DefinirModifie(false);
    t->Click(QStringLiteral("M_EditionUndo"));
    EXPECT_EQ(t->Doc.ListePistes, ListePistesT { p });
    EXPECT_TRUE(t->Modifie());
}

TEST_F(FenetreDocumentTest, RienAAnnulerApresLaLectureDUnDocument)
{
    auto p = std::make_shared<Piste>();
    p->AddNoeud(500, 500);
    PlacerObjet(t->Doc, t->Undo, p);
    ASSERT_TRUE(Sauve(Document(), Chemin("vide.tvd"), 3));
    ASSERT_TRUE(t->Lecture_TVD(Chemin("vide.tvd")));
    QString texte, titre;
    ScriptedAnswers r;
    r.push(Noter(texte, titre));
    t->M_EditionUndo_Click();
    EXPECT_EQ(texte, LNG_GetMsg("Tavrin", "Undo"));
    EXPECT_EQ(titre, QStringLiteral("Tavrin"));
    EXPECT_TRUE(t->Doc.ListePistes.empty());
    EXPECT_FALSE(t->Modifie());
}

TEST_F(FenetreDocumentTest, AnnulerPendantUnTraceEstRefuse)
{
    auto p = std::make_shared<Piste>();
    p->AddNoeud(500, 500);
    PlacerObjet(t->Doc, t->Undo, p);
    t->DefinirModifie(false);
    t->ModeSouris = 3;
    t->EtatSouris = 4;
    QString texte, titre;
    ScriptedAnswers r;
    r.push(Noter(texte, titre));
    t->M_EditionUndo_Click();
    EXPECT_EQ(texte, LNG_GetMsg("Tavrin", "UndoCommande"));
    EXPECT_EQ(t->Doc.ListePistes.size(), 1u);
    EXPECT_FALSE(t->Undo.EstVide());
    EXPECT_FALSE(t->Modifie());
    t->EtatSouris = 3;
}

// ---- Refreshing the libraries ----------------------------------------------------------

TEST_F(FenetreDocumentTest, RafraichirMetAJourLesTypesSurPlaceEtLesListes)
{
    const auto d1 = Charge("_D1");
    const auto q1 = Charge("_Q1");
    ASSERT_TRUE(d1 && q1);
    auto c = std::make_shared<Composant>();
    c->typec = q1;
    t->Doc.ListeComposants.push_back(c);
    auto p = std::make_shared<Piste>();
    p->AddNoeud(500, 500);
    PlacerObjet(t->Doc, t->Undo, p);
    t->DefinirModifie(false);
    const int16_t categoriesIntegrees = t->NbCategoriesDAT;

    // D1 gains pads, Q1 goes, a new type comes in a new category.
    Bibliotheque({ Type("D1", "Diodes", 5), Type("L1", "Selfs") });
    const QString message = Rafraichir();

    EXPECT_EQ(Charge("_D1"), d1);
    EXPECT_EQ(d1->Liste_Pastille.size(), 5u);
    EXPECT_EQ(c->typec, q1);
    EXPECT_EQ(t->Catalogue.ListeTypesCompo.back(), q1);
    EXPECT_TRUE(message.startsWith(LNG_GetMsg("Tavrin", "ActuTVT").trimmed()));
    EXPECT_TRUE(message.contains(QStringLiteral("lib.tvt")));
    EXPECT_TRUE(message.contains(QStringLiteral("TransistorsEn _Q1en")));
    // The categories: the built-in ones, then those of the types now loaded, in order.
    const QStringList categories = Lignes(t->MC_ListeCateg);
    EXPECT_EQ(categories.mid(categoriesIntegrees), (QStringList { "DiodesEn", "SelfsEn", "TransistorsEn" }));
    // Neither the modified state nor the undo record moves.
    EXPECT_FALSE(t->Modifie());
    EXPECT_EQ(t->Undo.Liste_PisteNouveau, ListePistesT { p });
}

TEST_F(FenetreDocumentTest, SansBibliothequeLaListeRevientAuxCategoriesIntegrees)
{
    // The last category, a library's, is selected when its library goes away (without
    // choosing its type for placing: a chosen type would stay loaded).
    t->AUT_MC_ListeCateg_Click = false;
    t->MC_ListeCateg->setCurrentRow(t->MC_ListeCateg->count() - 1);
    t->AUT_MC_ListeCateg_Click = true;
    ASSERT_EQ(t->MC_ListeCateg->currentItem()->text(), QStringLiteral("TransistorsEn"));
    ASSERT_NE(t->TypeCompoCourant, Charge("_Q1"));
    QFile::remove(Chemin("lib.tvt"));
    Rafraichir();
    EXPECT_EQ(t->MC_ListeCateg->count(), t->NbCategoriesDAT);
    EXPECT_EQ(Charge("_D1"), nullptr);
    EXPECT_EQ(t->Catalogue.ListeTypesCompo.size(), size_t(t->Catalogue.NbTypesDAT));
    // The selection moves to the last entry left, and the type list shows its types.
    EXPECT_EQ(t->MC_ListeCateg->currentRow(), t->MC_ListeCateg->count() - 1);
    ASSERT_GT(t->MC_ListeID->count(), 0);
    EXPECT_EQ(t->MC_ListeID->currentRow(), 0);
}

TEST_F(FenetreDocumentTest, LeTypeChoisiPourPlacerResteCharge)
{
    t->MC_ListeCateg->setCurrentRow(t->MC_ListeCateg->count() - 1);
    const auto q1 = Charge("_Q1");
    ASSERT_EQ(t->TypeCompoCourant, q1);
    QFile::remove(Chemin("lib.tvt"));
    const QString message = Rafraichir();
    EXPECT_EQ(t->Catalogue.ListeTypesCompo.back(), q1);
    EXPECT_EQ(Charge("_D1"), nullptr);
    EXPECT_EQ(Lignes(t->MC_ListeCateg).mid(t->NbCategoriesDAT), QStringList { "TransistorsEn" });
    EXPECT_TRUE(message.contains(QStringLiteral("TransistorsEn _Q1en")));
}

TEST_F(FenetreDocumentTest, EnModePlacementLeTypeChoisiSuitLesListes)
{
    const auto d1 = Charge("_D1");
    const QList<QListWidgetItem*> diodes = t->MC_ListeCateg->findItems(QStringLiteral("DiodesEn"), Qt::MatchExactly);
    ASSERT_EQ(diodes.size(), 1);
    t->MC_ListeCateg->setCurrentItem(diodes.first());
    t->ModeSouris = 2;
    ASSERT_EQ(t->TypeCompoCourant, d1);
    Bibliotheque({ Type("D2", "Diodes"), Type("D1", "Diodes", 4) });
    Rafraichir();
    // The first type of the category is chosen again: the new D2.
    ASSERT_TRUE(t->TypeCompoCourant);
    EXPECT_EQ(t->TypeCompoCourant->ID, QStringLiteral("_D2"));
    EXPECT_EQ(Lignes(t->MC_ListeID), (QStringList { "_D2en", "_D1en" }));
}

// A component out of the board that can come back into it (a pending move, the undo
// copies, the clipboard, the picked one) loses the ground-plane marks of the pads its type
// lost, through the window's own refresh as through the model's.
enum class DetenteurFenetre { Deplacement, Undo, PressePapier, Courant };

class MarquesHorsDuDocumentFenetre : public FenetreDocumentTest,
                                     public ::testing::WithParamInterface<DetenteurFenetre> {};

TEST_P(MarquesHorsDuDocumentFenetre, PerdentLesPastillesDisparues)
{
    const auto q1 = Charge("_Q1");
    ASSERT_TRUE(q1);
    q1->AddPastille(200, 0, 1, 80, 26); // Q1 as loaded: three pads
    auto c = std::make_shared<Composant>();
    c->typec = q1;
    c->ListeNumPastEstPlanMasseCU1 = { 3, 1 };
    c->ListeNumPastEstPlanMasseCU2 = { 3 };
    switch (GetParam()) {
    case DetenteurFenetre::Deplacement: t->DeplacementComposants.push_back(c); break;
    case DetenteurFenetre::Undo: t->Undo.NoterRetrait(c); break;
    case DetenteurFenetre::PressePapier: t->PressePapierComposants.push_back(c); break;
    case DetenteurFenetre::Courant: t->CompoCourant = c; break;
    }
    // Q1 comes back from its library with two pads.
    Bibliotheque({ Type("D1", "Diodes"), Type("Q1", "Transistors") });
    Rafraichir();
    ASSERT_EQ(q1->Liste_Pastille.size(), 2u);
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, (std::vector<int16_t> { 1 }));
    EXPECT_TRUE(c->ListeNumPastEstPlanMasseCU2.empty());
}

INSTANTIATE_TEST_SUITE_P(Detenteurs, MarquesHorsDuDocumentFenetre,
                         ::testing::Values(DetenteurFenetre::Deplacement, DetenteurFenetre::Undo,
                                           DetenteurFenetre::PressePapier, DetenteurFenetre::Courant));

} // namespace

namespace {

// A library joined from the library manager, whatever the mode: the type list belongs to
// the category selected, and the type to place is the one selected in it.
class BibliothequeJointe : public FenetreDocumentTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(BibliothequeJointe, LesListesEtLeTypeRestentDAccord)
{
    // Another category chosen in the placing mode, then another mode.
    t->ImModeSouris_MouseDown(2, 1, 0, 0, 0);
    t->MC_ListeCateg->setCurrentRow(t->MC_ListeCateg->count() - 1);
    const auto avant = t->TypeCompoCourant;
    ASSERT_TRUE(avant);
    t->ImModeSouris_MouseDown(GetParam(), 1, 0, 0, 0);
    ASSERT_EQ(t->ModeSouris, GetParam());

    const QString autre = Chemin("autre.tvt");
    ASSERT_TRUE(EcrireFichierTVT(autre, { Type("Z9", "Zeners") }));
    t->OuvrirBibliothequeGestionnaire(autre);

    ASSERT_EQ(t->MC_ListeCateg->currentRow(), 0);
    const QString categ = t->MC_ListeCateg->item(0)->text();
    QStringList attendus;
    for (const auto& ty : t->Catalogue.ListeTypesCompo)
        if (ty->Categ_Alias == categ)
            attendus << ty->ID_Alias;
    EXPECT_EQ(Lignes(t->MC_ListeID), attendus);
    ASSERT_EQ(t->MC_ListeID->currentRow(), 0);
    ASSERT_TRUE(t->TypeCompoCourant);
    EXPECT_EQ(t->TypeCompoCourant->Categ_Alias, categ);
    EXPECT_EQ(t->TypeCompoCourant->ID_Alias, t->MC_ListeID->item(0)->text());
    EXPECT_TRUE(Lignes(t->MC_ListeCateg).contains(QStringLiteral("ZenersEn")));

    // Back in the placing mode, the type placed is the one shown.
    const auto choisi = t->TypeCompoCourant;
    t->ImModeSouris_MouseDown(2, 1, 0, 0, 0);
    EXPECT_EQ(t->TypeCompoCourant, choisi);
    EXPECT_EQ(t->MC_ListeID->currentItem()->text(), choisi->ID_Alias);
}

INSTANTIATE_TEST_SUITE_P(Modes, BibliothequeJointe, ::testing::Values(int16_t(0), int16_t(1), int16_t(2), int16_t(3)));

} // namespace
