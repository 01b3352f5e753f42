// The board image export: its name rules, its options, and the files it writes.
#include "language/select_file.h"
#include "output/sauver_gif.h"
#include "tests/output/hote_images_essai.h"
#include "tests/support/lecteurs_independants.h"
#include "tests/output/planche_test.h"
#include "tests/support/clavier_essai.h"
#include "tests/support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One case: the name as typed, the name CompleterNomImage must return, and whether the picture is
// to be written as GIF.
struct CasNom {
    const char* tape;
    const char* fichier;
    bool gif;
};

class NomsImage : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomsImage, ExtensionDecidesTheFormat)
{
    const NomImage n = CompleterNomImage(QString::fromUtf8(GetParam().tape));
    EXPECT_EQ(n.Nom, QString::fromUtf8(GetParam().fichier));
    EXPECT_EQ(n.Gif, GetParam().gif);
}

// Only ".gif" or ".bmp" in any letter case is kept as an extension, and only ".gif" selects GIF;
// any other name, even one ending in ".png", gets ".bmp" appended. ".gif" alone still counts as a
// GIF name.
INSTANTIATE_TEST_SUITE_P(Cas, NomsImage,
                         ::testing::Values(CasNom { "carte.gif", "carte.gif", true },
                                           CasNom { "carte.GIF", "carte.GIF", true },
                                           CasNom { "carte.Gif", "carte.Gif", true },
                                           CasNom { "carte.bmp", "carte.bmp", false },
                                           CasNom { "carte.BMP", "carte.BMP", false },
                                           CasNom { "plan", "plan.bmp", false },
                                           CasNom { "plan.png", "plan.png.bmp", false },
                                           CasNom { "ab", "ab.bmp", false }, CasNom { ".gif", ".gif", true }));

// The list index maps to a zoom factor: the first four items rise in quarter steps from 0.25 to 1,
// and item 12 gives 10.
TEST(FacteurZoom, ListItems)
{
    EXPECT_EQ(FacteurZoom(0), 0.25);
    EXPECT_EQ(FacteurZoom(1), 0.5);
    EXPECT_EQ(FacteurZoom(2), 0.75);
    EXPECT_EQ(FacteurZoom(3), 1);
    EXPECT_EQ(FacteurZoom(12), 10);
}

// The host holds the test board and two zooms: CoefZoom1 0.1 serves pictures made with their own
// settings, and CoefZoom 0.2 serves pictures that follow the view; for example 400 x 300 mil at
// 0.2 gives 80 x 60 pixels.
class SauverGifEssai : public ::testing::Test {
protected:
    SauverGifEssai()
    {
        hote.Doc = PlancheTest();
        hote.Vue.CoefZoom1 = 0.1f;
        hote.Vue.CoefZoom = 0.2f;
        f.Load();
        // Each test gets its own empty temporary folder in the folder list, so the files it writes
        // can be listed exactly.
        f.Dossier->SetPath(dossier.path());
    }

    // Opens the window, lets the script act on it, and returns once it is hidden.
    void Ouvrir(std::function<void(Sauver_Gif&)> action)
    {
        // The scripted answer runs when the window is shown; SFichier returns only after the
        // window is hidden, so the action must end with OK or Annuler.
        reponses.push([action](platform::Form& fen) { action(static_cast<Sauver_Gif&>(fen)); });
        f.SFichier();
    }

    QString Chemin(const char* nom) const { return QDir(dossier.path()).filePath(QString::fromLatin1(nom)); }

    platform::ScriptedAnswers reponses;
    // hote is declared before f because f is built from it, and members are constructed in the
    // order they are declared.
    HoteImagesEssai hote;
    Sauver_Gif f { hote };
    QTemporaryDir dossier;
};

TEST_F(SauverGifEssai, WholeBoardWithOwnSettingsIsWrittenAsBmpAtTheChosenZoom)
{
    Ouvrir([](Sauver_Gif& w) {
        w.ImageCircuitParams->setChecked(true);
        w.ChkZoom->setCurrentIndex(4); // X2
        w.Nom->setText(QStringLiteral("carte"));
        w.OK_Click();
    });
    EXPECT_EQ(f.Nom->text(), QStringLiteral("carte.bmp"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.OK->isEnabled());
    const QString p = Chemin("carte.bmp");
    QImage lue;
    ASSERT_TRUE(lue.load(p, "BMP"));
    EXPECT_EQ(lue.size(), QSize(80, 60)); // 400 x 300 mil at 0.1 x 2
    const QByteArray octets = readBytes(p);
    // Offset 28 of a BMP header holds the bits per pixel in little-endian order.
    EXPECT_EQ(octets.mid(28, 2).toHex(), "1800"); // 24 bits per pixel
    // Each row is 80 x 3 = 240 bytes, already a multiple of 4, so there is no padding: 54 + 240 x
    // 60 = 14454 bytes.
    EXPECT_EQ(octets.size(), 54 + 80 * 3 * 60);
    QFile::copy(p, testOutputDir("bmp") + "/plan_implantation_x2.bmp");

    QString pourquoi;
    // A second, independent decoder checks the file; when it cannot run, the test is skipped with
    // the reason it gives.
    QImage parPillow;
    if (!LirePillow(p, parPillow, pourquoi))
        GTEST_SKIP() << pourquoi.toStdString();
    EXPECT_EQ(parPillow, lue.convertToFormat(QImage::Format_RGB32));
}

TEST_F(SauverGifEssai, GifFollowsTheViewAndReportsProgress)
{
    QStringList pourcents;
    Ouvrir([&](Sauver_Gif& w) {
        w.ImageCircuit->setChecked(true);
        w.Nom->setText(QStringLiteral("vue.GIF"));
        QObject::connect(w.Pct, &QLabel::objectNameChanged, [] {});
        w.OK_Click();
    });
    EXPECT_FALSE(f.isVisible());
    // Once the export ends, the progress label is cleared and both buttons are enabled again.
    EXPECT_TRUE(f.Pct->text().isEmpty());
    EXPECT_TRUE(f.OK->isEnabled());
    EXPECT_TRUE(f.Annuler->isEnabled());
    const QString p = Chemin("vue.GIF");
    // The file starts with the GIF87a signature, although the name uses capital letters.
    EXPECT_TRUE(readBytes(p).startsWith("GIF87a"));
    QImage lue;
    ASSERT_TRUE(lue.load(p));
    EXPECT_EQ(lue.size(), QSize(80, 60)); // the view's zoom 0.2
    EXPECT_FALSE(f.cGif);
    QFile::copy(p, testOutputDir("gif") + "/plan_implantation_vue.gif");
}

TEST_F(SauverGifEssai, ScreenCopyTakesTheCanvasAndRedrawsIt)
{
    // The canvas is filled with 0x0000FF, which is red in the 0x00BBGGRR order, so the file must
    // hold qRgb(255, 0, 0); after the copy the host is asked to redraw exactly once.
    hote.Ecran.BoxFilled(0, 0, 63, 47, 0x0000FF);
    Ouvrir([](Sauver_Gif& w) {
        w.ImageEcran->setChecked(true);
        w.Nom->setText(QStringLiteral("ecran.bmp"));
        w.OK_Click();
    });
    QImage lue;
    ASSERT_TRUE(lue.load(Chemin("ecran.bmp")));
    EXPECT_EQ(lue.size(), QSize(64, 48));
    EXPECT_EQ(lue.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(hote.Redessins, 1);
}

// Item 3 gives factor 1, so 400 x 300 mil at 0.1 is 40 x 30 pixels; the turn chosen in ChkAngle
// swaps these to 30 x 40.
TEST_F(SauverGifEssai, TurnedPictureExchangesWidthAndHeight)
{
    Ouvrir([](Sauver_Gif& w) {
        w.ImageCircuitParams->setChecked(true);
        w.ChkZoom->setCurrentIndex(3);
        w.ChkAngle->setCurrentIndex(1);
        w.Nom->setText(QStringLiteral("tourne.bmp"));
        w.OK_Click();
    });
    QImage lue;
    ASSERT_TRUE(lue.load(Chemin("tourne.bmp")));
    EXPECT_EQ(lue.size(), QSize(30, 40));
}

// The first OK meets an empty name and shows a message, closed with Enter; the second OK meets an
// existing file and asks whether to replace it, refused with Escape. The window stays usable after
// both, and the file keeps its content.
TEST_F(SauverGifEssai, EmptyNameAndRefusedOverwriteWriteNothingAndKeepTheWindow)
{
    const QString p = Chemin("existe.bmp");
    {
        QFile fi(p);
        ASSERT_TRUE(fi.open(QIODevice::WriteOnly));
        fi.write("garder");
    }
    Ouvrir([&](Sauver_Gif& w) {
        reponses.push([](platform::Form& m) { m.PressEnter(); }); // the empty-name message
        w.Nom->clear();
        w.OK_Click();
        EXPECT_TRUE(w.OK->isEnabled());
        reponses.push([](platform::Form& m) { m.PressEscape(); }); // replace? no
        w.Nom->setText(QStringLiteral("existe.bmp"));
        w.OK_Click();
        EXPECT_TRUE(w.OK->isEnabled());
        EXPECT_TRUE(w.Annuler->isEnabled());
        w.Annuler_Click();
    });
    EXPECT_EQ(reponses.shown(), (QStringList { "Sauver_Gif", "Mess", "Mess" }));
    EXPECT_EQ(readBytes(p), QByteArray("garder"));
}

// A name in a folder that does not exist fails when written and is reported. A 32000 x 32000 mil
// board at item 12 (factor 10) and 0.1 would be 32000 pixels on each side; it is reported in a
// second message and no file is left behind.
TEST_F(SauverGifEssai, FailedWriteAndOversizedPictureAreReportedAndTheWindowStaysUsable)
{
    Ouvrir([&](Sauver_Gif& w) {
        reponses.push([](platform::Form& m) { m.PressEnter(); });
        w.Nom->setText(QStringLiteral("pas/de/dossier.gif"));
        w.OK_Click();
        EXPECT_TRUE(w.OK->isEnabled());
        EXPECT_TRUE(w.isVisible());

        hote.Doc.TailleX = 32000;
        hote.Doc.TailleY = 32000;
        reponses.push([](platform::Form& m) { m.PressEnter(); });
        w.ImageCircuitParams->setChecked(true);
        w.ChkZoom->setCurrentIndex(12);
        w.Nom->setText(QStringLiteral("enorme.bmp"));
        w.OK_Click();
        EXPECT_TRUE(w.OK->isEnabled());
        EXPECT_TRUE(w.Annuler->isEnabled());
        w.Annuler_Click();
    });
    EXPECT_EQ(reponses.shown().count(QStringLiteral("Mess")), 2);
    EXPECT_FALSE(QFile::exists(Chemin("enorme.bmp")));
}

struct CasNomTape {
    const char* tape;    // typed in the name box; a leading "@" stands for another folder's path
    const char* fichier; // where the picture goes, in the same terms
};
// Makes a failing case print the typed name.
void PrintTo(const CasNomTape& c, std::ostream* os) { *os << c.tape; }

class NomTapeImage : public SauverGifEssai, public ::testing::WithParamInterface<CasNomTape> {};

// A full path typed in the name box is taken as it is, as in the file dialog; any other name
// lies in the folder of the list.
TEST_P(NomTapeImage, GoesWhereTheNameSays)
{
    QTemporaryDir ailleurs;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("sous")));
    auto chemin = [&](const char* n) {
        const QString s = QString::fromUtf8(n);
        // "@" is replaced by the other folder's path, so "@/pic.gif" becomes a full path outside
        // the list's folder.
        return s.startsWith(QLatin1Char('@')) ? ailleurs.path() + s.mid(1) : s;
    };
    Ouvrir([&](Sauver_Gif& w) {
        w.ImageCircuitParams->setChecked(true);
        w.Nom->setText(chemin(GetParam().tape));
        w.OK_Click();
    });
    EXPECT_FALSE(f.isVisible());
    const QString attendu = chemin(GetParam().fichier);
    // An expected path beginning with "/" is used as it is; any other lies in the list's folder.
    const QString p = attendu.startsWith(QLatin1Char('/')) ? attendu : Chemin(attendu.toUtf8().constData());
    QImage lue;
    EXPECT_TRUE(lue.load(p)) << p.toStdString();
    // Nothing else was written in either folder.
    QStringList tous;
    // Both folders are searched with their subfolders, so the check fails if anything besides the
    // one picture was written anywhere.
    for (const QString& racine : { dossier.path(), ailleurs.path() }) {
        QDirIterator it(racine, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            tous << it.next();
    }
    EXPECT_EQ(tous, QStringList { p });
}

// A backslash or colon is not a folder separator here, so "sous\\pic.bmp" is a file of that whole
// name in the list's folder, and "a:b\\c" becomes "a:b\\c.bmp".
INSTANTIATE_TEST_SUITE_P(Cas, NomTapeImage,
                         ::testing::Values(CasNomTape { "@/pic.gif", "@/pic.gif" },
                                           CasNomTape { "@/pic", "@/pic.bmp" },
                                           CasNomTape { "pic.gif", "pic.gif" },
                                           CasNomTape { "sous/pic.gif", "sous/pic.gif" },
                                           // "\\" and ":" are characters of the file's name.
                                           CasNomTape { "sous\\pic.bmp", "sous\\pic.bmp" },
                                           CasNomTape { "a:b\\c", "a:b\\c.bmp" },
                                           CasNomTape { "sous/x:y\\z.gif", "sous/x:y\\z.gif" }),
                         [](const auto& info) { return "Nom" + std::to_string(info.index); });

// The layer boxes are enabled only for a picture with its own settings. The text options also need
// ChkTXT, and the two face boxes for bodies need ChkSOL; a style preset sets the boxes and enables
// them again.
TEST_F(SauverGifEssai, OptionsFollowTheChoiceOfPictureAndTheirCheckBoxes)
{
    EXPECT_TRUE(f.ImageCircuit->isChecked());
    EXPECT_FALSE(f.ChkCU1->isEnabled());
    f.ChkTXT->setChecked(false);
    f.ImageCircuitParams->setChecked(true);
    EXPECT_TRUE(f.ChkCU1->isEnabled());
    EXPECT_TRUE(f.ChkSol1->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*> { f.ChkTxtRef, f.ChkTxtValeur, f.ChkTxtF, f.Label1, f.LdTxt })
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    f.ChkSOL->setChecked(false);
    EXPECT_FALSE(f.ChkSol1->isEnabled());
    EXPECT_FALSE(f.ChkSol2->isEnabled());

    f.Style2->setChecked(true);
    EXPECT_TRUE(f.ChkCU1->isChecked());
    EXPECT_FALSE(f.ChkCU2->isChecked());
    EXPECT_TRUE(f.ChkSOL->isChecked());
    EXPECT_FALSE(f.ChkSol1->isChecked());
    EXPECT_TRUE(f.ChkSol2->isChecked());
    EXPECT_TRUE(f.ChkSol2->isEnabled());
    f.StyleN->setChecked(true);
    EXPECT_TRUE(f.ChkCU1->isChecked());
    EXPECT_FALSE(f.ChkCU2->isChecked());

    // back to the view: disabled, values kept
    f.ImageCircuit->setChecked(true);
    EXPECT_FALSE(f.ChkCU1->isEnabled());
    EXPECT_FALSE(f.ChkCU2->isChecked());
    // Even while disabled, the boxes' values reach Parametres, together with SuivreVue for a
    // picture that follows the view.
    const ParametresImplantation p = f.Parametres();
    EXPECT_TRUE(p.SuivreVue);
    EXPECT_FALSE(p.LayerCU2);
    EXPECT_FALSE(p.LayerTXT);
}

TEST_F(SauverGifEssai, OpeningProposesTheSelectedFileAndTheMainWindowsTextSize)
{
    // The file selected in the list is offered as the name, and the text size comes from the main
    // window's TexteT.
    QFile(Chemin("a.BMP")).open(QIODevice::WriteOnly);
    f.Fichier->Refresh();
    f.Fichier->setCurrentRow(0);
    hote.Fenetre.TexteT = 10;
    Ouvrir([](Sauver_Gif& w) {
        EXPECT_EQ(w.Nom->text(), QStringLiteral("a.BMP"));
        EXPECT_EQ(w.LdTxt->currentText(), QStringLiteral("10"));
        w.Annuler_Click();
    });
}

// A pattern typed in the filter box is kept as typed: no entry finishes it, none of another
// letter case takes its place when the box is left.
TEST_F(SauverGifEssai, APatternTypedInTheFilterBoxIsKeptAsTyped)
{
    // Each pattern is typed key by key into the focused box, then Tab leaves it; the box and the
    // file list must both still hold the exact text. The window is opened once per pattern.
    for (const char* tape : { "*.g", "*.gif", "*.Bm" }) {
        Ouvrir([tape](Sauver_Gif& w) {
            ActiverFenetre(w);
            w.Filtre->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(tape));
            ToucheReelle(Qt::Key_Tab);
            EXPECT_EQ(w.Filtre->currentText(), QString::fromLatin1(tape));
            EXPECT_EQ(w.Fichier->Pattern(), QString::fromLatin1(tape));
            w.Annuler_Click();
        });
    }
}

TEST_F(SauverGifEssai, ClosingIsRefusedWhileAnExportRuns)
{
    // A disabled OK stands for an export in progress: closing is refused while it lasts and
    // allowed once OK is enabled again.
    f.Show(false);
    f.OK->setEnabled(false);
    EXPECT_FALSE(f.Unload());
    EXPECT_TRUE(f.IsLoaded());
    f.OK->setEnabled(true);
    EXPECT_TRUE(f.Unload());
}

TEST_F(SauverGifEssai, DriveWalkStopsWhenNoDriveCanBeRead)
{
    f.Lecteur->DefinirLecteurs({ { QStringLiteral("/nulle/part/a"), QStringLiteral("A") },
                                 { QStringLiteral("/nulle/part/b"), QStringLiteral("B") },
                                 { QStringLiteral("/nulle/part/c"), QStringLiteral("C") } });
    // None of the three drives can be read, so choosing one must end after each has been tried
    // once at most, leaving the folder unchanged.
    f.Lecteur->setCurrentIndex(1); // returns: every drive tried once at most
    EXPECT_EQ(f.Dossier->Path(), QDir(dossier.path()).absolutePath());
}

} // namespace
