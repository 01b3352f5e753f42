#include "language/retraduction.h"

#include <gtest/gtest.h>

namespace {

// Hooks registered for the test only, taken out again whatever happens.
class Retraduction : public ::testing::Test {
protected:
    ~Retraduction() override
    {
        for (const char* n : { "Visu3D", "Gestionnaire", "GestionnaireTVT", "Autre" })
            RetirerRetraduction(QString::fromLatin1(n));
    }
    void Enregistrer(const char* nom)
    {
        EnregistrerRetraduction(QString::fromLatin1(nom), [this](platform::Form& f) { appels << f.Name(); });
    }
    QStringList appels;
    const QStringList ordre { QStringLiteral("Visu3D"), QStringLiteral("Gestionnaire"),
                              QStringLiteral("GestionnaireTVT") };
};

TEST_F(Retraduction, SeulesLesFenetresChargeesSontAppeleesDansLOrdreDonne)
{
    Enregistrer("Autre");
    Enregistrer("GestionnaireTVT");
    Enregistrer("Visu3D");
    Enregistrer("Gestionnaire");
    platform::Form autre(QStringLiteral("Autre")), tvt(QStringLiteral("GestionnaireTVT")),
        visu(QStringLiteral("Visu3D")), gest(QStringLiteral("Gestionnaire"));
    autre.Load();
    tvt.Load();
    visu.Load();
    // Gestionnaire is not loaded: its hook does not run, and it is not loaded by the walk.
    EXPECT_EQ(RetraduireFenetres(ordre), (QStringList { "Visu3D", "GestionnaireTVT", "Autre" }));
    EXPECT_EQ(appels, (QStringList { "Visu3D", "GestionnaireTVT", "Autre" }));
    EXPECT_FALSE(platform::LoadedForms().contains(&gest));
    autre.Unload();
    tvt.Unload();
    visu.Unload();
}

TEST_F(Retraduction, UnNouvelEnregistrementRemplaceLAncienEtUnRetraitLeSupprime)
{
    platform::Form visu(QStringLiteral("Visu3D"));
    visu.Load();
    int premier = 0;
    EnregistrerRetraduction(QStringLiteral("Visu3D"), [&](platform::Form&) { ++premier; });
    Enregistrer("Visu3D");
    RetraduireFenetres(ordre);
    EXPECT_EQ(premier, 0);
    EXPECT_EQ(appels, QStringList { "Visu3D" });
    RetirerRetraduction(QStringLiteral("Visu3D"));
    EXPECT_TRUE(RetraduireFenetres(ordre).isEmpty());
    visu.Unload();
}

} // namespace
