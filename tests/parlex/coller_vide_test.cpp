// A paste with nothing usable on the clipboard leaves every multi-line box of Parlex's
// windows as it was, whatever key asks for it; text on the clipboard still pastes.
#include "tests/parlex/createur_essai.h"
#include "tests/support/coller_essai.h"

#include <gtest/gtest.h>

namespace {

class CollerParlex : public ::testing::TestWithParam<ToucheColler> {
protected:
    QList<QWidget*> Boites()
    {
        e.Demarrer();
        e.ChargerToutesLesFormes();
        QList<QWidget*> boites = BoitesMultilignesEditables();
        QStringList noms;
        for (QWidget* b : boites)
            noms << NomBoite(b);
        // The walk reaches at least the boxes known today.
        for (const char* nom : {"Createur.Texte", "Rech.TexteRech", "Rech.TexteRep"})
            EXPECT_TRUE(noms.contains(QLatin1String(nom))) << nom << " not among " << noms.join(u' ').toStdString();
        return boites;
    }
    ~CollerParlex() override { QApplication::clipboard()->clear(); }

    CreateurEssai e;
};

TEST_P(CollerParlex, UnClipboardSansFormatNeChangeAucuneBoite)
{
    VerifierCollerSansFormat(Boites(), GetParam());
}

TEST_P(CollerParlex, UnTexteSeColleDansChaqueBoite)
{
    VerifierCollerTexte(Boites(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Touches, CollerParlex, ::testing::ValuesIn(TouchesColler), NomToucheColler);

} // namespace
