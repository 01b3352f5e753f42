#pragma once
// The state of the open circuit document and the catalogue of loaded component types:
// two explicit objects, owned by the main window and handed to whoever reads or changes
// them.
#include "model/composant.h"
#include "model/html_data.h"
#include "model/infos_projet.h"
#include "model/piste.h"
#include "model/texte_cuivre.h"
#include "model/type_compo.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// Objects are held by shared pointer: the editor moves the same objects between the
// document, the clipboard, the move set and the undo lists.
using ListeComposantsT = std::vector<std::shared_ptr<Composant>>;
using ListePistesT = std::vector<std::shared_ptr<Piste>>;
using ListeTextesCuivreT = std::vector<std::shared_ptr<TexteCuivre>>;
// One object per type: every component of a type points at the catalogue's object.
using ListeTypesT = std::vector<std::shared_ptr<TypeCompo>>;

// A library opened by the user, named on the command line or found beside a document
// named there.
struct NomFichierTVT {
    QString Path;
    bool operator==(const NomFichierTVT&) const = default;
};

// The loaded component types: the built-in types first (NbTypesDAT of them), then the
// library types in the order they were read.
struct CatalogueTypes {
    ListeTypesT ListeTypesCompo;
    int16_t NbTypesDAT = 0;
    // Libraries the circuit may use (the program folder's own are not listed).
    std::vector<NomFichierTVT> Liste_TVT;

    // The last loaded type whose French pair (Categ, ID) equals the one given, compared
    // exactly; null when none is loaded. A document binds its components this way.
    std::shared_ptr<TypeCompo> TypeParNomsFrancais(const QString& Categ, const QString& ID) const;
};

// Board size and margins of an empty document, in mil.
inline constexpr int16_t TailleXDefaut = 6700;
inline constexpr int16_t TailleYDefaut = 4750;
inline constexpr int16_t MargeDefaut = 400;

struct Document {
    ListeComposantsT ListeComposants;
    ListePistesT ListePistes;
    ListeTextesCuivreT ListeTextesCuivre;

    // Board size in mil, margins included, and the four margins.
    int16_t TailleX = TailleXDefaut;
    int16_t TailleY = TailleYDefaut;
    int16_t MargeX1 = MargeDefaut;
    int16_t MargeY1 = MargeDefaut;
    int16_t MargeX2 = MargeDefaut;
    int16_t MargeY2 = MargeDefaut;

    ::InfosProjet InfosProjet;
    QString NotesCircuit;
    Html_Data DonneesDossier;

    // Path of the open document; empty until it is first saved or when it was read from
    // nowhere.
    QString NomFichierTVD;
    // The document counts as modified while the Save command is enabled.
    bool Modifie = false;

    // The dossier settings at their defaults (a new object holds zeros until reset).
    Document() { DonneesDossier.Reset(); }

    // True when the document holds no component, no track and no copper text.
    bool EstVide() const { return ListeComposants.empty() && ListePistes.empty() && ListeTextesCuivre.empty(); }
};
