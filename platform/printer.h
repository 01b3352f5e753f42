#pragma once
// The printer: the installed printers plus a PDF printer that writes to a file, the current
// printer, its paper and printable area, a scale (twips, points, pixels, inches, millimetres,
// centimetres), text with a font at the current position, lines and boxes, copying a picture
// onto the page, new page and end of document.
//
// Coordinates are in the current scale, with the origin at the top-left corner of the printable
// area. The document starts with the first output and is sent (or written) by EndDoc.
#include "platform/surface.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QPainter;
class QPrinter;

namespace platform {

// Scale modes.
constexpr int16_t ScaleTwips = 1;
constexpr int16_t ScalePoints = 2;
constexpr int16_t ScalePixels = 3;
constexpr int16_t ScaleInches = 5;
constexpr int16_t ScaleMillimeters = 6;
constexpr int16_t ScaleCentimeters = 7;

class Printer {
public:
    // Name of the printer that writes a PDF file.
    static QString pdfPrinterName();
    // The system's printers, then the PDF printer (always last, always present).
    static QStringList printerNames();
    // The system's default printer, or the PDF printer when there is none.
    static QString defaultPrinterName();
    // Tests: stands a list of system printers (and their default, empty for none) in for the
    // system's; each writes a PDF file named after it in folder. An empty list ends it.
    static void setTestPrinters(const QStringList& names, const QString& defaultName, const QString& folder);
    // True when a font family is known to the font database, directly or through a
    // metric-compatible substitute ("Arial" on a system that has Liberation Sans).
    static bool fontExists(const QString& family);

    // Starts on the system's default printer, or the PDF printer when there is none.
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Makes a printer of the list current; false (and no change) for an unknown name. A
    // document under way is ended first.
    bool setCurrentPrinter(const QString& name);
    QString currentPrinter() const { return name_; }
    bool isPdf() const;
    // The file the PDF printer writes.
    void setOutputFileName(const QString& path);
    QString outputFileName() const;

    // Paper. Changing it while a document is under way takes effect on the next page.
    void setPageSize(const QPageSize& size);
    void setOrientation(QPageLayout::Orientation orientation);
    QPageSize pageSize() const;
    QPageLayout::Orientation orientation() const;

    // Printer pixels per inch.
    int resolution() const;
    // Paper size and printable area, in inches (the area relative to the paper's corner).
    double paperWidthInches() const;
    double paperHeightInches() const;
    QRectF printableAreaInches() const;
    // The printable area in printer pixels, relative to the paper's corner.
    QRect printableAreaPixels() const;
    // Paper size in twips.
    int32_t Width() const;
    int32_t Height() const;
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;

    // Scale: the unit of every coordinate and size below. The origin is always the printable
    // area's top-left corner (ScaleLeft and ScaleTop are 0).
    int16_t ScaleMode = ScaleTwips;
    double ScaleLeft() const { return 0.0; }
    double ScaleTop() const { return 0.0; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Conversions between the scale and printer pixels.
    double toPixels(double v) const;
    double fromPixels(double pixels) const;

    // Drawing state.
    int32_t ForeColor = 0x000000;
    int32_t FillColor = 0x000000;
    int16_t FillStyle = FillStyleTransparent;  // solid and transparent; hatches print solid
    int16_t DrawWidth = 1;                     // printer pixels
    int16_t DrawStyle = DrawStyleSolid;
    int16_t DrawMode = DrawModeCopyPen;        // pages are drawn in copy mode whatever it says
    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("Arial");
    float FontSize = 10.0f;                    // points
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    bool FontTransparent = true;
    int32_t BackColor = 0xFFFFFF;              // cell colour of opaque text

    // Text at the current position (its top-left corner); line breaks start new lines at x = 0.
    // With newLine the position then moves to x = 0 on the next line, else to the text's end.
    void Print(const QString& text, bool newLine = true);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    QFont font() const;

    // Lines and boxes, as on a picture surface (box corners included).
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, int32_t colour);
    void Box(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2, int32_t colour);
    void BoxFilled(double x1, double y1, double x2, double y2);
    void BoxFilled(double x1, double y1, double x2, double y2, int32_t colour);

    // Copies a picture onto the page at (x, y) with size (w, h); a size below 0 takes the
    // picture's size as shown on the screen. One picture pixel per printer pixel when the
    // size in pixels equals the picture's.
    void PaintPicture(const Surface& picture, double x, double y, double w = -1, double h = -1);
    void PaintPicture(const QImage& picture, double x, double y, double w = -1, double h = -1);

    // Ends the page and starts the next one.
    void NewPage();
    // Ends the document: it goes to the printer, or its file is written. Nothing happens when
    // nothing was printed. False when the document could not be written.
    bool EndDoc();
    // Abandons the document under way.
    void KillDoc();
    // Number of the page under way (1 for the first), 0 outside a document.
    int Page() const { return page_; }

private:
    QPainter& painter();
    void setupPen(int32_t colour);
    double unitsPerInch() const;
    void makePrinter(const QString& name);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString name_;
    QString pdfPath_;
    int page_ = 0;
    bool failed_ = false;
};

} // namespace platform
