// The page frame: exact fragments, the title rule, the summary, the information table with
// hostile texts, the size texts, the root names, and a whole page read by an independent
// HTML checker.
#include "dossier/page_dossier.h"
#include "language/lng_module.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Fixture for the page tests: its constructor loads the shipped English language file and resets
// the page settings, so each test starts from the same language and the same boxes.
class PageDossier : public ::testing::Test {
protected:
    PageDossier()
    {
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG")));
        cases.Reset();
    }
    TempFolders dossiers;
    // Starts empty; RegleDuTitre relies on this, since with no project and no board name the title
    // falls back to "Tavrin".
    InfosProjet infos;
    Html_Data cases;
};

// The size in kilobytes is the quotient by 1024 plus one: 0 and 1023 give 1, 1024 and 2047 give 2,
// and 10 MiB, 10485760 bytes, gives 10240 + 1 = 10241.
TEST(TexteTaille, UnKiloDePlusQueLeQuotient)
{
    const std::pair<qint64, const char*> cas[] = {
        {0, " (1 ko)"}, {1023, " (1 ko)"}, {1024, " (2 ko)"}, {2047, " (2 ko)"}, {2048, " (3 ko)"},
        {10 * 1024 * 1024, " (10241 ko)"}};
    for (const auto& [octets, attendu] : cas)
        EXPECT_EQ(TexteTaille(octets), QLatin1String(attendu)) << octets;
}

TEST(Fragments, TitreImageEtLien)
{
    // The anchor name comes before the title, the title's "&" is escaped, and a "[^]" link back to
    // the summary closes it; with true as the third argument one more <BR> follows.
    EXPECT_EQ(TitreSection("Typon", "Cuivre & co", false),
              QStringLiteral("<A NAME=\"Typon\"></A><BR><U><FONT COLOR=#000099 SIZE=+1>Cuivre &amp; co "
                             "<A HREF=\"#Sommaire\">[^]</A></FONT></U><BR>\r\n"));
    EXPECT_TRUE(TitreSection("Schema", "S", true).endsWith("[^]</A></FONT></U><BR><BR>\r\n"));
    EXPECT_EQ(BaliseImage("ampliimp.gif"),
              QStringLiteral("<CENTER><IMG SRC=\"ampliimp.gif\" ALT=\"\"></CENTER><BR CLEAR=ALL>\r\n"));
    // A hostile name cannot leave the attribute nor name another folder.
    EXPECT_EQ(BaliseImage("a\"><script>x.gif"),
              QStringLiteral("<CENTER><IMG SRC=\"a%22%3E%3Cscript%3Ex.gif\" ALT=\"\"></CENTER><BR CLEAR=ALL>\r\n"));
    // Percent-encoding in UTF-8: "é" becomes %C3%A9, a space %20 and "/" %2F, so "../" cannot
    // climb a folder through the link, while the periods stay.
    EXPECT_EQ(NomFichierURL("../été 1.tvd"), QStringLiteral("..%2F%C3%A9t%C3%A9%201.tvd"));
    // The shown name is HTML-escaped (&amp;) but the HREF is percent-encoded (%26), and the size
    // text follows; TexteTaille(5) gives " (1 ko)".
    EXPECT_EQ(LienFichier("r&d.zip", "Fichier : ", TexteTaille(5), false),
              QStringLiteral("<CENTER><A HREF=\"r%26d.zip\">Fichier : r&amp;d.zip (1 ko)</A></CENTER><BR>\r\n"));
    EXPECT_TRUE(LienFichier("a", "b", "", true).endsWith("</A></CENTER><BR><BR>\r\n"));
}

TEST_F(PageDossier, RegleDuTitre)
{
    // With both names set the title is "project - board", each part HTML-escaped.
    EXPECT_EQ(TitrePage(infos, cases), QStringLiteral("Tavrin"));
    infos.Projet = QStringLiteral("R&D");
    infos.Carte = QStringLiteral("Carte <1>");
    EXPECT_EQ(TitrePage(infos, cases), QStringLiteral("R&amp;D - Carte &lt;1&gt;"));
    cases.Chk1_Projet = 0;
    EXPECT_EQ(TitrePage(infos, cases), QStringLiteral("Carte &lt;1&gt;"));
    cases.Chk1_Projet = 1;
    infos.Carte.clear();
    EXPECT_EQ(TitrePage(infos, cases), QStringLiteral("R&amp;D"));
    // Only the value 1 shows the project; 2 acts like 0, and with the board name also cleared the
    // fallback returns.
    cases.Chk1_Projet = 2; // grey counts as not ticked
    EXPECT_EQ(TitrePage(infos, cases), QStringLiteral("Tavrin"));
}

TEST_F(PageDossier, ToutDecocheDonneUnSommaireVide)
{
    // The pointer-to-member loop clears every section box, so the summary list gets no entries.
    for (int16_t Html_Data::*c : {&Html_Data::Chk2_Schema, &Html_Data::Chk5_Nomenclature, &Html_Data::Chk4_Typon,
                                  &Html_Data::Chk3_Implantation, &Html_Data::Chk5_Telechargement})
        cases.*c = 0;
    infos.Mail = QStringLiteral("a@b.c");
    // The mail is filled in but its box is cleared, and the test expects no information link, so a
    // filled field alone does not bring it.
    cases.Chk1_Mail = 0;
    const QString p = DebutPage(infos, cases);
    EXPECT_TRUE(p.startsWith("<HTML>\r\n<HEAD><TITLE>Tavrin</TITLE></HEAD>\r\n<BODY>\r\n"));
    EXPECT_TRUE(p.endsWith("<UL>\r\n</UL>\r\n"));
    EXPECT_FALSE(p.contains("#Information"));
}

TEST_F(PageDossier, SommaireEtTableDesInformations)
{
    infos.Mail = QStringLiteral("moi@exemple.fr");
    infos.Adresse = QStringLiteral("1 rue\r\n75000 Paris");
    infos.Siteweb = QStringLiteral("https://exemple.fr/?a=1&b=2");
    const QString p = DebutPage(infos, cases);
    EXPECT_TRUE(p.contains("<A HREF=\"#Information\">Information</A><BR>\r\n"));
    EXPECT_TRUE(p.contains("<A HREF=\"#Telechargements\">"));
    EXPECT_TRUE(p.contains("<TD><A HREF=\"mailto:moi@exemple.fr\">moi@exemple.fr</A></TD>"));
    // Line breaks in the address become <BR> followed by CRLF.
    EXPECT_TRUE(p.contains("<TD>1 rue<BR>\r\n75000 Paris</TD>"));
    EXPECT_TRUE(p.contains("<A HREF=\"https://exemple.fr/?a=1&amp;b=2\">https://exemple.fr/?a=1&amp;b=2</A>"));
    // Only the rows with a text, in the table's order.
    EXPECT_EQ(p.count("<TR>"), 3);
    // The rows come in the order mail, web site, address, although the address was set before the
    // web site here.
    EXPECT_LT(p.indexOf("mailto:"), p.indexOf("https:"));
    EXPECT_LT(p.indexOf("https:"), p.indexOf("75000"));
}

TEST_F(PageDossier, TextesHostilesSansBaliseNiScript)
{
    // Each field tries a different way out: a tag in a text, a quote to leave an attribute, a
    // script scheme, and every HTML special character.
    infos.Projet = QStringLiteral("<script>alert(1)</script>");
    infos.Mail = QStringLiteral("x\" onmouseover=\"alert(1)");
    infos.Siteweb = QStringLiteral("javascript:alert(1)");
    infos.Auteur = QStringLiteral("a\"b'c<d>e&f");
    const QString p = DebutPage(infos, cases);
    EXPECT_FALSE(p.contains("<script", Qt::CaseInsensitive));
    EXPECT_FALSE(p.contains("HREF=\"javascript", Qt::CaseInsensitive));
    // A scheme other than a web one leaves the text as a plain cell with no link.
    EXPECT_TRUE(p.contains("<TD>javascript:alert(1)</TD>"));
    // Inside the mailto HREF the quotes become &quot;, so the text stays within the attribute.
    EXPECT_TRUE(p.contains("HREF=\"mailto:x&quot; onmouseover=&quot;alert(1)\""));
    // The single quote is kept as typed; the other four characters are escaped.
    EXPECT_TRUE(p.contains("<TD>a&quot;b'c&lt;d&gt;e&amp;f</TD>"));
}

// The web-site row links a web address, and an address typed without scheme as "http://"
// followed by it; any other scheme stays plain text.
TEST(CibleSiteWeb, AdressesEtSchemas)
{
    // Spaces around the address are trimmed first; the scheme check ignores case and keeps the
    // typed case; a port after the host is not taken for a scheme; blank input gives an empty
    // target, as a refused scheme does.
    const std::pair<const char*, const char*> cas[] = {
        {"www.example.org", "http://www.example.org"},
        {"  www.example.org/a?b=1&c  ", "http://www.example.org/a?b=1&c"},
        {"example.org:8080/x", "http://example.org:8080/x"},
        {"http://exemple.fr", "http://exemple.fr"},
        {"HTTPS://exemple.fr", "HTTPS://exemple.fr"},
        {"javascript:alert(1)", ""},
        {"JavaScript:alert(1)", ""},
        {"data:text/html,<b>", ""},
        {"file:///etc/passwd", ""},
        {"mailto:a@b.c", ""},
        {"vbscript:msgbox", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& [adresse, cible] : cas)
        EXPECT_EQ(CibleSiteWeb(QString::fromLatin1(adresse)), QString::fromLatin1(cible)) << adresse;
}

TEST_F(PageDossier, SiteSansSchemaEstUnLien)
{
    infos.Siteweb = QStringLiteral("www.example.org");
    const QString p = DebutPage(infos, cases);
    EXPECT_TRUE(p.contains("<TD><A HREF=\"http://www.example.org\">www.example.org</A></TD>")) << p.toStdString();
}

// Only what could lead out of the destination is refused: a "/", or a root that is "." or
// ".."; periods inside a name, "\\" and ":" are characters of the name.
TEST(RacineValide, NomsRefuses)
{
    for (const char* bon : {"ampli", "carte mère v2", "a.b", "x-1_2", "a\\b", "x:y\\z", "C:", "\\", "ampli..v2", "x..y",
                            "..a", "a..", "...", ".a", "a\\..\\b", ".. ", " .."})
        EXPECT_TRUE(RacineValide(QString::fromUtf8(bon))) << bon;
    // An empty root is refused as well.
    for (const char* mauvais : {"", ".", "..", "../x", "a/b", "/abs", "a/", "x/../y"})
        EXPECT_FALSE(RacineValide(QString::fromUtf8(mauvais))) << mauvais;
}

// A page made of the frame alone, with every section heading and fragment, passes tidy with
// no error; the file stays in test-output/html.
TEST_F(PageDossier, UnVerificateurIndependantNeTrouveAucuneErreur)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    // Skips rather than fails when no tidy executable is found on the path.
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    // The euro sign lies outside Latin-1, the encoding the file is written in below.
    infos.Projet = QStringLiteral("Ampli & co \u20AC");
    infos.Mail = QStringLiteral("a@b.c");
    infos.Siteweb = QStringLiteral("http://exemple.fr/?x=1&y=<2>");
    infos.Adresse = QStringLiteral("l1\r\nl2");
    QString page = DebutPage(infos, cases) + CRLF;
    // The image name holds a space, so both the SRC and the HREF have to encode it.
    page += TitreSection("Schema", "Sch\u00E9ma", true) + BaliseImage("a p.gif")
        + LienFichier("a p.gif", "Image : ", TexteTaille(3000), true) + CRLF;
    // A fixed date keeps the footer the same on every run.
    page += PiedDePage("Tavrin", "3.0", QDate(2026, 12, 12)) + CRLF + FinPage() + CRLF;
    const QString chemin = QDir(testOutputDir("html")).filePath("cadre.html");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(page.toLatin1());
    f.close();
    QProcess p;
    p.start(tidy, {"-q", "-e", chemin});
    // Waits at most 30 seconds, so a checker that hangs fails the test instead of blocking it.
    ASSERT_TRUE(p.waitForFinished(30000));
    // Both streams are read, so the report is kept whichever stream the checker writes it to.
    const QString rapport = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
    // 0: clean, 1: warnings only, 2: errors.
    EXPECT_LT(p.exitCode(), 2) << rapport.toStdString();
    EXPECT_FALSE(rapport.contains("Error:")) << rapport.toStdString();
}

} // namespace
