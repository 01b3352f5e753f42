/*
 * The wizard window that collects the HTML dossier's settings and starts its generation. Seven
 * frames, one per step, share one place and only the current one is shown; Previous and Next move
 * between them, and Next first checks the step with ElementsEnEchec. Every control is reached by
 * its object name: LireControles and EcrireControles walk the field table ChampsHtml_Data and
 * choose the kind of control by cast, so a field whose name matches no control is skipped. Finish
 * reads the controls into an Html_Data, runs GenererDossier with a SuiviAssistant that drives the
 * captions, bars and locks, and only on success copies the settings into the document. EnCours
 * makes every handler return early while a run is in progress.
 */
#include "dossier/dossier_html.h"

#include "dossier/generation_dossier.h"
#include "dossier/hote_dossier.h"
#include "dossier/page_dossier.h"
#include "dossier/regles_dossier.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "language/zone_travail.h"
#include "model/document.h"
#include "output/options_typon.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/surface.h"
#include "platform/text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Designed places, in twips.
constexpr int32_t kCadreL = 120, kCadreT = 120, kCadreW = 10560, kCadreH = 6720;
// Window width: the frame plus a 120-twip margin on each side, 120 + 10560 + 120 = 10800.
constexpr int32_t kLargeur = kCadreL + kCadreW + 120;
// The button row starts 120 twips under the frame: 120 + 6720 + 120 = 6960.
constexpr int32_t kBoutonsT = kCadreT + kCadreH + 120, kBoutonH = 375, kBoutonW = 1455;
// Window height: the button row plus its height and a bottom margin, 6960 + 375 + 120 = 7455.
constexpr int32_t kHauteur = kBoutonsT + kBoutonH + 120;
constexpr int32_t kLigne = 285, kBoiteH = 315, kListeH = 315, kParcourirW = 420;

// Its combo index is what the settings keep; this list starts with three fractions, so index 3 is
// "Zoom X1", while in ZoomsImages index 0 is "Zoom X1" and the same index means a different zoom.
const QStringList& ZoomsApercu()
{
    static const QStringList l = {"Zoom X1/4", "Zoom X1/2", "Zoom X3/4", "Zoom X1", "Zoom X2", "Zoom X3", "Zoom X4",
                                  "Zoom X5",   "Zoom X6",   "Zoom X7",   "Zoom X8", "Zoom X9", "Zoom X10"};
    return l;
}
const QStringList& ZoomsImages()
{
    static const QStringList l = {"Zoom X1", "Zoom X2", "Zoom X3", "Zoom X4", "Zoom X5",
                                  "Zoom X6", "Zoom X7", "Zoom X8", "Zoom X9", "Zoom X10"};
    return l;
}
// The combo index gives the number of quarter turns: index 2 is "180°".
QStringList Angles() { return {QStringLiteral("0°"), QStringLiteral("90°"), QStringLiteral("180°"), QStringLiteral("270°")}; }
QStringList Tailles()
{
    QStringList l;
    // Entries "4" to "12", so a stored index i stands for a size of i + 4; index 3 is "7".
    for (int t = 4; t <= 12; ++t)
        l << QString::number(t);
    return l;
}

// A check box or option button with its caption, one line high.
template <class B>
B* Choix(QWidget* p, const char* nom, const QString& legende, int32_t x, int32_t y, int32_t w)
{
    auto* c = platform::AddControl<B>(p, QLatin1String(nom), x, y, w, kLigne);
    c->setText(legende);
    return c;
}
QCheckBox* Case(QWidget* p, const char* nom, const QString& legende, int32_t x, int32_t y, int32_t w)
{
    return Choix<QCheckBox>(p, nom, legende, x, y, w);
}
QRadioButton* Option(QWidget* p, const char* nom, const QString& legende, int32_t x, int32_t y, int32_t w)
{
    return Choix<QRadioButton>(p, nom, legende, x, y, w);
}
QLabel* Etiquette(QWidget* p, const char* nom, const QString& legende, int32_t x, int32_t y, int32_t w,
                  int32_t h = kLigne)
{
    auto* l = platform::AddControl<QLabel>(p, QLatin1String(nom), x, y, w, h);
    l->setText(legende);
    return l;
}
QLineEdit* Boite(QWidget* p, const char* nom, int32_t x, int32_t y, int32_t w)
{
    return platform::AddControl<QLineEdit>(p, QLatin1String(nom), x, y, w, kBoiteH);
}
QPlainTextEdit* BoiteLignes(QWidget* p, const char* nom, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto* b = platform::AddControl<QPlainTextEdit>(p, QLatin1String(nom), x, y, w, h);
    b->setLineWrapMode(QPlainTextEdit::NoWrap);
    return b;
}
QPushButton* Bouton(QWidget* p, const char* nom, const QString& legende, int32_t x, int32_t y, int32_t w,
                    int32_t h = kBoiteH)
{
    auto* b = platform::AddControl<QPushButton>(p, QLatin1String(nom), x, y, w, h);
    b->setText(legende);
    return b;
}
QComboBox* Liste(QWidget* p, const char* nom, const QStringList& entrees, int32_t x, int32_t y, int32_t w)
{
    auto* l = platform::AddControl<QComboBox>(p, QLatin1String(nom), x, y, w, kListeH);
    l->addItems(entrees);
    return l;
}
// A file field: its box, a text box and a browse button on the next line.
void ChampFichier(QWidget* p, const char* caseNom, const QString& legende, const char* boite, const char* bouton,
                  int32_t y, int32_t largeur)
{
    Case(p, caseNom, legende, 120, y, largeur);
    // The text box starts at 360 and is 10560 - 360 - 240 - 420 - 60 = 9480 wide, ending at 9840;
    // the browse button starts at 10560 - 240 - 420 = 9900, 60 twips further, on the row 300 below
    // the box.
    Boite(p, boite, 360, y + 300, kCadreW - 360 - 240 - kParcourirW - 60);
    Bouton(p, bouton, QStringLiteral("..."), kCadreW - 240 - kParcourirW, y + 300, kParcourirW);
}

// A box's value: 0 cleared, 1 ticked, 2 grey.
int16_t ValeurCase(const QCheckBox* c)
{
    // The value kept in the settings; LireControles stores it in the field's integer member.
    switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}
void DefinirCase(QCheckBox* c, int16_t v)
{
    // Any value other than 1 or 2 clears the box; a value of 2 shows it grey.
    c->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

} // namespace

// The frames are indexed by step number, 1 to 7, all at the same place; only step 1 is visible on
// creation.
DossierHTML::DossierHTML(HoteDossier& h) : platform::Form(QStringLiteral("DossierHTML")), Hote(h)
{
    SetCaption(QStringLiteral("Assistant création de dossier HTML"));
    for (int i = 1; i <= 7; ++i) {
        Cadre[size_t(i)] = platform::AddControl<QFrame>(this, QStringLiteral("Cadre"), kCadreL, kCadreT, kCadreW,
                                                        kCadreH, i);
        Cadre[size_t(i)]->setVisible(i == 1);
    }
    // The steps and buttons are all created before Connecter, which finds each control by its
    // object name.
    CreerEtape1();
    CreerEtape2();
    CreerEtape3();
    CreerEtape4();
    CreerEtape5();
    CreerEtape6();
    CreerEtape7();
    CreerBoutons();
    setWindowFlag(Qt::Dialog);
    // A fixed border: the window keeps its designed inner size, whatever frame the desktop
    // draws around it.
    FixerTaille(*this, kLargeur, kHauteur);
    Connecter();
}

DossierHTML::~DossierHTML() = default;

void DossierHTML::CreerEtape1()
{
    QFrame* c = Cadre[1];
    Etiquette(c, "Lbl1_InfoGen", QStringLiteral("Informations Générales :"), 120, 120, 6000);
    auto* d = Etiquette(c, "Lbl1_Desc", QStringLiteral("Informations du projet à inclure dans le dossier."), 120, 480,
                        kCadreW - 240, 900);
    d->setWordWrap(true);
    d->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Nine boxes 360 twips apart, from y = 1500 down to 1500 + 8 × 360 = 4380.
    const std::pair<const char*, const char*> cases[9] = {
        {"Chk1_Projet", "Nom du projet"},  {"Chk1_Carte", "Nom de la carte"},
        {"Chk1_Date", "Date"},             {"Chk1_Version", "Version"},
        {"Chk1_Auteur", "Auteur"},         {"Chk1_Organisation", "Organisation"},
        {"Chk1_Coordonnees", "Adresse"},   {"Chk1_Mail", "Adresse e-mail"},
        {"Chk1_www", "Site web"},
    };
    for (int i = 0; i < 9; ++i)
        Case(c, cases[i].first, QString::fromUtf8(cases[i].second), 360, 1500 + i * 360, 6000);
}

void DossierHTML::CreerEtape2()
{
    QFrame* c = Cadre[2];
    Case(c, "Chk2_Schema", QStringLiteral("Importer un schéma :"), 120, 120, 6000);
    // Each file field takes two rows: the box at 540 and its text box at 840; the next field
    // starts at 1260, 720 lower.
    ChampFichier(c, "Chk2_ImApercu", QStringLiteral("Image du schéma affichée dans la page (aperçu)"), "Txt2_FApercu",
                 "Bt2_PApercu", 540, 8000);
    ChampFichier(c, "Chk2_ImSchema", QStringLiteral("Image du schéma en grand, à télécharger"), "Txt2_FSchema",
                 "Bt2_PSchema", 1260, 8000);
    Option(c, "Opt2_CNon", QStringLiteral("Pas de commentaire"), 120, 1980, 8000);
    Option(c, "Opt2_CF", QStringLiteral("Commentaire lu dans un fichier texte :"), 120, 2340, 8000);
    Boite(c, "Txt2_FComm", 360, 2640, kCadreW - 360 - 240 - kParcourirW - 60);
    Bouton(c, "Bt2_PComm", QStringLiteral("..."), kCadreW - 240 - kParcourirW, 2640, kParcourirW);
    Option(c, "Opt2_CT", QStringLiteral("Commentaire saisi ci-dessous :"), 120, 3060, 8000);
    // From 3360 with a height of 3240 the box ends at 6600, inside the frame's 6720.
    BoiteLignes(c, "Txt2_Comm", 360, 3360, kCadreW - 600, 3240);
}

void DossierHTML::CreerEtape3()
{
    QFrame* c = Cadre[3];
    Case(c, "Chk5_Nomenclature", QStringLiteral("Nomenclature :"), 120, 120, 6000);
    Case(c, "Chk5_Liste", QStringLiteral("Liste des composants"), 360, 540, 6000);
    Case(c, "Chk5_Comm", QStringLiteral("Commentaire de la nomenclature"), 360, 900, 6000);
}

void DossierHTML::CreerEtape4()
{
    QFrame* c = Cadre[4];
    Case(c, "Chk4_Typon", QStringLiteral("Typons :"), 120, 120, 6000);
    // The copper-layer options of the print dialog, under the names of the dossier's settings.
    Typons = new OptionsTypon(c, QStringLiteral("Opt4_TxtCU"), 120, 540);
    Typons->DefinirVue(&Hote.VueSorties());
    const std::pair<QObject*, const char*> noms[] = {
        {Typons->CmsJamaisTroue, "Chk4_CMSnonP"},  {Typons->LabelCoeff, "Lbl4_Pastille"},
        {Typons->TypCoeff, "Sc4_Pastille"},        {Typons->LabelCoeffPiste, "Lbl4_Piste"},
        {Typons->TypCoeffPiste, "Sc4_Piste"},      {Typons->Frame4, "Cadre4_Gravure"},
        {Typons->GravureNormale, "Opt4_Gn"},       {Typons->GravureMasse, "Opt4_Gpm"},
        {Typons->GravureAnglaise, "Opt4_Gan"},     {Typons->LblEcartPlanMasse, "Lbl4_EC"},
        {Typons->TypEcartPlanMasse, "Sc4_EC"},     {Typons->TxtCUNormal, "Opt4_TxtCUNormal"},
        {Typons->TxtCUNegatif, "Opt4_TxtCUNegatif"}, {Typons->Frame3, "Cadre4_Insolation"},
        {Typons->TypNonInverse, "Opt4_In"},        {Typons->TypInverse, "Opt4_Ii"},
        {Typons->LblInsolation, "Lbl4_Insolation"}, {Typons->Frame5, "Cadre4_Exemple"},
        {Typons->TexImp, "Im4_Imp"},               {Typons->TexCU1, "Im4_CU1"},
        {Typons->TexCU2, "Im4_CU2"},
        {c->findChild<QLabel*>(QStringLiteral("LabelTexImp")), "Lbl4_Imp"},
        {c->findChild<QLabel*>(QStringLiteral("LabelTexCU1")), "Lbl4_CU1"},
        {c->findChild<QLabel*>(QStringLiteral("LabelTexCU2")), "Lbl4_CU2"},
    };
    for (const auto& [o, nom] : noms)
        o->setObjectName(QLatin1String(nom));
    // The spacing caption is read from this window's language section; any option chosen inside
    // the typon options reruns the step's rule.
    Typons->TexteEcart = [] { return LNG_GetMsg(QStringLiteral("DossierHTML"), QStringLiteral("Lbl4_EC")); };
    Typons->SurChoixOption = [this] { Chk4_Typon_Click(); };
    OptionsTypon::RetraduireAvecLaFenetre(Name());

    // The column to the right of the typon options, 240 twips past their width, filling the frame
    // up to 120 twips from its edge.
    constexpr int32_t x = 120 + OptionsTypon::Largeur + 240, w = kCadreW - x - 120;
    Case(c, "Chk4_Face1", QStringLiteral("Face 1 (CU1)"), x, 540, w);
    Case(c, "Chk4_Face2", QStringLiteral("Face 2 (CU2)"), x, 900, w);
    Case(c, "Chk4_Comm", QStringLiteral("Commentaire des typons"), x, 1260, w);
    Case(c, "Chk4_ImApercu", QStringLiteral("Aperçu dans la page"), x, 1740, w);
    Liste(c, "Ld4_ZApercu", ZoomsApercu(), x + 240, 2040, w - 240);
    Case(c, "Chk4_ImTypon", QStringLiteral("Typons à télécharger"), x, 2520, w);
    Liste(c, "Ld4_ZTypon", ZoomsImages(), x + 240, 2820, w - 240);
    Etiquette(c, "Lb4_Rotation", QStringLiteral("Rotation :"), x, 3300, w);
    Liste(c, "Ld4_Angle", Angles(), x + 240, 3600, w - 240);
}

void DossierHTML::CreerEtape5()
{
    QFrame* c = Cadre[5];
    Case(c, "Chk3_Implantation", QStringLiteral("Implantation des composants - Réalisation :"), 120, 120, 8000);
    // Left: the pictures and their views; right: what they show.
    constexpr int32_t g = 120, gw = 2760, gl = g + gw + 60, glw = 1800;
    Case(c, "Chk3_Comm", QStringLiteral("Commentaire d'implantation"), g, 540, 4800);
    Case(c, "Chk3_ImApercu", QStringLiteral("Aperçu dans la page"), g, 960, gw);
    Liste(c, "Ld3_ZApercu", ZoomsApercu(), gl, 945, glw);
    Case(c, "Chk3_ImImplantation", QStringLiteral("Image à télécharger"), g, 1380, gw);
    Liste(c, "Ld3_ZImplantation", ZoomsImages(), gl, 1365, glw);
    Etiquette(c, "Lb3_Rotation", QStringLiteral("Rotation :"), g + 240, 1800, gw - 240);
    Liste(c, "Ld3_Angle", Angles(), gl, 1785, glw);
    Option(c, "Op3_Normal", QStringLiteral("Vue normale (comme à l'écran)"), g, 2280, 4800);
    Option(c, "Op3_Reel", QStringLiteral("Vues réelles des faces 1 et 2"), g, 2640, 4800);

    // Right half: two columns at 5400 and 5400 + 2400 + 120 = 7920.
    constexpr int32_t d = 5400, dw = 2400, d2 = d + dw + 120;
    Case(c, "Chk3_CU1", QStringLiteral("Couche CU1"), d, 540, dw);
    Case(c, "Chk3_CU2", QStringLiteral("Couche CU2"), d2, 540, dw);
    Case(c, "Chk3_SOL", QStringLiteral("Couche SOL"), d, 900, dw);
    Case(c, "Chk3_TXT", QStringLiteral("Couche TXT"), d2, 900, dw);
    Case(c, "Chk3_Grille", QStringLiteral("Grille"), d, 1260, dw);
    Case(c, "Chk3_TxtRef", QStringLiteral("Références"), d, 1620, dw);
    Case(c, "Chk3_TxtValeur", QStringLiteral("Valeurs"), d2, 1620, dw);
    Case(c, "Chk3_TxtF", QStringLiteral("Textes sur fond blanc"), d, 1980, 4800);
    Etiquette(c, "Lbl3_TxtTaille", QStringLiteral("Taille du texte :"), d, 2370, dw);
    Liste(c, "Ld3_TxtTaille", Tailles(), d2, 2355, 1080);

    // Four file fields 720 twips apart, at 3120, 3840, 4560 and 5280; the last text box sits at
    // 5580.
    ChampFichier(c, "Chk3_Apercu1", QStringLiteral("Image supplémentaire 1, aperçu dans la page :"), "Txt3_Apercu1",
                 "Bt3_Apercu1", 3120, 8000);
    ChampFichier(c, "Chk3_Im1", QStringLiteral("Image supplémentaire 1, en grand à télécharger :"), "Txt3_Im1",
                 "Bt3_Im1", 3840, 8000);
    ChampFichier(c, "Chk3_Apercu2", QStringLiteral("Image supplémentaire 2, aperçu dans la page :"), "Txt3_Apercu2",
                 "Bt3_Apercu2", 4560, 8000);
    ChampFichier(c, "Chk3_Im2", QStringLiteral("Image supplémentaire 2, en grand à télécharger :"), "Txt3_Im2",
                 "Bt3_Im2", 5280, 8000);
}

void DossierHTML::CreerEtape6()
{
    QFrame* c = Cadre[6];
    Case(c, "Chk5_Telechargement", QStringLiteral("Telechargement(s) :"), 120, 120, 6000);
    Case(c, "Chk5_TVD", QStringLiteral("Le circuit (fichier TVD)"), 120, 540, 8000);
    Case(c, "Chk5_TVT", QStringLiteral("Les bibliothèques utilisées (fichiers TVT)"), 120, 900, 8000);
    ChampFichier(c, "Chk5_Plus", QStringLiteral("Fichier supplémentaire 1 :"), "Txt5_FPlus", "Bt5_PPlus", 1320, 8000);
    ChampFichier(c, "Chk5_Plus2", QStringLiteral("Fichier supplémentaire 2 :"), "Txt5_FPlus2", "Bt5_PPlus2", 2040,
                 8000);
    Case(c, "Chk5_CPlus", QStringLiteral("Commentaire des téléchargements :"), 120, 2760, 8000);
    // From 3060 with a height of 3540 the box ends at 6600, inside the frame.
    BoiteLignes(c, "Txt5_CommPlus", 360, 3060, kCadreW - 600, 3540);
}

void DossierHTML::CreerEtape7()
{
    QFrame* c = Cadre[7];
    Etiquette(c, "Lbl6_Fin", QStringLiteral("Génération du dossier HTML"), 120, 120, 8000);
    Etiquette(c, "Lbl6_Emplacement", QStringLiteral("Emplacement du dossier :"), 120, 600, 8000);
    Boite(c, "Txt6_Emplacement", 360, 900, kCadreW - 360 - 240 - kParcourirW - 60);
    Bouton(c, "Bt6_P", QStringLiteral("..."), kCadreW - 240 - kParcourirW, 900, kParcourirW);
    Etiquette(c, "Lbl6_Racine", QStringLiteral("Racine des noms de fichiers :"), 120, 1380, 8000);
    Boite(c, "Txt6_Racine", 360, 1680, 4200);
    Case(c, "Chk6_SsDossier", QStringLiteral("Créer un nouveau sous-dossier pour le dossier"), 120, 2160, 8000);
    // Kept as members: the progress display updates these labels and bars while a run goes on.
    Lbl6_ATache = Etiquette(c, "Lbl6_ATache", QStringLiteral("Tâche en cours :"), 120, 3120, 8000);
    Pb6_Tache = new platform::PictureBox(QStringLiteral("Pb6_Tache"), c);
    platform::PlaceControl(Pb6_Tache, 360, 3420, 8400, 315);
    Pb6_TacheTxt = Etiquette(c, "Pb6_TacheTxt", QStringLiteral("0 %"), 8880, 3435, 900);
    Etiquette(c, "Lbl6_AGeneral", QStringLiteral("Avancement général :"), 120, 4020, 8000);
    Pb6_General = new platform::PictureBox(QStringLiteral("Pb6_General"), c);
    platform::PlaceControl(Pb6_General, 360, 4320, 8400, 315);
    Pb6_GeneralTxt = Etiquette(c, "Pb6_GeneralTxt", QStringLiteral("0 %"), 8880, 4335, 900);
    // White background cleared once, so that both bars start empty; MajAvancement paints the part
    // after the filled one in this same BackColor.
    for (platform::PictureBox* b : {Pb6_Tache, Pb6_General}) {
        b->surface().BackColor = 0xFFFFFF;
        b->surface().Cls();
    }
}

void DossierHTML::CreerBoutons()
{
    // BMP box in the button row, 45 twips down, (375 - 285) / 2, to share the buttons' middle.
    Chk_Bmp = Case(this, "Chk_Bmp", QStringLiteral("Images BMP"), kCadreL, kBoutonsT + 45, 2400);
    Chk_Bmp->setToolTip(QStringLiteral("Les images sont exportées au format BMP au lieu du format GIF."));
    // Four buttons aligned on the right with 120 between them: 10800 - 120 - 4 × 1455 - 3 × 120 =
    // 4500.
    const int32_t x = kLargeur - 120 - 4 * kBoutonW - 3 * 120;
    BtPrec = Bouton(this, "BtPrec", QStringLiteral("< Précedent"), x, kBoutonsT, kBoutonW, kBoutonH);
    BtSuiv = Bouton(this, "BtSuiv", QStringLiteral("Suivant >"), x + kBoutonW + 120, kBoutonsT, kBoutonW, kBoutonH);
    BtTerm = Bouton(this, "BtTerm", QStringLiteral("Terminer"), x + 2 * (kBoutonW + 120), kBoutonsT, kBoutonW,
                    kBoutonH);
    BtAnnuler = Bouton(this, "BtAnnuler", QStringLiteral("Annuler"), x + 3 * (kBoutonW + 120), kBoutonsT, kBoutonW,
                       kBoutonH);
    // Without auto-default, Enter does not press whichever of these buttons holds the focus.
    for (QPushButton* b : {BtPrec, BtSuiv, BtTerm, BtAnnuler})
        b->setAutoDefault(false);
    SetCancelButton(BtAnnuler);
}

void DossierHTML::Connecter()
{
    connect(BtPrec, &QPushButton::clicked, this, &DossierHTML::BtPrec_Click);
    connect(BtSuiv, &QPushButton::clicked, this, &DossierHTML::BtSuiv_Click);
    connect(BtTerm, &QPushButton::clicked, this, &DossierHTML::BtTerm_Click);
    connect(BtAnnuler, &QPushButton::clicked, this, &DossierHTML::BtAnnuler_Click);

    // Check boxes that trigger a step's rules, by step.
    const std::pair<std::vector<const char*>, void (DossierHTML::*)()> declencheurs[] = {
        {{"Chk2_Schema", "Chk2_ImApercu", "Chk2_ImSchema"}, &DossierHTML::Chk2_Schema_Click},
        {{"Chk5_Nomenclature"}, &DossierHTML::Chk5_Nomenclature_Click},
        {{"Chk4_Typon", "Chk4_ImApercu", "Chk4_ImTypon"}, &DossierHTML::Chk4_Typon_Click},
        {{"Chk3_Implantation", "Chk3_ImApercu", "Chk3_ImImplantation", "Chk3_TXT", "Chk3_Apercu1", "Chk3_Im1",
          "Chk3_Apercu2", "Chk3_Im2"},
         &DossierHTML::Chk3_Implantation_Click},
        {{"Chk5_Telechargement", "Chk5_Plus", "Chk5_Plus2", "Chk5_CPlus"}, &DossierHTML::Chk5_Telechargement_Click},
    };
    for (const auto& [noms, handler] : declencheurs)
        for (const char* nom : noms)
            connect(Ctl<QCheckBox>(QLatin1String(nom)), &QCheckBox::stateChanged, this, handler);
    // A box shown grey by a stored value goes back to two states once the user clicks it.
    for (QCheckBox* c : findChildren<QCheckBox*>())
        connect(c, &QCheckBox::stateChanged, c, [c](int etat) {
            if (etat != Qt::PartiallyChecked && c->isTristate())
                c->setTristate(false);
        });

    const std::pair<const char*, void (DossierHTML::*)()> options[] = {
        {"Opt2_CNon", &DossierHTML::Chk2_Schema_Click}, {"Opt2_CF", &DossierHTML::Chk2_Schema_Click},
        {"Opt2_CT", &DossierHTML::Chk2_Schema_Click},   {"Op3_Normal", &DossierHTML::Op3_Normal_Click},
        {"Op3_Reel", &DossierHTML::Op3_Reel_Click},
    };
    for (const auto& [nom, handler] : options)
        connect(Ctl<QRadioButton>(QLatin1String(nom)), &QRadioButton::toggled, this, [this, h = handler](bool choisi) {
            if (choisi)
                (this->*h)();
        });

    const std::pair<const char*, void (DossierHTML::*)()> parcourir[] = {
        {"Bt2_PApercu", &DossierHTML::Bt2_PApercu_Click}, {"Bt2_PSchema", &DossierHTML::Bt2_PSchema_Click},
        {"Bt2_PComm", &DossierHTML::Bt2_PComm_Click},     {"Bt3_Apercu1", &DossierHTML::Bt3_Apercu1_Click},
        {"Bt3_Im1", &DossierHTML::Bt3_Im1_Click},         {"Bt3_Apercu2", &DossierHTML::Bt3_Apercu2_Click},
        {"Bt3_Im2", &DossierHTML::Bt3_Im2_Click},         {"Bt5_PPlus", &DossierHTML::Bt5_PPlus_Click},
        {"Bt5_PPlus2", &DossierHTML::Bt5_PPlus2_Click},   {"Bt6_P", &DossierHTML::Bt6_P_Click},
    };
    for (const auto& [nom, handler] : parcourir)
        connect(Ctl<QPushButton>(QLatin1String(nom)), &QPushButton::clicked, this, handler);
}

// ---- Opening, steps, leaving ----

void DossierHTML::Form_Load()
{
    // Captions are translated before the typon examples are drawn.
    TraduireForme(QStringLiteral("DossierHTML"));
    Typons->DessinerExemples();
    PlacerFenetre(*this, 0, 0, 0);
}

void DossierHTML::Form_Unload(int16_t& Cancel)
{
    // A generation in progress finishes first: it holds the page and the wizard's controls.
    if (EnCours) {
        // Cancel set to 1 refuses the closing while a run holds the window.
        Cancel = 1;
        return;
    }
    // Closed rather than hidden: the next opening starts from the design, BMP unticked.
    Chk_Bmp->setChecked(false);
}

void DossierHTML::show1()
{
    // Step 1 is shown with the controls set from the document's stored settings.
    Load();
    EtapeCourante = 1;
    const Document& doc = Hote.DocumentSorties();
    EcrireControles(doc.DonneesDossier);
    // A dossier never generated has no root name yet: the document's own name is offered,
    // unless the run would refuse it (a board named "..tvd" or "...tvd").
    auto* racine = Ctl<QLineEdit>(QStringLiteral("Txt6_Racine"));
    if (racine->text().isEmpty() && doc.NomFichierTVD.size() > 4) {
        const QString propose = ExtraireNomFichier(doc.NomFichierTVD, false);
        if (RacineValide(propose))
            racine->setText(propose);
    }
    // Both bars start at 0 each time the wizard opens.
    MajAvancementGeneral(0);
    MajAvancementTache(0);
    AfficherEtape();
    Show(true);
}

void DossierHTML::AfficherEtape()
{
    // Only the current step's frame is visible.
    for (int i = 1; i <= 7; ++i)
        Cadre[size_t(i)]->setVisible(i == EtapeCourante);
    const bool fin = EtapeCourante == 7;
    BtPrec->setEnabled(EtapeCourante > 1);
    BtTerm->setEnabled(fin);
    // Next goes with the last step: the focus it had passes to Finish, not on to Cancel.
    if (fin && focusWidget() == BtSuiv)
        BtTerm->setFocus(Qt::TabFocusReason);
    BtSuiv->setEnabled(!fin);
    // The step's main action is in bold: Next on steps 1 to 6, Finish on step 7.
    for (auto [b, gras] : {std::pair{BtSuiv, !fin}, std::pair{BtTerm, fin}}) {
        QFont f = b->font();
        f.setBold(gras);
        b->setFont(f);
    }
}

void DossierHTML::BtPrec_Click()
{
    if (EnCours || EtapeCourante <= 1)
        return;
    --EtapeCourante;
    AfficherEtape();
}

void DossierHTML::BtSuiv_Click()
{
    if (EnCours || EtapeCourante >= 7)
        return;
    // The step's rules give the language keys of the failures; an empty list lets the wizard move
    // on. Previous never checks.
    const QStringList echecs = ElementsEnEchec(EtapeCourante, LireControles());
    if (!echecs.isEmpty()) {
        // The report is the ErrSuiv1 message followed by each failure's message, a blank line
        // between them.
        QString rapport = LNG_GetMsg(QStringLiteral("DossierHTML"), QStringLiteral("ErrSuiv1"));
        for (const QString& cle : echecs)
            rapport += QStringLiteral("\r\n\r\n") + LNG_GetMsg(QStringLiteral("DossierHTML"), cle);
        Mess::Montrer(rapport, 0, LNG_GetMsg(QStringLiteral("DossierHTML"), QStringLiteral("ErrSuivT")));
        return;
    }
    ++EtapeCourante;
    AfficherEtape();
}

void DossierHTML::BtAnnuler_Click()
{
    if (!EnCours)
        Hide();
}

// What the generation sees of the wizard.
class SuiviAssistant : public SuiviGeneration {
public:
    explicit SuiviAssistant(DossierHTML& f) : F(f) {}
    // The task caption above the task bar.
    void Legende(const QString& Texte) override { F.Lbl6_ATache->setText(Texte); }
    void AvancementGeneral(int16_t Pourcent) override { F.MajAvancementGeneral(Pourcent); }
    void AvancementTache(int16_t Pourcent) override { F.MajAvancementTache(Pourcent); }
    void Verrouiller(bool Verrou) override
    {
        // Locks the step 7 inputs and the navigation buttons while a run goes on, and unlocks them
        // after it.
        for (const char* nom : {"Chk_Bmp", "Bt6_P", "BtAnnuler", "BtPrec", "BtSuiv", "BtTerm", "Txt6_Emplacement",
                                "Txt6_Racine", "Chk6_SsDossier"})
            F.Ctl<QWidget>(QLatin1String(nom))->setEnabled(!Verrou);
        // The navigation buttons go back to what the step allows.
        if (!Verrou)
            F.AfficherEtape();
    }
    int16_t Message(const QString& Texte, int16_t Boutons, const QString& Titre) override
    {
        return Mess::Montrer(Texte, Boutons, Titre);
    }
    // Pending events run here, so the window repaints during a long run; handlers reached this way
    // see EnCours and return.
    void Patienter() override { platform::doEvents(); }

private:
    DossierHTML& F;
};

void DossierHTML::BtTerm_Click()
{
    if (EnCours || EtapeCourante != 7)
        return;
    DemandeDossier d;
    d.Reglages = LireControles();
    // A grey BMP box counts as ticked.
    d.Bmp = Chk_Bmp->checkState() != Qt::Unchecked;
    d.DossierProgramme = platform::programFolder();
    d.Version = Hote.VersionProgramme();
    d.Jour = QDate::currentDate();
    SuiviAssistant suivi(*this);
    // A new run starts from empty bars, whatever an earlier failed run left.
    MajAvancementGeneral(0);
    MajAvancementTache(0);
    // EnCours is true only for the length of GenererDossier.
    EnCours = true;
    const IssueDossier issue = GenererDossier(d, Hote, suivi);
    EnCours = false;
    // Any outcome other than Terminee leaves the wizard open on step 7 with the document's
    // settings untouched.
    if (issue != IssueDossier::Terminee)
        return;
    // The settings go into the document only after a completed run, then the wizard hides.
    CopierVersDocument();
    Hide();
}

// ---- Option rules ----

void DossierHTML::Appliquer(const std::vector<EtatActif>& Etats)
{
    // A name with no control is skipped; each found control is enabled or disabled as its rule
    // says.
    for (const EtatActif& e : Etats)
        if (auto* w = Ctl<QWidget>(e.Nom))
            w->setEnabled(e.Actif);
}

// Each rule rereads every control, so it sees the state the user has just set.
void DossierHTML::Chk2_Schema_Click() { Appliquer(ReglesSchema(LireControles())); }
void DossierHTML::Chk5_Nomenclature_Click() { Appliquer(ReglesNomenclature(LireControles())); }
void DossierHTML::Chk4_Typon_Click() { Appliquer(ReglesTypons(LireControles())); }
void DossierHTML::Chk3_Implantation_Click() { Appliquer(ReglesImplantation(LireControles())); }
void DossierHTML::Chk5_Telechargement_Click() { Appliquer(ReglesTelechargement(LireControles())); }
// The layer boxes CU1 and CU2 follow the view chosen, within the step's own rule: a stored
// choice loaded while the step is off leaves them disabled.
void DossierHTML::Op3_Normal_Click() { Chk3_Implantation_Click(); }
void DossierHTML::Op3_Reel_Click() { Chk3_Implantation_Click(); }

// ---- Browse buttons ----

void DossierHTML::Parcourir(const QString& Boite, int16_t Sorte, const QString& Filtre)
{
    if (EnCours)
        return;
    // An empty path, as when the dialog is closed without a choice, leaves the text box as it was.
    const QString chemin = Select_File::SFichier(Sorte, Filtre);
    if (!chemin.isEmpty())
        Ctl<QLineEdit>(Boite)->setText(chemin);
}

void DossierHTML::Bt2_PApercu_Click() { Parcourir(QStringLiteral("Txt2_FApercu"), 1, QStringLiteral("*.gif;*.jpeg;*.jpg")); }
void DossierHTML::Bt2_PSchema_Click() { Parcourir(QStringLiteral("Txt2_FSchema"), 1, QStringLiteral("*.gif;*.jpeg;*.jpg")); }
void DossierHTML::Bt2_PComm_Click() { Parcourir(QStringLiteral("Txt2_FComm"), 1, QStringLiteral("*.txt")); }
void DossierHTML::Bt3_Apercu1_Click() { Parcourir(QStringLiteral("Txt3_Apercu1"), 1, QStringLiteral("*.jpg;*.gif;*.jpeg")); }
void DossierHTML::Bt3_Im1_Click() { Parcourir(QStringLiteral("Txt3_Im1"), 1, QStringLiteral("*.jpg;*.gif;*.jpeg")); }
void DossierHTML::Bt3_Apercu2_Click() { Parcourir(QStringLiteral("Txt3_Apercu2"), 1, QStringLiteral("*.jpg;*.gif;*.jpeg")); }
void DossierHTML::Bt3_Im2_Click() { Parcourir(QStringLiteral("Txt3_Im2"), 1, QStringLiteral("*.jpg;*.gif;*.jpeg")); }
void DossierHTML::Bt5_PPlus_Click() { Parcourir(QStringLiteral("Txt5_FPlus"), 1, QStringLiteral("*.*")); }
void DossierHTML::Bt5_PPlus2_Click() { Parcourir(QStringLiteral("Txt5_FPlus2"), 1, QStringLiteral("*.*")); }
void DossierHTML::Bt6_P_Click() { Parcourir(QStringLiteral("Txt6_Emplacement"), 3, QString()); }

// ---- Progress ----

void DossierHTML::MajAvancement(platform::PictureBox* Barre, QLabel* Texte, int16_t Pourcent)
{
    platform::Surface& s = Barre->surface();
    // The filled width is W × Pourcent / 100: with W = 200 and 25 %, x = 50, red from 0 to 50,
    // background from 51 to 200.
    const double W = s.ScaleWidth(), H = s.ScaleHeight();
    const double x = W * Pourcent * 0.01;
    // A box from 0 to 0 would still fill the first column: at 0 % the bar is empty.
    if (x > 0)
        s.BoxFilled(0, 0, x, H, 0xFF0000);
    s.BoxFilled(x > 0 ? x + 1 : 0, 0, W, H, s.BackColor);
    Barre->Refresh();
    Texte->setText(QString::number(Pourcent) + QStringLiteral(" %"));
}

void DossierHTML::MajAvancementTache(int16_t Pourcent) { MajAvancement(Pb6_Tache, Pb6_TacheTxt, Pourcent); }
void DossierHTML::MajAvancementGeneral(int16_t Pourcent) { MajAvancement(Pb6_General, Pb6_GeneralTxt, Pourcent); }
// The GIF encoder's progress drives the task bar; its end sets the bar back to 0.
void DossierHTML::cGif_Progress(int16_t Pourcent) { MajAvancementTache(Pourcent); }
void DossierHTML::cGif_Finish() { MajAvancementTache(0); }

// ---- The settings and the controls ----

Html_Data DossierHTML::LireControles() const
{
    // Fields without a control keep the value of a new Html_Data.
    Html_Data v;
    const ChampHtml_Data* champs = ChampsHtml_Data();
    for (int i = 0; i < NbChampsHtml_Data; ++i) {
        const ChampHtml_Data& c = champs[i];
        QObject* o = Control(QLatin1String(c.Nom));
        // An empty combo list gives index -1, stored as it is.
        if (auto* b = qobject_cast<QCheckBox*>(o))
            v.*(c.entier) = ValeurCase(b);
        else if (auto* l = qobject_cast<QComboBox*>(o))
            v.*(c.entier) = int16_t(l->currentIndex());
        else if (auto* s = qobject_cast<QScrollBar*>(o))
            v.*(c.entier) = int16_t(s->value());
        else if (auto* r = qobject_cast<QRadioButton*>(o))
            v.*(c.booleen) = r->isChecked();
        else if (auto* t = qobject_cast<QLineEdit*>(o))
            v.*(c.texte) = t->text();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(o))
            v.*(c.texte) = platform::boxText(p, platform::LineEnds::CrLf);
    }
    return v;
}

void DossierHTML::EcrireControles(const Html_Data& Reglages)
{
    const Html_Data v = ReglagesAffichables(Reglages);
    const ChampHtml_Data* champs = ChampsHtml_Data();
    for (int i = 0; i < NbChampsHtml_Data; ++i) {
        const ChampHtml_Data& c = champs[i];
        QObject* o = Control(QLatin1String(c.Nom));
        if (auto* b = qobject_cast<QCheckBox*>(o))
            DefinirCase(b, v.*(c.entier));
        else if (auto* l = qobject_cast<QComboBox*>(o))
            l->setCurrentIndex(v.*(c.entier));
        else if (auto* s = qobject_cast<QScrollBar*>(o))
            s->setValue(v.*(c.entier));
        else if (auto* r = qobject_cast<QRadioButton*>(o)) {
            // Selecting one option of a group clears the others.
            if (v.*(c.booleen))
                r->setChecked(true);
        } else if (auto* t = qobject_cast<QLineEdit*>(o))
            t->setText(v.*(c.texte));
        else if (auto* p = qobject_cast<QPlainTextEdit*>(o))
            platform::setBoxText(p, v.*(c.texte));
    }
    // Values that did not change raised no event: every rule and label runs once now.
    Chk2_Schema_Click();
    Chk5_Nomenclature_Click();
    Chk3_Implantation_Click();
    Chk5_Telechargement_Click();
    Chk4_Typon_Click();
    Typons->TypCoeff_Change();
    Typons->TypCoeffPiste_Change();
    Typons->TypEcartPlanMasse_Change();
    // Exactly one of the two insolation handlers runs, the one of the option now checked.
    if (Typons->TypInverse->isChecked())
        Typons->TypInverse_Click();
    else
        Typons->TypNonInverse_Click();
}

bool DossierHTML::CopierVersDocument()
{
    Document& doc = Hote.DocumentSorties();
    const Html_Data v = LireControles();
    // Unchanged settings leave the document unmodified, and the result is false.
    if (v == doc.DonneesDossier)
        return false;
    doc.DonneesDossier = v;
    // Both the document's flag and the host are told the document changed.
    doc.Modifie = true;
    Hote.DefinirModifie(true);
    return true;
}
