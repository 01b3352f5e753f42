// The copper-layer print dialog: the preview arithmetic, the ground-plane questions, placing
// the faces with the mouse, and runs printed to PDF and read back at true scale.
#include "output/typ_impr.h"

#include "language/lng_module.h"
#include "language/retraduction.h"
#include "language/zone_travail.h"
#include "output/options_typon.h"
#include "platform/app.h"
#include "platform/printer.h"
#include "output/liste_imprimantes.h"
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
#include <QScrollBar>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// ---- Preview arithmetic ----

struct CasPapier {
    double largeur, hauteur;
    double echelle, largeurApercu, hauteurApercu;
};
class TaillesApercu : public ::testing::TestWithParam<CasPapier> {};

TEST_P(TaillesApercu, GardeLesProportionsDuPapier)
{
    const CasPapier& c = GetParam();
    const TailleApercu t = CalculerApercu(c.largeur, c.hauteur);
    EXPECT_NEAR(t.EchelleApercu, c.echelle, 0.01);
    EXPECT_NEAR(t.Largeur, c.largeurApercu, 0.5);
    EXPECT_NEAR(t.Hauteur, c.hauteurApercu, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Papiers, TaillesApercu,
                         ::testing::Values(CasPapier {8.27, 11.69, 37.55, 310.6, 439},   // A4 portrait
                                           CasPapier {11.69, 8.27, 40.63, 475, 336.0},   // A4 landscape
                                           CasPapier {4.75, 4.39, 100, 475, 439}));     // exactly 475 : 439

struct CasMarges {
    int rotation;
    bool miroir;
    MargesEmpreinte attendu;
};
class TableMarges : public ::testing::TestWithParam<CasMarges> {};

TEST_P(TableMarges, ChaqueMargeSurSonCote)
{
    Document d;
    d.MargeX1 = 1;
    d.MargeY1 = 2;
    d.MargeX2 = 3;
    d.MargeY2 = 4;
    EXPECT_EQ(Marges(d, GetParam().rotation, GetParam().miroir), GetParam().attendu);
}

// L, T, R, B with X1 = 1, Y1 = 2, X2 = 3, Y2 = 4.
INSTANTIATE_TEST_SUITE_P(Rotations, TableMarges,
                         ::testing::Values(CasMarges {0, false, {1, 2, 3, 4}}, CasMarges {0, true, {1, 4, 3, 2}},
                                           CasMarges {1, false, {4, 1, 2, 3}}, CasMarges {1, true, {4, 3, 2, 1}},
                                           CasMarges {2, false, {3, 4, 1, 2}}, CasMarges {2, true, {3, 2, 1, 4}},
                                           CasMarges {3, false, {2, 3, 4, 1}}, CasMarges {3, true, {2, 1, 4, 3}}));

TEST(ApercuPapier, UnClicCentreLEmpreinteSurLePointeur)
{
    Document d; // 6700 x 4750 mil
    const double k = CalculerApercu(8.27, 11.69).EchelleApercu;
    int32_t W = 0, H = 0;
    double x = 0, y = 0;
    Empreinte(d, 0, W, H);
    CentrerSur(150, 200, k, W, H, 1.0, x, y);
    EXPECT_NEAR(x, 0.644, 0.002);
    EXPECT_NEAR(y, 2.951, 0.002);
    Empreinte(d, 1, W, H); // a quarter turn exchanges the footprint's sides
    CentrerSur(200, 150, k, W, H, 1.0, x, y);
    EXPECT_NEAR(x, 2.951, 0.002);
    EXPECT_NEAR(y, 0.644, 0.002);
}

// ---- Ground-plane questions ----

struct CasAvertissement {
    bool f1, f2, pm1, pm2;
    int16_t mode;
    const char* attendu; // keys joined by "|" for an empty line between them
};
class Avertissements : public ::testing::TestWithParam<CasAvertissement> {};

TEST_P(Avertissements, SelonLaGravureEtLesObjetsDuPlanDeMasse)
{
    const CasAvertissement& c = GetParam();
    QString attendu;
    for (const QString& cle : QString::fromLatin1(c.attendu).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        attendu += (attendu.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + LNG_GetMsg("Sauver_TyponGif", cle);
    EXPECT_EQ(AvertissementPlanMasse(c.f1, c.f2, c.pm1, c.pm2, c.mode), attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Avertissements,
    ::testing::Values(CasAvertissement {true, false, true, false, 1, "PM1"},
                      CasAvertissement {true, false, true, false, 2, ""},
                      CasAvertissement {true, true, false, false, 3, "NOTPM1|NOTPM2"},
                      CasAvertissement {false, true, false, true, 1, "PM2"},
                      CasAvertissement {true, true, false, true, 1, "PM2"},
                      CasAvertissement {false, false, true, true, 1, ""},
                      CasAvertissement {true, false, false, false, 1, ""}));

// ---- The dialog ----

class TypImprEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
        EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
        h.doc = PlaqueEssai();
    }
    void ChoisirPdf(TypImpr& f)
    {
        f.ChoixImpr->setCurrentIndex(f.ChoixImpr->findText(platform::Printer::pdfPrinterName()));
    }
    QString Pdf(const QString& nom)
    {
        const QString p = QDir(testOutputDir("pdf")).filePath(nom);
        QFile::remove(p);
        return p;
    }
    HoteEssai h;
};

TEST_F(TypImprEssai, LaQuestionDuPlanDeMasseRetientLaPage1SurNon)
{
    h.pm1 = true; // face 1 has ground-plane objects, the engraving is normal
    TypImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        EXPECT_EQ(f.Etape, 1);
        EXPECT_EQ(f.ButOK->text(), LNG_GetMsg("TypImpr", "BtSuivant"));
        EXPECT_TRUE(f.Setup_1->isVisibleTo(&f));
        EXPECT_FALSE(f.Setup_2->isVisibleTo(&f));
        f.ButOK_Click();
        EXPECT_EQ(f.Etape, 1);
        f.ButOK_Click();
        EXPECT_EQ(f.Etape, 2);
        EXPECT_TRUE(f.Setup_2->isVisibleTo(&f));
        EXPECT_TRUE(f.LdAngle->isVisibleTo(&f));
        EXPECT_FALSE(f.LdAngle2->isVisibleTo(&f));
        EXPECT_EQ(f.ButAnnuler->text(), LNG_GetMsg("TypImpr", "BtPrecedent"));
        f.ButAnnuler_Click(); // back to page 1
        EXPECT_EQ(f.Etape, 1);
        f.ButAnnuler_Click(); // closes
    });
    a.push([](Form& m) {
        EXPECT_EQ(m.Name(), QStringLiteral("Mess"));
        m.Click("Annuler"); // Non
    });
    a.push([](Form& m) { m.Click("OK"); }); // Oui
    f.show1();
    EXPECT_EQ(a.shown(), (QStringList {"TypImpr", "Mess", "Mess"}));
    EXPECT_EQ(f.Tag, QStringLiteral("Annuler"));
    EXPECT_EQ(h.bilans, 1);
}

TEST_F(TypImprEssai, LaSourisPlaceLaFaceCocheeAvecSonBouton)
{
    TypImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.ButOK_Click();
        const double x0 = f.Face1X, y0 = f.Face1Y, x2 = f.Face2X, y2 = f.Face2Y;
        f.ImagePapier_MouseDown(2, 0, 100, 100); // face 2 is not ticked: nothing moves
        EXPECT_EQ(f.Face1X, x0);
        EXPECT_EQ(f.Face1Y, y0);
        EXPECT_EQ(f.Face2X, x2);
        EXPECT_EQ(f.Face2Y, y2);
        f.ImagePapier_MouseMove(3, 0, 100, 100); // both buttons: nothing
        EXPECT_EQ(f.Face1X, x0);
        EXPECT_EQ(f.Face1Y, y0);
        EXPECT_EQ(f.Face2X, x2);
        f.ImagePapier_MouseDown(1, 0, 100, 120);
        int32_t W = 0, H = 0;
        Empreinte(h.doc, 0, W, H);
        double x = 0, y = 0;
        CentrerSur(100, 120, f.EchelleApercu, W, H, 1.0, x, y);
        EXPECT_DOUBLE_EQ(f.Face1X, x);
        EXPECT_DOUBLE_EQ(f.Face1Y, y);
        // The pointer stands in face 1's inner area (not mirrored: red).
        EXPECT_EQ(f.ImagePapier->surface().Point(100, 120), 128 << 16 | 128 << 8 | 255);
        f.ButAnnuler_Click();
        f.ButAnnuler_Click();
    });
    f.show1();
}

TEST_F(TypImprEssai, LaFace1SortAVraieEchelle)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "pdfinfo or pdftoppm missing";
    // A 1000-mil track, 20 mil wide, across the middle of a 2000 x 1500 mil board.
    h.doc.ListePistes.push_back(Piste1({{500, 750}, {1500, 750}}, 20, 1));
    // A desktop's default queue, whose margins are not the PDF entry's.
    QTemporaryDir d;
    ImprimantesEssai imprimantes({"Atelier"}, "Atelier", d.path());
    TypImpr f(h);
    const QString pdf = Pdf(QStringLiteral("typon_face1.pdf"));
    ScriptedAnswers a;
    a.push([&](Form&) {
        ChoisirPdf(f);
        f.ButOK_Click();
        f.ButOK_Click();
    });
    a.push(RepondreFichier(pdf));
    f.show1();
    EXPECT_TRUE(f.DernierEnvoiReussi);
    EXPECT_FALSE(f.isVisible());
    int pages = 0;
    double l = 0, ht = 0;
    ASSERT_TRUE(InfoPdf(pdf, pages, l, ht));
    EXPECT_EQ(pages, 1);
    const QImage page = PagePdf(pdf, 200);
    ASSERT_FALSE(page.isNull());
    // Face 1 at the top-left corner of the drawing area (a quarter inch in): the track's row is
    // 1 inch down, and it runs 1.02 inches (its round ends add its width).
    int debut = 0, fin = 0;
    ASSERT_TRUE(RunNoir(page, 250, 200, debut, fin));
    EXPECT_NEAR(fin - debut + 1, 204, 2);
    EXPECT_NEAR(debut, 148, 2);
    // The bands go onto the page without lossy compression, so no edge blurs.
    const QStringList enc = EncodagesImagesPdf(pdf);
    EXPECT_FALSE(enc.isEmpty());
    EXPECT_FALSE(enc.contains(QStringLiteral("jpeg"))) << enc.join(' ').toStdString();
}

TEST_F(TypImprEssai, LesDeuxFacesSurUnePageLaFace2Inversee)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "pdfinfo or pdftoppm missing";
    QTemporaryDir d;
    ImprimantesEssai imprimantes({"Atelier"}, "Atelier", d.path());
    TypImpr f(h);
    const QString pdf = Pdf(QStringLiteral("typon_deux_faces.pdf"));
    ScriptedAnswers a;
    a.push([&](Form&) {
        ChoisirPdf(f);
        f.TypFace2->setChecked(true);
        f.ButOK_Click();
        EXPECT_TRUE(f.LdAngle2->isVisibleTo(&f));
        f.ButOK_Click();
    });
    a.push(RepondreFichier(pdf));
    f.show1();
    int pages = 0;
    double l = 0, ht = 0;
    ASSERT_TRUE(InfoPdf(pdf, pages, l, ht));
    EXPECT_EQ(pages, 1);
    const QImage page = PagePdf(pdf, 100);
    ASSERT_FALSE(page.isNull());
    // Face 2's footprint ends at the drawing area's bottom-right corner; mirrored top to
    // bottom, its track (1000,400)-(1600,400) lies 1100 mil below the footprint's top; the black
    // run goes from the edge of the drill hole at its start (1015) to its round end (1615).
    const double fx = f.Face2X, fy = f.Face2Y;
    int debut = 0, fin = 0;
    ASSERT_TRUE(RunNoir(page, int((fx + 1.3) * 100), int((fy + 1.1) * 100 + 0.5), debut, fin));
    EXPECT_NEAR(fin - debut + 1, 60, 2);
    // Face 1's face-1 track (600,1100)-(1500,1100), not mirrored, 1.1 inches below the top.
    ASSERT_TRUE(RunNoir(page, int((0.25 + 1.0) * 100), int((0.25 + 1.1) * 100 + 0.5), debut, fin));
}

TEST_F(TypImprEssai, UnEchecDeLImprimanteEstSignaleEtLesBoutonsReviennent)
{
    TypImpr f(h);
    // A folder that cannot be made: its parent is a file.
    const QString fichier = QDir(testOutputDir("pdf")).filePath(QStringLiteral("pas-un-dossier"));
    QFile f0(fichier);
    ASSERT_TRUE(f0.open(QIODevice::WriteOnly));
    f0.close();
    const QString pdf = fichier + QStringLiteral("/typon.pdf");
    ScriptedAnswers a;
    a.push([&](Form&) {
        ChoisirPdf(f);
        f.ButOK_Click();
        f.ButOK_Click();
        EXPECT_FALSE(f.DernierEnvoiReussi);
        EXPECT_EQ(f.Etape, 2);
        EXPECT_TRUE(f.ButOK->isEnabled());
        EXPECT_TRUE(f.ButAnnuler->isEnabled());
        // Without a face nothing is printed and the dialog stays.
        f.TypFace1->setChecked(false);
        f.ButOK_Click();
        EXPECT_EQ(f.Etape, 2);
        EXPECT_TRUE(f.ButOK->isEnabled());
        f.ButAnnuler_Click();
        f.ButAnnuler_Click();
    });
    a.push(RepondreFichier(testOutputDir("pdf"), QStringLiteral("pas-un-dossier/typon.pdf")));
    QString texte;
    a.push(RepondreEchec(&texte, LNG_GetMsg("TypImpr", "ImprimerEchecTitre")));
    f.show1();
    EXPECT_EQ(a.shown(), (QStringList {"TypImpr", "Select_File", "Mess"}));
    EXPECT_FALSE(QFile::exists(pdf));
    // The file and the system's reason.
    EXPECT_TRUE(texte.contains(QDir::toNativeSeparators(pdf))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromLocal8Bit(std::generic_category().message(ENOTDIR)))) << texte.toStdString();
}


TEST_F(TypImprEssai, RouvertLeDialogueGardeSesChoix)
{
    TypImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.TypEch->setCurrentIndex(8);
        f.Options->GravureMasse->setChecked(true);
        f.Face1X = 1.5;
        f.ButAnnuler_Click();
    });
    a.push([&](Form&) {
        EXPECT_EQ(f.TypEch->currentIndex(), 8);
        EXPECT_TRUE(f.Options->GravureMasse->isChecked());
        EXPECT_EQ(f.Face1X, 1.5);
        EXPECT_EQ(f.Etape, 1);
        f.ButAnnuler_Click();
    });
    f.show1();
    f.show1();
    // Closed through its frame, it starts again from its defaults.
    f.Unload();
    a.push([&](Form&) {
        EXPECT_EQ(f.TypEch->currentIndex(), EchelleImpressionDefaut);
        EXPECT_TRUE(f.Options->GravureNormale->isChecked());
        EXPECT_EQ(f.ChoixImpr->currentText(), platform::Printer::defaultPrinterName());
        f.ButAnnuler_Click();
    });
    f.show1();
}

// After a language change the buttons name what they do on the page shown, and the
// explanation follows the mirroring chosen.
TEST_F(TypImprEssai, ApresUnChangementDeLangueLesTextesSuiventLesChoix)
{
    TypImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.Options->TypInverse->setChecked(true);
        f.ButOK_Click();
        ASSERT_EQ(f.Etape, 2);
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinFR.LNG")));
        TraduireForme(f.Name());
        RetraduireFenetres({});
        EXPECT_EQ(f.ButOK->text(), LNG_GetMsg("TypImpr", "BtOK"));
        EXPECT_EQ(f.ButAnnuler->text(), LNG_GetMsg("TypImpr", "BtPrecedent"));
        EXPECT_EQ(f.Options->LblInsolation->text(), LNG_GetMsg("TypImpr", "TypInverseMsg"));
        f.ButAnnuler_Click();
        EXPECT_EQ(f.ButOK->text(), LNG_GetMsg("TypImpr", "BtSuivant"));
        f.ButAnnuler_Click();
    });
    f.show1();
    ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
}

// ---- The printer list, where the page goes, and the run ----

QStringList Entrees(const QComboBox& l)
{
    QStringList e;
    for (int i = 0; i < l.count(); ++i)
        e << l.itemText(i);
    return e;
}

struct CasDefaut {
    const char* nom;
    QStringList imprimantes;
    const char* defaut;
    const char* choisie; // null: the PDF entry
};
void PrintTo(const CasDefaut& c, std::ostream* os) { *os << c.nom; }
class ImprimanteParDefaut : public ::testing::TestWithParam<CasDefaut> {};

// The system's default printer is chosen when there is one; the PDF entry, last, otherwise.
TEST_P(ImprimanteParDefaut, LaListeChoisitCelleDuSysteme)
{
    QTemporaryDir d;
    ImprimantesEssai imprimantes(GetParam().imprimantes, QString::fromLatin1(GetParam().defaut), d.path());
    QComboBox l;
    RemplirListeImprimantes(l);
    EXPECT_EQ(Entrees(l), GetParam().imprimantes + QStringList {platform::Printer::pdfPrinterName()});
    EXPECT_EQ(l.currentText(), GetParam().choisie ? QString::fromLatin1(GetParam().choisie) : platform::Printer::pdfPrinterName());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ImprimanteParDefaut,
    ::testing::Values(CasDefaut {"DefautDuSysteme", {"Atelier", "Bureau", "Labo"}, "Bureau", "Bureau"},
                      CasDefaut {"DefautPremier", {"Atelier", "Bureau"}, "Atelier", "Atelier"},
                      CasDefaut {"SansDefaut", {"Atelier", "Bureau"}, "", nullptr},
                      CasDefaut {"DefautQuiNExistePlus", {"Atelier"}, "Parti", nullptr},
                      // A system queue may bear the name "PDF": it is a queue like any other.
                      CasDefaut {"DefautNommePdf", {"Atelier", "PDF"}, "PDF", "PDF"}),
    [](const auto& i) { return std::string(i.param.nom); });

// On the system's default printer the page goes there without asking anything; while it
// prints nothing that changes the run can be used, but the preview still places the faces.
TEST_F(TypImprEssai, SurLImprimanteParDefautRienNeChangePendantLaPasse)
{
    QTemporaryDir d;
    ImprimantesEssai imprimantes({"Atelier", "Bureau"}, "Bureau", d.path());
    TypImpr f(h);
    int vus = 0;
    QTimer t;
    t.setInterval(0);
    // Checked whenever the run lets events run, from the moment its OK button is locked.
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (f.ButOK->isEnabled())
            return;
        ++vus;
        for (QWidget* w : std::initializer_list<QWidget*> {f.ChoixImpr, f.TypEch, f.TypFace1, f.TypFace2, f.LdAngle,
                                                            f.LdAngle2, f.ButOK, f.ButAnnuler,
                                                            f.Options->GravureMasse, f.Options->TypCoeff})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(f.ImagePapier->isEnabled());
    });
    ScriptedAnswers a;
    a.push([&](Form&) {
        EXPECT_EQ(f.ChoixImpr->currentText(), QStringLiteral("Bureau"));
        f.TypFace2->setChecked(true);
        f.ButOK_Click();
        t.start();
        f.ButOK_Click();
        t.stop();
    });
    f.show1();
    EXPECT_GT(vus, 0);
    EXPECT_EQ(a.shown(), QStringList {"TypImpr"});
    EXPECT_TRUE(f.DernierEnvoiReussi);
    EXPECT_EQ(ImprimanteProgramme().currentPrinter(), QStringLiteral("Bureau"));
    EXPECT_TRUE(QFile::exists(QDir(d.path()).filePath(QStringLiteral("Bureau.pdf"))));
    // Everything the run locked is usable again.
    for (QWidget* w : std::initializer_list<QWidget*> {f.LdAngle, f.LdAngle2, f.ButOK, f.ButAnnuler})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

// The PDF entry asks for the file; an existing one is replaced only when the user says so.
TEST_F(TypImprEssai, LePdfDemandeSonFichierEtNeRemplaceRienSansQuestion)
{
    const QString pdf = Pdf(QStringLiteral("typon_existant.pdf"));
    {
        QFile ancien(pdf);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write("ancien");
    }
    TypImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        ChoisirPdf(f);
        f.ButOK_Click();
        f.ButOK_Click(); // answered Non: nothing printed, the dialog stays
        EXPECT_EQ(f.Etape, 2);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.ButOK->isEnabled());
        f.ButOK_Click(); // the file dialog cancelled: the same
        EXPECT_EQ(f.Etape, 2);
        EXPECT_TRUE(f.ButOK->isEnabled());
        f.ButOK_Click(); // Oui: printed, the dialog hides
    });
    a.push(RepondreFichier(pdf));
    a.push([](Form& m) {
        EXPECT_EQ(m.Name(), QStringLiteral("Mess"));
        EXPECT_EQ(m.Caption(), LNG_GetMsg("ModuleTavrin", "SFichierEcraserTitre"));
        m.Click("Annuler");
    });
    a.push(AnnulerFichier());
    a.push(RepondreFichier(QFileInfo(pdf).absolutePath(), QStringLiteral("typon_existant")));
    a.push([](Form& m) { m.Click("OK"); });
    f.show1();
    EXPECT_EQ(a.shown(), (QStringList {"TypImpr", "Select_File", "Mess", "Select_File", "Select_File", "Mess"}));
    EXPECT_TRUE(f.DernierEnvoiReussi);
    EXPECT_FALSE(f.isVisible());
    QFile nouveau(pdf);
    ASSERT_TRUE(nouveau.open(QIODevice::ReadOnly));
    EXPECT_TRUE(nouveau.readAll().startsWith("%PDF"));
}

struct CasRefus {
    const char* nom;
    platform::TestPrinter file;
    const char* cle; // the message's key
    bool envoye;     // the document reached the queue
};
void PrintTo(const CasRefus& c, std::ostream* os) { *os << c.nom; }
class FileQuiRefuse : public TypImprEssai, public ::testing::WithParamInterface<CasRefus> {};

// A queue that refuses jobs is told before anything is drawn, a job the print system did not
// make after the run; the printer is named with what the print system says, and the dialog stays.
TEST_P(FileQuiRefuse, EstDiteAvecLesMotsDuSystemeEtLeDialogueReste)
{
    const CasRefus& c = GetParam();
    QTemporaryDir d;
    FilesEssai files({c.file}, c.file.name, d.path());
    TypImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        EXPECT_EQ(f.ChoixImpr->currentText(), c.file.name);
        f.ButOK_Click();
        f.ButOK_Click();
        EXPECT_FALSE(f.DernierEnvoiReussi);
        EXPECT_EQ(f.Etape, 2);
        EXPECT_TRUE(f.ButOK->isEnabled());
        f.ButAnnuler_Click();
        f.ButAnnuler_Click();
    });
    QString texte;
    a.push(RepondreEchec(&texte, LNG_GetMsg("TypImpr", "ImprimerEchecTitre")));
    f.show1();
    EXPECT_EQ(a.shown(), (QStringList {"TypImpr", "Mess"}));
    EXPECT_TRUE(texte.startsWith(LNG_GetMsg("TypImpr", c.cle).arg(c.file.name))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(LNG_GetMsg("TypImpr", "ImprimerSystemeDit").arg(c.file.message))) << texte.toStdString();
    EXPECT_EQ(QFile::exists(QDir(d.path()).filePath(c.file.name + QStringLiteral(".pdf"))), c.envoye);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FileQuiRefuse,
    ::testing::Values(CasRefus {"FileFermee", {"Atelier", false, true, "Out of paper, back at noon"}, "ImprimerRefusMsg", false},
                      CasRefus {"AucunTravail", {"Atelier", true, false, "Rejecting Jobs"}, "ImprimerEchecMsg", true}),
    [](const auto& i) { return std::string(i.param.nom); });

struct CasNomTravail {
    const char* nom;
    const char* fichier; // the document's file
    const char* titre;   // the job's name; null for the dialog's caption
};
void PrintTo(const CasNomTravail& c, std::ostream* os) { *os << c.nom; }
class NomDuTravail : public TypImprEssai, public ::testing::WithParamInterface<CasNomTravail> {};

// A system queue named "PDF", the default, is listed and chosen first; the page goes to it
// without a file being asked for, and its job carries the document's name.
TEST_P(NomDuTravail, UneFileNommeePdfRecoitLeTravailAuNomDuDocument)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "pdfinfo or pdftoppm missing";
    QTemporaryDir d;
    ImprimantesEssai imprimantes(QStringList {"Atelier", "PDF"}, QStringLiteral("PDF"), d.path());
    h.doc.NomFichierTVD = QString::fromUtf8(GetParam().fichier);
    TypImpr f(h);
    QString legende;
    ScriptedAnswers a;
    a.push([&](Form&) {
        EXPECT_EQ(Entrees(*f.ChoixImpr), (QStringList {"Atelier", "PDF", platform::Printer::pdfPrinterName()}));
        EXPECT_EQ(f.ChoixImpr->currentText(), QStringLiteral("PDF"));
        legende = f.Caption();
        f.ButOK_Click();
        f.ButOK_Click();
    });
    f.show1();
    EXPECT_EQ(a.shown(), QStringList {"TypImpr"});
    EXPECT_TRUE(f.DernierEnvoiReussi);
    const QString titre = GetParam().titre ? QString::fromUtf8(GetParam().titre) : legende;
    EXPECT_EQ(ChampPdf(QDir(d.path()).filePath(QStringLiteral("PDF.pdf")), QStringLiteral("Title")), titre);
}

INSTANTIATE_TEST_SUITE_P(Cas, NomDuTravail,
                         ::testing::Values(CasNomTravail {"Enregistre", "/home/jm/thermostat.tvd", "thermostat.tvd"},
                                           CasNomTravail {"JamaisEnregistre", "", nullptr}),
                         [](const auto& i) { return std::string(i.param.nom); });

// ---- Another printer chosen ----

// Two queues of other margins than the PDF entry's (a quarter inch on A4), both on Letter paper.
QList<platform::TestPrinter> FilesAMarges()
{
    platform::TestPrinter atelier {QStringLiteral("Atelier")};
    atelier.margins = QMarginsF(0.12, 0.14, 0.12, 0.14);
    platform::TestPrinter bureau {QStringLiteral("Bureau")};
    bureau.margins = QMarginsF(0.5, 0.4, 0.3, 0.6);
    return {atelier, bureau};
}

// Where a run put both faces, as the dialog holds them, its preview shows them and the page
// (at 100 dpi) gets them.
struct Sortie {
    double f1x = 0, f1y = 0, f2x = 0, f2y = 0;
    QImage apercu, page;
};

struct CasChangement {
    const char* nom;
    const char* premiere; // the system's default, chosen at opening (null: the PDF entry)
    const char* seconde;  // chosen afterwards (null: the PDF entry)
};
void PrintTo(const CasChangement& c, std::ostream* os) { *os << c.nom; }
class ChangementDImprimante : public TypImprEssai, public ::testing::WithParamInterface<CasChangement> {
protected:
    // Both faces where the dialog puts them by itself, printed on "choisie" (null: the PDF
    // entry) after the dialog opened on "defaut".
    Sortie Imprimer(const char* defaut, const char* choisie, const QString& nomPdf)
    {
        const QString nomChoisie = choisie ? QString::fromLatin1(choisie) : platform::Printer::pdfPrinterName();
        QTemporaryDir d;
        FilesEssai files(FilesAMarges(), defaut ? QString::fromLatin1(defaut) : QString(), d.path());
        TypImpr f(h);
        Sortie s;
        ScriptedAnswers a;
        a.push([&](Form&) {
            f.ChoixImpr->setCurrentIndex(f.ChoixImpr->findText(nomChoisie));
            f.TypFace2->setChecked(true);
            f.ButOK_Click();
            s = {f.Face1X, f.Face1Y, f.Face2X, f.Face2Y, f.ImagePapier->surface().image().copy(), {}};
            f.ButOK_Click();
        });
        const QString pdf = choisie ? QDir(d.path()).filePath(nomChoisie + QStringLiteral(".pdf")) : Pdf(nomPdf);
        if (!choisie)
            a.push(RepondreFichier(pdf));
        f.show1();
        EXPECT_TRUE(f.DernierEnvoiReussi);
        s.page = PagePdf(pdf, 100);
        return s;
    }
};

// The places the dialog gives the faces by itself follow the printer chosen: choosing one
// printer after another gives what choosing it from the start gives, in the dialog, on the
// preview and on the page.
TEST_P(ChangementDImprimante, DonneCeQueDonneLImprimanteChoisieDesLeDebut)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "pdfinfo or pdftoppm missing";
    const CasChangement& c = GetParam();
    const std::string nom = c.nom;
    const Sortie apres = Imprimer(c.premiere, c.seconde, QString::fromStdString(nom + "_apres.pdf"));
    const Sortie direct = Imprimer(c.seconde, c.seconde, QString::fromStdString(nom + "_direct.pdf"));
    EXPECT_DOUBLE_EQ(apres.f1x, direct.f1x);
    EXPECT_DOUBLE_EQ(apres.f1y, direct.f1y);
    EXPECT_DOUBLE_EQ(apres.f2x, direct.f2x);
    EXPECT_DOUBLE_EQ(apres.f2y, direct.f2y);
    EXPECT_TRUE(apres.apercu == direct.apercu) << "the previews differ";
    ASSERT_FALSE(direct.page.isNull());
    EXPECT_TRUE(apres.page == direct.page) << "the pages differ";
}

INSTANTIATE_TEST_SUITE_P(Cas, ChangementDImprimante,
                         ::testing::Values(CasChangement {"FileDuSystemePuisPdf", "Atelier", nullptr},
                                           CasChangement {"PdfPuisFile", nullptr, "Bureau"},
                                           CasChangement {"UneFilePuisUneAutre", "Atelier", "Bureau"}),
                         [](const auto& i) { return std::string(i.param.nom); });

// The dark pixels' bounding box.
QRect CadreNoir(const QImage& i)
{
    QRect r;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (qGray(i.pixel(x, y)) < 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

// A face the user placed keeps its place on the paper on another printer: the preview shows
// it there and the page gets it there.
TEST_F(TypImprEssai, UneFacePlaceeGardeSaPlaceSurLePapier)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "pdfinfo or pdftoppm missing";
    QTemporaryDir d;
    FilesEssai files(FilesAMarges(), QStringLiteral("Atelier"), d.path());
    TypImpr f(h);
    double x = 0, y = 0;
    QImage apercuAtelier, apercuBureau;
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.ButOK_Click();
        f.ImagePapier_MouseDown(1, 0, 150, 200);
        x = f.Face1X;
        y = f.Face1Y;
        f.ButOK_Click(); // printed on "Atelier"
        f.ButAnnuler_Click();
        f.ChoixImpr->setCurrentIndex(f.ChoixImpr->findText(QStringLiteral("Bureau")));
        EXPECT_EQ(f.Face1X, x);
        EXPECT_EQ(f.Face1Y, y);
        f.ButOK_Click();
        // The pointer still stands in face 1's inner area.
        EXPECT_EQ(f.ImagePapier->surface().Point(150, 200), 128 << 16 | 128 << 8 | 255);
        f.ButOK_Click(); // printed on "Bureau"
    });
    f.show1();
    const QImage atelier = PagePdf(QDir(d.path()).filePath(QStringLiteral("Atelier.pdf")), 100);
    const QImage bureau = PagePdf(QDir(d.path()).filePath(QStringLiteral("Bureau.pdf")), 100);
    ASSERT_FALSE(atelier.isNull());
    const QRect a1 = CadreNoir(atelier), b1 = CadreNoir(bureau);
    ASSERT_FALSE(a1.isEmpty());
    // Within a pixel: the reader places a picture's edge by the position's last bits.
    EXPECT_NEAR(b1.left(), a1.left(), 1);
    EXPECT_NEAR(b1.top(), a1.top(), 1);
    EXPECT_NEAR(b1.right(), a1.right(), 1);
    EXPECT_NEAR(b1.bottom(), a1.bottom(), 1);
}

} // namespace
