// The bill of materials: its lines and widths, the six sorts, the shared-reference check, the
// line edit through PropsNom marking the document modified, and the saved file byte for byte.
#include "output/nomenclature.h"

#include "language/lng_module.h"
#include "language/select_file.h"
#include "language/zone_travail.h"
#include "output/props_nom.h"
#include "platform/codec.h"
#include "tests/output/hote_essai.h"
#include "tests/output/plaque_essai.h"
#include "tests/support/reponses_fichier.h"
#include "tests/support/clavier_essai.h"
#include "tests/support/references_par_paires.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <random>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// Builds a component type whose French category and ID differ from its English aliases; components
// made from one call share the same type object, as the resistors and capacitors of Liste do.
std::shared_ptr<TypeCompo> Type(const char* categ, const char* id, const char* categEn, const char* idEn)
{
    auto t = std::make_shared<TypeCompo>();
    t->Categ = QString::fromUtf8(categ);
    t->ID = QString::fromUtf8(id);
    t->Categ_Alias = QString::fromUtf8(categEn);
    t->ID_Alias = QString::fromUtf8(idEn);
    return t;
}

// Five components on faces 1, 3, 2, 4 and 1: the two C2 share a reference, and R1 and r1 differ
// only by case, so a reference check marks the two C2 and leaves R1 and r1 unmarked.
ListeComposantsT Liste()
{
    auto r = Type("Résistances", "R1/4W", "Resistors", "R1/4W");
    auto c = Type("Condensateurs", "C", "Capacitors", "Cap");
    return {Composant1(0, 0, 1, "R1", "10k", r), Composant1(0, 0, 3, "C2", "100n", c),
            Composant1(0, 0, 2, "r1", "1k", r), Composant1(0, 0, 4, "C2", "22p", c),
            Composant1(0, 0, 1, "R10", "4k7", r)};
}

// "Référence" is 9 characters, longer than any reference in Liste (R10 is 3), so the header sets
// the width of that column.
const EntetesNomenclature kEntetes {"Catégorie", "Type", "Référence", "Valeur", "Face"};

TEST(NomenclatureLignes, ColonnesAligneesSurLeTexteLePlusLong)
{
    ListeComposantsT l = Liste();
    // With five components the number column needs one digit, and the French names are used, so
    // "Condensateurs" sets the category width.
    const LargeursNomenclature w = CalculerLargeurs(l, kEntetes, false);
    EXPECT_EQ(w.Num, 1);
    EXPECT_EQ(w.Categ, 13); // "Condensateurs"
    EXPECT_EQ(w.Type, 5);   // "R1/4W"
    EXPECT_EQ(w.Ref, 9);    // the header
    // The expected lines show the faces as "1", "1 CMS" and "2 CMS" for faces 1, 3 and 4.
    const auto libelles = LibellesFaces("CMS");
    EXPECT_EQ(FormaterLigne(1, *l[0], w, false, libelles),
              QStringLiteral("[ ]  1  Résistances    R1/4W  R1         10k     1"));
    // A marked component starts with "[X]" instead of "[ ]".
    l[1]->Marked = true;
    EXPECT_EQ(FormaterLigne(2, *l[1], w, false, libelles),
              QStringLiteral("[X]  2  Condensateurs  C      C2         100n    1 CMS"));
    // The eight leading spaces stand above the mark and number columns of the rows.
    EXPECT_EQ(LigneEntete(w, kEntetes), QStringLiteral("        Catégorie      Type   Référence  Valeur  Face"));
    // The English names, and widths that follow them.
    const LargeursNomenclature en = CalculerLargeurs(l, kEntetes, true);
    // "Capacitors" is 10 characters, so the category column narrows from 13 to 10 when the English
    // names are used.
    EXPECT_EQ(en.Categ, 10); // "Capacitors"
    EXPECT_EQ(FormaterLigne(4, *l[3], en, true, libelles),
              QStringLiteral("[ ]  4  Capacitors  Cap    C2         22p     2 CMS"));
}

// Three components with distinct keys for the sort tested: the rows they get.
struct CasTri {
    // The sort chosen, as the window's sort menu numbers them.
    int index;
    // Each key serves as the category, ID, reference and value of its component, so whichever
    // field the sort reads, the keys set the order.
    std::array<const char*, 3> cles;
    std::array<int16_t, 3> faces;
    // The NumListe each component must carry after the sort, in the components' own order: with
    // keys R2, R10, R1 ordinal order is R1, R10, R2, so the rows are 3, 2, 1.
    std::array<int16_t, 3> lignes;
};
class Tris : public ::testing::TestWithParam<CasTri> {};

TEST_P(Tris, OrdreOrdinalDesCles)
{
    const CasTri& c = GetParam();
    ListeComposantsT l;
    for (int i = 0; i < 3; ++i) {
        const char* k = c.cles[size_t(i)];
        // The English aliases are all "x" so they cannot decide any order.
        auto t = Type(k, k, "x", "x");
        l.push_back(Composant1(0, 0, c.faces[size_t(i)], QString::fromUtf8(k), QString::fromUtf8(k), t));
    }
    TrierNomenclature(l, c.index, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(l[size_t(i)]->NumListe, c.lignes[size_t(i)]) << "component " << i + 1;
}

// Case 1 gives B, a, b because capitals have lower codes; case 5 orders by face, so faces 4, 1, 3
// get rows 3, 1, 2.
INSTANTIATE_TEST_SUITE_P(
    SixOrdres, Tris,
    ::testing::Values(CasTri {0, {"b", "a", "c"}, {1, 1, 1}, {1, 2, 3}},     // history
                      CasTri {1, {"b", "B", "a"}, {1, 1, 1}, {3, 1, 2}},     // capitals first
                      CasTri {2, {"R2", "R10", "R1"}, {1, 1, 1}, {3, 2, 1}}, // R10 before R2
                      CasTri {3, {"R10", "R2", "C1"}, {1, 1, 1}, {2, 3, 1}},
                      CasTri {4, {"é", "z", "a"}, {1, 1, 1}, {3, 2, 1}},     // by code: z before é
                      CasTri {5, {"x", "y", "z"}, {4, 1, 3}, {3, 1, 2}}));   // faces 1, 3, 4

struct CasVerif {
    // References given to the components, and below the mark each must have after the check.
    std::vector<const char*> refs;
    std::vector<bool> marques;
};
class Verifications : public ::testing::TestWithParam<CasVerif> {};

TEST_P(Verifications, ToutLeGroupeEstMarque)
{
    ListeComposantsT l;
    for (const char* r : GetParam().refs)
        l.push_back(Composant1(0, 0, 1, QString::fromUtf8(r), QString(), TypeDeuxPastilles()));
    // The first mark starts as the opposite of the expected one, so a check that only adds marks,
    // or only keeps them, fails.
    l[0]->Marked = !GetParam().marques[0]; // marks left from before are reset
    VerifierReferences(l);
    for (size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i]->Marked, GetParam().marques[i]) << i;
}

// R1 and r1 differ by case and stay unmarked; two empty references count as shared; in A, B, A, C
// only the two A are marked.
INSTANTIATE_TEST_SUITE_P(Groupes, Verifications,
                         ::testing::Values(CasVerif {{"R1", "r1"}, {false, false}},
                                           CasVerif {{"R1", "R1"}, {true, true}},
                                           CasVerif {{"C2", "C2", "C2"}, {true, true, true}},
                                           CasVerif {{"", ""}, {true, true}},
                                           CasVerif {{"A", "B", "A", "C"}, {true, false, true, false}}));

// Random lists checked against the pairwise comparison; the fixed seed makes every run draw the
// same lists.
TEST(NomenclatureVerification, MemesMarquesQueLaComparaisonParPaires)
{
    std::mt19937 alea(11);
    // A null string beside an empty one, a trailing space, a lone accent and case pairs, so
    // near-equal references are mixed into the draws.
    const QStringList refs {QString(), QStringLiteral(""), QStringLiteral("R1"), QStringLiteral("r1"),
                            QStringLiteral("R1 "), QStringLiteral("é"), QStringLiteral("e"), QStringLiteral("C10")};
    for (const int n : {1, 2, 5, 40, 300}) {
        for (int essai = 0; essai < 20; ++essai) {
            ListeComposantsT l, reference;
            // The range widens by 0, 50 or 100 values: with essai % 3 == 2 it is 0..107, and any
            // draw from 8 up becomes a distinct "U8" to "U107", so duplicates grow rarer.
            std::uniform_int_distribution<int> choix(0, int(refs.size()) - 1 + (essai % 3) * 50);
            for (int i = 0; i < n; ++i) {
                const int k = choix(alea);
                const QString ref = k < refs.size() ? refs[k] : QStringLiteral("U%1").arg(k);
                l.push_back(Composant1(0, 0, 1, ref, QString(), TypeDeuxPastilles()));
                reference.push_back(Composant1(0, 0, 1, ref, QString(), TypeDeuxPastilles()));
                // Both lists start with the same alternating marks, so both checks must overwrite
                // earlier marks the same way.
                l.back()->Marked = reference.back()->Marked = (i % 2) != 0;
            }
            VerifierReferences(l);
            essai::VerifierReferencesParPaires(reference);
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(l[size_t(i)]->Marked, reference[size_t(i)]->Marked) << "n " << n << " component " << i;
        }
    }
}

// Rows are 16-bit: the largest list sorts, and a longer one (only reachable outside the
// editor, which refuses it) keeps the history order instead of numbering through wrapped
// positions.
TEST(NomenclatureTri, LaPlusGrandeListeSeTrieEtUneDePlusGardeLHistorique)
{
    const auto type = TypeDeuxPastilles();
    // 32767 is the largest row a 16-bit number holds; 32768 is one past it.
    for (const int n : {32767, 32768}) {
        ListeComposantsT l;
        // Component i gets reference n - i padded to five digits, so the first component has the
        // largest reference and the last has "R00001".
        for (int i = 0; i < n; ++i)
            l.push_back(Composant1(0, 0, 1, QStringLiteral("R%1").arg(n - i, 5, 10, QLatin1Char('0')), QString(), type));
        // Equal keys come out in no set order, so the largest list is sorted by reference only.
        for (const int index : n <= 32767 ? std::vector<int> {0, 3} : std::vector<int> {0, 1, 2, 3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "n " << n << " index " << index);
            TrierNomenclature(l, index, false);
            const std::vector<int> lignes = PositionsParLigne(l);
            ASSERT_EQ(lignes.size(), size_t(n));
            // Sorting by reference reverses the list: with n = 32767, row 1 holds "R00001", the
            // last component, position 32767.
            const bool parReference = n <= 32767 && index == 3;
            for (int r = 0; r < n; ++r)
                ASSERT_EQ(lignes[size_t(r)], parReference ? n - r : r + 1) << "row " << r + 1;
        }
    }
}

// ---- The window ----

class NomenclatureFenetre : public ::testing::Test {
protected:
    void SetUp() override
    {
        // French captions, a work area large enough for the window, and Liste as the document's
        // components.
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinFR.LNG")));
        EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
        h.doc.ListeComposants = Liste();
    }
    void Cliquer(Nomenclature& n, int ligne)
    {
        // Selecting a row and then sending the mouse-up is what a click on the list does; row 0 is
        // the header.
        n.ListeNom->setCurrentRow(ligne);
        n.ListeNom_MouseUp();
    }
    HoteEssai h;
    TempFolders dossiers;
};

// The answer for one PropsNom dialog: it checks that the form shown is PropsNom, fills the
// reference and value, and presses the named button.
ScriptedAnswers::Answer Ligne(const char* ref, const char* valeur, const char* bouton)
{
    return [=](Form& f) {
        ASSERT_EQ(f.Name(), QStringLiteral("PropsNom"));
        auto& p = static_cast<PropsNom&>(f);
        p.TxtRef->setText(QString::fromUtf8(ref));
        p.TxtValeur->setText(QString::fromUtf8(valeur));
        f.Click(QString::fromLatin1(bouton));
    };
}

TEST_F(NomenclatureFenetre, ModifierUneLigneMarqueLeDocumentModifie)
{
    Nomenclature n(h);
    // Answers are used in the order forms are shown: first the list window itself, then each
    // PropsNom opened by a click.
    ScriptedAnswers a;
    a.push([&](Form&) {
        EXPECT_EQ(n.ListeNom->count(), 6);
        const int largeur = int(n.ListeNom->item(0)->text().size());
        Cliquer(n, 0); // the header: nothing happens
        // Row 1 is component 1 (history order): a reference longer than any widens the column.
        Cliquer(n, 1);
        EXPECT_EQ(h.doc.ListeComposants[0]->Ref, QStringLiteral("R1_TRES_LONGUE"));
        // "R1_TRES_LONGUE" is 14 characters against the header's 9, so every line grows by 5.
        EXPECT_EQ(n.ListeNom->item(0)->text().size(), largeur + 5);
        EXPECT_EQ(h.modifications, 1);
        // Cancel changes nothing.
        Cliquer(n, 2);
        EXPECT_EQ(h.doc.ListeComposants[1]->Ref, QStringLiteral("C2"));
        EXPECT_EQ(h.modifications, 1);
        // OK and check: the two C2 are no longer shared, the two R10 are.
        Cliquer(n, 4);
        EXPECT_TRUE(h.doc.ListeComposants[3]->Marked);
        EXPECT_TRUE(n.ListeNom->item(5)->text().startsWith(QStringLiteral("[X]  5")));
        EXPECT_FALSE(h.doc.ListeComposants[1]->Marked);
        n.Menu_FichierFermer_Click();
    });
    a.push(Ligne("R1_TRES_LONGUE", "10k", "BoutonOK"));
    a.push([](Form& f) { f.Click(QStringLiteral("BoutonAnnuler")); });
    a.push(Ligne("R10", "22p", "BoutonOKVerif"));
    n.show1(true);
    EXPECT_EQ(a.shown(), (QStringList {"Nomenclature", "PropsNom", "PropsNom", "PropsNom"}));
    // Two OK answers count one change each; Cancel counts none.
    EXPECT_EQ(h.modifications, 2);
}

TEST_F(NomenclatureFenetre, OuvertureAvecVerificationEtTriParReference)
{
    Nomenclature n(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        // Opened with the check: both C2 are marked, R1 and r1 are not.
        EXPECT_TRUE(n.ListeNom->item(2)->text().startsWith(QStringLiteral("[X]  2")));
        EXPECT_TRUE(n.ListeNom->item(1)->text().startsWith(QStringLiteral("[ ]  1")));
        // Sort 3 is by reference: C2 (2), C2 (4), R1 (1), R10 (5), r1 (3), so rows 3 to 5 show
        // numbers 1, 5 and 3.
        n.Menu_TriChoix_Click(3);
        EXPECT_TRUE(n.Menu_TriChoix[3]->isChecked());
        EXPECT_FALSE(n.Menu_TriChoix[0]->isChecked());
        // C2, C2, R1, R10, r1: the number column keeps each component's position.
        EXPECT_TRUE(n.ListeNom->item(3)->text().startsWith(QStringLiteral("[ ]  1")));
        EXPECT_TRUE(n.ListeNom->item(4)->text().startsWith(QStringLiteral("[ ]  5")));
        EXPECT_TRUE(n.ListeNom->item(5)->text().startsWith(QStringLiteral("[ ]  3")));
        n.Menu_FichierFermer_Click();
    });
    n.show1(true);
    // The next opening is in history order without marks.
    a.push([&](Form&) {
        EXPECT_TRUE(n.Menu_TriChoix[0]->isChecked());
        EXPECT_TRUE(n.ListeNom->item(2)->text().startsWith(QStringLiteral("[ ]  2")));
        n.Menu_FichierFermer_Click();
    });
    n.show1(false);
}

TEST_F(NomenclatureFenetre, EnregistreLeFichierDansLOrdreDeLaListe)
{
    Nomenclature n(h);
    const QString nom = QStringLiteral("nomenclature");
    ScriptedAnswers a;
    a.push([&](Form&) {
        // The file is written in the order of sort 4 and must match the fixture byte for byte.
        n.Menu_TriChoix_Click(4); // by value
        n.Menu_FichierEnregistrer_Click();
        n.Menu_FichierFermer_Click();
    });
    // Answers the file dialog with the settings folder and a name; the ".txt" extension is added
    // to it, as the path below shows.
    a.push(RepondreFichier(dossiers.settings(), nom));
    n.show1(false);
    const QString chemin = QDir(dossiers.settings()).filePath(nom + QStringLiteral(".txt"));
    const QByteArray ecrit = readBytes(chemin);
    EXPECT_EQ(ecrit, readBytes(fixturePath("output/nomenclature_valeur.txt")));
    // A copy is left in the test output folder for inspection, replacing any earlier one.
    QFile::remove(QDir(testOutputDir("txt")).filePath("nomenclature_valeur.txt"));
    QFile::copy(chemin, QDir(testOutputDir("txt")).filePath("nomenclature_valeur.txt"));
}

TEST_F(NomenclatureFenetre, UnCaractereQueLeFichierNePeutContenirEstNommeEtRienNEstEcrit)
{
    // A value with U+03A9, which the saved file cannot hold: the message must quote the character,
    // its code and the line, and no file may be created.
    h.doc.ListeComposants.front()->Valeur = QStringLiteral("10k\u03A9");
    Nomenclature n(h);
    const QString chemin = QDir(dossiers.settings()).filePath(QStringLiteral("liste.txt"));
    QString texte;
    ScriptedAnswers a;
    a.push([&](Form&) {
        n.Menu_FichierEnregistrer_Click();
        n.Menu_FichierFermer_Click();
    });
    a.push([&](Form& f) {
        auto& s = static_cast<Select_File&>(f);
        ASSERT_TRUE(s.Dossier->SetPath(dossiers.settings()));
        s.Nom->setText(QStringLiteral("liste.txt"));
        f.Click(QStringLiteral("OK"));
    });
    a.push([&](Form& m) {
        EXPECT_EQ(m.Caption(), LNG_GetMsg("Nomenclature", "EnregistrerErreurTitre"));
        texte = m.findChild<QPlainTextEdit*>(QStringLiteral("Message"))->toPlainText();
        m.Click(QStringLiteral("OK"));
    });
    n.show1(false);
    EXPECT_TRUE(texte.contains(QStringLiteral("\u00AB \u03A9 \u00BB (U+03A9) dans le texte"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("10k\u03A9"))) << texte.toStdString();
    EXPECT_FALSE(QFile::exists(chemin));
}

// An empty list saved under a subfolder that does not exist, so writing fails and the error
// message is shown.
TEST_F(NomenclatureFenetre, UnFichierQuiNePeutEtreEcritEstSignale)
{
    h.doc.ListeComposants.clear();
    Nomenclature n(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        EXPECT_EQ(n.ListeNom->count(), 1); // the header alone
        n.Menu_TriChoix_Click(2);           // sorting nothing is fine
        n.Menu_FichierEnregistrer_Click();
        n.Menu_FichierFermer_Click();
    });
    a.push([&](Form& f) {
        auto& s = static_cast<Select_File&>(f);
        ASSERT_TRUE(s.Dossier->SetPath(dossiers.settings()));
        s.Nom->setText(QStringLiteral("absent/liste.txt"));
        f.Click(QStringLiteral("OK"));
    });
    a.push([](Form& m) {
        EXPECT_EQ(m.Name(), QStringLiteral("Mess"));
        EXPECT_EQ(m.Caption(), LNG_GetMsg("Nomenclature", "EnregistrerErreurTitre"));
        m.Click(QStringLiteral("OK"));
    });
    n.show1(false);
    // Every scripted answer was used, so the error message did appear.
    EXPECT_EQ(a.pending(), 0);
}

TEST(PropsNomDialogue, ReponsesParLeTag)
{
    PropsNom p;
    ScriptedAnswers a;
    a.push([](Form& f) { f.PressEnter(); });
    a.push([](Form& f) { f.PressEscape(); });
    a.push([](Form& f) { f.Click(QStringLiteral("BoutonOKVerif")); });
    a.push([](Form& f) { f.PressClose(); });
    for (const char* attendu : {"OK", "", "OKVERIF", ""}) {
        // Tag is reset before each opening, so each answer must overwrite it: Enter gives "OK",
        // Escape and closing give "", the checking button "OKVERIF".
        p.Tag = QStringLiteral("x");
        p.Show(true);
        EXPECT_EQ(p.Tag, QString::fromLatin1(attendu));
    }
}

// By keyboard: Enter on a button is that button (Annuler writes nothing, the checking button
// checks); in a box Enter is Modifier's; Escape is Annuler's wherever the focus is.
struct CasPropsNom {
    const char* nom;
    const char* focus;
    Qt::Key touche;
    const char* tag;
};

class PropsNomAuClavier : public ::testing::TestWithParam<CasPropsNom> {};

TEST_P(PropsNomAuClavier, TheKeyAnswersForTheControlWithTheFocus)
{
    const CasPropsNom c = GetParam();
    PropsNom p;
    ScriptedAnswers a;
    a.push([&c](Form& f) {
        // Focus is moved with Tab to the control named by the case, then the key is sent to the
        // dialog.
        ASSERT_TRUE(TabJusqua(f.Ctl<QWidget>(QLatin1String(c.focus))));
        Touche(&f, c.touche);
    });
    p.Tag = QStringLiteral("x");
    p.Show(true);
    EXPECT_EQ(p.Tag, QLatin1String(c.tag));
}

// Key_Return is the main Enter key and Key_Enter the keypad one; both answer for Modifier in a
// box, while on a button Return presses that button.
INSTANTIATE_TEST_SUITE_P(Touches, PropsNomAuClavier,
                         ::testing::Values(CasPropsNom{"EntreeSurAnnuler", "BoutonAnnuler", Qt::Key_Return, ""},
                                           CasPropsNom{"EntreeSurVerifier", "BoutonOKVerif", Qt::Key_Return, "OKVERIF"},
                                           CasPropsNom{"EntreeSurModifier", "BoutonOK", Qt::Key_Return, "OK"},
                                           CasPropsNom{"EntreeDansLaValeur", "TxtValeur", Qt::Key_Enter, "OK"},
                                           CasPropsNom{"EchapSurVerifier", "BoutonOKVerif", Qt::Key_Escape, ""},
                                           CasPropsNom{"EchapDansLaReference", "TxtRef", Qt::Key_Escape, ""}),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
