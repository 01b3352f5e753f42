/*
 * Tests the registry of per-form hooks that re-apply texts. EnregistrerRetraduction stores one
 * callback per form name, RetraduireFenetres calls the hooks of loaded forms and returns the names
 * it called, and RetirerRetraduction drops a hook. Each fixture hook appends the form's Name to
 * appels, and the destructor removes every test name so no hook outlives the test.
 */
#include "language/retraduction.h"

#include <gtest/gtest.h>

namespace {

// Hooks registered for the test only, taken out again whatever happens.
class Retraduction : public ::testing::Test {
protected:
    // Runs even when an expectation fails. This matters because the hooks capture this and would
    // otherwise point at a dead fixture.
    ~Retraduction() override
    {
        for (const char* n : { "EssaiA", "EssaiB", "EssaiC", "EssaiAutre" })
            RetirerRetraduction(QString::fromLatin1(n));
    }
    void Enregistrer(const char* nom)
    {
        EnregistrerRetraduction(QString::fromLatin1(nom), [this](platform::Form& f) { appels << f.Name(); });
    }
    QStringList appels;
    const QStringList ordre { QStringLiteral("EssaiA"), QStringLiteral("EssaiB"),
                              QStringLiteral("EssaiC") };
};

TEST_F(Retraduction, SeulesLesFenetresChargeesSontAppeleesDansLOrdreDonne)
{
    Enregistrer("EssaiAutre");
    Enregistrer("EssaiC");
    Enregistrer("EssaiA");
    Enregistrer("EssaiB");
    platform::Form autre(QStringLiteral("EssaiAutre")), c(QStringLiteral("EssaiC")),
        a(QStringLiteral("EssaiA")), b(QStringLiteral("EssaiB"));
    autre.Load();
    c.Load();
    a.Load();
    // EssaiB is not loaded: its hook does not run, and it is not loaded by the walk.
    EXPECT_EQ(RetraduireFenetres(ordre), (QStringList { "EssaiA", "EssaiC", "EssaiAutre" }));
    EXPECT_EQ(appels, (QStringList { "EssaiA", "EssaiC", "EssaiAutre" }));
    EXPECT_FALSE(platform::LoadedForms().contains(&b));
    autre.Unload();
    c.Unload();
    a.Unload();
}

TEST_F(Retraduction, UnNouvelEnregistrementRemplaceLAncienEtUnRetraitLeSupprime)
{
    platform::Form a(QStringLiteral("EssaiA"));
    a.Load();
    int premier = 0;
    EnregistrerRetraduction(QStringLiteral("EssaiA"), [&](platform::Form&) { ++premier; });
    // A second registration for EssaiA replaces the first, so premier stays 0.
    Enregistrer("EssaiA");
    RetraduireFenetres(ordre);
    EXPECT_EQ(premier, 0);
    EXPECT_EQ(appels, QStringList { "EssaiA" });
    RetirerRetraduction(QStringLiteral("EssaiA"));
    EXPECT_TRUE(RetraduireFenetres(ordre).isEmpty());
    a.Unload();
}

} // namespace
