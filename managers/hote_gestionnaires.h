#pragma once
// What the file managers need of the main window. The main window implements it and hands
// itself to each manager it creates; the managers never see the editor itself.
#include <QString>

class HoteGestionnaires {
public:
    virtual ~HoteGestionnaires() = default;
    // The open circuit holds something (a component, a track or a copper text) and has been
    // changed since it was last read or saved: replacing it would lose work. An object the
    // canvas holds picked is put back into the circuit first, so that it counts.
    virtual bool CircuitAPerdre() = 0;
    // Reads a circuit document into the open circuit, replacing it (with the reader's own
    // checks and messages); false when the file was refused and the circuit stays.
    virtual bool OuvrirDocumentGestionnaire(const QString& Fichier) = 0;
    // Adds a library to the loaded ones (listed among the libraries in use whatever the
    // reading gives, its problems reported) and refreshes the placing panel.
    virtual void OuvrirBibliothequeGestionnaire(const QString& Fichier) = 0;
};
