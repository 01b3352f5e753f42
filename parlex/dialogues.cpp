/*
 * Builds the five dialogs that the main window's entry commands open: entry definition, window
 * removal, window import, search or replace, and replacement confirmation. Each is made once by
 * its Instance and laid out in design units, the units that pixelsToTwipsY converts into. A caller
 * loads or fills the dialog, shows it, then reads Tag: the accepting button sets it ("OK", or
 * kRecherche or kRemplacement for the search dialog) and hides the dialog, while cancelling and
 * Form_Unload clear it. Form_Load translates the controls by the form's name and places the
 * window. DefEntree, Importer and Rech also put their controls back as designed when unloaded.
 */
#include "parlex/dialogues.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "language/zone_travail.h"
#include "language/nombres.h"
#include "parlex/fichier_lng.h"
#include "parlex/operations_entrees.h"
#include "platform/app.h"
#include "platform/files.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// Text boxes that keep long lines whole, with no wrapping; lecture makes them read-only, as for
// the confirmation's two boxes.
QPlainTextEdit* boiteTexte(QWidget* parent, const char* nom, int l, int t, int w, int h, bool lecture)
{
    auto* b = platform::AddControl<QPlainTextEdit>(parent, QString::fromLatin1(nom), l, t, w, h);
    b->setLineWrapMode(QPlainTextEdit::NoWrap);
    b->setReadOnly(lecture);
    return b;
}

// Lines the user marks one by one with a check box each.
void remplirMarquable(QListWidget* liste, const QStringList& noms)
{
    // Every call starts over: old rows go, and each name comes back unchecked, a name given twice
    // making two rows.
    liste->clear();
    for (const QString& n : noms) {
        auto* item = new QListWidgetItem(n, liste);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// The checked rows' texts as a set, so two checked rows with the same text give one name.
QSet<QString> marquees(const QListWidget* liste)
{
    QSet<QString> out;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            out.insert(liste->item(i)->text());
    return out;
}

// The designed heights of these dialogs are outer ones: the inner area is what the frame
// leaves of them, but never less than its controls need. The design left room for a thin
// title bar; under a thicker one (xfwm4, metacity, mutter) the dialog grows rather than cut
// its buttons. Before the desktop has framed the dialog the frame is only foreseen, so it is
// measured again once framed; the last height asked is the one kept.
void FixerHauteurExterieure(platform::Form& f, int32_t largeur, int32_t hauteur)
{
    // The lambda holds f by reference; the connection below has f as its context, so it goes with
    // the dialog.
    const auto fixer = [&f, largeur, hauteur] {
        // The designed margin under the lowest control: as at their left.
        constexpr int32_t kMarge = 60;
        // bas is in pixels: the lowest bottom among the visible direct children that are not
        // windows themselves; bottom() is inclusive, hence the +1.
        int bas = 0;
        for (QWidget* w : f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(&f) && !w->isWindow())
                bas = std::max(bas, w->geometry().bottom() + 1);
        // Height minus ScaleHeight is the frame; the inner height is the design's outer height
        // less that, but no less than the controls' bottom plus kMarge. With a design of 4635 and
        // a frame of 405, 4230 is asked, unless the controls end at 4200 design units, which makes
        // it 4260.
        FixerTaille(f, largeur, std::max(hauteur - (f.Height() - f.ScaleHeight()), platform::pixelsToTwipsY(bas) + kMarge));
    };
    fixer();
    // Single-shot: each call adds one measure after framing, and the connections run in the order
    // they were made, so the last call's height is set last.
    QObject::connect(&f, &platform::Form::framed, &f, fixer, Qt::SingleShotConnection);
}

// Base is the colour behind the text of editable boxes.
void fond(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

// A text box that reports each key before typing it.
class BoiteTouches : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Given 13 for Return or Enter, otherwise the first UTF-16 unit of the key's text; keys that
    // type nothing, such as the arrows, are not reported.
    std::function<void(int)> touche;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        const QString t = e->text();
        if (touche && (entree || !t.isEmpty()))
            touche(entree ? 13 : t.at(0).unicode());
        // Return and Enter stop here and never reach QLineEdit's own handling; every other key is
        // reported first and then typed.
        if (entree) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

} // namespace

// ---- DefEntree ----

DefEntree::DefEntree() : platform::Form(QStringLiteral("DefEntree"))
{
    Frame1 = platform::AddControl<QGroupBox>(this, QStringLiteral("Frame1"), 60, 60, 5055, 795);
    const int gauches[] = {180, 1680, 3720};
    const char* legendes[] = {"Contrôle", "Contrôle indexé", "Message"};
    for (int k = 1; k <= 3; ++k) {
        // Categ is numbered 1 to 3 like the categories, slot 0 staying unused here; the last
        // argument gives each button its index.
        Categ[size_t(k)] = platform::AddControl<QRadioButton>(Frame1, QStringLiteral("Categ"), gauches[k - 1], 300,
                                                            k == 2 ? 1995 : 1455, 315, k);
        Categ[size_t(k)]->setText(QString::fromUtf8(legendes[k - 1]));
        // Only the button turning on relays; the one turning off at the same time is ignored, so
        // each change lays the form out once.
        connect(Categ[size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Categ_Click(k);
        });
    }
    LabFeuille = platform::AddControl<QLabel>(this, QStringLiteral("LabFeuille"), 60, 1020, 4155, 315);
    TexteFeuille = platform::AddControl<QLineEdit>(this, QStringLiteral("TexteFeuille"), 60, 1320, 5055, 375);
    LabControle = platform::AddControl<QLabel>(this, QStringLiteral("LabControle"), 60, 1860, 4155, 315);
    TexteControle = platform::AddControl<QLineEdit>(this, QStringLiteral("TexteControle"), 60, 2160, 5055, 375);
    LabIndex = platform::AddControl<QLabel>(this, QStringLiteral("LabIndex"), 60, 2700, 2115, 315);
    TexteIndex = platform::AddControl<QLineEdit>(this, QStringLiteral("TexteIndex"), 2220, 2700, 2895, 375);
    LabPropriete = platform::AddControl<QLabel>(this, QStringLiteral("LabPropriete"), 60, 3240, 4155, 315);
    TextePropriete = platform::AddControl<QLineEdit>(this, QStringLiteral("TextePropriete"), 60, 3540, 5055, 375);
    CmdAnnuler = platform::AddControl<QPushButton>(this, QStringLiteral("CmdAnnuler"), 60, 4080, 2475, 495);
    CmdOK = platform::AddControl<QPushButton>(this, QStringLiteral("CmdOK"), 2640, 4080, 2475, 495);
    Frame1->setTitle(QStringLiteral("Type :"));
    LabFeuille->setText(QStringLiteral("Fenêtre (propriété name) :"));
    LabControle->setText(QStringLiteral("Contrôle (propriété name) :"));
    LabIndex->setText(QStringLiteral("Index :"));
    LabPropriete->setText(QStringLiteral("Propriété :"));
    CmdAnnuler->setText(QStringLiteral("Annuler"));
    CmdOK->setText(QStringLiteral("OK"));
    SetCaption(QStringLiteral("Nouvelle entrée :"));
    // The toggled connection is already made and every moved control exists, so this runs
    // Categ_Click(2) and lays out the indexed-control form.
    Categ[2]->setChecked(true);
    SetDefaultButton(CmdOK);
    SetCancelButton(CmdAnnuler);
    FixerTaille(*this, 5175, 4635);
    setWindowFlag(Qt::Dialog);
    connect(CmdOK, &QPushButton::clicked, this, &DefEntree::CmdOK_Click);
    connect(CmdAnnuler, &QPushButton::clicked, this, &DefEntree::CmdAnnuler_Click);
}

DefEntree& DefEntree::Instance()
{
    // Never destroyed: the dialog lives as long as the program.
    static QPointer<DefEntree> p;
    // QPointer turns null if the dialog is ever deleted, and the next call then builds a new one.
    if (!p)
        p = new DefEntree();
    return *p;
}

void DefEntree::Form_Load()
{
    TraduireForme(QStringLiteral("DefEntree"));
    PlacerFenetre(*this, 0, 0, 0);
}

void DefEntree::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    // An empty Tag makes a close through the frame read as a cancel.
    Tag.clear();
    // Closed by its frame, the dialog starts again from its design at the next use.
    Categ[2]->setChecked(true);
    Categ_Click(2);
    for (QLineEdit* b : {TexteFeuille, TexteControle, TexteIndex, TextePropriete})
        b->clear();
}

// The checked category, 1 to 3, or 0 when none is.
int16_t DefEntree::genre() const
{
    for (int k = 1; k <= 3; ++k)
        if (Categ[size_t(k)]->isChecked())
            return int16_t(k);
    return 0;
}

void DefEntree::Categ_Click(int Index)
{
    struct Rangs {
        bool index, controle;
        const char* cle;
        int labPropT, textePropT, boutonsT, hauteur;
    };
    // One row per category: whether the index and control rows show, the tops of the property
    // label, its box and the buttons, and the outer height. The message row hides both, so its
    // property label rises to 1920 and the form's height drops to 3870.
    static const Rangs rangs[] = {{false, true, "Propriete1", 2760, 3060, 3600, 4710},
                                  {true, true, "Propriete2", 3300, 3600, 4140, 5250},
                                  {false, false, "Propriete3", 1920, 2220, 2760, 3870}};
    // Any other index leaves the form as it is.
    if (Index < 1 || Index > 3)
        return;
    const Rangs& r = rangs[Index - 1];
    LabIndex->setVisible(r.index);
    TexteIndex->setVisible(r.index);
    LabControle->setVisible(r.controle);
    TexteControle->setVisible(r.controle);
    LabPropriete->setText(Index == 1   ? LNG_GetMsg("DefEntree", "Propriete1")
                          : Index == 2 ? LNG_GetMsg("DefEntree", "Propriete2")
                                       : LNG_GetMsg("DefEntree", "Propriete3"));
    platform::PlaceControl(LabPropriete, 60, r.labPropT, 4155, 315);
    platform::PlaceControl(TextePropriete, 60, r.textePropT, 5055, 375);
    platform::PlaceControl(CmdAnnuler, 60, r.boutonsT, 2475, 495);
    platform::PlaceControl(CmdOK, 2640, r.boutonsT, 2475, 495);
    FixerHauteurExterieure(*this, 5175, r.hauteur);
}

void DefEntree::Init(const Entree& E)
{
    Load();
    // A category outside 1 to 3 leaves the buttons as they were.
    if (E.Categ >= 1 && E.Categ <= 3) {
        Categ[size_t(E.Categ)]->setChecked(true);
        Categ_Click(E.Categ);
    }
    TexteFeuille->setText(E.Feuille);
    TextePropriete->setText(E.Propriete);
    // The control is blank for a message, and the index is shown only for an indexed control.
    TexteControle->setText(E.Categ == 3 ? QString() : E.Controle);
    TexteIndex->setText(E.Categ == 2 ? QString::number(E.Index) : QString());
}

// The text is read as a displayed number and rounded by ArrondiPair.
double DefEntree::ValeurIndex(const QString& texte) { return ArrondiPair(ValNombreAffiche(texte)); }

void DefEntree::Lire(Entree& E) const
{
    E.Categ = genre();
    E.Feuille = TexteFeuille->text();
    E.Controle = TexteControle->text();
    const double v = ValeurIndex(TexteIndex->text());
    // A value outside -32768 to 32767 becomes 0, so the cast never overflows: 40000 is stored as
    // 0.
    E.Index = v >= -32768 && v <= 32767 ? int16_t(v) : int16_t(0);
    E.Propriete = TextePropriete->text();
}

void DefEntree::CmdOK_Click()
{
    // An index the files cannot hold is refused here, while the user can still change it.
    const double v = ValeurIndex(TexteIndex->text());
    // Only an indexed control is checked; a negative index is refused too, and a value that is not
    // a number fails both comparisons and is refused.
    if (genre() == 2 && !(v >= 0 && v <= 32767)) {
        Mess::Montrer(LNG_GetMsg("DefEntree", "IndexErr"), 0, LNG_GetMsg("DefEntree", "IndexErrTitre"));
        return;
    }
    Tag = QStringLiteral("OK");
    Hide();
}

void DefEntree::CmdAnnuler_Click()
{
    Tag.clear();
    Hide();
}

// ---- Retirer ----

Retirer::Retirer() : platform::Form(QStringLiteral("Retirer"))
{
    Label1 = platform::AddControl<QLabel>(this, QStringLiteral("Label1"), 60, 60, 4215, 315);
    ListeFeuille = platform::AddControl<QListWidget>(this, QStringLiteral("ListeFeuille"), 60, 420, 4335, 5235);
    // OK before Annuler in the tab order, as designed.
    CmdOK = platform::AddControl<QPushButton>(this, QStringLiteral("CmdOK"), 2280, 5820, 2115, 495);
    CmdAnnuler = platform::AddControl<QPushButton>(this, QStringLiteral("CmdAnnuler"), 60, 5820, 2115, 495);
    Label1->setText(QStringLiteral("Sélectionnez les fenetres à retirer :"));
    CmdAnnuler->setText(QStringLiteral("Annuler"));
    CmdOK->setText(QStringLiteral("OK"));
    SetCaption(QStringLiteral("Retirer des fenêtres"));
    // Retirer has a cancel button but no default one, unlike DefEntree.
    SetCancelButton(CmdAnnuler);
    FixerTaille(*this, 4455, 6375);
    setWindowFlag(Qt::Dialog);
    connect(CmdOK, &QPushButton::clicked, this, &Retirer::CmdOK_Click);
    connect(CmdAnnuler, &QPushButton::clicked, this, &Retirer::CmdAnnuler_Click);
}

Retirer& Retirer::Instance()
{
    // Never destroyed: the dialog lives as long as the program.
    static QPointer<Retirer> p;
    if (!p)
        p = new Retirer();
    return *p;
}

void Retirer::Form_Load()
{
    TraduireForme(QStringLiteral("Retirer"));
    PlacerFenetre(*this, 0, 0, 0);
}

void Retirer::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    // Closing keeps the list and its marks; only Tag is cleared.
    Tag.clear();
}

void Retirer::Remplir(const QStringList& noms)
{
    Load();
    // Each call lists the names given, in their order, all unchecked.
    remplirMarquable(ListeFeuille, noms);
}

QSet<QString> Retirer::Marquees() const { return marquees(ListeFeuille); }

void Retirer::CmdOK_Click()
{
    Tag = QStringLiteral("OK");
    Hide();
}

void Retirer::CmdAnnuler_Click()
{
    Tag.clear();
    Hide();
}

// ---- Importer ----

Importer::Importer() : platform::Form(QStringLiteral("Importer"))
{
    CD_Lng = platform::AddControl<QPushButton>(this, QStringLiteral("CD_Lng"), 3780, 60, 1575, 315);
    Label2 = platform::AddControl<QLabel>(this, QStringLiteral("Label2"), 60, 60, 3615, 315);
    Label1 = platform::AddControl<QLabel>(this, QStringLiteral("Label1"), 60, 960, 4215, 315);
    ListeFeuille = platform::AddControl<QListWidget>(this, QStringLiteral("ListeFeuille"), 60, 1380, 5295, 3660);
    CmdOK = platform::AddControl<QPushButton>(this, QStringLiteral("CmdOK"), 2760, 5700, 2595, 495);
    CmdAnnuler = platform::AddControl<QPushButton>(this, QStringLiteral("CmdAnnuler"), 60, 5700, 2595, 495);
    // The box reports each key to Lng_KeyPress before typing it; Lng keeps it as a plain
    // QLineEdit.
    auto* lng = platform::AddControl<BoiteTouches>(this, QStringLiteral("Lng"), 60, 420, 5295, 375);
    lng->touche = [this](int k) { Lng_KeyPress(k); };
    Lng = lng;
    CheckSupp = platform::AddControl<QCheckBox>(this, QStringLiteral("CheckSupp"), 60, 5160, 5295, 375);
    CD_Lng->setText(QStringLiteral("Parcourir..."));
    Label2->setText(QStringLiteral("Fichier de langue :"));
    Label1->setText(QStringLiteral("Sélectionnez les fenetres à importer :"));
    CmdOK->setText(QStringLiteral("OK"));
    CmdAnnuler->setText(QStringLiteral("Annuler"));
    CheckSupp->setText(QStringLiteral("Ecraser les données précédentes (recommandé)"));
    CheckSupp->setToolTip(QStringLiteral("Les éventuelles entrées précédentes correspondant aux fenêtres sélectionnées "
                                         "seront supprimées avant l'importation."));
    // Replacing the previous entries of the chosen windows is on by default, and Form_Unload sets
    // it back on.
    CheckSupp->setChecked(true);
    SetCaption(QStringLiteral("Importer des fenêtres"));
    SetCancelButton(CmdAnnuler);
    FixerTaille(*this, 5415, 6255);
    setWindowFlag(Qt::Dialog);
    connect(CD_Lng, &QPushButton::clicked, this, &Importer::CD_Lng_Click);
    connect(CmdOK, &QPushButton::clicked, this, &Importer::CmdOK_Click);
    connect(CmdAnnuler, &QPushButton::clicked, this, &Importer::CmdAnnuler_Click);
}

Importer& Importer::Instance()
{
    // Never destroyed: the dialog lives as long as the program.
    static QPointer<Importer> p;
    if (!p)
        p = new Importer();
    return *p;
}

void Importer::Form_Load()
{
    TraduireForme(QStringLiteral("Importer"));
    PlacerFenetre(*this, 0, 0, 0);
}

void Importer::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    Tag.clear();
    // Closed by its frame, the dialog starts again from its design at the next use.
    Lng->clear();
    fond(Lng, QColor(255, 255, 255));
    ListeFeuille->clear();
    CheckSupp->setChecked(true);
}

void Importer::CD_Lng_Click()
{
    // The browser uses the same *.LNG filter as the main window's import.
    const QString chemin = Select_File::SFichier(1, QStringLiteral("*.LNG"));
    if (chemin.isEmpty())
        return;
    // A path taken from the browser is listed at once, so the box turns white.
    fond(Lng, QColor(255, 255, 255));
    Lng->setText(chemin);
    ListerFeuilles();
}

void Importer::Lng_KeyPress(int KeyAscii)
{
    // Enter lists the file named in the box and turns it white; any other reported key turns it
    // pink, so pink shows a name typed since the last listing.
    if (KeyAscii == 13) {
        fond(Lng, QColor(255, 255, 255));
        ListerFeuilles();
    } else {
        fond(Lng, QColor(255, 187, 187));
    }
}

void Importer::ListerFeuilles()
{
    const QString nom = Lng->text();
    // An empty name, or one that is not an existing ordinary file, is refused and leaves the list
    // as it was.
    if (nom.isEmpty() || !platform::ordinaryFileExists(nom)) {
        Mess::Montrer(LNG_GetMsg("Importer", "Err1") + nom + LNG_GetMsg("Importer", "Err2"), 0,
                      LNG_GetMsg("Importer", "ErrTitre"));
        return;
    }
    FichierEntrees f;
    QString erreur;
    // A file that cannot be read is reported with its read error and leaves the list as it was
    // too.
    if (!LireFichierEntrees(nom, f, &erreur)) {
        Mess::Montrer(LNG_GetMsg("Importer", "ErrLecture") + QStringLiteral("\r\n\r\n\"") + nom +
                          QStringLiteral("\"\r\n\r\n") + erreur + CopieAvantEnregistrement(nom),
                      0, LNG_GetMsg("Importer", "ErrTitre"));
        return;
    }
    // Each window of the file is listed once, unchecked.
    remplirMarquable(ListeFeuille, FeuillesDistinctes(f.Entrees));
}

QSet<QString> Importer::Marquees() const { return marquees(ListeFeuille); }

void Importer::CmdOK_Click()
{
    // With no window listed, OK does nothing and the dialog stays open.
    if (ListeFeuille->count() == 0)
        return;
    Tag = QStringLiteral("OK");
    Hide();
}

void Importer::CmdAnnuler_Click()
{
    Tag.clear();
    Hide();
}

// ---- Rech ----

Rech::Rech() : platform::Form(QStringLiteral("Rech"))
{
    Label1 = platform::AddControl<QLabel>(this, QStringLiteral("Label1"), 60, 60, 5055, 315);
    TexteRech = boiteTexte(this, "TexteRech", 60, 420, 5115, 1935, false);
    RechCasse = platform::AddControl<QCheckBox>(this, QStringLiteral("RechCasse"), 60, 2460, 2475, 315);
    RechEnt = platform::AddControl<QCheckBox>(this, QStringLiteral("RechEnt"), 60, 2880, 2475, 315);
    RechMot = platform::AddControl<QCheckBox>(this, QStringLiteral("RechMot"), 2700, 2880, 2475, 315);
    RechCtrl = platform::AddControl<QCheckBox>(this, QStringLiteral("RechCtrl"), 60, 3300, 2475, 315);
    RechMsg = platform::AddControl<QCheckBox>(this, QStringLiteral("RechMsg"), 2700, 3300, 2475, 315);
    Label2 = platform::AddControl<QLabel>(this, QStringLiteral("Label2"), 60, 3780, 5055, 315);
    TexteRep = boiteTexte(this, "TexteRep", 60, 4140, 5115, 1875, false);
    RepCasse = platform::AddControl<QCheckBox>(this, QStringLiteral("RepCasse"), 60, 6120, 2475, 315);
    RepConf = platform::AddControl<QCheckBox>(this, QStringLiteral("RepConf"), 2700, 6120, 2475, 315);
    Annuler = platform::AddControl<QPushButton>(this, QStringLiteral("Annuler"), 60, 6600, 2475, 495);
    OK = platform::AddControl<QPushButton>(this, QStringLiteral("OK"), 2700, 6600, 2475, 495);
    Label1->setText(QStringLiteral("Texte à rechercher :"));
    RechCasse->setText(QStringLiteral("Respecter la casse"));
    RechMot->setText(QStringLiteral("Mot entier"));
    RechEnt->setText(QStringLiteral("Valeur entière"));
    RechCtrl->setText(QStringLiteral("Dans les contrôles"));
    RechMsg->setText(QStringLiteral("Dans les messages"));
    Label2->setText(QStringLiteral("Remplacer par :"));
    RepCasse->setText(QStringLiteral("Reproduire la casse"));
    RepConf->setText(QStringLiteral("Avec confirmation"));
    Annuler->setText(QStringLiteral("Annuler"));
    OK->setText(QStringLiteral("Rechercher"));
    // The word option, both places to search, case reproduction and confirmation start checked;
    // Form_Unload brings back the same state.
    for (QCheckBox* c : {RechMot, RechCtrl, RechMsg, RepCasse, RepConf})
        c->setChecked(true);
    SetCaption(QStringLiteral("Recherche"));
    setWindowFlag(Qt::Dialog);
    FixerTaille(*this, 5295, 7185);
    // The tab order is set link by link, from RechCasse round to TexteRep.
    setTabOrder(RechCasse, RechEnt);
    setTabOrder(RechEnt, RechCtrl);
    setTabOrder(RechCtrl, RechMsg);
    setTabOrder(RechMsg, OK);
    setTabOrder(OK, Annuler);
    setTabOrder(Annuler, TexteRech);
    setTabOrder(TexteRech, RechMot);
    setTabOrder(RechMot, RepConf);
    setTabOrder(RepConf, RepCasse);
    setTabOrder(RepCasse, TexteRep);
    connect(OK, &QPushButton::clicked, this, &Rech::OK_Click);
    connect(Annuler, &QPushButton::clicked, this, &Rech::Annuler_Click);
    // Toggling RechEnt runs RechEnt_Click at once, also when code sets it, as Form_Unload does.
    connect(RechEnt, &QCheckBox::toggled, this, &Rech::RechEnt_Click);
}

Rech& Rech::Instance()
{
    // Never destroyed: the dialog lives as long as the program.
    static QPointer<Rech> p;
    if (!p)
        p = new Rech();
    return *p;
}

void Rech::Form_Load()
{
    TraduireForme(QStringLiteral("Rech"));
    PlacerFenetre(*this, 0, 0, 0);
    // Loading clears Tag, so only a press of OK after this load sets it.
    Tag.clear();
}

void Rech::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    Tag.clear();
    // Closed by its frame, the dialog starts again from its design at the next use.
    TexteRech->clear();
    TexteRep->clear();
    RechCasse->setChecked(false);
    RechEnt->setChecked(false);
    for (QCheckBox* c : {RechMot, RechCtrl, RechMsg, RepCasse, RepConf})
        c->setChecked(true);
}

void Rech::Style(bool Remplacer)
{
    // Loaded first; the replace box, its label and its two options show only in the replace
    // layout, and the buttons and height move with it.
    Load();
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(TexteRep),
                       static_cast<QWidget*>(RepCasse), static_cast<QWidget*>(RepConf)})
        w->setVisible(Remplacer);
    const int32_t boutons = Remplacer ? 6600 : 3780;
    platform::PlaceControl(Annuler, 60, boutons, 2475, 495);
    platform::PlaceControl(OK, 2700, boutons, 2475, 495);
    OK->setText(Remplacer ? LNG_GetMsg("Rech", "Rep2") : LNG_GetMsg("Rech", "Rech2"));
    // 4725 for searching, 7560 for replacing, both outer heights as FixerHauteurExterieure takes
    // them.
    FixerHauteurExterieure(*this, 5295, Remplacer ? 7560 : 4725);
}

OptionsRecherche Rech::Options() const
{
    OptionsRecherche o;
    o.Casse = RechCasse->isChecked();
    o.Mot = RechMot->isChecked();
    o.Entiere = RechEnt->isChecked();
    o.Ctrl = RechCtrl->isChecked();
    o.Msg = RechMsg->isChecked();
    return o;
}

void Rech::OK_Click()
{
    // The layout chosen by Style decides the Tag; isVisibleTo looks at TexteRep's own state within
    // the dialog, not at whether the dialog is on screen.
    Tag = TexteRep->isVisibleTo(this) ? kRemplacement : kRecherche;
    Hide();
}

void Rech::Annuler_Click()
{
    Tag.clear();
    Hide();
}

// A whole-value search makes no use of the word option, so RechMot is disabled while RechEnt is
// checked.
void Rech::RechEnt_Click() { RechMot->setEnabled(!RechEnt->isChecked()); }

// ---- RechConf ----

RechConf::RechConf() : platform::Form(QStringLiteral("RechConf"))
{
    Label1 = platform::AddControl<QLabel>(this, QStringLiteral("Label1"), 60, 60, 5235, 315);
    // Both boxes are read-only: the confirmation only shows the value before and after.
    TexteDep = boiteTexte(this, "TexteDep", 60, 420, 5235, 2535, true);
    Label2 = platform::AddControl<QLabel>(this, QStringLiteral("Label2"), 60, 3120, 5235, 315);
    TexteRes = boiteTexte(this, "TexteRes", 60, 3480, 5235, 2415, true);
    Annuler = platform::AddControl<QPushButton>(this, QStringLiteral("Annuler"), 60, 6060, 2535, 495);
    OK = platform::AddControl<QPushButton>(this, QStringLiteral("OK"), 2760, 6060, 2535, 495);
    Label1->setText(QStringLiteral("Remplacer le texte :"));
    Label2->setText(QStringLiteral("Par le texte :"));
    Annuler->setText(QStringLiteral("Annuler"));
    OK->setText(QStringLiteral("Remplacer"));
    SetCaption(QStringLiteral("Rechercher et remplacer - Confirmation"));
    SetCancelButton(Annuler);
    setWindowFlag(Qt::Dialog);
    FixerTaille(*this, 5415, 6675);
    setTabOrder(TexteDep, TexteRes);
    setTabOrder(TexteRes, OK);
    setTabOrder(OK, Annuler);
    connect(OK, &QPushButton::clicked, this, &RechConf::OK_Click);
    connect(Annuler, &QPushButton::clicked, this, &RechConf::Annuler_Click);
}

RechConf& RechConf::Instance()
{
    // Never destroyed: the dialog lives as long as the program.
    static QPointer<RechConf> p;
    if (!p)
        p = new RechConf();
    return *p;
}

void RechConf::Form_Load()
{
    TraduireForme(QStringLiteral("RechConf"));
    PlacerFenetre(*this, 0, 0, 0);
    // As in Rech, loading clears Tag, so an answer left by a former confirmation does not carry
    // over.
    Tag.clear();
}

void RechConf::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    // Closing the confirmation through its frame clears Tag, which ConfirmerRemplacement reads as
    // a refusal.
    Tag.clear();
}

void RechConf::OK_Click()
{
    Tag = QStringLiteral("OK");
    Hide();
}

void RechConf::Annuler_Click()
{
    Tag.clear();
    Hide();
}
