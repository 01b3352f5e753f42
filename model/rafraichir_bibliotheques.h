#pragma once
// Reading the libraries in use again while the program runs, without breaking what refers
// to the loaded types. A type that a library still defines keeps its identity: the same
// TypeCompo object is updated in place, so every component, clipboard entry and undo entry
// that points at it sees the new definition. A type that no library defines any longer is
// dropped, unless something still uses it. The built-in types are never read again.
#include "model/document.h"

#include <QString>
#include <QStringList>
#include <memory>

// Two types are the same type when their English pairs (ID_Alias, Categ_Alias) or their
// French pairs (ID, Categ) are equal, compared exactly, library marks included.
bool TypesCorrespondent(const TypeCompo& a, const TypeCompo& b);

// Reads the library NomFichier (types marked "_", no duplicate check) and appends its types
// to ListeNouvelle. A type that matches one of ListeAncienne (the first match) is not
// added as a new object: the old object takes the new French names, stretchable flag,
// pads, pins and solids (its English names stay as they were), moves from ListeAncienne to
// ListeNouvelle, and the new reading is dropped. A refused header (after its message)
// contributes nothing. Returns the reader's problem report (empty when there is none).
QString ActualiserTypes(const QString& NomFichier, ListeTypesT& ListeNouvelle, ListeTypesT& ListeAncienne);

// What refers to loaded types besides the catalogue.
struct UtilisateursTypes {
    ListeComposantsT& ListeComposants;        // the document's components
    ListeComposantsT& Liste_CompoAncien;      // components the undo would put back
    ListeComposantsT& PressePapierComposants; // the editor's clipboard
    // Components a pending move took out of the document: they come back at the drop, so
    // they keep their types loaded like the document's own.
    const ListeComposantsT* DeplacementComposants = nullptr;
    std::shared_ptr<TypeCompo> TypeCompoCourant; // the type chosen for placing (may be null)
    std::shared_ptr<Composant> CompoCourant;     // the ghost or the picked component (may be null)
};

struct BilanRafraichissement {
    // The text shown to the user: the heading, one line per library read, one line per
    // type kept although no library defines it any longer, and the readers' reports.
    QString Message;
    QStringList BibliothequesLues;
    ListeTypesT TypesGardes; // disappeared but still used
    int TypesAbandonnes = 0; // disappeared and dropped
};

// Refreshes every library type of the catalogue: the "*.tvt" of the program folder (and of
// the settings folder when it is another folder), then the libraries of Liste_TVT whose
// file still exists (a missing one stays listed). A disappeared type stays loaded, after
// the libraries' types, when a component of the document (or of a pending move) uses it;
// otherwise the undo entries and clipboard entries of that type are removed and it stays
// only when it is the type chosen for placing or the current component's type. Ground-
// plane pad numbers beyond the new pad count of a component's type are removed, from every
// component listed here. Names in the message are the English ones when LangueAnglaise is
// true.
BilanRafraichissement RafraichirBibliotheques(CatalogueTypes& Catalogue, UtilisateursTypes& Utilisateurs,
                                              bool LangueAnglaise);
