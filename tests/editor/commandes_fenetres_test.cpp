// The File menu's checks before a print dialog.
#include "editor/commandes_fenetres.h"

#include <gtest/gtest.h>

namespace {

TEST(ErreurImpression, LeCircuitAvantLImprimante)
{
    Document vide;
    // An empty circuit is reported before the printers are looked at.
    EXPECT_EQ(ErreurImpression(vide, true, 0), QStringLiteral("ImprimerErreurMsg"));
    EXPECT_EQ(ErreurImpression(vide, true, 2), QStringLiteral("ImprimerErreurMsg"));
    // The information sheet needs only a printer.
    EXPECT_EQ(ErreurImpression(vide, false, 1), QString());
    EXPECT_EQ(ErreurImpression(vide, false, 0), QStringLiteral("ImprimerErreurMsg2"));
}

TEST(ErreurImpression, UnSeulObjetDeChaqueSorteSuffit)
{
    for (int sorte = 0; sorte < 3; ++sorte) {
        Document d;
        if (sorte == 0)
            d.ListeTextesCuivre.push_back(std::make_shared<TexteCuivre>());
        else if (sorte == 1)
            d.ListeComposants.push_back(std::make_shared<Composant>());
        else
            d.ListePistes.push_back(std::make_shared<Piste>());
        EXPECT_FALSE(CircuitVide(d)) << sorte;
        EXPECT_EQ(ErreurImpression(d, true, 0), QStringLiteral("ImprimerErreurMsg2")) << sorte;
        EXPECT_EQ(ErreurImpression(d, true, 1), QString()) << sorte;
    }
}

} // namespace
