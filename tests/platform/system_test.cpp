#include "platform/app.h"
#include "platform/clipboard.h"
#include "platform/shell.h"
#include "platform/system.h"

#include <QColor>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Clipboard, KeepsTextAndPictures)
{
    platform::setClipboardText(QStringLiteral("Tension : 12 V – ok"));
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("Tension : 12 V – ok"));

    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(1, 2, QColor(200, 10, 30));
    platform::setClipboardImage(image);
    const QImage back = platform::clipboardImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixelColor(1, 2), QColor(200, 10, 30));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::white));

    platform::clearClipboard();
    EXPECT_TRUE(platform::clipboardText().isEmpty());
    EXPECT_TRUE(platform::clipboardImage().isNull());
}

TEST(Screen, WorkAreaLiesWithinTheScreenAndConvertsToTwips)
{
    const QSize screen = platform::screenSizePixels();
    ASSERT_GT(screen.width(), 0);
    ASSERT_GT(screen.height(), 0);
    const QRect area = platform::workAreaPixels();
    EXPECT_FALSE(area.isEmpty());
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(area));

    const int tx = platform::twipsPerPixelX(), ty = platform::twipsPerPixelY();
    EXPECT_EQ(platform::screenSizeTwips(), QSize(screen.width() * tx, screen.height() * ty));
    EXPECT_EQ(platform::workAreaTwips(), QRect(area.left() * tx, area.top() * ty, area.width() * tx, area.height() * ty));
}

TEST(System, FontsAndOperatingSystemAreNamed)
{
    const QStringList fonts = platform::fontFamilies();
    EXPECT_FALSE(fonts.isEmpty());
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(fonts, sorted);
    EXPECT_FALSE(platform::operatingSystemName().isEmpty());
    EXPECT_TRUE(platform::kernelVersion().startsWith(QSysInfo::kernelType())) << platform::kernelVersion().toStdString();
}

// Test mode is on in every test program: requests are recorded, nothing is started.
class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::testMode());
        platform::clearShellRequests();
    }
    void TearDown() override { platform::clearShellRequests(); }
};

TEST_F(Shell, WebAddressesAreRecordedAsGiven)
{
    EXPECT_TRUE(platform::openUrl(QStringLiteral("https://example.org/manual?lang=fr")));
    EXPECT_TRUE(platform::openUrl(QStringLiteral("http://example.org/")));
    const QList<platform::ShellRequest> expected = {
        {platform::ShellRequest::OpenUrl, QStringLiteral("https://example.org/manual?lang=fr")},
        {platform::ShellRequest::OpenUrl, QStringLiteral("http://example.org/")}};
    EXPECT_EQ(platform::shellRequests(), expected);
}

TEST_F(Shell, LocalFilesAndFoldersBecomeFileAddresses)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("my dossier"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_TRUE(platform::openUrl(folder + QStringLiteral("/pp.html")));
    EXPECT_TRUE(platform::openFolder(folder));
    const QList<platform::ShellRequest> expected = {
        {platform::ShellRequest::OpenUrl, QStringLiteral("file://") + folder + QStringLiteral("/pp.html")},
        {platform::ShellRequest::OpenFolder, QStringLiteral("file://") + folder}};
    EXPECT_EQ(platform::shellRequests(), expected);
}

TEST_F(Shell, NothingIsRequestedForAMissingFolderOrAnEmptyAddress)
{
    EXPECT_FALSE(platform::openFolder(QStringLiteral("/no/such/folder")));
    EXPECT_FALSE(platform::openFolder(QString()));
    EXPECT_FALSE(platform::openUrl(QStringLiteral("  ")));
    EXPECT_TRUE(platform::shellRequests().isEmpty());
}

} // namespace
