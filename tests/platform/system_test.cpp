/*
 * Checks the platform layer's clipboard, screen sizes, font list, system names and shell opener.
 * The shell tests rely on test mode, where each openUrl or openFolder call is added to a list that
 * the fixture clears before and after each test. The opener tests swap in a StandInOpener built
 * from a script body, and some also swap in a fake clock. They then use WaitForOpeners to run the
 * event loop until the child processes end, so a failure callback can only arrive after the
 * opening call has returned.
 */
#include "platform/app.h"
#include "platform/clipboard.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "tests/support/testenv.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(Clipboard, KeepsTextAndPictures)
{
    // The dash and the space before the colon check that non-ASCII text comes back unchanged.
    platform::setClipboardText(QStringLiteral("Tension : 12 V – ok"));
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("Tension : 12 V – ok"));

    // A 5×3 white image with one coloured pixel at (1,2); converting the returned image to RGB32
    // lets the pixel checks ignore whatever format the clipboard hands back.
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
    // The work area has to fit inside a rectangle from (0,0) of the screen size, so an area with a
    // negative offset or one wider than the screen fails.
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(area));

    const int tx = platform::twipsPerPixelX(), ty = platform::twipsPerPixelY();
    // Twip sizes are pixel sizes times the factor for each axis: at 15 twips per pixel, a
    // 1920-pixel width gives 28800.
    EXPECT_EQ(platform::screenSizeTwips(), QSize(screen.width() * tx, screen.height() * ty));
    EXPECT_EQ(platform::workAreaTwips(), QRect(area.left() * tx, area.top() * ty, area.width() * tx, area.height() * ty));
}

TEST(System, FontsAndOperatingSystemAreNamed)
{
    const QStringList fonts = platform::fontFamilies();
    EXPECT_FALSE(fonts.isEmpty());
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    // The list must already come sorted without regard to case, so it is compared with a copy
    // sorted that way.
    EXPECT_EQ(fonts, sorted);
    EXPECT_FALSE(platform::operatingSystemName().isEmpty());
    EXPECT_TRUE(platform::kernelVersion().startsWith(QSysInfo::kernelType())) << platform::kernelVersion().toStdString();
}

// Test mode is on in every test program: requests are recorded, nothing is started.
class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Asserting here ends the test before any request is made if test mode is off, so no real
        // program is launched.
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
    // Requests are kept in call order, with each address exactly as passed.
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
    // A folder that does not exist, a null string and an address of blanks all return false and
    // record nothing.
    EXPECT_FALSE(platform::openFolder(QStringLiteral("/no/such/folder")));
    EXPECT_FALSE(platform::openFolder(QString()));
    EXPECT_FALSE(platform::openUrl(QStringLiteral("  ")));
    EXPECT_TRUE(platform::shellRequests().isEmpty());
}

// The desktop's opener as a child process: its exit status tells whether it found a program
// for the address; the caller hears of a failure once, after the call has returned.
struct CasOuvreur {
    const char* nom;
    const char* corps; // the stand-in's script after it noted its address
    bool echec;
};

class OuvreurDuBureau : public ::testing::TestWithParam<CasOuvreur> {};

TEST_P(OuvreurDuBureau, AFailureIsToldOnceAfterTheCallReturned)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("manuel é.html"));
    const StandInOpener ouvreur(QString::fromUtf8(GetParam().corps));
    int echecs = 0;
    // openUrl returns true once the opener has started; the callback only counts failures, and
    // echecs has to outlive the child, which WaitForOpeners ensures.
    ASSERT_TRUE(platform::openUrl(page, [&echecs] { ++echecs; }));
    EXPECT_EQ(echecs, 0) << "never told before the call returns";
    ASSERT_TRUE(WaitForOpeners());
    EXPECT_EQ(echecs, GetParam().echec ? 1 : 0);
    // The opener gets the address percent-encoded except for '/', so the space and the é in the
    // file name arrive encoded.
    EXPECT_EQ(ouvreur.addresses(), QStringList{QStringLiteral("file://") + QUrl::toPercentEncoding(page, "/")});
    platform::clearShellRequests();
}

// Exit status 0 counts as a success; exit 3, exit 4 and death by a signal each count as one
// failure.
INSTANTIATE_TEST_SUITE_P(Sorties, OuvreurDuBureau,
                         ::testing::Values(CasOuvreur{"FoundAProgram", "exit 0", false},
                                           CasOuvreur{"NoMethodAvailable", "exit 3", true},
                                           CasOuvreur{"ActionFailed", "exit 4", true},
                                           CasOuvreur{"KilledBySignal", "kill -9 $$", true}),
                         [](const auto& info) { return std::string(info.param.nom); });

// An opener that waits on the browser it started ends with that browser's status, long
// after the page was shown: only a failure within a few seconds of the request is told.
struct CasDelai {
    const char* nom;
    qint64 apres; // milliseconds from the request to the opener's end
    bool dit;
};

class OuvreurTardif : public ::testing::TestWithParam<CasDelai> {
protected:
    // An empty function puts the default clock back, so later tests see real time again.
    ~OuvreurTardif() override { platform::setShellClock({}); }
};

TEST_P(OuvreurTardif, OnlyAFailureSoonAfterTheRequestIsTold)
{
    qint64 horloge = 1000;
    // The fake clock reads 1000 ms when the request is made, which sets the start of the window
    // for reporting failures.
    platform::setShellClock([&horloge] { return horloge; });
    const StandInOpener ouvreur(QStringLiteral("exit 4"));
    int echecs = 0;
    ASSERT_TRUE(platform::openUrl(QStringLiteral("https://example.org/"), [&echecs] { ++echecs; }));
    // The end is seen by the event loop only, so after the clock moved.
    horloge += GetParam().apres;
    ASSERT_TRUE(WaitForOpeners());
    EXPECT_EQ(echecs, GetParam().dit ? 1 : 0);
    platform::clearShellRequests();
}

// The limit is inclusive: an end exactly kShellFailureMs after the request is reported, and one
// millisecond later is not.
INSTANTIATE_TEST_SUITE_P(Delais, OuvreurTardif,
                         ::testing::Values(CasDelai{"AtOnce", 0, true},
                                           CasDelai{"AtTheLimit", platform::kShellFailureMs, true},
                                           CasDelai{"JustAfter", platform::kShellFailureMs + 1, false},
                                           CasDelai{"BrowserClosedAMinuteLater", 60000, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

// A browser the opener waits for is a success for as long as it stays open, and after.
TEST(OuvreurDuBureauAttendu, ABrowserThatStaysOpenIsNoFailure)
{
    // The script polls every 50 ms while a file named "ouvert" exists beside it, standing in for a
    // browser that stays open.
    const StandInOpener ouvreur(QStringLiteral("while [ -e \"$(dirname \"$0\")/ouvert\" ]; do sleep 0.05; done"));
    QFile drapeau(ouvreur.path(QStringLiteral("ouvert")));
    ASSERT_TRUE(drapeau.open(QIODevice::WriteOnly));
    drapeau.close();
    int echecs = 0;
    ASSERT_TRUE(platform::openUrl(QStringLiteral("https://example.org/"), [&echecs] { ++echecs; }));
    ASSERT_TRUE(platform::openFolder(ouvreur.path(QString()), [&echecs] { ++echecs; }));
    // Both wait on the browser: the window goes on meanwhile.
    for (int i = 0; i < 20 && ouvreur.addresses().size() < 2; ++i) {
        // Up to 20 rounds of 50 ms for both openers to note their addresses.
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    QCoreApplication::processEvents();
    // Both children are still running, and no failure has been reported while they wait.
    EXPECT_EQ(platform::runningShellOpeners(), 2);
    EXPECT_EQ(echecs, 0);
    // Removing the flag lets both scripts exit with status 0, so their ends are successes too.
    ASSERT_TRUE(drapeau.remove());
    ASSERT_TRUE(WaitForOpeners());
    EXPECT_EQ(echecs, 0);
    EXPECT_EQ(ouvreur.addresses().size(), 2);
    platform::clearShellRequests();
}

TEST(OuvreurDuBureauAttendu, AnOpenerThatCannotStartIsARefusalAtOnce)
{
    QTemporaryDir dir;
    // An opener path that does not exist makes the start fail, so openUrl returns false on the
    // spot.
    platform::setShellOpener(dir.filePath(QStringLiteral("absent-opener")));
    int echecs = 0;
    EXPECT_FALSE(platform::openUrl(QStringLiteral("https://example.org/"), [&echecs] { ++echecs; }));
    EXPECT_TRUE(WaitForOpeners());
    EXPECT_EQ(echecs, 0) << "refused at once, so not told a second time";
    // An empty path restores the default opener for the tests that follow.
    platform::setShellOpener(QString());
    platform::clearShellRequests();
}

TEST(OuvreurDuBureauAttendu, TheTestHookStillRefusesWithoutStartingAnything)
{
    const StandInOpener ouvreur(QStringLiteral("exit 0"));
    const DesktopRefuses refus;
    int echecs = 0;
    EXPECT_FALSE(platform::openUrl(QStringLiteral("https://example.org/"), [&echecs] { ++echecs; }));
    EXPECT_TRUE(WaitForOpeners());
    EXPECT_EQ(echecs, 0);
    EXPECT_TRUE(ouvreur.addresses().isEmpty());
    EXPECT_EQ(platform::shellRequests().size(), 1);
    platform::clearShellRequests();
}

} // namespace
