#include "platform/text_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

void taper(QPlainTextEdit& b, const QString& s)
{
    QTextCursor c = b.textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(s);
}

// toPlainText() turns a no-break space into a plain space; the box must not.
TEST(TextBox, PlainTextKeepsNoBreakSpacesAndGivesEachLineBreakAsLf)
{
    QPlainTextEdit b;
    b.setPlainText(QStringLiteral("Le\u00A0Fichier\u00A0:\r\nb\rc\nd"));
    EXPECT_EQ(platform::plainTextOf(&b), QStringLiteral("Le\u00A0Fichier\u00A0:\nb\nc\nd"));
    // A line break typed with Shift+Enter is a line separator inside the box.
    taper(b, QString(QChar(QChar::LineSeparator)) + QStringLiteral("e"));
    EXPECT_EQ(platform::plainTextOf(&b), QStringLiteral("Le\u00A0Fichier\u00A0:\nb\nc\nd\ne"));
}

struct CasBoite {
    const char* nom;
    QString stocke;
};

class BoiteStockee : public ::testing::TestWithParam<CasBoite> {};

TEST_P(BoiteStockee, UntouchedGivesTheStoredTextBackAndAnEditUsesTheLineEndsAskedFor)
{
    QPlainTextEdit b;
    int changes = 0;
    QObject::connect(&b, &QPlainTextEdit::textChanged, [&] { ++changes; });
    const QString& s = GetParam().stocke;
    platform::setBoxText(&b, s);
    EXPECT_EQ(platform::boxText(&b, platform::LineEnds::CrLf), s);
    // Shown again unchanged: the box is not touched, so no change event fires.
    const int avant = changes;
    platform::setBoxText(&b, s);
    EXPECT_EQ(changes, avant);
    taper(b, QStringLiteral("\n\u00A0x"));
    EXPECT_EQ(platform::boxText(&b, platform::LineEnds::CrLf),
              platform::convertLineEnds(s, platform::LineEnds::CrLf) + QStringLiteral("\r\n\u00A0x"));
}

INSTANTIATE_TEST_SUITE_P(Cas, BoiteStockee,
                         ::testing::Values(CasBoite{"Vide", QString()},
                                           CasBoite{"CrLf", QStringLiteral("a\r\nb")},
                                           CasBoite{"LfSeul", QStringLiteral("a\nb\u00A0c")},
                                           CasBoite{"CrSeul", QStringLiteral("a\rb\r")},
                                           CasBoite{"Melange", QStringLiteral("\u00A0a\r\n\rb\n\r\n")}),
                         [](const auto& i) { return std::string(i.param.nom); });

// A box never filled by setBoxText reads what it shows.
TEST(TextBox, ABoxWithoutAStoredTextReadsWhatItShows)
{
    QPlainTextEdit b;
    b.setPlainText(QStringLiteral("a\rb\u00A0"));
    EXPECT_EQ(platform::boxText(&b, platform::LineEnds::CrLf), QStringLiteral("a\r\nb\u00A0"));
    EXPECT_EQ(platform::boxText(&b, platform::LineEnds::Lf), QStringLiteral("a\nb\u00A0"));
}

} // namespace
