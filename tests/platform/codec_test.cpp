/*
 * Checks the Windows-1252 codec against the iconv command and against itself. Every defined byte
 * must decode as iconv decodes it, and the five bytes outside the code page must decode to the
 * control character of the same value and encode back. All 256 bytes must round-trip. A table of
 * strings checks that characters without a form encode as "?", and the length, per-character
 * helpers and loss listing are checked to agree with that encoder.
 */
#include "platform/codec.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The five byte values the code page leaves unassigned; the tests split the 256 bytes on this
// list, so only the others are sent to iconv in one batch.
bool undefinedByte(int b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

// Decodes bytes with iconv, an independent implementation of the code page.
bool iconvDecode(const QByteArray& bytes, QString& text)
{
    QProcess p;
    p.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1252"), QStringLiteral("-t"),
                                      QStringLiteral("UTF-8")});
    if (!p.waitForStarted())
        return false;
    p.write(bytes);
    p.closeWriteChannel();
    // Failing to start, ending abnormally or exiting nonzero all give false, which the
    // undefined-byte test relies on; text is set only on success.
    if (!p.waitForFinished() || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    text = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

TEST(Cp1252, EveryByteDecodesAsIconvDoes)
{
    QByteArray defined;
    for (int b = 0; b < 256; ++b)
        if (!undefinedByte(b))
            defined.append(char(b));
    QString theirs;
    ASSERT_TRUE(iconvDecode(defined, theirs));
    const QString mine = platform::fromCp1252(defined);
    // Each defined byte must give exactly one UTF-16 unit on both sides, or the index-by-index
    // comparison below would pair the wrong characters.
    ASSERT_EQ(theirs.size(), defined.size());
    ASSERT_EQ(mine.size(), defined.size());
    // The mask turns a char from 0x80 up, which is negative, back into 0 to 255 for the failure
    // message.
    for (qsizetype i = 0; i < defined.size(); ++i)
        EXPECT_EQ(mine[i].unicode(), theirs[i].unicode()) << "byte 0x" << std::hex << (defined[i] & 0xFF);
}

TEST(Cp1252, UndefinedBytesDecodeToTheControlCharacterOfTheSameValue)
{
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const QString mine = platform::fromCp1252(QByteArray(1, char(b)));
        ASSERT_EQ(mine.size(), 1);
        // Decoding to the same value and encoding back keeps such bytes through a load and a save
        // instead of turning them into "?".
        EXPECT_EQ(mine[0].unicode(), b);
        EXPECT_EQ(platform::toCp1252(mine), QByteArray(1, char(b)));
        // iconv refuses them: they really are outside the code page.
        QString ignored;
        EXPECT_FALSE(iconvDecode(QByteArray(1, char(b)), ignored)) << "byte 0x" << std::hex << b;
    }
}

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = platform::fromCp1252(all);
    // cp1252Length counts one per character, so 256 one-unit characters give 256.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(platform::toCp1252(text), all);
    EXPECT_EQ(platform::cp1252Length(text), 256);
}

struct EncodeCase {
    const char16_t* text;
    const char* bytes;
};

class Cp1252Encode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Cp1252Encode, GivesTheBytes)
{
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(platform::toCp1252(text), QByteArray(GetParam().bytes));
}

// Ω and the emoji have no form; U+0080 also becomes "?" though its value fits a byte, because byte
// 0x80 decodes to another character; the emoji's surrogate pair gives a single "?", not two.
INSTANTIATE_TEST_SUITE_P(Table, Cp1252Encode,
                         ::testing::Values(EncodeCase{u"Résistance 10 kΩ", "R\xE9sistance 10 k?"},
                                           EncodeCase{u"€ 12", "\x80 12"},
                                           EncodeCase{u"“œuvre” – ÿŸ", "\x93\x9Cuvre\x94 \x96 \xFF\x9F"},
                                           EncodeCase{u"\u0080", "?"},     // a C1 control the page maps elsewhere
                                           EncodeCase{u"\u0100", "?"},     // just past Latin-1
                                           EncodeCase{u"a\U0001F600b", "a?b"}, // a surrogate pair is one character
                                           EncodeCase{u"\r\n\t", "\r\n\t"}));

TEST(Cp1252, LengthCountsCharactersOfTheCodePage)
{
    // Ω counts as one although it encodes as "?", and the emoji's two UTF-16 units count once, so
    // the result is the number of bytes the encoder writes.
    EXPECT_EQ(platform::cp1252Length(QStringLiteral("Ωé€")), 3);
    EXPECT_EQ(platform::cp1252Length(QString::fromUtf16(u"x\U0001F600")), 2);
    EXPECT_EQ(platform::cp1252Length(QString()), 0);
}

TEST(Cp1252, CharacterHelpersAgreeWithTheTextFunctions)
{
    EXPECT_TRUE(platform::hasCp1252Form(QChar(0x20AC)));
    EXPECT_FALSE(platform::hasCp1252Form(QChar(0x03A9)));
    EXPECT_EQ(platform::charToCp1252(QChar(0x0178)), '\x9F');
    EXPECT_EQ(platform::cp1252ToChar(0x80), QChar(0x20AC));
}

TEST(Cp1252, LossesNameEachCharacterWithoutAFormAndWhereItStands)
{
    // Characters of the code page's 0x80-0x9F row and of Latin-1 are kept; the rest is found,
    // a surrogate pair as one code point at the place of its first half.
    const QString t = QString::fromUtf16(u"€éČešt\u00A0ina \U0001F600ł");
    const QList<platform::Cp1252Loss> losses = platform::cp1252Losses(t);
    ASSERT_EQ(losses.size(), 3);
    // Positions are UTF-16 indexes: € 0, é 1, Č 2, then "ešt", the no-break space, "ina" and a
    // space fill 3 to 10, the emoji takes 11 and 12, so ł is at 13.
    EXPECT_EQ(losses[0].position, 2);
    EXPECT_EQ(losses[0].character, char32_t(0x010C));
    EXPECT_EQ(losses[1].position, 11);
    EXPECT_EQ(losses[1].character, char32_t(0x1F600));
    EXPECT_EQ(losses[2].position, 13);
    EXPECT_EQ(losses[2].character, char32_t(0x0142));
    // Passing 1 as the second argument gives a single loss out of the three.
    EXPECT_EQ(platform::cp1252Losses(t, 1).size(), 1);
    // Exactly the characters the encoder turns into "?".
    for (const auto& l : losses)
        EXPECT_EQ(platform::toCp1252(t.mid(l.position, l.character > 0xFFFF ? 2 : 1)), QByteArray("?"));
    // No-break spaces, the euro sign and Ÿ all have forms, so this French-style text loses
    // nothing.
    EXPECT_TRUE(platform::cp1252Losses(QStringLiteral("Le\u00A0Fichier\u00A0: 10 \u20AC \u0178")).isEmpty());
}

} // namespace
