#pragma once
// The figures a surface keeps between beginBands() and endBands(), and the state of the job
// that draws them in bands on the pool's threads (bands.cpp). May use figure.h and spans.h;
// the drawing of one figure is the rasteriser's (raster.h).
#include "platform/raster/figure.h"
#include "platform/raster/spans.h"
#include "platform/surface.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

// What a band's owner keeps: how far it has drawn, and the box it changed. One cache line
// each, so that threads drawing neighbouring bands do not share one.
struct alignas(64) EtatBande {
    std::atomic<bool> prise { false };
    std::atomic<size_t> faites { 0 };
    QRect zone;
};

// The figures kept for the bands, with what they point to. Figures are kept in blocks that
// never move, so that the bands read them while more are recorded; the blocks and the lists
// keep their room from one repaint to the next: fresh memory each time would cost more than
// the drawing.
struct FiguresEnAttente {
    static constexpr size_t TailleBloc = 4096, MaxBlocs = 1024;
    // Figures recorded between two publications: the bands are told of them in batches.
    static constexpr size_t Lot = 1024;
    static constexpr int MaxBandes = 64;
    // Room a recorded picture may always take, whatever its size.
    static constexpr size_t PlaceEnregistrementLibre = size_t(16) << 20;

    bool actif = false;
    size_t compte = 0;  // figures recorded (the window's thread only)
    size_t retournements = 0;  // turns upside down among them, in a recorded picture
    // What the bands read for every figure lies on other cache lines than what the window's
    // thread writes for every figure (the count, the masks).
    alignas(64) std::unique_ptr<FigureRaster[]> blocs[MaxBlocs];
    // The rows each figure may reach, side by side: a band passes over the figures outside
    // its rows reading these few bytes only.
    struct Rangs {
        int32_t haut, bas;
    };
    std::unique_ptr<Rangs[]> rangs[MaxBlocs];
    // Read by the bands while figures are recorded: points are added within the room kept,
    // and the list moves to a larger room only while no job runs.
    std::vector<QPoint> points;
    // Owned by the window's thread only; the bands use the masks through the figures.
    alignas(64) std::vector<std::shared_ptr<const MasqueTexte>> masques;

    FigureRaster& operator[](size_t i) const { return blocs[i / TailleBloc][i % TailleBloc]; }
    FigureRaster& ajouter()
    {
        auto& bloc = blocs[compte / TailleBloc];
        if (!bloc) {
            bloc = std::make_unique<FigureRaster[]>(TailleBloc);
            rangs[compte / TailleBloc] = std::make_unique<Rangs[]>(TailleBloc);
        }
        const size_t i = compte++ % TailleBloc;
        reclamer(bloc.get() + std::min(i + 8, TailleBloc - 1));
        reclamer(rangs[(compte - 1) / TailleBloc].get() + std::min(i + 32, TailleBloc - 1));
        return bloc[i];
    }
    // Asks for a line to write a few figures ahead: the bands' cores read it at the last
    // repaint, and taking it back from them takes a while.
    static void reclamer(const void* p)
    {
#if defined(__x86_64__)
        asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(p)));
#else
        __builtin_prefetch(p, 1);
#endif
    }
    // Notes the rows of the last figure added, once its points are in the list.
    void borner()
    {
        const size_t i = compte - 1;
        const auto [haut, bas] = (*this)[i].rangees(points.data());
        constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
        rangs[i / TailleBloc][i % TailleBloc] = { int32_t(std::clamp(haut, lo, hi)), int32_t(std::clamp(bas, lo, hi)) };
    }
    bool plein() const { return compte >= TailleBloc * MaxBlocs; }

    // The job drawing the figures, while one runs.
    alignas(64) bool enCours = false;
    bool equipe = false;  // the pool's threads take part
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int largeur = 0, hauteur = 0, bandes = 0;
    EtatBande etats[MaxBandes];
    std::atomic<size_t> publiees { 0 };
    std::atomic<bool> fin { false };
    std::atomic<int> dormeurs { 0 };
    std::mutex m;
    std::condition_variable nouvelles;

    // Tells the bands of every figure recorded so far.
    void publier()
    {
        publiees.store(compte);
        if (dormeurs.load() > 0) {
            // Taken and left so that no band's thread is between its check and its wait.
            { std::lock_guard l(m); }
            nouvelles.notify_all();
        }
    }

    // Band k holds two runs of rows that mirror each other, one in the upper half of the
    // picture and one in the lower (the middle row of an odd height in the last band's upper
    // run): turning the picture upside down then moves rows within each band only.
    std::pair<int, int> rangsHaut(int k) const
    {
        const int64_t moitie = (hauteur + 1) / 2;
        return { int(moitie * k / bandes), int(moitie * (k + 1) / bandes) };
    }


    // Draws the figures from `de` to `a` of band k.
    void dessinerBande(Surface& s, int k, size_t de, size_t a);
    // Swaps each upper row from h0 to h1 with its mirror.
    void retourner(int h0, int h1, QRect& zone) const;
    // Takes bands that have figures left and draws them, until the job is at its end.
    void travailler(Surface& s, int rang, int nombre);
};

} // namespace platform
