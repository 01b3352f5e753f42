// Refreshing the libraries in use: types updated in place, disappeared types kept while used.
#include "model/rafraichir_bibliotheques.h"

#include "model/bibliotheque_tvt.h"
#include "platform/files.h"
#include "tests/model/bibliotheque_aide.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A type as a library stores it (no "_" mark), with n pads.
std::shared_ptr<TypeCompo> Type(const char* id, const char* categ, const char* idEn, const char* categEn, int n = 2)
{
    // Pads are laid 100 apart along x, so n only sets the pad count; tests that reload Q1 with
    // fewer pads use this to drop the highest-numbered ones.
    auto t = std::make_shared<TypeCompo>();
    t->ID = QString::fromLatin1(id);
    t->Categ = QString::fromLatin1(categ);
    t->ID_Alias = QString::fromLatin1(idEn);
    t->Categ_Alias = QString::fromLatin1(categEn);
    for (int i = 0; i < n; ++i)
        t->AddPastille(int16_t(100 * i), 0, 1, 80, 26);
    return t;
}

// The two types of the library the tests start from, as stored.
std::shared_ptr<TypeCompo> TypeD1() { return Type("D1", "Diodes", "D1en", "DiodesEn"); }
// Q1 has three pads by default, so TypeQ1(2) is the same type with its third pad gone.
std::shared_ptr<TypeCompo> TypeQ1(int n = 3) { return Type("Q1", "Transistors", "Q1en", "TransistorsEn", n); }

// Each test gets a fresh fixture, and so its own TempFolders, catalogue and holder lists; d1 and
// q1 keep the objects that the start-up load created, so tests can check that a refresh keeps each
// object's identity rather than only its names.
class Rafraichir : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChargerAnglais();
        // One built-in type, then the types of lib.tvt as the start-up loaded them.
        auto integre = Type("R", "Resistances", "R", "Resistors");
        catalogue.ListeTypesCompo.push_back(integre);
        // One entry at the head of the list is counted as built-in; the test with no library
        // expects it untouched while loaded types are dropped.
        catalogue.NbTypesDAT = 1;
        Bibliotheque("lib.tvt", { TypeD1(), TypeQ1() });
        LireFichierTVT(Chemin("lib.tvt"), catalogue, true, true);
        // The load appends in file order after the built-in type, which is why D1 sits at index 1
        // and Q1 at index 2.
        ASSERT_EQ(catalogue.ListeTypesCompo.size(), 3u);
        d1 = catalogue.ListeTypesCompo[1];
        q1 = catalogue.ListeTypesCompo[2];
        // Loading marks a type's ID with a leading "_", so stored "D1" becomes "_D1"; the expected
        // names in later tests carry that mark.
        ASSERT_EQ(d1->ID, QStringLiteral("_D1"));
    }

    QString Chemin(const char* nom) const { return QDir(dossiers.program()).filePath(QString::fromLatin1(nom)); }
    void Bibliotheque(const char* nom, const ListeTypesT& types) { ASSERT_TRUE(EcrireFichierTVT(Chemin(nom), types)); }

    // The component is returned so a test can check, after the refresh, which type object it still
    // points to.
    std::shared_ptr<Composant> Utiliser(const std::shared_ptr<TypeCompo>& t, ListeComposantsT& ou)
    {
        auto c = std::make_shared<Composant>();
        c->typec = t;
        ou.push_back(c);
        return c;
    }

    // Every holder that can reference a type goes in: document components, undo, clipboard, the
    // pending move (by pointer), and the current type and component; anglais picks which name pair
    // the kept-type lines use.
    BilanRafraichissement Lancer(bool anglais = true)
    {
        UtilisateursTypes u { doc.ListeComposants, undo, pressePapier, &deplacement, typeCourant, compoCourant };
        return RafraichirBibliotheques(catalogue, u, anglais);
    }

    // This is the expected report line for one kept type: the first message, then the category, a
    // space, the ID and the second message; callers add the "\r\n".
    QString Garde(const char* categ, const char* id) const
    {
        return LNG_GetMsg("Tavrin", "ActuTVT_Err1") + QString::fromLatin1(categ) + " " + QString::fromLatin1(id)
               + LNG_GetMsg("Tavrin", "ActuTVT_Err2");
    }

    TempFolders dossiers;
    CatalogueTypes catalogue;
    Document doc;
    ListeComposantsT undo, pressePapier, deplacement;
    std::shared_ptr<TypeCompo> typeCourant;
    std::shared_ptr<Composant> compoCourant;
    std::shared_ptr<TypeCompo> d1, q1;
};

// With the file unchanged, no type is kept or dropped, and the report names the program-folder
// library by file name only.
TEST_F(Rafraichir, SansChangementChaqueTypeGardeSonIdentite)
{
    const auto integre = catalogue.ListeTypesCompo[0];
    const BilanRafraichissement b = Lancer();
    EXPECT_EQ(catalogue.ListeTypesCompo, (ListeTypesT { integre, d1, q1 }));
    EXPECT_EQ(b.Message, LNG_GetMsg("Tavrin", "ActuTVT") + "lib.tvt\r\n");
    EXPECT_TRUE(b.TypesGardes.empty());
    EXPECT_EQ(b.TypesAbandonnes, 0);
}

// The new definition has 5 pads, a solid, a leg and is stretchable; all of it must land in the
// existing d1 object, which the component still references.
TEST_F(Rafraichir, UnTypeChangeEstMisAJourSurPlace)
{
    auto c = Utiliser(d1, doc.ListeComposants);
    auto nouveau = Type("D1", "Diodes", "D1en", "DiodesEn", 5);
    nouveau->Etirable = true;
    nouveau->AddSolide(1, 2, 3, 4, 5, 6, 90, 2, 0xFF);
    nouveau->AddPatte(10, 20, 30, 1);
    Bibliotheque("lib.tvt", { nouveau, TypeQ1() });
    Lancer();
    EXPECT_EQ(c->typec, d1);
    EXPECT_EQ(catalogue.ListeTypesCompo[1], d1);
    EXPECT_EQ(d1->Liste_Pastille.size(), 5u);
    EXPECT_EQ(d1->Liste_Solide, nouveau->Liste_Solide);
    EXPECT_EQ(d1->Liste_Patte, nouveau->Liste_Patte);
    EXPECT_TRUE(d1->Etirable);
}

// The French pair changed but the English pair matched, so d1 takes the new French names, its ID
// again marked with "_".
TEST_F(Rafraichir, NomsFrancaisChangesRetrouvesParLesNomsAnglais)
{
    Bibliotheque("lib.tvt", { Type("Diode1", "Redresseurs", "D1en", "DiodesEn"), TypeQ1() });
    Lancer();
    EXPECT_EQ(catalogue.ListeTypesCompo[1], d1);
    EXPECT_EQ(d1->ID, QStringLiteral("_Diode1"));
    EXPECT_EQ(d1->Categ, QStringLiteral("Redresseurs"));
}

// Matched by the French pair: d1 keeps its old English names ("_D1en", "DiodesEn") instead of
// taking "Other"/"Else".
TEST_F(Rafraichir, NomsAnglaisChangesRetrouvesParLesNomsFrancaisEtGardes)
{
    Bibliotheque("lib.tvt", { Type("D1", "Diodes", "Other", "Else"), TypeQ1() });
    Lancer();
    EXPECT_EQ(catalogue.ListeTypesCompo[1], d1);
    EXPECT_EQ(d1->ID_Alias, QStringLiteral("_D1en"));
    EXPECT_EQ(d1->Categ_Alias, QStringLiteral("DiodesEn"));
}

// An unmatched type is appended after the existing ones as a new object.
TEST_F(Rafraichir, UnTypeNouveauArriveCommeNouvelObjet)
{
    Bibliotheque("lib.tvt", { TypeD1(), TypeQ1(),
                              Type("L1", "Selfs", "L1en", "Coils") });
    Lancer();
    ASSERT_EQ(catalogue.ListeTypesCompo.size(), 4u);
    EXPECT_EQ(catalogue.ListeTypesCompo[3]->ID, QStringLiteral("_L1"));
}

class TypeDisparuUtilise : public Rafraichir, public ::testing::WithParamInterface<bool> {};

// Q1 vanished from the file but the document uses it: it stays loaded, is listed in TypesGardes
// and is reported under the English or French pair; note the ID carries "_" while the category
// does not.
TEST_P(TypeDisparuUtilise, ResteChargeEtEstSignale)
{
    const bool anglais = GetParam();
    auto c = Utiliser(q1, doc.ListeComposants);
    Utiliser(q1, pressePapier);
    Bibliotheque("lib.tvt", { TypeD1() });
    const BilanRafraichissement b = Lancer(anglais);
    EXPECT_EQ(catalogue.ListeTypesCompo.back(), q1);
    EXPECT_EQ(b.TypesGardes, ListeTypesT { q1 });
    EXPECT_EQ(c->typec, q1);
    // Used by the document: the clipboard keeps its entry too.
    EXPECT_EQ(pressePapier.size(), 1u);
    EXPECT_EQ(b.Message, LNG_GetMsg("Tavrin", "ActuTVT") + "lib.tvt\r\n"
                             + (anglais ? Garde("TransistorsEn", "_Q1en") : Garde("Transistors", "_Q1")) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Langues, TypeDisparuUtilise, ::testing::Bool());

// Q1 is held only by the clipboard and undo, so it is dropped; the clipboard loses only the Q1
// entry (the D1 one stays), and undo, whose only entry was Q1, ends empty.
TEST_F(Rafraichir, TypeDisparuDuPressePapierSeulementEstAbandonneAvecSesEntrees)
{
    Utiliser(q1, pressePapier);
    Utiliser(d1, pressePapier);
    Utiliser(q1, undo);
    Bibliotheque("lib.tvt", { TypeD1() });
    const BilanRafraichissement b = Lancer();
    EXPECT_EQ(catalogue.ListeTypesCompo.size(), 2u);
    EXPECT_EQ(b.TypesAbandonnes, 1);
    ASSERT_EQ(pressePapier.size(), 1u);
    EXPECT_EQ(pressePapier[0]->typec, d1);
    EXPECT_TRUE(undo.empty());
}

// A type being placed is kept, yet its clipboard entries still go because the document does not
// use it.
TEST_F(Rafraichir, TypeDisparuEnCoursDePlacementResteCharge)
{
    Utiliser(q1, pressePapier);
    typeCourant = q1;
    Bibliotheque("lib.tvt", { TypeD1() });
    const BilanRafraichissement b = Lancer();
    EXPECT_EQ(b.TypesGardes, ListeTypesT { q1 });
    // Not used by the document: its clipboard entries go all the same.
    EXPECT_TRUE(pressePapier.empty());

    // The second run still finds Q1 missing from the file; this time only the picked component
    // holds it.
    typeCourant = nullptr;
    compoCourant = std::make_shared<Composant>();
    compoCourant->typec = q1;
    EXPECT_EQ(Lancer().TypesGardes, ListeTypesT { q1 });
}

TEST_F(Rafraichir, TypeDisparuDUnDeplacementEnCoursResteCharge)
{
    Utiliser(q1, deplacement);
    Bibliotheque("lib.tvt", { TypeD1() });
    EXPECT_EQ(Lancer().TypesGardes, ListeTypesT { q1 });
}

// Pads are numbered from 1: with Q1 cut to two pads, mark 3 is lost and the rest keep their order,
// so {3, 1, 2} becomes {1, 2} and {2, 3} becomes {2}.
TEST_F(Rafraichir, UnTypeQuiPerdDesPastillesPerdLeursMarquesDePlanDeMasse)
{
    auto c = Utiliser(q1, doc.ListeComposants);
    c->ListeNumPastEstPlanMasseCU1 = { 3, 1, 2 };
    c->ListeNumPastEstPlanMasseCU2 = { 2, 3 };
    Bibliotheque("lib.tvt", { TypeD1(), TypeQ1(2) });
    Lancer();
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, (std::vector<int16_t> { 1, 2 }));
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU2, (std::vector<int16_t> { 2 }));
}

// A component out of the document comes back into it (the drop of a pending move or of
// the picked component, an undo, a paste): it loses the marks of the lost pads too.
enum class Detenteur { Deplacement, Undo, PressePapier, Courant };

class MarquesHorsDuDocument : public Rafraichir, public ::testing::WithParamInterface<Detenteur> {};

TEST_P(MarquesHorsDuDocument, PerdentAussiLesPastillesDisparues)
{
    std::shared_ptr<Composant> c;
    switch (GetParam()) {
    case Detenteur::Deplacement: c = Utiliser(q1, deplacement); break;
    case Detenteur::Undo: c = Utiliser(q1, undo); break;
    case Detenteur::PressePapier: c = Utiliser(q1, pressePapier); break;
    // The list is only a scratch home for Utiliser; once it goes out of scope, compoCourant is the
    // only holder.
    case Detenteur::Courant:
        ListeComposantsT aucun;
        c = compoCourant = Utiliser(q1, aucun);
        break;
    }
    c->ListeNumPastEstPlanMasseCU1 = { 3, 1 };
    c->ListeNumPastEstPlanMasseCU2 = { 3 };
    Bibliotheque("lib.tvt", { TypeD1(), TypeQ1(2) });
    Lancer();
    EXPECT_EQ(c->ListeNumPastEstPlanMasseCU1, (std::vector<int16_t> { 1 }));
    EXPECT_TRUE(c->ListeNumPastEstPlanMasseCU2.empty());
}

INSTANTIATE_TEST_SUITE_P(Detenteurs, MarquesHorsDuDocument,
                         ::testing::Values(Detenteur::Deplacement, Detenteur::Undo, Detenteur::PressePapier,
                                           Detenteur::Courant));

// The listed lib.tvt and the program folder's own lib.tvt are both read: the first read updates d1
// and q1 in place, and the second adds fresh copies at indices 3 and 4; the missing partie.tvt is
// skipped but stays listed, and a listed file is reported by full path.
TEST_F(Rafraichir, UneBibliothequeListeeEtDuDossierEstLueDeuxFois)
{
    catalogue.Liste_TVT.push_back(NomFichierTVT { Chemin("lib.tvt") });
    catalogue.Liste_TVT.push_back(NomFichierTVT { Chemin("partie.tvt") }); // gone: skipped
    const BilanRafraichissement b = Lancer();
    ASSERT_EQ(catalogue.ListeTypesCompo.size(), 5u);
    EXPECT_EQ(catalogue.ListeTypesCompo[1], d1);
    EXPECT_EQ(catalogue.ListeTypesCompo[2], q1);
    EXPECT_NE(catalogue.ListeTypesCompo[3], d1);
    EXPECT_EQ(catalogue.ListeTypesCompo[3]->ID, QStringLiteral("_D1"));
    EXPECT_EQ(b.BibliothequesLues, (QStringList { Chemin("lib.tvt"), Chemin("lib.tvt") }));
    EXPECT_EQ(catalogue.Liste_TVT.size(), 2u);
    EXPECT_EQ(b.Message, LNG_GetMsg("Tavrin", "ActuTVT") + "lib.tvt\r\n" + Chemin("lib.tvt") + "\r\n");
}

// With no library at all, the used D1 is kept and the unused Q1 dropped, leaving the built-in type
// first.
TEST_F(Rafraichir, SansAucuneBibliothequeLesTypesSontAbandonnesOuGardes)
{
    QFile::remove(Chemin("lib.tvt"));
    Utiliser(d1, doc.ListeComposants);
    const auto integre = catalogue.ListeTypesCompo[0];
    const BilanRafraichissement b = Lancer();
    EXPECT_EQ(catalogue.ListeTypesCompo, (ListeTypesT { integre, d1 }));
    EXPECT_EQ(b.TypesAbandonnes, 1);
    EXPECT_TRUE(b.BibliothequesLues.isEmpty());
}

// The header carries a version the reader refuses; its check shows exactly one message box, no
// type comes in, the used Q1 stays, the unused D1 goes, and the report still names the file.
TEST_F(Rafraichir, UneBibliothequeRefuseeNApporteRienMaisEstNommee)
{
    platform::writeBinaryFile(Chemin("lib.tvt"), "\"TAVRIN\",\"TVT\",99\r\n0\r\n");
    Utiliser(q1, doc.ListeComposants);
    BoitesMessages boites;
    boites.Attendre(); // the header check's message
    const BilanRafraichissement b = Lancer();
    EXPECT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(catalogue.ListeTypesCompo.size(), 2u);
    EXPECT_EQ(b.TypesGardes, ListeTypesT { q1 });
    EXPECT_TRUE(b.Message.startsWith(LNG_GetMsg("Tavrin", "ActuTVT") + "lib.tvt\r\n"));
}

TEST_F(Rafraichir, UneBibliothequeEndommageeDonneSonRapport)
{
    // The second type is cut short: the first comes back, the report names the file.
    QByteArray octets = OctetsFichierTVT(Chemin("lib.tvt"), { TypeD1(),
                                                              TypeQ1() });
    // Cutting 20 bytes leaves D1 whole and truncates Q1, so D1 updates in place and Q1, unused, is
    // dropped.
    octets.chop(20);
    platform::writeBinaryFile(Chemin("lib.tvt"), octets);
    const BilanRafraichissement b = Lancer();
    EXPECT_EQ(catalogue.ListeTypesCompo[1], d1);
    EXPECT_EQ(b.TypesAbandonnes, 1);
    EXPECT_TRUE(b.Message.contains(Chemin("lib.tvt")));
}

// Types match when both French fields or both English fields are equal; one field from each pair
// is not enough.
TEST(TypesCorrespondent, ParLaPaireAnglaiseOuLaPaireFrancaise)
{
    const auto a = Type("A", "Ca", "Ae", "Cae");
    EXPECT_TRUE(TypesCorrespondent(*a, *Type("A", "Ca", "x", "y")));
    EXPECT_TRUE(TypesCorrespondent(*a, *Type("x", "y", "Ae", "Cae")));
    EXPECT_FALSE(TypesCorrespondent(*a, *Type("A", "y", "Ae", "y")));
    // Comparison is case-sensitive: "a" against "A" and "ae" against "Ae" break both pairs.
    EXPECT_FALSE(TypesCorrespondent(*a, *Type("a", "Ca", "ae", "Cae")));
}

} // namespace
