#pragma once
// The printer: the installed printers plus a PDF printer that writes to a file, the current
// printer, its paper and printable area, a scale (twips, points, pixels, inches, millimetres,
// centimetres), text with a font at the current position, lines and boxes, copying a picture
// onto the page, new page and end of document.
//
// Coordinates are in the current scale, with the origin at the top-left corner of the printable
// area. The document starts with StartDoc (or the first output) and is sent (or written) by
// EndDoc. The PDF entry's file is written as every other file: beside its destination, put in
// place only when whole, so a failed write leaves the old file as it was.
#include "platform/surface.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace platform {

// Scale modes.
constexpr int16_t ScaleTwips = 1;
constexpr int16_t ScalePoints = 2;
constexpr int16_t ScalePixels = 3;
constexpr int16_t ScaleInches = 5;
constexpr int16_t ScaleMillimeters = 6;
constexpr int16_t ScaleCentimeters = 7;

// Why the last document failed.
struct PrintFailure {
    enum Kind {
        None,
        FileNotWritten, // the PDF entry's file: detail is the system's reason
        Refused,        // the queue does not accept jobs: detail is what the print system says
        NotPrinted,     // the printer did not start, or no job was made: detail as above, if any
    };
    Kind kind = None;
    QString printer;
    QString file; // the PDF entry's file
    QString detail;
};

// A printer standing in for a system queue in tests, with the print system's answers.
struct TestPrinter {
    QString name;
    bool acceptsJobs = true; // the queue takes jobs
    bool makesJob = true;    // a document sent becomes a job
    QString message = {};    // what the print system says about the queue
    // Its state and jobs are asked of the status command (a stand-in in tests) instead.
    bool asksStatusCommand = false;
    // The printer's margins on its Letter paper, in inches.
    QMarginsF margins = QMarginsF(0.2, 0.2, 0.2, 0.2);
};

class Printer {
public:
    // Name of the printer that writes a PDF file. It holds a space, which no system queue
    // name can, so that it never hides one.
    static QString pdfPrinterName();
    // The system's printers, then the PDF printer (always last, always present).
    static QStringList printerNames();
    // The system's default printer, or the PDF printer when there is none.
    static QString defaultPrinterName();
    // Tests: stands a list of system printers (and their default, empty for none) in for the
    // system's; each writes a PDF file named after it in folder. An empty list ends it. In test
    // mode the system's printers are never listed: without this list there are none.
    static void setTestPrinters(const QStringList& names, const QString& defaultName, const QString& folder);
    // The same with the print system's answers for each.
    static void setTestQueues(const QList<TestPrinter>& printers, const QString& defaultName, const QString& folder);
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
    // The name the next document carries: the job's title in the print system, the PDF's title.
    void setDocName(const QString& name);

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

    // Starts a document (nothing happens when one is under way). The print system is asked
    // first whether the queue accepts jobs, and the PDF entry whether its folder can take the
    // file. False when the document cannot start: failure() says why, and every output until
    // EndDoc or KillDoc does nothing.
    bool StartDoc();
    // Ends the page and starts the next one.
    void NewPage();
    // Ends the document: it goes to the printer, or its file is written. Nothing happens when
    // nothing was printed. False when the document could not start, could not be written, or
    // the print system made no job of it: failure() says why.
    bool EndDoc();
    // Abandons the document under way; the PDF entry's file stays as it was.
    void KillDoc();
    // Number of the page under way (1 for the first), 0 outside a document.
    int Page() const { return page_; }
    // Why the last document failed (kind None after a good one).
    const PrintFailure& failure() const { return failure_; }

private:
    // The painter of the document under way, started if need be; null when it failed.
    QPainter* painter();
    QPagedPaintDevice& device() const;
    // The painter with the pen set; null when the document failed.
    QPainter* setupPen(int32_t colour);
    double unitsPerInch() const;
    void makePrinter(const QString& name);
    void newPdfWriter();
    bool beginDocument();
    // Records why the document failed; always false.
    bool fail(PrintFailure::Kind kind, const QString& detail);
    // The painter ended if need be and dropped: no document is under way.
    void endPainter();

    std::unique_ptr<QPrinter> printer_; // a system queue or a test printer
    std::unique_ptr<QBuffer> pdfBytes_; // the PDF entry's document, written out by EndDoc
    std::unique_ptr<QPdfWriter> pdf_;   // the PDF entry
    std::unique_ptr<QPainter> painter_;
    QString name_;
    QString pdfPath_;
    QString docPath_; // the file of the document under way
    QString docName_;
    long long lastJob_ = -1; // the queue's last job before the document, -1 when unknown
    int page_ = 0;
    bool failed_ = false;
    PrintFailure failure_;
};

} // namespace platform
