/*
 * Computes the page preview and the printer scaling for printing the board's faces. LireMetriques
 * gives the paper and its printable area in inches; CalculerApercu turns them into a preview
 * scale, which DessinerPapier uses to draw the sheet and up to two face rectangles. Each face is
 * positioned in inches from the paper corner, and its size is the document's mil dimensions times
 * 0.001 times the chosen scale factor. PreparerImpression converts those inches into printer
 * pixels measured from the printable area. The rest fills the dialog's lists and options and words
 * print failures.
 */
#include "output/apercu_papier.h"

#include "output/liste_imprimantes.h"

#include "language/arrondi.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "model/document.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/surface.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include <utility>

namespace {

// Each step divides the scale by about the square root of two, so the printed area halves from one
// entry to the next; kTextes holds the matching labels at the same index.
constexpr std::array<double, NbEchellesImpression> kFacteurs = {4, 2.828, 2, 1.414, 1, 0.7071, 0.5, 0.3536, 0.25};
constexpr std::array<const char*, NbEchellesImpression> kTextes = {"400 %", "282.8 %", "200 %", "141.4 %", "100 %",
                                                                     "70.71 %", "50 %", "35.36 %", "25 %"};

// Packs red into the low byte and blue into bits 16 to 23, so 0 is black.
int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

} // namespace

double FacteurEchelle(int index)
{
    // An index outside the table falls back to 100 %.
    return index >= 0 && index < NbEchellesImpression ? kFacteurs[size_t(index)] : 1.0;
}

QString TexteEchelle(int index)
{
    return index >= 0 && index < NbEchellesImpression ? QString::fromLatin1(kTextes[size_t(index)]) : QString();
}

MetriquesPapier LireMetriques(const platform::Printer& p)
{
    MetriquesPapier m;
    const QRectF zone = p.printableAreaInches();
    m.ZoneGauche = zone.x();
    m.ZoneHaut = zone.y();
    m.ZoneLargeur = zone.width();
    m.ZoneHauteur = zone.height();
    // Width and Height are read in twips, and 1440 twips make one inch.
    m.LargeurPapier = p.Width() / 1440.0;
    m.HauteurPapier = p.Height() / 1440.0;
    return m;
}


TailleApercu CalculerApercu(double LargeurPapier, double HauteurPapier, int LargeurMax, int HauteurMax)
{
    TailleApercu t;
    // A zero, negative or NaN paper size returns the default-constructed result.
    if (!(LargeurPapier > 0) || !(HauteurPapier > 0))
        return t;
    // The side that needs the smaller scale limits the fit. For example, 8.5 x 11 inch paper in a
    // 300 x 300 box gives 11/300 >= 8.5/300, so the scale is 27.27, the height is 300 and the
    // width is 231.8.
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
    // At 90° and 270° the board's width and height trade places.
    if (rotation == 1 || rotation == 3)
        std::swap(W, H);
}

MargesEmpreinte Marges(const Document& Doc, int rotation, bool miroir)
{
    const int32_t X1 = Doc.MargeX1, Y1 = Doc.MargeY1, X2 = Doc.MargeX2, Y2 = Doc.MargeY2;
    // Not mirrored and mirrored rows: L, T, R, B. Mirroring exchanges the sides that come from
    // the board's Y margins.
    switch (rotation) {
    // Turning by 90° moves the board's Y2 margin to the left. Mirroring then swaps the top and
    // bottom rows in every case.
    case 1: return miroir ? MargesEmpreinte {Y2, X2, Y1, X1} : MargesEmpreinte {Y2, X1, Y1, X2};
    case 2: return miroir ? MargesEmpreinte {X2, Y1, X1, Y2} : MargesEmpreinte {X2, Y2, X1, Y1};
    case 3: return miroir ? MargesEmpreinte {Y1, X1, Y2, X2} : MargesEmpreinte {Y1, X2, Y2, X1};
    default: return miroir ? MargesEmpreinte {X1, Y2, X2, Y1} : MargesEmpreinte {X1, Y1, X2, Y2};
    }
}

void CentrerSur(double X, double Y, double EchelleApercu, int32_t W, int32_t H, double facteur, double& FaceX,
                double& FaceY)
{
    // h is half the inch-per-mil factor, so the face is centred on the point. For example, with W
    // = 4000 mil at 100 %, a click at 300 px with a scale of 100 px per inch gives 3 - 2 = 1 inch.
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
    // The printable area is drawn white with a black border on the grey sheet.
    boite(m.ZoneGauche, m.ZoneHaut, m.ZoneGauche + m.ZoneLargeur, m.ZoneHaut + m.ZoneHauteur, Rgb(255, 255, 255), 0);
    // Face 2 is drawn after face 1, so it covers face 1 where they overlap. The inner box is the
    // area inside the margins.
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

void PlacerApercu(platform::PictureBox& image, const TailleApercu& t, int32_t Gauche, int32_t Haut,
                  int32_t LargeurPlace)
{
    const int place = platform::twipsToPixelsX(LargeurPlace);
    // The preview is centred in the space. When it is wider than the space, the offset is clamped
    // to 0 and the preview aligns left.
    image.setGeometry(platform::twipsToPixelsX(Gauche) + std::max(0, (place - int(t.Largeur)) / 2),
                      platform::twipsToPixelsY(Haut), int(t.Largeur), int(t.Hauteur));
}

QComboBox* CreerListeAngles(QWidget* parent, const QString& nom, int32_t x, int32_t y, int32_t w)
{
    auto* l = platform::AddControl<QComboBox>(parent, nom, x, y, w, 315);
    for (const char* a : {"0°", "90°", "180°", "270°"})
        l->addItem(QString::fromUtf8(a));
    return l;
}

// List index i gives i x 90 degrees; any other index gives 0.
int16_t DegresRotation(int index) { return int16_t(index >= 0 && index < 4 ? index * 90 : 0); }

int32_t EchelleImpression::PageX(double pouces) const { return ArrondiI32(pouces * PixelsParPouce - OrigineX); }
int32_t EchelleImpression::PageY(double pouces) const { return ArrondiI32(pouces * PixelsParPouce - OrigineY); }

EchelleImpression PreparerImpression(platform::Printer& p, double facteur)
{
    p.ScaleMode = platform::ScalePixels;
    const double tx = p.TwipsPerPixelX(), ty = p.TwipsPerPixelY();
    EchelleImpression e;
    // tx + ty is twice the mean twips per pixel, so PixelsParPouce is the printer's dots per inch.
    // EchelleImpr is that value over 1000, in pixels per mil, times the factor: at 600 dpi and 100
    // %, it is 0.6.
    e.EchelleImpr = facteur * 2.88 / (tx + ty);
    e.PixelsParPouce = 2880.0 / (tx + ty);
    // Face positions are kept from the paper's corner; the printer draws from its drawing area.
    const QRect zone = p.printableAreaPixels();
    e.OrigineX = zone.x();
    e.OrigineY = zone.y();
    return e;
}

QString NomTravailImpression(const Document& Doc, const QString& Legende)
{
    const QString fichier = platform::fileNamePart(Doc.NomFichierTVD);
    // With no document file name, the caption names the job instead.
    return fichier.isEmpty() ? Legende : fichier;
}

QString MessageEchecImpression(const platform::PrintFailure& echec, const QString& Section)
{
    if (echec.kind == platform::PrintFailure::FileNotWritten)
        return LNG_GetMsg("ModuleTavrin", "EE_Ecriture").arg(QDir::toNativeSeparators(echec.file), echec.detail);
    QString texte = echec.kind == platform::PrintFailure::Refused
        ? LNG_GetMsg("TypImpr", "ImprimerRefusMsg").arg(echec.printer)
        : LNG_GetMsg(Section, QStringLiteral("ImprimerEchecMsg")).arg(echec.printer);
    // The system's own text is added after a blank line, and only when it is not just whitespace.
    if (!echec.detail.trimmed().isEmpty())
        texte += QStringLiteral("\r\n\r\n") + LNG_GetMsg("TypImpr", "ImprimerSystemeDit").arg(echec.detail.trimmed());
    return texte;
}

void SignalerEchecImpression(const platform::PrintFailure& echec, const QString& Section)
{
    Mess::Montrer(MessageEchecImpression(echec, Section), 0, LNG_GetMsg(Section, QStringLiteral("ImprimerEchecTitre")));
}

void RemplirListesImpression(QComboBox* Echelles, QComboBox* Imprimantes, QComboBox* Angle1, QComboBox* Angle2)
{
    // The blockers stop the fill from firing change handlers, and they release when the function
    // returns.
    const QSignalBlocker b1(Echelles), b2(Imprimantes), b3(Angle1), b4(Angle2);
    Echelles->clear();
    for (int i = 0; i < NbEchellesImpression; ++i)
        Echelles->addItem(TexteEchelle(i));
    Echelles->setCurrentIndex(EchelleImpressionDefaut);
    RemplirListeImprimantes(*Imprimantes);
    Angle1->setCurrentIndex(0);
    Angle2->setCurrentIndex(0);
}

QRadioButton* CreerOption(QWidget* parent, const QString& nom, const QString& legende, int32_t x, int32_t y, int32_t w)
{
    auto* o = platform::AddControl<QRadioButton>(parent, nom, x, y, w, 255);
    o->setText(legende);
    return o;
}

void SurChoix(QRadioButton* o, std::function<void()> f)
{
    // toggled fires on both check and uncheck, so f runs only when the button becomes checked.
    // Using o as the context ends the connection when o is destroyed.
    QObject::connect(o, &QRadioButton::toggled, o, [f = std::move(f)](bool on) {
        if (on)
            f();
    });
}
