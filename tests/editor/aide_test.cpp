// Help and donation texts: the manual page by language, the About text, the checks that
// keep addresses and the donation button from carrying anything but their own form, and
// the donation page line by line.
#include "editor/aide.h"

#include "platform/codec.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString Bouton(int base64 = 2492)
{
    return QStringLiteral("-----BEGIN PKCS7-----") + QString(base64 - 4, QLatin1Char('x')) + QStringLiteral("9/+=")
        + QStringLiteral("-----END PKCS7-----");
}

// The language name must match exactly: only "English" gives the GB page, and "english" in lower
// case falls through to the French page like any other name.
TEST(PageManuel, AnglaisOuFrancais)
{
    EXPECT_EQ(PageManuel(QStringLiteral("English")), QStringLiteral("manual-gb.html"));
    EXPECT_EQ(PageManuel(QStringLiteral("Français")), QStringLiteral("manual-fr.html"));
    // Any other language (a third language file) gets the French page.
    EXPECT_EQ(PageManuel(QStringLiteral("Deutsch")), QStringLiteral("manual-fr.html"));
    EXPECT_EQ(PageManuel(QStringLiteral("english")), QStringLiteral("manual-fr.html"));
}

// A manual page found in the program folder wins over the online one. Otherwise the page name is
// joined to the online base with a single slash, whether or not the base ends in '/'.
TEST(PageManuel, LocaleSinonEnLigne)
{
    TempFolders dossiers;
    const QString local = dossiers.writeProgramFile(QStringLiteral("manual-fr.html"), "<html></html>");
    // Only manual-fr.html was written, so French gets the local path while English goes online.
    EXPECT_EQ(AdresseManuel(QStringLiteral("Français"), dossiers.program(), QStringLiteral("https://a.example/m")), local);
    EXPECT_EQ(AdresseManuel(QStringLiteral("English"), dossiers.program(), QStringLiteral("https://a.example/m")),
              QStringLiteral("https://a.example/m/manual-gb.html"));
    EXPECT_EQ(AdresseManuel(QStringLiteral("English"), dossiers.program(), QStringLiteral("https://a.example/m/")),
              QStringLiteral("https://a.example/m/manual-gb.html"));
    // With no local page and an empty online base, there is no address at all.
    EXPECT_TRUE(AdresseManuel(QStringLiteral("English"), dossiers.program(), QString()).isEmpty());
}

TEST(TexteAPropos, OrdreEtBlancFinal)
{
    // Parts are joined by a blank line (CRLF twice), except that M1, the version and M2 share one
    // line. The empty last argument leaves a trailing space after "Debian".
    const QString t = TexteAPropos("M0", "T1", "T2", "M1", "V4.29", "M2", "M3", "Debian", "");
    EXPECT_EQ(t, QStringLiteral("M0\r\n\r\nT1\r\n\r\nT2\r\n\r\nM1 V4.29 M2\r\n\r\nM3 Debian "));
}

// nom names each generated test case, texte is the input and valide is the expected answer.
struct CasForme {
    const char* nom;
    const char* texte;
    bool valide;
};

class Adresses : public ::testing::TestWithParam<CasForme> {};
// Only http and https addresses with a host pass. A quote, space or angle bracket anywhere rejects
// the address, as do other schemes and empty text.
TEST_P(Adresses, Web) { EXPECT_EQ(AdresseWebValide(QString::fromUtf8(GetParam().texte)), GetParam().valide); }
INSTANTIATE_TEST_SUITE_P(
    Cas, Adresses,
    ::testing::Values(CasForme { "Https", "https://www.example.org/tavrin/", true },
                      CasForme { "Http", "http://example.org", true }, CasForme { "Vide", "", false },
                      CasForme { "Javascript", "javascript:alert(1)", false },
                      CasForme { "Fichier", "file:///etc/passwd", false },
                      CasForme { "Guillemet", "https://example.org/\"onload=x", false },
                      CasForme { "Blanc", "https://example.org/a b", false },
                      CasForme { "SansHote", "https:///chemin", false },
                      CasForme { "Chevron", "https://example.org/<script>", false }),
    [](const ::testing::TestParamInfo<CasForme>& i) { return std::string(i.param.nom); });

class Hotes : public ::testing::TestWithParam<CasForme> {};
// A host name may hold letters, digits, dots between non-empty labels and inner hyphens only. A
// path, a port, a quote or a space rejects it.
TEST_P(Hotes, Nom) { EXPECT_EQ(NomHoteValide(QString::fromUtf8(GetParam().texte)), GetParam().valide); }
INSTANTIATE_TEST_SUITE_P(
    Cas, Hotes,
    ::testing::Values(CasForme { "Simple", "www.example.com", true }, CasForme { "Tiret", "pay-ment.example.com", true },
                      CasForme { "Vide", "", false }, CasForme { "Blanc", "bad host", false },
                      CasForme { "Chemin", "example.com/x", false }, CasForme { "Guillemet", "a\".com", false },
                      CasForme { "TiretAuBord", "-a.example.com", false }, CasForme { "PointFinal", "a..b", false },
                      CasForme { "Port", "example.com:8080", false }),
    [](const ::testing::TestParamInfo<CasForme>& i) { return std::string(i.param.nom); });

TEST(BoutonChiffre, Formes)
{
    EXPECT_TRUE(BoutonChiffreValide(Bouton()));
    // Bouton(8) gives the body "xxxx9/+=", two base64 quads, and that is still accepted.
    EXPECT_TRUE(BoutonChiffreValide(Bouton(8)));
    const QString b = Bouton();
    EXPECT_FALSE(BoutonChiffreValide(QString()));
    // Both markers with nothing between them are refused.
    EXPECT_FALSE(BoutonChiffreValide(QStringLiteral("-----BEGIN PKCS7----------END PKCS7-----")));
    // Dropping the first or the last character breaks a marker, and either one is enough to refuse
    // the button.
    EXPECT_FALSE(BoutonChiffreValide(b.mid(1)));
    EXPECT_FALSE(BoutonChiffreValide(b.chopped(1)));
    QString guillemet = b;
    // Index 30 lies inside the body, since the header takes 21 characters.
    guillemet[30] = QLatin1Char('"');
    EXPECT_FALSE(BoutonChiffreValide(guillemet));
    QString saut = b;
    saut[30] = QLatin1Char('\n');
    EXPECT_FALSE(BoutonChiffreValide(saut));
    EXPECT_FALSE(BoutonChiffreValide(Bouton(2491))); // not a whole number of base64 quads
}

TEST(PageDon, QuatorzeLignesEtLeBoutonDUnSeulTenant)
{
    // The page is bytes, not text, because it is written in Windows-1252.
    const QByteArray page = PageDon(QStringLiteral("English"), QStringLiteral("pay.example.com"), Bouton());
    ASSERT_TRUE(page.endsWith("</html>\r\n"));
    QList<QByteArray> lignes = page.split('\n');
    // The page ends with '\n', so split leaves one empty last element, which is taken off here.
    ASSERT_EQ(lignes.takeLast(), QByteArray());
    ASSERT_EQ(lignes.size(), 14);
    for (const QByteArray& l : lignes)
        EXPECT_TRUE(l.endsWith('\r'));
    // L(n) is line n counted from 1, without its '\r', decoded from Windows-1252.
    auto L = [&](int n) { return platform::fromCp1252(lignes[n - 1].chopped(1)); };
    EXPECT_EQ(L(1), QStringLiteral("<html>"));
    EXPECT_EQ(L(3), QStringLiteral("<TITLE>Donate to suport Tavrin</TITLE>"));
    EXPECT_EQ(L(6), QStringLiteral("To suport Tavrin, clic on the following button :<BR>"));
    EXPECT_EQ(L(7), QStringLiteral("<form action=\"https://pay.example.com/cgi-bin/webscr\" method=\"post\">"));
    EXPECT_EQ(L(8), QStringLiteral("<input type=\"hidden\" name=\"cmd\" value=\"_s-xclick\">"));
    EXPECT_EQ(L(9), QStringLiteral("<input type=\"hidden\" name=\"encrypted\" value=\"") + Bouton() + QStringLiteral("\">"));
    EXPECT_EQ(Bouton().size(), 2532);
    EXPECT_TRUE(L(10).startsWith(QStringLiteral("<input type=\"image\" src=\"https://pay.example.com/fr_FR/FR/i/btn/btn_donateCC_LG.gif\"")));
    EXPECT_TRUE(L(10).endsWith(QStringLiteral("la plus sécurisée !\">")));
    EXPECT_EQ(L(11), QStringLiteral("<img alt=\"\" border=\"0\" src=\"https://pay.example.com/fr_FR/i/scr/pixel.gif\" width=\"1\" height=\"1\">"));
    EXPECT_EQ(L(14), QStringLiteral("</html>"));
    // Windows-1252: one byte for the accented letter.
    EXPECT_TRUE(lignes[9].contains("s\xe9" "curis\xe9" "e"));
}

TEST(PageDon, TextesFrancaisPourToutAutreLangue)
{
    // Every language other than "English" gets the French texts. l[2] is the third line, still
    // carrying its '\r'.
    for (const char* langue : { "Français", "Deutsch" }) {
        const QList<QByteArray> l = PageDon(QString::fromUtf8(langue), QStringLiteral("pay.example.com"), Bouton()).split('\n');
        EXPECT_EQ(l[2], QByteArray("<TITLE>Faire un don pour soutenir Tavrin</TITLE>\r"));
        EXPECT_TRUE(l[5].startsWith("Pour faire un don &agrave; Tavrin"));
    }
}

TEST(PageDon, RienSansValeursVerifiees)
{
    // A host or button that fails its own check yields an empty page rather than a page built
    // around it.
    EXPECT_TRUE(PageDon(QStringLiteral("English"), QStringLiteral("pay.example.com\"><script>"), Bouton()).isEmpty());
    EXPECT_TRUE(PageDon(QStringLiteral("English"), QStringLiteral("pay.example.com"), Bouton() + "\"").isEmpty());
    EXPECT_TRUE(PageDon(QStringLiteral("English"), QString(), QString()).isEmpty());
}

TEST(LireAdresses, ValeursVerifieesUneAUne)
{
    TempFolders dossiers;
    const QString f = QDir(dossiers.settings()).filePath(QStringLiteral("Adresses.ini"));
    // With no file yet, every field reads empty.
    EXPECT_EQ(LireAdresses(f).ManuelEnLigne, QString());
    {
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // SiteAuteur uses ftp, so it fails the web-address check, while the other three values
        // pass.
        out.write("[Adresses]\nManuelEnLigne=https://m.example.org/doc\nSiteAuteur=ftp://x\nHoteDon=pay.example.com\nBoutonDon=");
        out.write(Bouton().toLatin1());
        out.write("\n");
    }
    // The expectations below hold only if the call without an argument reads the file just
    // written.
    const AdressesTavrin a = LireAdresses();
    EXPECT_EQ(a.ManuelEnLigne, QStringLiteral("https://m.example.org/doc"));
    EXPECT_EQ(a.SiteAuteur, QString()); // not a web address
    EXPECT_EQ(a.HoteDon, QStringLiteral("pay.example.com"));
    EXPECT_EQ(a.BoutonDon, Bouton());
    EXPECT_TRUE(a.DonPossible());
}

TEST(LireAdresses, UnHoteSansBoutonNeSertARien)
{
    TempFolders dossiers;
    // Here the host is valid, but no button is given, so the host itself is cleared and no
    // donation is offered.
    dossiers.writeProgramFile(QStringLiteral("Adresses.ini"), "[Adresses]\nHoteDon=pay.example.com\n");
    const AdressesTavrin a = LireAdresses();
    EXPECT_FALSE(a.DonPossible());
    EXPECT_TRUE(a.HoteDon.isEmpty());
}

} // namespace
