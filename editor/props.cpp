/*
 * A single dialog, reused for editing either a track (width and face) or a component (reference,
 * value, face and pad-size coefficient with a preview). Piste and Composant call Preparer to show
 * the controls of one kind, save the object's current values and show the dialog; once Show(true)
 * returns, the saved values are put back unless BoutonOK set Tag to "OK". While the dialog is
 * open, each handler changes the edited object at once: it draws the object in inverse mode,
 * changes it, then draws it again. Actif is false until the fields are filled, so filling them
 * draws nothing.
 */
#include "editor/props.h"

#include "editor/canevas_logique.h"
#include "editor/tavrin.h"
#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "model/composant.h"
#include "model/piste.h"
#include "platform/surface.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

namespace {

// Designed places, in twips. The fields stand in a column on the left, the two buttons
// under them, so that the narrow track form keeps them; the coefficient block fills the
// frame to their right.
constexpr int32_t kChampG = 120, kChampL = 1900, kChampH = 315, kLabelH = 255;
constexpr int32_t kLigne1 = 120, kLigne2 = 840, kLigne3 = 1560;
constexpr int32_t kBoutonsH = 2340, kBoutonL = 900, kBoutonHauteur = 375;
// The track form's width equals kCadreG, so the coefficient frame begins exactly at the narrow
// form's right edge; the Annuler button ends at 120 + 900 + 100 + 900 = 2020, inside the 2160
// kept.
constexpr int32_t kLargeurComposant = 5700, kLargeurPiste = 2160, kHauteur = 2880;
constexpr int32_t kCadreG = 2160, kCadreH = 60, kCadreL = 3420, kCadreHauteur = 2700;
// Inside the frame: the rows of the four columns (steps 1000, 100, 10, 1) under the
// value, the preview on their right.
constexpr int32_t kValeurH = 270, kPlusH = 780, kMoletteH = 1170, kMoinsH = 2250;
// The preview ends at 2520 + 780 = 3300, inside the frame's 3420 width.
constexpr int32_t kExempleG = 2520, kExempleL = 780;

// Sets a text box's text without running its handler when the text is the same (a change
// of text runs it, as typing would).
void Remplir(QLineEdit* champ, const QString& texte)
{
    if (champ->text() != texte)
        champ->setText(texte);
}

} // namespace

Props::Props() : platform::Form(QStringLiteral("Props"))
{
    using platform::AddControl;
    setWindowFlag(Qt::Dialog);
    SetCaption(QStringLiteral("Caractéristiques du composant/de la piste :"));

    Label1 = AddControl<QLabel>(this, QStringLiteral("Label1"), kChampG, kLigne1, kChampL, kLabelH);
    Label1->setText(QStringLiteral("Réference (nom) :"));
    Ref = AddControl<QLineEdit>(this, QStringLiteral("Ref"), kChampG, kLigne1 + kLabelH, kChampL, kChampH);
    Ref->setText(QStringLiteral("Référence"));
    // Label4 and Largeur take the same place as Label1 and Ref; Preparer shows only one of the two
    // pairs.
    Label4 = AddControl<QLabel>(this, QStringLiteral("Label4"), kChampG, kLigne1, kChampL, kLabelH);
    Label4->setText(QStringLiteral("Largeur :"));
    Largeur = AddControl<QLineEdit>(this, QStringLiteral("Largeur"), kChampG, kLigne1 + kLabelH, kChampL, kChampH);
    Largeur->setText(QStringLiteral("50"));
    Label2 = AddControl<QLabel>(this, QStringLiteral("Label2"), kChampG, kLigne2, kChampL, kLabelH);
    Label2->setText(QStringLiteral("Valeur :"));
    TxtValeur = AddControl<QLineEdit>(this, QStringLiteral("TxtValeur"), kChampG, kLigne2 + kLabelH, kChampL, kChampH);
    TxtValeur->setText(QStringLiteral("Valeur"));
    Label3 = AddControl<QLabel>(this, QStringLiteral("Label3"), kChampG, kLigne3, kChampL, kLabelH);
    Label3->setText(QStringLiteral("Face :"));
    Face = AddControl<QComboBox>(this, QStringLiteral("Face"), kChampG, kLigne3 + kLabelH, kChampL, kChampH);
    connect(Ref, &QLineEdit::textChanged, this, &Props::Ref_Change);
    connect(TxtValeur, &QLineEdit::textChanged, this, &Props::TxtValeur_Change);
    connect(Largeur, &QLineEdit::textChanged, this, &Props::Largeur_Change);
    // This signal also fires when Preparer clears and refills the list; Face_Click ignores it then
    // because Actif is false.
    connect(Face, &QComboBox::currentIndexChanged, this, &Props::Face_Click);

    CoefPast = AddControl<QGroupBox>(this, QStringLiteral("CoefPast"), kCadreG, kCadreH, kCadreL, kCadreHauteur);
    CoefPast->setTitle(QStringLiteral("Taille des pastilles "));
    // The three callbacks route a double-click on the value, the step buttons and the wheel or
    // drag on the dials to Valeur_DblClick, AjouterCoef and Img_MouseMove.
    CreerControlesCoef(
        CoefPast, this, { kValeurH, kPlusH, kMoletteH, kMoinsH }, { Valeur, ButP, Img, ButM },
        [this] { Valeur_DblClick(); }, [this](int32_t Pas) { AjouterCoef(Pas); },
        [this](int Roue, int16_t Button, int16_t Shift, float X, float Y) { Img_MouseMove(Roue, Button, Shift, X, Y); });
    // The preview spans from the value row down to the bottom of the minus buttons.
    Exemple = AddControl<platform::PictureBox>(CoefPast, QStringLiteral("Exemple"), kExempleG, kValeurH, kExempleL,
                                               kMoinsH + HauteurBoutonPasCoef - kValeurH);
    Exemple->setToolTip(QStringLiteral("Aperçu"));

    BoutonOK = AddControl<QPushButton>(this, QStringLiteral("BoutonOK"), kChampG, kBoutonsH, kBoutonL, kBoutonHauteur);
    BoutonOK->setText(QStringLiteral("OK"));
    BoutonAnnuler = AddControl<QPushButton>(this, QStringLiteral("BoutonAnnuler"), kChampG + kBoutonL + 100, kBoutonsH,
                                            kBoutonL, kBoutonHauteur);
    BoutonAnnuler->setText(QStringLiteral("Annuler"));
    SetDefaultButton(BoutonOK);
    SetCancelButton(BoutonAnnuler);
    connect(BoutonOK, &QPushButton::clicked, this, &Props::BoutonOK_Click);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &Props::BoutonAnnuler_Click);

    FixerTaille(*this, kLargeurComposant, kHauteur);
}

Props& Props::Instance()
{
    // Lives as long as the program once created.
    static QPointer<Props> instance;
    // The QPointer becomes null if the dialog is destroyed, and a new one is then created on the
    // next call.
    if (!instance)
        instance = new Props();
    return *instance;
}

void Props::Preparer(bool FormeComposant)
{
    Load();
    // Actif stays false while the fields are filled, so the drawing helpers do nothing and
    // Face_Click returns early.
    Actif = false;
    PisteEditee = nullptr;
    CompoEdite = nullptr;
    // The word is read again on each opening, so the items below follow the current language.
    MotFace = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("Face"));
    if (FormeComposant)
        SetCaption(LNG_GetMsg(QStringLiteral("Props"), QStringLiteral("ComposantCaption")));
    else
        SetCaption(LNG_GetMsg(QStringLiteral("Props"), QStringLiteral("PisteCaption")));
    // The track form is the narrow left part: the coefficient frame falls outside it.
    FixerTaille(*this, FormeComposant ? kLargeurComposant : kLargeurPiste, kHauteur);
    CoefPast->setVisible(FormeComposant);
    Valeur->setEnabled(FormeComposant);
    // The coefficient controls are disabled as well as hidden on the track form, so no click or
    // key can reach them.
    for (size_t i = 0; i < 4; ++i) {
        ButP[i]->setEnabled(FormeComposant);
        ButM[i]->setEnabled(FormeComposant);
        Img[i]->setEnabled(FormeComposant);
    }
    for (QWidget* w : { static_cast<QWidget*>(Label1), static_cast<QWidget*>(Ref), static_cast<QWidget*>(Label2),
                        static_cast<QWidget*>(TxtValeur) })
        w->setVisible(FormeComposant);
    Ref->setEnabled(FormeComposant);
    TxtValeur->setEnabled(FormeComposant);
    Label4->setVisible(!FormeComposant);
    Largeur->setVisible(!FormeComposant);
    Largeur->setEnabled(!FormeComposant);

    Face->clear();
    const Tavrin* t = Tavrin::Instance();
    if (FormeComposant) {
        const QString cms = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("MotCMS"));
        Face->addItems({ MotFace + QStringLiteral(" 1 (CU1 & CU2)"), MotFace + QStringLiteral(" 2 (CU1 & CU2)"),
                         MotFace + QStringLiteral(" 1 ") + cms + QStringLiteral(" (CU2)"),
                         MotFace + QStringLiteral(" 2 ") + cms + QStringLiteral(" (CU1)") });
        if (t) {
            Face->setToolTip(t->MC_Face->toolTip());
            Ref->setToolTip(t->MC_Ref->toolTip());
        }
    } else {
        Face->addItems({ QStringLiteral("CU1"), QStringLiteral("CU2") });
        if (t) {
            Face->setToolTip(t->MP_Face->toolTip());
            Largeur->setToolTip(t->MP_Largeur->toolTip());
        }
    }
}

void Props::Placer(float& WindowsCX, float& WindowsCY)
{
    WindowsCX = std::max(WindowsCX, 0.0f);
    WindowsCY = std::max(WindowsCY, 0.0f);
    // Negative positions are clamped to 0 and written back through the caller's variables.
    Move(ArrondiI32(WindowsCX), ArrondiI32(WindowsCY));
}

void Props::Piste(::Piste& PisteCourante, float& WindowsCX, float& WindowsCY)
{
    Preparer(false);
    PisteEditee = &PisteCourante;
    SauveLargeur = PisteCourante.Largeur;
    SauveFace = PisteCourante.Face;
    // Track faces 1 and 2 map to list indexes 0 and 1.
    Face->setCurrentIndex(PisteCourante.Face - 1);
    // A stored width outside 9..1000 is normalised here when the field's text changes.
    Remplir(Largeur, QString::number(PisteCourante.Largeur));
    Placer(WindowsCX, WindowsCY);
    Actif = true;
    // Anything but OK (Escape, the close box) counts as a cancel.
    Tag.clear();
    Show(true);
    // A width or face tried while the dialog was open is undone here.
    if (Tag != QLatin1String("OK")) {
        PisteCourante.Largeur = SauveLargeur;
        PisteCourante.Face = SauveFace;
    }
    // The dialog keeps no hold on an object it no longer edits.
    PisteEditee = nullptr;
}

void Props::Composant(::Composant& CompoCourant, float& WindowsCX, float& WindowsCY)
{
    Preparer(true);
    CompoEdite = &CompoCourant;
    SauveCoef = CompoCourant.CoefPast;
    SauveFace = CompoCourant.Face;
    SauveRef = CompoCourant.Ref;
    SauveValeur = CompoCourant.Valeur;
    SauvePlanMasseCU1 = CompoCourant.ListeNumPastEstPlanMasseCU1;
    SauvePlanMasseCU2 = CompoCourant.ListeNumPastEstPlanMasseCU2;
    // PisteEditee is null at this point, but CompoEdite is set, so Ref_Change and TxtValeur_Change
    // write the same text back; nothing is drawn yet, because Actif is false.
    Remplir(Ref, CompoCourant.Ref);
    Remplir(TxtValeur, CompoCourant.Valeur);
    // This happens before Actif is set, so SetFace_CoherencePM is not called merely for opening
    // the dialog.
    Face->setCurrentIndex(CompoCourant.Face - 1);
    AfficherCoef();
    DessinerExemple();
    Placer(WindowsCX, WindowsCY);
    Actif = true;
    Tag.clear();
    Show(true);
    if (Tag != QLatin1String("OK")) {
        CompoCourant.CoefPast = SauveCoef;
        // The component as it was, ground-plane pads included: a face tried in the dialog
        // may have emptied them.
        CompoCourant.Face = SauveFace;
        CompoCourant.ListeNumPastEstPlanMasseCU1 = SauvePlanMasseCU1;
        CompoCourant.ListeNumPastEstPlanMasseCU2 = SauvePlanMasseCU2;
        CompoCourant.Ref = SauveRef;
        CompoCourant.Valeur = SauveValeur;
    }
    CompoEdite = nullptr;
}

void Props::DessinerComposant()
{
    Tavrin* t = Tavrin::Instance();
    // The inverse-mode draw before a change and the one after it take off the old image and put on
    // the new one; both are skipped until the dialog is active.
    if (Actif && CompoEdite && t)
        t->DessCompo(ModeInverse, *CompoEdite);
}

void Props::DessinerPiste()
{
    Tavrin* t = Tavrin::Instance();
    if (Actif && PisteEditee && t)
        t->DessPiste(ModeInverse, *PisteEditee);
}

void Props::Ref_Change()
{
    if (!CompoEdite)
        return;
    DessinerComposant();
    CompoEdite->Ref = Ref->text();
    DessinerComposant();
}

void Props::TxtValeur_Change()
{
    if (!CompoEdite)
        return;
    DessinerComposant();
    CompoEdite->Valeur = TxtValeur->text();
    DessinerComposant();
}

void Props::Largeur_Change()
{
    if (!PisteEditee)
        return;
    DessinerPiste();
    PisteEditee->Largeur = ValLargeurPiste(Largeur->text());
    DessinerPiste();
}

void Props::Face_Click()
{
    if (!Actif || Face->currentIndex() < 0)
        return;
    // List indexes 0 to 3 give faces 1 to 4 for a component, and 0 to 1 give faces 1 to 2 for a
    // track.
    const int16_t face = int16_t(Face->currentIndex() + 1);
    if (CompoEdite) {
        DessinerComposant();
        // This call can change the component's ground-plane pad lists, which is why Composant
        // saves and restores them.
        CompoEdite->SetFace_CoherencePM(face);
        DessinerComposant();
    } else if (PisteEditee) {
        DessinerPiste();
        PisteEditee->Face = face;
        DessinerPiste();
    }
}

void Props::AfficherCoef()
{
    if (CompoEdite)
        Valeur->setText(TexteCoefPast(CompoEdite->CoefPast));
}

void Props::AjouterCoef(int32_t Pas)
{
    if (!CompoEdite)
        return;
    // The sum is computed in 64 bits so that no step can overflow. A step that would leave
    // 100..10000 is refused as a whole rather than clamped: 9500 + 1000 = 10500 leaves the
    // coefficient at 9500.
    const int64_t n = int64_t(CompoEdite->CoefPast) + Pas;
    if (n > 10000 || n < 100)
        return;
    DessinerComposant();
    CompoEdite->CoefPast = int16_t(n);
    AfficherCoef();
    DessinerExemple();
    DessinerComposant();
}

void Props::Valeur_DblClick()
{
    // The step is computed to reach exactly 1000; for example, 750 gives a step of 250.
    if (CompoEdite)
        AjouterCoef(1000 - int32_t(CompoEdite->CoefPast));
}

void Props::Img_MouseMove(int Roue, int16_t Button, int16_t, float, float Y)
{
    // A zero step from the dials means no change and is skipped.
    if (const int32_t pas = GlisserMolettes(Molettes, Roue, Button, Y, PasGlissement))
        AjouterCoef(pas);
}

void Props::DessinerExemple()
{
    if (!CompoEdite)
        return;
    // The preview is drawn only for a component; a track has no coefficient.
    DessinerExempleCoef(Exemple->surface(), palette().color(QPalette::Window), EchelleBaseCoef(), CompoEdite->CoefPast);
    Exemple->Refresh();
}

void Props::BoutonOK_Click()
{
    // Tag is set before Hide, so that the caller, once Show returns, finds "OK" and keeps the
    // changes.
    Tag = QStringLiteral("OK");
    Hide();
    // The document counts as modified, whether anything changed or not.
    if (Tavrin* t = Tavrin::Instance())
        t->DefinirModifie(true);
}

void Props::BoutonAnnuler_Click()
{
    // Clearing Tag makes the caller restore the saved values.
    Tag.clear();
    Hide();
}

void Props::Form_Load()
{
    TraduireForme(QStringLiteral("Props"));
    PasGlissement = 8;
    PeindreMolettes(Img, palette().color(QPalette::Window));
    PlacerFenetre(*this, 0, 0, 0);
}
