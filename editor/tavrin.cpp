/*
 * Builds the editor's main window and keeps one pointer to it, registered when the window is
 * constructed and cleared when it is destroyed. The constructor runs in a fixed order. First come
 * the menu bar and its commands, then the canvas with its scroll bars, guide lines, preview panes,
 * mode buttons and parameter strip, then the four mode option panels and the copper-text panel,
 * and last the Connecter* steps that attach behaviour. Every menu command goes through Entree. A
 * command given no handler is shown but disabled, and a checkable one leaves its check mark for
 * its handler to set. Controls are placed by designed positions and sizes in twips, the same unit
 * as the window's designed size.
 */
#include "editor/tavrin.h"

#include "editor/canevas_logique.h"
#include "editor/controles.h"
#include "editor/texte_cu_edit.h"
#include "language/lng_module.h"
#include "model/info_projet_form.h"
#include "output/sauver_gif.h"
#include "output/sauver_typon_cnc.h"
#include "output/sauver_typon_gif.h"
#include "platform/app.h"
#include "platform/surface.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The one registered window, shared by Instance, the constructor and the destructor. As a
// function-local static it is null before any window has been constructed.
Tavrin*& instance()
{
    static Tavrin* t = nullptr;
    return t;
}

// Designed inner size of the window, in twips; the outer frame adds 130 by 840.
constexpr int32_t LargeurConception = 9365;
// The height leaves out the menu bar: the constructor adds the bar's size hint when it resizes the
// window.
constexpr int32_t HauteurConception = 6045;

// Designed places of the controls that follow the window's size.
constexpr int32_t CanevasGauche = 2388;
// The canvas starts 15 twips below the bottom of the 690-twip parameter strip, which sits at the
// top of the window.
constexpr int32_t CanevasHaut = 705;
// Scroll-bar thickness: the horizontal bar is this tall and the vertical bar this wide.
constexpr int32_t LargeurBarre = 255;
// Top of the option panels, level with the bottom of the parameter strip.
constexpr int32_t PanneauHaut = 690;
// The option panels run from x 0 and are 2370 wide, so they end 18 twips left of the canvas at
// 2388.
constexpr int32_t PanneauLargeur = 2370;

} // namespace

// Null before any window exists and after the registered window has been destroyed.
Tavrin* Tavrin::Instance() { return instance(); }

Tavrin::Tavrin(const QStringList& Arguments, const QList<bool>& HorsJeu)
    : platform::Form(QStringLiteral("Tavrin")), arguments_(Arguments), argumentsHorsJeu_(HorsJeu)
{
    // Registered before anything else runs, so Instance already returns this window inside every
    // step below.
    instance() = this;
    // The menu bar goes first: controls placed later sit below it.
    CreerMenus();
    // The canvas and strip controls come before the panels, and both come before the Connecter*
    // steps below, which work on widgets and actions that must already exist.
    CreerControles();
    CreerPanneaux();
    ConnecterEdition();
    ConnecterSelection();
    ConnecterAideTaille();
    // The Edit menu's copper-text command and the editing of copper texts go through the
    // copper-text dialog; its adapter is a child of the window, so it lives as long as it.
    DefinirDialogueTexte(new AdaptateurTexteCuEdit(Doc.InfosProjet, this));
    // Width and height come from the designed size converted to pixels. The menu bar's hinted
    // height is added because the designed height covers only the area below the bar.
    resize(platform::twipsToPixelsX(LargeurConception),
           platform::twipsToPixelsY(HauteurConception) + MenuBar()->sizeHint().height());
    ConnecterPreferences();
    ConnecterMacro();
    ConnecterPlanMasseInsertion();
    ConnecterGestionnaires();
    ConnecterImages();
    ConnecterSorties();
    ConnecterVue3D();
    ConnecterEditeurTypes();
    ConnecterDossier();
}

Tavrin::~Tavrin()
{
    // Cleared only when the pointer still names this window, so destroying a window that was
    // replaced by a later one leaves the newer registration in place.
    if (instance() == this)
        instance() = nullptr;
}

// Adds a menu item at the given index, sets whether it is checkable and its first check state,
// then either disables it (no action) or connects it. The action is returned so that callers can
// store it in a member or chain a shortcut onto it.
QAction* Tavrin::Entree(QMenu* menu, const QString& nom, const QString& legende, std::function<void()> action,
                        int index, bool cochable, bool coche)
{
    // Checkability and the check state are set before any connection exists, so a starting check
    // of true calls no handler.
    QAction* a = AddMenuItem(menu, nom, legende, index);
    a->setCheckable(cochable);
    a->setChecked(coche);
    if (!action) {
        // A command of work still to come: present, but not offered yet.
        a->setEnabled(false);
        return a;
    }
    // The lambda holds its own copies of the action pointer and the std::function. Because this
    // window is the connection's context, the connection ends when the window is destroyed.
    connect(a, &QAction::triggered, this, [a, action] {
        // The check mark is the handler's business: undo the toggle Qt has already made.
        if (a->isCheckable()) {
            // Qt has already flipped a checkable item when triggered arrives. Flipping it back
            // with the item's signals blocked restores the state from before the click without
            // emitting toggled or changed. For example, a checked item that is clicked is
            // unchecked by Qt, checked again here, and stays checked unless the handler unchecks
            // it.
            const QSignalBlocker b(a);
            a->setChecked(!a->isChecked());
        }
        action();
    });
    return a;
}

// The order of the AddMenu calls is the order of the menus on the bar: File, Edit, View, Layers,
// Zoom, Grid, Macro, Language, Help.
void Tavrin::CreerMenus()
{
    // ---- File ----
    QMenu* f = AddMenu(nullptr, QStringLiteral("Menu_Fichier"), QStringLiteral("&Fichier"));
    // Entree returns the action, so the platform's standard New and Open key sequences are chained
    // onto it directly.
    Entree(f, QStringLiteral("Menu_FichierNouveau"), QStringLiteral("Nouveau"), [this] { Menu_FichierNouveau_Click(); })->setShortcut(QKeySequence::New);
    Entree(f, QStringLiteral("Menu_FichierOuvrir"), QStringLiteral("Ouvrir..."), [this] { Menu_FichierOuvrir_Click(); })->setShortcut(QKeySequence::Open);
    // Added with AddMenuItem rather than Entree, so it is neither checkable nor disabled at the
    // start and is connected separately below.
    Menu_FichierEnregistrer = AddMenuItem(f, QStringLiteral("Menu_FichierEnregistrer"), QStringLiteral("Enregistrer"));
    Menu_FichierEnregistrer->setShortcut(QKeySequence::Save);
    // Its Enabled state is the modified flag, so it is connected by hand.
    connect(Menu_FichierEnregistrer, &QAction::triggered, this, [this] { Menu_FichierEnregistrer_Click(); });
    Entree(f, QStringLiteral("Menu_FichierEnregistrerSous"), QStringLiteral("Enregistrer sous..."),
           [this] { Menu_FichierEnregistrerSous_Click(); });
    Entree(f, QStringLiteral("Menu_FichierEnregistrerAncien2"), QStringLiteral("Enregistrer au format de la version 2..."),
           [this] { Menu_FichierEnregistrerAncien2_Click(); });
    Entree(f, QStringLiteral("Menu_FichierEnregistrerAncien"), QStringLiteral("Enregistrer au format de la version 1..."),
           [this] { Menu_FichierEnregistrerAncien_Click(); });
    f->addSeparator();
    Entree(f, QStringLiteral("Menu_FichierOuvrirTVT"), QStringLiteral("Ouvrir une bibliothèque..."),
           [this] { Menu_FichierOuvrirTVT_Click(); });
    Entree(f, QStringLiteral("Menu_FichierActuTVT"), QStringLiteral("Actualiser les bibliothèques"),
           [this] { Menu_FichierActuTVT_Click(); });
    f->addSeparator();
    // Like every entry given nullptr here, it is created disabled and has no triggered connection.
    Entree(f, QStringLiteral("Menu_FichierGestionnaire"), QStringLiteral("Lancer le gestionnaire de fichiers..."), nullptr);
    Entree(f, QStringLiteral("Menu_FichierGestionnaireTVT"), QStringLiteral("Lancer le gestionnaire de fichiers TVT..."), nullptr);
    f->addSeparator();
    Entree(f, QStringLiteral("Menu_FichierImprimerTyp"), QStringLiteral("Imprimer typon(s)..."), nullptr);
    Entree(f, QStringLiteral("Menu_FichierImprimerImp"), QStringLiteral("Imprimer implantation..."), nullptr);
    Entree(f, QStringLiteral("Menu_FichierImprimerInfos"), QStringLiteral("Imprimer les informations sur le circuit..."), nullptr);
    f->addSeparator();
    Entree(f, QStringLiteral("Menu_FichierEnregistrerGIF"), QStringLiteral("Enregistrer l'image au format GIF..."), nullptr);
    Entree(f, QStringLiteral("Menu_FichierEnregistrerTyponGIF"), QStringLiteral("Enregistrer les typons au format GIF..."), nullptr);
    Entree(f, QStringLiteral("Menu_FichierImageCNC"), QStringLiteral("Générer image BMP pour usinage CNC..."), nullptr);
    Entree(f, QStringLiteral("Menu_FichierEnregistrer3D2"), QStringLiteral("Exporter en 3D au format STL..."), nullptr);
    Entree(f, QStringLiteral("Menu_FichierEnregistrer3D"), QStringLiteral("Exporter en 3D au format 3DG..."), nullptr);
    Entree(f, QStringLiteral("Menu_FichierEnregistrerHTML"), QStringLiteral("Créer le dossier technique HTML..."), nullptr);
    f->addSeparator();
    Entree(f, QStringLiteral("Menu_FichierDon"), QStringLiteral("Faire un don..."), nullptr);
    Entree(f, QStringLiteral("Menu_FichierQuitter"), QStringLiteral("Quitter"), [this] { Menu_FichierQuitter_Click(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // ---- Edit ----
    QMenu* e = AddMenu(nullptr, QStringLiteral("Menu_Edition"), QStringLiteral("&Edition"));
    Entree(e, QStringLiteral("M_EditionUndo"), QStringLiteral("Annuler"), [this] { M_EditionUndo_Click(); })
        ->setShortcut(QKeySequence::Undo);
    e->addSeparator();
    // Cut, Copy and Paste are kept in members although they start disabled, unlike the other
    // disabled entries, which are not stored.
    M_EditionCouper = Entree(e, QStringLiteral("M_EditionCouper"), QStringLiteral("Couper"), nullptr);
    M_EditionCOpier = Entree(e, QStringLiteral("M_EditionCOpier"), QStringLiteral("Copier"), nullptr);
    M_EditionColler = Entree(e, QStringLiteral("M_EditionColler"), QStringLiteral("Coller"), nullptr);
    Entree(e, QStringLiteral("M_EditionInserer"), QStringLiteral("Insérer un fichier..."), nullptr);
    e->addSeparator();
    Entree(e, QStringLiteral("M_EditionTexteCU"), QStringLiteral("Ajouter un texte cuivre..."), nullptr);
    Entree(e, QStringLiteral("Menu_EditionCopierImage"), QStringLiteral("Copier l'image"),
           [this] { Menu_EditionCopierImage_Click(); });
    e->addSeparator();
    Entree(e, QStringLiteral("M_EditionInfos"), QStringLiteral("Informations sur le circuit..."), [this] { M_EditionInfos_Click(); });
    // Both automatic options start checked. Entree makes their handlers responsible for changing
    // the mark afterwards.
    M_EditionInfosDateAuto = Entree(e, QStringLiteral("M_EditionInfosDateAuto"), QStringLiteral("Date automatique"),
                                    [this] { M_EditionInfosDateAuto_Click(); }, -1, true, true);
    M_EditionNumAuto = Entree(e, QStringLiteral("M_EditionNumAuto"), QStringLiteral("Numérotation automatique"),
                              [this] { M_EditionNumAuto_Click(); }, -1, true, true);
    Entree(e, QStringLiteral("Menu_EditionTaille"), QStringLiteral("Taille du circuit..."), nullptr);
    e->addSeparator();
    Entree(e, QStringLiteral("M_EditionEditeurTypeCompo"), QStringLiteral("Editeur de composants..."), nullptr);

    // ---- View ----
    QMenu* v = AddMenu(nullptr, QStringLiteral("Menu_Affichage"), QStringLiteral("&Affichage"));
    // Both View options start checked and are stored so that their marks can be changed later.
    Menu_AffichageGuide = Entree(v, QStringLiteral("Menu_AffichageGuide"), QStringLiteral("Guides visibles"),
                                 [this] { Menu_AffichageGuide_Click(); }, -1, true, true);
    Menu_AffichageZoomPrev = Entree(v, QStringLiteral("Menu_AffichageZoomPrev"),
                                    QStringLiteral("Utiliser le zoom pour la prévisualisation"),
                                    [this] { Menu_AffichageZoomPrev_Click(); }, -1, true, true);
    // Four tolerance entries share one object name and are told apart by the index argument 0 to
    // 3, which is also the value passed to Menu_ToleranceVal_Click. Only index 2, the 50 mil
    // entry, starts checked. No action group ties the entries together, so keeping a single mark
    // is up to the handler.
    QMenu* t = AddMenu(v, QStringLiteral("Menu_Tolerance"), QStringLiteral("Tolérance sélection"));
    const QString tolerances[4] = { QStringLiteral("Aucune"), QStringLiteral("10 mil (0,254 mm)"),
                                    QStringLiteral("50 mil (1,27 mm)"), QStringLiteral("100 mil (2,54 mm)") };
    // The loop index is int16_t to match the handler's argument and is cast to size_t to index the
    // member array.
    for (int16_t i = 0; i < 4; ++i)
        Menu_ToleranceVal[size_t(i)] = Entree(t, QStringLiteral("Menu_ToleranceVal"), tolerances[i],
                                              [this, i] { Menu_ToleranceVal_Click(i); }, i, true, i == 2);
    v->addSeparator();
    Entree(v, QStringLiteral("Menu_AffichageVue3D"), QStringLiteral("Vue 3D..."), nullptr);
    Entree(v, QStringLiteral("Menu_AffichageNomenclature"), QStringLiteral("Nomenclature..."), nullptr);
    Entree(v, QStringLiteral("Menu_AffichageVerifRef"), QStringLiteral("Vérifier les références..."), nullptr);
    v->addSeparator();
    Entree(v, QStringLiteral("Menu_AffichageCouleurs"), QStringLiteral("Couleurs..."), nullptr);
    Entree(v, QStringLiteral("Menu_AffichageEcran"), QStringLiteral("Espace occupé à l'écran..."), nullptr);

    // ---- Layers ----
    QMenu* l = AddMenu(nullptr, QStringLiteral("Menu_Layers"), QStringLiteral("&Layers"));
    // The layer names follow the same index order as the F1 to F4 keys, so entry i gets key
    // F(i+1), and all four layers start checked.
    const QString couches[4] = { QStringLiteral("Cuivre face 1"), QStringLiteral("Cuivre face 2"),
                                 QStringLiteral("Solide"), QStringLiteral("Texte") };
    const Qt::Key touchesCouches[4] = { Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4 };
    for (int16_t i = 0; i < 4; ++i) {
        Menu_LayersNum[size_t(i)] = Entree(l, QStringLiteral("Menu_LayersNum"), couches[i],
                                           [this, i] { Menu_LayersNum_Click(i); }, i, true, true);
        Menu_LayersNum[size_t(i)]->setShortcut(QKeySequence(touchesCouches[i]));
    }
    l->addSeparator();
    // The "Solides affichés" submenu starts with "Tous" checked and the two single faces
    // unchecked. The text submenu below starts the same way, with reference and value both shown.
    QMenu* lc = AddMenu(l, QStringLiteral("Menu_LayersCompoA"), QStringLiteral("Solides affichés"));
    Menu_LayersCompoTous = Entree(lc, QStringLiteral("Menu_LayersCompoTous"), QStringLiteral("Tous (face 1 et 2)"),
                                  [this] { Menu_LayersCompoTous_Click(); }, -1, true, true);
    Menu_LayersCompoFace1 = Entree(lc, QStringLiteral("Menu_LayersCompoFace1"), QStringLiteral("Face 1"),
                                   [this] { Menu_LayersCompoFace1_Click(); }, -1, true, false);
    Menu_LayersCompoFace2 = Entree(lc, QStringLiteral("Menu_LayersCompoFace2"), QStringLiteral("Face 2"),
                                   [this] { Menu_LayersCompoFace2_Click(); }, -1, true, false);
    QMenu* lt = AddMenu(l, QStringLiteral("Menu_LayersTexteA"), QStringLiteral("Textes affichés"));
    Menu_TexteRefValeur = Entree(lt, QStringLiteral("Menu_TexteRefValeur"), QStringLiteral("Référence, valeur"),
                                 [this] { Menu_TexteRefValeur_Click(); }, -1, true, true);
    Menu_TexteRef = Entree(lt, QStringLiteral("Menu_TexteRef"), QStringLiteral("Référence"),
                           [this] { Menu_TexteRef_Click(); }, -1, true, false);
    Menu_TexteValeur = Entree(lt, QStringLiteral("Menu_TexteValeur"), QStringLiteral("Valeur"),
                              [this] { Menu_TexteValeur_Click(); }, -1, true, false);
    QMenu* ltt = AddMenu(l, QStringLiteral("Menu_LayersTexteT"), QStringLiteral("Taille du texte"));
    // Nine sizes from 4 to 12. Each size is both the index argument and the slot in Menu_TexteT,
    // so that array needs at least 13 slots, and slots 0 to 3 are not filled here. Only 8 starts
    // checked.
    for (int16_t i = 4; i <= 12; ++i)
        Menu_TexteT[size_t(i)] = Entree(ltt, QStringLiteral("Menu_TexteT"),
                                        i == 8 ? QStringLiteral("8 (normal)") : QString::number(i),
                                        [this, i] { Menu_TexteT_Click(i); }, i, true, i == 8);
    Menu_LayersTexteF = Entree(l, QStringLiteral("Menu_LayersTexteF"), QStringLiteral("Texte sur fond blanc"),
                               [this] { Menu_LayersTexteF_Click(); }, -1, true, false);
    // Shift+F4 and Ctrl+F4 sit next to F4, which shows or hides the text layer.
    Menu_LayersTexteF->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
    Menu_LayersTexteNoSplit = Entree(l, QStringLiteral("Menu_LayersTexteNoSplit"),
                                     QStringLiteral("Toujours afficher les textes non retournés"),
                                     [this] { Menu_LayersTexteNoSplit_Click(); }, -1, true, false);
    Menu_LayersTexteNoSplit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));

    // ---- Zoom ----
    Menu_Zoom = AddMenu(nullptr, QStringLiteral("Menu_Zoom"), QStringLiteral("&Zoom"));
    const QString zooms[4] = { QStringLiteral("X 1"), QStringLiteral("X 2"), QStringLiteral("X 5"), QStringLiteral("X 10") };
    for (int16_t i = 0; i < 4; ++i)
        Menu_ZoomPas[size_t(i)] = Entree(Menu_Zoom, QStringLiteral("Menu_ZoomPas"), zooms[i],
                                         [this, i] { Menu_ZoomPas_Click(i); }, i, true, i == 0);

    // ---- Grid ----
    Menu_Grille = AddMenu(nullptr, QStringLiteral("Menu_Grille"), QStringLiteral("&Grille"));
    const QString pas[8] = { QStringLiteral("100 mil (2,54 mm)"), QStringLiteral("50 mil (1,27 mm)"),
                             QStringLiteral("10 mil (0,254 mm)"), QStringLiteral("5 mil (0,127 mm)"),
                             QStringLiteral("1 mil (0,0254 mm)"), QStringLiteral("1 mm (39,37... mil)"),
                             QStringLiteral("0,1 mm (3,937... mil)"), QStringLiteral("Personnalisée (Xmm Xmil)") };
    // Seven keys for eight steps: F5 to F9, then F11 and F12, with F10 left out.
    const Qt::Key touchesPas[7] = { Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F11, Qt::Key_F12 };
    // Steps 0 to 7 follow the pas array. Index 1 (50 mil) starts checked, which matches the first
    // text of LabelGrille.
    for (int16_t i = 0; i < 8; ++i) {
        Menu_GrillePas[size_t(i)] = Entree(Menu_Grille, QStringLiteral("Menu_GrillePas"), pas[i],
                                           [this, i] { Menu_GrillePas_Click(i); }, i, true, i == 1);
        // The guard keeps i inside touchesPas's seven entries, so the custom step at index 7 gets
        // no key.
        if (i < 7)
            Menu_GrillePas[size_t(i)]->setShortcut(QKeySequence(touchesPas[i]));
    }
    Menu_Grille->addSeparator();
    Menu_GrilleVisible = Entree(Menu_Grille, QStringLiteral("Menu_GrilleVisible"),
                                QStringLiteral("Afficher quadrillage 100 mil (2,54 mm)"),
                                [this] { Menu_GrilleVisible_Click(); }, -1, true, true);
    // Not checkable: the origin command opens something instead of switching a state.
    Menu_GrilleOrigine = Entree(Menu_Grille, QStringLiteral("Menu_GrilleOrigine"), QStringLiteral("Origine..."),
                                [this] { Menu_GrilleOrigine_Click(); });

    // ---- Macro tracks ----
    QMenu* m = AddMenu(nullptr, QStringLiteral("M_Macro"), QStringLiteral("&Macro"));
    const QString macros[3] = { QStringLiteral("Piste inductance..."), QStringLiteral("Piste résistance..."),
                                QStringLiteral("Piste condensateur...") };
    // Macro entries use indexes 1 to 3, not 0 to 2, and all three start disabled because they are
    // given no handler.
    for (int i = 1; i <= 3; ++i)
        Entree(m, QStringLiteral("M_MacroChoix"), macros[i - 1], nullptr, i);

    // ---- Language ----
    QMenu* lg = AddMenu(nullptr, QStringLiteral("Menu_Langue"), QStringLiteral("&Langue"));
    Entree(lg, QStringLiteral("Menu_LangueChanger"), QStringLiteral("Changer..."), [this] { Menu_LangueChanger_Click(); });
    lg->addSeparator();
    // French components start checked and English unchecked. Both are stored so that their marks
    // can be changed later.
    Menu_LangueFrancais = Entree(lg, QStringLiteral("Menu_LangueFrancais"), QStringLiteral("Composants Français"),
                                 [this] { Menu_LangueFrancais_Click(); }, -1, true, true);
    Menu_LangueAnglais = Entree(lg, QStringLiteral("Menu_LangueAnglais"), QStringLiteral("Composants Anglais"),
                                [this] { Menu_LangueAnglais_Click(); }, -1, true, false);

    // ---- Help ----
    QMenu* a = AddMenu(nullptr, QStringLiteral("Menu_Aide"), QStringLiteral("&Aide"));
    // All three Help entries are created disabled.
    Entree(a, QStringLiteral("Menu_AideAide"), QStringLiteral("Aide..."), nullptr);
    Entree(a, QStringLiteral("Menu_AideInternet"), QStringLiteral("Site Internet de l'auteur..."), nullptr);
    Entree(a, QStringLiteral("Menu_AideAPropos"), QStringLiteral("A propos..."), nullptr);
}

// Positions are in twips from the window's inner top-left corner, or from the parent's corner for
// children of Params.
void Tavrin::CreerControles()
{
    using platform::AddControl;
    // The canvas, its scroll bars and the guide lines lying over it.
    ImagePCB = AddControl<platform::PictureBox>(this, QStringLiteral("ImagePCB"), CanevasGauche, CanevasHaut, 6612, 4995);
    ImagePCB->setCursor(Qt::CrossCursor);
    TavrinBarreX = AddControl<QScrollBar>(this, QStringLiteral("TavrinBarreX"), CanevasGauche, 5700, 6612, LargeurBarre);
    TavrinBarreX->setOrientation(Qt::Horizontal);
    TavrinBarreY = AddControl<QScrollBar>(this, QStringLiteral("TavrinBarreY"), 9000, CanevasHaut, LargeurBarre, 4995);
    TavrinBarreY->setOrientation(Qt::Vertical);
    for (QScrollBar* b : { TavrinBarreX, TavrinBarreY }) {
        // An empty range with the bars disabled: scrolling has nothing to move until a range is
        // set.
        b->setRange(0, 0);
        b->setSingleStep(10);
        b->setEnabled(false);
        b->setTracking(true); // the board follows the thumb while it is dragged
    }
    // The value changes both when the thumb is dragged and when it is set: one handler each.
    connect(TavrinBarreX, &QScrollBar::valueChanged, this, [this] { TavrinBarreX_Change(); });
    connect(TavrinBarreY, &QScrollBar::valueChanged, this, [this] { TavrinBarreY_Change(); });

    // Both guide lines are children of the canvas, so they are drawn over it and move with it.
    GuideV = new LigneGuide(ImagePCB);
    GuideV->setObjectName(QStringLiteral("GuideV"));
    GuideH = new LigneGuide(ImagePCB);
    GuideH->setObjectName(QStringLiteral("GuideH"));
    // Called once directly, after the guide lines exist, instead of waiting for the first resize
    // event.
    ImagePCB_Resize();

    // The type previews over the canvas's four quarters, hidden until asked for.
    PrevCache = AddControl<platform::PictureBox>(this, QStringLiteral("PrevCache"), CanevasGauche, CanevasHaut, 3306, 2497);
    PrevGauche = AddControl<platform::PictureBox>(this, QStringLiteral("PrevGauche"), CanevasGauche, CanevasHaut + 2497, 3306, 2497);
    PrevDessus = AddControl<platform::PictureBox>(this, QStringLiteral("PrevDessus"), CanevasGauche + 3306, CanevasHaut, 3306, 2497);
    PrevFace = AddControl<platform::PictureBox>(this, QStringLiteral("PrevFace"), CanevasGauche + 3306, CanevasHaut + 2497, 3306, 2497);
    for (platform::PictureBox* p : { PrevCache, PrevGauche, PrevDessus, PrevFace }) {
        p->hide();
        // Mouse tracking lets mouseMoved fire with no button held.
        p->setMouseTracking(true);
        // PrevFace's visibility stands for all four panes, since the four are hidden together.
        connect(p, &platform::PictureBox::mouseMoved, this, [this] {
            // Passing over a pane hides the panes until the pointer has left the lists.
            if (PrevFace->isVisible())
                for (platform::PictureBox* q : { PrevCache, PrevFace, PrevDessus, PrevGauche })
                    q->hide();
        });
    }

    // The mode buttons.
    for (int16_t i = 0; i < 4; ++i) {
        // Buttons 540 twips square, 570 apart: x = 60, 630, 1200, 1770. The images are built at
        // the 540-twip width in pixels and used for both sides.
        ImModeSouris[size_t(i)] = AddControl<platform::PictureBox>(this, QStringLiteral("ImModeSouris"), 60 + 570 * i, 60, 540, 540, i);
        const int taille = platform::twipsToPixelsX(540);
        ImMSS[size_t(i)] = ImageBoutonMode(i, true, taille);
        ImMSU[size_t(i)] = ImageBoutonMode(i, false, taille);
        // The image built with false is shown first, and the one built with true is kept beside it
        // in ImMSS.
        ImModeSouris[size_t(i)]->surface().setImage(ImMSU[size_t(i)]);
        // The signal's ints are cast to the int16_t and float arguments the handler takes, with i
        // telling the four buttons apart.
        connect(ImModeSouris[size_t(i)], &platform::PictureBox::mousePressed, this,
                [this, i](int button, int shift, int x, int y) { ImModeSouris_MouseDown(i, int16_t(button), int16_t(shift), float(x), float(y)); });
    }

    // The parameter strip: layer labels, zoom, grid, pointer position.
    Params = AddControl<QFrame>(this, QStringLiteral("Params"), CanevasGauche, 0, 6975, PanneauHaut);
    Params->setFrameShape(QFrame::NoFrame);
    const QString noms[4] = { QStringLiteral("CU1"), QStringLiteral("CU2"), QStringLiteral("SOL"), QStringLiteral("TXT") };
    const QString bulles[4] = { QStringLiteral("Layer Cuivre 1 - Cliquez pour montrer/cacher"),
                                QStringLiteral("Layer Cuivre 2 - Cliquez pour montrer/cacher"),
                                QStringLiteral("Layer Solide - Cliquez pour montrer/cacher"),
                                QStringLiteral("Layer Texte - Cliquez pour montrer/cacher") };
    for (int16_t i = 0; i < 4; ++i) {
        // Layer labels 480 wide, 540 apart: x = 60, 600, 1140, 1680. Children of Params, so the
        // positions count from the strip's corner.
        LabelCliquable* lab = AddControl<LabelCliquable>(Params, QStringLiteral("LabelLayer"), 60 + 540 * i, 60, 480, 285, i);
        lab->setText(noms[i]);
        lab->setToolTip(bulles[i]);
        connect(lab, &LabelCliquable::pressed, this, [this, i](int button, int shift, int x, int y) {
            LabelLayer_MouseDown(i, int16_t(button), int16_t(shift), float(x), float(y));
        });
        LabelLayer[size_t(i)] = lab;
    }
    // Zoom runs from 2280 to 3300 and grid from 3360 to 6840, on the same row as the layer labels.
    // The position label has the second row at y 390.
    LabelZoom = AddControl<LabelCliquable>(Params, QStringLiteral("LabelZoom"), 2280, 60, 1020, 285);
    LabelZoom->setText(QStringLiteral("Zoom X 1"));
    LabelZoom->setToolTip(QStringLiteral("Zoom - Cliquez pour le changer"));
    LabelZoom->setFrameShape(QFrame::Panel);
    LabelZoom->setFrameShadow(QFrame::Sunken);
    connect(LabelZoom, &LabelCliquable::clicked, this, [this] { LabelZoom_Click(); });
    LabelGrille = AddControl<LabelCliquable>(Params, QStringLiteral("LabelGrille"), 3360, 60, 3480, 285);
    LabelGrille->setText(QStringLiteral("Grille 50 mil (1,27 mm)"));
    LabelGrille->setToolTip(QStringLiteral("Pas de la grille - Cliquez pour le changer"));
    LabelGrille->setFrameShape(QFrame::Panel);
    LabelGrille->setFrameShadow(QFrame::Sunken);
    connect(LabelGrille, &LabelCliquable::clicked, this, [this] { LabelGrille_Click(); });
    LabelPosition = AddControl<QLabel>(Params, QStringLiteral("LabelPosition"), 60, 390, 6000, 255);
    // The same form as every later position, with the decimal mark boxes show.
    LabelPosition->setText(TextePosition(0, 0));
}

// All five panels take the same rectangle, 0 to 2370 across and 690 to 6042 down, close to the
// designed height of 6045. They all start hidden, so at most the panel chosen later is seen.
void Tavrin::CreerPanneaux()
{
    using platform::AddControl;
    for (int i = 0; i < 4; ++i) {
        OptionsMode[size_t(i)] = AddControl<QFrame>(this, QStringLiteral("OptionsMode"), 0, PanneauHaut, PanneauLargeur, 5352, i);
        OptionsMode[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        OptionsMode[size_t(i)]->hide();
    }
    OptionsModeTxtCu = AddControl<QFrame>(this, QStringLiteral("OptionsModeTxtCu"), 0, PanneauHaut, PanneauLargeur, 5352);
    OptionsModeTxtCu->setFrameShape(QFrame::StyledPanel);
    OptionsModeTxtCu->hide();

    // Word wrap lets the long explanation labels break over the height they are given.
    auto etiquette = [](QWidget* parent, const QString& nom, const QString& texte, int32_t l, int32_t t, int32_t w, int32_t h) {
        QLabel* lab = AddControl<QLabel>(parent, nom, l, t, w, h);
        lab->setText(texte);
        lab->setWordWrap(true);
        return lab;
    };
    // Every button is 375 twips high. Buttons made here start disabled, including those stored in
    // members.
    auto bouton = [](QWidget* parent, const QString& nom, const QString& texte, int32_t l, int32_t t, int32_t w) {
        QPushButton* b = AddControl<QPushButton>(parent, nom, l, t, w, 375);
        b->setText(texte);
        b->setEnabled(false); // the selection commands come with the editing work
        return b;
    };

    // 0: multiple selection.
    QFrame* p = OptionsMode[0];
    // Two columns, at 60 and 1200, each 1080 wide. Supprimer is 2220 wide and spans both, ending
    // at 2280 like the right column.
    etiquette(p, QStringLiteral("Label1"), QStringLiteral("Sélection :"), 60, 60, 2250, 255);
    MM_SelectRien = bouton(p, QStringLiteral("MM_SelectRien"), QStringLiteral("Aucun"), 60, 330, 1080);
    MM_SelectRien->setToolTip(QStringLiteral("Cliquez ici pour désélectionner tous les objets"));
    MM_SelectTout = bouton(p, QStringLiteral("MM_SelectTout"), QStringLiteral("Tous"), 1200, 330, 1080);
    MM_SelectTout->setToolTip(QStringLiteral("Cliquez ici pour sélectionner tous les objets"));
    etiquette(p, QStringLiteral("Label2"), QStringLiteral("Avec la souris ..."), 60, 810, 2250, 255);
    MM_SelectStyleUn = AddControl<QRadioButton>(p, QStringLiteral("MM_SelectStyleUn"), 120, 1080, 2160, 285);
    MM_SelectStyleUn->setText(QStringLiteral("... un par un"));
    // Checked before the connections below exist, so the starting choice calls no handler.
    MM_SelectStyleUn->setChecked(true);
    MM_SelectStyleRect = AddControl<QRadioButton>(p, QStringLiteral("MM_SelectStyleRect"), 120, 1380, 2160, 285);
    MM_SelectStyleRect->setText(QStringLiteral("... par rectangle"));
    // toggled fires for both radio buttons when the choice changes, one turning on and one off.
    // The test runs only the newly chosen button's handler.
    connect(MM_SelectStyleUn, &QRadioButton::toggled, this, [this](bool on) { if (on) MM_SelectStyleUn_Click(); });
    connect(MM_SelectStyleRect, &QRadioButton::toggled, this, [this](bool on) { if (on) MM_SelectStyleRect_Click(); });
    etiquette(p, QStringLiteral("Label6"), QStringLiteral("Opérations :"), 60, 1770, 2250, 255);
    bouton(p, QStringLiteral("MM_Couper"), QStringLiteral("Couper"), 60, 2040, 1080);
    bouton(p, QStringLiteral("MM_Copier"), QStringLiteral("Copier"), 1200, 2040, 1080);
    bouton(p, QStringLiteral("MM_Coller"), QStringLiteral("Coller"), 60, 2460, 1080);
    bouton(p, QStringLiteral("MM_Deplacer"), QStringLiteral("Déplacer"), 1200, 2460, 1080);
    bouton(p, QStringLiteral("MM_Supprimer"), QStringLiteral("Supprimer"), 60, 2880, 2220);
    bouton(p, QStringLiteral("MM_PM1_Ajouter"), QStringLiteral("+ PM1"), 60, 3360, 1080)
        ->setToolTip(QStringLiteral("Ajouter piste(s) et pastille(s) au plan de masse CU1"));
    bouton(p, QStringLiteral("MM_PM2_Ajouter"), QStringLiteral("+ PM2"), 1200, 3360, 1080)
        ->setToolTip(QStringLiteral("Ajouter piste(s) et pastille(s) au plan de masse CU2"));
    bouton(p, QStringLiteral("MM_PM1_Retirer"), QStringLiteral("- PM1"), 60, 3780, 1080)
        ->setToolTip(QStringLiteral("Retirer du plan de masse CU1"));
    bouton(p, QStringLiteral("MM_PM2_Retirer"), QStringLiteral("- PM2"), 1200, 3780, 1080)
        ->setToolTip(QStringLiteral("Retirer du plan de masse CU2"));
    MM_Explications = etiquette(p, QStringLiteral("MM_Explications"), QStringLiteral("Label2"), 60, 4260, 2250, 1020);
    MM_Explications->setToolTip(QStringLiteral("Ce que le logiciel attend de vous est écrit ici"));

    // 1: pointer.
    p = OptionsMode[1];
    // MR_Angle and MR_LabelEti occupy the same spot at y 3120, as MC_Angle and Label5 do in the
    // component panel.
    MR_Explications = etiquette(p, QStringLiteral("MR_Explications"), QStringLiteral("Label4"), 60, 60, 2250, 1500);
    MR_Face = AddControl<QComboBox>(p, QStringLiteral("MR_Face"), 60, 1620, 2250, 315);
    MR_Largeur = AddControl<QLineEdit>(p, QStringLiteral("MR_Largeur"), 60, 2040, 1000, 285);
    MR_Largeur->setToolTip(QStringLiteral("Largeur de la piste (mil)"));
    MR_Ref = AddControl<QLineEdit>(p, QStringLiteral("MR_Ref"), 60, 2400, 2250, 285);
    MR_Ref->setToolTip(QStringLiteral("Référence du composant"));
    MR_Valeur = AddControl<QLineEdit>(p, QStringLiteral("MR_Valeur"), 60, 2760, 2250, 285);
    MR_Valeur->setToolTip(QStringLiteral("Valeur du composant"));
    MR_Angle = AddControl<QLineEdit>(p, QStringLiteral("MR_Angle"), 60, 3120, 1000, 285);
    MR_Angle->setToolTip(QStringLiteral("Angle d'orientation (0 à 360)"));
    MR_LabelEti = etiquette(p, QStringLiteral("MR_LabelEti"), QStringLiteral("E T I R A B L E"), 60, 3120, 2250, 285);
    Label3 = etiquette(p, QStringLiteral("Label3"), QStringLiteral("Pastilles :"), 60, 3480, 1000, 285);
    MR_CoefPast = AddControl<QLineEdit>(p, QStringLiteral("MR_CoefPast"), 1100, 3480, 1000, 285);
    // Read-only: the coefficient box shows a value that is not typed in.
    MR_CoefPast->setReadOnly(true);
    MR_CoefPast->setToolTip(QStringLiteral("Coefficient pour ajuster la taille des pastilles du composant."));
    // Runs once MR_CoefPast exists, with 1000 as its argument. MC_CoefPastADJ is called the same
    // way below.
    MR_CoefPastADJ(1000);

    // 2: placing a component.
    p = OptionsMode[2];
    MC_Ref = AddControl<QLineEdit>(p, QStringLiteral("MC_Ref"), 60, 60, 2250, 285);
    MC_Ref->setText(QStringLiteral("Référence"));
    MC_Ref->setToolTip(QStringLiteral("Vous pouvez donner un nom au composant"));
    MC_Valeur = AddControl<QLineEdit>(p, QStringLiteral("MC_Valeur"), 60, 405, 2250, 285);
    MC_Valeur->setText(QStringLiteral("Valeur"));
    MC_Valeur->setToolTip(QStringLiteral("Vous pouvez donner une valeur au composant"));
    MC_Face = AddControl<QComboBox>(p, QStringLiteral("MC_Face"), 60, 750, 2250, 315);
    MC_Face->setToolTip(QStringLiteral("Face"));
    // Any change of face, whether by the user or by code, hides the preview panes.
    connect(MC_Face, &QComboBox::currentIndexChanged, this, [this] { MasquerPrev(); });
    MC_Angle = AddControl<QLineEdit>(p, QStringLiteral("MC_Angle"), 60, 1125, 1000, 285);
    MC_Angle->setText(QStringLiteral("0"));
    MC_Angle->setToolTip(QStringLiteral("Angle d'orientation du composant (0 à 360)"));
    // Hidden from the start, so the angle box that shares its place at y 1125 is the one seen.
    Label5 = etiquette(p, QStringLiteral("Label5"), QStringLiteral("E T I R A B L E"), 60, 1125, 2250, 285);
    Label5->hide();
    etiquette(p, QStringLiteral("Label7"), QStringLiteral("Pastilles :"), 60, 1470, 1000, 285);
    MC_CoefPast = AddControl<QLineEdit>(p, QStringLiteral("MC_CoefPast"), 1100, 1470, 1000, 285);
    MC_CoefPast->setReadOnly(true);
    MC_CoefPast->setToolTip(QStringLiteral("Coefficient pour ajuster la taille des pastilles du composant en cours."));
    MC_CoefPastADJ(1000);
    MC_ListeCateg = AddControl<QListWidget>(p, QStringLiteral("MC_ListeCateg"), 60, 1995, 2250, 1620);
    MC_ListeCateg->setToolTip(QStringLiteral("Catégories de composants"));
    MC_ListeID = AddControl<QListWidget>(p, QStringLiteral("MC_ListeID"), 60, 3615, 2250, 1620);
    MC_ListeID->setToolTip(QStringLiteral("Liste des composants contenus dans la catégorie sélectionnée"));
    // currentRowChanged fires both for clicks and for rows set by code, so both paths reach the
    // click handlers.
    connect(MC_ListeCateg, &QListWidget::currentRowChanged, this, [this] { MC_ListeCateg_Click(); });
    connect(MC_ListeID, &QListWidget::currentRowChanged, this, [this] { MC_ListeID_Click(); });
    // A list's mouse events arrive at its viewport, so tracking is also turned on there and the
    // filter is installed on the viewport. The window's event filter then sees pointer moves over
    // both lists.
    for (QListWidget* liste : { MC_ListeCateg, MC_ListeID }) {
        liste->setMouseTracking(true);
        liste->viewport()->setMouseTracking(true);
        liste->viewport()->installEventFilter(this);
    }
    // The filter is installed on the three component boxes themselves, not on a viewport.
    for (QLineEdit* champ : { MC_Ref, MC_Valeur, MC_Angle })
        champ->installEventFilter(this);

    // 3: drawing tracks.
    p = OptionsMode[3];
    // MP_Largeur starts at 50. MP_Face, like MR_Face and MC_Face, gets no items here, while
    // MT_Face below gets its three.
    etiquette(p, QStringLiteral("MP_LabelLargeur"), QStringLiteral("Largeur (mil) :"), 60, 60, 1300, 285);
    MP_Largeur = AddControl<QLineEdit>(p, QStringLiteral("MP_Largeur"), 1380, 60, 900, 285);
    MP_Largeur->setText(QStringLiteral("50"));
    MP_Largeur->setToolTip(QStringLiteral("Largeur de la piste en mil (9 à 1000)"));
    etiquette(p, QStringLiteral("MP_LabelFace"), QStringLiteral("Face :"), 60, 420, 1300, 285);
    MP_Face = AddControl<QComboBox>(p, QStringLiteral("MP_Face"), 1380, 420, 900, 315);
    MP_Face->setToolTip(QStringLiteral("Face cuivre de la piste"));
    etiquette(p, QStringLiteral("MP_Explications"),
              QStringLiteral("Cliquez pour poser chaque noeud de la piste ; cliquez avec un autre bouton pour la terminer."),
              60, 900, 2250, 1500);

    // The copper-text pick.
    p = OptionsModeTxtCu;
    etiquette(p, QStringLiteral("MT_LabelAngle"), QStringLiteral("Angle :"), 60, 60, 1300, 285);
    MT_Angle = AddControl<QLineEdit>(p, QStringLiteral("MT_Angle"), 1380, 60, 900, 285);
    MT_Angle->setText(QStringLiteral("0"));
    MT_Angle->setToolTip(QStringLiteral("Angle du texte (0 à 360)"));
    etiquette(p, QStringLiteral("MT_LabelFace"), QStringLiteral("Face :"), 60, 420, 1300, 285);
    MT_Face = AddControl<QComboBox>(p, QStringLiteral("MT_Face"), 1380, 420, 900, 315);
    // Index 0 is CU1, 1 is CU2 and 2 is both faces. The combo box starts on index 0.
    MT_Face->addItems({ QStringLiteral("CU1"), QStringLiteral("CU2"), QStringLiteral("CU1 & CU2") });
    MT_Face->setToolTip(QStringLiteral("Face cuivre du texte"));
    etiquette(p, QStringLiteral("MT_Explications"), QStringLiteral("Cliquez sur le circuit pour placer le texte."), 60, 900,
              2250, 1500);
}
