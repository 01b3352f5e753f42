/*
 * Builds the image export window on top of ExportImage and turns its controls into a
 * ParametresImplantation. Three radio buttons choose the picture: a screen copy and the whole
 * board at the display's zoom keep every option disabled, while the third enables them, with the
 * face checks following ChkSOL and the text controls following ChkTXT. SFichier loads the window,
 * proposes a name, matches the text size to the display and shows the window. OK_Click then either
 * copies the canvas or draws the board at the chosen scale into a new surface, and hands the
 * picture to Ecrire as GIF or BMP.
 */
#include "output/sauver_gif.h"

#include "language/lng_module.h"
#include "language/simple.h"
#include "language/zone_travail.h"
#include "model/document.h"
#include "output/hote_sorties.h"
#include "platform/app.h"
#include "platform/surface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

Sauver_Gif::Sauver_Gif(HoteSorties& hote) : ExportImage(QStringLiteral("Sauver_Gif"), hote)
{
    using platform::AddControl;
    SetCaption(QStringLiteral("Sauver l'image au format GIF ou BMP"));
    Frame2 = AddControl<QGroupBox>(this, QStringLiteral("Frame2"), 120, 120, 4500, 5700);
    Frame2->setTitle(QStringLiteral("Image à enregistrer :"));
    auto option = [](QWidget* parent, const char* nom, const char* texte, int32_t t, int32_t w) {
        return platform::AddCaptioned<QRadioButton>(parent, nom, texte, 120, t, w);
    };
    auto caseACocher = [](auto... a) { return platform::AddCaptioned<QCheckBox>(a...); };
    ImageEcran = option(Frame2, "ImageEcran", "Copie d'écran", 300, 4200);
    ImageCircuit = option(Frame2, "ImageCircuit", "Circuit entier", 600, 4200);
    ImageCircuitParams = option(Frame2, "ImageCircuitParams", "Circuit entier avec :", 900, 4200);
    ChkCU1 = caseACocher(Frame2, "ChkCU1", "Layer CU1", 480, 1230, 1800);
    ChkCU2 = caseACocher(Frame2, "ChkCU2", "Layer CU2", 2400, 1230, 1800);
    ChkSOL = caseACocher(Frame2, "ChkSOL", "Layer SOL", 480, 1530, 1800);
    ChkSol1 = caseACocher(Frame2, "ChkSol1", "Face 1", 840, 1830, 1500);
    ChkSol2 = caseACocher(Frame2, "ChkSol2", "Face 2", 2400, 1830, 1500);
    ChkTXT = caseACocher(Frame2, "ChkTXT", "Layer TXT", 480, 2160, 1800);
    ChkTxtRef = caseACocher(Frame2, "ChkTxtRef", "Références", 840, 2460, 1500);
    ChkTxtValeur = caseACocher(Frame2, "ChkTxtValeur", "Valeurs", 2400, 2460, 1800);
    ChkTxtF = caseACocher(Frame2, "ChkTxtF", "Texte sur fond blanc", 840, 2760, 3540);
    Label1 = AddControl<QLabel>(Frame2, QStringLiteral("Label1"), 840, 3090, 900, 255);
    Label1->setText(QStringLiteral("Taille :"));
    LdTxt = AddControl<QComboBox>(Frame2, QStringLiteral("LdTxt"), 1800, 3030, 900, 315);
    // The sizes run from 4 to 12, so a size's index is the size minus 4, which SFichier relies on.
    for (int t = 4; t <= 12; ++t)
        LdTxt->addItem(QString::number(t));
    ChkGrille = caseACocher(Frame2, "ChkGrille", "Affichage de la grille", 480, 3420, 3900);
    ChkZoom = AddControl<QComboBox>(Frame2, QStringLiteral("ChkZoom"), 480, 3780, 1800, 315);
    ChkZoom->addItems(ItemsZoom());
    Label2 = AddControl<QLabel>(Frame2, QStringLiteral("Label2"), 2400, 3840, 900, 255);
    Label2->setText(QStringLiteral("Rotation :"));
    ChkAngle = AddControl<QComboBox>(Frame2, QStringLiteral("ChkAngle"), 3300, 3780, 1080, 315);
    ChkAngle->addItems(ItemsAngle());
    FrameStyle = AddControl<QGroupBox>(Frame2, QStringLiteral("FrameStyle"), 480, 4200, 3900, 1380);
    FrameStyle->setTitle(QStringLiteral("Style :"));
    StyleN = option(FrameStyle, "StyleN", "Normal", 300, 3660);
    Style1 = option(FrameStyle, "Style1", "Vue réelle Face 1", 630, 3660);
    Style2 = option(FrameStyle, "Style2", "Vue réelle Face 2", 960, 3660);

    CreerPanneauFichier(4800, 120);
    CreerBasDeFenetre(6000, Largeur);
    FixerTaille(*this, Largeur, Hauteur);

    // toggled fires for the button turned off as well as the one turned on; the handler runs only
    // for the latter, so each choice calls exactly one handler.
    auto surChoix = [this](QRadioButton* o, void (Sauver_Gif::*h)()) {
        connect(o, &QRadioButton::toggled, this, [this, h](bool on) {
            if (on)
                (this->*h)();
        });
    };
    surChoix(ImageEcran, &Sauver_Gif::ImageEcran_Click);
    surChoix(ImageCircuit, &Sauver_Gif::ImageCircuit_Click);
    surChoix(ImageCircuitParams, &Sauver_Gif::ImageCircuitParams_Click);
    surChoix(StyleN, &Sauver_Gif::StyleN_Click);
    surChoix(Style1, &Sauver_Gif::Style1_Click);
    surChoix(Style2, &Sauver_Gif::Style2_Click);
    connect(ChkSOL, &QCheckBox::toggled, this, &Sauver_Gif::ChkSOL_Click);
    connect(ChkTXT, &QCheckBox::toggled, this, &Sauver_Gif::ChkTXT_Click);
}

void Sauver_Gif::Form_Load()
{
    TraduireForme(Name());
    // The designed states, also when the window is loaded again after being closed.
    for (QCheckBox* c : { ChkCU1, ChkCU2, ChkSOL, ChkSol1, ChkSol2, ChkTXT, ChkTxtRef, ChkTxtValeur, ChkTxtF, ChkGrille })
        c->setChecked(true);
    StyleN->setChecked(true);
    ImageCircuit->setChecked(true);
    // This is called directly because setChecked emits nothing when ImageCircuit was already
    // chosen, and its handler would then not disable the options.
    ActiverOptions(false);
    ChkZoom->setCurrentIndex(3);
    ChkAngle->setCurrentIndex(0);
    ExportImage::Form_Load();
    Occuper(false);
    PlacerFenetre(*this, 0, 0, 0);
}

void Sauver_Gif::SFichier()
{
    Load();
    ProposerNom();
    const int16_t taille = Hote.VueAffichee().TexteT;
    // A display text size outside 4..12 leaves the previous choice; size 8, for example, selects
    // index 4.
    if (taille >= 4 && taille <= 12)
        LdTxt->setCurrentIndex(taille - 4);
    Show(true);
}

void Sauver_Gif::ActiverOptions(bool oui)
{
    for (QWidget* w : std::initializer_list<QWidget*> { ChkCU1, ChkCU2, ChkSOL, ChkTXT, ChkGrille, ChkZoom, ChkTxtRef,
                                                        ChkTxtValeur, ChkTxtF, Label1, LdTxt, FrameStyle, StyleN,
                                                        Style1, Style2, ChkSol1, ChkSol2, ChkAngle, Label2 })
        w->setEnabled(oui);
}

void Sauver_Gif::ImageEcran_Click() { ActiverOptions(false); }

void Sauver_Gif::ImageCircuit_Click() { ActiverOptions(false); }

void Sauver_Gif::ImageCircuitParams_Click()
{
    // This enables everything except the SOL face checks and the text controls, which the two
    // calls below enable or not according to ChkSOL and ChkTXT.
    for (QWidget* w : std::initializer_list<QWidget*> { ChkAngle, Label2, ChkCU1, ChkCU2, ChkSOL, ChkTXT, ChkGrille,
                                                        ChkZoom, FrameStyle, StyleN, Style1, Style2 })
        w->setEnabled(true);
    ChkSOL_Click();
    ChkTXT_Click();
}

void Sauver_Gif::ChkSOL_Click()
{
    // Only while the window's own settings are chosen: the rule must not enable controls
    // that the other two kinds of picture keep disabled.
    const bool oui = ChkSOL->isChecked() && ImageCircuitParams->isChecked();
    ChkSol1->setEnabled(oui);
    ChkSol2->setEnabled(oui);
}

void Sauver_Gif::ChkTXT_Click()
{
    // Same rule as ChkSOL_Click, applied to the five text controls.
    const bool oui = ChkTXT->isChecked() && ImageCircuitParams->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> { ChkTxtRef, ChkTxtValeur, ChkTxtF, Label1, LdTxt })
        w->setEnabled(oui);
}

void Sauver_Gif::Style1_Click()
{
    // Style 1 keeps CU2 and the SOL layer of face 1 only; Style2_Click is the same choice for face
    // 2.
    ChkCU1->setChecked(false);
    ChkCU2->setChecked(true);
    ChkSOL->setChecked(true);
    ChkSol1->setChecked(true);
    ChkSol2->setChecked(false);
    // setChecked on ChkSOL emits nothing when it was already checked, so ChkSOL_Click is called
    // directly to bring Sol1 and Sol2 in line.
    ChkSOL_Click();
}

void Sauver_Gif::Style2_Click()
{
    ChkCU1->setChecked(true);
    ChkCU2->setChecked(false);
    ChkSOL->setChecked(true);
    ChkSol1->setChecked(false);
    ChkSol2->setChecked(true);
    ChkSOL_Click();
}

ParametresImplantation Sauver_Gif::Parametres()
{
    ParametresImplantation p;
    const EtatVue& vue = Hote.VueSorties();
    // Only ImageCircuit follows the display; the screen copy never reaches Parametres, because
    // OK_Click returns before calling it.
    p.SuivreVue = ImageCircuit->isChecked();
    p.TexteTransparent = !ChkTxtF->isChecked();
    p.TailleTexte = LdTxt->currentText().toFloat();
    p.TxtRef = ChkTxtRef->isChecked();
    p.TxtValeur = ChkTxtValeur->isChecked();
    p.LayerCU1 = ChkCU1->isChecked();
    p.LayerCU2 = ChkCU2->isChecked();
    p.LayerSOL = ChkSOL->isChecked();
    p.LayerTXT = ChkTXT->isChecked();
    p.Grille = ChkGrille->isChecked();
    // The whole board uses the display's current zoom; otherwise the view's base zoom CoefZoom1 is
    // multiplied by the chosen factor and narrowed to float.
    p.EchelleImpl = ImageCircuit->isChecked() ? vue.CoefZoom : float(vue.CoefZoom1 * FacteurZoom(ChkZoom->currentIndex()));
    p.SolFace1 = ChkSol1->isChecked();
    p.SolFace2 = ChkSol2->isChecked();
    // currentIndex is -1 when nothing is selected; max then keeps the rotation at 0, and index 2
    // gives 180.
    p.Rotation = int16_t(90 * std::max(0, ChkAngle->currentIndex()));
    p.Inverse = Style2->isChecked();
    p.Palette = 0;
    p.FaceCuivreOmise = StyleN->isChecked() ? 0 : Style1->isChecked() ? 1 : 2;
    return p;
}

void Sauver_Gif::OK_Click()
{
    QString chemin;
    bool gif = false;
    // PreparerChemin gives the path and whether it is a GIF; when it returns false, nothing is
    // written and the window is left as it is.
    if (!PreparerChemin(chemin, gif))
        return;
    Occuper(true);

    if (ImageEcran->isChecked()) {
        // copy() takes the pixels now, before doEvents lets the canvas be repainted.
        const QImage ecran = Hote.Canevas().image().copy();
        platform::doEvents();
        Ecrire(ecran, chemin, gif);
        Hote.Dess();
        if (gif)
            platform::doEvents();
        return;
    }

    ParametresImplantation p = Parametres();
    const Document& doc = Hote.DocumentSorties();
    platform::Surface image;
    // The board's size times the single scale, a single as the picture drawn into it.
    if (!PreparerImage(image, ProduitSimple(doc.TailleX, p.EchelleImpl), ProduitSimple(doc.TailleY, p.EchelleImpl)))
        return;
    // A local copy of the displayed view is passed by address, so ImageImplantation works on this
    // copy and not on the host's view.
    const VuePrincipale vue = Hote.VueAffichee();
    ImageImplantation(&vue, image, p, doc, Hote.VueSorties());
    platform::doEvents();
    Ecrire(image.image(), chemin, gif);
    platform::doEvents();
}
