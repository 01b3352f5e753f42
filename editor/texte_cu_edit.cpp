/*
 * Builds the copper-text dialog in code, keeps its preview in step with its controls, and
 * implements the adapter through which the main window presets, shows and reads it. Every control
 * change ends in DessinerApercu, which copies the styles, size and chosen font into the preview
 * surface's font and prints the chosen text centred on it, mirrored when Split is checked. The
 * adapter's Lire reads the font attributes back from that same surface, so the surface is the
 * state that drawing and reading share. The adapter creates the dialog on demand and drops it once
 * it is no longer loaded; Preparer, when used, comes before Montrer, and Lire after it.
 */
#include "editor/texte_cu_edit.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "language/polices.h"
#include "language/zone_travail.h"
#include "model/texte_cuivre.h"
#include "platform/gdi.h"
#include "platform/surface.h"
#include "platform/system.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// What the preview shows when there is no text to show.
const QString kEchantillon = QStringLiteral("0123456789 ABCD abcd");

// Designed places, in twips: the text's content on the left, its look on the right, the
// preview across the bottom above the two buttons.
constexpr int32_t kMarge = 120;
constexpr int32_t kCadreLTexte = 3480, kOptionH = 285, kOptionPas = 300;
constexpr int32_t kDroite = 3720, kDroiteL = 2760;
constexpr int32_t kLigneH = 315;
constexpr int32_t kApercuHaut = 3720, kApercuH = 960;
constexpr int32_t kBoutonsHaut = 4800, kBoutonLTexte = 1200, kBoutonH = 375;
// The dialog's size: 3720 + 2760 + 120 = 6600 twips wide (the right column's edge plus a margin)
// and 4800 + 375 + 120 = 5295 high (the buttons' bottom plus a margin).
constexpr int32_t kLargeurTexte = kDroite + kDroiteL + kMarge;
constexpr int32_t kHauteurTexte = kBoutonsHaut + kBoutonH + kMarge;

} // namespace

int16_t TaillePoliceApercu(const QString& Texte)
{
    // For example, a typed "12.5" gives 12 under that rounding, "0" gives 2 and "500" gives 100.
    return int16_t(std::clamp(ArrondiI32(ValNombreAffiche(Texte)), 2, 100));
}

// ---------------------------------------------------------------------------------------
// The dialog

TexteCuEdit::TexteCuEdit() : platform::Form(QStringLiteral("TexteCuEdit"))
{
    using platform::AddControl;
    setWindowFlag(Qt::Dialog);
    SetCaption(QStringLiteral("Texte en cuivre"));

    // The text's content.
    const int32_t cadreH = kOptionPas * 10 + kLigneH + 60;
    Frame1 = AddControl<QGroupBox>(this, QStringLiteral("Frame1"), kMarge, kMarge, kCadreLTexte, cadreH);
    Frame1->setTitle(QStringLiteral("Valeur du texte :"));
    // An option's position here is the index LienChoisi returns and the one a copper text's Lien
    // stores; index 8, the own text, is the only one that lets FValeur be typed in.
    static const char* const liens[9] = { "Nom de l'auteur", "Adresse email", "Organisation", "Site Internet",
                                          "Nom du projet", "Carte", "Date", "Version",
                                          "Autre texte à taper ci-dessous :" };
    for (int i = 0; i < 9; ++i) {
        FLien[size_t(i)] = AddControl<QRadioButton>(Frame1, QStringLiteral("FLien"), kMarge, 270 + i * kOptionPas,
                                                    kCadreLTexte - 2 * kMarge, kOptionH, i);
        FLien[size_t(i)]->setText(QString::fromUtf8(liens[i]));
    }
    // The own-text option is the initial choice, so a new dialog starts with FValeur enabled.
    FLien[8]->setChecked(true);
    FValeur = AddControl<QLineEdit>(Frame1, QStringLiteral("FValeur"), kMarge, 270 + 9 * kOptionPas,
                                    kCadreLTexte - 2 * kMarge, kLigneH);
    // A copper text's own text is stored with a 16-bit length.
    FValeur->setMaxLength(32767);

    // Its look.
    FName = AddControl<QListWidget>(this, QStringLiteral("FName"), kDroite, kMarge, kDroiteL, 1680);
    // The size row starts 120 twips below the 1680-twip font list: 120 + 1680 + 120 = 1920.
    const int32_t tailleHaut = kMarge + 1680 + 120;
    FSize = AddControl<QLineEdit>(this, QStringLiteral("FSize"), kDroite, tailleHaut, 600, kLigneH);
    FSize->setText(QStringLiteral("8"));
    FSMoins = AddControl<QPushButton>(this, QStringLiteral("FSMoins"), kDroite + 660, tailleHaut, kLigneH, kLigneH);
    FSMoins->setText(QStringLiteral("-"));
    FSPlus = AddControl<QPushButton>(this, QStringLiteral("FSPlus"), kDroite + 1020, tailleHaut, kLigneH, kLigneH);
    FSPlus->setText(QStringLiteral("+"));
    FFace = AddControl<QComboBox>(this, QStringLiteral("FFace"), kDroite + 1440, tailleHaut, kDroiteL - 1440, kLigneH);
    FFace->addItems({ QStringLiteral("CU1"), QStringLiteral("CU2"), QStringLiteral("CU1 & CU2") });
    FFace->setToolTip(QStringLiteral("Face du composant (toujours face 1 pour un CI simple face)"));

    // 1920 + 315 + 120 = 2355. The four styles sit in two rows of two and the mirror box in a
    // third row, ending at 2355 + 600 + 285 = 3240, above the preview at 3720.
    const int32_t stylesHaut = tailleHaut + kLigneH + 120;
    const int32_t demi = kDroiteL / 2;
    FBold = AddControl<QCheckBox>(this, QStringLiteral("FBold"), kDroite, stylesHaut, demi, 285);
    FBold->setText(QStringLiteral("Gras"));
    FItalic = AddControl<QCheckBox>(this, QStringLiteral("FItalic"), kDroite + demi, stylesHaut, demi, 285);
    FItalic->setText(QStringLiteral("Italique"));
    FUnderline = AddControl<QCheckBox>(this, QStringLiteral("FUnderline"), kDroite, stylesHaut + 300, demi, 285);
    FUnderline->setText(QStringLiteral("Souligné"));
    FStrikethru = AddControl<QCheckBox>(this, QStringLiteral("FStrikethru"), kDroite + demi, stylesHaut + 300, demi, 285);
    FStrikethru->setText(QStringLiteral("Barré"));
    Split = AddControl<QCheckBox>(this, QStringLiteral("Split"), kDroite, stylesHaut + 600, kDroiteL, 285);
    Split->setText(QStringLiteral("Inversé"));
    Split->setToolTip(QStringLiteral("Inversé (comme dans un mirroir)"));

    // The preview spans the dialog's width less both margins: 6600 − 240 = 6360 twips.
    ImgPrev = AddControl<platform::PictureBox>(this, QStringLiteral("ImgPrev"), kMarge, kApercuHaut,
                                               kLargeurTexte - 2 * kMarge, kApercuH);

    // Right-aligned buttons: Annuler starts at 6600 − 120 − 2400 − 120 = 3960 and OK at 5280,
    // which leaves 120 twips between them.
    BtAnnuler = AddControl<QPushButton>(this, QStringLiteral("BtAnnuler"), kLargeurTexte - kMarge - 2 * kBoutonLTexte - 120,
                                        kBoutonsHaut, kBoutonLTexte, kBoutonH);
    BtAnnuler->setText(QStringLiteral("Annuler"));
    BtOK = AddControl<QPushButton>(this, QStringLiteral("BtOK"), kLargeurTexte - kMarge - kBoutonLTexte, kBoutonsHaut, kBoutonLTexte,
                                   kBoutonH);
    BtOK->setText(QStringLiteral("OK"));
    SetDefaultButton(BtOK);
    SetCancelButton(BtAnnuler);

    // Handlers, on the changes themselves, so presets made by code redraw the preview too.
    connect(FBold, &QCheckBox::toggled, this, &TexteCuEdit::FBold_Click);
    connect(FItalic, &QCheckBox::toggled, this, &TexteCuEdit::FItalic_Click);
    connect(FUnderline, &QCheckBox::toggled, this, &TexteCuEdit::FUnderline_Click);
    connect(FStrikethru, &QCheckBox::toggled, this, &TexteCuEdit::FStrikethru_Click);
    connect(Split, &QCheckBox::toggled, this, &TexteCuEdit::Split_Click);
    connect(FName, &QListWidget::currentRowChanged, this, &TexteCuEdit::FName_Click);
    connect(FSize, &QLineEdit::textChanged, this, &TexteCuEdit::FSize_Change);
    connect(FValeur, &QLineEdit::textChanged, this, &TexteCuEdit::FValeur_Change);
    for (int i = 0; i < 9; ++i)
        connect(FLien[size_t(i)], &QRadioButton::toggled, this, [this, i](bool choisi) {
            if (choisi)
                FLien_Click(int16_t(i));
        });
    connect(FSMoins, &QPushButton::clicked, this, &TexteCuEdit::FSMoins_Click);
    connect(FSPlus, &QPushButton::clicked, this, &TexteCuEdit::FSPlus_Click);
    connect(BtOK, &QPushButton::clicked, this, &TexteCuEdit::BtOK_Click);
    connect(BtAnnuler, &QPushButton::clicked, this, &TexteCuEdit::BtAnnuler_Click);

    FixerTaille(*this, kLargeurTexte, kHauteurTexte);
}

void TexteCuEdit::DefinirInfos(const InfosProjet& I)
{
    Infos = I;
    // Redrawn at once so that a linked option shows the field's current value.
    DessinerApercu();
}

int16_t TexteCuEdit::LienChoisi() const
{
    for (size_t i = 0; i < FLien.size(); ++i)
        if (FLien[i]->isChecked())
            return int16_t(i);
    // With no option checked, the own text is taken.
    return 8;
}

void TexteCuEdit::MontrerTaille(float Taille)
{
    // Both the number and its exact text are kept, so TailleChoisie can tell later whether the
    // user edited FSize. Setting the text fires textChanged, so the preview is redrawn with the
    // rounded size while TailleMontree keeps the exact one.
    TailleMontree = Taille;
    TexteTailleMontree = NombreGeneralAffiche(Taille, 7);
    FSize->setText(TexteTailleMontree);
}

float TexteCuEdit::TailleChoisie() const
{
    // A size left as it was shown is not the user's choice: a text of 10.5 whose face alone
    // changes keeps 10.5 rather than the preview's whole number.
    if (!TexteTailleMontree.isNull() && FSize->text() == TexteTailleMontree)
        return TailleMontree;
    // This is the size DessinerApercu last set. For example, with 10.5 shown and 10.6 typed, the
    // text differs from the one shown, so 11 comes back.
    return ImgPrev->surface().FontSize;
}

void TexteCuEdit::DessinerApercu()
{
    platform::Surface& S = ImgPrev->surface();
    S.FontBold = FBold->isChecked();
    S.FontUnderline = FUnderline->isChecked();
    S.FontItalic = FItalic->isChecked();
    S.FontStrikethru = FStrikethru->isChecked();
    // Rounded and clamped, e.g. "150" becomes 100.
    S.FontSize = TaillePoliceApercu(FSize->text());
    // With no entry chosen the font keeps its name (that of a text whose font is not listed).
    if (const QListWidgetItem* police = FName->currentItem(); police && FName->currentRow() >= 0)
        S.FontName = police->text();

    // A linked option shows its project field; when ChampLie gives no field, the typed text is
    // shown.
    const QString* champ = Infos.ChampLie(LienChoisi());
    QString texte = champ ? *champ : FValeur->text();
    // An empty text would show nothing of the chosen font, so the sample is printed instead.
    if (texte.isEmpty())
        texte = kEchantillon;

    S.DrawMode = platform::DrawModeCopyPen;
    S.FontTransparent = true;
    S.Cls();
    const int W = S.ScaleWidth(), H = S.ScaleHeight();
    // Centred from the text's measured size: in a 6000-unit wide surface, a text 2000 units wide
    // starts at x = 2000.
    S.CurrentX = (W - S.TextWidth(texte)) / 2.0;
    S.CurrentY = (H - S.TextHeight(texte)) / 2.0;
    S.Print(texte, false);
    if (Split->isChecked())
        platform::StretchBlt(S, 0, 0, W, H, S, W - 1, 0, -W, H, platform::SRCCOPY);
    ImgPrev->Refresh();
}

void TexteCuEdit::FLien_Click(int16_t Index)
{
    // Only the own-text option lets FValeur be typed in.
    FValeur->setEnabled(Index == 8);
    DessinerApercu();
}

void TexteCuEdit::FSMoins_Click()
{
    // Clamping to 3..101 before subtracting keeps the result within 2..100: "2" stays 2, "150"
    // becomes 100 and "8" becomes 7.
    const int32_t n = std::clamp(ArrondiI32(ValNombreAffiche(FSize->text())), 3, 101) - 1;
    FSize->setText(QString::number(n));
    DessinerApercu();
}

void TexteCuEdit::FSPlus_Click()
{
    // Clamping to 1..99 before adding keeps the result within 2..100: "100" stays 100 and "0"
    // becomes 2.
    const int32_t n = std::clamp(ArrondiI32(ValNombreAffiche(FSize->text())), 1, 99) + 1;
    FSize->setText(QString::number(n));
    DessinerApercu();
}

void TexteCuEdit::BtOK_Click()
{
    // An empty own text clears Tag, so Montrer reports a cancel.
    if (FLien[8]->isChecked() && FValeur->text().isEmpty()) {
        Tag.clear();
    } else {
        // The callers read the preview's font: it must hold the last choices.
        DessinerApercu();
        Tag = QStringLiteral("OK");
    }
    // Hidden rather than closed, the dialog stays loaded, so the next text starts from these
    // choices.
    Hide();
}

void TexteCuEdit::BtAnnuler_Click()
{
    Tag.clear();
    Hide();
}

void TexteCuEdit::Form_Load()
{
    const QStringList polices = PolicesProposees(platform::fontFamilies());
    FName->clear();
    FName->addItems(polices);
    // PoliceParDefaut gives −1 when it picks no font; no row is then chosen, and DessinerApercu
    // leaves the preview's font name as it is.
    const int choix = PoliceParDefaut(polices);
    if (choix >= 0)
        FName->setCurrentRow(choix);
    // The face goes back to CU1 at each load.
    FFace->setCurrentIndex(0);
    Tag.clear();
    TraduireForme(QStringLiteral("TexteCuEdit"));
    DessinerApercu();
    PlacerFenetre(*this, 0, 0, 0);
}

// ---------------------------------------------------------------------------------------
// The adapter

AdaptateurTexteCuEdit::AdaptateurTexteCuEdit(const InfosProjet& Infos, QObject* parent)
    : QObject(parent), Infos_(Infos)
{
}

// The QPointer is cleared when the dialog is destroyed some other way, so this never deletes it
// twice; deleting null does nothing.
AdaptateurTexteCuEdit::~AdaptateurTexteCuEdit() { delete fenetre_.data(); }

TexteCuEdit& AdaptateurTexteCuEdit::Fenetre()
{
    // Closed by its frame, the dialog is unloaded: the next use starts from a new one.
    if (fenetre_ && !fenetre_->IsLoaded())
        delete fenetre_.data();
    // Deleting through the QPointer nulls it, so a dialog unloaded by its frame is replaced here
    // by a new one.
    if (!fenetre_)
        fenetre_ = new TexteCuEdit();
    fenetre_->Load();
    return *fenetre_;
}

void AdaptateurTexteCuEdit::Preparer(const TexteCuivre& T)
{
    TexteCuEdit& f = Fenetre();
    f.FBold->setChecked(T.FBold);
    f.FItalic->setChecked(T.FItalic);
    f.FUnderline->setChecked(T.FUnderline);
    f.FStrikethru->setChecked(T.FStrikethru);
    f.Split->setChecked(T.Split);
    // A face or a link outside their lists (a damaged document) shows as face 1 and as the
    // own text, rather than as no choice at all.
    f.FFace->setCurrentIndex(T.Face >= 1 && T.Face <= 3 ? T.Face - 1 : 0);
    // The search stops at the first matching entry.
    int ligne = -1;
    for (int i = 0; i < f.FName->count() && ligne < 0; ++i)
        if (ChainesEgales(f.FName->item(i)->text(), T.FName))
            ligne = i;
    if (ligne >= 0) {
        f.FName->setCurrentRow(ligne);
    } else {
        // A font this system does not list: no entry is chosen and the preview keeps the
        // text's font name, so confirming the dialog does not change the text's font.
        f.FName->setCurrentItem(nullptr);
        f.FName->clearSelection();
        f.ImgPrev->surface().FontName = T.FName;
    }
    f.FValeur->setText(T.Valeur);
    // A link outside 0..8 falls back to the own text.
    const int16_t lien = T.Lien >= 0 && T.Lien <= 8 ? T.Lien : int16_t(8);
    f.FLien[size_t(lien)]->setChecked(true);
    // Set explicitly: setChecked on an option that is already checked fires no toggled, so
    // FLien_Click would not run.
    f.FValeur->setEnabled(lien == 8);
    // Shown after the other controls, so the redraw that setting FSize fires already uses the
    // text's styles and font.
    f.MontrerTaille(T.FSize);
    f.DessinerApercu();
}

bool AdaptateurTexteCuEdit::Montrer()
{
    TexteCuEdit& f = Fenetre();
    // The linked options show the document's fields as they are now.
    f.DefinirInfos(Infos_);
    // Anything but OK (Escape, the frame's close box) counts as a cancel.
    f.Tag.clear();
    // Tag is read once the dialog is hidden, after BtOK or BtAnnuler has set it or left it
    // cleared.
    f.Show(true);
    return f.Tag == QLatin1String("OK");
}

void AdaptateurTexteCuEdit::Lire(TexteCuivre& T) const
{
    // A dialog that was never created leaves T unchanged.
    if (!fenetre_)
        return;
    const TexteCuEdit& f = *fenetre_;
    const platform::Surface& S = f.ImgPrev->surface();
    // A current index of −1 (nothing chosen) gives face 1; index 2 gives face 3, both faces.
    T.Face = int16_t(std::max(0, f.FFace->currentIndex()) + 1);
    // Read from the surface, not the list, so an unlisted font Preparer kept comes back unchanged.
    T.FName = S.FontName;
    T.FSize = f.TailleChoisie();
    T.FBold = S.FontBold;
    T.FItalic = S.FontItalic;
    T.FUnderline = S.FontUnderline;
    T.FStrikethru = S.FontStrikethru;
    T.Split = f.Split->isChecked();
    T.Valeur = f.FValeur->text();
    T.Lien = f.LienChoisi();
}
