/*
 * Draws three small example pictures of the CNC bitmap settings and runs the CNC export window
 * built on ExportImage. DessinerExemplesCNC paints a fixed piece of board on a 13 by 7 grid of
 * units: first the screen view, then each chosen face as the machining bitmap would colour it,
 * with slot 27 for engraved, 28 for intact copper and 29 for drilled or cut. Every change of a
 * box, option or scroll bar goes through DessinerExemples, which rewrites the value labels and
 * redraws all three pictures. OK_Click checks the typed numbers and the faces, asks about
 * ground-plane mismatches and files it would replace, then builds and writes each chosen face's
 * bitmap and parameter files.
 */
#include "output/sauver_typon_cnc.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/nombres.h"
#include "language/retraduction.h"
#include "language/select_file.h"
#include "language/zone_travail.h"
#include "model/document.h"
#include "output/hote_sorties.h"
#include "output/parametres_cnc.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/surface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Two fixed colours: white for the holes of the screen example, and black for face 1's text unless
// mass engraving with negative text switches it to slot 27.
constexpr int32_t BlancCnc = 0xFFFFFF;
constexpr int32_t NoirCnc = 0x000000;

// The fixed piece of board of the examples, in units U across and V down.
struct Exemple {
    double U, V;
    // Face 1's track goes down the left side, then diagonally, then right to the first pad at (6U,
    // 2V).
    void PisteFace1(platform::Surface& s, int32_t c) const
    {
        s.Line(2 * U, 7 * V, 2 * U, 4 * V, c);
        s.Line(2 * U, 4 * V, 4 * U, 2 * V, c);
        s.Line(4 * U, 2 * V, 6 * U, 2 * V, c);
    }
    // Face 2's track runs vertically from the second pad at (11.5U, 2V) down to the bottom edge.
    void PisteFace2(platform::Surface& s, int32_t c) const { s.Line(11.5 * U, 2 * V, 11.5 * U, 7 * V, c); }
    // Draws both pads as solid discs of radius r in colour c; the same call with a smaller radius
    // and another colour draws holes on top.
    void Pastilles(platform::Surface& s, double r, int32_t c) const
    {
        s.FillStyle = platform::FillStyleSolid;
        s.FillColor = c;
        s.ForeColor = c;
        s.Circle(6 * U, 2 * V, r, c);
        s.Circle(11.5 * U, 2 * V, r, c);
    }
    void Texte(platform::Surface& s, int32_t c, bool opaque) const
    {
        s.FontName = QStringLiteral("Arial");
        s.FontSize = 14;
        s.FontBold = s.FontItalic = s.FontUnderline = s.FontStrikethru = false;
        s.FontTransparent = !opaque;
        s.ForeColor = c;
        s.CurrentX = 3.5 * U;
        s.CurrentY = 4 * V;
        s.Print(QStringLiteral("AaBbCc"), false);
        // Transparency is restored so that later prints on the same surface do not inherit an
        // opaque background.
        s.FontTransparent = true;
    }
};

// Clears to the background and resets the pen, since the previous drawing left its own width and
// mode.
void Vider(platform::Surface& s, int32_t fond)
{
    s.BackColor = fond;
    s.Cls();
    s.DrawMode = platform::DrawModeCopyPen;
    s.DrawStyle = platform::DrawStyleSolid;
    s.DrawWidth = 1;
}

// A rounded pen width, never below 1, so even the thinnest settings still draw.
int16_t LargeurTrait(double w) { return std::max<int16_t>(1, ArrondiI16(w)); }

} // namespace

void DessinerExemplesCNC(platform::Surface& TexImp, platform::Surface& TexCU1, platform::Surface& TexCU2,
                         const OptionsExemplesCNC& O, const std::array<int32_t, NbCouleursPref>& C, int32_t Fond)
{
    // For example, a surface 130 wide and 70 high gives U = V = 10.
    const Exemple e { TexImp.ScaleWidth() / 13.0, TexImp.ScaleHeight() / 7.0 };
    const double U = e.U;
    // At 100% each coefficient reproduces the screen example: with U = 10, rp and wt are 5 (0.5U)
    // and rh is 1.67 (U/6); Ecart 20 gives EC = 4.
    const double EC = O.Ecart * U / 50;
    const double rp = O.CoefPastille * U * 0.005;
    const int16_t wt = LargeurTrait(O.CoefPiste * U * 0.005);
    const double rh = O.CoefTrou * U / 600;

    // The screen view, always the same.
    Vider(TexImp, Fond);
    e.Texte(TexImp, C[0], false);
    TexImp.DrawWidth = LargeurTrait(0.5 * U);
    e.PisteFace1(TexImp, C[0]);
    e.PisteFace2(TexImp, C[1]);
    TexImp.DrawWidth = 1;
    // Pads of radius 0.5U, then their holes as white discs of radius U/6.
    e.Pastilles(TexImp, 0.5 * U, C[4]);
    e.Pastilles(TexImp, U / 6, BlancCnc);
    TexImp.ForeColor = C[2];
    // Two short lines and an open box in the slot 2 colour join the two pads.
    TexImp.Line(6 * U, 2 * e.V, 7 * U, 2 * e.V, C[2]);
    TexImp.Line(11.5 * U, 2 * e.V, 10.5 * U, 2 * e.V, C[2]);
    TexImp.FillStyle = platform::FillStyleTransparent;
    TexImp.Box(7 * U, 1.5 * e.V, 10.5 * U, 2.5 * e.V, C[2]);

    // The two machining pictures.
    Vider(TexCU1, Fond);
    Vider(TexCU2, Fond);
    // For each face: its surface, whether it is shown, whether it gets the holes (only the
    // drilling face does), whether its edge is cut, and which track it draws.
    struct Face {
        platform::Surface& s;
        bool montree;
        bool trous;
        bool decoupe;
        void (Exemple::*piste)(platform::Surface&, int32_t) const;
    };
    Face faces[2] = { { TexCU1, O.Face1, O.Percage == 1, O.Decoupe1, &Exemple::PisteFace1 },
                      { TexCU2, O.Face2, O.Percage == 2, O.Decoupe2, &Exemple::PisteFace2 } };
    // A face that is not shown keeps the plain background.
    for (Face& f : faces)
        if (f.montree)
            f.s.BoxFilled(0, 0, 13 * U, 7 * e.V, C[27]);
    int32_t c = NoirCnc;
    // Mass engraving fills everything with intact copper, then redraws tracks and pads in the
    // engraved colour EC wider (EC/2 on each side). Once the intact tracks are drawn below, this
    // leaves a ring of EC/2 around them: with U = 10 and Ecart 20, a width of 9 around a width of
    // 5 leaves 2 on each side.
    if (O.GravureMasse) {
        for (Face& f : faces)
            if (f.montree)
                f.s.BoxFilled(0, 0, 13 * U, 7 * e.V, C[28]);
        // Positive text on face 1 is drawn in slot 27 on an opaque box of the background colour;
        // negative text instead makes the later text pass use slot 27.
        if (!O.TexteNegatif && O.Face1) {
            TexCU1.BackColor = Fond;
            e.Texte(TexCU1, C[27], true);
        } else if (O.TexteNegatif) {
            c = C[27];
        }
        for (Face& f : faces)
            if (f.montree) {
                f.s.DrawWidth = LargeurTrait(O.CoefPiste * U * 0.005 + EC);
                (e.*f.piste)(f.s, C[27]);
                f.s.DrawWidth = 1;
                e.Pastilles(f.s, rp + EC / 2, C[27]);
            }
    }
    // The text is drawn before the mirror below, so face 1's text comes out reversed.
    if (O.Face1)
        e.Texte(TexCU1, c, false);
    for (Face& f : faces)
        if (f.montree) {
            f.s.DrawWidth = wt;
            (e.*f.piste)(f.s, C[28]);
            f.s.DrawWidth = 1;
            e.Pastilles(f.s, rp, C[28]);
            // Holes appear only on the face chosen for drilling; Percage 0 draws none.
            if (f.trous)
                e.Pastilles(f.s, rh, C[29]);
        }

    // Face 1 is seen from the other side; then the frames, cut or not.
    TexCU1.setImage(TexCU1.image().mirrored(true, false));
    for (Face& f : faces)
        if (f.montree) {
            const int32_t cadre = f.decoupe ? C[29] : C[28];
            const int W = f.s.ScaleWidth(), H = f.s.ScaleHeight();
            f.s.FillStyle = platform::FillStyleTransparent;
            f.s.DrawWidth = 1;
            // Two nested boxes give a border two pixels wide, in slot 29 when that edge is cut and
            // in slot 28 otherwise.
            f.s.Box(1, 1, W - 2, H - 2, cadre);
            f.s.Box(0, 0, W - 1, H - 1, cadre);
        }
}

Sauver_TyponCNC::Sauver_TyponCNC(HoteSorties& hote) : ExportImage(QStringLiteral("Sauver_TyponCNC"), hote)
{
    using platform::AddControl;
    SetCaption(QStringLiteral("Générer une image BMP pour usinage CNC"));
    Frame1 = AddControl<QGroupBox>(this, QStringLiteral("Frame1"), 120, 60, 7320, 6300);
    Frame1->setTitle(QStringLiteral("TYPON :"));
    auto etiquette = [](auto... a) { return platform::AddCaptioned<QLabel>(a...); };
    auto caseACocher = [](auto... a) { return platform::AddCaptioned<QCheckBox>(a...); };
    auto option = [](auto... a) { return platform::AddCaptioned<QRadioButton>(a...); };
    // Horizontal bars that step by 1 with the arrows and by 10 with the page; the coefficient bars
    // run from 50 to 200 percent starting at 100, and the ground-plane gap from 10 to 100 mil
    // starting at 20.
    auto barre = [](QWidget* p, const char* nom, int32_t l, int32_t t, int32_t w, int min, int max, int valeur) {
        auto* x = AddControl<QScrollBar>(p, QString::fromLatin1(nom), l, t, w, 255);
        x->setOrientation(Qt::Horizontal);
        x->setRange(min, max);
        x->setSingleStep(1);
        x->setPageStep(10);
        x->setValue(valeur);
        return x;
    };
    TypFace1 = caseACocher(Frame1, "TypFace1", "Face 1", 240, 300, 1500);
    TypFace2 = caseACocher(Frame1, "TypFace2", "Face 2", 1860, 300, 1500);
    PercageAucun = option(Frame1, "PercageAucun", "Aucun perçage", 240, 660, 3300);
    PercageFace1 = option(Frame1, "PercageFace1", "Perçages réalisés face 1", 240, 960, 3300);
    PercageFace2 = option(Frame1, "PercageFace2", "Perçages réalisés face 2", 240, 1260, 3300);
    ChkDecoupe1 = caseACocher(Frame1, "ChkDecoupe1", "Découpe des bords du circuit face 1", 3660, 660, 3540);
    ChkDecoupe2 = caseACocher(Frame1, "ChkDecoupe2", "Découpe des bords du circuit face 2", 3660, 960, 3540);
    CmsJamaisTroue = caseACocher(Frame1, "CmsJamaisTroue", "Pastilles CMS jamais percées", 3660, 1260, 3540);
    CmsJamaisTroue->setToolTip(QStringLiteral("Les pastilles des composants en face CMS seront imprimées sans trou "
                                              "même si le type de composant comportait des pastilles percées."));
    Label2 = etiquette(Frame1, "Label2", "Zoom :", 240, 1740, 900);
    ChkZoom = AddControl<QComboBox>(Frame1, QStringLiteral("ChkZoom"), 1200, 1680, 1800, 315);
    ChkZoom->addItems(ItemsZoom());
    LabelCoeff = etiquette(Frame1, "LabelCoeff", "Coeff. épaisseur pastille : 100 %", 240, 2100, 3300);
    TypCoeff = barre(Frame1, "TypCoeff", 240, 2370, 3300, 50, 200, 100);
    LabelCoeffPiste = etiquette(Frame1, "LabelCoeffPiste", "Coeff. épaisseur piste : 100 %", 3660, 2100, 3540);
    TypCoeffPiste = barre(Frame1, "TypCoeffPiste", 3660, 2370, 3540, 50, 200, 100);
    LabelCoeffTrou = etiquette(Frame1, "LabelCoeffTrou", "Coeff. trou pastille : 100 %", 240, 2700, 3300);
    TypCoefTrou = barre(Frame1, "TypCoefTrou", 240, 2970, 3300, 50, 200, 100);

    Frame4 = AddControl<QGroupBox>(Frame1, QStringLiteral("Frame4"), 240, 3360, 6960, 1440);
    Frame4->setTitle(QStringLiteral("GRAVURE :"));
    GravureNormale = option(Frame4, "GravureNormale", "Normale", 120, 360, 2280);
    GravureMasse = option(Frame4, "GravureMasse", "Avec plan de masse", 120, 720, 2280);
    LblEcartPlanMasse = etiquette(Frame4, "LblEcartPlanMasse", "Ecart plan de masse : 20 mil", 2460, 360, 2580);
    TypEcartPlanMasse = barre(Frame4, "TypEcartPlanMasse", 2460, 660, 2580, 10, 100, 20);
    Frame2 = AddControl<QGroupBox>(Frame4, QStringLiteral("Frame2"), 5160, 180, 1680, 1140);
    Frame2->setTitle(QStringLiteral("Textes cuivres :"));
    TxtCUNormal = option(Frame2, "TxtCUNormal", "Normal", 120, 360, 1440);
    TxtCUNegatif = option(Frame2, "TxtCUNegatif", "Négatif", 120, 720, 1440);

    // Puts a label, a box and "mm" on one row at top t, with the texts 15 lower than the box.
    auto nombre = [&](const char* nomL, const char* texteL, const char* nomT, const char* nomU, int32_t t,
                      QLabel*& l, QLineEdit*& x, QLabel*& u) {
        l = etiquette(Frame1, nomL, texteL, 240, t + 15, 2700);
        x = AddControl<QLineEdit>(Frame1, QString::fromLatin1(nomT), 3000, t, 900, 285);
        u = etiquette(Frame1, nomU, "mm", 3960, t + 15, 480);
    };
    nombre("Label8", "D max perçage foret :", "TxtDMax", "Label11", 4980, Label8, TxtDMax, Label11);
    nombre("Label7", "Profondeur perçage :", "TxtProfPercage", "Label10", 5340, Label7, TxtProfPercage, Label10);
    nombre("LblProfGravure", "Profondeur gravure :", "TxtProfGravure", "Label9", 5700, LblProfGravure, TxtProfGravure,
           Label9);

    Label6 = AddControl<QGroupBox>(this, QStringLiteral("Label6"), 120, 6480, 7320, 1800);
    Label6->setTitle(QStringLiteral("EXEMPLE :"));
    Label1 = etiquette(Label6, "Label1", "Implantation (écran) :", 120, 240, 2235);
    Label4 = etiquette(Label6, "Label4", "Image Face 1 :", 2520, 240, 2235);
    Label5 = etiquette(Label6, "Label5", "Image Face 2 :", 4920, 240, 2235);
    TexImp = AddControl<platform::PictureBox>(Label6, QStringLiteral("TexImp"), 120, 510, 2235, 1215);
    TexCU1 = AddControl<platform::PictureBox>(Label6, QStringLiteral("TexCU1"), 2520, 510, 2235, 1215);
    TexCU2 = AddControl<platform::PictureBox>(Label6, QStringLiteral("TexCU2"), 4920, 510, 2235, 1215);

    // A file panel of the Racine kind: the name typed there becomes the root of all five file
    // names of each face.
    CreerPanneauFichier(7620, 120, Panneau::Racine);
    CreerBasDeFenetre(8400, Largeur, false);
    FixerTaille(*this, Largeur, Hauteur);

    // These are every box and option that OptionsExemples reads; CmsJamaisTroue and the zoom are
    // left out because the examples ignore them.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*> { TypFace1, TypFace2, ChkDecoupe1, ChkDecoupe2,
                                                                        GravureNormale, GravureMasse, TxtCUNormal,
                                                                        TxtCUNegatif, PercageAucun, PercageFace1,
                                                                        PercageFace2 })
        connect(b, &QAbstractButton::toggled, this, [this] { DessinerExemples(); });
    // valueChanged covers arrows, page steps and dragging, so the labels follow the bar while it
    // moves.
    for (QScrollBar* s : { TypCoeff, TypCoeffPiste, TypCoefTrou, TypEcartPlanMasse })
        connect(s, &QScrollBar::valueChanged, this, [this] { DessinerExemples(); });
    // A language change rebuilds the value labels the window writes itself.
    EnregistrerRetraduction(Name(), [](platform::Form& f) {
        if (auto* d = qobject_cast<Sauver_TyponCNC*>(&f))
            d->DessinerExemples();
    });
    // Sets the designed defaults; the toggles this causes already draw the examples.
    Reinitialiser();
}

Sauver_TyponCNC::~Sauver_TyponCNC() = default;

// The scroll bars are muted so that setting four values does not redraw four times; the boxes are
// not muted and redraw on each change they make.
void Sauver_TyponCNC::Reinitialiser()
{
    const QSignalBlocker b1(TypCoeff), b2(TypCoeffPiste), b3(TypCoefTrou), b4(TypEcartPlanMasse);
    TypFace1->setChecked(true);
    TypFace2->setChecked(true);
    PercageFace1->setChecked(true);
    ChkDecoupe1->setChecked(true);
    ChkDecoupe2->setChecked(false);
    TypCoeff->setValue(100);
    TypCoeffPiste->setValue(100);
    TypCoefTrou->setValue(100);
    GravureNormale->setChecked(true);
    TypEcartPlanMasse->setValue(20);
    TxtCUNegatif->setChecked(true);
    CmsJamaisTroue->setChecked(true);
    // The two decimal defaults go through AvecMarqueDecimale; the integer 2 needs no decimal mark.
    TxtDMax->setText(AvecMarqueDecimale(QStringLiteral("6.5")));
    TxtProfPercage->setText(QStringLiteral("2"));
    TxtProfGravure->setText(AvecMarqueDecimale(QStringLiteral("0.1")));
    Fichier->SetPattern(QStringLiteral("*.GIF"));
}

void Sauver_TyponCNC::Form_Load()
{
    TraduireForme(Name());
    // Resetting on every load keeps settings from an earlier showing from carrying over; the zoom
    // default is set here rather than in Reinitialiser.
    Reinitialiser();
    ChkZoom->setCurrentIndex(8);
    ExportImage::Form_Load();
    // The pattern is set again after the base's Form_Load, so this one is the pattern left in
    // force.
    Fichier->SetPattern(QStringLiteral("*.GIF"));
    Occuper(false);
    // This redraw is explicit because the reset emits nothing when the states already matched the
    // defaults.
    DessinerExemples();
    PlacerFenetre(*this, 0, 0, 0);
}

void Sauver_TyponCNC::SFichier()
{
    Load();
    const QString tvd = Hote.DocumentSorties().NomFichierTVD;
    // The document's file name becomes the proposed root, or the box is left empty when the
    // document has no file name.
    Nom->setText(tvd.isEmpty() ? QString() : ExtraireNomFichier(tvd, false));
    // BilanTypon fills the four flags that CocherFaces and OK_Click's ground-plane check read.
    Hote.BilanTypon(PresenceCU1, PresenceCU2, PresenceCU1PM, PresenceCU2PM);
    CocherFaces();
    DessinerExemples();
    PlacerFenetre(*this, 0, 0, 0);
    Show(true);
}

void Sauver_TyponCNC::CocherFaces()
{
    // The faces follow where there is copper; drilling goes on face 1 when it has copper and on
    // face 2 otherwise, even with no copper at all, a case OK_Click refuses with ErrFace.
    TypFace1->setChecked(PresenceCU1);
    TypFace2->setChecked(PresenceCU2);
    if (PresenceCU1)
        PercageFace1->setChecked(true);
    else
        PercageFace2->setChecked(true);
}

OptionsExemplesCNC Sauver_TyponCNC::OptionsExemples() const
{
    OptionsExemplesCNC o;
    o.Face1 = TypFace1->isChecked();
    o.Face2 = TypFace2->isChecked();
    // 1 or 2 for the drilling face, 0 for Aucun perçage.
    o.Percage = PercageFace1->isChecked() ? 1 : PercageFace2->isChecked() ? 2 : 0;
    o.Decoupe1 = ChkDecoupe1->isChecked();
    o.Decoupe2 = ChkDecoupe2->isChecked();
    o.GravureMasse = GravureMasse->isChecked();
    o.TexteNegatif = TxtCUNegatif->isChecked();
    o.CoefPastille = int16_t(TypCoeff->value());
    o.CoefPiste = int16_t(TypCoeffPiste->value());
    o.CoefTrou = int16_t(TypCoefTrou->value());
    o.Ecart = int16_t(TypEcartPlanMasse->value());
    return o;
}

void Sauver_TyponCNC::DessinerExemples()
{
    // For example: the translated label, a space, 150 and " %".
    auto valeur = [](QLabel* l, const QString& texte, int v, const char* unite) {
        l->setText(texte + QLatin1Char(' ') + QString::number(v) + QString::fromLatin1(unite));
    };
    valeur(LabelCoeff, LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("LabelCoeffPast")), TypCoeff->value(), " %");
    valeur(LabelCoeffTrou, LNG_GetMsg(QStringLiteral("Sauver_TyponCNC"), QStringLiteral("LabelCoeffPastTrou")),
           TypCoefTrou->value(), " %");
    valeur(LabelCoeffPiste, LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("LabelCoeffPiste")),
           TypCoeffPiste->value(), " %");
    valeur(LblEcartPlanMasse, LNG_GetMsg(QStringLiteral("TypImpr"), QStringLiteral("LblEcartPlanMasse")),
           TypEcartPlanMasse->value(), " mil");
    // The gap and the text style matter only with mass engraving, so they are shown and enabled
    // only with it.
    const bool g = !GravureNormale->isChecked();
    LblEcartPlanMasse->setVisible(g);
    TypEcartPlanMasse->setVisible(g);
    TypEcartPlanMasse->setEnabled(g);
    Frame2->setVisible(g);
    TxtCUNegatif->setVisible(g);
    TxtCUNegatif->setEnabled(g);
    TxtCUNormal->setVisible(g);
    TxtCUNormal->setEnabled(g);
    // The three picture boxes' surfaces are redrawn in place, then refreshed so the new drawing
    // shows.
    DessinerExemplesCNC(TexImp->surface(), TexCU1->surface(), TexCU2->surface(), OptionsExemples(),
                        Hote.VueSorties().CouleursPref);
    TexImp->Refresh();
    TexCU1->Refresh();
    TexCU2->Refresh();
}

void Sauver_TyponCNC::OK_Click()
{
    const QString section = QStringLiteral("Sauver_TyponCNC");
    auto refus = [&](const char* cle) {
        Mess::Montrer(LNG_GetMsg(section, QString::fromLatin1(cle)), 0, QStringLiteral("Tavrin"));
    };
    // Any answer other than 7 counts as going on.
    auto question = [&](const QString& texte) { return Mess::Montrer(texte, 4, QStringLiteral("Tavrin")) != 7; };

    // 1-3. The typed numbers and the faces.
    const double dmax = ValReel(TxtDMax->text());
    const double profGravure = ValReel(TxtProfGravure->text());
    const double profPercage = ValReel(TxtProfPercage->text());
    // A drill diameter of zero passes; both depths must be positive and drilling must go deeper
    // than engraving, which the defaults 2 and 0.1 satisfy.
    if (dmax < 0)
        return refus("ErrDmax");
    if (profGravure <= 0)
        return refus("ErrPgravure");
    if (profPercage <= 0)
        return refus("ErrPpercage");
    if (profPercage <= profGravure)
        return refus("ErrPpercagePgravure");
    if (!TypFace1->isChecked() && !TypFace2->isChecked())
        return refus("ErrFace");
    // Drilling on a face that is not exported only raises a question; at most one of the two
    // questions can be asked.
    if (PercageFace1->isChecked() && !TypFace1->isChecked()) {
        if (!question(LNG_GetMsg(section, QStringLiteral("ErrFacePercage1"))))
            return;
    } else if (PercageFace2->isChecked() && !TypFace2->isChecked()) {
        if (!question(LNG_GetMsg(section, QStringLiteral("ErrFacePercage2"))))
            return;
    }

    // 4. The engraving mode against the faces' ground-plane objects.
    QString avertissement;
    // Normal engraving of a face with ground-plane objects, or mass engraving of one without, adds
    // that face's text; faces that are not chosen add nothing.
    auto verifier = [&](bool face, bool pm, const char* clePM, const char* cleNotPM) {
        if (!face)
            return;
        QString t;
        if (GravureNormale->isChecked() && pm)
            t = LNG_GetMsg(QStringLiteral("Sauver_TyponGif"), QString::fromLatin1(clePM));
        else if (GravureMasse->isChecked() && !pm)
            t = LNG_GetMsg(QStringLiteral("Sauver_TyponGif"), QString::fromLatin1(cleNotPM));
        if (!t.isEmpty())
            avertissement += (avertissement.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + t;
    };
    verifier(TypFace1->isChecked(), PresenceCU1PM, "PM1", "NOTPM1");
    verifier(TypFace2->isChecked(), PresenceCU2PM, "PM2", "NOTPM2");
    // Both faces' warnings are joined with a blank line and asked as one question.
    if (!avertissement.isEmpty() && !question(avertissement))
        return;

    // 5-6. The root and the files it would replace.
    if (Nom->text().isEmpty())
        return;
    const QString racine = CheminNomTape(Dossier->Path(), Nom->text());
    QString existants;
    // Only the chosen faces' five names are tested; each file that exists is listed on its own
    // line between the two messages.
    for (int16_t face : { int16_t(1), int16_t(2) }) {
        if (!(face == 1 ? TypFace1 : TypFace2)->isChecked())
            continue;
        const NomsFichiersCNC n = NommerFichiersCNC(racine, face);
        for (const QString& f : { n.Image, n.BT1, n.BT2, n.BT4, n.BT5 })
            if (platform::fileExists(f))
                existants += f + QStringLiteral("\r\n");
    }
    if (!existants.isEmpty()
        && Mess::Montrer(LNG_GetMsg(section, QStringLiteral("ErrFichier1")) + QStringLiteral("\r\n") + existants
                             + LNG_GetMsg(section, QStringLiteral("ErrFichier2")),
                         4, LNG_GetMsg(QStringLiteral("ModuleTavrin"), QStringLiteral("SFichierEcraserTitre")))
            == 7)
        return;

    // 7. Busy; the scale and the coefficients hold for both faces.
    Occuper(true);
    const EtatVue& vue = Hote.VueSorties();
    // For example, a factor of 2 on a CoefZoom1 of 0.5 gives 1, the pixels per mil that BT4 later
    // turns into pixels per millimetre.
    const double echelle = FacteurZoom(ChkZoom->currentIndex()) * double(vue.CoefZoom1);
    ParametresImageCNC p;
    p.Echelle = echelle;
    // Percent becomes a factor: a bar at 150 gives 1.5.
    p.CoefPastille = TypCoeff->value() / 100.0;
    p.CoefPiste = TypCoeffPiste->value() / 100.0;
    p.CoefPastilleTrou = TypCoefTrou->value() / 100.0;

    // 8. Each chosen face: its bitmap, then its parameter files. A refusal says which files of
    // the set were written before it, so that a new bitmap is not taken with old parameters.
    QStringList ecrits;
    for (int16_t face : { int16_t(1), int16_t(2) }) {
        if (!(face == 1 ? TypFace1 : TypFace2)->isChecked())
            continue;
        p.Cu = face;
        // PercageMode is set when this face is not the drilling face.
        p.PercageMode = !(face == 1 ? PercageFace1 : PercageFace2)->isChecked();
        p.CmsMode = CmsJamaisTroue->isChecked();
        p.AvecPlanMasse = GravureMasse->isChecked();
        p.EpaisseurPM = int16_t(TypEcartPlanMasse->value());
        p.TexteNegatif = TxtCUNegatif->isChecked();
        p.Decoupe = (face == 1 ? ChkDecoupe1 : ChkDecoupe2)->isChecked();
        platform::Surface image;
        bool possible = false;
        ParametresFichiersCNC f;
        // Its result becomes f.Percage, which decides the third colour of BT1, the drilling depth
        // of BT4 and the last flag of BT5.
        f.Percage = ImageTyponCNC(image, p, Hote.DocumentSorties(), vue.CouleursPref, &possible);
        platform::doEvents();
        // The message gives the board's size without margins at this scale: a TailleX of 4000 less
        // margins of 100 and 100, at a scale of 0.5, gives 1900.
        if (!possible) {
            const Document& d = Hote.DocumentSorties();
            return Echec(LNG_GetMsg(QStringLiteral("Sauver_Gif"), QStringLiteral("SauverGifErreurTaille"))
                             .replace(QStringLiteral("%1"), QString::number(qRound64((d.TailleX - d.MargeX1 - d.MargeX2) * echelle)))
                             .replace(QStringLiteral("%2"), QString::number(qRound64((d.TailleY - d.MargeY1 - d.MargeY2) * echelle))));
        }
        f.Echelle = echelle;
        f.DMax = dmax;
        f.ProfGravure = profGravure;
        f.ProfPercage = profPercage;
        // Slots 28, 27 and 29 are the intact, engraved and drilled colours, as in the examples.
        f.CouleurIntacte = vue.CouleursPref[28];
        f.CouleurGravee = vue.CouleursPref[27];
        f.CouleurPercee = vue.CouleursPref[29];
        QString erreur;
        // ecrits runs over both faces; if its size has not changed, this face's bitmap itself was
        // refused, otherwise one of its parameter files was.
        const qsizetype avant = ecrits.size();
        if (!EcrireFichiersCNC(racine, face, image.image(), f, erreur, &ecrits)) {
            QString texte = ecrits.size() == avant
                ? LNG_GetMsg(QStringLiteral("Sauver_Gif"), QStringLiteral("SauverGifErreurEcriture"))
                : LNG_GetMsg(QStringLiteral("Sauver_TyponCNC"), QStringLiteral("ErrEcritureParametres"));
            texte += CrLf + CrLf + erreur;
            // The list names every file written so far, including face 1's files when face 2
            // fails.
            if (!ecrits.isEmpty())
                texte += CrLf + CrLf + LNG_GetMsg(QStringLiteral("Sauver_TyponCNC"), QStringLiteral("ErrFichiersEcrits")) + CrLf
                    + ecrits.join(CrLf);
            return Echec(texte);
        }
    }

    // 9. Done.
    platform::doEvents();
    // Reached only when every chosen face was written.
    Occuper(false);
    Hide();
}
