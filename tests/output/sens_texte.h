#pragma once
// Which way a copper text came out on a layer: a board holding one "F" and nothing else, and
// the way the letter lies in a picture, told by where its ink stands in the ink's box (an
// upright "F" has its ink to the left and to the top).
#include "model/document.h"

#include <QImage>
#include <memory>
#include <ostream>

enum class SensTexte { Droit, DemiTour, MiroirGaucheDroite, MiroirHautBas, Illisible };

inline std::ostream& operator<<(std::ostream& os, SensTexte s)
{
    const char* noms[] = {"Droit", "DemiTour", "MiroirGaucheDroite", "MiroirHautBas", "Illisible"};
    return os << noms[int(s)];
}

// 2000 x 1600 mil, margins 100, an "F" 200 mil high in the middle.
inline Document PlaqueUnF(int16_t Face, bool Split)
{
    Document d;
    d.TailleX = 2000;
    d.TailleY = 1600;
    d.MargeX1 = d.MargeX2 = d.MargeY1 = d.MargeY2 = 100;
    auto t = std::make_shared<TexteCuivre>();
    t->Valeur = QStringLiteral("F");
    t->X = 1000;
    t->Y = 800;
    t->FSize = 24;
    t->Face = Face;
    t->Split = Split;
    d.ListeTextesCuivre.push_back(t);
    return d;
}

// One case of a table of text directions: the layer printed, the text's face and Split,
// whether the layer is mirrored, and the way the "F" must come out.
struct CasSens {
    int16_t Cu, Face;
    bool Split, Inverse;
    SensTexte attendu;
};
inline void PrintTo(const CasSens& c, std::ostream* os)
{
    *os << "Cu" << c.Cu << " face " << c.Face << (c.Split ? " split" : "") << (c.Inverse ? " inverse" : "");
}

// The way of the dark ink inside Zone (the board's outline left outside it).
inline SensTexte SensDuF(const QImage& i, const QRect& Zone)
{
    double sx = 0, sy = 0;
    int n = 0, x0 = Zone.right(), x1 = Zone.left(), y0 = Zone.bottom(), y1 = Zone.top();
    for (int y = Zone.top(); y <= Zone.bottom(); ++y)
        for (int x = Zone.left(); x <= Zone.right(); ++x)
            if (qGray(i.pixel(x, y)) < 128) {
                sx += x;
                sy += y;
                ++n;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (n < 20)
        return SensTexte::Illisible;
    const double dx = sx / n - (x0 + x1) / 2.0, dy = sy / n - (y0 + y1) / 2.0;
    const double marge = 0.03;
    if (std::abs(dx) < marge * (x1 - x0 + 1) || std::abs(dy) < marge * (y1 - y0 + 1))
        return SensTexte::Illisible;
    const bool gauche = dx < 0, haut = dy < 0;
    if (gauche && haut)
        return SensTexte::Droit;
    if (!gauche && !haut)
        return SensTexte::DemiTour;
    return haut ? SensTexte::MiroirGaucheDroite : SensTexte::MiroirHautBas;
}
