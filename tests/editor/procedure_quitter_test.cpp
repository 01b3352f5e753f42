// The quit procedure's order and its two refusals, on a stand-in window.
#include "editor/quitter.h"

#include "language/lng_module.h"
#include "platform/files.h"
#include "platform/form.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::Form;
using platform::ScriptedAnswers;

// Each window hook that ProcedureQuitter calls appends its own name to etapes, so a test can
// compare the exact call order and see where a refusal stopped the procedure.
class FenetreQuitterFactice : public FenetreQuitter {
public:
    void LaisserPasserMessages() override { etapes << QStringLiteral("messages"); }
    // The method is const but logs a step, which is why etapes is mutable; it hands back the
    // fixture's settings so the written file can be compared with them.
    ParametresLND ParametresCourants() const override
    {
        etapes << QStringLiteral("parametres");
        return parametres;
    }
    const Document& DocumentOuvert() const override { return doc; }
    bool Modifie() const override { return modifie; }
    // Checks the two files at the moment of the call and stores the results, so a test can later
    // prove what the earlier steps had already done to the disk.
    bool EditeurTypesRefuse() override
    {
        // By then the donation page is gone and the settings are on disk.
        etapes << QStringLiteral("editeur");
        donPresentAuRefus = platform::fileExists(CheminPageDon());
        parametresPresentsAuRefus = platform::fileExists(CheminParametresEcriture());
        return editeurRefuse;
    }
    void LibererTout() override { etapes << QStringLiteral("liberer"); }

    // Mutable only so that the const ParametresCourants can record its step.
    mutable QStringList etapes;
    ParametresLND parametres;
    Document doc;
    bool modifie = false;
    bool editeurRefuse = false;
    // These start as the opposite of what a normal quit should produce, so the first test can only
    // pass if the editor hook actually ran and checked the disk.
    bool donPresentAuRefus = true;
    bool parametresPresentsAuRefus = false;
};

class ProcedureQuitterTest : public ::testing::Test {
protected:
    // Loads the English language file so that LNG_GetMsg returns the real captions. It then writes
    // a donation page, which the test expects to be deleted.
    void SetUp() override
    {
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG")));
        platform::writeBinaryFile(CheminPageDon(), "<html></html>");
        // Sets a zoom index and one colour, so the written settings carry values the read-back
        // comparison must reproduce.
        f.parametres.IndexZoom = 2;
        f.parametres.Couleurs[44] = 0x123456;
    }
    // A copper text makes the document non-empty; together with modifie = true, this is the case
    // in which the quit question is asked.
    void AvecUnTexte() { f.doc.ListeTextesCuivre.push_back(std::make_shared<TexteCuivre>()); }

    TempFolders dossiers;
    FenetreQuitterFactice f;
};

// An empty, unmodified document asks nothing, so the ScriptedAnswers has nothing queued and all
// four steps run.
TEST_F(ProcedureQuitterTest, OrdreDesEtapesEtParametresEcrits)
{
    ScriptedAnswers r;
    EXPECT_TRUE(ProcedureQuitter(f));
    EXPECT_EQ(f.etapes, (QStringList { "messages", "parametres", "editeur", "liberer" }));
    EXPECT_FALSE(f.donPresentAuRefus);
    EXPECT_TRUE(f.parametresPresentsAuRefus);
    EXPECT_FALSE(platform::fileExists(CheminPageDon()));

    // Checks the raw bytes: CRLF line endings, a final line break and the header line. Then a full
    // parse must give back the same settings.
    const QByteArray octets = readBytes(CheminParametresEcriture());
    EXPECT_EQ(octets.count("\r\n"), 67);
    EXPECT_TRUE(octets.endsWith("\r\n"));
    EXPECT_TRUE(octets.startsWith("\"TAVRIN\",\"LND\",4\r\n"));
    const LectureLND l = LireParametresLND(CheminParametresEcriture());
    ASSERT_EQ(l.Etat, EtatLectureLND::Lu);
    EXPECT_EQ(l.Parametres, f.parametres);
}

// Cancelling the question returns false before liberer runs. The donation page is already deleted
// and the settings already written by that time.
TEST_F(ProcedureQuitterTest, NonGardeLeProgrammeMaisParametresEtPageSontDejaTraites)
{
    AvecUnTexte(); // one copper text is work to be asked about
    f.modifie = true;
    ScriptedAnswers r;
    // The answer first checks that the form is the Mess box with the quit title, then clicks
    // Annuler.
    r.push([](Form& q) {
        EXPECT_EQ(q.Name(), QStringLiteral("Mess"));
        EXPECT_EQ(q.Caption(), LNG_GetMsg("Tavrin", "QuitterTitre"));
        q.Click(QStringLiteral("Annuler"));
    });
    EXPECT_FALSE(ProcedureQuitter(f));
    EXPECT_FALSE(f.etapes.contains(QStringLiteral("liberer")));
    EXPECT_FALSE(platform::fileExists(CheminPageDon()));
    EXPECT_EQ(LireParametresLND(CheminParametresEcriture()).Parametres, f.parametres);

    // Asking again repeats every step.
    f.etapes.clear();
    // A second attempt, answered OK, runs the same four steps. A refusal therefore leaves nothing
    // behind that shortens the next quit.
    r.push([](Form& q) { q.Click(QStringLiteral("OK")); });
    EXPECT_TRUE(ProcedureQuitter(f));
    EXPECT_EQ(f.etapes, (QStringList { "messages", "parametres", "editeur", "liberer" }));
}

// The document would normally trigger the question, but an empty ScriptedAnswers makes any form
// fail. The editor's refusal must therefore stop the procedure before the question.
TEST_F(ProcedureQuitterTest, LEditeurDeTypesQuiRefuseArreteAvantLaQuestion)
{
    AvecUnTexte();
    f.modifie = true;
    f.editeurRefuse = true;
    ScriptedAnswers r; // no question
    EXPECT_FALSE(ProcedureQuitter(f));
    EXPECT_EQ(f.etapes, (QStringList { "messages", "parametres", "editeur" }));
    // The settings are written even though the quit is refused later.
    EXPECT_TRUE(platform::fileExists(CheminParametresEcriture()));
}

// Settings that cannot be written are told, with the file and the system's reason, before
// anything else is asked; the quit then goes on. Where the settings folder itself cannot be
// made, the reason told is the one that stopped the folder, with the folder.
enum class ParametresBloques { DossierALaPlace, DossierDesReglagesImpossible };

class ParametresImpossibles : public ProcedureQuitterTest, public ::testing::WithParamInterface<ParametresBloques> {};

TEST_P(ParametresImpossibles, SontDitsAvecLaRaisonSansEmpecherDeQuitter)
{
    // The ReglagesSansDossier object is built only in the second case and lives to the end of the
    // test; its dossier() and raison() supply the expected wording.
    std::optional<ReglagesSansDossier> sansDossier;
    QStringList attendus;
    if (GetParam() == ParametresBloques::DossierALaPlace) {
        // A folder in the place of the settings file.
        ASSERT_TRUE(QDir().mkpath(CheminParametresEcriture()));
        attendus << CheminParametresEcriture() << QStringLiteral("A folder of that name exists");
    } else {
        sansDossier.emplace();
        attendus << LNG_GetMsg("ModuleTavrin", "EE_Dossier").arg(sansDossier->dossier(), sansDossier->raison());
    }
    AvecUnTexte();
    f.modifie = true;
    ScriptedAnswers r;
    QString message;
    // Two forms are queued in order. The first is the settings error, whose text is kept and which
    // is closed with Enter; the second is the quit question, answered OK.
    r.push([&](Form& q) {
        EXPECT_EQ(q.Caption(), LNG_GetMsg("Tavrin", "ParametresErrTitre"));
        message = q.Ctl<QPlainTextEdit>("Message")->toPlainText();
        q.PressEnter();
    });
    r.push([](Form& q) {
        EXPECT_EQ(q.Caption(), LNG_GetMsg("Tavrin", "QuitterTitre"));
        q.Click(QStringLiteral("OK"));
    });
    EXPECT_TRUE(ProcedureQuitter(f));
    // Exactly two forms are shown, and the quit still reaches liberer, so the write error does not
    // block quitting.
    EXPECT_EQ(r.shown().size(), 2);
    EXPECT_TRUE(message.startsWith(LNG_GetMsg("Tavrin", "ParametresErr"))) << message.toStdString();
    for (const QString& a : attendus)
        EXPECT_TRUE(message.contains(a)) << message.toStdString();
    EXPECT_TRUE(f.etapes.contains(QStringLiteral("liberer")));
}

// The third argument turns each enum value into a readable test-name suffix.
INSTANTIATE_TEST_SUITE_P(Cas, ParametresImpossibles,
                         ::testing::Values(ParametresBloques::DossierALaPlace, ParametresBloques::DossierDesReglagesImpossible),
                         [](const ::testing::TestParamInfo<ParametresBloques>& i) {
                             return std::string(i.param == ParametresBloques::DossierALaPlace ? "UnDossierALaPlaceDuFichier"
                                                                                               : "LeDossierDesReglagesNePeutEtreCree");
                         });

// vide means no component in the document, modifie is the modified flag, and demande is whether
// the question is expected.
struct CasQuitter {
    bool vide;
    bool modifie;
    bool demande;
};

class QuestionQuitter : public ProcedureQuitterTest, public ::testing::WithParamInterface<CasQuitter> {};

// Checks QuestionAvantDeQuitter directly, then confirms that ProcedureQuitter shows exactly that
// many forms. Of the four rows, only the non-empty modified document asks.
TEST_P(QuestionQuitter, SeulUnTravailModifieEstDemande)
{
    if (!GetParam().vide)
        f.doc.ListeComposants.push_back(std::make_shared<Composant>());
    f.modifie = GetParam().modifie;
    EXPECT_EQ(QuestionAvantDeQuitter(f.doc, f.modifie), GetParam().demande);
    ScriptedAnswers r;
    if (GetParam().demande)
        r.push([](Form& q) { q.Click(QStringLiteral("OK")); });
    EXPECT_TRUE(ProcedureQuitter(f));
    EXPECT_EQ(r.shown().size(), GetParam().demande ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cas, QuestionQuitter,
                         ::testing::Values(CasQuitter { true, false, false }, CasQuitter { true, true, false },
                                           CasQuitter { false, false, false }, CasQuitter { false, true, true }));

// The component-type editor is asked only when it is loaded and visible.
class EditeurDeTypes : public ::testing::Test {
protected:
    // Clears the registered callback after each test, so no lambda that captures a destroyed local
    // stays registered.
    void TearDown() override { DefinirFermerTypeCompoEdit(nullptr); }
};

// The callback would refuse if called; false therefore shows it is not called when no
// TypeCompoEdit form is loaded.
TEST_F(EditeurDeTypes, SansEditeurRienNeRefuse)
{
    DefinirFermerTypeCompoEdit([](Form&) { return true; });
    EXPECT_FALSE(EditeurTypesRefuse());
}

TEST_F(EditeurDeTypes, SeulVisibleIlEstDemande)
{
    Form editeur(QStringLiteral("TypeCompoEdit"));
    editeur.Load();
    int demandes = 0;
    // The callback checks that it receives the loaded form and counts its calls. Returning true
    // means the editor refuses to close.
    DefinirFermerTypeCompoEdit([&](Form& f) {
        EXPECT_EQ(&f, &editeur);
        ++demandes;
        return true;
    });
    EXPECT_FALSE(EditeurTypesRefuse()); // loaded but hidden
    EXPECT_EQ(demandes, 0);
    editeur.Show();
    EXPECT_TRUE(EditeurTypesRefuse());
    EXPECT_EQ(demandes, 1);
    // A callback that returns false lets the editor close, so nothing refuses.
    DefinirFermerTypeCompoEdit([](Form&) { return false; });
    EXPECT_FALSE(EditeurTypesRefuse());
    // With nothing registered the editor never refuses.
    DefinirFermerTypeCompoEdit(nullptr);
    EXPECT_FALSE(EditeurTypesRefuse());
    // Unloads the form so it does not stay loaded for later tests.
    editeur.Unload();
}

} // namespace
