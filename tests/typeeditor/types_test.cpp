// The editor's commands on whole types: the name dialog, new, modified and deleted types
// with their duplicate rules, copy and paste of a geometry, and the import of loaded types.
#include "tests/support/clavier_essai.h"
#include "tests/typeeditor/editeur_essai.h"

#include "tests/support/clavier_essai.h"

#include "typeeditor/noms_type.h"
#include "typeeditor/type_compo_edit_importer.h"
#include "typeeditor/type_compo_edit_nouv.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <functional>

namespace {

// ---- The duplicate rules ----

struct CasDoublon {
    // Test-case name, also used as the gtest parameter name.
    const char* nom;
    ModeNoms mode;
    // The four names in order: French ID, French category, English ID, English category.
    NomsType saisis;
    bool doublon;
};

// Parameterised over CasDoublon; each case builds its own one-type library.
class Doublons : public ::testing::TestWithParam<CasDoublon> {};

TEST_P(Doublons, FollowTheNamesOfTheMode)
{
    // The library: R1 in "Résistances" / "Resistors".
    const ListeTypesT bib { Type("R1", "Résistances", "R1", "Resistors") };
    const CasDoublon& c = GetParam();
    // The call returns the conflicting type or null. French mode compares only the French pair and
    // English mode only the English pair, with case significant. Bilingual mode matches when
    // either pair matches.
    EXPECT_EQ(TypeDeMemesNoms(bib, c.saisis, c.mode, nullptr) != nullptr, c.doublon);
    // The type being modified never counts as its own duplicate.
    EXPECT_EQ(TypeDeMemesNoms(bib, c.saisis, c.mode, bib[0].get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    TypeEditor, Doublons,
    ::testing::Values(
        CasDoublon { "FrenchSamePair", ModeNoms::Francais, { "R1", "Résistances", "x", "y" }, true },
        CasDoublon { "FrenchOtherCategory", ModeNoms::Francais, { "R1", "Diodes", "R1", "Resistors" }, false },
        CasDoublon { "FrenchCaseDiffers", ModeNoms::Francais, { "r1", "Résistances", "", "" }, false },
        CasDoublon { "FrenchIgnoresEnglish", ModeNoms::Francais, { "R2", "Résistances", "R1", "Resistors" }, false },
        CasDoublon { "EnglishSamePair", ModeNoms::Anglais, { "x", "y", "R1", "Resistors" }, true },
        CasDoublon { "EnglishIgnoresFrench", ModeNoms::Anglais, { "R1", "Résistances", "R1", "Diodes" }, false },
        CasDoublon { "BilingualFrenchPairOnly", ModeNoms::Bilingue, { "R1", "Résistances", "R9", "Resistors" }, true },
        CasDoublon { "BilingualEnglishPairOnly", ModeNoms::Bilingue, { "R9", "Résistances", "R1", "Resistors" }, true },
        CasDoublon { "BilingualNeitherPair", ModeNoms::Bilingue, { "R1", "Diodes", "R1", "Diodes" }, false }),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(NomsType, OneLanguageCopiesIntoTheOtherAndBlanksAreNames)
{
    // Copies the type so that DonnerNoms can change it freely.
    TypeCompo t = *Type("A", "B", "C", "D");
    // In French mode the empty English fields receive the French names; English mode fills the
    // French ones the same way.
    DonnerNoms(t, { "R1", "Rés", "", "" }, ModeNoms::Francais);
    EXPECT_EQ(t.ID_Alias, "R1");
    EXPECT_EQ(t.Categ_Alias, "Rés");
    DonnerNoms(t, { "", "", "Q", "Transistors" }, ModeNoms::Anglais);
    EXPECT_EQ(t.ID, "Q");
    EXPECT_EQ(t.Categ, "Transistors");
    // Only the pair of the current mode is checked. Bilingual mode needs all four names. A field
    // holding only spaces counts as a name.
    EXPECT_TRUE(NomManquant({ "R1", "", "R1", "X" }, ModeNoms::Francais));
    EXPECT_FALSE(NomManquant({ "R1", "", "R1", "X" }, ModeNoms::Anglais));
    EXPECT_TRUE(NomManquant({ "R1", "X", "", "X" }, ModeNoms::Bilingue));
    EXPECT_FALSE(NomManquant({ " ", " ", "", "" }, ModeNoms::Francais));
    // Only one leading underscore is removed; an underscore inside the name stays.
    EXPECT_EQ(SansMarqueBibliotheque("_R1"), "R1");
    EXPECT_EQ(SansMarqueBibliotheque("R_1"), "R_1");
    EXPECT_EQ(SansMarqueBibliotheque("__R1"), "_R1");
}

// ---- The name dialog ----

class DialogueNoms : public ::testing::Test {
protected:
    DialogueNoms()
    {
        // Loads the shipped English language file so that captions and messages resolve, then
        // builds the dialog.
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG")));
        d.Load();
    }
    // Sends each character as a key press with key code 0 and the character as text. The dialog's
    // own key handling then sees it, which setText would bypass.
    static void Taper(QLineEdit* champ, const QString& texte)
    {
        for (QChar c : texte) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(champ, &k);
        }
    }
    TempFolders dossiers;
    platform::ScriptedAnswers reponses;
    TypeCompoEditNouv d;
};

TEST_F(DialogueNoms, AnIdIsRepeatedUntilTheOtherFieldIsTypedIn)
{
    // Until the English field is typed in, it repeats the French ID: R1 gives R1.
    Taper(d.TexteID, QStringLiteral("R1"));
    EXPECT_EQ(d.TexteID_Alias->text(), "R1");
    Taper(d.TexteID_Alias, QStringLiteral("x"));
    // Typing in the English field appends to the copied text and stops the copying, so the later 2
    // reaches only the French ID.
    EXPECT_EQ(d.TexteID_Alias->text(), "R1x");
    Taper(d.TexteID, QStringLiteral("2"));
    EXPECT_EQ(d.TexteID->text(), "R12");
    EXPECT_EQ(d.TexteID_Alias->text(), "R1x");
    // Emptied, the English field follows again.
    d.TexteID_Alias->clear();
    Taper(d.TexteID, QStringLiteral("3"));
    // Once the English field is emptied it follows again and takes the whole French ID, R123.
    EXPECT_EQ(d.TexteID_Alias->text(), "R123");
}

// Tabbing through a field, or moving in it, is not typing in it: the field still follows.
TEST_F(DialogueNoms, OnlyKeysThatChangeTheTextStopTheCopying)
{
    // None of these keys changes the text. Only Tab carries text, a tab character.
    for (const Qt::Key k : { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_End, Qt::Key_Shift }) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Tab ? QStringLiteral("\t") : QString());
        QCoreApplication::sendEvent(d.TexteID_Alias, &e);
    }
    // The tag stays empty, which is what lets the field keep following, as the C4 step shows.
    EXPECT_TRUE(d.TexteID_Alias_Tag.isEmpty());
    Taper(d.TexteID, QStringLiteral("C4"));
    EXPECT_EQ(d.TexteID_Alias->text(), "C4");
    // A key that empties the field: typed in, then emptied, so it follows again.
    for (int i = 0; i < 2; ++i) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QCoreApplication::sendEvent(d.TexteID_Alias, &e);
    }
    EXPECT_EQ(d.TexteID_Alias->text(), "");
    EXPECT_EQ(d.TexteID->text(), "C4");
    Taper(d.TexteID, QStringLiteral("0"));
    EXPECT_EQ(d.TexteID_Alias->text(), "C40");
}

TEST_F(DialogueNoms, APickedCategoryIsTranslatedFromTheEditorsTypesFirst)
{
    const ListeTypesT bib { Type("A", "Condensateurs", "A", "Capacitors") };
    const ListeTypesT charges { Type("B", "Condensateurs", "B", "Caps"), Type("C", "Diodes", "C", "Diodes EN") };
    // The first list is the editor's types and the second the loaded types; Condensateurs is in
    // both.
    d.Contexte(&bib, &charges, false);
    // Cancels the dialog so show1 returns. Its widgets stay usable for the direct calls that
    // follow.
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("Cmd_Annuler")); });
    d.show1(true, true);
    d.ListeCateg->addItems({ "Condensateurs", "Diodes", "Inconnue" });
    d.ListeCateg_Alias->setEditText("avant");
    d.ListeCateg->setCurrentIndex(0);
    d.ListeCateg_Click();
    // Condensateurs appears in both lists; the first list's Capacitors wins over the second's
    // Caps.
    EXPECT_EQ(d.ListeCateg_Alias->currentText(), "Capacitors");
    d.ListeCateg->setCurrentIndex(1);
    d.ListeCateg_Click();
    // Diodes is only in the loaded types, so its English name comes from there.
    EXPECT_EQ(d.ListeCateg_Alias->currentText(), "Diodes EN");
    // A category no known type uses leaves the other box as it is.
    d.ListeCateg->setCurrentIndex(2);
    d.ListeCateg_Click();
    EXPECT_EQ(d.ListeCateg_Alias->currentText(), "Diodes EN");
    // And the other way round.
    d.ListeCateg_Alias->addItem("Caps");
    d.ListeCateg_Alias->setCurrentIndex(d.ListeCateg_Alias->count() - 1);
    d.ListeCateg_Alias_Click();
    // English to French uses the same lookup: Caps is in the loaded types under Condensateurs.
    EXPECT_EQ(d.ListeCateg->currentText(), "Condensateurs");
    // Not ticked: nothing is translated.
    d.Traduire->setChecked(false);
    d.ListeCateg->setCurrentIndex(1);
    d.ListeCateg_Click();
    EXPECT_EQ(d.ListeCateg_Alias->currentText(), "Caps");
}

TEST_F(DialogueNoms, OneLanguageLayoutTranslatesNothingAndOffersNoStretchableChoiceOnModify)
{
    const ListeTypesT bib { Type("A", "Condensateurs", "A", "Capacitors") };
    // No loaded types. show1(false, false) then gives the modify title and the one-language layout
    // checked inside the answer.
    d.Contexte(&bib, nullptr, false);
    d.ListeCateg->addItem("Condensateurs");
    bool ok = false;
    reponses.push([&](platform::Form& f) {
        auto& n = static_cast<TypeCompoEditNouv&>(f);
        EXPECT_TRUE(n.Traduire->isHidden());
        EXPECT_TRUE(n.TexteID_Alias->isHidden());
        EXPECT_TRUE(n.Option_Etirable->isHidden());
        EXPECT_FALSE(n.TexteID->isHidden());
        EXPECT_EQ(platform::pixelsToTwipsX(n.TexteID->width()), 4455);
        n.ListeCateg->setCurrentIndex(0);
        n.ListeCateg_Click();
        // With the English box hidden, picking a category translates nothing.
        EXPECT_EQ(n.ListeCateg_Alias->currentText(), "");
        ok = true;
        f.Click(QStringLiteral("Cmd_OK"));
    });
    d.show1(false, false);
    EXPECT_TRUE(ok);
    // OK leaves the tag set to OK, which the caller reads after show1 returns.
    EXPECT_EQ(d.Tag, "OK");
    EXPECT_EQ(d.Caption(), LNG_GetMsg("TypeCompoEditNouv", "TitreModifier"));
}

// ---- New, modified and deleted types through the window ----

// Fills the name dialog (a null text leaves a field as it is) and presses OK or Cancel.
platform::ScriptedAnswers::Answer Noms(const char* id, const char* categ, const char* idEN = nullptr,
                                       const char* categEN = nullptr, bool etirable = false, bool ok = true)
{
    // Captures the pointers by value, so callers pass string literals that outlive the answer. One
    // of the two radio buttons is always checked, so the default chooses non-stretchable.
    return [=](platform::Form& f) {
        ASSERT_EQ(f.Name(), QStringLiteral("TypeCompoEditNouv"));
        auto& n = static_cast<TypeCompoEditNouv&>(f);
        if (id)
            n.TexteID->setText(QString::fromUtf8(id));
        if (categ)
            n.ListeCateg->setEditText(QString::fromUtf8(categ));
        if (idEN)
            n.TexteID_Alias->setText(QString::fromUtf8(idEN));
        if (categEN)
            n.ListeCateg_Alias->setEditText(QString::fromUtf8(categEN));
        (etirable ? n.Option_Etirable : n.Option_NonEtirable)->setChecked(true);
        f.Click(QString::fromLatin1(ok ? "Cmd_OK" : "Cmd_Annuler"));
    };
}

class Types : public EditeurEssai {
protected:
    TypeCompoEditNouv& D() { return e->DialogueNoms(); }
    // The dialog is modal and takes the next queued answer, so the answer is queued before the
    // click.
    void Nouveau(platform::ScriptedAnswers::Answer a)
    {
        reponses.push(std::move(a));
        e->CD_TypeCompo_Nouveau_Click();
    }
    QStringList Ids(QComboBox* c)
    {
        // Items in display order, to compare with the type list's order.
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
};

// The offered categories fill the boxes without choosing one: an ID alone is refused.
TEST_F(Types, TheFirstNewOffersCategoriesWithoutChoosingOne)
{
    hote.categoriesFR = QStringList { "Résistances", "Diodes" };
    hote.categoriesEN = QStringList { "Resistors", "Diodes" };
    for (const bool bilingue : { false, true }) {
        // Switches through the action, so its handlers run when the mode actually changes.
        if (bilingue != e->M_Bilingue->isChecked())
            e->M_Bilingue->trigger();
        QString texte;
        reponses.push([](platform::Form& f) {
            auto& n = static_cast<TypeCompoEditNouv&>(f);
            EXPECT_EQ(n.ListeCateg->count(), 2);
            EXPECT_EQ(n.ListeCateg->currentText(), "");
            EXPECT_EQ(n.ListeCateg_Alias->currentText(), "");
            // Only the ID is filled in; both categories stay empty, which is the missing-name
            // refusal.
            n.TexteID->setText("R1");
            f.Click("Cmd_OK");
        });
        // Answers the error box and records its text.
        reponses.push(RepondreMess("OK", &texte));
        e->CD_TypeCompo_Nouveau_Click();
        EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "TypeNouveauErreur2Msg")) << bilingue;
        EXPECT_TRUE(e->Liste_TypeCompoEdit.empty()) << bilingue;
    }
}

TEST_F(Types, NewTypesInFrenchModeTakeTheirNamesTwiceAndDuplicatesAreRefused)
{
    Nouveau(Noms("R1", "Résistances", nullptr, nullptr, true));
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 1u);
    const TypeCompo& t = *e->Liste_TypeCompoEdit[0];
    EXPECT_EQ(t.ID_Alias, "R1");
    EXPECT_EQ(t.Categ_Alias, "Résistances");
    EXPECT_TRUE(t.Etirable);
    // A stretchable new type gets two pads; a non-stretchable one gets none.
    ASSERT_EQ(t.Liste_Pastille.size(), 2u);
    // Their X is the stretched spacing the views give them; the rest as created.
    for (const Pastille& p : t.Liste_Pastille) {
        EXPECT_EQ(p.Typ, 1);
        EXPECT_EQ(p.Calibre, 80);
        EXPECT_EQ(p.CalibreT, 26);
        EXPECT_EQ(p.Y, 0);
    }
    EXPECT_TRUE(t.Liste_Patte.empty() && t.Liste_Solide.empty());
    // The new type becomes current, and the category label shows its French category.
    EXPECT_EQ(e->TypeCompoEnCours(), &t);
    EXPECT_EQ(e->Choix_Categ->text(), "Résistances");

    // Same ID, other category: accepted; the fields start from the last texts.
    Nouveau([](platform::Form& f) {
        auto& n = static_cast<TypeCompoEditNouv&>(f);
        EXPECT_EQ(n.TexteID->text(), "R1");
        EXPECT_EQ(n.ListeCateg->currentText(), "Résistances");
        n.ListeCateg->setEditText("Diodes");
        n.Option_NonEtirable->setChecked(true);
        f.Click("Cmd_OK");
    });
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 2u);
    EXPECT_FALSE(e->Liste_TypeCompoEdit[1]->Etirable);
    EXPECT_EQ(e->Choix_ID->currentIndex(), 1);
    // Each category is added once, in order of first use.
    EXPECT_EQ(e->Liste_CatTavrinTVT, QStringList({ "Résistances", "Diodes" }));

    // Same pair: refused, and yet the library is marked modified.
    e->M_FichierEnregistrer->setEnabled(false);
    QString texte;
    reponses.push(Noms("R1", "Diodes"));
    reponses.push(RepondreMess("OK", &texte));
    e->CD_TypeCompo_Nouveau_Click();
    EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "TypeNouveauErreur1Msg"));
    EXPECT_EQ(e->Liste_TypeCompoEdit.size(), 2u);
    EXPECT_TRUE(e->Modifie());
    // An empty field: the other refusal, the library still marked.
    e->M_FichierEnregistrer->setEnabled(false);
    // An empty category gives the second refusal message instead of the duplicate one.
    reponses.push(Noms("R3", ""));
    reponses.push(RepondreMess("OK", &texte));
    e->CD_TypeCompo_Nouveau_Click();
    EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "TypeNouveauErreur2Msg"));
    EXPECT_EQ(e->Liste_TypeCompoEdit.size(), 2u);
    EXPECT_TRUE(e->Modifie());
    // Cancel changes nothing.
    e->M_FichierEnregistrer->setEnabled(false);
    // Cancel leaves the list and the modified state untouched.
    Nouveau(Noms("R4", "X", nullptr, nullptr, false, false));
    EXPECT_EQ(e->Liste_TypeCompoEdit.size(), 2u);
    EXPECT_FALSE(e->Modifie());
    // Every queued answer was taken; none is left for a dialog that never opened.
    EXPECT_EQ(reponses.pending(), 0);
}

TEST_F(Types, BilingualNewTypesAreRefusedWhenEitherPairExists)
{
    e->M_Bilingue->setChecked(true);
    Nouveau(Noms("R1", "Résistances", "R1", "Resistors"));
    QString texte;
    // The English pair R1/Resistors is already taken, which is enough for a refusal in bilingual
    // mode.
    reponses.push(Noms("R2", "Résistances", "R1", "Resistors"));
    reponses.push(RepondreMess("OK", &texte));
    e->CD_TypeCompo_Nouveau_Click();
    EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "TypeNouveauErreur1Msg"));
    Nouveau(Noms("R2", "Résistances", "R2", "Resistors"));
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 2u);
    EXPECT_EQ(Ids(e->Choix_ID_Alias), QStringList({ "R1", "R2" }));
    // Resistors is shared by both types and listed once.
    EXPECT_EQ(e->Liste_CatAliasTavrinTVT, QStringList({ "Resistors" }));
}

// Only a pick from a category list translates: leaving a box whose typed text equals an
// entry, or pressing Enter in it, translates nothing. Real keys and clicks, in Rename on a
// library with C1 "Condensateurs"/"Capacitors" and C2 "Condensateurs"/"Caps" (C2 current),
// and in New.
struct CasCategorie {
    const char* nom;
    bool nouveau;
    std::function<void(TypeCompoEditNouv&)> gestes;
    const char* francaise;
    const char* anglaise;
};

// Opens the French category list by keys and picks its entry Texte with the arrows and Enter.
void ChoisirAuClavier(TypeCompoEditNouv& n, const QString& texte)
{
    // Focus is given with the Tab reason. Alt+Down then opens the popup, and the arrows walk to
    // the entry. Each press must move the row, so the loop cannot spin. An ASSERT failure returns
    // from this helper only, not from the test.
    n.ListeCateg->setFocus(Qt::TabFocusReason);
    Touche(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* vue = n.ListeCateg->view();
    ASSERT_TRUE(vue->isVisible());
    const int ligne = n.ListeCateg->findText(texte);
    ASSERT_GE(ligne, 0);
    while (vue->currentIndex().row() != ligne) {
        const int avant = vue->currentIndex().row();
        Touche(avant < ligne ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(vue->currentIndex().row(), avant);
    }
    Touche(Qt::Key_Return);
    EXPECT_FALSE(vue->isVisible());
}

class CategorieTapee : public Types, public ::testing::WithParamInterface<CasCategorie> {};

TEST_P(CategorieTapee, OnlyAPickFromTheListTranslates)
{
    const CasCategorie& cas = GetParam();
    // The main window's categories come first in the lists, so no box shows its first entry.
    hote.categoriesFR = { "Diodes" };
    hote.categoriesEN = { "Diodes" };
    e->M_Bilingue->setChecked(true);
    // C1 and C2 share a French category but differ in English, so a translation would change C2's
    // English name to Capacitors.
    Nouveau(Noms("C1", "Condensateurs", "C1", "Capacitors"));
    Nouveau(Noms("C2", "Condensateurs", "C2", "Caps"));
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 2u);
    ASSERT_EQ(e->TypeCompoEnCours(), e->Liste_TypeCompoEdit[1].get());
    // OK is clicked only if the gestures left the dialog open; Enter may already have closed it.
    reponses.push([&](platform::Form& f) {
        auto& n = static_cast<TypeCompoEditNouv&>(f);
        ActiverFenetre(n);
        if (cas.nouveau) {
            n.TexteID->setText(QStringLiteral("C3"));
            n.TexteID_Alias->setText(QStringLiteral("C3"));
        }
        cas.gestes(n);
        if (n.isVisible())
            f.Click(QStringLiteral("Cmd_OK"));
    });
    if (cas.nouveau)
        e->CD_TypeCompo_Nouveau_Click();
    else
        e->CD_TypeCompo_Modifier_Click();
    EXPECT_EQ(reponses.pending(), 0);
    // A new type is third in the list; a renamed one stays second.
    const TypeCompo& t = *e->Liste_TypeCompoEdit[cas.nouveau ? 2 : 1];
    EXPECT_EQ(t.Categ, QString::fromUtf8(cas.francaise));
    EXPECT_EQ(t.Categ_Alias, QString::fromUtf8(cas.anglaise));
    // C1's names must never change, whatever happens to the edited type.
    EXPECT_EQ(e->Liste_TypeCompoEdit[0]->Categ_Alias, QStringLiteral("Capacitors"));
}

INSTANTIATE_TEST_SUITE_P(
    Gestes, CategorieTapee,
    ::testing::Values(
        CasCategorie{"RenameTabThroughTheBoxes", false,
                     [](TypeCompoEditNouv& n) {
                         n.TexteID->setFocus(Qt::TabFocusReason);
                         // Tab goes through the English ID and both category boxes without
                         // changing C2's English category.
                         EXPECT_EQ(ParcoursTab(3), (QStringList{"TexteID_Alias", "ListeCateg", "ListeCateg_Alias"}));
                         EXPECT_EQ(n.ListeCateg_Alias->currentText(), QStringLiteral("Caps"));
                         // The last Tab leaves the English box.
                         ParcoursTab(1);
                     },
                     "Condensateurs", "Caps"},
        CasCategorie{"RenameEnterInTheFrenchBox", false,
                     [](TypeCompoEditNouv& n) {
                         n.ListeCateg->setFocus(Qt::TabFocusReason);
                         // Enter on a box whose text already equals an entry is not a pick, so
                         // Caps stays.
                         Touche(Qt::Key_Return);
                     },
                     "Condensateurs", "Caps"},
        CasCategorie{"RenamePickByKeys", false,
                     [](TypeCompoEditNouv& n) { ChoisirAuClavier(n, QStringLiteral("Condensateurs")); },
                     "Condensateurs", "Capacitors"},
        CasCategorie{"RenamePickByAClick", false,
                     [](TypeCompoEditNouv& n) {
                         n.ListeCateg->setFocus(Qt::TabFocusReason);
                         Touche(Qt::Key_Down, Qt::AltModifier);
                         QAbstractItemView* vue = n.ListeCateg->view();
                         ASSERT_TRUE(vue->isVisible());
                         // Clicks the centre of the entry's row in the popup; a mouse pick
                         // translates.
                         const QModelIndex i = n.ListeCateg->model()->index(n.ListeCateg->findText("Condensateurs"), 0);
                         QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(i).center());
                         EXPECT_FALSE(vue->isVisible());
                     },
                     "Condensateurs", "Capacitors"},
        CasCategorie{"NewTypeAKnownCategoryThenTab", true,
                     [](TypeCompoEditNouv& n) {
                         // Types an English name, goes back to the French box with Shift+Tab and
                         // types a listed French name. Leaving by Tab keeps Condensers.
                         n.ListeCateg_Alias->setFocus(Qt::TabFocusReason);
                         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Condensers"));
                         EXPECT_EQ(ParcoursTab(1, true), QStringList{"ListeCateg"});
                         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Condensateurs"));
                         ParcoursTab(1);
                     },
                     "Condensateurs", "Condensers"},
        CasCategorie{"NewTypeAKnownCategoryThenEnter", true,
                     [](TypeCompoEditNouv& n) {
                         n.ListeCateg_Alias->setFocus(Qt::TabFocusReason);
                         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Condensers"));
                         n.ListeCateg->setFocus(Qt::TabFocusReason);
                         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Condensateurs"));
                         Touche(Qt::Key_Return);
                     },
                     "Condensateurs", "Condensers"},
        CasCategorie{"NewTypePickByKeys", true,
                     [](TypeCompoEditNouv& n) {
                         // A real pick from the list replaces the typed English name with the
                         // listed one.
                         n.ListeCateg_Alias->setEditText(QStringLiteral("Condensers"));
                         ChoisirAuClavier(n, QStringLiteral("Condensateurs"));
                     },
                     "Condensateurs", "Capacitors"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A category is kept as typed beside an offered one that differs only in letter case ("Diodes",
// offered first): names differing in case are different names. Real keys to the focused box,
// then Tab, Enter or a click on OK; in New (D1 beside D1 "Diodes"/"Diodes", refused if the
// text were changed) and in a Rename of D2 "diodes"/"diodes" that only passes through the
// boxes. Both languages shown.
struct CasCasse {
    const char* nom;
    bool renommer;
    bool anglais;     // the English box, else the French one
    const char* tape; // nullptr: the box is only passed through
    Qt::Key fin;      // Qt::Key_unknown: a click on OK
    const char* attendu;
};

// gtest prints the case by name in messages instead of dumping its bytes.
void PrintTo(const CasCasse& c, std::ostream* os) { *os << c.nom; }

class CategorieCasse : public Types, public ::testing::WithParamInterface<CasCasse> {};

TEST_P(CategorieCasse, IsKeptAsTyped)
{
    const CasCasse& cas = GetParam();
    hote.categoriesFR = { "Diodes" };
    hote.categoriesEN = { "Diodes" };
    e->M_Bilingue->setChecked(true);
    // D1 holds the offered Diodes in both languages.
    Nouveau(Noms("D1", "Diodes", "D1", "Diodes"));
    if (cas.renommer)
        Nouveau(Noms("D2", "diodes", "D2", "diodes"));
    const size_t avant = e->Liste_TypeCompoEdit.size();
    reponses.push([&](platform::Form& f) {
        auto& n = static_cast<TypeCompoEditNouv&>(f);
        ActiverFenetre(n);
        QComboBox* boite = cas.anglais ? n.ListeCateg_Alias : n.ListeCateg;
        // For a new type, the other box gets Autres and this box is emptied, so the typed text is
        // all it holds.
        if (!cas.renommer) {
            n.TexteID->setText(QStringLiteral("D1"));
            n.TexteID_Alias->setText(QStringLiteral("D1"));
            (cas.anglais ? n.ListeCateg : n.ListeCateg_Alias)->setEditText(QStringLiteral("Autres"));
            boite->setEditText(QString());
        }
        // Focus and keys go through the real event path, as a user's would.
        boite->setFocus(Qt::TabFocusReason);
        if (cas.tape)
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(cas.tape));
        if (cas.fin != Qt::Key_unknown)
            ToucheReelle(cas.fin);
        if (n.isVisible())
            QTest::mouseClick(n.Cmd_OK, Qt::LeftButton);
        EXPECT_FALSE(n.isVisible());
    });
    if (cas.renommer)
        e->CD_TypeCompo_Modifier_Click();
    else
        e->CD_TypeCompo_Nouveau_Click();
    EXPECT_EQ(reponses.pending(), 0);
    // A rename keeps the count; a new type adds one.
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), cas.renommer ? avant : avant + 1);
    const TypeCompo& t = *e->Liste_TypeCompoEdit.back();
    const QString autre = cas.renommer ? QStringLiteral("diodes") : QStringLiteral("Autres");
    EXPECT_EQ(cas.anglais ? t.Categ_Alias : t.Categ, QString::fromUtf8(cas.attendu));
    EXPECT_EQ(cas.anglais ? t.Categ : t.Categ_Alias, autre);
    // D1's Diodes stays as it was.
    EXPECT_EQ(e->Liste_TypeCompoEdit.front()->Categ, QStringLiteral("Diodes"));
}

INSTANTIATE_TEST_SUITE_P(
    Gestes, CategorieCasse,
    ::testing::Values(CasCasse{"NewLowerCaseThenTab", false, false, "diodes", Qt::Key_Tab, "diodes"},
                      CasCasse{"NewUpperCaseThenEnter", false, false, "DIODES", Qt::Key_Return, "DIODES"},
                      CasCasse{"NewAShorterNameThenOK", false, false, "Diode", Qt::Key_unknown, "Diode"},
                      CasCasse{"NewEnglishLowerCaseThenOK", false, true, "diodes", Qt::Key_unknown, "diodes"},
                      CasCasse{"NewEnglishAShorterNameThenTab", false, true, "Diode", Qt::Key_Tab, "Diode"},
                      CasCasse{"RenameTabThroughTheFrenchBox", true, false, nullptr, Qt::Key_Tab, "diodes"},
                      CasCasse{"RenameFromTheEnglishBoxToOK", true, true, nullptr, Qt::Key_unknown, "diodes"},
                      CasCasse{"RenameEnterInTheFrenchBox", true, false, nullptr, Qt::Key_Return, "diodes"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Types, ModifyKeepsThePlaceAndAcceptsUnchangedNames)
{
    hote.categoriesFR = { "Programme" };
    Nouveau(Noms("R1", "Résistances"));
    Nouveau(Noms("C1", "Condensateurs"));
    {
        // Changes the index without emitting signals, so the handler below runs exactly once.
        const QSignalBlocker b(e->Choix_ID);
        e->Choix_ID->setCurrentIndex(0);
    }
    e->Choix_ID_Change();
    // The dialog opens on the type's names, its lists offering the categories once.
    reponses.push([](platform::Form& f) {
        auto& n = static_cast<TypeCompoEditNouv&>(f);
        EXPECT_EQ(n.TexteID->text(), "R1");
        EXPECT_EQ(n.ListeCateg->currentText(), "Résistances");
        // Three entries: Programme from the main window, plus Résistances and Condensateurs, each
        // offered once.
        EXPECT_EQ(n.ListeCateg->count(), 3);
        EXPECT_GE(n.ListeCateg->findText("Programme"), 0);
        // Modify offers no stretchable choice.
        EXPECT_TRUE(n.Option_Etirable->isHidden());
        f.Click("Cmd_OK");
    });
    e->CD_TypeCompo_Modifier_Click();
    EXPECT_EQ(reponses.pending(), 0);
    // New names: the same type, at the same place, with its English names replaced.
    e->Liste_TypeCompoEdit[0]->ID_Alias = "EN";
    TypeCompo* t = e->TypeCompoEnCours();
    reponses.push(Noms("R10", "Résistances CMS"));
    e->CD_TypeCompo_Modifier_Click();
    EXPECT_EQ(e->TypeCompoEnCours(), t);
    EXPECT_EQ(t->ID_Alias, "R10");
    EXPECT_EQ(Ids(e->Choix_ID), QStringList({ "R10", "C1" }));
    EXPECT_EQ(e->Choix_Categ->text(), "Résistances CMS");
    // The old category stays in the collection.
    EXPECT_EQ(e->Liste_CatTavrinTVT, QStringList({ "Résistances", "Condensateurs", "Résistances CMS" }));
    // Taking the other type's names is refused.
    QString texte;
    reponses.push(Noms("C1", "Condensateurs"));
    reponses.push(RepondreMess("OK", &texte));
    e->CD_TypeCompo_Modifier_Click();
    EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "TypeModifierErreur1Msg"));
    // The refusal leaves the type's names as they were.
    EXPECT_EQ(t->ID, "R10");
}

TEST_F(Types, DeleteSelectsTheNeighbourAndDropsUnusedCategories)
{
    Nouveau(Noms("A", "K1"));
    Nouveau(Noms("B", "K2"));
    Nouveau(Noms("C", "K1"));
    // The last one deleted: the previous becomes current.
    e->CD_TypeCompo_Supprimer_Click();
    EXPECT_EQ(Ids(e->Choix_ID), QStringList({ "A", "B" }));
    EXPECT_EQ(e->TypeCompoEnCours()->ID, "B");
    EXPECT_EQ(e->Choix_ID_Alias->currentIndex(), 1);
    // K1 is still used by A, so it stays.
    EXPECT_EQ(e->Liste_CatTavrinTVT, QStringList({ "K1", "K2" }));
    // B was the only one of K2.
    e->CD_TypeCompo_Supprimer_Click();
    EXPECT_EQ(e->Liste_CatTavrinTVT, QStringList({ "K1" }));
    EXPECT_EQ(e->Liste_CatAliasTavrinTVT, QStringList({ "K1" }));
    e->M_FichierEnregistrer->setEnabled(false);
    // Deleting the last type empties both combos and the category label, leaves no current type,
    // and marks the library modified.
    e->CD_TypeCompo_Supprimer_Click();
    EXPECT_TRUE(e->Modifie());
    EXPECT_EQ(e->Choix_ID->count(), 0);
    EXPECT_EQ(e->Choix_ID_Alias->count(), 0);
    EXPECT_EQ(e->TypeCompoEnCours(), nullptr);
    EXPECT_TRUE(e->Choix_Categ->text().isEmpty());
    EXPECT_TRUE(e->Liste_CatTavrinTVT.isEmpty());
    // Nothing left: nothing happens.
    e->CD_TypeCompo_Supprimer_Click();
    EXPECT_TRUE(e->Liste_TypeCompoEdit.empty());
}

TEST_F(Types, DeleteInTheMiddleSelectsTheFollowingType)
{
    Nouveau(Noms("A", "K"));
    Nouveau(Noms("B", "K"));
    Nouveau(Noms("C", "K"));
    // Deleting B at index 1 makes C current, now at the same index.
    e->Choix_ID->setCurrentIndex(1);
    e->CD_TypeCompo_Supprimer_Click();
    EXPECT_EQ(e->TypeCompoEnCours()->ID, "C");
    EXPECT_EQ(e->Choix_ID->currentIndex(), 1);
}

// ---- Copy and paste ----

TEST_F(Types, PasteBringsBackTheCopiedGeometryWithTheNamesKept)
{
    CopierFixture(QStringLiteral("trois_types.tvt"));
    Ouvrir(QStringLiteral("trois_types.tvt"));
    TypeCompo& t = *e->TypeCompoEnCours();
    // A copy kept to compare against after the paste.
    const TypeCompo avant = t;
    // Paste before any copy: the message, nothing changed.
    QString texte;
    reponses.push(RepondreMess("OK", &texte));
    e->M_EditionColler_Click();
    EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "CollerErreurMsg"));

    e->M_EditionCopier_Click();
    ASSERT_TRUE(e->PressePapierTypeCompo);
    // The geometry, stretchability and name are all changed, so the paste can be seen restoring
    // only the geometry and Etirable.
    t.Liste_Pastille[0].X = 999;
    t.Liste_Solide.clear();
    t.Etirable = !t.Etirable;
    t.ID = "Nouveau nom";
    // Answered No: nothing changes.
    reponses.push(RepondreMess("Annuler"));
    e->M_EditionColler_Click();
    EXPECT_EQ(t.Liste_Pastille[0].X, 999);
    reponses.push(RepondreMess("OK"));
    e->M_EditionColler_Click();
    EXPECT_EQ(t.Liste_Pastille, avant.Liste_Pastille);
    EXPECT_EQ(t.Liste_Patte, avant.Liste_Patte);
    EXPECT_EQ(t.Liste_Solide, avant.Liste_Solide);
    EXPECT_EQ(t.Etirable, avant.Etirable);
    EXPECT_EQ(t.ID, "Nouveau nom");
    // The solid combo is refilled to match the restored solids.
    EXPECT_EQ(e->Choix_Solide->count(), int(avant.Liste_Solide.size()));
    EXPECT_TRUE(e->Modifie());
    // The buffer stays for other types.
    EXPECT_EQ(e->PressePapierTypeCompo->Liste_Solide, avant.Liste_Solide);
}

TEST_F(Types, CopyAndPasteWithoutACurrentTypeDoNothing)
{
    e->M_EditionCopier_Click();
    // Copy with no current type leaves the buffer empty.
    EXPECT_FALSE(e->PressePapierTypeCompo);
    e->PressePapierTypeCompo = std::make_shared<TypeCompo>();
    // Even with a buffer, paste without a current type shows no message.
    e->M_EditionColler_Click(); // no message expected
    EXPECT_EQ(reponses.pending(), 0);
}

// ---- Import ----

class Import : public Types {
protected:
    Import()
    {
        // The leading underscore is the library mark the import removes. The pads, leg and solid
        // show the geometry is copied.
        auto r = Type("_R1", "Résistances", "_R1", "Resistors");
        r->AddPastille(-100, 0, 1, 60, 30);
        r->AddPastille(100, 0, 1, 60, 30);
        r->AddPatte(0, 0, 50, 1);
        r->AddSolide(0, 0, 40, 200, 80, 80, 90, 1, 0x123456);
        hote.types = { Type("D1", "Diodes", "D1", "Diodes EN"), r, Type("R2", "Résistances", "R2", "Resistors") };
        // The import dialog lists categories in this order, so row 1 is Résistances.
        hote.placement = { "Diodes", "Résistances" };
    }
    // Chooses a category and a type of the import dialog by their rows.
    static platform::ScriptedAnswers::Answer Choisir(int categ, int id, bool ok = true)
    {
        return [=](platform::Form& f) {
            ASSERT_EQ(f.Name(), QStringLiteral("TypeCompoEditImporter"));
            auto& d = static_cast<TypeCompoEditImporter&>(f);
            d.ListeCateg->setCurrentRow(categ);
            d.ListeCateg_Click();
            d.ListeID->setCurrentRow(id);
            f.Click(QString::fromLatin1(ok ? "OK" : "Annuler"));
        };
    }
};

TEST_F(Import, ATypeIsCopiedWithoutTheLibraryMark)
{
    reponses.push(Choisir(1, 0));
    e->M_EditionImporter_Click();
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 1u);
    const TypeCompo& t = *e->Liste_TypeCompoEdit[0];
    const TypeCompo& source = *hote.types[1];
    // A separate copy, not the loaded type itself.
    EXPECT_NE(&t, &source);
    EXPECT_EQ(t.ID, "R1");
    EXPECT_EQ(t.ID_Alias, "R1");
    EXPECT_EQ(source.ID, "_R1");
    EXPECT_EQ(t.Liste_Pastille, source.Liste_Pastille);
    EXPECT_EQ(t.Liste_Patte, source.Liste_Patte);
    EXPECT_EQ(t.Liste_Solide, source.Liste_Solide);
    EXPECT_EQ(e->TypeCompoEnCours(), &t);
    EXPECT_TRUE(e->Modifie());
    // A type without the mark keeps its name; the category is added once.
    reponses.push(Choisir(1, 1));
    e->M_EditionImporter_Click();
    EXPECT_EQ(Ids(e->Choix_ID), QStringList({ "R1", "R2" }));
    EXPECT_EQ(e->Liste_CatTavrinTVT, QStringList({ "Résistances" }));
    EXPECT_EQ(e->Liste_CatAliasTavrinTVT, QStringList({ "Resistors" }));
}

TEST_F(Import, OkWithoutChoosingTakesTheFirstTypeAndCancelNothing)
{
    reponses.push([](platform::Form& f) {
        auto& d = static_cast<TypeCompoEditImporter&>(f);
        // Without a choice, the first category is shown with its one type, D1.
        EXPECT_EQ(d.ListeID->count(), 1);
        f.Click("OK");
    });
    e->M_EditionImporter_Click();
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 1u);
    EXPECT_EQ(e->Liste_TypeCompoEdit[0]->ID, "D1");
    // Cancel imports nothing.
    reponses.push(Choisir(1, 1, false));
    e->M_EditionImporter_Click();
    EXPECT_EQ(e->Liste_TypeCompoEdit.size(), 1u);
    // Nothing loaded: the lists stay empty and nothing is imported.
    hote.types.clear();
    hote.placement.clear();
    reponses.push([](platform::Form& f) {
        auto& d = static_cast<TypeCompoEditImporter&>(f);
        // With nothing loaded, no category row is selected, and OK imports nothing.
        EXPECT_EQ(d.ListeCateg->currentRow(), -1);
        f.Click("OK");
    });
    e->M_EditionImporter_Click();
    EXPECT_EQ(e->Liste_TypeCompoEdit.size(), 1u);
}

TEST_F(Import, ADuplicateIsKeptAndHandedToModify)
{
    reponses.push(Choisir(1, 0));
    e->M_EditionImporter_Click();
    QString texte;
    // The second import of R1 is a duplicate. After the message, the modify dialog opens on the
    // kept copy.
    reponses.push(Choisir(1, 0));
    reponses.push(RepondreMess("OK", &texte));
    reponses.push([](platform::Form& f) {
        auto& n = static_cast<TypeCompoEditNouv&>(f);
        EXPECT_EQ(n.TexteID->text(), "R1");
        n.TexteID->setText("R1 bis");
        f.Click("Cmd_OK");
    });
    e->M_EditionImporter_Click();
    EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "TypeImporterErreurMsg"));
    EXPECT_EQ(Ids(e->Choix_ID), QStringList({ "R1", "R1 bis" }));
    EXPECT_EQ(reponses.pending(), 0);
}

TEST_F(Import, EnglishDisplayComparesOnlyTheEnglishNames)
{
    hote.vue.LangueAnglaise = true;
    // English display uses the English category names, so row 0 is Resistors.
    hote.placement = { "Resistors", "Diodes EN" };
    // Its French category differs from the import's, but its English pair R1/Resistors matches, so
    // the import counts as a duplicate.
    auto autre = Type("R1", "Autre", "R1", "Resistors");
    e->Liste_TypeCompoEdit.push_back(autre);
    QString texte;
    reponses.push(Choisir(0, 0));
    reponses.push(RepondreMess("OK", &texte));
    // Cancelling the modify dialog still leaves the duplicate in the list.
    reponses.push(Noms(nullptr, nullptr, nullptr, nullptr, false, false));
    e->M_EditionImporter_Click();
    EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "TypeImporterErreurMsg"));
    EXPECT_EQ(e->Liste_TypeCompoEdit.size(), 2u);
    EXPECT_EQ(reponses.pending(), 0);
}

// The type list is filled again when a key is let go in the category list, but only for a key
// pressed there: Shift+Tab from the types into the categories keeps the type chosen.
struct CasImportClavier {
    const char* nom;
    const char* focus; // where the key is pressed, Résistances and R2 chosen before
    Qt::Key touche;
    Qt::KeyboardModifiers modifs;
    const char* importe;
};

class ImportClavier : public Import, public ::testing::WithParamInterface<CasImportClavier> {};

TEST_P(ImportClavier, TheTypesFollowOnlyAKeyPressedInTheCategories)
{
    const CasImportClavier& c = GetParam();
    // Selects Résistances and R2, moves focus to the given list and presses the key. Return then
    // closes the dialog, and the import shows whether the type list was refilled.
    reponses.push([&c](platform::Form& f) {
        auto& d = static_cast<TypeCompoEditImporter&>(f);
        ActiverFenetre(f);
        d.ListeCateg->setCurrentRow(1);
        d.ListeCateg_Click();
        d.ListeID->setCurrentRow(1);
        f.Ctl<QWidget>(QLatin1String(c.focus))->setFocus(Qt::TabFocusReason);
        ToucheReelle(c.touche, c.modifs);
        EXPECT_EQ(NomDuFocus(), QStringLiteral("ListeCateg"));
        ToucheReelle(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    e->M_EditionImporter_Click();
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 1u);
    EXPECT_EQ(e->Liste_TypeCompoEdit[0]->ID, QLatin1String(c.importe));
}

INSTANTIATE_TEST_SUITE_P(
    Touches, ImportClavier,
    ::testing::Values(CasImportClavier { "ShiftTabFromTheTypes", "ListeID", Qt::Key_Backtab, Qt::ShiftModifier, "R2" },
                      CasImportClavier { "UpInTheCategories", "ListeCateg", Qt::Key_Up, Qt::NoModifier, "D1" }),
    [](const ::testing::TestParamInfo<CasImportClavier>& i) { return std::string(i.param.nom); });

} // namespace
