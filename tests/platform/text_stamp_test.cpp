// Texts stamped in advance (component labels) must give the very pixels of writing them with
// the classic calls, whichever thread made the stamp.
#include "platform/surface.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

using platform::Surface;
using platform::TextStamp;

namespace {

QFont Police(int i)
{
    return platform::makeExactFont(QStringLiteral("DejaVu Sans"), 9 + 3 * (i % 3), i % 2 ? 700 : 400);
}

const QString& Texte(int i)
{
    static const std::array<QString, 5> textes { QStringLiteral("U17"), QStringLiteral("10k"), QStringLiteral("LM358"),
                                                 QStringLiteral("  "), QStringLiteral("Wg") };
    return textes[size_t(i) % textes.size()];
}

// A stamped text writes the pixels of the same text written in its font, transparent or in
// an opaque cell, in the copy pen or through a raster operation; also a text too large to be
// kept whole, made where the picture shows it.
class TamponTexte : public ::testing::TestWithParam<bool> {};

TEST_P(TamponTexte, EcritCommeLeTexteDansSaPolice)
{
    const bool entier = GetParam();
    const int64_t limite = platform::textMaskWholeLimit();
    if (!entier)
        platform::textMaskWholeLimit() = 1;
    const int numero = entier ? 9000 : 9500;  // the fonts' stamps made at each limit
    for (int p = 0; p < 4; ++p) {
        for (int t = 0; t < 5; ++t) {
            for (const bool opaque : { false, true }) {
                for (const int16_t mode : { platform::DrawModeCopyPen, platform::DrawModeNotXorPen }) {
                    Surface texte(80, 40), tampon(80, 40);
                    for (Surface* s : { &texte, &tampon }) {
                        s->BackColor = 0x40A040;
                        s->Cls();
                        s->DrawMode = mode;
                    }
                    texte.textOut(6, 7, Texte(t), Police(p), 0x2030F0, opaque, 0xF0E0D0);
                    const TextStamp& st = platform::textStamp(Police(p), numero + p, Texte(t), opaque);
                    tampon.textOut(6, 7, st, 0x2030F0, opaque, 0xF0E0D0);
                    EXPECT_EQ(st.glyphs != nullptr, entier);
                    const QFontMetrics fm(Police(p));
                    SCOPED_TRACE(testing::Message() << "font " << p << " text " << t << " opaque " << opaque);
                    EXPECT_EQ(tampon.image(), texte.image());
                    EXPECT_EQ(st.width, fm.horizontalAdvance(Texte(t)));
                    EXPECT_EQ(st.height, fm.height());
                }
            }
        }
    }
    platform::textMaskWholeLimit() = limite;
}

INSTANTIATE_TEST_SUITE_P(Limite, TamponTexte, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Entier" : "Partiel"; });

// Stamps asked for on several threads at once are those of one thread: each writes the same
// pixels.
TEST(TamponTexte, LesMemesSurPlusieursFils)
{
    constexpr int N = 60;
    const auto texte = [](int i) { return QStringLiteral("R%1").arg(i); };
    std::vector<std::vector<TextStamp>> parFil(4);
    std::vector<std::thread> fils;
    for (size_t f = 0; f < parFil.size(); ++f)
        fils.emplace_back([&, f] {
            for (int i = 0; i < N; ++i) {
                const int k = (i * 7 + int(f) * 13) % N;  // each thread in its own order
                parFil[f].push_back(platform::textStamp(Police(k % 2), 9100 + k % 2, texte(k), k % 3 == 0));
            }
        });
    for (std::thread& t : fils)
        t.join();
    for (size_t f = 0; f < parFil.size(); ++f) {
        for (int i = 0; i < N; ++i) {
            const int k = (i * 7 + int(f) * 13) % N;
            const bool opaque = k % 3 == 0;
            Surface attendu(60, 30), obtenu(60, 30);
            attendu.textOut(2, 3, texte(k), Police(k % 2), 0, opaque, 0x0000FF);
            obtenu.textOut(2, 3, parFil[f][size_t(i)], 0, opaque, 0x0000FF);
            ASSERT_EQ(obtenu.image(), attendu.image()) << "thread " << f << " text " << k;
        }
    }
}

// A board with more labels than the stamps' tables held used to empty them, and every
// repaint made every label again: the labels a repaint keeps using stay made (the same
// masks), however many others come, and a label met once among too many still writes its
// pixels.
TEST(TamponTexte, LesEtiquettesEnUsageRestentFaitesParmiDesMilliersDAutres)
{
    const QFont police = Police(0);
    constexpr int64_t Numero = 9200;
    std::vector<std::shared_ptr<const platform::MasqueTexte>> enUsage;
    for (int i = 0; i < 8; ++i)
        enUsage.push_back(platform::textStamp(police, Numero, QStringLiteral("C%1").arg(i), false).glyphs);
    for (int i = 0; i < 24000; ++i) {
        const TextStamp& autre = platform::textStamp(police, Numero, QStringLiteral("X%1").arg(i), false);
        ASSERT_NE(autre.glyphs, nullptr);
        if (i % 500 != 0)
            continue;
        for (int j = 0; j < 8; ++j)
            ASSERT_EQ(platform::textStamp(police, Numero, QStringLiteral("C%1").arg(j), false).glyphs, enUsage[size_t(j)])
                << "after " << i << " others";
    }
    Surface attendu(60, 30), obtenu(60, 30);
    attendu.textOut(2, 3, QStringLiteral("X23999"), police, 0, false, 0);
    obtenu.textOut(2, 3, platform::textStamp(police, Numero, QStringLiteral("X23999"), false), 0, false, 0);
    EXPECT_EQ(obtenu.image(), attendu.image());
}

} // namespace
