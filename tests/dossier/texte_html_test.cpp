// The page's text escaping: exact results for each class of characters, and every result read
// back by an independent decoder (python3's html.unescape, which takes "&#130;"-style
// references as Windows-1252, as browsers do).
#include "dossier/texte_html.h"
#include "platform/codec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

struct CasTexteHTML {
    const char* nom;
    QString entree;
    QString attendu;
};

void PrintTo(const CasTexteHTML& c, std::ostream* os) { *os << c.nom; }

class TexteHTMLExact : public ::testing::TestWithParam<CasTexteHTML> {};

TEST_P(TexteHTMLExact, Resultat)
{
    EXPECT_EQ(TexteHTML(GetParam().entree), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, TexteHTMLExact,
    ::testing::Values(
        CasTexteHTML{"Vide", QString(), QString()},
        CasTexteHTML{"AsciiOrdinaire", QStringLiteral("R1 10k, C2 'x' = 5%"), QStringLiteral("R1 10k, C2 'x' = 5%")},
        CasTexteHTML{"Reserves", QStringLiteral("a & b \"c\" <d>"), QStringLiteral("a &amp; b &quot;c&quot; &lt;d&gt;")},
        CasTexteHTML{"Balise", QStringLiteral("<script>alert(1)</script>"),
            QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")},
        CasTexteHTML{"CrLf", QStringLiteral("un\r\ndeux"), QStringLiteral("un<BR>\r\ndeux")},
        CasTexteHTML{"CrSeul", QStringLiteral("un\rdeux"), QStringLiteral("un<BR>\r\ndeux")},
        CasTexteHTML{"LfSeul", QStringLiteral("un\ndeux"), QStringLiteral("undeux")},
        CasTexteHTML{"LfUniquement", QStringLiteral("\n\n\n"), QString()},
        CasTexteHTML{"Tabulation", QStringLiteral("a\tb"), QStringLiteral("a\tb")},
        CasTexteHTML{"NulEnBlanc", QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") + QChar(u'\0'), QStringLiteral("a b ")},
        CasTexteHTML{"Euro", QStringLiteral("5 \u20AC"), QStringLiteral("5 &euro;")},
        CasTexteHTML{"Oe", QStringLiteral("\u0153uvre \u0152"), QStringLiteral("&oelig;uvre &#140;")},
        CasTexteHTML{"YTrema", QStringLiteral("\u0178\u00FF"), QStringLiteral("&Yuml;&yuml;")},
        CasTexteHTML{"GuillemetBas", QStringLiteral("\u201A"), QStringLiteral("&#130;")},
        CasTexteHTML{"TiretsEtPoints", QStringLiteral("\u2013\u2014\u2026\u2122"), QStringLiteral("&#150;&#151;&#133;&#153;")},
        CasTexteHTML{"ChevronsSimplesCopies", QStringLiteral("\u2039x\u203A"), QStringLiteral("\u2039x\u203A")},
        CasTexteHTML{"EspaceInsecableCopiee", QStringLiteral("a\u00A0b"), QStringLiteral("a\u00A0b")},
        CasTexteHTML{"Accents", QStringLiteral("\u00C9t\u00E9 \u00E0 \u00DF"), QStringLiteral("&Eacute;t&eacute; &agrave; &szlig;")},
        CasTexteHTML{"Latin1Bornes", QStringLiteral("\u00A1\u00AB\u00B0\u00C0"), QStringLiteral("&iexcl;&laquo;&deg;&Agrave;")},
        CasTexteHTML{"PositionsNonDefinies", QStringLiteral("\u0081\u008D\u008F\u0090\u009D"),
            QStringLiteral("\u0081\u008D\u008F\u0090\u009D")},
        CasTexteHTML{"HorsWindows1252", QStringLiteral("\u0100\u263A\u03A9"), QStringLiteral("\u0100\u263A\u03A9")}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(TexteCelluleHTML, VideBlancsEtSautsDeLigne)
{
    EXPECT_EQ(TexteCelluleHTML(QString()), QStringLiteral("&nbsp;"));
    EXPECT_EQ(TexteCelluleHTML(QStringLiteral("   ")), QStringLiteral("   "));
    // The text itself was not empty: no "&nbsp;" even though nothing is left of it.
    EXPECT_EQ(TexteCelluleHTML(QStringLiteral("\n\n")), QString());
    EXPECT_EQ(TexteCelluleHTML(QStringLiteral("R&D")), QStringLiteral("R&amp;D"));
}

TEST(TexteHTML, TexteLongConvertiEntier)
{
    const QString t = QString(32766, u'&');
    const QString r = TexteHTML(t);
    EXPECT_EQ(r.size(), 32766 * 5);
    EXPECT_EQ(TexteHTML(QString(40000, u'a')).size(), 40000);
}

// Every character of Windows-1252's upper half: a named reference from 0xA1 on, a numeric
// reference to the byte for the defined positions 0x80 to 0x9F except the five named or copied
// ones; the named reference "&...;" is made of letters and digits only.
TEST(TexteHTML, MoitieHauteDeWindows1252)
{
    const QRegularExpression nomme(QStringLiteral("^&[A-Za-z][A-Za-z0-9]*;$"));
    for (int octet = 0x80; octet <= 0xFF; ++octet) {
        const QChar c = platform::cp1252ToChar(uchar(octet));
        const QString r = TexteHTML(QString(c));
        SCOPED_TRACE(octet);
        const bool nonDefini = octet == 0x81 || octet == 0x8D || octet == 0x8F || octet == 0x90 || octet == 0x9D;
        if (nonDefini || octet == 0xA0 || octet == 0x8B || octet == 0x9B)
            EXPECT_EQ(r, QString(c));
        else if (octet == 0x80 || octet == 0x9C || octet == 0x9F || octet >= 0xA1)
            EXPECT_TRUE(nomme.match(r).hasMatch()) << r.toStdString();
        else
            EXPECT_EQ(r, QStringLiteral("&#%1;").arg(octet));
    }
}

// Asks python3's html.unescape to decode each text; empty when python3 is absent.
bool DecoderPython(const QStringList& textes, QStringList& decodes, QString& pourquoi)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        pourquoi = QStringLiteral("python3 is not installed");
        return false;
    }
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import sys, json, html\n"
                                    "textes = json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
                                    "sys.stdout.write(json.dumps([html.unescape(t) for t in textes]))\n")});
    if (!p.waitForStarted(10000)) {
        pourquoi = QStringLiteral("python3 does not start");
        return false;
    }
    p.write(QJsonDocument(QJsonArray::fromStringList(textes)).toJson(QJsonDocument::Compact));
    p.closeWriteChannel();
    p.waitForFinished(30000);
    const QJsonDocument d = QJsonDocument::fromJson(p.readAllStandardOutput());
    if (p.exitCode() != 0 || !d.isArray()) {
        pourquoi = QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    for (const auto& v : d.array())
        decodes << v.toString();
    return true;
}

// Decoding the page's text gives the original text back, where the page's own line breaks
// stand for the carriage returns and the line feeds are gone.
TEST(TexteHTML, DecodeurIndependant)
{
    QStringList entrees;
    // Every character from 1 to 0xFF, each Windows-1252 character, and a few beyond.
    for (int c = 1; c <= 0xFF; ++c)
        entrees << QStringLiteral("x%1y").arg(QChar(c));
    for (int octet = 0x80; octet <= 0x9F; ++octet)
        entrees << QString(platform::cp1252ToChar(uchar(octet)));
    entrees << QStringLiteral("\u0100\u263A") << QStringLiteral("Tom & \"Jerry\" <b>&amp;</b>")
            << QStringLiteral("l1\r\nl2\rl3\nl4") << QStringLiteral("&#130;&euro;");
    QStringList sorties;
    for (const QString& e : entrees)
        sorties << TexteHTML(e);

    QStringList decodes;
    QString pourquoi;
    if (!DecoderPython(sorties, decodes, pourquoi))
        GTEST_SKIP() << pourquoi.toStdString();
    ASSERT_EQ(decodes.size(), entrees.size());
    for (int i = 0; i < entrees.size(); ++i) {
        QString attendu = entrees[i];
        attendu.remove(u'\n');
        attendu.replace(QStringLiteral("\r"), QStringLiteral("<BR>\r\n"));
        EXPECT_EQ(decodes[i], attendu) << "input " << i << ": " << sorties[i].toStdString();
        // Nothing the decoder reads as markup is left but the line breaks.
        QString sansBR = sorties[i];
        sansBR.remove(QStringLiteral("<BR>"));
        EXPECT_FALSE(sansBR.contains(u'<') || sansBR.contains(u'>') || sansBR.contains(u'"')) << i;
    }
}

} // namespace
