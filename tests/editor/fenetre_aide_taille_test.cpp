// The main window's board-size command, Help menu and donation page, driven headless: the
// dialog's boxes and unit switch, what OK, a refusal and Annuler do to the document, the
// manual page chosen by language, the About text, and the donation page built only from
// checked settings.
#include "editor/aide.h"
#include "editor/choix_taille.h"
#include "editor/quitter.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/pres.h"
#include "platform/shell.h"
#include "tests/editor/fenetre_essai.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <array>
#include <gtest/gtest.h>

namespace {

// A well-formed encrypted button: the markers around 2492 base64 characters.
QString BoutonEssai()
{
    // The body is a multiple of four characters and ends in two padding signs, so the 2492
    // characters stand for 623 groups, or 1867 bytes once decoded.
    return QStringLiteral("-----BEGIN PKCS7-----") + QString(2488, QLatin1Char('A')) + QStringLiteral("AB==")
        + QStringLiteral("-----END PKCS7-----");
}

// Each test starts from FenetreEssai's main window with the default board, which is 6700 mil wide
// (400 + 5900 + 400). Compo puts components on it so a test can see what OK moves.
class Taille : public ::testing::Test, public FenetreEssai {
protected:
    // Opens the board-size dialog; Reponse fills it and closes it.
    void Ouvrir(const std::function<void(ChoixTaille&)>& Reponse,
                const std::function<void(Mess&)>& Message = nullptr)
    {
        // Answers are used in the order pushed: the first form the command shows is taken as the
        // size dialog, and the second as a message box. Both lambdas hold the parameters by
        // reference, so they only work while Ouvrir is still running.
        platform::ScriptedAnswers answers;
        answers.push([&](platform::Form& f) { Reponse(static_cast<ChoixTaille&>(f)); });
        // The message answer is only queued when a test expects a refusal; an accepted or
        // cancelled dialog leaves none.
        if (Message)
            answers.push([&](platform::Form& f) { Message(static_cast<Mess&>(f)); });
        t->Menu_EditionTaille_Click();
    }
    // The six boxes in a fixed order (size X, size Y, margins X1, Y1, X2, Y2), the order the
    // expected lists below follow.
    static QStringList Cases(const ChoixTaille& d)
    {
        return { d.TextX->text(), d.TextY->text(), d.TextMX1->text(), d.TextMY1->text(), d.TextMX2->text(),
                 d.TextMY2->text() };
    }
    // Builds a component of the catalogue's first type with both corners on one point. The centre
    // is worked out only after the coordinates are set, and the component is added to the document
    // so that a change of margin moves it.
    std::shared_ptr<Composant> Compo(int16_t x, int16_t y)
    {
        auto c = std::make_shared<Composant>();
        c->typec = t->Catalogue.ListeTypesCompo.front();
        c->X = c->X2 = x;
        c->Y = c->Y2 = y;
        c->CalcCentreAngle();
        t->Doc.ListeComposants.push_back(c);
        return c;
    }
};

// The board-size entry exists in the menu and can be chosen on a fresh window.
TEST_F(Taille, LeCommandeEstOfferte)
{
    auto* a = qobject_cast<QAction*>(t->Control(QStringLiteral("Menu_EditionTaille")));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
}

// In the dialog, Unite is 1 for mil and 0 for millimetres. Annuler on an untouched default board
// must leave the document unmodified.
TEST_F(Taille, LeCircuitParDefautSOuvreEnMil)
{
    QStringList vu;
    Ouvrir([&](ChoixTaille& d) {
        vu = Cases(d);
        EXPECT_TRUE(d.UniteIN->isChecked());
        EXPECT_EQ(d.Unite, 1);
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
    EXPECT_EQ(vu, (QStringList { "5900", "3950", "400", "400", "400", "400" }));
    EXPECT_FALSE(t->Modifie());
}

TEST_F(Taille, LeChangementDUniteConvertitLesCases)
{
    QStringList mm, mil;
    Ouvrir([&](ChoixTaille& d) {
        d.UniteMM->setChecked(true);
        mm = Cases(d);
        EXPECT_EQ(d.Unite, 0);
        d.UniteIN->setChecked(true);
        mil = Cases(d);
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
    EXPECT_EQ(mm, (QStringList { "149.86", "100.33", "10.16", "10.16", "10.16", "10.16" }));
    EXPECT_EQ(mil, (QStringList { "5900", "3950", "400", "400", "400", "400" }));
}

// The unit chosen last time is not carried over: a second opening shows mil again, and Escape
// closes it like Annuler.
TEST_F(Taille, LeDialogueGardeSonUniteMaisRouvreEnMil)
{
    Ouvrir([](ChoixTaille& d) {
        d.UniteMM->setChecked(true);
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
    QStringList vu;
    Ouvrir([&](ChoixTaille& d) {
        vu = Cases(d);
        EXPECT_TRUE(d.UniteIN->isChecked());
        d.PressEscape();
    });
    EXPECT_EQ(vu.first(), QStringLiteral("5900"));
}

// Margin X1 goes from 400 to 500 mil (12.7 mm). The board grows by the same 100 mil (6700 to
// 6800), and the grid origin follows the margin. Every object moves right by 100: the component
// from 1000 to 1100 and the track node from 800 to 900.
TEST_F(Taille, OKDeplaceLeDocumentEtMarqueModifie)
{
    auto c = Compo(1000, 1000);
    t->Doc.ListePistes.push_back(std::make_shared<Piste>());
    t->Doc.ListePistes.back()->AddNoeud(800, 900);
    Ouvrir([](ChoixTaille& d) {
        d.UniteMM->setChecked(true);
        d.TextMX1->setText(QStringLiteral("12.7")); // 500 mil
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_TRUE(t->Modifie());
    EXPECT_EQ(t->Doc.MargeX1, 500);
    EXPECT_EQ(t->Doc.TailleX, 6800);
    EXPECT_EQ(t->Vue.OrigineGrilleX, 500);
    EXPECT_EQ(c->X, 1100);
    EXPECT_EQ(t->Doc.ListePistes.back()->Liste_Noeud[0].X, 900);
}

// Every whole number typed in one unit, switched to the other unit and back, shows as it was
// typed (a product of the two rounded factors showed 9 as 9.00000000000001); what OK stores
// is still read from what the boxes show.
class TailleAllerRetour : public Taille, public ::testing::WithParamInterface<std::string> {};

// Each pass writes v..v+5 into the six boxes, with v stepping by 6 up to 30000, so every integer
// from 0 to 30005 is typed once in each unit. Only the first mismatch is kept for the failure
// text, while ecarts counts them all.
TEST_P(TailleAllerRetour, ChaqueNombreEntierRevientCommeTape)
{
    // The conversion is checked under the C locale and under a Swedish one whose decimal separator
    // is a comma.
    const LocaleUtilisateur locale(GetParam());
    Ouvrir([&](ChoixTaille& d) {
        const std::array<QLineEdit*, 6> cases { d.TextX, d.TextY, d.TextMX1, d.TextMY1, d.TextMX2, d.TextMY2 };
        for (const bool depuisMM : { false, true }) {
            QRadioButton* depart = depuisMM ? d.UniteMM : d.UniteIN;
            QRadioButton* autre = depuisMM ? d.UniteIN : d.UniteMM;
            depart->setChecked(true);
            int ecarts = 0;
            std::string premier;
            for (int v = 0; v <= 30000; v += int(cases.size())) {
                for (size_t k = 0; k < cases.size(); ++k)
                    cases[k]->setText(QString::number(v + int(k)));
                // A round trip: the other unit and then back, which is two conversions of whatever
                // the boxes hold.
                autre->setChecked(true);
                depart->setChecked(true);
                for (size_t k = 0; k < cases.size(); ++k) {
                    const QString tape = QString::number(v + int(k));
                    if (cases[k]->text() != tape && ++ecarts == 1)
                        premier = tape.toStdString() + " came back as " + cases[k]->text().toStdString();
                }
            }
            EXPECT_EQ(ecarts, 0) << (depuisMM ? "typed in mm: " : "typed in mil: ") << premier;
        }
        // Margin 9, millimetres, mil, then millimetres again: OK stores the margin typed.
        d.UniteIN->setChecked(true);
        for (QLineEdit* c : cases)
            c->setText(QStringLiteral("400"));
        d.TextMX1->setText(QStringLiteral("9"));
        d.UniteMM->setChecked(true);
        d.UniteIN->setChecked(true);
        EXPECT_EQ(d.TextMX1->text(), QStringLiteral("9"));
        d.UniteMM->setChecked(true);
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_EQ(t->Doc.MargeX1, 9);
    EXPECT_EQ(t->Doc.TailleX, 809);
}

// NomLocaleEssai turns each locale string into the name that identifies its test case.
INSTANTIATE_TEST_SUITE_P(Locales, TailleAllerRetour, ::testing::Values("C", "sv_SE.UTF-8"),
                         [](const auto& i) { return NomLocaleEssai(i.param); });

// A box typed in again after a switch starts from its new text; one the program fills starts
// from that.
TEST_F(Taille, UneCaseRetapeeRepartDeSonTexte)
{
    // Trace: 9 mil becomes 0.2286 mm, and typing that same text again still maps back to 9 mil. A
    // freshly typed 1 mm becomes 1 / 0.0254 = 39.3700787401575 mil and then 1 again. Text that is
    // not a number, such as abc, is left as typed on a switch.
    QStringList vu;
    Ouvrir([&](ChoixTaille& d) {
        d.TextMX1->setText(QStringLiteral("9"));
        d.UniteMM->setChecked(true);
        d.TextMX1->setText(QStringLiteral("0.2286"));
        d.TextMY1->setText(QStringLiteral("1"));
        d.UniteIN->setChecked(true);
        vu << d.TextMX1->text() << d.TextMY1->text();
        d.UniteMM->setChecked(true);
        vu << d.TextMX1->text() << d.TextMY1->text();
        d.TextMY1->setText(QStringLiteral("abc"));
        d.UniteIN->setChecked(true);
        vu << d.TextMY1->text();
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
    EXPECT_EQ(vu, (QStringList { "9", "39.3700787401575", "0.2286", "1", "abc" }));
}

// One refused entry: nom names the test case, unite picks the unit switch, case_ is the box's
// object name, texte is what is typed, and cle is the message key the refusal must show.
struct CasRefus {
    const char* nom;
    const char* unite; // "mil" or "mm"
    const char* case_;
    const char* texte;
    const char* cle;
};

class RefusTaille : public Taille, public ::testing::WithParamInterface<CasRefus> {};

// Whatever the cause, the document keeps its width of 6700, its margin of 400 and the component at
// 1000, even though it is flagged as modified.
TEST_P(RefusTaille, LeMessageDitPourquoiEtRienNeChange)
{
    const CasRefus& c = GetParam();
    auto compo = Compo(1000, 1000);
    QString message;
    Ouvrir(
        [&](ChoixTaille& d) {
            if (QLatin1String(c.unite) == QLatin1String("mm"))
                d.UniteMM->setChecked(true);
            d.Ctl<QLineEdit>(QString::fromLatin1(c.case_))->setText(QString::fromLatin1(c.texte));
            d.Click(QStringLiteral("BoutonOK"));
        },
        [&](Mess& m) {
            message = m.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            m.Click(QStringLiteral("OK"));
        });
    EXPECT_EQ(message, LNG_GetMsg(QStringLiteral("Tavrin"), QString::fromLatin1(c.cle)));
    EXPECT_EQ(t->Doc.TailleX, 6700);
    EXPECT_EQ(t->Doc.MargeX1, 400);
    EXPECT_EQ(compo->X, 1000);
    // The document counts as modified all the same.
    EXPECT_TRUE(t->Modifie());
}

// 2.4 mm is about 94.5 mil and gets the same message as 99 mil. The width case gives 29201 + 400 +
// 400 = 30001, which has a key of its own. Text that is not a number and an empty box share a
// third key.
INSTANTIATE_TEST_SUITE_P(
    Cas, RefusTaille,
    ::testing::Values(CasRefus { "Mil99", "mil", "TextX", "99", "ErreurTaille2Msg" },
                      CasRefus { "Mm2_4", "mm", "TextY", "2.4", "ErreurTaille2Msg" },
                      CasRefus { "MargeNegative", "mil", "TextMY2", "-1", "ErreurTaille2Msg" },
                      CasRefus { "Total30001", "mil", "TextX", "29201", "ErreurTailleMsg" },
                      CasRefus { "PasUnNombre", "mil", "TextMX1", "douze", "ErreurTailleNombreMsg" },
                      CasRefus { "Vide", "mm", "TextMX2", "", "ErreurTailleNombreMsg" }),
    [](const ::testing::TestParamInfo<CasRefus>& i) { return std::string(i.param.nom); });

// Raising margin X1 from 400 to 1400 would shift everything by 1000, carrying this component from
// 32000 to 33000. The change is refused with its own message, and nothing moves.
TEST_F(Taille, UnObjetTropLoinRefuseLeChangement)
{
    auto c = Compo(32000, 1000);
    QString message;
    Ouvrir(
        [](ChoixTaille& d) {
            d.TextMX1->setText(QStringLiteral("1400"));
            d.Click(QStringLiteral("BoutonOK"));
        },
        [&](Mess& m) {
            message = m.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            m.Click(QStringLiteral("OK"));
        });
    EXPECT_EQ(message, LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ErreurTailleHorsMsg")));
    EXPECT_EQ(c->X, 32000);
    EXPECT_EQ(t->Doc.MargeX1, 400);
}

// A smaller canvas is painted with one colour so that the centre pixel (200, 150) shows whether
// the board was drawn again after Annuler. The typed 900 must not reach the document.
TEST_F(Taille, AnnulerNeChangeRienEtRedessine)
{
    auto c = Compo(1000, 1000);
    Canevas(400, 300);
    // A canvas painted red: only a redraw brings the board back.
    S().BackColor = 0x0000FF;
    S().Cls();
    const int32_t avant = Pixel(200, 150);
    ASSERT_EQ(avant, 0x0000FF);
    Ouvrir([](ChoixTaille& d) {
        d.TextMX1->setText(QStringLiteral("900"));
        d.Click(QStringLiteral("BoutonAnnuler"));
    });
    EXPECT_EQ(t->Doc.MargeX1, 400);
    EXPECT_EQ(c->X, 1000);
    EXPECT_FALSE(t->Modifie());
    EXPECT_NE(Pixel(200, 150), avant);
}

// Margin Y1 from 400 to 600 moves the component from Y 1000 to 1200, and the old copies kept for
// undo are dropped.
TEST_F(Taille, UnDeplacementOublieLAnnulation)
{
    auto c = Compo(1000, 1000);
    t->Undo.ResetUndo();
    t->Undo.Liste_CompoAncien.push_back(std::make_shared<Composant>(c->CreerCopie()));
    Ouvrir([](ChoixTaille& d) {
        d.TextMY1->setText(QStringLiteral("600"));
        d.Click(QStringLiteral("BoutonOK"));
    });
    EXPECT_EQ(c->Y, 1200);
    EXPECT_TRUE(t->Undo.Liste_CompoAncien.empty());
}

// ---- Help, About, donation ---------------------------------------------------------------

class Aide : public ::testing::Test, public FenetreEssai {
protected:
    // Loads a language file found in the test's program folder.
    void Langue(const char* fichier)
    {
        ChargerLangue(QDir(dossiers.program()).filePath(QString::fromLatin1(fichier)));
    }
    // ASSERT_TRUE inside a void helper only returns from the helper; the test itself carries on.
    void EcrireAdresses(const QString& contenu)
    {
        QFile f(QDir(dossiers.settings()).filePath(QStringLiteral("Adresses.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu.toUtf8());
    }
    // A new main window, which reads the addresses when it is built.
    void Reconstruire()
    {
        // Replacing t destroys the previous window, so any pointer to it or its actions taken
        // earlier must not be used afterwards.
        t = std::make_unique<Tavrin>();
        t->Load();
    }
    QAction* Action(const char* nom) const
    {
        // Actions are looked up by object name; the cast gives null if the control found is not a
        // QAction.
        return qobject_cast<QAction*>(t->Control(QString::fromLatin1(nom)));
    }
    // Runs a command that must show one message box, answers it, and returns its text.
    template <class F>
    QString Repondre(F commande)
    {
        // The answer checks the caption and keeps the text. The check after the command makes sure
        // exactly one form, the message box, was shown.
        QString texte;
        platform::ScriptedAnswers r;
        r.push([&](platform::Form& f) {
            texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            EXPECT_EQ(f.Caption(), LNG_GetMsg("Tavrin", "PageNonOuverteTitre"));
            f.Click(QStringLiteral("OK"));
        });
        commande();
        EXPECT_EQ(r.shown(), QStringList { QStringLiteral("Mess") });
        return texte;
    }
    QStringList Ouvertures() const
    {
        // Addresses handed to the desktop since the last clearShellRequests, in the order asked.
        QStringList l;
        for (const platform::ShellRequest& r : platform::shellRequests())
            l << r.url;
        return l;
    }
};

// The English file asks for the gb page and the French one for the fr page, both from local copies
// in the program folder. The second address holds that folder's name.
TEST_F(Aide, LeManuelLocalDeLaLangue)
{
    for (const char* p : { "manual-fr.html", "manual-gb.html" })
        dossiers.copyShipped(QString::fromLatin1(p));
    Langue("TavrinEN.LNG");
    platform::clearShellRequests();
    t->Menu_AideAide_Click();
    Langue("TavrinFR.LNG");
    t->Menu_AideAide_Click();
    const QStringList o = Ouvertures();
    ASSERT_EQ(o.size(), 2);
    EXPECT_TRUE(o[0].endsWith(QStringLiteral("/manual-gb.html"))) << o[0].toStdString();
    EXPECT_TRUE(o[1].endsWith(QStringLiteral("/manual-fr.html"))) << o[1].toStdString();
    EXPECT_TRUE(o[1].contains(QDir(dossiers.program()).dirName()));
}

// With no local page, the page's file name is appended to the configured base address.
TEST_F(Aide, SansPageLocaleLeManuelEnLigne)
{
    EcrireAdresses(QStringLiteral("[Adresses]\nManuelEnLigne=https://manuel.example.org/tavrin\n"));
    Langue("TavrinEN.LNG");
    platform::clearShellRequests();
    t->Menu_AideAide_Click();
    EXPECT_EQ(Ouvertures(), QStringList { QStringLiteral("https://manuel.example.org/tavrin/manual-gb.html") });
}

// With neither a local page nor an address, the desktop is asked nothing.
TEST_F(Aide, SansPageNiAdresseRienNEstOuvert)
{
    Langue("TavrinFR.LNG");
    platform::clearShellRequests();
    const QString texte = Repondre([&] { t->Menu_AideAide_Click(); });
    EXPECT_TRUE(Ouvertures().isEmpty());
    // The user is told which page is missing rather than left with nothing.
    EXPECT_EQ(texte, LNG_GetMsg("Tavrin", "ManuelAbsentMsg").arg(QStringLiteral("manual-fr.html")));
}

// A desktop with no browser (or nothing for the address) takes no page: each command names
// the page it could not open, and one that could not be written.
TEST_F(Aide, UnePageQueLeBureauRefuseEstNommee)
{
    // The manual, the author's site and the donation page each get a target, with local paths in
    // native separators as the message shows them.
    dossiers.copyShipped(QStringLiteral("manual-gb.html"));
    EcrireAdresses(QStringLiteral("[Adresses]\nSiteAuteur=https://auteur.example.org/\nHoteDon=paiement.example.com\nBoutonDon=")
                   + BoutonEssai() + QStringLiteral("\n"));
    Reconstruire();
    Langue("TavrinEN.LNG");
    const DesktopRefuses refus;
    const QString manuel = QDir::toNativeSeparators(QDir(dossiers.program()).filePath(QStringLiteral("manual-gb.html")));
    const std::pair<const char*, QString> cas[] = {
        { "Menu_AideAide", manuel },
        { "Menu_AideInternet", QStringLiteral("https://auteur.example.org/") },
        { "Menu_FichierDon", QDir::toNativeSeparators(CheminPageDon()) },
    };
    // SCOPED_TRACE tags any failure with the menu entry it belongs to.
    for (const auto& [entree, page] : cas) {
        SCOPED_TRACE(entree);
        platform::clearShellRequests();
        // In C++17 a lambda cannot capture a structured binding, so entree is copied into an
        // init-capture.
        const QString texte = Repondre([&, entree = entree] { Action(entree)->trigger(); });
        EXPECT_EQ(Ouvertures().size(), 1) << "the desktop was asked";
        EXPECT_EQ(texte, LNG_GetMsg("Tavrin", "PageNonOuverteMsg").arg(page));
        EXPECT_TRUE(texte.contains(page));
    }

    // A donation page that cannot be written is said so, and nothing is opened.
    QFile::remove(CheminPageDon());
    // A directory put where the page file goes makes writing it fail.
    ASSERT_TRUE(QDir().mkpath(CheminPageDon()));
    platform::clearShellRequests();
    const QString texte = Repondre([&] { Action("Menu_FichierDon")->trigger(); });
    EXPECT_TRUE(Ouvertures().isEmpty());
    EXPECT_TRUE(texte.contains(QDir::toNativeSeparators(CheminPageDon()))) << texte.toStdString();
}

// An opener that is there but finds no program for the page (xdg-open's "no method
// available") is told with the same words as a missing one, once it has ended; an opener that
// succeeds brings no message.
TEST_F(Aide, UnOuvreurQuiEchoueEstSignaleApresCoup)
{
    dossiers.copyShipped(QStringLiteral("manual-gb.html"));
    EcrireAdresses(QStringLiteral("[Adresses]\nSiteAuteur=https://auteur.example.org/\nHoteDon=paiement.example.com\nBoutonDon=")
                   + BoutonEssai() + QStringLiteral("\n"));
    Reconstruire();
    Langue("TavrinEN.LNG");
    const QString manuel = QDir::toNativeSeparators(QDir(dossiers.program()).filePath(QStringLiteral("manual-gb.html")));
    const std::pair<const char*, QString> cas[] = {
        { "Menu_AideAide", manuel },
        { "Menu_AideInternet", QStringLiteral("https://auteur.example.org/") },
        { "Menu_FichierDon", QDir::toNativeSeparators(CheminPageDon()) },
    };
    {
        // The opener is run and exits with status 3, and its failure is only known once it has
        // ended.
        const StandInOpener echoue(QStringLiteral("exit 3"));
        for (const auto& [entree, page] : cas) {
            SCOPED_TRACE(entree);
            QString texte;
            platform::ScriptedAnswers r;
            // The answer is queued only after the trigger, so a message shown during trigger would
            // find none and show up in r.shown().
            Action(entree)->trigger();
            EXPECT_TRUE(r.shown().isEmpty()) << "the window is not held while the opener runs";
            r.push([&](platform::Form& f) {
                texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
                EXPECT_EQ(f.Caption(), LNG_GetMsg("Tavrin", "PageNonOuverteTitre"));
                f.Click(QStringLiteral("OK"));
            });
            // Waiting lets the ended openers report, and that report is the message the queued
            // answer handles.
            ASSERT_TRUE(WaitForOpeners());
            EXPECT_EQ(r.shown(), QStringList { QStringLiteral("Mess") });
            EXPECT_EQ(texte, LNG_GetMsg("Tavrin", "PageNonOuverteMsg").arg(page));
        }
        // Each of the three commands reached the opener once.
        EXPECT_EQ(echoue.addresses().size(), 3);
    }
    // The same three commands with an opener that exits with 0 must bring no message.
    const StandInOpener reussit(QStringLiteral("exit 0"));
    platform::ScriptedAnswers r; // any message would fail the test
    for (const auto& c : cas)
        Action(c.first)->trigger();
    ASSERT_TRUE(WaitForOpeners());
    EXPECT_TRUE(r.shown().isEmpty());
    EXPECT_EQ(reussit.addresses().size(), 3);
}

// The splash form comes first and is dismissed by a click, then the message with the About text.
TEST_F(Aide, LeTexteAProposFinitParLeServicePack)
{
    Langue("TavrinEN.LNG");
    QString texte, titre;
    {
        platform::ScriptedAnswers answers;
        answers.push([](platform::Form& f) { static_cast<Pres&>(f).Form_Click(); });
        answers.push([&](platform::Form& f) {
            texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            titre = f.Caption();
            f.Click(QStringLiteral("OK"));
        });
        t->Menu_AideAPropos_Click();
    }
    QString sp;
    const QString systeme = NomVersionWindows(sp);
    const QString attendu = TexteAPropos(LNG_GetMsg("Tavrin", "AProposMsg0"), t->ConstStr(1), t->ConstStr(2),
                                         LNG_GetMsg("Tavrin", "AProposMsg1"), t->ConstStr(3),
                                         LNG_GetMsg("Tavrin", "AProposMsg2"), LNG_GetMsg("Tavrin", "AProposMsg3"),
                                         systeme, sp);
    // The expected text is built with CRLF line ends, while the box returns LF, so the two are
    // compared after replacing.
    EXPECT_EQ(texte, QString(attendu).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(texte.contains(QStringLiteral("V4.29 (29/09/2018)")));
    EXPECT_TRUE(texte.contains(QStringLiteral("\n\nPrinted circuit boards drawn by hand\n\nFreeware\n\n")))
        << "the two texts in the interface's language";
    EXPECT_EQ(titre, LNG_GetMsg("Tavrin", "AProposTitre"));
}

// Without Adresses.ini only the manual and About are offered.
TEST_F(Aide, SansAdressesLeSiteEtLeDonRestentFermes)
{
    EXPECT_TRUE(Action("Menu_AideAide")->isEnabled());
    EXPECT_TRUE(Action("Menu_AideAPropos")->isEnabled());
    EXPECT_FALSE(Action("Menu_AideInternet")->isEnabled());
    EXPECT_FALSE(Action("Menu_FichierDon")->isEnabled());
}

// The button here is the well-formed one, so it is the other values that keep both entries closed.
TEST_F(Aide, DesAdressesMalFormeesNOuvrentRien)
{
    EcrireAdresses(QStringLiteral("[Adresses]\nSiteAuteur=\"javascript:alert(1)\"\nHoteDon=\"bad host\"\nBoutonDon=") + BoutonEssai()
                   + QStringLiteral("\n"));
    Reconstruire();
    EXPECT_FALSE(Action("Menu_AideInternet")->isEnabled());
    EXPECT_FALSE(Action("Menu_FichierDon")->isEnabled());
}

// The donation page is written to the settings folder as pp.html. It is written again in the new
// language and opened from the same address both times.
TEST_F(Aide, LeSiteEtLaPageDeDon)
{
    EcrireAdresses(QStringLiteral("[Adresses]\nSiteAuteur=https://auteur.example.org/\nHoteDon=paiement.example.com\nBoutonDon=")
                   + BoutonEssai() + QStringLiteral("\n"));
    Reconstruire();
    Langue("TavrinEN.LNG");
    ASSERT_TRUE(Action("Menu_AideInternet")->isEnabled());
    ASSERT_TRUE(Action("Menu_FichierDon")->isEnabled());
    platform::clearShellRequests();
    Action("Menu_AideInternet")->trigger();
    Action("Menu_FichierDon")->trigger();
    const QByteArray anglaise = readBytes(CheminPageDon());
    Langue("TavrinFR.LNG");
    Action("Menu_FichierDon")->trigger(); // replaces the page and opens it again
    const QByteArray francaise = readBytes(CheminPageDon());
    const QStringList o = Ouvertures();
    ASSERT_EQ(o.size(), 3);
    EXPECT_EQ(o[0], QStringLiteral("https://auteur.example.org/"));
    EXPECT_TRUE(o[1].endsWith(QStringLiteral("/pp.html")));
    EXPECT_EQ(o[2], o[1]);
    EXPECT_EQ(anglaise, PageDon(QStringLiteral("English"), QStringLiteral("paiement.example.com"), BoutonEssai()));
    EXPECT_EQ(francaise, PageDon(QStringLiteral("Français"), QStringLiteral("paiement.example.com"), BoutonEssai()));
    EXPECT_TRUE(CheminPageDon().startsWith(dossiers.settings()));
}

// Under a French locale the decimal comma must come out as a point, with trailing zeros and
// thousands separators left out. The previous default locale is put back after the EXPECTs, which
// do not return early on failure.
TEST(FormatPoint, VirguleDecimaleDevientPoint)
{
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(Tavrin::FormatPoint(1.5f), QStringLiteral("1.5"));
    EXPECT_EQ(Tavrin::FormatPoint(2.0f), QStringLiteral("2"));
    EXPECT_EQ(Tavrin::FormatPoint(-0.25f), QStringLiteral("-0.25"));
    EXPECT_EQ(Tavrin::FormatPoint(12345.5f), QStringLiteral("12345.5")); // no thousands separator
    QLocale::setDefault(avant);
}

} // namespace
