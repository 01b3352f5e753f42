#pragma once
// Circuit documents ("*.tvd", versions 1 to 3, 3 current):
//
//   "TAVRIN","TVD",3                       header
//   twelve project texts                   each a long text (length line, raw text line)
//   TailleX,TailleY                        board size in mil, margins included
//   MargeX1,MargeY1,MargeX2,MargeY2
//   component count, then per component:
//     "Categ","ID"                         the type's French pair ("_" mark for a library type)
//     X,Y / X2,Y2 / angle / Face / "Ref" / "Valeur" / CoefPast      one line each
//     ground-plane pads of copper 1 and 2  (v3) a count, then one pad number per line, twice
//   track count, then per track: Largeur / Face / node count / one "X,Y" line per node /
//     EstPlanMasse (v3)
//   copper-text count, then per text one line per field (v2, v3): "FName" / FSize / FBold /
//     FItalic / FStrikethru / FUnderline / FTransparent / X / Y / angle / Face / Split /
//     Valeur (long text) / Lien
//   the dossier settings block (v2, v3)
//   NotesCircuit (long text) (v2, v3)
#include "model/document.h"
#include "platform/files.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class LecteurEnregistrements;
struct EtatVue;

// Writes the document to Fichier in version NumFormat (1, 2 or 3) through a temporary file.
// Any other version writes nothing. Changes no state of the document (not its path, not
// its modified flag). A file that cannot be written is reported in the message box, whose
// headline tells what became of the file (TitreSauvegardeEchouee); the result is then false.
bool Sauve(const Document& doc, const QString& Fichier, int16_t NumFormat);
// The headline of a failed save, true to what the write left: the file unchanged, no file
// created (Existait false: a new name), or the file damaged and where its old content is.
QString TitreSauvegardeEchouee(const platform::WriteReport& Ecriture, bool Existait);
// The bytes Sauve writes (empty for a version other than 1 to 3). When Sauve would refuse
// them (a character the code page cannot hold, a list too long), erreur receives why.
QByteArray OctetsDocumentTVD(const Document& doc, int16_t NumFormat, QString* erreur = nullptr);

// Replaces the open document with the one read from Fichier. Components are bound to the
// loaded types by their French pair (the last matching type wins); a component whose type
// is not loaded is dropped and reported. The new document is built aside: a refused header
// or a damaged file (reported with the file and the line) leaves doc exactly as it was and
// returns false. On success the path becomes Fichier, the document is not modified, and
// when Vue is given its grid origin moves to the low margins.
// Reads, from just after the header of a document of version v (1 to 3), the project texts,
// board size and margins, components, tracks and copper texts (version 2 on) into nv's
// fields, stopping before the dossier settings. A component whose type is not loaded is
// left out and added to rapport (its reference, then its missing category and ID). False
// when the file does not follow the layout, with erreur set when the fault is one the
// reader does not know. Shared by the document reader and the Edit menu's insertion.
bool LireObjetsTVD(LecteurEnregistrements& f, int16_t v, Document& nv, const CatalogueTypes& Catalogue,
                   QString& rapport, QString& erreur);

bool Lecture_TVD(Document& doc, const CatalogueTypes& Catalogue, const QString& Fichier, EtatVue* Vue = nullptr);
