/*
 * Printer drives one output device at a time: a QPrinter for a system or test queue, or a
 * QPdfWriter that writes into a memory buffer for the PDF entry. Drawing calls such as Print,
 * Line, Box, PaintPicture and NewPage open the document on first use through painter() and
 * StartDoc. They convert positions from ScaleMode units into device pixels and move CurrentX and
 * CurrentY. StartDoc asks the queue whether it takes jobs before anything is drawn, and EndDoc
 * either writes the PDF bytes to a file or checks that the queue's job number rose, recording a
 * PrintFailure when it did not. A process-wide list of test printers takes the place of the
 * machine's queues.
 */
#include "platform/printer.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/print_queues.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <system_error>
#include <unistd.h>

namespace platform {

// The PDF entry's name is matched by equality in isPdf and makePrinter, and printerNames always
// adds it after the system names.
QString Printer::pdfPrinterName()
{
    return QStringLiteral("PDF (*.pdf)");
}

namespace {

// Shared by all Printer objects and replaced whole by setTestQueues; folder is where each test
// printer's PDF file is written.
struct TestPrinters {
    QList<TestPrinter> printers;
    QString defaultName;
    QString folder;
};

TestPrinters& testPrinters()
{
    static TestPrinters t;
    return t;
}

// Returns the first printer of that name, as a pointer into the shared list, so it is valid only
// until setTestQueues replaces that list.
const TestPrinter* testPrinter(const QString& name)
{
    for (const TestPrinter& t : testPrinters().printers)
        if (t.name == name)
            return &t;
    return nullptr;
}

// A test printer that gives the print system's answers itself.
const TestPrinter* answeringTestPrinter(const QString& name)
{
    const TestPrinter* t = testPrinter(name);
    return t && !t->asksStatusCommand ? t : nullptr;
}

// Tests see only the printers they stand in: never a queue of the machine they run on.
bool usingTestPrinters() { return testMode() || !testPrinters().printers.isEmpty(); }

// Outside test use these are Qt's names for the machine's queues; with test printers they are the
// test names, in their order.
QStringList systemPrinterNames()
{
    if (!usingTestPrinters())
        return QPrinterInfo::availablePrinterNames();
    QStringList names;
    for (const TestPrinter& t : testPrinters().printers)
        names << t.name;
    return names;
}

// The print system's queue of a printer: Qt names a queue's instances "queue/instance".
QString queueOf(const QString& printer) { return printer.section(QLatin1Char('/'), 0, 0); }

// Used only for the first PDF writer: newPdfWriter copies the layout of the writer it replaces, so
// a page size set by the caller survives a new document.
QPageLayout pdfLayout()
{
    // A quarter of an inch all round, as on most printers.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                       QPageLayout::Inch);
}

} // namespace

// The PDF entry comes last, so the list is never empty even on a machine without printers.
QStringList Printer::printerNames()
{
    QStringList names = systemPrinterNames();
    names.append(pdfPrinterName());
    return names;
}

// An empty default, or one that is not among the current names, gives the PDF entry, so the
// constructor always has a printer to make.
QString Printer::defaultPrinterName()
{
    const QString def = usingTestPrinters() ? testPrinters().defaultName : QPrinterInfo::defaultPrinterName();
    return !def.isEmpty() && systemPrinterNames().contains(def) ? def : pdfPrinterName();
}

// Builds one TestPrinter for each name with the flags set true and an empty last field, then
// installs them through setTestQueues.
void Printer::setTestPrinters(const QStringList& names, const QString& defaultName, const QString& folder)
{
    QList<TestPrinter> printers;
    for (const QString& n : names)
        printers.append(TestPrinter {n, true, true, {}});
    setTestQueues(printers, defaultName, folder);
}

void Printer::setTestQueues(const QList<TestPrinter>& printers, const QString& defaultName, const QString& folder)
{
    testPrinters() = {printers, defaultName, folder};
}

// A blank or whitespace-only name is false. A family the database lacks still counts when
// fontconfig resolves it to a face other than the one an invented name resolves to.
bool Printer::fontExists(const QString& family)
{
    if (family.trimmed().isEmpty())
        return false;
    if (QFontDatabase::hasFamily(family))
        return true;
    // fontconfig answers every name with some face; a name it knows maps to another face than
    // the one a meaningless name falls back to.
    const QString fallback = QFontInfo(QFont(QStringLiteral("\x01no such face\x01"))).family();
    const QString matched = QFontInfo(QFont(family)).family();
    return matched.compare(fallback, Qt::CaseInsensitive) != 0;
}

// The PDF path defaults to "<application name>.pdf" in the documents folder, or in the home folder
// when there is none; "print.pdf" when the application has no name.
Printer::Printer()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString app = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("print")
                                                                      : QCoreApplication::applicationName();
    pdfPath_ = QDir(docs.isEmpty() ? QDir::homePath() : docs).filePath(app + QStringLiteral(".pdf"));
    makePrinter(defaultPrinterName());
}

Printer::~Printer()
{
    EndDoc();
}

// The old writer is destroyed before its buffer is replaced, because it writes into that buffer.
// Every writer gets 600 dpi and the layout of the writer before it.
void Printer::newPdfWriter()
{
    const QPageLayout layout = pdf_ ? pdf_->pageLayout() : pdfLayout();
    pdf_.reset();
    pdfBytes_ = std::make_unique<QBuffer>();
    pdfBytes_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(pdfBytes_.get());
    pdf_->setResolution(600);
    pdf_->setPageLayout(layout);
}

// A test printer prints to "<name>.pdf" in the test folder at 300 dpi on Letter paper with that
// printer's margins. Any other name is looked up among the system queues.
void Printer::makePrinter(const QString& name)
{
    printer_.reset();
    pdf_.reset();
    pdfBytes_.reset();
    if (name == pdfPrinterName()) {
        newPdfWriter();
    } else if (const TestPrinter* t = testPrinter(name)) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(300);
        printer_->setOutputFileName(QDir(testPrinters().folder).filePath(name + QStringLiteral(".pdf")));
        printer_->setPageSize(QPageSize(QPageSize::Letter));
        printer_->setPageMargins(t->margins, QPageLayout::Inch);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    }
    name_ = name;
}

// makePrinter always leaves exactly one of printer_ and pdf_ set, so this always has a device to
// return.
QPagedPaintDevice& Printer::device() const
{
    if (printer_)
        return *printer_;
    return *pdf_;
}

// An unknown name returns false and keeps the current printer. Otherwise any open document is
// ended first, then the device is rebuilt.
bool Printer::setCurrentPrinter(const QString& name)
{
    if (!printerNames().contains(name))
        return false;
    EndDoc();
    makePrinter(name);
    return true;
}

bool Printer::isPdf() const
{
    return name_ == pdfPrinterName();
}

void Printer::setOutputFileName(const QString& path)
{
    pdfPath_ = path;
}

QString Printer::outputFileName() const
{
    return pdfPath_;
}

void Printer::setDocName(const QString& name)
{
    docName_ = name;
}

void Printer::setPageSize(const QPageSize& size)
{
    device().setPageSize(size);
}

void Printer::setOrientation(QPageLayout::Orientation orientation)
{
    device().setPageOrientation(orientation);
}

QPageSize Printer::pageSize() const
{
    return device().pageLayout().pageSize();
}

QPageLayout::Orientation Printer::orientation() const
{
    return device().pageLayout().orientation();
}

// Kept at least 1, so the divisions in the scale conversions below never divide by zero.
int Printer::resolution() const
{
    return std::max(1, printer_ ? printer_->resolution() : pdf_->resolution());
}

// Everything is derived from the device-pixel rectangles, which are what pages are drawn in,
// so that sizes in every scale agree exactly.
double Printer::paperWidthInches() const
{
    return device().pageLayout().fullRectPixels(resolution()).width() / double(resolution());
}

double Printer::paperHeightInches() const
{
    return device().pageLayout().fullRectPixels(resolution()).height() / double(resolution());
}

QRectF Printer::printableAreaInches() const
{
    const QRect r = printableAreaPixels();
    const double dpi = resolution();
    return QRectF(r.x() / dpi, r.y() / dpi, r.width() / dpi, r.height() / dpi);
}

QRect Printer::printableAreaPixels() const
{
    return device().pageLayout().paintRectPixels(resolution());
}

// Twips at 1440 per inch: for example, 2550 pixels at 300 dpi make 8.5 inches, which is 12240
// twips.
int32_t Printer::Width() const
{
    return int32_t(std::lround(paperWidthInches() * 1440.0));
}

int32_t Printer::Height() const
{
    return int32_t(std::lround(paperHeightInches() * 1440.0));
}

double Printer::TwipsPerPixelX() const
{
    return 1440.0 / resolution();
}

double Printer::TwipsPerPixelY() const
{
    return 1440.0 / resolution();
}

// Any mode not listed, twips included, counts 1440 units per inch. For example, 72 points at 600
// dpi pass through toPixels as 72 * 600 / 72 = 600 pixels.
double Printer::unitsPerInch() const
{
    switch (ScaleMode) {
    case ScalePoints: return 72.0;
    case ScalePixels: return resolution();
    case ScaleInches: return 1.0;
    case ScaleMillimeters: return 25.4;
    case ScaleCentimeters: return 2.54;
    default: return 1440.0;
    }
}

double Printer::toPixels(double v) const
{
    return v * resolution() / unitsPerInch();
}

double Printer::fromPixels(double pixels) const
{
    return pixels * unitsPerInch() / resolution();
}

// The scale spans the printable area inside the margins, not the whole sheet.
double Printer::ScaleWidth() const
{
    return fromPixels(printableAreaPixels().width());
}

double Printer::ScaleHeight() const
{
    return fromPixels(printableAreaPixels().height());
}

// The file path is recorded only for PDF output. Always returns false, so a caller can return the
// call directly.
bool Printer::fail(PrintFailure::Kind kind, const QString& detail)
{
    failure_ = {kind, name_, isPdf() ? docPath_ : QString(), detail};
    return false;
}

// A second call while a document is open restarts nothing and returns the first outcome. A failed
// start keeps painter_, so later drawing calls do not retry but get no painter.
bool Printer::StartDoc()
{
    if (painter_)
        return !failed_;
    painter_ = std::make_unique<QPainter>();
    page_ = 1;
    failure_ = {};
    lastJob_ = -1;
    docPath_ = pdfPath_;
    failed_ = !beginDocument();
    return !failed_;
}

// docPath_ is fixed at StartDoc, so setOutputFileName during a document does not move the file
// already being written.
bool Printer::beginDocument()
{
    if (isPdf()) {
        // A destination that cannot take the file is told before anything is drawn. The
        // documents folder may not exist yet on a fresh account.
        const QString folder = QFileInfo(docPath_).absolutePath();
        makeFolder(folder);
        // "/." makes a file standing where the folder should be fail as "Not a directory".
        if (::access(QFile::encodeName(folder + QStringLiteral("/.")).constData(), W_OK) != 0)
            return fail(PrintFailure::FileNotWritten, QString::fromLocal8Bit(std::generic_category().message(errno)));
        newPdfWriter();
        pdf_->setTitle(docName_);
        pdf_->setCreator(QCoreApplication::applicationName());
    } else {
        const TestPrinter* t = answeringTestPrinter(name_);
        // An answering test printer supplies its own state, so no command is run. lastJob_ -1
        // tells EndDoc to skip the job check, and 0 is the start point for a test printer.
        const QueueState queue = t ? QueueState {true, t->acceptsJobs, t->message} : askQueueState(queueOf(name_));
        if (queue.known && !queue.accepting)
            return fail(PrintFailure::Refused, queue.message);
        // A print system that did not answer is not asked again in this run: each question
        // would hold the window as long again.
        lastJob_ = t ? 0 : queue.timedOut ? -1 : askLastJob(queueOf(name_));
        printer_->setDocName(docName_);
    }
    // A device the painter cannot open is reported as NotPrinted, with no further detail.
    if (!painter_->begin(&device()))
        return fail(PrintFailure::NotPrinted, QString());
    painter_->setRenderHint(QPainter::Antialiasing, false);
    return true;
}

// Every drawing call goes through here, so the first one starts the document. It returns null
// while a start has failed, until EndDoc or KillDoc clears that state.
QPainter* Printer::painter()
{
    StartDoc();
    return failed_ ? nullptr : painter_.get();
}

// The size is at least 1 point, so a zero or negative FontSize still makes a usable font.
QFont Printer::font() const
{
    QFont f(FontName);
    f.setPointSizeF(std::max(1.0, double(FontSize)));
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    f.setUnderline(FontUnderline);
    f.setStrikeOut(FontStrikethru);
    f.setKerning(false);
    return f;
}

// The result is the widest of the lines printedLines splits the text into, measured for the device
// rather than the screen and given in ScaleMode units.
double Printer::TextWidth(const QString& text) const
{
    const QFontMetricsF fm(font(), &device());
    double w = 0;
    for (const QString& line : printedLines(text))
        w = std::max(w, fm.horizontalAdvance(line));
    return fromPixels(w);
}

double Printer::TextHeight(const QString& text) const
{
    const QFontMetricsF fm(font(), &device());
    return fromPixels(printedLines(text).size() * fm.height());
}

// Measuring happens even without a painter, so CurrentX and CurrentY still advance after a failed
// start. Every line but the last starts a new line; the last does so only when newLine is set,
// otherwise CurrentX moves past its width.
void Printer::Print(const QString& text, bool newLine)
{
    QPainter* p = painter();
    const QFont f = font();
    const QFontMetricsF fm(f, &device());
    if (p)
        p->setFont(f);
    const QStringList lines = printedLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const double x = toPixels(CurrentX), y = toPixels(CurrentY);
        const double w = fm.horizontalAdvance(lines[i]);
        if (p) {
            // With FontTransparent off, the line's cell (advance width by font height) is filled
            // in BackColor before the text is drawn.
            if (!FontTransparent)
                p->fillRect(QRectF(x, y, w, fm.height()), colorFromRgbValue(BackColor));
            p->setPen(colorFromRgbValue(ForeColor));
            p->drawText(QPointF(x, y + fm.ascent()), lines[i]);
        }
        if (i + 1 < lines.size() || newLine) {
            CurrentX = 0;
            CurrentY += fromPixels(fm.height());
        } else {
            CurrentX += fromPixels(w);
        }
    }
}

// Dash styles apply only at widths up to 1; wider pens draw solid with round caps. A transparent
// DrawStyle draws no outline at all.
QPainter* Printer::setupPen(int32_t colour)
{
    QPainter* p = painter();
    if (!p)
        return nullptr;
    if (DrawStyle == DrawStyleTransparent) {
        p->setPen(Qt::NoPen);
        return p;
    }
    QPen pen(colorFromRgbValue(colour));
    pen.setWidthF(std::max<int>(1, DrawWidth));
    pen.setCapStyle(DrawWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (DrawWidth <= 1) {
        switch (DrawStyle) {
        case DrawStyleDash: pen.setStyle(Qt::DashLine); break;
        case DrawStyleDot: pen.setStyle(Qt::DotLine); break;
        case DrawStyleDashDot: pen.setStyle(Qt::DashDotLine); break;
        case DrawStyleDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
    }
    p->setPen(pen);
    return p;
}

void Printer::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, ForeColor);
}

void Printer::Line(double x1, double y1, double x2, double y2, int32_t colour)
{
    // CurrentX and CurrentY move to the end point even when nothing could be drawn.
    if (QPainter* p = setupPen(colour))
        p->drawLine(QPointF(toPixels(x1), toPixels(y1)), QPointF(toPixels(x2), toPixels(y2)));
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::Box(double x1, double y1, double x2, double y2)
{
    Box(x1, y1, x2, y2, ForeColor);
}

void Printer::Box(double x1, double y1, double x2, double y2, int32_t colour)
{
    if (QPainter* p = setupPen(colour)) {
        if (FillStyle == FillStyleTransparent)
            p->setBrush(Qt::NoBrush);
        else
            p->setBrush(colorFromRgbValue(FillColor));
        p->drawRect(QRectF(QPointF(toPixels(x1), toPixels(y1)), QPointF(toPixels(x2), toPixels(y2))).normalized());
        // The brush is cleared afterwards, so shapes drawn later are not filled with FillColor.
        p->setBrush(Qt::NoBrush);
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::BoxFilled(double x1, double y1, double x2, double y2)
{
    BoxFilled(x1, y1, x2, y2, ForeColor);
}

void Printer::BoxFilled(double x1, double y1, double x2, double y2, int32_t colour)
{
    // Corners included: the box covers one more printer pixel each way.
    const QRectF r = QRectF(QPointF(toPixels(x1), toPixels(y1)), QPointF(toPixels(x2), toPixels(y2))).normalized();
    if (QPainter* p = painter())
        p->fillRect(r.adjusted(0, 0, 1, 1), colorFromRgbValue(colour));
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::PaintPicture(const Surface& picture, double x, double y, double w, double h)
{
    PaintPicture(picture.image(), x, y, w, h);
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double w, double h)
{
    QPainter* p = painter();
    if (!p || picture.isNull())
        return;
    // A picture's own size is its size on the screen.
    const double pw = w >= 0 ? toPixels(w) : picture.width() * twipsPerPixelX() / 1440.0 * resolution();
    const double ph = h >= 0 ? toPixels(h) : picture.height() * twipsPerPixelY() / 1440.0 * resolution();
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Pictures go onto the page as they are: artwork edges must not blur.
    p->setRenderHint(QPainter::LosslessImageRendering, true);
    p->drawImage(QRectF(toPixels(x), toPixels(y), pw, ph), picture);
}

void Printer::NewPage()
{
    // The page count rises even when no document could be started.
    if (painter())
        device().newPage();
    ++page_;
}

// failed_ is cleared, so the next StartDoc tries afresh and does not repeat the old outcome.
void Printer::endPainter()
{
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    page_ = 0;
    failed_ = false;
}

// With no document open this returns true. A failed start returns false, its failure already
// recorded. For PDF output the bytes are copied out before newPdfWriter replaces their buffer.
bool Printer::EndDoc()
{
    if (!painter_)
        return true;
    const bool started = !failed_;
    const bool ended = started && painter_->end();
    endPainter();
    if (!started)
        return false;
    if (!ended)
        return fail(PrintFailure::NotPrinted, QString());
    if (isPdf()) {
        const QByteArray bytes = pdfBytes_->data();
        // The writer lets its memory go; the bytes stay until written.
        newPdfWriter();
        QString why;
        return writeBinaryFile(docPath_, bytes, &why) || fail(PrintFailure::FileNotWritten, why);
    }
    // Qt does not pass on a refusal of the print system: the job must be there.
    if (const TestPrinter* t = answeringTestPrinter(name_))
        return t->makesJob || fail(PrintFailure::NotPrinted, t->message);
    // When the queue could not be asked at the start, printing is taken as done. A job number
    // above the start one counts as success: 41 before and 42 after passes, while 41 again gives
    // NotPrinted with the queue's message.
    if (lastJob_ < 0)
        return true;
    const long long after = askLastJob(queueOf(name_));
    if (after < 0 || after > lastJob_)
        return true;
    return fail(PrintFailure::NotPrinted, askQueueState(queueOf(name_)).message);
}

// Nothing is written: QPrinter output is aborted, and for PDF the drawn bytes are dropped with
// their buffer when a new writer is made.
void Printer::KillDoc()
{
    if (!painter_)
        return;
    if (printer_)
        printer_->abort();
    endPainter();
    if (isPdf())
        newPdfWriter();
}

} // namespace platform
