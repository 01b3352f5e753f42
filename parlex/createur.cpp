/*
 * The main window of Parlex: it builds its controls and menus, loads the interface language at
 * start-up, lays the controls out again on each resize, asks before closing, and keeps the entry
 * list and the text box in step. Row 0 of the list is a header line and row i shows
 * ListeEntrees[i-1]. Choosing a row puts that entry's text in the box, and typing there is merged
 * back into the entry and its line. MajListe and MajTexte are raised around every change made by
 * code, so the list and box handlers ignore changes they did not come from the user. The file
 * counts as modified exactly while the Save action is enabled.
 */
#include "parlex/createur.h"

#include "language/arrondi.h"
#include "language/choix_langue.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "language/zone_travail.h"
#include "parlex/delegue_lignes.h"
#include "parlex/parametres_parlex.h"
#include "parlex/texte_entree.h"
#include "platform/app.h"
#include "platform/busy.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/text_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// Design client area, in twips.
constexpr int32_t kLargeurDessin = 7335;
constexpr int32_t kHauteurDessin = 6210;
const QString kDateVersion = QStringLiteral(" - 06/11/2017");

// The same fixed-pitch font is used for the list and the text box. MesurerLargeurListe takes its
// sample width from the list's font, so a change of font needs the widths measured again.
QFont policeListe()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

} // namespace

Createur::Createur() : platform::Form(QStringLiteral("Createur"))
{
    CreerMenus();
    // Design positions and sizes are in the same twips as kLargeurDessin. MettreEnPage later moves
    // every control except Label3 and Label2, which keep these places.
    Label3 = platform::AddControl<QLabel>(this, QStringLiteral("Label3"), 120, 120, 975, 315);
    LabFichier = platform::AddControl<QLabel>(this, QStringLiteral("LabFichier"), 1140, 120, 6075, 315);
    Label2 = platform::AddControl<QLabel>(this, QStringLiteral("Label2"), 120, 480, 975, 315);
    TexteLogiciel = platform::AddControl<QLineEdit>(this, QStringLiteral("TexteLogiciel"), 1140, 420, 2475, 375);
    Label1 = platform::AddControl<QLabel>(this, QStringLiteral("Label1"), 3720, 480, 975, 315);
    TexteLangue = platform::AddControl<QLineEdit>(this, QStringLiteral("TexteLangue"), 4740, 420, 2475, 375);
    ListeNom = platform::AddControl<QListWidget>(this, QStringLiteral("ListeNom"), 60, 840, 7215, 3495);
    Texte = platform::AddControl<QPlainTextEdit>(this, QStringLiteral("Texte"), 60, 4500, 7215, 1635);
    Label3->setText(QStringLiteral("Fichier :"));
    Label2->setText(QStringLiteral("Logiciel :"));
    Label1->setText(QStringLiteral("Langue :"));
    TexteLangue->setToolTip(QStringLiteral("Saisissez ici la langue corespondant au fichier"));
    ListeNom->setFont(policeListe());
    // Refills of many thousand lines would otherwise lay every line's text out to size it.
    ListeNom->setItemDelegate(new DelegueLignes(ListeNom));
    // A right click comes back through customContextMenuRequested as ListeNom_MouseDown with
    // Button 2. Key presses are caught by eventFilter.
    ListeNom->setContextMenuPolicy(Qt::CustomContextMenu);
    ListeNom->installEventFilter(this);
    Texte->setFont(policeListe());
    Texte->setLineWrapMode(QPlainTextEdit::NoWrap);
    Texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // MajTexte makes Texte_Change ignore the clear. texteAffiche_ takes what the box now holds as
    // the base for merging the first keystroke.
    MajTexte = true;
    // Empty until an entry is chosen: a word there would read as a text to edit.
    Texte->clear();
    texteAffiche_ = platform::plainTextOf(Texte);
    MajTexte = false;
    SetCaption(QStringLiteral("Parlex"));
    setMinimumSize(200, 150);

    // currentRowChanged also fires for rows set by code. ListeNom_Click returns at once while
    // MajListe is set, so only the user's choices pick an entry.
    connect(ListeNom, &QListWidget::currentRowChanged, this, [this] { ListeNom_Click(); });
    connect(ListeNom, &QListWidget::itemDoubleClicked, this, [this] { ListeNom_DblClick(); });
    connect(ListeNom, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        ListeNom_MouseDown(2, 0, p.x(), p.y());
    });
    connect(Texte, &QPlainTextEdit::textChanged, this, &Createur::Texte_Change);
    connect(TexteLangue, &QLineEdit::textChanged, this, &Createur::TexteLangue_Change);
    connect(TexteLogiciel, &QLineEdit::textChanged, this, &Createur::TexteLogiciel_Change);
}

void Createur::CreerMenus()
{
    // When the handler is nullptr, the if constexpr leaves the action unconnected. Every call in
    // this method passes a member function.
    const auto entree = [this](QMenu* menu, const char* nom, const QString& legende, auto handler) {
        QAction* a = AddMenuItem(menu, QString::fromLatin1(nom), legende);
        if constexpr (!std::is_same_v<decltype(handler), std::nullptr_t>)
            connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // Separators get object names like the other items, so they can be reached by name. Form_Load
    // hides M_Sep2 this way.
    const auto separateur = [](QMenu* menu, const char* nom) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };

    M_FIchier = AddMenu(nullptr, QStringLiteral("M_FIchier"), QStringLiteral("&Fichier"));
    M_Nouveau = entree(M_FIchier, "M_Nouveau", QStringLiteral("Nouveau..."), &Createur::M_Nouveau_Click);
    M_Nouveau->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    M_Ouvrir = entree(M_FIchier, "M_Ouvrir", QStringLiteral("Ouvrir..."), &Createur::M_Ouvrir_Click);
    M_Ouvrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    M_Sauver = entree(M_FIchier, "M_Sauver", QStringLiteral("Sauver"), &Createur::M_Sauver_Click);
    M_Sauver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Save starts disabled because its enabled state is the modified flag read by Modifie.
    M_Sauver->setEnabled(false);
    M_SauverSous = entree(M_FIchier, "M_SauverSous", QStringLiteral("Sauver sous..."), &Createur::M_SauverSous_Click);
    M_SauverCopieMaj = entree(M_FIchier, "M_SauverCopieMaj", QStringLiteral("Sauver copie majuscule..."),
                              &Createur::M_SauverCopieMaj_Click);
    M_Sep0 = separateur(M_FIchier, "M_Sep0");
    M_Verifier = entree(M_FIchier, "M_Verifier", QStringLiteral("Vérifier..."), &Createur::M_Verifier_Click);
    M_Explications = entree(M_FIchier, "M_Explications", QStringLiteral("Explications..."),
                            &Createur::M_Explications_Click);
    M_Sep1 = separateur(M_FIchier, "M_Sep1");
    M_Quitter = entree(M_FIchier, "M_Quitter", QStringLiteral("Quitter"), &Createur::M_Quitter_Click);

    M_Edition = AddMenu(nullptr, QStringLiteral("M_Edition"), QStringLiteral("&Entree"));
    M_NouvelleEntree = entree(M_Edition, "M_NouvelleEntree", QStringLiteral("Nouvelle entrée..."), &Createur::M_NouvelleEntree_Click);
    M_NouvelleEntree->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    M_ModifierEntree = entree(M_Edition, "M_ModifierEntree", QStringLiteral("Modifier l'entrée..."), &Createur::M_ModifierEntree_Click);
    M_ModifierEntree->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    M_SupprimerEntree = entree(M_Edition, "M_SupprimerEntree", QStringLiteral("Supprimer l'entrée"), &Createur::M_SupprimerEntree_Click);
    M_SupprimerEntree->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));

    M_Recherche = AddMenu(nullptr, QStringLiteral("M_Recherche"), QStringLiteral("&Recherche"));
    M_RechRechercher = entree(M_Recherche, "M_RechRechercher", QStringLiteral("Rechercher..."), &Createur::M_RechRechercher_Click);
    M_RechRechercher->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    M_RechSuivant = entree(M_Recherche, "M_RechSuivant", QStringLiteral("Rechercher suivant"), &Createur::M_RechSuivant_Click);
    M_RechSuivant->setShortcut(QKeySequence(Qt::Key_F3));
    M_Sep3 = separateur(M_Recherche, "M_Sep3");
    M_RechReplac = entree(M_Recherche, "M_RechReplac", QStringLiteral("Rechercher et remplacer"), &Createur::M_RechReplac_Click);
    M_RechReplac->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));

    M_Fenetre = AddMenu(nullptr, QStringLiteral("M_Fenetre"), QStringLiteral("&Fenetre"));
    M_Importer = entree(M_Fenetre, "M_Importer", QStringLiteral("Importer..."), &Createur::M_Importer_Click);
    M_Retirer = entree(M_Fenetre, "M_Retirer", QStringLiteral("Retirer..."), &Createur::M_Retirer_Click);
    M_ImporterNouveauControles =
        entree(M_Fenetre, "M_ImporterNouveauControles", QStringLiteral("Importer nouveaux contrôles..."), &Createur::M_ImporterNouveauControles_Click);

    M_Affichage = AddMenu(nullptr, QStringLiteral("M_Affichage"), QStringLiteral("&Affichage"));
    M_AjusterAuto = entree(M_Affichage, "M_AjusterAuto", QStringLiteral("Troncature automatique"),
                           &Createur::M_AjusterAuto_Click);
    // While this stays checked, MettreEnPage measures the columns again and refills the list after
    // every layout.
    M_AjusterAuto->setCheckable(true);
    M_AjusterAuto->setChecked(true);
    M_Ajuster = entree(M_Affichage, "M_Ajuster", QStringLiteral("Troncature..."), &Createur::M_Ajuster_Click);
    M_AffichagePolice = entree(M_Affichage, "M_AffichagePolice", QStringLiteral("Police de caractères (tableau)..."),
                               &Createur::M_AffichagePolice_Click);
    M_AffichagePolice2 = entree(M_Affichage, "M_AffichagePolice2", QStringLiteral("Police de caractères (Texte)..."),
                                &Createur::M_AffichagePolice2_Click);
    M_Sep2 = separateur(M_Affichage, "M_Sep2");
    M_TrierDoublons = entree(M_Affichage, "M_TrierDoublons", QStringLiteral("Afficher doublons"), &Createur::M_TrierDoublons_Click);
    M_TrierDoublons->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));

    M_Trier = AddMenu(nullptr, QStringLiteral("M_Trier"), QStringLiteral("&Trier"));
    M_TrierFenetre = entree(M_Trier, "M_TrierFenetre", QStringLiteral("Par Fenêtre uniquement"), &Createur::M_TrierFenetre_Click);
    M_TrierFenetreType = entree(M_Trier, "M_TrierFenetreType", QStringLiteral("Complétement"), &Createur::M_TrierFenetreType_Click);
    M_TrierFenetreType->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));

    M_Langue = AddMenu(nullptr, QStringLiteral("M_Langue"), QStringLiteral("&Langue"));
    M_LangueChanger = entree(M_Langue, "M_LangueChanger", QStringLiteral("&Changer..."),
                             &Createur::M_LangueChanger_Click);
}

// ---- Start-up, layout, closing ----

void Createur::Form_Load()
{
    // Parlex places its windows in the system work area, by its own rules, and asks for
    // files through its own build of the file dialog.
    const QRect zone = platform::workAreaTwips();
    // The work area is stored in twips as left, top, width and height, for PlacerFenetre to place
    // windows within.
    EspaceEcran().ZoneTravail = {double(zone.left()), double(zone.top()), double(zone.width()), double(zone.height())};
    DefinirReglesPlacement(ReglesPlacement::Parlex);
    Select_File::DefinirVariante(VarianteSelectFile::Parlex());

    // The interface language named by the settings, else English; a named file that has
    // gone or is damaged gives way to English too, the damage told once the window shows.
    const QString nom = LireParametresParlex(platform::settingsFileToRead(QStringLiteral("Parlex.LND")));
    // An empty path means the settings name no language, so English is loaded with no message. A
    // non-empty path that fails to load is kept in refusee with its reason: English is loaded, and
    // MontrerLangueRefusee reports the failure after Show.
    const QString chemin = CheminLangueParlex(nom);
    QString refusee, raison;
    if (!chemin.isEmpty() && !ChargerLangue(chemin)) {
        refusee = chemin;
        raison = DerniereErreurLangue();
    }
    if (chemin.isEmpty() || !refusee.isEmpty())
        ChargerLangueDeSecours(QStringLiteral("Parlex_EN.LNT"), QStringLiteral("*.LNT"), QStringLiteral("Parlex"));

    TraduireForme(QStringLiteral("Createur"));
    Grille.LibelleMessage = LNG_GetMsg("Createur", "TexteMessage");
    SetCaption(LNG_GetMsg("Createur", "TitreSoft2"));
    TexteLogiciel->setReadOnly(true);
    // These commands start disabled. Those hidden below also stop ListeNom_DblClick and
    // ListeNom_MouseDown, which open the Entree menu only while it is visible.
    for (QAction* a : {M_Verifier, M_Nouveau, M_Edition->menuAction(), M_NouvelleEntree, M_ModifierEntree,
                       M_SupprimerEntree, M_Fenetre->menuAction(), M_Importer, M_Retirer, M_TrierDoublons,
                       M_Trier->menuAction(), M_TrierFenetre, M_TrierFenetreType, M_SauverCopieMaj})
        a->setEnabled(false);
    for (QAction* a : {M_Nouveau, M_Edition->menuAction(), M_Fenetre->menuAction(), M_TrierDoublons,
                       M_Trier->menuAction(), M_SauverCopieMaj, M_Sep2})
        a->setVisible(false);

    MajListe = false;
    Grille.EnteteFenetre = LNG_GetMsg("Createur", "GrilleFenetre");
    Grille.EnteteControle = LNG_GetMsg("Createur", "GrilleControle");
    Grille.EntetePropriete = LNG_GetMsg("Createur", "GrillePropriete");
    Grille.EnteteValeur = LNG_GetMsg("Createur", "GrilleValeur");
    // Column widths grow to fit the translated header texts before the first fill.
    Grille.ElargirAuxEntetes();
    MajTexte = false;

    Show();
    // The window is placed only after Show, which gives it its real size.
    PlacerFenetre(*this, 0, 0, 0);
    // The list shows its header line even when no resize has laid the window out yet.
    if (ListeNom->count() == 0) {
        MesurerLargeurListe();
        CalculerLargeurValeur();
        RemplirListe();
    }
    // The version suffix is added after any caption set during loading, so it always ends the
    // title.
    SetCaption(Caption() + kDateVersion);
    if (!refusee.isEmpty())
        MontrerLangueRefusee(LNG_GetMsg("LNG_Choix", "TxtFichierRefuseDemarrage"), refusee, raison);
}

void Createur::MettreTitre() { SetCaption(LNG_GetMsg("Createur", "TitreSoft2") + kDateVersion); }

void Createur::Form_Resize()
{
    // A resize that arrives while the window is being laid out (the busy state lets pending
    // events run) is not lost: the layout runs again for the size the window has then.
    if (enMiseEnPage_) {
        miseEnPageAttendue_ = true;
        return;
    }
    // No layout is done when WindowState is 1, or when the window is 4500 wide or less or 3500
    // high or less. The loop repeats under the same guard.
    if (WindowState() == 1 || Width() <= 4500 || Height() <= 3500)
        return;
    // DebutAttente and FinAttente run pending events, and a resize among them only sets
    // miseEnPageAttendue_. The loop then lays out again, one more pass for each resize that came
    // during a pass.
    do {
        enMiseEnPage_ = true;
        miseEnPageAttendue_ = false;
        DebutAttente();
        MettreEnPage();
        FinAttente();
        enMiseEnPage_ = false;
    } while (miseEnPageAttendue_ && WindowState() != 1 && Width() > 4500 && Height() > 3500);
}

void Createur::MettreEnPage()
{
    // X and Y are how much the client area exceeds the design area, rounded to 16-bit integers;
    // they are negative when the area is smaller. Example: Y = 1200 gives the list a height of 900
    // + 3495 = 4395, ending at 5235, and the text box a top of 900 + 4500 = 5400. The list takes
    // three quarters of the extra height, the box one quarter, and the 165 gap between them stays.
    // TexteLogiciel and TexteLangue each take half of the extra width.
    const double X = ArrondiI16(double(ScaleWidth() - kLargeurDessin));
    const double Y = ArrondiI16(double(ScaleHeight() - kHauteurDessin));
    const auto place = [](QWidget* w, double l, double t, double larg, double haut) {
        platform::PlaceControl(w, ArrondiI32(l), ArrondiI32(t), ArrondiI32(larg), ArrondiI32(haut));
    };
    place(LabFichier, 1140, 120, X + 7095, 315);
    place(TexteLogiciel, 1140, 420, X / 2 + 2475, 375);
    place(Label1, X / 2 + 3720, 480, 975, 315);
    place(TexteLangue, X / 2 + 4740, 420, X / 2 + 2475, 375);
    place(ListeNom, 60, 840, X + 7215, 3 * Y / 4 + 3495);
    place(Texte, 60, 3 * Y / 4 + 4500, X + 7215, Y / 4 + 1635);
    // MajListe is saved and restored rather than cleared, so a caller that had raised it still has
    // it raised after this refill.
    if (M_AjusterAuto->isChecked()) {
        const bool avant = MajListe;
        MajListe = true;
        MesurerLargeurListe();
        CalculerLargeurValeur();
        RemplirListe();
        MajListe = avant;
    }
}

void Createur::Form_Unload(int16_t& Cancel)
{
    // Any answer other than 6 sets Cancel and keeps the window open. The wording depends on
    // whether unsaved changes exist.
    const QString question = Modifie() ? LNG_GetMsg("Createur", "UnloadSave") : LNG_GetMsg("Createur", "Unload");
    if (Mess::Montrer(question, 4, LNG_GetMsg("Createur", "UnloadTitre")) != 6) {
        Cancel = 1;
        return;
    }
    // The entries are dropped, then every other loaded form is unloaded, and Fermee is emitted
    // last.
    ListeEntrees.clear();
    const QList<platform::Form*> autres = platform::LoadedForms();
    for (platform::Form* f : autres)
        if (f != this)
            f->Unload();
    emit Fermee();
}

void Createur::M_Quitter_Click()
{
    QString erreur;
    const FichierReglages parametres{QStringLiteral("Parlex.LND")};
    // Failing to write the settings is reported, but the window still goes on to Unload.
    if (!EcrireParametresParlex(parametres.Chemin, NomFichierLangue(), &erreur))
        Mess::Montrer(LNG_GetMsg("Createur", "ParametresErr") + QStringLiteral("\r\n\r\n") + parametres.Refus(erreur), 0,
                      LNG_GetMsg("Createur", "ParametresErrTitre"));
    Unload();
}

int16_t Createur::GetVersionFichier(const QString& TypeFichier)
{
    return FamilleParlex().VersionCourante(TypeFichier);
}

int16_t Createur::VersionFichier(LecteurEnregistrements& f, const QString& TypeFichier, bool ErreurPlusRecent,
                                 bool ErreurPlusAncien, bool ErreurCorrompu)
{
    (void)ErreurPlusRecent;
    (void)ErreurPlusAncien;
    (void)ErreurCorrompu;
    // LireEnteteFichier fills version. A refusal gives -1 whatever the flags say, since all three
    // are ignored.
    int16_t version = 0;
    return LireEnteteFichier(f, FamilleParlex(), TypeFichier, version) ? version : int16_t(-1);
}

// ---- Busy state ----

void Createur::DebutAttente()
{
    // A nested DebutAttente returns here, and the first FinAttente ends the busy state for every
    // caller.
    if (attente_)
        return;
    attente_ = true;
    setCursor(Qt::WaitCursor);
    // Pending events run before input is blocked. A resize among them is deferred by Form_Resize's
    // queued-layout flag.
    platform::doEvents();
    platform::beginBusy(this);
}

void Createur::FinAttente()
{
    platform::endBusy(this);
    unsetCursor();
    attente_ = false;
    platform::doEvents();
}

// ---- The entry list ----

bool Createur::Modifie() const { return M_Sauver->isEnabled(); }
// Enabling Save is the only record of unsaved changes, so the menu state and Modifie cannot
// disagree.
void Createur::DefinirModifie(bool modifie) { M_Sauver->setEnabled(modifie); }

void Createur::MesurerLargeurListe()
{
    const QFontMetricsF m(ListeNom->font());
    // The list's pixel width is passed together with the width of a 30-character sample in the
    // list's font.
    Grille.MesurerLargeurListe(double(ListeNom->width()), m.horizontalAdvance(QStringLiteral("012345678901234567890123456789")));
}

void Createur::CalculerLargeurValeur() { Grille.CalculerLargeurValeur(); }
bool Createur::CalculerLargeurs() { return Grille.CalculerLargeurs(ListeEntrees); }
QString Createur::LigneEntree(const Entree& E, bool& Elargi) { return Grille.LigneEntree(E, Elargi); }

void Createur::RemplirListe()
{
    const bool avant = MajListe;
    MajListe = true;
    // All lines are built first and added in one addItems call with repainting held off. The
    // header line goes in first, so entry j lands on row j + 1.
    ListeNom->setUpdatesEnabled(false);
    ListeNom->clear();
    QStringList lignes;
    lignes.reserve(ListeEntrees.size() + 1);
    lignes.append(Grille.LigneEntete());
    bool elargi = false;
    for (const Entree& e : ListeEntrees)
        lignes.append(Grille.LigneEntree(e, elargi));
    ListeNom->addItems(lignes);
    // No row stays selected, and ListeNom_Click ignores this because MajListe is raised.
    // GarderEntreeEditee then selects the edited entry again.
    ListeNom->setCurrentRow(-1);
    ListeNom->setUpdatesEnabled(true);
    MajListe = avant;
    GarderEntreeEditee();
}

void Createur::GarderEntreeEditee()
{
    // With no entry being edited, there is nothing to select again, and the box keeps its state.
    if (repereEdite_ == 0)
        return;
    // Most refills keep the order: the line of before first.
    int i = ligneEditee_;
    if (i < 1 || i > ListeEntrees.size() || ListeEntrees[i - 1].Repere != repereEdite_) {
        i = 0;
        for (int k = 1; k <= ListeEntrees.size() && i == 0; ++k)
            if (ListeEntrees[k - 1].Repere == repereEdite_)
                i = k;
    }
    // The edited entry is gone, so the box is emptied and disabled.
    if (i == 0) {
        LacherEntreeEditee();
        return;
    }
    const bool avant = MajListe;
    MajListe = true;
    // The row is set with MajListe raised, so ListeNom_Click does not run again and reload the
    // box.
    ListeNom->setCurrentRow(i);
    MajListe = avant;
    ligneEditee_ = i;
    // A command may have changed the text (a replacement): the box shows it again.
    const QString& valeur = ListeEntrees[i - 1].Valeur;
    if (valeur != valeurEditee_) {
        // Refreshing the box from the stored text must not change whether the file counts as
        // modified.
        const bool modifie = Modifie();
        AfficherTexte(valeur);
        DefinirModifie(modifie);
    }
}

void Createur::LacherEntreeEditee()
{
    // What is typed now could go nowhere, so nothing can be typed until a line is chosen.
    repereEdite_ = 0;
    // Clearing the line too means a later GarderEntreeEditee returns at once.
    ligneEditee_ = 0;
    AfficherTexte(QString());
    Texte->setEnabled(false);
}

void Createur::AfficherTexte(const QString& valeur)
{
    // The text is read back from the control rather than taken from TexteAffichable. The next
    // Texte_Change then compares against exactly what the box holds.
    MajTexte = true;
    valeurEditee_ = valeur;
    Texte->setPlainText(TexteAffichable(valeur));
    texteAffiche_ = platform::plainTextOf(Texte);
    MajTexte = false;
}

void Createur::ListeNom_Click()
{
    if (MajListe)
        return;
    const int i = ListeNom->currentRow();
    // Row 0 is the header and -1 means no row is selected. Both leave the text box alone.
    if (i < 1 || i > ListeEntrees.size()) {
        // The header line: the box keeps its text, which now belongs to no entry.
        repereEdite_ = 0;
        ligneEditee_ = 0;
        return;
    }
    Entree& e = ListeEntrees[i - 1];
    // A Repere is given only the first time an entry is chosen, from a counter that starts at 1,
    // so 0 keeps meaning no entry. Example: the first entry ever chosen gets 1, the next new one
    // 2.
    if (e.Repere == 0)
        e.Repere = ++dernierRepere_;
    repereEdite_ = e.Repere;
    ligneEditee_ = i;
    // LacherEntreeEditee may have disabled the box, and choosing a line opens it for typing again.
    Texte->setEnabled(true);
    const bool modifie = Modifie();
    AfficherTexte(e.Valeur);
    DefinirModifie(modifie);
}

void Createur::ListeNom_KeyPress(int KeyAscii)
{
    (void)KeyAscii;
    // The key's code is not used: the key only makes the list's current row be read again.
    ListeNom_Click();
}

void Createur::ListeNom_DblClick()
{
    // The Entree menu pops up at the pointer, and only while that menu is visible.
    if (M_Edition->menuAction()->isVisible())
        platform::popupMenu(M_Edition, QCursor::pos());
}

void Createur::ListeNom_MouseDown(int Button, int Shift, int X, int Y)
{
    (void)Shift;
    (void)X;
    (void)Y;
    // Only Button 2, the value the context-menu connection passes, opens the menu.
    if (Button == 2 && M_Edition->menuAction()->isVisible())
        platform::popupMenu(M_Edition, QCursor::pos());
}

bool Createur::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListeNom && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        // The key goes on to the list first, so the line it selects is the one shown.
        QMetaObject::invokeMethod(this, [this, k = t.isEmpty() ? 0 : int(t.at(0).unicode())] { ListeNom_KeyPress(k); },
                                  Qt::QueuedConnection);
    }
    // The base filter still sees the key, so the list receives and handles it as usual.
    return platform::Form::eventFilter(o, e);
}

void Createur::Texte_Change()
{
    // Text set by code, under MajTexte, is neither stored nor counted as a change.
    if (MajTexte)
        return;
    const QString affiche = platform::plainTextOf(Texte);
    const int i = ListeNom->currentRow();
    // With no entry row selected, typing only moves the merge base along and is stored nowhere.
    if (i < 1 || i > ListeEntrees.size()) {
        texteAffiche_ = affiche;
        return;
    }
    DefinirModifie(true);
    Entree& e = ListeEntrees[i - 1];
    // The new stored value is derived from the stored one, from what the box showed before, and
    // from what it shows now. texteAffiche_ must then follow the box, or the next keystroke would
    // be merged against stale text.
    e.Valeur = FusionnerTexte(e.Valeur, texteAffiche_, affiche);
    texteAffiche_ = affiche;
    valeurEditee_ = e.Valeur;
    const bool avant = MajListe;
    MajListe = true;
    bool elargi = false;
    // Only this entry's line is rewritten, with MajListe raised so currentRowChanged is ignored.
    // Whether a column would need to widen is not acted on here.
    ListeNom->item(i)->setText(Grille.LigneEntree(e, elargi));
    MajListe = avant;
}

void Createur::TexteLangue_Change()
{
    // textChanged also fires when code calls setText, so filling these boxes marks the file
    // modified too. TexteLogiciel is read-only, so only code changes it.
    DefinirModifie(true);
    LangueFichier = TexteLangue->text();
}

void Createur::TexteLogiciel_Change()
{
    DefinirModifie(true);
    LogicielFichier = TexteLogiciel->text();
}
