// The File menu's document commands on a stand-in window, with the message box and the
// file dialog answered by script.
#include "editor/commandes_document.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/select_file.h"
#include "model/defauts_dip.h"
#include "model/document_tvd.h"
#include "platform/files.h"
#include "platform/form.h"
#include "tests/support/clic_fichier.h"
#include "tests/support/reponses_fichier.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using platform::Form;
using platform::ScriptedAnswers;

// The main window's services, recorded.
class FenetreFactice : public FenetreDocument {
public:
    // FenetreFactice hands the commands its own doc member, so every test inspects the same
    // document the commands changed.
    Document& DocumentOuvert() override { return doc; }
    bool Modifie() const override { return modifie; }
    // The recorded flag and the document's own Modifie are kept equal, so a test can read
    // f.modifie to learn whether a save cleared it or a failure left it set.
    void DefinirModifie(bool m) override
    {
        modifie = m;
        doc.Modifie = m;
    }
    // caption starts as "avant", so a test sees at once whether a command left the title alone.
    void DefinirCaption(const QString& c) override { caption = c; }
    // resets, dessins and infos count the calls, so a test can require exactly one undo reset, one
    // redraw or one project-info window after a command, or none after a refusal.
    void ResetUndo() override { ++resets; }
    void Dess() override { ++dessins; }
    bool DateAuto() const override { return dateAuto; }
    // Each constant text comes back as "texte" followed by its number, which is why the caption
    // after New reads "Tavrin - texte1 - texte2".
    QString ConstStr(int16_t n) const override { return QStringLiteral("texte%1").arg(n); }
    // The file is read through Lecture_TVD into doc; only a successful read clears the modified
    // flag and resets undo, so a refused file leaves resets at zero.
    bool LireDocument(const QString& Fichier) override
    {
        const bool lu = ::Lecture_TVD(doc, catalogue, Fichier);
        if (lu) {
            DefinirModifie(false);
            ResetUndo();
        }
        return lu;
    }
    void MontrerInfoProjet() override { ++infos; }
    // A fixed day, so the date an automatic-date save puts into the document can be compared with
    // one constant string.
    QDate Aujourdhui() const override { return jour; }

    Document doc;
    CatalogueTypes catalogue;
    bool modifie = false;
    bool dateAuto = false;
    QDate jour { 2024, 3, 5 };
    QString caption = QStringLiteral("avant");
    int resets = 0, dessins = 0, infos = 0;
};

// A track of two nodes; SetUp puts one in the document, so the document is not empty, and a list
// size of one after a command shows that the document was kept.
std::shared_ptr<Piste> UnePiste()
{
    auto p = std::make_shared<Piste>();
    p->AddNoeud(100, 100);
    p->AddNoeud(300, 100);
    return p;
}

// A copper text with a one-letter value; it makes a document of copper texts only and tells
// versions apart, as a version 1 file brings none back.
std::shared_ptr<TexteCuivre> UnTexte()
{
    auto t = std::make_shared<TexteCuivre>();
    t->Valeur = QStringLiteral("T");
    return t;
}

// The answer for a plain message box: it checks that the form shown is the one named "Mess", then
// clicks the named button.
ScriptedAnswers::Answer Repondre(const char* bouton)
{
    return [bouton](Form& f) {
        EXPECT_EQ(f.Name(), QStringLiteral("Mess"));
        f.Click(QString::fromLatin1(bouton));
    };
}

// A question of the message box with its title, answered.
ScriptedAnswers::Answer Question(const char* cleTitre, const char* bouton)
{
    // Like Repondre, but the caption must also match the title looked up under the "Tavrin"
    // section of the loaded language file.
    return [=](Form& f) {
        EXPECT_EQ(f.Name(), QStringLiteral("Mess"));
        EXPECT_EQ(f.Caption(), LNG_GetMsg(QStringLiteral("Tavrin"), QString::fromLatin1(cleTitre)));
        f.Click(QString::fromLatin1(bouton));
    };
}

class Commandes : public ::testing::Test {
protected:
    // The English language file is copied into the temporary program folder and loaded first, so
    // every LNG_GetMsg the tests compare against returns real texts. The document then gets an old
    // project date and one track.
    void SetUp() override
    {
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG")));
        Select_File::DefinirVariante(VarianteSelectFile::Tavrin());
        dossier = dossiers.program();
        f.doc.InfosProjet.Datee = QStringLiteral("01/01/2000");
        f.doc.ListePistes.push_back(UnePiste());
    }
    // All files the tests write or pick live in the temporary program folder.
    QString Chemin(const char* nom) const { return QDir(dossier).filePath(QString::fromLatin1(nom)); }

    TempFolders dossiers;
    QString dossier;
    FenetreFactice f;
};

// ---- Saving --------------------------------------------------------------------------

TEST_F(Commandes, SauveDocumentEcritLaVersionCouranteEtPrendLeChemin)
{
    f.modifie = true;
    // The expected bytes are taken before the save, so any change the save made to the document
    // before writing would show as a difference.
    const QByteArray attendu = OctetsDocumentTVD(f.doc, 3);
    ASSERT_TRUE(SauveDocument(f, Chemin("a.tvd")));
    EXPECT_EQ(readBytes(Chemin("a.tvd")), attendu);
    EXPECT_EQ(f.doc.NomFichierTVD, Chemin("a.tvd"));
    EXPECT_FALSE(f.modifie);
    EXPECT_EQ(f.caption, "Tavrin - " + Chemin("a.tvd"));
    // Without the automatic date the project date stays.
    EXPECT_EQ(f.doc.InfosProjet.Datee, QStringLiteral("01/01/2000"));
}

TEST_F(Commandes, DateAutomatiqueArriveAuFichierALEnregistrementSuivant)
{
    // With the automatic date on, the save writes the file first and only then puts the new day
    // into the document; the following Save uses the path the first save set.
    f.modifie = true;
    f.dateAuto = true;
    ASSERT_TRUE(SauveDocument(f, Chemin("a.tvd")));
    // The file holds the old date, the document the new one.
    EXPECT_TRUE(readBytes(Chemin("a.tvd")).contains("01/01/2000"));
    EXPECT_EQ(f.doc.InfosProjet.Datee, QStringLiteral("05/03/2024"));
    ASSERT_TRUE(CommandeEnregistrer(f));
    EXPECT_TRUE(readBytes(Chemin("a.tvd")).contains("05/03/2024"));
}

TEST_F(Commandes, EnregistrerUnDocumentNonModifieReecritSansToucherLaDate)
{
    f.dateAuto = true;
    f.doc.NomFichierTVD = Chemin("a.tvd");
    // The old content is a short marker, so a rewrite is seen even though the document was not
    // modified.
    platform::writeBinaryFile(Chemin("a.tvd"), "ancien");
    ScriptedAnswers r; // nothing may be asked
    ASSERT_TRUE(CommandeEnregistrer(f));
    EXPECT_EQ(readBytes(Chemin("a.tvd")), OctetsDocumentTVD(f.doc, 3));
    EXPECT_EQ(f.doc.InfosProjet.Datee, QStringLiteral("01/01/2000"));
    EXPECT_EQ(f.caption, "Tavrin - " + Chemin("a.tvd"));
}

TEST_F(Commandes, EnregistrerSansCheminPasseParEnregistrerSous)
{
    // With no path yet, Save opens the file dialog; cancelling it returns false and keeps the
    // modified flag and caption.
    f.modifie = true;
    ScriptedAnswers r;
    r.push(AnnulerFichier());
    EXPECT_FALSE(CommandeEnregistrer(f));
    EXPECT_TRUE(f.modifie);
    EXPECT_EQ(f.caption, QStringLiteral("avant"));

    // A name without an extension gets ".tvd", as the path and the file on disk show.
    r.push(RepondreFichier(dossier, QStringLiteral("b")));
    ASSERT_TRUE(CommandeEnregistrer(f));
    EXPECT_EQ(f.doc.NomFichierTVD, Chemin("b.tvd"));
    EXPECT_TRUE(platform::fileExists(Chemin("b.tvd")));
}

TEST_F(Commandes, EnregistrerQuandLeFichierADisparuPrevientPuisDemandeUnNom)
{
    // A path whose file no longer exists: a message titled with FichierEnregistrerTitre comes
    // first, then the file dialog, and nothing is written under the old name.
    f.modifie = true;
    f.doc.NomFichierTVD = Chemin("parti.tvd");
    ScriptedAnswers r;
    r.push(Question("FichierEnregistrerTitre", "OK"));
    r.push(RepondreFichier(dossier, QStringLiteral("nouveau.tvd")));
    ASSERT_TRUE(CommandeEnregistrer(f));
    EXPECT_EQ(r.shown(), (QStringList { "Mess", "Select_File" }));
    EXPECT_FALSE(platform::fileExists(Chemin("parti.tvd")));
    EXPECT_EQ(f.doc.NomFichierTVD, Chemin("nouveau.tvd"));
}

TEST_F(Commandes, EnregistrementQuiEchoueEstSignaleEtLaisseLeDocumentModifie)
{
    f.modifie = true;
    f.dateAuto = true;
    f.doc.NomFichierTVD = Chemin("a.tvd");
    // A folder where a file stands: nothing can be written there.
    platform::writeBinaryFile(Chemin("plein"), "x");
    ScriptedAnswers r;
    r.push(Repondre("OK")); // the writer's report
    // A failed write is reported by one message and leaves the path, flag, caption and date as
    // they were, even with the automatic date on, so the date only changes after a successful
    // write.
    EXPECT_FALSE(SauveDocument(f, Chemin("plein") + QStringLiteral("/c.tvd")));
    EXPECT_EQ(r.shown(), QStringList { "Mess" });
    EXPECT_TRUE(f.modifie);
    EXPECT_EQ(f.doc.NomFichierTVD, Chemin("a.tvd"));
    EXPECT_EQ(f.caption, QStringLiteral("avant"));
    EXPECT_EQ(f.doc.InfosProjet.Datee, QStringLiteral("01/01/2000"));
}

// tape is what the user types in the file dialog; enregistre is the file name that must appear on
// disk.
struct CasNom {
    const char* tape;
    const char* enregistre;
};

class EnregistrerSous : public Commandes, public ::testing::WithParamInterface<CasNom> {};

TEST_P(EnregistrerSous, AjouteLExtensionQuandElleManque)
{
    ScriptedAnswers r;
    r.push(RepondreFichier(dossier, QString::fromLatin1(GetParam().tape)));
    ASSERT_TRUE(CommandeEnregistrerSous(f));
    EXPECT_EQ(f.doc.NomFichierTVD, Chemin(GetParam().enregistre));
    EXPECT_TRUE(platform::fileExists(Chemin(GetParam().enregistre)));
    // Exactly one .tvd file in the folder, so nothing was also written under another name.
    EXPECT_EQ(platform::listFiles(dossier, QStringLiteral("*.tvd")).size(), 1);
}

// An extension is only added when the name does not already end in ".tvd", whatever its case:
// "carte.txt" becomes "carte.txt.tvd", "CARTE.TVD" stays.
INSTANTIATE_TEST_SUITE_P(Noms, EnregistrerSous,
                         ::testing::Values(CasNom { "carte", "carte.tvd" }, CasNom { "carte.tvd", "carte.tvd" },
                                           CasNom { "CARTE.TVD", "CARTE.TVD" },
                                           CasNom { "carte.txt", "carte.txt.tvd" }));

class EnregistrerAncien : public Commandes, public ::testing::WithParamInterface<int16_t> {};

// Saving in an older version writes a copy only: the document keeps its path, modified flag,
// caption and date, even with the automatic date on; a cancelled dialog returns false.
TEST_P(EnregistrerAncien, EcritLaVersionSansRienChangerDAutre)
{
    const int16_t version = GetParam();
    f.modifie = true;
    f.dateAuto = true;
    f.doc.NomFichierTVD = Chemin("a.tvd");
    f.doc.ListeTextesCuivre.push_back(UnTexte());
    ScriptedAnswers r;
    r.push(RepondreFichier(dossier, QStringLiteral("vieux")));
    ASSERT_TRUE(CommandeEnregistrerAncien(f, version));
    EXPECT_EQ(readBytes(Chemin("vieux.tvd")), OctetsDocumentTVD(f.doc, version));
    EXPECT_EQ(f.doc.NomFichierTVD, Chemin("a.tvd"));
    EXPECT_TRUE(f.modifie);
    EXPECT_EQ(f.caption, QStringLiteral("avant"));
    EXPECT_EQ(f.doc.InfosProjet.Datee, QStringLiteral("01/01/2000"));

    r.push(AnnulerFichier());
    EXPECT_FALSE(CommandeEnregistrerAncien(f, version));
}

INSTANTIATE_TEST_SUITE_P(Versions, EnregistrerAncien, ::testing::Values(int16_t(1), int16_t(2)));

// Every save asks before replacing the file it finally writes, also when ".tvd" is added to a
// name the dialog asked nothing about (it holds another period); No leaves everything as it
// was. Yes answers each question.
enum class Sauvegarde { Sous, Ancien2, Ancien1 };

// tape is typed in the dialog, presents are written with the content "ancien" before the save,
// ecrit is the file the save must write.
struct CasRemplacement {
    const char* tape;
    std::vector<const char*> presents; // files already in the folder
    const char* ecrit;
    std::vector<const char*> questions; // the files asked about, in order, with Yes to each
};

// gtest prints the parameters of a failing case with these.
void PrintTo(const CasRemplacement& c, std::ostream* os) { *os << '"' << c.tape << "\" -> " << c.ecrit; }
void PrintTo(Sauvegarde s, std::ostream* os)
{
    *os << (s == Sauvegarde::Sous ? "Save As" : s == Sauvegarde::Ancien2 ? "Save in version 2" : "Save in version 1");
}

class Remplacement : public Commandes,
                     public ::testing::WithParamInterface<std::tuple<Sauvegarde, CasRemplacement, bool>> {};

TEST_P(Remplacement, DemandeAvantDeRemplacerLeFichierEcrit)
{
    // oui is true when every replacement question is answered Yes, false when the first is
    // answered No.
    const auto& [sauvegarde, cas, oui] = GetParam();
    f.modifie = true;
    f.doc.NomFichierTVD = Chemin("ouvert.tvd");
    for (const char* p : cas.presents)
        ASSERT_TRUE(platform::writeBinaryFile(Chemin(p), "ancien"));
    ScriptedAnswers r;
    r.push(RepondreFichier(dossier, QString::fromUtf8(cas.tape)));
    QStringList nommes; // the path each question names
    QStringList demandes;
    for (const char* q : cas.questions)
        demandes << Chemin(q);
    // A No ends the save, so only the first question of the list is expected then.
    if (!oui)
        demandes = demandes.mid(0, 1); // No to the first question ends the save
    for (int i = 0; i < demandes.size(); ++i)
        r.push([&nommes, oui = oui](Form& m) {
            ASSERT_EQ(m.Name(), QStringLiteral("Mess"));
            EXPECT_EQ(m.Caption(), LNG_GetMsg(QStringLiteral("ModuleTavrin"), QStringLiteral("SFichierEcraserTitre")));
            // The third line of the message holds the path asked about; value(2) gives an empty
            // string when the message is shorter, so a wrong message fails the comparison instead
            // of crashing.
            nommes << m.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText().split(QLatin1Char('\n')).value(2);
            m.Click(QLatin1String(oui ? "OK" : "Annuler"));
        });
    // Save As writes version 3, the two older commands versions 2 and 1.
    const int16_t version = sauvegarde == Sauvegarde::Sous ? 3 : sauvegarde == Sauvegarde::Ancien2 ? 2 : 1;
    const QByteArray attendu = OctetsDocumentTVD(f.doc, version);
    const bool ecrit = sauvegarde == Sauvegarde::Sous ? CommandeEnregistrerSous(f)
                                                      : CommandeEnregistrerAncien(f, version);
    // Every scripted answer was used, so no question the case expects was skipped.
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(ecrit, oui);
    EXPECT_EQ(nommes, demandes);
    if (oui) {
        EXPECT_EQ(readBytes(Chemin(cas.ecrit)), attendu);
        // Save As takes the written path as the document's; the older-version saves keep
        // "ouvert.tvd".
        EXPECT_EQ(f.doc.NomFichierTVD, Chemin(sauvegarde == Sauvegarde::Sous ? cas.ecrit : "ouvert.tvd"));
        for (const char* p : cas.presents) {
            // Files asked about but not written stay as they were: with "carte.txt" and
            // "carte.txt.tvd" both present, only the second is replaced.
            if (Chemin(p) != Chemin(cas.ecrit)) {
                EXPECT_EQ(readBytes(Chemin(p)), QByteArray("ancien")) << p;
            }
        }
    } else {
        for (const char* p : cas.presents)
            EXPECT_EQ(readBytes(Chemin(p)), QByteArray("ancien")) << p;
        EXPECT_EQ(f.doc.NomFichierTVD, Chemin("ouvert.tvd"));
        EXPECT_TRUE(f.modifie);
        EXPECT_EQ(f.caption, QStringLiteral("avant"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Noms, Remplacement,
    ::testing::Combine(::testing::Values(Sauvegarde::Sous, Sauvegarde::Ancien2, Sauvegarde::Ancien1),
                       ::testing::Values(
                           // Another period: the dialog adds nothing and asks about no file.
                           CasRemplacement { "ampli_v1.2", { "ampli_v1.2.tvd" }, "ampli_v1.2.tvd", { "ampli_v1.2.tvd" } },
                           CasRemplacement { "carte.txt", { "carte.txt.tvd" }, "carte.txt.tvd", { "carte.txt.tvd" } },
                           CasRemplacement { "carte.", { "carte..tvd" }, "carte..tvd", { "carte..tvd" } },
                           // The name typed is a file too: asked about both.
                           CasRemplacement { "carte.txt", { "carte.txt", "carte.txt.tvd" }, "carte.txt.tvd",
                                            { "carte.txt", "carte.txt.tvd" } },
                           // No other period: the dialog adds ".tvd" and asks once.
                           CasRemplacement { "carte", { "carte.tvd" }, "carte.tvd", { "carte.tvd" } },
                           CasRemplacement { "carte.tvd", { "carte.tvd" }, "carte.tvd", { "carte.tvd" } },
                           CasRemplacement { "CARTE.TVD", { "CARTE.TVD" }, "CARTE.TVD", { "CARTE.TVD" } }),
                       ::testing::Bool()));

// ---- New -----------------------------------------------------------------------------

TEST_F(Commandes, NouveauRepartDesDefautsEtGardeLaTailleDeLaCarte)
{
    // A defaults file with one author is written first. New must empty the document, take those
    // project infos, reset the folder data, drop the path, mark the document modified, reset undo,
    // redraw and show the project infos once, but keep the board size and margins.
    InfosProjet defauts;
    defauts.Auteur = QStringLiteral("Moi");
    ASSERT_TRUE(EcrireDefautDIP(defauts));
    f.doc.ListeTextesCuivre.push_back(UnTexte());
    f.doc.NotesCircuit = QStringLiteral("notes");
    f.doc.NomFichierTVD = Chemin("a.tvd");
    f.doc.TailleX = 1234;
    f.doc.MargeX1 = 111;
    f.doc.DonneesDossier.Chk1_Projet = 7;
    ScriptedAnswers r; // not modified: nothing asked

    ASSERT_TRUE(CommandeNouveau(f));
    EXPECT_TRUE(f.doc.EstVide());
    EXPECT_TRUE(f.doc.NotesCircuit.isEmpty());
    EXPECT_EQ(f.doc.InfosProjet, defauts);
    Html_Data reset;
    reset.Reset();
    EXPECT_EQ(f.doc.DonneesDossier, reset);
    EXPECT_TRUE(f.doc.NomFichierTVD.isEmpty());
    EXPECT_TRUE(f.modifie);
    EXPECT_EQ(f.caption, QStringLiteral("Tavrin - texte1 - texte2"));
    EXPECT_EQ(f.resets, 1);
    EXPECT_EQ(f.dessins, 1);
    EXPECT_EQ(f.infos, 1);
    EXPECT_EQ(f.doc.TailleX, 1234);
    EXPECT_EQ(f.doc.MargeX1, 111);
}

// SetUp writes no defaults file, so New keeps the project texts already in the document.
TEST_F(Commandes, NouveauSansFichierDeDefautsGardeLesTextes)
{
    f.doc.InfosProjet.Auteur = QStringLiteral("Ancien");
    ASSERT_TRUE(CommandeNouveau(f));
    EXPECT_EQ(f.doc.InfosProjet.Auteur, QStringLiteral("Ancien"));
}

// When New and Open ask before replacing the open document.
struct CasQuestion {
    const char* contenu; // "" empty, "C" copper texts only, "P" a track
    bool modifie;
    // demande tells whether a question must come before the document is replaced.
    bool demande;
};

class QuestionAvantDeRemplacer : public Commandes, public ::testing::WithParamInterface<CasQuestion> {
protected:
    // The track added in SetUp is removed first, so the letters alone decide what the document
    // holds.
    void Preparer()
    {
        f.doc.ListePistes.clear();
        const QString c = QString::fromLatin1(GetParam().contenu);
        if (c.contains(QLatin1Char('C')))
            f.doc.ListeTextesCuivre.push_back(UnTexte());
        if (c.contains(QLatin1Char('P')))
            f.doc.ListePistes.push_back(UnePiste());
        f.modifie = GetParam().modifie;
    }
};

TEST_P(QuestionAvantDeRemplacer, NouveauNonGardeLeDocument)
{
    Preparer();
    const size_t textes = f.doc.ListeTextesCuivre.size();
    ScriptedAnswers r;
    if (GetParam().demande)
        r.push(Question("FichierNouveauTitre", "Annuler"));
    // The question is answered No, so New returns true exactly when no question was asked.
    EXPECT_EQ(CommandeNouveau(f), !GetParam().demande);
    EXPECT_EQ(r.pending(), 0);
    if (GetParam().demande) {
        EXPECT_EQ(f.doc.ListeTextesCuivre.size(), textes);
        EXPECT_EQ(f.resets, 0);
        EXPECT_EQ(f.infos, 0);
    }
}

TEST_P(QuestionAvantDeRemplacer, NouveauOuiContinue)
{
    Preparer();
    ScriptedAnswers r;
    if (GetParam().demande)
        r.push(Question("FichierNouveauTitre", "OK"));
    EXPECT_TRUE(CommandeNouveau(f));
    EXPECT_EQ(r.pending(), 0);
    EXPECT_TRUE(f.doc.EstVide());
}

TEST_P(QuestionAvantDeRemplacer, OuvrirNonGardeLeDocument)
{
    // Open either asks and gets No, or asks nothing and has its file dialog cancelled; both return
    // false with exactly one form shown.
    Preparer();
    ScriptedAnswers r;
    if (GetParam().demande)
        r.push(Question("FichierOuvrirTitre", "Annuler"));
    else
        r.push(AnnulerFichier());
    EXPECT_FALSE(CommandeOuvrir(f));
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(r.shown(), QStringList { GetParam().demande ? "Mess" : "Select_File" });
}

// A question comes only when the document is modified and holds a track or a copper text.
INSTANTIATE_TEST_SUITE_P(Cas, QuestionAvantDeRemplacer,
                         ::testing::Values(CasQuestion { "", false, false }, CasQuestion { "", true, false },
                                           CasQuestion { "P", false, false }, CasQuestion { "P", true, true },
                                           // Copper texts alone are work too, for Open as for New.
                                           CasQuestion { "C", false, false }, CasQuestion { "C", true, true },
                                           CasQuestion { "CP", true, true }));

// ---- Open ----------------------------------------------------------------------------

TEST_F(Commandes, OuvrirRemplaceLeDocumentEtVideLAnnulation)
{
    // The document to open differs from the open one: no track, one copper text, its own notes.
    Document autre;
    autre.ListeTextesCuivre.push_back(UnTexte());
    autre.NotesCircuit = QStringLiteral("lu");
    ASSERT_TRUE(Sauve(autre, Chemin("autre.tvd"), 3));
    f.modifie = true;
    ScriptedAnswers r;
    r.push(Question("FichierOuvrirTitre", "OK"));
    r.push(RepondreFichier(dossier, QStringLiteral("autre.tvd")));
    // After the Yes to the question and the file picked, the read document replaces the open one,
    // undo is reset once and the caption names the new file.
    ASSERT_TRUE(CommandeOuvrir(f));
    EXPECT_EQ(f.doc.NotesCircuit, QStringLiteral("lu"));
    EXPECT_TRUE(f.doc.ListePistes.empty());
    EXPECT_EQ(f.doc.ListeTextesCuivre.size(), 1u);
    EXPECT_EQ(f.doc.NomFichierTVD, Chemin("autre.tvd"));
    EXPECT_FALSE(f.modifie);
    EXPECT_EQ(f.resets, 1);
    EXPECT_EQ(f.caption, "Tavrin - " + Chemin("autre.tvd"));
}

// File > Open of a board picked in the list, then Save As: the dialog proposes that board,
// and saving onto it asks first.
TEST_F(Commandes, EnregistrerSousProposeLeDocumentOuvert)
{
    // Two boards are saved so the list has a choice; the first dialog picks one by clicking it in
    // the list.
    ASSERT_TRUE(Sauve(f.doc, Chemin("ampli.tvd"), 3));
    ASSERT_TRUE(Sauve(f.doc, Chemin("autre.tvd"), 3));
    ScriptedAnswers r;
    r.push([&](Form& fenetre) {
        auto& s = static_cast<Select_File&>(fenetre);
        ASSERT_TRUE(s.Dossier->SetPath(dossier));
        CliquerFichier(s, QStringLiteral("ampli.tvd"));
        fenetre.Click(QStringLiteral("OK"));
    });
    ASSERT_TRUE(CommandeOuvrir(f));
    QString propose;
    // The Save As dialog's proposed name is read from its name field and accepted; since that file
    // exists, the replacement question follows.
    r.push([&](Form& fenetre) {
        propose = static_cast<Select_File&>(fenetre).Nom->text();
        fenetre.Click(QStringLiteral("OK"));
    });
    r.push(Repondre("OK")); // replace it: Yes
    f.modifie = true;
    ASSERT_TRUE(CommandeEnregistrerSous(f));
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(propose, QStringLiteral("ampli.tvd"));
    EXPECT_EQ(f.doc.NomFichierTVD, Chemin("ampli.tvd"));
    EXPECT_FALSE(f.modifie);
}

TEST_F(Commandes, OuvrirUnFichierRefuseGardeLeDocument)
{
    // A header naming another program is refused: one message, and the document keeps its track,
    // its undo and its caption.
    platform::writeBinaryFile(Chemin("faux.tvd"), "\"AUTRE\",\"TVD\",3\r\n");
    ScriptedAnswers r;
    r.push(RepondreFichier(dossier, QStringLiteral("faux.tvd")));
    r.push(Repondre("OK")); // the header check's message
    EXPECT_FALSE(CommandeOuvrir(f));
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(f.doc.ListePistes.size(), 1u);
    EXPECT_EQ(f.resets, 0);
    EXPECT_EQ(f.caption, QStringLiteral("avant"));
}

// A header by its version: 1 to 3 open; the next version is newer than this program; no
// version below 1 was ever written, so such a header is damaged. A refused header is told
// with the file's name and leaves the open document, its name and its undo as they were.
struct CasVersionOuverte {
    const char* nom;
    int16_t version;
    // The message is built from the stem followed by "1" and "2".
    const char* refus; // the message's two keys' stem ("VF_Corrompu", "VF_TropRecent"), or nullptr
};

class OuvrirEntete : public Commandes, public ::testing::WithParamInterface<CasVersionOuverte> {};

TEST_P(OuvrirEntete, AccepteOuRefuseAvecLeNomDuFichier)
{
    const CasVersionOuverte& c = GetParam();
    Document autre;
    autre.ListeTextesCuivre.push_back(UnTexte());
    autre.InfosProjet.Projet = QStringLiteral("lu");
    const QString chemin = Chemin("entete.tvd");
    // Versions outside 1..3 cannot be written, so such a file is saved as version 3 and only its
    // header is changed: for -1 the first line becomes the header with version -1.
    ASSERT_TRUE(Sauve(autre, chemin, c.version >= 1 && c.version <= 3 ? c.version : 3));
    QByteArray octets = readBytes(chemin);
    // indexOf('\r') is the length of the first line, which is replaced whole.
    octets.replace(0, octets.indexOf('\r'), "\"TAVRIN\",\"TVD\"," + QByteArray::number(c.version));
    platform::writeBinaryFile(chemin, octets);
    f.doc.NomFichierTVD = Chemin("ouvert.tvd");

    QString texte;
    ScriptedAnswers r;
    r.push(RepondreFichier(dossier, QStringLiteral("entete.tvd")));
    if (c.refus)
        r.push([&texte](Form& m) {
            ASSERT_EQ(m.Name(), QStringLiteral("Mess"));
            texte = m.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            m.Click(QStringLiteral("OK"));
        });
    EXPECT_EQ(CommandeOuvrir(f), c.refus == nullptr);
    EXPECT_EQ(r.pending(), 0);
    if (c.refus) {
        const QString cle = QString::fromLatin1(c.refus);
        // The expected message: the first key's text, "TVD", the second key's text, then the
        // refused file's name; carriage returns are removed before it is compared with the box's
        // text.
        const QString attendu = LNG_GetMsg(QStringLiteral("ModuleTavrin"), cle + QLatin1Char('1')) + QStringLiteral("TVD")
                                + LNG_GetMsg(QStringLiteral("ModuleTavrin"), cle + QLatin1Char('2')) + FichierRefuse(chemin);
        EXPECT_EQ(texte, QString(attendu).remove(QLatin1Char('\r')));
        EXPECT_TRUE(texte.endsWith(chemin));
        EXPECT_EQ(f.doc.ListePistes.size(), 1u);
        // The open document had no copper texts and one track, so both lists show it was kept.
        EXPECT_TRUE(f.doc.ListeTextesCuivre.empty());
        EXPECT_EQ(f.doc.NomFichierTVD, Chemin("ouvert.tvd"));
        EXPECT_EQ(f.resets, 0);
        EXPECT_EQ(f.caption, QStringLiteral("avant"));
    } else {
        EXPECT_EQ(f.doc.InfosProjet.Projet, QStringLiteral("lu"));
        EXPECT_TRUE(f.doc.ListePistes.empty());
        // Copper texts arrived with version 2.
        EXPECT_EQ(f.doc.ListeTextesCuivre.size(), c.version >= 2 ? 1u : 0u);
        // An accepted file gives its path to the document and resets undo once.
        EXPECT_EQ(f.doc.NomFichierTVD, chemin);
        EXPECT_EQ(f.resets, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OuvrirEntete,
                         ::testing::Values(CasVersionOuverte {"MoinsUn", -1, "VF_Corrompu"},
                                           CasVersionOuverte {"Zero", 0, "VF_Corrompu"},
                                           CasVersionOuverte {"MoinsDeux", -2, "VF_Corrompu"},
                                           CasVersionOuverte {"Un", 1, nullptr}, CasVersionOuverte {"Deux", 2, nullptr},
                                           CasVersionOuverte {"Trois", 3, nullptr},
                                           CasVersionOuverte {"Quatre", 4, "VF_TropRecent"}),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
