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
// letter case counting), looked for in the folders start-up reads libraries from
// (DossiersBibliotheques): the file names of the first folder's (the program folder's)
// "*.tvt", then the full paths of the other folders' (the settings folder's), each folder in
// its listing order, then the full paths of the opened libraries in their order. An entry is
// listed once, and a file name of the folders once (an earlier folder's used file wins); a
// missing or refused file is not listed. Shared by the sheet and the HTML
// dossier. Apres, when given, runs after each library read: with the share (0 to 100) of the
// folders' libraries read so far, then with -1 for each opened library.
QStringList BibliothequesUtilisees(const Document& doc, const QStringList& dossiers,
                                   const std::vector<NomFichierTVT>& ouvertes,
                                   const std::function<void(int Pourcent)>& Apres = nullptr);
