// Text masks and label stamps, with their caches: exact fonts, the masks of a text and of its
// opaque cell, the shared table of stamps and each thread's own. May use text.h, figure.h and
// Qt's fonts and painter (on scratch images only).
#include "platform/raster/text.h"

#include "platform/raster/recents.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

QFont makeExactFont(const QString& family, int pixelSize, int weight, bool italic, bool underline, bool strikeOut)
{
    QFont f(family);
    f.setPixelSize(std::max(1, pixelSize));
    f.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

int textAdvance(const QFont& font, const QString& text)
{
    struct Derniere {
        QFont police;
        QString texte;
        int largeur = -1;
    };
    thread_local Derniere derniere;
    if (derniere.largeur < 0 || derniere.texte != text || !(derniere.police == font)) {
        derniere.largeur = QFontMetrics(font).horizontalAdvance(text);
        derniere.police = font;
        derniere.texte = text;
    }
    return derniere.largeur;
}

int64_t& textMaskWholeLimit()
{
    static int64_t limite = int64_t(1) << 22;
    return limite;
}

namespace {

// The pixels a box (x, y, w, h), turned about the reference pixel, may reach. Beyond what a
// rectangle can hold, a box that covers every picture stands for it: no one sees such a text
// whole, and only its visible part is ever made.
QRect boiteTournee(double x, double y, double w, double h, double angleDegrees)
{
    QTransform t;
    t.rotate(-angleDegrees);
    const QRectF r = t.mapRect(QRectF(x, y, w, h));
    constexpr double limite = 1 << 29;
    if (!(std::abs(r.left()) < limite && std::abs(r.top()) < limite && std::abs(r.right()) < limite &&
          std::abs(r.bottom()) < limite))
        return QRect(-int(limite), -int(limite), 2 * int(limite), 2 * int(limite));
    return r.toAlignedRect();
}

// A text's measures in its font, taken once for all its masks: measuring shapes the text,
// which costs about as much as drawing it.
struct Mesure {
    int largeur, hauteur, ascent;
    Mesure(const QFont& font, const QString& text)
    {
        const QFontMetrics fm(font);
        largeur = textAdvance(font, text);
        hauteur = fm.height();
        ascent = fm.ascent();
    }
};

// The box, relative to the reference pixel, that a text's mask may reach, with room for
// glyphs that overhang their cell (italics, accents).
QRect etendueMasque(const Mesure& m, double angleDegrees)
{
    const double w = m.largeur, h = m.hauteur;
    return boiteTournee(-h, -h, w + 2 * h, h + 2 * h, angleDegrees);
}

// Whether a text's whole mask would pass textMaskWholeLimit: then it is made only where the
// picture shows it, and not kept.
bool tropGrandPourEtreGarde(const Mesure& m, double angleDegrees)
{
    const QRect etendue = etendueMasque(m, angleDegrees);
    return qint64(etendue.width()) * etendue.height() > textMaskWholeLimit();
}

// A clear scratch picture of a given size, and a painter on it. Up to a megapixel, a corner
// of a picture each thread keeps from one mask to the next, grown to the largest asked for,
// with its painter: a board's first picture makes thousands of masks, and fresh memory and a
// new painter for each cost more than drawing them. Larger ones, the visible parts of huge
// texts, have a picture of their own. A painter draws whole pixels from where the transform
// puts them, so the corner holds the very pixels a picture of its size would.
class Brouillon {
public:
    explicit Brouillon(const QSize& taille) : largeur_(taille.width()), hauteur_(taille.height())
    {
        constexpr qsizetype Garde = qsizetype(1) << 20;
        Coin& c = coin();
        const int largeur = std::max(largeur_, c.largeur), hauteur = std::max(hauteur_, c.hauteur);
        if (qsizetype(largeur) * hauteur <= Garde) {
            if (largeur > c.largeur || hauteur > c.hauteur) {
                if (c.peintre.isActive())
                    c.peintre.end();
                c.image = QImage();
                c.memoire.assign(size_t(largeur) * size_t(hauteur), 0u);
                c.largeur = largeur;
                c.hauteur = hauteur;
                c.image = QImage(reinterpret_cast<uchar*>(c.memoire.data()), largeur, hauteur, qsizetype(largeur) * 4,
                                 QImage::Format_ARGB32_Premultiplied);
            }
            if (!c.peintre.isActive()) {
                c.peintre.begin(&c.image);
                preparer(c.peintre);
            }
            for (int y = 0; y < hauteur_; ++y)
                std::fill_n(c.memoire.data() + size_t(y) * size_t(c.largeur), largeur_, 0u);
            premiere_ = reinterpret_cast<const QRgb*>(c.memoire.data());
            pas_ = c.largeur;
            peintre_ = &c.peintre;
        } else {
            propre_ = QImage(taille, QImage::Format_ARGB32_Premultiplied);
            propre_.fill(0);
            premiere_ = reinterpret_cast<const QRgb*>(propre_.constBits());
            pas_ = propre_.bytesPerLine() / 4;
            sien_.begin(&propre_);
            preparer(sien_);
            peintre_ = &sien_;
        }
    }
    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }
    // The painter, drawing in white through the given transform.
    QPainter& peintre(const QTransform& transform)
    {
        peintre_->setTransform(transform);
        return *peintre_;
    }
    // Row y, once the drawing is done.
    const QRgb* ligne(int y)
    {
        if (sien_.isActive())
            sien_.end();
        return premiere_ + size_t(y) * size_t(pas_);
    }

private:
    static void preparer(QPainter& p)
    {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(Qt::white);
    }
    struct Coin {
        std::vector<uint32_t> memoire;
        QImage image;
        QPainter peintre;
        int largeur = 0, hauteur = 0;
    };
    static Coin& coin()
    {
        thread_local Coin c;
        return c;
    }
    int largeur_, hauteur_;
    QImage propre_;
    QPainter sien_;
    const QRgb* premiere_ = nullptr;
    qsizetype pas_ = 0;
    QPainter* peintre_ = nullptr;
};

// Where a mask's pixel (0, 0) of the scratch picture is, turned as the text.
QTransform transformee(const QRect& bounds, double angleDegrees)
{
    QTransform t;
    t.rotate(-angleDegrees);
    return t * QTransform::fromTranslate(-bounds.x(), -bounds.y());
}

// The first pixel from x on in a row of n pixels that is not clear, or n. Most of a scratch
// picture is clear: it is passed over eight pixels at a time.
int premierNonVide(const QRgb* ligne, int x, int n)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 8 <= n; x += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + x + 4));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(a, b), zero)) != 0xFFFF)
            break;
    }
#endif
    while (x < n && ligne[x] == 0)
        ++x;
    return x;
}

// Whether a row of n pixels is all clear. Most rows of a scratch picture are: the text's box
// has room for glyphs that overhang it. Read sixteen pixels at a time, without a test
// between them.
bool rangeeVide(const QRgb* ligne, int n)
{
    int x = 0;
    uint32_t tous = 0;
#if defined(__SSE2__)
    __m128i a = _mm_setzero_si128(), b = a;
    for (; x + 16 <= n; x += 16) {
        const auto* p = reinterpret_cast<const __m128i*>(ligne + x);
        a = _mm_or_si128(a, _mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)));
        b = _mm_or_si128(b, _mm_or_si128(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3)));
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(a, b), _mm_setzero_si128())) != 0xFFFF)
        return false;
#endif
    for (; x < n; ++x)
        tous |= ligne[x];
    return tous == 0;
}

// A mask's runs as they are found, in memory each thread keeps, then copied once into a
// vector of their own size: growing each mask's vector as runs came took more time, in the
// allocator and its fresh pages, than finding the runs.
std::vector<MasqueTexte::Segment>& segmentsEnCours(int quel)
{
    thread_local std::vector<MasqueTexte::Segment> enCours[2];
    std::vector<MasqueTexte::Segment>& v = enCours[quel];
    v.clear();
    return v;
}

MasqueTexte masqueDe(const std::vector<MasqueTexte::Segment>& segments)
{
    MasqueTexte masque;
    masque.segments.assign(segments.begin(), segments.end());
    masque.borner();
    return masque;
}

// The pixels of the text within fenetre (relative to the reference pixel; a null rectangle
// for the whole text). Drawn with whole-pixel offsets only, so a part is the very same
// pixels as the whole text gives there. A part is drawn with a margin around fenetre, and
// only fenetre kept: Qt draws an underline or a strike-out that the scratch picture's edge
// cuts otherwise than one it leaves whole (a row, or the pixel of a zero-width run such as
// a leading combining mark, lost), so no edge of the scratch may fall on a pixel kept
// unless the whole text's box ends there too.
MasqueTexte calculerMasque(const QString& text, const QFont& font, const Mesure& m, double angleDegrees,
                           const QRect& fenetre = QRect())
{
    constexpr int Marge = 4;
    QRect bounds = etendueMasque(m, angleDegrees);
    QRect garde = bounds;
    if (!fenetre.isNull()) {
        garde &= fenetre;
        bounds &= fenetre.adjusted(-Marge, -Marge, Marge, Marge);
    }
    if (garde.isEmpty())
        return {};
    Brouillon scratch(bounds.size());
    QPainter& p = scratch.peintre(transformee(bounds, angleDegrees));
    p.setFont(font);
    p.drawText(QPoint(0, m.ascent), text);
    std::vector<MasqueTexte::Segment>& segments = segmentsEnCours(0);
    // The columns and rows kept, in the scratch picture.
    const int gx0 = garde.left() - bounds.left(), gx1 = garde.right() + 1 - bounds.left();
    const int gy0 = garde.top() - bounds.top(), gy1 = garde.bottom() + 1 - bounds.top();
    for (int sy = gy0; sy < gy1; ++sy) {
        const auto* src = scratch.ligne(sy);
        if (rangeeVide(src + gx0, gx1 - gx0))
            continue;
        for (int sx = premierNonVide(src, gx0, gx1); sx < gx1;) {
            if (qAlpha(src[sx]) < 128) {
                sx = premierNonVide(src, sx + 1, gx1);
                continue;
            }
            const int debut = sx;
            while (sx < gx1 && qAlpha(src[sx]) >= 128)
                ++sx;
            segments.push_back({sy + bounds.y(), debut + bounds.x(), sx + bounds.x()});
        }
    }
    return masqueDe(segments);
}

// A number for each font met, from its key; labels come in runs of a couple of fonts, so
// the last few are compared first, without building their key.
int numeroPolice(const QFont& font)
{
    static std::vector<std::pair<QFont, int>> recentes;
    static QHash<QString, int> numeros;
    for (const auto& [f, n] : recentes)
        if (f == font)
            return n;
    const QString cle = font.key();
    auto it = numeros.constFind(cle);
    const int n = it != numeros.constEnd() ? *it : int(numeros.size());
    if (it == numeros.constEnd())
        numeros.insert(cle, n);
    if (recentes.size() >= 8)
        recentes.erase(recentes.begin());
    recentes.emplace_back(font, n);
    return n;
}

struct CleMasque {
    int police;
    double angle;
    QString texte;
    bool operator==(const CleMasque&) const = default;
};

struct HacheMasque {
    size_t operator()(const CleMasque& k) const
    {
        return (qHash(k.texte) * 1000003u) ^ (size_t(k.police) * 7919u) ^ std::hash<double>()(k.angle);
    }
};

// Adds to fond the pixels x0 to x1 - 1 of row y less those of the text's segments from k on;
// k moves past the segments that end before x1.
void ajouterHorsTexte(std::vector<MasqueTexte::Segment>& fond, int y, int x0, int x1,
                      const std::vector<MasqueTexte::Segment>& texte, size_t& k)
{
    horsTexte(y, x0, x1, texte, k, [&](int a, int b) {
        // Neighbouring pixels of a row make one run.
        if (!fond.empty() && fond.back().y == y && fond.back().x1 == a)
            fond.back().x1 = b;
        else
            fond.push_back({ y, a, b });
    });
}

// The background cell of an opaque text, turned like the text, less the text's own pixels: a
// pixel that both cover is touched once, in the text's colour. The text's segments are walked
// along with the cell's rows, not looked up pixel by pixel; an unturned cell is kept as its
// rectangle and walked so when painted.
MasqueTexte calculerFond(const MasqueTexte& texte, const Mesure& m, double angleDegrees, const QRect& fenetre = QRect())
{
    const int w = m.largeur, h = m.hauteur;
    QRect bounds = boiteTournee(0, 0, w, h, angleDegrees).adjusted(-1, -1, 1, 1);
    if (!fenetre.isNull())
        bounds &= fenetre;
    if (bounds.isEmpty())
        return {};
    const auto& segments = texte.segments;
    size_t k = 0;
    const auto rangee = [&](int y) {
        while (k < segments.size() && segments[k].y < y)
            ++k;
    };
    if (angleDegrees == 0) {
        // Unturned, the cell is the rectangle of the text's advance and height, less the
        // text: kept as the rectangle, and painted along with the text's runs.
        MasqueTexte cellule;
        const int x0 = std::max(0, bounds.left()), x1 = std::min(w, bounds.right() + 1);
        const int y0 = std::max(0, bounds.top()), y1 = std::min(h - 1, bounds.bottom());
        if (x0 < x1 && y0 <= y1) {
            cellule.horsTexte = true;
            cellule.x0 = x0;
            cellule.x1 = x1;
            cellule.yMin = y0;
            cellule.yMax = y1;
        }
        return cellule;
    }
    std::vector<MasqueTexte::Segment>& fond = segmentsEnCours(1);
    Brouillon scratch(bounds.size());
    scratch.peintre(transformee(bounds, angleDegrees)).fillRect(QRect(0, 0, w, h), Qt::white);
    const int sw = scratch.largeur();
    for (int sy = 0; sy < scratch.hauteur(); ++sy) {
        const auto* src = scratch.ligne(sy);
        const int ry = sy + bounds.y();
        rangee(ry);
        for (int sx = 0; sx < sw;) {
            if (qAlpha(src[sx]) < 128) {
                ++sx;
                continue;
            }
            const int debut = sx;
            while (sx < sw && qAlpha(src[sx]) >= 128)
                ++sx;
            ajouterHorsTexte(fond, ry, debut + bounds.x(), sx + bounds.x(), segments, k);
        }
    }
    return masqueDe(fond);
}

// The masks of a text and of its opaque cell within fenetre only, for a text too large to
// be kept whole.
std::pair<Masque, Masque> masquesVisibles(const QString& text, const QFont& font, double angleDegrees, bool cellule,
                                          const QRect& fenetre)
{
    const Mesure m(font, text);
    auto texte = std::make_shared<const MasqueTexte>(calculerMasque(text, font, m, angleDegrees, fenetre));
    Masque fond;
    if (cellule)
        fond = std::make_shared<const MasqueTexte>(calculerFond(*texte, m, angleDegrees, fenetre));
    return { std::move(texte), std::move(fond) };
}

// What a mask holds, for the tables' bound on their memory.
size_t poidsMasque(const Masque& m)
{
    // The mask, its runs, and the shared pointer's count.
    return m ? sizeof(MasqueTexte) + m->segments.capacity() * sizeof(MasqueTexte::Segment) + 32 : 0;
}

// What an entry of a table holds besides its masks: its node, its key's text, its slot.
size_t poidsEntree(const QString& texte)
{
    return 160 + size_t(texte.size()) * sizeof(QChar);
}

// Each table of masks or stamps holds at most this many bytes: tens of thousands of labels.
constexpr size_t PoidsTable = size_t(64) << 20;

} // namespace

// The masks of a text and of its opaque cell, each made once for a text, a font and a turn.
// A text whose whole mask would pass the limit (a huge font at a high zoom) is made only
// where the picture can show it, fenetre, and not kept: its whole mask could take gigabytes.
std::pair<Masque, Masque> masquesTexte(const QString& text, const QFont& font, double angleDegrees, bool cellule,
                                       const QRect& fenetre)
{
    static TableRecente<CleMasque, std::pair<Masque, Masque>, HacheMasque> cache(PoidsTable);
    const CleMasque cle { numeroPolice(font), angleDegrees, text };
    if (std::pair<Masque, Masque>* gardes = cache.trouver(cle)) {
        auto& [texte, fond] = *gardes;
        if (cellule && !fond) {
            fond = std::make_shared<const MasqueTexte>(calculerFond(*texte, Mesure(font, text), angleDegrees));
            cache.alourdir(cle, poidsMasque(fond));
        }
        return { texte, cellule ? fond : nullptr };
    }
    const Mesure m(font, text);
    if (tropGrandPourEtreGarde(m, angleDegrees))
        return masquesVisibles(text, font, angleDegrees, cellule, fenetre);
    std::pair<Masque, Masque> faits;
    faits.first = std::make_shared<const MasqueTexte>(calculerMasque(text, font, m, angleDegrees));
    if (cellule)
        faits.second = std::make_shared<const MasqueTexte>(calculerFond(*faits.first, m, angleDegrees));
    const size_t poids = poidsEntree(text) + poidsMasque(faits.first) + poidsMasque(faits.second);
    if (const std::pair<Masque, Masque>* gardes = cache.garder(cle, std::move(faits), poids))
        return *gardes;
    return faits;
}

namespace {

// Stamps are made one at a time, whatever the thread: Qt fonts share their engines between
// copies.
std::mutex& verrouTampons()
{
    static std::mutex verrou;
    return verrou;
}

} // namespace

// The masks of a stamp too large to be kept whole, where the picture shows it.
std::pair<Masque, Masque> masquesPartiels(const TextStamp& t, bool cellule, const QRect& fenetre)
{
    std::lock_guard l(verrouTampons());
    return masquesVisibles(t.text, t.font, 0, cellule, fenetre);
}

namespace {

struct CleTampon {
    int64_t police;
    QString texte;
    bool operator==(const CleTampon&) const = default;
};

struct HacheTampon {
    size_t operator()(const CleTampon& k) const { return qHash(k.texte) ^ (size_t(k.police) * 0x9E3779B97F4A7C15u); }
};

// What a stamp's masks, and the text of one too large to keep, hold.
size_t poidsTampon(const TextStamp& t)
{
    return poidsEntree(t.text) + poidsMasque(t.glyphs) + poidsMasque(t.cell);
}

// The stamps made by every thread. A thread asks here only for what it has not met yet.
TextStamp tamponCommun(const QFont& font, const CleTampon& cle, bool cellule)
{
    static TableRecente<CleTampon, TextStamp, HacheTampon> communs(PoidsTable);
    std::lock_guard l(verrouTampons());
    if (TextStamp* t = communs.trouver(cle)) {
        if (cellule && t->glyphs && !t->cell) {
            t->cell = std::make_shared<const MasqueTexte>(calculerFond(*t->glyphs, Mesure(font, cle.texte), 0));
            communs.alourdir(cle, poidsMasque(t->cell));
        }
        return *t;
    }
    TextStamp t;
    const Mesure m(font, cle.texte);
    t.width = m.largeur;
    t.height = m.hauteur;
    if (tropGrandPourEtreGarde(m, 0)) {
        t.text = cle.texte;
        t.font = font;
    } else {
        t.glyphs = std::make_shared<const MasqueTexte>(calculerMasque(cle.texte, font, m, 0));
        if (cellule)
            t.cell = std::make_shared<const MasqueTexte>(calculerFond(*t.glyphs, m, 0));
    }
    const size_t poids = poidsEntree(cle.texte) + poidsTampon(t);
    if (const TextStamp* garde = communs.garder(cle, std::move(t), poids))
        return *garde;
    return t;
}

} // namespace

const TextStamp& textStamp(const QFont& font, int64_t fontNumber, const QString& text, bool withCell)
{
    // Each thread keeps the stamps it has met: the labels of a repaint are looked up without
    // a lock.
    thread_local TableRecente<CleTampon, TextStamp, HacheTampon> locaux(PoidsTable);
    // A stamp the thread's table had no room for, until the thread asks for another.
    thread_local TextStamp horsTable;
    const CleTampon cle { fontNumber, text };
    TextStamp* t = locaux.trouver(cle);
    if (t && withCell && t->glyphs && !t->cell) {
        *t = tamponCommun(font, cle, true);
        locaux.alourdir(cle, poidsMasque(t->cell));
    } else if (!t) {
        TextStamp fait = tamponCommun(font, cle, withCell);
        const size_t poids = poidsEntree(text) + poidsTampon(fait);
        t = locaux.garder(cle, std::move(fait), poids);
        if (!t) {
            horsTable = std::move(fait);
            return horsTable;
        }
    }
    return *t;
}

} // namespace platform
