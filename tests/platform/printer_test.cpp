#include "platform/printer.h"

#include "platform/files.h"
#include "tests/output/lecture_pdf.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <system_error>

using namespace platform;

namespace {

// Pages of a PDF file: its page objects ("/Type /Page", not the "/Type /Pages" tree).
int pdfPageCount(const QByteArray& pdf)
{
    // The lookahead rejects "/Type /Pages", the tree's root, because a letter follows "Page"; \s*
    // also accepts "/Type/Page" written without a space.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    // fromLatin1 turns each byte into one character, so binary streams in the file cannot break
    // the matching.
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
    // A pdfinfo that cannot be started, runs past 30 seconds or rejects the file gives -1, which
    // no expected count equals.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    // MultilineOption lets ^ match at each line start, so the "Pages:" line is found wherever
    // pdfinfo prints it.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s*(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = pages.match(QString::fromLatin1(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A list of test printers standing in for the system's while it lives.
struct TestQueues {
    TestQueues(const QList<TestPrinter>& printers, const QString& defaultName, const QString& folder)
    {
        Printer::setTestQueues(printers, defaultName, folder);
    }
    ~TestQueues() { Printer::setTestPrinters(QStringList(), {}, {}); }
    TestQueues(const TestQueues&) = delete;
    TestQueues& operator=(const TestQueues&) = delete;
};

// A picture of noise: it does not compress, so the PDF holding it is large.
QImage noise(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // Fixed seed: the same picture on every run, so the PDF's size does not vary between runs.
    quint32 x = 12345;
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w; ++i) {
            x = x * 1103515245u + 12345u;
            // The state shifted right by 8 leaves 24 bits, one colour value per pixel.
            img.setPixel(i, y, x >> 8);
        }
    return img;
}

class PdfPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("out.pdf");
        // ASSERT in SetUp ends the test before its body when the PDF entry cannot be chosen.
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
    // The PDF entry is listed once, even if a system queue carries a similar name.
    EXPECT_EQ(names.count(Printer::pdfPrinterName()), 1);
}

TEST(Printer, UnknownPrinterIsRefusedAndTheCurrentOneStays)
{
    Printer p;
    const QString before = p.currentPrinter();
    // A refused name returns false and leaves the printer that was current before.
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
    // The first Print begins page 1; each NewPage adds one, so newPages 4 ends on page 5, and
    // EndDoc resets Page() to 0.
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
    // Two independent counts must agree with the printer's own page number.
    EXPECT_EQ(pdfPageCount(pdf), GetParam().expectedPages);
    EXPECT_EQ(pdfinfoPageCount(path), GetParam().expectedPages);
}

INSTANTIATE_TEST_SUITE_P(Printer, PdfPages, ::testing::Values(PagesCase{0, 1}, PagesCase{1, 2}, PagesCase{4, 5}));

TEST_F(PdfPrinter, NothingPrintedWritesNoFile)
{
    // EndDoc with nothing drawn succeeds, but no file is written.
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

TEST_F(PdfPrinter, KillDocLeavesTheFileItWouldHaveReplaced)
{
    ASSERT_TRUE(writeBinaryFile(path, "the old file"));
    printer.Print("abandoned");
    printer.KillDoc();
    EXPECT_EQ(readBytes(path), QByteArray("the old file"));
    // Only out.pdf is left: no temporary file beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {"out.pdf"});
}

// A full disk or a file-size limit: told with the system's reason, the old file as it was, no
// temporary file left beside it.
TEST_F(PdfPrinter, AFileThatCannotBeWrittenIsToldAndTheOldOneStays)
{
    ASSERT_TRUE(writeBinaryFile(path, "the old file"));
    printer.ScaleMode = ScalePixels;
    printer.Print("Information sheet");
    // Noise does not compress, so with this picture the document grows well past the 8192-byte
    // limit below.
    printer.PaintPicture(noise(300, 300), 0, 0, 300, 300);
    {
        // The limit holds only inside this block, so the second EndDoc below runs without it.
        LimiteTailleFichiers limit(8192);
        EXPECT_FALSE(printer.EndDoc());
    }
    EXPECT_EQ(printer.failure().kind, PrintFailure::FileNotWritten);
    EXPECT_EQ(printer.failure().file, path);
    EXPECT_EQ(printer.failure().detail, LimiteTailleFichiers::Raison());
    EXPECT_EQ(readBytes(path), QByteArray("the old file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {"out.pdf"});
    // The next document is written whole.
    printer.Print("again");
    EXPECT_TRUE(printer.EndDoc());
    // A successful document clears the earlier failure back to None.
    EXPECT_EQ(printer.failure().kind, PrintFailure::None);
    EXPECT_EQ(pdfPageCount(readBytes(path)), 1);
}

// A destination that cannot take the file is told before anything is drawn.
TEST_F(PdfPrinter, AFolderThatCannotBeMadeStopsTheDocumentAtItsStart)
{
    // "file" is an ordinary file, so the folder "file/" cannot be made: ENOTDIR, reported by
    // StartDoc.
    ASSERT_TRUE(writeBinaryFile(dir.filePath("file"), "not a folder"));
    const QString inFile = dir.filePath("file/out.pdf");
    printer.setOutputFileName(inFile);
    EXPECT_FALSE(printer.StartDoc());
    EXPECT_EQ(printer.failure().kind, PrintFailure::FileNotWritten);
    EXPECT_EQ(printer.failure().file, inFile);
    EXPECT_EQ(printer.failure().detail, QString::fromLocal8Bit(std::generic_category().message(ENOTDIR)));
    // Drawing after a failed start is still accepted, and EndDoc still reports the failure without
    // making a file.
    printer.Print("nothing");
    printer.NewPage();
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_EQ(printer.failure().kind, PrintFailure::FileNotWritten);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {"file"});
}

TEST_F(PdfPrinter, PaintPictureCopiesTheBandOntoThePage)
{
    Surface band(64, 32);
    // Fills only the left 32 by 32 pixels of the 64 by 32 band.
    band.BoxFilled(0, 0, 31, 31, 0x0000FF);
    printer.ScaleMode = ScalePixels;
    printer.PaintPicture(band, 100, 200, band.ScaleWidth(), band.ScaleHeight());
    printer.NewPage();
    // Without a size the band is painted at its own size; the second page checks that form.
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
    // A4 is 210 by 297 mm, about 8.27 by 11.69 inches; Width is in twips, 8.27 × 1440 ≈ 11906.
    EXPECT_NEAR(printer.paperWidthInches(), 210 / 25.4, 0.01);
    EXPECT_NEAR(printer.paperHeightInches(), 297 / 25.4, 0.01);
    EXPECT_NEAR(printer.Width(), 210 / 25.4 * 1440, 0.01 * 1440);
    const QRectF area = printer.printableAreaInches();
    EXPECT_GT(area.left(), 0);
    EXPECT_LT(area.right(), printer.paperWidthInches());

    const int dpi = printer.resolution();
    EXPECT_GE(dpi, 300);
    // Twips per pixel is 1440 / dpi; at 1200 dpi that is 1.2.
    EXPECT_DOUBLE_EQ(printer.TwipsPerPixelX(), 1440.0 / dpi);
    const QRect pixels = printer.printableAreaPixels();
    EXPECT_NEAR(pixels.width(), area.width() * dpi, 1);

    printer.ScaleMode = ScalePixels;
    // Each scale gives the same printable width: pixels as they are, inches as pixels / dpi, twips
    // as pixels × 1440 / dpi.
    EXPECT_NEAR(printer.ScaleWidth(), pixels.width(), 1e-9);
    EXPECT_NEAR(printer.ScaleHeight(), pixels.height(), 1e-9);
    printer.ScaleMode = ScaleInches;
    EXPECT_NEAR(printer.ScaleWidth(), pixels.width() / double(dpi), 1e-9);
    printer.ScaleMode = ScaleTwips;
    EXPECT_NEAR(printer.ScaleWidth(), pixels.width() * 1440.0 / dpi, 1e-6);
    EXPECT_EQ(printer.ScaleLeft(), 0);

    printer.setOrientation(QPageLayout::Landscape);
    // Landscape swaps the paper's width and height.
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
    // "\r\n" splits the text into two lines, so the height is exactly two line heights.
    EXPECT_DOUBLE_EQ(printer.TextHeight("a\r\nb"), 2 * h10);
    printer.FontSize = 20;
    EXPECT_GT(printer.TextWidth("Information sheet"), 1.8 * w10);
    printer.ScaleMode = ScaleInches;
    // Doubling the point size doubles the line; inches divide the pixel height by dpi, within 10%
    // of that doubled height.
    EXPECT_NEAR(printer.TextHeight("x"), 2 * h10 / printer.resolution(), 0.2 * h10 / printer.resolution());
}

TEST_F(PdfPrinter, PrintMovesToTheNextLine)
{
    printer.ScaleMode = ScalePixels;
    printer.CurrentX = 300;
    printer.CurrentY = 400;
    printer.Print("line one");
    // Print returns to the left edge and moves down one line height, 400 + TextHeight("x").
    EXPECT_EQ(printer.CurrentX, 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY, 400 + printer.TextHeight("x"));
    // With false the position stays on the line and CurrentX moves on by the text's width.
    printer.Print("two", false);
    EXPECT_DOUBLE_EQ(printer.CurrentX, printer.TextWidth("two"));
    // Abandons the document so this test leaves no file.
    printer.KillDoc();
}

TEST_F(PdfPrinter, WritesIntoAFolderThatDoesNotExistYet)
{
    const QString inFolder = dir.filePath("not/yet/there.pdf");
    // Both missing folders are made at EndDoc.
    printer.setOutputFileName(inFolder);
    printer.Print("Hello");
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_EQ(pdfPageCount(readBytes(inFolder)), 1);
}

// A system queue may be named as the built-in entry reads; it stays listed, may be the
// default, and what is printed on it goes to the print system.
TEST(Printer, ASystemQueueNamedPdfStaysListedAndMayBeTheDefault)
{
    QTemporaryDir dir;
    TestQueues queues({{"Workshop", true, true, {}}, {"PDF", true, true, {}}}, "PDF", dir.path());
    EXPECT_NE(Printer::pdfPrinterName(), QStringLiteral("PDF"));
    // A queue named "PDF" is listed in its place, and the built-in entry still comes last under
    // its own distinct name.
    EXPECT_EQ(Printer::printerNames(), (QStringList {"Workshop", "PDF", Printer::pdfPrinterName()}));
    EXPECT_EQ(Printer::defaultPrinterName(), QStringLiteral("PDF"));
    Printer p;
    EXPECT_EQ(p.currentPrinter(), QStringLiteral("PDF"));
    EXPECT_FALSE(p.isPdf());
    p.Print("to the queue");
    EXPECT_TRUE(p.EndDoc());
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("PDF.pdf")));
}

struct QueueAnswerCase {
    const char* name;
    // In the cases below, a queue's second flag false refuses jobs, and its third false makes no
    // job.
    TestPrinter queue;
    bool starts, ends;
    PrintFailure::Kind kind;
    bool sent; // something reached the queue
};
void PrintTo(const QueueAnswerCase& c, std::ostream* os) { *os << c.name; }
class QueueAnswers : public ::testing::TestWithParam<QueueAnswerCase> {};

// A queue that refuses jobs is told before anything is drawn; a job the print system did not
// make is told after the run; what the print system says comes with the failure.
TEST_P(QueueAnswers, AreToldWithWhatThePrintSystemSays)
{
    const QueueAnswerCase& c = GetParam();
    QTemporaryDir dir;
    TestQueues queues({c.queue}, c.queue.name, dir.path());
    Printer p;
    ASSERT_EQ(p.currentPrinter(), c.queue.name);
    EXPECT_EQ(p.StartDoc(), c.starts);
    p.ScaleMode = ScaleInches;
    p.Line(0.5, 0.5, 3, 3);
    p.Print("page");
    // The document is drawn even after a refused start; EndDoc must still fail.
    EXPECT_EQ(p.EndDoc(), c.ends);
    EXPECT_EQ(p.failure().kind, c.kind);
    if (c.kind != PrintFailure::None) {
        EXPECT_EQ(p.failure().printer, c.queue.name);
        // The detail is the queue's message as given, empty for a silent refusal.
        EXPECT_EQ(p.failure().detail, c.queue.message);
    }
    EXPECT_EQ(QFile::exists(QDir(dir.path()).filePath(c.queue.name + ".pdf")), c.sent);
}

// A refusing queue fails at StartDoc and receives nothing; a queue that takes the job but makes
// none fails only at EndDoc, after the job reached it.
INSTANTIATE_TEST_SUITE_P(
    Printer, QueueAnswers,
    ::testing::Values(QueueAnswerCase {"Accepts", {"Office", true, true, {}}, true, true, PrintFailure::None, true},
                      QueueAnswerCase {"Refuses", {"Office", false, true, "Out of paper, back at noon"}, false,
                                       false, PrintFailure::Refused, false},
                      QueueAnswerCase {"RefusesSilently", {"Office", false, true, ""}, false, false,
                                       PrintFailure::Refused, false},
                      QueueAnswerCase {"MakesNoJob", {"Office", true, false, "Rejecting Jobs"}, true, false,
                                       PrintFailure::NotPrinted, true}),
    [](const auto& i) { return std::string(i.param.name); });

struct DocNameCase {
    const char* name;
    bool pdfEntry;
};
class DocumentNames : public ::testing::TestWithParam<DocNameCase> {};

// Each job carries its document's name: the print system shows it, and the PDF's title is it.
TEST_P(DocumentNames, TravelWithTheJob)
{
    // The PDF's title is read with the PDF tools, so the test is skipped without them.
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "pdfinfo or pdftoppm missing";
    QTemporaryDir dir;
    TestQueues queues({{"Office", true, true, {}}}, "Office", dir.path());
    Printer p;
    const QString file = dir.filePath(GetParam().pdfEntry ? "entry.pdf" : "Office.pdf");
    if (GetParam().pdfEntry) {
        ASSERT_TRUE(p.setCurrentPrinter(Printer::pdfPrinterName()));
        p.setOutputFileName(file);
    }
    p.setDocName(QStringLiteral("thermostat.tvd"));
    p.Print("page");
    ASSERT_TRUE(p.EndDoc());
    EXPECT_EQ(ChampPdf(file, QStringLiteral("Title")), QStringLiteral("thermostat.tvd"));
}

// Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Printer, DocumentNames,
                         ::testing::Values(DocNameCase {"PdfEntry", true}, DocNameCase {"SystemQueue", false}),
                         [](const auto& i) { return std::string(i.param.name); });
