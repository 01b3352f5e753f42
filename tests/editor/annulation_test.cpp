// One level of undo over the document collections: placing, deleting and moving objects
// through the model, then undoing and redoing.
#include "editor/annulation.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<Composant> Compo(const char* ref, int16_t x = 0)
{
    auto c = std::make_shared<Composant>();
    c->Ref = QString::fromLatin1(ref);
    c->X = x;
    return c;
}

std::shared_ptr<Piste> UnePiste(int16_t largeur)
{
    auto p = std::make_shared<Piste>();
    p->Largeur = largeur;
    p->AddNoeud(0, 0);
    p->AddNoeud(100, 0);
    return p;
}

std::shared_ptr<TexteCuivre> Texte(const char* valeur)
{
    auto t = std::make_shared<TexteCuivre>();
    t->Valeur = QString::fromLatin1(valeur);
    return t;
}

QStringList Refs(const Document& d)
{
    QStringList r;
    for (const auto& c : d.ListeComposants)
        r << c->Ref;
    return r;
}

class Annuler : public ::testing::Test {
protected:
    // A board of three components, two tracks and one copper text, with an empty record.
    void SetUp() override
    {
        for (const char* r : { "R1", "R2", "R3" })
            doc.ListeComposants.push_back(Compo(r));
        doc.ListePistes = { UnePiste(10), UnePiste(20) };
        doc.ListeTextesCuivre = { Texte("T1") };
    }
    Document doc;
    Annulation a;
};

TEST_F(Annuler, PlacerPuisAnnulerRetireEtRefaireRemetEnFin)
{
    auto c = Compo("C9");
    PlacerObjet(doc, a, c);
    ASSERT_EQ(doc.ListeComposants.back(), c);

    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    EXPECT_EQ(Refs(doc), (QStringList { "R1", "R2", "R3" }));
    EXPECT_EQ(a.Liste_CompoAncien, ListeComposantsT { c });
    EXPECT_TRUE(a.Liste_CompoNouveau.empty());

    // The second Undo redoes: the very object comes back, at the end.
    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    EXPECT_EQ(doc.ListeComposants.back(), c);
    EXPECT_EQ(doc.ListeComposants.size(), 4u);
    EXPECT_EQ(a.Liste_CompoNouveau, ListeComposantsT { c });
    EXPECT_TRUE(a.Liste_CompoAncien.empty());
}

TEST_F(Annuler, PlacerEffaceLeRelevePrecedent)
{
    PlacerObjet(doc, a, Compo("C9"));
    auto p = UnePiste(30);
    PlacerObjet(doc, a, p);
    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    // Only the track goes: the component belonged to the operation before.
    EXPECT_EQ(doc.ListeComposants.size(), 4u);
    EXPECT_EQ(doc.ListePistes.size(), 2u);
}

TEST_F(Annuler, SupprimerTroisSortesPuisAnnulerLesRemetApresCeuxRestes)
{
    const auto r1 = doc.ListeComposants[0];
    const auto p1 = doc.ListePistes[0];
    const auto t1 = doc.ListeTextesCuivre[0];
    r1->Selected = true;
    a.ResetUndo();
    ASSERT_TRUE(RetirerObjet(doc, a, t1));
    ASSERT_TRUE(RetirerObjet(doc, a, r1));
    ASSERT_TRUE(RetirerObjet(doc, a, p1));
    EXPECT_EQ(Refs(doc), (QStringList { "R2", "R3" }));
    EXPECT_EQ(doc.ListePistes.size(), 1u);
    EXPECT_TRUE(doc.ListeTextesCuivre.empty());

    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    // Copies come back, after the objects that stayed, with their fields and flags.
    EXPECT_EQ(Refs(doc), (QStringList { "R2", "R3", "R1" }));
    EXPECT_NE(doc.ListeComposants.back(), r1);
    EXPECT_EQ(doc.ListeComposants.back()->typec, r1->typec);
    EXPECT_EQ(doc.ListePistes.back()->Largeur, 10);
    EXPECT_EQ(doc.ListePistes.back()->Liste_Noeud, p1->Liste_Noeud);
    ASSERT_EQ(doc.ListeTextesCuivre.size(), 1u);
    EXPECT_EQ(doc.ListeTextesCuivre[0]->Valeur, QStringLiteral("T1"));

    // And the deletion can be done again.
    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    EXPECT_EQ(Refs(doc), (QStringList { "R2", "R3" }));
    EXPECT_EQ(doc.ListePistes.size(), 1u);
    EXPECT_TRUE(doc.ListeTextesCuivre.empty());
}

TEST_F(Annuler, DeplacerEnDeuxMoitiesPuisAnnulerRevientALaPosition)
{
    const auto r2 = doc.ListeComposants[1];
    // The pick clears the record and notes a copy of the object as it was...
    a.ResetUndo();
    ASSERT_TRUE(RetirerObjet(doc, a, r2));
    r2->Deplacer(500, 0);
    // ...the drop puts the object itself back without clearing.
    DeposerObjet(doc, a, r2);
    EXPECT_EQ(doc.ListeComposants.back()->X, 500);

    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    ASSERT_EQ(doc.ListeComposants.size(), 3u);
    EXPECT_EQ(doc.ListeComposants.back()->Ref, QStringLiteral("R2"));
    EXPECT_EQ(doc.ListeComposants.back()->X, 0);
    EXPECT_EQ(std::count(doc.ListeComposants.begin(), doc.ListeComposants.end(), r2), 0);

    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    EXPECT_EQ(doc.ListeComposants.back(), r2);
    EXPECT_EQ(doc.ListeComposants.back()->X, 500);
}

TEST_F(Annuler, ReleveVideNeChangeRien)
{
    const Document avant = doc;
    EXPECT_FALSE(AnnulerDerniereOperation(doc, a));
    EXPECT_EQ(doc.ListeComposants, avant.ListeComposants);
    EXPECT_EQ(doc.ListePistes, avant.ListePistes);
    EXPECT_EQ(doc.ListeTextesCuivre, avant.ListeTextesCuivre);
}

TEST_F(Annuler, UnAjoutQuiNestPlusDansLeDocumentResteDansLaListe)
{
    auto c = Compo("C9");
    PlacerObjet(doc, a, c);
    doc.ListeComposants.pop_back(); // gone by some other road
    auto t = Texte("T2");
    a.NoterRetrait(t);
    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    // Nothing of the components was in the document: c stays listed as added.
    EXPECT_EQ(a.Liste_CompoNouveau, ListeComposantsT { c });
    EXPECT_TRUE(a.Liste_CompoAncien.empty());
    EXPECT_EQ(doc.ListeTextesCuivre.back(), t);
}

TEST_F(Annuler, RetirerUnObjetAbsentEchoue)
{
    EXPECT_FALSE(RetirerObjet(doc, a, Compo("X")));
    EXPECT_FALSE(RetirerObjet(doc, a, UnePiste(5)));
    EXPECT_FALSE(RetirerObjet(doc, a, Texte("X")));
    EXPECT_TRUE(a.EstVide());
}

TEST_F(Annuler, LesSortisGardentLOrdreDuDocument)
{
    a.ResetUndo();
    // Noted in another order than the document's.
    a.NoterAjout(doc.ListeComposants[2]);
    a.NoterAjout(doc.ListeComposants[0]);
    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    ASSERT_EQ(a.Liste_CompoAncien.size(), 2u);
    EXPECT_EQ(a.Liste_CompoAncien[0]->Ref, QStringLiteral("R1"));
    EXPECT_EQ(a.Liste_CompoAncien[1]->Ref, QStringLiteral("R3"));
    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    EXPECT_EQ(Refs(doc), (QStringList { "R2", "R1", "R3" }));
}

// An object noted twice as added, or standing twice in the document: each document entry
// takes out one entry of the added list, the first, and the rest keep their order.
TEST_F(Annuler, UnObjetNoteDeuxFoisNeSortQuAutantQuIlEstDansLeDocument)
{
    const auto r1 = doc.ListeComposants[0], r2 = doc.ListeComposants[1], r3 = doc.ListeComposants[2];
    const auto absent = Compo("X");
    a.NoterAjout(r2);
    a.NoterAjout(absent);
    a.NoterAjout(r2);
    a.NoterAjout(r3);
    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    EXPECT_EQ(doc.ListeComposants, ListeComposantsT { r1 });
    EXPECT_EQ(a.Liste_CompoAncien, (ListeComposantsT { r2, r3 }));
    EXPECT_EQ(a.Liste_CompoNouveau, (ListeComposantsT { absent, r2 }));

    a.ResetUndo();
    doc.ListeComposants = { r1, r2, r3, r2 };
    a.NoterAjout(r2);
    ASSERT_TRUE(AnnulerDerniereOperation(doc, a));
    EXPECT_EQ(doc.ListeComposants, (ListeComposantsT { r1, r3, r2 }));
    EXPECT_EQ(a.Liste_CompoAncien, ListeComposantsT { r2 });
    EXPECT_TRUE(a.Liste_CompoNouveau.empty());
}

TEST(AnnulationVider, ResetUndoVideLesSixListes)
{
    Annulation a;
    a.NoterAjout(std::make_shared<Composant>());
    a.NoterRetrait(std::make_shared<Composant>());
    a.NoterAjout(std::make_shared<Piste>());
    a.NoterRetrait(std::make_shared<Piste>());
    a.NoterAjout(std::make_shared<TexteCuivre>());
    a.NoterRetrait(std::make_shared<TexteCuivre>());
    EXPECT_FALSE(a.EstVide());
    a.ResetUndo();
    EXPECT_TRUE(a.EstVide());
}

struct CasOccupe {
    int16_t mode;
    int32_t etat;
    bool refuse;
};

class UndoOccupe : public ::testing::TestWithParam<CasOccupe> {};

TEST_P(UndoOccupe, SelonModeEtEtat)
{
    const CasOccupe c = GetParam();
    EXPECT_EQ(UndoRefuse(c.mode, c.etat), c.refuse) << "mode " << c.mode << " state " << c.etat;
}

INSTANTIATE_TEST_SUITE_P(Tableau, UndoOccupe,
                         ::testing::Values(CasOccupe { 0, 8, false }, CasOccupe { 0, 9, false },
                                           CasOccupe { 0, 10, true }, CasOccupe { 0, 11, true },
                                           CasOccupe { 0, 12, true }, CasOccupe { 0, 1, true },
                                           CasOccupe { 1, 0, false }, CasOccupe { 1, 13, true },
                                           CasOccupe { 1, 16, true }, CasOccupe { 2, 5, false },
                                           CasOccupe { 2, 7, false }, CasOccupe { 2, 6, true },
                                           CasOccupe { 3, 3, false }, CasOccupe { 3, 4, true }));

} // namespace
