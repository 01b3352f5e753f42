#pragma once
// What the copper-layer and placement print dialogs share: the printer list with its paper
// metrics, the paper preview on which the left button places face 1 and the right button
// face 2, the rotation lists, the two buttons, their wiring, and the run that prints one or
// two faces on one page. Each dialog keeps its own handlers; those that behave alike live
// here under the same names.
#include "output/apercu_papier.h"
#include "platform/form.h"
#include "platform/surface.h"

#include <QList>
#include <QPointer>
#include <cstdint>
#include <functional>

class DestinationBandes;
class HoteSorties;
class QComboBox;
class QPushButton;
namespace platform { class PictureBox; }

class FenetreImpression : public platform::Form {
    Q_OBJECT
public:
    void ChoixImpr_Click() { ChoixImpr_Change(); }
    virtual void ChoixImpr_Change() { ChoisirImprimante(); }
    void LdAngle_Change() { DessinerApercu(); }
    void LdAngle2_Change() { DessinerApercu(); }
    virtual void DessinerApercu() = 0;
    // A face placeable under the button is centred on the pointer, and the preview redrawn.
    void ImagePapier_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    // Dragging with a button held moves the face continuously.
    void ImagePapier_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    virtual void ButOK_Click() = 0;
    virtual void ButAnnuler_Click() = 0;
    // Around a run: every control that could change the run or start another is disabled,
    // the preview aside, then enabled again as it was; repaints and lets pending messages run.
    void DesactiverBoutons();
    void ActiverBoutons();

    // Inches from the paper's corner.
    double Face1X = 0, Face1Y = 0, Face2X = 0, Face2Y = 0;
    // A face the user placed keeps its place on the paper when another printer is chosen; one
    // never placed stays at its default place in the chosen printer's drawing area.
    bool Face1Placee = false, Face2Placee = false;
    MetriquesPapier Papier;
    double EchelleApercu = 1;
    // False when the last print run failed (the printer refused the document).
    bool DernierEnvoiReussi = true;

    QComboBox* ChoixImpr = nullptr;
    QComboBox* LdAngle = nullptr;
    QComboBox* LdAngle2 = nullptr;
    platform::PictureBox* ImagePapier = nullptr;
    QPushButton* ButOK = nullptr;
    QPushButton* ButAnnuler = nullptr;

protected:
    // The preview stands centred across LargeurPlace twips from (Gauche, Haut).
    FenetreImpression(const QString& nom, HoteSorties& hote, int32_t Gauche, int32_t Haut, int32_t LargeurPlace,
                      QWidget* parent);
    // Connects the printer list, the rotation lists, the preview's mouse and the two buttons
    // to their handlers; called once the controls exist.
    void ConnecterCommandes();
    // The listed printer made current, its metrics read, the preview sized, and the faces never
    // placed put at their default places in its drawing area.
    void ChoisirImprimante();
    // Face 1 at the drawing area's top-left corner, face 2's unturned full-size footprint at
    // its bottom-right corner; neither counts as placed.
    void PositionsParDefaut();
    // The scale factor the preview and the placing use, and whether a face may be placed.
    virtual double FacteurApercu() const = 0;
    virtual bool FacePlacable(int Face) const = 0;

    // One face drawn on the page at the run's printer scale.
    using ImprimerFace = std::function<void(int16_t Face, const EchelleImpression& e, DestinationBandes& page)>;
    // The run: the chosen printer made current (a PDF file asked for), the buttons locked, the
    // faces printed on one page, the document ended. False when nothing was sent, or it
    // failed (then said).
    bool Imprimer(bool Face1, bool Face2, double Facteur, const ImprimerFace& Face);
    // The name the print job carries (NomTravailImpression).
    QString NomTravail() const;

    HoteSorties& hote_;
    // The work picture the bands are drawn in.
    platform::Surface travail_;

private:
    // The faces not placed by the user at their default places.
    void SuivreZone();

    int32_t apercuGauche_, apercuHaut_, apercuLargeur_;
    QList<QPointer<QWidget>> verrouilles_;
};
