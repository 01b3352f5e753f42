#pragma once
// The copper-layer print dialog: page 1 holds the printer, the scale, the faces and the
// copper-layer options; page 2 the paper preview on which the left button places face 1 and the
// right button face 2, with a rotation per face. OK on page 1 asks about ground-plane
// disagreements and turns the page; OK on page 2 prints the chosen faces on one page.
#include "output/fenetre_impression.h"

#include <QString>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class HoteSorties;
class OptionsTypon;
namespace platform { class PictureBox; }

// The question that a disagreement between the engraving style and the ground-plane objects of
// the chosen faces raises: the keys' texts of section "Sauver_TyponGif" ("PM1", "NOTPM1", "PM2",
// "NOTPM2") joined by an empty line; empty when nothing disagrees.
QString AvertissementPlanMasse(bool Face1, bool Face2, bool PresenceCU1PM, bool PresenceCU2PM, int16_t ModeGravure);

class TypImpr : public FenetreImpression {
    Q_OBJECT
public:
    explicit TypImpr(HoteSorties& hote, QWidget* parent = nullptr);

    // Opens the dialog on its options page; returns when it is hidden or closed.
    void show1();

    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void AfficherEtape();
    // The two buttons' captions for the page shown.
    void LegendesBoutons();
    void DessinerApercu() override;
    void ButOK_Click() override;
    void ButAnnuler_Click() override;

    // State kept while the dialog stays loaded.
    int16_t Etape = 1;
    bool PresenceCU1 = false, PresenceCU2 = false, PresenceCU1PM = false, PresenceCU2PM = false;

    QFrame* Setup_1 = nullptr;
    QFrame* Setup_2 = nullptr;
    QComboBox* TypEch = nullptr;
    QCheckBox* TypFace1 = nullptr;
    QCheckBox* TypFace2 = nullptr;
    OptionsTypon* Options = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;

protected:
    double FacteurApercu() const override;
    bool FacePlacable(int Face) const override;
};
