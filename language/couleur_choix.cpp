/*
 * A colour-choosing dialog. It shows three vertical bars for red, green and blue with their
 * decimal and hexadecimal readouts, a preview box with the colour's name in the loaded language,
 * and twenty clickable swatches. ChoisirCouleur prepares the single dialog, shows it, and hands
 * back a colour only when OK has set Tag to "OK". Every bar change goes through suivreBarre, which
 * rebuilds the colour from all three bars, so swatch clicks and DefinirCouleur only have to move
 * the bars. Colours travel as packed RGB integers (CouleurRGB, DecomposerCouleur), and each swatch
 * keeps its colour in its own background palette, where CouleurFond reads it back.
 */
#include "language/couleur_choix.h"

#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/zone_travail.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>


// Reads back the colour DefinirCouleurFond gave the widget. A swatch keeps its colour nowhere
// else, so ImageCouleurP_Click relies on this.
int32_t CouleurFond(const QWidget* boite)
{
    const QColor c = boite->palette().color(QPalette::Window);
    return CouleurRGB(c.red(), c.green(), c.blue());
}

// Only the three low bytes of couleur reach the palette. Auto-fill is turned on because without it
// the widget does not paint its Window colour and shows what lies behind it.
void DefinirCouleurFond(QWidget* boite, int32_t couleur)
{
    int16_t r = 0, g = 0, b = 0;
    DecomposerCouleur(couleur, r, g, b);
    QPalette p = boite->palette();
    p.setColor(QPalette::Window, QColor(r, g, b));
    boite->setPalette(p);
    boite->setAutoFillBackground(true);
    boite->update();
}

// Lays out one column per channel, Pas apart. The Colonne members are references bound to C's
// members, so each control created here is stored into the field C refers to.
void CreerBarresCouleur(QWidget* Parent, const BarresCouleur& C, int32_t Gauche, int32_t Largeur, int32_t Pas,
                        Qt::Alignment AlignementTitres, Qt::Alignment AlignementValeurs)
{
    constexpr int32_t kBarreT = 420, kBarreH = 2400, kBarreW = 255;
    struct Colonne {
        const char* barre;
        const char* titre;
        const char* decimal;
        const char* hexa;
        const char* texte;
        QScrollBar*& b;
        QLabel*& t;
        QLabel*& d;
        QLabel*& h;
    };
    const Colonne colonnes[] = {
        {"Scroll_R", "LabelR", "Label_RD", "Label_RH", "R", C.Scroll_R, C.LabelR, C.Label_RD, C.Label_RH},
        {"Scroll_G", "LabelG", "Label_GD", "Label_GH", "V", C.Scroll_G, C.LabelG, C.Label_GD, C.Label_GH},
        {"Scroll_B", "LabelB", "Label_BD", "Label_BH", "B", C.Scroll_B, C.LabelB, C.Label_BD, C.Label_BH},
    };
    int32_t x = Gauche;
    for (const Colonne& c : colonnes) {
        c.t = platform::AddControl<QLabel>(Parent, QString::fromLatin1(c.titre), x, 120, Largeur, 255);
        c.t->setText(QString::fromLatin1(c.texte));
        c.t->setAlignment(AlignementTitres);
        // The bar is centred in its column: with Largeur 600 it starts at x + (600 - 255) / 2 = x
        // + 172.
        c.b = platform::AddControl<QScrollBar>(Parent, QString::fromLatin1(c.barre), x + (Largeur - kBarreW) / 2,
                                               kBarreT, kBarreW, kBarreH);
        c.b->setOrientation(Qt::Vertical);
        // One byte per channel, so the bar's value goes straight into CouleurRGB.
        c.b->setRange(0, 255);
        c.b->setSingleStep(1);
        c.b->setPageStep(16);
        // The readouts sit below the bar's bottom at 2820: the decimal one at 2880 and the
        // hexadecimal one at 3180.
        c.d = platform::AddControl<QLabel>(Parent, QString::fromLatin1(c.decimal), x, kBarreT + kBarreH + 60, Largeur,
                                           255);
        c.h = platform::AddControl<QLabel>(Parent, QString::fromLatin1(c.hexa), x, kBarreT + kBarreH + 360, Largeur,
                                           255);
        c.d->setAlignment(AlignementValeurs);
        c.h->setAlignment(AlignementValeurs);
        x += Pas;
    }
}

// Neither readout is padded: 200 shows "200" and "C8", and 10 shows "10" and "A".
void AfficherValeurBarre(int Valeur, QLabel* Decimal, QLabel* Hexa)
{
    Decimal->setText(QString::number(Valeur));
    Hexa->setText(QString::number(Valeur, 16).toUpper());
}

BoiteCouleur::BoiteCouleur(QWidget* parent) : MouseControl<QFrame>(parent)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
}

// The base handler runs first, and only the left button emits Click.
void BoiteCouleur::mousePressEvent(QMouseEvent* e)
{
    QFrame::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        emit Click();
}

namespace {

// Designed places, in twips.
constexpr int32_t kBarreT = 420;
// The columns start at 120, 840 and 1560, so the blue column ends at 2160, left of the preview box
// at 2400.
constexpr int32_t kColonneL = 120, kColonneW = 600, kColonnePas = 720;
constexpr int32_t kPasteL = 4500, kPasteT = 420, kPasteCote = 360, kPastePas = 420;

} // namespace

ChoixCouleur::ChoixCouleur() : platform::Form(QStringLiteral("ChoixCouleur"))
{
    // The titles keep a label's usual alignment.
    CreerBarresCouleur(this,
                       {Scroll_R, Scroll_G, Scroll_B, LabelR, LabelG, LabelB, Label_RD, Label_GD, Label_BD, Label_RH,
                        Label_GH, Label_BH},
                       kColonneL, kColonneW, kColonnePas, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter);
    ImageCouleur = platform::AddControl<BoiteCouleur>(this, QStringLiteral("ImageCouleur"), 2400, kBarreT, 1800, 1800);
    Label_Nom = platform::AddControl<QLabel>(this, QStringLiteral("Label_Nom"), 2400, 2340, 1980, 495);
    Label_Nom->setWordWrap(true);
    LabelCClassiques = platform::AddControl<QLabel>(this, QStringLiteral("LabelCClassiques"), kPasteL, 120, 2040, 255);
    LabelCClassiques->setText(QStringLiteral("Couleurs classiques"));
    // The swatches form 5 columns and 4 rows. For example, i = 7 lands in column 2, row 1, at left
    // 4500 + 2 * 420 = 5340 and top 420 + 420 = 840.
    for (int i = 0; i < 20; ++i) {
        const int32_t l = kPasteL + (i % 5) * kPastePas;
        const int32_t t = kPasteT + (i / 5) * kPastePas;
        ImageCouleurP[size_t(i)] =
            platform::AddControl<BoiteCouleur>(this, QStringLiteral("ImageCouleurP"), l, t, kPasteCote, kPasteCote, i);
        // i is captured by value, so each swatch reports its own index.
        connect(ImageCouleurP[size_t(i)], &BoiteCouleur::Click, this, [this, i] { ImageCouleurP_Click(int16_t(i)); });
    }
    CD_Annuler = platform::AddControl<QPushButton>(this, QStringLiteral("CD_Annuler"), kPasteL, 3600, 1000, 375);
    CD_OK = platform::AddControl<QPushButton>(this, QStringLiteral("CD_OK"), kPasteL + 1080, 3600, 1000, 375);
    CD_OK->setText(QStringLiteral("OK"));
    CD_Annuler->setText(QStringLiteral("Annuler"));
    SetDefaultButton(CD_OK);
    SetCancelButton(CD_Annuler);
    SetCaption(QStringLiteral("Couleur"));
    FixerTaille(*this, 6780, 4140);
    setWindowFlag(Qt::Dialog);

    // The change handlers follow every change of value, also while the thumb is dragged;
    // the scroll handlers are the bars' drag notifications.
    connect(Scroll_R, &QScrollBar::valueChanged, this, &ChoixCouleur::Scroll_R_Change);
    connect(Scroll_G, &QScrollBar::valueChanged, this, &ChoixCouleur::Scroll_G_Change);
    connect(Scroll_B, &QScrollBar::valueChanged, this, &ChoixCouleur::Scroll_B_Change);
    connect(Scroll_R, &QScrollBar::sliderMoved, this, &ChoixCouleur::Scroll_R_Scroll);
    connect(Scroll_G, &QScrollBar::sliderMoved, this, &ChoixCouleur::Scroll_G_Scroll);
    connect(Scroll_B, &QScrollBar::sliderMoved, this, &ChoixCouleur::Scroll_B_Scroll);
    connect(CD_OK, &QPushButton::clicked, this, &ChoixCouleur::CD_OK_Click);
    connect(CD_Annuler, &QPushButton::clicked, this, &ChoixCouleur::CD_Annuler_Click);

    // The dialog starts with the standard swatches and black.
    DefinirPalette(PaletteStandard());
    DefinirCouleur(0);
}

// A QPointer turns null once its object is deleted, so a call after that builds a new dialog.
ChoixCouleur& ChoixCouleur::Instance()
{
    // Never destroyed: the dialog lives as long as the program.
    static QPointer<ChoixCouleur> instance;
    if (!instance)
        instance = new ChoixCouleur();
    return *instance;
}

const std::array<int32_t, 20>& ChoixCouleur::PaletteStandard()
{
    static const std::array<int32_t, 20> palette = {
        CouleurRGB(0, 0, 0),       CouleurRGB(51, 51, 51),    CouleurRGB(102, 102, 102), CouleurRGB(153, 153, 153),
        CouleurRGB(204, 204, 204), CouleurRGB(255, 255, 255), CouleurRGB(255, 0, 0),     CouleurRGB(255, 204, 204),
        CouleurRGB(170, 51, 0),    CouleurRGB(255, 136, 0),   CouleurRGB(255, 255, 0),   CouleurRGB(0, 255, 0),
        CouleurRGB(0, 153, 0),     CouleurRGB(0, 170, 255),   CouleurRGB(0, 0, 255),     CouleurRGB(102, 102, 255),
        CouleurRGB(204, 204, 255), CouleurRGB(170, 0, 255),   CouleurRGB(255, 0, 255),   CouleurRGB(255, 153, 255),
    };
    return palette;
}

// Tag is cleared so an OK from an earlier showing does not count. On refusal Couleur is left as it
// was.
bool ChoixCouleur::ChoisirCouleur(int32_t& Couleur, const std::array<int32_t, 20>& palette)
{
    ChoixCouleur& d = Instance();
    d.Load();
    d.DefinirPalette(palette);
    d.Tag.clear();
    d.DefinirCouleur(Couleur);
    d.Show(true);
    if (d.Tag != QLatin1String("OK"))
        return false;
    Couleur = d.Couleur();
    return true;
}

// Both arrays hold 20 entries, one colour for each swatch.
void ChoixCouleur::DefinirPalette(const std::array<int32_t, 20>& palette)
{
    for (size_t i = 0; i < palette.size(); ++i)
        DefinirCouleurFond(ImageCouleurP[i], palette[i]);
}

// Each setValue that changes a bar fires suivreBarre. The preview therefore passes through mixed
// colours, such as the new red with the old green, before the last bar settles it.
void ChoixCouleur::DefinirCouleur(int32_t couleur)
{
    DefinirCouleurFond(ImageCouleur, couleur);
    int16_t r = 0, g = 0, b = 0;
    DecomposerCouleur(couleur, r, g, b);
    Scroll_R->setValue(r);
    Scroll_G->setValue(g);
    Scroll_B->setValue(b);
    // A bar that already held its value fired nothing: bring every label up to date.
    AfficherValeurBarre(r, Label_RD, Label_RH);
    AfficherValeurBarre(g, Label_GD, Label_GH);
    AfficherValeurBarre(b, Label_BD, Label_BH);
    Label_Nom->setText(NomCouleur(couleur));
}

// The colour is rebuilt from all three bars, not only the one that moved, so the preview always
// matches what the bars show.
void ChoixCouleur::suivreBarre(QScrollBar* barre, QLabel* decimal, QLabel* hexaLabel)
{
    AfficherValeurBarre(barre->value(), decimal, hexaLabel);
    const int32_t c = CouleurRGB(Scroll_R->value(), Scroll_G->value(), Scroll_B->value());
    DefinirCouleurFond(ImageCouleur, c);
    Label_Nom->setText(NomCouleur(c));
}

void ChoixCouleur::Scroll_R_Change() { suivreBarre(Scroll_R, Label_RD, Label_RH); }
void ChoixCouleur::Scroll_G_Change() { suivreBarre(Scroll_G, Label_GD, Label_GH); }
void ChoixCouleur::Scroll_B_Change() { suivreBarre(Scroll_B, Label_BD, Label_BH); }
// Dragging gives the same update as a change of value.
void ChoixCouleur::Scroll_R_Scroll() { Scroll_R_Change(); }
void ChoixCouleur::Scroll_G_Scroll() { Scroll_G_Change(); }
void ChoixCouleur::Scroll_B_Scroll() { Scroll_B_Change(); }

// The colour is read from the swatch, so it is the one DefinirPalette last set. Moving the bars
// then updates the preview and the name through their change handlers.
void ChoixCouleur::ImageCouleurP_Click(int16_t Index)
{
    if (Index < 0 || Index >= int16_t(ImageCouleurP.size()))
        return;
    int16_t r = 0, g = 0, b = 0;
    DecomposerCouleur(CouleurFond(ImageCouleurP[size_t(Index)]), r, g, b);
    Scroll_R->setValue(r);
    Scroll_G->setValue(g);
    Scroll_B->setValue(b);
}

// ChoisirCouleur reads this Tag once the dialog is hidden.
void ChoixCouleur::CD_OK_Click()
{
    Tag = QStringLiteral("OK");
    Hide();
}

void ChoixCouleur::CD_Annuler_Click()
{
    Tag.clear();
    Hide();
}

void ChoixCouleur::Form_Load()
{
    TraduireForme(QStringLiteral("ChoixCouleur"));
    PlacerFenetre(*this, 0, 0, 0);
}
