/*
 * Tests how the screen-area settings file is loaded, saved and checked against a fixed fake
 * screen, and how the loaded state picks the work area. Each fixture test writes or saves a file
 * in a temporary settings folder, loads it into a fresh EtatEspaceEcran, then compares the mode,
 * the custom area and the work area. Where the load may rewrite the file, it also compares the
 * file's bytes against a stored fixture. Loads that must show a message answer it through a
 * scripted reply, so an unexpected modal window fails the test. The last two tests use the
 * program-wide state and the real screen, and put that state back at the end.
 */
#include "language/espace_ecran.h"
#include "language/lng_module.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/form.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QPlainTextEdit>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <system_error>

namespace {

// A 1920 x 1080 screen at 15 twips a pixel whose panels take the 40 bottom pixels.
MesuresEcran Ecran()
{
    // Twips are pixels times 15, so the screen is 28800 x 16200 twips and the system work area is
    // 28800 x 15600.
    MesuresEcran m;
    m.TwipsParPixelX = 15;
    m.TwipsParPixelY = 15;
    m.LargeurPixels = 1920;
    m.HauteurPixels = 1080;
    m.ZoneSystemePixels = QRect(0, 0, 1920, 1040);
    return m;
}

// The system work area of Ecran() in twips: 1920 x 1040 pixels times 15.
const ZoneEcran kZoneSysteme{0, 0, 28800, 15600};

class EspaceEcranFichier : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language is loaded first so the messages a load shows have their English text for
        // the exact comparisons below.
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
        // The file sits in the fixture's temporary settings folder, so each test starts with no
        // file unless it writes one.
        chemin = QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.WSP"));
    }
    void Ecrire(const QByteArray& octets) { ASSERT_TRUE(platform::writeBinaryFile(chemin, octets)); }
    // Reads and writes the same path; the second path is where a replacement file is written, as
    // the test that names an absent folder for it shows.
    void Charger() { ChargerEspaceEcran(etat, chemin, chemin, Ecran()); }
    // Loads while answering the one message expected, and returns its text.
    QString ChargerAvecMessage()
    {
        platform::ScriptedAnswers reponses;
        QString texte;
        // The one scripted answer reads the shown text and closes the window with OK; pending() at
        // 0 then proves the message was shown.
        reponses.push([&](platform::Form& f) {
            texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            f.Click(QStringLiteral("OK"));
        });
        Charger();
        EXPECT_EQ(reponses.pending(), 0);
        return texte;
    }

    TempFolders dossiers;
    QString chemin;
    EtatEspaceEcran etat;
};

TEST_F(EspaceEcranFichier, FirstStartWritesTheSystemWorkAreaAsTheCustomArea)
{
    // With no file yet, mode 2 is chosen, the custom area takes the system work area, and the
    // written file must match the stored fixture.
    Charger();
    EXPECT_EQ(etat.ModeEspaceEcran, 2);
    EXPECT_EQ(etat.ZonePerso, kZoneSysteme);
    EXPECT_EQ(etat.ZoneTravail, kZoneSysteme);
    EXPECT_EQ(readBytes(chemin), readBytes(fixturePath(QStringLiteral("language/wsp-systeme.WSP"))));
}

TEST_F(EspaceEcranFichier, SavedChoiceIsWrittenByteForByteAndReadBack)
{
    EtatEspaceEcran choix;
    choix.ModeEspaceEcran = 3;
    // The fractional top checks that a twip value that is not whole survives the written text
    // unchanged.
    choix.ZonePerso = ZoneEcran{1500, 750.5, 15000, 9000};
    QString erreur;
    ASSERT_TRUE(SauverEspaceEcran(choix, chemin, &erreur)) << erreur.toStdString();
    EXPECT_EQ(readBytes(chemin), readBytes(fixturePath(QStringLiteral("language/wsp-perso.WSP"))));

    Charger();
    EXPECT_EQ(etat.ModeEspaceEcran, 3);
    EXPECT_EQ(etat.ZonePerso, choix.ZonePerso);
    // In mode 3 the work area is the custom area itself when it already fits the screen and its
    // minimum size.
    EXPECT_EQ(etat.ZoneTravail, choix.ZonePerso);
}

TEST_F(EspaceEcranFichier, WholeScreenMode)
{
    // The layout is a header line with the version, then the mode, left, top, width and height,
    // each on its own CRLF line. Mode 1 takes the whole 1920 x 1080 screen, so the 40 panel pixels
    // are included.
    Ecrire("\"TAVRIN\",\"WSP\",1\r\n1\r\n0\r\n0\r\n15000\r\n9000\r\n");
    Charger();
    EXPECT_EQ(etat.ModeEspaceEcran, 1);
    EXPECT_EQ(etat.ZoneTravail, (ZoneEcran{0, 0, 28800, 16200}));
}

TEST_F(EspaceEcranFichier, ModeNotYetChosenActsAsTheSystemWorkArea)
{
    // Mode 0 keeps its value but uses the system work area, like mode 2.
    Ecrire("\"TAVRIN\",\"WSP\",1\r\n0\r\n0\r\n0\r\n15000\r\n9000\r\n");
    Charger();
    EXPECT_EQ(etat.ModeEspaceEcran, 0);
    EXPECT_EQ(etat.ZoneTravail, kZoneSysteme);
}

TEST_F(EspaceEcranFichier, SmallCustomAreaGrowsWithoutRewritingTheFile)
{
    // 7500 x 6000 twips are 500 x 400 pixels, below 800 x 600, so the size becomes 12000 x 9000;
    // the left of -300 moves to 0 and the top of 100 stays.
    const QByteArray octets = "\"TAVRIN\",\"WSP\",1\r\n3\r\n-300\r\n100\r\n7500\r\n6000\r\n";
    Ecrire(octets);
    Charger();
    EXPECT_EQ(etat.ZoneTravail, (ZoneEcran{0, 100, 12000, 9000}));
    // The corrected area is used for this run only; the bytes on disk stay as they were written.
    EXPECT_EQ(readBytes(chemin), octets);
}

TEST_F(EspaceEcranFichier, OtherVersionIsPassedOverSilentlyAndNotRewritten)
{
    const QByteArray octets = "\"TAVRIN\",\"WSP\",2\r\n3\r\n0\r\n0\r\n15000\r\n9000\r\n";
    Ecrire(octets);
    Charger(); // no message: a modal show would fail the test
    // The state stays at its defaults, with an empty custom area, and the file keeps its
    // other-version bytes.
    EXPECT_EQ(etat.ModeEspaceEcran, 0);
    EXPECT_EQ(etat.ZonePerso, ZoneEcran{});
    EXPECT_EQ(etat.ZoneTravail, kZoneSysteme);
    EXPECT_EQ(readBytes(chemin), octets);
}

TEST_F(EspaceEcranFichier, DamagedHeaderIsReportedThenTreatedAsMissing)
{
    // LND in place of WSP makes the header invalid; the load reports it, then behaves as on a
    // first start and overwrites the file.
    Ecrire("\"TAVRIN\",\"LND\",1\r\n3\r\n0\r\n0\r\n15000\r\n9000\r\n");
    EXPECT_EQ(ChargerAvecMessage(),
              QStringLiteral("This file is not a valid WSP file, or it is damaged.\n\nFile: ") + chemin);
    EXPECT_EQ(etat.ModeEspaceEcran, 2);
    EXPECT_EQ(etat.ZoneTravail, kZoneSysteme);
    EXPECT_EQ(readBytes(chemin), readBytes(fixturePath(QStringLiteral("language/wsp-systeme.WSP"))));
}

// No version below 1 was ever written: such a header is damaged, told and replaced, like
// any other damaged header (-1 was once taken for a refusal already told, and 0 for another
// version left alone).
TEST_F(EspaceEcranFichier, AVersionBelowOneIsADamagedHeader)
{
    for (const QByteArray& version : {QByteArray("-1"), QByteArray("0"), QByteArray("-2")}) {
        Ecrire("\"TAVRIN\",\"WSP\"," + version + "\r\n3\r\n0\r\n0\r\n15000\r\n9000\r\n");
        // The state is reset so each version starts from an empty load, and the mode 2 check
        // cannot pass on the previous pass's result.
        etat = {};
        EXPECT_EQ(ChargerAvecMessage(),
                  QStringLiteral("This file is not a valid WSP file, or it is damaged.\n\nFile: ") + chemin)
            << version.constData();
        EXPECT_EQ(etat.ModeEspaceEcran, 2) << version.constData();
        EXPECT_EQ(readBytes(chemin), readBytes(fixturePath(QStringLiteral("language/wsp-systeme.WSP"))))
            << version.constData();
    }
}

struct CasCorps {
    const char* nom;
    QByteArray corps; // what follows the header line
    int ligne;        // the line the message names
    bool copie = false; // a crash during its save left the old content beside it
};

// Lets gtest print the case by its name in failure output.
void PrintTo(const CasCorps& c, std::ostream* os) { *os << c.nom; }

class CorpsEndommage : public EspaceEcranFichier, public ::testing::WithParamInterface<CasCorps> {};

TEST_P(CorpsEndommage, IsReportedWithItsLineThenTreatedAsMissing)
{
    Ecrire("\"TAVRIN\",\"WSP\",1\r\n" + GetParam().corps);
    // The copy left by an interrupted save sits beside the file under this name; the message must
    // name it exactly when it is present.
    const QString copie = platform::folderPart(chemin) + QStringLiteral("/Tavrin (before saving).WSP");
    if (GetParam().copie) {
        ASSERT_TRUE(platform::writeBinaryFile(copie, readBytes(fixturePath(QStringLiteral("language/wsp-systeme.WSP")))));
    }
    const QString message = ChargerAvecMessage();
    // The copy is removed right after the load, so it is gone whatever the checks below find.
    QFile::remove(copie);
    EXPECT_EQ(message.contains(copie), GetParam().copie) << message.toStdString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("The screen-area settings could not be read; the system work area is used.")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("at line %1:").arg(GetParam().ligne))) << message.toStdString();
    // A damaged body is handled like a first start: mode 2, both areas at the system work area,
    // and the file rewritten.
    EXPECT_EQ(etat.ModeEspaceEcran, 2);
    EXPECT_EQ(etat.ZonePerso, kZoneSysteme);
    EXPECT_EQ(etat.ZoneTravail, kZoneSysteme);
    EXPECT_EQ(readBytes(chemin), readBytes(fixturePath(QStringLiteral("language/wsp-systeme.WSP"))));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CorpsEndommage,
    ::testing::Values(CasCorps{"ModeIsAWord", "trois\r\n0\r\n0\r\n15000\r\n9000\r\n", 2},
                      CasCorps{"ModeOutOfRange", "7\r\n0\r\n0\r\n15000\r\n9000\r\n", 2},
                      CasCorps{"NegativeMode", "-1\r\n0\r\n0\r\n15000\r\n9000\r\n", 2},
                      CasCorps{"WidthBeyondDouble", "3\r\n0\r\n0\r\n1E+999\r\n9000\r\n", 5},
                      CasCorps{"FileCutShort", "3\r\n0\r\n0\r\n", 5},
                      CasCorps{"FileCutShortWithItsCopy", "3\r\n0\r\n0\r\n", 5, true},
                      CasCorps{"ModeIsAWordWithItsCopy", "trois\r\n0\r\n0\r\n15000\r\n9000\r\n", 2, true},
                      CasCorps{"TwoValuesOnALine", "3\r\n0,0\r\n15000\r\n9000\r\n", 3}),
    [](const ::testing::TestParamInfo<CasCorps>& i) { return std::string(i.param.nom); });

struct CasZone {
    ZoneEcran avant;
    ZoneEcran apres;
};

class VerifierZone : public ::testing::TestWithParam<CasZone> {};

TEST_P(VerifierZone, ClampedToTheScreen)
{
    // VerifierEspacePerso changes the area in place, against the screen it is given.
    ZoneEcran z = GetParam().avant;
    VerifierEspacePerso(z, Ecran());
    EXPECT_EQ(z, GetParam().apres);
}

// The bounds are the whole screen, 28800 x 16200 twips, not the work area: 10000 + 9000 passes
// 16200, so the top becomes 16200 - 9000 = 7200; 25000 + 12000 passes 28800, so the left becomes
// 16800.
INSTANTIATE_TEST_SUITE_P(
    Table, VerifierZone,
    ::testing::Values(
        // 500 x 400 pixels grow to 800 x 600.
        CasZone{{0, 0, 7500, 6000}, {0, 0, 12000, 9000}},
        // Past the right edge: moved left to end at the edge.
        CasZone{{25000, 0, 12000, 9000}, {16800, 0, 12000, 9000}},
        // Past the bottom edge.
        CasZone{{0, 10000, 12000, 9000}, {0, 7200, 12000, 9000}},
        // Larger than the screen, starting before it.
        CasZone{{-100, -100, 40000, 20000}, {0, 0, 28800, 16200}},
        // Inside: unchanged.
        CasZone{{1500, 750.5, 15000, 9000}, {1500, 750.5, 15000, 9000}}));

// A custom area a hair beyond the screen is brought onto it at the first start, and what
// that start saves comes back unchanged at the next one.
class ZoneAuBord : public EspaceEcranFichier, public ::testing::WithParamInterface<ZoneEcran> {};

TEST_P(ZoneAuBord, ReachesAFixedPointAfterOneStart)
{
    EtatEspaceEcran choix;
    choix.ModeEspaceEcran = 3;
    choix.ZonePerso = GetParam();
    // The first load must bring the area within 28800 x 16200 twips; saving that result and
    // loading it again must then change nothing.
    ASSERT_TRUE(SauverEspaceEcran(choix, chemin));
    Charger();
    const ZoneEcran& z = etat.ZonePerso;
    EXPECT_GE(z.Left, 0);
    EXPECT_GE(z.Top, 0);
    EXPECT_LE(z.Left + z.Width, 28800);
    EXPECT_LE(z.Top + z.Height, 16200);
    // A second save and load must give back the same areas, and a third save must match the second
    // byte for byte.
    ASSERT_TRUE(SauverEspaceEcran(etat, chemin));
    const QByteArray premier = readBytes(chemin);
    const EtatEspaceEcran apresPremier = etat;
    etat = EtatEspaceEcran{};
    Charger();
    EXPECT_EQ(etat.ZonePerso, apresPremier.ZonePerso);
    EXPECT_EQ(etat.ZoneTravail, apresPremier.ZoneTravail);
    ASSERT_TRUE(SauverEspaceEcran(etat, chemin));
    EXPECT_EQ(readBytes(chemin), premier);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZoneAuBord,
    ::testing::Values(ZoneEcran{0, 0, 28800.0001, 16200.0001},    // wider and taller than the screen by a hair
                      ZoneEcran{5, 5, 28800.001, 16200.001},      // the same, not at the corner
                      ZoneEcran{-1e-9, -1e-9, 15000, 9000},       // left and top a hair before the screen
                      ZoneEcran{13800.0001, 7200.0001, 15000, 9000}, // ending a hair past the edges
                      ZoneEcran{0, 0, 11999.9999, 8999.9999}));   // a hair under the smallest area

TEST_F(EspaceEcranFichier, FailedSaveIsReportedAndLeavesNoFile)
{
    // The absent subfolder is not created by the save, so the write must fail with a reason and
    // leave nothing at that path.
    const QString ailleurs = QDir(dossiers.settings()).filePath(QStringLiteral("absent/Tavrin.WSP"));
    QString erreur;
    EXPECT_FALSE(SauverEspaceEcran(etat, ailleurs, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_FALSE(platform::fileExists(ailleurs));
}

// A new file that cannot be written is told once the work area is set, with its file and the
// system's reason: the writer's, or where the settings folder cannot be made, the reason that
// stopped the folder, with the folder. The start goes on with the system work area.
TEST_F(EspaceEcranFichier, ANewFileThatCannotBeWrittenIsToldWithItsReason)
{
    const QString gabarit = LNG_GetMsg("ModuleTavrin", "EspaceEcranNonEcrit");
    // Like ChargerAvecMessage, but it also checks the window's title and runs any load call it is
    // given.
    const auto message = [](const std::function<void()>& charger) {
        platform::ScriptedAnswers reponses;
        QString texte;
        reponses.push([&](platform::Form& f) {
            EXPECT_EQ(f.Caption(), LNG_GetMsg("ModuleTavrin", "EspaceEcranTitre"));
            texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            f.Click(QStringLiteral("OK"));
        });
        charger();
        EXPECT_EQ(reponses.pending(), 0);
        return texte;
    };
    const QString ailleurs = QDir(dossiers.settings()).filePath(QStringLiteral("absent/Tavrin.WSP"));
    // Reads the fixture's path, where no file exists, and writes to a folder that does not exist.
    const QString ecriture = message([&] { ChargerEspaceEcran(etat, chemin, ailleurs, Ecran()); });
    const QString ecrit = LNG_GetMsg("ModuleTavrin", "EE_Ecriture");
    // The expected start is the template filled with the write text cut before its %1, followed by
    // the path; the shown text holds no \r, so the template's are removed.
    EXPECT_TRUE(ecriture.startsWith(gabarit.arg(ecrit.left(ecrit.indexOf(QStringLiteral("%1")))).remove(QLatin1Char('\r')) + ailleurs))
        << ecriture.toStdString();
    // The message must end with the system's text for a missing file or folder.
    EXPECT_TRUE(ecriture.endsWith(QString::fromLocal8Bit(std::generic_category().message(ENOENT)))) << ecriture.toStdString();
    EXPECT_EQ(etat.ZoneTravail, kZoneSysteme);

    // The program-wide state is kept so the test can put it back at the end.
    const EtatEspaceEcran avant = EspaceEcran();
    {
        // While it lives, the settings folder cannot be made; its folder and reason fill the
        // folder text of the message.
        const ReglagesSansDossier sansDossier;
        EXPECT_EQ(message([] { ChargerEspaceEcran(); }),
                  gabarit.arg(LNG_GetMsg("ModuleTavrin", "EE_Dossier").arg(sansDossier.dossier(), sansDossier.raison()))
                      .remove(QLatin1Char('\r')));
    }
    // Even after the failed folder, the load goes on with the real screen's system work area.
    EXPECT_EQ(EspaceEcran().ZoneTravail, MesurerEcran().ZoneSysteme());
    EspaceEcran() = avant;
}

TEST_F(EspaceEcranFichier, ProgramStateUsesTheSettingsFolder)
{
    const EtatEspaceEcran avant = EspaceEcran();
    // The program-wide state is cleared so the load behaves as on a first start; it is put back at
    // the end.
    EspaceEcran() = EtatEspaceEcran{};
    ChargerEspaceEcran();
    const QString ecrit = platform::joinPath(dossiers.settings(), QStringLiteral("Tavrin.WSP"));
    EXPECT_TRUE(platform::fileExists(ecrit));
    EXPECT_EQ(EspaceEcran().ModeEspaceEcran, 2);
    EXPECT_EQ(EspaceEcran().ZoneTravail, MesurerEcran().ZoneSysteme());

    EspaceEcran().ModeEspaceEcran = 3;
    EspaceEcran().ZonePerso = ZoneEcran{0, 0, 1, 1};
    // With no arguments, the check works on the program-wide state and the real screen: a 1 x 1
    // area grows to 800 pixels wide, or to the screen width where that is narrower.
    VerifierEspacePerso();
    EXPECT_EQ(EspaceEcran().ZonePerso.Width,
              std::min(800.0 * MesurerEcran().TwipsParPixelX, MesurerEcran().LargeurTwips()));
    ASSERT_TRUE(SauverEspaceEcran());
    EspaceEcran() = EtatEspaceEcran{};
    // The saved mode 3 must come back from the file that the no-argument calls use.
    ChargerEspaceEcran();
    EXPECT_EQ(EspaceEcran().ModeEspaceEcran, 3);
    EspaceEcran() = avant;
}

} // namespace
