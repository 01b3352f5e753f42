// The screen-area dialog: where it opens for each mode, how the options move it, what OK
// stores and writes, and that cancelling stores and writes nothing.
#include "managers/espace_ecran_dialogue.h"

#include "language/espace_ecran.h"
#include "language/zone_travail.h"
#include "platform/folders.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The area in force for these tests, in twips (whole pixels at any usual twips per pixel).
const ZoneEcran kZone {1500, 750, 15000, 12000};

class EspaceEcranDialogue : public ::testing::Test {
protected:
    // Copies the global screen-area state into sauve_ before the constructor body changes it, so
    // the destructor can put back exactly what was there.
    EspaceEcranDialogue() : sauve_(EspaceEcran())
    {
        // Each test starts in mode 2, which opens on OptWorkArea. The tests pair mode 1 with
        // OptEcran and mode 3 with OptPerso.
        EspaceEcran().ModeEspaceEcran = 2;
        // The custom rectangle is kept different from kZone, so a test can tell which of the two
        // rectangles the dialog was placed on or stored.
        EspaceEcran().ZonePerso = ZoneEcran {30, 45, 12000, 9000};
        EspaceEcran().ZoneTravail = kZone;
    }
    // Restores the global state, because later tests in the same process read the same
    // EspaceEcran().
    ~EspaceEcranDialogue() override { EspaceEcran() = sauve_; }

    // The screen-area file inside this test's temporary settings folder. OK writes it there and
    // Relire reads it back from there.
    QString Fichier() const { return QDir(dossiers.settings()).filePath(QString::fromLatin1(NomFichierEspaceEcran)); }

    // Opens the dialog and hands it to the answer; returns the windows shown modally.
    QStringList Ouvrir(std::function<void(FenetreEspaceEcran&)> reponse,
                       std::function<void(platform::Form&)> suite = nullptr)
    {
        // Answers are consumed in the order the modal windows appear. The first goes to the
        // dialog, and the optional second goes to whatever window the dialog opens next, such as
        // an error message.
        platform::ScriptedAnswers r;
        // The cast assumes the first modal window is the screen-area dialog.
        r.push([&](platform::Form& f) { reponse(static_cast<FenetreEspaceEcran&>(f)); });
        if (suite)
            r.push(suite);
        // Runs the dialog modally and returns only once it is closed, so the checks below see its
        // final effect.
        FenetreEspaceEcran::SetWorkArea();
        // Fails when a queued answer was never used, for example a scripted error message that did
        // not appear.
        EXPECT_EQ(r.pending(), 0);
        return r.shown();
    }

    // The dialog sits at its normal size, centred in the area in force.
    static void ExpectCentre(const FenetreEspaceEcran& d)
    {
        // The dialog's normal size in twips. ExpectCentre and the options test depend on it.
        EXPECT_EQ(d.Width(), 4800);
        EXPECT_EQ(d.Height(), 3240);
        // With kZone, Left = 1500 + (15000 − 4800) / 2 = 6600 and Top = 750 + (12000 − 3240) / 2 =
        // 5130.
        EXPECT_EQ(d.Left(), 1500 + (15000 - 4800) / 2);
        EXPECT_EQ(d.Top(), 750 + (12000 - 3240) / 2);
    }
    // In custom mode the dialog covers the area in force exactly: its position and size are those
    // of kZone.
    static void ExpectSurZone(const FenetreEspaceEcran& d)
    {
        EXPECT_EQ(d.Left(), kZone.Left);
        EXPECT_EQ(d.Top(), kZone.Top);
        EXPECT_EQ(d.Width(), kZone.Width);
        EXPECT_EQ(d.Height(), kZone.Height);
    }

    // What a screen-area file holds, read back by the start-up reader.
    EtatEspaceEcran Relire() const
    {
        EtatEspaceEcran e;
        // The second path names a file in the same folder that these tests never create. The
        // current screen measurements go to the same reader.
        ChargerEspaceEcran(e, Fichier(), QDir(dossiers.settings()).filePath(QStringLiteral("autre.WSP")), MesurerEcran());
        return e;
    }

    // A fresh settings folder for each test, so a file written by one test is never read by
    // another.
    TempFolders dossiers;

private:
    EtatEspaceEcran sauve_;
};

TEST_F(EspaceEcranDialogue, SurfaceUtileOuvreCentreSansConsigne)
{
    Ouvrir([&](FenetreEspaceEcran& d) {
        EXPECT_TRUE(d.OptWorkArea->isChecked());
        EXPECT_TRUE(d.LblPerso->isHidden());
        ExpectCentre(d);
        // Escape closes without storing, so the fixture's state holds for the next check.
        d.PressEscape();
    });
}

TEST_F(EspaceEcranDialogue, EcranPhysiqueOuvreSurSonOption)
{
    EspaceEcran().ModeEspaceEcran = 1;
    Ouvrir([&](FenetreEspaceEcran& d) {
        EXPECT_TRUE(d.OptEcran->isChecked());
        EXPECT_TRUE(d.LblPerso->isHidden());
        ExpectCentre(d);
        d.PressEscape();
    });
}

TEST_F(EspaceEcranDialogue, EspacePersoOuvreSurLaZoneEnVigueur)
{
    EspaceEcran().ModeEspaceEcran = 3;
    Ouvrir([&](FenetreEspaceEcran& d) {
        EXPECT_TRUE(d.OptPerso->isChecked());
        EXPECT_FALSE(d.LblPerso->isHidden());
        // The area in force, not the custom rectangle stored since.
        ExpectSurZone(d);
        d.PressEscape();
    });
}

TEST_F(EspaceEcranDialogue, LesOptionsDeplacentLaFenetre)
{
    Ouvrir([&](FenetreEspaceEcran& d) {
        // Switching options while the dialog is open moves and resizes it at once: OptPerso
        // stretches it over kZone, and OptEcran or OptWorkArea puts it back at its centred normal
        // size.
        d.OptPerso->setChecked(true);
        EXPECT_FALSE(d.LblPerso->isHidden());
        ExpectSurZone(d);
        d.OptEcran->setChecked(true);
        EXPECT_TRUE(d.LblPerso->isHidden());
        ExpectCentre(d);
        // Goes through OptPerso first so that OptWorkArea is seen shrinking the dialog back from
        // the whole area, not merely staying centred.
        d.OptPerso->setChecked(true);
        d.OptWorkArea->setChecked(true);
        ExpectCentre(d);
        d.PressEscape();
    });
}

// Opened on the whole work area, the dialog is marked maximised by some desktops; either
// option that gives it its normal size must bring it out of that state to place it.
class EspaceEcranOptionMaximisee : public EspaceEcranDialogue,
                                   public ::testing::WithParamInterface<QRadioButton* FenetreEspaceEcran::*> {};

// The parameter is a pointer to a radio-button member of the dialog, so one body covers both
// options that give the normal size.
TEST_P(EspaceEcranOptionMaximisee, RevientALEtatNormalCentree)
{
    EspaceEcran().ModeEspaceEcran = 3;
    Ouvrir([&](FenetreEspaceEcran& d) {
        // Forces the maximised state that some desktops set, before the option is clicked.
        d.setWindowState(Qt::WindowMaximized);
        ASSERT_TRUE(d.isMaximized());
        (d.*GetParam())->click();
        EXPECT_FALSE(d.isMaximized());
        // A WindowState of 0 is the normal state: not maximised and not minimised.
        EXPECT_EQ(d.WindowState(), 0);
        EXPECT_TRUE(d.LblPerso->isHidden());
        ExpectCentre(d);
        d.PressEscape();
    });
}

INSTANTIATE_TEST_SUITE_P(Options, EspaceEcranOptionMaximisee,
                         ::testing::Values(&FenetreEspaceEcran::OptEcran, &FenetreEspaceEcran::OptWorkArea));

TEST_F(EspaceEcranDialogue, OkPersoRamenePuisEcrit)
{
    const MesuresEcran ecran = MesurerEcran();
    ZoneEcran attendue;
    Ouvrir([&](FenetreEspaceEcran& d) {
        d.OptPerso->setChecked(true);
        // Dragged partly off the screen, and smaller than the least area.
        d.Move(-3000, -1500, 6000, 4500);
        // The rectangle just before OK. VerifierEspacePerso below corrects it in place, and the
        // result is what the dialog must have stored.
        attendue = ZoneEcran {double(d.Left()), double(d.Top()), double(d.Width()), double(d.Height())};
        d.PressEnter();
        EXPECT_TRUE(d.isHidden());
    });
    // Confirms the move really left the screen before any correction.
    EXPECT_LT(attendue.Left, 0);
    // Applies to the expected rectangle the same correction that OK applies, against the screen
    // measured before the dialog opened.
    VerifierEspacePerso(attendue, ecran);
    EXPECT_EQ(EspaceEcran().ModeEspaceEcran, 3);
    EXPECT_EQ(EspaceEcran().ZonePerso, attendue);
    EXPECT_GE(EspaceEcran().ZonePerso.Left, 0);
    EXPECT_GE(EspaceEcran().ZonePerso.Top, 0);
    // The least size is 800 × 600 pixels, converted with the screen's own twips per pixel on each
    // axis.
    EXPECT_GE(EspaceEcran().ZonePerso.Width, 800 * ecran.TwipsParPixelX);
    EXPECT_GE(EspaceEcran().ZonePerso.Height, 600 * ecran.TwipsParPixelY);
    // The area in force stays until the next start.
    EXPECT_EQ(EspaceEcran().ZoneTravail, kZone);
    const EtatEspaceEcran lu = Relire();
    EXPECT_EQ(lu.ModeEspaceEcran, 3);
    // The custom rectangle read back from the file matches the one stored in memory.
    EXPECT_EQ(lu.ZonePerso, attendue);
}

// Parameterised on the mode number that OK must store for the option chosen.
class EspaceEcranOkMode : public EspaceEcranDialogue, public ::testing::WithParamInterface<int16_t> {};

TEST_P(EspaceEcranOkMode, EcritAvecLaZonePersoInchangee)
{
    const int16_t mode = GetParam();
    Ouvrir([&](FenetreEspaceEcran& d) {
        (mode == 1 ? d.OptEcran : d.OptWorkArea)->setChecked(true);
        // Presses the OK button by its name instead of the Enter key, so both ways of confirming
        // are covered.
        d.Click(QStringLiteral("BtOK"));
    });
    EXPECT_EQ(EspaceEcran().ModeEspaceEcran, mode);
    // Confirming either non-custom mode keeps the custom rectangle already stored, in memory and
    // in the file.
    EXPECT_EQ(EspaceEcran().ZonePerso, (ZoneEcran {30, 45, 12000, 9000}));
    const EtatEspaceEcran lu = Relire();
    EXPECT_EQ(lu.ModeEspaceEcran, mode);
    EXPECT_EQ(lu.ZonePerso, (ZoneEcran {30, 45, 12000, 9000}));
}

INSTANTIATE_TEST_SUITE_P(Modes, EspaceEcranOkMode, ::testing::Values(int16_t(1), int16_t(2)));

TEST_F(EspaceEcranDialogue, AnnulerNeStockeNiNEcritRien)
{
    // Writes the file first, so there are bytes to compare after each cancel.
    ASSERT_TRUE(SauverEspaceEcran());
    const QByteArray avant = readBytes(Fichier());
    ASSERT_FALSE(avant.isEmpty());
    // The unary plus turns each lambda into a plain function pointer, so both fit in one
    // initializer list. The loop covers Escape and the close box.
    for (auto fermer : {+[](FenetreEspaceEcran& d) { d.PressEscape(); },
                        +[](FenetreEspaceEcran& d) { d.PressClose(); }}) {
        Ouvrir([&](FenetreEspaceEcran& d) {
            d.OptPerso->setChecked(true);
            // A custom rectangle that would be visible if anything were stored or written.
            d.Move(600, 600, 20000, 14000);
            fermer(d);
        });
        EXPECT_EQ(EspaceEcran().ModeEspaceEcran, 2);
        EXPECT_EQ(EspaceEcran().ZonePerso, (ZoneEcran {30, 45, 12000, 9000}));
        // The file's bytes are identical, so nothing was written, not even the same content.
        EXPECT_EQ(readBytes(Fichier()), avant);
    }
}

TEST_F(EspaceEcranDialogue, LeModeChoisiEstPreselectionneEnsuite)
{
    Ouvrir([&](FenetreEspaceEcran& d) {
        d.OptEcran->setChecked(true);
        // Enter confirms the option, which stores mode 1 for the second opening.
        d.PressEnter();
    });
    Ouvrir([&](FenetreEspaceEcran& d) {
        EXPECT_TRUE(d.OptEcran->isChecked());
        d.PressEscape();
    });
}

TEST_F(EspaceEcranDialogue, EcritureImpossibleSignalee)
{
    // A folder where the file should go: the save cannot replace it.
    ASSERT_TRUE(QDir(dossiers.settings()).mkdir(QString::fromLatin1(NomFichierEspaceEcran)));
    QString message;
    // Two answers are queued: Enter on the dialog, then the message shown when the write fails.
    // That message's text is copied, and Enter closes it.
    const QStringList montres = Ouvrir([&](FenetreEspaceEcran& d) { d.PressEnter(); },
                                       [&](platform::Form& m) {
                                           // If the text control is absent, message stays empty
                                           // and the check below fails.
                                           if (auto* t = m.findChild<QPlainTextEdit*>(QStringLiteral("Message")))
                                               message = t->toPlainText();
                                           m.PressEnter();
                                       });
    // The modal windows by name, in the order they appeared: the dialog first, then the message.
    EXPECT_EQ(montres, (QStringList {QStringLiteral("EspaceEcran"), QStringLiteral("Mess")}));
    EXPECT_FALSE(message.isEmpty());
    // The folder is still there, so the failed save removed nothing.
    EXPECT_TRUE(QFileInfo(Fichier()).isDir());
    // The choice is in force for this run all the same.
    EXPECT_EQ(EspaceEcran().ModeEspaceEcran, 2);
}

TEST_F(EspaceEcranDialogue, LaCommandeDuMenuOuvreLeDialogue)
{
    // Language and data files that the main window's Load reads.
    for (const char* f : {"TavrinEN.LNG", "TavrinFR.LNG", "Tavrin.DAT"})
        dossiers.copyShipped(QString::fromLatin1(f));
    // A settings file from the test fixtures, copied in under the name the program looks for.
    QFile::copy(fixturePath(QStringLiteral("editor/lnd_v4_defauts.LND")),
                QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND")));
    Tavrin t;
    t.Load();
    // Set after Load, so the area in force is kZone whatever Load left there.
    EspaceEcran().ZoneTravail = kZone;
    auto* a = t.Ctl<QAction>(QStringLiteral("Menu_AffichageEcran"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    platform::ScriptedAnswers r;
    r.push([](platform::Form& f) { f.PressEscape(); });
    t.Click(QStringLiteral("Menu_AffichageEcran"));
    // The menu command opened exactly one modal window, the screen-area dialog.
    EXPECT_EQ(r.shown(), QStringList {QStringLiteral("EspaceEcran")});
}

} // namespace
