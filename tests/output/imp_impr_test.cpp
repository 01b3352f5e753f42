// The placement print dialog: the style table, the text and body options, the options each
// face is printed with, placing with the mouse, and a page printed to PDF and read back.
#include "output/imp_impr.h"

#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "platform/printer.h"
#include "tests/output/fichier_pdf_essai.h"
#include "tests/output/hote_essai.h"
#include "tests/output/lecture_pdf.h"
#include "tests/output/plaque_essai.h"
#include "tests/support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

class ImpImprEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
        EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
        h.doc = PlaqueEssai();
        f = std::make_unique<ImpImpr>(h);
        f->Load();
    }
    HoteEssai h;
    std::unique_ptr<ImpImpr> f;
};

struct CasStyle {
    QRadioButton* ImpImpr::*style;
    bool cu, sol, angle1, angle2;
};
class StylesImpImpr : public ImpImprEssai, public ::testing::WithParamInterface<CasStyle> {};

TEST_P(StylesImpImpr, ActiveEtMontreSelonLeStyle)
{
    const CasStyle& c = GetParam();
    (f.get()->*c.style)->setChecked(true);
    EXPECT_EQ(f->ChkCU1->isEnabled(), c.cu);
    EXPECT_EQ(f->ChkCU2->isEnabled(), c.cu);
    EXPECT_EQ(f->ChkSol1->isEnabled(), c.sol);
    EXPECT_EQ(f->LdAngle->isEnabled(), c.angle1);
    EXPECT_EQ(f->LdAngle->isVisibleTo(f.get()), c.angle1);
    EXPECT_EQ(f->Label2->isVisibleTo(f.get()), c.angle1);
    EXPECT_EQ(f->LdAngle2->isEnabled(), c.angle2);
    EXPECT_EQ(f->Label4->isVisibleTo(f.get()), c.angle2);
    // Enabling never changes a tick.
    EXPECT_TRUE(f->ChkCU1->isChecked());
    EXPECT_TRUE(f->ChkSol2->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Table, StylesImpImpr,
                         ::testing::Values(CasStyle {&ImpImpr::StyleN, true, true, true, false},
                                           CasStyle {&ImpImpr::Style1, false, false, true, false},
                                           CasStyle {&ImpImpr::Style2, false, false, false, true},
                                           CasStyle {&ImpImpr::Style12, false, false, true, true}));

TEST_F(ImpImprEssai, CasesDesSolidesEtDesTextes)
{
    f->StyleN->setChecked(true);
    f->ChkSOL->setChecked(false);
    EXPECT_FALSE(f->ChkCU1->isEnabled());
    EXPECT_TRUE(f->ChkCU1->isChecked());
    EXPECT_TRUE(f->ChkSol1->isEnabled());
    f->StyleN_Click();
    EXPECT_TRUE(f->ChkCU1->isEnabled());
    f->ChkTXT->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*> {f->ChkTxtRef, f->ChkTxtValeur, f->Label3, f->LdTxt, f->ChkTxtF})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(f->OptionsFace(1).LayerTXT);
    EXPECT_TRUE(f->OptionsFace(1).TxtRef);
}

TEST_F(ImpImprEssai, OptionsDeChaqueFace)
{
    h.vue.TailleTexteCompo = 16; // "8 (normal)" checked in the main window
    ScriptedAnswers a;
    a.push([](Form& d) { d.Click(QStringLiteral("ButAnnuler")); });
    f->show1();
    EXPECT_EQ(f->LdTxt->currentText(), QStringLiteral("8"));
    f->LdAngle2->setCurrentIndex(1);
    const ParametresImplantation f1 = f->OptionsFace(1), f2 = f->OptionsFace(2);
    EXPECT_FALSE(f1.LayerCU1);
    EXPECT_TRUE(f1.LayerCU2);
    EXPECT_TRUE(f1.SolFace1);
    EXPECT_FALSE(f1.SolFace2);
    EXPECT_FALSE(f1.Inverse);
    EXPECT_EQ(f1.FaceCuivreOmise, 1);
    EXPECT_EQ(f1.TailleTexte, 8.0f);
    EXPECT_FALSE(f1.TexteTransparent); // texts on a white background
    EXPECT_EQ(f1.Palette, 1);
    EXPECT_TRUE(f2.LayerCU1);
    EXPECT_FALSE(f2.LayerCU2);
    EXPECT_TRUE(f2.SolFace2);
    EXPECT_TRUE(f2.Inverse);
    EXPECT_EQ(f2.Rotation, 90);
    EXPECT_EQ(f2.FaceCuivreOmise, 2);
    // The normal style reads the check boxes, enabled or not.
    f->StyleN->setChecked(true);
    f->ChkCU1->setChecked(false);
    f->ImpNB->setChecked(true);
    const ParametresImplantation n = f->OptionsFace(1);
    EXPECT_FALSE(n.LayerCU1);
    EXPECT_TRUE(n.SolFace2);
    EXPECT_EQ(n.FaceCuivreOmise, 0);
    EXPECT_EQ(n.Palette, 2);
}

TEST_F(ImpImprEssai, LaSourisPlaceLaFaceDuStyle)
{
    f->Style1->setChecked(true);
    const double x2 = f->Face2X;
    f->ImagePapier_MouseDown(2, 0, 100, 100); // face 2 is not printed in this style
    EXPECT_EQ(f->Face2X, x2);
    f->ImagePapier_MouseDown(1, 0, 100, 100);
    int32_t W = 0, H = 0;
    Empreinte(h.doc, 0, W, H);
    double x = 0, y = 0;
    CentrerSur(100, 100, f->EchelleApercu, W, H, 1.0, x, y);
    EXPECT_DOUBLE_EQ(f->Face1X, x);
    f->Style2->setChecked(true);
    f->ImagePapier_MouseMove(1, 0, 150, 150); // face 1 no longer placeable
    EXPECT_DOUBLE_EQ(f->Face1X, x);
    f->ImagePapier_MouseMove(2, 0, 150, 150);
    EXPECT_NE(f->Face2X, x2);
}

TEST_F(ImpImprEssai, LesDeuxFacesSurUnePage)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "pdfinfo or pdftoppm missing";
    const QString pdf = QDir(testOutputDir("pdf")).filePath(QStringLiteral("implantation_deux_faces.pdf"));
    QFile::remove(pdf);
    ScriptedAnswers a;
    a.push([&](Form&) {
        f->ChoixImpr->setCurrentIndex(f->ChoixImpr->findText(platform::Printer::pdfPrinterName()));
        f->ImpNB->setChecked(true); // black edges on white
        f->ButOK_Click();
    });
    a.push(RepondreFichier(pdf));
    f->show1();
    EXPECT_TRUE(f->DernierEnvoiReussi);
    int pages = 0;
    double l = 0, ht = 0;
    ASSERT_TRUE(InfoPdf(pdf, pages, l, ht));
    EXPECT_EQ(pages, 1);
    // Each face's board edge, 200 mil inside its footprint, drawn black one printer pixel wide:
    // read at the printer's 600 dpi around it, with white margin beside it.
    auto bord = [&](double fx, double fy) {
        const int x = int((fx + 0.2) * 600 + 0.5), y = int((fy + 0.75) * 600 + 0.5);
        const QImage zone = PagePdf(pdf, 600, QRect(x - 30, y, 60, 1));
        if (zone.isNull())
            return QStringLiteral("unreadable");
        QString runs;
        for (int i = 0; i < zone.width(); ++i)
            runs += qGray(zone.pixel(i, 0)) < 128 ? u'#' : u'.';
        return runs;
    };
    for (const QString& r : {bord(f->Face1X, f->Face1Y), bord(f->Face2X, f->Face2Y)}) {
        EXPECT_TRUE(r.mid(25, 10).contains(u'#')) << r.toStdString();
        EXPECT_FALSE(r.left(20).contains(u'#')) << r.toStdString();
    }
}

// The printer list starts on the system's default printer, where the page goes without any
// question. While the run prints, nothing that changes it can be used (another printer chosen
// mid-run sent the rest of the page elsewhere); the preview still answers the mouse, and what
// the style kept disabled stays so afterwards.
TEST_F(ImpImprEssai, RienNeChangePendantLaPasse)
{
    QTemporaryDir d;
    ImprimantesEssai imprimantes({"Atelier", "Bureau"}, "Atelier", d.path());
    ImpImpr g(h);
    g.Load();
    EXPECT_EQ(g.ChoixImpr->currentText(), QStringLiteral("Atelier"));
    EXPECT_FALSE(g.ChkCU1->isEnabled());
    int vus = 0;
    QTimer t;
    t.setInterval(0);
    // Checked whenever the run lets events run, from the moment its OK button is locked.
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (g.ButOK->isEnabled())
            return;
        ++vus;
        for (QWidget* w : std::initializer_list<QWidget*> {g.ChoixImpr, g.ImpCoul, g.ImpNB, g.LdZoom, g.StyleN,
                                                            g.Style1, g.Style2, g.Style12, g.ChkSOL, g.ChkTXT,
                                                            g.ChkTxtRef, g.LdTxt, g.ChkGrille, g.LdAngle, g.LdAngle2,
                                                            g.ButOK, g.ButAnnuler})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(g.ImagePapier->isEnabled());
    });
    ScriptedAnswers a;
    a.push([&](Form&) {
        t.start();
        g.ButOK_Click();
        t.stop();
    });
    g.show1();
    EXPECT_GT(vus, 0);
    EXPECT_EQ(a.shown(), QStringList {"ImpImpr"});
    EXPECT_TRUE(g.DernierEnvoiReussi);
    EXPECT_TRUE(QFile::exists(QDir(d.path()).filePath(QStringLiteral("Atelier.pdf"))));
    EXPECT_FALSE(QFile::exists(QDir(d.path()).filePath(QStringLiteral("Bureau.pdf"))));
    for (QWidget* w : std::initializer_list<QWidget*> {g.ChoixImpr, g.StyleN, g.LdAngle, g.LdAngle2, g.ButOK})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(g.ChkCU1->isEnabled());
    EXPECT_FALSE(g.ChkSol1->isEnabled());
}

} // namespace
