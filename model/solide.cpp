/*
 * Draws a solid's outline, seen from above, on the canvas, on pictures and on printed bands, and
 * in three orthographic views. Contour computes the top-view figures through a Projection. It
 * turns each local point by the solid's own angle about (X, Y), then by the component's placement,
 * and Tracer draws the result. Dess, Dess2 and Dess3 differ only in the projection they build.
 * Dess3F works without a Projection: it rounds corners to 16-bit mil and scales each coordinate by
 * the single zoom. SetAngle caches the cosine and sine both paths use. Typ selects the shape, and
 * other values draw nothing.
 */
#include "model/solide.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/simple.h"
#include "model/etat_vue.h"
#include "model/projection.h"
#include "platform/surface.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// A figure of the outline seen from above, ready to draw.
struct Figure {
    // For a Segment, a and b are its ends. For a Cercle, a is the centre, b is unused and rayon is
    // already a surface length.
    enum Genre { Segment, Cercle } genre;
    QPointF a;
    QPointF b;
    double rayon = 0;
};

// At most four figures (a box's sides; an oblong's two sides and two ends), kept in place: every
// component of every repaint draws its solids.
struct Figures {
    // push_back does not check n. Contour pushes at most four figures per shape (four segments for
    // a box, two segments and two circles for case 3), which fits the array.
    std::array<Figure, 4> f;
    size_t n = 0;
    void push_back(const Figure& x) { f[n++] = x; }
    void clear() { n = 0; }
    const Figure* begin() const { return f.data(); }
    const Figure* end() const { return f.data() + n; }
};

// The outline of a solid seen from above, placed by the component and brought to the
// surface by the projection. Empty when a coordinate would leave its range.
Figures Contour(const Solide& s, const Projection& proj, int16_t CompoX, int16_t CompoY, float CompoCos,
                float CompoSin, bool CompoRetourne)
{
    Figures figures;
    bool ok = true;
    // Half sizes truncate toward zero, so a TX of 75 gives an hx of 37. hl is half the straight
    // part: with TY 200 and TX 80, the end centres sit 60 from the middle, and circles of radius
    // 40 reach the full length.
    const int hx = s.TX / 2;
    const int hy = s.TY / 2;
    const int hl = (int(s.TY) - int(s.TX)) / 2;

    // Local point (u, v) -> surface point before the pixel mapping.
    // A band's whole mil are 32-bit, and a 32-bit integer times a single is a double there;
    // elsewhere they are 16-bit and the placement stays a single.
    const bool placementDouble = proj.mode() == Projection::Bande;
    // A failed rounding or projection clears ok. The returned r is then never drawn, because every
    // figure is cleared at the end, while the shape's remaining calls still run harmlessly.
    auto placer = [&](int u, int v) {
        PointEntier p, r;
        if (!proj.Arrondir(TourneSimple(float(u), s.SolCos, float(v), s.SolSin, s.X), p.x)
            || !proj.Arrondir(TourneSimple(float(u), s.SolSin, float(-v), s.SolCos, s.Y), p.y)) {
            ok = false;
            return r;
        }
        // Turning the component over mirrors the local y before the component's rotation.
        if (CompoRetourne)
            p.y = -p.y;
        // Both branches take the same turn by the component's angle plus its position. The band
        // does it in double, the other outputs in single precision through TourneSimple.
        const bool place = placementDouble
            ? proj.VersSurface(double(p.x) * CompoCos + CompoX - double(p.y) * CompoSin,
                               double(p.x) * CompoSin + CompoY + double(p.y) * CompoCos, r)
            : proj.VersSurface(TourneSimple(float(p.x), CompoCos, float(p.y), CompoSin, CompoX),
                               TourneSimple(float(p.x), CompoSin, float(-p.y), CompoCos, CompoY), r);
        if (!place)
            ok = false;
        return r;
    };
    auto segment = [&](const PointEntier& a, const PointEntier& b) {
        figures.push_back({ Figure::Segment, proj.Pixel(a), proj.Pixel(b), 0 });
    };
    auto cercle = [&](const PointEntier& c, int64_t r) {
        // The radius goes through Longueur, not Echelonner: it is scaled but neither transformed
        // nor offset by the band.
        figures.push_back({ Figure::Cercle, proj.Pixel(c), QPointF(), proj.Longueur(r) });
    };
    auto milieu = [](const PointEntier& a, const PointEntier& b) {
        // Integer halves truncate toward zero, so 3 and 6 give 4.
        return PointEntier { (a.x + b.x) / 2, (a.y + b.y) / 2 };
    };

    switch (s.Typ) {
    case 0:
    case 1: {
        // A, B, C and D are the corners (-,-), (+,-), (-,+) and (+,+), so the four segments go
        // round the box without drawing a diagonal.
        const PointEntier A = placer(-hx, -hy), B = placer(hx, -hy), C = placer(-hx, hy), D = placer(hx, hy);
        segment(B, A);
        segment(A, C);
        segment(D, B);
        segment(C, D);
        break;
    }
    case 2:
    case 7:
        // Only hx matters here: a circle about the solid's centre, whatever TY is.
        cercle(placer(0, 0), hx);
        break;
    case 3: {
        const PointEntier A = placer(-hx, -hl), B = placer(hx, -hl), C = placer(-hx, hl), D = placer(hx, hl);
        segment(A, C);
        segment(D, B);
        // Full circles, not arcs, mark the ends. Each is centred on the middle of a short side, so
        // half of each lies between the two long sides.
        cercle(milieu(A, B), hx);
        cercle(milieu(C, D), hx);
        break;
    }
    case 4: {
        const PointEntier c = placer(0, 0);
        cercle(c, hx);
        // TZ sets the gap between the circles: TX 200 and TZ 30 give radii of 100 and 70.
        cercle(c, hx - s.TZ);
        break;
    }
    case 5:
        // One diagonal, from the (+,+) corner to the (-,-) corner.
        segment(placer(hx, hy), placer(-hx, -hy));
        break;
    case 6:
        // A cross through the centre along the solid's local axes.
        segment(placer(0, hy), placer(0, -hy));
        segment(placer(hx, 0), placer(-hx, 0));
        break;
    default:
        break;
    }
    // Dropping every figure on any failure means a partly out-of-range solid shows nothing rather
    // than a broken shape.
    if (!ok)
        figures.clear();
    return figures;
}

void Tracer(platform::Surface& Ctrl, const Figures& figures, int32_t Couleur)
{
    // The current DrawStyle of Ctrl is used; Dess sets it, while Dess2 and Dess3 leave it as the
    // caller set it.
    for (const Figure& f : figures) {
        if (f.genre == Figure::Segment)
            Ctrl.Line(f.a.x(), f.a.y(), f.b.x(), f.b.y(), Couleur);
        else
            Ctrl.Circle(f.a.x(), f.a.y(), f.rayon, Couleur);
    }
}

} // namespace

void Solide::SetAngle(int16_t NouvelAngle)
{
    // angle, SolCos and SolSin change together here. An unchanged angle skips the trigonometry,
    // and the float narrowing is what later single products use.
    if (NouvelAngle == angle)
        return;
    angle = NouvelAngle;
    SolCos = float(std::cos(NouvelAngle * DegVersRad));
    SolSin = float(std::sin(NouvelAngle * DegVersRad));
}

void Solide::Dess(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
                  float CompoCos, float CompoSin, bool CompoRetourne, const EtatVue& Vue) const
{
    // A turned-over component's solids take the view's line style, the others a solid line. The
    // style stays set on Ctrl after the call.
    Ctrl.DrawStyle = CompoRetourne ? Vue.StyleTraitSolide : platform::DrawStyleSolid;
    const Projection proj = Projection::PourCanevas(Echelle, Vue.OrigineVueX, Vue.OrigineVueY);
    Tracer(Ctrl, Contour(*this, proj, CompoX, CompoY, CompoCos, CompoSin, CompoRetourne), Couleur);
}

void Solide::Dess2(platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY,
                   float CompoCos, float CompoSin, bool CompoRetourne, const EtatTransfo& Transfo) const
{
    // The float overload is chosen, so the picture is scaled in single precision, with no mirror.
    const Projection proj = Projection::PourImage(Echelle, Transfo);
    Tracer(Ctrl, Contour(*this, proj, CompoX, CompoY, CompoCos, CompoSin, CompoRetourne), Couleur);
}

void Solide::Dess3(int32_t DX, int32_t DY, platform::Surface& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX,
                   int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne, const EtatTransfo& Transfo) const
{
    // The float overload is chosen here too: the band scales in single precision, then is offset
    // by (DX, DY).
    const Projection proj = Projection::PourBande(Echelle, Transfo, DX, DY);
    Tracer(Ctrl, Contour(*this, proj, CompoX, CompoY, CompoCos, CompoSin, CompoRetourne), Couleur);
}

void Solide::Dess3F(platform::Surface& Ctrl_Face, platform::Surface& Ctrl_Dessus, platform::Surface& Ctrl_Gauche,
                    bool VFace, bool VDessus, bool VGauche, int16_t wg, int16_t hd, int32_t Couleur, float Echelle,
                    int16_t CX, int16_t CY, int16_t CZ) const
{
    // E is used only by the point cloud, which multiplies in double rather than through P.
    const double E = Echelle;
    const int hx = TX / 2;
    const int hy = TY / 2;
    const int hz = TZ / 2;
    const int hl = (int(TY) - int(TX)) / 2;
    // In case 3, each cloud point lies rho plus hx·cos b from the centre. rho is therefore the
    // middle radius of the drawn ring, and hx is its half width.
    const int rho = (int(TZ) - int(TX)) / 2;
    // Sums are widened to 64 bits so they cannot overflow before coin rounds them back to 16 bits.
    // zp and zm are the top and bottom heights.
    const int64_t xc = int64_t(X) + CX;
    const int64_t yc = int64_t(Y) + CY;
    const int64_t zc = int64_t(Z) + CZ;
    const int64_t zp = zc + hz;
    const int64_t zm = zc - hz;

    // Corner (u, v) of the solid turned by its angle, in whole mil of the views.
    bool ok = true;
    // Every case that uses coin tests ok before drawing anything. Cases 2, 4 and 7 never call it
    // and cannot fail.
    auto coin = [&](int u, int v) {
        int16_t x = 0, y = 0;
        if (!TenterArrondiI16(TourneSimple(float(u), SolCos, float(v), SolSin, float(xc)), x)
            || !TenterArrondiI16(TourneSimple(float(u), SolSin, float(-v), SolCos, float(yc)), y))
            ok = false;
        return PointEntier { x, y };
    };

    // The three views: face (x, y), from below (x, z), right side (z, y). Whole mil times the
    // single scale, and the views' edges less such products, are singles.
    auto P = [Echelle](double mil) { return ProduitSimple(Echelle, float(mil)); };
    auto face = [&](double x1, double y1, double x2, double y2) {
        if (VFace)
            Ctrl_Face.Line(P(x1), P(y1), P(x2), P(y2));
    };
    auto dessous = [&](double x1, double z1, double x2, double z2) {
        // The bottom view measures z upward from its height hd, and the side view measures z
        // leftward from its width wg.
        if (VDessus)
            Ctrl_Dessus.Line(P(x1), hd - P(z1), P(x2), hd - P(z2));
    };
    auto gauche = [&](double z1, double y1, double z2, double y2) {
        if (VGauche)
            Ctrl_Gauche.Line(wg - P(z1), P(y1), wg - P(z2), P(y2));
    };
    // A radius in whole mil times the single scale is a single too.
    auto R = [Echelle](int64_t mil) { return double(ProduitSimple(float(mil), Echelle)); };
    auto cercleFace = [&](double x, double y, int64_t r) {
        if (VFace)
            Ctrl_Face.Circle(P(x), P(y), R(r));
    };
    auto faceSeg = [&](const PointEntier& a, const PointEntier& b) { face(double(a.x), double(a.y), double(b.x), double(b.y)); };

    switch (Typ) {
    case 0:
    case 1: {
        const PointEntier A = coin(-hx, -hy), B = coin(hx, -hy), C = coin(-hx, hy), D = coin(hx, hy);
        if (!ok)
            return;
        faceSeg(B, A);
        faceSeg(A, C);
        faceSeg(D, B);
        faceSeg(C, D);
        // Typ 0 gets a box profile in both side views: a vertical edge through each corner, and
        // top and bottom lines across the corners.
        if (Typ == 0) {
            for (const PointEntier& p : { A, B, C, D }) {
                dessous(double(p.x), double(zp), double(p.x), double(zm));
                gauche(double(zp), double(p.y), double(zm), double(p.y));
            }
            for (int64_t z : { zp, zm }) {
                dessous(double(A.x), double(z), double(D.x), double(z));
                dessous(double(B.x), double(z), double(C.x), double(z));
                gauche(double(z), double(A.y), double(z), double(D.y));
                gauche(double(z), double(B.y), double(z), double(C.y));
            }
            break;
        }
        // For Typ 1, m1 and m2 are the middles of the sides at u = -hx and u = hx. The side views
        // get top and bottom lines between them and an outline at each.
        const PointEntier m1 { (A.x + C.x) / 2, (A.y + C.y) / 2 };
        const PointEntier m2 { (B.x + D.x) / 2, (B.y + D.y) / 2 };
        for (int64_t z : { zp, zm }) {
            dessous(double(m1.x), double(z), double(m2.x), double(z));
            gauche(double(z), double(m1.y), double(z), double(m2.y));
        }
        if (VDessus) {
            const float hs = float(hy) * SolSin;
            // When hy·SolSin is near zero, the end is seen edge-on below. It is drawn as a
            // vertical line instead of an ellipse, which also keeps the aspect division finite.
            if (std::fabs(hs) < 0.00001f) {
                dessous(double(m1.x), double(zp), double(m1.x), double(zm));
                dessous(double(m2.x), double(zp), double(m2.x), double(zm));
            } else {
                const double aspect = std::fabs(double(hz) / double(hs));
                for (const PointEntier& m : { m1, m2 })
                    Ctrl_Dessus.Circle(P(double(m.x)), hd - P(double(zc)), R(hz), Ctrl_Dessus.ForeColor, aspect);
            }
        }
        if (VGauche) {
            // A zero hz would divide by zero in the aspect, so the ends become vertical lines.
            if (hz == 0) {
                gauche(double(zp), double(m1.y), double(zm), double(m1.y));
                gauche(double(zp), double(m2.y), double(zm), double(m2.y));
            } else {
                const double aspect = double(float(hy) * SolCos) / double(hz);
                for (const PointEntier& m : { m1, m2 })
                    Ctrl_Gauche.Circle(wg - P(double(zc)), P(double(m.y)), R(hz), Ctrl_Gauche.ForeColor, aspect);
            }
        }
        break;
    }
    case 2:
        // A circle on the face and a rectangle 2·hx wide by 2·hz high in each side view; TY is not
        // used.
        cercleFace(double(xc), double(yc), hx);
        dessous(double(xc - hx), double(zm), double(xc + hx), double(zm));
        dessous(double(xc + hx), double(zm), double(xc + hx), double(zp));
        dessous(double(xc + hx), double(zp), double(xc - hx), double(zp));
        dessous(double(xc - hx), double(zp), double(xc - hx), double(zm));
        gauche(double(zm), double(yc - hx), double(zp), double(yc - hx));
        gauche(double(zp), double(yc - hx), double(zp), double(yc + hx));
        gauche(double(zp), double(yc + hx), double(zm), double(yc + hx));
        gauche(double(zm), double(yc + hx), double(zm), double(yc - hx));
        break;
    case 3: {
        const PointEntier A = coin(-hx, -hl), B = coin(hx, -hl), C = coin(-hx, hl), D = coin(hx, hl);
        if (!ok)
            return;
        faceSeg(A, C);
        faceSeg(D, B);
        cercleFace(double((A.x + B.x) / 2), double((A.y + B.y) / 2), hx);
        cercleFace(double((C.x + D.x) / 2), double((C.y + D.y) / 2), hx);
        // A half turn's sine is zero but for the rounding of the cosine and sine.
        if (std::fabs(SolSin) < 1e-6f) {
            // The long sides become slanted lines from zc - rho to zc + rho, and each end becomes
            // a circle of radius hx at its own height.
            dessous(double(A.x), double(zc - rho), double(C.x), double(zc + rho));
            dessous(double(D.x), double(zc - rho), double(B.x), double(zc + rho));
            if (VDessus) {
                Ctrl_Dessus.Circle(P(double((A.x + B.x) / 2)), hd - P(double(zc - rho)), R(hx));
                Ctrl_Dessus.Circle(P(double((C.x + D.x) / 2)), hd - P(double(zc + rho)), R(hx));
            }
            if (VGauche) {
                // Halving comes after rounding, so zc 50 at scale 0.25 gives P = 25, then 12
                // rather than 12.5. gy halves the summed end-centre rows the same way.
                const int64_t gx = wg - ArrondiI32(P(double(2 * zc))) / 2;
                const int64_t gy = ArrondiI32(P(double((A.y + B.y) / 2 + (C.y + D.y) / 2))) / 2;
                // The circles of radius rho - hx and rho + hx are the inner and outer edges of the
                // ring.
                Ctrl_Gauche.Circle(double(gx), double(gy), R(rho - hx));
                Ctrl_Gauche.Circle(double(gx), double(gy), R(rho + hx));
            }
        } else {
            // A ring turned by an angle that is not a half turn: a cloud of points.
            for (int a = 0; a <= 360; a += 5) {
                const double sa = std::sin(a * DegVersRad), ca = std::cos(a * DegVersRad);
                if (VGauche) {
                    for (int b = 0; b <= 360; b += 10) {
                        const double s = hx * std::cos(b * DegVersRad) + rho;
                        const double z = s * ca + double(zc);
                        const double y = s * SolCos * sa + double(yc) + SolSin * std::sin(b * DegVersRad) * hx;
                        // These points pass the colour explicitly, while the lines above pass
                        // none.
                        Ctrl_Gauche.PSet(wg - z * E, y * E, Couleur);
                    }
                }
                if (VDessus) {
                    for (int b = 0; b <= 360; b += 15) {
                        const double s = hx * std::cos(b * DegVersRad) + rho;
                        const double x = SolCos * std::sin(b * DegVersRad) * hx + double(xc) - s * SolSin * sa;
                        const double z = s * ca + double(zc);
                        Ctrl_Dessus.PSet(x * E, hd - z * E, Couleur);
                    }
                }
            }
        }
        break;
    }
    case 4:
        cercleFace(double(xc), double(yc), hx);
        // The side views show the ring's section: two circles of radius hz at hx - hz on each side
        // of the centre, joined by top and bottom lines.
        cercleFace(double(xc), double(yc), hx - TZ);
        for (int64_t z : { zp, zm }) {
            dessous(double(xc - hx + hz), double(z), double(xc + hx - hz), double(z));
            gauche(double(z), double(yc - hx + hz), double(z), double(yc + hx - hz));
        }
        if (VDessus) {
            Ctrl_Dessus.Circle(P(double(xc - hx + hz)), hd - P(double(zc)), R(hz));
            Ctrl_Dessus.Circle(P(double(xc + hx - hz)), hd - P(double(zc)), R(hz));
        }
        if (VGauche) {
            Ctrl_Gauche.Circle(wg - P(double(zc)), P(double(yc - hx + hz)), R(hz));
            Ctrl_Gauche.Circle(wg - P(double(zc)), P(double(yc + hx - hz)), R(hz));
        }
        break;
    case 5: {
        const PointEntier A = coin(-hx, -hy), D = coin(hx, hy);
        if (!ok)
            return;
        faceSeg(A, D);
        // The diagonal rises from zm to zp in both side views.
        dessous(double(A.x), double(zm), double(D.x), double(zp));
        gauche(double(zm), double(A.y), double(zp), double(D.y));
        break;
    }
    case 6: {
        const PointEntier p1 = coin(0, hy), p2 = coin(0, -hy), p3 = coin(hx, 0), p4 = coin(-hx, 0);
        if (!ok)
            return;
        faceSeg(p1, p2);
        faceSeg(p3, p4);
        // The cross lies flat at height zc in both side views.
        dessous(double(p2.x), double(zc), double(p1.x), double(zc));
        dessous(double(p4.x), double(zc), double(p3.x), double(zc));
        gauche(double(zc), double(p2.y), double(zc), double(p1.y));
        gauche(double(zc), double(p4.y), double(zc), double(p3.y));
        break;
    }
    case 7:
        cercleFace(double(xc), double(yc), hx);
        // A flat disc: one line at height zc in each side view.
        dessous(double(xc - hx), double(zc), double(xc + hx), double(zc));
        gauche(double(zc), double(yc - hx), double(zc), double(yc + hx));
        break;
    default:
        break;
    }
}
