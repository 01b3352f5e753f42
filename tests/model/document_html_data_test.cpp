/*
 * Tests Html_Data, the block of 80 dossier settings. A fresh object holds only zeros, F and empty
 * texts until Reset gives each field the default written in Defauts. The field table from
 * ChampsHtml_Data fixes the order in which fields are listed, written and read. Valeur and Valeurs
 * reach each field through the table's member pointers, so a whole object becomes one list of
 * tokens to compare.
 */
#include "model/html_data.h"

#include "language/enregistrements.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The defaults of the 80 settings in block order, written out from the wizard's table:
// integers and check boxes as numbers, Booleans as T or F, texts as "".
const char* const Defauts =
    "1 1 1 1 1 1 1 1 1 0 1 \"\" 1 \"\" F F T \"\" \"\" 1 1 1 1 3 1 0 T F 1 1 1 0 1 1 0 1 4 0 \"\" 0 \"\" 0 \"\" 0 \"\" "
    "1 1 1 1 1 1 1 1 1 3 3 0 T F 100 100 0 T F F T F 20 1 1 1 0 \"\" 0 \"\" 0 \"\" \"\" \"\" 1";

// Picks the member pointer that matches the field's kind; Texte and TexteLong both fall to default
// and get wrapped in double quotes, so an empty text shows as "" exactly as in Defauts.
QString Valeur(const Html_Data& h, const ChampHtml_Data& c)
{
    switch (c.genre) {
    case ChampHtml_Data::Entier: return QString::number(h.*c.entier);
    case ChampHtml_Data::Booleen: return h.*c.booleen ? QStringLiteral("T") : QStringLiteral("F");
    default: return QLatin1Char('"') + h.*c.texte + QLatin1Char('"');
    }
}

// Joined with spaces, the list lines up token by token with Defauts, so a failure points at the
// position that differs.
QStringList Valeurs(const Html_Data& h)
{
    QStringList v;
    for (int i = 0; i < NbChampsHtml_Data; ++i)
        v << Valeur(h, ChampsHtml_Data()[i]);
    return v;
}

} // namespace

TEST(Html_Data, ANewObjectHoldsZerosUntilReset)
{
    // Not reset: every field must still be zero, F or an empty quoted text.
    const Html_Data h;
    for (const QString& v : Valeurs(h))
        EXPECT_TRUE(v == QStringLiteral("0") || v == QStringLiteral("F") || v == QStringLiteral("\"\"")) << v.toStdString();
}

TEST(Html_Data, ResetGivesEveryFieldItsDefault)
{
    Html_Data h;
    // Two fields are moved off their defaults first, so the test sees Reset overwrite values and
    // not just leave a fresh object as it was.
    h.Txt2_Comm = QStringLiteral("x");
    h.Sc4_EC = 3;
    h.Reset();
    EXPECT_EQ(Valeurs(h).join(QLatin1Char(' ')), QString::fromLatin1(Defauts));
}

TEST(Html_Data, TheBlockListsTheOptionButtonsOfPage3RightAfterLd3_Angle)
{
    // Fixed indexes pin the table order that the written block follows: the two option buttons sit
    // at 26 and 27, between Ld3_Angle and Chk3_CU1, and the table ends at 79.
    const ChampHtml_Data* c = ChampsHtml_Data();
    EXPECT_STREQ(c[25].Nom, "Ld3_Angle");
    EXPECT_STREQ(c[26].Nom, "Op3_Normal");
    EXPECT_STREQ(c[27].Nom, "Op3_Reel");
    EXPECT_STREQ(c[28].Nom, "Chk3_CU1");
    EXPECT_STREQ(c[0].Nom, "Chk1_Projet");
    EXPECT_STREQ(c[79].Nom, "Chk6_SsDossier");
}

TEST(Html_Data, TheBlockIs82LinesAndReadsBackEveryValue)
{
    Html_Data h;
    // A value for each field that differs from its default.
    for (int i = 0; i < NbChampsHtml_Data; ++i) {
        const ChampHtml_Data& c = ChampsHtml_Data()[i];
        switch (c.genre) {
        // Default plus index plus one is never the default itself, and it differs from field to
        // field; for example, field 0 with default 1 gets 2.
        case ChampHtml_Data::Entier: h.*c.entier = int16_t(c.DefautEntier + i + 1); break;
        case ChampHtml_Data::Booleen: h.*c.booleen = !c.DefautBooleen; break;
        case ChampHtml_Data::Texte: h.*c.texte = QStringLiteral("f%1.png").arg(i); break;
        // A long text carries a double quote and a CRLF, the two characters that could otherwise
        // split or shift the written block.
        case ChampHtml_Data::TexteLong: h.*c.texte = QStringLiteral("ligne \"%1\"\r\nsuite, fin").arg(i); break;
        }
    }
    EcrivainEnregistrements f;
    h.SauverFichier(f);
    EXPECT_EQ(f.Octets().count("\r\n"), 82 + 2); // the two long texts hold a line break each

    LecteurEnregistrements l(f.Octets(), QStringLiteral("bloc"));
    Html_Data lu;
    ASSERT_TRUE(lu.LireFichier(l)) << l.Erreur().toStdString();
    // Fin must hold after the read, so the reader used exactly the bytes the writer produced.
    EXPECT_TRUE(l.Fin());
    EXPECT_EQ(lu, h);
}

TEST(Html_Data, ABlockCutShortIsRefused)
{
    Html_Data h;
    h.Reset();
    EcrivainEnregistrements f;
    h.SauverFichier(f);
    const QByteArray octets = f.Octets();
    // Dropping the last 10 bytes cuts into the final lines, so the reader runs out before the last
    // field; LireFichier must return false and leave the reader in its error state.
    LecteurEnregistrements l(octets.left(octets.size() - 10), QStringLiteral("bloc"));
    Html_Data lu;
    EXPECT_FALSE(lu.LireFichier(l));
    EXPECT_TRUE(l.EnErreur());
}
