/*
 * Implements the programs' file dialog and the three list widgets it is built from. The drive
 * combo, the folder list (path_) and the file list (path_, pattern_) each keep their own state.
 * The dialog wires them so that a change of folder refreshes the file list and moves the drive
 * combo without firing its change. SFichier loads the single instance and sets its mode, caption
 * and layout. It then shows the dialog with Show(true) and reads the result from Tag, which only
 * OK_Click sets to "OK". The current variant chooses the message keys and the refresh policy.
 */
#include "language/select_file.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "language/zone_travail.h"
#include "platform/controls.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

// ---- Drive list ----

ListeLecteurs::ListeLecteurs(QWidget* parent) : QComboBox(parent) {}

void ListeLecteurs::Rafraichir() { DefinirLecteurs(platform::listDrives()); }

void ListeLecteurs::DefinirLecteurs(const QList<platform::Drive>& lecteurs)
{
    // With signals blocked, clear and addItem do not reach Lecteur_Change while the list is half
    // built. The blocker lifts when the method returns.
    const QSignalBlocker bloque(this);
    // The current root is read before clear, so findData can pick the same drive again if it is
    // still mounted.
    const QString avant = Drive();
    clear();
    for (const platform::Drive& d : lecteurs) {
        // Each line shows the root alone when the name is empty or the same as the root, otherwise
        // "name (root)". The item data is always the root, which Drive and SuivreChemin read.
        const QString texte = d.displayName.isEmpty() || d.displayName == d.rootPath
                                  ? d.rootPath
                                  : QStringLiteral("%1 (%2)").arg(d.displayName, d.rootPath);
        addItem(texte, d.rootPath);
    }
    const int i = findData(avant);
    // When the previous drive is gone, the first drive becomes current, or none (-1) for an empty
    // list.
    setCurrentIndex(i >= 0 ? i : (count() > 0 ? 0 : -1));
}

QString ListeLecteurs::Drive() const { return currentIndex() >= 0 ? currentData().toString() : QString(); }

void ListeLecteurs::SuivreChemin(const QString& chemin)
{
    // The drive whose root is the longest start of the path: volumes nest on this system.
    int meilleur = -1;
    int longueur = -1;
    for (int i = 0; i < count(); ++i) {
        const QString racine = itemData(i).toString();
        // The root is compared with a trailing slash, so a root "/mnt/a" does not claim
        // "/mnt/ab/x". Equality covers the path that is the root itself.
        const QString avecSlash = platform::withTrailingSlash(racine);
        const bool dedans = chemin == racine || chemin.startsWith(avecSlash);
        // The strict > keeps the first of two roots of equal length. For "/home/u/x" with roots
        // "/" and "/home", the root "/home" wins.
        if (dedans && racine.size() > longueur) {
            meilleur = i;
            longueur = int(racine.size());
        }
    }
    // When no root contains the path, the current drive stays as it was.
    if (meilleur >= 0) {
        const QSignalBlocker bloque(this);
        setCurrentIndex(meilleur);
    }
}

// ---- Folder list ----

namespace {

QString cheminPropre(const QString& dossier)
{
    // absoluteFilePath resolves a relative name against the process's current folder. cleanPath
    // removes "." and ".." parts and doubled slashes, so SetPath's text comparison with path_
    // finds the same folder however it was written.
    return QDir::cleanPath(QFileInfo(dossier).absoluteFilePath());
}

// A folder the user cannot write into: one the system says so of, and the program folder
// whenever the settings had to go elsewhere (it is read-only then, whatever an
// administrator's rights would allow).
bool DossierSansEcriture(const QString& dossier)
{
    // A folder that is writable counts as read-only only when it is the program folder and the
    // settings folder is a different one.
    if (!QFileInfo(dossier).isWritable())
        return true;
    const QString programme = platform::programFolder();
    return platform::sameFolder(dossier, programme) && !platform::sameFolder(platform::settingsFolder(), programme);
}

} // namespace

ListeDossiers::ListeDossiers(QWidget* parent) : QListWidget(parent)
{
    // The item's UserRole holds the full path, so the indented text shown is never parsed.
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item)
            SetPath(item->data(Qt::UserRole).toString());
    });
}

void ListeDossiers::keyPressEvent(QKeyEvent* e)
{
    // The event is accepted and the base handler is skipped, so Enter opens the folder and goes no
    // further.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (const QListWidgetItem* i = currentItem())
            SetPath(i->data(Qt::UserRole).toString());
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}

bool ListeDossiers::SetPath(const QString& dossier)
{
    const QString p = cheminPropre(dossier);
    // An unlistable folder leaves path_ and the lines unchanged. Lecteur_Change relies on the
    // false result to try another drive.
    if (!platform::folderListable(p))
        return false;
    // The comparison is made before the assignment. The list is refilled even for the same folder,
    // which rescans it, but Change fires only for a different one.
    const bool autre = p != path_;
    path_ = p;
    remplir();
    if (autre)
        emit Change();
    return true;
}

void ListeDossiers::Refresh()
{
    QString p = path_;
    // Climbs parent by parent until a folder can be listed. An empty parent, or one equal to its
    // child (the root), ends the climb. If nothing can be listed, path_ keeps its old value.
    while (!p.isEmpty() && !platform::folderListable(p)) {
        const QString parent = platform::folderPart(p);
        p = parent == p ? QString() : parent;
    }
    if (!p.isEmpty())
        path_ = p;
    remplir();
}

QString ListeDossiers::CheminLigne(int ligne) const
{
    const QListWidgetItem* i = item(ligne);
    return i ? i->data(Qt::UserRole).toString() : QString();
}

void ListeDossiers::remplir()
{
    const QSignalBlocker bloque(this);
    clear();
    if (path_.isEmpty())
        return;
    // The way down from the root, one level of indent per folder.
    QStringList ancetres;
    // Each step prepends, so the root ends up first and the current folder last.
    for (QString p = path_;;) {
        ancetres.prepend(p);
        const QString parent = platform::folderPart(p);
        if (parent.isEmpty() || parent == p)
            break;
        p = parent;
    }
    int niveau = 0;
    for (const QString& a : ancetres) {
        // The root line shows "/" itself; every other line shows only the last part of its path.
        const QString nom = a == QLatin1String("/") ? a : platform::fileNamePart(a);
        // The indent is two spaces per level. With three ancestor lines, the current folder sits
        // at 4 spaces and its sub-folders at 6.
        auto* ligne = new QListWidgetItem(QString(niveau * 2, QLatin1Char(' ')) + nom, this);
        ligne->setData(Qt::UserRole, a);
        ++niveau;
    }
    // The current folder's row is the last ancestor line. It is taken before the sub-folders are
    // added and selected at the end.
    const int courant = count() - 1;
    for (const QString& sous : platform::listFolders(path_)) {
        auto* ligne = new QListWidgetItem(QString(niveau * 2, QLatin1Char(' ')) + sous, this);
        // Stores the joined full path, which double click, Enter and CheminLigne read.
        ligne->setData(Qt::UserRole, platform::joinPath(path_, sous));
    }
    setCurrentRow(courant);
}

// ---- File list ----

ListeFichiers::ListeFichiers(QWidget* parent) : QListWidget(parent) { setSelectionMode(QAbstractItemView::SingleSelection); }

void ListeFichiers::SetPath(const QString& dossier)
{
    // A file of another folder is not this one's, even under the same name.
    if (dossier != path_) {
        const QSignalBlocker bloque(this);
        clear();
    }
    path_ = dossier;
    Refresh();
}

void ListeFichiers::SetPattern(const QString& motif)
{
    pattern_ = motif;
    Refresh();
}

void ListeFichiers::Recommencer(const QString& dossier, const QString& motif)
{
    {
        // The pick goes with the lines: Refresh keeps only a file still picked.
        const QSignalBlocker bloque(this);
        clear();
    }
    path_ = dossier;
    pattern_ = motif;
    Refresh();
}

void ListeFichiers::Refresh()
{
    const QSignalBlocker bloque(this);
    // The file the user picked stays picked while it is still listed: the dialogs propose it
    // when they open again.
    const QString choisi = FichierChoisi() ? FileName() : QString();
    clear();
    if (path_.isEmpty())
        return;
    // A blank or all-space pattern becomes "*", so "  " lists every file. Otherwise the trimmed
    // pattern is used.
    const QString motif = pattern_.trimmed().isEmpty() ? QStringLiteral("*") : pattern_.trimmed();
    const QStringList fichiers = platform::listFiles(path_, motif);
    addItems(fichiers);
    // When the picked name is no longer listed, indexOf gives -1 and no row becomes current.
    if (const int ligne = choisi.isEmpty() ? -1 : int(fichiers.indexOf(choisi)); ligne >= 0)
        setCurrentRow(ligne);
    // Files whose names the system cannot give back are said, not hidden without a word: a
    // last line that cannot be chosen tells how many and why.
    horsJeu_ = platform::countUnlistableEntries(path_, motif, platform::ListFiles);
    if (horsJeu_ > 0) {
        auto* ligne = new QListWidgetItem(LNG_GetMsg(QStringLiteral("Select_File"), QStringLiteral("NomsHorsJeu")).arg(horsJeu_));
        // NoItemFlags makes the line impossible to select. FileName checks ItemIsSelectable, so
        // this line never yields a name.
        ligne->setFlags(Qt::NoItemFlags);
        QFont police = font();
        police.setItalic(true);
        ligne->setFont(police);
        addItem(ligne);
    }
}

int ListeFichiers::ListCount() const { return count() - (horsJeu_ > 0 ? 1 : 0); }

QString ListeFichiers::FileName() const
{
    const QListWidgetItem* i = currentItem();
    return i && (i->flags() & Qt::ItemIsSelectable) ? i->text() : QString();
}

bool ListeFichiers::FichierChoisi() const { return !selectedItems().isEmpty(); }

void ListeFichiers::keyPressEvent(QKeyEvent* e)
{
    QListWidget::keyPressEvent(e);
    const QString t = e->text();
    // The signal is emitted after the base handler, so the current row has already moved. It
    // carries the first UTF-16 unit of the key's text, or 0 for keys with no text, such as the
    // arrows.
    emit KeyPress(t.isEmpty() ? 0 : t.at(0).unicode());
}

// ---- The panel ----

void RepartirPanneau(ListeLecteurs& Lecteur, ListeDossiers& Dossier, ListeFichiers& Fichier, const QString& Motif)
{
    Lecteur.Rafraichir();
    {
        // A load is no change of folder the windows would answer.
        const QSignalBlocker bloque(&Dossier);
        // Dossier.SetPath's Change is blocked here; Recommencer then gives the file list the
        // folder and clears any pick.
        Dossier.SetPath(platform::currentFolder());
    }
    Fichier.Recommencer(Dossier.Path(), Motif);
    // The drive follows the folder without firing Lecteur_Change.
    Lecteur.SuivreChemin(Dossier.Path());
}

void RafraichirPanneau(ListeLecteurs& Lecteur, ListeDossiers& Dossier, ListeFichiers& Fichier)
{
    // Order matters: Refresh may move the folder up to a parent. SetPath then keeps the pick when
    // the folder stayed the same, and the drive is matched to whatever folder resulted.
    Lecteur.Rafraichir();
    Dossier.Refresh();
    Fichier.SetPath(Dossier.Path());
    Lecteur.SuivreChemin(Dossier.Path());
}

// ---- The dialog ----

VarianteSelectFile VarianteSelectFile::Tavrin()
{
    VarianteSelectFile v;
    v.SectionTitres = QStringLiteral("ModuleTavrin");
    v.ClesTitres = {QStringLiteral("SFichierCas1"), QStringLiteral("SFichierCas2"), QStringLiteral("SFichierCas3")};
    v.SectionEcraser = QStringLiteral("ModuleTavrin");
    v.CleEcraser1 = QStringLiteral("SFichierEcraserMsg1");
    v.CleEcraser2 = QStringLiteral("SFichierEcraserMsg2");
    v.CleEcraserTitre = QStringLiteral("SFichierEcraserTitre");
    // FinLigne separates the parts of the overwrite question in AccepterEcrasement. The other
    // build uses "\r".
    v.FinLigne = QStringLiteral("\r\n");
    v.RafraichirToutesLesListes = true;
    return v;
}

VarianteSelectFile VarianteSelectFile::Parlex()
{
    VarianteSelectFile v;
    v.SectionTitres = QStringLiteral("Select_File");
    v.ClesTitres = {QStringLiteral("Ouverture"), QStringLiteral("Enregistrement"), QStringLiteral("Dossier")};
    v.SectionEcraser = QStringLiteral("Select_File");
    v.CleEcraser1 = QStringLiteral("Ecraser1");
    v.CleEcraser2 = QStringLiteral("Ecraser2");
    v.CleEcraserTitre = QStringLiteral("EcraserTitre");
    v.FinLigne = QStringLiteral("\r");
    v.RafraichirToutesLesListes = false;
    v.EnregistrerOuLonPeutEcrire = true;
    return v;
}

namespace {

VarianteSelectFile& varianteCourante()
{
    // The variant starts as Tavrin's and stays so until DefinirVariante assigns another.
    static VarianteSelectFile v = VarianteSelectFile::Tavrin();
    return v;
}

// Window sizes and button places of the three modes, in twips.
struct Disposition {
    // Values are in twips. boutonsT is the buttons' top, annulerL and okL their left edges. In
    // folder mode the buttons sit under the folder list, because the file side is hidden.
    int32_t largeur, hauteur, boutonsT, annulerL, okL;
};
constexpr Disposition kFichier{9480, 7200, 6180, 4740, 7080};
constexpr Disposition kDossier{4755, 7740, 6840, 60, 2400};
constexpr int32_t kBoutonWFichier = 2175, kBoutonHFichier = 435;

} // namespace

QString ExtensionParDefaut(const QString& Filtre)
{
    const QString motif = Filtre.section(QLatin1Char(';'), 0, 0).trimmed();
    const int point = int(motif.lastIndexOf(QLatin1Char('.')));
    if (point < 0)
        return {};
    const QString ext = motif.mid(point);
    if (ext.size() < 2 || ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?')) ||
        ext.contains(QLatin1Char('/')))
        return {};
    return ext;
}

void Select_File::DefinirVariante(const VarianteSelectFile& v) { varianteCourante() = v; }
const VarianteSelectFile& Select_File::Variante() { return varianteCourante(); }

Select_File::Select_File() : platform::Form(QStringLiteral("Select_File"))
{
    // Created in the designed tab order.
    Lecteur = platform::AddControl<ListeLecteurs>(this, QStringLiteral("Lecteur"), 60, 6360, 4515, 315);
    Dossier = platform::AddControl<ListeDossiers>(this, QStringLiteral("Dossier"), 60, 60, 4515, 6165);
    Fichier = platform::AddControl<ListeFichiers>(this, QStringLiteral("Fichier"), 4740, 60, 4515, 5160);
    Nom = platform::AddControl<QLineEdit>(this, QStringLiteral("Nom"), 4740, 5820, 4515, 288);
    OK = platform::AddControl<QPushButton>(this, QStringLiteral("OK"), 7080, 6240, kBoutonWFichier, kBoutonHFichier);
    Annuler = platform::AddControl<QPushButton>(this, QStringLiteral("Annuler"), 4740, 6240, kBoutonWFichier, kBoutonHFichier);
    Label1 = platform::AddControl<QLabel>(this, QStringLiteral("Label1"), 6360, 5460, 615, 255);
    Filtre = platform::AddControl<QComboBox>(this, QStringLiteral("Filtre"), 7080, 5400, 2175, 315);
    Label1->setText(QStringLiteral("Filtre :"));
    platform::MakeEditable(Filtre);
    Filtre->addItem(QStringLiteral("*.*"));
    OK->setText(QStringLiteral("OK"));
    Annuler->setText(QStringLiteral("Annuler"));
    SetCaption(QStringLiteral("Choisir un fichier :"));
    SetDefaultButton(OK);
    SetCancelButton(Annuler);
    FixerTaille(*this, kFichier.largeur, kFichier.hauteur);
    setWindowFlag(Qt::Dialog);

    connect(OK, &QPushButton::clicked, this, &Select_File::OK_Click);
    connect(Annuler, &QPushButton::clicked, this, &Select_File::Annuler_Click);
    connect(Lecteur, &QComboBox::currentIndexChanged, this, &Select_File::Lecteur_Change);
    connect(Dossier, &ListeDossiers::Change, this, &Select_File::Dossier_Change);
    // Row -1, sent when the list is cleared, is ignored. itemClicked also covers a click on the
    // row that is already current, which fires no currentRowChanged.
    connect(Fichier, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            Fichier_Click();
    });
    connect(Fichier, &QListWidget::itemClicked, this, &Select_File::Fichier_Click);
    connect(Fichier, &QListWidget::itemDoubleClicked, this, &Select_File::Fichier_DblClick);
    connect(Fichier, &ListeFichiers::KeyPress, this, &Select_File::Fichier_KeyPress);
    connect(Filtre, &QComboBox::editTextChanged, this, &Select_File::Filtre_Change);
    connect(Filtre, &QComboBox::currentIndexChanged, this, &Select_File::Filtre_Click);
}

Select_File& Select_File::Instance()
{
    // Never destroyed: the dialog lives as long as the program.
    static QPointer<Select_File> instance;
    // The QPointer turns null if the dialog is deleted, and the next call then builds a new one.
    if (!instance)
        instance = new Select_File();
    return *instance;
}

QString Select_File::SFichier(int16_t Sorte, const QString& Filtre, const QString& DossierDuFichier)
{
    // A mode outside 1..3 returns empty before the dialog is loaded.
    if (Sorte < 1 || Sorte > 3)
        return {};
    const VarianteSelectFile& v = Variante();
    Select_File& f = Instance();
    f.Load();
    f.Sorte = Sorte;
    if (v.RafraichirToutesLesListes)
        f.rafraichirListes();
    // Only save mode uses DossierDuFichier. A folder that does not exist leaves the last folder
    // used.
    if (Sorte == 2 && platform::folderExists(DossierDuFichier))
        f.Dossier->SetPath(DossierDuFichier);
    // This check runs after the given folder is applied, so even a folder passed in that the user
    // cannot write gives way to the settings folder.
    if (Sorte == 2 && v.EnregistrerOuLonPeutEcrire && DossierSansEcriture(f.Dossier->Path()))
        f.Dossier->SetPath(platform::settingsFolder());

    // The index Sorte - 1 lies in 0..2 after the range check above.
    f.SetCaption(LNG_GetMsg(v.SectionTitres, v.ClesTitres[size_t(Sorte - 1)]));
    const Disposition& d = Sorte == 3 ? kDossier : kFichier;
    FixerTaille(f, d.largeur, d.hauteur);
    platform::PlaceControl(f.Annuler, d.annulerL, d.boutonsT, kBoutonWFichier, kBoutonHFichier);
    platform::PlaceControl(f.OK, d.okL, d.boutonsT, kBoutonWFichier, kBoutonHFichier);
    for (QWidget* w : {static_cast<QWidget*>(f.Fichier), static_cast<QWidget*>(f.Filtre),
                       static_cast<QWidget*>(f.Label1), static_cast<QWidget*>(f.Nom)})
        w->setVisible(Sorte != 3);

    if (Sorte != 3) {
        {
            // The pattern box is rebuilt with "*.*" and the caller's filter, and the filter is
            // selected with signals blocked. Filtre_Click then applies it to the file list once.
            const QSignalBlocker bloque(f.Filtre);
            f.Filtre->clear();
            f.Filtre->addItem(QStringLiteral("*.*"));
            f.Filtre->addItem(Filtre);
            f.Filtre->setCurrentIndex(1);
        }
        f.Filtre_Click();
        if (Sorte == 2)
            f.Nom->clear();
        else
            f.Fichier->Refresh();
        // A file still picked from an earlier showing is proposed as the name.
        if (f.Fichier->ListCount() > 0 && f.Fichier->FichierChoisi())
            f.Nom->setText(f.Fichier->FileName());
    }

    // Tag is cleared first, so a dialog closed any way other than OK gives an empty result.
    f.Tag.clear();
    f.Show(true);
    if (f.Tag != QLatin1String("OK"))
        return {};

    if (Sorte == 3)
        return platform::withTrailingSlash(f.Dossier->Path());

    const QString nom = f.Nom->text();
    if (nom.isEmpty())
        return {};
    // A typed absolute name is taken as it stands; any other name is placed in the current folder.
    QString chemin = f.chemin(nom);
    // In open mode, a name that does not exist yields an empty result.
    if (Sorte == 1)
        return platform::fileExists(chemin) ? chemin : QString();

    // A dot anywhere in the folders (hidden folders are common here) does not count.
    if (!platform::fileNamePart(chemin).contains(QLatin1Char('.')))
        chemin += ExtensionParDefaut(Filtre);
    if (!AccepterEcrasement(chemin))
        return {};
    return chemin;
}

bool AccepterEcrasement(const QString& chemin)
{
    if (!platform::fileExists(chemin))
        return true;
    const VarianteSelectFile& v = Select_File::Variante();
    const QString& fl = v.FinLigne;
    const QString texte =
        LNG_GetMsg(v.SectionEcraser, v.CleEcraser1) + fl + fl + chemin + fl + fl + LNG_GetMsg(v.SectionEcraser, v.CleEcraser2);
    // A result of 7 from the message refuses the write; any other answer allows it.
    return Mess::Montrer(texte, 4, LNG_GetMsg(v.SectionEcraser, v.CleEcraserTitre)) != 7;
}

QString CheminAvecExtension(const QString& Chemin, const QString& Extension)
{
    // The comparison ignores case, so "CARTE.TVD" with ".tvd" is returned unchanged.
    return Chemin.endsWith(Extension, Qt::CaseInsensitive) ? Chemin : Chemin + Extension;
}

QString ChoisirFichierAEcrire(const QString& Filtre, const QString& Extension)
{
    const QString choisi = Select_File::SFichier(2, Filtre);
    if (choisi.isEmpty())
        return {};
    // The dialog asked about the name it gave back, not about the one written.
    const QString chemin = CheminAvecExtension(choisi, Extension);
    // The question is asked only when appending made a new name, for example "carte.txt" becoming
    // "carte.txt.tvd".
    if (chemin != choisi && !AccepterEcrasement(chemin))
        return {};
    return chemin;
}

QString CheminNomTape(const QString& Dossier, const QString& Nom)
{
    // Only a leading '/' makes the name absolute; "c:x" or "..\x" is joined to Dossier.
    if (Nom.startsWith(QLatin1Char('/')))
        return Nom;
    return platform::joinPath(Dossier, Nom);
}

QString Select_File::chemin(const QString& nom) const { return CheminNomTape(Dossier->Path(), nom); }

void Select_File::rafraichirListes() { RafraichirPanneau(*Lecteur, *Dossier, *Fichier); }

void Select_File::OK_Click()
{
    // OK does nothing while the name is empty, except in folder mode.
    if (!Nom->text().isEmpty() || Sorte == 3) {
        Tag = QStringLiteral("OK");
        Hide();
    }
}

void Select_File::Annuler_Click()
{
    Tag.clear();
    Hide();
}

void Select_File::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    // A closed window leaves no "OK" behind for SFichier to read.
    Tag.clear();
}

void Select_File::Form_Load()
{
    TraduireForme(QStringLiteral("Select_File"));
    PlacerFenetre(*this, 0, 0, 0);
    // A fresh load starts from the current folder with nothing picked, and with the pattern
    // and the name as designed.
    {
        const QSignalBlocker bloque(Filtre);
        Filtre->clear();
        Filtre->addItem(QStringLiteral("*.*"));
        Filtre->setCurrentIndex(0);
    }
    // This uses the same "*.*" the pattern box was just reset to, so the list and the box agree.
    RepartirPanneau(*Lecteur, *Dossier, *Fichier, QStringLiteral("*.*"));
    Nom->clear();
}

void Select_File::Form_Activate()
{
    if (Variante().RafraichirToutesLesListes)
        rafraichirListes();
}

void Select_File::Lecteur_Change()
{
    const QString racine = Lecteur->Drive();
    if (racine.isEmpty())
        return;
    // For a drive that cannot be listed, TrouverDriveValide selects the next drive. That fires
    // currentIndexChanged and brings the call back here, chaining until a drive opens or the count
    // runs out.
    if (!Dossier->SetPath(racine)) {
        TrouverDriveValide(0);
        return;
    }
    // A drive that opened resets the retry count for the next failure.
    essaisLecteur_ = 0;
}

void Select_File::TrouverDriveValide(int16_t mode)
{
    const int n = Lecteur->ListCount();
    if (n == 0)
        return;
    // Any mode other than 0 keeps IndexLecteur from the previous attempt.
    if (mode == 0)
        IndexLecteur = int16_t(Lecteur->currentIndex());
    // When no drive at all can be listed, stop after one round.
    if (++essaisLecteur_ > n) {
        // With 3 drives, none listable, and drive 0 current: the chain moves to 1, 2 and 0, then
        // the fourth call resets the count and stops, leaving drive 0 current.
        essaisLecteur_ = 0;
        return;
    }
    ++IndexLecteur;
    if (IndexLecteur >= n)
        IndexLecteur = 0;
    Lecteur->setCurrentIndex(IndexLecteur);
}

void Select_File::Dossier_Change()
{
    // The name is cleared because a name picked or typed belonged to the previous folder.
    Fichier->SetPath(Dossier->Path());
    Lecteur->SuivreChemin(Dossier->Path());
    Nom->clear();
}

void Select_File::Fichier_Click()
{
    // The count line gives an empty name through FileName.
    if (Fichier->currentRow() >= 0)
        Nom->setText(Fichier->FileName());
}

void Select_File::Fichier_KeyPress(int KeyAscii)
{
    (void)KeyAscii;
    Fichier_Click();
}

void Select_File::Fichier_DblClick()
{
    // The name is copied before OK_Click, so a double click on a file confirms it at once.
    Fichier_Click();
    OK_Click();
}

// Editing the pattern text and choosing an entry both apply the pattern to the file list.
void Select_File::Filtre_Change() { Fichier->SetPattern(Filtre->currentText()); }

void Select_File::Filtre_Click() { Fichier->SetPattern(Filtre->currentText()); }
