#include "platform/printer.h"

#include "tests/support/testenv.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// Pages of a PDF file: its page objects ("/Type /Page", not the "/Type /Pages" tree).
int pdfPageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    auto it = page.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// Pages as an independent reader (poppler's pdfinfo) counts them; -1 when it cannot read the file.
int pdfinfoPageCount(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s*(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = pages.match(QString::fromLatin1(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class PdfPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("out.pdf");
        ASSERT_TRUE(printer.setCurrentPrinter(Printer::pdfPrinterName()));
        printer.setOutputFileName(path);
    }
    QTemporaryDir dir;
    QString path;
    Printer printer;
};

} // namespace

TEST(Printer, ListEndsWithThePdfPrinter)
{
    const QStringList names = Printer::printerNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last(), Printer::pdfPrinterName());
    EXPECT_EQ(names.count(Printer::pdfPrinterName()), 1);
}

TEST(Printer, UnknownPrinterIsRefusedAndTheCurrentOneStays)
{
    Printer p;
    const QString before = p.currentPrinter();
    EXPECT_FALSE(p.setCurrentPrinter("No such printer"));
    EXPECT_EQ(p.currentPrinter(), before);
}

TEST(Printer, FontsAreKnownByTheirDocumentNames)
{
    EXPECT_TRUE(Printer::fontExists("Arial"));
    EXPECT_TRUE(Printer::fontExists("Times New Roman"));
    EXPECT_TRUE(Printer::fontExists("Courier New"));
    EXPECT_FALSE(Printer::fontExists("No Such Face At All"));
    EXPECT_FALSE(Printer::fontExists(""));
}

struct PagesCase {
    int newPages;
    int expectedPages;
};

class PdfPages : public PdfPrinter, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(PdfPages, EachNewPageAddsOnePage)
{
    printer.ScaleMode = ScaleInches;
    printer.CurrentX = 1;
    printer.CurrentY = 1;
    printer.Print("first page");
    EXPECT_EQ(printer.Page(), 1);
    for (int i = 0; i < GetParam().newPages; ++i) {
        printer.NewPage();
        printer.Line(0.5, 0.5, 3, 3);
    }
    EXPECT_EQ(printer.Page(), GetParam().expectedPages);
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_EQ(printer.Page(), 0);
    const QByteArray pdf = readBytes(path);
    ASSERT_TRUE(pdf.startsWith("%PDF-")) << "a PDF file";
    EXPECT_EQ(pdfPageCount(pdf), GetParam().expectedPages);
    EXPECT_EQ(pdfinfoPageCount(path), GetParam().expectedPages);
}

INSTANTIATE_TEST_SUITE_P(Printer, PdfPages, ::testing::Values(PagesCase{0, 1}, PagesCase{1, 2}, PagesCase{4, 5}));

TEST_F(PdfPrinter, NothingPrintedWritesNoFile)
{
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PdfPrinter, KillDocLeavesNoFile)
{
    printer.Print("abandoned");
    printer.KillDoc();
    EXPECT_EQ(printer.Page(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PdfPrinter, PaintPictureCopiesTheBandOntoThePage)
{
    Surface band(64, 32);
    band.BoxFilled(0, 0, 31, 31, 0x0000FF);
    printer.ScaleMode = ScalePixels;
    printer.PaintPicture(band, 100, 200, band.ScaleWidth(), band.ScaleHeight());
    printer.NewPage();
    printer.PaintPicture(band, 0, 0);
    ASSERT_TRUE(printer.EndDoc());
    const QByteArray pdf = readBytes(path);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(pdf.contains("/Subtype /Image"));
}

TEST_F(PdfPrinter, PaperAndPrintableAreaAgreeInEveryScale)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOrientation(QPageLayout::Portrait);
    EXPECT_NEAR(printer.paperWidthInches(), 210 / 25.4, 0.01);
    EXPECT_NEAR(printer.paperHeightInches(), 297 / 25.4, 0.01);
    EXPECT_NEAR(printer.Width(), 210 / 25.4 * 1440, 0.01 * 1440);
    const QRectF area = printer.printableAreaInches();
    EXPECT_GT(area.left(), 0);
    EXPECT_LT(area.right(), printer.paperWidthInches());

    const int dpi = printer.resolution();
    EXPECT_GE(dpi, 300);
    EXPECT_DOUBLE_EQ(printer.TwipsPerPixelX(), 1440.0 / dpi);
    const QRect pixels = printer.printableAreaPixels();
    EXPECT_NEAR(pixels.width(), area.width() * dpi, 1);

    printer.ScaleMode = ScalePixels;
    EXPECT_NEAR(printer.ScaleWidth(), pixels.width(), 1e-9);
    EXPECT_NEAR(printer.ScaleHeight(), pixels.height(), 1e-9);
    printer.ScaleMode = ScaleInches;
    EXPECT_NEAR(printer.ScaleWidth(), pixels.width() / double(dpi), 1e-9);
    printer.ScaleMode = ScaleTwips;
    EXPECT_NEAR(printer.ScaleWidth(), pixels.width() * 1440.0 / dpi, 1e-6);
    EXPECT_EQ(printer.ScaleLeft(), 0);

    printer.setOrientation(QPageLayout::Landscape);
    EXPECT_NEAR(printer.paperWidthInches(), 297 / 25.4, 0.01);
}

TEST_F(PdfPrinter, TextSizeFollowsTheFontAndTheScale)
{
    printer.ScaleMode = ScalePixels;
    printer.FontName = "Arial";
    printer.FontSize = 10;
    const double w10 = printer.TextWidth("Information sheet"), h10 = printer.TextHeight("x");
    // At 10 points a line is about 10/72 inch, at the printer's resolution.
    EXPECT_NEAR(h10, 10.0 / 72 * printer.resolution(), 0.4 * h10);
    EXPECT_DOUBLE_EQ(printer.TextHeight("a\r\nb"), 2 * h10);
    printer.FontSize = 20;
    EXPECT_GT(printer.TextWidth("Information sheet"), 1.8 * w10);
    printer.ScaleMode = ScaleInches;
    EXPECT_NEAR(printer.TextHeight("x"), 2 * h10 / printer.resolution(), 0.2 * h10 / printer.resolution());
}

TEST_F(PdfPrinter, PrintMovesToTheNextLine)
{
    printer.ScaleMode = ScalePixels;
    printer.CurrentX = 300;
    printer.CurrentY = 400;
    printer.Print("line one");
    EXPECT_EQ(printer.CurrentX, 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY, 400 + printer.TextHeight("x"));
    printer.Print("two", false);
    EXPECT_DOUBLE_EQ(printer.CurrentX, printer.TextWidth("two"));
    printer.KillDoc();
}

TEST_F(PdfPrinter, WritesIntoAFolderThatDoesNotExistYet)
{
    const QString inFolder = dir.filePath("not/yet/there.pdf");
    printer.setOutputFileName(inFolder);
    printer.Print("Hello");
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_EQ(pdfPageCount(readBytes(inFolder)), 1);
}
