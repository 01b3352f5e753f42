#pragma once
// The screen-area dialog: the user chooses the part of the screen the program's windows
// occupy (the whole screen, the system work area, or a custom rectangle). For the custom
// choice the dialog itself is the measuring tool: it takes the area in force and the user
// moves and resizes it. OK stores the choice in the screen-area state and writes the
// screen-area file; the windows follow the new area from the next start.
//
// The window's name (and language section) is "EspaceEcran"; the class has its own name
// because EspaceEcran() is already the screen-area state (language/zone_travail.h).
#include "platform/form.h"

#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

class FenetreEspaceEcran : public platform::Form {
    Q_OBJECT
public:
    // The one dialog of the program, created on first use and kept between uses.
    static FenetreEspaceEcran& Instance();
    // Prepares the dialog from the screen-area state and shows it modally. A failure while
    // preparing it is reported with the step reached, and the dialog is not shown.
    static void SetWorkArea();

    // Handlers.
    void Form_Load() override;
    void OptEcran_Click();
    void OptWorkArea_Click();
    void OptPerso_Click();
    void BtOK_Click();
    void BtAnnuler_Click();

    // Controls.
    QRadioButton* OptEcran = nullptr;
    QRadioButton* OptWorkArea = nullptr;
    QRadioButton* OptPerso = nullptr;
    QLabel* LblPerso = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BtAnnuler = nullptr;

    // The size the dialog takes for the whole-screen and work-area choices, in twips.
    static constexpr double LargeurNormale = 4800;
    static constexpr double HauteurNormale = 3240;

private:
    FenetreEspaceEcran();
    // Back to the normal state, where its rectangle can be set.
    void RendreNormale();
    // Centred at its normal size, or on the area in force for the custom choice.
    void PlacerNormal();
    void PlacerSurZoneTravail();
    // The step SetWorkArea has reached, for its failure report.
    int16_t Etape = 0;
    void Preparer();
};
