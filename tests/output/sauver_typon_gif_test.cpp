// The copper-layer image export: the ground-plane question, the face, zoom and mirror rules,
// and the files it writes.
#include "language/lng_module.h"
#include "language/retraduction.h"
#include "language/select_file.h"
#include "output/options_typon.h"
#include "output/question_plan_masse.h"
#include "output/sauver_typon_gif.h"
#include "tests/output/hote_images_essai.h"
#include "tests/output/planche_test.h"
#include "tests/support/testenv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CasPM {
    int16_t face, mode;
    bool presence;
    const char* cle; // null: no question
};

class QuestionPM : public ::testing::TestWithParam<CasPM> {};

// A null key is checked by pointer; any other key is compared by content, because the returned key
// need not be the same literal as the table's.
TEST_P(QuestionPM, AskedOnlyOnAMismatchOfTheChosenFace)
{
    const CasPM& c = GetParam();
    const char* cle = CleQuestionPlanMasse(c.face, c.mode, c.presence);
    if (!c.cle)
        EXPECT_EQ(cle, nullptr);
    else
        EXPECT_STREQ(cle, c.cle);
}

// A question is asked only in two cases: mode 1 with ground-plane objects on the chosen face, or
// mode 2 or 3 without them. Its key's number follows the face, and every other combination returns
// null.
INSTANTIATE_TEST_SUITE_P(Cas, QuestionPM,
                         ::testing::Values(CasPM { 1, 1, true, "PM1" }, CasPM { 2, 1, true, "PM2" },
                                           CasPM { 1, 2, false, "NOTPM1" }, CasPM { 2, 3, false, "NOTPM2" },
                                           CasPM { 1, 1, false, nullptr }, CasPM { 2, 2, true, nullptr },
                                           CasPM { 1, 3, true, nullptr }));

class SauverTyponEssai : public ::testing::Test {
protected:
    // The fixture points the dialog's folder at a fresh temporary directory, so each test writes
    // its files there and Chemin finds them.
    SauverTyponEssai()
    {
        hote.Doc = PlancheTest();
        hote.Vue.CoefZoom1 = 0.1f;
        hote.Vue.CouleursPref[24] = 0xFFFFFF; // white would be found in the colour table
        f.Load();
        f.Dossier->SetPath(dossier.path());
    }

    // The action is queued as the answer for the first window shown, which is the dialog that
    // SFichier opens. Nested answers pushed inside the action serve the message boxes that follow,
    // in order.
    void Ouvrir(std::function<void(Sauver_TyponGif&)> action)
    {
        reponses.push([action](platform::Form& fen) { action(static_cast<Sauver_TyponGif&>(fen)); });
        f.SFichier();
    }

    QString Chemin(const char* nom) const { return QDir(dossier.path()).filePath(QString::fromLatin1(nom)); }

    // The members are built in declaration order. This puts the answer queue in place before the
    // form, and builds hote before f, which is constructed from it.
    platform::ScriptedAnswers reponses;
    HoteImagesEssai hote;
    Sauver_TyponGif f { hote };
    QTemporaryDir dossier;
};

// A language change keeps every text the window writes itself in step with its controls: the
// explanation of the mirroring chosen, the values of the bars.
TEST_F(SauverTyponEssai, AfterALanguageSwitchTheExplanationMatchesTheChosenMirroring)
{
    // Each round loads English first, so that loading French really changes every text and the
    // retranslation must rebuild the explanation and the bar's label from the current choices.
    for (const bool miroir : {true, false}) {
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
        TraduireForme(f.Name());
        (miroir ? f.Options->TypInverse : f.Options->TypNonInverse)->setChecked(true);
        f.Options->TypCoeff->setValue(150);
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinFR.LNG")));
        TraduireForme(f.Name());
        // The dialog has to be among the windows that RetraduireFenetres reports as retranslated.
        EXPECT_TRUE(RetraduireFenetres({}).contains(f.Name()));
        const QString cle = miroir ? QStringLiteral("TypInverseMsg") : QStringLiteral("TypNonInverseMsg");
        EXPECT_EQ(f.Options->LblInsolation->text(), LNG_GetMsg(QStringLiteral("TypImpr"), cle)) << miroir;
        EXPECT_EQ(f.Options->LabelCoeff->text(),
                  LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("LabelCoeffPast")) + QStringLiteral(" 150 %"));
    }
    // If both explanations were the same text, the check above could not tell the two mirrorings
    // apart.
    EXPECT_NE(LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("TypInverseMsg")),
              LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("TypNonInverseMsg")));
    // English is restored for the tests that follow.
    ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
}

TEST_F(SauverTyponEssai, LoadsWithFaceOneZoomFourAndNoTurn)
{
    EXPECT_TRUE(f.TypFace1->isChecked());
    // Index 6 is the zoom four named by the test, and index 0 is no turn.
    EXPECT_EQ(f.ChkZoom->currentIndex(), 6);
    EXPECT_EQ(f.ChkAngle->currentIndex(), 0);
    EXPECT_NE(f.Control(QStringLiteral("Frame2")), nullptr);
}

TEST_F(SauverTyponEssai, FaceOneWrittenAsGifWithoutTransparencyAtTheChosenZoom)
{
    Ouvrir([](Sauver_TyponGif& w) {
        // At X2 the board gives 80 x 60 pixels, twice the 40 x 30 that index 3 gives.
        w.ChkZoom->setCurrentIndex(4); // X2
        w.Nom->setText(QStringLiteral("cu1.gif"));
        w.OK_Click();
    });
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.OK->isEnabled());
    const QString p = Chemin("cu1.gif");
    const QByteArray octets = readBytes(p);
    // The file must carry the GIF87a signature, a format that has no transparency extension.
    EXPECT_TRUE(octets.startsWith("GIF87a"));
    QImage lue;
    ASSERT_TRUE(lue.load(p));
    EXPECT_EQ(lue.size(), QSize(80, 60));
    // black and white only
    for (int y = 0; y < lue.height(); ++y)
        for (int x = 0; x < lue.width(); ++x)
            ASSERT_TRUE(lue.pixel(x, y) == qRgb(0, 0, 0) || lue.pixel(x, y) == qRgb(255, 255, 255));
    // A copy is kept in the test output folder for inspection.
    QFile::copy(p, testOutputDir("gif") + "/typon_cu1_x2.gif");
}

TEST_F(SauverTyponEssai, QuarterZoomAndTenfoldFollowTheBoardSize)
{
    // At a quarter, the 40 x 30 board comes out 10 x 8, because its 7.5 rows round up to 8. Index
    // 12 gives the tenfold size, 400 x 300.
    for (auto [index, taille] : { std::pair { 0, QSize(10, 8) }, std::pair { 12, QSize(400, 300) } }) {
        Ouvrir([i = index](Sauver_TyponGif& w) {
            w.ChkZoom->setCurrentIndex(i);
            w.Nom->setText(QStringLiteral("z%1.bmp").arg(i));
            w.OK_Click();
        });
        QImage lue;
        ASSERT_TRUE(lue.load(Chemin(index ? "z12.bmp" : "z0.bmp")));
        EXPECT_EQ(lue.size(), taille) << index;
    }
}

TEST_F(SauverTyponEssai, FaceTwoNotMirroredByTheOptionComesOutMirrored)
{
    Ouvrir([](Sauver_TyponGif& w) {
        w.TypFace2->setChecked(true);
        w.ChkZoom->setCurrentIndex(3);
        w.Options->TypNonInverse->setChecked(true);
        w.Nom->setText(QStringLiteral("cu2.bmp"));
        w.OK_Click();
    });
    QImage lue;
    ASSERT_TRUE(lue.load(Chemin("cu2.bmp")));
    // The expected picture is drawn directly with Inverse set. Face 2 left unmirrored by the
    // option must therefore match a mirrored drawing pixel for pixel.
    ParametresImageTypon p;
    p.Cu = 2;
    p.Inverse = true;
    p.Echelle = 0.1;
    p.EpaisseurPM = 40;
    platform::Surface attendu;
    Vierge(attendu, 40, 30);
    ImageTypon(attendu, p, hote.Doc);
    EXPECT_TRUE(MemeImage(lue.convertToFormat(QImage::Format_RGB32), attendu.image()));
    QFile::copy(Chemin("cu2.bmp"), testOutputDir("bmp") + "/typon_cu2.bmp");
}

TEST_F(SauverTyponEssai, GroundPlaneQuestionComesFirstAndNonStops)
{
    hote.CU1PM = true;
    Ouvrir([&](Sauver_TyponGif& w) {
        // face 1 has ground-plane objects and the normal engraving is chosen: Non
        w.Nom->setText(QStringLiteral("pm.bmp"));
        // The message box is modal, so its answer is queued before OK_Click opens it. Escape
        // answers Non: nothing is written and OK comes back enabled.
        reponses.push([](platform::Form& m) { m.PressEscape(); });
        w.OK_Click();
        EXPECT_TRUE(w.OK->isEnabled());
        // Oui, then the empty name is refused
        w.Nom->clear();
        // The first Enter answers Oui to the ground-plane question, and the second dismisses the
        // refusal of the empty name.
        reponses.push([](platform::Form& m) { m.PressEnter(); });
        reponses.push([](platform::Form& m) { m.PressEnter(); });
        w.OK_Click();
        // face 2 holds no ground-plane object: nothing is asked with the normal engraving
        w.TypFace2->setChecked(true);
        w.Nom->setText(QStringLiteral("cu2.bmp"));
        w.OK_Click();
    });
    // Three messages are expected: two ground-plane questions and the empty-name refusal. Face 2
    // writes its file without any question.
    EXPECT_EQ(reponses.shown(), (QStringList { "Sauver_TyponGif", "Mess", "Mess", "Mess" }));
    EXPECT_FALSE(QFile::exists(Chemin("pm.bmp")));
    EXPECT_TRUE(QFile::exists(Chemin("cu2.bmp")));
}

} // namespace
