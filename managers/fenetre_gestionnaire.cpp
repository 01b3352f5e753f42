#include "managers/fenetre_gestionnaire.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "language/retraduction.h"
#include "language/select_file.h"
#include "language/zone_travail.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/key_up.h"
#include "platform/mouse.h"
#include "platform/shell.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int32_t kHautCadre = 6075;
// Width of the results frame beyond dw once the window is resized (both managers).
constexpr int32_t kLargeurCadreRes = 7755;
constexpr int32_t kHauteurListe = 5310;
constexpr int32_t kHauteurListeRes = 5475;
constexpr int32_t kHautBoutonsRes = 5520;
constexpr int32_t kGaucheCdFermer2 = 5340;

int16_t ShiftDe(Qt::KeyboardModifiers m)
{
    return int16_t(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
                   ((m & Qt::AltModifier) ? 4 : 0));
}

// The key codes the list's shortcuts are given in.
int16_t CodeTouche(int cle)
{
    switch (cle) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Space: return 32;
    default: return cle >= Qt::Key_A && cle <= Qt::Key_Z ? int16_t(cle) : 0;
    }
}

// The keys the list's release acts on: Open (O, Enter) and Locate (L, space).
bool ToucheDeLaListe(int16_t code) { return code == 79 || code == 13 || code == 76 || code == 32; }

} // namespace

FenetreGestionnaire::FenetreGestionnaire(const QString& nom, HoteGestionnaires& hote, const Conception& c,
                                         const std::vector<Colonne>& colonnes)
    : platform::Form(nom), Hote(hote), conception_(c), colonnes_(colonnes)
{
    using platform::AddControl;
    SetSizableBorder(true);

    // The menu bar first: the pages are placed below it.
    M_Fichier = AddMenu(nullptr, QStringLiteral("M_Fichier"), QStringLiteral("Fichier"));
    M_FichierOuvrir = AddMenuItem(M_Fichier, QStringLiteral("M_FichierOuvrir"), QStringLiteral("Ouvrir avec Tavrin"));
    M_FichierLocaliser = AddMenuItem(M_Fichier, QStringLiteral("M_FichierLocaliser"),
                                     QStringLiteral("Localiser avec le gestionnaire de fichiers"));
    connect(M_FichierOuvrir, &QAction::triggered, this, [this] { M_FichierOuvrir_Click(); });
    connect(M_FichierLocaliser, &QAction::triggered, this, [this] { M_FichierLocaliser_Click(); });

    // ---- Criteria page ----
    CadreRech = AddControl<QFrame>(this, QStringLiteral("CadreRech"), 0, 0, c.LargeurCadreRech, kHautCadre);
    Label1 = AddControl<QLabel>(CadreRech, QStringLiteral("Label1"), 120, 120, 7575, 375);
    Label1->setText(QStringLiteral("Rechercher dans :"));
    RechHDD = AddControl<QRadioButton>(CadreRech, QStringLiteral("RechHDD"), 420, 420, 5535, 435);
    RechHDD->setText(QStringLiteral("Tous les disques durs et supports amovibles"));
    RechEMP = AddControl<QRadioButton>(CadreRech, QStringLiteral("RechEMP"), 420, 840, 3495, 435);
    RechEMP->setText(QStringLiteral("Cet emplacement :"));
    RechEMP->setChecked(true);
    RechParcourir = AddControl<QPushButton>(CadreRech, QStringLiteral("RechParcourir"), 6180, 900, 1455, 375);
    RechParcourir->setText(QStringLiteral("Parcourir..."));
    RechPath = AddControl<QLineEdit>(CadreRech, QStringLiteral("RechPath"), 420, 1380, 7215, 375);
    Label2 = AddControl<QLabel>(CadreRech, QStringLiteral("Label2"), 60, 2040, 7575, 375);
    Label2->setText(QStringLiteral("Rechercher les fichiers dont les données correspondent à :"));
    Label3 = AddControl<QLabel>(CadreRech, QStringLiteral("Label3"), 420, 2400, 7155, 375);

    ChkDate = AddControl<QCheckBox>(CadreRech, QStringLiteral("ChkDate"), 420, 4800, 2235, 375);
    ChkDate->setText(QStringLiteral("Date (de fichier)"));
    TxtJJ = AddControl<QLineEdit>(CadreRech, QStringLiteral("TxtJJ"), 2700, 4800, 615, 375);
    TxtMM = AddControl<QLineEdit>(CadreRech, QStringLiteral("TxtMM"), 3360, 4800, 615, 375);
    TxtAAAA = AddControl<QLineEdit>(CadreRech, QStringLiteral("TxtAAAA"), 4020, 4800, 1035, 375);
    ComboDate = AddControl<QComboBox>(CadreRech, QStringLiteral("ComboDate"), 5220, 4800, 2415, 315);
    for (QWidget* w : std::initializer_list<QWidget*> { TxtJJ, TxtMM, TxtAAAA, ComboDate })
        w->setEnabled(false);

    CdRechRap = AddControl<QPushButton>(CadreRech, QStringLiteral("CdRechRap"), 60, c.HautBoutonsRech, 2475, 495);
    CdRechRap->setText(QStringLiteral("Revenir aux résultats >>"));
    CdRechRap->setEnabled(false);
    CdRech = AddControl<QPushButton>(CadreRech, QStringLiteral("CdRech"), 2640, c.HautBoutonsRech, c.LargeurCdRech, 495);
    CdRech->setText(QStringLiteral("Rechercher"));
    CdFermer = AddControl<QPushButton>(CadreRech, QStringLiteral("CdFermer"), c.GaucheCdFermer, c.HautBoutonsRech,
                                       2475, 495);
    CdFermer->setText(QStringLiteral("Fermer"));
    // Only supplies the drives of the every-drive search.
    Drive = AddControl<ListeLecteurs>(CadreRech, QStringLiteral("Drive"), c.GaucheDrive, 300, c.LargeurDrive, 315);
    Drive->setVisible(false);

    // ---- Results page ----
    CadreRes = AddControl<QFrame>(this, QStringLiteral("CadreRes"), 0, 0, c.LargeurCadreRes, kHautCadre);
    ListeNom = AddControl<QListWidget>(CadreRes, QStringLiteral("ListeNom"), 0, 0, c.LargeurListe, kHauteurListe);
    QFont police(QStringLiteral("Courier New"));
    police.setStyleHint(QFont::TypeWriter);
    police.setFixedPitch(true);
    ListeNom->setFont(police);
    ListeNom->installEventFilter(this);
    ListeNom->viewport()->installEventFilter(this);
    platform::onKeyUp(ListeNom, [this](QKeyEvent* k) { ListeNom_KeyUp(CodeTouche(k->key()), ShiftDe(k->modifiers())); });
    CdPrecedent = AddControl<QPushButton>(CadreRes, QStringLiteral("CdPrecedent"), 60, kHautBoutonsRes, 2415, 495);
    CdPrecedent->setText(QStringLiteral("<< Précédent"));
    CdFermer2 = AddControl<QPushButton>(CadreRes, QStringLiteral("CdFermer2"), kGaucheCdFermer2, kHautBoutonsRes,
                                        2415, 495);
    CdFermer2->setText(QStringLiteral("Fermer"));
    CadreRes->setVisible(false);
    CadreRes->setEnabled(false);

    connect(CdRech, &QPushButton::clicked, this, [this] { CdRech_Click(); });
    connect(CdRechRap, &QPushButton::clicked, this, [this] { CdRechRap_Click(); });
    connect(CdFermer, &QPushButton::clicked, this, [this] { CdFermer_Click(); });
    connect(CdPrecedent, &QPushButton::clicked, this, [this] { CdPrecedent_Click(); });
    connect(CdFermer2, &QPushButton::clicked, this, [this] { CdFermer2_Click(); });
    connect(RechParcourir, &QPushButton::clicked, this, [this] { RechParcourir_Click(); });
    connect(ChkDate, &QCheckBox::toggled, this, [this] { ChkDate_Click(); });
    connect(RechEMP, &QRadioButton::toggled, this, [this] { RechEMP_Click(); });
    connect(RechHDD, &QRadioButton::toggled, this, [this] { RechHDD_Click(); });

    // A language change rebuilds the date choices and the list of a loaded manager.
    EnregistrerRetraduction(nom, [](platform::Form& f) {
        if (auto* g = qobject_cast<FenetreGestionnaire*>(&f))
            g->Traduire();
    });
}

void FenetreGestionnaire::Form_Load()
{
    resultats_.clear();
    RedimEnCours = false;
    TraduireForme(Name());
    // The program folder, without a final "/" unless it is the root.
    QString dossier = platform::programFolder();
    while (dossier.size() > 1 && dossier.endsWith(QLatin1Char('/')))
        dossier.chop(1);
    RechPath->setText(dossier);
    const QDate aujourdhui = QDate::currentDate();
    TxtJJ->setText(aujourdhui.toString(QStringLiteral("dd")));
    TxtMM->setText(aujourdhui.toString(QStringLiteral("MM")));
    TxtAAAA->setText(aujourdhui.toString(QStringLiteral("yyyy")));
    Traduire();
    PlacerFenetre(*this, 0, 0, 0);
    Form_Resize();
    // The criteria page's size is now set: the window is centred in the work area at that
    // size rather than left at the area's corner.
    PlacerFenetre(*this, 3, 0, 0);
    LargeurPageRes = ScaleWidth();
    HauteurPageRes = ScaleHeight();
    EtatPageRes = 0;
}

void FenetreGestionnaire::Traduire()
{
    ComboDate->clear();
    ComboDate->addItems({ LNG_GetMsg("Gestionnaire", "MotApres"), LNG_GetMsg("Gestionnaire", "MotMeme"),
                          LNG_GetMsg("Gestionnaire", "MotAvant") });
    ComboDate->setCurrentIndex(0);
    // After a search the headings take the new language; the widths follow them, so that
    // a longer heading never leaves a column too narrow.
    if (ListeNom->count() > 0) {
        LargeursColonnes();
        MontrerResultats();
    }
}

void FenetreGestionnaire::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode)
{
    if (UnloadMode == 0) {
        Cancel = 1;
        Hide();
    }
}

// ---- Criteria ----

void FenetreGestionnaire::ActiverCritere(QCheckBox* coche, QLineEdit* texte, QCheckBox* motEntier)
{
    texte->setEnabled(coche->isChecked());
    motEntier->setEnabled(coche->isChecked());
}

void FenetreGestionnaire::ChkDate_Click()
{
    const bool coche = ChkDate->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> { TxtJJ, TxtMM, TxtAAAA, ComboDate })
        w->setEnabled(coche);
}

void FenetreGestionnaire::RechEMP_Click()
{
    RechPath->setEnabled(RechEMP->isChecked());
    RechParcourir->setEnabled(RechEMP->isChecked());
}

void FenetreGestionnaire::RechHDD_Click() { RechEMP_Click(); }

void FenetreGestionnaire::RechParcourir_Click()
{
    const QString dossier = Select_File::SFichier(3, QString());
    if (!dossier.isEmpty())
        RechPath->setText(dossier);
}

void FenetreGestionnaire::OrdreTabulation(QWidget* DernierCritere)
{
    QWidget* precedent = DernierCritere;
    for (QWidget* w : std::initializer_list<QWidget*> { ChkDate, TxtJJ, TxtMM, TxtAAAA, ComboDate, CdRechRap, CdRech, CdFermer }) {
        QWidget::setTabOrder(precedent, w);
        precedent = w;
    }
}

CritereDate FenetreGestionnaire::CritereDateCourant() const
{
    CritereDate d;
    d.Coche = ChkDate->isChecked();
    d.JJ = TxtJJ->text();
    d.MM = TxtMM->text();
    d.AAAA = TxtAAAA->text();
    d.Choix = int16_t(std::max(0, ComboDate->currentIndex()));
    return d;
}

// ---- Searching ----

void FenetreGestionnaire::CdRech_Click()
{
    resultats_.clear();
    const Examinateur examiner = CreerExaminateur();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (RechEMP->isChecked()) {
        // The user sees the folder as it is walked; an empty one is the root.
        if (!RechPath->text().endsWith(QLatin1Char('/')))
            RechPath->setText(RechPath->text() + QLatin1Char('/'));
        QStringList volumes;
        for (const platform::Drive& d : platform::listDrives())
            volumes << d.rootPath;
        RechercherDossier(RechPath->text(), Motif(), examiner, resultats_, volumes);
    } else {
        Drive->Rafraichir();
        QStringList racines;
        for (int i = 0; i < Drive->count(); ++i)
            racines << Drive->itemData(i).toString();
        RechercherDisques(racines, Motif(), examiner, resultats_);
    }
    QGuiApplication::restoreOverrideCursor();
    LargeursColonnes();
    MontrerResultats();
    CdRechRap->setEnabled(true);
    MontrerPageResultats();
}

void FenetreGestionnaire::CdRechRap_Click() { MontrerPageResultats(); }

// ---- Pages and sizes ----

void FenetreGestionnaire::MettreALaTaille(int32_t largeurInterieure, int32_t hauteurInterieure)
{
    // The inside is sized, not the frame worked out from it: the desktop frames the fixed
    // criteria page otherwise than the sizable results page (no sizing grip), so a frame
    // measured on one page would give the other a wrong inside.
    if (largeurInterieure != ScaleWidth() || hauteurInterieure != ScaleHeight())
        SizeInside(largeurInterieure, hauteurInterieure);
}

// The criteria page has one size: said to the desktop, which then offers no resizing of it
// (a drag the program undid left the window larger than its page, unpainted).
void FenetreGestionnaire::TailleFixe(bool fixe)
{
    if (fixe) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void FenetreGestionnaire::MontrerPageResultats()
{
    CadreRes->setVisible(true);
    CadreRes->setEnabled(true);
    CadreRech->setVisible(false);
    CadreRech->setEnabled(false);
    RedimEnCours = true;
    TailleFixe(false);
    if (EtatPageRes == 2) {
        SetWindowState(2);
    } else {
        SetWindowState(0);
        MettreALaTaille(LargeurPageRes, HauteurPageRes);
    }
    RedimEnCours = false;
    Form_Resize();
    ListeNom->update();
}

void FenetreGestionnaire::CdPrecedent_Click()
{
    CadreRech->setVisible(true);
    CadreRech->setEnabled(true);
    CadreRes->setVisible(false);
    CadreRes->setEnabled(false);
    Form_Resize();
    // The button pressed has gone with its page: the focus goes to the criteria's first control.
    for (QWidget* w = CadreRech->nextInFocusChain(); w && w != CadreRech; w = w->nextInFocusChain()) {
        if (CadreRech->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void FenetreGestionnaire::Form_Resize()
{
    if (RedimEnCours || WindowState() == 1 || !IsLoaded())
        return;
    const Conception& c = conception_;
    if (CadreRes->isHidden()) {
        // The criteria page has one size.
        if (WindowState() == 2)
            SetWindowState(0);
        TailleFixe(false);
        MettreALaTaille(c.W0, c.H0);
        TailleFixe(true);
        return;
    }
    int32_t dw = ScaleWidth() - c.W0;
    int32_t dh = ScaleHeight() - c.H0;
    if (WindowState() == 0 && (dw < 0 || dh < 0)) {
        dw = std::max(dw, 0);
        dh = std::max(dh, 0);
        MettreALaTaille(c.W0 + dw, c.H0 + dh);
    }
    LargeurPageRes = c.W0 + dw;
    HauteurPageRes = c.H0 + dh;
    EtatPageRes = WindowState();
    platform::PlaceControl(CadreRes, 0, 0, dw + kLargeurCadreRes, dh + kHautCadre);
    platform::PlaceControl(ListeNom, 0, 0, dw + c.LargeurListeRes, dh + kHauteurListeRes);
    platform::PlaceControl(CdFermer2, dw + kGaucheCdFermer2, dh + kHautBoutonsRes, 2415, 495);
    platform::PlaceControl(CdPrecedent, 60, dh + kHautBoutonsRes, 2415, 495);
}

void FenetreGestionnaire::CdFermer_Click() { Hide(); }
void FenetreGestionnaire::CdFermer2_Click() { Hide(); }

// ---- The result list ----

void FenetreGestionnaire::LargeursColonnes()
{
    largeursCol_ = ::LargeursColonnes(colonnes_, EntetesColonnes(colonnes_), resultats_);
}

void FenetreGestionnaire::AfficherResultats(const std::vector<int>& Ordre)
{
    ListeNom->clear();
    ListeNom->addItem(LigneColonnes(EntetesColonnes(colonnes_), largeursCol_));
    for (int position : Ordre) {
        if (position < 0 || size_t(position) >= resultats_.size())
            continue;
        auto* item = new QListWidgetItem(LigneColonnes(TextesLigne(colonnes_, resultats_[size_t(position)]), largeursCol_));
        item->setData(Qt::UserRole, position);
        ListeNom->addItem(item);
    }
}

const TypeLigne* FenetreGestionnaire::LigneChoisie() const
{
    const int ligne = ListeNom->currentRow();
    if (ligne < 1)
        return nullptr;
    bool ok = false;
    const int position = ListeNom->item(ligne)->data(Qt::UserRole).toInt(&ok);
    if (!ok || position < 0 || size_t(position) >= resultats_.size())
        return nullptr;
    return &resultats_[size_t(position)];
}

void FenetreGestionnaire::M_FichierLocaliser_Click()
{
    // The folder goes to the desktop's file manager; no command line is built from it.
    const TypeLigne* l = LigneChoisie();
    if (!l)
        return;
    const QString dossier = DossierFichier(l->Fichier);
    // Told alike when there is no file manager and when the desktop's opener fails later.
    const auto signaler = [dossier] {
        Mess::Montrer(LNG_GetMsg("Gestionnaire", "LocaliserPbMsg").arg(QDir::toNativeSeparators(dossier)), 0,
                      LNG_GetMsg("Gestionnaire", "LocaliserPbTitre"));
    };
    if (!platform::openFolder(dossier, signaler))
        signaler();
}

void FenetreGestionnaire::ListeNom_KeyUp(int16_t KeyCode, int16_t Shift)
{
    (void)Shift;
    if (KeyCode == 79 || KeyCode == 13)
        M_FichierOuvrir_Click();
    else if (KeyCode == 76 || KeyCode == 32)
        M_FichierLocaliser_Click();
}

void FenetreGestionnaire::ListeNom_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    (void)Button;
    (void)Shift;
    // Shown without waiting, so that the window keeps running while the menu is up.
    platform::popupMenu(M_Fichier, ListeNom->viewport()->mapToGlobal(QPoint(int(X), int(Y))));
}

bool FenetreGestionnaire::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListeNom && e->type() == QEvent::KeyPress && ToucheDeLaListe(CodeTouche(static_cast<QKeyEvent*>(e)->key()))) {
        // Acted on when released, on the line chosen when pressed: the list's own use of the
        // press (its type-ahead moves to the next line beginning with the letter) is skipped.
        e->accept();
        return true;
    }
    if (o == ListeNom->viewport() &&
               (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
               static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) {
        // Only a left click selects: the menu of a right click acts on the line chosen before.
        // The list would make a press of a double click, so that is dropped too.
        return true;
    } else if (o == ListeNom->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        const int16_t bouton = m->button() == Qt::LeftButton ? 1 : m->button() == Qt::RightButton ? 2 : 4;
        ListeNom_MouseUp(bouton, ShiftDe(m->modifiers()), float(m->position().x()), float(m->position().y()));
    }
    return platform::Form::eventFilter(o, e);
}
