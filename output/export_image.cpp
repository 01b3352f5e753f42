/*
 * Implements the base of the picture export dialogs. It provides a file panel (drive, folder, file
 * list, an optional filter, the name box), the OK and Annuler buttons with an optional progress
 * bar, and the steps of an export. PreparerChemin checks the typed name and any overwrite,
 * PreparerImage sizes and clears the drawing surface, and Ecrire saves the result as GIF through
 * the GIF object or as BMP through EcrireBMP. A disabled OK button marks an export in progress: it
 * blocks closing and double-click exports until Echec, cGif_Finish or a finished BMP enables the
 * buttons again.
 */
#include "output/export_image.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "language/zone_travail.h"
#include "model/etat_vue.h"
#include "output/bmp.h"
#include "output/hote_sorties.h"
#include "output/image_implantation.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/surface.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int32_t kBoutonW = 1200, kBoutonH = 375;
// Colours here are 0x00BBGGRR, so this value is pure blue.
constexpr int32_t kBleu = 0xFF0000; // pure blue, as 0x00BBGGRR

} // namespace

NomImage CompleterNomImage(const QString& Nom)
{
    // Only the last four characters are checked, ignoring case. "plan.GIF" is kept and marked as
    // GIF, "plan.bmp" is kept, and "plan.png" becomes "plan.png.bmp".
    NomImage r { Nom, false };
    const QString fin = Nom.right(4).toLower();
    if (fin == QLatin1String(".gif"))
        r.Gif = true;
    else if (fin != QLatin1String(".bmp"))
        r.Nom += QStringLiteral(".bmp");
    return r;
}

QStringList ItemsZoom()
{
    return { QStringLiteral("Zoom X1/4"), QStringLiteral("Zoom X1/2"), QStringLiteral("Zoom X3/4"),
             QStringLiteral("Zoom X1"),   QStringLiteral("Zoom X2"),   QStringLiteral("Zoom X3"),
             QStringLiteral("Zoom X4"),   QStringLiteral("Zoom X5"),   QStringLiteral("Zoom X6"),
             QStringLiteral("Zoom X7"),   QStringLiteral("Zoom X8"),   QStringLiteral("Zoom X9"),
             QStringLiteral("Zoom X10") };
}

QStringList ItemsAngle()
{
    return { QStringLiteral("0°"), QStringLiteral("90°"), QStringLiteral("180°"), QStringLiteral("270°") };
}

double FacteurZoom(int k)
{
    switch (k) {
    case 0:
        return 0.25;
    case 1:
        return 0.5;
    case 2:
        return 0.75;
    default:
        // Index 3 and above give whole factors from 1 to 10; for example, index 4 gives 2.
        // Out-of-range indexes are clamped, so a negative index gives 1 and 13 or more gives 10.
        return std::clamp(k, 3, 12) - 2;
    }
}

ExportImage::ExportImage(const QString& nom, HoteSorties& hote) : platform::Form(nom), Hote(hote)
{
    setWindowFlag(Qt::Dialog);
}

ExportImage::~ExportImage() = default;

void ExportImage::CreerPanneauFichier(int32_t G, int32_t H, Panneau Sorte)
{
    using platform::AddControl;
    const bool filtre = Sorte == Panneau::AvecFiltre;
    // With a filter row the file list is 300 shorter, and the name, folder and drive controls
    // below it move up.
    Fichier = AddControl<ListeFichiers>(this, QStringLiteral("Fichier"), G, H, 4560, filtre ? 2580 : 2880);
    if (filtre) {
        Label3 = platform::AddCaptioned<QLabel>(this, "Label3", "Filtre :", G, H + 2700, 900);
        Filtre = AddControl<QComboBox>(this, QStringLiteral("Filtre"), G + 960, H + 2640, 3600, 315);
        platform::MakeEditable(Filtre);
        Filtre->addItems({ QStringLiteral("*.BMP"), QStringLiteral("*.GIF"), QStringLiteral("*.*") });
        connect(Filtre, &QComboBox::editTextChanged, this, &ExportImage::Filtre_Change);
        // Both a typed pattern and a picked item set the file list's pattern.
        connect(Filtre, &QComboBox::currentIndexChanged, this, &ExportImage::Filtre_Change);
    } else {
        Label3 = platform::AddCaptioned<QLabel>(this, "Label3", "Nom de fichier racine :", G, H + 3000, 4560);
    }
    Nom = AddControl<QLineEdit>(this, QStringLiteral("Nom"), G, H + (filtre ? 3060 : 3300), 4560, 288);
    Dossier = AddControl<ListeDossiers>(this, QStringLiteral("Dossier"), G, H + (filtre ? 3480 : 3720), 4560,
                                        filtre ? 1800 : 2400);
    Lecteur = AddControl<ListeLecteurs>(this, QStringLiteral("Lecteur"), G, H + (filtre ? 5385 : 6240), 4560, 315);

    connect(Lecteur, &QComboBox::currentIndexChanged, this, &ExportImage::Lecteur_Change);
    connect(Dossier, &ListeDossiers::Change, this, &ExportImage::Dossier_Change);
    // Moving the current row with the keyboard also fills the name box. A row of -1, when nothing
    // is current, leaves the box alone.
    connect(Fichier, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            Fichier_Click();
    });
    connect(Fichier, &QListWidget::itemClicked, this, &ExportImage::Fichier_Click);
    connect(Fichier, &QListWidget::itemDoubleClicked, this, &ExportImage::Fichier_DblClick);
    connect(Fichier, &ListeFichiers::KeyPress, this, &ExportImage::Fichier_KeyPress);
}

void ExportImage::CreerBasDeFenetre(int32_t Bas, int32_t L, bool AvecProgression)
{
    using platform::AddControl;
    if (AvecProgression) {
        Progression = AddControl<platform::PictureBox>(this, QStringLiteral("Progression"), 120, Bas + 60, L - 4080, 255);
        Progression->surface().BackColor = 0xFFFFFF;
        Progression->surface().Cls();
        Pct = AddControl<QLabel>(this, QStringLiteral("Pct"), L - 3900, Bas + 60, 780, 255);
    }
    Annuler = AddControl<QPushButton>(this, QStringLiteral("Annuler"), L - 2760, Bas, kBoutonW, kBoutonH);
    Annuler->setText(QStringLiteral("Annuler"));
    OK = AddControl<QPushButton>(this, QStringLiteral("OK"), L - 1440, Bas, kBoutonW, kBoutonH);
    OK->setText(QStringLiteral("OK"));
    SetDefaultButton(OK);
    SetCancelButton(Annuler);
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Annuler, &QPushButton::clicked, this, &ExportImage::Annuler_Click);
}

void ExportImage::Form_Load()
{
    // A fresh load starts from the current folder with the BMP pattern and nothing picked.
    if (Filtre) {
        // Signals are blocked so that resetting the filter does not run Filtre_Change. The pattern
        // is set once, by RepartirPanneau.
        const QSignalBlocker bloque(Filtre);
        Filtre->setCurrentIndex(0);
        Filtre->setEditText(QStringLiteral("*.BMP"));
    }
    // Without a filter row, the file list keeps the pattern it already has.
    RepartirPanneau(*Lecteur, *Dossier, *Fichier, Filtre ? QStringLiteral("*.BMP") : Fichier->Pattern());
    Nom->clear();
    DessinerProgression(0);
}

void ExportImage::Form_Activate() { RafraichirPanneau(*Lecteur, *Dossier, *Fichier); }

void ExportImage::Form_Unload(int16_t& Cancel)
{
    // No closing while a file is being written.
    if (!OK->isEnabled())
        Cancel = 1;
    // Tag is cleared on every unload, even when the closing is refused.
    Tag.clear();
}

void ExportImage::ProposerNom()
{
    Nom->clear();
    // A name is proposed only when the list has rows and one of them is chosen; otherwise the box
    // stays empty.
    if (Fichier->ListCount() > 0 && Fichier->FichierChoisi())
        Nom->setText(Fichier->FileName());
}

void ExportImage::Annuler_Click()
{
    Tag.clear();
    Hide();
}

void ExportImage::Lecteur_Change()
{
    const QString racine = Lecteur->Drive();
    // An empty drive root leaves the folder as it is.
    if (racine.isEmpty())
        return;
    // A drive whose root cannot become the folder hands over to the next drive. A successful
    // change resets the try count.
    if (!Dossier->SetPath(racine)) {
        LecteurSuivant(false);
        return;
    }
    essaisLecteur_ = 0;
}

void ExportImage::LecteurSuivant(bool Suite)
{
    const int n = Lecteur->ListCount();
    if (n == 0)
        return;
    // With Suite false, the walk counts from the drive just selected; with true, it continues from
    // NumLecteur.
    if (!Suite)
        NumLecteur = int16_t(Lecteur->currentIndex());
    // When no drive at all can be listed, the walk stops after one round.
    if (++essaisLecteur_ > n) {
        essaisLecteur_ = 0;
        return;
    }
    // The index wraps from the last drive to the first. Setting it emits currentIndexChanged,
    // which runs Lecteur_Change on the next drive. With a single drive the index does not change
    // and the walk ends.
    NumLecteur = int16_t(NumLecteur + 1 >= n ? 0 : NumLecteur + 1);
    Lecteur->setCurrentIndex(NumLecteur);
}

void ExportImage::Dossier_Change()
{
    // The file list and the drive list follow the new folder. The name is cleared because it came
    // from the previous folder.
    Fichier->SetPath(Dossier->Path());
    Lecteur->SuivreChemin(Dossier->Path());
    Nom->clear();
}

void ExportImage::Fichier_Click()
{
    if (Fichier->currentRow() >= 0)
        Nom->setText(Fichier->FileName());
}

void ExportImage::Fichier_KeyPress(int KeyAscii)
{
    (void)KeyAscii;
    Fichier_Click();
}

void ExportImage::Fichier_DblClick()
{
    Fichier_Click();
    // No second export while one runs.
    if (OK->isEnabled())
        OK_Click();
}

void ExportImage::Filtre_Change()
{
    if (Filtre)
        Fichier->SetPattern(Filtre->currentText());
}

void ExportImage::DessinerProgression(int16_t Pourcent)
{
    // The percent label is cleared only at 0; cGif_Progress writes it for other values.
    if (Pct && Pourcent == 0)
        Pct->clear();
    if (!Progression)
        return;
    platform::Surface& s = Progression->surface();
    const double W = s.ScaleWidth(), H = s.ScaleHeight();
    // For example, a bar 300 wide at 40 % is blue from 0 to 120 and background from 121 to 300.
    // The rest is repainted on every call, so the bar can drop back to 0.
    const double x = W * Pourcent * 0.01;
    s.BoxFilled(0, 0, x, H, kBleu);
    s.BoxFilled(x + 1, 0, W, H, s.BackColor);
    Progression->Refresh();
}

void ExportImage::cGif_Progress(int16_t Pourcent)
{
    DessinerProgression(Pourcent);
    if (Pct)
        Pct->setText(QString::number(Pourcent) + QStringLiteral(" %"));
}

void ExportImage::cGif_Finish()
{
    DessinerProgression(0);
    Occuper(false);
    Hide();
}

void ExportImage::MsgNomVide()
{
    Mess::Montrer(LNG_GetMsg(QStringLiteral("Sauver_Gif"), QStringLiteral("SauverGifMsg1")), 0,
                  LNG_GetMsg(QStringLiteral("Sauver_Gif"), QStringLiteral("SauverGifTitre1")));
}

void ExportImage::Occuper(bool occupe)
{
    OK->setEnabled(!occupe);
    Annuler->setEnabled(!occupe);
}

bool ExportImage::PreparerChemin(QString& Chemin, bool& Gif)
{
    if (Nom->text().isEmpty()) {
        MsgNomVide();
        return false;
    }
    const NomImage n = CompleterNomImage(Nom->text());
    // The box shows the completed name, for instance with ".bmp" added, so the user sees what will
    // be written.
    if (n.Nom != Nom->text())
        Nom->setText(n.Nom);
    Gif = n.Gif;
    // A full path typed in the box is taken as it is, as in the file dialog.
    Chemin = CheminNomTape(Dossier->Path(), n.Nom);
    // The path is accepted only when AccepterEcrasement agrees to it.
    return AccepterEcrasement(Chemin);
}

void ExportImage::Echec(const QString& Texte)
{
    DessinerProgression(0);
    Occuper(false);
    Mess::Montrer(Texte, 0, LNG_GetMsg(QStringLiteral("Sauver_Gif"), QStringLiteral("SauverGifErreurTitre")));
}

bool ExportImage::PreparerImage(platform::Surface& Image, double Largeur, double Hauteur)
{
    int32_t W = 0, H = 0;
    // A size TailleImageAcceptable refuses, or a resize that does not reach W x H, ends in the
    // size message, which shows the requested size rounded.
    bool ok = TailleImageAcceptable(Largeur, Hauteur, W, H);
    if (ok) {
        Image.resize(W, H);
        ok = Image.ScaleWidth() == W && Image.ScaleHeight() == H; // the memory was there
    }
    if (!ok) {
        // The surface is dropped to zero size before the message, so a failed attempt keeps no
        // picture.
        Image.resize(0, 0);
        Echec(LNG_GetMsg(QStringLiteral("Sauver_Gif"), QStringLiteral("SauverGifErreurTaille"))
                  .replace(QStringLiteral("%1"), QString::number(qRound64(Largeur)))
                  .replace(QStringLiteral("%2"), QString::number(qRound64(Hauteur))));
        return false;
    }
    Image.BackColor = 0xFFFFFF;
    Image.Cls();
    return true;
}

void ExportImage::Ecrire(const QImage& Image, const QString& Chemin, bool Gif)
{
    bool ok = false;
    QString raison;
    if (Gif) {
        cGif = std::make_unique<GIF>();
        // The GIF object reports progress through these callbacks. In this branch the dialog is
        // hidden only by cGif_Finish, never directly.
        cGif->Progress = [this](int16_t p) { cGif_Progress(p); };
        cGif->Finish = [this] { cGif_Finish(); };
        ok = cGif->SaveGIF(Image, Chemin, false, Hote.VueSorties().CouleursPref[24]);
        // A picture too large for GIF gets the size message, with its pixel size, instead of the
        // write error. The GIF object is released first.
        if (!ok && cGif->Echec() == EchecGIF::TropGrande) {
            cGif.reset();
            Echec(LNG_GetMsg(QStringLiteral("Sauver_Gif"), QStringLiteral("SauverGifErreurTaille"))
                      .replace(QStringLiteral("%1"), QString::number(Image.width()))
                      .replace(QStringLiteral("%2"), QString::number(Image.height())));
            return;
        }
        // The reason is read before the GIF object is freed, because it comes from that object.
        raison = cGif->Erreur();
        cGif.reset();
    } else {
        ok = EcrireBMP(Chemin, Image, &raison);
        if (ok) {
            // Pending events run before the buttons are enabled again and the dialog is hidden.
            platform::doEvents();
            Occuper(false);
            Hide();
        }
    }
    if (!ok) {
        // The message is the write-error text, then the path, then the writer's reason when it
        // gave one, each separated by a blank line.
        QString texte = LNG_GetMsg(QStringLiteral("Sauver_Gif"), QStringLiteral("SauverGifErreurEcriture")) + QStringLiteral("\r\n\r\n") + Chemin;
        if (!raison.isEmpty())
            texte += QStringLiteral("\r\n\r\n") + raison;
        Echec(texte);
    }
}
