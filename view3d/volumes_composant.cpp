/*
 * Builds the 3D body of a placed component as volumes appended to a scene. The two parameter
 * makers set the scale, the segment counts and the colour handling for the 3D view and for
 * exports. AjouterVolumesComposant walks the type's solids and gets each one's model from
 * VolumeDansType, or from the ModelesVolumes cache when one is given. It then turns each model by
 * the component's angle and places it at the component's centre on its side.
 */
#include "view3d/volumes_composant.h"

#include "language/conversions.h"
#include "model/composant.h"
#include "view3d/solides3d.h"

namespace {
// A quarter turn in radians, used to stand cylinders and rings upright.
constexpr float kQuart = 1.5708f;
// Half the board's thickness (50 mil) in whole mil: the component side's height.
constexpr int32_t kDemiEpaisseur = 50 / 2;
} // namespace

ParametresVolumes ParametresVue3D(bool SurfacesPrecises, float DemiTour)
{
    ParametresVolumes p;
    p.Echelle = 250;
    // The coarse setting halves every segment count of the precise one.
    p.NCylindre = SurfacesPrecises ? 30 : 15;
    p.NAnneau = SurfacesPrecises ? 24 : 12;
    p.NTube = SurfacesPrecises ? 16 : 8;
    p.DemiTourPave = p.DemiTourAutres = DemiTour;
    p.CouleurAretes = false;
    p.Attributs = false;
    return p;
}

ParametresVolumes ParametresExport(float DemiTourPave, float DemiTourAutres, bool Attributs)
{
    ParametresVolumes p;
    p.Echelle = 50;
    p.NCylindre = 30;
    p.NAnneau = 24;
    p.NTube = 16;
    p.DemiTourPave = DemiTourPave;
    p.DemiTourAutres = DemiTourAutres;
    p.CouleurAretes = true;
    p.Attributs = Attributs;
    return p;
}

int16_t AttributCouleurSTL(int32_t Couleur)
{
    const int32_t R = Couleur & 255, G = (Couleur >> 8) & 255, B = (Couleur >> 16) & 255;
    // Red's 5 bits go to bits 10 to 14, green's to 5 to 9 and blue's to 0 to 4, with bit 15 added;
    // pure red 255 gives 31·1024 + 32768 = 64512, kept as −1024.
    const uint16_t mot = uint16_t(32768 + (R / 8) * 1024 + (G / 8) * 32 + (B / 8));
    return int16_t(mot);
}

namespace {

// The solid turned by its own angle, moved to its place in the type and put on the side.
Volume VolumeDansType(const Solide& s, bool soudure, const ParametresVolumes& P)
{
    const float inv = float(1.0 / double(P.Echelle));
    // Lengths in mil (computed wide, so differences never wrap) to scene units.
    auto u = [inv](int32_t mil) { return float(mil) * inv; };
    const float b = float(s.angle * DegVersRad);
    Volume v;
    switch (s.Typ) {
    case 0:
        v = CreerPave(u(s.TX), u(s.TY), u(s.TZ), 0, 0, 0);
        break;
    case 1:
        v = CreerCylindre(u(s.TX), u(s.TY), 0, 0, 0, P.NCylindre);
        v.Tourner(0, 0, -1, kQuart);
        break;
    case 2:
        v = CreerCylindre(u(s.TZ), u(s.TX), 0, 0, 0, P.NCylindre);
        v.Tourner(1, 0, 0, kQuart);
        break;
    case 3:
        // The cast makes TY − TX signed; TY 100 and TX 20 give 80 and 20.
        v = CreerTore(u(int32_t(s.TY) - s.TX), u(s.TX), 0, 0, 0, P.NAnneau, P.NTube);
        v.Tourner(0, 0, 1, kQuart);
        break;
    default:
        v = CreerTore(u(int32_t(s.TX) - s.TZ), u(s.TZ), 0, 0, 0, P.NAnneau, P.NTube);
        v.Tourner(1, 0, 0, kQuart);
        break;
    }
    // The solid's own angle comes after the shaping turn and before the move, so it turns the
    // solid about its own origin.
    v.Tourner(0, 0, -1, b);
    v.Translater(u(s.X), u(s.Y), u(s.Z));
    // Flipping after the move also mirrors the solid's offset in the type; a half turn of π about
    // X maps (x, y, z) to (x, −y, −z).
    if (soudure)
        v.Tourner(1, 0, 0, s.Typ == 0 ? P.DemiTourPave : P.DemiTourAutres);
    return v;
}

} // namespace

void AjouterVolumesComposant(ListeObjets3D& Scene, const Composant& Compo, const ParametresVolumes& P,
                             ModelesVolumes* Modeles)
{
    if (!Compo.typec)
        return;
    const TypeCompo& type = *Compo.typec;
    const float inv = float(1.0 / double(P.Echelle));
    auto u = [inv](int32_t mil) { return float(mil) * inv; };
    // Stretchable types take their angle from the stored sine and cosine, the others from degrees.
    const float a = type.Etirable ? AngleVecteur(Compo.CompoSin, Compo.CompoCos) : float(Compo.angle * DegVersRad);
    const bool soudure = Compo.Face == 2 || Compo.Face == 4;
    for (const Solide& s : type.Liste_Solide) {
        if (s.Typ < 0 || s.Typ > 4)
            continue; // wires, crosses and discs have no volume
        Volume v;
        if (Modeles) {
            // The key is the type's solid and the side, so both sides of one solid are built
            // separately.
            auto [it, nouveau] = Modeles->Faits.try_emplace({ &s, soudure });
            if (nouveau)
                it->second = VolumeDansType(s, soudure, P);
            v = it->second;
        } else {
            v = VolumeDansType(s, soudure, P);
        }
        v.Tourner(0, 0, -1, a);
        // With 250 mil per unit, the 25 mil half thickness becomes 0.1, below the board on the
        // solder side.
        v.Init3D(u(Compo.CompCX), u(Compo.CompCY), u(soudure ? -kDemiEpaisseur : kDemiEpaisseur));
        if (P.CouleurAretes)
            v.Coul = s.Couleur3D;
        else
            v.SetCoul24(s.Couleur3D);
        if (P.Attributs) {
            // The word is taken from Coul as the colour step above left it.
            const int16_t mot = AttributCouleurSTL(v.Coul);
            for (Triangle& t : v.Les_triangles)
                t.style = mot;
        }
        Scene.Objets.push_back(std::move(v));
    }
}
