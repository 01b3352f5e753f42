#pragma once
// A main window for the tests of quitting: the end of the program is recorded instead of
// failing the test, and the settings file the quit writes is at hand.
#include "tests/editor/fenetre_essai.h"

#include "platform/app.h"

#include <QDir>
#include <QString>
#include <gtest/gtest.h>

class QuitterEssai : public ::testing::Test, public FenetreEssai {
protected:
    void SetUp() override
    {
        platform::setEndProgramHook([this](int code) { fin = code; });
    }
    void TearDown() override
    {
        platform::setEndProgramHook([](int c) { ADD_FAILURE() << "the program asked to end with code " << c; });
    }
    QString Parametres() const { return QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND")); }

    int fin = -1; // the code the program asked to end with, -1 while it has not
};
