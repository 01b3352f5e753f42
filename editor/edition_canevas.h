#pragma once
// Editing on the main window's canvas: the press and move handlers with their common head
// (grid snapping, guide lines, position read-out), the dispatch by mouse mode and state,
// the ghosts that follow the pointer, placing components (one click, or two for a
// stretchable type), drawing tracks node by node, placing and turning copper texts,
// picking the grid origin, reference numbering and the coefficient fields of the panels.
//
// The window owns one object of this class and forwards its canvas events to it; the
// state it works on (mouse mode and state, current objects, document, undo record, view)
// is the window's own.
//
// Ghosts are drawn with the inverting pen, so drawing one twice removes it; the view's
// FantomeEfface says whether one is on the canvas. Every change of a ghost's object is
// made between erasing the ghost and drawing it again, so what is erased is always exactly
// what was drawn, and moving the pointer redraws only the ghost, never the board.
#include "editor/canevas_logique.h"
#include "model/document.h"
#include "platform/surface.h"

#include <cstdint>
#include <memory>

// The canvas's two pens: normal drawing, and the inverting one of the ghosts.
inline constexpr int16_t ModeCopie = platform::DrawModeCopyPen;
inline constexpr int16_t ModeInverse = platform::DrawModeNotXorPen;

class Composant;
class Piste;
class Tavrin;
class TexteCuivre;
class DialogueTexteCuivre;

// True when the document can take Ajout more components and still be saved and read back;
// otherwise the user is told why and the caller adds nothing.
bool ComposantsAcceptes(const Document& Doc, size_t Ajout);

class EditionCanevas {
public:
    explicit EditionCanevas(Tavrin& fenetre) : T(fenetre) {}

    // A button pressed on the canvas: Button 1 left, any other value another button;
    // Shift 1 Shift, 2 Ctrl, 4 Alt; X, Y in canvas pixels. A press whose grid node would
    // leave the 16-bit range is ignored.
    void ImagePCB_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    // The pointer moved over the canvas (Button and Shift are not read).
    void ImagePCB_MouseMove(int16_t Button, int16_t Shift, float X, float Y);

    // After a component is placed: the next reference in the placing panel, when automatic
    // numbering is on and the reference is not empty.
    void RefSuivante();

    // Edit menu, add a copper text: shows the copper-text dialog as its last use left it
    // and, when confirmed, arms the copper-text pick (the next left press on the canvas
    // places the text).
    void M_EditionTexteCU_Click();
    // Edits an existing copper text in the copper-text dialog; on confirmation the text
    // takes the dialog's choices and the document counts as modified. Returns whether it
    // was confirmed. Redrawing and undo are the caller's.
    bool EditeTexteCuivre(TexteCuivre& Texte);

    // Release of a button over the coefficient field of the placing panel (MC_CoefPast) or
    // of the pointer panel (MR_CoefPast): opens the coefficient dialog around the pointer
    // (X, Y in pixels within the field) and shows its answer in the field.
    void MC_CoefPast_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void MR_CoefPast_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

    // Removes whatever ghost or rubber band the current mode and state show (the component
    // to place, the track being drawn, the selection rectangle, the set being pasted or
    // moved, the copper text being placed); afterwards no ghost is on the canvas.
    void EffacerFantome();
    // Gives up a pending one-click pick (grid origin or copper text): its ghost is erased,
    // the copper-text panel hidden and the mode's own state restored.
    void AbandonnerClicSpecial();

    // The copper-text dialog the commands use; without one they do nothing.
    DialogueTexteCuivre* DialogueTexte = nullptr;

    // Puts back into the document whatever the canvas holds out of it, where it stands now:
    // an object picked in the pointer mode (dropped as a left press would) or a pending
    // move set; a pending paste is given up (the clipboard keeps its objects). Afterwards
    // no ghost is on the canvas. Used before the document is saved or replaced.
    void ReposerEnCours();
    // What ReposerEnCours would put back, as a document holding those same objects (empty
    // when the canvas holds nothing out of the document). Commands that may still be
    // refused look at it instead of putting the objects back too early.
    Document ObjetsTenus() const;
    bool TientDesObjets() const;

    // The selection style chosen in the multiple-selection panel (rectangle or one by one).
    // A rectangle being drawn or a pending paste is abandoned (the clipboard keeps its
    // objects); while a set is moved the state stays, and its drop follows the new choice.
    void ChoisirStyleSelection(bool Rectangle);

    // The grid node of the last press or move.
    const PointGrille& DernierPoint() const { return Dernier; }

private:
    // The common head of presses and moves: snapping, guides, position label. False when
    // the node would leave 16 bits (nothing is then changed).
    bool Tete(float X, float Y, PointGrille& P);

    // Presses, by branch.
    void ClicSelectionMultiple(int16_t Button, int16_t Shift, const PointGrille& P);
    void ClicSelectionUn(int16_t Button, const PointGrille& P);
    void ClicRectangle();
    void ClicEnsemble(bool Deplacement, int16_t Button, int16_t Shift);
    void ClicPointeur(int16_t Button, int16_t Shift, const PointGrille& P);

    // The pointer mode: picking, and what a press does to the object picked.
    void Prendre(int16_t Button, const PointGrille& P);
    void PrendrePiste(int Index, const PointGrille& P);
    void PrendreComposant(int Index, int32_t Etat);
    void PrendreTexte(int Index);
    void Deposer();
    void ModifierObjetPris(int16_t Shift, const PointGrille& P);
    void FacesComposant();
    void ClicPlacement(int16_t Button, int16_t Shift, const PointGrille& P);
    void ClicPiste(int16_t Button, const PointGrille& P);
    void ClicOrigineGrille(const PointGrille& P);
    void ClicTexteCuivre(int16_t Button, int16_t Shift, const PointGrille& P);
    void FinClicSpecial();

    // Ghosts, by state.
    void FantomeRectangle(const PointGrille& P);
    void FantomeEnsemble(bool Deplacement, const PointGrille& P);
    void FantomePlacement(const PointGrille& P);
    void FantomePiste(const PointGrille& P);
    void FantomeTexteCuivre(const PointGrille& P);
    void FantomePointeur(const PointGrille& P);

    // The ghost component filled from the placing panel: type, angle, face, reference,
    // value and coefficient.
    void RemplirFantome(Composant& c) const;
    // The width and face of the track panel into the track being drawn.
    void RemplirPiste(Piste& p) const;
    // The pointer panel's face, reference, value and coefficient into the picked component.
    void RemplirComposantPris(Composant& c) const;

    Tavrin& T;
    PointGrille Dernier;
};
