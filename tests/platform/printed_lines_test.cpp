// The line breaks that Print, TextWidth and TextHeight of pictures and pages split at.
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace {

// One case: the text given to printedLines and the lines it must come back as, in order.
struct CasLignes {
    const char* texte;
    QStringList lignes;
};

class PrintedLines : public ::testing::TestWithParam<CasLignes> {};

TEST_P(PrintedLines, SplitsAtEveryKindOfLineBreak)
{
    EXPECT_EQ(platform::printedLines(QString::fromLatin1(GetParam().texte)), GetParam().lignes);
}

// Every break ends one line: "a\n\rb" is "a", an empty line ended by the lone "\r", then "b";
// "\r\r\nb" ends an empty line at the second break. "" gives one empty line, and a trailing break
// leaves an empty last line.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedLines,
    ::testing::Values(CasLignes{"", {""}}, CasLignes{"abc", {"abc"}}, CasLignes{"a\r\nb", {"a", "b"}},
                      CasLignes{"a\nb", {"a", "b"}}, CasLignes{"a\rb", {"a", "b"}},
                      CasLignes{"a\r\n", {"a", ""}}, CasLignes{"a\n\rb", {"a", "", "b"}},
                      CasLignes{"a\r\r\nb", {"a", "", "b"}}));

} // namespace
