#pragma once
// The copper-layer print dialog: page 1 holds the printer, the scale, the faces and the
// copper-layer options; page 2 the paper preview on which the left button places face 1 and the
// right button face 2, with a rotation per face. OK on page 1 asks about ground-plane
// disagreements and turns the page; OK on page 2 prints the chosen faces on one page.
#include "output/apercu_papier.h"
#include "platform/form.h"
#include "platform/surface.h"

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

class TypImpr : public platform::Form {
    Q_OBJECT
public:
    explicit TypImpr(HoteSorties& hote, QWidget* parent = nullptr);

    // Opens the dialog on its options page; returns when it is hidden or closed.
    void show1();

    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void AfficherEtape();
    void ChoixImpr_Click() { ChoixImpr_Change(); }
    void ChoixImpr_Change() { ChoisirImprimante(); }
    void LdAngle_Change() { DessinerApercu(); }
    void LdAngle2_Change() { DessinerApercu(); }
    void DessinerApercu();
    void ImagePapier_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ImagePapier_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void ButOK_Click();
    void ButAnnuler_Click();
    void DesactiverBoutons();
    void ActiverBoutons();

    // State kept while the dialog stays loaded.
    int16_t Etape = 1;
    bool PresenceCU1 = false, PresenceCU2 = false, PresenceCU1PM = false, PresenceCU2PM = false;
    double Face1X = 0, Face1Y = 0, Face2X = 0, Face2Y = 0;
    MetriquesPapier Papier;
    double EchelleApercu = 1;
    // False when the last print run failed (the printer refused the document).
    bool DernierEnvoiReussi = true;

    QFrame* Setup_1 = nullptr;
    QFrame* Setup_2 = nullptr;
    QComboBox* ChoixImpr = nullptr;
    QComboBox* TypEch = nullptr;
    QCheckBox* TypFace1 = nullptr;
    QCheckBox* TypFace2 = nullptr;
    OptionsTypon* Options = nullptr;
    platform::PictureBox* ImagePapier = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QComboBox* LdAngle = nullptr;
    QComboBox* LdAngle2 = nullptr;
    QPushButton* ButOK = nullptr;
    QPushButton* ButAnnuler = nullptr;

private:
    void ChoisirImprimante();
    void Imprimer();
    HoteSorties& hote_;
    // The work picture the bands are drawn in.
    platform::Surface travail_;
};
