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

// Runs one print on the PDF entry through its dialog, whose OK button is pressed `pages`
// times (the copper-layer dialog has a page of options first); the answers after the
// dialog's own are pushed by ensuite. The dialog is closed after the run. The result is the
// dialog's DernierEnvoiReussi.
using Impression = bool (*)(HoteEssai& h, const std::function<void(ScriptedAnswers&)>& ensuite);

template <class Dialogue, int pages>
bool Imprimer(HoteEssai& h, const std::function<void(ScriptedAnswers&)>& ensuite)
{
    Dialogue f(h);
    ScriptedAnswers a;
    a.push([&](Form&) {
        f.ChoixImpr->setCurrentIndex(f.ChoixImpr->findText(platform::Printer::pdfPrinterName()));
        for (int i = 0; i < pages; ++i)
            f.ButOK_Click();
        for (int i = 0; i < pages && f.isVisible(); ++i)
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
                         ::testing::Values(CasImpression {"Typons", Imprimer<TypImpr, 2>, "TypImpr"},
                                           CasImpression {"Implantation", Imprimer<ImpImpr, 1>, "TypImpr"},
                                           CasImpression {"FicheInfos", Imprimer<InfosImpr, 1>, "InfosImpr"}),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
