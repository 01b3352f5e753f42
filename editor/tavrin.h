#pragma once
// Tavrin's main window: the canvas with its scroll bars and guide lines, the four mouse-mode
// panels, the parameter strip, the type previews and every menu of the program. It owns the
// state the whole program works on: the open document, the loaded component types, the
// view state read by every drawing member, the editor's clipboard and move sets, the undo
// lists and the canvas's editing state.
#include "editor/annulation.h"
#include "editor/commandes_document.h"
#include "editor/edition_canevas.h"
#include "editor/ligne_commande.h"
#include "editor/parametres_lnd.h"
#include "editor/quitter.h"
#include "managers/gestionnaire.h"
#include "managers/gestionnaire_tvt.h"
#include "model/document.h"
#include "model/etat_vue.h"
#include "output/image_implantation.h"
#include "platform/form.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class LabelCliquable;
class LigneGuide;
namespace platform { class PictureBox; class Surface; }

class InfoProjet;
class DialogueTexteCuivre;

class Sauver_Gif;
class Sauver_TyponGif;
class Sauver_TyponCNC;

class HoteSorties;

class Tavrin : public platform::Form, public FenetreDocument, public FenetreQuitter, public HoteGestionnaires {
    Q_OBJECT
public:
    // Arguments: the program's command line without the program name.
    // HorsJeu marks the arguments whose names are not in the system's character set.
    explicit Tavrin(const QStringList& Arguments = {}, const QList<bool>& HorsJeu = {});
    ~Tavrin() override;

    // The main window of the running program (the last one created), or null.
    static Tavrin* Instance();

    // ---- State objects -------------------------------------------------------------
    EtatVue Vue;               // zoom, view origin, visible window, grid, layers, colours
    Document Doc;              // the open circuit
    CatalogueTypes Catalogue;  // the loaded component types and the libraries in use

    // The editor's clipboard (objects outside the document) and the move sets (objects
    // that a pending move took out of the document).
    ListeComposantsT PressePapierComposants;
    ListePistesT PressePapierPistes;
    ListeTextesCuivreT PressePapierTextes;
    ListeComposantsT DeplacementComposants;
    ListePistesT DeplacementPistes;
    ListeTextesCuivreT DeplacementTextes;

    // Undo, one level: objects the last operation added or changed, copies of those it
    // removed or changed.
    Annulation Undo;
    void ResetUndo() override { Undo.ResetUndo(); }

    // Gates of the placing panel's list handlers, closed while code refills the lists.
    bool AUT_MC_ListeCateg_Click = false;
    bool AUT_MC_ListeID_Click = false;
    // Distinct categories of the loaded types, in English and French, and how many of the
    // listed ones a built-in type introduced.
    QStringList ListeCategories;
    QStringList ListeCategoriesAlias;
    int16_t NbCategoriesDAT = 0;

    // Canvas editing state, shared by the canvas's press and move handlers.
    int16_t ModeSouris = 0;      // 0 multiple selection, 1 pointer, 2 placing, 3 tracks
    int32_t EtatSouris = 0;      // sub-state of the mode
    int32_t EtatSourisSauve = 0; // sub-state saved while a one-click pick is pending
    bool ClicSpecial = false;    // a one-click pick (grid origin, copper text) is pending
    int16_t RectSelX1 = 0, RectSelY1 = 0, RectSelX2 = 0, RectSelY2 = 0, RectSelX2Prec = 0, RectSelY2Prec = 0;
    int16_t RefFantomeX = 0, RefFantomeY = 0;
    bool FantomeInverse = false, FantomeInverseTrace = false;
    int16_t NumNoeudDeplace = 0;
    bool PrevAffiches = false;
    std::shared_ptr<Composant> CompoCourant = std::make_shared<Composant>();
    std::shared_ptr<Piste> PisteCourante = std::make_shared<Piste>();
    std::shared_ptr<TexteCuivre> TexteCuivreCourant = std::make_shared<TexteCuivre>();
    std::shared_ptr<TypeCompo> TypeCompoCourant; // empty until a type is chosen

    // Words the window builds texts from ("Face", "Grille" in the interface language).
    QString MotFace;
    QString MotGrille;

    // ---- Start-up, layout, scroll bars ----------------------------------------------
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int16_t& Cancel) override;
    void FenetreADJ();
    void TavrinBarreX_Change();
    void TavrinBarreX_Scroll();
    void TavrinBarreY_Change();
    void TavrinBarreY_Scroll();

    // ---- Drawing on the canvas ------------------------------------------------------
    void Dess() override;
    void DessCompo(int16_t DrawMode, Composant& Compo);
    void DessPiste(int16_t DrawMode, Piste& pist);
    void DessElements(int16_t DrawMode, const QString& ChoixListes);
    void DessElements10PP();
    void DessElements102();
    void DessRectSelection(int16_t mode, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2);
    void DessTexteCuivre(int16_t mode, TexteCuivre& texte);

    // ---- View geometry and zoom -----------------------------------------------------
    void ImageADJ();
    void LabelZoomADJ();
    void Menu_ZoomPas_Click(int16_t Index);
    void LabelZoom_Click();
    void Menu_AffichageZoomPrev_Click();
    void Menu_AffichageGuide_Click();
    void ImagePCB_Resize();

    // ---- Layers, texts, tolerance ---------------------------------------------------
    void LabelLayerADJCoul();
    void LabelLayer_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Menu_LayersNum_Click(int16_t Index);
    void Menu_LayersCompoTous_Click();
    void Menu_LayersCompoFace1_Click();
    void Menu_LayersCompoFace2_Click();
    void Menu_TexteRefValeur_Click();
    void Menu_TexteRef_Click();
    void Menu_TexteValeur_Click();
    void Menu_TexteT_Click(int16_t Index);
    void Menu_LayersTexteF_Click();
    void Menu_LayersTexteNoSplit_Click();
    void Menu_ToleranceVal_Click(int16_t Index);

    // ---- Grid -----------------------------------------------------------------------
    void LabelGrilleADJ();
    void LabelGrilleADJ2();
    void Menu_GrillePas_Click(int16_t Index);
    void Menu_GrilleVisible_Click();
    void Menu_GrilleOrigine_Click();
    void LabelGrille_Click();

    // ---- Mouse modes, panels, previews ----------------------------------------------
    void ImModeSouris_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void ChoisirModeSouris();
    // Shows one option panel (a mode's or the copper-text panel) and hides and disables
    // every other: the panels lie on the same place.
    void MontrerPanneau(QFrame* Panneau);
    void AfficherEtat();
    // Back to the multiple selection's idle state (after a paste or a move is dropped),
    // with its explanation.
    void EstSelectionRect();
    // The multiple-selection panel's explanation for the state: the set following the
    // pointer while a paste or a move is pending, otherwise the selection style's.
    void ExplicationsSelection();
    void OptionsMode_Resize(int16_t Index);
    void MC_ListeCateg_Click();
    void MC_ListeID_Click();
    // The placing panel's type list refilled for the selected category (first entry
    // selected), and the loaded type its two lists name (nullptr when none).
    void RemplirListeID();
    std::shared_ptr<TypeCompo> TypeDesListes() const;
    void MC_CoefPastADJ(int16_t coef);
    void MR_CoefPastADJ(int16_t coef);
    void AfficherPrev();
    void MontrerPrev();
    void MasquerPrev();
    void MM_SelectStyleUn_Click();
    void MM_SelectStyleRect_Click();

    // ---- Selection commands (multiple-selection panel and Edit menu) -------------------
    // They act on the objects that are selected and shown. Copy puts copies in the
    // clipboard; cut moves the objects themselves there; paste and move hand a set to the
    // canvas, which drops it at the next left press; delete removes. Cut, move and delete
    // note copies of what they take out for undo. While a set follows the pointer the
    // commands that would replace it are refused with a message.
    void MM_Copier_Click();
    void MM_Couper_Click();
    void MM_Coller_Click();
    void MM_Deplacer_Click();
    void MM_Supprimer_Click();
    void MM_SelectRien_Click();
    void MM_SelectTout_Click();
    void M_EditionCouper_Click();
    void M_EditionCopier_Click();
    void M_EditionColler_Click();
    // Enables and connects the selection panel's commands and the Edit menu's cut, copy
    // and paste (once, when the window is built).
    void ConnecterSelection();

    // ---- Board size, help, About box, donation page ------------------------------------
    // Edit menu: the board-size dialog; accepted values resize the board and shift the
    // document with its top-left margins (editor/taille_circuit.h).
    void Menu_EditionTaille_Click();
    // Help menu: the manual page of the interface language (local, else on line), the About
    // box, the author's web site; File menu: the donation page. Addresses and the donation
    // button come from the settings file "Adresses.ini" (editor/aide.h); a command whose
    // address is not set stays disabled. A page that cannot be opened (no local page and
    // no address, or a desktop with no browser) is reported with its name.
    void Menu_AideAide_Click();
    void Menu_AideAPropos_Click();
    void Menu_AideInternet_Click();
    void Menu_FichierDon_Click();
    // A number in the general format with a point as decimal separator in every locale.
    static QString FormatPoint(float Valeur);
    // Enables and connects the commands above (once, when the window is built).
    void ConnecterAideTaille();
    // Hands a page (a local file or an address) to the desktop; says so when it fails.
    void OuvrirPage(const QString& Page);

    // ---- Macro tracks -------------------------------------------------------------------
    // Macro menu: the macro-track generator (managers/macro_edit.h) for macro Index (1
    // inductance, 2 resistor, 3 capacitor); when confirmed, the generated tracks lie alone
    // in the clipboard and the canvas switches to multiple selection with a pending paste.
    // Refused with a message, before the dialog opens, while the mouse mode cannot change.
    void M_MacroChoix_Click(int16_t Index);
    // Enables and connects the Macro menu (once, when the window is built).
    void ConnecterMacro();
    // The generator's dialog, loaded (created at first use, and anew after its close box).
    class MacroEdit& FenetreMacroEdit();
    class PassageMacroEdit* PassageMacro = nullptr; // a child of the window: what the generator sees of it

    // ---- Language -------------------------------------------------------------------
    void TraduireLabels();
    void Menu_LangueFrancais_Click();
    void Menu_LangueAnglais_Click();
    void Menu_LangueChanger_Click();
    void TraduireTout();

    // ---- Document and program -------------------------------------------------------
    // Reads a circuit document into the open one; false when it was refused (the open
    // document then stays as it was).
    bool Lecture_TVD(const QString& Fichier);
    // The version text (3) and the two texts of the About box and the caption (1, 2).
    QString ConstStr(int16_t n) const override;
    // The caption at start-up: "Tavrin - ", the version text and the two texts of ConstStr.
    QString CaptionDemarrage() const;
    // The document counts as modified while the File menu's Save command is enabled.
    bool Modifie() const override;
    void DefinirModifie(bool modifie) override;
    // What the File menu's document commands need of the window.
    Document& DocumentOuvert() override { return Doc; }
    void DefinirCaption(const QString& caption) override { SetCaption(caption); }
    bool DateAuto() const override;
    bool LireDocument(const QString& Fichier) override;
    void MontrerInfoProjet() override;
    void Menu_FichierNouveau_Click();
    void Menu_FichierOuvrir_Click();
    void Menu_FichierEnregistrer_Click();
    void Menu_FichierEnregistrerSous_Click();
    void Menu_FichierEnregistrerAncien2_Click();
    void Menu_FichierEnregistrerAncien_Click();
    void M_EditionInfos_Click();
    // The settings the menus and the view state hold now, as the settings file keeps them.
    ParametresLND ParametresCourants() const override;
    // The quit procedure: writes the settings file, asks before losing unsaved work, ends.
    void Quitter();
    const Document& DocumentOuvert() const override { return Doc; }
    void LibererTout() override;
    void Menu_FichierQuitter_Click();
    void Menu_EditionCopierImage_Click();
    void M_EditionNumAuto_Click();
    void M_EditionInfosDateAuto_Click();

    // ---- Undo, document commands and quitting ------------------------------------------
    // Edit menu Undo: undoes, or the second time redoes, the last change of the document.
    void M_EditionUndo_Click();
    // File menu: reads the libraries in use again, updating the loaded types in place.
    void Menu_FichierActuTVT_Click();
    // File menu: opens a library chosen in the file dialog, as the library manager does.
    void Menu_FichierOuvrirTVT_Click();

    // ---- Canvas editing: mouse modes, placing, tracks, copper texts --------------------
    // The canvas's press and move handlers: Button 1 left, 2 right, 4 middle (on a move, the
    // buttons held); Shift 1 Shift, 2 Ctrl, 4 Alt; X, Y in canvas pixels. The work is done by
    // Edition (editor/edition_canevas.h), which also removes ghosts and gives up pending picks.
    void ImagePCB_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ImagePCB_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void RefSuivante();
    void M_EditionTexteCU_Click();
    // Edits a copper text in the copper-text dialog; true when confirmed (the document is
    // then modified). Redrawing and undo are the caller's.
    bool EditeTexteCuivre(TexteCuivre& Texte);
    void MC_CoefPast_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void MR_CoefPast_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    // The copper-text dialog the Edit menu's command uses (the command is offered only
    // while there is one).
    void DefinirDialogueTexte(DialogueTexteCuivre* dialogue);
    std::unique_ptr<EditionCanevas> Edition;
    // ---- Property dialogs on Shift-click in the pointer mode ----------------------------
    // A Shift press at the grid node (GX, GY) edits, where it lies, the track the left
    // button hits within the tolerance, or else the nearest component or copper text, in
    // its property dialog; the object is shown selected meanwhile and the change is
    // recorded for undo (a copy as it was, the object itself as it is).
    void ProprietesObjet(int16_t Button, int16_t GX, int16_t GY);
    // Creates Edition and connects the canvas, the copper-text command and the two
    // coefficient fields to it (once, when the window is built).
    void ConnecterEdition();

    // ---- Colour and display preferences, screen area ----------------------------------
    // View menu: the preferences dialog (colours, screen scale, grid pitches), which acts on
    // Vue and refreshes the window through an adapter the window registers; the screen-area
    // dialog (managers/). Connected and enabled once, when the window is built.
    void Menu_AffichageCouleurs_Click();
    void Menu_AffichageEcran_Click();
    void ConnecterPreferences();

    // How the last start-up went, for the curious (and the tests).
    struct BilanDemarrage {
        EtatLectureLND Parametres = EtatLectureLND::Absent;
        QStringList Corrections;       // settings replaced by their defaults
        bool ChoixLangue = false;      // the first-start language choice ran
        QString LangueRefusee;         // the language file the settings named, which did not load
        bool FichierDATRefuse = false; // the built-in types were missing or damaged
        QStringList DocumentsIntrouvables;
        QStringList NomsHorsJeu; // files named with bytes outside the system's character set
    };
    const BilanDemarrage& Bilan() const { return bilan_; }
    const LigneCommande& LigneCommandeDemarrage() const { return ligne_; }

    // ---- Controls ---------------------------------------------------------------------
    platform::PictureBox* ImagePCB = nullptr;
    QScrollBar* TavrinBarreX = nullptr;
    QScrollBar* TavrinBarreY = nullptr;
    LigneGuide* GuideV = nullptr;
    LigneGuide* GuideH = nullptr;
    QFrame* Params = nullptr;
    std::array<QFrame*, 4> OptionsMode {};
    QFrame* OptionsModeTxtCu = nullptr;
    std::array<platform::PictureBox*, 4> ImModeSouris {};
    std::array<QImage, 4> ImMSS; // pictures of a chosen mode button
    std::array<QImage, 4> ImMSU; // pictures of a mode button not chosen
    platform::PictureBox* PrevCache = nullptr;
    platform::PictureBox* PrevFace = nullptr;
    platform::PictureBox* PrevDessus = nullptr;
    platform::PictureBox* PrevGauche = nullptr;
    std::array<LabelCliquable*, 4> LabelLayer {};
    LabelCliquable* LabelZoom = nullptr;
    LabelCliquable* LabelGrille = nullptr;
    QLabel* LabelPosition = nullptr;

    // Multiple-selection panel.
    QPushButton* MM_SelectRien = nullptr;
    QPushButton* MM_SelectTout = nullptr;
    QRadioButton* MM_SelectStyleUn = nullptr;
    QRadioButton* MM_SelectStyleRect = nullptr;
    QLabel* MM_Explications = nullptr;
    // Pointer panel.
    QLabel* MR_Explications = nullptr;
    QComboBox* MR_Face = nullptr;
    QLineEdit* MR_Largeur = nullptr;
    QLineEdit* MR_Ref = nullptr;
    QLineEdit* MR_Valeur = nullptr;
    QLineEdit* MR_Angle = nullptr;
    QLabel* MR_LabelEti = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* MR_CoefPast = nullptr;
    // Placing panel.
    QLineEdit* MC_Ref = nullptr;
    QLineEdit* MC_Valeur = nullptr;
    QComboBox* MC_Face = nullptr;
    QLineEdit* MC_Angle = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* MC_CoefPast = nullptr;
    QListWidget* MC_ListeCateg = nullptr;
    QListWidget* MC_ListeID = nullptr;
    // Track panel and copper-text panel.
    QLineEdit* MP_Largeur = nullptr;
    QComboBox* MP_Face = nullptr;
    QLineEdit* MT_Angle = nullptr;
    QComboBox* MT_Face = nullptr;

    // Menu entries (checked state is the setting for the view options).
    QAction* Menu_FichierEnregistrer = nullptr;
    QAction* Menu_AffichageGuide = nullptr;
    QAction* Menu_AffichageZoomPrev = nullptr;
    std::array<QAction*, 4> Menu_ToleranceVal {};
    std::array<QAction*, 4> Menu_LayersNum {};
    QAction* Menu_LayersCompoTous = nullptr;
    QAction* Menu_LayersCompoFace1 = nullptr;
    QAction* Menu_LayersCompoFace2 = nullptr;
    QAction* Menu_TexteRefValeur = nullptr;
    QAction* Menu_TexteRef = nullptr;
    QAction* Menu_TexteValeur = nullptr;
    std::array<QAction*, 13> Menu_TexteT {}; // indexes 4 to 12 are used
    QAction* Menu_LayersTexteF = nullptr;
    QAction* Menu_LayersTexteNoSplit = nullptr;
    std::array<QAction*, 4> Menu_ZoomPas {};
    std::array<QAction*, 8> Menu_GrillePas {};
    QAction* Menu_GrilleVisible = nullptr;
    QAction* Menu_GrilleOrigine = nullptr;
    QAction* M_EditionInfosDateAuto = nullptr;
    QAction* M_EditionNumAuto = nullptr;
    QAction* M_EditionCouper = nullptr;
    QAction* M_EditionCOpier = nullptr;
    QAction* M_EditionColler = nullptr;
    QAction* Menu_LangueFrancais = nullptr;
    QAction* Menu_LangueAnglais = nullptr;
    QMenu* Menu_Zoom = nullptr;
    QMenu* Menu_Grille = nullptr;

    // ---- Ground planes, copper-face assessment, inserting a document file --------------
    // The multiple-selection panel's +PM1, +PM2, -PM1, -PM2: join to or take out of the
    // ground plane of one copper face what touches the selected tracks (editor/plan_masse.h).
    void MM_PM1_Ajouter_Click();
    void MM_PM2_Ajouter_Click();
    void MM_PM1_Retirer_Click();
    void MM_PM2_Retirer_Click();
    void AppliquerPlanMasse(int16_t Face, bool Ajouter);
    // Which copper faces carry anything, and which carry ground-plane objects; for the
    // copper-layer print, image and machining dialogs when they open.
    void BilanTypon(bool& PresenceCU1, bool& PresenceCU2, bool& PresenceCU1PM, bool& PresenceCU2PM) const;
    // Edit menu: reads another document's objects into the clipboard and starts pasting them.
    void M_EditionInserer_Click();
    // After a language change: the loaded windows that registered a hook rebuild their own
    // texts (language/retraduction.h).
    void RetraduireAutresFenetres();
    void ConnecterPlanMasseInsertion();

    // ---- File managers ----------------------------------------------------------------
    // File menu: the document manager and the library manager (managers/gestionnaire*.h),
    // modeless, created at first use and hidden, not destroyed, when closed.
    void Menu_FichierGestionnaire_Click();
    void Menu_FichierGestionnaireTVT_Click();
    // What the managers ask of the window: whether replacing the circuit loses work, and
    // opening a document or a library they found.
    bool CircuitAPerdre() override;
    bool OuvrirDocumentGestionnaire(const QString& Fichier) override;
    void OuvrirBibliothequeGestionnaire(const QString& Fichier) override;
    std::unique_ptr<Gestionnaire> FenGestionnaire;
    std::unique_ptr<GestionnaireTVT> FenGestionnaireTVT;
    // Enables and connects the two File menu entries (once, when the window is built).
    void ConnecterGestionnaires();

    // ---- Image exports ---------------------------------------------------------------
    // File menu: the board picture and the copper-face picture (output/sauver_*.h), modal,
    // created at first use and kept while the window lives.
    void Menu_FichierEnregistrerGIF_Click();
    void Menu_FichierEnregistrerTyponGIF_Click();
    void Menu_FichierImageCNC_Click();
    void ConnecterImages();
    // What the output dialogs see of the window.
    HoteSorties& HoteDesSorties();
    VuePrincipale VueAffichee() const;
    const platform::Surface& Canevas() const;
    std::unique_ptr<Sauver_Gif> FenSauverGif;
    std::unique_ptr<Sauver_TyponGif> FenSauverTyponGif;
    std::unique_ptr<Sauver_TyponCNC> FenSauverTyponCNC;

    // ---- Output commands --------------------------------------------------------------
    // File menu: the copper-layer and placement print dialogs (output/typ_impr.h,
    // output/imp_impr.h), refused for an empty circuit or a machine without printer;
    // ImpressionPermise shows the refusal, if any. View menu: the bill of materials
    // (output/nomenclature.h), plain or with the reference check, then the board redrawn.
    void Menu_FichierImprimerTyp_Click();
    void Menu_FichierImprimerImp_Click();
    void Menu_AffichageNomenclature_Click();
    void Menu_AffichageVerifRef_Click();
    void Menu_FichierImprimerInfos_Click();
    bool ImpressionPermise(bool CircuitRequis);
    class TypImpr& FenetreTypImpr();
    class ImpImpr& FenetreImpImpr();
    class Nomenclature& FenetreNomenclature();
    class PassageSorties* PassageSortie = nullptr; // a child of the window: what the output dialogs see of it
    // Enables and connects the output commands (once, when the window is built).
    void ConnecterSorties();

    // ---- 3D ----------------------------------------------------------------------------
    // View menu: the board in 3D; File menu: the board as binary STL and as a text mesh.
    void Menu_AffichageVue3D_Click();
    void Menu_FichierEnregistrer3D2_Click();
    void Menu_FichierEnregistrer3D_Click();
    // Enables and connects the three menu entries (once, when the window is built).
    void ConnecterVue3D();

    // ---- Component-type editor ----------------------------------------------------------
    // Edit menu: shows the component-type editor (typeeditor/type_compo_edit.h), modeless,
    // when it is not on show already.
    void M_EditionEditeurTypeCompo_Click();
    class TypeCompoEdit& FenetreTypeCompoEdit();
    class PassageTypeCompoEdit* PassageTypes = nullptr; // a child of the window: the editor's host
    // Enables and connects the Edit menu entry and lets the quit procedure ask the editor.
    void ConnecterEditeurTypes();

    // ---- HTML dossier ----------------------------------------------------------------------
    // File menu: the dossier wizard (dossier/dossier_html.h), modal, created at first use.
    void Menu_FichierEnregistrerHTML_Click();
    class DossierHTML& FenetreDossierHTML();
    class PassageDossier* PassageDossierHTML = nullptr; // a child of the window: the wizard's host
    void ConnecterDossier();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreerMenus();
    void CreerControles();
    void CreerPanneaux();
    QAction* Entree(QMenu* menu, const QString& nom, const QString& legende, std::function<void()> action,
                    int index = -1, bool cochable = false, bool coche = false);
    void AppliquerParametres(const ParametresLND& p);
    void ChargerLangueDemarrage(const LectureLND& lecture);
    void DemarrageLangue();
    void RemplirListesFaces();
    void OuvrirFichiersLigneCommande();
    void RemplirCategories();
    void AjusterImage(QScrollBar* barre, int16_t Taille, int pixels, int16_t& Etendue);
    void DessinerGrille(platform::Surface& S, int H, bool retourne);
    void DessinerPlanche(platform::Surface& S, int H, bool retourne);
    void PasserTextes(platform::Surface& S, const ListeTextesCuivreT& textes, int passe);
    void Retourner(platform::Surface& S);
    void DebutEnsemble(platform::Surface& S);
    void DessinerTextePrevCache();
    int16_t IndexCoche(const QAction* const* items, int debut, int fin) const;

    std::unique_ptr<InfoProjet> infoProjet_;
    LigneCommande ligne_;
    BilanDemarrage bilan_;
    QString raisonLangueRefusee_; // why bilan_.LangueRefusee did not load
    QStringList arguments_;
    QList<bool> argumentsHorsJeu_;
    bool enMiseEnPage_ = false;
    // Set while start-up shows the window: its layout and first drawing follow the showing.
    bool miseEnPageApresAffichage_ = false;
    // The empty preview pane's text waits for the pane to be shown.
    bool textePrevCacheAFaire_ = false;
};
