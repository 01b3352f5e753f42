// Drawing in bands
//
// While the window's thread records the figures of a repaint, the pool's threads already draw
// them: the picture is cut into horizontal bands, and any free thread takes a band that has
// figures it has not drawn yet and draws them, in the order they came, clipped to the band's
// rows. A band belongs to one thread at a time, so each pixel sees the figures in order, and
// the picture is the very one that drawing them one by one gives. The figures are published
// in batches; reading the picture, or changing it otherwise, first waits for every band to
// be drawn to the end.
//
// A recorded picture (Surface::beginRecording) keeps its figures the same way, with no pixels
// and no threads, and draws them later into any run of rows handed to it.
//
// Holds the pool of threads, the bands' work and the surface's recording of figures
// (Surface::dessiner, the band calls and the recorded picture's). May use bands.h and raster.h.
#include "platform/raster/bands.h"
#include "platform/raster/raster.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace platform {

namespace {

// Threads kept for the bands. A job runs the same task on a few of them while the caller goes
// on with its own work, then waits for them.
class Equipe {
public:
    static Equipe& commune()
    {
        static Equipe equipe;
        return equipe;
    }

    // The threads this process may run on at once.
    static int coeurs()
    {
#ifdef __linux__
        cpu_set_t ensemble;
        if (sched_getaffinity(0, sizeof ensemble, &ensemble) == 0)
            return std::max(1, CPU_COUNT(&ensemble));
#endif
        return std::max(1u, std::thread::hardware_concurrency());
    }

    // Starts tache(rang) on fils threads of the pool, rang 0 to fils - 1, and returns at once;
    // false when the pool is taken by another job (then nothing runs). terminer() waits for
    // the tasks to return.
    bool lancer(int fils, std::function<void(int)> tache)
    {
        if (fils <= 0 || !appel_.try_lock())
            return false;
        {
            std::lock_guard l(m_);
            while (int(ouvriers_.size()) < fils) {
                const int rang = int(ouvriers_.size());
                ouvriers_.emplace_back([this, rang] { boucle(rang); });
            }
            tache_ = std::move(tache);
            participants_ = fils;
            enCours_ = fils;
            ++generation_;
        }
        reveil_.notify_all();
        return true;
    }

    void terminer()
    {
        {
            std::unique_lock l(m_);
            fini_.wait(l, [this] { return enCours_ == 0; });
            tache_ = nullptr;
        }
        appel_.unlock();
    }

    ~Equipe()
    {
        {
            std::lock_guard l(m_);
            arret_ = true;
        }
        reveil_.notify_all();
        for (std::thread& t : ouvriers_)
            t.join();
    }

private:
    void boucle(int rang)
    {
        int vue = 0;
        std::unique_lock l(m_);
        for (;;) {
            reveil_.wait(l, [&] { return arret_ || generation_ != vue; });
            if (arret_)
                return;
            vue = generation_;
            if (rang >= participants_)
                continue;
            l.unlock();
            tache_(rang);
            l.lock();
            if (--enCours_ == 0)
                fini_.notify_one();
        }
    }

    std::mutex appel_, m_;
    std::condition_variable reveil_, fini_;
    std::vector<std::thread> ouvriers_;
    std::function<void(int)> tache_;
    int participants_ = 0, enCours_ = 0, generation_ = 0;
    bool arret_ = false;
};

} // namespace

// Draws the figures from `de` to `a` of band k.
void FiguresEnAttente::dessinerBande(Surface& s, int k, size_t de, size_t a)
{
    const auto [h0, h1] = rangsHaut(k);
    const int b0 = std::max(hauteur - h1, (hauteur + 1) / 2), b1 = hauteur - h0;
    const std::pair<int, int> runs[2] = { { h0, h1 }, { b0, b1 } };
    QRect& zone = etats[k].zone;
    // The figures were just written on the recording thread's core: those of the band are
    // picked a few dozen at a time and fetched ahead, so that drawing one overlaps the
    // fetching of the next.
    constexpr size_t Paquet = 32;
    size_t choisies[Paquet];
    for (size_t debut = de; debut < a; debut += Paquet) {
        const size_t fin = std::min(a, debut + Paquet);
        size_t n = 0;
        for (size_t i = debut; i < fin; ++i) {
            const auto [haut, bas] = rangs[i / TailleBloc][i % TailleBloc];
            if ((bas < h0 || haut >= h1) && (bas < b0 || haut >= b1))
                continue;
            choisies[n++] = i;
            const char* adresse = reinterpret_cast<const char*>(&(*this)[i]);
            __builtin_prefetch(adresse);
            __builtin_prefetch(adresse + sizeof(FigureRaster) - 1);
        }
        for (size_t j = 0; j < n; ++j) {
            const size_t i = choisies[j];
            const auto [haut, bas] = rangs[i / TailleBloc][i % TailleBloc];
            const FigureRaster& f = (*this)[i];
            if (f.genre == FigureRaster::Retournement) {
                retourner(h0, h1, zone);
                continue;
            }
            for (const auto& [y0, y1] : runs) {
                if (y0 >= y1 || bas < y0 || haut >= y1)
                    continue;
                SurfaceRaster(s, f.plume, y0, y1, &zone, bits, stride).dessiner(f, points.data());
            }
        }
    }
}

// Swaps each upper row from h0 to h1 with its mirror; the picture changes throughout.
void FiguresEnAttente::retourner(int h0, int h1, QRect& zone) const
{
    for (int y = h0; y < h1; ++y) {
        const int m = hauteur - 1 - y;
        if (m == y)
            continue;
        auto* haut = reinterpret_cast<uint32_t*>(bits + y * stride);
        auto* bas = reinterpret_cast<uint32_t*>(bits + m * stride);
        std::swap_ranges(haut, haut + largeur, bas);
    }
    if (h0 < h1 && largeur > 0) {
        joindreZone(zone, QRect(0, h0, largeur, h1 - h0));
        const int b0 = std::max(hauteur - h1, (hauteur + 1) / 2);
        if (b0 < hauteur - h0)
            joindreZone(zone, QRect(0, b0, largeur, hauteur - h0 - b0));
    }
}

// Takes bands that have figures left and draws them; returns when the job is at its end
// (fin and every band drawn).
// While the figures are recorded, thread rang of nombre keeps to the bands k with
// k % nombre == rang, whose pixels stay in its core's cache, and helps with the others only
// when its own are drawn; at the end every thread takes any band left.
void FiguresEnAttente::travailler(Surface& s, int rang, int nombre)
{
    for (;;) {
        const size_t n = publiees.load(std::memory_order_acquire);
        const bool aLaFin = fin.load(std::memory_order_acquire);
        bool travail = false;
        // Its own bands first; any band with figures left when its own have none.
        for (int j = 0; j < 2 * bandes && !(travail && j >= bandes); ++j) {
            const int k = (rang + j) % bandes;
            if (j < bandes && !aLaFin && k % nombre != rang)
                continue;
            EtatBande& e = etats[k];
            if (e.faites.load(std::memory_order_relaxed) >= n || e.prise.load(std::memory_order_relaxed)
                || e.prise.exchange(true, std::memory_order_acquire))
                continue;
            const size_t de = e.faites.load(std::memory_order_relaxed);
            const size_t a = publiees.load(std::memory_order_acquire);
            dessinerBande(s, k, de, a);
            e.faites.store(a, std::memory_order_release);
            e.prise.store(false, std::memory_order_release);
            travail = true;
        }
        if (travail)
            continue;
        if (fin.load(std::memory_order_acquire)) {
            const size_t total = publiees.load(std::memory_order_acquire);
            bool fait = true;
            for (int k = 0; k < bandes && fait; ++k)
                fait = etats[k].faites.load(std::memory_order_acquire) >= total;
            if (fait)
                return;
            // Another thread is finishing a band.
            std::this_thread::yield();
            continue;
        }
        // Figures come in batches a fraction of a millisecond apart: look again now and
        // then. Waking a sleeping thread from the window's thread would often put it on
        // that thread's core, and hold up the recording; after a longer pause, sleep.
        bool vues = false;
        const auto depuis = std::chrono::steady_clock::now();
        while (!vues && std::chrono::steady_clock::now() - depuis < std::chrono::milliseconds(5)) {
            for (int essai = 0; essai < 200 && !vues; ++essai) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
                vues = publiees.load(std::memory_order_relaxed) != n || fin.load(std::memory_order_relaxed);
            }
            if (!vues)
                std::this_thread::yield();
        }
        if (vues)
            continue;
        std::unique_lock l(m);
        ++dormeurs;
        nouvelles.wait(l, [&] { return publiees.load() != n || fin.load(); });
        --dormeurs;
    }
}

namespace {

// The points a figure keeps in the list: a polygon's corners, a grid's columns and rows.
size_t nombrePoints(const FigureRaster& f)
{
    switch (f.genre) {
    case FigureRaster::Polygone: return size_t(f.d);
    case FigureRaster::Grille: return size_t(f.c + f.d);
    default: return 0;
    }
}

} // namespace

void Surface::dessiner(const FigureRaster& figure, const QPoint* points, std::shared_ptr<const MasqueTexte> texte,
                       std::shared_ptr<const MasqueTexte> fond)
{
    if (enregistre_ && gache_)
        return;
    if (!enAttente_ || !enAttente_->actif) {
        if (figure.genre == FigureRaster::Retournement) {
            image_.mirror(false, true);
            changed();
            return;
        }
        SurfaceRaster(*this, figure.plume, 0, image_.height(), nullptr).dessiner(figure, points);
        return;
    }
    FiguresEnAttente* lot = enAttente_.get();
    if (enregistre_) {
        // A recording holding more bytes than the pixels it stands for gains nothing; below
        // some megabytes, either way costs little.
        const size_t place = (lot->compte / FiguresEnAttente::TailleBloc + 1) * FiguresEnAttente::TailleBloc
                * (sizeof(FigureRaster) + sizeof(FiguresEnAttente::Rangs))
            + (lot->points.size() + nombrePoints(figure)) * sizeof(QPoint);
        const size_t pixels = size_t(tailleEnregistree_.width()) * size_t(tailleEnregistree_.height()) * 4;
        if (lot->plein() || place > std::max(pixels, FiguresEnAttente::PlaceEnregistrementLibre)) {
            gacher();
            return;
        }
        if (figure.genre == FigureRaster::Retournement)
            ++lot->retournements;
    }
    // The bands read the points and the blocks: the list of points may only grow, and a full
    // list start again, once they are all drawn.
    if (lot->plein())
        dessinerBandes();
    const size_t nPoints = nombrePoints(figure);
    if (nPoints > 0 && lot->points.size() + nPoints > lot->points.capacity()) {
        if (lot->enCours)
            dessinerBandes();
        lot->points.reserve(2 * lot->points.capacity() + nPoints);
    }
    // Tens of thousands of figures a repaint: each is copied once, straight into the list.
    FigureRaster& f = lot->ajouter();
    f = figure;
    // System colours are read from the application's palette here, on the window's thread: the
    // bands' threads then meet plain colours only.
    for (int32_t* c : { &f.couleur, &f.couleurFond, &f.plume.couleurRemplissage })
        if (*c < 0)
            *c = rgbValueFromQRgb(qRgbFromValue(*c));
    if (nPoints > 0) {
        f.a = int32_t(lot->points.size());
        lot->points.insert(lot->points.end(), points, points + nPoints);
    }
    if (texte)
        lot->masques.push_back(std::move(texte));
    if (fond)
        lot->masques.push_back(std::move(fond));
    lot->borner();
    if (!enregistre_ && lot->compte % FiguresEnAttente::Lot == 0) {
        if (!lot->enCours)
            lancerBandes();
        lot->publier();
    }
}

void Surface::beginBands()
{
    if (enregistre_)
        return;  // a recording is drawn in bands afterwards
    // On one thread the figures are drawn as they come: keeping them would gain nothing.
    if ((bandThreads > 0 ? bandThreads : Equipe::coeurs()) <= 1)
        return;
    if (!enAttente_)
        enAttente_ = std::make_unique<FiguresEnAttente>();
    enAttente_->actif = true;
}

void Surface::endBands()
{
    if (enregistre_)
        return;
    dessinerBandes();
    if (enAttente_)
        enAttente_->actif = false;
}

void Surface::lancerBandes()
{
    FiguresEnAttente& lot = *enAttente_;
    lot.enCours = true;
    lot.equipe = false;
    lot.hauteur = image_.isNull() ? 0 : image_.height();
    if (lot.hauteur == 0)
        return;  // nothing to draw on: the figures are dropped at the end
    lot.bits = image_.bits();  // detached here, once, before the threads share it
    lot.stride = image_.bytesPerLine();
    lot.largeur = image_.width();
    const int fils = bandThreads > 0 ? bandThreads : Equipe::coeurs();
    // Twice as many bands as threads, so that a band full of figures does not keep the others
    // waiting; not so thin that passing over the figures outweighs drawing them.
    lot.bandes = std::clamp(std::min(2 * fils, lot.hauteur / 16), 1, FiguresEnAttente::MaxBandes);
    for (int k = 0; k < lot.bandes; ++k) {
        lot.etats[k].prise.store(false, std::memory_order_relaxed);
        lot.etats[k].faites.store(0, std::memory_order_relaxed);
        lot.etats[k].zone = QRect();
    }
    lot.publiees.store(0);
    lot.fin.store(false);
    // The window's thread records meanwhile, and joins the bands at the end.
    const int ouvriers = fils - 1;
    lot.equipe = Equipe::commune().lancer(ouvriers, [this, &lot, ouvriers](int rang) {
        lot.travailler(*this, rang, ouvriers);
    });
}

void Surface::dessinerBandes()
{
    if (!enAttente_ || (enAttente_->compte == 0 && !enAttente_->enCours))
        return;
    FiguresEnAttente& lot = *enAttente_;
    if (!lot.enCours)
        lancerBandes();
    if (lot.hauteur > 0) {
        lot.publier();
        lot.fin.store(true);
        { std::lock_guard l(lot.m); }
        lot.nouvelles.notify_all();
        lot.travailler(*this, 0, 1);
        if (lot.equipe)
            Equipe::commune().terminer();
        QRect tout;
        for (int k = 0; k < lot.bandes; ++k)
            joindreZone(tout, lot.etats[k].zone);
        if (!tout.isEmpty())
            changed(tout);
    }
    lot.enCours = false;
    lot.equipe = false;
    lot.compte = 0;
    lot.points.clear();
    lot.masques.clear();
}

void Surface::beginRecording(int width, int height)
{
    if (enregistre_)
        endRecording();
    if (enAttente_) {
        dessinerBandes();
        enAttente_->actif = false;
    }
    image_ = QImage();
    enregistre_ = true;
    gache_ = false;
    tailleEnregistree_ = QSize(std::max(0, width), std::max(0, height));
    fondEnregistre_ = BackColor;
    if (!enAttente_)
        enAttente_ = std::make_unique<FiguresEnAttente>();
    enAttente_->actif = true;
    enAttente_->retournements = 0;
    changed();
}

void Surface::gacher()
{
    gache_ = true;
    // Its room goes back at once: the picture is to be drawn whole next.
    enAttente_.reset();
}

void Surface::endRecording()
{
    if (!enregistre_)
        return;
    enregistre_ = false;
    gache_ = false;
    enAttente_.reset();
    tailleEnregistree_ = QSize();
    image_ = QImage();
    changed();
}

// Each figure is drawn over the rows it had when it was recorded: counting back from the end,
// every turn upside down in between sends the run to its mirror, so the rows to draw start
// as the run itself or as its mirror, by the number of turns, and a turn met on the way
// turns the rows drawn so far over and moves to the mirror run.
bool Surface::drawRecordedRows(int yFrom, int count, QImage& rows) const
{
    const int W = tailleEnregistree_.width(), H = tailleEnregistree_.height(), n = count;
    if (!enregistre_ || gache_ || rows.format() != QImage::Format_RGB32 || rows.width() != W || yFrom < 0
        || n < 0 || n > rows.height() || int64_t(yFrom) + n > H)
        return false;
    const QRgb fond = qRgbFromValue(fondEnregistre_);
    for (int k = 0; k < n; ++k) {
        auto* rangee = reinterpret_cast<uint32_t*>(rows.scanLine(k));
        std::fill(rangee, rangee + W, fond);
    }
    if (n == 0 || W == 0 || !enAttente_)
        return true;
    const FiguresEnAttente& lot = *enAttente_;
    int a = yFrom, b = yFrom + n;
    if (lot.retournements % 2 != 0) {
        a = H - (yFrom + n);
        b = H - yFrom;
    }
    uchar* const base = rows.bits();
    const qsizetype stride = rows.bytesPerLine();
    QRect zone;
    for (size_t i = 0; i < lot.compte; ++i) {
        const auto [haut, bas] = lot.rangs[i / FiguresEnAttente::TailleBloc][i % FiguresEnAttente::TailleBloc];
        if (bas < a || haut >= b)
            continue;
        const FigureRaster& f = lot[i];
        if (f.genre == FigureRaster::Retournement) {
            for (int k = 0; k < n / 2; ++k) {
                auto* haute = reinterpret_cast<uint32_t*>(base + k * stride);
                std::swap_ranges(haute, haute + W, reinterpret_cast<uint32_t*>(base + (n - 1 - k) * stride));
            }
            const int a2 = H - b;
            b = H - a;
            a = a2;
            continue;
        }
        // Row y of the picture lies at row y - a of the run.
        auto* bits = reinterpret_cast<uchar*>(reinterpret_cast<uintptr_t>(base) - uintptr_t(a) * uintptr_t(stride));
        SurfaceRaster(const_cast<Surface&>(*this), f.plume, a, b, &zone, bits, stride).dessiner(f, lot.points.data());
    }
    return true;
}

} // namespace platform
