/*
 * Builds the library manager on the shared manager window. It adds a heading and two criterion
 * rows (ID and category) to the criteria frame, and each row's text and whole-word boxes stay
 * disabled until its tick box is checked. Criteria() joins those rows with the shared date
 * criterion, and CreerExaminateur captures a copy of them for the search. Results are listed in
 * the order found. Opening hands the selected library to the host without asking, since nothing in
 * the open circuit is replaced.
 */
#include "managers/gestionnaire_tvt.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <numeric>

namespace {

// Starts from the defaults and moves only what differs: the frames and list are wider, the buttons
// lower and the drive list narrower.
FenetreGestionnaire::Conception ConceptionBibliotheques()
{
    FenetreGestionnaire::Conception c;
    c.LargeurCadreRech = 7815;
    c.LargeurCadreRes = 7875;
    c.LargeurListe = 7755;
    c.HautBoutonsRech = 5580;
    c.LargeurCdRech = 2535;
    c.GaucheCdFermer = 5280;
    c.GaucheDrive = 6000;
    c.LargeurDrive = 795;
    // The criteria page's inner size, which is also the smallest inner size the results page may
    // take.
    c.W0 = 7830;
    c.H0 = 6105;
    // Resized, the list stays inside its frame, 60 twips narrower, as in the document
    // manager.
    c.LargeurListeRes = 7695;
    return c;
}

} // namespace

GestionnaireTVT::GestionnaireTVT(HoteGestionnaires& hote)
    : FenetreGestionnaire(QStringLiteral("GestionnaireTVT"), hote, ConceptionBibliotheques(), ColonnesBibliotheques())
{
    using platform::AddControl;
    SetCaption(QStringLiteral("Gestionnaire de fichiers TVT"));
    Label3->setText(QStringLiteral("Si vous ne précisez aucun critère, tous les fichiers *.TVT seront recherchés."));
    // The heading sits at 3060, above the two rows at 3480 and 3960, which are 480 apart as the
    // document manager's rows are.
    Label4 = AddControl<QLabel>(CadreRech, QStringLiteral("Label4"), 420, 3060, 7155, 375);
    Label4->setText(QStringLiteral("Le fichier TVT doit contenir un type de composant dont l'ID et la catégorie sont..."));

    // Same columns as the document manager's rows (420, 2040, 6300), built here one control at a
    // time.
    ChkID = AddControl<QCheckBox>(CadreRech, QStringLiteral("ChkID"), 420, 3480, 1635, 375);
    ChkID->setText(QStringLiteral("ID"));
    TxtID = AddControl<QLineEdit>(CadreRech, QStringLiteral("TxtID"), 2040, 3480, 4095, 375);
    ChkI_ME = AddControl<QCheckBox>(CadreRech, QStringLiteral("ChkI_ME"), 6300, 3480, 1335, 375);
    ChkI_ME->setText(QStringLiteral("Mot entier"));
    ChkCategorie = AddControl<QCheckBox>(CadreRech, QStringLiteral("ChkCategorie"), 420, 3960, 1635, 375);
    ChkCategorie->setText(QStringLiteral("Catégorie"));
    TxtCategorie = AddControl<QLineEdit>(CadreRech, QStringLiteral("TxtCategorie"), 2040, 3960, 4095, 375);
    ChkC_ME = AddControl<QCheckBox>(CadreRech, QStringLiteral("ChkC_ME"), 6300, 3960, 1335, 375);
    ChkC_ME->setText(QStringLiteral("Mot entier"));
    // Both rows start inert, as the document manager's rows do, until their tick boxes enable
    // them.
    for (QWidget* w : std::initializer_list<QWidget*> { TxtID, ChkI_ME, TxtCategorie, ChkC_ME })
        w->setEnabled(false);
    connect(ChkID, &QCheckBox::toggled, this, [this] { ChkID_Click(); });
    connect(ChkCategorie, &QCheckBox::toggled, this, [this] { ChkCategorie_Click(); });
    // This ChkC_ME is the category row's whole-word box, the last criterion on the page.
    OrdreTabulation(ChkC_ME);
}

void GestionnaireTVT::ChkID_Click() { ActiverCritere(ChkID, TxtID, ChkI_ME); }
void GestionnaireTVT::ChkCategorie_Click() { ActiverCritere(ChkCategorie, TxtCategorie, ChkC_ME); }

CriteresBibliotheques GestionnaireTVT::Criteres() const
{
    CriteresBibliotheques c;
    // The text is read whether or not the box is ticked; the tick travels with it.
    c.ID = { ChkID->isChecked(), TxtID->text(), ChkI_ME->isChecked() };
    c.Categorie = { ChkCategorie->isChecked(), TxtCategorie->text(), ChkC_ME->isChecked() };
    c.Date = CritereDateCourant();
    return c;
}

Examinateur GestionnaireTVT::CreerExaminateur() const
{
    // The criteria are copied into the lambda, so edits made after the examiner is built do not
    // reach it.
    return [c = Criteres()](const QString& chemin) { return ExaminerBibliotheque(chemin, c); };
}

void GestionnaireTVT::MontrerResultats()
{
    // In the order found.
    std::vector<int> ordre(resultats_.size());
    // Fills positions 0, 1, 2 and so on: three results give {0, 1, 2}, and no results give an
    // empty order and an empty list.
    std::iota(ordre.begin(), ordre.end(), 0);
    AfficherResultats(ordre);
}

void GestionnaireTVT::M_FichierOuvrir_Click()
{
    // Nothing happens for no selection or the header line; there is no lost-work question, because
    // a library is added and does not replace the circuit.
    if (const TypeLigne* l = LigneChoisie())
        Hote.OuvrirBibliothequeGestionnaire(l->Fichier);
}
