// What every test program does around its tests: a fixed locale, modal windows answered by
// script, the end of the program recorded, and the machine's print system and its user's
// folders out of reach. The test main adds the offscreen platform; a program that brings a
// display of its own calls the same two steps around it.
#include "platform/app.h"
#include "platform/folders.h"
#include "platform/printer.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPrinterInfo>
#include <gtest/gtest.h>

void PreparerProcessusDEssai()
{
    // Before anything asks the print system for its printers, or looks in a user's folder.
    IsolerDuSystemeDImpression();
    IsolerDesDossiersDeLUtilisateur();
    QLocale::setDefault(QLocale::c());
}

int ExecuterLesEssais(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::setTestMode(true);
    platform::setTestFailureHook([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    platform::setEndProgramHook([](int code) { ADD_FAILURE() << "the program asked to end with code " << code; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Run by every test program: a desktop runs a print system, and no test may list, choose or
// print to one of its queues (a test would fail there, or print a page).
TEST(SystemeDImpression, HorsDePorteeDesEssais)
{
    EXPECT_TRUE(SystemeDImpressionInjoignable()) << "the print system's client is not pointed at an empty socket";
    EXPECT_EQ(QPrinterInfo::availablePrinterNames(), QStringList());
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), QString());
    // With nothing stood in, only the PDF entry is listed.
    EXPECT_EQ(platform::Printer::printerNames(), QStringList {platform::Printer::pdfPrinterName()});
    EXPECT_EQ(platform::Printer::defaultPrinterName(), platform::Printer::pdfPrinterName());
}

// Run by every test program: the folders of the machine's user are out of the tests' reach;
// what a test leaves in the working, cache, configuration or runtime folder stays in one of its
// own.
TEST(DossiersDeLUtilisateur, HorsDePorteeDesEssais)
{
    const QString propre = QFileInfo(QDir::currentPath()).path();
    EXPECT_TRUE(propre.startsWith(QDir::tempPath() + QLatin1Char('/'))) << propre.toStdString();
    EXPECT_EQ(QFileInfo(propre).fileName().left(6).toStdString(), "poste-");
    EXPECT_EQ(qEnvironmentVariable("XDG_CACHE_HOME").toStdString(), (propre + QStringLiteral("/cache")).toStdString());
    EXPECT_EQ(qEnvironmentVariable("XDG_CONFIG_HOME").toStdString(), (propre + QStringLiteral("/config")).toStdString());
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(), (propre + QStringLiteral("/execution")).toStdString());
    for (const QString& cache : platform::cacheFoldersOfBothPrograms())
        EXPECT_TRUE(cache.startsWith(propre + QStringLiteral("/cache/"))) << cache.toStdString();
}
