#pragma once
// Which component-type libraries a circuit uses: shared by the printed information sheet and
// the HTML dossier.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Document;
struct NomFichierTVT;

// The library files whose types some component of the document uses (same ID and category,
// letter case counting): the file names of the program folder's "*.tvt", in the folder's
// listing order, then the full paths of the opened libraries in their order. A missing or
// refused file is not listed. Shared by the sheet and the HTML dossier.
// Apres, when given, runs after each library read: with the share (0 to 100) of the program
// folder's libraries read so far, then with -1 for each opened library.
QStringList BibliothequesUtilisees(const Document& doc, const QString& dossierProgramme,
                                   const std::vector<NomFichierTVT>& ouvertes,
                                   const std::function<void(int Pourcent)>& Apres = nullptr);
