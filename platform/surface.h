#pragma once
// Picture surfaces: an off-screen image with the drawing operations of a classic picture
// box (clear, line, box, circle, point, text at a current position), pen and fill colours,
// fill style, draw mode, draw style and draw width. Every figure is rasterised here, with no
// antialiasing, so pictures are exact and can be checked pixel by pixel; the inverting pen
// (draw mode 10) touches every pixel of a figure exactly once, so drawing a figure twice gives
// back the picture it was drawn on.
//
// Coordinates are pixels, with the origin at the top-left corner and y growing downwards;
// fractional coordinates are rounded to the nearest pixel (halves to the even neighbour).
// Colours are 32-bit RGB values in the classic order 0x00BBGGRR: red in the low byte.
#include "platform/mouse.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Colours as 0x00BBGGRR values. A value with the high bit set names a system colour (as in
// the classic toolkit: 0x80000000 + index) and is taken from the application's palette.
QColor colorFromRgbValue(int32_t value);
int32_t rgbValue(const QColor& colour);
// The same value as a QRgb pixel (0xFFRRGGBB), and back.
QRgb qRgbFromValue(int32_t value);
int32_t rgbValueFromQRgb(QRgb pixel);

// The lines Print writes, on a picture or a page: CR LF, LF and a lone CR each end a line.
QStringList printedLines(const QString& text);

// Draw modes (binary raster operations of the pen on the picture).
constexpr int16_t DrawModeBlackness = 1;
constexpr int16_t DrawModeInvert = 6;     // every pixel of the figure turned over, pen colour unused
constexpr int16_t DrawModeXorPen = 7;
constexpr int16_t DrawModeNotXorPen = 10; // the rubber-band pen: drawing twice erases
constexpr int16_t DrawModeNop = 11;
constexpr int16_t DrawModeCopyPen = 13;   // normal drawing
constexpr int16_t DrawModeWhiteness = 16;

// Draw styles of the pen.
constexpr int16_t DrawStyleSolid = 0;
constexpr int16_t DrawStyleDash = 1;
constexpr int16_t DrawStyleDot = 2;
constexpr int16_t DrawStyleDashDot = 3;
constexpr int16_t DrawStyleDashDotDot = 4;
constexpr int16_t DrawStyleTransparent = 5;
constexpr int16_t DrawStyleInsideSolid = 6;

// Fill styles of boxes, circles and polygons.
constexpr int16_t FillStyleSolid = 0;
constexpr int16_t FillStyleTransparent = 1;
// 2 horizontal lines, 3 vertical lines, 4 upward diagonals, 5 downward diagonals, 6 cross,
// 7 diagonal cross: hatches in the fill colour, the picture showing between them.

// Builds a font that draws without antialiasing or hinting, so texts are exact pixels.
// A pixel size below 1 is taken as 1; weight is 1..1000 (400 normal, 700 bold).
QFont makeExactFont(const QString& family, int pixelSize, int weight = 400, bool italic = false,
                    bool underline = false, bool strikeOut = false);
// The advance of a text in a font (QFontMetrics::horizontalAdvance). The last text measured
// on each thread is remembered: a label is measured where it is laid out and again when its
// mask is made, and measuring shapes the text, which costs about as much as drawing it.
int textAdvance(const QFont& font, const QString& text);

struct FigureRaster;
struct MasqueTexte;
struct FiguresEnAttente;

// A line of text measured and rasterised once in a font, unturned, to be written again and
// again (the labels of a board): its size and its pixels, shared by every copy.
struct TextStamp {
    int width = 0;   // the advance of the text
    int height = 0;  // the height of the font's cell
    std::shared_ptr<const MasqueTexte> glyphs;
    std::shared_ptr<const MasqueTexte> cell;  // the opaque cell less the glyphs, when asked for
    // A text too large to be kept whole (see textMaskWholeLimit) has no masks: its text and
    // font, to make them where the picture shows it each time it is written.
    QString text;
    QFont font;
};

// The stamp of a text in a font. fontNumber names the font in the look-up and must never name
// another one (the handle of a kept font does). Made once for each font and text, and kept
// for each thread, so that texts can be recorded on several threads at once. The reference
// holds until the same thread asks for another stamp.
const TextStamp& textStamp(const QFont& font, int64_t fontNumber, const QString& text, bool withCell);

class Surface {
public:
    explicit Surface(int width = 0, int height = 0);
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Drawing state, read by every operation at the moment it draws.
    int32_t ForeColor = 0x000000;        // pen and text colour
    int32_t BackColor = 0xFFFFFF;        // colour of Cls, of new areas and of opaque text cells
    int32_t FillColor = 0x000000;
    int16_t FillStyle = FillStyleTransparent;
    int16_t DrawMode = DrawModeCopyPen;
    int16_t DrawStyle = DrawStyleSolid;  // styles 1 to 4 draw solid when DrawWidth is above 1
    int16_t DrawWidth = 1;               // pixels; 1 is the one-pixel pen, below 1 counts as 1
    bool FontTransparent = true;         // Print leaves the picture visible behind its glyphs
    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("MS Sans Serif");
    float FontSize = 8.25f;              // points, at the screen's resolution
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;

    // Size in pixels. resize keeps what lies in both sizes and paints new areas in BackColor.
    void resize(int width, int height);
    int ScaleWidth() const { return enregistre_ ? tailleEnregistree_.width() : image_.width(); }
    int ScaleHeight() const { return enregistre_ ? tailleEnregistree_.height() : image_.height(); }

    // Clears the picture to BackColor; the current position returns to (0, 0).
    void Cls();

    // A line from (x1, y1) to (x2, y2). With the one-pixel pen the last point is not drawn, so
    // joined lines touch each of their shared points once; a wider pen has round ends and
    // covers both points. The current position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, int32_t colour);

    // A box with corners (x1, y1) and (x2, y2), both included: border in the pen, inside by
    // FillColor and FillStyle. The current position moves to (x2, y2).
    void Box(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2, int32_t colour);
    // A box filled in one colour, border included, whatever FillStyle and DrawStyle say.
    void BoxFilled(double x1, double y1, double x2, double y2);
    void BoxFilled(double x1, double y1, double x2, double y2, int32_t colour);

    // A circle of the given radius, or an ellipse: aspect is its height divided by its width;
    // below 1 the radius is the horizontal semi-axis, above 1 the vertical one. A negative
    // radius or aspect counts as its absolute value. The outline is drawn in the pen colour,
    // the inside by FillColor and FillStyle. The current position moves to the centre.
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, int32_t colour, double aspect = 1.0);

    // One point in the pen (a round dot when DrawWidth is above 1).
    void PSet(double x, double y);
    void PSet(double x, double y, int32_t colour);
    // The colour of a pixel; -1 outside the picture.
    int32_t Point(double x, double y) const;

    // Writes text at the current position (its top-left corner) in ForeColor and the surface's
    // font; an opaque cell in BackColor when FontTransparent is false. Line breaks (CR LF, LF
    // or CR) start new lines at x = 0. With newLine the current position then moves to x = 0
    // on the next line (CurrentY grows by the text height); without it, to the end of the text.
    void Print(const QString& text, bool newLine = true);
    // Size the text takes in the surface's font: the widest line, and the height of all lines.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    // The font made from FontName, FontSize and the style flags.
    QFont font() const;

    // Figures drawn between beginBands() and endBands() are kept and drawn in horizontal bands
    // on several threads (as many as the process may use, or bandThreads when it is above 0),
    // while more are recorded; endBands() returns once every one is drawn. Each band draws
    // every figure, in the order they came, clipped to its own rows, so the picture is the
    // very one that drawing them one by one gives. Reading the picture, or changing it
    // otherwise, draws what waits first.
    void beginBands();
    void endBands();
    int bandThreads = 0;

    // A picture too large to be held whole in memory is recorded instead: from
    // beginRecording() on, the picture has the size given and the colour BackColor, no pixel
    // exists, and figures are only kept; drawRecordedRows() then draws any run of its rows into
    // an image of their own, as the picture drawn whole would show them (turns upside down
    // included), as often as asked. Whatever needs pixels meanwhile (reading or replacing the
    // picture, resizing it once something is drawn), or a recording that would take more room
    // than the picture itself, spoils it: the figures are dropped and the picture has to be
    // drawn whole. endRecording() leaves an empty picture.
    void beginRecording(int width, int height);
    bool recording() const { return enregistre_; }
    bool recordingSpoiled() const { return enregistre_ && gache_; }
    // Draws the count rows from yFrom into the first rows of rows (Format_RGB32, the
    // picture's width). False when the recording is spoiled or the rows do not fit.
    bool drawRecordedRows(int yFrom, int count, QImage& rows) const;
    void endRecording();

    // The picture's pixels (Format_RGB32; every alpha 0xFF).
    const QImage& image() const
    {
        dessinerEnAttente();
        return image_;
    }
    // The pixels for direct editing; the size and format must stay as they are.
    QImage& mutableImage();
    // Replaces the picture by an image (converted to RGB32), taking its size.
    void setImage(const QImage& image);

    // One pixel in the copy pen, whatever DrawMode, at every crossing of the columns and rows
    // given: the points of a grid.
    void gridPoints(const std::vector<int>& columns, const std::vector<int>& rows, int32_t colour);
    // Turns the picture upside down: the first row becomes the last.
    void turnUpsideDown();

    // Device-context level drawing, as used by the gdi calls (platform/gdi.h).
    // A polygon filled by FillColor/FillStyle (even-odd rule) with its outline in the pen.
    bool polygon(const QPoint* points, int count);
    // One line of text with its text cell's top-left corner at (x, y) before the turn, turned
    // counter-clockwise by angleDegrees about that corner. Honours DrawMode.
    void textOut(double x, double y, const QString& text, const QFont& font, int32_t colour,
                 bool opaque, int32_t background, double angleDegrees = 0.0);
    // The same for a text stamped in advance, unturned: the same pixels as textOut with the
    // stamp's text and font.
    void textOut(double x, double y, const TextStamp& stamp, int32_t colour, bool opaque, int32_t background);

    // State of the gdi calls on this surface (selected font, background mode, text colour);
    // read and written by platform/gdi.h only.
    struct DeviceContext {
        int32_t font = 0;               // handle of the selected font, 0 for the surface's font
        int bkMode = 0;                 // 1 transparent, 2 opaque, 0 as FontTransparent says
        bool fontTransparentAtBkMode = true;
        bool textColorSet = false;
        int32_t textColor = 0;
        int32_t foreColorAtTextColor = 0;
    } dc;

    // Called once when the picture changes after acknowledgeChanges(); a picture box uses it to
    // schedule its repaint.
    void setChangedHook(std::function<void()> hook) { changedHook_ = std::move(hook); }
    void acknowledgeChanges() { changePending_ = false; }
    // The smallest rectangle holding every pixel changed since the last call, which empties it:
    // a ghost that follows the pointer changes a few pixels, and only those need showing.
    QRect takeChangedRect()
    {
        dessinerEnAttente();
        const QRect r = changedRect_ & image_.rect();
        changedRect_ = QRect();
        return r;
    }

private:
    friend class SurfaceRaster;
    void changed();
    void changed(const QRect& zone);
    // Draws a figure now, or keeps it for the bands (with the points of a polygon and the
    // masks of a text, which it then keeps alive).
    void dessiner(const FigureRaster& figure, const QPoint* points = nullptr,
                  std::shared_ptr<const MasqueTexte> texte = nullptr, std::shared_ptr<const MasqueTexte> fond = nullptr);
    // Keeps or draws a text's figure with its reference pixel at (x, y).
    void ecrire(int64_t x, int64_t y, std::shared_ptr<const MasqueTexte> texte, std::shared_ptr<const MasqueTexte> fond,
                int32_t colour, int32_t background);
    // Draws the figures kept for the bands, if any.
    void dessinerEnAttente() const
    {
        if (enregistre_)
            const_cast<Surface*>(this)->gacher();
        else if (enAttente_)
            const_cast<Surface*>(this)->dessinerBandes();
    }
    // Draws every figure kept, the bands' threads and this one together, and empties the list.
    void dessinerBandes();
    // Sets the bands up over the picture as it stands and sets the pool's threads on them.
    void lancerBandes();
    // Drops a recording that cannot be drawn in bands.
    void gacher();
    std::unique_ptr<FiguresEnAttente> enAttente_;
    // A recorded picture: its size and colour before the first figure, and whether it is spoiled.
    bool enregistre_ = false;
    bool gache_ = false;
    QSize tailleEnregistree_;
    int32_t fondEnregistre_ = 0;

    QImage image_;
    std::function<void()> changedHook_;
    bool changePending_ = false;
    QRect changedRect_;
    // Font cache, rebuilt when one of the font fields changes.
    mutable QFont font_;
    mutable QString fontKeyName_;
    mutable float fontKeySize_ = -1;
    mutable int fontKeyFlags_ = -1;
};

// A text whose whole mask would cover more pixels than this (a huge font at a high zoom) is
// rasterised only where the picture shows it, and not kept. Tests lower it to compare.
int64_t& textMaskWholeLimit();

// A picture box: a widget that shows its surface and redraws itself from the surface's image.
// The surface follows the widget's size. Mouse presses, moves and releases are reported with
// the button (left 1, right 2, middle 4; on a move, the buttons held), the shift state
// (Shift 1, Ctrl 2, Alt 4) and the position in pixels. The second press of a double click is
// reported as a double click, not as a press (see MouseControl).
class PictureBox : public MouseControl<QWidget> {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    explicit PictureBox(const QString& name, QWidget* parent = nullptr);
    ~PictureBox() override;

    // The surface, sized to the widget (also when the widget is hidden).
    Surface& surface();
    // Repaints the widget from the surface now.
    void Refresh();

signals:
    void mousePressed(int button, int shift, int x, int y);
    void mouseMoved(int button, int shift, int x, int y);
    void mouseReleased(int button, int shift, int x, int y);
    void mouseDoubleClicked(int button, int shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDblClickEvent(QMouseEvent* event) override;

private:
    void syncSize();
    // Asks for the repaint of what the surface changed.
    void showChanges();
    Surface surface_;
};

// Button mask and shift state of a Qt mouse event, in the classic encoding.
int mouseButtonMask(Qt::MouseButtons buttons);
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace platform
