#include "output/apercu_papier.h"

#include "language/arrondi.h"
#include "model/document.h"
#include "platform/printer.h"
#include "platform/surface.h"

#include <utility>

namespace {

constexpr std::array<double, NbEchellesImpression> kFacteurs = {4, 2.828, 2, 1.414, 1, 0.7071, 0.5, 0.3536, 0.25};
constexpr std::array<const char*, NbEchellesImpression> kTextes = {"400 %", "282.8 %", "200 %", "141.4 %", "100 %",
                                                                     "70.71 %", "50 %", "35.36 %", "25 %"};

int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

} // namespace

double FacteurEchelle(int index)
{
    return index >= 0 && index < NbEchellesImpression ? kFacteurs[size_t(index)] : 1.0;
}

QString TexteEchelle(int index)
{
    return index >= 0 && index < NbEchellesImpression ? QString::fromLatin1(kTextes[size_t(index)]) : QString();
}

platform::Printer& ImprimanteProgramme()
{
    static platform::Printer imprimante;
    return imprimante;
}

MetriquesPapier LireMetriques(const platform::Printer& p)
{
    MetriquesPapier m;
    const QRectF zone = p.printableAreaInches();
    m.ZoneGauche = zone.x();
    m.ZoneHaut = zone.y();
    m.ZoneLargeur = zone.width();
    m.ZoneHauteur = zone.height();
    m.LargeurPapier = p.Width() / 1440.0;
    m.HauteurPapier = p.Height() / 1440.0;
    return m;
}

int32_t VersPixelsImprimante(double pouces, double pixelsParPouce, double origineZonePixels)
{
    return ArrondiI32(pouces * pixelsParPouce - origineZonePixels);
}

TailleApercu CalculerApercu(double LargeurPapier, double HauteurPapier, int LargeurMax, int HauteurMax)
{
    TailleApercu t;
    if (!(LargeurPapier > 0) || !(HauteurPapier > 0))
        return t;
    if (HauteurPapier / HauteurMax >= LargeurPapier / LargeurMax) {
        t.EchelleApercu = HauteurMax / HauteurPapier;
        t.Hauteur = HauteurMax;
        t.Largeur = LargeurPapier * t.EchelleApercu;
    } else {
        t.EchelleApercu = LargeurMax / LargeurPapier;
        t.Largeur = LargeurMax;
        t.Hauteur = HauteurPapier * t.EchelleApercu;
    }
    return t;
}

void Empreinte(const Document& Doc, int rotation, int32_t& W, int32_t& H)
{
    W = Doc.TailleX;
    H = Doc.TailleY;
    if (rotation == 1 || rotation == 3)
        std::swap(W, H);
}

MargesEmpreinte Marges(const Document& Doc, int rotation, bool miroir)
{
    const int32_t X1 = Doc.MargeX1, Y1 = Doc.MargeY1, X2 = Doc.MargeX2, Y2 = Doc.MargeY2;
    // Not mirrored and mirrored rows: L, T, R, B. Mirroring exchanges the sides that come from
    // the board's Y margins.
    switch (rotation) {
    case 1: return miroir ? MargesEmpreinte {Y2, X2, Y1, X1} : MargesEmpreinte {Y2, X1, Y1, X2};
    case 2: return miroir ? MargesEmpreinte {X2, Y1, X1, Y2} : MargesEmpreinte {X2, Y2, X1, Y1};
    case 3: return miroir ? MargesEmpreinte {Y1, X1, Y2, X2} : MargesEmpreinte {Y1, X2, Y2, X1};
    default: return miroir ? MargesEmpreinte {X1, Y2, X2, Y1} : MargesEmpreinte {X1, Y1, X2, Y2};
    }
}

void CentrerSur(double X, double Y, double EchelleApercu, int32_t W, int32_t H, double facteur, double& FaceX,
                double& FaceY)
{
    const double h = facteur * 0.0005;
    FaceX = X / EchelleApercu - W * h;
    FaceY = Y / EchelleApercu - H * h;
}

FaceApercu CouleursFace1()
{
    FaceApercu f;
    f.FondPlaque = Rgb(255, 192, 192);
    f.BordPlaque = Rgb(255, 0, 0);
    f.FondInterieur = Rgb(255, 128, 128);
    f.BordInterieur = Rgb(255, 0, 0);
    return f;
}

FaceApercu CouleursFace2()
{
    FaceApercu f;
    f.FondPlaque = Rgb(192, 192, 255);
    f.BordPlaque = Rgb(0, 0, 255);
    f.FondInterieur = Rgb(128, 128, 255);
    f.BordInterieur = Rgb(0, 0, 255);
    return f;
}

void DessinerPapier(platform::Surface& S, const MetriquesPapier& m, double k, double facteur, const Document& Doc,
                    const FaceApercu& face1, const FaceApercu& face2)
{
    const double s = facteur * 0.001;
    S.DrawMode = platform::DrawModeCopyPen;
    S.DrawStyle = platform::DrawStyleSolid;
    S.DrawWidth = 1;
    S.FillStyle = platform::FillStyleTransparent;
    S.BackColor = Rgb(128, 128, 128);
    S.Cls();
    auto boite = [&](double x1, double y1, double x2, double y2, int32_t fond, int32_t bord) {
        S.BoxFilled(x1 * k, y1 * k, x2 * k, y2 * k, fond);
        S.Box(x1 * k, y1 * k, x2 * k, y2 * k, bord);
    };
    boite(m.ZoneGauche, m.ZoneHaut, m.ZoneGauche + m.ZoneLargeur, m.ZoneHaut + m.ZoneHauteur, Rgb(255, 255, 255), 0);
    for (const FaceApercu* f : {&face1, &face2}) {
        if (!f->Visible)
            continue;
        int32_t W = 0, H = 0;
        Empreinte(Doc, f->rotation, W, H);
        const MargesEmpreinte mg = Marges(Doc, f->rotation, f->miroir);
        boite(f->X, f->Y, f->X + W * s, f->Y + H * s, f->FondPlaque, f->BordPlaque);
        boite(f->X + mg.L * s, f->Y + mg.T * s, f->X + (W - mg.R) * s, f->Y + (H - mg.B) * s, f->FondInterieur,
              f->BordInterieur);
    }
}
