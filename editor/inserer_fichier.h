#pragma once
// Reading the objects of another circuit document for the Edit menu's insert command:
// its components, tracks and copper texts only (not its project texts, board size,
// margins, dossier settings or notes). Components whose type is not loaded are left out
// and listed in a report.
#include "model/document.h"

#include <QString>

struct ObjetsInseres {
    ListeComposantsT Composants;
    ListePistesT Pistes;
    ListeTextesCuivreT Textes;
    // One entry per component left out, in the user's language: the component's reference,
    // then its missing category and ID, each between double quotes.
    QString Rapport;
    bool TypeManquant = false;
};

enum class EtatInsertion {
    Lu,          // the objects were read
    Refuse,      // the header was refused; the header check has told the user
    Endommage,   // the file does not follow the layout; Erreur says where
};

// Reads Fichier's objects into r (which starts empty). Components are bound to the last
// loaded type whose French category and ID equal the file's. On a damaged file nothing is
// kept: r stays empty and Erreur names the file and the line.
EtatInsertion LireObjetsDocument(const QString& Fichier, const CatalogueTypes& Catalogue, ObjetsInseres& r,
                                 QString& Erreur);
