// Entry point of every test program: a QApplication on the offscreen platform with a fixed
// locale, modal windows answered by script, and the end of the program recorded.
#include "platform/app.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    platform::setTestMode(true);
    platform::setTestFailureHook([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    platform::setEndProgramHook([](int code) { ADD_FAILURE() << "the program asked to end with code " << code; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
