#pragma once
// What the two image exports (the board picture and the copper-face picture) share: the
// file panel, the progress bar, the close guard, the name and extension rules, the
// overwrite question, the GIF encoder's events and the writing of the file with its errors.
#include "output/gif.h"
#include "platform/form.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class HoteSorties;
class ListeDossiers;
class ListeFichiers;
class ListeLecteurs;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform { class PictureBox; class Surface; }

// The file a name stands for: a name ending in ".gif" or ".bmp" (in any letter case) keeps
// it and gives that format; any other name gets ".bmp" added and is a BMP file.
struct NomImage {
    QString Nom;
    bool Gif = false;
};
NomImage CompleterNomImage(const QString& Nom);

// The items of the zoom and rotation lists, and the scale factor of the zoom list's item k:
// 1/4, 1/2, 3/4, then 1 to 10.
QStringList ItemsZoom();
QStringList ItemsAngle();
double FacteurZoom(int k);

class ExportImage : public platform::Form {
    Q_OBJECT
public:
    ExportImage(const QString& nom, HoteSorties& hote);
    ~ExportImage() override;

    // The export; also run by a double click in the file list.
    virtual void OK_Click() = 0;
    void Annuler_Click();
    void Lecteur_Change();
    void Dossier_Change();
    void Fichier_Click();
    void Fichier_KeyPress(int KeyAscii);
    void Fichier_DblClick();
    void Filtre_Change();
    void cGif_Progress(int16_t Pourcent);
    void cGif_Finish();
    void DessinerProgression(int16_t Pourcent);
    void MsgNomVide();
    // Selects the next drive that can be listed, wrapping to the first; one round at most.
    void LecteurSuivant(bool Suite);

    ListeLecteurs* Lecteur = nullptr;
    ListeDossiers* Dossier = nullptr;
    ListeFichiers* Fichier = nullptr;
    QComboBox* Filtre = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Nom = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Annuler = nullptr;
    platform::PictureBox* Progression = nullptr;
    QLabel* Pct = nullptr;
    std::unique_ptr<GIF> cGif;

protected:
    // The file panel at (Gauche, Haut) twips, 4560 twips wide: the file list, the pattern
    // list, the name box, the folder list and the drive list (5700 twips high); or, for a root
    // name, a taller file list and a longer folder list with the name under its label and no
    // pattern list (6555 high). The progress bar, its label and the two buttons on the row at
    // Bas.
    enum class Panneau { AvecFiltre, Racine };
    void CreerPanneauFichier(int32_t Gauche, int32_t Haut, Panneau Sorte = Panneau::AvecFiltre);
    void CreerBasDeFenetre(int32_t Bas, int32_t LargeurFenetre, bool AvecProgression = true);
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& Cancel) override;
    // The opening's common first step: the name box proposes the selected file.
    void ProposerNom();

    // Steps of an export: the name checked and completed, the path built and the overwrite
    // question asked; false when the export stops there (nothing written, buttons enabled).
    bool PreparerChemin(QString& Chemin, bool& Gif);
    // A blank white work picture of the size of the board at a scale; false, with a message,
    // when it would be too large (nothing drawn, buttons enabled again).
    bool PreparerImage(platform::Surface& Image, double Largeur, double Hauteur);
    // Writes the picture and ends the export: the window hides itself after a success, and
    // stays open with its buttons enabled after a failure, which is reported.
    void Ecrire(const QImage& Image, const QString& Chemin, bool Gif);
    void Occuper(bool occupe);
    // Reports a failure of the export and makes the window usable again.
    void Echec(const QString& Texte);

    HoteSorties& Hote;

private:
    int16_t NumLecteur = 0;
    int essaisLecteur_ = 0;
};
