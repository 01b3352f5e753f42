// The measuring page: drawn on a recording surface (lines, ticks and labels counted and
// placed) and printed through the Measure menu to the PDF printer.
#include "tests/typeeditor/editeur_essai.h"

#include "output/liste_imprimantes.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "tests/output/fichier_pdf_essai.h"
#include "tests/output/lecture_pdf.h"
#include "tests/support/clavier_essai.h"
#include "typeeditor/regle_impr.h"
#include "typeeditor/regles_mesure.h"

#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int32_t Rouge = 0x0000FF;

// Every line and text, text sizes as a fixed-pitch font would give them.
class Enregistreur : public DessinRegles {
public:
    struct L {
        double x1, y1, x2, y2;
        int32_t c;
        int16_t w;
    };
    struct T {
        double x, y;
        QString t;
        int32_t c;
    };
    std::vector<L> lignes;
    std::vector<T> textes;
    void Ligne(double x1, double y1, double x2, double y2, int32_t c, int16_t w) override
    {
        lignes.push_back({ x1, y1, x2, y2, c, w });
    }
    void Texte(double x, double y, const QString& t, int32_t c) override { textes.push_back({ x, y, t, c }); }
    double LargeurTexte(const QString& t) const override { return 100.0 * t.size(); }
    double HauteurTexte(const QString&) const override { return 180; }
};

// A printable area of 8 x 10.5 inches.
const ZoneRegles Zone { 0, 0, 11520, 15120 };

TEST(ReglesMesure, GridAndProtractorHaveTheirLinesTicksAndLabels)
{
    Enregistreur r;
    DessinerRegles(r, Zone, true);
    int horizontales = 0, verticales = 0, rayons = 0, graduations = 0;
    std::map<int16_t, int> parLargeur;
    for (const auto& l : r.lignes) {
        ++parLargeur[l.w];
        if (l.y1 == l.y2 && std::abs(l.x2 - l.x1) > 7200)
            ++horizontales;
        else if (l.x1 == l.x2 && std::abs(l.y2 - l.y1) > 7200)
            ++verticales;
        else if (std::hypot(l.x2 - l.x1, l.y2 - l.y1) > 2447)
            ++rayons;
        else
            ++graduations;
        // Red for the main lines only.
        EXPECT_EQ(l.c == Rouge, l.w == 5);
    }
    EXPECT_EQ(horizontales, 101);
    EXPECT_EQ(verticales, 101);
    EXPECT_EQ(rayons, 40);
    EXPECT_EQ(graduations, 320);
    // Every 200 mil twice, plus 8 radii; every 100 mil between, plus 32 radii; the rest.
    EXPECT_EQ(parLargeur[5], 26 * 2 + 8);
    EXPECT_EQ(parLargeur[3], 25 * 2 + 32);
    EXPECT_EQ(parLargeur[1], 50 * 2 + 320);

    // 26 labels a side from "0" to "50", the caption and the eight angles: all red.
    std::map<QString, int> compte;
    for (const auto& t : r.textes) {
        ++compte[t.t];
        EXPECT_EQ(t.c, Rouge);
    }
    EXPECT_EQ(r.textes.size(), 26u * 4 + 1 + 8);
    for (int v = 0; v <= 50; v += 2)
        EXPECT_EQ(compte[QString::number(v)], 4) << v;
    for (int a = 0; a < 360; a += 45)
        EXPECT_EQ(compte[QString::number(a) + QStringLiteral("\u00B0")], 1) << a;
    EXPECT_EQ(compte[QStringLiteral("\u00D7 100 mil  (\u00D7 2,54 mm)")], 1);

    // The grid is centred across the printable area; "0" at the top left corner.
    const double L = 0.02 * Zone.Largeur, W = 0.96 * Zone.Largeur;
    const auto& premiere = r.lignes[1]; // the first vertical line, at i = 0
    EXPECT_DOUBLE_EQ(premiere.x1, L + W / 2 - 3600);
    const auto& zero = r.textes[2]; // the top label of 0
    EXPECT_EQ(zero.t, "0");
    EXPECT_DOUBLE_EQ(zero.x, premiere.x1 - 50);
    EXPECT_LT(zero.y, premiere.y1);
}

TEST(ReglesMesure, BlackAndWhiteDrawsEverythingBlack)
{
    Enregistreur r;
    DessinerRegles(r, Zone, false);
    for (const auto& l : r.lignes)
        EXPECT_EQ(l.c, 0);
    for (const auto& t : r.textes)
        EXPECT_EQ(t.c, 0);
}

class Regles : public EditeurEssai {
protected:
    static platform::ScriptedAnswers::Answer Imprimer(bool couleur)
    {
        return [=](platform::Form& f) {
            ASSERT_EQ(f.Name(), QStringLiteral("RegleImpr"));
            auto& d = static_cast<RegleImpr&>(f);
            // The system's default printer is offered first, even a queue named "PDF"; the
            // PDF entry is chosen by its own name.
            EXPECT_EQ(d.ChoixImpr->currentText(), QStringLiteral("PDF"));
            d.ChoixImpr->setCurrentIndex(d.ChoixImpr->findText(platform::Printer::pdfPrinterName()));
            (couleur ? d.ImpCoul : d.ImpNB)->setChecked(true);
            f.Click(QStringLiteral("ButOK"));
        };
    }
};

TEST_F(Regles, ThePagePrintsToPdfAndCancelPrintsNothing)
{
    const QString pdf = QDir(testOutputDir(QStringLiteral("pdf"))).filePath(QStringLiteral("regles_mesure.pdf"));
    QFile::remove(pdf);
    // A desktop's print system: a queue named "PDF" is the default.
    QTemporaryDir files;
    ImprimantesEssai imprimantes({"Bureau", "PDF"}, "PDF", files.path());
    platform::Printer& p = ImprimanteProgramme();
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("ButAnnuler")); });
    e->M_MesureImprimer_Click();
    EXPECT_FALSE(QFile::exists(pdf));
    // No file named: nothing printed.
    reponses.push(Imprimer(true));
    reponses.push(AnnulerFichier());
    e->M_MesureImprimer_Click();
    EXPECT_FALSE(QFile::exists(pdf));
    reponses.push(Imprimer(true));
    reponses.push(RepondreFichier(QFileInfo(pdf).absolutePath(), QStringLiteral("regles_mesure")));
    e->M_MesureImprimer_Click();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(p.currentPrinter(), platform::Printer::pdfPrinterName());
    // Nothing went to a queue.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList());
    // The colour choice stays for the next time.
    EXPECT_TRUE(e->DialogueRegles().ImpCoul->isChecked());

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess q;
    q.start(pdftotext, { pdf, QStringLiteral("-") });
    ASSERT_TRUE(q.waitForFinished(60000));
    const QString texte = QString::fromUtf8(q.readAllStandardOutput());
    EXPECT_TRUE(texte.contains(QStringLiteral("100 mil"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("315\u00B0")));
    EXPECT_TRUE(texte.contains(QStringLiteral("50")));
    EXPECT_EQ(texte.count(QLatin1Char('\f')), 1) << "one page";
    // The document carries the window's name.
    EXPECT_EQ(ChampPdf(pdf, QStringLiteral("Title")), e->DialogueRegles().Caption());
}

TEST_F(Regles, NoPrinterToChooseGivesThePrintingMessage)
{
    QString texte;
    reponses.push([](platform::Form& f) {
        auto& d = static_cast<RegleImpr&>(f);
        d.ChoixImpr->clear();
        f.Click(QStringLiteral("ButOK"));
    });
    reponses.push(RepondreMess("OK", &texte));
    e->M_MesureImprimer_Click();
    EXPECT_EQ(texte, LNG_GetMsg("Tavrin", "ImprimerErreurMsg2"));
    EXPECT_EQ(reponses.pending(), 0);
}

TEST_F(Regles, TheAdviceIsShown)
{
    QString texte;
    reponses.push(RepondreMess("OK", &texte));
    e->M_MesureConseil_Click();
    EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "MesureConseilMsg"));
}

} // namespace

namespace {

class Aide : public EditeurEssai {};

TEST_F(Aide, TheManualOpensAtTheEditorsSection)
{
    platform::clearShellRequests();
    e->M_AideAide_Click();
    EXPECT_TRUE(platform::shellRequests().isEmpty()) << "no manual at all: nothing opens";
    const QString local = dossiers.writeProgramFile(QStringLiteral("manual-fr.html"), "<html></html>");
    hote.manuel = local;
    e->M_AideAide_Click();
    hote.manuel = QStringLiteral("https://a.example/m/manual-gb.html");
    e->M_AideAide_Click();
    const auto r = platform::shellRequests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].url, QUrl::fromLocalFile(local).toString() + QStringLiteral("#a3"));
    EXPECT_EQ(r[1].url, QStringLiteral("https://a.example/m/manual-gb.html#a3"));
}

// Every place Help opens exists in both shipped manual pages, with a section about it.
TEST_F(Aide, EveryAnchorOpenedIsASectionOfBothShippedManuals)
{
    const QStringList pages { QStringLiteral("manual-gb.html"), QStringLiteral("manual-fr.html") };
    QStringList ancres;
    for (const QString& page : pages) {
        dossiers.copyShipped(page);
        hote.manuel = Chemin(page);
        platform::clearShellRequests();
        e->M_AideAide_Click();
        const auto r = platform::shellRequests();
        ASSERT_EQ(r.size(), 1) << page.toStdString();
        const QString ancre = QUrl(r[0].url).fragment();
        ASSERT_FALSE(ancre.isEmpty());
        if (!ancres.contains(ancre))
            ancres << ancre;
    }
    for (const QString& page : pages) {
        QFile f(Chemin(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromLatin1(f.readAll());
        for (const QString& ancre : ancres) {
            // A heading with that id, followed by some text before the next heading.
            const QRegularExpression titre(QStringLiteral("<h2 id=\"%1\">([^<]+)</h2>\\s*<p>").arg(ancre));
            const QRegularExpressionMatch m = titre.match(html);
            ASSERT_TRUE(m.hasMatch()) << page.toStdString() << " #" << ancre.toStdString();
            const qsizetype suite = html.indexOf(QStringLiteral("<h2"), m.capturedEnd());
            EXPECT_GT((suite < 0 ? html.size() : suite) - m.capturedEnd(), 200) << page.toStdString();
        }
    }
}

// A desktop that cannot open the manual: the user is told which page, local or on line.
TEST_F(Aide, AManualTheDesktopRefusesIsNamed)
{
    const DesktopRefuses refus;
    const QString local = dossiers.writeProgramFile(QStringLiteral("manual-fr.html"), "<html></html>");
    const std::pair<QString, QString> cas[] = {
        {local, QDir::toNativeSeparators(QFileInfo(local).absoluteFilePath())},
        {QStringLiteral("https://a.example/m/manual-gb.html"), QStringLiteral("https://a.example/m/manual-gb.html")},
    };
    for (const auto& [manuel, nomme] : cas) {
        hote.manuel = manuel;
        QString texte;
        reponses.push(RepondreMess("OK", &texte));
        e->M_AideAide_Click();
        EXPECT_EQ(reponses.pending(), 0);
        EXPECT_EQ(texte, LNG_GetMsg("Tavrin", "PageNonOuverteMsg").arg(nomme));
    }
}


// By keyboard: Enter on a button is that button's answer, Enter on the option buttons OK's,
// Escape Annuler's wherever the focus is.
struct CasRegleImpr {
    const char* nom;
    const char* focus;
    Qt::Key touche;
    const char* tag;
};

class RegleImprAuClavier : public ::testing::TestWithParam<CasRegleImpr> {};

TEST_P(RegleImprAuClavier, TheKeyAnswersForTheControlWithTheFocus)
{
    const CasRegleImpr c = GetParam();
    RegleImpr d;
    platform::ScriptedAnswers a;
    a.push([&c](platform::Form& f) {
        ASSERT_TRUE(TabJusqua(f.Ctl<QWidget>(QLatin1String(c.focus))));
        Touche(&f, c.touche);
    });
    d.Show(true);
    EXPECT_EQ(d.Tag, QLatin1String(c.tag));
}

INSTANTIATE_TEST_SUITE_P(Touches, RegleImprAuClavier,
                         ::testing::Values(CasRegleImpr{"EntreeSurAnnuler", "ButAnnuler", Qt::Key_Return, "Annuler"},
                                           CasRegleImpr{"EntreeSurOK", "ButOK", Qt::Key_Return, "OK"},
                                           CasRegleImpr{"EntreeSurLaCouleur", "ImpNB", Qt::Key_Return, "OK"},
                                           CasRegleImpr{"EchapSurOK", "ButOK", Qt::Key_Escape, "Annuler"}),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
