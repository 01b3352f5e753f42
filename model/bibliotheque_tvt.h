#pragma once
// Component-type libraries ("*.tvt") and the built-in types file "Tavrin.DAT": one layout,
// read here and written by the same module so that both round-trip byte for byte.
//
//   "TAVRIN","TVT",1                  header ("DAT" for the built-in file)
//   N                                 type count
//   then N times:
//   "ID","Categ","ID_Alias","Categ_Alias",#FALSE#     names (French, then English), stretchable
//   S                                 solid count, then S lines Typ,X,Y,Z,TX,TY,TZ,angle,Couleur3D
//   P                                 pad count, then P lines Typ,Calibre,CalibreT,X,Y
//   L                                 pin count, then L lines NumPastille,X,Y,Z
#include "model/document.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// ---- The built-in types file ----

// Its name in the program folder.
inline constexpr char NomFichierDAT[] = "Tavrin.DAT";

// The integrity constants of the shipped built-in file: its length in bytes and the two
// checksums (tools/gendat prints them when it writes the file).
inline constexpr int64_t LongueurDAT = 27810;
inline constexpr uint32_t SommeDAT1 = 0xF13EFECBu;
inline constexpr uint32_t SommeDAT2 = 0xB08BE319u;

struct EmpreinteDAT {
    int64_t Longueur = 0;
    // Exclusive-or of the little-endian 32-bit words at offsets 0, 8, 16 ... and at offsets
    // 4, 12, 20 ..., over whole 8-byte groups only.
    uint32_t Somme1 = 0;
    uint32_t Somme2 = 0;
    bool operator==(const EmpreinteDAT&) const = default;
};
EmpreinteDAT CalculerEmpreinteDAT(const QByteArray& octets);
// True when the bytes match the three constants above.
bool FichierDATIntact(const QByteArray& octets);

// True when a path names a built-in types file: its last 10 characters, in upper case,
// are "TAVRIN.DAT". Such a file carries the kind "DAT" in its header.
bool EstNomFichierDAT(const QString& chemin);

// ---- Reading ----

// What a reading gave, beyond its report.
struct EtatLectureTVT {
    bool EnteteRefusee = false; // the header check refused the file (after its message)
    bool Endommage = false;     // the body does not follow the layout (see Erreur)
    QString Erreur;             // names the file and the line
    int16_t NbTypesFichier = 0; // the type count stored in the file
    int NbTypesAjoutes = 0;
};

// Reads the library NomFichier and appends its types to ListeTypes; returns the problem
// report (empty when there is none): the heading, the path and one line per refused
// duplicate and, for a damaged file, the line that names the fault. Types read before a
// fault stay appended.
//  - Marquer false: types are taken as stored (the built-in file, the type editor's own
//    library) and all of them are appended.
//  - Marquer true: "_" is put before ID and ID_Alias; with VerifierDoublons a type whose
//    French or English pair equals a type of ListeTypes from position PremierVerifie
//    (0-based) on is refused and reported.
// The kind checked in the header is "DAT" for a file named like the built-in file, "TVT"
// otherwise. The file must exist. Never ends the program: the start-up decides that.
QString LireFichierTVT(const QString& NomFichier, ListeTypesT& ListeTypes, bool Marquer, bool VerifierDoublons,
                       int PremierVerifie = 0, EtatLectureTVT* Etat = nullptr);

// The same reading into the catalogue: the duplicate check skips its built-in types.
QString LireFichierTVT(const QString& NomFichier, CatalogueTypes& Catalogue, bool Marquer, bool VerifierDoublons,
                       EtatLectureTVT* Etat = nullptr);

// ---- Writing ----

// Writes the types to chemin in the layout above, through a temporary file: the kind is
// "DAT" when the path ends in "Tavrin.DAT" (letter case ignored), "TVT" otherwise; the four
// names are cleaned with NettoyerTexte, the types in memory keep theirs. False, with the
// reason in erreur (naming the file) and any old file left whole, when it cannot be
// written.
bool EcrireFichierTVT(const QString& chemin, const ListeTypesT& Types, QString* erreur = nullptr);
// The bytes the writer would write (for a path, which decides the kind).
QByteArray OctetsFichierTVT(const QString& chemin, const ListeTypesT& Types);

// ---- The start-up and the File menu ----

// Path of the program's built-in file.
QString CheminFichierDAT();

// Checks the program's built-in file: true when it is present and intact; otherwise shows
// its message and ends the program (platform::endProgram) and returns false.
bool VerifierFichierDAT();

// Loads the program's built-in types into the catalogue (setting NbTypesDAT), then,
// unless SansBibliotheques, every "*.tvt" of the program folder and of the settings
// folder, reporting refused types in one message. A missing or unreadable built-in file
// ends the program after its message; the result is then false.
bool ChargerBibliotheques(CatalogueTypes& Catalogue, bool SansBibliotheques);
// The folders whose libraries ChargerBibliotheques reads: the program folder, then the
// settings folder when it is another folder.
QStringList DossiersBibliotheques();
// The same with DossierProgramme in place of the program folder.
QStringList DossiersBibliotheques(const QString& DossierProgramme);
// Whether Dossier is one of those folders (a folder's libraries are read once).
bool EstDossierBibliotheques(const QString& Dossier);

// Opens one library chosen by the user or named on the command line: lists it in
// Liste_TVT (whatever the reading gives), reads it marked and checked for duplicates, and
// shows the report when there is one. A relative path is taken from the current folder and
// listed in full: a bare name in the list means a library of the program folder. An empty
// path does nothing. Returns the number of types added (the caller refreshes its lists).
int OuvrirFichierTVT(CatalogueTypes& Catalogue, const QString& chemin);
