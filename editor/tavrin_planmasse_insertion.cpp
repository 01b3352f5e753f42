// The main window's ground-plane buttons, the copper-face assessment the copper-layer
// outputs ask for, the Edit menu's insert command, and the refresh of the other windows'
// own texts after a language change.
#include "editor/tavrin.h"

#include "editor/edition_canevas.h"
#include "editor/inserer_fichier.h"
#include "editor/plan_masse.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/retraduction.h"
#include "language/select_file.h"

#include <QAction>
#include <QPushButton>

void Tavrin::ConnecterPlanMasseInsertion()
{
    const std::pair<const char*, void (Tavrin::*)()> boutons[] = {
        { "MM_PM1_Ajouter", &Tavrin::MM_PM1_Ajouter_Click },
        { "MM_PM2_Ajouter", &Tavrin::MM_PM2_Ajouter_Click },
        { "MM_PM1_Retirer", &Tavrin::MM_PM1_Retirer_Click },
        { "MM_PM2_Retirer", &Tavrin::MM_PM2_Retirer_Click },
    };
    for (const auto& [nom, handler] : boutons) {
        auto* b = Ctl<QPushButton>(QString::fromLatin1(nom));
        if (!b)
            continue;
        b->setEnabled(true);
        connect(b, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    }
    if (auto* a = Ctl<QAction>(QStringLiteral("M_EditionInserer"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { M_EditionInserer_Click(); });
    }
}

// ---------------------------------------------------------------------------------------
// Ground planes

void Tavrin::MM_PM1_Ajouter_Click() { AppliquerPlanMasse(1, true); }
void Tavrin::MM_PM2_Ajouter_Click() { AppliquerPlanMasse(2, true); }
void Tavrin::MM_PM1_Retirer_Click() { AppliquerPlanMasse(1, false); }
void Tavrin::MM_PM2_Retirer_Click() { AppliquerPlanMasse(2, false); }

void Tavrin::AppliquerPlanMasse(int16_t Face, bool Ajouter)
{
    // A set following the pointer is out of the document: the walk would miss it, and the
    // undo reset would drop the copies that bring a moved set back.
    const int32_t etat = ClicSpecial ? EtatSourisSauve : EtatSouris;
    if (ModeSouris == 0 && (etat == 11 || etat == 12)) {
        Mess::Montrer(LNG_GetMsg("Tavrin", "EnsembleEnCoursMsg"), 0, LNG_GetMsg("Tavrin", "EnsembleEnCoursTitre"));
        return;
    }
    ::AppliquerPlanMasse(Doc, Undo, Vue, Face, Ajouter);
    DefinirModifie(true);
    Dess();
}

void Tavrin::BilanTypon(bool& PresenceCU1, bool& PresenceCU2, bool& PresenceCU1PM, bool& PresenceCU2PM) const
{
    const PresenceFaces p = BilanFaces(Doc);
    PresenceCU1 = p.CU1;
    PresenceCU2 = p.CU2;
    PresenceCU1PM = p.CU1PM;
    PresenceCU2PM = p.CU2PM;
}

// ---------------------------------------------------------------------------------------
// Inserting a document file

void Tavrin::M_EditionInserer_Click()
{
    const QString chemin = Select_File::SFichier(1, QStringLiteral("*.tvd"));
    if (chemin.isEmpty())
        return;
    // The file is read first: a refused or damaged one changes nothing, neither the
    // clipboard, nor the undo record, nor what the canvas holds.
    ObjetsInseres objets;
    QString erreur;
    const EtatInsertion etat = LireObjetsDocument(chemin, Catalogue, objets, erreur);
    if (etat == EtatInsertion::Refuse)
        return;
    if (etat == EtatInsertion::Endommage) {
        // As File > Open does: a board a crash cut short during its save has its old content
        // whole in a copy the user must be told of.
        Mess::Montrer(LNG_GetMsg("Tavrin", "InsererFichierErreur") + QStringLiteral("\r\n\r\n") + erreur +
                          CopieAvantEnregistrement(chemin),
                      0, QStringLiteral("Tavrin"));
        return;
    }
    // What the canvas holds goes back below: it counts with the file's components.
    if (!ComposantsAcceptes(Doc, Edition->ObjetsTenus().ListeComposants.size() + objets.Composants.size()))
        return;

    // An object picked or a set being moved goes back into the document first: the undo
    // reset below would otherwise drop the only way back for them.
    Edition->ReposerEnCours();
    Dess();
    PressePapierComposants = ListeComposantsT();
    PressePapierPistes = ListePistesT();
    PressePapierTextes = ListeTextesCuivreT();
    ResetUndo();
    for (const auto& c : objets.Composants) {
        Undo.NoterRetrait(std::make_shared<Composant>(c->CreerCopie()));
        PressePapierComposants.push_back(c);
    }
    for (const auto& p : objets.Pistes) {
        PressePapierPistes.push_back(p);
        Undo.NoterRetrait(std::make_shared<Piste>(p->CreerCopie()));
    }
    for (const auto& t : objets.Textes) {
        PressePapierTextes.push_back(t);
        Undo.NoterRetrait(std::make_shared<TexteCuivre>(t->CreerCopie()));
    }
    if (objets.TypeManquant)
        Mess::Montrer(LNG_GetMsg("Tavrin", "InsererFichierPb1") + objets.Rapport +
                          LNG_GetMsg("Tavrin", "InsererFichierPb4"),
                      0, QStringLiteral("Tavrin"));
    ImModeSouris_MouseDown(0, 1, 0, 0, 0);
    MM_Coller_Click();
}

// ---------------------------------------------------------------------------------------
// Language

void Tavrin::RetraduireAutresFenetres()
{
    RetraduireFenetres({ QStringLiteral("TypeCompoEdit"), QStringLiteral("Visu3D"), QStringLiteral("Gestionnaire"),
                         QStringLiteral("GestionnaireTVT") });
}
