// The Edit menu's component-type editor seen from the main window: the command shows it
// once, and quitting asks it first.
#include "tests/support/reponses_fichier.h"
#include "tests/editor/quitter_essai.h"

#include "language/lng_module.h"
#include "language/select_file.h"
#include "typeeditor/type_compo_edit.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// The base provides the loaded window and `fin`, which these tests read as -1 while the program
// stays and 0 once quitting goes through.
class EditeurTypes : public QuitterEssai {};

} // namespace

TEST_F(EditeurTypes, TheEditMenuShowsTheEditorOnceAndItsLibraryIsItsOwn)
{
    auto* a = t->Ctl<QAction>(QStringLiteral("M_EditionEditeurTypeCompo"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    // Counted before the command so the end can show that opening the editor adds nothing to the
    // main window's catalogue.
    const size_t types = t->Catalogue.ListeTypesCompo.size();
    a->trigger();
    TypeCompoEdit& e = t->FenetreTypeCompoEdit();
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(e.Liste_TypeCompoEdit.empty());
    // One entry is added so that a second trigger which reset the editor's list would show up as a
    // size of zero.
    e.Liste_TypeCompoEdit.push_back(std::make_shared<TypeCompo>());
    // Already on show: the command does nothing.
    a->trigger();
    EXPECT_EQ(e.Liste_TypeCompoEdit.size(), 1u);
    EXPECT_EQ(t->Catalogue.ListeTypesCompo.size(), types);
}

TEST_F(EditeurTypes, QuittingAsksAnEditorWithUnsavedChangesAndNoKeepsTheProgram)
{
    t->M_EditionEditeurTypeCompo_Click();
    TypeCompoEdit& e = t->FenetreTypeCompoEdit();
    e.Liste_TypeCompoEdit.push_back(std::make_shared<TypeCompo>());
    // With unsaved changes the quit must ask first: the first answer cancels and keeps both the
    // program and the editor, the second confirms, ends the program and unloads the editor.
    e.MarquerModifie();
    platform::ScriptedAnswers reponses;
    QString texte;
    reponses.push([&](platform::Form& f) {
        texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
        f.Click(QStringLiteral("Annuler"));
    });
    t->Quitter();
    EXPECT_EQ(fin, -1);
    EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "FichierFermerMsg"));
    EXPECT_TRUE(e.isVisible());

    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("OK")); });
    t->Quitter();
    EXPECT_EQ(fin, 0);
    EXPECT_FALSE(e.IsLoaded());
}

TEST_F(EditeurTypes, OpeningTheBuiltInFileInTheEditorLeavesTheLoadedTypesAlone)
{
    // A copy is taken so the program's built-in types, opened in the editor, can be checked to
    // leave the main catalogue's count and entries unchanged.
    const CatalogueTypes avant = t->Catalogue;
    t->M_EditionEditeurTypeCompo_Click();
    TypeCompoEdit& e = t->FenetreTypeCompoEdit();
    platform::ScriptedAnswers reponses;
    reponses.push(RepondreFichier(dossiers.program(), QStringLiteral("Tavrin.DAT")));
    e.M_FichierOuvrir_Click();
    EXPECT_EQ(e.Liste_TypeCompoEdit.size(), size_t(avant.NbTypesDAT));
    EXPECT_EQ(t->Catalogue.NbTypesDAT, avant.NbTypesDAT);
    EXPECT_EQ(t->Catalogue.ListeTypesCompo, avant.ListeTypesCompo);
    EXPECT_EQ(fin, -1);
    // The editor's types are its own copies.
    ASSERT_FALSE(e.Liste_TypeCompoEdit.empty());
    // The shared pointers differ, so editing in the editor cannot touch the catalogue's objects.
    EXPECT_NE(e.Liste_TypeCompoEdit[0], t->Catalogue.ListeTypesCompo[0]);
}
