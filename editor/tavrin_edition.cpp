// The main window's side of canvas editing: its handlers hand the events to EditionCanevas
// (editor/edition_canevas.h), which holds the logic.
#include "editor/tavrin.h"

#include "editor/edition_canevas.h"
#include "platform/mouse.h"
#include "platform/surface.h"

#include <QAction>
#include <QLineEdit>

// Creates the EditionCanevas before any signal is connected: every forwarder below dereferences
// Edition unchecked, so it must exist before the first event or menu command arrives.
void Tavrin::ConnecterEdition()
{
    Edition = std::make_unique<EditionCanevas>(*this);
    // Moves are followed with no button held too: the ghosts follow the pointer.
    ImagePCB->setMouseTracking(true);
    // The picture box reports plain ints; each press and move is narrowed to the 16-bit button and
    // shift codes and float coordinates the handlers take, then passed on unchanged.
    connect(ImagePCB, &platform::PictureBox::mousePressed, this, [this](int button, int shift, int x, int y) {
        ImagePCB_MouseDown(int16_t(button), int16_t(shift), float(x), float(y));
    });
    connect(ImagePCB, &platform::PictureBox::mouseMoved, this, [this](int button, int shift, int x, int y) {
        ImagePCB_MouseMove(int16_t(button), int16_t(shift), float(x), float(y));
    });
    if (auto* texte = qobject_cast<QAction*>(Control(QStringLiteral("M_EditionTexteCU")))) {
        connect(texte, &QAction::triggered, this, [this] { M_EditionTexteCU_Click(); });
        texte->setEnabled(false); // until a copper-text dialog is given
    }
    // Mouse releases on the two coefficient controls go straight to the canvas logic, like the
    // picture box events.
    platform::connectMouseUp(MC_CoefPast, [this](int16_t b, int16_t s, float x, float y) { MC_CoefPast_MouseUp(b, s, x, y); });
    platform::connectMouseUp(MR_CoefPast, [this](int16_t b, int16_t s, float x, float y) { MR_CoefPast_MouseUp(b, s, x, y); });
}

// Stores the dialog in the canvas logic and ties the action's enabled state to it: a null dialog
// disables the command again.
void Tavrin::DefinirDialogueTexte(DialogueTexteCuivre* dialogue)
{
    Edition->DialogueTexte = dialogue;
    if (auto* texte = qobject_cast<QAction*>(Control(QStringLiteral("M_EditionTexteCU"))))
        texte->setEnabled(dialogue != nullptr);
}

void Tavrin::ImagePCB_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    Edition->ImagePCB_MouseDown(Button, Shift, X, Y);
}

void Tavrin::ImagePCB_MouseMove(int16_t Button, int16_t Shift, float X, float Y)
{
    Edition->ImagePCB_MouseMove(Button, Shift, X, Y);
}

// These forwarders add nothing: state and results come from EditionCanevas.
void Tavrin::RefSuivante() { Edition->RefSuivante(); }

void Tavrin::M_EditionTexteCU_Click() { Edition->M_EditionTexteCU_Click(); }

bool Tavrin::EditeTexteCuivre(TexteCuivre& Texte) { return Edition->EditeTexteCuivre(Texte); }

void Tavrin::MC_CoefPast_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    Edition->MC_CoefPast_MouseUp(Button, Shift, X, Y);
}

void Tavrin::MR_CoefPast_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    Edition->MR_CoefPast_MouseUp(Button, Shift, X, Y);
}
