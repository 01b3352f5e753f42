#pragma once
// The 3D view's control window: the turn of the objects, the viewpoint with its angles,
// the screen distance and the zoom, the light, the display mode and the mouse mode, kept in
// its own controls. Tracer turns, projects and draws the scene Scene3D into the picture of
// the picture window (Visu3D2) beside it; two flags remember whether the turn or the view
// changed since the last drawing, so a change of the light or of the display mode only
// repaints.
#include "platform/form.h"

#include <QString>
#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class Visu3D2;

class Visu3D : public platform::Form {
    Q_OBJECT
public:
    // The window, created on first use (not loaded until shown).
    static Visu3D& Instance();
    // True when the window exists, is loaded and visible.
    static bool Visible();

    // Step of the plus and minus buttons and scale of the viewpoint drags.
    int16_t PasIncrement3D = 1;
    // False while a drawing runs: a drawing asked meanwhile does nothing.
    bool Trace3DLibre = true;
    bool RotationModifiee = true;
    bool VueModifiee = true;

    // Turns, projects and draws the scene as the controls say.
    void Tracer();
    // The explanation of the selected mouse mode in the loaded language.
    void Traduire();
    // The selected mouse mode, 1 to 4.
    int16_t ModeSouris() const;
    // Sets the starting values of a scene builder (viewpoint, object turn, zoom) with the
    // automatic display off meanwhile, shows the window and puts the picture window beside
    // it when that one is in its normal state.
    void Montrer(const QString& vueX, const QString& vueY, const QString& vueZ, int16_t rar, const QString& k);

    // What the last Tracer did, for whoever checks the drawing path.
    struct DernierTrace {
        bool Tourne = false;          // turned and projected
        bool Surfaces = false;        // chose and sorted faces
        bool MemePosition = false;    // repainted the kept faces
        bool Lignes = false;          // all edges
        bool LignesPermanentes = false;
    } Dernier;

    // Puts the picture window beside this one, at its top.
    void PlacerImage(Visu3D2& image);

    // Handlers.
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int16_t& Cancel) override;
    void Menu_Quitter_Click();
    void Menu_Tracer_Click() { Tracer(); }
    void Trace_Click() { Tracer(); }
    void Option_Click(int16_t mode);
    void Inc_Change();
    void PasA_Change();
    void LAX_Change();
    void LAY_Change();
    void LI_Change();
    void RAX_Change();
    void RAY_Change();
    void RAR_Change();
    void AngleX_Change();
    void AngleY_Change();
    void Vue_Change() { VueModifiee = true; }
    void Command1_Click();
    // The minus (sens -1) and plus (sens +1) buttons of a field.
    void PlusMoins(QLineEdit* champ, int sens);

    QScrollBar* LI = nullptr;
    QScrollBar* LAX = nullptr;
    QScrollBar* LAY = nullptr;
    QLabel* LabelLI = nullptr;
    QLabel* LabelLAX = nullptr;
    QLabel* LabelLAY = nullptr;
    std::array<QRadioButton*, 4> Visu{};   // Visu1 .. Visu4
    std::array<QRadioButton*, 4> Option{}; // Option1 .. Option4
    QLabel* Explications = nullptr;
    QLineEdit* Inc = nullptr;
    QLineEdit* PasA = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* AffAuto = nullptr;
    QScrollBar* RAX = nullptr;
    QScrollBar* RAY = nullptr;
    QScrollBar* RAR = nullptr;
    QLabel* LabelRAX = nullptr;
    QLabel* LabelRAY = nullptr;
    QLabel* LabelRAR = nullptr;
    QPushButton* Trace = nullptr;
    QScrollBar* AngleY = nullptr;
    QScrollBar* AngleX = nullptr;
    QLabel* LabelY = nullptr;
    QLabel* LabelX = nullptr;
    QLineEdit* VueX = nullptr;
    QLineEdit* VueY = nullptr;
    QLineEdit* VueZ = nullptr;
    QLineEdit* D = nullptr;
    QLineEdit* K = nullptr;

protected:
    void changeEvent(QEvent* e) override;

private:
    Visu3D();
    // Every control at its value at loading.
    void ValeursAuChargement();
    // The scene generation drawn last: another scene must be turned and projected anew.
    uint64_t generationTracee_ = 0;
};

// The number that begins a field's text, the decimal mark boxes show or "." as its decimal
// point (0 when none).
float NombreChamp(const QString& texte);
// A number as the fields show it: the general form with the decimal mark boxes show.
QString TexteChamp(float valeur);
