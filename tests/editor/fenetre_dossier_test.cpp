// The File menu's HTML dossier command opens the wizard on the open document.
#include "tests/editor/fenetre_essai.h"

#include "dossier/dossier_html.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Each test gets a freshly loaded main window on its own temporary folders, since the fixture
// builds one in its constructor.
class FenetreDossier : public ::testing::Test, public FenetreEssai {};

TEST_F(FenetreDossier, LaCommandeOuvreLAssistantSurLeDocument)
{
    auto* a = t->Ctl<QAction>(QStringLiteral("Menu_FichierEnregistrerHTML"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    // The wizard's root name is expected to be the file name without its folder or ".tvd"
    // extension, space kept: "/tmp/carte mere.tvd" gives "carte mere".
    t->Doc.NomFichierTVD = QStringLiteral("/tmp/carte mere.tvd");
    // A zero stored in the document must show as an unchecked box, so the wizard reads its
    // settings from the open document.
    t->Doc.DonneesDossier.Chk1_Date = 0;
    platform::ScriptedAnswers answers;
    answers.push([](platform::Form& f) {
        EXPECT_EQ(f.Name(), QStringLiteral("DossierHTML"));
        EXPECT_EQ(f.Ctl<QLineEdit>(QStringLiteral("Txt6_Racine"))->text(), QStringLiteral("carte mere"));
        EXPECT_FALSE(f.Ctl<QCheckBox>(QStringLiteral("Chk1_Date"))->isChecked());
        f.Click(QStringLiteral("BtAnnuler"));
    });
    a->trigger();
    // No answer is left over, so the wizard was shown; cancelling it leaves the document
    // unmodified.
    EXPECT_EQ(answers.pending(), 0);
    EXPECT_FALSE(t->Modifie());
}

} // namespace
