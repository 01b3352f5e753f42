#pragma once
// What one generation of the dossier shares between its sections: the settings read from the
// wizard when Terminer was pressed, the folder and names of the files, the fonts and
// libraries found, the page being written, and the wizard's progress display. It lives for
// one run only.
#include "dossier/taches_dossier.h"
#include "model/html_data.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

struct Document;
struct EtatVue;

struct ContexteDossier {
    const Document* Doc = nullptr;
    const EtatVue* Vue = nullptr;
    // The wizard's controls as they stood when the run started (a box counts as ticked at 1).
    Html_Data Reglages;
    // Pictures saved as BMP under their ".gif" name with "bmp" in its place.
    bool Bmp = false;
    // The folder every file of the dossier is written in, ending with '/'.
    QString Dossier;
    QString Racine;
    NomsDossier Noms;
    // Distinct font names of the copper texts, in the order of first appearance.
    QStringList Polices;
    // The libraries the circuit uses: a bare name for a library of the program folder, a full
    // path for one of the settings folder or one the user loaded from elsewhere.
    QStringList Bibliotheques;

    // Appends a text to the page (a section appends its whole text once it is complete).
    std::function<void(const QString&)> Ecrire;
    // One progress step: the overall bar moves on and the task caption takes the text of the
    // key (language section "DossierHTML").
    std::function<void(const char* Cle)> Etape;
    // The task bar, 0 to 100 (the GIF encoder's progress).
    std::function<void(int16_t Pourcent)> Tache;

    // The first failure of a write or copy: the run stops, reports it and closes the page.
    // A section sets it and returns false.
    QString Echec;
    bool Echoue(const QString& Raison)
    {
        if (Echec.isEmpty())
            Echec = Raison;
        return false;
    }
};
