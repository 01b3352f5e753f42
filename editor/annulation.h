#pragma once
// One level of undo for the open circuit. Every operation that changes the document first
// clears the record, then notes which objects it added to the three document collections
// and which it took out. Undo takes the added objects out, puts the removed ones back and
// swaps the two halves of the record, so that the next Undo redoes what the first undid.
//
// The lists hold the very objects of the document (shared pointers): an object is found in
// them by identity, never by value. An object taken out of the document lives on only
// through its removed list until that list is emptied.
#include "model/document.h"

#include <cstdint>
#include <memory>

struct Annulation {
    // Objects the last operation added to (Nouveau) and removed from (Ancien) the document.
    ListeComposantsT Liste_CompoNouveau, Liste_CompoAncien;
    ListePistesT Liste_PisteNouveau, Liste_PisteAncien;
    ListeTextesCuivreT Liste_TexteNouveau, Liste_TexteAncien;

    // Empties the six lists.
    void ResetUndo();
    // True when there is nothing to undo.
    bool EstVide() const;

    // Recording, after ResetUndo: the object itself was added to the document...
    void NoterAjout(const std::shared_ptr<Composant>& c) { Liste_CompoNouveau.push_back(c); }
    void NoterAjout(const std::shared_ptr<Piste>& p) { Liste_PisteNouveau.push_back(p); }
    void NoterAjout(const std::shared_ptr<TexteCuivre>& t) { Liste_TexteNouveau.push_back(t); }
    // ...or this object (usually a copy of the one taken out) goes back on Undo.
    void NoterRetrait(const std::shared_ptr<Composant>& c) { Liste_CompoAncien.push_back(c); }
    void NoterRetrait(const std::shared_ptr<Piste>& p) { Liste_PisteAncien.push_back(p); }
    void NoterRetrait(const std::shared_ptr<TexteCuivre>& t) { Liste_TexteAncien.push_back(t); }
};

// Whether Undo must wait because the canvas is in the middle of a gesture: multiple
// selection (mode 0) only in its idle states 8 and 9, the pointer (mode 1) only in state 0,
// placing (mode 2) except while a stretchable component's second end is being placed
// (state 6), tracks (mode 3) except while a track is being drawn (state 4).
bool UndoRefuse(int16_t ModeSouris, int32_t EtatSouris);

// Undoes (or, the second time, redoes) the last recorded operation, kind by kind: copper
// texts, then components, then tracks. For each kind the document objects found in the
// added list are taken out (in document order) and become the removed list; the objects
// of the removed list are appended to the document and to the added list. Added entries
// that are no longer in the document stay in the added list. Returns false, changing
// nothing, when the record is empty. It does not touch the modified flag or the drawing:
// the caller does.
bool AnnulerDerniereOperation(Document& doc, Annulation& a);

// ---- Editing through the model, recorded the way the canvas records it ----------------

// A new object placed on the board: clears the record, appends the object to its
// collection and notes it as added.
void PlacerObjet(Document& doc, Annulation& a, const std::shared_ptr<Composant>& c);
void PlacerObjet(Document& doc, Annulation& a, const std::shared_ptr<Piste>& p);
void PlacerObjet(Document& doc, Annulation& a, const std::shared_ptr<TexteCuivre>& t);

// Takes an object out of the document and notes a copy of it (CreerCopie) as removed;
// the record is not cleared (several objects go in one operation). False when the object
// is not in the document.
bool RetirerObjet(Document& doc, Annulation& a, const std::shared_ptr<Composant>& c);
bool RetirerObjet(Document& doc, Annulation& a, const std::shared_ptr<Piste>& p);
bool RetirerObjet(Document& doc, Annulation& a, const std::shared_ptr<TexteCuivre>& t);

// Puts back an object that a move took out (the drop): appended to its collection and
// noted as added, without clearing the record, so that Undo returns to the copy noted at
// the pick.
void DeposerObjet(Document& doc, Annulation& a, const std::shared_ptr<Composant>& c);
void DeposerObjet(Document& doc, Annulation& a, const std::shared_ptr<Piste>& p);
void DeposerObjet(Document& doc, Annulation& a, const std::shared_ptr<TexteCuivre>& t);
