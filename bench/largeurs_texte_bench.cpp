// The widths of a board's labels measured in one font, as a repaint measures them: each
// text once per pass, the same texts at every pass. Either side of 20,000 distinct texts
// (19,000, 21,000) and well past it (40,000), with the font's table of widths, beside a table
// emptied whenever it exceeds 20,000 widths (the policy it replaced). The time per text (the
// counter) should not jump from 19,000 to 21,000; the widths' print is the same for both.
#include "platform/gdi.h"
#include "platform/surface.h"

#include <QFontMetrics>
#include <QHash>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

platform::LogFont policeEtiquettes()
{
    platform::LogFont lf;
    lf.lfHeight = -13;
    lf.lfWeight = 400;
    lf.lfFaceName = QStringLiteral("Arial");
    return lf;
}

const std::vector<QString>& textes(int n)
{
    static std::vector<QString> tous;
    while (int(tous.size()) < n) {
        const int i = int(tous.size());
        tous.push_back(i % 2 ? QStringLiteral("%1k").arg(i / 2 + 1) : QStringLiteral("R%1").arg(i / 2 + 1));
    }
    static std::vector<QString> premiers;
    premiers.assign(tous.begin(), tous.begin() + n);
    return premiers;
}

void compter(benchmark::State& state, uint32_t empreinte)
{
    state.counters["par_texte"] = benchmark::Counter(double(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate
                                                           | benchmark::Counter::kInvert);
    state.counters["empreinte"] = double(empreinte);
}

// Widths through the device context, as the labels are measured.
void BM_LargeursTexte(benchmark::State& state)
{
    const std::vector<QString> t = textes(int(state.range(0)));
    // A font of its own per argument, so that each starts with an empty table.
    platform::LogFont lf = policeEtiquettes();
    lf.lfWeight = 400 + int(state.range(0) % 97);
    platform::Surface s(8, 8);
    const platform::FontHandle police = platform::CreateFontIndirect(lf);
    const platform::FontHandle avant = platform::SelectObject(s, police);
    for (const QString& x : t)
        platform::GetTextExtentPoint32A(s, x);
    uint32_t empreinte = 0;
    for (auto _ : state) {
        empreinte = 0;
        for (const QString& x : t)
            empreinte = empreinte * 31 + uint32_t(platform::GetTextExtentPoint32A(s, x).width());
        benchmark::DoNotOptimize(empreinte);
    }
    compter(state, empreinte);
    platform::SelectObject(s, avant);
    platform::DeleteObject(police);
}
BENCHMARK(BM_LargeursTexte)->Unit(benchmark::kMillisecond)->Arg(19000)->Arg(21000)->Arg(40000);

// The replaced policy: a hash of widths emptied all at once above 20,000 entries.
void BM_LargeursTexteTableVidee(benchmark::State& state)
{
    const std::vector<QString> t = textes(int(state.range(0)));
    platform::LogFont lf = policeEtiquettes();
    lf.lfWeight = 400 + int(state.range(0) % 97);
    const platform::FontHandle police = platform::CreateFontIndirect(lf);
    const QFont font = platform::qtFont(police);
    platform::DeleteObject(police);
    QHash<QString, int> largeurs;
    auto largeur = [&](const QString& text) {
        auto it = largeurs.constFind(text);
        if (it != largeurs.constEnd())
            return *it;
        if (largeurs.size() > 20000)
            largeurs.clear();
        const int w = QFontMetrics(font).horizontalAdvance(text);
        largeurs.insert(text, w);
        return w;
    };
    for (const QString& x : t)
        largeur(x);
    uint32_t empreinte = 0;
    for (auto _ : state) {
        empreinte = 0;
        for (const QString& x : t)
            empreinte = empreinte * 31 + uint32_t(largeur(x));
        benchmark::DoNotOptimize(empreinte);
    }
    compter(state, empreinte);
}
BENCHMARK(BM_LargeursTexteTableVidee)->Unit(benchmark::kMillisecond)->Arg(19000)->Arg(21000)->Arg(40000);

} // namespace

#include "bench/principal_hors_ecran.h"
