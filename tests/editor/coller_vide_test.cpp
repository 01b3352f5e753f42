// A paste with nothing usable on the clipboard leaves every multi-line box of Tavrin's
// windows as it was, whatever key asks for it; text on the clipboard still pastes.
#include "tests/editor/fenetre_essai.h"
#include "tests/editor/toutes_les_formes.h"
#include "tests/support/coller_essai.h"

#include <gtest/gtest.h>

namespace {

class CollerTavrin : public ::testing::TestWithParam<ToucheColler>, public FenetreEssai {
protected:
    QList<QWidget*> Boites()
    {
        QList<QWidget*> boites = BoitesMultilignesEditables();
        QStringList noms;
        for (QWidget* b : boites)
            noms << NomBoite(b);
        // The walk reaches at least the boxes known today.
        for (const char* nom : {"InfoProjet.Adresse", "InfoProjet.C_Nom", "InfoProjet.C_Imp", "InfoProjet.C_Typ",
                                "DossierHTML.Txt2_Comm", "DossierHTML.Txt5_CommPlus"})
            EXPECT_TRUE(noms.contains(QLatin1String(nom))) << nom << " not among " << noms.join(u' ').toStdString();
        return boites;
    }
    ~CollerTavrin() override { QApplication::clipboard()->clear(); }
};

TEST_P(CollerTavrin, UnClipboardSansFormatNeChangeAucuneBoite)
{
    const ToutesLesFormes toutes(*t);
    VerifierCollerSansFormat(Boites(), GetParam());
}

TEST_P(CollerTavrin, UnTexteSeColleDansChaqueBoite)
{
    const ToutesLesFormes toutes(*t);
    VerifierCollerTexte(Boites(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Touches, CollerTavrin, ::testing::ValuesIn(TouchesColler), NomToucheColler);

} // namespace
