#pragma once
// What the copper-text commands of the main window need of the copper-text dialog: preset
// it from a text, show it, and read the confirmed choices back. The dialog window itself
// stands behind this interface, so the commands and their tests do not depend on it.
class TexteCuivre;

class DialogueTexteCuivre {
public:
    virtual ~DialogueTexteCuivre() = default;
    // Presets the dialog from T (editing an existing text): styles, mirroring, face, font
    // name when the list holds it, size, own text and link. Inserting a new text skips
    // this, so the dialog shows what its previous use left.
    virtual void Preparer(const TexteCuivre& T) = 0;
    // Shows the dialog modally; true when the user confirmed it (its Tag is "OK"), which
    // it never is for an empty own text.
    virtual bool Montrer() = 0;
    // Writes the confirmed choices into T: face, font name, size and styles (as the
    // preview's font received them), mirroring, own text and link. Position, angle,
    // selection and background are left alone.
    virtual void Lire(TexteCuivre& T) const = 0;
};
