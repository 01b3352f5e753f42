// The dossier wizard driven through its handlers: the settings in and out, the steps and their
// checks, the option rules of every step, the copper-layer options and the progress bars.
#include "tests/dossier/dossier_essai.h"

#include "dossier/regles_dossier.h"
#include "language/select_file.h"
#include "output/options_typon.h"
#include "platform/app.h"
#include "platform/surface.h"
#include "tests/support/clavier_essai.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// Each test gets a fresh wizard with its own temporary folders and host, and the English texts
// loaded.
class DossierHTMLTest : public ::testing::Test, public DossierEssai {
protected:
    // Setting the control directly fires the wizard's own change handlers, which is how the
    // option-rule tests below drive the rules.
    void Coche(const char* nom, bool v) { C<QCheckBox>(nom)->setChecked(v); }
    void Choisir(const char* nom) { C<QRadioButton>(nom)->setChecked(true); }
};

// Every setting with a value other than its default, within what the controls show.
Html_Data ReglagesNonDefaut()
{
    // Reset gives the defaults, which any field the loop does not cover keeps.
    Html_Data v;
    v.Reset();
    const ChampHtml_Data* champs = ChampsHtml_Data();
    // Walks the settings table through its member pointers, so each field gets a value chosen from
    // its kind and default.
    for (int i = 0; i < NbChampsHtml_Data; ++i) {
        const ChampHtml_Data& c = champs[i];
        const QString nom = QLatin1String(c.Nom);
        int16_t mini = 0, maxi = 0;
        if (c.genre == ChampHtml_Data::Entier) {
            BornesReglage(nom, mini, maxi);
            // Check boxes alternate between cleared, ticked and grey.
            const int16_t d = c.DefautEntier;
            // For check boxes, adding 1 or 2 modulo 3 always moves off the default. With default
            // 1, an even i gives (1+1+0)%3 = 2, grey, and an odd i gives 0, cleared. Other
            // integers take the top of the range from BornesReglage, or the bottom when the
            // default already is the top.
            v.*(c.entier) = nom.startsWith(QLatin1String("Chk")) ? int16_t((d + 1 + i % 2) % 3)
                                                                  : (d == maxi ? mini : maxi);
        } else if (c.genre == ChampHtml_Data::Texte) {
            // The index makes every text field distinct, and the accented character checks that
            // non-ASCII survives.
            v.*(c.texte) = QStringLiteral("/tmp/é %1.txt").arg(i);
        } else if (c.genre == ChampHtml_Data::TexteLong) {
            // Checks that a long text keeps its CR LF, quotes, ampersand and angle brackets
            // through the controls.
            v.*(c.texte) = QStringLiteral("ligne 1\r\nligne \"2\" & <3>\r\n");
        }
    }
    // The option chosen in each group is the one that is not the default.
    v.Opt2_CNon = true;
    v.Opt2_CF = v.Opt2_CT = false;
    v.Op3_Normal = false;
    v.Op3_Reel = true;
    v.Opt4_In = false;
    v.Opt4_Ii = true;
    v.Opt4_Gn = v.Opt4_Gpm = false;
    v.Opt4_Gan = true;
    v.Opt4_TxtCUNormal = false;
    v.Opt4_TxtCUNegatif = true;
    return v;
}

TEST_F(DossierHTMLTest, UnNouveauDocumentMontreLesValeursParDefaut)
{
    // Each pushed callback runs when a form is shown modally. The pending count of 0 at the end
    // proves the callback actually ran.
    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        EXPECT_EQ(&f, w.get());
        EXPECT_EQ(w->EtapeCourante, 1);
        EXPECT_TRUE(w->Cadre[1]->isVisible());
        EXPECT_FALSE(C<QCheckBox>("Chk2_Schema")->isChecked());
        // With the schema step unticked by default, every control that depends on it is disabled.
        for (const char* n : {"Chk2_ImApercu", "Txt2_FApercu", "Opt2_CT", "Txt2_Comm", "Bt2_PComm"})
            EXPECT_FALSE(Actif(n)) << n;
        EXPECT_TRUE(C<QRadioButton>("Opt2_CT")->isChecked());
        EXPECT_EQ(C<QComboBox>("Ld3_ZApercu")->currentText(), QStringLiteral("Zoom X1"));
        EXPECT_EQ(C<QComboBox>("Ld3_ZImplantation")->currentText(), QStringLiteral("Zoom X2"));
        EXPECT_EQ(C<QComboBox>("Ld4_ZApercu")->currentText(), QStringLiteral("Zoom X1"));
        EXPECT_EQ(C<QComboBox>("Ld4_ZTypon")->currentText(), QStringLiteral("Zoom X4"));
        EXPECT_EQ(C<QComboBox>("Ld3_TxtTaille")->currentText(), QStringLiteral("8"));
        EXPECT_EQ(C<QComboBox>("Ld3_Angle")->currentText(), QStringLiteral("0°"));
        EXPECT_EQ(C<QComboBox>("Ld4_Angle")->currentText(), QStringLiteral("0°"));
        EXPECT_EQ(C<QScrollBar>("Sc4_Pastille")->value(), 100);
        EXPECT_EQ(C<QScrollBar>("Sc4_Piste")->value(), 100);
        EXPECT_EQ(C<QScrollBar>("Sc4_EC")->value(), 20);
        EXPECT_TRUE(C<QCheckBox>("Chk6_SsDossier")->isChecked());
        EXPECT_TRUE(C<QLineEdit>("Txt6_Racine")->text().isEmpty());
        EXPECT_TRUE(C<QLineEdit>("Txt6_Emplacement")->text().isEmpty());
        EXPECT_EQ(w->Pb6_TacheTxt->text(), QStringLiteral("0 %"));
        // The controls give back exactly the document's defaults, so merely opening the wizard
        // changes nothing.
        EXPECT_EQ(w->LireControles(), hote.Doc.DonneesDossier);
        // Cancelling closes the form so that show1 returns.
        w->BtAnnuler_Click();
    });
    w->show1();
    EXPECT_EQ(answers.pending(), 0);
}

TEST_F(DossierHTMLTest, LesQuatreVingtReglagesFontLAllerRetour)
{
    const Html_Data v = ReglagesNonDefaut();
    // Guards the round trip: every value chosen must be one the controls can show, or the
    // comparison below would fail for the wrong reason.
    ASSERT_EQ(ReglagesAffichables(v), v);
    hote.Doc.DonneesDossier = v;
    ScriptedAnswers answers;
    answers.push([&](Form&) {
        EXPECT_EQ(w->LireControles(), v);
        // Nothing changed: the document is not marked.
        EXPECT_FALSE(w->CopierVersDocument());
        EXPECT_EQ(hote.Marquages, 0);
        // One change in the wizard reaches the document and marks it modified.
        C<QPlainTextEdit>("Txt5_CommPlus")->setPlainText(QStringLiteral("a\nb"));
        EXPECT_TRUE(w->CopierVersDocument());
        w->BtAnnuler_Click();
    });
    w->show1();
    Html_Data attendu = v;
    // The LF typed into the box is stored as CR LF.
    attendu.Txt5_CommPlus = QStringLiteral("a\r\nb");
    // What CopierVersDocument copied stays in the document after Cancel.
    EXPECT_EQ(hote.Doc.DonneesDossier, attendu);
    EXPECT_TRUE(hote.Doc.Modifie);
    EXPECT_EQ(hote.Marquages, 1);

    // And back to the defaults through the same controls.
    hote.Doc.DonneesDossier.Reset();
    // Writing the defaults over non-default controls shows that every field is rewritten, not only
    // the ones that differ.
    w->EcrireControles(hote.Doc.DonneesDossier);
    EXPECT_EQ(w->LireControles(), hote.Doc.DonneesDossier);
}

// The comment boxes give back what the document stores: no-break spaces and lone line ends
// as they were, so opening the wizard and going on marks nothing.
TEST_F(DossierHTMLTest, LesCommentairesReviennentTelsQuIlsSontStockes)
{
    // Mixed line ends: lone LF, lone CR, CR CR and LF LF, next to no-break spaces and guillemets.
    const QString commentaires[] = {QStringLiteral("Le\u00A0sch\u00E9ma\u00A0:\nligne\rfin\r\n"),
                                    QStringLiteral("un\u00A0\u00AB\u00A0lien\u00A0\u00BB\r\rdeux\n\n")};
    hote.Doc.DonneesDossier.Txt2_Comm = commentaires[0];
    hote.Doc.DonneesDossier.Txt5_CommPlus = commentaires[1];
    ScriptedAnswers answers;
    answers.push([&](Form&) {
        // An untouched box gives back the stored text byte for byte, lone CR and LF included.
        EXPECT_EQ(w->LireControles().Txt2_Comm, commentaires[0]);
        EXPECT_EQ(w->LireControles().Txt5_CommPlus, commentaires[1]);
        EXPECT_FALSE(w->CopierVersDocument());
        EXPECT_EQ(hote.Marquages, 0);
        // A line typed at the end: what the user typed keeps its no-break space, and the
        // line ends of the edited box become CR LF, as the files have them.
        QTextCursor cur = C<QPlainTextEdit>("Txt2_Comm")->textCursor();
        cur.movePosition(QTextCursor::End);
        cur.insertText(QStringLiteral("vu\u00A0!"));
        EXPECT_TRUE(w->CopierVersDocument());
        w->BtAnnuler_Click();
    });
    w->show1();
    // Traced: "\n" becomes "\r\n", the lone "\r" becomes "\r\n", the existing "\r\n" stays, and
    // the typed line is appended after it. Txt5_CommPlus was not edited, so it is unchanged.
    EXPECT_EQ(hote.Doc.DonneesDossier.Txt2_Comm, QStringLiteral("Le\u00A0sch\u00E9ma\u00A0:\r\nligne\r\nfin\r\nvu\u00A0!"));
    EXPECT_EQ(hote.Doc.DonneesDossier.Txt5_CommPlus, commentaires[1]);
    EXPECT_EQ(hote.Marquages, 1);
}

TEST_F(DossierHTMLTest, AnnulerNeGardeRienEtLaRacineParDefautEstLeNomDuDocument)
{
    // The default root is the file name without its last suffix: "/cartes/ampli.v2.tvd" gives
    // "ampli.v2".
    hote.Doc.NomFichierTVD = QStringLiteral("/cartes/ampli.v2.tvd");
    ScriptedAnswers answers;
    answers.push([&](Form&) {
        EXPECT_EQ(C<QLineEdit>("Txt6_Racine")->text(), QStringLiteral("ampli.v2"));
        Coche("Chk1_Projet", false);
        C<QScrollBar>("Sc4_EC")->setValue(55);
        // Changes on a step, then moving on, then Cancel: none of it may reach the document.
        w->BtSuiv_Click();
        w->BtAnnuler_Click();
    });
    answers.push([&](Form&) {
        EXPECT_EQ(w->EtapeCourante, 1);
        EXPECT_TRUE(C<QCheckBox>("Chk1_Projet")->isChecked());
        EXPECT_EQ(C<QScrollBar>("Sc4_EC")->value(), 20);
        w->BtAnnuler_Click();
    });
    w->show1();
    // After Cancel the project box is still ticked and the root still empty: the root shown by
    // default is never stored.
    EXPECT_EQ(hote.Doc.DonneesDossier.Chk1_Projet, 1);
    EXPECT_EQ(hote.Doc.DonneesDossier.Txt6_Racine, QString());
    hote.Doc.DonneesDossier.Txt6_Racine = QStringLiteral("stocke");
    // The second callback runs here. The wizard reopens on step 1 with the stored values, and
    // Cancel leaves the document unmodified.
    w->show1();
    EXPECT_FALSE(hote.Doc.Modifie);
}

// Damaged or foreign stored values: the controls show the setting's default, never an
// invalid scale, angle or gap.
struct CasAbime {
    const char* nom;
    void (*abimer)(Html_Data&);
    void (*verifier)(const Html_Data&);
};
void PrintTo(const CasAbime& c, std::ostream* os) { *os << c.nom; }

class ReglagesAbimes : public DossierHTMLTest, public ::testing::WithParamInterface<CasAbime> {};

// Works on the fixture's wizard without showing it: the data is written into the controls and read
// straight back.
TEST_P(ReglagesAbimes, DonnentLaValeurParDefaut)
{
    Html_Data v;
    v.Reset();
    GetParam().abimer(v);
    w->EcrireControles(v);
    GetParam().verifier(w->LireControles());
}

// Each case is expected to read back a valid value. A gap of 5, below its range, comes back as 20,
// the default the first test shows. A grey box (2) is a valid state and stays. A group with no
// choice falls to its first option, and one with two set keeps the one shown.
INSTANTIATE_TEST_SUITE_P(
    Cas, ReglagesAbimes,
    ::testing::Values(
        CasAbime{"ListeSansChoix", [](Html_Data& v) { v.Ld3_ZApercu = -1; v.Ld4_Angle = -1; },
                 [](const Html_Data& v) { EXPECT_EQ(v.Ld3_ZApercu, 3); EXPECT_EQ(v.Ld4_Angle, 0); }},
        CasAbime{"ListeAuDela", [](Html_Data& v) { v.Ld4_ZTypon = 10; v.Ld3_TxtTaille = 9; },
                 [](const Html_Data& v) { EXPECT_EQ(v.Ld4_ZTypon, 3); EXPECT_EQ(v.Ld3_TxtTaille, 4); }},
        CasAbime{"BarresHorsBornes", [](Html_Data& v) { v.Sc4_EC = 5; v.Sc4_Pastille = 201; v.Sc4_Piste = -3; },
                 [](const Html_Data& v) {
                     // The out-of-range 5, 201 and -3 all come back as the defaults, 20 and 100.
                     EXPECT_EQ(v.Sc4_EC, 20);
                     EXPECT_EQ(v.Sc4_Pastille, 100);
                     EXPECT_EQ(v.Sc4_Piste, 100);
                 }},
        CasAbime{"CasesHorsValeurs", [](Html_Data& v) { v.Chk1_Projet = 7; v.Chk2_Schema = -1; },
                 [](const Html_Data& v) { EXPECT_EQ(v.Chk1_Projet, 1); EXPECT_EQ(v.Chk2_Schema, 0); }},
        CasAbime{"CaseGrise", [](Html_Data& v) { v.Chk4_Face2 = 2; },
                 [](const Html_Data& v) { EXPECT_EQ(v.Chk4_Face2, 2); }},
        CasAbime{"GroupeSansChoix", [](Html_Data& v) { v.Opt4_Gn = v.Opt4_Gpm = v.Opt4_Gan = false; },
                 [](const Html_Data& v) { EXPECT_TRUE(v.Opt4_Gn); EXPECT_FALSE(v.Opt4_Gpm || v.Opt4_Gan); }},
        CasAbime{"GroupeADeuxChoix", [](Html_Data& v) { v.Opt2_CNon = v.Opt2_CF = true; v.Opt2_CT = false; },
                 [](const Html_Data& v) { EXPECT_TRUE(v.Opt2_CF); EXPECT_FALSE(v.Opt2_CNon || v.Opt2_CT); }}),
    [](const auto& info) { return std::string(info.param.nom); });

// ---- Size ----

// Fixed at its designed inner area: the buttons keep to its right and bottom edges the margin
// the steps' frames keep to its left and top.
TEST_F(DossierHTMLTest, LaFenetreFixeALaTailleInterieureDeSaConception)
{
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    const QRect cadre = w->Cadre[1]->geometry();
    const QRect annuler = w->BtAnnuler->geometry();
    // The right and bottom margins past Cancel equal the left and top offsets of the step frames,
    // which are 120 twips.
    EXPECT_EQ(w->width() - (annuler.x() + annuler.width()), cadre.x());
    EXPECT_EQ(w->height() - (annuler.y() + annuler.height()), cadre.y());
    EXPECT_EQ(cadre.x(), platform::twipsToPixelsX(120));
}

// ---- Steps and Suivant ----

TEST_F(DossierHTMLTest, BoutonsDeChaqueEtape)
{
    // For each of the seven steps, only that step's frame shows. Previous is off only on step 1.
    // Next is on and bold before step 7, and Finish only on it.
    for (int16_t e = 1; e <= 7; ++e) {
        w->EtapeCourante = e;
        w->AfficherEtape();
        SCOPED_TRACE(e);
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(!w->Cadre[size_t(i)]->isHidden(), i == e);
        EXPECT_EQ(w->BtPrec->isEnabled(), e > 1);
        EXPECT_EQ(w->BtSuiv->isEnabled(), e < 7);
        EXPECT_EQ(w->BtSuiv->font().bold(), e < 7);
        EXPECT_EQ(w->BtTerm->isEnabled(), e == 7);
        EXPECT_EQ(w->BtTerm->font().bold(), e == 7);
    }
    w->EtapeCourante = 2;
    // Going back from step 2 reaches the first step, where Previous is disabled.
    w->BtPrec_Click();
    EXPECT_EQ(w->EtapeCourante, 1);
    EXPECT_FALSE(w->BtPrec->isEnabled());
}

// Next pressed by keyboard on the last step but one goes away with the step: its focus goes
// to Finish, so that the next Space publishes rather than cancels.
TEST_F(DossierHTMLTest, SuivantAuClavierVersLaDerniereEtapeDonneLeFocusATerminer)
{
    // With downloads unticked, Next from step 6 is not held back by download paths.
    Coche("Chk5_Telechargement", false);
    w->EtapeCourante = 5;
    w->AfficherEtape();
    // Key presses reach the focused button only in an active window.
    ActiverFenetre(*w);
    w->BtSuiv->setFocus(Qt::TabFocusReason);
    Touche(Qt::Key_Space);
    ASSERT_EQ(w->EtapeCourante, 6);
    // On step 6 Next stays enabled, so the focus stays on it.
    EXPECT_EQ(NomDuFocus(), QStringLiteral("BtSuiv"));
    Touche(Qt::Key_Space);
    ASSERT_EQ(w->EtapeCourante, 7);
    // On step 7 Next is disabled, and the focus has moved to Finish.
    EXPECT_EQ(NomDuFocus(), QStringLiteral("BtTerm"));
    w->Hide();
}

TEST_F(DossierHTMLTest, SuivantSignaleChaqueChampFichierRefuseDansLOrdre)
{
    // Opening for writing creates an empty file, so this path exists.
    const QString fichier = QDir(dossiers.program()).filePath(QStringLiteral("photo.jpg"));
    QFile(fichier).open(QIODevice::WriteOnly);
    w->EcrireControles(hote.Doc.DonneesDossier);
    w->EtapeCourante = 5;
    w->AfficherEtape();
    // A ticked empty path and a path holding '?' are both refused, while Txt3_Im1 names a real
    // file. The box lists each refusal's text in order, separated by a blank line.
    Coche("Chk3_Apercu1", true);
    Coche("Chk3_Im1", true);
    C<QLineEdit>("Txt3_Im1")->setText(fichier);
    Coche("Chk3_Im2", true);
    C<QLineEdit>("Txt3_Im2")->setText(QDir(dossiers.program()).filePath(QStringLiteral("ph?to.jpg")));
    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        EXPECT_EQ(f.Name(), QStringLiteral("Mess"));
        EXPECT_EQ(f.Caption(), LNG_GetMsg("DossierHTML", "ErrSuivT"));
        const QString attendu = LNG_GetMsg("DossierHTML", "ErrSuiv1") + "\r\n\r\n"
            + LNG_GetMsg("DossierHTML", "ErrSuiv6") + "\r\n\r\n" + LNG_GetMsg("DossierHTML", "ErrSuiv9");
        // The box shows LF where the messages are joined with CR LF.
        EXPECT_EQ(f.Ctl<QPlainTextEdit>("Message")->toPlainText(), QString(attendu).replace("\r\n", "\n"));
        f.Click("OK");
    });
    w->BtSuiv_Click();
    EXPECT_EQ(answers.pending(), 0);
    // A refusal keeps the wizard on its step and fills no path in for the user.
    EXPECT_EQ(w->EtapeCourante, 5);
    EXPECT_TRUE(C<QLineEdit>("Txt3_Apercu1")->text().isEmpty());

    // Unticking the step lets it be left whatever its paths hold.
    Coche("Chk3_Implantation", false);
    w->BtSuiv_Click();
    EXPECT_EQ(w->EtapeCourante, 6);
}

struct CasEchec {
    const char* nom;
    int16_t etape;
    void (*regler)(Html_Data&, const QString& fichier, const QString& dossier);
    QStringList cles;
};
void PrintTo(const CasEchec& c, std::ostream* os) { *os << c.nom; }

// No fixture here: ElementsEnEchec is checked on bare data for a given step, with no window
// involved.
class ElementsSuivant : public ::testing::TestWithParam<CasEchec> {};

TEST_P(ElementsSuivant, ClesRefusees)
{
    TempFolders d;
    const QString fichier = QDir(d.program()).filePath(QStringLiteral("a.txt"));
    QFile(fichier).open(QIODevice::WriteOnly);
    Html_Data v;
    v.Reset();
    // The folder path is given with a trailing slash.
    GetParam().regler(v, fichier, d.program() + QStringLiteral("/"));
    EXPECT_EQ(ElementsEnEchec(GetParam().etape, v), GetParam().cles);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ElementsSuivant,
    ::testing::Values(
        CasEchec{"SchemaDecoche", 2, [](Html_Data& v, const QString&, const QString&) { v.Chk2_Schema = 0; }, {}},
        CasEchec{"SchemaCheminsVides", 2, [](Html_Data& v, const QString&, const QString&) { v.Chk2_Schema = 1; },
                 {"ErrSuiv2", "ErrSuiv3"}},
        CasEchec{"CommentaireDansUnDossier", 2,
                 [](Html_Data& v, const QString& f, const QString& d) {
                     v.Chk2_Schema = 1;
                     v.Txt2_FApercu = v.Txt2_FSchema = f;
                     v.Opt2_CT = false;
                     v.Opt2_CF = true;
                     v.Txt2_FComm = d;
                 },
                 {"ErrSuiv4"}},
        CasEchec{"CaseGriseNonVerifiee", 2,
                 [](Html_Data& v, const QString&, const QString&) {
                     v.Chk2_Schema = 1;
                     v.Chk2_ImApercu = v.Chk2_ImSchema = 2;
                 },
                 {}},
        CasEchec{"TelechargementsDeuxFichiers", 6,
                 [](Html_Data& v, const QString& f, const QString&) {
                     v.Chk5_Plus = v.Chk5_Plus2 = 1;
                     v.Txt5_FPlus = f + QStringLiteral("x");
                     v.Txt5_FPlus2 = f;
                 },
                 {"ErrSuiv5"}},
        CasEchec{"EtapesSansChamp", 4, [](Html_Data& v, const QString&, const QString&) { v.Chk3_Apercu1 = 1; },
                 {}}),
    [](const auto& info) { return std::string(info.param.nom); });

// With false, only an existing file with no wildcard passes. With true, folders also pass, with or
// without a trailing slash. A name ending in a backslash or holding a colon is an ordinary file,
// so "sous\\" names nothing.
TEST(FichierValide, FichiersEtDossiers)
{
    TempFolders d;
    const QDir dir(d.program());
    QFile(dir.filePath("a.txt")).open(QIODevice::WriteOnly);
    QFile(dir.filePath(".cache")).open(QIODevice::WriteOnly);
    // "\\" and ":" are characters of a name, also the last one.
    QFile(dir.filePath("fin\\")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("c:\\d.gif")).open(QIODevice::WriteOnly);
    dir.mkdir("sous");
    const struct {
        QString chemin;
        bool fichier, dossier;
    } cas[] = {
        {QString(), false, false},
        {dir.filePath("a.txt"), true, true},
        {dir.filePath("*.txt"), false, false},
        {dir.filePath("a.tx?"), false, false},
        {dir.filePath(".cache"), false, true},
        {dir.filePath("sous"), false, true},
        {dir.filePath("sous") + "/", false, true},
        {dir.filePath("absent.txt"), false, false},
        {dir.filePath("fin\\"), true, true},
        {dir.filePath("c:\\d.gif"), true, true},
        {dir.filePath("sous\\"), false, false},
    };
    for (const auto& c : cas) {
        // ".cache" passes only with true, and the empty path and wildcard paths never pass.
        EXPECT_EQ(FichierValide(c.chemin, false), c.fichier) << c.chemin.toStdString();
        EXPECT_EQ(FichierValide(c.chemin, true), c.dossier) << c.chemin.toStdString();
    }
}

// Three dialogs in order. The first is cancelled and leaves "avant". The second, filtered to
// images, picks grand.jpg. The third picks a folder for the location, which comes back with a
// trailing slash.
TEST_F(DossierHTMLTest, ParcourirRemplitLaBoiteSaufSiLOnAnnule)
{
    const QString dir = dossiers.program();
    QFile(QDir(dir).filePath("grand.jpg")).open(QIODevice::WriteOnly);
    C<QLineEdit>("Txt3_Im2")->setText(QStringLiteral("avant"));
    ScriptedAnswers answers;
    answers.push([](Form& f) { f.Click("Annuler"); });
    answers.push([&](Form& f) {
        auto& s = static_cast<Select_File&>(f);
        EXPECT_EQ(s.Filtre->currentText(), QStringLiteral("*.jpg;*.gif;*.jpeg"));
        s.Dossier->SetPath(dir);
        s.Nom->setText(QStringLiteral("grand.jpg"));
        f.Click("OK");
    });
    answers.push([&](Form& f) {
        static_cast<Select_File&>(f).Dossier->SetPath(dir);
        f.Click("OK");
    });
    w->Bt3_Im2_Click();
    EXPECT_EQ(C<QLineEdit>("Txt3_Im2")->text(), QStringLiteral("avant"));
    w->Bt3_Im2_Click();
    EXPECT_EQ(C<QLineEdit>("Txt3_Im2")->text(), QDir(dir).filePath("grand.jpg"));
    w->Bt6_P_Click();
    EXPECT_EQ(C<QLineEdit>("Txt6_Emplacement")->text(), dir + "/");
}

// ---- Option rules, every combination of each step's governing values ----

TEST_F(DossierHTMLTest, ReglesDuSchema)
{
    const char* options[3] = {"Opt2_CNon", "Opt2_CF", "Opt2_CT"};
    // All 24 combinations. Bit 0 is the step, bit 1 the preview image, bit 2 the schema image, and
    // n / 8 the comment option 0–2. For example, n = 13 means step on, preview off, schema on and
    // option CF, so only the comment-file field and its button are enabled among the option
    // fields.
    for (int n = 0; n < 2 * 2 * 2 * 3; ++n) {
        const bool etape = n & 1, apercu = n & 2, schema = n & 4;
        const int opt = n / 8;
        Choisir(options[opt]);
        Coche("Chk2_ImApercu", apercu);
        Coche("Chk2_ImSchema", schema);
        // The step box is set last, after the values that depend on it.
        Coche("Chk2_Schema", etape);
        SCOPED_TRACE(n);
        for (const char* c : {"Chk2_ImApercu", "Chk2_ImSchema", "Opt2_CNon", "Opt2_CF", "Opt2_CT"})
            EXPECT_EQ(Actif(c), etape) << c;
        EXPECT_EQ(Actif("Txt2_FApercu"), etape && apercu);
        EXPECT_EQ(Actif("Bt2_PApercu"), etape && apercu);
        EXPECT_EQ(Actif("Txt2_FSchema"), etape && schema);
        EXPECT_EQ(Actif("Bt2_PSchema"), etape && schema);
        EXPECT_EQ(Actif("Txt2_FComm"), etape && opt == 1);
        EXPECT_EQ(Actif("Bt2_PComm"), etape && opt == 1);
        EXPECT_EQ(Actif("Txt2_Comm"), etape && opt == 2);
        // The step's own box is never disabled by its rules.
        EXPECT_TRUE(Actif("Chk2_Schema"));
        // The rules never change a value.
        EXPECT_EQ(C<QCheckBox>("Chk2_ImApercu")->isChecked(), apercu);
        EXPECT_TRUE(C<QRadioButton>(options[opt])->isChecked());
    }
}

TEST_F(DossierHTMLTest, ReglesDeLaNomenclatureEtDesTelechargements)
{
    // Ticking again after unticking checks that the rule re-enables what it disabled.
    for (bool etape : {true, false, true}) {
        Coche("Chk5_Nomenclature", etape);
        EXPECT_EQ(Actif("Chk5_Liste"), etape);
        EXPECT_EQ(Actif("Chk5_Comm"), etape);
    }
    for (int n = 0; n < 16; ++n) {
        const bool etape = n & 1, plus = n & 2, plus2 = n & 4, cplus = n & 8;
        Coche("Chk5_Plus", plus);
        Coche("Chk5_Plus2", plus2);
        Coche("Chk5_CPlus", cplus);
        Coche("Chk5_Telechargement", etape);
        SCOPED_TRACE(n);
        for (const char* c : {"Chk5_TVD", "Chk5_TVT", "Chk5_Plus", "Chk5_Plus2", "Chk5_CPlus"})
            EXPECT_EQ(Actif(c), etape) << c;
        EXPECT_EQ(Actif("Txt5_FPlus"), etape && plus);
        EXPECT_EQ(Actif("Bt5_PPlus"), etape && plus);
        EXPECT_EQ(Actif("Txt5_FPlus2"), etape && plus2);
        EXPECT_EQ(Actif("Bt5_PPlus2"), etape && plus2);
        EXPECT_EQ(Actif("Txt5_CommPlus"), etape && cplus);
    }
}

TEST_F(DossierHTMLTest, ReglesDeLImplantation)
{
    const char* sous[7] = {"Chk3_ImApercu", "Chk3_ImImplantation", "Chk3_TXT", "Chk3_Apercu1",
                           "Chk3_Im1",      "Chk3_Apercu2",        "Chk3_Im2"};
    // Two governing bits and seven sub-boxes give 512 cases. Sub-box i takes bit i + 2 (4 << i),
    // so n = 7 means step on, Op3_Normal chosen and Chk3_ImApercu ticked.
    for (int n = 0; n < 512; ++n) {
        const bool etape = n & 1, normal = n & 2;
        bool b[7];
        for (int i = 0; i < 7; ++i) {
            b[i] = n & (4 << i);
            Coche(sous[i], b[i]);
        }
        Choisir(normal ? "Op3_Normal" : "Op3_Reel");
        Coche("Chk3_Implantation", etape);
        SCOPED_TRACE(n);
        for (const char* c : {"Chk3_Comm", "Chk3_ImApercu", "Chk3_ImImplantation", "Chk3_SOL", "Chk3_TXT",
                              "Chk3_Grille", "Chk3_TxtF", "Chk3_Apercu1", "Chk3_Im1", "Chk3_Apercu2", "Chk3_Im2",
                              "Op3_Normal", "Op3_Reel", "Ld3_Angle", "Lb3_Rotation"})
            ASSERT_EQ(Actif(c), etape) << c;
        // The two copper-layer boxes need the normal option as well as the step.
        ASSERT_EQ(Actif("Chk3_CU1"), etape && normal);
        ASSERT_EQ(Actif("Chk3_CU2"), etape && normal);
        ASSERT_EQ(Actif("Ld3_ZApercu"), etape && b[0]);
        ASSERT_EQ(Actif("Ld3_ZImplantation"), etape && b[1]);
        for (const char* c : {"Chk3_TxtRef", "Chk3_TxtValeur", "Ld3_TxtTaille", "Lbl3_TxtTaille"})
            ASSERT_EQ(Actif(c), etape && b[2]) << c;
        const char* champs[4][2] = {{"Txt3_Apercu1", "Bt3_Apercu1"}, {"Txt3_Im1", "Bt3_Im1"},
                                    {"Txt3_Apercu2", "Bt3_Apercu2"}, {"Txt3_Im2", "Bt3_Im2"}};
        for (int i = 0; i < 4; ++i)
            for (const char* c : champs[i])
                ASSERT_EQ(Actif(c), etape && b[3 + i]) << c;
    }
}

TEST_F(DossierHTMLTest, ReglesDesTyponsEtVisibiliteDuPlanDeMasse)
{
    const char* gravures[3] = {"Opt4_Gn", "Opt4_Gpm", "Opt4_Gan"};
    // All 24 combinations. n / 8 picks the engraving style, and only the first style, Opt4_Gn, has
    // no ground plane.
    for (int n = 0; n < 24; ++n) {
        const bool etape = n & 1, apercu = n & 2, typon = n & 4;
        const int g = n / 8;
        Coche("Chk4_ImApercu", apercu);
        Coche("Chk4_ImTypon", typon);
        Choisir(gravures[g]);
        Coche("Chk4_Typon", etape);
        SCOPED_TRACE(n);
        for (const char* c : {"Chk4_Face1", "Chk4_Face2", "Chk4_ImApercu", "Chk4_ImTypon", "Chk4_Comm",
                              "Chk4_CMSnonP", "Ld4_Angle", "Lb4_Rotation", "Opt4_Gn", "Opt4_Gpm", "Opt4_Gan",
                              "Sc4_Pastille", "Lbl4_Pastille", "Sc4_Piste", "Lbl4_Piste", "Opt4_Ii", "Opt4_In",
                              "Lbl4_Insolation", "Lbl4_Imp", "Lbl4_CU1", "Lbl4_CU2", "Cadre4_Gravure",
                              "Cadre4_Insolation", "Cadre4_Exemple"})
            EXPECT_EQ(Actif(c), etape) << c;
        EXPECT_EQ(Actif("Ld4_ZApercu"), etape && apercu);
        EXPECT_EQ(Actif("Ld4_ZTypon"), etape && typon);
        // The gap label needs both the step and a ground-plane style.
        EXPECT_EQ(Actif("Lbl4_EC"), etape && g != 0);
        // The gap bar and the copper-text choice belong to the ground-plane styles; with the
        // step off the engraving frame takes their input all the same.
        for (const char* c : {"Lbl4_EC", "Sc4_EC", "Opt4_TxtCU", "Opt4_TxtCUNormal", "Opt4_TxtCUNegatif"})
            EXPECT_EQ(!C<QWidget>(c)->isHidden(), g != 0) << c;
        // isEnabled, unlike Actif, counts the containers too, so it shows what the user can
        // actually use.
        EXPECT_EQ(C<QWidget>("Sc4_EC")->isEnabled(), etape && g != 0);
        EXPECT_EQ(C<QWidget>("Opt4_TxtCUNormal")->isEnabled(), etape && g != 0);
    }
}

TEST_F(DossierHTMLTest, ReglagesChargesAvecToutesLesEtapesEteintes)
{
    Html_Data v;
    v.Reset();
    // All five step boxes off, and a comment option that would otherwise enable its file field.
    v.Chk2_Schema = v.Chk5_Nomenclature = v.Chk4_Typon = v.Chk3_Implantation = v.Chk5_Telechargement = 0;
    v.Opt2_CF = true;
    v.Opt2_CT = false;
    w->EcrireControles(v);
    // Every control that any step rule names must then be inactive, whatever its own value.
    for (const auto& regles : {ReglesSchema(v), ReglesNomenclature(v), ReglesTypons(v), ReglesImplantation(v),
                               ReglesTelechargement(v)})
        for (const EtatActif& e : regles)
            EXPECT_FALSE(Actif(e.Nom.toLatin1().constData())) << e.Nom.toStdString();
}

// ---- The copper-layer options ----

TEST_F(DossierHTMLTest, LibellesDesBarresEtDeLInsolation)
{
    // A second wizard with the French texts, its own folders and its own host.
    DossierEssai fr("TavrinFR.LNG");
    fr.w->EcrireControles(fr.hote.Doc.DonneesDossier);
    fr.C<QScrollBar>("Sc4_Pastille")->setValue(50);
    EXPECT_EQ(fr.C<QLabel>("Lbl4_Pastille")->text(), QStringLiteral("Coeff. épaisseur pastille : 50 %"));
    fr.C<QScrollBar>("Sc4_Pastille")->setValue(200);
    EXPECT_EQ(fr.C<QLabel>("Lbl4_Pastille")->text(), QStringLiteral("Coeff. épaisseur pastille : 200 %"));
    fr.C<QScrollBar>("Sc4_Piste")->setValue(75);
    EXPECT_EQ(fr.C<QLabel>("Lbl4_Piste")->text(), QStringLiteral("Coeff. épaisseur piste : 75 %"));
    fr.C<QScrollBar>("Sc4_EC")->setValue(10);
    // The gap label is the language text followed by the value and " mil".
    EXPECT_EQ(fr.C<QLabel>("Lbl4_EC")->text(), LNG_GetMsg("DossierHTML", "Lbl4_EC") + QStringLiteral(" 10 mil"));
    fr.C<QRadioButton>("Opt4_Ii")->setChecked(true);
    EXPECT_EQ(fr.C<QLabel>("Lbl4_Insolation")->text(), LNG_GetMsg("TypImpr", "TypInverseMsg"));
    fr.C<QRadioButton>("Opt4_In")->setChecked(true);
    EXPECT_EQ(fr.C<QLabel>("Lbl4_Insolation")->text(), LNG_GetMsg("TypImpr", "TypNonInverseMsg"));
}

TEST_F(DossierHTMLTest, LesExemplesSuiventLesOptionsMaisPasLaCaseDeLEtape)
{
    w->EcrireControles(hote.Doc.DonneesDossier);
    // The copper-layer example picture before anything changes.
    const QImage avant = C<platform::PictureBox>("Im4_CU1")->surface().image();
    // Dragging the thumb redraws at each intermediate value.
    auto* piste = C<QScrollBar>("Sc4_Piste");
    // With the thumb held down, the label and the example follow its position before it is
    // released.
    piste->setSliderDown(true);
    piste->setSliderPosition(180);
    EXPECT_EQ(C<QLabel>("Lbl4_Piste")->text().right(5), QStringLiteral("180 %"));
    const QImage glisse = C<platform::PictureBox>("Im4_CU1")->surface().image();
    EXPECT_NE(glisse, avant);
    piste->setSliderDown(false);
    // Unticking the step leaves the example unchanged, while choosing another engraving style
    // redraws it.
    Coche("Chk4_Typon", false);
    EXPECT_EQ(C<platform::PictureBox>("Im4_CU1")->surface().image(), glisse);
    Choisir("Opt4_Gpm");
    EXPECT_NE(C<platform::PictureBox>("Im4_CU1")->surface().image(), glisse);
}

// ---- Progress bars ----

// The pixels of a bar's picture in the bar's colour.
int Bleus(const platform::Surface& s)
{
    // Counts over the whole picture, so any stray pixel in the bar's colour is caught.
    int n = 0;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            n += s.Point(x, y) == 0xFF0000;
    return n;
}

TEST_F(DossierHTMLTest, BarresDAvancement)
{
    platform::Surface& s = w->Pb6_Tache->surface();
    const int W = s.ScaleWidth(), H = s.ScaleHeight();
    ASSERT_GT(W, 20);
    // Counts only the middle row, so a full bar gives exactly W.
    auto bleus = [&] {
        int n = 0;
        for (int x = 0; x < W; ++x)
            n += s.Point(x, H / 2) == 0xFF0000;
        return n;
    };
    w->MajAvancementTache(100);
    EXPECT_EQ(bleus(), W);
    EXPECT_EQ(w->Pb6_TacheTxt->text(), QStringLiteral("100 %"));
    w->cGif_Progress(50);
    // Half the row, within 2 pixels to allow for rounding.
    EXPECT_NEAR(bleus(), W / 2, 2);
    EXPECT_EQ(w->Pb6_TacheTxt->text(), QStringLiteral("50 %"));
    w->cGif_Finish();
    // cGif_Finish returns the task bar to 0 % and clears its picture.
    EXPECT_EQ(Bleus(s), 0) << "nothing is drawn at 0 %";
    EXPECT_EQ(w->Pb6_TacheTxt->text(), QStringLiteral("0 %"));
    w->MajAvancementGeneral(30);
    EXPECT_EQ(w->Pb6_GeneralTxt->text(), QStringLiteral("30 %"));
}

TEST_F(DossierHTMLTest, UneBarreAZeroOuMoinsNeMontreRien)
{
    platform::Surface& s = w->Pb6_General->surface();
    // Zero and negative percentages draw nothing, while 1 % already draws at least one pixel.
    for (int16_t p : { 0, -5 }) {
        w->MajAvancementGeneral(p);
        EXPECT_EQ(Bleus(s), 0) << p << " %";
    }
    w->MajAvancementGeneral(1);
    EXPECT_GT(Bleus(s), 0) << "1 % shows";
}

} // namespace
