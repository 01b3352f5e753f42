// The main window's selection commands: the multiple-selection panel's buttons and the
// Edit menu's cut, copy and paste.
#include "editor/tavrin.h"

#include "editor/edition_canevas.h"
#include "editor/selection_logique.h"
#include "language/lng_module.h"
#include "language/mess.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// Copper texts, then components, then tracks: the order every command visits the kinds.
template <class F>
void ParTypes(Document& d, const EtatVue& Vue, F&& f)
{
    RetirerSelectionnes(d.ListeTextesCuivre, Vue, f);
    RetirerSelectionnes(d.ListeComposants, Vue, f);
    RetirerSelectionnes(d.ListePistes, Vue, f);
}

} // namespace

// Each entry pairs an object name with the handler its button runs; the loop below connects them
// in this order.
void Tavrin::ConnecterSelection()
{
    const std::pair<const char*, void (Tavrin::*)()> boutons[] = {
        { "MM_SelectRien", &Tavrin::MM_SelectRien_Click }, { "MM_SelectTout", &Tavrin::MM_SelectTout_Click },
        { "MM_Couper", &Tavrin::MM_Couper_Click },         { "MM_Copier", &Tavrin::MM_Copier_Click },
        { "MM_Coller", &Tavrin::MM_Coller_Click },         { "MM_Deplacer", &Tavrin::MM_Deplacer_Click },
        { "MM_Supprimer", &Tavrin::MM_Supprimer_Click },
    };
    // A name that finds no control, or finds one that is not a QPushButton, is skipped, so a panel
    // without one of these buttons still gets the others.
    for (const auto& [nom, handler] : boutons) {
        auto* b = qobject_cast<QPushButton*>(Control(QString::fromLatin1(nom)));
        if (!b)
            continue;
        b->setEnabled(true);
        // The handler is copied into an init-capture because a structured binding cannot be
        // captured by name before C++20; each lambda keeps its own member-function pointer.
        connect(b, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    }
    // The Edit menu actions go through the M_Edition wrappers, which call the same MM_ handlers,
    // so menu and panel share every guard.
    connect(M_EditionCouper, &QAction::triggered, this, [this] { M_EditionCouper_Click(); });
    connect(M_EditionCOpier, &QAction::triggered, this, [this] { M_EditionCopier_Click(); });
    connect(M_EditionColler, &QAction::triggered, this, [this] { M_EditionColler_Click(); });
}

// The commands that fill or empty the clipboard, the move set or the undo record wait
// while a set follows the pointer: replacing it would lose the objects a move took out,
// or leave the old set's ghost on the canvas.
static bool EnsembleEnCours(const Tavrin& t)
{
    // During a one-click pick (ClicSpecial) the pointer mode's real state sits in EtatSourisSauve,
    // and EtatSouris holds the pick's own state.
    const int32_t etat = t.ClicSpecial ? t.EtatSourisSauve : t.EtatSouris;
    // Only pointer mode 0 in state 11 (set by paste) or 12 (set by move) counts as a set in
    // progress; every other mode and state lets the command run.
    if (t.ModeSouris != 0 || (etat != 11 && etat != 12))
        return false;
    // The message is shown before returning true, so each caller only has to return.
    Mess::Montrer(LNG_GetMsg("Tavrin", "EnsembleEnCoursMsg"), 0, LNG_GetMsg("Tavrin", "EnsembleEnCoursTitre"));
    return true;
}

void Tavrin::MM_Copier_Click()
{
    if (EnsembleEnCours(*this))
        return;
    // The three lists are emptied first, so a copy replaces the whole clipboard even when nothing
    // is selected.
    PressePapierTextes.clear();
    PressePapierComposants.clear();
    PressePapierPistes.clear();
    // Only objects both selected and visible are taken; each is rebuilt with make_shared from
    // CreerCopie, so clipboard entries are separate objects from the document's. Neither the undo
    // record nor the modified flag is touched, since the document does not change.
    for (const auto& t : Doc.ListeTextesCuivre)
        if (t->Selected && t->IsVisible(Vue))
            PressePapierTextes.push_back(std::make_shared<TexteCuivre>(t->CreerCopie()));
    for (const auto& c : Doc.ListeComposants)
        if (c->Selected && c->IsVisible(Vue))
            PressePapierComposants.push_back(std::make_shared<Composant>(c->CreerCopie()));
    for (const auto& p : Doc.ListePistes)
        if (p->Selected && p->IsVisible(Vue))
            PressePapierPistes.push_back(std::make_shared<Piste>(p->CreerCopie()));
}

void Tavrin::MM_Couper_Click()
{
    if (EnsembleEnCours(*this))
        return;
    PressePapierTextes.clear();
    PressePapierComposants.clear();
    PressePapierPistes.clear();
    // The undo record is reset first, so it holds exactly the objects of this cut.
    ResetUndo();
    // The objects themselves go to the clipboard, copies of them to the undo record.
    ParTypes(Doc, Vue, [this](const auto& o) {
        using T = typename std::decay_t<decltype(o)>::element_type;
        // The copy is noted in the undo record before the object itself goes to the clipboard list
        // of its kind.
        Undo.NoterRetrait(std::make_shared<T>(o->CreerCopie()));
        if constexpr (std::is_same_v<T, TexteCuivre>)
            PressePapierTextes.push_back(o);
        else if constexpr (std::is_same_v<T, Composant>)
            PressePapierComposants.push_back(o);
        else
            PressePapierPistes.push_back(o);
    });
    // The document is marked modified and redrawn after every kind has been visited.
    DefinirModifie(true);
    Dess();
}

void Tavrin::MM_Coller_Click()
{
    if (EnsembleEnCours(*this))
        return;
    // With nothing in any clipboard list, a message is shown and the state is left as it was.
    if (PressePapierTextes.empty() && PressePapierComposants.empty() && PressePapierPistes.empty()) {
        Mess::Montrer(LNG_GetMsg("Tavrin", "ErreurCollerMsg"), 64, LNG_GetMsg("Tavrin", "ErreurCollerTitre"));
        return;
    }
    // A refusal by ComposantsAcceptes for this number of components ends the paste with no change.
    if (!ComposantsAcceptes(Doc, PressePapierComposants.size()))
        return;
    // Whatever the canvas shows of the state left (a rectangle being drawn) goes first:
    // the set's ghost will be drawn over a clean canvas.
    Edition->AbandonnerClicSpecial();
    Edition->EffacerFantome();
    // Every clipboard object, components first, then texts, then tracks, is added to one sum;
    // Resultat turns it, with the grid origin, into the anchor RefFantomeX/RefFantomeY that the
    // ghost follows.
    SommeReference somme;
    for (const auto& c : PressePapierComposants)
        somme.Ajouter(*c);
    for (const auto& t : PressePapierTextes)
        somme.Ajouter(*t);
    for (const auto& p : PressePapierPistes)
        somme.Ajouter(*p);
    somme.Resultat(Vue.OrigineGrilleX, Vue.OrigineGrilleY, RefFantomeX, RefFantomeY);
    // State 11 marks a paste in progress: EnsembleEnCours and the mode buttons refuse other
    // commands until it ends. The clipboard itself is left as it was.
    EtatSouris = 11;
    MM_Explications->setText(LNG_GetMsg("Tavrin", "CollerExplications"));
}

void Tavrin::MM_Deplacer_Click()
{
    if (EnsembleEnCours(*this))
        return;
    // A pending pick and any ghost are cleared before the selected objects are gathered.
    Edition->AbandonnerClicSpecial();
    Edition->EffacerFantome();
    DeplacementTextes.clear();
    DeplacementComposants.clear();
    DeplacementPistes.clear();
    // The move lists and the undo record are reset, so they hold only the objects picked up by
    // this move.
    ResetUndo();
    SommeReference somme;
    // Each visited object adds to the anchor sum, leaves a copy in the undo record, and goes
    // itself into the move list of its kind.
    ParTypes(Doc, Vue, [this, &somme](const auto& o) {
        using T = typename std::decay_t<decltype(o)>::element_type;
        somme.Ajouter(*o);
        Undo.NoterRetrait(std::make_shared<T>(o->CreerCopie()));
        if constexpr (std::is_same_v<T, TexteCuivre>)
            DeplacementTextes.push_back(o);
        else if constexpr (std::is_same_v<T, Composant>)
            DeplacementComposants.push_back(o);
        else
            DeplacementPistes.push_back(o);
    });
    somme.Resultat(Vue.OrigineGrilleX, Vue.OrigineGrilleY, RefFantomeX, RefFantomeY);
    // State 12 marks a move in progress, blocking the commands that check EnsembleEnCours.
    EtatSouris = 12;
    MM_Explications->setText(LNG_GetMsg("Tavrin", "CollerExplications"));
    Dess();
}

void Tavrin::MM_Supprimer_Click()
{
    if (EnsembleEnCours(*this))
        return;
    ResetUndo();
    // The callback only notes a copy of each visited object in the undo record; no list here keeps
    // the objects themselves.
    ParTypes(Doc, Vue, [this](const auto& o) {
        using T = typename std::decay_t<decltype(o)>::element_type;
        Undo.NoterRetrait(std::make_shared<T>(o->CreerCopie()));
    });
    DefinirModifie(true);
    Dess();
}

void Tavrin::MM_SelectRien_Click()
{
    // Visibility plays no part here: every object of the three kinds loses its selection.
    for (const auto& t : Doc.ListeTextesCuivre)
        t->Selected = false;
    for (const auto& c : Doc.ListeComposants)
        c->Selected = false;
    for (const auto& p : Doc.ListePistes)
        p->Selected = false;
    Dess();
}

void Tavrin::MM_SelectTout_Click()
{
    // Hidden objects are unselected, so no command reaches what cannot be seen.
    for (const auto& t : Doc.ListeTextesCuivre)
        t->Selected = t->IsVisible(Vue);
    // Selected takes the visibility, so an object already selected but now hidden is unselected
    // too.
    for (const auto& c : Doc.ListeComposants)
        c->Selected = c->IsVisible(Vue);
    for (const auto& p : Doc.ListePistes)
        p->Selected = p->IsVisible(Vue);
    Dess();
}

// The Edit menu entries run the panel handlers unchanged.
void Tavrin::M_EditionCouper_Click() { MM_Couper_Click(); }
void Tavrin::M_EditionCopier_Click() { MM_Copier_Click(); }
void Tavrin::M_EditionColler_Click() { MM_Coller_Click(); }
