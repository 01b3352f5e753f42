// Writes the built-in component types file "Tavrin.DAT" from the readable descriptions
// below, through the program's own library writer, so that the shipped file can be made
// again at any time:
//
//   gendat <output path>          (normally data/program/Tavrin.DAT)
//
// It then prints the file's length and checksums. When they differ from the integrity
// constants in model/bibliotheque_tvt.h it says so and ends with code 3: copy the printed
// values there, or the program refuses its own built-in file.
//
// Units are mil (1/1000 inch). Pads: type 1 round drilled, 3 square drilled, 5 wider than
// high drilled, 7 higher than wide drilled; 2, 4 and 6 are the surface-mount shapes.
// Solids: 0 box, 1 lying cylinder (along X; angle 90 along Y), 2 upright cylinder, 6 flat
// cross and 7 flat disc (drawn from above only). X, Y, Z is a solid's centre, Z above the
// board. A pin rises from its pad to Z and runs to (X, Y, Z).
#include "model/bibliotheque_tvt.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <memory>

namespace {

constexpr int32_t RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Colours of the bodies.
constexpr int32_t Beige = RGB(220, 195, 145);
constexpr int32_t Marron = RGB(120, 70, 30);
constexpr int32_t Noir = RGB(25, 25, 25);
constexpr int32_t Rouge = RGB(200, 30, 30);
constexpr int32_t Or = RGB(200, 160, 50);
constexpr int32_t Orange = RGB(215, 120, 40);
constexpr int32_t RougeFilm = RGB(190, 40, 40);
constexpr int32_t BleuChimique = RGB(30, 50, 140);
constexpr int32_t Aluminium = RGB(185, 185, 190);
constexpr int32_t GrisClair = RGB(205, 205, 215);
constexpr int32_t Verre = RGB(230, 110, 50);
constexpr int32_t Plastique = RGB(40, 40, 40);
constexpr int32_t Argent = RGB(195, 195, 200);
constexpr int32_t Dore = RGB(210, 170, 60);
constexpr int32_t VertBornier = RGB(40, 150, 80);
constexpr int32_t GrisFonce = RGB(70, 70, 70);
constexpr int32_t BleuAjustable = RGB(40, 80, 170);
constexpr int32_t Blanc = RGB(235, 235, 235);
constexpr int32_t Ceramique = RGB(185, 145, 95);
constexpr int32_t LedRouge = RGB(230, 30, 30);
constexpr int32_t LedVerte = RGB(40, 200, 60);

// Pad types.
constexpr int16_t Rond = 1, Carre = 3, Haut = 7, CmsHaut = 6;

class Types {
public:
    // A new type: French name and category, then the English ones.
    TypeCompo& Nouveau(const char* id, const char* categ, const char* idEn, const char* categEn,
                       bool etirable = false)
    {
        auto t = std::make_shared<TypeCompo>();
        t->ID = QString::fromUtf8(id);
        t->Categ = QString::fromUtf8(categ);
        t->ID_Alias = QString::fromUtf8(idEn);
        t->Categ_Alias = QString::fromUtf8(categEn);
        t->Etirable = etirable;
        liste.push_back(t);
        return *t;
    }
    ListeTypesT liste;
};

void AjPastille(TypeCompo& t, int x, int y, int16_t typ, int calibre, int trou)
{
    t.AddPastille(int16_t(x), int16_t(y), typ, int16_t(calibre), int16_t(trou));
}
void AjPatte(TypeCompo& t, int pastille, int x, int y, int z)
{
    t.AddPatte(int16_t(x), int16_t(y), int16_t(z), int16_t(pastille));
}
void Boite(TypeCompo& t, int x, int y, int z, int tx, int ty, int tz, int32_t couleur, int angle = 0)
{
    t.AddSolide(int16_t(x), int16_t(y), int16_t(z), int16_t(tx), int16_t(ty), int16_t(tz), int16_t(angle), 0,
                couleur);
}
// Lying cylinder of length l along X (along Y with angle 90) and diameter d.
void CylindreCouche(TypeCompo& t, int x, int y, int z, int l, int d, int32_t couleur, int angle = 0)
{
    t.AddSolide(int16_t(x), int16_t(y), int16_t(z), int16_t(l), int16_t(d), int16_t(d), int16_t(angle), 1, couleur);
}
// Upright cylinder of diameter d and height h.
void CylindreDebout(TypeCompo& t, int x, int y, int z, int d, int h, int32_t couleur)
{
    t.AddSolide(int16_t(x), int16_t(y), int16_t(z), int16_t(d), 0, int16_t(h), 0, 2, couleur);
}
// A mark seen from above only: a cross or a disc.
void Croix(TypeCompo& t, int x, int y, int z, int taille)
{
    t.AddSolide(int16_t(x), int16_t(y), int16_t(z), int16_t(taille), int16_t(taille), 0, 0, 6, Noir);
}
void Disque(TypeCompo& t, int x, int y, int z, int d)
{
    t.AddSolide(int16_t(x), int16_t(y), int16_t(z), int16_t(d), 0, 0, 0, 7, Noir);
}

// ---- Resistors ----

// Lying resistor: two pads `pas` apart, a body of length l and diameter d with the colour
// bands of 1 kilo-ohm (brown, black, red, gold).
void ResistanceCouchee(Types& ts, const char* id, const char* idEn, int pas, int l, int d, int pastille, int trou)
{
    TypeCompo& t = ts.Nouveau(id, "Résistances", idEn, "Resistors");
    AjPastille(t, -pas / 2, 0, Rond, pastille, trou);
    AjPastille(t, pas / 2, 0, Rond, pastille, trou);
    const int z = d / 2;
    CylindreCouche(t, 0, 0, z, l, d, Beige);
    const int bande = std::max(l / 12, 10);
    const int32_t couleurs[4] = {Marron, Noir, Rouge, Or};
    const int positions[4] = {-l * 32 / 100, -l * 16 / 100, 0, l * 30 / 100};
    for (int i = 0; i < 4; ++i)
        CylindreCouche(t, positions[i], 0, z, bande, d + 6, couleurs[i]);
    AjPatte(t, 1, -l / 2, 0, z);
    AjPatte(t, 2, l / 2, 0, z);
}

void ResistanceDebout(Types& ts)
{
    TypeCompo& t = ts.Nouveau("R 1/4W debout", "Résistances", "R 1/4W standing", "Resistors");
    AjPastille(t, -50, 0, Rond, 70, 32);
    AjPastille(t, 50, 0, Rond, 70, 32);
    // The body stands on pad 1; the lead of pad 2 comes down over it.
    const int pied = 40, l = 250, d = 95;
    CylindreDebout(t, -50, 0, pied + l / 2, d, l, Beige);
    const int32_t couleurs[4] = {Marron, Noir, Rouge, Or};
    const int hauteurs[4] = {l * 82 / 100, l * 66 / 100, l * 50 / 100, l * 20 / 100};
    for (int i = 0; i < 4; ++i)
        CylindreDebout(t, -50, 0, pied + hauteurs[i], d + 6, 20, couleurs[i]);
    AjPatte(t, 1, -50, 0, pied);
    AjPatte(t, 2, -50, 0, pied + l + 40);
}

// Surface-mounted chip: two pads along X, a thin body with metal ends.
void Chip(Types& ts, const char* id, const char* categ, const char* idEn, const char* categEn, int entraxe,
          int calibre, int l, int w, int h, int32_t couleur)
{
    TypeCompo& t = ts.Nouveau(id, categ, idEn, categEn);
    AjPastille(t, -entraxe / 2, 0, CmsHaut, calibre, 0);
    AjPastille(t, entraxe / 2, 0, CmsHaut, calibre, 0);
    Boite(t, 0, 0, h / 2, l, w, h, couleur);
    const int bout = l / 6;
    Boite(t, -(l - bout) / 2, 0, h / 2, bout, w + 2, h + 2, Argent);
    Boite(t, (l - bout) / 2, 0, h / 2, bout, w + 2, h + 2, Argent);
}

// ---- Capacitors ----

// Ceramic disc standing across the pads: diameter d, thickness e.
void CeramiqueDisque(Types& ts, const char* id, const char* idEn, int pas, int d, int e)
{
    TypeCompo& t = ts.Nouveau(id, "Condensateurs", idEn, "Capacitors");
    AjPastille(t, -pas / 2, 0, Rond, 70, 32);
    AjPastille(t, pas / 2, 0, Rond, 70, 32);
    const int pied = 60;
    CylindreCouche(t, 0, 0, pied + d / 2, e, d, Orange, 90);
    AjPatte(t, 1, -pas / 2, 0, pied + 40);
    AjPatte(t, 2, pas / 2, 0, pied + 40);
}

// Film capacitor in a box l x w x h.
void Film(Types& ts, const char* id, const char* idEn, int pas, int l, int w, int h)
{
    TypeCompo& t = ts.Nouveau(id, "Condensateurs", idEn, "Capacitors");
    AjPastille(t, -pas / 2, 0, Rond, 75, 36);
    AjPastille(t, pas / 2, 0, Rond, 75, 36);
    const int pied = 20;
    Boite(t, 0, 0, pied + h / 2, l, w, h, RougeFilm);
    AjPatte(t, 1, -pas / 2, 0, pied);
    AjPatte(t, 2, pas / 2, 0, pied);
}

// Radial electrolytic: can of diameter d and height h; pad 1 (square) is the positive lead,
// the stripe is on the negative side and a "+" is drawn beside pad 1.
void Chimique(Types& ts, const char* id, const char* idEn, int pas, int d, int h, int pastille, int trou)
{
    TypeCompo& t = ts.Nouveau(id, "Condensateurs", idEn, "Capacitors");
    AjPastille(t, -pas / 2, 0, Carre, pastille, trou);
    AjPastille(t, pas / 2, 0, Rond, pastille, trou);
    const int pied = 20;
    CylindreDebout(t, 0, 0, pied + h / 2, d, h, BleuChimique);
    CylindreDebout(t, 0, 0, pied + h + 5, d - 20, 10, Aluminium);
    Boite(t, d / 2 - 8, 0, pied + h / 2, 20, d / 3, h - 20, GrisClair);
    Croix(t, -(d / 2 + 40), -d / 3, pied + h, 40);
    AjPatte(t, 1, -pas / 2, 0, pied);
    AjPatte(t, 2, pas / 2, 0, pied);
}

// ---- Diodes and LEDs ----

// Axial diode: pad 1 (square) is the cathode, on the side of the band.
void DiodeAxiale(Types& ts, const char* id, const char* idEn, int pas, int l, int d, int32_t corps, int32_t bague,
                 int pastille, int trou)
{
    TypeCompo& t = ts.Nouveau(id, "Diodes", idEn, "Diodes");
    AjPastille(t, -pas / 2, 0, Carre, pastille, trou);
    AjPastille(t, pas / 2, 0, Rond, pastille, trou);
    const int z = d / 2;
    CylindreCouche(t, 0, 0, z, l, d, corps);
    const int bande = std::max(l / 7, 15);
    CylindreCouche(t, -l / 2 + bande / 2 + l / 12, 0, z, bande, d + 6, bague);
    AjPatte(t, 1, -l / 2, 0, z);
    AjPatte(t, 2, l / 2, 0, z);
}

// LED standing on its flange: pad 1 (square) is the cathode.
void Led(Types& ts, const char* id, const char* idEn, int collerette, int d, int h, int32_t couleur)
{
    TypeCompo& t = ts.Nouveau(id, "LED", idEn, "LEDs");
    AjPastille(t, -50, 0, Carre, 65, 32);
    AjPastille(t, 50, 0, Rond, 65, 32);
    const int pied = 80, ep = 40;
    CylindreDebout(t, 0, 0, pied + ep / 2, collerette, ep, couleur);
    CylindreDebout(t, 0, 0, pied + ep + h / 2, d, h, couleur);
    CylindreDebout(t, 0, 0, pied + ep + h + 15, d * 3 / 4, 30, couleur);
    CylindreDebout(t, 0, 0, pied + ep + h + 37, d * 2 / 5, 15, couleur);
    AjPatte(t, 1, -50, 0, pied);
    AjPatte(t, 2, 50, 0, pied);
}

// ---- Transistors and regulators ----

// TO-92: three leads in line, the flat face towards -Y. With `large` the leads are spread
// to 100 mil and bent back under the body.
void To92(Types& ts, const char* id, const char* categ, const char* idEn, const char* categEn, bool large)
{
    TypeCompo& t = ts.Nouveau(id, categ, idEn, categEn);
    const int pas = large ? 100 : 50;
    for (int i = -1; i <= 1; ++i) {
        if (large)
            AjPastille(t, i * pas, 0, i == -1 ? Carre : Rond, 65, 32);
        else
            AjPastille(t, i * pas, 0, Haut, 46, 28);
    }
    const int pied = 100, h = 195;
    Boite(t, 0, -20, pied + h / 2, 190, 70, h, Plastique);
    CylindreDebout(t, 0, 18, pied + h / 2, 145, h, Plastique);
    for (int i = -1; i <= 1; ++i)
        AjPatte(t, i + 2, i * 50, 0, pied);
}

// TO-220 standing: plastic body with its metal tab behind.
void To220Debout(Types& ts, const char* id, const char* categ, const char* idEn, const char* categEn)
{
    TypeCompo& t = ts.Nouveau(id, categ, idEn, categEn);
    for (int i = -1; i <= 1; ++i)
        AjPastille(t, i * 100, 0, Haut, 72, 40);
    const int pied = 120;
    Boite(t, 0, 0, pied + 180, 400, 180, 360, Plastique);
    Boite(t, 0, 115, pied + 310, 400, 50, 620, Argent);
    for (int i = -1; i <= 1; ++i)
        AjPatte(t, i + 2, i * 100, 0, pied);
}

// TO-220 lying on its tab, with a fourth pad for the mounting screw (M3).
void To220Couche(Types& ts, const char* id, const char* categ, const char* idEn, const char* categEn)
{
    TypeCompo& t = ts.Nouveau(id, categ, idEn, categEn);
    for (int i = -1; i <= 1; ++i)
        AjPastille(t, i * 100, 0, Haut, 72, 40);
    AjPastille(t, 0, -610, Rond, 220, 130);
    Boite(t, 0, -280, 90, 400, 360, 180, Plastique);
    Boite(t, 0, -590, 25, 400, 260, 50, Argent);
    for (int i = -1; i <= 1; ++i)
        AjPatte(t, i + 2, i * 100, -100, 70);
}

void Sot23(Types& ts)
{
    TypeCompo& t = ts.Nouveau("SOT-23", "Transistors", "SOT-23", "Transistors");
    AjPastille(t, -37, 45, CmsHaut, 40, 0);
    AjPastille(t, 37, 45, CmsHaut, 40, 0);
    AjPastille(t, 0, -45, CmsHaut, 40, 0);
    Boite(t, 0, 0, 24, 115, 51, 40, Plastique);
    AjPatte(t, 1, -37, 25, 15);
    AjPatte(t, 2, 37, 25, 15);
    AjPatte(t, 3, 0, -25, 15);
}

// ---- Integrated circuits ----

// DIL package of n pins, rows `ecart` apart: pin 1 (square) bottom left, numbered
// anticlockwise seen from above; the notch is on the left.
void Dil(Types& ts, int n, int ecart, const char* suffixe, const char* suffixeEn)
{
    const QByteArray id = "DIL " + QByteArray::number(n) + suffixe;
    const QByteArray idEn = "DIL " + QByteArray::number(n) + suffixeEn;
    TypeCompo& t = ts.Nouveau(id.constData(), "Circuits intégrés", idEn.constData(), "Integrated circuits");
    const int m = n / 2;
    const int x0 = -(m - 1) * 50;
    for (int k = 0; k < m; ++k)
        AjPastille(t, x0 + k * 100, ecart / 2, k == 0 ? Carre : Haut, 64, 32);
    for (int k = 0; k < m; ++k)
        AjPastille(t, -x0 - k * 100, -ecart / 2, Haut, 64, 32);
    const int l = m * 100 - 20, w = ecart == 300 ? 250 : 540, h = ecart == 300 ? 130 : 160, pied = 20;
    Boite(t, 0, 0, pied + h / 2, l, w, h, Plastique);
    Disque(t, -l / 2, 0, pied + h, 60);
    for (int k = 0; k < n; ++k) {
        const Pastille& p = t.Liste_Pastille[k];
        AjPatte(t, k + 1, p.X, p.Y > 0 ? w / 2 : -w / 2, 40);
    }
}

// SOIC of n pins at 50 mil, 150 mil body.
void Soic(Types& ts, int n, int l)
{
    const QByteArray id = "SOIC " + QByteArray::number(n);
    TypeCompo& t = ts.Nouveau(id.constData(), "Circuits intégrés", id.constData(), "Integrated circuits");
    const int m = n / 2;
    const int x0 = -(m - 1) * 25;
    for (int k = 0; k < m; ++k)
        AjPastille(t, x0 + k * 50, 106, CmsHaut, 40, 0);
    for (int k = 0; k < m; ++k)
        AjPastille(t, -x0 - k * 50, -106, CmsHaut, 40, 0);
    const int w = 154, h = 59, pied = 4;
    Boite(t, 0, 0, pied + h / 2, l, w, h, Plastique);
    Disque(t, -l / 2 + 30, w / 2 - 30, pied + h, 25);
    for (int k = 0; k < n; ++k) {
        const Pastille& p = t.Liste_Pastille[k];
        AjPatte(t, k + 1, p.X, p.Y > 0 ? w / 2 : -w / 2, 20);
    }
}

// ---- Connectors ----

// Pin header of `rangees` rows and n columns at 100 mil; pin 1 square, bottom left; in two
// rows the odd pins are at the bottom.
void Barrette(Types& ts, int rangees, int n)
{
    const QByteArray taille = QByteArray::number(rangees) + "x" + QByteArray::number(n);
    const QByteArray id = "Barrette " + taille, idEn = "Pin header " + taille;
    TypeCompo& t = ts.Nouveau(id.constData(), "Connecteurs", idEn.constData(), "Connectors");
    const int x0 = -(n - 1) * 50;
    for (int k = 0; k < n; ++k) {
        for (int r = 0; r < rangees; ++r) {
            const int y = rangees == 1 ? 0 : (r == 0 ? 50 : -50);
            AjPastille(t, x0 + k * 100, y, k == 0 && r == 0 ? Carre : Rond, 70, 40);
        }
    }
    Boite(t, 0, 0, 50, n * 100, rangees * 100, 100, Plastique);
    for (const Pastille& p : t.Liste_Pastille)
        Boite(t, p.X, p.Y, 165, 25, 25, 330, Dore);
    for (int k = 0; k < int(t.Liste_Pastille.size()); ++k)
        AjPatte(t, k + 1, t.Liste_Pastille[k].X, t.Liste_Pastille[k].Y, 100);
}

// Screw terminal block of n ways at 200 mil (5.08 mm).
void Bornier(Types& ts, int n)
{
    const QByteArray id = "Bornier " + QByteArray::number(n), idEn = "Terminal block " + QByteArray::number(n);
    TypeCompo& t = ts.Nouveau(id.constData(), "Connecteurs", idEn.constData(), "Connectors");
    const int x0 = -(n - 1) * 100;
    for (int k = 0; k < n; ++k)
        AjPastille(t, x0 + k * 200, 0, k == 0 ? Carre : Rond, 110, 51);
    Boite(t, 0, 0, 200, n * 200, 300, 400, VertBornier);
    for (int k = 0; k < n; ++k) {
        CylindreDebout(t, x0 + k * 200, 60, 410, 130, 20, Argent);
        Boite(t, x0 + k * 200, -150, 160, 140, 10, 130, GrisFonce);
    }
    for (int k = 0; k < n; ++k)
        AjPatte(t, k + 1, x0 + k * 200, 0, 20);
}

// ---- Trimmers, push buttons, crystals ----

void Ajustables(Types& ts)
{
    {
        TypeCompo& t = ts.Nouveau("Horizontal 10 mm", "Ajustables", "Horizontal 10 mm", "Trimmers");
        AjPastille(t, -200, 100, Rond, 75, 40);
        AjPastille(t, 0, -100, Rond, 75, 40);
        AjPastille(t, 200, 100, Rond, 75, 40);
        Boite(t, 0, 0, 100, 400, 400, 80, BleuAjustable);
        CylindreDebout(t, 0, 0, 170, 300, 60, Blanc);
        Boite(t, 0, 0, 205, 200, 30, 10, GrisFonce);
        AjPatte(t, 1, -200, 100, 60);
        AjPatte(t, 2, 0, -100, 60);
        AjPatte(t, 3, 200, 100, 60);
    }
    {
        TypeCompo& t = ts.Nouveau("Vertical", "Ajustables", "Vertical", "Trimmers");
        for (int i = -1; i <= 1; ++i)
            AjPastille(t, i * 100, 0, Rond, 70, 36);
        Boite(t, 0, 0, 180, 280, 120, 280, BleuAjustable);
        CylindreCouche(t, 0, -80, 180, 40, 200, Blanc, 90);
        for (int i = -1; i <= 1; ++i)
            AjPatte(t, i + 2, i * 100, 0, 40);
    }
    {
        TypeCompo& t = ts.Nouveau("Multitour", "Ajustables", "Multiturn", "Trimmers");
        for (int i = -1; i <= 1; ++i)
            AjPastille(t, i * 100, 0, Rond, 70, 36);
        Boite(t, 0, 0, 220, 375, 190, 400, BleuAjustable);
        CylindreDebout(t, -140, 0, 440, 90, 40, Or);
        for (int i = -1; i <= 1; ++i)
            AjPatte(t, i + 2, i * 100, 0, 20);
    }
}

// Tactile push button: four legs, a square body with a metal plate and a round plunger.
void Poussoir(Types& ts, const char* id, const char* idEn, int dx, int dy, int cote, int h, int d, int hp,
              int pastille, int trou)
{
    TypeCompo& t = ts.Nouveau(id, "Boutons", idEn, "Push buttons");
    AjPastille(t, -dx, dy, Carre, pastille, trou);
    AjPastille(t, dx, dy, Rond, pastille, trou);
    AjPastille(t, -dx, -dy, Rond, pastille, trou);
    AjPastille(t, dx, -dy, Rond, pastille, trou);
    Boite(t, 0, 0, h / 2, cote, cote, h, Plastique);
    Boite(t, 0, 0, h + 4, cote, cote, 8, Argent);
    CylindreDebout(t, 0, 0, h + 8 + hp / 2, d, hp, GrisFonce);
    AjPatte(t, 1, -cote / 2, dy, 20);
    AjPatte(t, 2, cote / 2, dy, 20);
    AjPatte(t, 3, -cote / 2, -dy, 20);
    AjPatte(t, 4, cote / 2, -dy, 20);
}

// HC-49 crystal: a metal can with rounded ends.
void Quartz(Types& ts, const char* id, int h)
{
    TypeCompo& t = ts.Nouveau(id, "Quartz", id, "Crystals");
    AjPastille(t, -96, 0, Rond, 65, 32);
    AjPastille(t, 96, 0, Rond, 65, 32);
    const int pied = 20;
    Boite(t, 0, 0, pied + h / 2, 250, 181, h, Argent);
    CylindreDebout(t, -125, 0, pied + h / 2, 181, h, Argent);
    CylindreDebout(t, 125, 0, pied + h / 2, 181, h, Argent);
    AjPatte(t, 1, -96, 0, pied);
    AjPatte(t, 2, 96, 0, pied);
}

// Wire bridge: stretchable, drawn between the two points the user places.
void Strap(Types& ts, const char* id, const char* idEn, int pastille, int trou)
{
    TypeCompo& t = ts.Nouveau(id, "Straps", idEn, "Wire bridges", true);
    AjPastille(t, -200, 0, Rond, pastille, trou);
    AjPastille(t, 200, 0, Rond, pastille, trou);
}

ListeTypesT TypesIntegres()
{
    Types ts;
    ResistanceCouchee(ts, "R 1/4W 300 (mini)", "R 1/4W 300 (mini)", 300, 130, 70, 65, 32);
    ResistanceCouchee(ts, "R 1/4W 400", "R 1/4W 400", 400, 250, 95, 70, 32);
    ResistanceCouchee(ts, "R 1/4W 500", "R 1/4W 500", 500, 250, 95, 70, 32);
    ResistanceCouchee(ts, "R 1/2W 600", "R 1/2W 600", 600, 350, 130, 80, 36);
    ResistanceDebout(ts);
    Chip(ts, "R CMS 0805", "Résistances", "R SMD 0805", "Resistors", 76, 48, 79, 49, 20, Noir);
    Chip(ts, "R CMS 1206", "Résistances", "R SMD 1206", "Resistors", 120, 62, 126, 63, 22, Noir);

    CeramiqueDisque(ts, "Céramique 100", "Ceramic 100", 100, 200, 100);
    CeramiqueDisque(ts, "Céramique 200", "Ceramic 200", 200, 300, 120);
    Film(ts, "Film 200", "Film 200", 200, 285, 100, 260);
    Film(ts, "Film 400", "Film 400", 400, 510, 160, 355);
    Chimique(ts, "Chimique 5 mm", "Electrolytic 5 mm", 100, 200, 440, 70, 32);
    Chimique(ts, "Chimique 6,3 mm", "Electrolytic 6.3 mm", 100, 250, 440, 70, 32);
    Chimique(ts, "Chimique 8 mm", "Electrolytic 8 mm", 150, 315, 460, 75, 36);
    Chimique(ts, "Chimique 10 mm", "Electrolytic 10 mm", 200, 394, 500, 80, 36);
    Chip(ts, "C CMS 0805", "Condensateurs", "C SMD 0805", "Capacitors", 76, 48, 79, 49, 30, Ceramique);
    Chip(ts, "C CMS 1206", "Condensateurs", "C SMD 1206", "Capacitors", 120, 62, 126, 63, 35, Ceramique);

    DiodeAxiale(ts, "DO-35 300", "DO-35 300", 300, 150, 75, Verre, Noir, 65, 32);
    DiodeAxiale(ts, "DO-35 400", "DO-35 400", 400, 150, 75, Verre, Noir, 65, 32);
    DiodeAxiale(ts, "DO-41 400", "DO-41 400", 400, 205, 106, Noir, Argent, 80, 40);
    DiodeAxiale(ts, "DO-41 500", "DO-41 500", 500, 205, 106, Noir, Argent, 80, 40);
    DiodeAxiale(ts, "DO-201 600", "DO-201 600", 600, 375, 210, Noir, Argent, 110, 55);
    Led(ts, "LED 3 mm", "LED 3 mm", 150, 118, 140, LedRouge);
    Led(ts, "LED 5 mm", "LED 5 mm", 228, 197, 270, LedVerte);

    To92(ts, "TO-92", "Transistors", "TO-92", "Transistors", false);
    To92(ts, "TO-92 écarté", "Transistors", "TO-92 wide", "Transistors", true);
    To220Debout(ts, "TO-220 debout", "Transistors", "TO-220 standing", "Transistors");
    To220Couche(ts, "TO-220 couché", "Transistors", "TO-220 lying", "Transistors");
    Sot23(ts);
    To92(ts, "TO-92 (78Lxx)", "Régulateurs", "TO-92 (78Lxx)", "Regulators", true);
    To220Debout(ts, "TO-220 debout (78xx)", "Régulateurs", "TO-220 standing (78xx)", "Regulators");
    To220Couche(ts, "TO-220 couché (78xx)", "Régulateurs", "TO-220 lying (78xx)", "Regulators");

    for (int n : {8, 14, 16, 18, 20})
        Dil(ts, n, 300, "", "");
    Dil(ts, 24, 300, " étroit", " narrow");
    Dil(ts, 24, 600, " large", " wide");
    Dil(ts, 28, 300, " étroit", " narrow");
    Dil(ts, 28, 600, " large", " wide");
    Dil(ts, 40, 600, "", "");
    Soic(ts, 8, 193);
    Soic(ts, 14, 341);
    Soic(ts, 16, 390);

    for (int n = 2; n <= 10; ++n)
        Barrette(ts, 1, n);
    for (int n : {5, 8, 10})
        Barrette(ts, 2, n);
    Bornier(ts, 2);
    Bornier(ts, 3);

    Ajustables(ts);
    Poussoir(ts, "Poussoir 6x6", "Tact switch 6x6", 128, 89, 236, 138, 138, 59, 75, 40);
    Poussoir(ts, "Poussoir 12x12", "Tact switch 12x12", 246, 98, 472, 150, 260, 150, 80, 45);
    Quartz(ts, "HC-49/U", 520);
    Quartz(ts, "HC-49/S", 138);

    Strap(ts, "Strap", "Wire bridge", 70, 32);
    Strap(ts, "Strap gros fil", "Wire bridge, thick wire", 90, 40);
    return std::move(ts.liste);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gendat <output path of Tavrin.DAT>\n");
        return 1;
    }
    const QString chemin = QString::fromLocal8Bit(argv[1]);
    const ListeTypesT types = TypesIntegres();
    QString erreur;
    if (!EcrireFichierTVT(chemin, types, &erreur)) {
        std::fprintf(stderr, "gendat: %s\n", qPrintable(erreur));
        return 1;
    }
    const EmpreinteDAT e = CalculerEmpreinteDAT(OctetsFichierTVT(chemin, types));
    std::printf("%d types written to %s\n", int(types.size()), qPrintable(chemin));
    std::printf("inline constexpr int64_t LongueurDAT = %lld;\n", static_cast<long long>(e.Longueur));
    std::printf("inline constexpr uint32_t SommeDAT1 = 0x%08Xu;\n", e.Somme1);
    std::printf("inline constexpr uint32_t SommeDAT2 = 0x%08Xu;\n", e.Somme2);
    if (!(e == EmpreinteDAT{LongueurDAT, SommeDAT1, SommeDAT2})) {
        std::printf("These differ from the constants in model/bibliotheque_tvt.h: copy them there.\n");
        return 3;
    }
    return 0;
}
