#pragma once
// The measuring page of the component-type editor: a 5 x 5 inch grid graduated every
// 50 mil with its values in hundreds of mil on the four sides, a caption stating the unit,
// and a full-circle protractor graduated every degree, all in twips on a printable area.
// The page is drawn through a small drawing interface, so that it can go to a printer or
// be recorded.
#include <QString>
#include <cstdint>

namespace platform { class Printer; }

class DessinRegles {
public:
    virtual ~DessinRegles() = default;
    virtual void Ligne(double x1, double y1, double x2, double y2, int32_t Couleur, int16_t Largeur) = 0;
    // Text with its top-left corner at (x, y).
    virtual void Texte(double x, double y, const QString& t, int32_t Couleur) = 0;
    virtual double LargeurTexte(const QString& t) const = 0;
    virtual double HauteurTexte(const QString& t) const = 0;
};

// The printable area, in twips.
struct ZoneRegles {
    double Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
};

// Draws the page; Couleur prints the main lines and the texts in red, the rest in black.
void DessinerRegles(DessinRegles& d, const ZoneRegles& z, bool Couleur);

// The drawing on a printer's current page: its scale set to twips, 8-point Arial.
class DessinReglesImprimante : public DessinRegles {
public:
    explicit DessinReglesImprimante(platform::Printer& p);
    ZoneRegles Zone() const;
    void Ligne(double x1, double y1, double x2, double y2, int32_t Couleur, int16_t Largeur) override;
    void Texte(double x, double y, const QString& t, int32_t Couleur) override;
    double LargeurTexte(const QString& t) const override;
    double HauteurTexte(const QString& t) const override;

private:
    platform::Printer& p_;
};
