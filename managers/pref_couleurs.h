#pragma once
// The colour and display preferences: the 45 colours of the colour table, the screen scale
// (pixels per 100 mil at zoom 1) and the two grid pitches the Grid menu offers (the custom
// snapping step and the displayed grid). Aperçu applies the colours and the scale to the
// main window at once, OK applies and closes, Annuler puts back and applies what the dialog
// was opened with. The grid pitches are committed by the button beside their two boxes.
//
// The dialog writes the main window's view state itself (managers/fenetre_preferences.h).
#include "language/nombres.h"
#include "platform/form.h"
#include "platform/mouse.h"

#include <QFrame>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// ---- Rules of the dialog, apart from its controls ----------------------------------------

// The screen-scale bar's position for a scale: the whole part of (CoefZoom1 + 0.001) x 100,
// in double precision, so that the single 0.12 (a hair under 0.12) gives 12, not 11.
int32_t PositionEchelle(float CoefZoom1);

// The pitch a pair of boxes (mil, mm) holds for its button: the mil box's number when it is
// the one being typed in, otherwise the mm box's number converted to mil when that one is,
// otherwise 0. Numbers are read by ValReel (a point, or the decimal comma the boxes show);
// a text that is not a number counts as 0.
float PasSaisi(const QString& texteMil, bool milSaisi, const QString& texteMm, bool mmSaisi);
// A grid pitch the preferences accept: from 10 mil up to, not including, 10000 mil.
bool PasGrilleAccepte(float pas);

// ---- The dialog ---------------------------------------------------------------------------

// A colour box of the dialog: shows its colour as its background and reports left presses
// (a double click is one press).
class CaseCouleur : public platform::MouseControl<QFrame> {
    Q_OBJECT
public:
    explicit CaseCouleur(QWidget* parent = nullptr);
    int32_t Couleur() const { return couleur_; }
    void DefinirCouleur(int32_t couleur);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    int32_t couleur_ = 0;
};

class PrefCouleurs : public platform::Form {
    Q_OBJECT
public:
    // The one dialog of the program, created on first use and kept between uses.
    static PrefCouleurs& Instance();
    // Fills the dialog from the main window's view state and shows it modally.
    static void show1();

    // Handlers.
    void ImageCouleur_Click(int16_t Index);
    void Scroll_R_Change();
    void Scroll_G_Change();
    void Scroll_B_Change();
    void Scroll_CoefZoom1_Change();
    // A press or a key in a grid-pitch box: the box is being typed in.
    void TxtPGAmil_Saisie();
    void TxtPGAmm_Saisie();
    void TxtPGPmil_Saisie();
    void TxtPGPmm_Saisie();
    void ButPGA_Click();
    void ButPGP_Click();
    void CmdApercu_Click();
    void CD_OK_Click();
    void CD_Annuler_Click();
    void Form_Load() override;
    // Closed by its frame: what was applied or committed stays, so pitches committed since
    // the last Aperçu reach the grid menu and the snapping pitch.
    void Form_Unload(int16_t& Cancel) override;

    // Controls.
    std::array<CaseCouleur*, 45> ImageCouleur {};
    QFrame* CarreSelect = nullptr;
    QScrollBar* Scroll_R = nullptr;
    QScrollBar* Scroll_G = nullptr;
    QScrollBar* Scroll_B = nullptr;
    QLabel* LabelR = nullptr;
    QLabel* LabelG = nullptr;
    QLabel* LabelB = nullptr;
    QLabel* Label_RD = nullptr;
    QLabel* Label_GD = nullptr;
    QLabel* Label_BD = nullptr;
    QLabel* Label_RH = nullptr;
    QLabel* Label_GH = nullptr;
    QLabel* Label_BH = nullptr;
    QLabel* Label_Nom = nullptr;
    QScrollBar* Scroll_CoefZoom1 = nullptr;
    QLabel* Lbl_CoefZoom1 = nullptr;
    QLineEdit* TxtPGPmil = nullptr;
    QLineEdit* TxtPGPmm = nullptr;
    QPushButton* ButPGP = nullptr;
    QLineEdit* TxtPGAmil = nullptr;
    QLineEdit* TxtPGAmm = nullptr;
    QPushButton* ButPGA = nullptr;
    QPushButton* CmdApercu = nullptr;
    QPushButton* CD_OK = nullptr;
    QPushButton* CD_Annuler = nullptr;

    // The selected slot, and whether the colour bars recolour it (off while code sets them).
    int16_t CouleurChoisie = 0;
    bool MajCouleurActive = true;
    // What the dialog was opened with.
    std::array<int32_t, 45> CouleursInitiales {};
    int32_t ZoomInitial = 12;
    float PasPersoInitial = 100;
    float PasAffInitial = 100;

    // A grid-pitch box is being typed in: its "Tag" property is "ON".
    static bool EnSaisie(const QLineEdit* boite);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    PrefCouleurs();
    void Ouvrir();
    void SuivreBarre(QScrollBar* barre, QLabel* decimal, QLabel* hexa);
    void MarquerSaisie(QLineEdit* boite, QLineEdit* jumelle, QPushButton* bouton);
    void ValiderPas(QLineEdit* mil, QLineEdit* mm, QPushButton* bouton, float& pas);
    // Applies the boxes and the scale; while Annuler restores, the scale the dialog was
    // opened with goes back exactly, even one the bar cannot show.
    void Appliquer(bool echelleInitiale);
    float CoefZoomInitial_ = 0.12f;
    // A pitch was committed since the values were last applied.
    bool PasEnAttente_ = false;
};
