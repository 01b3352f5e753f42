// The source-language and category choice dialogs, driven through their members.
#include "tests/typeeditor/editeur_essai.h"

#include "typeeditor/choix_langue_categ.h"

#include <QRadioButton>

namespace {

// Each test loads the English language file copied into its own program folder, so captions such
// as "English" come from it; reponses answers, in order, the modal dialogs the tests open.
class Choix : public ::testing::Test {
protected:
    Choix()
    {
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG")));
    }
    // A type carrying only a French and an English category, which is all the category dialog
    // reads.
    static std::shared_ptr<TypeCompo> Type(const char* categ, const char* categEN)
    {
        auto t = std::make_shared<TypeCompo>();
        t->Categ = QString::fromUtf8(categ);
        t->Categ_Alias = QString::fromUtf8(categEN);
        return t;
    }
    // Texts of a list's rows, top to bottom, for comparing with the expected categories.
    QStringList Entrees(const QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    TempFolders dossiers;
    platform::ScriptedAnswers reponses;
};

// Load leaves French chosen, so OK gives "FR"; Cancel clears Tag whatever was chosen before.
TEST_F(Choix, TheSourceLanguageIsFrenchUntilEnglishIsChosen)
{
    TradChoixLangue d;
    d.Load();
    d.BoutonOK_Click();
    EXPECT_EQ(d.Tag, "FR");
    d.OptionEN->setChecked(true);
    d.BoutonOK_Click();
    EXPECT_EQ(d.Tag, "EN");
    d.BoutonAnnuler_Click();
    EXPECT_EQ(d.Tag, "");
    EXPECT_EQ(d.OptionEN->text(), "English");
}

TEST_F(Choix, CategoriesAreListedOnceInEitherLanguage)
{
    ListeTypesT bib;
    TypeCompoEditChoixCateg d(bib);
    // An empty library: nothing is shown (no answer is taken).
    d.show1(true);
    EXPECT_EQ(reponses.pending(), 0);

    // The repeated "Résistances" must appear once, and the list keeps the order in which
    // categories first come.
    bib = { Type("Résistances", "Resistors"), Type("Diodes", "Diodes EN"), Type("Résistances", "Resistors") };
    reponses.push([this](platform::Form& f) {
        auto& c = static_cast<TypeCompoEditChoixCateg&>(f);
        EXPECT_EQ(Entrees(c.Liste), QStringList({ "Résistances", "Diodes" }));
        c.CategEN->setChecked(true);
        c.CategEN_Click();
        EXPECT_EQ(Entrees(c.Liste), QStringList({ "Resistors", "Diodes EN" }));
        // OK with nothing selected keeps the empty Tag.
        c.OK_Click();
    });
    d.show1(true);
    EXPECT_EQ(d.Tag, "");
    reponses.push([](platform::Form& f) {
        auto& c = static_cast<TypeCompoEditChoixCateg&>(f);
        // The English choice made in the previous show is still checked, so row 1 gives the
        // English name "Diodes EN".
        EXPECT_TRUE(c.CategEN->isChecked());
        c.Liste->setCurrentRow(1);
        c.Liste_DblClick();
    });
    d.show1(false);
    EXPECT_EQ(d.Tag, "Diodes EN");
    // Not reset by the next show: OK without a selection leaves it.
    reponses.push([](platform::Form& f) {
        auto& c = static_cast<TypeCompoEditChoixCateg&>(f);
        c.Liste->clearSelection();
        c.OK_Click();
    });
    d.show1(false);
    EXPECT_EQ(d.Tag, "Diodes EN");
    // Cancel empties Tag even though the previous show had left "Diodes EN".
    reponses.push([](platform::Form& f) { static_cast<TypeCompoEditChoixCateg&>(f).Annuler_Click(); });
    d.show1(true);
    EXPECT_EQ(d.Tag, "");
}

} // namespace
