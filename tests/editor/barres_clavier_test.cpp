// Every scroll bar of Tavrin's windows is a tab stop that the arrows move: the colours' R, G,
// B and zoom bars, the copper-layer coefficients of the artwork export and the dossier, the
// machining bars, and any bar added to any window later.
#include "tests/editor/fenetre_essai.h"
#include "tests/editor/toutes_les_formes.h"
#include "tests/support/clavier_essai.h"

#include <gtest/gtest.h>

namespace {

TEST(BarresAuClavier, ChaqueBarreEstAtteinteParTabEtBougeeParLesFleches)
{
    FenetreEssai e;
    const ToutesLesFormes toutes(*e.t);
    QList<QScrollBar*> barres;
    QStringList noms;
    for (platform::Form* f : toutes.formes)
        for (QScrollBar* b : BarresDeDefilement(f))
            if (!barres.contains(b)) {
                barres << b;
                noms << f->objectName() + u'.' + b->objectName();
            }
    // The walk reaches at least the bars known today.
    for (const char* nom : {"PrefCouleurs.Scroll_CoefZoom1", "ChoixCouleur.Scroll_R", "ChoixCouleur.Scroll_G",
                            "ChoixCouleur.Scroll_B", "Sauver_TyponGif.TypCoeff", "Sauver_TyponGif.TypCoeffPiste",
                            "DossierHTML.Sc4_Piste", "Sauver_TyponCNC.TypCoeff"})
        EXPECT_TRUE(noms.contains(QLatin1String(nom))) << nom << " not among " << noms.join(u' ').toStdString();
    VerifierBarresAuClavier(barres);
}

} // namespace
