// Text masks and label stamps, with their caches: exact fonts, the masks of a text and of its
// opaque cell, the shared table of stamps and each thread's own. May use text.h, figure.h and
// Qt's fonts and painter (on scratch images only).
#include "platform/raster/text.h"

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

// The box, relative to the reference pixel, that a text's mask may reach, with room for
// glyphs that overhang their cell (italics, accents).
QRect etendueMasque(const QFontMetrics& fm, const QString& text, double angleDegrees)
{
    const double w = fm.horizontalAdvance(text), h = fm.height();
    return boiteTournee(-h, -h, w + 2 * h, h + 2 * h, angleDegrees);
}

// Whether a text's whole mask would pass textMaskWholeLimit: then it is made only where the
// picture shows it, and not kept.
bool tropGrandPourEtreGarde(const QFontMetrics& fm, const QString& text, double angleDegrees)
{
    const QRect etendue = etendueMasque(fm, text, angleDegrees);
    return qint64(etendue.width()) * etendue.height() > textMaskWholeLimit();
}

// The pixels of the text within fenetre (relative to the reference pixel; a null rectangle
// for the whole text). Drawn with whole-pixel offsets only, so a part is the very same
// pixels as the whole text gives there.
MasqueTexte calculerMasque(const QString& text, const QFont& font, double angleDegrees, const QRect& fenetre = QRect())
{
    const QFontMetrics fm(font);
    QTransform t;
    t.rotate(-angleDegrees);
    QRect bounds = etendueMasque(fm, text, angleDegrees);
    if (!fenetre.isNull())
        bounds &= fenetre;
    MasqueTexte masque;
    if (bounds.isEmpty())
        return masque;
    QImage scratch(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(0);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate(-bounds.x(), -bounds.y());
        p.setTransform(t, true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPoint(0, fm.ascent()), text);
    }
    const int sw = scratch.width();
    for (int sy = 0; sy < scratch.height(); ++sy) {
        const auto* src = reinterpret_cast<const QRgb*>(scratch.constScanLine(sy));
        for (int sx = 0; sx < sw;) {
            if (qAlpha(src[sx]) < 128) {
                ++sx;
                continue;
            }
            const int debut = sx;
            while (sx < sw && qAlpha(src[sx]) >= 128)
                ++sx;
            masque.segments.push_back({sy + bounds.y(), debut + bounds.x(), sx + bounds.x()});
        }
    }
    masque.borner();
    return masque;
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

// The background cell of an opaque text, turned like the text, less the text's own pixels: a
// pixel that both cover is touched once, in the text's colour.
MasqueTexte calculerFond(const MasqueTexte& texte, const QString& text, const QFont& font, double angleDegrees,
                         const QRect& fenetre = QRect())
{
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(text), h = fm.height();
    QTransform t;
    t.rotate(-angleDegrees);
    QRect bounds = boiteTournee(0, 0, w, h, angleDegrees).adjusted(-1, -1, 1, 1);
    if (!fenetre.isNull())
        bounds &= fenetre;
    if (bounds.isEmpty())
        return {};
    QImage scratch(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(0);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-bounds.x(), -bounds.y());
        p.setTransform(t, true);
        p.fillRect(QRect(0, 0, w, h), Qt::white);
    }
    std::vector<std::pair<int, int>> couvert; // pixels of the text, so the cell leaves them alone
    couvert.reserve(texte.segments.size() * 4);
    for (const auto& seg : texte.segments)
        for (int px = seg.x0; px < seg.x1; ++px)
            couvert.emplace_back(seg.y, px);
    std::sort(couvert.begin(), couvert.end());
    MasqueTexte fond;
    for (int sy = 0; sy < scratch.height(); ++sy) {
        const auto* src = reinterpret_cast<const QRgb*>(scratch.constScanLine(sy));
        for (int sx = 0; sx < scratch.width(); ++sx) {
            if (qAlpha(src[sx]) < 128)
                continue;
            const int ry = sy + bounds.y(), rx = sx + bounds.x();
            if (std::binary_search(couvert.begin(), couvert.end(), std::make_pair(ry, rx)))
                continue;
            // Neighbouring pixels of a row make one run.
            if (!fond.segments.empty() && fond.segments.back().y == ry && fond.segments.back().x1 == rx)
                ++fond.segments.back().x1;
            else
                fond.segments.push_back({ry, rx, rx + 1});
        }
    }
    fond.borner();
    return fond;
}

// The masks of a text and of its opaque cell within fenetre only, for a text too large to
// be kept whole.
std::pair<Masque, Masque> masquesVisibles(const QString& text, const QFont& font, double angleDegrees, bool cellule,
                                          const QRect& fenetre)
{
    auto texte = std::make_shared<const MasqueTexte>(calculerMasque(text, font, angleDegrees, fenetre));
    Masque fond;
    if (cellule)
        fond = std::make_shared<const MasqueTexte>(calculerFond(*texte, text, font, angleDegrees, fenetre));
    return { std::move(texte), std::move(fond) };
}

} // namespace

// The masks of a text and of its opaque cell, each made once for a text, a font and a turn.
// A text whose whole mask would pass the limit (a huge font at a high zoom) is made only
// where the picture can show it, fenetre, and not kept: its whole mask could take gigabytes.
std::pair<Masque, Masque> masquesTexte(const QString& text, const QFont& font, double angleDegrees, bool cellule,
                                       const QRect& fenetre)
{
    static std::unordered_map<CleMasque, std::pair<Masque, Masque>, HacheMasque> cache;
    CleMasque cle { numeroPolice(font), angleDegrees, text };
    auto it = cache.find(cle);
    if (it == cache.end()) {
        if (tropGrandPourEtreGarde(QFontMetrics(font), text, angleDegrees))
            return masquesVisibles(text, font, angleDegrees, cellule, fenetre);
        if (cache.size() >= 20000)
            cache.clear();
        it = cache.emplace(std::move(cle), std::pair<Masque, Masque>()).first;
    }
    auto& [texte, fond] = it->second;
    if (!texte)
        texte = std::make_shared<const MasqueTexte>(calculerMasque(text, font, angleDegrees));
    if (cellule && !fond)
        fond = std::make_shared<const MasqueTexte>(calculerFond(*texte, text, font, angleDegrees));
    return { texte, cellule ? fond : nullptr };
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

using Tampons = std::unordered_map<CleTampon, TextStamp, HacheTampon>;

// The stamps made by every thread. A thread asks here only for what it has not met yet.
TextStamp tamponCommun(const QFont& font, const CleTampon& cle, bool cellule)
{
    static Tampons communs;
    std::lock_guard l(verrouTampons());
    auto it = communs.find(cle);
    if (it == communs.end()) {
        if (communs.size() >= 20000)
            communs.clear();
        TextStamp t;
        const QFontMetrics fm(font);
        t.width = fm.horizontalAdvance(cle.texte);
        t.height = fm.height();
        if (tropGrandPourEtreGarde(fm, cle.texte, 0)) {
            t.text = cle.texte;
            t.font = font;
        } else {
            t.glyphs = std::make_shared<const MasqueTexte>(calculerMasque(cle.texte, font, 0));
        }
        it = communs.emplace(cle, std::move(t)).first;
    }
    TextStamp& t = it->second;
    if (cellule && t.glyphs && !t.cell)
        t.cell = std::make_shared<const MasqueTexte>(calculerFond(*t.glyphs, cle.texte, font, 0));
    return t;
}

} // namespace

const TextStamp& textStamp(const QFont& font, int64_t fontNumber, const QString& text, bool withCell)
{
    // Each thread keeps the stamps it has met: the labels of a repaint are looked up without
    // a lock.
    thread_local Tampons locaux;
    CleTampon cle { fontNumber, text };
    auto it = locaux.find(cle);
    if (it == locaux.end() || (withCell && it->second.glyphs && !it->second.cell)) {
        TextStamp t = tamponCommun(font, cle, withCell);
        if (it == locaux.end()) {
            if (locaux.size() >= 20000)
                locaux.clear();
            it = locaux.emplace(std::move(cle), std::move(t)).first;
        } else {
            it->second = std::move(t);
        }
    }
    return it->second;
}

} // namespace platform
