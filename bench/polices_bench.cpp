// A repaint of a board's copper texts when each text has a font of its own: n texts, each of
// a size, style and face no other has (up to 2,048), each at its own angle, drawn in turn at
// every pass. Either side of the 256 fonts kept as handles (240, 280) and of the 1,000 built
// fonts kept with their widths (900, 1,100), and well past (2,000). The time per text (the
// counter) should not jump across either bound. A second run gives the texts a few sizes and
// many angles, as a board of turned labels. The print of the picture is the same for every
// build of the font tables.
#include "model/etat_vue.h"
#include "model/infos_projet.h"
#include "model/texte_cuivre.h"
#include "platform/surface.h"

#include <QHash>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int Largeur = 1600, Hauteur = 1000;
constexpr float Zoom = 0.12f; // one pixel per point of size

EtatVue Vue()
{
    EtatVue v;
    v.CoefZoom = Zoom;
    v.FenetreXMax = int16_t(Largeur / Zoom);
    v.FenetreYMax = int16_t(Hauteur / Zoom);
    for (int i = 0; i < NbCouleursPref; ++i)
        v.CouleursPref[size_t(i)] = CouleurRGB(i * 5, 40, 200 - i * 3);
    return v;
}

// Text i on a grid filling the picture; fontePropre gives each its own size, style and face,
// otherwise eight sizes share all styles and only the angle differs.
std::vector<TexteCuivre> Textes(int n, bool fontePropre)
{
    std::vector<TexteCuivre> t(static_cast<size_t>(n));
    const int colonnes = 40, rangees = (n + colonnes - 1) / colonnes;
    for (int i = 0; i < n; ++i) {
        TexteCuivre& x = t[size_t(i)];
        const int style = fontePropre ? (i / 64) % 16 : 0;
        x.FSize = float(fontePropre ? 6 + i % 64 : 8 + 2 * (i % 8));
        x.FBold = style & 1;
        x.FItalic = style & 2;
        x.FUnderline = style & 4;
        x.FStrikethru = style & 8;
        x.FName = fontePropre && (i / 1024) % 2 ? QStringLiteral("Courier New") : QStringLiteral("Arial");
        x.X = int16_t((i % colonnes + 0.5) * Largeur / Zoom / colonnes);
        x.Y = int16_t((i / colonnes + 0.5) * Hauteur / Zoom / rangees);
        x.SetAngle(int16_t(fontePropre ? (i * 37) % 360 : (i / 8) % 360));
        x.Valeur = QStringLiteral("T%1").arg(i);
    }
    return t;
}

void Repeindre(benchmark::State& state, bool fontePropre)
{
    std::vector<TexteCuivre> textes = Textes(int(state.range(0)), fontePropre);
    const EtatVue vue = Vue();
    const InfosProjet infos;
    platform::Surface s(Largeur, Hauteur);
    auto passe = [&] {
        s.BackColor = CouleurRGB(255, 255, 255);
        s.Cls();
        s.DrawMode = platform::DrawModeCopyPen;
        for (TexteCuivre& t : textes)
            t.Dess(s, -1, 0, vue, infos);
    };
    passe();
    for (auto _ : state) {
        passe();
        benchmark::DoNotOptimize(s.image().constBits());
    }
    state.counters["par_texte"] = benchmark::Counter(double(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate
                                                           | benchmark::Counter::kInvert);
    const QImage& image = s.image();
    state.counters["empreinte"] = double(uint32_t(qHash(QByteArrayView(image.constBits(), image.sizeInBytes()))));
}

void BM_TextesCuivrePolicesPropres(benchmark::State& state) { Repeindre(state, true); }
BENCHMARK(BM_TextesCuivrePolicesPropres)
    ->Unit(benchmark::kMillisecond)
    ->Arg(240)
    ->Arg(280)
    ->Arg(900)
    ->Arg(1100)
    ->Arg(2000);

void BM_TextesCuivreTournes(benchmark::State& state) { Repeindre(state, false); }
BENCHMARK(BM_TextesCuivreTournes)->Unit(benchmark::kMillisecond)->Arg(900)->Arg(1100)->Arg(2000);

} // namespace

#include "bench/principal_hors_ecran.h"
