// Busy pictures of every drawing operation, compared pixel by pixel with pictures kept as
// fixtures: wide lines of many widths at odd angles, clipped at the picture's edges or reaching
// far beyond it; circles and ellipses from a dot to far larger than the picture; boxes,
// polygons and points; texts turned to every angle, transparent and opaque; each in the copy
// pen and in the inverting pen over a coloured background. A faster rasteriser must leave
// every pixel as it is.
#include "platform/gdi.h"
#include "platform/surface.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <tuple>

using platform::Surface;

namespace {

constexpr int Largeur = 480, Hauteur = 360;

// Draws values from one seed the same way on every library: only the engine's own output,
// which the language fixes, is used.
class Tirage {
public:
    explicit Tirage(uint32_t graine) : alea_(graine) {}
    int entier(int de, int a) { return de + int(alea_() % uint32_t(a - de + 1)); }
    // A coordinate in quarter pixels, so that rounding halves and quarters is drawn too.
    double coord(int de, int a) { return entier(de * 4, a * 4) / 4.0; }
    int32_t couleur() { return int32_t(alea_() & 0xFFFFFF); }
    template <class T, size_t N>
    T parmi(const std::array<T, N>& valeurs) { return valeurs[size_t(entier(0, int(N) - 1))]; }
    // Two corners within the margin around the picture. The four draws are made from the
    // last coordinate to the first, the order the reference pictures were made in; the draws
    // of one call are always made in named steps, as compilers order a call's arguments
    // differently.
    struct Coins {
        double x1, y1, x2, y2;
    };
    Coins coins(int marge)
    {
        Coins c;
        c.y2 = coord(-marge, Hauteur + marge);
        c.x2 = coord(-marge, Largeur + marge);
        c.y1 = coord(-marge, Hauteur + marge);
        c.x1 = coord(-marge, Largeur + marge);
        return c;
    }

private:
    std::mt19937 alea_;
};

void fond(Surface& s)
{
    s.BackColor = 0xF0F0F0;
    s.Cls();
    QImage& im = s.mutableImage();
    for (int y = 0; y < Hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(im.scanLine(y));
        for (int x = 0; x < Largeur; ++x)
            if ((x / 16 + y / 16) % 2 == 0)
                ligne[x] = platform::qRgbFromValue(int32_t((x * 531 + y * 97) & 0xFFFFFF));
    }
}

void traitsLarges(Surface& s)
{
    Tirage t(11);
    static constexpr std::array<int16_t, 16> largeurs { 2, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 12, 15, 20, 31, 64 };
    const auto trait = [&](double x1, double y1, double x2, double y2) {
        s.DrawWidth = t.parmi(largeurs);
        s.Line(x1, y1, x2, y2, t.couleur());
    };
    s.DrawMode = platform::DrawModeCopyPen;
    for (int i = 0; i < 70; ++i) {
        const Tirage::Coins c = t.coins(80);
        trait(c.x1, c.y1, c.x2, c.y2);
    }
    // Along the axes and the diagonals, points, and lines from very far away.
    for (int i = 0; i < 12; ++i) {
        const double x = t.coord(0, Largeur), y = t.coord(0, Hauteur), d = t.coord(-150, 150);
        trait(x, y, x + d, y);
        trait(x, y, x, y + d);
        trait(x, y, x + d, y + d);
        trait(x, y, x + d, y - d);
        trait(x, y, x, y);
    }
    trait(-1e6, 20, 1e6, 300);
    trait(240, -3e8, 250, 3e8);
    trait(-2e5, -2e5, 2e5, 2e5);
    trait(-5e7, 100, -4e7, 100);
    // The inverting pen over all of it, then the styled one-pixel pens.
    s.DrawMode = platform::DrawModeNotXorPen;
    for (int i = 0; i < 60; ++i) {
        const Tirage::Coins c = t.coins(40);
        trait(c.x1, c.y1, c.x2, c.y2);
    }
    s.DrawMode = platform::DrawModeCopyPen;
    s.DrawWidth = 1;
    for (int16_t style = 0; style <= 4; ++style) {
        s.DrawStyle = style;
        for (int i = 0; i < 8; ++i) {
            const int32_t couleur = t.couleur();
            const Tirage::Coins c = t.coins(20);
            s.Line(c.x1, c.y1, c.x2, c.y2, couleur);
        }
    }
    s.DrawStyle = platform::DrawStyleSolid;
}

void figures(Surface& s)
{
    Tirage t(23);
    static constexpr std::array<double, 16> rayons { 0, 0.5, 1, 2, 3, 4, 5, 7, 10, 13, 20, 33, 60, 150, 400, 2500 };
    static constexpr std::array<double, 5> aspects { 1, 1, 0.5, 2, 0.3 };
    static constexpr std::array<int16_t, 6> plumes { 1, 1, 2, 3, 5, 9 };
    for (int16_t mode : { platform::DrawModeCopyPen, platform::DrawModeNotXorPen }) {
        s.DrawMode = mode;
        for (int i = 0; i < 45; ++i) {
            s.DrawWidth = t.parmi(plumes);
            s.FillStyle = int16_t(t.entier(0, 7));
            s.FillColor = t.couleur();
            const double aspect = t.parmi(aspects);
            const int32_t couleur = t.couleur();
            const double rayon = t.parmi(rayons);
            const double y = t.coord(-60, Hauteur + 60);
            const double x = t.coord(-60, Largeur + 60);
            s.Circle(x, y, rayon, couleur, aspect);
        }
        for (int i = 0; i < 8; ++i) {
            s.DrawWidth = t.parmi(plumes);
            s.DrawStyle = int16_t(t.entier(0, 4));
            s.FillStyle = int16_t(t.entier(0, 7));
            s.FillColor = t.couleur();
            const int32_t couleur = t.couleur();
            const Tirage::Coins c = t.coins(40);
            s.Box(c.x1, c.y1, c.x2, c.y2, couleur);
        }
        s.DrawStyle = platform::DrawStyleSolid;
        for (int i = 0; i < 4; ++i) {
            const int32_t couleur = t.couleur();
            const Tirage::Coins c = t.coins(20);
            s.BoxFilled(c.x1, c.y1, c.x2, c.y2, couleur);
        }
        for (int i = 0; i < 12; ++i) {
            std::array<QPoint, 5> points;
            for (QPoint& p : points) {
                const int y = t.entier(-50, Hauteur + 50);
                p = QPoint(t.entier(-50, Largeur + 50), y);
            }
            s.DrawWidth = t.parmi(plumes);
            s.FillStyle = int16_t(t.entier(0, 7));
            s.FillColor = t.couleur();
            s.ForeColor = t.couleur();
            platform::Polygon(s, points.data(), t.entier(3, 5));
        }
        for (int i = 0; i < 30; ++i) {
            s.DrawWidth = t.parmi(plumes);
            const int32_t couleur = t.couleur();
            const double y = t.coord(-5, Hauteur + 5);
            s.PSet(t.coord(-5, Largeur + 5), y, couleur);
        }
    }
    s.DrawWidth = 1;
}

void textes(Surface& s)
{
    Tirage t(37);
    static constexpr std::array<int32_t, 5> hauteurs { -8, -11, -16, 24, -30 };
    int n = 0;
    for (int16_t mode : { platform::DrawModeCopyPen, platform::DrawModeNotXorPen }) {
        s.DrawMode = mode;
        for (int32_t angle = 0; angle < 3600; angle += 150) {
            for (int fois = 0; fois < 2; ++fois, ++n) {
                platform::LogFont lf;
                lf.lfHeight = t.parmi(hauteurs);
                lf.lfEscapement = angle;
                lf.lfWeight = n % 3 == 0 ? 700 : 400;
                lf.lfItalic = n % 5 == 1;
                lf.lfUnderline = n % 7 == 2;
                // A face installed once only: a family met in two font packages may mix their versions.
                lf.lfFaceName = QStringLiteral("DejaVu Sans Mono");
                const platform::FontHandle police = platform::CreateFontIndirect(lf);
                const platform::FontHandle avant = platform::SelectObject(s, police);
                platform::SetBkMode(s, n % 2 ? platform::OPAQUE : platform::TRANSPARENT);
                s.BackColor = t.couleur();
                platform::SetTextColor(s, t.couleur());
                // Now and then at an edge of the picture, cut by it.
                const int x = n % 9 == 4 ? -6 : n % 9 == 7 ? Largeur - 12 : t.entier(20, Largeur - 20);
                const int y = n % 11 == 5 ? -4 : n % 11 == 8 ? Hauteur - 6 : t.entier(20, Hauteur - 20);
                platform::TextOutA(s, x, y, n % 4 ? QStringLiteral("U%1 10k").arg(n) : QStringLiteral("LM358 ÄgjÉ"));
                platform::SelectObject(s, avant);
                platform::DeleteObject(police);
            }
        }
    }
    // The surface's own font, through Print, transparent then opaque.
    s.DrawMode = platform::DrawModeCopyPen;
    s.FontName = QStringLiteral("DejaVu Sans Mono");
    s.FontSize = 10;
    s.ForeColor = 0x102030;
    s.BackColor = 0xC0E0FF;
    s.CurrentX = 300;
    s.CurrentY = 320;
    s.FontTransparent = true;
    s.Print(QStringLiteral("Imprimé\r\nsur deux lignes"));
    s.CurrentX = 100;
    s.FontTransparent = false;
    s.Print(QStringLiteral("Fond opaque"), false);
}

struct CasScene {
    const char* nom;
    std::function<void(Surface&)> dessiner;
};

// A scene, drawn figure by figure (0 threads) or kept and drawn in bands on that many threads.
class SurfaceReference : public ::testing::TestWithParam<std::tuple<CasScene, int>> {};

TEST_P(SurfaceReference, DessineCommeLaReference)
{
    const auto& [scene, fils] = GetParam();
    Surface s(Largeur, Hauteur);
    fond(s);
    if (fils > 0) {
        s.bandThreads = fils;
        s.beginBands();
    }
    scene.dessiner(s);
    if (fils > 0)
        s.endBands();
    const QString nom = QStringLiteral("platform/surface_%1.png").arg(QLatin1String(scene.nom));
    EXPECT_EQ(differenceWithFixturePicture(s.image(), nom, QStringLiteral("surface")), "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, SurfaceReference,
                         ::testing::Combine(::testing::Values(CasScene { "traits_larges", traitsLarges },
                                                              CasScene { "figures", figures },
                                                              CasScene { "textes", textes }),
                                            ::testing::Values(0, 1, 2, 3, 4, 8)),
                         [](const ::testing::TestParamInfo<std::tuple<CasScene, int>>& i) {
                             const int fils = std::get<1>(i.param);
                             return std::string(std::get<0>(i.param).nom)
                                 + (fils ? "_en_bandes_" + std::to_string(fils) : std::string());
                         });

} // namespace
