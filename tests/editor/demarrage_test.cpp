// Start-up of the main window, driven headless with temporary program and settings folders.
#include "editor/tavrin.h"

#include "editor/controles.h"
#include "editor/ligne_commande.h"
#include "editor/parametres_lnd.h"
#include "platform/surface.h"

#include "language/choix_langue.h"
#include "language/lng_module.h"
#include "model/bibliotheque_tvt.h"
#include "model/document_tvd.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/form.h"
#include "tests/support/copie_avant.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <gtest/gtest.h>

namespace {

QString Fixture(const char* nom) { return fixturePath(QStringLiteral("editor/") + QLatin1String(nom)); }

// Answers the first-start language list by choosing the language of that name.
platform::ScriptedAnswers::Answer ChoisirLangueNommee(const QString& nom)
{
    return [nom](platform::Form& f) {
        auto& choix = static_cast<LNG_Choix&>(f);
        const auto trouves = choix.Liste_LNG->findItems(nom, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << nom.toStdString();
        choix.Liste_LNG->setCurrentItem(trouves.first());
        choix.Cmd_OK_Click();
    };
}

platform::ScriptedAnswers::Answer AnnulerDemarrage()
{
    return [](platform::Form& f) { static_cast<LNG_Choix&>(f).Cmd_Annuler_Click(); };
}

// Answers a message box with OK, keeping its text in message.
platform::ScriptedAnswers::Answer LireMessage(QString& message)
{
    return [&message](platform::Form& f) {
        ASSERT_EQ(f.Name(), QStringLiteral("Mess"));
        message = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
        f.Click(QStringLiteral("OK"));
    };
}

// A library of one type in a category of its own, in the record layout of the libraries.
QByteArray Bibliotheque(const char* id, const char* categ)
{
    return QByteArray("\"TAVRIN\",\"TVT\",1\r\n1\r\n\"") + id + "\",\"" + categ + "\",\"" + id + "\",\"" + categ
           + "\",#FALSE#\r\n0\r\n1\r\n1,80,26,0,0\r\n0\r\n";
}

class Demarrage : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* f : { "TavrinEN.LNG", "TavrinFR.LNG", "Tavrin.DAT" })
            dossiers.copyShipped(QString::fromLatin1(f));
    }

    void Parametres(const char* fixture)
    {
        QFile::copy(Fixture(fixture), QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND")));
    }

    std::unique_ptr<Tavrin> Demarrer(const QStringList& args = {}, const QList<bool>& horsJeu = {})
    {
        auto t = std::make_unique<Tavrin>(args, horsJeu);
        t->Load();
        return t;
    }

    TempFolders dossiers;
};

TEST_F(Demarrage, PremierDemarrageDemandeLaLangueEtPrendLesDefauts)
{
    platform::ScriptedAnswers reponses;
    reponses.push(ChoisirLangueNommee(QStringLiteral("Français")));
    auto t = Demarrer();
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("LNG_Choix") });
    EXPECT_TRUE(t->Bilan().ChoixLangue);
    EXPECT_EQ(t->Bilan().Parametres, EtatLectureLND::Absent);
    EXPECT_EQ(NomFichierLangue(), QStringLiteral("TavrinFR.LNG"));
    EXPECT_FALSE(t->Vue.LangueAnglaise);
    EXPECT_TRUE(t->Menu_LangueFrancais->isChecked());
    EXPECT_EQ(t->Caption(),
              QStringLiteral("Tavrin - V4.29 (29/09/2018) - Dessin de circuits imprimés à la main - Logiciel gratuit"));
    // The defaults of a first start.
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom1, 0.12f);
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom, 0.12f);
    EXPECT_EQ(t->Vue.ToleranceSelection, 50);
    EXPECT_FLOAT_EQ(t->Vue.PasGrille, 50.0f);
    EXPECT_FLOAT_EQ(t->Vue.PasGrillePerso, 100.0f);
    EXPECT_FLOAT_EQ(t->Vue.PasGrilleAff, 100.0f);
    EXPECT_EQ(t->Vue.TailleTexteCompo, 16);
    EXPECT_TRUE(t->Menu_TexteT[8]->isChecked());
    EXPECT_TRUE(t->M_EditionInfosDateAuto->isChecked());
    EXPECT_FALSE(t->Menu_LayersTexteNoSplit->isChecked());
    EXPECT_EQ(t->Vue.CouleursPref, CouleursParDefaut());
    for (QAction* a : t->Menu_LayersNum)
        EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(t->Vue.StyleTraitSolide, 2);
    // The empty document.
    EXPECT_EQ(t->Doc.TailleX, 6700);
    EXPECT_EQ(t->Doc.TailleY, 4750);
    EXPECT_EQ(t->Doc.MargeX1, 400);
    EXPECT_EQ(t->Vue.OrigineGrilleX, 400);
    EXPECT_EQ(t->Vue.OrigineGrilleY, 400);
    EXPECT_TRUE(t->Doc.EstVide());
    EXPECT_TRUE(t->Doc.NomFichierTVD.isEmpty());
    EXPECT_FALSE(t->Modifie());
    // Mouse mode 0, one by one.
    EXPECT_EQ(t->ModeSouris, 0);
    EXPECT_EQ(t->EtatSouris, 8);
    EXPECT_TRUE(t->OptionsMode[0]->isVisible());
    EXPECT_FALSE(t->OptionsMode[2]->isVisible());
    EXPECT_TRUE(t->M_EditionCOpier->isEnabled());
    EXPECT_TRUE(t->isVisible());
}

TEST_F(Demarrage, LaLegendeVientDuFichierDeLangue)
{
    platform::ScriptedAnswers reponses;
    reponses.push(ChoisirLangueNommee(QStringLiteral("English")));
    auto t = Demarrer();
    EXPECT_EQ(t->Caption(), QStringLiteral("Tavrin - V4.29 (29/09/2018) - Printed circuit boards drawn by hand - Freeware"));
    EXPECT_TRUE(t->Vue.LangueAnglaise);
    EXPECT_TRUE(t->Menu_LangueAnglais->isChecked());
    // The menus and the panels are translated.
    EXPECT_EQ(t->Ctl<QAction>(QStringLiteral("Menu_Fichier"))->text(), QStringLiteral("&File"));
    EXPECT_EQ(t->Ctl<QAction>(QStringLiteral("Menu_LayersNum"), 0)->text(), QStringLiteral("Copper side 1"));
    EXPECT_EQ(t->Ctl<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Selection:"));
    EXPECT_EQ(t->MC_Face->itemText(2), QStringLiteral("Side 1 SMD (CU2)"));
    EXPECT_EQ(t->MC_Face->count(), 4);
    EXPECT_EQ(t->MP_Face->count(), 2);
    EXPECT_EQ(t->LabelGrille->text(), QStringLiteral("Grid 50 mil (1,27 mm)"));
    EXPECT_EQ(t->Menu_GrilleVisible->text(), QStringLiteral("Show the grid 100.0 mil (2.54 mm)"));
    EXPECT_EQ(t->Menu_GrillePas[7]->text(), QStringLiteral("Custom 100.0 mil (2.54 mm)"));
}

TEST_F(Demarrage, ChoixDeLangueAnnuleGardeLAnglais)
{
    platform::ScriptedAnswers reponses;
    reponses.push(AnnulerDemarrage());
    auto t = Demarrer();
    EXPECT_EQ(NomFichierLangue(), QStringLiteral("TavrinEN.LNG"));
    EXPECT_TRUE(t->Vue.LangueAnglaise);
}

TEST_F(Demarrage, ParametresVersion4SansChoixDeLangue)
{
    Parametres("lnd_v4_choix.LND");
    platform::ScriptedAnswers reponses;
    auto t = Demarrer();
    EXPECT_TRUE(reponses.shown().isEmpty());
    EXPECT_EQ(t->Bilan().Parametres, EtatLectureLND::Lu);
    EXPECT_FALSE(t->Bilan().ChoixLangue);
    EXPECT_EQ(NomFichierLangue(), QStringLiteral("TavrinFR.LNG"));
    EXPECT_FALSE(t->Vue.LangueAnglaise);
    EXPECT_FALSE(t->Menu_AffichageGuide->isChecked());
    EXPECT_FALSE(t->GuideV->isVisible());
    EXPECT_EQ(t->Vue.ToleranceSelection, 10);
    EXPECT_TRUE(t->Menu_ToleranceVal[1]->isChecked());
    EXPECT_EQ(t->Vue.LayersVisibles, (std::array<bool, 4> { true, false, true, false }));
    EXPECT_FALSE(t->Vue.AfficherRef);
    EXPECT_TRUE(t->Vue.AfficherValeur);
    EXPECT_EQ(t->Vue.TailleTexteCompo, 24);
    EXPECT_TRUE(t->Menu_LayersTexteF->isChecked());
    EXPECT_FALSE(t->ImagePCB->surface().FontTransparent);
    EXPECT_TRUE(t->Menu_ZoomPas[3]->isChecked());
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom1, 0.15f);
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom, 1.5f);
    EXPECT_EQ(t->LabelZoom->text(), QStringLiteral("Zoom X 10"));
    EXPECT_TRUE(t->Menu_GrillePas[7]->isChecked());
    EXPECT_FLOAT_EQ(t->Vue.PasGrille, 25.0f);
    EXPECT_FLOAT_EQ(t->Vue.PasGrilleAff, 50.5f);
    EXPECT_FALSE(t->Menu_GrilleVisible->isChecked());
    EXPECT_FALSE(t->M_EditionInfosDateAuto->isChecked());
    EXPECT_TRUE(t->Menu_LayersTexteNoSplit->isChecked());
    EXPECT_EQ(t->Vue.FaceCompoVisible, 2);
    EXPECT_EQ(t->LabelLayer[2]->text(), QStringLiteral("S2!"));
    EXPECT_EQ(t->LabelLayer[3]->text(), QStringLiteral("Val"));
    EXPECT_FALSE(t->M_EditionNumAuto->isChecked());
    EXPECT_EQ(t->Vue.CouleursPref[20], 1020);
    EXPECT_EQ(t->ImagePCB->surface().BackColor, 1020);
    // The settings come back out as they went in.
    EXPECT_EQ(t->ParametresCourants(), LireParametresLND(Fixture("lnd_v4_choix.LND")).Parametres);
}

struct CasVersion {
    const char* fichier;
    const char* langue;
    float coefZoom1;
};

class DemarrageVersions : public Demarrage, public ::testing::WithParamInterface<CasVersion> {};

TEST_P(DemarrageVersions, ChaqueVersionEstLueSansQuestion)
{
    Parametres(GetParam().fichier);
    platform::ScriptedAnswers reponses;
    auto t = Demarrer();
    EXPECT_TRUE(reponses.shown().isEmpty());
    EXPECT_EQ(t->Bilan().Parametres, EtatLectureLND::Lu);
    EXPECT_EQ(NomFichierLangue(), QString::fromLatin1(GetParam().langue));
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom1, GetParam().coefZoom1);
    EXPECT_EQ(t->ParametresCourants(), LireParametresLND(Fixture(GetParam().fichier)).Parametres);
}

INSTANTIATE_TEST_SUITE_P(Versions, DemarrageVersions,
                         ::testing::Values(CasVersion { "lnd_v1.LND", "TavrinFR.LNG", 0.12f },
                                           CasVersion { "lnd_v2.LND", "TavrinEN.LNG", 0.2f },
                                           CasVersion { "lnd_v3.LND", "TavrinEN.LNG", 0.12f },
                                           CasVersion { "lnd_v4_defauts.LND", "TavrinEN.LNG", 0.12f }));

TEST_F(Demarrage, ParametresRefusesMenentAuPremierDemarrage)
{
    Parametres("lnd_v5.LND");
    platform::ScriptedAnswers reponses;
    reponses.push(ChoisirLangueNommee(QStringLiteral("English")));
    auto t = Demarrer();
    EXPECT_EQ(t->Bilan().Parametres, EtatLectureLND::Refuse);
    EXPECT_TRUE(t->Bilan().ChoixLangue);
    EXPECT_EQ(t->ParametresCourants().Couleurs, CouleursParDefaut());
}

TEST_F(Demarrage, ParametresHorsLimitesReprennentLeursDefauts)
{
    Parametres("lnd_hors_limites.LND");
    platform::ScriptedAnswers reponses;
    auto t = Demarrer();
    EXPECT_EQ(t->Bilan().Corrections.size(), 10);
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom, 0.12f);
    EXPECT_EQ(t->Vue.ToleranceSelection, 50);
    EXPECT_TRUE(t->Menu_ToleranceVal[2]->isChecked());
    EXPECT_TRUE(t->Menu_GrillePas[1]->isChecked());
    EXPECT_FLOAT_EQ(t->Vue.PasGrille, 50.0f);
    EXPECT_FLOAT_EQ(t->Vue.PasGrilleAff, 100.0f);
    EXPECT_TRUE(t->Menu_ZoomPas[0]->isChecked());
    EXPECT_TRUE(t->Menu_TexteT[8]->isChecked());
    EXPECT_TRUE(t->Menu_TexteRefValeur->isChecked());
    EXPECT_TRUE(t->Menu_LayersCompoTous->isChecked());
    // The board was drawn with the corrected values (no division by a zero zoom).
    EXPECT_GT(t->Vue.LargeurImage, 0);
}

// A language named in the settings that is not a bare name of a language file of the program
// folder sends the user to the language choice; the other settings stay.
class LangueDesParametres : public Demarrage, public ::testing::WithParamInterface<const char*> {};

TEST_P(LangueDesParametres, NomRefuseMeneAuChoix)
{
    QByteArray octets = readBytes(Fixture("lnd_v4_choix.LND"));
    octets.replace("\"TavrinFR.LNG\"", QByteArray("\"") + GetParam() + "\"");
    QFile f(QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    platform::ScriptedAnswers reponses;
    reponses.push(ChoisirLangueNommee(QStringLiteral("Français")));
    auto t = Demarrer();
    EXPECT_TRUE(t->Bilan().ChoixLangue);
    EXPECT_EQ(NomFichierLangue(), QStringLiteral("TavrinFR.LNG"));
    EXPECT_FLOAT_EQ(t->Vue.CoefZoom1, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Noms, LangueDesParametres,
                         ::testing::Values("TavrinDE.LNG", "../TavrinFR.LNG", "/etc/passwd", "", "Tavrin.DAT"));

// Installed for everyone, the program folder is read-only: a translation the user made is
// kept in the settings folder, offered beside the shipped ones, and found again at the next
// start from the name the settings keep.
TEST_F(Demarrage, UneTraductionDuDossierDesReglagesEstChoisieEtRetrouvee)
{
    QByteArray octets = readBytes(QDir(dossiers.program()).filePath(QStringLiteral("TavrinFR.LNG")));
    const qsizetype fin = octets.indexOf("\r\n");
    ASSERT_GT(fin, 0);
    octets.replace(0, fin, "\"TAVRIN\",\"Brezhoneg\"");
    {
        QFile f(QDir(dossiers.settings()).filePath(QStringLiteral("TavrinBR.LNG")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    {
        platform::ScriptedAnswers reponses;
        reponses.push([](platform::Form& f) {
            auto& choix = static_cast<LNG_Choix&>(f);
            QStringList lignes;
            for (int i = 0; i < choix.Liste_LNG->count(); ++i)
                lignes << choix.Liste_LNG->item(i)->text();
            // The program folder's first, then the user's.
            EXPECT_EQ(lignes, (QStringList { "English", "Français", "Brezhoneg" }));
            ChoisirLangueNommee(QStringLiteral("Brezhoneg"))(f);
        });
        auto t = Demarrer();
        EXPECT_EQ(FichierLangue(), QDir(dossiers.settings()).filePath(QStringLiteral("TavrinBR.LNG")));
        EXPECT_EQ(t->ParametresCourants().FichierLangue, QStringLiteral("TavrinBR.LNG"));
        ASSERT_TRUE(EcrireParametresLND(QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND")),
                                        t->ParametresCourants()));
    }
    ASSERT_TRUE(ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG"))));
    platform::ScriptedAnswers reponses; // no language list this time
    auto t = Demarrer();
    EXPECT_FALSE(t->Bilan().ChoixLangue);
    EXPECT_EQ(FichierLangue(), QDir(dossiers.settings()).filePath(QStringLiteral("TavrinBR.LNG")));
    EXPECT_EQ(NomLangue(), QStringLiteral("Brezhoneg"));
}

// Any name Linux allows: a language file named with "\\", ":", a double quote, letters
// Windows-1252 has no form for or a line break is offered, chosen, kept by the quit in a form
// the settings file holds (without a word) and found again at the next start.
struct NomDeLangue {
    const char* nom;
    const char* ligne; // the second line of the settings file, in its Windows-1252 bytes
};

void PrintTo(const NomDeLangue& n, std::ostream* os) { *os << n.nom; }

class LangueAuNomParticulier : public Demarrage, public ::testing::WithParamInterface<NomDeLangue> {};

TEST_P(LangueAuNomParticulier, EstChoisieGardeeParLeQuitterEtRetrouvee)
{
    const QString nom = QString::fromUtf8(GetParam().nom);
    QByteArray octets = readBytes(QDir(dossiers.program()).filePath(QStringLiteral("TavrinFR.LNG")));
    octets.replace(0, octets.indexOf("\r\n"), "\"TAVRIN\",\"Brezhoneg\"");
    const QString chemin = dossiers.writeProgramFile(nom, octets);
    const QString lnd = QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND"));
    {
        platform::ScriptedAnswers reponses; // the language list, then no message at the quit
        reponses.push(ChoisirLangueNommee(QStringLiteral("Brezhoneg")));
        auto t = Demarrer();
        EXPECT_EQ(FichierLangue(), chemin);
        EXPECT_EQ(t->ParametresCourants().FichierLangue, nom);
        t->Menu_ZoomPas_Click(2);
        int fin = -1;
        platform::setEndProgramHook([&](int c) { fin = c; });
        t->Quitter();
        platform::setEndProgramHook([](int c) { ADD_FAILURE() << "the program asked to end with code " << c; });
        EXPECT_EQ(fin, 0);
        EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("LNG_Choix") });
    }
    const QList<QByteArray> lignes = readBytes(lnd).split('\n');
    ASSERT_GT(lignes.size(), 2);
    EXPECT_EQ(lignes[1], QByteArray(GetParam().ligne) + "\r");
    ASSERT_TRUE(ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG"))));
    platform::ScriptedAnswers reponses; // no language list this time
    auto t = Demarrer();
    EXPECT_FALSE(t->Bilan().ChoixLangue);
    EXPECT_EQ(FichierLangue(), chemin);
    EXPECT_EQ(NomLangue(), QStringLiteral("Brezhoneg"));
    EXPECT_TRUE(t->Menu_ZoomPas[2]->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Noms, LangueAuNomParticulier,
                         ::testing::Values(NomDeLangue{"TavrinBR.LNG", "\"TavrinBR.LNG\""},
                                           NomDeLangue{"Fr:test\\x.LNG", "\"Fr:test\\x.LNG\""},
                                           NomDeLangue{"C:Brezhoneg.LNG", "\"C:Brezhoneg.LNG\""},
                                           NomDeLangue{"Langues\\Brezhoneg.LNG", "\"Langues\\Brezhoneg.LNG\""},
                                           NomDeLangue{"Brézhoneg 100%.LNG", "\"Br\xE9zhoneg 100%25.LNG\""},
                                           NomDeLangue{"Tavrin\"perso.LNG", "\"Tavrin%22perso.LNG\""},
                                           NomDeLangue{"Tavrin_Русский.LNG", "\"Tavrin_%D0%A0%D1%83%D1%81%D1%81%D0%BA%D0%B8%D0%B9.LNG\""},
                                           NomDeLangue{"Brézhoneg\nKernev 5%.LNG", "\"Br\xE9zhoneg%0AKernev 5%25.LNG\""}));

// A settings file written before names took their written form (by an earlier version or the
// Windows program) names the language file as it stands, where "%25" or "%D0%A0" may be the
// file's own name: the file a folder holds under that name is loaded, and the quit keeps it so
// that the next start loads it again. A name this version wrote stands for the name it was
// written from, which wins where both files are there.
struct NomEcritAvant {
    const char* cas;
    std::vector<const char*> fichiers; // language files of the program folder, besides the shipped ones
    const char* ligne;                 // the settings' language field, in its Windows-1252 bytes
    const char* charge;                // the file loaded at both starts
};

void PrintTo(const NomEcritAvant& n, std::ostream* os) { *os << n.cas; }

class LangueNommeeAvant : public Demarrage, public ::testing::WithParamInterface<NomEcritAvant> {};

TEST_P(LangueNommeeAvant, EstChargeeEtGardeeParLeQuitter)
{
    const QString charge = QDir(dossiers.program()).filePath(QString::fromUtf8(GetParam().charge));
    int numero = 0;
    for (const char* nom : GetParam().fichiers) {
        QByteArray octets = readBytes(QDir(dossiers.program()).filePath(QStringLiteral("TavrinFR.LNG")));
        octets.replace(0, octets.indexOf("\r\n"), "\"TAVRIN\",\"Perso " + QByteArray::number(++numero) + "\"");
        dossiers.writeProgramFile(QString::fromUtf8(nom), octets);
    }
    QByteArray lnd = readBytes(Fixture("lnd_v4_choix.LND"));
    lnd.replace("\"TavrinFR.LNG\"", QByteArray("\"") + GetParam().ligne + "\"");
    ASSERT_TRUE(platform::writeBinaryFile(QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND")), lnd));
    {
        platform::ScriptedAnswers reponses; // no language list, no message
        auto t = Demarrer();
        EXPECT_FALSE(t->Bilan().ChoixLangue);
        EXPECT_EQ(FichierLangue(), charge);
        int fin = -1;
        platform::setEndProgramHook([&](int c) { fin = c; });
        t->Quitter();
        platform::setEndProgramHook([](int c) { ADD_FAILURE() << "the program asked to end with code " << c; });
        EXPECT_EQ(fin, 0);
    }
    ASSERT_TRUE(ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG"))));
    platform::ScriptedAnswers reponses;
    auto t = Demarrer();
    EXPECT_FALSE(t->Bilan().ChoixLangue);
    EXPECT_EQ(FichierLangue(), charge);
}

INSTANTIATE_TEST_SUITE_P(
    Noms, LangueNommeeAvant,
    ::testing::Values(NomEcritAvant{"OlderPercentAndDigits", {"TavrinFR%25.LNG"}, "TavrinFR%25.LNG", "TavrinFR%25.LNG"},
                      NomEcritAvant{"OlderUtf8Bytes", {"Perso%D0%A0.LNG"}, "Perso%D0%A0.LNG", "Perso%D0%A0.LNG"},
                      NomEcritAvant{"NewPercent", {"TavrinFR%.LNG"}, "TavrinFR%25.LNG", "TavrinFR%.LNG"},
                      NomEcritAvant{"NewCyrillic", {"PersoР.LNG"}, "Perso%D0%A0.LNG", "PersoР.LNG"},
                      NomEcritAvant{"BothThereTheNewWins", {"TavrinFR%25.LNG", "TavrinFR%.LNG"}, "TavrinFR%25.LNG",
                                    "TavrinFR%.LNG"}),
    [](const ::testing::TestParamInfo<NomEcritAvant>& i) { return std::string(i.param.cas); });

// A language chosen before whose file a save has since cut short: the start tells which file,
// why it does not load and where its former content is kept, then asks for the language as a
// first start does, in English meanwhile (in French when the English file is the damaged one).
struct LangueCoupee {
    const char* cas;
    const char* fichier;
    OuEstLaCopie copie;
    const char* secours; // the language loaded while the list is open
};

void PrintTo(const LangueCoupee& l, std::ostream* os) { *os << l.cas; }

class LangueChoisieCoupee : public Demarrage, public ::testing::WithParamInterface<LangueCoupee> {};

TEST_P(LangueChoisieCoupee, EstDiteAvecSaCopieAvantLeChoix)
{
    QTemporaryDir cache;
    platform::setCacheFolder(cache.path());
    const QString chemin = QDir(dossiers.program()).filePath(QString::fromLatin1(GetParam().fichier));
    const QByteArray entier = readBytes(chemin);
    ASSERT_TRUE(platform::writeBinaryFile(chemin, entier.left(entier.size() / 2)));
    const QString copie = LaisserCopieAvant(GetParam().copie, chemin, entier);
    QByteArray lnd = readBytes(Fixture("lnd_v4_choix.LND"));
    lnd.replace("\"TavrinFR.LNG\"", QByteArray("\"") + GetParam().fichier + "\"");
    ASSERT_TRUE(platform::writeBinaryFile(QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND")), lnd));

    QString message;
    platform::ScriptedAnswers reponses;
    reponses.push(LireMessage(message));
    reponses.push(AnnulerDemarrage());
    auto t = Demarrer();
    EXPECT_EQ(reponses.shown(), (QStringList{QStringLiteral("Mess"), QStringLiteral("LNG_Choix")}));
    EXPECT_TRUE(t->Bilan().ChoixLangue);
    EXPECT_EQ(t->Bilan().LangueRefusee, chemin);
    EXPECT_EQ(NomFichierLangue(), QString::fromLatin1(GetParam().secours));
    // In the language the start goes on in, the file, the loader's reason, the copy.
    EXPECT_TRUE(message.startsWith(LNG_GetMsg("LNG_Choix", "TxtFichierRefuseDemarrage") + QStringLiteral("\n\n") + chemin))
        << message.toStdString();
    const QString suivante = FichierLangue();
    ASSERT_FALSE(ChargerLangue(chemin));
    EXPECT_TRUE(message.contains(DerniereErreurLangue())) << message.toStdString();
    ASSERT_TRUE(ChargerLangue(suivante));
    AttendreCopieAvant(message, copie);
    platform::setCacheFolder(QString());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, LangueChoisieCoupee,
    ::testing::Values(LangueCoupee{"FrenchWithoutACopy", "TavrinFR.LNG", OuEstLaCopie::Aucune, "TavrinEN.LNG"},
                      LangueCoupee{"FrenchWithItsCopyBeside", "TavrinFR.LNG", OuEstLaCopie::ACote, "TavrinEN.LNG"},
                      LangueCoupee{"FrenchWithItsCopyInTheCache", "TavrinFR.LNG", OuEstLaCopie::DansLeCache, "TavrinEN.LNG"},
                      LangueCoupee{"EnglishWithItsCopyInTheCache", "TavrinEN.LNG", OuEstLaCopie::DansLeCache, "TavrinFR.LNG"}),
    [](const ::testing::TestParamInfo<LangueCoupee>& i) { return std::string(i.param.cas); });

// The screen-area file is read, or written anew, before any window is placed, and what goes
// wrong with it is told in the language the settings name (in English at a first start, before
// the list): with its file and its reason, never with the language's keys in brackets.
enum class PanneEspaceEcran { NonEcrit, Endommage };
struct CasEspaceEcran {
    const char* cas;
    const char* langue; // named by the settings, or none (a first start)
    PanneEspaceEcran panne;
};

void PrintTo(const CasEspaceEcran& c, std::ostream* os) { *os << c.cas; }

class EspaceEcranAuDemarrage : public Demarrage, public ::testing::WithParamInterface<CasEspaceEcran> {};

TEST_P(EspaceEcranAuDemarrage, EstDitDansLaLangueDesParametres)
{
    // Whatever an earlier test left loaded has no text of this start.
    QTemporaryDir avant;
    const QString depart = avant.filePath(QStringLiteral("Depart.LNG"));
    ASSERT_TRUE(platform::writeBinaryFile(depart, "\"TAVRIN\",\"Depart\"\r\n3,\"Mess\",\"TxtOK\",2\r\nOK\r\n"));
    ASSERT_TRUE(ChargerLangue(depart));
    const CasEspaceEcran& c = GetParam();
    QString fichier;
    if (c.panne == PanneEspaceEcran::NonEcrit) {
        // No folder takes the settings: those of the program folder are read.
        platform::setSettingsFolder(QDir(dossiers.settings()).filePath(QStringLiteral("absent")));
        fichier = platform::settingsFileToWrite(QStringLiteral("Tavrin.WSP"));
    } else {
        fichier = QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.WSP"));
        ASSERT_TRUE(platform::writeBinaryFile(fichier, "\"TAVRIN\",\"LND\",1\r\n"));
    }
    if (c.langue) {
        QByteArray lnd = readBytes(Fixture("lnd_v4_choix.LND"));
        lnd.replace("\"TavrinFR.LNG\"", QByteArray("\"") + c.langue + "\"");
        ASSERT_TRUE(platform::writeBinaryFile(platform::settingsFileToRead(QStringLiteral("Tavrin.LND")), lnd));
    }
    QString message;
    platform::ScriptedAnswers reponses;
    reponses.push(LireMessage(message));
    if (!c.langue)
        reponses.push(AnnulerDemarrage());
    auto t = Demarrer();
    EXPECT_EQ(reponses.pending(), 0);
    EXPECT_EQ(NomFichierLangue(), QString::fromLatin1(c.langue ? c.langue : "TavrinEN.LNG"));
    QString entete;
    if (c.panne == PanneEspaceEcran::NonEcrit) {
        const QString gabarit = LNG_GetMsg("ModuleTavrin", "EspaceEcranNonEcrit");
        entete = gabarit.left(gabarit.indexOf(QStringLiteral("%1"))).remove(QLatin1Char('\r'));
        EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::generic_category().message(ENOENT))))
            << message.toStdString();
    } else {
        entete = LNG_GetMsg("ModuleTavrin", "VF_Corrompu1") + QStringLiteral("WSP") + LNG_GetMsg("ModuleTavrin", "VF_Corrompu2");
    }
    EXPECT_TRUE(message.startsWith(entete)) << message.toStdString();
    EXPECT_TRUE(message.contains(fichier)) << message.toStdString();
    EXPECT_FALSE(message.contains(QLatin1Char('['))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EspaceEcranAuDemarrage,
    ::testing::Values(CasEspaceEcran{"NotWrittenInFrench", "TavrinFR.LNG", PanneEspaceEcran::NonEcrit},
                      CasEspaceEcran{"NotWrittenInEnglish", "TavrinEN.LNG", PanneEspaceEcran::NonEcrit},
                      CasEspaceEcran{"NotWrittenAtAFirstStart", nullptr, PanneEspaceEcran::NonEcrit},
                      CasEspaceEcran{"DamagedInFrench", "TavrinFR.LNG", PanneEspaceEcran::Endommage}),
    [](const ::testing::TestParamInfo<CasEspaceEcran>& i) { return std::string(i.param.cas); });

// The settings keep a bare name: where both folders hold a file of that name, the program
// folder's is the one offered and loaded, so the choice means the same file at each start.
TEST_F(Demarrage, UnHomonymeDuDossierDesReglagesNeRemplacePasLeFichierLivre)
{
    QByteArray octets = readBytes(QDir(dossiers.program()).filePath(QStringLiteral("TavrinFR.LNG")));
    octets.replace(0, octets.indexOf("\r\n"), "\"TAVRIN\",\"Copie\"");
    {
        QFile f(QDir(dossiers.settings()).filePath(QStringLiteral("TavrinFR.LNG")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    const QList<LangueOfferte> offre = ListerLangues(DossiersLangues(), QStringLiteral("*.LNG"), QStringLiteral("TAVRIN"));
    ASSERT_EQ(offre.size(), 2);
    EXPECT_EQ(offre[1].NomLangue, QStringLiteral("Français"));
    EXPECT_EQ(offre[1].Dossier, dossiers.program());
    EXPECT_EQ(CheminFichierLangue(QStringLiteral("TavrinFR.LNG")), QDir(dossiers.program()).filePath(QStringLiteral("TavrinFR.LNG")));
    Parametres("lnd_v4_choix.LND");
    platform::ScriptedAnswers reponses;
    auto t = Demarrer();
    EXPECT_EQ(NomLangue(), QStringLiteral("Français"));
}

TEST_F(Demarrage, FichierDATManquantTermineLeProgramme)
{
    QFile::remove(QDir(dossiers.program()).filePath(QStringLiteral("Tavrin.DAT")));
    Parametres("lnd_v4_defauts.LND");
    int code = -1;
    platform::setEndProgramHook([&](int c) { code = c; });
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEscape(); });
    auto t = Demarrer();
    platform::setEndProgramHook([](int c) { ADD_FAILURE() << "the program asked to end with code " << c; });
    EXPECT_NE(code, -1);
    EXPECT_TRUE(t->Bilan().FichierDATRefuse);
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
}

TEST_F(Demarrage, OpenNotvtNeLitPasLesBibliothequesDuDossier)
{
    Parametres("lnd_v4_defauts.LND");
    dossiers.writeProgramFile(QStringLiteral("perso.tvt"), Bibliotheque("T1", "Maison"));
    platform::ScriptedAnswers reponses;
    auto sans = Demarrer({ QStringLiteral("/open_notvt") });
    EXPECT_EQ(sans->LigneCommandeDemarrage().MotCommande, QStringLiteral("open_notvt"));
    EXPECT_EQ(sans->Catalogue.ListeTypesCompo.size(), size_t(sans->Catalogue.NbTypesDAT));
    EXPECT_TRUE(sans->MC_ListeCateg->findItems(QStringLiteral("Maison"), Qt::MatchExactly).isEmpty());
    sans.reset();
    auto avec = Demarrer();
    EXPECT_EQ(avec->Catalogue.ListeTypesCompo.size(), size_t(avec->Catalogue.NbTypesDAT) + 1);
    EXPECT_EQ(avec->MC_ListeCateg->findItems(QStringLiteral("Maison"), Qt::MatchExactly).size(), 1);
}

TEST_F(Demarrage, ListeDesCategoriesSansDoublonEtComptee)
{
    Parametres("lnd_v4_defauts.LND");
    platform::ScriptedAnswers reponses;
    auto t = Demarrer();
    ASSERT_GT(t->MC_ListeCateg->count(), 0);
    QStringList vues;
    for (int i = 0; i < t->MC_ListeCateg->count(); ++i)
        vues << t->MC_ListeCateg->item(i)->text();
    EXPECT_EQ(vues.removeDuplicates(), 0);
    EXPECT_EQ(vues, t->ListeCategoriesAlias); // English interface: English categories
    EXPECT_EQ(t->NbCategoriesDAT, t->MC_ListeCateg->count());
    EXPECT_TRUE(t->AUT_MC_ListeCateg_Click);
    EXPECT_TRUE(t->AUT_MC_ListeID_Click);
    EXPECT_EQ(t->MC_ListeCateg->currentRow(), 0);
    EXPECT_EQ(t->MC_ListeID->currentRow(), 0);
    // The type to place is chosen only when the placing mode starts.
    EXPECT_EQ(t->TypeCompoCourant, nullptr);
    EXPECT_EQ(t->EtatSouris, 8);
}

TEST_F(Demarrage, LeCircuitEstDessineALaTailleDeLaFenetreMontree)
{
    Parametres("lnd_v4_defauts.LND");
    platform::ScriptedAnswers reponses;
    auto t = Demarrer();
    ASSERT_TRUE(t->isVisible());
    // Shown, the window fills the work area: the canvas is larger than designed.
    ASSERT_GT(t->ImagePCB->width(), platform::twipsToPixelsX(6612));
    ASSERT_GT(t->ImagePCB->height(), platform::twipsToPixelsY(4995));
    const QImage demarrage = t->ImagePCB->surface().image().copy();
    const int maxX = t->TavrinBarreX->maximum(), maxY = t->TavrinBarreY->maximum();
    const QRect panneau = t->PrevCache->geometry();
    // Laying out and drawing once more changes nothing: start-up left the board drawn for
    // the canvas as shown, and the previews on its quarters.
    t->Form_Resize();
    EXPECT_EQ(t->TavrinBarreX->maximum(), maxX);
    EXPECT_EQ(t->TavrinBarreY->maximum(), maxY);
    EXPECT_EQ(t->PrevCache->geometry(), panneau);
    EXPECT_EQ(t->ImagePCB->surface().image(), demarrage);
}

class DemarrageDocument : public Demarrage {
protected:
    // A small document written by the document writer of the model into the given folder.
    QString EcrireDocument(const QString& dossier, const QString& nom)
    {
        Document d;
        d.TailleX = 2000;
        d.TailleY = 1500;
        auto p = std::make_shared<Piste>();
        p->AddNoeud(500, 500);
        p->AddNoeud(1500, 500);
        d.ListePistes.push_back(p);
        const QString chemin = QDir(dossier).filePath(nom);
        EXPECT_TRUE(Sauve(d, chemin, 3));
        return chemin;
    }
};

TEST_F(DemarrageDocument, UnDocumentSurLaLigneDeCommandeEstOuvert)
{
    Parametres("lnd_v4_defauts.LND");
    QTemporaryDir ailleurs;
    const QString chemin = EcrireDocument(ailleurs.path(), QStringLiteral("carte.tvd"));
    ASSERT_TRUE(platform::writeBinaryFile(QDir(ailleurs.path()).filePath(QStringLiteral("voisine.tvt")), Bibliotheque("V1", "Voisins")));
    platform::ScriptedAnswers reponses;
    auto t = Demarrer({ chemin });
    EXPECT_TRUE(reponses.shown().isEmpty());
    EXPECT_EQ(t->Doc.NomFichierTVD, chemin);
    EXPECT_EQ(t->Caption(), QStringLiteral("Tavrin - ") + chemin);
    EXPECT_EQ(t->Doc.TailleX, 2000);
    ASSERT_EQ(t->Doc.ListePistes.size(), 1u);
    EXPECT_FALSE(t->Modifie());
    // The libraries of the document's folder were read, and are listed as in use.
    ASSERT_EQ(t->Catalogue.Liste_TVT.size(), 1u);
    EXPECT_EQ(t->Catalogue.Liste_TVT[0].Path, QDir(ailleurs.path()).filePath(QStringLiteral("voisine.tvt")));
    EXPECT_EQ(t->MC_ListeCateg->findItems(QStringLiteral("Voisins"), Qt::MatchExactly).size(), 1);
}

// The start-up reads the libraries of the program folder and of the settings folder; a
// document kept in either has its neighbours read once, and they are not listed as opened.
TEST_F(DemarrageDocument, UnDossierDeBibliothequesNEstLuQuUneFois)
{
    Parametres("lnd_v4_defauts.LND");
    for (const QString& dossier : { dossiers.settings(), dossiers.program() }) {
        SCOPED_TRACE(dossier.toStdString());
        const QString chemin = EcrireDocument(dossier, QStringLiteral("carte.tvd"));
        const QString biblio = QDir(dossier).filePath(QStringLiteral("voisine.tvt"));
        ASSERT_TRUE(platform::writeBinaryFile(biblio, Bibliotheque("V1", "Voisins")));
        platform::ScriptedAnswers reponses;
        auto t = Demarrer({ chemin });
        EXPECT_TRUE(reponses.shown().isEmpty()); // no duplicate refused
        EXPECT_EQ(t->Doc.NomFichierTVD, chemin);
        EXPECT_TRUE(t->Catalogue.Liste_TVT.empty());
        const auto n = std::count_if(t->Catalogue.ListeTypesCompo.begin(), t->Catalogue.ListeTypesCompo.end(),
                                     [](const auto& type) { return type->ID == QStringLiteral("_V1"); });
        EXPECT_EQ(n, 1);
        QFile::remove(biblio);
        QFile::remove(chemin);
    }
}

// The folder the program is started from, for the life of the object.
class DossierCourant {
public:
    explicit DossierCourant(const QString& dossier) { platform::setCurrentFolder(dossier); }
    ~DossierCourant() { platform::setCurrentFolder(QString()); }
    DossierCourant(const DossierCourant&) = delete;
    DossierCourant& operator=(const DossierCourant&) = delete;
};

// "Tavrin carte.tvd" typed in the board's folder: the board's neighbours are read as when
// the board is named in full, and the document keeps its full name.
TEST_F(DemarrageDocument, UnDocumentNommeDepuisSonDossierLitSesBibliotheques)
{
    Parametres("lnd_v4_defauts.LND");
    QTemporaryDir ailleurs;
    const QString chemin = EcrireDocument(ailleurs.path(), QStringLiteral("carte.tvd"));
    const QString voisine = QDir(ailleurs.path()).filePath(QStringLiteral("voisine.tvt"));
    ASSERT_TRUE(platform::writeBinaryFile(voisine, Bibliotheque("V1", "Voisins")));
    QDir(ailleurs.path()).mkdir(QStringLiteral("sous"));
    for (const QString& tape : {QStringLiteral("carte.tvd"), QStringLiteral("./carte.tvd"), QStringLiteral("sous/../carte.tvd")}) {
        SCOPED_TRACE(tape.toStdString());
        DossierCourant courant(ailleurs.path());
        platform::ScriptedAnswers reponses;
        auto t = Demarrer({ tape });
        EXPECT_TRUE(reponses.shown().isEmpty());
        EXPECT_EQ(t->Doc.NomFichierTVD, chemin);
        EXPECT_EQ(t->Caption(), QStringLiteral("Tavrin - ") + chemin);
        ASSERT_EQ(t->Catalogue.Liste_TVT.size(), 1u);
        EXPECT_EQ(t->Catalogue.Liste_TVT[0].Path, voisine);
        EXPECT_EQ(t->MC_ListeCateg->findItems(QStringLiteral("Voisins"), Qt::MatchExactly).size(), 1);
    }
}

// A document whose name holds "\\" or ":" lies in the folder before its last "/": the
// libraries read with it are that folder's.
class DocumentAuNomEntier : public DemarrageDocument, public ::testing::WithParamInterface<const char*> {};

TEST_P(DocumentAuNomEntier, LitLesBibliothequesDeSonDossier)
{
    Parametres("lnd_v4_defauts.LND");
    QTemporaryDir ailleurs;
    const QString chemin = EcrireDocument(ailleurs.path(), QString::fromUtf8(GetParam()));
    const QString voisine = QDir(ailleurs.path()).filePath(QStringLiteral("voisine.tvt"));
    ASSERT_TRUE(platform::writeBinaryFile(voisine, Bibliotheque("V1", "Voisins")));
    platform::ScriptedAnswers reponses;
    auto t = Demarrer({ chemin });
    EXPECT_TRUE(reponses.shown().isEmpty());
    EXPECT_EQ(t->Doc.NomFichierTVD, chemin);
    ASSERT_EQ(t->Catalogue.Liste_TVT.size(), 1u);
    EXPECT_EQ(t->Catalogue.Liste_TVT[0].Path, voisine);
}

INSTANTIATE_TEST_SUITE_P(Noms, DocumentAuNomEntier, ::testing::Values("a\\b.tvd", "x:y\\carte.tvd", "c:carte.tvd"),
                         [](const auto& i) { return "Nom" + std::to_string(i.index); });

// "Tavrin lib.tvt ../carte.tvd": the library enters the list with its folder, so nothing
// takes it for a library of the program folder.
TEST_F(DemarrageDocument, UneBibliothequeNommeeSansDossierEntreDansLaListeAvecLeSien)
{
    Parametres("lnd_v4_defauts.LND");
    QTemporaryDir ailleurs;
    const QString chemin = EcrireDocument(ailleurs.path(), QStringLiteral("carte.tvd"));
    const QDir sous(QDir(ailleurs.path()).filePath(QStringLiteral("biblio")));
    ASSERT_TRUE(sous.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(platform::writeBinaryFile(sous.filePath(QStringLiteral("lib.tvt")), Bibliotheque("L1", "Miennes")));
    DossierCourant courant(sous.path());
    platform::ScriptedAnswers reponses;
    auto t = Demarrer({ QStringLiteral("lib.tvt"), QStringLiteral("../carte.tvd") });
    EXPECT_TRUE(reponses.shown().isEmpty());
    ASSERT_EQ(t->Catalogue.Liste_TVT.size(), 1u);
    EXPECT_EQ(t->Catalogue.Liste_TVT[0].Path, sous.filePath(QStringLiteral("lib.tvt")));
    EXPECT_EQ(t->Doc.NomFichierTVD, chemin);
    EXPECT_EQ(t->MC_ListeCateg->findItems(QStringLiteral("Miennes"), Qt::MatchExactly).size(), 1);
}

TEST_F(DemarrageDocument, DeuxArgumentsOuvrentLeDocumentSansLesBibliothequesVoisines)
{
    Parametres("lnd_v4_defauts.LND");
    QTemporaryDir ailleurs;
    const QString chemin = EcrireDocument(ailleurs.path(), QStringLiteral("carte.TVD"));
    ASSERT_TRUE(platform::writeBinaryFile(QDir(ailleurs.path()).filePath(QStringLiteral("voisine.tvt")), Bibliotheque("V1", "Voisins")));
    platform::ScriptedAnswers reponses;
    auto t = Demarrer({ QStringLiteral("/OPEN"), QStringLiteral("absent.tvt"), chemin });
    EXPECT_EQ(t->Doc.NomFichierTVD, chemin);
    EXPECT_TRUE(t->Catalogue.Liste_TVT.empty());
}

// The first argument: a command word in any letter case, a board of the root folder, or
// something that is neither, which opens nothing and is told with the argument as given.
// "RACINE" stands for a board file of the root folder, "DOC" for a board elsewhere.
struct CasPremierArgument {
    const char* nom;
    QStringList args;
    bool racinePresente;
    const char* ouvert; // "RACINE", "DOC" or nothing
    const char* dit;    // the argument told, or nothing
};
void PrintTo(const CasPremierArgument& c, std::ostream* os) { *os << c.nom; }

class PremierArgument : public DemarrageDocument, public ::testing::WithParamInterface<CasPremierArgument> {
protected:
    void TearDown() override
    {
        if (!racine.isEmpty())
            QFile::remove(racine);
    }
    QString racine;
};

TEST_P(PremierArgument, MotCheminOuDit)
{
    const CasPremierArgument& c = GetParam();
    Parametres("lnd_v4_defauts.LND");
    QTemporaryDir ailleurs;
    const QString doc = EcrireDocument(ailleurs.path(), QStringLiteral("carte.tvd"));
    // A name of this run only, so that no board of the machine's root folder is touched.
    const QString nomRacine = QStringLiteral("board-essai-%1.tvd").arg(QCoreApplication::applicationPid());
    ASSERT_FALSE(platform::fileExists(QLatin1Char('/') + nomRacine));
    if (c.racinePresente) {
        if (!QFileInfo(QStringLiteral("/")).isWritable())
            GTEST_SKIP() << "the root folder cannot be written";
        racine = EcrireDocument(QStringLiteral("/"), nomRacine);
        ASSERT_EQ(racine, QLatin1Char('/') + nomRacine);
    }
    QStringList args;
    for (const QString& a : c.args)
        args << (a == QLatin1String("RACINE") ? QLatin1Char('/') + nomRacine : a == QLatin1String("DOC") ? doc : a);
    const QString attendu = QString::fromLatin1(c.ouvert) == QLatin1String("RACINE") ? QLatin1Char('/') + nomRacine
                            : QString::fromLatin1(c.ouvert) == QLatin1String("DOC")  ? doc
                                                                                      : QString();
    QString message;
    platform::ScriptedAnswers reponses;
    if (*c.dit)
        reponses.push([&](platform::Form& f) {
            message = f.findChild<QObject*>(QStringLiteral("Message"))->property("plainText").toString();
            f.PressEnter();
        });
    auto t = Demarrer(args);
    EXPECT_EQ(t->Doc.NomFichierTVD, attendu);
    EXPECT_EQ(t->Doc.EstVide(), attendu.isEmpty());
    if (*c.dit) {
        const QString dit = QString::fromLatin1(c.dit) == QLatin1String("RACINE") ? QLatin1Char('/') + nomRacine
                                                                               : QString::fromLatin1(c.dit);
        EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
        EXPECT_EQ(message, LNG_GetMsg("Tavrin", "OuvrirMotInconnu") + "\n\n" + dit);
    } else {
        EXPECT_TRUE(reponses.shown().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PremierArgument,
    ::testing::Values(CasPremierArgument { "Open", { "/open", "DOC" }, false, "DOC", "" },
                      CasPremierArgument { "OpenEnCapitales", { "/OPEN", "DOC" }, false, "DOC", "" },
                      CasPremierArgument { "CarteDeLaRacine", { "RACINE" }, true, "RACINE", "" },
                      CasPremierArgument { "CarteDeLaRacineAvantUneAutre", { "RACINE", "DOC" }, true, "RACINE", "" },
                      CasPremierArgument { "CarteDeLaRacineAbsente", { "RACINE" }, false, "", "RACINE" },
                      CasPremierArgument { "MotInconnu", { "/x", "DOC" }, false, "", "/x" },
                      CasPremierArgument { "AutreMotIgnoreLesArguments", { "/Print", "DOC" }, false, "", "/Print" }),
    [](const auto& i) { return std::string(i.param.nom); });

TEST_F(DemarrageDocument, UnDocumentIntrouvableLaisseUnCircuitVideEtLeDit)
{
    Parametres("lnd_v4_defauts.LND");
    platform::ScriptedAnswers reponses;
    QString message;
    reponses.push([&](platform::Form& f) {
        message = f.findChild<QObject*>(QStringLiteral("Message"))->property("plainText").toString();
        f.PressEnter();
    });
    const QString absent = QDir(dossiers.settings()).filePath(QStringLiteral("absent.tvd"));
    auto t = Demarrer({ absent });
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
    EXPECT_TRUE(message.contains(absent)) << message.toStdString();
    EXPECT_TRUE(t->Doc.EstVide());
    EXPECT_TRUE(t->Doc.NomFichierTVD.isEmpty());
    EXPECT_EQ(t->Bilan().DocumentsIntrouvables, QStringList { absent });
}

// A name copied from an older system (a Windows-1252 "é", the byte 0xE9) reaches the program
// with a replacement character: the file exists but cannot be opened, and the user is told
// why instead of "could not be found".
TEST_F(DemarrageDocument, UnNomHorsDuJeuDeCaracteresEstDitAvecSaRaison)
{
    Parametres("lnd_v4_defauts.LND");
    const DossierTemporaire ailleurs;
    const QString ecrit = EcrireDocument(ailleurs.path(), QStringLiteral("carte.tvd"));
    const QByteArray octets = QFile::encodeName(ailleurs.path()) + "/caf\xe9.tvd";
    ASSERT_EQ(::rename(QFile::encodeName(ecrit).constData(), octets.constData()), 0);
    const QByteArray bibliotheque = QFile::encodeName(ailleurs.path()) + "/r\xe9gles.tvt";
    {
        QFile f(QDir(ailleurs.path()).filePath(QStringLiteral("regles.tvt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bibliotheque("R_HJ", "HorsJeu"));
        f.close();
        ASSERT_EQ(::rename(QFile::encodeName(f.fileName()).constData(), bibliotheque.constData()), 0);
    }
    const char* argv[] = { "Tavrin", bibliotheque.constData(), octets.constData() };
    const ArgumentsProgramme args = LireArgumentsProgramme(3, argv);

    platform::ScriptedAnswers reponses;
    QString message;
    reponses.push([&](platform::Form& f) {
        message = f.findChild<QObject*>(QStringLiteral("Message"))->property("plainText").toString();
        f.PressEnter();
    });
    auto t = Demarrer(args.Textes, args.HorsJeu);
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
    const QString document = QFile::decodeName(octets);
    EXPECT_EQ(t->Bilan().NomsHorsJeu, (QStringList { QFile::decodeName(bibliotheque), document }));
    EXPECT_TRUE(t->Bilan().DocumentsIntrouvables.isEmpty());
    EXPECT_EQ(message, LNG_GetMsg("Tavrin", "OuvrirNomHorsJeu") + "\n\n" + QFile::decodeName(bibliotheque) + "\n" + document);
    EXPECT_FALSE(message.contains(LNG_GetMsg("Tavrin", "OuvrirTvdIntrouvable")));
    EXPECT_TRUE(t->Doc.EstVide());

    // Beside a document that opens, an unusable library's name is still told.
    const QString bon = EcrireDocument(ailleurs.path(), QStringLiteral("bon.tvd"));
    const QStringList textes { args.Textes[0], bon };
    platform::ScriptedAnswers encore;
    encore.push([&](platform::Form& f) {
        message = f.findChild<QObject*>(QStringLiteral("Message"))->property("plainText").toString();
        f.PressEnter();
    });
    t.reset();
    t = Demarrer(textes, { true, false });
    EXPECT_EQ(t->Doc.NomFichierTVD, bon);
    EXPECT_EQ(t->Bilan().NomsHorsJeu, QStringList { QFile::decodeName(bibliotheque) });
    EXPECT_EQ(message.toStdString(),
              ("This file named on the command line cannot be opened: its name is not in the system's character set "
               "(UTF-8), as names made on older systems may be. Rename the file, then open it again:\n\n"
               + QFile::decodeName(bibliotheque)).toStdString());
}

TEST_F(DemarrageDocument, UnDocumentEndommageLaisseUnCircuitVideEtLeDit)
{
    Parametres("lnd_v4_defauts.LND");
    QTemporaryDir ailleurs;
    const QString chemin = QDir(ailleurs.path()).filePath(QStringLiteral("abime.tvd"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"TAVRIN\",\"TVD\",3\r\n3\r\nabc\r\n");
    }
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.PressEnter(); });
    auto t = Demarrer({ chemin });
    EXPECT_EQ(reponses.shown(), QStringList { QStringLiteral("Mess") });
    EXPECT_TRUE(t->Doc.EstVide());
    EXPECT_TRUE(t->Doc.NomFichierTVD.isEmpty());
    EXPECT_EQ(t->Doc.TailleX, 6700);
}

// Among the libraries read at start-up, the one refused is named in the message, in the
// interface language: from the program folder and from a document's folder.
TEST_F(DemarrageDocument, UneBibliothequeRefuseeEstNommee)
{
    struct Cas {
        const char* langue;
        const char* nomFichier;
    } cas[] = { { "TavrinEN.LNG", "File: " }, { "TavrinFR.LNG", "Fichier : " } };
    for (const Cas& c : cas) {
        QByteArray lnd = readBytes(Fixture("lnd_v4_defauts.LND"));
        lnd.replace("\"TavrinEN.LNG\"", QByteArray("\"") + c.langue + "\"");
        ASSERT_TRUE(platform::writeBinaryFile(QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND")), lnd));
        const QString programme = QDir(dossiers.program()).filePath(QStringLiteral("future.tvt"));
        ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("typeeditor/version_future.tvt")), programme));
        QTemporaryDir ailleurs;
        const QString document = EcrireDocument(ailleurs.path(), QStringLiteral("carte.tvd"));
        const QString voisine = QDir(ailleurs.path()).filePath(QStringLiteral("voisine.tvt"));
        {
            QFile f(voisine);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("\"TAVRIN\",\"TVD\",3\r\n");
        }
        QStringList textes;
        platform::ScriptedAnswers reponses;
        for (int i = 0; i < 2; ++i)
            reponses.push([&](platform::Form& f) {
                textes << f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
                f.Click(QStringLiteral("OK"));
            });
        auto t = Demarrer({ document });
        EXPECT_EQ(reponses.pending(), 0) << c.langue;
        ASSERT_EQ(textes.size(), 2) << c.langue;
        EXPECT_TRUE(textes[0].endsWith(QStringLiteral("\n\n") + QLatin1String(c.nomFichier) + programme))
            << textes[0].toStdString();
        EXPECT_TRUE(textes[1].endsWith(QStringLiteral("\n\n") + QLatin1String(c.nomFichier) + voisine))
            << textes[1].toStdString();
        QFile::remove(programme);
    }
}

} // namespace
