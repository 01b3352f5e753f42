// The copper-text dialog: its state after loading, the choices it gives back, the size
// box and its buttons, the preview (linked fields, sample text, mirroring), cancelling in
// every way, presetting from an existing text, and the main window's copper-text command
// going through it to a text placed and turned on the canvas.
#include "editor/texte_cu_edit.h"
#include "language/polices.h"

#include "language/lng_module.h"
#include "model/texte_cuivre.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/support/clavier_essai.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// The tests expect an empty own text to draw exactly the preview this string draws.
const QString kEchantillon = QStringLiteral("0123456789 ABCD abcd");

// A deep copy of the preview picture at this moment, so snapshots taken before and after a change
// can be compared.
QImage Apercu(TexteCuEdit& f) { return f.ImgPrev->surface().image().copy(); }

// ---- The font list and the size rule ----

struct CasPolices {
    // The families installed and the list the dialog is expected to offer from them.
    const char* nom;
    QStringList familles;
    QStringList attendu;
};

class ListeDesPolices : public ::testing::TestWithParam<CasPolices> {};

// Per the rows: Liberation Sans and Arimo bring Arial, Cousine and Liberation Mono bring Courier
// New, and Tinos brings Times New Roman. A name already present in any case ("arial") is not added
// twice. The list is sorted without regard to case, and families with no substitute pass through
// as they are.
TEST_P(ListeDesPolices, LesNomsDesDocumentsVenusDAilleursSontOffertsQuandUnePoliceLesRemplace)
{
    EXPECT_EQ(PolicesProposees(GetParam().familles), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ListeDesPolices,
    ::testing::Values(
        CasPolices { "ArialParLiberation", { "DejaVu Sans", "Liberation Sans" },
                     { "Arial", "DejaVu Sans", "Liberation Sans" } },
        CasPolices { "LesTroisParLeursSubstituts", { "Arimo", "Cousine", "Tinos" },
                     { "Arial", "Arimo", "Courier New", "Cousine", "Times New Roman", "Tinos" } },
        CasPolices { "SansSubstitutRienNAjoute", { "DejaVu Sans", "Z003" }, { "DejaVu Sans", "Z003" } },
        CasPolices { "DejaListeeUneSeuleFois", { "arial", "Liberation Sans" }, { "arial", "Liberation Sans" } },
        CasPolices { "OrdreSansEgardALaCasse", { "b", "Liberation Mono", "a" }, { "a", "b", "Courier New", "Liberation Mono" } }),
    [](const ::testing::TestParamInfo<CasPolices>& i) { return std::string(i.param.nom); });

// Returns the index of an entry spelled exactly "Arial". Failing that, it returns the second
// entry, or the first when the list has a single entry, and −1 for an empty list.
TEST(PoliceParDefaut, ArialSinonLaDeuxiemeEntree)
{
    EXPECT_EQ(PoliceParDefaut({ "C059", "Arial", "Z003" }), 1);
    EXPECT_EQ(PoliceParDefaut({ "Arial", "C059" }), 0);
    EXPECT_EQ(PoliceParDefaut({ "C059", "D050000L", "Z003" }), 1);
    EXPECT_EQ(PoliceParDefaut({ "arial", "C059", "Z003" }), 1) << "the name is compared exactly";
    EXPECT_EQ(PoliceParDefaut({ "Seule" }), 0);
    EXPECT_EQ(PoliceParDefaut({}), -1);
}

struct CasTaille {
    const char* texte;
    int16_t attendu;
};

class TailleDeLApercu : public ::testing::TestWithParam<CasTaille> {};

// Per the table: halves round to even (8.5 → 8, 9.5 → 10), and a number followed by text ("12 pt")
// keeps the number. Results clamp to 2..100, unreadable text gives 2, and an overflow keeps its
// sign, so 1e999 gives 100 and −1e999 gives 2.
TEST_P(TailleDeLApercu, ArrondieEtGardeeDe2A100)
{
    EXPECT_EQ(TaillePoliceApercu(QString::fromLatin1(GetParam().texte)), GetParam().attendu) << GetParam().texte;
}

INSTANTIATE_TEST_SUITE_P(Cas, TailleDeLApercu,
                         ::testing::Values(CasTaille { "8", 8 }, CasTaille { "8.5", 8 }, CasTaille { "9.5", 10 },
                                           CasTaille { "12 pt", 12 }, CasTaille { "250", 100 }, CasTaille { "1", 2 },
                                           CasTaille { "-40", 2 }, CasTaille { "", 2 }, CasTaille { "abc", 2 },
                                           CasTaille { "1e999", 100 }, CasTaille { "-1e999", 2 }));

// ---- The dialog on its own ----

class Dialogue : public ::testing::Test {
protected:
    // Copies both language files into the program folder and loads English, so captions read in
    // English until a test loads French.
    Dialogue()
    {
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        dossiers.copyShipped(QStringLiteral("TavrinFR.LNG"));
        ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG")));
    }

    // Shows the dialog through the adapter, the answer acting on it; true when confirmed.
    bool Ouvrir(const std::function<void(TexteCuEdit&)>& reponse)
    {
        // The pushed answer runs when the dialog is shown and acts on it as the user would.
        // Montrer's result says whether the dialog was confirmed, and r stays alive through that
        // call.
        platform::ScriptedAnswers r;
        r.push([&](platform::Form& f) { reponse(static_cast<TexteCuEdit&>(f)); });
        return adaptateur.Montrer();
    }
    // The preview after the controls were set by a function.
    QImage ApercuApres(const std::function<void(TexteCuEdit&)>& reglage)
    {
        // Works on the adapter's window without going through Montrer: the controls are set
        // directly and the preview read right after.
        TexteCuEdit& f = adaptateur.Fenetre();
        reglage(f);
        return Apercu(f);
    }

    // Members are built in declaration order and the adapter is built from infos, so infos has to
    // be declared before it.
    TempFolders dossiers;
    InfosProjet infos;
    AdaptateurTexteCuEdit adaptateur { infos };
};

// By keyboard: Enter on a button is that button (Annuler places nothing, a size button
// changes the size and leaves the dialog open), in the text OK's; Escape is Annuler's.
struct CasClavierTexte {
    // focus names the control reached by Tab before the key is sent; place is whether the dialog
    // counts as confirmed.
    const char* nom;
    const char* focus;
    Qt::Key touche;
    bool place;
};

class DialogueAuClavier : public Dialogue, public ::testing::WithParamInterface<CasClavierTexte> {};

// The own text is filled first, since OK with an empty own text places nothing.
TEST_P(DialogueAuClavier, LaToucheRepondPourLeControleQuiALeFocus)
{
    const CasClavierTexte c = GetParam();
    EXPECT_EQ(Ouvrir([&c](TexteCuEdit& d) {
                  d.FValeur->setText(QStringLiteral("TAVRIN"));
                  ASSERT_TRUE(TabJusqua(d.Ctl<QWidget>(QLatin1String(c.focus))));
                  Touche(&d, c.touche);
              }),
              c.place);
}

INSTANTIATE_TEST_SUITE_P(Touches, DialogueAuClavier,
                         ::testing::Values(CasClavierTexte{"EntreeSurAnnuler", "BtAnnuler", Qt::Key_Return, false},
                                           CasClavierTexte{"EntreeSurOK", "BtOK", Qt::Key_Return, true},
                                           CasClavierTexte{"EntreeDansLeTexte", "FValeur", Qt::Key_Enter, true},
                                           CasClavierTexte{"EchapSurOK", "BtOK", Qt::Key_Escape, false},
                                           CasClavierTexte{"EchapDansLeTexte", "FValeur", Qt::Key_Escape, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Enter on the plus button steps 20 to 21 while the dialog stays visible; a second Enter, on OK,
// then confirms.
TEST_F(Dialogue, EntreeSurUnBoutonDeTailleChangeLaTailleSansFermer)
{
    EXPECT_TRUE(Ouvrir([](TexteCuEdit& d) {
        d.FValeur->setText(QStringLiteral("TAVRIN"));
        d.FSize->setText(QStringLiteral("20"));
        ASSERT_TRUE(TabJusqua(d.Ctl<QWidget>(QStringLiteral("FSPlus"))));
        Touche(&d, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.FSize->text(), QStringLiteral("21"));
        ASSERT_TRUE(TabJusqua(d.BtOK));
        Touche(&d, Qt::Key_Return);
    }));
}

// After loading, the own-text link is checked and its box enabled and empty. The size is 8 and the
// face is the first of three. The font list equals what PolicesProposees offers for the system's
// families, with the row PoliceParDefaut picks. The preview surface uses that font at size 8.
TEST_F(Dialogue, ApresLeChargement)
{
    TexteCuEdit& f = adaptateur.Fenetre();
    EXPECT_EQ(f.Caption(), QStringLiteral("Copper text"));
    EXPECT_EQ(f.FLien[8]->text(), QStringLiteral("Other text, typed below:"));
    EXPECT_TRUE(f.FLien[8]->isChecked());
    EXPECT_TRUE(f.FValeur->isEnabled());
    EXPECT_TRUE(f.FValeur->text().isEmpty());
    EXPECT_EQ(f.FSize->text(), QStringLiteral("8"));
    EXPECT_EQ(f.FFace->currentIndex(), 0);
    EXPECT_EQ(f.FFace->count(), 3);
    EXPECT_TRUE(f.Tag.isEmpty());
    const QStringList polices = PolicesProposees(platform::fontFamilies());
    ASSERT_EQ(f.FName->count(), polices.size());
    ASSERT_GE(f.FName->currentRow(), 0);
    EXPECT_EQ(f.FName->currentRow(), PoliceParDefaut(polices));
    EXPECT_EQ(f.ImgPrev->surface().FontName, f.FName->currentItem()->text());
    EXPECT_EQ(f.ImgPrev->surface().FontSize, 8.0f);
    // The sample fills the preview: something is drawn in its middle band.
    EXPECT_NE(Apercu(f), QImage(Apercu(f).size(), QImage::Format_RGB32)) << "the sample is drawn";

    // OK on an untouched dialog places nothing.
    EXPECT_FALSE(Ouvrir([](TexteCuEdit& d) { d.Click(QStringLiteral("BtOK")); }));
}

// Faces read back one above the list index, so index 2 gives Face 3. The size typed as 250 returns
// as 100, and link 8 is the own text.
TEST_F(Dialogue, LesChoixSeRelisentDansUnTexteCuivre)
{
    ASSERT_GE(adaptateur.Fenetre().FName->count(), 2);
    const QString police = adaptateur.Fenetre().FName->item(0)->text();
    EXPECT_TRUE(Ouvrir([&](TexteCuEdit& d) {
        d.FBold->setChecked(true);
        d.FItalic->setChecked(true);
        d.FUnderline->setChecked(true);
        d.FStrikethru->setChecked(true);
        d.Split->setChecked(true);
        d.FFace->setCurrentIndex(2);
        d.FName->setCurrentRow(0);
        d.FSize->setText(QStringLiteral("250")); // drawn, and kept, at 100
        d.FValeur->setText(QStringLiteral("GND"));
        d.PressEnter();
    }));
    // A text whose position, angle and selection are already set, to show that Lire writes only
    // what the dialog chooses.
    TexteCuivre t;
    t.X = 120;
    t.Y = -40;
    t.SetAngle(90);
    t.Selected = true;
    const TexteCuivre avant = t;
    adaptateur.Lire(t);
    EXPECT_EQ(t.Face, 3);
    EXPECT_EQ(t.FName, police);
    EXPECT_EQ(t.FSize, 100.0f);
    EXPECT_TRUE(t.FBold);
    EXPECT_TRUE(t.FItalic);
    EXPECT_TRUE(t.FUnderline);
    EXPECT_TRUE(t.FStrikethru);
    EXPECT_TRUE(t.Split);
    EXPECT_EQ(t.Valeur, QStringLiteral("GND"));
    EXPECT_EQ(t.Lien, 8);
    // What the dialog does not choose stays.
    EXPECT_EQ(t.X, avant.X);
    EXPECT_EQ(t.Y, avant.Y);
    EXPECT_EQ(t.angle, avant.angle);
    EXPECT_EQ(t.TxtCuCos, avant.TxtCuCos);
    EXPECT_EQ(t.Selected, avant.Selected);
    EXPECT_EQ(t.FTransparent, avant.FTransparent);
}

// ---- The size of an edited text ----

// One change made in the dialog, the size box left alone.
struct CasAutreChamp {
    // A change that leaves the size box alone; each capture-less lambda converts to this plain
    // function pointer.
    const char* nom;
    void (*changer)(TexteCuEdit&);
};
// Gives gtest a readable name for the parameter in failure output.
void PrintTo(const CasAutreChamp& c, std::ostream* os) { *os << c.nom; }

// The Police entry toggles between rows 0 and 1, so the selection changes whichever row was
// current.
const CasAutreChamp kAutresChamps[] = {
    { "RienQueOK", [](TexteCuEdit&) {} },
    { "Face", [](TexteCuEdit& d) { d.FFace->setCurrentIndex(2); } },
    { "Police", [](TexteCuEdit& d) { d.FName->setCurrentRow(d.FName->currentRow() == 0 ? 1 : 0); } },
    { "Gras", [](TexteCuEdit& d) { d.FBold->setChecked(true); } },
    { "Italique", [](TexteCuEdit& d) { d.FItalic->setChecked(true); } },
    { "Souligne", [](TexteCuEdit& d) { d.FUnderline->setChecked(true); } },
    { "Barre", [](TexteCuEdit& d) { d.FStrikethru->setChecked(true); } },
    { "Inverse", [](TexteCuEdit& d) { d.Split->setChecked(true); } },
    { "Texte", [](TexteCuEdit& d) { d.FValeur->setText(QStringLiteral("autre")); } },
    { "Lien", [](TexteCuEdit& d) { d.FLien[4]->setChecked(true); } },
};

// Sizes a document may hold that the preview cannot draw as they are: halves and quarters
// (the reader keeps decimals), and whole sizes outside 2 to 100.
const float kTaillesGardees[] = { 10.5f, 8.25f, 150.0f, 1.0f };

// A text from a document, edited through the dialog.
TexteCuivre TexteDeTaille(float Taille)
{
    TexteCuivre t;
    t.FSize = Taille;
    t.FName = QStringLiteral("Arial");
    t.Valeur = QStringLiteral("R1");
    return t;
}

// Combine pairs every kept size with every change: 4 × 10 = 40 tests.
class TailleLaissee : public Dialogue, public ::testing::WithParamInterface<std::tuple<float, CasAutreChamp>> {};

// Whatever else changes, a size never touched in the box returns exactly. This holds even for
// 10.5, 8.25, 150 or 1, which the preview cannot draw as they are.
TEST_P(TailleLaissee, ResteCelleDuTexte)
{
    const auto& [taille, cas] = GetParam();
    TexteCuivre t = TexteDeTaille(taille);
    adaptateur.Preparer(t);
    EXPECT_TRUE(Ouvrir([changer = cas.changer](TexteCuEdit& d) {
        changer(d);
        d.Click(QStringLiteral("BtOK"));
    }));
    adaptateur.Lire(t);
    EXPECT_EQ(t.FSize, taille);
}

INSTANTIATE_TEST_SUITE_P(Table, TailleLaissee, ::testing::Combine(::testing::ValuesIn(kTaillesGardees), ::testing::ValuesIn(kAutresChamps)),
                         [](const auto& i) {
                             // The size is not in the change's name and each name repeats for all
                             // four sizes, so the index keeps test names unique.
                             return std::get<1>(i.param).nom + std::string("_") + std::to_string(i.index);
                         });

// A size the user changes, from a text of 10.5: typed sizes are rounded (halves to even) and
// kept within 2 to 100, and the buttons start from the rounded size.
struct CasTailleTapee {
    const char* nom;
    void (*changer)(TexteCuEdit&);
    float attendue;
};
void PrintTo(const CasTailleTapee& c, std::ostream* os) { *os << c.nom; }

class TailleChangee : public Dialogue, public ::testing::WithParamInterface<CasTailleTapee> {};

// The face is changed as well, so OK confirms a real edit; the expected size depends only on what
// was done to the size.
TEST_P(TailleChangee, SuitLArrondi)
{
    TexteCuivre t = TexteDeTaille(10.5f);
    adaptateur.Preparer(t);
    EXPECT_TRUE(Ouvrir([&](TexteCuEdit& d) {
        GetParam().changer(d);
        d.FFace->setCurrentIndex(1);
        d.Click(QStringLiteral("BtOK"));
    }));
    adaptateur.Lire(t);
    EXPECT_EQ(t.FSize, GetParam().attendue);
}

// Traced from 10.5: typed 12.5 → 12 and 8.25 → 8 by rounding, and 250 → 100 by the clamp. The
// buttons first round 10.5 to 10 (even), so plus gives 11, minus gives 9, and plus then minus
// gives 10.
INSTANTIATE_TEST_SUITE_P(
    Table, TailleChangee,
    ::testing::Values(CasTailleTapee { "Tapee11", [](TexteCuEdit& d) { d.FSize->setText(QStringLiteral("11")); }, 11.0f },
                      CasTailleTapee { "Tapee12v5", [](TexteCuEdit& d) { d.FSize->setText(QStringLiteral("12.5")); }, 12.0f },
                      CasTailleTapee { "Tapee8v25", [](TexteCuEdit& d) { d.FSize->setText(QStringLiteral("8.25")); }, 8.0f },
                      CasTailleTapee { "Tapee250", [](TexteCuEdit& d) { d.FSize->setText(QStringLiteral("250")); }, 100.0f },
                      CasTailleTapee { "Plus", [](TexteCuEdit& d) { d.Click(QStringLiteral("FSPlus")); }, 11.0f },
                      CasTailleTapee { "Moins", [](TexteCuEdit& d) { d.Click(QStringLiteral("FSMoins")); }, 9.0f },
                      CasTailleTapee { "PlusPuisMoins",
                                       [](TexteCuEdit& d) {
                                           d.Click(QStringLiteral("FSPlus"));
                                           d.Click(QStringLiteral("FSMoins"));
                                       },
                                       10.0f }),
    [](const auto& i) { return std::string(i.param.nom); });

// Starting text of the size box, which button is clicked, and the text expected afterwards.
struct CasBoutonTexteCu {
    const char* depart;
    bool plus;
    const char* attendu;
};

class BoutonsDeTaille : public Dialogue, public ::testing::WithParamInterface<CasBoutonTexteCu> {};

// The rows fit "round (halves to even), step by one, then clamp to 2..100": 7.5 → 8 → 9; 0 → 1 →
// 2; 250 → 249 → 100; "x" → 2 → 1 → 2. The preview's font size must follow the box.
TEST_P(BoutonsDeTaille, GardentLaTailleDe2A100)
{
    TexteCuEdit& f = adaptateur.Fenetre();
    f.FSize->setText(QString::fromLatin1(GetParam().depart));
    f.Click(GetParam().plus ? QStringLiteral("FSPlus") : QStringLiteral("FSMoins"));
    EXPECT_EQ(f.FSize->text(), QString::fromLatin1(GetParam().attendu));
    EXPECT_EQ(f.ImgPrev->surface().FontSize, f.FSize->text().toFloat());
}

INSTANTIATE_TEST_SUITE_P(Cas, BoutonsDeTaille,
                         ::testing::Values(CasBoutonTexteCu { "8", true, "9" }, CasBoutonTexteCu { "8", false, "7" },
                                           CasBoutonTexteCu { "99", true, "100" }, CasBoutonTexteCu { "100", true, "100" },
                                           CasBoutonTexteCu { "2", false, "2" }, CasBoutonTexteCu { "250", false, "100" },
                                           CasBoutonTexteCu { "0", true, "2" }, CasBoutonTexteCu { "7.5", true, "9" },
                                           CasBoutonTexteCu { "x", false, "2" }, CasBoutonTexteCu { "1e999", true, "100" }));

// An emptied own text draws the same picture as the sample typed in, and a real text draws
// something else.
TEST_F(Dialogue, LeTexteVideMontreLEchantillon)
{
    const QImage echantillon = ApercuApres([](TexteCuEdit& d) { d.FValeur->setText(kEchantillon); });
    const QImage vide = ApercuApres([](TexteCuEdit& d) { d.FValeur->clear(); });
    EXPECT_EQ(vide, echantillon);
    EXPECT_NE(ApercuApres([](TexteCuEdit& d) { d.FValeur->setText(QStringLiteral("R1")); }), echantillon);
}

// Link 4 shows the project name, so its preview equals typing "Alpha". Link 3 is empty, so it
// shows the sample. While a link is chosen the box is disabled yet keeps its text, and Lire
// returns that text with the link.
TEST_F(Dialogue, UnLienMontreLeChampDuProjetEtUnChampVideLEchantillon)
{
    infos.Projet = QStringLiteral("Alpha");
    const QImage alpha = ApercuApres([](TexteCuEdit& d) { d.FValeur->setText(QStringLiteral("Alpha")); });
    const QImage echantillon = ApercuApres([](TexteCuEdit& d) { d.FValeur->clear(); });
    // The fields are those of the document when the dialog is shown.
    EXPECT_TRUE(Ouvrir([&](TexteCuEdit& d) {
        d.FValeur->setText(QStringLiteral("kept"));
        d.FLien[4]->setChecked(true);
        EXPECT_FALSE(d.FValeur->isEnabled());
        EXPECT_EQ(d.FValeur->text(), QStringLiteral("kept"));
        EXPECT_EQ(Apercu(d), alpha);
        // An empty web site shows the sample, and is accepted all the same.
        d.FLien[3]->setChecked(true);
        EXPECT_EQ(Apercu(d), echantillon);
        d.Click(QStringLiteral("BtOK"));
    }));
    TexteCuivre t;
    adaptateur.Lire(t);
    EXPECT_EQ(t.Lien, 3);
    EXPECT_EQ(t.Valeur, QStringLiteral("kept"));
    // Back to the own text: the box is offered again.
    TexteCuEdit& f = adaptateur.Fenetre();
    // Choosing the own text again re-enables the box.
    f.FLien[8]->setChecked(true);
    EXPECT_TRUE(f.FValeur->isEnabled());
}

// For a real text and for the sample alike, Split must give exactly the left-to-right mirror of
// the plain picture, as QImage::mirrored(true, false) produces it.
TEST_F(Dialogue, InverseRetourneLApercuDeGaucheADroite)
{
    for (const QString& texte : { QStringLiteral("TAVRIN 12"), QString() }) {
        // Split is set off explicitly, since the same window keeps its controls from the previous
        // turn of the loop.
        const QImage droit = ApercuApres([&](TexteCuEdit& d) {
            d.FValeur->setText(texte);
            d.Split->setChecked(false);
        });
        const QImage inverse = ApercuApres([](TexteCuEdit& d) { d.Split->setChecked(true); });
        EXPECT_NE(inverse, droit);
        EXPECT_EQ(inverse, droit.mirrored(true, false)) << texte.toStdString();
    }
}

// The face is not drawn in the preview but bold is. 250 is drawn at 100, so those two pictures are
// equal.
TEST_F(Dialogue, LaFaceNeChangePasLApercuMaisLaTailleEtLeStyleOui)
{
    const QImage base = ApercuApres([](TexteCuEdit& d) { d.FValeur->setText(QStringLiteral("Face")); });
    EXPECT_EQ(ApercuApres([](TexteCuEdit& d) { d.FFace->setCurrentIndex(1); }), base);
    EXPECT_NE(ApercuApres([](TexteCuEdit& d) { d.FBold->setChecked(true); }), base);
    const QImage cent = ApercuApres([](TexteCuEdit& d) { d.FSize->setText(QStringLiteral("100")); });
    EXPECT_EQ(ApercuApres([](TexteCuEdit& d) { d.FSize->setText(QStringLiteral("250")); }), cent);
}

// The adapter keeps its window, so the text and face confirmed once are offered again at the next
// show.
TEST_F(Dialogue, LeDialogueGardeSesChoixDUneFoisALAutre)
{
    EXPECT_TRUE(Ouvrir([](TexteCuEdit& d) {
        d.FValeur->setText(QStringLiteral("VCC"));
        d.FFace->setCurrentIndex(1);
        d.Click(QStringLiteral("BtOK"));
    }));
    EXPECT_TRUE(Ouvrir([](TexteCuEdit& d) {
        EXPECT_EQ(d.FValeur->text(), QStringLiteral("VCC"));
        EXPECT_EQ(d.FFace->currentIndex(), 1);
        d.Click(QStringLiteral("BtOK"));
    }));
}

// Closing by the frame discards even earlier confirmed choices: afterwards the box is empty and
// the own-text link checked again.
TEST_F(Dialogue, FermeParSonCadreIlRepartDeZero)
{
    EXPECT_TRUE(Ouvrir([](TexteCuEdit& d) {
        d.FValeur->setText(QStringLiteral("VCC"));
        d.Click(QStringLiteral("BtOK"));
    }));
    EXPECT_FALSE(Ouvrir([](TexteCuEdit& d) {
        d.FValeur->setText(QStringLiteral("GND"));
        d.PressClose();
    }));
    EXPECT_TRUE(adaptateur.Fenetre().FValeur->text().isEmpty());
    EXPECT_TRUE(adaptateur.Fenetre().FLien[8]->isChecked());
}

// Loading French and then calling TraduireFormes retranslates a window already built, its caption
// and its controls alike.
TEST_F(Dialogue, SeTraduitAuChangementDeLangue)
{
    TexteCuEdit& f = adaptateur.Fenetre();
    ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinFR.LNG")));
    TraduireFormes();
    EXPECT_EQ(f.Caption(), QStringLiteral("Texte en cuivre"));
    EXPECT_EQ(f.FBold->text(), QStringLiteral("Gras"));
    EXPECT_EQ(f.FLien[4]->text(), QStringLiteral("Nom du projet"));
}

// ---- Through the main window ----

class FenetreTexte : public ::testing::Test, public FenetreEssai {
protected:
    // At zoom step 1 a mil is 0.24 pixel and the grid step is 50 mil, so the positions used below
    // lie on the grid and read back exactly.
    FenetreTexte()
    {
        Canevas(800, 600);
        t->Menu_ZoomPas_Click(1);   // 0.24 pixel per mil
        t->Menu_GrillePas_Click(1); // 50 mil
        t->Menu_LayersTexteNoSplit->setChecked(true);
        t->Dess();
    }

    // Mil to pixels at that zoom: 1600 mil is 384 px and 1700 mil is 408 px.
    static float Px(int mil) { return float(mil * 0.24); }
    void Bouger(int x, int y) { t->ImagePCB_MouseMove(0, 0, Px(x), Px(y)); }
    // Sends a move to the spot before the press, as a real pointer would; button 1 with no
    // modifier unless given.
    void Presser(int x, int y, int16_t bouton = 1, int16_t shift = 0)
    {
        Bouger(x, y);
        t->ImagePCB_MouseDown(bouton, shift, Px(x), Px(y));
    }
    QImage Image() const { return t->ImagePCB->surface().image().copy(); }
    QImage ImageApresDess()
    {
        t->Dess();
        return Image();
    }
    // True when the picture the editing left equals a full repaint. The two pictures are
    // taken one after the other: as two arguments of one call their order would be
    // unspecified, and a compiler that repaints first compares the repaint with itself.
    bool CommeUnDessComplet()
    {
        const QImage laissee = Image();
        return laissee == ImageApresDess();
    }
    // A press of the Edit menu's command, answered by the dialog.
    void Commande(const std::function<void(TexteCuEdit&)>& reponse)
    {
        // Clicks the menu command with the scripted answer pushed. It then checks that exactly one
        // form, the copper-text dialog, was shown.
        platform::ScriptedAnswers r;
        r.push([&](platform::Form& f) { reponse(static_cast<TexteCuEdit&>(f)); });
        t->Click(QStringLiteral("M_EditionTexteCU"));
        EXPECT_EQ(r.shown(), QStringList { QStringLiteral("TexteCuEdit") });
    }
};

// Confirming arms a placement rather than adding a text. ClicSpecial is set, EtatSouris becomes 2
// and the toolbar face follows index 1. Right clicks turn the pending text, and the left press
// places it.
TEST_F(FenetreTexte, UnTextePlaceParLaCommandeDuMenuEtTourne)
{
    auto* action = qobject_cast<QAction*>(t->Control(QStringLiteral("M_EditionTexteCU")));
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->isEnabled()) << "the window has its dialog";
    // Mouse mode 3 is the state expected back once the text is placed.
    t->ImModeSouris_MouseDown(3, 1, 0, 0, 0);
    t->DefinirModifie(false);
    Commande([](TexteCuEdit& d) {
        d.FValeur->setText(QStringLiteral("TAVRIN"));
        d.FFace->setCurrentIndex(1);
        d.FBold->setChecked(true);
        d.FSize->setText(QStringLiteral("20"));
        d.Click(QStringLiteral("BtOK"));
    });
    EXPECT_TRUE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 2);
    EXPECT_EQ(t->MT_Face->currentIndex(), 1);
    EXPECT_TRUE(t->Doc.ListeTextesCuivre.empty());

    t->MT_Angle->setText(QStringLiteral("0"));
    Bouger(1500, 1500);
    t->ImagePCB_MouseDown(2, 2, Px(1500), Px(1500)); // Ctrl: 45
    EXPECT_EQ(t->MT_Angle->text(), QStringLiteral("45"));
    t->ImagePCB_MouseDown(2, 4 + 1, Px(1500), Px(1500)); // Alt and Shift: one back
    EXPECT_EQ(t->MT_Angle->text(), QStringLiteral("44"));
    EXPECT_TRUE(t->ClicSpecial);

    // The press at 1600,1700 adds one text there with angle 44 and Face 2 (index 1). It carries
    // the own text with link 8, size 20 and bold, and is transparent and unselected. Placing
    // disarms, mode 3 returns, the document is modified, and the undo list holds exactly this
    // text.
    Presser(1600, 1700);
    ASSERT_EQ(t->Doc.ListeTextesCuivre.size(), 1u);
    const auto tx = t->Doc.ListeTextesCuivre[0];
    EXPECT_EQ(tx->X, 1600);
    EXPECT_EQ(tx->Y, 1700);
    EXPECT_EQ(tx->angle, 44);
    EXPECT_EQ(tx->Face, 2);
    EXPECT_EQ(tx->Valeur, QStringLiteral("TAVRIN"));
    EXPECT_EQ(tx->Lien, 8);
    EXPECT_EQ(tx->FSize, 20.0f);
    EXPECT_TRUE(tx->FBold);
    EXPECT_FALSE(tx->FItalic);
    EXPECT_TRUE(tx->FTransparent);
    EXPECT_FALSE(tx->Selected);
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 3);
    EXPECT_TRUE(t->Modifie());
    EXPECT_EQ(t->Undo.Liste_TexteNouveau, ListeTextesCuivreT { tx });
    // Drawn for good exactly as a full repaint draws it, with no ghost left behind.
    EXPECT_TRUE(CommeUnDessComplet());

    // The next text starts from the same choices.
    Commande([](TexteCuEdit& d) {
        // The dialog reopens with the last choices; Escape then leaves nothing armed.
        EXPECT_EQ(d.FValeur->text(), QStringLiteral("TAVRIN"));
        EXPECT_TRUE(d.FBold->isChecked());
        d.PressEscape();
    });
    EXPECT_FALSE(t->ClicSpecial);
}

// With link 4 the preview shows the project name even after the own text is cleared. The placed
// text's Valeur is filled from the project when drawn, and follows a new name at the next Dess.
TEST_F(FenetreTexte, UnTexteLieAuNomDuProjet)
{
    t->Doc.InfosProjet.Projet = QStringLiteral("Alpha");
    t->ImModeSouris_MouseDown(3, 1, 0, 0, 0);
    QImage alpha;
    Commande([&](TexteCuEdit& d) {
        d.FValeur->setText(QStringLiteral("Alpha"));
        alpha = Apercu(d);
        d.FValeur->clear(); // the own text does not matter for a link
        d.FLien[4]->setChecked(true);
        EXPECT_EQ(Apercu(d), alpha) << "the preview shows the document's project name";
        d.Click(QStringLiteral("BtOK"));
    });
    ASSERT_TRUE(t->ClicSpecial);
    Presser(2000, 2000);
    ASSERT_EQ(t->Doc.ListeTextesCuivre.size(), 1u);
    const auto tx = t->Doc.ListeTextesCuivre[0];
    EXPECT_EQ(tx->Lien, 4);
    EXPECT_EQ(tx->Valeur, QStringLiteral("Alpha")) << "drawing the text copied the field";
    // A new project name shows at the next repaint.
    t->Doc.InfosProjet.Projet = QStringLiteral("Beta");
    t->Dess();
    EXPECT_EQ(tx->Valeur, QStringLiteral("Beta"));
}

// Each way of leaving the dialog that is not a confirmation.
struct CasAnnulation {
    // One way out of the dialog that does not confirm it; OK with an empty own text on link 8
    // counts among them.
    const char* nom;
    std::function<void(TexteCuEdit&)> sortie;
};

void PrintTo(const CasAnnulation& c, std::ostream* os) { *os << c.nom; }

class AnnulerNeChangeRien : public FenetreTexte, public ::testing::WithParamInterface<CasAnnulation> {};

// Each exit follows edits to bold, face, size and text. EditeTexteCuivre must return false, leave
// the text equal to its copy and leave the document unmodified. A second scripted answer then
// checks that the insertion command stays disarmed in mode 3.
TEST_P(AnnulerNeChangeRien, NiLeTexteNiLeDocument)
{
    TexteCuivre texte;
    texte.Valeur = QStringLiteral("old");
    texte.Face = 2;
    texte.FSize = 12;
    texte.X = 300;
    const TexteCuivre avant = texte;
    t->DefinirModifie(false);
    platform::ScriptedAnswers r;
    r.push([&](platform::Form& f) {
        auto& d = static_cast<TexteCuEdit&>(f);
        d.FBold->setChecked(true);
        d.FFace->setCurrentIndex(0);
        d.FSize->setText(QStringLiteral("40"));
        d.FValeur->clear();
        GetParam().sortie(d);
    });
    EXPECT_FALSE(t->EditeTexteCuivre(texte));
    EXPECT_EQ(texte, avant);
    EXPECT_FALSE(t->Modifie());
    // Nor does the insertion command arm anything.
    platform::ScriptedAnswers r2;
    r2.push([&](platform::Form& f) { GetParam().sortie(static_cast<TexteCuEdit&>(f)); });
    t->ImModeSouris_MouseDown(3, 1, 0, 0, 0);
    t->M_EditionTexteCU_Click();
    EXPECT_FALSE(t->ClicSpecial);
    EXPECT_EQ(t->EtatSouris, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, AnnulerNeChangeRien,
    ::testing::Values(CasAnnulation { "Annuler", [](TexteCuEdit& d) { d.Click(QStringLiteral("BtAnnuler")); } },
                      CasAnnulation { "Echap", [](TexteCuEdit& d) { d.PressEscape(); } },
                      CasAnnulation { "CadreFerme", [](TexteCuEdit& d) { d.PressClose(); } },
                      CasAnnulation { "OKSansTexte",
                                      [](TexteCuEdit& d) {
                                          d.FLien[8]->setChecked(true);
                                          d.FValeur->clear();
                                          d.Click(QStringLiteral("BtOK"));
                                      } }),
    [](const ::testing::TestParamInfo<CasAnnulation>& i) { return std::string(i.param.nom); });

// The dialog opens preset from the text: Face 3 shows as index 2, and link 5 disables the box
// while it shows "old". After switching to the own text, the text takes link 8 and "new" and keeps
// its face, font, size, position and angle. It is also marked transparent and the document
// modified.
TEST_F(FenetreTexte, EditerPrepareLeDialogueDepuisLeTexte)
{
    TexteCuivre texte;
    texte.FBold = true;
    texte.FUnderline = true;
    texte.Split = true;
    texte.Face = 3;
    texte.FSize = 12;
    texte.Valeur = QStringLiteral("old");
    texte.Lien = 5;
    texte.X = 1234;
    texte.SetAngle(45);
    t->DefinirModifie(false);
    platform::ScriptedAnswers r;
    r.push([&](platform::Form& f) {
        auto& d = static_cast<TexteCuEdit&>(f);
        EXPECT_TRUE(d.FBold->isChecked());
        EXPECT_FALSE(d.FItalic->isChecked());
        EXPECT_TRUE(d.FUnderline->isChecked());
        EXPECT_FALSE(d.FStrikethru->isChecked());
        EXPECT_TRUE(d.Split->isChecked());
        EXPECT_EQ(d.FFace->currentIndex(), 2);
        ASSERT_TRUE(d.FName->currentItem());
        EXPECT_EQ(d.FName->currentItem()->text(), QStringLiteral("Arial"));
        EXPECT_EQ(d.FValeur->text(), QStringLiteral("old"));
        EXPECT_FALSE(d.FValeur->isEnabled());
        EXPECT_TRUE(d.FLien[5]->isChecked());
        EXPECT_EQ(d.FSize->text(), QStringLiteral("12"));
        // The user goes back to an own text.
        d.FLien[8]->setChecked(true);
        d.FValeur->setText(QStringLiteral("new"));
        d.Click(QStringLiteral("BtOK"));
    });
    EXPECT_TRUE(t->EditeTexteCuivre(texte));
    EXPECT_EQ(texte.Lien, 8);
    EXPECT_EQ(texte.Valeur, QStringLiteral("new"));
    EXPECT_EQ(texte.Face, 3);
    EXPECT_EQ(texte.FName, QStringLiteral("Arial"));
    EXPECT_EQ(texte.FSize, 12.0f);
    EXPECT_TRUE(texte.FTransparent);
    EXPECT_EQ(texte.X, 1234);
    EXPECT_EQ(texte.angle, 45);
    EXPECT_TRUE(t->Modifie());
}

// A font the system lacks selects no row, and confirming other changes keeps the text's own font
// name.
TEST_F(FenetreTexte, UnePoliceAbsenteDuSystemeResteCelleDuTexte)
{
    TexteCuivre texte;
    texte.FName = QStringLiteral("No Such Font 17");
    texte.Valeur = QStringLiteral("A");
    platform::ScriptedAnswers r;
    r.push([&](platform::Form& f) {
        auto& d = static_cast<TexteCuEdit&>(f);
        EXPECT_EQ(d.FName->currentRow(), -1) << "no entry stands for it";
        d.FItalic->setChecked(true);
        d.Click(QStringLiteral("BtOK"));
    });
    EXPECT_TRUE(t->EditeTexteCuivre(texte));
    EXPECT_EQ(texte.FName, QStringLiteral("No Such Font 17"));
    EXPECT_TRUE(texte.FItalic);
}

// Face 7 and link 12 open on the first face and the own text, and confirming stores Face 1 and
// link 8.
TEST_F(FenetreTexte, UnTexteEndommageSOuvreSurLaFace1EtSonPropreTexte)
{
    // A document may hold any 16-bit face and link.
    TexteCuivre texte;
    texte.Face = 7;
    texte.Lien = 12;
    texte.Valeur = QStringLiteral("X");
    platform::ScriptedAnswers r;
    r.push([&](platform::Form& f) {
        auto& d = static_cast<TexteCuEdit&>(f);
        EXPECT_EQ(d.FFace->currentIndex(), 0);
        EXPECT_TRUE(d.FLien[8]->isChecked());
        EXPECT_TRUE(d.FValeur->isEnabled());
        d.Click(QStringLiteral("BtOK"));
    });
    EXPECT_TRUE(t->EditeTexteCuivre(texte));
    EXPECT_EQ(texte.Face, 1);
    EXPECT_EQ(texte.Lien, 8);
}

} // namespace
