#pragma once
// The quit procedure of the drawing program, in its order: pending window messages, the
// temporary donation page deleted, the settings file written for the next start (also when
// the quit is then refused), the component-type editor's chance to refuse, the question
// when unsaved work would be lost, and the release of everything.
#include "editor/parametres_lnd.h"
#include "model/document.h"

#include <QString>
#include <functional>

namespace platform { class Form; }

// What the quit procedure needs of the main window.
class FenetreQuitter {
public:
    virtual ~FenetreQuitter() = default;
    // Lets the pending window messages run once.
    virtual void LaisserPasserMessages();
    // The settings the menus and the view state hold now.
    virtual ParametresLND ParametresCourants() const = 0;
    virtual const Document& DocumentOuvert() const = 0;
    // The Save command's state.
    virtual bool Modifie() const = 0;
    // True when an open component-type editor keeps the program running; by default the
    // loaded windows are asked (see EditeurTypesRefuse below).
    virtual bool EditeurTypesRefuse();
    // Releases every object and ends the program.
    virtual void LibererTout() = 0;
};

// The temporary donation page and the settings file, in the settings folder.
inline constexpr char NomPageDon[] = "pp.html";
inline constexpr char NomParametresLND[] = "Tavrin.LND";
QString CheminPageDon();
QString CheminParametresEcriture();

// The component-type editor's refusal. The editor registers how to ask it to close
// (true: the user kept it open with unsaved changes); while nothing is registered it never
// refuses. Only a loaded and visible window named "TypeCompoEdit" is asked.
void DefinirFermerTypeCompoEdit(std::function<bool(platform::Form&)> fermer);
bool EditeurTypesRefuse();

// Whether quitting would lose work and must be asked: the document holds a component, a
// track or a copper text and is modified.
bool QuestionAvantDeQuitter(const Document& doc, bool modifie);

// Runs the quit procedure. Returns true when the program was released (LibererTout ran),
// false when the quit was refused and the program goes on. A settings file that cannot be
// written is told with its reason (the settings folder's, where that folder could not be made)
// and does not keep the user from quitting.
bool ProcedureQuitter(FenetreQuitter& f);
