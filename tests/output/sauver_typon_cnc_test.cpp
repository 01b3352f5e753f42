// The machining export: its opening, its checks and questions, the files of each face, and
// the example pictures.
#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "language/retraduction.h"
#include "language/select_file.h"
#include "output/parametres_cnc.h"
#include "output/sauver_typon_cnc.h"
#include "tests/output/hote_images_essai.h"
#include "tests/output/planche_test.h"
#include "tests/support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class SauverCNCEssai : public ::testing::Test {
protected:
    SauverCNCEssai()
    {
        hote.Doc = PlancheTest();
        hote.Doc.NomFichierTVD = QStringLiteral("/cartes/ampli.tvd");
        hote.Vue.CoefZoom1 = 0.1f;
        f.Load();
        f.Dossier->SetPath(dossier.path());
    }

    void Ouvrir(std::function<void(Sauver_TyponCNC&)> action)
    {
        reponses.push([action](platform::Form& fen) { action(static_cast<Sauver_TyponCNC&>(fen)); });
        f.SFichier();
    }

    // Answers the next message box, keeping its text; Oui/OK or Non.
    void Repondre(bool oui)
    {
        reponses.push([this, oui](platform::Form& m) {
            messages << m.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            oui ? m.PressEnter() : m.PressEscape();
        });
    }

    QString Chemin(const char* nom) const { return QDir(dossier.path()).filePath(QString::fromLatin1(nom)); }

    platform::ScriptedAnswers reponses;
    HoteImagesEssai hote;
    Sauver_TyponCNC f { hote };
    QTemporaryDir dossier;
    QStringList messages;
};

// The value labels the window writes itself keep their values through a language change.
TEST_F(SauverCNCEssai, ValueLabelsKeepTheirValuesAfterALanguageSwitch)
{
    ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
    f.TypCoefTrou->setValue(120);
    f.TypCoeffPiste->setValue(80);
    ASSERT_TRUE(ChargerLangue(shippedPath("TavrinFR.LNG")));
    TraduireForme(f.Name());
    EXPECT_TRUE(RetraduireFenetres({}).contains(f.Name()));
    EXPECT_EQ(f.LabelCoeffTrou->text(),
              LNG_GetMsg(QStringLiteral("Sauver_TyponCNC"), QStringLiteral("LabelCoeffPastTrou")) + QStringLiteral(" 120 %"));
    EXPECT_EQ(f.LabelCoeffPiste->text(),
              LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("LabelCoeffPiste")) + QStringLiteral(" 80 %"));
    ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
}

TEST_F(SauverCNCEssai, OpeningNamesTheDocumentAndChoosesTheFacesFromTheBoard)
{
    hote.CU1 = false;
    hote.CU2 = true;
    Ouvrir([](Sauver_TyponCNC& w) {
        EXPECT_EQ(w.Nom->text(), QStringLiteral("ampli"));
        EXPECT_FALSE(w.TypFace1->isChecked());
        EXPECT_TRUE(w.TypFace2->isChecked());
        EXPECT_TRUE(w.PercageFace2->isChecked());
        EXPECT_EQ(w.ChkZoom->currentIndex(), 8);
        w.PercageAucun->setChecked(true);
        w.Annuler_Click();
    });
    hote.CU1 = true;
    hote.Doc.NomFichierTVD.clear();
    Ouvrir([](Sauver_TyponCNC& w) {
        EXPECT_TRUE(w.Nom->text().isEmpty());
        EXPECT_TRUE(w.PercageFace1->isChecked()); // chosen again from the board
        w.Annuler_Click();
    });
}

struct CasRefusCnc {
    const char* dmax;
    const char* gravure;
    const char* percage;
    bool face1, face2;
    const char* cle;
};

class RefusCNC : public SauverCNCEssai, public ::testing::WithParamInterface<CasRefusCnc> {};

TEST_P(RefusCNC, BadValueIsRefusedAndNothingIsWritten)
{
    const CasRefusCnc c = GetParam();
    Ouvrir([&](Sauver_TyponCNC& w) {
        w.TxtDMax->setText(QString::fromLatin1(c.dmax));
        w.TxtProfGravure->setText(QString::fromLatin1(c.gravure));
        w.TxtProfPercage->setText(QString::fromLatin1(c.percage));
        w.TypFace1->setChecked(c.face1);
        w.TypFace2->setChecked(c.face2);
        Repondre(true);
        w.OK_Click();
        EXPECT_TRUE(w.OK->isEnabled());
        w.Annuler_Click();
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], LNG_GetMsg(QStringLiteral("Sauver_TyponCNC"), QString::fromLatin1(c.cle)));
    EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cas, RefusCNC,
                         ::testing::Values(CasRefusCnc { "-1", "0.1", "2", true, true, "ErrDmax" },
                                           CasRefusCnc { "6.5", "", "2", true, true, "ErrPgravure" },
                                           CasRefusCnc { "6.5", "0.1", "0", true, true, "ErrPpercage" },
                                           CasRefusCnc { "6.5", "0.5", "0.5", true, true, "ErrPpercagePgravure" },
                                           CasRefusCnc { "6.5", "0.1", "2", false, false, "ErrFace" }),
                         [](const auto& info) { return std::string(info.param.cle); });

// The designed sizes show the decimal mark the other boxes show, and read back the same.
class ValeursCNCSousLaLocale : public ::testing::TestWithParam<std::string> {};

TEST_P(ValeursCNCSousLaLocale, ShownWithTheBoxesDecimalMark)
{
    const LocaleUtilisateur l(GetParam());
    HoteImagesEssai hote;
    hote.Doc = PlancheTest();
    Sauver_TyponCNC f { hote };
    f.Load();
    EXPECT_EQ(f.TxtDMax->text(), QStringLiteral("6") + MarqueDecimale() + QStringLiteral("5"));
    EXPECT_EQ(f.TxtProfGravure->text(), QStringLiteral("0") + MarqueDecimale() + QStringLiteral("1"));
    EXPECT_EQ(ValReel(f.TxtDMax->text()), 6.5);
    EXPECT_EQ(ValReel(f.TxtProfGravure->text()), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Locales, ValeursCNCSousLaLocale, ::testing::ValuesIn(LocalesEssai()),
                         [](const auto& i) { return NomLocaleEssai(i.param); });

TEST_F(SauverCNCEssai, BothFacesWrittenWithTheirParameterFiles)
{
    Ouvrir([](Sauver_TyponCNC& w) {
        w.TxtDMax->setText(QStringLiteral("0")); // 0 passes
        w.ChkZoom->setCurrentIndex(3);           // X1: 0.1 pixel per mil
        w.Nom->setText(QStringLiteral("carte"));
        w.OK_Click();
    });
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.OK->isEnabled());
    for (const char* n : { "carte_1.BMP", "carte_1.BMP.BT1", "carte_1.BMP.BT2", "carte_1.BMP.BT4", "carte_1.BMP.BT5",
                           "carte_2.BMP", "carte_2.BMP.BT1", "carte_2.BMP.BT2", "carte_2.BMP.BT4", "carte_2.BMP.BT5" })
        EXPECT_TRUE(QFile::exists(Chemin(n))) << n;
    // face 1 drilled and cut: three colours; face 2 neither: two
    EXPECT_TRUE(readBytes(Chemin("carte_1.BMP.BT5")).startsWith("\"BMP2CNC\",\"BT5\",1\r\n"));
    EXPECT_EQ(readBytes(Chemin("carte_1.BMP.BT1")).split('\n').value(2), QByteArray("3\r"));
    EXPECT_EQ(readBytes(Chemin("carte_2.BMP.BT1")).split('\n').value(2), QByteArray("2\r"));
    QImage lue;
    ASSERT_TRUE(lue.load(Chemin("carte_2.BMP")));
    EXPECT_EQ(lue.size(), QSize(32, 22)); // (300 + 2 x 11) x (200 + 2 x 11) mil at 0.1
    QSet<QRgb> couleurs;
    for (int y = 0; y < lue.height(); ++y)
        for (int x = 0; x < lue.width(); ++x)
            couleurs.insert(lue.pixel(x, y));
    EXPECT_EQ(couleurs.size(), 2); // no hole and no cut on face 2
    QFile::copy(Chemin("carte_1.BMP"), testOutputDir("cnc") + "/dialogue_carte_1.BMP");
}

TEST_F(SauverCNCEssai, QuestionsAboutDrillingGroundPlaneAndOverwrite)
{
    hote.CU1PM = true;
    hote.CU2PM = true;
    QFile(Chemin("carte_2.BMP.BT4")).open(QIODevice::WriteOnly);
    Ouvrir([&](Sauver_TyponCNC& w) {
        w.Nom->setText(QStringLiteral("carte"));
        // drilling on face 1 with face 1 left out: Non stops
        w.TypFace1->setChecked(false);
        w.PercageFace1->setChecked(true);
        Repondre(false);
        w.OK_Click();
        // both faces, normal engraving, ground-plane objects on both: one box, then Non
        w.TypFace1->setChecked(true);
        Repondre(false);
        w.OK_Click();
        // Oui, then the existing file is listed; Non leaves everything
        Repondre(true);
        Repondre(false);
        w.OK_Click();
        EXPECT_TRUE(w.OK->isEnabled());
        w.Annuler_Click();
    });
    ASSERT_EQ(messages.size(), 4);
    const QString pm = QStringLiteral("Sauver_TyponGif");
    EXPECT_EQ(messages[0], LNG_GetMsg(QStringLiteral("Sauver_TyponCNC"), QStringLiteral("ErrFacePercage1")));
    EXPECT_EQ(messages[1], LNG_GetMsg(pm, QStringLiteral("PM1")) + QStringLiteral("\n\n") + LNG_GetMsg(pm, QStringLiteral("PM2"))); // the box shows CR LF as one break
    EXPECT_EQ(messages[1], messages[2]);
    EXPECT_TRUE(messages[3].contains(Chemin("carte_2.BMP.BT4")));
    EXPECT_FALSE(messages[3].contains(QStringLiteral("carte_1")));
    EXPECT_EQ(readBytes(Chemin("carte_2.BMP.BT4")), QByteArray());
    EXPECT_FALSE(QFile::exists(Chemin("carte_1.BMP")));
}

// Ground-plane engraving on a board without ground-plane objects: one warning per exported
// face in one box; Non writes nothing, Oui goes on.
struct CasSansPlanDeMasse {
    const char* nom;
    bool face1, face2, oui;
    QStringList cles;
};
void PrintTo(const CasSansPlanDeMasse& c, std::ostream* os) { *os << c.nom; }

class SansPlanDeMasse : public SauverCNCEssai, public ::testing::WithParamInterface<CasSansPlanDeMasse> {};

TEST_P(SansPlanDeMasse, GroundPlaneEngravingWarnsForEachFace)
{
    const CasSansPlanDeMasse& c = GetParam();
    Ouvrir([&](Sauver_TyponCNC& w) {
        w.Nom->setText(QStringLiteral("carte"));
        w.TypFace1->setChecked(c.face1);
        w.TypFace2->setChecked(c.face2);
        w.PercageFace1->setChecked(false);
        w.PercageFace2->setChecked(false);
        w.GravureMasse->setChecked(true);
        Repondre(c.oui);
        w.OK_Click();
        if (w.isVisible())
            w.Annuler_Click();
    });
    QStringList textes;
    for (const QString& cle : c.cles)
        textes << LNG_GetMsg(QStringLiteral("Sauver_TyponGif"), cle);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], textes.join(QStringLiteral("\n\n")));
    EXPECT_EQ(QFile::exists(Chemin("carte_1.BMP")), c.oui && c.face1);
    EXPECT_EQ(QFile::exists(Chemin("carte_2.BMP")), c.oui && c.face2);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SansPlanDeMasse,
    ::testing::Values(CasSansPlanDeMasse {"Face1Oui", true, false, true, {"NOTPM1"}},
                      CasSansPlanDeMasse {"Face2Non", false, true, false, {"NOTPM2"}},
                      CasSansPlanDeMasse {"DeuxFacesNon", true, true, false, {"NOTPM1", "NOTPM2"}}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST_F(SauverCNCEssai, EmptyNameEndsSilentlyAndAFailedWriteIsReported)
{
    Ouvrir([&](Sauver_TyponCNC& w) {
        w.Nom->clear();
        w.OK_Click();
        EXPECT_TRUE(messages.isEmpty());
        w.Nom->setText(QStringLiteral("absent/carte"));
        Repondre(true);
        w.OK_Click();
        EXPECT_TRUE(w.OK->isEnabled());
        EXPECT_TRUE(w.Annuler->isEnabled());
        w.Annuler_Click();
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("carte_1.BMP")));
}

// The root typed in the name box: a full path is taken as it is, any other name lies in the
// folder of the list.
TEST_F(SauverCNCEssai, AFullPathTypedAsTheRootIsTakenAsItIs)
{
    QTemporaryDir ailleurs;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("sous")));
    for (const QString& tape : { ailleurs.path() + QStringLiteral("/carte"), QStringLiteral("sous/carte") }) {
        Ouvrir([&](Sauver_TyponCNC& w) {
            w.TypFace2->setChecked(false);
            w.Nom->setText(tape);
            w.OK_Click();
        });
        EXPECT_FALSE(f.isVisible()) << messages.join(QStringLiteral("\n")).toStdString();
    }
    EXPECT_TRUE(messages.isEmpty());
    for (const char* n : { "carte_1.BMP", "carte_1.BMP.BT1", "carte_1.BMP.BT2", "carte_1.BMP.BT4", "carte_1.BMP.BT5" }) {
        EXPECT_TRUE(QFile::exists(QDir(ailleurs.path()).filePath(QLatin1String(n)))) << n;
        EXPECT_TRUE(QFile::exists(Chemin("sous/") + QLatin1String(n))) << n;
    }
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { "sous" });
}

struct CasNomCarte {
    const char* document; // the board's path
    const char* racine;   // the root the window offers and names the files after
};
void PrintTo(const CasNomCarte& c, std::ostream* os) { *os << c.document; }

class NomDeLaCarte : public SauverCNCEssai, public ::testing::WithParamInterface<CasNomCarte> {};

// The box offers the board's file name without its folder and extension, "\\" and ":"
// included, and the files are written in the list's folder under that whole name.
TEST_P(NomDeLaCarte, TheBoardsWholeNameNamesTheFiles)
{
    hote.Doc.NomFichierTVD = QString::fromUtf8(GetParam().document);
    const QString racine = QString::fromUtf8(GetParam().racine);
    Ouvrir([&](Sauver_TyponCNC& w) {
        EXPECT_EQ(w.Nom->text(), racine);
        w.TypFace2->setChecked(false);
        w.OK_Click();
    });
    EXPECT_FALSE(f.isVisible()) << messages.join(QStringLiteral("\n")).toStdString();
    QStringList attendus;
    for (const char* fin : { "_1.BMP", "_1.BMP.BT1", "_1.BMP.BT2", "_1.BMP.BT4", "_1.BMP.BT5" })
        attendus << racine + QLatin1String(fin);
    attendus.sort();
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name), attendus);
}

INSTANTIATE_TEST_SUITE_P(Cas, NomDeLaCarte,
                         ::testing::Values(CasNomCarte { "/cartes/ampli.tvd", "ampli" },
                                           CasNomCarte { "/cartes/x:y\\z.tvd", "x:y\\z" },
                                           CasNomCarte { "/cartes/a\\b.v2.tvd", "a\\b.v2" },
                                           CasNomCarte { "/cartes/C:ampli.tvd", "C:ampli" }),
                         [](const auto& info) { return "Carte" + std::to_string(info.index); });

struct CasRefusCNC {
    const char* refuse;       // the file of the set that cannot be written
    bool parametres;          // a parameter file, not a bitmap
    const char* ecrits;       // the files written before it, in order, separated by blanks
};
void PrintTo(const CasRefusCNC& c, std::ostream* os) { *os << c.refuse; }

class RefusFichierCNC : public SauverCNCEssai, public ::testing::WithParamInterface<CasRefusCNC> {};

// One file of the set cannot be written (a folder stands at its name): the message names it as
// the bitmap or as a parameter file, with the system's reason, and lists the files of the set
// written before it; nothing after it is written and the window stays open.
TEST_P(RefusFichierCNC, NamesTheFileAndTheFilesWritten)
{
    const CasRefusCNC& c = GetParam();
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QLatin1String(c.refuse)));
    Ouvrir([&](Sauver_TyponCNC& w) {
        w.Nom->setText(QStringLiteral("carte"));
        Repondre(true);
        w.OK_Click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.OK->isEnabled());
        EXPECT_TRUE(w.Annuler->isEnabled());
        w.Annuler_Click();
    });
    ASSERT_EQ(messages.size(), 1);
    const QString debut = (c.parametres
                               ? LNG_GetMsg(QStringLiteral("Sauver_TyponCNC"), QStringLiteral("ErrEcritureParametres"))
                               : LNG_GetMsg(QStringLiteral("Sauver_Gif"), QStringLiteral("SauverGifErreurEcriture")))
        + QStringLiteral("\n\n") + Chemin(c.refuse) + QStringLiteral("\n\n");
    EXPECT_TRUE(messages[0].startsWith(debut)) << messages[0].toStdString();
    const QStringList ecrits = QString::fromLatin1(c.ecrits).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList chemins;
    for (const QString& n : ecrits)
        chemins << Chemin(n.toLatin1().constData());
    const QString liste = QStringLiteral("\n\n") + LNG_GetMsg(QStringLiteral("Sauver_TyponCNC"), QStringLiteral("ErrFichiersEcrits"))
        + QStringLiteral("\n") + chemins.join(QLatin1Char('\n'));
    if (ecrits.isEmpty()) {
        EXPECT_FALSE(messages[0].contains(QStringLiteral("\n\n") + LNG_GetMsg(QStringLiteral("Sauver_TyponCNC"), QStringLiteral("ErrFichiersEcrits"))));
        // the reason closes the message
        EXPECT_GT(messages[0].size(), debut.size());
        EXPECT_FALSE(messages[0].mid(debut.size()).contains(QLatin1Char('\n')));
    } else {
        EXPECT_TRUE(messages[0].endsWith(liste)) << messages[0].toStdString();
        // between the path and the list, the system's reason alone
        const QString raison = messages[0].mid(debut.size(), messages[0].size() - debut.size() - liste.size());
        EXPECT_FALSE(raison.isEmpty());
        EXPECT_FALSE(raison.contains(QLatin1Char('\n'))) << raison.toStdString();
    }
    // What stands in the folder: the files listed, the folder in the way, nothing else.
    QStringList attendus = ecrits;
    attendus << QLatin1String(c.refuse);
    attendus.sort();
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name), attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RefusFichierCNC,
    ::testing::Values(CasRefusCNC { "carte_1.BMP", false, "" },
                      CasRefusCNC { "carte_1.BMP.BT1", true, "carte_1.BMP" },
                      CasRefusCNC { "carte_1.BMP.BT5", true, "carte_1.BMP carte_1.BMP.BT1 carte_1.BMP.BT2 carte_1.BMP.BT4" },
                      CasRefusCNC { "carte_2.BMP", false,
                                    "carte_1.BMP carte_1.BMP.BT1 carte_1.BMP.BT2 carte_1.BMP.BT4 carte_1.BMP.BT5" },
                      CasRefusCNC { "carte_2.BMP.BT4", true,
                                    "carte_1.BMP carte_1.BMP.BT1 carte_1.BMP.BT2 carte_1.BMP.BT4 carte_1.BMP.BT5 "
                                    "carte_2.BMP carte_2.BMP.BT1 carte_2.BMP.BT2" }),
    [](const auto& info) { return "Refus" + std::to_string(info.index); });

TEST_F(SauverCNCEssai, GroundPlaneOptionsAndValueLabelsFollowTheControls)
{
    EXPECT_FALSE(f.TypEcartPlanMasse->isVisibleTo(&f));
    f.GravureMasse->setChecked(true);
    EXPECT_TRUE(f.TypEcartPlanMasse->isVisibleTo(&f));
    EXPECT_TRUE(f.Frame2->isVisibleTo(&f));
    f.TypCoeff->setValue(200);
    EXPECT_TRUE(f.LabelCoeff->text().endsWith(QStringLiteral(" 200 %")));
    f.TypEcartPlanMasse->setValue(55);
    EXPECT_TRUE(f.LblEcartPlanMasse->text().endsWith(QStringLiteral(" 55 mil")));
    f.GravureNormale->setChecked(true);
    EXPECT_FALSE(f.Frame2->isVisibleTo(&f));
}

// ---- The example pictures ----

struct ExemplesCnc {
    platform::Surface imp { 149, 81 }, cu1 { 149, 81 }, cu2 { 149, 81 };
    std::array<int32_t, NbCouleursPref> c = CouleursParDefaut();
    ExemplesCnc()
    {
        c[27] = 0x101010;
        c[28] = 0xE0E0E0;
        c[29] = 0x0000FF;
    }
    void Dessiner(const OptionsExemplesCNC& o) { DessinerExemplesCNC(imp, cu1, cu2, o, c, 0xC0C0C0); }
};

TEST(ExemplesCNC, DefaultsShowHolesAndCutFrameOnFaceOneOnly)
{
    ExemplesCnc e;
    e.Dessiner(OptionsExemplesCNC {});
    const double U = 149 / 13.0, V = 81 / 7.0;
    // face 1 mirrored left to right: its pad at 6U is at W - 1 - 6U
    const int xPad1 = 148 - int(6 * U);
    EXPECT_EQ(e.cu1.Point(xPad1, 2 * V), 0x0000FF);       // hole
    EXPECT_EQ(e.cu2.Point(int(6 * U), 2 * V), 0xE0E0E0);  // pad, no hole
    EXPECT_EQ(e.cu1.Point(0, 40), 0x0000FF);              // cut frame
    EXPECT_EQ(e.cu2.Point(0, 40), 0xE0E0E0);              // frame left in copper
    EXPECT_EQ(e.cu2.Point(70, 60), 0x101010);             // engraved background
    EXPECT_EQ(e.imp.Point(int(6 * U), 2 * V), 0xFFFFFF);  // the screen view's hole
    e.cu1.image().save(testOutputDir("bmp") + "/exemple_cnc_face1.bmp");
}

TEST(ExemplesCNC, HiddenFaceStaysBlankAndGroundPlaneKeepsCopper)
{
    ExemplesCnc e;
    OptionsExemplesCNC o;
    o.Face1 = false;
    o.GravureMasse = true;
    o.Ecart = 100;
    e.Dessiner(o);
    for (int y = 0; y < 81; ++y)
        for (int x = 0; x < 149; ++x)
            ASSERT_EQ(e.cu1.Point(x, y), 0xC0C0C0);
    EXPECT_EQ(e.cu2.Point(30, 60), 0xE0E0E0); // the ground plane stays
    // the face-2 track (11.5U) has an engraved ring beside it
    const int x = int(11.5 * 149 / 13.0);
    bool anneau = false;
    for (int dx = 2; dx < 20; ++dx)
        anneau |= e.cu2.Point(x + dx, 60) == 0x101010;
    EXPECT_TRUE(anneau);
}

// The copper text of face 1 under each engraving: with the ground plane kept and the text not
// in negative it is engraved in a cell of the pictures' background, where the black text is
// drawn again; in negative it is engraved on the ground plane; without the ground plane it is
// black on engraved copper.
struct CasTexteCnc {
    const char* nom;
    bool gravureMasse, negatif;
    int32_t autour, cellule, lettres;
};

class TexteExempleCNC : public ::testing::TestWithParam<CasTexteCnc> {};

TEST_P(TexteExempleCNC, CelluleDuTexteSelonLaGravure)
{
    const CasTexteCnc& c = GetParam();
    ExemplesCnc e;
    OptionsExemplesCNC o;
    o.GravureMasse = c.gravureMasse;
    o.TexteNegatif = c.negatif;
    e.Dessiner(o);
    e.cu1.image().save(testOutputDir("bmp") + "/exemple_cnc_texte_" + QString::fromLatin1(c.nom) + ".bmp");
    // The text's cell: from (3.5U, 4V), as wide and high as the text in 14-point Arial; face 1
    // is mirrored left to right.
    platform::Surface mesure(149, 81);
    mesure.FontName = QStringLiteral("Arial");
    mesure.FontSize = 14;
    const int l = mesure.TextWidth(QStringLiteral("AaBbCc")), h = mesure.TextHeight(QStringLiteral("AaBbCc"));
    const int x0 = int(std::lround(3.5 * 149 / 13.0)), y0 = int(std::lround(4 * 81 / 7.0));
    ASSERT_GT(l, 20);
    ASSERT_GT(h, 10);
    auto point = [&](int x, int y) { return e.cu1.Point(148 - x, y); };
    int dansLaCellule = 0, lettres = 0;
    for (int y = y0 + 1; y < y0 + h - 1; ++y)
        for (int x = x0 + 1; x < x0 + l - 1; ++x) {
            const int32_t p = point(x, y);
            ASSERT_TRUE(p == c.cellule || p == c.lettres) << x << ", " << y << ": " << std::hex << p;
            (p == c.cellule ? dansLaCellule : lettres)++;
        }
    EXPECT_GT(lettres, 100);
    EXPECT_GT(dansLaCellule, lettres);
    // Around the cell, what the engraving leaves there.
    for (int x = x0 + 1; x < x0 + l - 1; ++x) {
        EXPECT_EQ(point(x, y0 - 2), c.autour) << x;
        EXPECT_EQ(point(x, y0 + h + 1), c.autour) << x;
    }
    for (int y = y0 + 1; y < y0 + h - 1; ++y)
        EXPECT_EQ(point(x0 + l + 1, y), c.autour) << y;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TexteExempleCNC,
    ::testing::Values(CasTexteCnc { "PlanDeMasse", true, false, 0xE0E0E0, 0xC0C0C0, 0 },
                      CasTexteCnc { "PlanDeMasseNegatif", true, true, 0xE0E0E0, 0xE0E0E0, 0x101010 },
                      CasTexteCnc { "GravureNormale", false, false, 0x101010, 0x101010, 0 }),
    [](const auto& i) { return std::string(i.param.nom); });

} // namespace
