/*
 * Runs the two-page dialog that prints the copper layers. Page 1 picks the printer, the scale, the
 * faces and the shared options. A first OK shows any ground-plane warning, then opens page 2, a
 * paper preview where each face's place and rotation are set. A second OK prints the chosen faces
 * through Imprimer, each face reading the options and its place just before it prints. Etape holds
 * the current page and decides what both buttons do and say, and ButAnnuler_Click cancels on page
 * 1 but steps back from page 2.
 */
#include "output/typ_impr.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "language/retraduction.h"
#include "language/zone_travail.h"
#include "model/document.h"
#include "model/etat_vue.h"
#include "output/hote_sorties.h"
#include "output/impr_typon.h"
#include "output/options_typon.h"
#include "output/question_plan_masse.h"
#include "platform/app.h"
#include "platform/printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>


namespace {

// Designed size of the dialog, in twips.
constexpr int32_t kLargeurTypImpr = 7800, kHauteurTypImpr = 7365;

} // namespace

// Asks CleQuestionPlanMasse for a message key for each chosen face, given the engraving mode and
// that face's ground-plane flag; a null key adds nothing. With two keys the result is the first
// text, a blank line, then the second text. It is empty when no face needs a warning. The texts
// come from the Sauver_TyponGif message section.
QString AvertissementPlanMasse(bool Face1, bool Face2, bool PresenceCU1PM, bool PresenceCU2PM, int16_t ModeGravure)
{
    QString texte;
    auto ajouter = [&](int16_t face, bool pm) {
        if (const char* cle = CleQuestionPlanMasse(face, ModeGravure, pm)) {
            if (!texte.isEmpty())
                texte += QStringLiteral("\r\n\r\n");
            texte += LNG_GetMsg(QStringLiteral("Sauver_TyponGif"), QString::fromLatin1(cle));
        }
    };
    if (Face1)
        ajouter(1, PresenceCU1PM);
    if (Face2)
        ajouter(2, PresenceCU2PM);
    return texte;
}

TypImpr::TypImpr(HoteSorties& hote, QWidget* parent)
    : FenetreImpression(QStringLiteral("TypImpr"), hote, 120, 120, kLargeurTypImpr - 240, parent)
{
    using platform::AddControl;
    SetCaption(QStringLiteral("Imprimer les typons"));

    // Page 1: printer, scale, faces, options.
    Setup_1 = AddControl<QFrame>(this, QStringLiteral("Setup_1"), 0, 0, kLargeurTypImpr, 6840);
    AddControl<QLabel>(Setup_1, QStringLiteral("Label1"), 300, 150, 1260, 255)->setText(QStringLiteral("Imprimante :"));
    ChoixImpr = AddControl<QComboBox>(Setup_1, QStringLiteral("ChoixImpr"), 1620, 120, 3360, 315);
    AddControl<QLabel>(Setup_1, QStringLiteral("Label2"), 5100, 150, 900, 255)->setText(QStringLiteral("Echelle :"));
    TypEch = AddControl<QComboBox>(Setup_1, QStringLiteral("TypEch"), 6060, 120, 1440, 315);
    TypFace1 = AddControl<QCheckBox>(Setup_1, QStringLiteral("TypFace1"), 300, 540, 2400, 255);
    TypFace1->setText(QStringLiteral("Typon face 1 (CU1)"));
    TypFace1->setChecked(true);
    TypFace2 = AddControl<QCheckBox>(Setup_1, QStringLiteral("TypFace2"), 2820, 540, 2400, 255);
    TypFace2->setText(QStringLiteral("Typon face 2 (CU2)"));
    Options = new OptionsTypon(Setup_1, QStringLiteral("Frame1"), 300, 900);
    Options->DefinirVue(&hote_.VueSorties());

    // Page 2: the paper preview and the rotations.
    Setup_2 = AddControl<QFrame>(this, QStringLiteral("Setup_2"), 0, 0, kLargeurTypImpr, 6840);
    // Page 2 sits at the same place as page 1; only one of the two frames is shown and enabled at
    // a time.
    ImagePapier = new platform::PictureBox(QStringLiteral("ImagePapier"), Setup_2);
    platform::PlaceControl(ImagePapier, 120, 120, kLargeurTypImpr - 240, 6585);
    ImagePapier->setToolTip(QStringLiteral("Bouton gauche pour déplacer Face 1, bouton droit pour face 2"));
    // The rotation labels and lists are children of the window, not of Setup_2, so each face's
    // pair is shown or hidden on its own.
    Label7 = AddControl<QLabel>(this, QStringLiteral("Label7"), 120, 6930, 1500, 255);
    Label7->setText(QStringLiteral("Rotation face 1 :"));
    LdAngle = CreerListeAngles(this, QStringLiteral("LdAngle"), 1650, 6900);
    Label8 = AddControl<QLabel>(this, QStringLiteral("Label8"), 2640, 6930, 1500, 255);
    Label8->setText(QStringLiteral("Rotation face 2 :"));
    LdAngle2 = CreerListeAngles(this, QStringLiteral("LdAngle2"), 4170, 6900);

    ButAnnuler = AddControl<QPushButton>(this, QStringLiteral("ButAnnuler"), 5220, 6870, 1200, 375);
    ButAnnuler->setText(QStringLiteral("Annuler"));
    ButOK = AddControl<QPushButton>(this, QStringLiteral("ButOK"), 6480, 6870, 1200, 375);
    ButOK->setText(QStringLiteral("Suivant >"));
    SetDefaultButton(ButOK);
    SetCancelButton(ButAnnuler);

    ConnecterCommandes();
    // A language change rebuilds the texts the window writes itself.
    EnregistrerRetraduction(Name(), [](platform::Form& f) {
        // The cast keeps the callback from touching any form that is not a TypImpr.
        if (auto* t = qobject_cast<TypImpr*>(&f)) {
            t->Options->Retraduire();
            t->LegendesBoutons();
        }
    });

    FixerTaille(*this, kLargeurTypImpr, kHauteurTypImpr);
}

void TypImpr::show1()
{
    Etape = 1;
    // The flags are read at each opening, before loading, so the warning on page 1 follows the
    // current document.
    hote_.BilanTypon(PresenceCU1, PresenceCU2, PresenceCU1PM, PresenceCU2PM);
    // Form_Load and its defaults run only when the window is not already loaded; otherwise the
    // choices of the last opening stay.
    if (!IsLoaded())
        Load();
    AfficherEtape();
    Show(true);
}

void TypImpr::Form_Load()
{
    TraduireForme(QStringLiteral("TypImpr"));
    RemplirListesImpression(TypEch, ChoixImpr, LdAngle, LdAngle2);
    TypFace1->setChecked(true);
    TypFace2->setChecked(false);
    Options->Reinitialiser();
    Etape = 1;
    // The printer-change handler runs once with the filled list before the faces get their default
    // places.
    ChoixImpr_Change();
    PositionsParDefaut();
    PlacerFenetre(*this, 0, 0, 0);
}

void TypImpr::Form_Unload(int16_t& Cancel)
{
    // Closed through its frame: the next opening loads it again with its defaults.
    (void)Cancel;
}

// Always shows page 1 and hides page 2 with every rotation control; show1 sets Etape to 1 first,
// so the captions match the page.
void TypImpr::AfficherEtape()
{
    TraduireForme(QStringLiteral("TypImpr"));
    Setup_2->setEnabled(false);
    Setup_2->setVisible(false);
    Label7->setVisible(false);
    Label8->setVisible(false);
    LdAngle->setVisible(false);
    LdAngle2->setVisible(false);
    Setup_1->setVisible(true);
    Setup_1->setEnabled(true);
    LegendesBoutons();
    // The value labels and the mirror's explanation follow the controls after the translation
    // reset them.
    Options->Retraduire();
}

void TypImpr::LegendesBoutons()
{
    // Page 1 shows Cancel and Next; page 2 shows Previous and OK.
    const bool page2 = Etape == 2;
    ButAnnuler->setText(LNG_GetMsg(QStringLiteral("TypImpr"), page2 ? QStringLiteral("BtPrecedent") : QStringLiteral("BtAnnuler")));
    ButOK->setText(LNG_GetMsg(QStringLiteral("TypImpr"), page2 ? QStringLiteral("BtOK") : QStringLiteral("BtSuivant")));
}

void TypImpr::DessinerApercu()
{
    // Face 2 is mirrored the opposite way from face 1, the same rule as at print time.
    const bool inverse = Options->Valeurs().Inverse;
    FaceApercu f1 = CouleursFace1(), f2 = CouleursFace2();
    f1.Visible = TypFace1->isChecked();
    f1.X = Face1X;
    f1.Y = Face1Y;
    // The preview takes the raw list index; printing turns it into degrees with DegresRotation.
    f1.rotation = LdAngle->currentIndex();
    f1.miroir = inverse;
    f2.Visible = TypFace2->isChecked();
    f2.X = Face2X;
    f2.Y = Face2Y;
    f2.rotation = LdAngle2->currentIndex();
    f2.miroir = !inverse;
    DessinerPapier(ImagePapier->surface(), Papier, EchelleApercu, float(FacteurEchelle(TypEch->currentIndex())),
                   hote_.DocumentSorties(), f1, f2);
    ImagePapier->Refresh();
}

// Rounded through float so it equals the scale passed to DessinerPapier.
double TypImpr::FacteurApercu() const { return float(FacteurEchelle(TypEch->currentIndex())); }

// Only a checked face can be moved on the preview.
bool TypImpr::FacePlacable(int Face) const { return (Face == 1 ? TypFace1 : TypFace2)->isChecked(); }

void TypImpr::ButAnnuler_Click()
{
    // On page 1, Cancel marks Tag and hides the window, which ends the modal Show. On page 2 it
    // returns to page 1 and keeps every choice.
    if (Etape == 1) {
        Tag = QStringLiteral("Annuler");
        Hide();
        return;
    }
    Setup_2->setEnabled(false);
    Setup_2->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*> {Label7, LdAngle, Label8, LdAngle2})
        w->setVisible(false);
    Setup_1->setVisible(true);
    Setup_1->setEnabled(true);
    Etape = 1;
    LegendesBoutons();
}

void TypImpr::ButOK_Click()
{
    // On page 2, OK prints; the window hides only when Imprimer reports success, so a failed print
    // leaves the preview open.
    if (Etape != 1) {
        // Each face reads the options and its place just before it prints.
        const bool imprime = Imprimer(TypFace1->isChecked(), TypFace2->isChecked(), FacteurEchelle(TypEch->currentIndex()),
                                      [this](int16_t Cu, const EchelleImpression& e, DestinationBandes& page) {
            const OptionsTyponValeurs o = Options->Valeurs();
            // The preview places are turned into page coordinates by e.PageX and e.PageY.
            const double fx = Cu == 1 ? Face1X : Face2X, fy = Cu == 1 ? Face1Y : Face2Y;
            const bool inverse = Cu == 1 ? o.Inverse : !o.Inverse;
            const int16_t rotation = DegresRotation((Cu == 1 ? LdAngle : LdAngle2)->currentIndex());
            ImprimerTypon(e.PageX(fx), e.PageY(fy), travail_, Cu, inverse, o.CmsJamaisTroue, e.EchelleImpr,
                          o.CoefPastille / 100.0, o.CoefPiste / 100.0, o.ModeGravure, int16_t(2 * o.EcartPlanMasse),
                          o.TexteNegatif, rotation, hote_.DocumentSorties(), page);
        });
        if (imprime)
            Hide();
        return;
    }
    const int16_t mode = Options->Valeurs().ModeGravure;
    const QString avertissement =
        AvertissementPlanMasse(TypFace1->isChecked(), TypFace2->isChecked(), PresenceCU1PM, PresenceCU2PM, mode);
    // An answer of 7 keeps the dialog on page 1; any other answer, or an empty warning, goes on to
    // page 2.
    if (!avertissement.isEmpty() && Mess::Montrer(avertissement, 4, QStringLiteral("Tavrin")) == 7)
        return;
    Setup_1->setEnabled(false);
    Setup_1->setVisible(false);
    Setup_2->setVisible(true);
    Setup_2->setEnabled(true);
    const bool f1 = TypFace1->isChecked(), f2 = TypFace2->isChecked();
    // Each face's rotation list and label are shown and enabled only when that face is chosen.
    for (QWidget* w : std::initializer_list<QWidget*> {LdAngle, Label7}) {
        w->setEnabled(f1);
        w->setVisible(f1);
    }
    for (QWidget* w : std::initializer_list<QWidget*> {LdAngle2, Label8}) {
        w->setEnabled(f2);
        w->setVisible(f2);
    }
    Etape = 2;
    LegendesBoutons();
    // The preview is drawn last, once page 2 and its controls are visible.
    DessinerApercu();
}

