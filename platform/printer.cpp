#include "platform/printer.h"

#include "platform/app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace platform {

QString Printer::pdfPrinterName()
{
    return QStringLiteral("PDF");
}

namespace {

struct TestPrinters {
    QStringList names;
    QString defaultName;
    QString folder;
};

TestPrinters& testPrinters()
{
    static TestPrinters t;
    return t;
}

QStringList systemPrinterNames()
{
    return testPrinters().names.isEmpty() ? QPrinterInfo::availablePrinterNames() : testPrinters().names;
}

} // namespace

QStringList Printer::printerNames()
{
    QStringList names = systemPrinterNames();
    names.removeAll(pdfPrinterName());
    names.append(pdfPrinterName());
    return names;
}

QString Printer::defaultPrinterName()
{
    const QString def = testPrinters().names.isEmpty() ? QPrinterInfo::defaultPrinterName() : testPrinters().defaultName;
    return !def.isEmpty() && def != pdfPrinterName() && systemPrinterNames().contains(def) ? def : pdfPrinterName();
}

void Printer::setTestPrinters(const QStringList& names, const QString& defaultName, const QString& folder)
{
    testPrinters() = {names, defaultName, folder};
}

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

void Printer::makePrinter(const QString& name)
{
    if (name == pdfPrinterName()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(600);
        printer_->setOutputFileName(pdfPath_);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        // A quarter of an inch all round, as on most printers.
        printer_->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    } else if (testPrinters().names.contains(name)) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(300);
        printer_->setOutputFileName(QDir(testPrinters().folder).filePath(name + QStringLiteral(".pdf")));
        printer_->setPageSize(QPageSize(QPageSize::Letter));
        printer_->setPageMargins(QMarginsF(0.2, 0.2, 0.2, 0.2), QPageLayout::Inch);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    }
    name_ = name;
}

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
    if (isPdf() && !painter_)
        printer_->setOutputFileName(path);
}

QString Printer::outputFileName() const
{
    return pdfPath_;
}

void Printer::setPageSize(const QPageSize& size)
{
    printer_->setPageSize(size);
}

void Printer::setOrientation(QPageLayout::Orientation orientation)
{
    printer_->setPageOrientation(orientation);
}

QPageSize Printer::pageSize() const
{
    return printer_->pageLayout().pageSize();
}

QPageLayout::Orientation Printer::orientation() const
{
    return printer_->pageLayout().orientation();
}

int Printer::resolution() const
{
    return std::max(1, printer_->resolution());
}

// Everything is derived from the device-pixel rectangles, which are what pages are drawn in,
// so that sizes in every scale agree exactly.
double Printer::paperWidthInches() const
{
    return printer_->paperRect(QPrinter::DevicePixel).width() / resolution();
}

double Printer::paperHeightInches() const
{
    return printer_->paperRect(QPrinter::DevicePixel).height() / resolution();
}

QRectF Printer::printableAreaInches() const
{
    const QRectF r = printer_->pageRect(QPrinter::DevicePixel);
    const double dpi = resolution();
    return QRectF(r.x() / dpi, r.y() / dpi, r.width() / dpi, r.height() / dpi);
}

QRect Printer::printableAreaPixels() const
{
    return printer_->pageRect(QPrinter::DevicePixel).toRect();
}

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

double Printer::ScaleWidth() const
{
    return fromPixels(printableAreaPixels().width());
}

double Printer::ScaleHeight() const
{
    return fromPixels(printableAreaPixels().height());
}

QPainter& Printer::painter()
{
    if (!painter_) {
        if (isPdf()) {
            // The documents folder may not exist yet on a fresh account.
            QDir().mkpath(QFileInfo(pdfPath_).absolutePath());
            printer_->setOutputFileName(pdfPath_);
        }
        painter_ = std::make_unique<QPainter>();
        failed_ = !painter_->begin(printer_.get());
        painter_->setRenderHint(QPainter::Antialiasing, false);
        page_ = 1;
    }
    return *painter_;
}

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

double Printer::TextWidth(const QString& text) const
{
    const QFontMetricsF fm(font(), printer_.get());
    double w = 0;
    for (const QString& line : printedLines(text))
        w = std::max(w, fm.horizontalAdvance(line));
    return fromPixels(w);
}

double Printer::TextHeight(const QString& text) const
{
    const QFontMetricsF fm(font(), printer_.get());
    return fromPixels(printedLines(text).size() * fm.height());
}

void Printer::Print(const QString& text, bool newLine)
{
    QPainter& p = painter();
    const QFont f = font();
    const QFontMetricsF fm(f, printer_.get());
    p.setFont(f);
    const QStringList lines = printedLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const double x = toPixels(CurrentX), y = toPixels(CurrentY);
        const double w = fm.horizontalAdvance(lines[i]);
        if (!FontTransparent)
            p.fillRect(QRectF(x, y, w, fm.height()), colorFromRgbValue(BackColor));
        p.setPen(colorFromRgbValue(ForeColor));
        p.drawText(QPointF(x, y + fm.ascent()), lines[i]);
        if (i + 1 < lines.size() || newLine) {
            CurrentX = 0;
            CurrentY += fromPixels(fm.height());
        } else {
            CurrentX += fromPixels(w);
        }
    }
}

void Printer::setupPen(int32_t colour)
{
    QPainter& p = painter();
    if (DrawStyle == DrawStyleTransparent) {
        p.setPen(Qt::NoPen);
        return;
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
    p.setPen(pen);
}

void Printer::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, ForeColor);
}

void Printer::Line(double x1, double y1, double x2, double y2, int32_t colour)
{
    setupPen(colour);
    painter().drawLine(QPointF(toPixels(x1), toPixels(y1)), QPointF(toPixels(x2), toPixels(y2)));
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::Box(double x1, double y1, double x2, double y2)
{
    Box(x1, y1, x2, y2, ForeColor);
}

void Printer::Box(double x1, double y1, double x2, double y2, int32_t colour)
{
    setupPen(colour);
    QPainter& p = painter();
    if (FillStyle == FillStyleTransparent)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(colorFromRgbValue(FillColor));
    p.drawRect(QRectF(QPointF(toPixels(x1), toPixels(y1)), QPointF(toPixels(x2), toPixels(y2))).normalized());
    p.setBrush(Qt::NoBrush);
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
    painter().fillRect(r.adjusted(0, 0, 1, 1), colorFromRgbValue(colour));
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::PaintPicture(const Surface& picture, double x, double y, double w, double h)
{
    PaintPicture(picture.image(), x, y, w, h);
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double w, double h)
{
    if (picture.isNull())
        return;
    // A picture's own size is its size on the screen.
    const double pw = w >= 0 ? toPixels(w) : picture.width() * twipsPerPixelX() / 1440.0 * resolution();
    const double ph = h >= 0 ? toPixels(h) : picture.height() * twipsPerPixelY() / 1440.0 * resolution();
    QPainter& p = painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Pictures go onto the page as they are: artwork edges must not blur.
    p.setRenderHint(QPainter::LosslessImageRendering, true);
    p.drawImage(QRectF(toPixels(x), toPixels(y), pw, ph), picture);
}

void Printer::NewPage()
{
    painter();
    if (!failed_)
        printer_->newPage();
    ++page_;
}

bool Printer::EndDoc()
{
    if (!painter_)
        return true;
    const bool ok = painter_->end() && !failed_;
    painter_.reset();
    page_ = 0;
    failed_ = false;
    return ok;
}

void Printer::KillDoc()
{
    if (!painter_)
        return;
    printer_->abort();
    painter_->end();
    painter_.reset();
    page_ = 0;
    failed_ = false;
    if (isPdf())
        QFile::remove(pdfPath_);
}

} // namespace platform
