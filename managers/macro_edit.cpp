/*
 * Collects the values of the three macro-track generators, sketches the chosen macro, and on OK
 * puts the built tracks on the main window's macro clipboard. The constructor lays out three
 * panels in one shared rectangle, and show1 makes one of them visible, sets the caption and
 * records the macro number in MacroCourante_, which the sketch and OK handlers then read. Option
 * changes run handlers that convert the length fields to the new unit, swap or enable fields, or
 * redraw the sketch. ButOK_Click reads the visible panel into an input structure, runs the
 * matching generator, and either shows its problems and stays open, or fills the clipboard and
 * sets Tag to the macro number. Cancel and failed runs leave Tag empty.
 */
#include "managers/macro_edit.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/nombres.h"
#include "language/retraduction.h"
#include "language/zone_travail.h"
#include "managers/macro_calcul.h"
#include "platform/surface.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <type_traits>

namespace {

// Colour of the dimension lines, arrows and letters of every sketch.
constexpr int32_t Rouge = 0x0000FF;

// Designed places, in twips: the three panels share one rectangle at the top, the face
// options and the two buttons stand under it.
constexpr int32_t kLargeur = 7890, kHauteur = 7110;
// The panels end 240 twips above kBoutonsHaut, where the face options and the two buttons begin.
constexpr int32_t kCadreH = 6360;
constexpr int32_t kBoutonsHaut = 6600, kBoutonL = 1335, kBoutonH = 375;
// Height of every label, text box and option row.
constexpr int32_t kLigneH = 285;
// The pictures run from 360 to 6120 twips, inside the 6360-twip panel.
constexpr int32_t kExempleHaut = 360, kExempleH = 5760;

// The sketch of every macro is drawn on a picture with the sizes of the whole panel
// column; the sizes of the three pictures.
constexpr int32_t kExemple12Gauche = 3720, kExemple12L = 4095;
// The capacitor's picture starts further right and is narrower than the other two; every picture
// is created 60 twips narrower than these widths.
constexpr int32_t kExemple3Gauche = 4200, kExemple3L = 3615;

// Creates a W named nom at its designed place; index tells apart the members of one control array,
// and -1 makes a lone control.
template <class W>
W* Creer(QWidget* parent, const char* nom, int32_t l, int32_t t, int32_t w, int32_t h, const char* texte, int index = -1)
{
    W* c = platform::AddControl<W>(parent, QString::fromLatin1(nom), l, t, w, h, index);
    // Pictures take no text, so the setText call is dropped at compile time for them, and texte
    // may be null only for them.
    if constexpr (!std::is_same_v<W, platform::PictureBox>)
        c->setText(QString::fromUtf8(texte));
    return c;
}

QGroupBox* Cadre(QWidget* parent, const char* nom, int32_t l, int32_t t, int32_t w, int32_t h, const char* titre,
                 int index = -1)
{
    // A titled frame, placed by the same rules as Creer.
    auto* g = platform::AddControl<QGroupBox>(parent, QString::fromLatin1(nom), l, t, w, h, index);
    g->setTitle(QString::fromUtf8(titre));
    return g;
}

// A label and its text box on one row of a panel.
void Ligne(QWidget* parent, int32_t haut, const char* nomLbl, const char* texteLbl, QLabel*& lbl, const char* nomTxt,
           const char* texte, QLineEdit*& txt, int32_t largeurLbl = 2280)
{
    // The label starts 120 twips in; its box follows 60 twips further, 1080 wide. With the default
    // width 2280 the box spans 2460 to 3540.
    lbl = Creer<QLabel>(parent, nomLbl, 120, haut, largeurLbl, kLigneH, texteLbl);
    txt = Creer<QLineEdit>(parent, nomTxt, 120 + largeurLbl + 60, haut, 1080, kLigneH, texte);
}

// The index (1 to n - 1) of the selected option of an array, or 1.
template <size_t N>
int16_t Choix(const std::array<QRadioButton*, N>& a)
{
    // Slot 0 of every option array stays empty, so the scan starts at 1. With no option checked
    // the answer is 1, the same as when option 1 is checked; option 3 checked in M3_Ep gives 3.
    for (size_t i = 1; i < N; ++i)
        if (a[i] && a[i]->isChecked())
            return int16_t(i);
    return 1;
}

// Makes the options of an array one exclusive group, before any of them is selected. The
// explicit group matters: options of the same parent are otherwise exclusive with every
// option of the window below that parent, those of the frames included.
template <size_t N>
void Grouper(QObject* ctx, const std::array<QRadioButton*, N>& a)
{
    // The group is a child of ctx and is deleted with it; each button's id is its index in the
    // array.
    auto* groupe = new QButtonGroup(ctx);
    groupe->setExclusive(true);
    for (size_t i = 1; i < N; ++i)
        groupe->addButton(a[i], int(i));
}

// Connects the options of an array to a handler taking the option's index; the handler
// runs when an option becomes selected, by the user or by code.
template <size_t N, class F>
void Relier(QObject* ctx, const std::array<QRadioButton*, N>& a, F&& f)
{
    // toggled fires both for the option that loses the selection and for the one that gains it;
    // the choisi test runs the handler once per change, with the new option's index. The lambda
    // keeps its own copy of f and i.
    for (size_t i = 1; i < N; ++i)
        QObject::connect(a[i], &QRadioButton::toggled, ctx, [f, i](bool choisi) {
            if (choisi)
                f(int16_t(i));
        });
}

// ---- The sketches ----------------------------------------------------------------------

struct Croquis {
    // Sketch coordinates are small grid numbers; u is the size of one grid unit in the surface's
    // scale, and every call multiplies by it.
    platform::Surface& S;
    double u;
    void Boite(double x1, double y1, double x2, double y2) { S.Box(x1 * u, y1 * u, x2 * u, y2 * u); }
    void Segment(double x1, double y1, double x2, double y2) { S.Line(x1 * u, y1 * u, x2 * u, y2 * u); }
    void Triangle(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        Segment(x1, y1, x2, y2);
        Segment(x2, y2, x3, y3);
        Segment(x3, y3, x1, y1);
    }
    // A letter right-aligned (Centre false) or centred on (cx, cy).
    void Lettre(const QString& l, double cx, double cy, bool Centre)
    {
        const int w = S.TextWidth(l), h = S.TextHeight(l);
        // A right-aligned letter ends at cx, so its full width is taken off; a centred one loses
        // half. Vertically the letter is always centred. For example, u = 20, cx = 7 and w = 10
        // give 135 when centred and 130 when right-aligned.
        S.CurrentX = cx * u - (Centre ? w / 2.0 : double(w));
        S.CurrentY = cy * u - h / 2.0;
        S.Print(l, false);
    }
    void Couleurs(int32_t trait, int32_t fond, int16_t style)
    {
        S.ForeColor = trait;
        S.FillColor = fond;
        S.FillStyle = style;
    }
};

// Nine filled boxes in the face colour draw the spiral. Red leaders at x 2 and 3 then mark the
// track width E, and leaders at x 3 and 4 mark the spacing D.
void CroquisSpirale(Croquis& c, int32_t face)
{
    c.Couleurs(face, face, platform::FillStyleSolid);
    c.Boite(6, 10, 7, 13);
    c.Boite(7, 12, 10, 13);
    c.Boite(9, 12, 10, 7);
    c.Boite(4, 7, 9, 8);
    c.Boite(4, 8, 5, 15);
    c.Boite(5, 14, 12, 15);
    c.Boite(11, 5, 12, 14);
    c.Boite(2, 5, 11, 6);
    c.Boite(2, 6, 3, 10);

    c.Couleurs(Rouge, Rouge, platform::FillStyleTransparent);
    c.Triangle(1, 1.7, 2, 2, 1, 2.3);
    c.Triangle(4, 1.7, 3, 2, 4, 2.3);
    c.Segment(1, 2, 6, 2);
    c.Segment(2, 1.5, 2, 5);
    c.Segment(3, 1.5, 3, 5);
    c.Lettre(QStringLiteral("E"), 7, 2, true);

    c.Triangle(2, 17.7, 3, 18, 2, 18.3);
    c.Triangle(5, 17.7, 4, 18, 5, 18.3);
    c.Segment(2, 18, 7, 18);
    c.Segment(3, 10, 3, 18.5);
    c.Segment(4, 15, 4, 18.5);
    c.Lettre(QStringLiteral("D"), 8, 18, true);
}

void CroquisMeandre(Croquis& c, int16_t p, int32_t face)
{
    // Placements 1 and 3 have sketches whose right edge is x 10; the others end at x 9. The TX
    // arrow and its label follow that edge.
    const bool sept = p == 1 || p == 3;
    c.Couleurs(Rouge, Rouge, platform::FillStyleSolid);
    c.S.DrawWidth = 1;
    const double R = sept ? 10 : 9;
    c.Segment(4, 2, R, 2);
    c.Segment(R, 2, R - 0.5, 2.3);
    c.Segment(R, 2, R - 0.5, 1.7);
    c.Segment(4, 2, 4.5, 2.3);
    c.Segment(4, 2, 4.5, 1.7);
    c.Segment(2, 4, 2, 12);
    c.Segment(2, 4, 2.3, 4.5);
    c.Segment(2, 4, 1.7, 4.5);
    c.Segment(2, 12, 2.3, 11.5);
    c.Segment(2, 12, 1.7, 11.5);

    c.S.FontName = QStringLiteral("Arial");
    c.S.FontSize = 11;
    c.S.FontBold = false;
    c.S.FontItalic = false;
    c.S.FontStrikethru = false;
    c.S.FontTransparent = true;
    c.Lettre(QStringLiteral("TY"), 1, 8, false);
    c.Lettre(QStringLiteral("TX"), sept ? 7 : 6.5, 1, false);

    c.Couleurs(face, face, platform::FillStyleSolid);
    // The track pen is about a third of a unit wide and never under 1; for u = 30 it is 10.
    c.S.DrawWidth = std::max<int16_t>(1, ArrondiI16(c.u / 3));
    // Each table is one polyline of x, y pairs in grid units, one table per placement. Placement 1
    // and any unlisted placement use diagonale.
    static const double diagonale[] = { 4, 4, 4, 12, 5, 12, 5, 4, 6, 4, 6, 12, 7, 12, 7, 4, 8, 4, 8, 12, 9, 12, 9, 4, 10, 4, 10, 12 };
    static const double cote[] = { 4, 4, 4, 12, 5, 12, 5, 4, 6, 4, 6, 12, 7, 12, 7, 4, 8, 4, 8, 12, 9, 12, 9, 4 };
    static const double centre[] = { 4, 8, 4, 12, 5, 12, 5, 4, 6, 4, 6, 12, 7, 12, 7, 4, 8, 4, 8, 12, 9, 12, 9, 4, 10, 4, 10, 8 };
    static const double angle[] = { 4, 4, 5, 4, 5, 11, 6, 11, 6, 4, 7, 4, 7, 11, 8, 11, 8, 4, 9, 4, 9, 12, 4, 12, 4, 6 };
    const double* pts = diagonale;
    size_t n = std::size(diagonale);
    switch (p) {
    case 2: pts = cote; n = std::size(cote); break;
    case 3: pts = centre; n = std::size(centre); break;
    case 4: pts = angle; n = std::size(angle); break;
    default: break;
    }
    // Joins each point to the next; with the 28 values of diagonale that makes 14 points and 13
    // segments. The bound i + 1 < n keeps a trailing odd value from being read.
    for (size_t i = 2; i + 1 < n; i += 2)
        c.Segment(pts[i - 2], pts[i - 1], pts[i], pts[i + 1]);
    // Puts the pen back to the width the rest of the drawing code starts from.
    c.S.DrawWidth = 1;
}

// A top view of the overlap, filled in cu12, with the two plates seen edge-on below it (cu1 above,
// cu2 below). Red dimension lines then mark the plate width X, the length Y, and the board
// thickness E between y 11 and 12.
void CroquisCondensateur(Croquis& c, int32_t cu1, int32_t cu2, int32_t cu12)
{
    c.Couleurs(cu12, cu12, platform::FillStyleSolid);
    c.Boite(4, 4, 10, 8);
    c.S.FillStyle = platform::FillStyleTransparent;
    c.Segment(4, 11, 4, 12);
    c.Segment(10, 11, 10, 12);
    c.Couleurs(cu1, cu1, platform::FillStyleSolid);
    c.Boite(4, 10.8, 10, 11);
    c.Couleurs(cu2, cu2, platform::FillStyleSolid);
    c.Boite(4, 12, 10, 12.2);

    c.Couleurs(Rouge, Rouge, platform::FillStyleTransparent);
    c.Segment(4, 1.5, 4, 4);
    c.Segment(10, 1.5, 10, 4);
    c.Segment(1.5, 4, 4, 4);
    c.Segment(1.5, 8, 4, 8);
    c.Segment(1.5, 11, 4, 11);
    c.Segment(1.5, 12, 4, 12);
    c.Segment(4, 2, 10, 2);
    c.Segment(2, 4, 2, 8);
    c.Segment(2, 10, 2, 13);

    c.Triangle(4, 2, 5, 1.7, 5, 2.3);
    c.Triangle(10, 2, 9, 1.7, 9, 2.3);
    c.Triangle(2, 4, 1.7, 5, 2.3, 5);
    c.Triangle(2, 8, 1.7, 7, 2.3, 7);
    c.Triangle(2, 12, 1.7, 13, 2.3, 13);
    c.Triangle(2, 11, 1.7, 10, 2.3, 10);

    c.Lettre(QStringLiteral("X"), 7, 1, true);
    c.Lettre(QStringLiteral("Y"), 1, 6, true);
    c.Lettre(QStringLiteral("E"), 1, 11.5, true);
}

} // namespace

void DessinerExempleMacro(platform::Surface& S, int16_t Macro, int16_t Placement, int32_t CouleurFace,
                          int32_t CouleurCU1, int32_t CouleurCU2, int32_t CouleurCU12)
{
    // a and b are the grid's width and height in units for the chosen sketch. The meander needs
    // one more column for placements 1 and 3, whose sketch reaches x 10.
    double a = 11, b = 14;
    if (Macro == 1) {
        a = 13;
        b = 20;
    } else if (Macro == 2 && (Placement == 1 || Placement == 3)) {
        a = 12;
    }
    // u is the largest unit that fits the whole grid in both directions, rounded by ArrondiPair.
    // For macro 1 on a surface 4035 by 5760 in its scale units, the candidates are 310.4 and 288,
    // so 288 is kept.
    Croquis c { S, ArrondiPair(std::min(S.ScaleWidth() / a, S.ScaleHeight() / b)) };
    S.BackColor = 0xFFFFFF;
    S.DrawMode = platform::DrawModeCopyPen;
    S.FillStyle = platform::FillStyleSolid;
    S.DrawStyle = platform::DrawStyleSolid;
    S.DrawWidth = 1;
    // Cls clears with the BackColor set just above, so that line must come first.
    S.Cls();
    switch (Macro) {
    case 1: CroquisSpirale(c, CouleurFace); break;
    case 2: CroquisMeandre(c, Placement, CouleurFace); break;
    case 3: CroquisCondensateur(c, CouleurCU1, CouleurCU2, CouleurCU12); break;
    // An unknown macro number leaves the picture blank.
    default: break;
    }
}

// ---------------------------------------------------------------------------------------
// The dialog

MacroEdit::MacroEdit(FenetreMacro& Fenetre)
    : platform::Form(QStringLiteral("MacroEdit")), Fenetre_(Fenetre),
      saisies_([](const QString& t, double& x) { x = ValReel(t); return true; },
               [](double x) { return FormatGeneral(x); })
{
    // Builds every control of all three panels once; only their visibility changes afterwards.
    setWindowFlag(Qt::Dialog);
    SetCaption(QStringLiteral("Macro - TitreMacro"));
    for (int i = 1; i <= 3; ++i) {
        CadreMacro[size_t(i)] = Cadre(this, "CadreMacro", 0, 0, kLargeur, kCadreH, "Frame1", i);
        // The panels share one place, so only one may be visible; this shows panel 1 until show1
        // chooses.
        CadreMacro[size_t(i)]->setVisible(i == 1);
    }

    // Macro 1: inductance.
    QGroupBox* p1 = CadreMacro[1];
    // Default values are in mil, matching the unit option checked below.
    Ligne(p1, 360, "M1_LblL", "L (inductance en µH) :", M1_LblL, "M1_TxtL", "4", M1_TxtL);
    Ligne(p1, 840, "M1_LblR", "Rmax (résistance en Ohms) :", M1_LblR, "M1_TxtR", "0.5", M1_TxtR);
    Ligne(p1, 1320, "M1_LblE", "Emni (largeur piste) :", M1_LblE, "M1_TxtE", "10", M1_TxtE);
    Ligne(p1, 1800, "M1_LblD", "Dmini (espacement) :", M1_LblD, "M1_TxtD", "30", M1_TxtD);
    Ligne(p1, 2280, "M1_LblCU", "Epaisseur cuivre (µm) :", M1_LblCU, "M1_TxtCU", "35", M1_TxtCU);
    M1_FrameUnite = Cadre(p1, "M1_FrameUnite", 120, 2880, 3480, 900, "Unités :");
    M1_Unite[1] = Creer<QRadioButton>(M1_FrameUnite, "M1_Unite", 120, 240, 3240, kLigneH, "mil (1 mil = 0,001 inch)", 1);
    M1_Unite[2] = Creer<QRadioButton>(M1_FrameUnite, "M1_Unite", 120, 540, 3240, kLigneH, "mm", 2);
    Grouper(this, M1_Unite);
    M1_Unite[1]->setChecked(true);
    M1_Exemple = Creer<platform::PictureBox>(p1, "M1_Exemple", kExemple12Gauche, kExempleHaut, kExemple12L - 60,
                                           kExempleH, nullptr);

    // Macro 2: resistive meander.
    QGroupBox* p2 = CadreMacro[2];
    M2_CadreConnexions = Cadre(p2, "M2_CadreConnexions", 120, 240, 3480, 1380, "Emplacement des connexions :");
    static const char* const connexions[4] = { "En diagonale", "Du même côté", "Opposés au centre", "Dans un angle" };
    for (int i = 1; i <= 4; ++i)
        M2_Connexion[size_t(i)] = Creer<QRadioButton>(M2_CadreConnexions, "M2_Connexion", 120, 240 + (i - 1) * 270, 3240,
                                                    kLigneH, connexions[i - 1], i);
    Grouper(this, M2_Connexion);
    M2_Connexion[1]->setChecked(true);
    Ligne(p2, 1740, "M2_LblR", "R (résistance en Ohms) :", M2_LblR, "M2_TxtR", "0.3", M2_TxtR);
    Ligne(p2, 2160, "M2_LblE", "E (largeur piste) :", M2_LblE, "M2_TxtE", "10", M2_TxtE);
    Ligne(p2, 2580, "M2_LblD", "D (espacement) :", M2_LblD, "M2_TxtD", "30", M2_TxtD);
    Ligne(p2, 3000, "M2_LblTX", "TX (taille totale X) :", M2_LblTX, "M2_TxtTX", "700", M2_TxtTX);
    Ligne(p2, 3420, "M2_LblTY", "TY (taille totale Y) :", M2_LblTY, "M2_TxtTY", "500", M2_TxtTY);
    // The ratio row takes the same place as the TX row and stays hidden and disabled until mode 2
    // is chosen.
    Ligne(p2, 3000, "M2_Lbln", "Ratio TX/TY :", M2_Lbln, "M2_Txtn", "1.4", M2_Txtn);
    M2_Lbln->setVisible(false);
    M2_Txtn->setVisible(false);
    M2_Txtn->setEnabled(false);
    Ligne(p2, 3840, "M_LblCU", "Epaisseur cuivre (µm) :", M_LblCU, "M2_TxtCU", "35", M2_TxtCU);
    M2_CadreCalcul = Cadre(p2, "M2_CadreCalcul", 120, 4260, 3480, 900, "Options de calcul :");
    M2_Calcul[1] = Creer<QRadioButton>(M2_CadreCalcul, "M2_Calcul", 120, 240, 3240, kLigneH,
                                     "Choix de R, TX, TY; indication de Emini, Dmini", 1);
    M2_Calcul[2] = Creer<QRadioButton>(M2_CadreCalcul, "M2_Calcul", 120, 540, 3240, kLigneH,
                                     "Choix de R, e, TX/TY; indication de Dmini", 2);
    Grouper(this, M2_Calcul);
    M2_Calcul[1]->setChecked(true);
    M2_FrameUnite = Cadre(p2, "M2_FrameUnite", 120, 5280, 3480, 900, "Unités :");
    M2_Unite[1] = Creer<QRadioButton>(M2_FrameUnite, "M2_Unite", 120, 240, 3240, kLigneH, "mil (1 mil = 0,001 inch)", 1);
    M2_Unite[2] = Creer<QRadioButton>(M2_FrameUnite, "M2_Unite", 120, 540, 3240, kLigneH, "mm", 2);
    Grouper(this, M2_Unite);
    M2_Unite[1]->setChecked(true);
    M2_Exemple = Creer<platform::PictureBox>(p2, "M2_Exemple", kExemple12Gauche, kExempleHaut, kExemple12L - 60,
                                           kExempleH, nullptr);

    // Macro 3: capacitor plates.
    QGroupBox* p3 = CadreMacro[3];
    M3_CadreUnites = Cadre(p3, "M3_CadreUnites", 120, 240, 3960, 840, "Unités :");
    M3_Unite[1] = Creer<QRadioButton>(M3_CadreUnites, "M3_Unite", 120, 240, 3720, kLigneH, "mil (1 mil = 0,001 inch)", 1);
    M3_Unite[2] = Creer<QRadioButton>(M3_CadreUnites, "M3_Unite", 120, 510, 3720, kLigneH, "mm", 2);
    Grouper(this, M3_Unite);
    M3_Unite[1]->setChecked(true);
    M3_CadreGeo = Cadre(p3, "M3_CadreGeo", 120, 1140, 3960, 900, "Géométrie :");
    M3_GeoLR[1] = Creer<QRadioButton>(M3_CadreGeo, "M3_GeoLR", 120, 240, 2400, kLigneH, "Largeur X (mil) =", 1);
    M3_TxtX = Creer<QLineEdit>(M3_CadreGeo, "M3_TxtX", 2640, 240, 1200, kLigneH, "1000");
    M3_GeoLR[2] = Creer<QRadioButton>(M3_CadreGeo, "M3_GeoLR", 120, 540, 2400, kLigneH, "Ration X/Y =", 2);
    M3_TxtXY = Creer<QLineEdit>(M3_CadreGeo, "M3_TxtXY", 2640, 540, 1200, kLigneH, "1");
    // Each text box next to an option stays disabled until that option is chosen; the Click
    // handlers below keep it so.
    M3_TxtXY->setEnabled(false);
    Grouper(this, M3_GeoLR);
    M3_GeoLR[1]->setChecked(true);
    M3_CadreE = Cadre(p3, "M3_CadreE", 120, 2100, 3960, 1200, "Epaisseur de la plaque :");
    static const char* const eps[3] = { "Standard 1,6 mm (63 mil)", "Carte à puce 0,8 mm (32 mil)", "Autre (mil) =" };
    for (int i = 1; i <= 3; ++i)
        M3_Ep[size_t(i)] = Creer<QRadioButton>(M3_CadreE, "M3_Ep", 120, 240 + (i - 1) * 300, i == 3 ? 2400 : 3720,
                                             kLigneH, eps[i - 1], i);
    M3_TxtE = Creer<QLineEdit>(M3_CadreE, "M3_TxtE", 2640, 840, 1200, kLigneH, "63");
    M3_TxtE->setEnabled(false);
    Grouper(this, M3_Ep);
    M3_Ep[1]->setChecked(true);
    M3_CadreP = Cadre(p3, "M3_CadreP", 120, 3360, 3960, 1200, "Permittivité dielectrique relative de la plaque :");
    static const char* const pers[3] = { "Epoxy ou Bakélite (5)", "Téflon (2,1)", "Autre (E/E0) =" };
    for (int i = 1; i <= 3; ++i)
        M3_Per[size_t(i)] = Creer<QRadioButton>(M3_CadreP, "M3_Per", 120, 240 + (i - 1) * 300, i == 3 ? 2400 : 3720,
                                              kLigneH, pers[i - 1], i);
    M3_TxtP = Creer<QLineEdit>(M3_CadreP, "M3_TxtP", 2640, 840, 1200, kLigneH, "5");
    M3_TxtP->setEnabled(false);
    Grouper(this, M3_Per);
    M3_Per[1]->setChecked(true);
    M3_LblC = Creer<QLabel>(p3, "M3_LblC", 120, 4680, 2520, kLigneH, "C (capacité en pf) =");
    M3_TxtC = Creer<QLineEdit>(p3, "M3_TxtC", 2760, 4680, 1200, kLigneH, "1");
    M3_Exemple = Creer<platform::PictureBox>(p3, "M3_Exemple", kExemple3Gauche, kExempleHaut, kExemple3L - 60,
                                           kExempleH, nullptr);

    // Common controls.
    Face[1] = Creer<QRadioButton>(this, "Face", 240, kBoutonsHaut + 45, 1200, kLigneH, "Face 1", 1);
    Face[2] = Creer<QRadioButton>(this, "Face", 1560, kBoutonsHaut + 45, 1200, kLigneH, "Face 2", 2);
    Grouper(this, Face);
    Face[1]->setChecked(true);
    // Annuler spans 4980 to 6315 twips and OK spans 6435 to 7770, leaving 120 twips between them
    // and at the right edge.
    ButAnnuler = Creer<QPushButton>(this, "ButAnnuler", kLargeur - 2 * kBoutonL - 240, kBoutonsHaut, kBoutonL, kBoutonH,
                                  "Annuler");
    ButOK = Creer<QPushButton>(this, "ButOK", kLargeur - kBoutonL - 120, kBoutonsHaut, kBoutonL, kBoutonH, "OK");
    SetDefaultButton(ButOK);
    SetCancelButton(ButAnnuler);

    // The handlers are connected only after every initial selection, so those selections convert
    // no field and draw no sketch.
    Relier(this, Face, [this](int16_t i) { Face_Click(i); });
    Relier(this, M2_Connexion, [this](int16_t i) { M2_Connexion_Click(i); });
    Relier(this, M1_Unite, [this](int16_t i) { M1_Unite_Click(i); });
    Relier(this, M2_Unite, [this](int16_t i) { M2_Unite_Click(i); });
    Relier(this, M3_Unite, [this](int16_t i) { M3_Unite_Click(i); });
    Relier(this, M2_Calcul, [this](int16_t i) { M2_Calcul_Click(i); });
    Relier(this, M3_GeoLR, [this](int16_t i) { M3_GeoLR_Click(i); });
    Relier(this, M3_Ep, [this](int16_t i) { M3_Ep_Click(i); });
    Relier(this, M3_Per, [this](int16_t i) { M3_Per_Click(i); });
    connect(ButOK, &QPushButton::clicked, this, &MacroEdit::ButOK_Click);
    connect(ButAnnuler, &QPushButton::clicked, this, &MacroEdit::ButAnnuler_Click);

    FixerTaille(*this, kLargeur, kHauteur);
    // A language change translates the captions back to their mil forms and the caption to
    // its design text: the unit chosen and the macro shown are put back.
    EnregistrerRetraduction(QStringLiteral("MacroEdit"),
                            [](platform::Form& f) { static_cast<MacroEdit&>(f).TraduireTextesConstruits(); });
}

void MacroEdit::TraduireTextesConstruits()
{
    // MacroCourante_ is within 1 to 3 only after show1, so before that the design caption is left
    // as it is.
    if (MacroCourante_ >= 1 && MacroCourante_ <= 3)
        SetCaption(TitreFenetre(MacroCourante_));
    // The design texts are the mil forms, so only the mm choice needs its labels rebuilt.
    if (M3_Unite[2]->isChecked())
        LibellesUniteM3(2);
}

QString MacroEdit::TitreFenetre(int16_t NumMacro)
{
    // An unknown macro number gives the shared prefix alone.
    QString titre;
    switch (NumMacro) {
    case 1: titre = LNG_GetMsg("MacroEdit", "TitreMacro1"); break;
    case 2: titre = LNG_GetMsg("MacroEdit", "TitreMacro2"); break;
    case 3: titre = LNG_GetMsg("MacroEdit", "TitreMacro3"); break;
    default: break;
    }
    return LNG_GetMsg("MacroEdit", "TitreMacro") + titre;
}

void MacroEdit::LibellesUniteM3(int16_t Index)
{
    // The unit suffix is not translated; Index 1 gives mil and any other value gives mm.
    const QString suffixe = Index == 1 ? QStringLiteral(" (mil) =") : QStringLiteral(" (mm) =");
    M3_GeoLR[1]->setText(LNG_GetMsg("MacroEdit", "M3_GeoLR(1)") + suffixe);
    M3_Ep[3]->setText(LNG_GetMsg("MacroEdit", "M3_Ep(3)") + suffixe);
}

void MacroEdit::Form_Load()
{
    // Translated before being placed, so the placement sees the final texts.
    TraduireForme(QStringLiteral("MacroEdit"));
    PlacerFenetre(*this, 0, 0, 0);
}

void MacroEdit::show1(int16_t NumMacro)
{
    Load();
    // Tag is emptied first, so only a successful OK leaves a macro number in it.
    Tag.clear();
    // MacroCourante_ must be set before DessExemples, which picks its picture and sketch from it.
    MacroCourante_ = NumMacro;
    for (int i = 1; i <= 3; ++i)
        CadreMacro[size_t(i)]->setVisible(i == NumMacro);
    SetCaption(TitreFenetre(NumMacro));
    DessExemples();
    // The face options are hidden for the capacitor, whose generator always builds one plate on
    // each face.
    Face[1]->setVisible(NumMacro != 3);
    Face[2]->setVisible(NumMacro != 3);
    Show(true);
}

// Any state other than face 1 checked counts as face 2.
int16_t MacroEdit::FaceChoisie() const { return Face[1]->isChecked() ? 1 : 2; }

// Passed for every macro, though only the meander sketch uses it.
int16_t MacroEdit::ConnexionChoisie() const { return Choix(M2_Connexion); }

void MacroEdit::DessExemples()
{
    platform::PictureBox* image = nullptr;
    switch (MacroCourante_) {
    case 1: image = M1_Exemple; break;
    case 2: image = M2_Exemple; break;
    case 3: image = M3_Exemple; break;
    // Nothing is drawn before a macro has been shown.
    default: return;
    }
    // The spiral and the meander take the colour of the chosen face (slot 0 or 1). The capacitor
    // sketch takes slots 0 and 1 for its plates and slot 4 for their overlap.
    const int32_t face = Fenetre_.CouleurPrefMacro(FaceChoisie() == 1 ? 0 : 1);
    DessinerExempleMacro(image->surface(), MacroCourante_, ConnexionChoisie(), face, Fenetre_.CouleurPrefMacro(0),
                         Fenetre_.CouleurPrefMacro(1), Fenetre_.CouleurPrefMacro(4));
    image->Refresh();
}

void MacroEdit::Face_Click(int16_t) { DessExemples(); }

void MacroEdit::M2_Connexion_Click(int16_t) { DessExemples(); }

void MacroEdit::ConvertirChamps(std::initializer_list<QLineEdit*> Champs, int16_t Index)
{
    // Index 1 converts each field to mil with MilParMM, and any other index converts it to mm. The
    // texts are read with ValReel and rewritten with FormatGeneral, the two functions given to
    // saisies_ in the constructor.
    const bool versMil = Index == 1;
    for (QLineEdit* c : Champs)
        saisies_.Convertir(c, versMil, versMil ? MilParMM : MMParMil);
}

void MacroEdit::M1_Unite_Click(int16_t Index)
{
    // Only the lengths change; L, Rmax and the copper thickness are not lengths.
    ConvertirChamps({ M1_TxtE, M1_TxtD }, Index);
}

void MacroEdit::M2_Unite_Click(int16_t Index)
{
    // R, the copper thickness and the ratio have no unit, so they are left alone.
    ConvertirChamps({ M2_TxtE, M2_TxtD, M2_TxtTX, M2_TxtTY }, Index);
}

void MacroEdit::M3_Unite_Click(int16_t Index)
{
    // The plate width and the custom thickness are lengths; C and the ratio are not. The labels
    // are rewritten to show the new unit.
    ConvertirChamps({ M3_TxtE, M3_TxtX }, Index);
    LibellesUniteM3(Index);
}

void MacroEdit::M2_Calcul_Click(int16_t Index)
{
    // Mode 1 shows TX and TY, mode 2 shows the ratio in the same place; only the visible boxes are
    // enabled.
    const bool tailles = Index == 1;
    M2_Lbln->setVisible(!tailles);
    M2_Txtn->setVisible(!tailles);
    M2_Txtn->setEnabled(!tailles);
    for (QWidget* w : std::initializer_list<QWidget*> { M2_LblTX, M2_LblTY, M2_TxtTX, M2_TxtTY })
        w->setVisible(tailles);
    M2_TxtTX->setEnabled(tailles);
    M2_TxtTY->setEnabled(tailles);
}

void MacroEdit::M3_GeoLR_Click(int16_t Index)
{
    M3_TxtX->setEnabled(Index == 1);
    M3_TxtXY->setEnabled(Index != 1);
}

void MacroEdit::M3_Ep_Click(int16_t Index) { M3_TxtE->setEnabled(Index == 3); }

void MacroEdit::M3_Per_Click(int16_t Index) { M3_TxtP->setEnabled(Index == 3); }

void MacroEdit::ButAnnuler_Click()
{
    // An empty Tag means nothing was built.
    Tag.clear();
    Hide();
}

void MacroEdit::ViderPressePapier()
{
    // Empties all three macro clipboard lists and resets undo, so only the new tracks remain.
    Fenetre_.PressePapierComposantsMacro().clear();
    Fenetre_.PressePapierPistesMacro().clear();
    Fenetre_.PressePapierTextesMacro().clear();
    Fenetre_.ResetUndo();
}

void MacroEdit::ButOK_Click()
{
    Tag.clear();
    // The messages are fetched on every OK, so they follow the current language.
    const MessagesMacro m { LNG_GetMsg("MacroEdit", "err_TropGrand"), LNG_GetMsg("MacroEdit", "err_TropPetit"),
                            LNG_GetMsg("MacroEdit", "err_Negatif") };
    ResultatMacro r;
    switch (MacroCourante_) {
    case 1: {
        EntreeSpirale e;
        // ValReel is used as is; checking the values for zero, negative or out-of-range input is
        // left to the generator.
        e.L = ValReel(M1_TxtL->text());
        e.Rmax = ValReel(M1_TxtR->text());
        e.E = ValReel(M1_TxtE->text());
        e.D = ValReel(M1_TxtD->text());
        e.CU = ValReel(M1_TxtCU->text());
        e.UniteMM = M1_Unite[2]->isChecked();
        e.Face = FaceChoisie();
        r = GenererSpirale(e, m);
        break;
    }
    case 2: {
        EntreeMeandre e;
        e.R = ValReel(M2_TxtR->text());
        e.E = ValReel(M2_TxtE->text());
        e.D = ValReel(M2_TxtD->text());
        e.CU = ValReel(M2_TxtCU->text());
        e.Mode = M2_Calcul[1]->isChecked() ? 1 : 2;
        // Only the active mode's fields are read; the others keep their defaults of 0.
        if (e.Mode == 1) {
            e.TX = ValReel(M2_TxtTX->text());
            e.TY = ValReel(M2_TxtTY->text());
        } else {
            e.n = ValReel(M2_Txtn->text());
        }
        e.Placement = ConnexionChoisie();
        e.UniteMM = M2_Unite[2]->isChecked();
        e.TailleX = Fenetre_.TailleXMacro();
        e.TailleY = Fenetre_.TailleYMacro();
        e.Face = FaceChoisie();
        r = GenererMeandre(e, m);
        break;
    }
    case 3: {
        EntreeCondensateur e;
        e.Epaisseur = Choix(M3_Ep);
        if (e.Epaisseur == 3)
            e.EpaisseurAutre = ValReel(M3_TxtE->text());
        e.Permittivite = Choix(M3_Per);
        if (e.Permittivite == 3)
            e.PermittiviteAutre = ValReel(M3_TxtP->text());
        e.C = ValReel(M3_TxtC->text());
        e.LargeurDonnee = M3_GeoLR[1]->isChecked();
        if (e.LargeurDonnee)
            e.X = ValReel(M3_TxtX->text());
        else
            e.RapportXY = ValReel(M3_TxtXY->text());
        e.UniteMM = M3_Unite[2]->isChecked();
        r = GenererCondensateur(e, m);
        break;
    }
    default: break;
    }

    // On problems the dialog stays open with Tag empty, so the user can correct the fields.
    if (!r.Reussi()) {
        Mess::Montrer(r.Problemes, 0, QStringLiteral("Erreur"));
        return;
    }
    // A result with no problems and no tracks, as for an unknown MacroCourante_, only hides the
    // dialog, with Tag still empty.
    if (!r.Pistes.empty()) {
        // What the spiral will be, before it is built.
        if (!r.Information.isEmpty())
            Mess::Montrer(r.Information, 0, QStringLiteral("Tavrin"));
        // The clipboard is emptied only once there are new tracks to replace it.
        ViderPressePapier();
        ListePistesT& pp = Fenetre_.PressePapierPistesMacro();
        // The tracks are moved into shared pointers, so r.Pistes holds moved-from objects
        // afterwards.
        for (Piste& p : r.Pistes)
            pp.push_back(std::make_shared<Piste>(std::move(p)));
        // pp.front() exists because r.Pistes was not empty. For the capacitor only the face 1
        // plate, the first track built, goes onto this list.
        Fenetre_.ListePisteAncienMacro().push_back(std::make_shared<Piste>(pp.front()->CreerCopie()));
        // Tag is set last, only after the clipboard holds the tracks.
        Tag = QString::number(MacroCourante_);
    }
    Hide();
}
