/*
 * Builds the texts of the pad and solid list entries, formats the numbers the fields show, and
 * draws the pad and solid type icons. Entry texts join their parts with three-space gaps, take
 * their words from the "TypeCompoEdit" section of the language file, and write numbers through
 * Entier or NombreAffiche. Each icon routine clears the surface to a light yellow background. It
 * then draws the type's shape centred, with a unit T equal to 0.625 of the surface's smaller side,
 * so the picture follows the surface's size.
 */
#include "typeeditor/entrees_type.h"

#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>

namespace {

// Every message of the editor's lists is looked up under the same section name, so a key must
// exist there in every shipped language.
QString N(const QString& cle) { return LNG_GetMsg(QStringLiteral("TypeCompoEdit"), cle); }

const QString Blancs = QStringLiteral("   ");

// The name of a pad or solid type; a type number a library brought from outside 0 to 7 is
// shown as it is.
QString NomType(const char* prefixe, int16_t typ)
{
    // NomType("ChoixPast", 3) looks up the key "ChoixPast3"; a type of 9 is shown as "9" with no
    // lookup.
    if (typ < 0 || typ > 7)
        return QString::number(typ);
    return N(QLatin1String(prefixe) + QString::number(typ));
}

QString Entier(int64_t v) { return QString::number(v); }

constexpr int32_t FondIcone = CouleurRGB(255, 255, 192);
constexpr int32_t Noir = 0;
constexpr int32_t Blanc = CouleurRGB(255, 255, 255);
constexpr int32_t GrisClair = CouleurRGB(224, 224, 224);

// An ellipse given by its horizontal and vertical semi-axes.
void Ellipse(platform::Surface& S, double x, double y, double ax, double ay)
{
    // A zero or negative semi-axis draws nothing.
    if (ax <= 0 || ay <= 0)
        return;
    // Circle takes one radius and an aspect ratio, and the radius passed is the larger semi-axis:
    // with ax 2 and ay 1 the aspect is 0.5 and the radius 2; with ax 1 and ay 2 the aspect is 2
    // and the radius 2.
    const double aspect = ay / ax;
    S.Circle(x, y, aspect < 1 ? ax : ay, S.ForeColor, aspect);
}

} // namespace

QString NombreAffiche(double v)
{
    // 3.0 gives "3"; 2.5 gives "2.5" with the system's decimal mark. One decimal is enough for the
    // halves EntreeSolide produces.
    if (v == std::floor(v))
        return Entier(int64_t(v));
    return AvecMarqueDecimale(QString::number(v, 'f', 1));
}

QString EntreePastille(const Pastille& p, int Numero, bool Etirable, const Patte* patte)
{
    QString e = NomType("ChoixPast", p.Typ);
    // Only pad 1 is called the left end; every other number is called the right end.
    if (Etirable)
        e += Blancs + (Numero == 1 ? LNG_GetMsg("TypeCompoEdit", "PastilleGauche") : LNG_GetMsg("TypeCompoEdit", "PastilleDroite"));
    else
        e += Blancs + QStringLiteral("(") + Entier(p.X) + QStringLiteral("; ") + Entier(p.Y) + QStringLiteral(")");
    e += Blancs + LNG_GetMsg("TypeCompoEdit", "Calibre") + QStringLiteral(" ") + Entier(p.Calibre);
    // The hole part appears only for a drilled pad, showing CalibreT.
    if (p.EstPercee())
        e += Blancs + LNG_GetMsg("TypeCompoEdit", "Trou") + QStringLiteral(" ") + Entier(p.CalibreT);
    if (patte)
        e += Blancs + LNG_GetMsg("TypeCompoEdit", "Patte") + QStringLiteral(" (") + Entier(patte->X) + QStringLiteral("; ") + Entier(patte->Y) +
             QStringLiteral("; ") + Entier(patte->Z) + QStringLiteral(")");
    return e;
}

QString EntreeSolide(const Solide& s, bool DemisExacts)
{
    // Computed wide: a sum of two 16-bit values is shown as it is, never wrapped.
    auto demi = [DemisExacts](int16_t t) { return DemisExacts ? t * 0.5 : double(Demi(t)); };
    auto point = [](double x, double y, double z) {
        return QStringLiteral("(") + NombreAffiche(x) + QStringLiteral("; ") + NombreAffiche(y) + QStringLiteral("; ") +
               NombreAffiche(z) + QStringLiteral(")");
    };
    QString e = NomType("ChoixSol", s.Typ);
    // Type 5 is shown by two opposite corners, the centre plus and minus half of each size. With X
    // 10 and TX 5, the x values are 12 and 8 with truncated halves, or 12.5 and 7.5 with exact
    // ones.
    if (s.Typ == 5) {
        e += Blancs + point(s.X + demi(s.TX), s.Y + demi(s.TY), s.Z + demi(s.TZ));
        e += Blancs + point(s.X - demi(s.TX), s.Y - demi(s.TY), s.Z - demi(s.TZ));
    } else {
        // Other types show the centre with Z lowered by half of TZ, then the full sizes: Z 20 with
        // TZ 10 gives 15.
        e += Blancs + point(s.X, s.Y, s.Z - demi(s.TZ));
        e += Blancs + Entier(s.TX) + QStringLiteral(" × ") + Entier(s.TY) + QStringLiteral(" × ") + Entier(s.TZ);
    }
    e += Blancs + Entier(s.angle) + QStringLiteral("°");
    return e;
}

QStringList CategoriesDistinctes(const ListeTypesT& Types, bool Alias)
{
    QStringList l;
    for (const auto& t : Types) {
        const QString& c = Alias ? t->Categ_Alias : t->Categ;
        if (std::none_of(l.cbegin(), l.cend(), [&](const QString& x) { return ChainesEgales(x, c); }))
            l << c;
    }
    return l;
}

void DessIconePastille(int16_t Typ, platform::Surface& S)
{
    const double W = S.ScaleWidth(), H = S.ScaleHeight();
    // A 400 by 200 surface gives T = 125.
    const double T = 0.625 * std::min(W, H);
    const double cx = W / 2, cy = H / 2;
    S.Cls();
    S.DrawMode = platform::DrawModeCopyPen;
    S.DrawStyle = platform::DrawStyleSolid;
    S.FillStyle = platform::FillStyleSolid;
    S.ForeColor = Noir;
    S.FillColor = Noir;
    S.BackColor = FondIcone;
    // Cls is run again after BackColor is set, so the icon's background is FondIcone.
    S.Cls();
    auto boite = [&](double dx, double dy) { S.BoxFilled(cx + dx * T, cy + dy * T, cx - dx * T, cy - dy * T, Noir); };
    // Pad types come in pairs with the same shape; the odd type of each pair gets the white hole
    // below.
    switch (Typ) {
    case 0:
    case 1: S.Circle(cx, cy, 0.5 * T, Noir); break;
    case 2:
    case 3: boite(0.5, 0.5); break;
    case 4:
    // Types 4 and 5 are wider than tall, with half-width 0.5625 T and half-height 0.4375 T; types
    // 6 and 7 swap the two.
    case 5: boite(0.5625, 0.4375); break;
    case 6:
    case 7: boite(0.4375, 0.5625); break;
    default: return;
    }
    if (Typ % 2 == 1) {
        S.ForeColor = Blanc;
        S.FillColor = Blanc;
        S.Circle(cx, cy, 0.1875 * T, Blanc);
    }
}

void DessIconeSolide(int16_t Typ, platform::Surface& S)
{
    const double W = S.ScaleWidth(), H = S.ScaleHeight();
    const double T = 0.625 * (H > W ? W : H);
    const double cx = W / 2, cy = H / 2;
    S.Cls();
    S.DrawMode = platform::DrawModeCopyPen;
    S.DrawWidth = 1;
    S.BackColor = FondIcone;
    S.Cls();
    // An out-of-range type leaves only the cleared background.
    if (Typ < 0 || Typ > 7)
        return;
    S.DrawStyle = platform::DrawStyleSolid;
    S.ForeColor = Noir;
    // Types 0 to 4 are filled shapes; types 5 to 7 are drawn as thick outlines with no fill.
    if (Typ <= 4) {
        S.FillStyle = platform::FillStyleSolid;
    } else {
        S.DrawWidth = 3;
        S.FillStyle = platform::FillStyleTransparent;
    }
    auto ligne = [&](double x1, double y1, double x2, double y2) { S.Line(x1, y1, x2, y2, S.ForeColor); };
    auto rect = [&](double x1, double y1, double x2, double y2) { S.Box(x1, y1, x2, y2, S.ForeColor); };
    const double r = 0.3 * T;
    switch (Typ) {
    case 0:
        S.FillColor = GrisClair;
        rect(cx - T / 4, cy - T / 4, cx + T / 2, cy + T / 2);
        ligne(cx - T / 4, cy + T / 2, cx - T / 2, cy + T / 4);
        ligne(cx - T / 4, cy - T / 4, cx - T / 2, cy - T / 2);
        ligne(cx + T / 4, cy - T / 2, cx + T / 2, cy - T / 4);
        ligne(cx - T / 2, cy + T / 4, cx - T / 2, cy - T / 2);
        ligne(cx - T / 2, cy - T / 2, cx + T / 4, cy - T / 2);
        break;
    case 1:
        // The horizontal cylinder is drawn back to front. First comes the grey far-end ellipse,
        // then the grey body with a grey outline so that no edge crosses it, then the white near
        // end and the two black side edges.
        S.FillColor = GrisClair;
        Ellipse(S, cx + T / 3, cy, r / 2.2, r);
        S.ForeColor = GrisClair;
        rect(cx + T / 3, cy + r, cx - T / 3, cy - r);
        S.ForeColor = Noir;
        S.FillColor = Blanc;
        Ellipse(S, cx - T / 3, cy, r / 2.2, r);
        ligne(cx + T / 3, cy + r, cx - T / 3, cy + r);
        ligne(cx + T / 3, cy - r, cx - T / 3, cy - r);
        break;
    case 2:
        S.FillColor = GrisClair;
        // This is case 1 turned upright: the ellipses are flattened vertically and placed above
        // and below the centre.
        Ellipse(S, cx, cy + T / 3, r, r / 2.2);
        S.ForeColor = GrisClair;
        rect(cx + r, cy + T / 3, cx - r, cy - T / 3);
        S.ForeColor = Noir;
        S.FillColor = Blanc;
        Ellipse(S, cx, cy - T / 3, r, r / 2.2);
        ligne(cx + r, cy + T / 3, cx + r, cy - T / 3);
        ligne(cx - r, cy + T / 3, cx - r, cy - T / 3);
        break;
    case 3:
        S.FillColor = Blanc;
        rect(cx - 0.2 * T, cy - T / 3, cx + 0.2 * T, cy + T / 3);
        S.FillColor = GrisClair;
        S.Circle(cx, cy + T / 3, 0.2 * T, S.ForeColor);
        S.Circle(cx, cy - T / 3, 0.2 * T, S.ForeColor);
        break;
    case 4:
        S.FillColor = GrisClair;
        S.Circle(cx, cy, T / 2, S.ForeColor);
        S.FillColor = Blanc;
        S.Circle(cx, cy, 0.2 * T, S.ForeColor);
        break;
    case 5: ligne(cx - T / 2, cy + T / 2, cx + T / 2, cy - T / 2); break;
    case 6:
        ligne(cx, cy + T / 2, cx, cy - T / 2);
        ligne(cx + T / 2, cy, cx - T / 2, cy);
        break;
    case 7: S.Circle(cx, cy, T / 2, S.ForeColor); break;
    default: break;
    }
}
