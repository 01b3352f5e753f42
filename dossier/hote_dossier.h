#pragma once
// What the dossier wizard sees of the main window: what every output dialog sees (the open
// document, the view state, the faces that carry copper, the modified flag, which the wizard
// sets when it stores changed settings into the document), and the program's version.
#include "output/hote_sorties.h"

#include <QString>

class HoteDossier : public HoteSorties {
public:
    // The program's version as the footer of the dossier's page shows it.
    virtual QString VersionProgramme() const { return QString(); }
};
