#pragma once
// Writers of a 3D scene to files: the binary STL layout (80-byte header of spaces, a 32-bit
// facet count, 50 bytes a facet with its attribute word) and the ".3dg" text mesh (one line
// per vertex, then one per triangle), and the board's two export commands.
#include "view3d/liste_objets3d.h"

#include <QByteArray>
#include <QString>

struct Document;

// The scene as binary STL. Each facet holds the outward unit normal of the written order,
// then the face's second, first and third vertices, at their scene positions with Y
// reversed, then the face's attribute word. A face of zero area gets the normal (0, 0, 0).
QByteArray STLBinaire(const ListeObjets3D& Scene);

// A single in the general number format (at most seven significant digits, no thousands
// separator), with a point as the decimal separator whatever the locale.
QString FormatNombre3D(float Valeur);

// The scene as the ".3dg" text mesh, lines ended by CR LF. Vertices are numbered from 0
// across all solids in scene order; each vertex's working X receives its number.
QByteArray Texte3DG(ListeObjets3D& Scene);

// Writes bytes to a file as a whole: on failure nothing is left at the path (an existing file
// stays as it was) and Erreur says why.
bool EcrireFichier3D(const QString& Chemin, const QByteArray& Octets, QString* Erreur = nullptr);

// The board's export commands: ask for the file, build the scene into Scene3D, write the
// file. When the extension was appended to the chosen name and a file of the final name
// exists, the user is asked before it is replaced. A failed write is reported and leaves no
// partial file. True when a file was written.
bool ExporterSTLCircuit(const Document& Doc);
bool Exporter3DGCircuit(const Document& Doc);
