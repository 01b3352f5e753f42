// The information-sheet print dialog: the font chosen at opening, the size box and its
// buttons, the choices kept between openings, a run on a recording printer (commands
// disabled while it prints, a refusal reported) and a sheet printed to PDF and read back.
#include "output/infos_impr.h"

#include "language/lng_module.h"
#include "language/polices.h"
#include "language/select_file.h"
#include "language/zone_travail.h"
#include "model/bibliotheque_tvt.h"
#include "output/liste_imprimantes.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "tests/output/fichier_pdf_essai.h"
#include "tests/output/hote_essai.h"
#include "tests/output/imprimante_enregistreuse.h"
#include "tests/output/lecture_pdf.h"
#include "tests/output/plaque_essai.h"
#include "tests/support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

struct CasPolice {
    QStringList polices;
    int position;
};
class PolicesInitiales : public ::testing::TestWithParam<CasPolice> {};

TEST_P(PolicesInitiales, ArialSinonLaSecondeJamaisAuDela)
{
    EXPECT_EQ(PoliceParDefaut(GetParam().polices), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Listes, PolicesInitiales,
                         ::testing::Values(CasPolice {{"A", "B", "Arial", "C"}, 2},
                                           CasPolice {{"A", "B", "C"}, 1},
                                           CasPolice {{"A", "arial", "ARIAL"}, 1}, // letter case counts
                                           CasPolice {{"Arial"}, 0},
                                           CasPolice {{"Seule"}, 0},                // not past the end
                                           CasPolice {{}, -1}));

TEST(BoutonsTaille, ToujoursEntre2Et100)
{
    struct Cas {
        QString texte;
        int moins, plus;
    };
    const Cas cas[] = {{"8", 7, 9}, {"2", 2, 3}, {"100", 99, 100}, {"8.5", 7, 9},
                       {"", 2, 2},  {"500", 100, 100}, {"-7", 2, 2}, {"9.5", 9, 11}};
    for (const Cas& c : cas) {
        EXPECT_EQ(TailleMoins(c.texte), c.moins) << c.texte.toStdString();
        EXPECT_EQ(TaillePlus(c.texte), c.plus) << c.texte.toStdString();
    }
}

class InfosImprEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
        EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
        h.doc = PlaqueEssai();
        InfosProjet& ip = h.doc.InfosProjet;
        ip.Projet = QStringLiteral("Thermostat");
        ip.Carte = QStringLiteral("Carte mere");
        ip.Auteur = QStringLiteral("Jeanne Martin");
        ip.C_Nom = QStringLiteral("Resistances a 1 pour cent");
        ip.C_Typ = QStringLiteral("Graver en double face");
        ip.C_Imp = QStringLiteral("Souder le regulateur en dernier");
        h.doc.NomFichierTVD = QStringLiteral("/home/jm/thermostat.tvd");
    }
    HoteEssai h;
};

TEST_F(InfosImprEssai, LaTailleResteEntre2Et100DansLaBoite)
{
    QTemporaryDir d;
    ImprimantesEssai imprimantes({"Atelier", "Bureau"}, "Bureau", d.path());
    InfosImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        EXPECT_EQ(f.FSize->text(), QStringLiteral("8"));
        // The list opens on the system's default printer.
        EXPECT_EQ(f.ChoixImpr->currentText(), QStringLiteral("Bureau"));
        EXPECT_EQ(f.ChoixImpr->count(), 3);
        EXPECT_GE(f.FName->currentRow(), 0);
        EXPECT_LT(f.FName->currentRow(), f.FName->count());
        // While typing the box keeps what is typed and the sample shows the size used;
        // leaving the box puts the size back within 2 to 100.
        f.FSize->setText(QString());
        EXPECT_EQ(f.FSize->text(), QString());
        EXPECT_EQ(f.AffTxt->font().pointSizeF(), 2);
        f.FSize_LostFocus();
        EXPECT_EQ(f.FSize->text(), QStringLiteral("2"));
        f.FSize->setText(QStringLiteral("150"));
        EXPECT_EQ(f.FSize->text(), QStringLiteral("150"));
        EXPECT_EQ(f.AffTxt->font().pointSizeF(), 100);
        f.FSize_LostFocus();
        EXPECT_EQ(f.FSize->text(), QStringLiteral("100"));
        f.FSPlus_Click();
        EXPECT_EQ(f.FSize->text(), QStringLiteral("100"));
        f.FSMoins_Click();
        EXPECT_EQ(f.FSize->text(), QStringLiteral("99"));
        EXPECT_EQ(f.AffTxt->font().pointSizeF(), 99);
        f.ButAnnuler_Click();
    });
    f.show1();
    EXPECT_EQ(a.shown(), QStringList {"InfosImpr"});
}

// A size from 10 to 19 is typed through its first digit: "1" is not turned into "2".
TEST_F(InfosImprEssai, DouzeSeTapeChiffreParChiffre)
{
    InfosImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.FSize->setFocus();
        f.FSize->selectAll();
        QTest::keyClicks(f.FSize, QStringLiteral("12"));
        EXPECT_EQ(f.FSize->text(), QStringLiteral("12"));
        EXPECT_EQ(f.AffTxt->font().pointSizeF(), 12);
        f.FSize_LostFocus();
        EXPECT_EQ(f.FSize->text(), QStringLiteral("12"));
        f.ButAnnuler_Click();
    });
    f.show1();
}

// The font list names "Arial" where a family of its metrics stands in, and chooses it, as
// every font list of the program does; the sample is then drawn in a sans-serif face.
TEST_F(InfosImprEssai, ArialChoisiCommeDansLesAutresListes)
{
    const QStringList attendues = PolicesProposees(platform::fontFamilies());
    InfosImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        QStringList listees;
        for (int i = 0; i < f.FName->count(); ++i)
            listees << f.FName->item(i)->text();
        EXPECT_EQ(listees, attendues);
        EXPECT_EQ(f.FName->currentRow(), PoliceParDefaut(attendues));
        if (attendues.contains(QStringLiteral("Arial"))) {
            EXPECT_EQ(f.FName->currentItem()->text(), QStringLiteral("Arial"));
            EXPECT_EQ(QFontInfo(f.AffTxt->font()).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
        }
        f.ButAnnuler_Click();
    });
    f.show1();
}

TEST_F(InfosImprEssai, RouvertLeDialogueGardeSesChoixFermeIlRepartDesDefauts)
{
    InfosImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.chk_dat->setChecked(false);
        f.Chk_Nom->setChecked(false);
        f.FSize->setText(QStringLiteral("12"));
        f.ButAnnuler_Click();
    });
    a.push([&](Form&) {
        EXPECT_FALSE(f.chk_dat->isChecked());
        EXPECT_FALSE(f.Chk_Nom->isChecked());
        EXPECT_TRUE(f.chk_proj->isChecked());
        EXPECT_EQ(f.FSize->text(), QStringLiteral("12"));
        const ChoixFeuille c = f.Choix();
        EXPECT_FALSE(c.Lignes[3]);
        EXPECT_TRUE(c.Lignes[1]);
        EXPECT_FALSE(c.Nomenclature);
        f.ButAnnuler_Click();
    });
    f.show1();
    f.show1();
    f.Unload();
    a.push([&](Form&) {
        EXPECT_TRUE(f.chk_dat->isChecked());
        EXPECT_TRUE(f.Chk_Nom->isChecked());
        EXPECT_EQ(f.FSize->text(), QStringLiteral("8"));
        f.ButAnnuler_Click();
    });
    f.show1();
}

TEST_F(InfosImprEssai, LesCommandesSontDesactiveesPendantLImpression)
{
    InfosImpr f(h);
    ImprimanteEnregistreuse imp;
    f.ImprimanteEssai = &imp;
    int lignes = 0;
    imp.aChaqueLigne = [&] {
        ++lignes;
        EXPECT_FALSE(f.ButOK->isEnabled());
        EXPECT_FALSE(f.ButAnnuler->isEnabled());
        EXPECT_FALSE(f.FSize->isEnabled());
        EXPECT_FALSE(f.Chk_Nom->isEnabled());
    };
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.FSize->setText(QStringLiteral("11"));
        f.ButOK_Click();
        EXPECT_TRUE(f.isHidden());
    });
    f.show1();
    EXPECT_GT(lignes, 10);
    EXPECT_EQ(imp.taille, 11);
    EXPECT_EQ(imp.documentsTermines, 1);
    EXPECT_TRUE(f.DernierEnvoiReussi);
    EXPECT_TRUE(f.ButOK->isEnabled());
    EXPECT_TRUE(imp.Textes().contains(QStringLiteral("Thermostat")));
    EXPECT_EQ(a.shown(), QStringList {"InfosImpr"});
}

// The libraries the sheet lists are looked for where start-up reads them: a user's own
// library of the settings folder (the program installed read-only) is printed by its path,
// after the program folder's, printed by name.
TEST_F(InfosImprEssai, LaFicheListeUneBibliothequeDuDossierDesReglages)
{
    TempFolders dossiers;
    auto type = [](const char* id) { return TypeUnePastille(id, "Perso"); };
    ASSERT_TRUE(EcrireFichierTVT(QDir(dossiers.program()).filePath(QStringLiteral("atelier.tvt")), {type("A1")}));
    const QString perso = QDir(dossiers.settings()).filePath(QStringLiteral("perso.tvt"));
    ASSERT_TRUE(EcrireFichierTVT(perso, {type("P1")}));
    // Library types are loaded marked with "_".
    h.doc.ListeComposants.push_back(Composant1(900, 400, 1, QStringLiteral("U1"), QString(), type("_A1")));
    h.doc.ListeComposants.push_back(Composant1(900, 800, 1, QStringLiteral("U2"), QString(), type("_P1")));
    InfosImpr f(h);
    ImprimanteEnregistreuse imp;
    f.ImprimanteEssai = &imp;
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.chk_tvt->setChecked(true);
        f.ButOK_Click();
    });
    f.show1();
    ASSERT_TRUE(f.DernierEnvoiReussi);
    // A long path may be wrapped over lines: the lines run on, a word cut in the middle (a
    // long temporary folder) with "~" at the end of one line and the start of the next.
    const QStringList textes = imp.Textes();
    const qsizetype titre = textes.indexOf(LNG_GetMsg("InfosImpr", "TitreTVT"));
    ASSERT_GE(titre, 0) << textes.join(u'|').toStdString();
    const QString suite = textes.mid(titre + 1).join(u'\n').remove(QStringLiteral("~\n~")).remove(u'\n');
    EXPECT_TRUE(suite.startsWith(QStringLiteral("atelier.tvt") + perso)) << textes.join(u'|').toStdString();
}

struct CasRefusFiche {
    const char* nom;
    bool demarre;  // the printer starts the document
    bool reussite; // and ends it
    const char* raison;
};
void PrintTo(const CasRefusFiche& c, std::ostream* os) { *os << c.nom; }
class RefusFiche : public InfosImprEssai, public ::testing::WithParamInterface<CasRefusFiche> {};

// A printer that refuses the sheet is told, naming it with what the print system says, and the
// dialog stays; one that cannot start gets nothing drawn.
TEST_P(RefusFiche, EstSignaleEtLeDialogueReste)
{
    const CasRefusFiche& c = GetParam();
    InfosImpr f(h);
    ImprimanteEnregistreuse imp;
    imp.demarre = c.demarre;
    imp.reussite = c.reussite;
    imp.raison = QString::fromUtf8(c.raison);
    f.ImprimanteEssai = &imp;
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.ButOK_Click();
        EXPECT_FALSE(f.DernierEnvoiReussi);
        EXPECT_TRUE(f.ButOK->isEnabled());
        EXPECT_TRUE(f.ButAnnuler->isEnabled());
        f.ButAnnuler_Click();
    });
    QString texte;
    a.push(RepondreEchec(&texte, LNG_GetMsg("InfosImpr", "ImprimerEchecTitre")));
    f.show1();
    EXPECT_EQ(a.shown(), (QStringList {"InfosImpr", "Mess"}));
    EXPECT_EQ(imp.traces.empty(), !c.demarre);
    EXPECT_EQ(imp.documentsTermines, 1);
    EXPECT_TRUE(texte.startsWith(LNG_GetMsg("InfosImpr", "ImprimerEchecMsg").arg(QStringLiteral("Essai"))))
        << texte.toStdString();
    EXPECT_EQ(texte.contains(LNG_GetMsg("TypImpr", "ImprimerSystemeDit").arg(imp.raison)), !imp.raison.isEmpty())
        << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cas, RefusFiche,
                         ::testing::Values(CasRefusFiche {"RefuseeALaFin", true, false, ""},
                                           CasRefusFiche {"NeDemarrePas", false, true, "Out of paper, back at noon"}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(InfosImprEssai, LaFicheImprimeeEnPdfPorteLesTextesDuProjet)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    const QString pdf = QDir(testOutputDir("pdf")).filePath(QStringLiteral("fiche_infos.pdf"));
    QFile::remove(pdf);
    InfosImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.ChoixImpr->setCurrentIndex(f.ChoixImpr->findText(platform::Printer::pdfPrinterName()));
        f.ButOK_Click();
    });
    a.push(RepondreFichier(pdf));
    f.show1();
    ASSERT_TRUE(f.DernierEnvoiReussi);
    ASSERT_TRUE(QFile::exists(pdf));
    // The job carries the board's name, as the copper and placement jobs do.
    EXPECT_EQ(ChampPdf(pdf, QStringLiteral("Title")), QStringLiteral("thermostat.tvd"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0);
    const QString texte = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& attendu :
         {QStringLiteral("Thermostat"), QStringLiteral("Carte mere"), QStringLiteral("Jeanne Martin"),
          QStringLiteral("/home/jm/thermostat.tvd"), QStringLiteral("Resistances a 1 pour cent"),
          QStringLiteral("Graver en double face"), QStringLiteral("Souder le regulateur en dernier"),
          QStringLiteral("R1"), QStringLiteral("10k"), LNG_GetMsg("InfosImpr", "NomReference"),
          LNG_GetMsg("InfosImpr", "ListeProjet"), LNG_GetMsg("InfosImpr", "TitreImplantation")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
}

// A board never saved has no name: its sheet's job carries the dialog's.
TEST_F(InfosImprEssai, LaFicheDUnePlaqueJamaisEnregistreePorteLeNomDuDialogue)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "pdfinfo or pdftoppm missing";
    h.doc.NomFichierTVD.clear();
    QTemporaryDir d;
    ImprimantesEssai imprimantes({"Atelier"}, "Atelier", d.path());
    InfosImpr f(h);
    QString legende;
    ScriptedAnswers a;
    a.push([&](Form&) {
        legende = f.Caption();
        f.ButOK_Click();
    });
    f.show1();
    ASSERT_TRUE(f.DernierEnvoiReussi);
    EXPECT_EQ(ChampPdf(QDir(d.path()).filePath(QStringLiteral("Atelier.pdf")), QStringLiteral("Title")), legende);
}

} // namespace
