// The three prints to the PDF entry when the file cannot be written (a file-size limit, as a
// full disk): each says so with the file and the system's reason, and the file the user chose
// to replace stays as it was, with no temporary file left beside it.
#include "output/imp_impr.h"
#include "output/infos_impr.h"
#include "output/typ_impr.h"

#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "platform/printer.h"
#include "tests/output/fichier_pdf_essai.h"
#include "tests/output/hote_essai.h"
#include "tests/output/plaque_essai.h"
#include "tests/support/testenv.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// Runs one print on the PDF entry; the answers after the dialog's own are pushed by ensuite.
// The dialog is closed after the run. The result is the dialog's DernierEnvoiReussi.
using Impression = bool (*)(HoteEssai& h, const std::function<void(ScriptedAnswers&)>& ensuite);

template <class Dialogue>
void ChoisirPdf(Dialogue& f)
{
    f.ChoixImpr->setCurrentIndex(f.ChoixImpr->findText(platform::Printer::pdfPrinterName()));
}

bool ImprimerTypons(HoteEssai& h, const std::function<void(ScriptedAnswers&)>& ensuite)
{
    TypImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        ChoisirPdf(f);
        f.ButOK_Click();
        f.ButOK_Click();
        if (f.isVisible()) {
            f.ButAnnuler_Click();
            f.ButAnnuler_Click();
        }
    });
    ensuite(a);
    f.show1();
    return f.DernierEnvoiReussi;
}

bool ImprimerImplantation(HoteEssai& h, const std::function<void(ScriptedAnswers&)>& ensuite)
{
    ImpImpr f(h);
    f.Load();
    ScriptedAnswers a;
    a.push([&](Form&) {
        ChoisirPdf(f);
        f.ButOK_Click();
        if (f.isVisible())
            f.ButAnnuler_Click();
    });
    ensuite(a);
    f.show1();
    return f.DernierEnvoiReussi;
}

bool ImprimerFiche(HoteEssai& h, const std::function<void(ScriptedAnswers&)>& ensuite)
{
    InfosImpr f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        ChoisirPdf(f);
        f.ButOK_Click();
        if (f.isVisible())
            f.ButAnnuler_Click();
    });
    ensuite(a);
    f.show1();
    return f.DernierEnvoiReussi;
}

struct CasImpression {
    const char* nom;
    Impression imprimer;
    const char* titre; // section of the failure message's title
};
void PrintTo(const CasImpression& c, std::ostream* os) { *os << c.nom; }

class ImpressionPdfEchouee : public ::testing::TestWithParam<CasImpression> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG")));
        EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
        h.doc = PlaqueEssai();
        ASSERT_TRUE(d.isValid());
    }
    HoteEssai h;
    QTemporaryDir d;
};

TEST_P(ImpressionPdfEchouee, LeDitAvecLeFichierEtLaRaisonEtGardeLAncien)
{
    const QString pdf = d.filePath(QStringLiteral("cu.pdf"));
    const QByteArray ancien("%PDF-1.4 the file the user chose to replace");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ancien);
    }
    QString texte;
    bool reussi = true;
    {
        LimiteTailleFichiers limite(4096);
        reussi = GetParam().imprimer(h, [&](ScriptedAnswers& a) {
            a.push(RepondreFichier(pdf));
            a.push([](Form& m) { m.Click(QStringLiteral("OK")); }); // replace it
            a.push(RepondreEchec(&texte, LNG_GetMsg(QString::fromLatin1(GetParam().titre), "ImprimerEchecTitre")));
        });
    }
    EXPECT_FALSE(reussi);
    EXPECT_TRUE(texte.contains(QDir::toNativeSeparators(pdf))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(LimiteTailleFichiers::Raison())) << texte.toStdString();
    EXPECT_EQ(readBytes(pdf), ancien);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"cu.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Impressions, ImpressionPdfEchouee,
                         ::testing::Values(CasImpression {"Typons", ImprimerTypons, "TypImpr"},
                                           CasImpression {"Implantation", ImprimerImplantation, "TypImpr"},
                                           CasImpression {"FicheInfos", ImprimerFiche, "InfosImpr"}),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
