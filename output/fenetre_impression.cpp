/*
 * Carries what the print dialogs share. Choosing a printer reads its paper metrics in inches and
 * sizes the preview. Faces the user has not placed follow the corners of the drawing area. A press
 * or drag on the preview centres face 1 (left button) or face 2 (right button) on the pointer. A
 * print run locks the controls, draws the chosen faces on one page through a function the caller
 * supplies, ends the document and reports a failure. ConnecterCommandes must run once the controls
 * exist; the subclass supplies the preview drawing, the placing factor, the placeability test and
 * the two buttons.
 */
#include "output/fenetre_impression.h"

#include "language/zone_travail.h"
#include "model/document.h"
#include "output/bandes.h"
#include "output/hote_sorties.h"
#include "output/liste_imprimantes.h"
#include "platform/app.h"
#include "platform/printer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

FenetreImpression::FenetreImpression(const QString& nom, HoteSorties& hote, int32_t Gauche, int32_t Haut,
                                     int32_t LargeurPlace, QWidget* parent)
    : platform::Form(nom, parent), hote_(hote), apercuGauche_(Gauche), apercuHaut_(Haut), apercuLargeur_(LargeurPlace)
{
    setWindowFlag(Qt::Dialog);
}

void FenetreImpression::ConnecterCommandes()
{
    connect(ChoixImpr, &QComboBox::currentIndexChanged, this, [this] { ChoixImpr_Change(); });
    connect(LdAngle, &QComboBox::currentIndexChanged, this, [this] { LdAngle_Change(); });
    connect(LdAngle2, &QComboBox::currentIndexChanged, this, [this] { LdAngle2_Change(); });
    // The preview's signals carry plain ints; they are narrowed to the handlers' int16_t button
    // and shift and float coordinates.
    connect(ImagePapier, &platform::PictureBox::mousePressed, this,
            [this](int b, int s, int x, int y) { ImagePapier_MouseDown(int16_t(b), int16_t(s), float(x), float(y)); });
    connect(ImagePapier, &platform::PictureBox::mouseMoved, this,
            [this](int b, int s, int x, int y) { ImagePapier_MouseMove(int16_t(b), int16_t(s), float(x), float(y)); });
    connect(ButOK, &QPushButton::clicked, this, [this] { ButOK_Click(); });
    connect(ButAnnuler, &QPushButton::clicked, this, [this] { ButAnnuler_Click(); });
}

void FenetreImpression::ChoisirImprimante()
{
    ChoisirImprimanteDeLaListe(*ChoixImpr);
    platform::Printer& p = ImprimanteProgramme();
    // Inches, so the metrics, the preview scale and the face positions (inches from the paper's
    // corner) share one unit.
    p.ScaleMode = platform::ScaleInches;
    Papier = LireMetriques(p);
    const TailleApercu t = CalculerApercu(Papier.LargeurPapier, Papier.HauteurPapier);
    EchelleApercu = t.EchelleApercu;
    PlacerApercu(*ImagePapier, t, apercuGauche_, apercuHaut_, apercuLargeur_);
    // A default place comes from the drawing area's corner: kept from the printer it was
    // computed for, it would lie elsewhere in this one's (in its margin, or off its corner).
    SuivreZone();
}

void FenetreImpression::PositionsParDefaut()
{
    Face1Placee = false;
    Face2Placee = false;
    SuivreZone();
}

void FenetreImpression::SuivreZone()
{
    const Document& d = hote_.DocumentSorties();
    if (!Face1Placee) {
        Face1X = Papier.ZoneGauche;
        Face1Y = Papier.ZoneHaut;
    }
    if (!Face2Placee) {
        // The default puts face 2's footprint flush with the zone's bottom-right corner, the board
        // size divided by 1000 to be taken from the zone's inches: a zone at left 0.25, 8 wide,
        // with TailleX 3000 gives Face2X = 0.25 + 8 - 3 = 5.25.
        Face2X = Papier.ZoneGauche + Papier.ZoneLargeur - d.TailleX / 1000.0;
        Face2Y = Papier.ZoneHaut + Papier.ZoneHauteur - d.TailleY / 1000.0;
    }
}

void FenetreImpression::ImagePapier_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    (void)Shift;
    const double facteur = FacteurApercu();
    int32_t W = 0, H = 0;
    // The two tests are separate: button 1 moves only face 1, button 2 only face 2, and any other
    // value, such as no button during a move, moves neither. W and H come from the face's own
    // rotation list.
    if (Button == 1 && FacePlacable(1)) {
        Empreinte(hote_.DocumentSorties(), LdAngle->currentIndex(), W, H);
        CentrerSur(X, Y, EchelleApercu, W, H, facteur, Face1X, Face1Y);
        Face1Placee = true;
        DessinerApercu();
    }
    if (Button == 2 && FacePlacable(2)) {
        Empreinte(hote_.DocumentSorties(), LdAngle2->currentIndex(), W, H);
        CentrerSur(X, Y, EchelleApercu, W, H, facteur, Face2X, Face2Y);
        Face2Placee = true;
        DessinerApercu();
    }
}

void FenetreImpression::ImagePapier_MouseMove(int16_t Button, int16_t Shift, float X, float Y)
{
    // A move is handled as a press, so moving with no button held changes nothing; doEvents lets
    // the redrawn preview show while dragging.
    ImagePapier_MouseDown(Button, Shift, X, Y);
    platform::doEvents();
}

void FenetreImpression::DesactiverBoutons()
{
    // The preview keeps answering the mouse: a face not yet printed prints where it is put.
    verrouilles_.clear();
    // Only controls still enabled are disabled and remembered, so ActiverBoutons enables exactly
    // those again and a control that was already disabled before the run stays disabled.
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool commande = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QAbstractItemView*>(w);
        if (commande && w != ImagePapier && w->isEnabled()) {
            w->setEnabled(false);
            verrouilles_ << w;
        }
    }
    repaint();
    platform::doEvents();
}

void FenetreImpression::ActiverBoutons()
{
    // The list holds QPointer, so a control destroyed during the run reads as null and is skipped.
    for (QWidget* w : std::as_const(verrouilles_))
        if (w)
            w->setEnabled(true);
    verrouilles_.clear();
    repaint();
    platform::doEvents();
}

bool FenetreImpression::Imprimer(bool Face1, bool Face2, double Facteur, const ImprimerFace& Face)
{
    DesactiverBoutons();
    // The printer is chosen again from the list's current index, so the run uses the printer
    // listed now.
    ChoisirImprimanteIndex(ChoixImpr->currentIndex());
    platform::doEvents();
    platform::Printer& p = ImprimanteProgramme();
    // With no face asked for, or when PreparerFichierPdf fails, the controls are released and
    // false is returned before anything is sent.
    if ((!Face1 && !Face2) || !PreparerFichierPdf(p)) {
        ActiverBoutons();
        return false;
    }
    const EchelleImpression e = PreparerImpression(p, Facteur);
    p.setDocName(NomTravail());
    // A printer that cannot start gets nothing drawn: a large board takes long to draw.
    if (p.StartDoc()) {
        BandesVersImprimante page(p);
        // The work picture is reset before each face so that face 2's bands do not start from what
        // face 1 left in it, and once more after the run.
        ReinitialiserImageTravail(travail_);
        platform::doEvents();
        if (Face1)
            Face(1, e, page);
        ReinitialiserImageTravail(travail_);
        platform::doEvents();
        if (Face2)
            Face(2, e, page);
    }
    // EndDoc runs whether or not StartDoc succeeded; its result alone decides DernierEnvoiReussi
    // and the return value.
    DernierEnvoiReussi = p.EndDoc();
    ReinitialiserImageTravail(travail_);
    ActiverBoutons();
    if (!DernierEnvoiReussi) {
        // The dialog stays so the user can choose another printer or try again.
        SignalerEchecImpression(p.failure(), QStringLiteral("TypImpr"));
        return false;
    }
    return true;
}

QString FenetreImpression::NomTravail() const
{
    return NomTravailImpression(hote_.DocumentSorties(), Caption());
}
