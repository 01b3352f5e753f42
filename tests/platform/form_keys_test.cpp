// The keys every window answers as the desktop's dialogs do, sent as the keyboard sends them
// (to the focused control): Enter on a push button clicks that button, elsewhere the default
// button; Escape is the cancel button's wherever the focus is. Tab leaves a multi-line box;
// a scroll bar is a tab stop that the arrows move.
#include "platform/form.h"
#include "tests/support/clavier_essai.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Three buttons, a text box, a check box and a multi-line box; OK is the default button
// when asked, Annuler always the cancel button. Each click is noted by the button's name.
class FenetreTouches : public platform::Form {
public:
    explicit FenetreTouches(bool avecDefaut) : platform::Form(QStringLiteral("FenetreTouches"))
    {
        texte = platform::AddControl<QLineEdit>(this, QStringLiteral("Texte"), 100, 100, 3000, 300);
        coche = platform::AddControl<QCheckBox>(this, QStringLiteral("Coche"), 100, 500, 3000, 300);
        lignes = platform::AddControl<QPlainTextEdit>(this, QStringLiteral("Lignes"), 100, 900, 3000, 900);
        for (const char* nom : {"Autre", "Annuler", "OK"}) {
            auto* b = platform::AddControl<QPushButton>(this, QLatin1String(nom), 100 + 1100 * int(boutons.size()),
                                                        2000, 1000, 375);
            b->setText(QLatin1String(nom));
            connect(b, &QPushButton::clicked, this, [this, b] { clics << b->objectName(); });
            boutons << b;
        }
        if (avecDefaut)
            SetDefaultButton(boutons[2]);
        SetCancelButton(boutons[1]);
        Move(0, 0, 4500, 3000);
    }
    QLineEdit* texte;
    QCheckBox* coche;
    QPlainTextEdit* lignes;
    QList<QPushButton*> boutons;
    QStringList clics;
};

struct CasEntree {
    const char* nom;
    bool avecDefaut;
    const char* focus;   // the control Tab reaches before the key
    Qt::Key touche;
    const char* clic;    // the button clicked, "" for none
};

class EntreeEtEchap : public ::testing::TestWithParam<CasEntree> {};

TEST_P(EntreeEtEchap, TheKeyClicksTheButtonItShould)
{
    const CasEntree c = GetParam();
    FenetreTouches f(c.avecDefaut);
    f.show();
    auto* cible = f.findChild<QWidget*>(QLatin1String(c.focus));
    ASSERT_TRUE(TabJusqua(cible));
    const QString avant = f.lignes->toPlainText();
    Touche(&f, c.touche);
    EXPECT_EQ(f.clics, *c.clic ? QStringList{QLatin1String(c.clic)} : QStringList{});
    if (cible != f.lignes || c.touche == Qt::Key_Escape) {
        EXPECT_EQ(f.lignes->toPlainText(), avant);
    }
    f.hide();
}

INSTANTIATE_TEST_SUITE_P(
    Touches, EntreeEtEchap,
    ::testing::Values(
        // Enter on a push button is that button's, with a default button or without.
        CasEntree{"EntreeSurAutre", true, "Autre", Qt::Key_Return, "Autre"},
        CasEntree{"EntreeSurAnnuler", true, "Annuler", Qt::Key_Return, "Annuler"},
        CasEntree{"EntreeSurOK", true, "OK", Qt::Key_Return, "OK"},
        CasEntree{"EntreeDuPaveSurAnnuler", true, "Annuler", Qt::Key_Enter, "Annuler"},
        CasEntree{"SansDefautEntreeSurAutre", false, "Autre", Qt::Key_Return, "Autre"},
        CasEntree{"SansDefautEntreeSurOK", false, "OK", Qt::Key_Return, "OK"},
        // Elsewhere the default button's, or nobody's.
        CasEntree{"EntreeDansLeTexte", true, "Texte", Qt::Key_Return, "OK"},
        CasEntree{"EntreeSurLaCoche", true, "Coche", Qt::Key_Enter, "OK"},
        CasEntree{"SansDefautEntreeDansLeTexte", false, "Texte", Qt::Key_Return, ""},
        CasEntree{"SansDefautEntreeSurLaCoche", false, "Coche", Qt::Key_Return, ""},
        // A multi-line box keeps Enter for its new line.
        CasEntree{"EntreeDansLesLignes", true, "Lignes", Qt::Key_Return, ""},
        // Escape is the cancel button's wherever the focus is.
        CasEntree{"EchapDansLeTexte", true, "Texte", Qt::Key_Escape, "Annuler"},
        CasEntree{"EchapSurLaCoche", false, "Coche", Qt::Key_Escape, "Annuler"},
        CasEntree{"EchapDansLesLignes", true, "Lignes", Qt::Key_Escape, "Annuler"},
        CasEntree{"EchapSurAutre", true, "Autre", Qt::Key_Escape, "Annuler"},
        CasEntree{"EchapSurOK", false, "OK", Qt::Key_Escape, "Annuler"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Space on a button and Enter on it are the same click; a disabled default button takes none.
TEST(EntreeEtEchap, ADisabledDefaultButtonTakesNoEnter)
{
    FenetreTouches f(true);
    f.show();
    f.boutons[2]->setEnabled(false);
    ASSERT_TRUE(TabJusqua(f.texte));
    Touche(&f, Qt::Key_Return);
    EXPECT_TRUE(f.clics.isEmpty());
    ASSERT_TRUE(TabJusqua(f.boutons[0]));
    Touche(&f, Qt::Key_Space);
    Touche(&f, Qt::Key_Return);
    EXPECT_EQ(f.clics, (QStringList{QStringLiteral("Autre"), QStringLiteral("Autre")}));
    f.hide();
}

// Tab moves on from a multi-line box of either kind (Shift+Tab back) and types nothing.
TEST(TabulationEtBarres, TabLeavesAMultiLineBoxWithoutTypingATab)
{
    platform::Form f(QStringLiteral("FenetreLignes"));
    auto* avant = platform::AddControl<QLineEdit>(&f, QStringLiteral("Avant"), 0, 0, 3000, 300);
    auto* simple = platform::AddControl<QPlainTextEdit>(&f, QStringLiteral("Simple"), 0, 400, 3000, 600);
    auto* riche = platform::AddControl<QTextEdit>(&f, QStringLiteral("Riche"), 0, 1100, 3000, 600);
    auto* apres = platform::AddControl<QLineEdit>(&f, QStringLiteral("Apres"), 0, 1800, 3000, 300);
    f.show();
    simple->setPlainText(QStringLiteral("ab"));
    riche->setPlainText(QStringLiteral("cd"));
    ASSERT_TRUE(TabJusqua(simple));
    Touche(&f, Qt::Key_Tab);
    EXPECT_EQ(f.focusWidget(), riche);
    Touche(&f, Qt::Key_Tab);
    EXPECT_EQ(f.focusWidget(), apres);
    Touche(&f, Qt::Key_Backtab, Qt::ShiftModifier);
    Touche(&f, Qt::Key_Backtab, Qt::ShiftModifier);
    Touche(&f, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f.focusWidget(), avant);
    EXPECT_EQ(simple->toPlainText(), QStringLiteral("ab"));
    EXPECT_EQ(riche->toPlainText(), QStringLiteral("cd"));
    f.hide();
}

// A scroll bar of either direction is reached by Tab and moved a step by each arrow.
TEST(TabulationEtBarres, AScrollBarIsATabStopMovedByTheArrows)
{
    platform::Form f(QStringLiteral("FenetreBarres"));
    auto* avant = platform::AddControl<QLineEdit>(&f, QStringLiteral("Avant"), 0, 0, 3000, 300);
    auto* h = platform::AddControl<QScrollBar>(&f, QStringLiteral("H"), 0, 400, 3000, 255);
    auto* v = platform::AddControl<QScrollBar>(&f, QStringLiteral("V"), 3200, 0, 255, 2000);
    h->setOrientation(Qt::Horizontal);
    v->setOrientation(Qt::Vertical);
    for (QScrollBar* b : {h, v}) {
        b->setRange(0, 10);
        b->setValue(5);
    }
    f.show();
    ASSERT_TRUE(TabJusqua(avant));
    for (QScrollBar* b : {h, v}) {
        SCOPED_TRACE(b->objectName().toStdString());
        Touche(&f, Qt::Key_Tab);
        ASSERT_EQ(f.focusWidget(), b);
        // Right and Down towards the maximum, Left and Up towards the minimum.
        Touche(&f, Qt::Key_Right);
        EXPECT_EQ(b->value(), 6);
        Touche(&f, Qt::Key_Down);
        EXPECT_EQ(b->value(), 7);
        Touche(&f, Qt::Key_Left);
        Touche(&f, Qt::Key_Up);
        Touche(&f, Qt::Key_Left);
        EXPECT_EQ(b->value(), 4);
    }
    f.hide();
}

// The scroll bar that has the focus shows it; leaving it takes the mark away.
TEST(TabulationEtBarres, AFocusedScrollBarShowsTheFocus)
{
    platform::Form f(QStringLiteral("FenetreBarreVue"));
    auto* avant = platform::AddControl<QLineEdit>(&f, QStringLiteral("Avant"), 0, 0, 3000, 300);
    auto* b = platform::AddControl<QScrollBar>(&f, QStringLiteral("Barre"), 0, 400, 3000, 255);
    platform::AddControl<QLineEdit>(&f, QStringLiteral("Apres"), 0, 800, 3000, 300);
    b->setOrientation(Qt::Horizontal);
    b->setRange(0, 10);
    ActiverFenetre(f);
    ASSERT_TRUE(TabJusqua(avant));
    const QImage sans = b->grab().toImage();
    Touche(&f, Qt::Key_Tab);
    ASSERT_EQ(f.focusWidget(), b);
    EXPECT_NE(b->grab().toImage(), sans);
    Touche(&f, Qt::Key_Tab);
    ASSERT_NE(f.focusWidget(), b);
    EXPECT_EQ(b->grab().toImage(), sans);
    f.hide();
}

} // namespace

namespace {

// A menu the window hides takes no Alt key: the visible menu with the same letter opens at
// the first press, as long as a hidden one shares its letter; two visible menus with one
// letter still take turns.
TEST(LettresDesMenus, AHiddenMenuLeavesItsLetterToTheVisibleOne)
{
    platform::Form f(QStringLiteral("FenetreMenus"));
    QMenu* fichier = f.AddMenu(nullptr, QStringLiteral("M_Fichier"), QStringLiteral("&Fichier"));
    f.AddMenuItem(fichier, QStringLiteral("M_Ouvrir"), QStringLiteral("Ouvrir"));
    QMenu* fenetre = f.AddMenu(nullptr, QStringLiteral("M_Fenetre"), QStringLiteral("&Fenêtre"));
    f.AddMenuItem(fenetre, QStringLiteral("M_Importer"), QStringLiteral("Importer"));
    fenetre->menuAction()->setVisible(false);
    fenetre->menuAction()->setEnabled(false);
    auto* texte = platform::AddControl<QLineEdit>(&f, QStringLiteral("Texte"), 100, 600, 3000, 300);
    f.Move(0, 0, 6000, 3000);
    ActiverFenetre(f);
    texte->setFocus();
    const auto ouvert = [&] {
        QMenu* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return m ? m->objectName() : QString();
    };
    for (int essai = 1; essai <= 3; ++essai) {
        SCOPED_TRACE("press " + std::to_string(essai));
        Touche(Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ouvert().isEmpty(); }, 1000));
        EXPECT_EQ(ouvert(), QStringLiteral("M_Fichier__popup"));
        // On its first entry, as a menu opened by a letter of its own: Return runs it.
        QAction* choisie = qobject_cast<QMenu*>(QApplication::activePopupWidget())->activeAction();
        EXPECT_EQ(choisie ? choisie->objectName() : QString(), QStringLiteral("M_Ouvrir"));
        QApplication::activePopupWidget()->close();
        ActiverFenetre(f);
        texte->setFocus();
    }

    // Shown, the second menu takes its turn with the first.
    fenetre->menuAction()->setVisible(true);
    fenetre->menuAction()->setEnabled(true);
    QStringList vus;
    for (int essai = 1; essai <= 2; ++essai) {
        Touche(Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ouvert().isEmpty(); }, 1000));
        vus << ouvert();
        QApplication::activePopupWidget()->close();
        ActiverFenetre(f);
        texte->setFocus();
    }
    vus.sort();
    EXPECT_EQ(vus, (QStringList {QStringLiteral("M_Fenetre__popup"), QStringLiteral("M_Fichier__popup")}));
}

} // namespace
