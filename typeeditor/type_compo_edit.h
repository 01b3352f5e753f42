#pragma once
// The component-type editor: a modeless window with a library of its own, in which the
// user creates and changes component types (pads, pins and solids, names in French and
// English) and saves them as libraries that the main window loads. The current type is
// shown in three view windows beside it. The editor never changes the main window's
// loaded types.
//
// The library counts as modified while the File menu's Save entry is enabled.
#include "model/document.h"
#include "platform/form.h"
#include "typeeditor/vues_type.h"

#include <QHash>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class HoteTypeCompoEdit;
class TypeCompoEditImporter;
class TypeCompoEditNouv;
class RegleImpr;
struct NomsType;
enum class ChampSolide;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
namespace platform { class PictureBox; class Surface; }

class TypeCompoEdit : public platform::Form {
    Q_OBJECT
public:
    explicit TypeCompoEdit(HoteTypeCompoEdit& Hote);
    ~TypeCompoEdit() override;

    // ---- Library state ----
    ListeTypesT Liste_TypeCompoEdit;
    QStringList Liste_CatTavrinTVT;
    QStringList Liste_CatAliasTavrinTVT;
    QString NomFichierBibliotheque() const { return NomFichierBibliotheque_; }
    bool Modifie() const;
    void MarquerModifie();

    // ---- Window ----
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int16_t& Cancel) override;
    void Form_Click();
    // The close procedure: true when the user kept the window open (unsaved changes).
    bool FermerTypeCompoEdit();
    // The layout of the French and English name controls.
    void Bi_Adj();

    // ---- Current type, pad, pin and solid ----
    TypeCompo* TypeCompoEnCours() const;
    Pastille* PastilleEnCours();
    Solide* SolideEnCours();
    Patte* PatteEnCours() const;
    void Actu_TypeCompo();
    void Actu_Pastille();
    void Actu_Solide();
    void ActuListePastille(const Pastille& p, int Index, bool Etirable);
    void ActuListeSolide(const Solide& s, int Index);
    void Choix_ID_Change();
    void Choix_ID_Alias_Change();
    void Choix_Categ_Click();
    void Choix_Categ_Alias_Click();
    void Choix_Pastille_Click();
    void Choix_Solide_Click();
    void Check_Patte_Click();

    // ---- Pads, pins and solids ----
    void Choix_PCal_KeyPress(int16_t KeyAscii);
    void Choix_PCalT_KeyPress(int16_t KeyAscii);
    void Choix_PX_KeyPress(int16_t KeyAscii);
    void Choix_PY_KeyPress(int16_t KeyAscii);
    void Choix_PPX_KeyPress(int16_t KeyAscii);
    void Choix_PPY_KeyPress(int16_t KeyAscii);
    void Choix_PPZ_KeyPress(int16_t KeyAscii);
    void CD_Pastille_Bouger_TMoins_Click();
    void CD_Pastille_Bouger_TPlus_Click();
    void CD_Pastille_Bouger_ZMoins_Click();
    void CD_Pastille_Bouger_ZPlus_Click();
    void CD_Pastille_Bouger_XMoins_Click();
    void CD_Pastille_Bouger_XPlus_Click();
    void CD_Pastille_Bouger_YMoins_Click();
    void CD_Pastille_Bouger_YPlus_Click();
    void CD_Pastille_Nouveau_Click();
    void CD_Pastille_Supprimer_Click();
    void Choix_PTyp_Click();
    void Choix_SX_KeyPress(int16_t KeyAscii);
    void Choix_SY_KeyPress(int16_t KeyAscii);
    void Choix_SZ_KeyPress(int16_t KeyAscii);
    void Choix_STX_KeyPress(int16_t KeyAscii);
    void Choix_STY_KeyPress(int16_t KeyAscii);
    void Choix_STZ_KeyPress(int16_t KeyAscii);
    void Choix_SAngle_KeyPress(int16_t KeyAscii);
    void Choix_SCouleur3D_Click();
    void CD_Solide_Bouger_AngleMoins_Click();
    void CD_Solide_Bouger_AnglePLus_Click();
    void CD_Solide_Bouger_XMoins_Click();
    void CD_Solide_Bouger_XPlus_Click();
    void CD_Solide_Bouger_YMoins_Click();
    void CD_Solide_Bouger_YPlus_Click();
    void CD_Solide_Bouger_ZMoins_Click();
    void CD_Solide_Bouger_ZPlus_Click();
    void CD_Solide_Nouveau_Click();
    void CD_Solide_Supprimer_Click();
    void Choix_STyp_Click();
    void CD_TypeCompo_Bouger_XMoins_Click();
    void CD_TypeCompo_Bouger_XPlus_Click();
    void CD_TypeCompo_Bouger_YMoins_Click();
    void CD_TypeCompo_Bouger_YPlus_Click();
    void CD_TypeCompo_Bouger_ZMoins_Click();
    void CD_TypeCompo_Bouger_ZPlus_Click();
    void Inverser_Click();
    void Inverser2_Click();
    void Retourner_Click();

    // ---- Views ----
    void TracerVues();
    void M_VueFace_Click();
    void M_VueDessus_Click();
    void M_VueGauche_Click();
    void M_AffichageAuto_Click();
    void M_AffichageTracer_Click();
    void M_Zoom_Click(int16_t Index);
    // The current type in the 3D view on a reference plate, and as a binary STL file.
    void M_AffichageTracer3D_Click();
    void M_AffichageExportSTL_Click();
    TypeCompoEditVue& Vue(TypeCompoEditVue::Sorte s) { return *vues_[s]; }
    TypeCompoEditChoixImg& ChoixImg();

    // ---- Quick selection ----
    void SelRapide_Liste_MouseDown();
    void SelRapide_Liste_Alias_MouseDown();
    void SelRapide_Liste_LostFocus();
    void SelRapide_Liste_Alias_LostFocus();

    // ---- Types: new, modified, deleted; copied, pasted, imported ----
    void CD_TypeCompo_Nouveau_Click();
    void CD_TypeCompo_Modifier_Click();
    void CD_TypeCompo_Supprimer_Click();
    void M_EditionCopier_Click();
    void M_EditionColler_Click();
    void M_EditionImporter_Click();
    // The name dialog and the import dialog, created on first use and only hidden after.
    TypeCompoEditNouv& DialogueNoms();
    TypeCompoEditImporter& DialogueImport();
    // The geometry kept by Copy (null until the first Copy); it outlives the library.
    std::shared_ptr<TypeCompo> PressePapierTypeCompo;

    // The user manual at the editor's section.
    void M_AideAide_Click();

    // ---- Measure menu ----
    void M_MesureConseil_Click();
    void M_MesureImprimer_Click();
    RegleImpr& DialogueRegles();

    // ---- File menu ----
    void M_FichierNouveau_Click();
    void M_FichierOuvrir_Click();
    void M_FichierEnregistrer_Click();
    void M_FichierEnregistrerSous_Click();
    void M_FichierFermer_Click();
    // Writes the library to Chemin; false (after its message) when it could not be
    // written, the library staying as it was, modified.
    bool EcrireFichierTVT(const QString& Chemin);

    // ---- Controls ----
    QLabel *Label_Etirable = nullptr, *LabelFR = nullptr, *LabelEN = nullptr, *Label1 = nullptr, *Label2 = nullptr;
    QPushButton *CD_TypeCompo_Modifier = nullptr, *CD_TypeCompo_Nouveau = nullptr, *CD_TypeCompo_Supprimer = nullptr;
    QComboBox *Choix_ID = nullptr, *Choix_ID_Alias = nullptr;
    QLabel *Choix_Categ = nullptr, *Choix_Categ_Alias = nullptr;
    QPushButton *CD_TypeCompo_Bouger_YMoins = nullptr, *CD_TypeCompo_Bouger_ZPlus = nullptr, *Retourner = nullptr,
                *Inverser = nullptr, *CD_TypeCompo_Bouger_XMoins = nullptr, *CD_TypeCompo_Bouger_YPlus = nullptr,
                *CD_TypeCompo_Bouger_XPlus = nullptr, *CD_TypeCompo_Bouger_ZMoins = nullptr, *Inverser2 = nullptr;

    QListWidget* Choix_Pastille = nullptr;
    QPushButton *CD_Pastille_Nouveau = nullptr, *CD_Pastille_Supprimer = nullptr;
    QPushButton *CD_Pastille_Bouger_YMoins = nullptr, *CD_Pastille_Bouger_ZPlus = nullptr,
                *CD_Pastille_Bouger_TPlus = nullptr, *CD_Pastille_Bouger_XMoins = nullptr,
                *CD_Pastille_Bouger_YPlus = nullptr, *CD_Pastille_Bouger_XPlus = nullptr,
                *CD_Pastille_Bouger_ZMoins = nullptr, *CD_Pastille_Bouger_TMoins = nullptr;
    platform::PictureBox* Choix_PTyp = nullptr;
    QLabel *Label_PX = nullptr, *Label_PY = nullptr, *Label_PDiam = nullptr, *Label_PDiamT = nullptr,
           *Label_PPX = nullptr, *Label_PPY = nullptr, *Label_PPZ = nullptr;
    QLineEdit *Choix_PX = nullptr, *Choix_PY = nullptr, *Choix_PCal = nullptr, *Choix_PCalT = nullptr,
              *Choix_PPX = nullptr, *Choix_PPY = nullptr, *Choix_PPZ = nullptr;
    QCheckBox* Check_Patte = nullptr;

    QListWidget* Choix_Solide = nullptr;
    QPushButton *CD_Solide_Nouveau = nullptr, *CD_Solide_Supprimer = nullptr;
    QPushButton *CD_Solide_Bouger_YMoins = nullptr, *CD_Solide_Bouger_ZPlus = nullptr,
                *CD_Solide_Bouger_AnglePLus = nullptr, *CD_Solide_Bouger_XMoins = nullptr,
                *CD_Solide_Bouger_YPlus = nullptr, *CD_Solide_Bouger_XPlus = nullptr,
                *CD_Solide_Bouger_ZMoins = nullptr, *CD_Solide_Bouger_AngleMoins = nullptr;
    platform::PictureBox* Choix_STyp = nullptr;
    QLabel* Choix_SCouleur3D = nullptr;
    QLabel *Label_SCouleur3D = nullptr, *Label_SX = nullptr, *Label_SY = nullptr, *Label_SZ = nullptr,
           *Label_STX = nullptr, *Label_STY = nullptr, *Label_STZ = nullptr, *Label_SAngle = nullptr;
    QLineEdit *Choix_SX = nullptr, *Choix_SY = nullptr, *Choix_SZ = nullptr, *Choix_STX = nullptr, *Choix_STY = nullptr,
              *Choix_STZ = nullptr, *Choix_SAngle = nullptr;

    QListWidget *SelRapide_Liste = nullptr, *SelRapide_Liste_Alias = nullptr;
    QLabel *SelRapide_Label = nullptr, *SelRapide_Label_Alias = nullptr;

    // ---- Menus ----
    QAction *M_FichierNouveau = nullptr, *M_FichierOuvrir = nullptr, *M_FichierEnregistrer = nullptr,
            *M_FichierEnregistrerSous = nullptr, *M_FichierFermer = nullptr;
    QAction *M_EditionCOpier = nullptr, *M_EditionColler = nullptr, *M_EditionImporter = nullptr,
            *M_Bilingue = nullptr, *M_BilingueInfo = nullptr;
    QAction *M_VueFace = nullptr, *M_VueDessus = nullptr, *M_VueGauche = nullptr, *M_AffichageAuto = nullptr,
            *M_AffichageTracer = nullptr, *M_AffichageTracer3D = nullptr, *M_AffichageExportSTL = nullptr;
    std::array<QAction*, 4> M_Zoom {}; // indices 1, 2, 5 and 10, in that order
    QAction *M_MesureConseil = nullptr, *M_MesureImprimer = nullptr, *M_AideAide = nullptr;

    // The background colour of a typed field (white, or light red while typing).
    static int32_t CouleurFond(const QWidget* w);
    static void DefinirCouleurFond(QWidget* w, int32_t couleur);
    // White: a field not being typed into, the category labels, an empty colour swatch.
    static constexpr int32_t Blanc = 0xFFFFFF;

protected:
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreerControles();
    void CreerMenus();
    void ConnecterCommandes();
    // A key typed into one of the typed fields: runs its handler; false for another control.
    bool ToucheChamp(QObject* o, int16_t KeyAscii);
    // The commit of a pad or pin field, and of a solid field.
    void ValiderChampPastille(QLineEdit* champ, int16_t KeyAscii);
    void ValiderChampSolideFenetre(ChampSolide champ, int16_t KeyAscii);
    // Writes a new text into a field, marks the library modified and commits the field.
    void EcrireEtValider(QLineEdit* champ, const QString& texte, void (TypeCompoEdit::*Valider)(int16_t));
    void BougerPastille(QLineEdit* champ, double d, void (TypeCompoEdit::*Valider)(int16_t));
    void TournerSolide(int32_t d);
    // Shows the eight-picture picker near Pres, drawn by Dessiner and named by the keys
    // PrefixeNom0 to PrefixeNom7; the chosen index, or -1.
    int16_t ChoisirImage(platform::PictureBox* Pres, void (*Dessiner)(int16_t, platform::Surface&), const char* PrefixeNom);
    void BougerSolide(int axe, double d);
    // A command on the whole current type, which then refreshes.
    void CommandeType(const std::function<void(TypeCompo&)>& Changer);
    void PlacerVues();
    void MontrerVue(TypeCompoEditVue::Sorte s, bool visible);
    QAction* EntreeVue(TypeCompoEditVue::Sorte s) const;
    // The zoom factor of the checked zoom entry.
    int ZoomCoche() const;
    // Fills the two type lists from the library and selects the last type, the lists'
    // handlers kept quiet meanwhile.
    void RemplirListesTypes();
    // Empties the type, pad and solid lists, the fields, the pictures and the views, and
    // gives the pad and solid bands the look of a new window.
    void ViderAffichage();
    void TitreBibliotheque();
    // Opens the French (Alias false) or English quick selection on the categories.
    void OuvrirSelectionRapide(bool Alias);
    // A press on the French (Alias false) or English quick-selection list.
    void SelectionRapide(bool Alias);

    // New (Nouveau) or Modify on the current type: the dialog shown and its names checked;
    // false when it was cancelled or the names were refused (after its message).
    bool DemanderNoms(bool Nouveau, TypeCompo* Courant, NomsType& Noms);
    // Appends a type to the library and its lists and makes it the current one.
    void AjouterType(std::shared_ptr<TypeCompo> t);

    HoteTypeCompoEdit& Hote_;
    std::unique_ptr<TypeCompoEditNouv> nouv_;
    std::unique_ptr<TypeCompoEditImporter> importer_;
    std::unique_ptr<RegleImpr> regleImpr_;
    QString NomFichierBibliotheque_;
    bool MajListesEnCours = false;
    bool fermetureEnCours_ = false;
    // The opening's layout is made again each time the desktop frames one of the editor's four
    // windows or draws a frame other than the one the layout used (a manager may draw other
    // frames than it said beforehand, and a busy machine delivers them late): no wait of the
    // program's own ends it on a frame the desktop no longer draws. Once all four are framed and
    // their frames have held, the frames are only looked at now and then. It ends when the user
    // moves, sizes, hides or closes a view, minimises the editor or closes it: never afterwards.
    bool dispositionOuverte_ = false;
    bool enDisposition_ = false;
    QTimer* ticDisposition_ = nullptr;
    int lecturesTenues_ = 0;
    // The frames of the editor and its views the layout was last made with.
    std::array<QMargins, 4> cadresDisposition_ {};
    // For each view: the inner rectangles the layout gave it since the opening, whether it has
    // stood at one of them once framed, and for how many readings in a row it has stood elsewhere
    // since (the user's move or size).
    struct PlaceVue {
        QList<QRect> donnees;
        bool atteinte = false;
        int ailleurs = 0;
    };
    std::array<PlaceVue, 3> placesVues_ {};
    bool refaireDisposition_ = false;
    void OuvrirDisposition();
    void Disposer();
    void SuivreDisposition(bool cadrage);
    void FinirDisposition();
    bool GesteSurUneVue() const;
    std::array<QMargins, 4> CadresTenus() const;
    // True while the pad refresh brings the pin box in line with the pad.
    bool synchroPatte_ = false;
    std::array<TypeCompoEditVue*, 3> vues_ {};
    std::array<std::unique_ptr<TypeCompoEditVue>, 3> vuesPossedees_;
    std::unique_ptr<TypeCompoEditChoixImg> choixImg_;
    QHash<QObject*, void (TypeCompoEdit::*)(int16_t)> toucheChamps_;
    // The pad and solid controls that a type shows or hides, as designed: an emptied
    // display shows them so again.
    struct EtatConception {
        QWidget* w;
        bool montre;
        bool actif;
    };
    std::vector<EtatConception> bandesConception_;
    // The solid band's captions and tool tips as designed (before translation): a segment
    // or a sized solid renames them, an emptied display names them so again.
    struct TexteConception {
        QWidget* w;
        QString texte;
        QString bulle;
    };
    std::vector<TexteConception> textesSolide_;
    // The character of the last key pressed in a numeric field, handed to its handler
    // when the key changes the text.
    int16_t toucheTapee_ = 0;
};
