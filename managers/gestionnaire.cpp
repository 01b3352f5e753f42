/*
 * Builds the document manager on the shared manager window by adding four criterion rows
 * (organisation, author, project, board) to the criteria frame. Each tick box enables its row
 * through ActiverCritere, and the tab order is fixed after the last row's whole-word box.
 * Criteria() reads the boxes and the shared date criterion, and CreerExaminateur captures a copy
 * of them, so a search examines files against the criteria as they stood when the examiner was
 * made. Results are shown in the order OrdreResultats gives. Opening asks first when the open
 * circuit would lose work.
 */
#include "managers/gestionnaire.h"

#include "language/lng_module.h"
#include "language/mess.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The document manager keeps every default designed place of Conception.
FenetreGestionnaire::Conception ConceptionDocuments() { return {}; }

// Holds references to the caller's pointer members, so CreerCritere stores each new control
// straight into the field that names it; Haut is the row's top, in the units of the other
// positions.
struct LigneCritere {
    QCheckBox*& Coche;
    QLineEdit*& Texte;
    QCheckBox*& MotEntier;
    const char* NomCoche;
    const char* NomTexte;
    const char* NomMotEntier;
    const char* Legende;
    int32_t Haut;
};

// One criterion row: its check box, its text box and its "Mot entier" box, the two last
// disabled until the criterion is ticked.
void CreerCritere(QWidget* cadre, const LigneCritere& l)
{
    using platform::AddControl;
    // The three columns start at 420, 2040 and 6300, the same places the library manager uses for
    // its rows.
    l.Coche = AddControl<QCheckBox>(cadre, QString::fromLatin1(l.NomCoche), 420, l.Haut, 1635, 375);
    l.Coche->setText(QString::fromUtf8(l.Legende));
    l.Texte = AddControl<QLineEdit>(cadre, QString::fromLatin1(l.NomTexte), 2040, l.Haut, 4095, 375);
    l.MotEntier = AddControl<QCheckBox>(cadre, QString::fromLatin1(l.NomMotEntier), 6300, l.Haut, 1335, 375);
    l.MotEntier->setText(QStringLiteral("Mot entier"));
    // The row stays inert until its box is ticked; ActiverCritere later enables or disables both
    // together.
    l.Texte->setEnabled(false);
    l.MotEntier->setEnabled(false);
}

// The text and the whole-word flag are read even when the criterion is not ticked; the tick is
// passed along with them.
CritereTexte Lire(const QCheckBox* coche, const QLineEdit* texte, const QCheckBox* motEntier)
{
    return { coche->isChecked(), texte->text(), motEntier->isChecked() };
}

} // namespace

Gestionnaire::Gestionnaire(HoteGestionnaires& hote)
    : FenetreGestionnaire(QStringLiteral("Gestionnaire"), hote, ConceptionDocuments(), ColonnesDocuments())
{
    SetCaption(QStringLiteral("Gestionnaire de fichiers Tavrin"));
    Label3->setText(QStringLiteral("Si vous ne précisez aucun critère, tous les fichiers *.TVD seront recherchés."));
    // Rows are 480 apart, from 2820 to 4260, below the shared location and date rows.
    CreerCritere(CadreRech, { ChkOrganisation, TxtOrganisation, ChkO_ME, "ChkOrganisation", "TxtOrganisation",
                              "ChkO_ME", "Organisation", 2820 });
    CreerCritere(CadreRech, { ChkAuteur, TxtAuteur, ChkA_ME, "ChkAuteur", "TxtAuteur", "ChkA_ME", "Auteur", 3300 });
    CreerCritere(CadreRech, { ChkProjet, TxtProjet, ChkP_ME, "ChkProjet", "TxtProjet", "ChkP_ME", "Projet", 3780 });
    CreerCritere(CadreRech, { ChkCarte, TxtCarte, ChkC_ME, "ChkCarte", "TxtCarte", "ChkC_ME", "Carte", 4260 });
    // toggled fires on every change of state, including one made from code, not only on a click.
    connect(ChkOrganisation, &QCheckBox::toggled, this, [this] { ChkOrganisation_Click(); });
    connect(ChkAuteur, &QCheckBox::toggled, this, [this] { ChkAuteur_Click(); });
    connect(ChkProjet, &QCheckBox::toggled, this, [this] { ChkProjet_Click(); });
    connect(ChkCarte, &QCheckBox::toggled, this, [this] { ChkCarte_Click(); });
    // The category row's whole-word box is the last criterion on the page, so the date row and
    // buttons follow it in the tab order.
    OrdreTabulation(ChkC_ME);
}

void Gestionnaire::ChkOrganisation_Click() { ActiverCritere(ChkOrganisation, TxtOrganisation, ChkO_ME); }
void Gestionnaire::ChkAuteur_Click() { ActiverCritere(ChkAuteur, TxtAuteur, ChkA_ME); }
void Gestionnaire::ChkProjet_Click() { ActiverCritere(ChkProjet, TxtProjet, ChkP_ME); }
void Gestionnaire::ChkCarte_Click() { ActiverCritere(ChkCarte, TxtCarte, ChkC_ME); }

CriteresDocuments Gestionnaire::Criteres() const
{
    CriteresDocuments c;
    c.Organisation = Lire(ChkOrganisation, TxtOrganisation, ChkO_ME);
    c.Auteur = Lire(ChkAuteur, TxtAuteur, ChkA_ME);
    c.Projet = Lire(ChkProjet, TxtProjet, ChkP_ME);
    c.Carte = Lire(ChkCarte, TxtCarte, ChkC_ME);
    c.Date = CritereDateCourant();
    return c;
}

Examinateur Gestionnaire::CreerExaminateur() const
{
    // The criteria are copied into the lambda, so later edits to the boxes do not change an
    // examiner already made.
    return [c = Criteres()](const QString& chemin) { return ExaminerDocument(chemin, c); };
}

void Gestionnaire::TrierResultats() { AfficherResultats(OrdreResultats(resultats_)); }

void Gestionnaire::M_FichierOuvrir_Click()
{
    const TypeLigne* l = LigneChoisie();
    if (!l)
        return;
    // CircuitAPerdre runs first and, by its contract, may put a picked canvas object back into the
    // circuit; the question is shown only when it returns true.
    const QString chemin = l->Fichier;
    // Copper texts are work too: a board of copper texts alone is not replaced unasked.
    if (Hote.CircuitAPerdre() &&
        Mess::Montrer(LNG_GetMsg("Gestionnaire", "FichierOuvrirMsg"), 4,
                      LNG_GetMsg("Gestionnaire", "FichierOuvrirTitre")) == 7)
        return;
    // The result is not used: when the file is refused, the reader reports it and the circuit
    // stays.
    Hote.OuvrirDocumentGestionnaire(chemin);
}
