/*
 * Builds and runs the colour and display preferences dialog. It shows 45 colour boxes, one per
 * preference slot, three colour bars that edit the selected box, a screen-scale bar and two pitch
 * pairs of mil and mm boxes. Ouvrir fills every control from the main window's view state and
 * records the opening values. Clicking a box loads its colour into the bars, and moving a bar
 * recolours that box. Pitches are written into the view state by their check-mark button or by
 * Enter, while colours and scale reach it only through Appliquer, which Aperçu, OK and Annuler
 * call.
 */
#include "managers/pref_couleurs.h"

#include "language/conversions.h"
#include "language/couleur_choix.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "language/zone_travail.h"
#include "managers/fenetre_preferences.h"
#include "platform/app.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace {

// Designed places, in twips.
constexpr int32_t kCase = 375;
// A box is 375 twips wide and boxes repeat every 480 twips across and down, which leaves a
// 105-twip gap between them.
constexpr int32_t kPasCase = 480;
constexpr int32_t kLigneHaut = 600;
constexpr int32_t kGrilleGauche = 2300;
constexpr int32_t kPlansGauche = 4900;
constexpr int32_t kLargeurPreferences = 9200;
constexpr int32_t kHauteurPreferences = 8200;

// Font sizes of a pitch button: a value waits to be committed, or not.
constexpr int kPoliceAttente = 15;
constexpr int kPoliceRepos = 12;

// The pink of the pitch box being typed in; its twin and every box at opening are set back to
// white.
const QColor kFondSaisie(255, 192, 192);

// Edits paint their text area with the palette's Base role, so that role is the one recoloured.
void DefinirFondBoite(QLineEdit* boite, const QColor& c)
{
    QPalette p = boite->palette();
    p.setColor(QPalette::Base, c);
    boite->setPalette(p);
}

void PoliceBouton(QPushButton* b, int taille)
{
    QFont f = b->font();
    f.setPointSize(taille);
    b->setFont(f);
}

// Adds a label placed in twips under a control name and index and sets its text; labels that stand
// alone are given index -1.
QLabel* Etiquette(QWidget* parent, const QString& nom, int index, int32_t l, int32_t t, int32_t w, int32_t h,
                  const QString& texte)
{
    auto* e = platform::AddControl<QLabel>(parent, nom, l, t, w, h, index);
    e->setText(texte);
    return e;
}

} // namespace

// Example: a scale of 0.2 gives (0.2 + 0.001) x 100 = 20.1, which is position 20.
int32_t PositionEchelle(float CoefZoom1) { return int32_t(std::floor((double(CoefZoom1) + 0.001) * 100.0)); }

float PasSaisi(const QString& texteMil, bool milSaisi, const QString& texteMm, bool mmSaisi)
{
    // v stays 0 when neither box is marked, so a commit made without typing gives a pitch that
    // PasGrilleAccepte rejects.
    double v = 0;
    if (milSaisi)
        v = ValReel(texteMil);
    else if (mmSaisi)
        v = ValReel(texteMm) * MilParMM;
    // A number beyond the single range is no pitch either.
    if (!std::isfinite(v) || std::fabs(v) > 3.0e38)
        return 0;
    return float(v);
}

// Example: 10 and 9999.5 pass, while 9.99 and 10000 fail; the 0 that PasSaisi returns for no
// number always fails.
bool PasGrilleAccepte(float pas) { return pas >= 10.0f && pas < 10000.0f; }

// ---- Colour box -------------------------------------------------------------------------

CaseCouleur::CaseCouleur(QWidget* parent) : MouseControl<QFrame>(parent)
{
    setFrameShape(QFrame::Box);
    // Autofill makes the palette's Window colour, set by DefinirCouleur, paint the inside of the
    // frame.
    setAutoFillBackground(true);
    DefinirCouleur(0);
}

void CaseCouleur::DefinirCouleur(int32_t couleur)
{
    couleur_ = couleur;
    int16_t r = 0, g = 0, b = 0;
    // Couleur returns the stored value; the palette only shows it, split into red, green and blue.
    DecomposerCouleur(couleur, r, g, b);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(r, g, b));
    setPalette(p);
    update();
}

void CaseCouleur::mousePressEvent(QMouseEvent* e)
{
    // The base handler runs first, and only the left button emits Click, which the dialog maps to
    // ImageCouleur_Click with the box's slot.
    QFrame::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        emit Click();
}

// ---- The dialog ---------------------------------------------------------------------------

PrefCouleurs::PrefCouleurs() : platform::Form(QStringLiteral("PrefCouleurs"))
{
    // The frame of the selected box lies under the boxes.
    CarreSelect = platform::AddControl<QFrame>(this, QStringLiteral("CarreSelect"), 0, 0, 495, 495);
    // 495 twips is the 375-twip box plus 60 on each side, the margin ImageCouleur_Click subtracts
    // when it moves this frame, so a 3-pixel border surrounds the selected box.
    CarreSelect->setFrameShape(QFrame::Box);
    CarreSelect->setLineWidth(3);

    // The four rows shared by the layer colours and the ground-plane colours.
    const char* lignes[4] = {"Normal :", "Sélectionné :", "Impression couleur :", "Impression noir et blanc :"};
    for (int r = 0; r < 4; ++r)
        Etiquette(this, QStringLiteral("Label_Ligne"), r, 120, kLigneHaut + r * kPasCase + 60, 2150, 255,
                  QString::fromUtf8(lignes[r]));
    // The column headings stand on the boxes; "CU1 + CU2" takes two lines in its column.
    const auto enTete = [this](const char* nom, int c, int32_t gauche, const char* texte) {
        // A heading starts 50 twips left of its box and is one 480-twip pitch wide. It is
        // bottom-aligned and wrapped, so a two-line heading grows upwards and still ends at 540,
        // just above the boxes at 600.
        QLabel* e = Etiquette(this, QString::fromLatin1(nom), c, gauche + c * kPasCase - 50, 150, kPasCase, 390,
                              QString::fromLatin1(texte));
        e->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        e->setWordWrap(true);
    };
    const char* couches[5] = {"CU1", "CU2", "SOL", "TXT", "CU1 + CU2"};
    for (int c = 0; c < 5; ++c)
        enTete("Label_Layer", c, kGrilleGauche, couches[c]);
    Etiquette(this, QStringLiteral("Label_PlansMasse"), -1, kPlansGauche - 50, 0, 1900, 180,
              QStringLiteral("Plans de masse"));
    const char* couchesPM[3] = {"CU1", "CU2", "CU1 + CU2"};
    for (int c = 0; c < 3; ++c)
        enTete("Label_LayerPM", c, kPlansGauche, couchesPM[c]);

    // The slot is captured in the handler and used as the array index, so the slot number, not the
    // order of creation, ties a box to its preference.
    auto creerCase = [this](int slot, int32_t l, int32_t t) {
        CaseCouleur* c = platform::AddControl<CaseCouleur>(this, QStringLiteral("ImageCouleur"), l, t, kCase, kCase, slot);
        ImageCouleur[size_t(slot)] = c;
        connect(c, &CaseCouleur::Click, this, [this, slot] { ImageCouleur_Click(int16_t(slot)); });
    };
    for (int r = 0; r < 4; ++r) {
        // Layer slots are r x 5 + c, that is 0 to 19. For example, row 2 (colour printing), column
        // 1 (CU2) is slot 11, placed 2300 + 480 = 2780 from the left and 600 + 2 x 480 = 1560
        // down.
        for (int c = 0; c < 5; ++c)
            creerCase(r * 5 + c, kGrilleGauche + c * kPasCase, kLigneHaut + r * kPasCase);
        // Ground-plane slots are 33 + r x 3 + c; the last row's CU1 + CU2 box is 33 + 9 + 2 = 44,
        // the highest slot.
        for (int c = 0; c < 3; ++c)
            creerCase(33 + r * 3 + c, kPlansGauche + c * kPasCase, kLigneHaut + r * kPasCase);
    }

    // The board colours, then the machining picture's and the machine marks'.
    const char* plan[6] = {"Fond du circuit imprimé :",
                           "Bord du circuit imprimé :",
                           "Marges autour du circuit imprimé :",
                           "Zones en dehors du circuit et des marges :",
                           "Texte CU1 ... TXT dans la barre d'outil :",
                           "Grille :"};
    // Board colours take slots 20 to 25, one column at 3600 with rows 450 twips apart. Each
    // label's index is its slot.
    for (int i = 0; i < 6; ++i) {
        const int32_t t = 2700 + i * 450;
        Etiquette(this, QStringLiteral("Label_Slot"), 20 + i, 120, t + 60, 3400, 255, QString::fromUtf8(plan[i]));
        creerCase(20 + i, 3600, t);
    }
    Etiquette(this, QStringLiteral("Label_CNC"), -1, 4300, 2700, 2900, 255, QStringLiteral("Image pour gravure CNC :"));
    const char* cnc[4] = {"Cuivre détouré :", "Cuivre gravé :", "Cuivre intact (fond) :", "Perçages :"};
    // CNC colours take slots 26 to 29 and the machine marks below take 30 to 32, so with both
    // grids each slot from 0 to 44 gets one box.
    for (int i = 0; i < 4; ++i) {
        const int32_t t = 3000 + i * 450;
        Etiquette(this, QStringLiteral("Label_Slot"), 26 + i, 4360, t + 60, 2020, 255, QString::fromUtf8(cnc[i]));
        creerCase(26 + i, 6400, t);
    }
    QLabel* repere = Etiquette(this, QStringLiteral("Label_Repere"), -1, 4300, 4800, 2900, 480,
                               QString::fromUtf8("Perçage CNC - Positionnement du repère machine :"));
    repere->setWordWrap(true);
    const char* marques[3] = {"Axe X/Y :", "Pastille 1 :", "Pastille 2 :"};
    for (int i = 0; i < 3; ++i) {
        const int32_t t = 5300 + i * 450;
        Etiquette(this, QStringLiteral("Label_Slot"), 30 + i, 4360, t + 60, 2020, 255, QString::fromLatin1(marques[i]));
        creerCase(30 + i, 6400, t);
    }
    // Lowered under every sibling, the frame shows only the border around its box, which is drawn
    // over the frame's middle.
    CarreSelect->lower();

    // The colour bars.
    CreerBarresCouleur(this,
                       {Scroll_R, Scroll_G, Scroll_B, LabelR, LabelG, LabelB, Label_RD, Label_GD, Label_BD, Label_RH,
                        Label_GH, Label_BH},
                       7200, 500, 600, Qt::AlignHCenter, Qt::AlignHCenter);
    Label_Nom = Etiquette(this, QStringLiteral("Label_Nom"), -1, 7200, 3540, 1800, 500, QString());
    Label_Nom->setWordWrap(true);
    CmdApercu = platform::AddControl<QPushButton>(this, QStringLiteral("CmdApercu"), 7200, 4300, 1800, 375);
    CmdApercu->setText(QString::fromUtf8("Aperçu"));

    // Screen scale and grid pitches.
    Etiquette(this, QStringLiteral("Label_CoefZoom1"), -1, 120, 6810, 3400, 255,
              QStringLiteral("Nombre de pixels pour 100u (2,54mm) :"));
    Scroll_CoefZoom1 = platform::AddControl<QScrollBar>(this, QStringLiteral("Scroll_CoefZoom1"), 3600, 6810, 2400, 255);
    Scroll_CoefZoom1->setOrientation(Qt::Horizontal);
    // Positions are the scale in hundredths; Appliquer turns position 12 into 0.12.
    Scroll_CoefZoom1->setRange(6, 20);
    Scroll_CoefZoom1->setPageStep(2);
    Lbl_CoefZoom1 = Etiquette(this, QStringLiteral("Lbl_CoefZoom1"), -1, 6100, 6810, 600, 255, QString());

    // One row of the pitch section holds its names, its caption and the addresses of the member
    // pointers to fill, so both pairs are built by the same loop.
    struct Pas {
        const char* etiquette;
        const char* texte;
        const char* mil;
        const char* mm;
        const char* bouton;
        QLineEdit** bMil;
        QLineEdit** bMm;
        QPushButton** b;
    };
    const Pas pas[] = {
        {"Label_PGP", "Pas grille perso = ", "TxtPGPmil", "TxtPGPmm", "ButPGP", &TxtPGPmil, &TxtPGPmm, &ButPGP},
        {"Label_PGA", "Grille affichée = ", "TxtPGAmil", "TxtPGAmm", "ButPGA", &TxtPGAmil, &TxtPGAmm, &ButPGA},
    };
    int32_t t = 7260;
    for (int i = 0; i < 2; ++i) {
        const Pas& p = pas[i];
        Etiquette(this, QString::fromLatin1(p.etiquette), -1, 120, t + 30, 1850, 255, QString::fromUtf8(p.texte));
        *p.bMil = platform::AddControl<QLineEdit>(this, QString::fromLatin1(p.mil), 2000, t, 900, 315);
        Etiquette(this, QStringLiteral("Label_Mil"), i, 2950, t + 30, 400, 255, QStringLiteral("mil"));
        *p.bMm = platform::AddControl<QLineEdit>(this, QString::fromLatin1(p.mm), 3400, t, 900, 315);
        Etiquette(this, QStringLiteral("Label_Mm"), i, 4350, t + 30, 400, 255, QStringLiteral("mm"));
        *p.b = platform::AddControl<QPushButton>(this, QString::fromLatin1(p.bouton), 4800, t - 15, 375, 345);
        // A check mark: commits the pitch typed beside it.
        (*p.b)->setText(QString(QChar(0x2713)));
        (*p.bMil)->installEventFilter(this);
        (*p.bMm)->installEventFilter(this);
        t += 480;
    }

    CD_Annuler = platform::AddControl<QPushButton>(this, QStringLiteral("CD_Annuler"), 7200, 7650, 850, 375);
    CD_OK = platform::AddControl<QPushButton>(this, QStringLiteral("CD_OK"), 8150, 7650, 850, 375);
    CD_OK->setText(QStringLiteral("OK"));
    CD_Annuler->setText(QStringLiteral("Annuler"));
    SetDefaultButton(CD_OK);
    SetCancelButton(CD_Annuler);
    SetCaption(QStringLiteral("Choix des couleurs"));
    FixerTaille(*this, kLargeurPreferences, kHauteurPreferences);
    setWindowFlag(Qt::Dialog);

    // The change handlers follow every change of value, also while a thumb is dragged.
    connect(Scroll_R, &QScrollBar::valueChanged, this, &PrefCouleurs::Scroll_R_Change);
    connect(Scroll_G, &QScrollBar::valueChanged, this, &PrefCouleurs::Scroll_G_Change);
    connect(Scroll_B, &QScrollBar::valueChanged, this, &PrefCouleurs::Scroll_B_Change);
    connect(Scroll_CoefZoom1, &QScrollBar::valueChanged, this, &PrefCouleurs::Scroll_CoefZoom1_Change);
    connect(ButPGP, &QPushButton::clicked, this, &PrefCouleurs::ButPGP_Click);
    connect(ButPGA, &QPushButton::clicked, this, &PrefCouleurs::ButPGA_Click);
    connect(CmdApercu, &QPushButton::clicked, this, &PrefCouleurs::CmdApercu_Click);
    connect(CD_OK, &QPushButton::clicked, this, &PrefCouleurs::CD_OK_Click);
    connect(CD_Annuler, &QPushButton::clicked, this, &PrefCouleurs::CD_Annuler_Click);

    // Called by hand so that the labels show the bars' starting values. SuivreBarre recolours slot
    // 0, so it needs the boxes already built.
    Scroll_R_Change();
    Scroll_G_Change();
    Scroll_B_Change();
    Scroll_CoefZoom1_Change();
}

PrefCouleurs& PrefCouleurs::Instance()
{
    // Lives as long as the program once created.
    static QPointer<PrefCouleurs> instance;
    // A QPointer turns null once the dialog is deleted, so the next call builds a new dialog
    // instead of returning a deleted one.
    if (!instance)
        instance = new PrefCouleurs();
    return *instance;
}

void PrefCouleurs::show1()
{
    PrefCouleurs& d = Instance();
    d.Load();
    // The controls are refilled from the view state after Load and before the modal Show, so
    // nothing changed at an earlier use carries over.
    d.Ouvrir();
    d.Show(true);
}

void PrefCouleurs::Ouvrir()
{
    CouleurChoisie = 0;
    MajCouleurActive = true;
    Tag.clear();
    FenetrePreferences* f = FenetrePreferencesCourante();
    // With no preferences window, a default view state fills the controls, and later commits and
    // Appliquer have nowhere to write.
    const EtatVue vue = f ? f->VuePreferences() : EtatVue {};
    for (int i = 0; i < NbCouleursPref; ++i)
        ImageCouleur[size_t(i)]->DefinirCouleur(vue.CouleursPref[size_t(i)]);
    Scroll_CoefZoom1->setValue(PositionEchelle(vue.CoefZoom1));
    // setValue fires nothing if the bar already holds the value, so the label is refreshed here.
    Scroll_CoefZoom1_Change();
    for (QLineEdit* b : {TxtPGPmil, TxtPGPmm, TxtPGAmil, TxtPGAmm}) {
        DefinirFondBoite(b, Qt::white);
        // With every Tag cleared, no pitch counts as typed until a box is touched again.
        b->setProperty("Tag", QString());
    }
    PoliceBouton(ButPGA, kPoliceRepos);
    PoliceBouton(ButPGP, kPoliceRepos);
    TxtPGPmil->setText(FormatGeneral(vue.PasGrillePerso, 7));
    TxtPGPmm->setText(FormatGeneral(double(vue.PasGrillePerso) * MMParMil));
    TxtPGAmil->setText(FormatGeneral(vue.PasGrilleAff, 7));
    TxtPGAmm->setText(FormatGeneral(double(vue.PasGrilleAff) * MMParMil));
    // The opening colours are read back from the boxes, so Annuler restores exactly what they
    // first showed.
    for (int i = 0; i < NbCouleursPref; ++i)
        CouleursInitiales[size_t(i)] = ImageCouleur[size_t(i)]->Couleur();
    PasPersoInitial = vue.PasGrillePerso;
    PasAffInitial = vue.PasGrilleAff;
    ZoomInitial = Scroll_CoefZoom1->value();
    PasEnAttente_ = false;
    CoefZoomInitial_ = vue.CoefZoom1;
    // Selecting slot 0 places the frame and loads the bars without changing any colour.
    ImageCouleur_Click(0);
}

void PrefCouleurs::ImageCouleur_Click(int16_t Index)
{
    // An index outside 0 to NbCouleursPref - 1 is ignored.
    if (Index < 0 || Index >= NbCouleursPref)
        return;
    CouleurChoisie = Index;
    const QWidget* c = ImageCouleur[size_t(Index)];
    CarreSelect->move(c->x() - platform::twipsToPixelsX(60), c->y() - platform::twipsToPixelsY(60));
    // Recolouring is off while the bars are set one by one. Otherwise the box would be painted in
    // turn with the new red and the previous box's green and blue.
    MajCouleurActive = false;
    int16_t r = 0, g = 0, b = 0;
    DecomposerCouleur(ImageCouleur[size_t(Index)]->Couleur(), r, g, b);
    Scroll_R->setValue(r);
    Scroll_G->setValue(g);
    Scroll_B->setValue(b);
    // A bar that already held its value fired nothing: bring its labels up to date.
    Scroll_R_Change();
    Scroll_G_Change();
    Scroll_B_Change();
    Label_Nom->setText(NomCouleur(ImageCouleur[size_t(Index)]->Couleur()));
    MajCouleurActive = true;
}

void PrefCouleurs::SuivreBarre(QScrollBar* barre, QLabel* decimal, QLabel* hexaLabel)
{
    // The name label always follows the box, but the box takes the bars' colour only while
    // MajCouleurActive is on.
    AfficherValeurBarre(barre->value(), decimal, hexaLabel);
    CaseCouleur* c = ImageCouleur[size_t(CouleurChoisie)];
    if (MajCouleurActive)
        c->DefinirCouleur(CouleurRGB(Scroll_R->value(), Scroll_G->value(), Scroll_B->value()));
    Label_Nom->setText(NomCouleur(c->Couleur()));
}

void PrefCouleurs::Scroll_R_Change() { SuivreBarre(Scroll_R, Label_RD, Label_RH); }
void PrefCouleurs::Scroll_G_Change() { SuivreBarre(Scroll_G, Label_GD, Label_GH); }
void PrefCouleurs::Scroll_B_Change() { SuivreBarre(Scroll_B, Label_BD, Label_BH); }

void PrefCouleurs::Scroll_CoefZoom1_Change() { Lbl_CoefZoom1->setText(QString::number(Scroll_CoefZoom1->value())); }

bool PrefCouleurs::EnSaisie(const QLineEdit* boite) { return boite->property("Tag").toString() == QLatin1String("ON"); }

// Only one box of a pair is marked at a time: the one touched turns pink with Tag ON and its twin
// is cleared. ValiderPas therefore reads the last box touched, and the larger check mark shows
// that a pitch is waiting.
void PrefCouleurs::MarquerSaisie(QLineEdit* boite, QLineEdit* jumelle, QPushButton* bouton)
{
    DefinirFondBoite(boite, kFondSaisie);
    boite->setProperty("Tag", QStringLiteral("ON"));
    DefinirFondBoite(jumelle, Qt::white);
    jumelle->setProperty("Tag", QString());
    PoliceBouton(bouton, kPoliceAttente);
}

void PrefCouleurs::TxtPGAmil_Saisie() { MarquerSaisie(TxtPGAmil, TxtPGAmm, ButPGA); }
void PrefCouleurs::TxtPGAmm_Saisie() { MarquerSaisie(TxtPGAmm, TxtPGAmil, ButPGA); }
void PrefCouleurs::TxtPGPmil_Saisie() { MarquerSaisie(TxtPGPmil, TxtPGPmm, ButPGP); }
void PrefCouleurs::TxtPGPmm_Saisie() { MarquerSaisie(TxtPGPmm, TxtPGPmil, ButPGP); }

namespace {
// Tab and Shift+Tab pass through a box and a modifier alone types nothing: neither marks it.
bool ToucheDeSaisie(QEvent* e)
{
    switch (static_cast<QKeyEvent*>(e)->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false;
    default:
        return true;
    }
}
} // namespace

bool PrefCouleurs::eventFilter(QObject* o, QEvent* e)
{
    // A mouse press counts as typing, so clicking into a box makes it the source before any key is
    // pressed.
    if (e->type() == QEvent::MouseButtonPress || (e->type() == QEvent::KeyPress && ToucheDeSaisie(e))) {
        if (o == TxtPGAmil)
            TxtPGAmil_Saisie();
        else if (o == TxtPGAmm)
            TxtPGAmm_Saisie();
        else if (o == TxtPGPmil)
            TxtPGPmil_Saisie();
        else if (o == TxtPGPmm)
            TxtPGPmm_Saisie();
    }
    // Enter in a pitch box commits that pitch, as its button does; left to the dialog, it
    // would press OK and close it with the typed pitch lost.
    if (e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        // Enter is a typing key, so this same press has just marked the box, and Enter commits the
        // box it was pressed in. Returning true keeps the key from the dialog.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            if (o == TxtPGAmil || o == TxtPGAmm) {
                ButPGA_Click();
                return true;
            }
            if (o == TxtPGPmil || o == TxtPGPmm) {
                ButPGP_Click();
                return true;
            }
        }
    }
    return platform::Form::eventFilter(o, e);
}

// Example: 50 typed in the mil box sets pas, which is the view state's own pitch, to 50, sets
// PasEnAttente_ and writes 50 x MMParMil into the mm box. 5 is rejected, and pas and both box
// texts stay as they were.
void PrefCouleurs::ValiderPas(QLineEdit* mil, QLineEdit* mm, QPushButton* bouton, float& pas)
{
    const bool milSaisi = EnSaisie(mil);
    const bool mmSaisi = EnSaisie(mm);
    const float valeur = PasSaisi(mil->text(), milSaisi, mm->text(), mmSaisi);
    if (PasGrilleAccepte(valeur)) {
        pas = valeur;
        PasEnAttente_ = true;
        // The source box turns white but keeps Tag ON, so a later commit reads it again.
        if (milSaisi) {
            DefinirFondBoite(mil, Qt::white);
            mm->setText(FormatGeneral(double(valeur) * MMParMil));
        } else if (mmSaisi) {
            DefinirFondBoite(mm, Qt::white);
            mil->setText(FormatGeneral(valeur, 7));
        }
    }
    // The check mark returns to its resting size whether or not the pitch was taken.
    PoliceBouton(bouton, kPoliceRepos);
}

void PrefCouleurs::ButPGA_Click()
{
    FenetrePreferences* f = FenetrePreferencesCourante();
    // Without a preferences window the commit writes into this local, which is then dropped.
    float rebut = 0;
    ValiderPas(TxtPGAmil, TxtPGAmm, ButPGA, f ? f->VuePreferences().PasGrilleAff : rebut);
}

void PrefCouleurs::ButPGP_Click()
{
    FenetrePreferences* f = FenetrePreferencesCourante();
    float rebut = 0;
    ValiderPas(TxtPGPmil, TxtPGPmm, ButPGP, f ? f->VuePreferences().PasGrillePerso : rebut);
}

void PrefCouleurs::Appliquer(bool echelleInitiale)
{
    FenetrePreferences* f = FenetrePreferencesCourante();
    // Without a preferences window nothing is written and PasEnAttente_ keeps its value.
    if (!f)
        return;
    EtatVue& vue = f->VuePreferences();
    for (int i = 0; i < NbCouleursPref; ++i)
        vue.CouleursPref[size_t(i)] = ImageCouleur[size_t(i)]->Couleur();
    // The bar gives hundredths, so position 15 becomes 0.15.
    vue.CoefZoom1 = echelleInitiale ? CoefZoomInitial_ : float(Scroll_CoefZoom1->value() * 0.01);
    f->AppliquerPreferences();
    // A pitch committed before this call is no longer pending for Form_Unload.
    PasEnAttente_ = false;
}

void PrefCouleurs::CmdApercu_Click() { Appliquer(false); }

void PrefCouleurs::CD_OK_Click()
{
    Appliquer(false);
    // Tag OK tells the caller that OK closed the dialog; Annuler leaves Tag empty.
    Tag = QStringLiteral("OK");
    Hide();
}

void PrefCouleurs::CD_Annuler_Click()
{
    // The boxes, the scale bar and both pitches go back to their opening values before Appliquer
    // writes them, so pitches already committed are undone too.
    for (int i = 0; i < NbCouleursPref; ++i)
        ImageCouleur[size_t(i)]->DefinirCouleur(CouleursInitiales[size_t(i)]);
    Scroll_CoefZoom1->setValue(ZoomInitial);
    if (FenetrePreferences* f = FenetrePreferencesCourante()) {
        f->VuePreferences().PasGrillePerso = PasPersoInitial;
        f->VuePreferences().PasGrilleAff = PasAffInitial;
    }
    Appliquer(true);
    Tag.clear();
    Hide();
}

void PrefCouleurs::Form_Load()
{
    // Translates the controls by the form's name, then places the window.
    TraduireForme(QStringLiteral("PrefCouleurs"));
    PlacerFenetre(*this, 0, 0, 0);
}

void PrefCouleurs::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    // Cancel is not changed here. A pitch committed since the last Appliquer is applied to the
    // grid only when a preferences window exists, and the flag is cleared in every case.
    FenetrePreferences* f = FenetrePreferencesCourante();
    if (PasEnAttente_ && f)
        f->AppliquerPasGrille();
    PasEnAttente_ = false;
}
