/*
 * Builds the placement print dialog from controls placed in twips. It keeps the enabling and
 * visibility of those controls in step with the chosen style and with the SOL and TXT boxes, and
 * it redraws the paper preview whenever a choice that shows on it changes. Form_Load resets the
 * choices, then chooses the printer, and only then applies the style rules. show1 loads the dialog
 * on demand, takes the text size from the output view and draws the preview before showing. OK
 * hands the base class a callback that, for each printed face, turns the controls into renderer
 * options through OptionsFace and prints that face at the position it was placed.
 */
#include "output/imp_impr.h"

#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "model/document.h"
#include "model/etat_vue.h"
#include "output/hote_sorties.h"
#include "platform/app.h"
#include "platform/printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Designed size of the dialog and of the preview's room, in twips.
constexpr int32_t kLargeur = 11220, kHauteur = 7335;
constexpr int32_t kApercuGauche = 3960, kApercuLargeur = 7140;

// Every check box starts ticked. The default width fits a top-level layer box; the sub-options
// pass narrower widths.
QCheckBox* Case(QWidget* parent, const char* nom, const char* legende, int32_t x, int32_t y, int32_t w = 1680)
{
    auto* c = platform::AddCaptioned<QCheckBox>(parent, nom, legende, x, y, w);
    c->setChecked(true);
    return c;
}

} // namespace

// The copper boxes, the per-face solid boxes, the face-2 rotation list and its label all start
// disabled, and that list and its label start hidden. Only the style handlers change them, and
// Form_Load runs the rules of Style12 so that face 2's rotation shows on the first display.
ImpImpr::ImpImpr(HoteSorties& hote, QWidget* parent)
    : FenetreImpression(QStringLiteral("ImpImpr"), hote, kApercuGauche, 120, kApercuLargeur, parent)
{
    using platform::AddControl;
    SetCaption(QStringLiteral("Imprimer l'implantation"));

    auto* Frame1 = AddControl<QGroupBox>(this, QStringLiteral("Frame1"), 120, 120, 3720, 1500);
    Frame1->setTitle(QStringLiteral("Impression :"));
    AddControl<QLabel>(Frame1, QStringLiteral("Label1"), 120, 330, 1140, 255)->setText(QStringLiteral("Imprimante :"));
    ChoixImpr = AddControl<QComboBox>(Frame1, QStringLiteral("ChoixImpr"), 1320, 300, 2280, 315);
    ImpCoul = CreerOption(Frame1, QStringLiteral("ImpCoul"), QStringLiteral("Couleur"), 120, 720, 1500);
    ImpCoul->setChecked(true);
    ImpNB = CreerOption(Frame1, QStringLiteral("ImpNB"), QStringLiteral("Niveaux de gris"), 1680, 720, 1920);
    AddControl<QLabel>(Frame1, QStringLiteral("Label5"), 120, 1110, 1140, 255)->setText(QStringLiteral("Echelle :"));
    LdZoom = AddControl<QComboBox>(Frame1, QStringLiteral("LdZoom"), 1320, 1080, 1320, 315);

    auto* FrameStyle = AddControl<QGroupBox>(this, QStringLiteral("FrameStyle"), 120, 1740, 3720, 1380);
    FrameStyle->setTitle(QStringLiteral("Style"));
    StyleN = CreerOption(FrameStyle, QStringLiteral("StyleN"), QStringLiteral("Normal"), 120, 270, 3480);
    Style1 = CreerOption(FrameStyle, QStringLiteral("Style1"), QStringLiteral("Vue réelle Face 1"), 120, 540, 3480);
    Style2 = CreerOption(FrameStyle, QStringLiteral("Style2"), QStringLiteral("Vue réelle Face 2"), 120, 810, 3480);
    Style12 = CreerOption(FrameStyle, QStringLiteral("Style12"), QStringLiteral("Vues réelles Face 1 + 2"), 120, 1080, 3480);
    Style12->setChecked(true);
    Style1->setToolTip(QStringLiteral("L'image est agrandie / rétrécie pour qu'elle corresponde à la taille du circuit. "
                                      "Les paramètres d'affichage en cours sont utilisés."));
    const QString astuce = QStringLiteral("L'image est agrandie / rétrécie pour qu'elle corresponde à la taille du "
                                          "circuit. Vous pouvez spécifier des paramètres d'affichage différents "
                                          "ci-dessous.");
    Style2->setToolTip(astuce);
    Style12->setToolTip(astuce);

    ChkCU1 = Case(this, "ChkCU1", "Layer CU1", 120, 3240);
    ChkCU2 = Case(this, "ChkCU2", "Layer CU2", 1920, 3240);
    ChkSOL = Case(this, "ChkSOL", "Layer SOL", 120, 3540);
    ChkSol1 = Case(this, "ChkSol1", "Face 1", 360, 3840, 1440);
    ChkSol2 = Case(this, "ChkSol2", "Face 2", 1920, 3840, 1440);
    ChkTXT = Case(this, "ChkTXT", "Layer TXT", 120, 4140);
    ChkTxtRef = Case(this, "ChkTxtRef", "Références", 360, 4440, 1440);
    ChkTxtValeur = Case(this, "ChkTxtValeur", "Valeurs", 1920, 4440, 1440);
    Label3 = AddControl<QLabel>(this, QStringLiteral("Label3"), 360, 4770, 900, 255);
    Label3->setText(QStringLiteral("Taille :"));
    LdTxt = AddControl<QComboBox>(this, QStringLiteral("LdTxt"), 1320, 4740, 840, 315);
    for (int i = 4; i <= 12; ++i)
        LdTxt->addItem(QString::number(i));
    // No size is ticked until show1 picks one from the view. Left at -1, the list makes
    // OptionsFace pass a text size of 0.
    LdTxt->setCurrentIndex(-1);
    ChkTxtF = Case(this, "ChkTxtF", "Texte sur fond blanc", 360, 5160, 3480);
    ChkGrille = Case(this, "ChkGrille", "Affichage de la grille", 120, 5520, 3720);
    Label2 = AddControl<QLabel>(this, QStringLiteral("Label2"), 120, 5940, 1500, 255);
    Label2->setText(QStringLiteral("Rotation :"));
    LdAngle = CreerListeAngles(this, QStringLiteral("LdAngle"), 1680, 5910);
    Label4 = AddControl<QLabel>(this, QStringLiteral("Label4"), 120, 6330, 1500, 255);
    Label4->setText(QStringLiteral("Rotation F2 :"));
    LdAngle2 = CreerListeAngles(this, QStringLiteral("LdAngle2"), 1680, 6300);
    for (QWidget* w : std::initializer_list<QWidget*> {ChkCU1, ChkCU2, ChkSol1, ChkSol2, Label4, LdAngle2})
        w->setEnabled(false);
    Label4->setVisible(false);
    LdAngle2->setVisible(false);

    ImagePapier = new platform::PictureBox(QStringLiteral("ImagePapier"), this);
    platform::PlaceControl(ImagePapier, kApercuGauche, 120, kApercuLargeur, 6585);
    ImagePapier->setToolTip(QStringLiteral("Bouton gauche pour déplacer Face 1, bouton droit pour face 2"));

    ButAnnuler = AddControl<QPushButton>(this, QStringLiteral("ButAnnuler"), 8520, 6840, 1200, 375);
    ButAnnuler->setText(QStringLiteral("Annuler"));
    ButOK = AddControl<QPushButton>(this, QStringLiteral("ButOK"), 9840, 6840, 1200, 375);
    ButOK->setText(QStringLiteral("OK"));
    SetDefaultButton(ButOK);
    SetCancelButton(ButAnnuler);

    ConnecterCommandes();
    connect(LdZoom, &QComboBox::currentIndexChanged, this, [this] { LdZoom_Change(); });
    SurChoix(StyleN, [this] { StyleN_Click(); });
    SurChoix(Style1, [this] { Style1_Click(); });
    SurChoix(Style2, [this] { Style2_Click(); });
    SurChoix(Style12, [this] { Style12_Click(); });
    connect(ChkSOL, &QCheckBox::toggled, this, [this] { ChkSOL_Click(); });
    connect(ChkTXT, &QCheckBox::toggled, this, [this] { ChkTXT_Click(); });

    FixerTaille(*this, kLargeur, kHauteur);
}

void ImpImpr::show1()
{
    if (!IsLoaded())
        Load();
    // The size is halved, matching the doubling of TailleTexte in ImprimerImplantation: 16 (or 17,
    // by integer division) gives 8, which is index 4. A result outside 4 to 12 leaves the list as
    // it was.
    const int n = hote_.VueSorties().TailleTexteCompo / 2;
    if (n >= 4 && n <= 12)
        LdTxt->setCurrentIndex(n - 4);
    DessinerApercu();
    Show(true);
}

void ImpImpr::Form_Load()
{
    TraduireForme(QStringLiteral("ImpImpr"));
    // Closed by its box, the dialog was unloaded: it loads again with the choices of its
    // design, as the other print dialogs do (hidden, it keeps them).
    ImpCoul->setChecked(true);
    {
        // Its rules run below, once the printer is chosen.
        const QSignalBlocker b(Style12);
        Style12->setChecked(true);
    }
    for (QCheckBox* c : { ChkCU1, ChkCU2, ChkSOL, ChkSol1, ChkSol2, ChkTXT, ChkTxtRef, ChkTxtValeur, ChkTxtF, ChkGrille })
        c->setChecked(true);
    RemplirListesImpression(LdZoom, ChoixImpr, LdAngle, LdAngle2);
    ChoisirImprimante();
    PositionsParDefaut();
    // The first showing follows the rules of the chosen style, so face 2's rotation shows.
    if (Style12->isChecked())
        Style12_Click();
    PlacerFenetre(*this, 0, 0, 0);
}

// The preview is redrawn after ChoisirImprimante, so that it uses the state that call leaves.
void ImpImpr::ChoixImpr_Change()
{
    ChoisirImprimante();
    DessinerApercu();
}

// Normal style prints face 1 alone, Style2 prints face 2 alone, and Style12 prints both faces on
// the page.
bool ImpImpr::Face1Imprimee() const { return StyleN->isChecked() || Style1->isChecked() || Style12->isChecked(); }
bool ImpImpr::Face2Imprimee() const { return Style2->isChecked() || Style12->isChecked(); }

void ImpImpr::DessinerApercu()
{
    // Each face takes its preview colours from the base class, its placed position and the index
    // of its own rotation list. Face 2 is drawn mirrored, as OptionsFace prints it with Inverse
    // set.
    FaceApercu f1 = CouleursFace1(), f2 = CouleursFace2();
    f1.Visible = Face1Imprimee();
    f1.X = Face1X;
    f1.Y = Face1Y;
    f1.rotation = LdAngle->currentIndex();
    f2.Visible = Face2Imprimee();
    f2.X = Face2X;
    f2.Y = Face2Y;
    f2.rotation = LdAngle2->currentIndex();
    f2.miroir = true;
    DessinerPapier(ImagePapier->surface(), Papier, EchelleApercu, float(FacteurEchelle(LdZoom->currentIndex())),
                   hote_.DocumentSorties(), f1, f2);
    ImagePapier->Refresh();
}

// The factor is rounded through float, as in DessinerApercu, so the preview and the print use the
// same value.
double ImpImpr::FacteurApercu() const { return float(FacteurEchelle(LdZoom->currentIndex())); }

// Only a face that the current style prints can be moved on the preview.
bool ImpImpr::FacePlacable(int Face) const { return Face == 1 ? Face1Imprimee() : Face2Imprimee(); }

void ImpImpr::ChkSOL_Click()
{
    // The per-face solid boxes are enabled only in normal style with SOL ticked. Every other case
    // disables the copper-layer boxes instead, which AppliquerStyle enables again right after for
    // the normal style.
    if (ChkSOL->isChecked() && StyleN->isChecked()) {
        ChkSol1->setEnabled(true);
        ChkSol2->setEnabled(true);
    } else {
        ChkCU1->setEnabled(false);
        ChkCU2->setEnabled(false);
    }
}

void ImpImpr::ChkTXT_Click()
{
    const bool on = ChkTXT->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> {ChkTxtRef, ChkTxtValeur, Label3, LdTxt, ChkTxtF})
        w->setEnabled(on);
}

void ImpImpr::AppliquerStyle(bool cu, bool sol, bool angle1, bool angle2)
{
    // ChkSOL_Click runs first because it may disable the copper boxes. cu then enables them again
    // and !sol disables the solid boxes. As a result the three real-view styles end with all four
    // boxes disabled, and the normal style ends with the copper boxes on.
    ChkSOL_Click();
    if (cu) {
        ChkCU1->setEnabled(true);
        ChkCU2->setEnabled(true);
    }
    if (!sol) {
        ChkSol1->setEnabled(false);
        ChkSol2->setEnabled(false);
    }
    LdAngle->setEnabled(angle1);
    Label2->setEnabled(angle1);
    LdAngle2->setEnabled(angle2);
    Label4->setEnabled(angle2);
    // A rotation list and its label show only while enabled: Style2 shows only face 2's list,
    // Style12 shows both, and the other styles show only face 1's.
    for (QWidget* w : std::initializer_list<QWidget*> {LdAngle, Label2, LdAngle2, Label4})
        w->setVisible(w->isEnabled());
    DessinerApercu();
}

void ImpImpr::StyleN_Click() { AppliquerStyle(true, true, true, false); }
void ImpImpr::Style1_Click() { AppliquerStyle(false, false, true, false); }
void ImpImpr::Style2_Click() { AppliquerStyle(false, false, false, true); }
void ImpImpr::Style12_Click() { AppliquerStyle(false, false, true, true); }

void ImpImpr::ButAnnuler_Click() { Hide(); }

ParametresImplantation ImpImpr::OptionsFace(int Face) const
{
    ParametresImplantation o;
    o.TexteTransparent = !ChkTxtF->isChecked();
    // An unticked size list gives 0; otherwise the item's text, 4 to 12, is the size.
    o.TailleTexte = LdTxt->currentIndex() >= 0 ? LdTxt->currentText().toFloat() : 0.0f;
    o.TxtRef = ChkTxtRef->isChecked();
    o.TxtValeur = ChkTxtValeur->isChecked();
    o.LayerSOL = ChkSOL->isChecked();
    o.LayerTXT = ChkTXT->isChecked();
    o.Grille = ChkGrille->isChecked();
    // Palette 1 is the colour print and 2 the black and white print; the screen palette 0 is not
    // used here.
    o.Palette = ImpCoul->isChecked() ? 1 : 2;
    if (Face == 1) {
        if (StyleN->isChecked()) {
            o.LayerCU1 = ChkCU1->isChecked();
            o.LayerCU2 = ChkCU2->isChecked();
            o.SolFace1 = ChkSol1->isChecked();
            o.SolFace2 = ChkSol2->isChecked();
            o.FaceCuivreOmise = 0;
        } else {
            // The real views of face 1 show face 2's copper layer and face 1's solids, and they
            // leave out the face-1 copy of texts that are on both faces.
            o.LayerCU1 = false;
            o.LayerCU2 = true;
            o.SolFace1 = true;
            o.SolFace2 = false;
            o.FaceCuivreOmise = 1;
        }
        // Face 1 takes the first rotation list and is unmirrored in every style.
        o.Rotation = DegresRotation(LdAngle->currentIndex());
        o.Inverse = false;
    } else {
        // Face 2 shows copper layer 1 and its own solids, is mirrored, and leaves out the face-2
        // copy of texts on both faces.
        o.LayerCU1 = true;
        o.LayerCU2 = false;
        o.SolFace1 = false;
        o.SolFace2 = true;
        o.Rotation = DegresRotation(LdAngle2->currentIndex());
        o.Inverse = true;
        o.FaceCuivreOmise = 2;
    }
    return o;
}

void ImpImpr::ButOK_Click()
{
    // Each face reads the controls and its place just before it prints.
    const bool imprime = Imprimer(Face1Imprimee(), Face2Imprimee(), FacteurApercu(),
                                  [this](int16_t Face, const EchelleImpression& e, DestinationBandes& page) {
        // The options carry no scale of their own. The print scale comes from e, and the face's
        // preview position becomes a page position through e's PageX and PageY.
        ParametresImplantation o = OptionsFace(Face);
        o.EchelleImpl = float(e.EchelleImpr);
        ImprimerImplantation(e.PageX(Face == 1 ? Face1X : Face2X), e.PageY(Face == 1 ? Face1Y : Face2Y), travail_, o,
                             hote_.DocumentSorties(), hote_.VueSorties(), page);
    });
    // The dialog stays open when Imprimer reports that nothing was printed.
    if (imprime)
        Hide();
}
