// The surface itself and its picture box: the drawing state turned into figures, the picture
// and its changed box, fonts and printed text. Where the rest lives, under platform/raster/:
// colour.cpp and colour.h (colours, raster operations, hatches, dashes), spans.h (spans of
// pixels), figure.h (a recorded figure), raster.h with lines.cpp, shapes.cpp and paint.cpp
// (the rasteriser), bands.h and bands.cpp (recording figures and drawing them in bands on
// threads), text.h and text.cpp (text masks and label stamps with their caches), recents.h
// (the tables of recently used values those caches are).
#include "platform/surface.h"

#include "platform/app.h"
#include "platform/raster/bands.h"
#include "platform/raster/figure.h"
#include "platform/raster/text.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

// ---------------------------------------------------------------------------------------
// Surface

Surface::Surface(int width, int height)
{
    // A zero-by-zero surface is made at once with an image of the given size, filled in BackColor
    // and reported as changed.
    resize(width, height);
}

// The hook is cleared first because the drawing below would otherwise schedule a repaint of a box
// that is being destroyed.
Surface::~Surface()
{
    // The bands' threads may still be drawing on this picture.
    changedHook_ = nullptr;
    // When bands are drawing, this draws what is kept and returns once every figure is drawn, so
    // no thread writes into image_ after it is gone.
    if (enAttente_ && enAttente_->enCours)
        dessinerBandes();
}

void Surface::changed()
{
    changed(image_.rect());
}

void Surface::changed(const QRect& zone)
{
    // changedRect_ gathers every zone reported until takeChangedRect empties it.
    joindreZone(changedRect_, zone);
    // The hook runs only for the first change after acknowledgeChanges, so a burst of figures
    // schedules a single repaint.
    if (!changePending_) {
        changePending_ = true;
        if (changedHook_)
            changedHook_();
    }
}

void Surface::resize(int width, int height)
{
    // A negative size counts as zero: resize(-5, 10) gives a picture 0 pixels wide and 10 high.
    width = std::max(0, width);
    height = std::max(0, height);
    // A recording has no pixels, so only its size is kept.
    if (enregistre_) {
        if (QSize(width, height) == tailleEnregistree_)
            return;
        // A picture still in one colour takes its new size as it stands; one with figures
        // would lose their pixels outside the new size, which only pixels can show.
        if ((enAttente_ && enAttente_->compte > 0) || BackColor != fondEnregistre_)
            gacher();
        tailleEnregistree_ = QSize(width, height);
        return;
    }
    // Figures waiting for the bands are drawn at the old size first, so the copy below carries
    // them.
    dessinerEnAttente();
    if (!image_.isNull() && image_.width() == width && image_.height() == height)
        return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(qRgbFromValue(BackColor));
    if (!image_.isNull()) {
        // Only the part both sizes share is copied: going from 100x50 to 80x70 copies 80 columns
        // of 50 rows, and rows 50 to 69 keep BackColor.
        const int w = std::min(width, image_.width()), h = std::min(height, image_.height());
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const uint32_t*>(image_.constScanLine(y)), w,
                        reinterpret_cast<uint32_t*>(next.scanLine(y)));
    }
    image_ = next;
    changed();
}

void Surface::Cls()
{
    // The current position returns to (0, 0) on every path, recorded or not.
    CurrentX = 0;
    CurrentY = 0;
    if (enregistre_) {
        // Everything recorded is covered: the picture starts again in one colour.
        if (enAttente_) {
            // A recorded picture starts again empty of figures and unturned, in the colour set on
            // the next line, at the same size.
            enAttente_->compte = 0;
            enAttente_->points.clear();
            enAttente_->masques.clear();
            enAttente_->retournements = 0;
        }
        fondEnregistre_ = BackColor;
        return;
    }
    // Inside beginBands and endBands the clear has to keep its place among the figures, so it is
    // kept as one of them.
    if (enAttente_ && enAttente_->actif) {
        // Between beginBands and endBands the clear is drawn with the figures, each band
        // clearing its own rows: what was waiting is covered, so it is dropped, unless the
        // bands are drawing it already.
        if (!enAttente_->enCours) {
            enAttente_->compte = 0;
            enAttente_->points.clear();
            enAttente_->masques.clear();
        }
        FigureRaster f;
        f.genre = FigureRaster::Fond;
        f.couleur = BackColor;
        dessiner(f);
        return;
    }
    // Outside bands, waiting figures are drawn before the fill covers them, keeping their order.
    dessinerEnAttente();
    image_.fill(qRgbFromValue(BackColor));
    changed();
}

void Surface::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, ForeColor);
}

void Surface::Line(double x1, double y1, double x2, double y2, int32_t colour)
{
    // The surface is handed over with the colour, so the figure takes the drawing state as it is
    // at this call.
    const FigureRaster f = FigureRaster::de(*this, FigureRaster::Trait, colour, x1, y1, x2, y2);
    dessiner(f);
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::Box(double x1, double y1, double x2, double y2)
{
    Box(x1, y1, x2, y2, ForeColor);
}

void Surface::Box(double x1, double y1, double x2, double y2, int32_t colour)
{
    const FigureRaster f = FigureRaster::de(*this, FigureRaster::Boite, colour, x1, y1, x2, y2);
    dessiner(f);
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::BoxFilled(double x1, double y1, double x2, double y2)
{
    BoxFilled(x1, y1, x2, y2, ForeColor);
}

void Surface::BoxFilled(double x1, double y1, double x2, double y2, int32_t colour)
{
    FigureRaster f = FigureRaster::de(*this, FigureRaster::BoitePleine, colour, x1, y1, x2, y2);
    // A dashed or dotted style becomes solid so the border is drawn whole; a transparent pen stays
    // transparent.
    if (f.plume.style != DrawStyleTransparent)
        f.plume.style = DrawStyleSolid;
    dessiner(f);
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::Circle(double x, double y, double radius)
{
    Circle(x, y, radius, ForeColor);
}

void Surface::Circle(double x, double y, double radius, int32_t colour, double aspect)
{
    // A non-finite aspect counts as 1, a circle.
    radius = std::abs(radius);
    aspect = std::abs(aspect);
    if (!std::isfinite(aspect))
        aspect = 1.0;
    double a = radius, b = radius;
    // With radius 10, aspect 0.5 gives semi-axes 10 and 5; aspect 2 gives 5 and 10.
    if (aspect < 1.0)
        b = radius * aspect;
    else if (aspect > 1.0)
        a = radius / aspect;
    const FigureRaster f = FigureRaster::de(*this, FigureRaster::Ellipse, colour, x, y, a, b);
    dessiner(f);
    CurrentX = x;
    CurrentY = y;
}

void Surface::PSet(double x, double y)
{
    PSet(x, y, ForeColor);
}

void Surface::PSet(double x, double y, int32_t colour)
{
    const FigureRaster f = FigureRaster::de(*this, FigureRaster::Point, colour, x, y);
    dessiner(f);
    CurrentX = x;
    CurrentY = y;
}

int32_t Surface::Point(double x, double y) const
{
    // Pending figures are drawn first so the read sees them; during a recording this spoils it.
    dessinerEnAttente();
    const int64_t px = toPixel(x), py = toPixel(y);
    // The bounds are checked on the 64-bit pixel values, before they are narrowed to int.
    if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height())
        return -1;
    return rgbValueFromQRgb(image_.pixel(int(px), int(py)));
}

bool Surface::polygon(const QPoint* points, int count)
{
    // A null array or fewer than two points draws nothing and returns false.
    if (!points || count < 2)
        return false;
    FigureRaster f;
    f.genre = FigureRaster::Polygone;
    f.plume = Plume::de(*this);
    f.couleur = ForeColor;
    f.a = 0;
    f.d = count;
    // The points go along with the figure, so they are kept alive while it waits for the bands.
    dessiner(f, points);
    return true;
}

void Surface::gridPoints(const std::vector<int>& columns, const std::vector<int>& rows, int32_t colour)
{
    if (columns.empty() || rows.empty())
        return;
    // Only the two lists are passed, not every crossing: columns {2, 5} and rows {7} give (2,0),
    // (5,0), (0,7), columns first.
    std::vector<QPoint> points;
    points.reserve(columns.size() + rows.size());
    for (int x : columns)
        points.emplace_back(x, 0);
    for (int y : rows)
        points.emplace_back(0, y);
    FigureRaster f;
    f.genre = FigureRaster::Grille;
    f.plume = Plume::de(*this);
    f.couleur = colour;
    f.a = 0;
    f.c = int32_t(columns.size());
    f.d = int32_t(rows.size());
    dessiner(f, points.data());
}

void Surface::turnUpsideDown()
{
    FigureRaster f;
    f.genre = FigureRaster::Retournement;
    // Recorded as a figure so the turn keeps its place among the figures drawn before and after
    // it.
    dessiner(f);
}

QFont Surface::font() const
{
    // The cache is rebuilt only when a flag, the size or the name differs from its key; the keys
    // start at -1 so the first call always builds.
    const int flags = (FontBold ? 1 : 0) | (FontItalic ? 2 : 0) | (FontUnderline ? 4 : 0) | (FontStrikethru ? 8 : 0);
    if (flags != fontKeyFlags_ || FontSize != fontKeySize_ || FontName != fontKeyName_) {
        // Points at the screen's resolution: 20 twips a point.
        const int pixels = int(std::lround(double(FontSize) * 20.0 / twipsPerPixelY()));
        font_ = makeExactFont(FontName, pixels, FontBold ? 700 : 400, FontItalic, FontUnderline, FontStrikethru);
        fontKeyFlags_ = flags;
        fontKeySize_ = FontSize;
        fontKeyName_ = FontName;
    }
    return font_;
}

QStringList printedLines(const QString& text)
{
    QString t = text;
    // CR LF is replaced first so it counts as one break, not two: "a\r\nb\rc" gives a, b and c.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // An empty text gives one empty line, and a text ending in a break gives an empty last line.
    return t.split(QLatin1Char('\n'));
}

int Surface::TextWidth(const QString& text) const
{
    const QFontMetrics fm(font());
    int w = 0;
    for (const QString& line : printedLines(text))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

int Surface::TextHeight(const QString& text) const
{
    // "a\n" counts as two lines and so is two font heights high.
    return int(printedLines(text).size()) * QFontMetrics(font()).height();
}

void Surface::Print(const QString& text, bool newLine)
{
    const QFont f = font();
    const QFontMetrics fm(f);
    const QStringList lines = printedLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        textOut(CurrentX, CurrentY, lines[i], f, ForeColor, !FontTransparent, BackColor);
        // Every line but the last moves to the start of the next; the last does so only with
        // newLine. Print("ab\ncd", false) ends one line lower with CurrentX at the advance of
        // "cd".
        if (i + 1 < lines.size() || newLine) {
            CurrentX = 0;
            CurrentY += fm.height();
        } else {
            CurrentX += fm.horizontalAdvance(lines[i]);
        }
    }
}

void Surface::textOut(double x, double y, const QString& text, const QFont& font, int32_t colour, bool opaque,
                      int32_t background, double angleDegrees)
{
    // An empty text still draws when opaque: its cell.
    if (ScaleWidth() == 0 || ScaleHeight() == 0 || DrawMode == DrawModeNop || (text.isEmpty() && !opaque))
        return;
    // A whole turn (an escapement of 3600) is no turn: keep such text on the unturned path.
    angleDegrees = std::fmod(angleDegrees, 360.0);
    if (angleDegrees < 0)
        angleDegrees += 360.0;
    // A tiny negative remainder becomes just under 360 after the addition above, and is taken as
    // no turn here too.
    if (std::abs(angleDegrees) < 1e-9 || std::abs(angleDegrees - 360.0) < 1e-9)
        angleDegrees = 0;
    const int64_t ox = toPixel(x), oy = toPixel(y);
    auto [texte, fond] = masquesTexte(text, font, angleDegrees, opaque, fenetreTexte(ox, oy, QSize(ScaleWidth(), ScaleHeight())));
    ecrire(ox, oy, std::move(texte), std::move(fond), colour, background);
}

void Surface::textOut(double x, double y, const TextStamp& stamp, int32_t colour, bool opaque, int32_t background)
{
    if (ScaleWidth() == 0 || ScaleHeight() == 0 || DrawMode == DrawModeNop)
        return;
    const int64_t ox = toPixel(x), oy = toPixel(y);
    if (!stamp.glyphs) {
        // Too large to be kept whole: made now, only where the picture shows it.
        if (stamp.text.isEmpty() && !opaque)
            return;
        // The surface's size goes with the origin, so only what falls inside the picture is
        // rasterised.
        auto [texte, fond] = masquesPartiels(stamp, opaque, fenetreTexte(ox, oy, QSize(ScaleWidth(), ScaleHeight())));
        ecrire(ox, oy, std::move(texte), std::move(fond), colour, background);
        return;
    }
    // A text without a pixel, in a transparent cell, draws nothing.
    if ((opaque && !stamp.cell) || (!opaque && stamp.glyphs->segments.empty()))
        return;
    // The cell is passed only when opaque, so a transparent write touches only the glyphs.
    ecrire(ox, oy, stamp.glyphs, opaque ? stamp.cell : nullptr, colour, background);
}

void Surface::ecrire(int64_t x, int64_t y, std::shared_ptr<const MasqueTexte> texte,
                     std::shared_ptr<const MasqueTexte> fond, int32_t colour, int32_t background)
{
    FigureRaster f;
    f.genre = FigureRaster::Texte;
    f.plume = Plume::de(*this);
    f.couleur = colour;
    f.couleurFond = background;
    f.a = int(x);
    f.b = int(y);
    // The figure points to the masks; the shared pointers moved into dessiner keep them alive
    // while the figure waits.
    f.texte = texte.get();
    f.fond = fond.get();
    dessiner(f, nullptr, std::move(texte), std::move(fond));
}

QImage& Surface::mutableImage()
{
    dessinerEnAttente();
    // The whole picture is marked as changed before it is handed out, since direct edits report
    // nothing.
    changed();
    return image_;
}

void Surface::setImage(const QImage& image)
{
    dessinerEnAttente();
    // During a recording the call above spoils it and the image given is not taken.
    if (enregistre_)
        return;
    image_ = image.convertToFormat(QImage::Format_RGB32);
    changed();
}

// ---------------------------------------------------------------------------------------
// Picture box

int mouseButtonMask(Qt::MouseButtons buttons)
{
    // Left with middle held gives 1 | 4 = 5.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // Shift with Alt gives 1 | 4 = 5.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) | (modifiers & Qt::AltModifier ? 4 : 0);
}

PictureBox::PictureBox(QWidget* parent)
    : MouseControl<QWidget>(parent)
{
    // paintEvent draws every pixel it is asked for from the image, so the widget need not be
    // erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking reports moves with no button held, with a mask of 0.
    setMouseTracking(true);
    // The repaint is asked for once the drawing in progress is done, for the pixels it changed.
    surface_.setChangedHook([this] { QMetaObject::invokeMethod(this, &PictureBox::showChanges, Qt::QueuedConnection); });
    syncSize();
}

PictureBox::PictureBox(const QString& name, QWidget* parent)
    : PictureBox(parent)
{
    setObjectName(name);
}

PictureBox::~PictureBox() = default;

void PictureBox::syncSize()
{
    // The surface is resized only when its size differs, which keeps its pixels and any recording.
    if (surface_.ScaleWidth() != width() || surface_.ScaleHeight() != height())
        surface_.resize(width(), height());
}

Surface& PictureBox::surface()
{
    syncSize();
    return surface_;
}

void PictureBox::showChanges()
{
    // Changes made from here on are reported again.
    surface_.acknowledgeChanges();
    const QRect r = surface_.takeChangedRect();
    if (!r.isEmpty())
        update(r);
}

void PictureBox::Refresh()
{
    syncSize();
    // repaint paints at once, where update would wait for the event loop.
    repaint();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    syncSize();
    QPainter p(this);
    // Only the part of the damaged area the image covers is drawn.
    const QRect r = event->rect() & surface_.image().rect();
    if (!r.isEmpty())
        p.drawImage(r, surface_.image(), r);
    // Whatever was pending has just been shown, so the next change asks for a repaint again.
    surface_.acknowledgeChanges();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    syncSize();
}

static QPoint pixelOf(const QMouseEvent* event)
{
    const QPointF p = event->position();
    // floor, not truncation: a position of -0.5 while dragging past the left edge gives -1, not 0.
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event);
    // A press reports the one button that changed, while a move reports every button held.
    emit mousePressed(mouseButtonMask(event->button()), shiftState(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event);
    emit mouseMoved(mouseButtonMask(event->buttons()), shiftState(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event);
    // A release reports the button let go, which buttons() no longer holds.
    emit mouseReleased(mouseButtonMask(event->button()), shiftState(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseDblClickEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event);
    emit mouseDoubleClicked(mouseButtonMask(event->button()), shiftState(event->modifiers()), p.x(), p.y());
}

} // namespace platform
