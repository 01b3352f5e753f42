#include "platform/gdi.h"

#include "platform/raster/recents.h"

#include <QHash>

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

const QString DefaultFace = QStringLiteral("MS Sans Serif");
constexpr int DefaultEmPixels = 12;

// Text widths are kept by the bytes they hold: a board's labels fit many times over.
constexpr size_t PoidsLargeurs = size_t(4) << 20;

struct HacheTexte {
    size_t operator()(const QString& s) const { return qHash(s); }
};

// A logical font built once, with the widths of the texts measured in it: the labels of a
// board are measured at every repaint, and shaping a text costs far more than a look-up.
// When a board has more distinct texts than the table holds, the widths used least recently
// go, never the whole table: emptying it made every repaint measure every label again.
struct PoliceConstruite {
    QFont font;
    int hauteur = 0;
    TableRecente<QString, int, HacheTexte> largeurs { PoidsLargeurs };

    int largeur(const QString& text)
    {
        if (const int* w = largeurs.trouver(text))
            return *w;
        int w = textAdvance(font, text);
        // The text's characters, its hash node and list links.
        largeurs.garder(text, int(w), size_t(text.size()) * sizeof(QChar) + 96);
        return w;
    }
};

struct FontEntry {
    LogFont record;
    std::shared_ptr<PoliceConstruite> police;
};

// Fonts live on the window thread only, as the device contexts that use them.
std::unordered_map<FontHandle, FontEntry>& fonts()
{
    static std::unordered_map<FontHandle, FontEntry> table;
    return table;
}

FontHandle nextHandle = 1;

QFont buildFontUncached(const LogFont& lf);

struct CleLogFont {
    int32_t hauteur, largeur, graisse, escapement;
    bool italique, souligne, barre;
    QString face;
    bool operator==(const CleLogFont&) const = default;
};

struct HacheLogFont {
    size_t operator()(const CleLogFont& k) const
    {
        size_t h = qHash(k.face);
        for (const int32_t v : { k.hauteur, k.largeur, k.graisse, k.escapement,
                                 int32_t(k.italique) | int32_t(k.souligne) << 1 | int32_t(k.barre) << 2 })
            h = h * 1000003u ^ size_t(uint32_t(v));
        return h;
    }
};

// Finding the em size of a cell height measures several fonts; boards create the same few
// logical fonts for every label, so each record is built once. The fonts used least recently
// go when the table is full, never all at once: a board drawing more fonts than the table
// holds then rebuilds only those beyond its room at each repaint, not every one.
constexpr size_t PolicesConstruites = 1000;

std::shared_ptr<PoliceConstruite> buildFont(const LogFont& lf)
{
    static TableRecente<CleLogFont, std::shared_ptr<PoliceConstruite>, HacheLogFont> cache(PolicesConstruites);
    // The font is built unturned (the angle is the record's, applied when drawing): texts at
    // every angle share it and its widths.
    const CleLogFont key { lf.lfHeight, lf.lfWidth,     lf.lfWeight,    0,
                           lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfFaceName };
    if (const std::shared_ptr<PoliceConstruite>* gardee = cache.trouver(key))
        return *gardee;
    auto police = std::make_shared<PoliceConstruite>();
    police->font = buildFontUncached(lf);
    police->hauteur = QFontMetrics(police->font).height();
    cache.garder(key, std::shared_ptr(police), 1);
    return police;
}

QFont buildFontUncached(const LogFont& lf)
{
    const QString face = lf.lfFaceName.isEmpty() ? DefaultFace : lf.lfFaceName;
    const int weight = lf.lfWeight <= 0 ? 400 : lf.lfWeight;
    auto make = [&](int em) { return makeExactFont(face, em, weight, lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut); };
    QFont f;
    if (lf.lfHeight < 0) {
        // The lowest height has no positive counterpart.
        f = make(lf.lfHeight == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -lf.lfHeight);
    } else if (lf.lfHeight == 0) {
        f = make(DefaultEmPixels);
    } else {
        // A cell height: the largest em size whose cell does not exceed it.
        const int cell = lf.lfHeight;
        int em = std::max(1, int(std::lround(double(cell) * cell / std::max(1, QFontMetrics(make(cell)).height()))));
        f = make(em);
        for (int i = 0; i < 8 && em > 1 && QFontMetrics(f).height() > cell; ++i)
            f = make(--em);
        for (int i = 0; i < 8; ++i) {
            QFont bigger = make(em + 1);
            if (QFontMetrics(bigger).height() > cell)
                break;
            f = bigger;
            ++em;
        }
    }
    if (lf.lfWidth > 0) {
        const int average = QFontMetrics(f).averageCharWidth();
        if (average > 0)
            f.setStretch(std::clamp(int(std::lround(100.0 * lf.lfWidth / average)), 1, 4000));
    }
    return f;
}

const FontEntry* findFont(FontHandle h)
{
    auto it = fonts().find(h);
    return it == fonts().end() ? nullptr : &it->second;
}

QFont selectedFont(const Surface& s, double* angle)
{
    if (const FontEntry* e = findFont(s.dc.font)) {
        if (angle)
            *angle = e->record.lfEscapement / 10.0;
        return e->police->font;
    }
    if (angle)
        *angle = 0;
    return s.font();
}

} // namespace

bool Polygon(Surface& surface, const QPoint* points, int count)
{
    return surface.polygon(points, count);
}

FontHandle CreateFontIndirect(const LogFont& font)
{
    const FontHandle h = nextHandle++;
    fonts().emplace(h, FontEntry{font, buildFont(font)});
    return h;
}

FontHandle SelectObject(Surface& surface, FontHandle font)
{
    if (font != 0 && !findFont(font))
        return 0;
    const FontHandle previous = surface.dc.font;
    surface.dc.font = font;
    return previous;
}

bool DeleteObject(FontHandle font)
{
    return fonts().erase(font) > 0;
}

namespace {

// A handle kept by keptFont, deleted when the table lets it go.
class HandleGarde {
public:
    HandleGarde() = default;
    explicit HandleGarde(FontHandle h) : h_(h) {}
    HandleGarde(HandleGarde&& autre) noexcept : h_(std::exchange(autre.h_, 0)) {}
    HandleGarde& operator=(HandleGarde&& autre) noexcept
    {
        if (this != &autre) {
            liberer();
            h_ = std::exchange(autre.h_, 0);
        }
        return *this;
    }
    ~HandleGarde() { liberer(); }
    FontHandle handle() const { return h_; }

private:
    void liberer()
    {
        if (h_ != 0)
            DeleteObject(h_);
        h_ = 0;
    }
    FontHandle h_ = 0;
};

} // namespace

FontHandle keptFont(const LogFont& font)
{
    struct Cle {
        CleLogFont police;
        int32_t orientation;
        bool operator==(const Cle&) const = default;
    };
    struct Hache {
        size_t operator()(const Cle& k) const { return HacheLogFont()(k.police) * 31u ^ size_t(uint32_t(k.orientation)); }
    };
    // The fonts' table is made first, so that it outlives the handles that delete from it.
    fonts();
    static TableRecente<Cle, HandleGarde, Hache> gardees(256);
    // A handle the table had no room for, deleted at the next call.
    static HandleGarde horsTable;
    const Cle cle { { font.lfHeight, font.lfWidth, font.lfWeight, font.lfEscapement, font.lfItalic, font.lfUnderline,
                      font.lfStrikeOut, font.lfFaceName },
                    font.lfOrientation };
    if (HandleGarde* h = gardees.trouver(cle)) {
        // A kept handle deleted by a caller is made again.
        if (!findFont(h->handle()))
            *h = HandleGarde(CreateFontIndirect(font));
        return h->handle();
    }
    HandleGarde fait(CreateFontIndirect(font));
    const FontHandle h = fait.handle();
    if (!gardees.garder(cle, std::move(fait), 1))
        horsTable = std::move(fait);
    return h;
}

LogFont fontRecord(FontHandle font)
{
    const FontEntry* e = findFont(font);
    return e ? e->record : LogFont{};
}

QFont qtFont(FontHandle font)
{
    const FontEntry* e = findFont(font);
    return e ? e->police->font : buildFont(LogFont{})->font;
}

size_t keptTextWidths(FontHandle font)
{
    const FontEntry* e = findFont(font);
    return e ? e->police->largeurs.size() : 0;
}

int GetBkMode(const Surface& surface)
{
    const auto& dc = surface.dc;
    if (dc.bkMode != 0 && dc.fontTransparentAtBkMode == surface.FontTransparent)
        return dc.bkMode;
    return surface.FontTransparent ? TRANSPARENT : OPAQUE;
}

int SetBkMode(Surface& surface, int mode)
{
    const int previous = GetBkMode(surface);
    if (mode == TRANSPARENT || mode == OPAQUE) {
        surface.dc.bkMode = mode;
        surface.dc.fontTransparentAtBkMode = surface.FontTransparent;
    }
    return previous;
}

int32_t GetTextColor(const Surface& surface)
{
    const auto& dc = surface.dc;
    if (dc.textColorSet && dc.foreColorAtTextColor == surface.ForeColor)
        return dc.textColor;
    return surface.ForeColor;
}

int32_t SetTextColor(Surface& surface, int32_t colour)
{
    const int32_t previous = GetTextColor(surface);
    surface.dc.textColorSet = true;
    surface.dc.textColor = colour;
    surface.dc.foreColorAtTextColor = surface.ForeColor;
    return previous;
}

bool TextOutA(Surface& surface, int32_t x, int32_t y, const QString& text)
{
    double angle = 0;
    const QFont f = selectedFont(surface, &angle);
    surface.textOut(x, y, text, f, GetTextColor(surface), GetBkMode(surface) == OPAQUE, surface.BackColor, angle);
    return true;
}

QSize GetTextExtentPoint32A(const Surface& surface, const QString& text)
{
    if (const FontEntry* e = findFont(surface.dc.font))
        return QSize(e->police->largeur(text), e->police->hauteur);
    const QFontMetrics fm(surface.font());
    return QSize(fm.horizontalAdvance(text), fm.height());
}

namespace {

inline uint32_t blend(uint32_t rop, uint32_t s, uint32_t d)
{
    uint32_t r;
    switch (rop) {
    case SRCPAINT: r = s | d; break;
    case SRCAND: r = s & d; break;
    case SRCINVERT: r = s ^ d; break;
    case NOTSRCCOPY: r = ~s; break;
    case DSTINVERT: r = ~d; break;
    case BLACKNESS: r = 0; break;
    case WHITENESS: r = 0xFFFFFFu; break;
    default: r = s; break;
    }
    return r | 0xFF000000u;
}

// Pixel k (0 .. |extent| - 1) of a block that starts at origin and runs by extent.
inline int64_t blockPixel(int origin, int extent, int64_t k)
{
    return extent >= 0 ? origin + k : origin - k;
}

} // namespace

bool StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                uint32_t rop)
{
    if (w == 0 || h == 0 || sw == 0 || sh == 0)
        return false;
    // Read from a copy, so that a picture may be copied onto itself.
    const QImage source = src.image().copy();
    QImage& target = dst.mutableImage();
    const int64_t aw = std::abs(int64_t(w)), ah = std::abs(int64_t(h));
    const int64_t asw = std::abs(int64_t(sw)), ash = std::abs(int64_t(sh));
    for (int64_t j = 0; j < ah; ++j) {
        const int64_t ty = blockPixel(y, h, j);
        if (ty < 0 || ty >= target.height())
            continue;
        const int64_t syy = blockPixel(sy, sh, (2 * j + 1) * ash / (2 * ah));
        if (syy < 0 || syy >= source.height())
            continue;
        auto* out = reinterpret_cast<uint32_t*>(target.scanLine(int(ty)));
        const auto* in = reinterpret_cast<const uint32_t*>(source.constScanLine(int(syy)));
        for (int64_t i = 0; i < aw; ++i) {
            const int64_t tx = blockPixel(x, w, i);
            if (tx < 0 || tx >= target.width())
                continue;
            const int64_t sxx = blockPixel(sx, sw, (2 * i + 1) * asw / (2 * aw));
            if (sxx < 0 || sxx >= source.width())
                continue;
            out[tx] = blend(rop, in[sxx], out[tx]);
        }
    }
    return true;
}

bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, uint32_t rop)
{
    if (w <= 0 || h <= 0)
        return false;
    return StretchBlt(dst, x, y, w, h, src, sx, sy, w, h, rop);
}

QImage GetDIBits(const Surface& surface)
{
    return surface.image().copy();
}

bool SetDIBits(Surface& surface, const QImage& image)
{
    if (image.isNull())
        return false;
    const QImage in = image.convertToFormat(QImage::Format_RGB32);
    QImage& out = surface.mutableImage();
    const int w = std::min(in.width(), out.width()), h = std::min(in.height(), out.height());
    for (int yy = 0; yy < h; ++yy) {
        const auto* s = reinterpret_cast<const uint32_t*>(in.constScanLine(yy));
        auto* d = reinterpret_cast<uint32_t*>(out.scanLine(yy));
        for (int xx = 0; xx < w; ++xx)
            d[xx] = s[xx] | 0xFF000000u;
    }
    return true;
}

} // namespace platform
