#include "editor/canevas_logique.h"

#include "language/arrondi.h"
#include "language/nombres.h"
#include "language/simple.h"
#include "model/etat_vue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool DansI16(double v)
{
    return v >= double(std::numeric_limits<int16_t>::min()) && v <= double(std::numeric_limits<int16_t>::max());
}

// The digits of a non-negative number with at least Entiers integer digits and exactly
// Decimales decimals, with the decimal mark boxes show.
QString Chiffres(double v, int Entiers, int Decimales)
{
    QString s = QString::number(v, 'f', Decimales);
    const int point = Decimales > 0 ? s.indexOf(QLatin1Char('.')) : s.size();
    if (point < Entiers)
        s.prepend(QString(Entiers - point, QLatin1Char('0')));
    else if (Entiers == 0 && point == 1 && s.at(0) == QLatin1Char('0'))
        s.remove(0, 1); // "#" shows no zero before the separator
    if (Decimales > 0)
        s.replace(QLatin1Char('.'), MarqueDecimale());
    return s;
}

} // namespace

bool CalculerPointGrille(float X, float Y, const EtatVue& Vue, int32_t VX, int32_t VY, PointGrille& P)
{
    const double cz = Vue.CoefZoom;
    const double pas = Vue.PasGrille;
    if (!(cz > 0) || !(pas > 0) || !std::isfinite(cz) || !std::isfinite(pas) || !std::isfinite(X) || !std::isfinite(Y))
        return false;
    if (X > Vue.LargeurImage)
        X = Vue.LargeurImage;
    if (Y > Vue.HauteurImage)
        Y = Vue.HauteurImage;
    // The pointer over the single zoom, the scroll value and the grid origin, over the single
    // pitch: a single; only the + 0.5 takes it to a double.
    auto indice = [&](float pixel, int32_t V, int16_t origine) {
        const float mil = SommeSimple(QuotientSimple(pixel, Vue.CoefZoom), float(V)) - float(origine);
        return std::floor(double(QuotientSimple(mil, Vue.PasGrille)) + 0.5);
    };
    const double gx = indice(X, VX, Vue.OrigineGrilleX);
    const double gy = indice(Y, VY, Vue.OrigineGrilleY);
    if (!DansI16(gx) || !DansI16(gy))
        return false;
    int16_t rx = 0, ry = 0;
    if (!TenterArrondiI16(ProduitSimple(float(gx), Vue.PasGrille), rx)
        || !TenterArrondiI16(ProduitSimple(float(gy), Vue.PasGrille), ry))
        return false;
    const int32_t sx = int32_t(rx) + Vue.OrigineGrilleX;
    const int32_t sy = int32_t(ry) + Vue.OrigineGrilleY;
    if (!DansI16(sx) || !DansI16(sy))
        return false;
    P.X = X;
    P.Y = Y;
    P.RX = rx;
    P.RY = ry;
    P.GX = int16_t(sx);
    P.GY = int16_t(sy);
    // Whole mil times the single scale is a single: rounded from a double, a product that falls
    // on a half (4.5 at 0.09) could round the other way.
    P.PX = ArrondiI32(DecalageZoome(sx, VX, Vue.CoefZoom));
    P.PY = ArrondiI32(DecalageZoome(sy, VY, Vue.CoefZoom));
    return true;
}

QString FormatSigne(double Valeur, int Entiers, int Decimales)
{
    if (Valeur < 0)
        return QLatin1Char('-') + Chiffres(-Valeur, Entiers, Decimales);
    return QLatin1Char(' ') + Chiffres(Valeur, Entiers, Decimales);
}

QString TextePosition(int16_t RX, int16_t RY)
{
    return FormatSigne(RX, 5, 0) + QStringLiteral(" * ") + FormatSigne(RY, 5, 0) + QStringLiteral(" (")
           + FormatSigne(RX * 0.0254, 3, 2) + QStringLiteral(" x ") + FormatSigne(RY * 0.0254, 3, 2)
           + QStringLiteral(" mm)");
}

QString RefSuivanteTexte(const QString& Ref)
{
    if (Ref.isEmpty())
        return Ref;
    int debut = Ref.size();
    while (debut > 0 && Ref.at(debut - 1) >= QLatin1Char('0') && Ref.at(debut - 1) <= QLatin1Char('9'))
        --debut;
    const QString prefixe = Ref.left(debut);
    if (debut == Ref.size())
        return prefixe + QLatin1Char('2');
    // Add one to the decimal digits themselves: no integer type limits the run.
    QString nombre = Ref.mid(debut);
    int i = nombre.size() - 1;
    while (i >= 0 && nombre.at(i) == QLatin1Char('9')) {
        nombre[i] = QLatin1Char('0');
        --i;
    }
    if (i < 0)
        nombre.prepend(QLatin1Char('1'));
    else
        nombre[i] = QChar(nombre.at(i).unicode() + 1);
    int zeros = 0;
    while (zeros < nombre.size() - 1 && nombre.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return prefixe + nombre.mid(zeros);
}

int16_t PasRotation(int16_t Shift)
{
    int16_t pas = 90;
    if (Shift & 4)
        pas = 1;
    else if (Shift & 2)
        pas = 45;
    return (Shift & 1) ? int16_t(-pas) : pas;
}

int16_t AngleTourneComposant(int16_t Angle, int16_t Pas)
{
    int32_t a = int32_t(Angle) + Pas;
    if (a > 360)
        a -= 360;
    if (a < 0)
        a += 360;
    // Angles come from ValAngle (-359..359) and steps are at most 90: always in range.
    return int16_t(std::clamp<int32_t>(a, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int16_t AngleTourneTexte(int16_t Angle, int16_t Pas)
{
    return int16_t((int32_t(Angle) + Pas) % 360);
}

QString TexteCoefPast(int32_t CoefPast)
{
    const double v = CoefPast * 0.1;
    const QString s = Chiffres(std::fabs(v), 0, 1);
    return (v < 0 ? QStringLiteral("-") : QString()) + s + QLatin1Char('%');
}
