/*
 * A print dialog for the board's information sheet: a printer list, a font list with a live
 * sample, a size box with minus and plus buttons, and fifteen check boxes for what the sheet
 * holds. The constructor lays the controls out in twips and wires them. Form_Load puts the size
 * and the boxes back to their defaults, and show1 refills the printer and font lists before
 * showing the dialog. Every change to the font or the size goes through ActualiserExemple. OK
 * disables the controls, makes the chosen printer current, asks for a PDF file when needed, prints
 * through ImprimerFeuille and hides the dialog only on success.
 */
#include "output/infos_impr.h"

#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/polices.h"
#include "language/zone_travail.h"
#include "language/nombres.h"
#include "model/bibliotheque_tvt.h"
#include "model/etat_vue.h"
#include "output/apercu_papier.h"
#include "output/hote_sorties.h"
#include "output/liste_imprimantes.h"
#include "platform/app.h"
#include "platform/folders.h"
#include "platform/printer.h"
#include "platform/system.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Designed size of the dialog, in twips.
constexpr int32_t kLargeurInfos = 7200, kHauteurInfos = 6600;
// Form name, translation key and name passed to the failure report.
const QString kNom = QStringLiteral("InfosImpr");
const QString kTaillesDefaut = QStringLiteral("8");

// The clamp keeps lrint within int range; values round to nearest, so "12.4" gives 12.
int ArrondiTaille(const QString& texte) { return int(std::lrint(std::clamp(ValNombreAffiche(texte), -1e6, 1e6))); }

// Key presses in the font list refresh the sample as well as the click they cause.
class ListePolices : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Run after each key press the list handles; empty until the constructor sets it.
    std::function<void()> touche;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // The base class handles the key first, so the current row has already moved when the
        // sample is refreshed.
        QListWidget::keyPressEvent(e);
        if (touche)
            touche();
    }
};

} // namespace

// Both results stay within 2 to 100: TailleMoins turns "1" into 2, "50" into 49 and "200" into
// 100; TaillePlus turns "0" into 2 and "99.6" into 100.
int TailleMoins(const QString& texte) { return std::clamp(ArrondiTaille(texte), 3, 101) - 1; }
int TaillePlus(const QString& texte) { return std::clamp(ArrondiTaille(texte), 1, 99) + 1; }

// Control positions and sizes are in twips: x, y, width, height.
InfosImpr::InfosImpr(HoteSorties& hote, QWidget* parent) : platform::Form(kNom, parent), hote_(hote)
{
    using platform::AddControl;
    setWindowFlag(Qt::Dialog);
    SetCaption(QStringLiteral("Imprimer les informations sur le circuit..."));

    AddControl<QLabel>(this, QStringLiteral("Label1"), 240, 180, 1200, 255)->setText(QStringLiteral("Imprimante :"));
    ChoixImpr = AddControl<QComboBox>(this, QStringLiteral("ChoixImpr"), 1500, 150, 5460, 315);
    // The derived pointer is kept so the key callback can be set; FName sees it as a plain list.
    auto* polices = AddControl<ListePolices>(this, QStringLiteral("FName"), 240, 600, 3000, 2040);
    FName = polices;
    FSize = AddControl<QLineEdit>(this, QStringLiteral("FSize"), 3480, 600, 840, 315);
    FSMoins = AddControl<QPushButton>(this, QStringLiteral("FSMoins"), 4380, 600, 375, 315);
    FSMoins->setText(QStringLiteral("-"));
    FSPlus = AddControl<QPushButton>(this, QStringLiteral("FSPlus"), 4800, 600, 375, 315);
    FSPlus->setText(QStringLiteral("+"));
    AffTxt = AddControl<QLabel>(this, QStringLiteral("AffTxt"), 3480, 1020, 3480, 1620);
    AffTxt->setText(QStringLiteral("AaBbCcDc01234567890"));
    AffTxt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Ten boxes in two columns of five, 300 twips apart; the five wide boxes follow under them, 60
    // twips lower, each as wide as the dialog less two 240-twip margins.
    constexpr int32_t col2 = 3720, haut = 2820, pas = 300, large = 3240;
    chk_tvd = Case(QStringLiteral("chk_tvd"), QStringLiteral("Nom de fichier TVD"), 240, haut, large);
    chk_proj = Case(QStringLiteral("chk_proj"), QStringLiteral("Nom du projet"), 240, haut + pas, large);
    chk_car = Case(QStringLiteral("chk_car"), QStringLiteral("Nom de la carte"), 240, haut + 2 * pas, large);
    chk_dat = Case(QStringLiteral("chk_dat"), QStringLiteral("Date"), 240, haut + 3 * pas, large);
    chk_ver = Case(QStringLiteral("chk_ver"), QStringLiteral("Version"), 240, haut + 4 * pas, large);
    chk_aut = Case(QStringLiteral("chk_aut"), QStringLiteral("Nom de l'auteur"), col2, haut, large);
    chk_org = Case(QStringLiteral("chk_org"), QStringLiteral("Nom de l'organisation"), col2, haut + pas, large);
    chk_coo = Case(QStringLiteral("chk_coo"), QStringLiteral("Coordonnées"), col2, haut + 2 * pas, large);
    chk_mai = Case(QStringLiteral("chk_mai"), QStringLiteral("E-mail"), col2, haut + 3 * pas, large);
    chk_www = Case(QStringLiteral("chk_www"), QStringLiteral("Page internet"), col2, haut + 4 * pas, large);
    const int32_t bas = haut + 5 * pas + 60, largeTout = kLargeurInfos - 480;
    chk_tvt = Case(QStringLiteral("chk_tvt"), QStringLiteral("Noms des fichiers TVT utilisés"), 240, bas, largeTout);
    Chk_Nom = Case(QStringLiteral("Chk_Nom"), QStringLiteral("Inclure la liste des composants"), 240, bas + pas,
                   largeTout);
    Chk_cnom = Case(QStringLiteral("Chk_cnom"), QStringLiteral("Inclure les commentaires relatifs à la nomenclature"),
                    240, bas + 2 * pas, largeTout);
    Chk_ctyp = Case(QStringLiteral("Chk_ctyp"), QStringLiteral("Inclure les commentaires relatifs au(x) typon(s)"),
                    240, bas + 3 * pas, largeTout);
    Chk_cimp = Case(QStringLiteral("Chk_cimp"), QStringLiteral("Inclure les commentaires relatifs à l'implantation"),
                    240, bas + 4 * pas, largeTout);

    ButAnnuler = AddControl<QPushButton>(this, QStringLiteral("ButAnnuler"), 4440, 6060, 1200, 375);
    ButAnnuler->setText(QStringLiteral("Annuler"));
    ButOK = AddControl<QPushButton>(this, QStringLiteral("ButOK"), 5760, 6060, 1200, 375);
    ButOK->setText(QStringLiteral("OK"));
    SetDefaultButton(ButOK);
    SetCancelButton(ButAnnuler);

    // Each keystroke refreshes the sample; the size is put back in range only when editing ends.
    connect(FSize, &QLineEdit::textChanged, this, [this] { FSize_Change(); });
    connect(FSize, &QLineEdit::editingFinished, this, &InfosImpr::FSize_LostFocus);
    connect(FSMoins, &QPushButton::clicked, this, &InfosImpr::FSMoins_Click);
    connect(FSPlus, &QPushButton::clicked, this, &InfosImpr::FSPlus_Click);
    // Clicks and arrow keys change the row; key presses also go through touche.
    connect(FName, &QListWidget::currentRowChanged, this, [this] { FName_Click(); });
    polices->touche = [this] { FName_KeyPress(); };
    connect(ButOK, &QPushButton::clicked, this, &InfosImpr::ButOK_Click);
    connect(ButAnnuler, &QPushButton::clicked, this, &InfosImpr::ButAnnuler_Click);

    FixerTaille(*this, kLargeurInfos, kHauteurInfos);
}

// Every box starts checked, 255 twips high.
QCheckBox* InfosImpr::Case(const QString& nom, const QString& texte, int32_t x, int32_t y, int32_t largeur)
{
    auto* c = platform::AddControl<QCheckBox>(this, nom, x, y, largeur, 255);
    c->setText(texte);
    c->setChecked(true);
    return c;
}

void InfosImpr::Form_Load()
{
    TraduireForme(kNom);
    // A load after the close box starts again from the stored defaults.
    {
        // Blocked so the reset does not refresh the sample before show1 has filled the font list.
        const QSignalBlocker b(FSize);
        FSize->setText(kTaillesDefaut);
    }
    // findChildren searches all levels, so this reaches every check box of the dialog.
    for (QCheckBox* c : findChildren<QCheckBox*>())
        c->setChecked(true);
    PlacerFenetre(*this, 0, 0, 0);
}

void InfosImpr::show1()
{
    if (!IsLoaded())
        Load();
    // Refilled at each show so that printers and fonts added since the last one appear.
    RemplirListeImprimantes(*ChoixImpr);
    {
        // Signals are blocked while the list is rebuilt, so one explicit refresh follows instead
        // of one for each change.
        const QSignalBlocker b(FName);
        FName->clear();
        const QStringList polices = PolicesProposees(platform::fontFamilies());
        FName->addItems(polices);
        FName->setCurrentRow(PoliceParDefaut(polices));
    }
    ActualiserExemple();
    Show(true);
}

void InfosImpr::ActualiserExemple()
{
    QFont f = AffTxt->font();
    // With no current item the label keeps its own family; a name the printer does not know falls
    // back to Arial.
    if (const QListWidgetItem* e = FName->currentItem()) {
        const QString nom = e->text();
        f.setFamily(platform::Printer::fontExists(nom) ? nom : QStringLiteral("Arial"));
    }
    // The sample shows the size the sheet would print with; the box keeps what is typed, so
    // that "12" can be typed through "1".
    f.setPointSizeF(TaillePoliceFeuille(FSize->text()));
    AffTxt->setFont(f);
    AffTxt->update();
}

void InfosImpr::FSize_LostFocus()
{
    const double taille = TaillePoliceFeuille(FSize->text());
    // The box is rewritten only when the sheet's size differs from the typed value, so a size
    // already in range stays as typed.
    if (ValNombreAffiche(FSize->text()) != taille)
        FSize->setText(QString::number(taille));
}

void InfosImpr::FSMoins_Click()
{
    // Example: with "12" in the box it becomes "11".
    FSize->setText(QString::number(TailleMoins(FSize->text())));
    ActualiserExemple();
}

void InfosImpr::FSPlus_Click()
{
    FSize->setText(QString::number(TaillePlus(FSize->text())));
    ActualiserExemple();
}

ChoixFeuille InfosImpr::Choix() const
{
    ChoixFeuille c;
    // The order here gives the index in Lignes: the file name first, the web page tenth.
    const QCheckBox* lignes[10] = {chk_tvd, chk_proj, chk_car, chk_dat, chk_ver,
                                   chk_aut, chk_org,  chk_coo, chk_mai, chk_www};
    for (size_t i = 0; i < 10; ++i)
        c.Lignes[i] = lignes[i]->isChecked();
    c.Bibliotheques = chk_tvt->isChecked();
    c.Nomenclature = Chk_Nom->isChecked();
    c.ComNomenclature = Chk_cnom->isChecked();
    c.ComTypons = Chk_ctyp->isChecked();
    c.ComImplantation = Chk_cimp->isChecked();
    return c;
}

void InfosImpr::ActiverCommandes(bool oui)
{
    // Nothing may change the choices or start a second run while one prints.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setEnabled(oui);
    repaint();
    platform::doEvents();
}

void InfosImpr::ButOK_Click()
{
    ActiverCommandes(false);
    ChoisirImprimanteDeLaListe(*ChoixImpr);
    // A test printer skips the PDF question; giving no PDF file ends the run with nothing printed
    // and the controls back on.
    if (!ImprimanteEssai && !PreparerFichierPdf(ImprimanteProgramme())) {
        ActiverCommandes(true);
        return;
    }
    // The box is put in range before its size is read, so the printed size and the box agree.
    FSize_LostFocus();
    const double taille = TaillePoliceFeuille(FSize->text());
    const QListWidgetItem* e = FName->currentItem();
    const QString police = e ? e->text() : QStringLiteral("Arial");
    const ChoixFeuille choix = Choix();
    Document& doc = hote_.DocumentSorties();
    // Library names are looked up only when the sheet asks for them.
    const QStringList bibliotheques =
        choix.Bibliotheques
            ? BibliothequesUtilisees(doc, DossiersBibliotheques(), hote_.BibliothequesOuvertes())
            : QStringList();
    const bool anglais = hote_.VueSorties().LangueAnglaise;
    // The print job is named from the document and the dialog caption.
    ImprimanteProgramme().setDocName(NomTravailImpression(doc, Caption()));
    ImprimanteFeuillePlateforme plateforme(ImprimanteProgramme());
    // The platform wrapper is built on every run but used only when there is no test printer.
    ImprimanteFeuille& imprimante = ImprimanteEssai ? *ImprimanteEssai : plateforme;
    DernierEnvoiReussi = ImprimerFeuille(imprimante, police, taille, choix, doc, bibliotheques, anglais);
    // Controls come back on before any failure message, so the user can change the printer at
    // once.
    ActiverCommandes(true);
    if (!DernierEnvoiReussi) {
        // The dialog stays open so the user can choose another printer or try again.
        SignalerEchecImpression(imprimante.Echec(), kNom);
        return;
    }
    Hide();
}

// Hiding keeps the choices for the next show.
void InfosImpr::ButAnnuler_Click() { Hide(); }
