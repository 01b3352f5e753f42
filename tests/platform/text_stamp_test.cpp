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

// A picture of labels written for the first time in the process (each mask made as it is
// written) is the picture of the same labels written again (every mask kept), drawn at once
// or in bands on the pool's threads, in the copy pen and through a raster operation. Several
// fonts, sizes, turns, transparent and opaque, some labels cut by the picture's edges.
TEST(TamponTexte, UneImageFroideEgaleLaMemeImageChaude)
{
    struct Etiquette {
        QFont police;
        double angle;
        bool opaque;
        QString texte;
        int x, y;
    };
    const std::array<QFont, 4> polices { platform::makeExactFont(QStringLiteral("DejaVu Sans"), 9),
                                         platform::makeExactFont(QStringLiteral("Liberation Sans"), 13, 700),
                                         platform::makeExactFont(QStringLiteral("Liberation Serif"), 17, 400, true),
                                         platform::makeExactFont(QStringLiteral("Liberation Mono"), 24) };
    const std::array<double, 5> angles { 0, 90, 180, 270, 30 };
    // Texts no other test writes, so that their masks are made here.
    static int passage = 0;
    ++passage;
    std::vector<Etiquette> etiquettes;
    for (int i = 0; i < 60; ++i) {
        const QString texte = i % 7 == 3 ? QStringLiteral("W\u00e9g%1") : QStringLiteral("froid%1k");
        etiquettes.push_back({ polices[size_t(i) % polices.size()], angles[size_t(i / 4) % angles.size()], i % 3 != 0,
                               texte.arg(passage * 1000 + i), -20 + (i * 53) % 330, -10 + (i * 37) % 250 });
    }
    const auto ecrire = [&](int16_t mode, bool bandes) {
        Surface s(300, 220);
        s.BackColor = 0x40A040;
        s.Cls();
        s.DrawMode = mode;
        if (bandes)
            s.beginBands();
        for (const Etiquette& e : etiquettes)
            s.textOut(e.x, e.y, e.texte, e.police, 0x2030F0, e.opaque, 0xF0E0D0, e.angle);
        if (bandes)
            s.endBands();
        return s.image();
    };
    const QImage froide = ecrire(platform::DrawModeCopyPen, false);
    EXPECT_EQ(ecrire(platform::DrawModeCopyPen, false), froide);
    EXPECT_EQ(ecrire(platform::DrawModeCopyPen, true), froide);

    // Through a raster operation each pixel is touched once, the cell's less the text's.
    ++passage;
    for (int i = 0; i < int(etiquettes.size()); ++i)
        etiquettes[size_t(i)].texte = QStringLiteral("nx%1").arg(passage * 1000 + i);
    const QImage inversee = ecrire(platform::DrawModeNotXorPen, true);
    EXPECT_EQ(ecrire(platform::DrawModeNotXorPen, false), inversee);
    EXPECT_EQ(ecrire(platform::DrawModeNotXorPen, true), inversee);
}

} // namespace
