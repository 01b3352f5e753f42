/*
 * Builds and drives the window that writes one copper face as an image file. The constructor lays
 * out the face choice, the zoom and angle lists and the shared copper-layer options, and Form_Load
 * resets them each time the window loads. SFichier loads the window, proposes a name and records
 * which faces hold ground-plane objects before showing it modally. OK_Click then turns the
 * controls into picture settings through Parametres, asks about the ground plane, prepares the
 * path and a surface sized from the document, draws the face and writes the file.
 */
#include "output/sauver_typon_gif.h"

#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "model/document.h"
#include "output/hote_sorties.h"
#include "output/options_typon.h"
#include "output/question_plan_masse.h"
#include "platform/app.h"
#include "platform/surface.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

Sauver_TyponGif::Sauver_TyponGif(HoteSorties& hote) : ExportImage(QStringLiteral("Sauver_TyponGif"), hote)
{
    using platform::AddControl;
    SetCaption(QStringLiteral("Sauver les typons au format GIF"));
    Frame1 = AddControl<QGroupBox>(this, QStringLiteral("Frame1"), 120, 60, 3600, 720);
    Frame1->setTitle(QStringLiteral("TYPON :"));
    TypFace1 = AddControl<QRadioButton>(Frame1, QStringLiteral("TypFace1"), 120, 330, 1620, 255);
    TypFace1->setText(QStringLiteral("Face 1"));
    TypFace2 = AddControl<QRadioButton>(Frame1, QStringLiteral("TypFace2"), 1860, 330, 1620, 255);
    TypFace2->setText(QStringLiteral("Face 2"));
    ChkZoom = AddControl<QComboBox>(this, QStringLiteral("ChkZoom"), 3900, 360, 1620, 315);
    ChkZoom->addItems(ItemsZoom());
    ChkAngle = AddControl<QComboBox>(this, QStringLiteral("ChkAngle"), 5700, 360, 1620, 315);
    ChkAngle->addItems(ItemsAngle());
    Options = new OptionsTypon(this, QStringLiteral("Frame2"), 120, 900);
    Options->DefinirVue(&hote.VueSorties());
    OptionsTypon::RetraduireAvecLaFenetre(Name());

    CreerPanneauFichier(7500, 120);
    CreerBasDeFenetre(6960, Largeur);
    FixerTaille(*this, Largeur, Hauteur);
}

Sauver_TyponGif::~Sauver_TyponGif() = default;

void Sauver_TyponGif::Form_Load()
{
    TraduireForme(Name());
    TypFace1->setChecked(true);
    Options->Reinitialiser();
    ChkZoom->setCurrentIndex(6);
    ChkAngle->setCurrentIndex(0);
    Options->DessinerExemples();
    ExportImage::Form_Load();
    Occuper(false);
    PlacerFenetre(*this, 0, 0, 0);
}

void Sauver_TyponGif::SFichier()
{
    Load();
    ProposerNom();
    bool cu1 = false, cu2 = false;
    // Only the two ground-plane flags are kept as members; the copper presence of each face is
    // read into locals and not used here.
    Hote.BilanTypon(cu1, cu2, PresenceCU1PM, PresenceCU2PM);
    Show(true);
}

ParametresImageTypon Sauver_TyponGif::Parametres()
{
    const OptionsTyponValeurs o = Options->Valeurs();
    ParametresImageTypon p;
    p.Cu = TypFace1->isChecked() ? 1 : 2;
    p.ModeGravure = o.ModeGravure;
    // The image size at the surface step derives from this: a list factor of 2 with CoefZoom1 at
    // 1.5 gives 3, so a document TailleX of 1000 makes a surface 3000 wide.
    p.Echelle = FacteurZoom(ChkZoom->currentIndex()) * double(Hote.VueSorties().CoefZoom1);
    // The options hold percentages, so 100 becomes 1.0, the drawn size unchanged.
    p.CoefPastille = o.CoefPastille / 100.0;
    p.CoefPiste = o.CoefPiste / 100.0;
    // Face 2 is seen through the board: it comes out mirrored unless the option says so.
    p.Inverse = p.Cu == 1 ? o.Inverse : !o.Inverse;
    p.CmsMode = o.CmsJamaisTroue;
    // The ground-plane thickness is twice the gap: a gap of 20 gives 40.
    p.EpaisseurPM = int16_t(2 * o.EcartPlanMasse);
    p.TexteNegatif = o.TexteNegatif;
    // std::max turns index -1 (no selection) into no rotation; index 3 gives 270.
    p.Rotation = int16_t(90 * std::max(0, ChkAngle->currentIndex()));
    return p;
}

void Sauver_TyponGif::OK_Click()
{
    const ParametresImageTypon p = Parametres();
    // Each face is checked against its own ground-plane flag; if the user declines, nothing is
    // written.
    if (!ConfirmerPlanMasse(p.Cu, p.ModeGravure, p.Cu == 1 ? PresenceCU1PM : PresenceCU2PM))
        return;
    QString chemin;
    bool gif = false;
    if (!PreparerChemin(chemin, gif))
        return;
    Occuper(true);
    const Document& doc = Hote.DocumentSorties();
    platform::Surface image;
    if (!PreparerImage(image, doc.TailleX * p.Echelle, doc.TailleY * p.Echelle))
        return;
    ImageTypon(image, p, doc);
    // The event loop gets a turn between drawing and writing, and again after the write.
    platform::doEvents();
    Ecrire(image.image(), chemin, gif);
    platform::doEvents();
}
