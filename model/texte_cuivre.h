#pragma once
// A copper text: a line of text etched on copper face 1, 2 or both, with its font, size,
// styles, centre and angle, showing its own text or a project-information field.
#include <QString>
#include <cstdint>

namespace platform { class Surface; }
struct EtatVue;
struct EtatTransfo;
struct InfosProjet;

class TexteCuivre {
public:
    QString FName = QStringLiteral("Arial");
    float FSize = 8.0f;  // the cell height in mil is FSize / 0.12
    bool FBold = false;
    bool FItalic = false;
    bool FStrikethru = false;
    bool FUnderline = false;
    bool FTransparent = false;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t angle = 0;
    bool Split = false;  // mirrored in the dialog; the drawing members take Mirroir instead
    int16_t Face = 1;    // 1, 2, or 3 for both faces
    float TxtCuCos = 1.0f;
    float TxtCuSin = 0.0f;
    QString Valeur;
    int16_t Lien = 8;  // 0..7 a project field, 8 the own text
    bool Selected = false;

    void SetAngle(int16_t NouvelAngle);
    TexteCuivre CreerCopie() const { return *this; }
    bool IsVisible(const EtatVue& Vue) const;

    // Copies the linked project field into Valeur (Lien 0..7).
    void MajValeurLiee(const InfosProjet& Infos);

    // Moves the text by (dx, dy); refused, leaving it unchanged, outside 16 bits.
    bool Deplacer(int32_t dx, int32_t dy);
    // Turns its centre by Pas degrees about (cx, cy) and adds Pas to its angle; refused as
    // a whole when a coordinate or the angle would leave 16 bits.
    bool TournerAutour(int16_t cx, int16_t cy, int16_t Pas);

    // Mirroir < 0: not mirrored; >= 0: the height about which the text is flipped.
    // CoulCU3 chooses the colour of a text on both faces: 0 both, 1 copper 1, 2 copper 2.
    void Dess(platform::Surface& Ctrl, double Mirroir, int16_t CoulCU3, const EtatVue& Vue,
              const InfosProjet& Infos);
    void Dess2(platform::Surface& Ctrl, int32_t Couleur0, int32_t Couleur1, int32_t Couleur4, bool ILayer0,
               bool ILayer1, float Echelle, double Mirroir, int16_t CoulCU3, const EtatTransfo& Transfo,
               const InfosProjet& Infos);
    void Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur0, int32_t Couleur1, int32_t Couleur4,
               bool Layer0, bool Layer1, float Echelle, int32_t Mirroir, int16_t CoulCU3,
               const EtatTransfo& Transfo, const InfosProjet& Infos);
    void Typon(platform::Surface& Ctrl, int32_t Couleur, int16_t Cu, double Echelle, int16_t EpaisseurPM,
               double Mirroir, bool NonAntialiasing, const EtatTransfo& Transfo, const InfosProjet& Infos);
    void ImprTypon(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, int16_t Cu, double Echelle,
                   int16_t EpaisseurPM, int32_t Mirroir, const EtatTransfo& Transfo, const InfosProjet& Infos);

    bool operator==(const TexteCuivre&) const = default;
};
